// How the hosts' text boxes lay a line wider than its box into rows. A row
// breaks between words, not inside one: after punctuation or a space, before
// an opening bracket, after a path's '/', or where a phrase's kana end and
// the next word's kanji or katakana begin ("情熱を／傾ける", never "傾け／る");
// never inside a file name or a number ("global.sav", "1.5"). Closing punctuation,
// small kana and the long vowel mark never start a row: at the edge they
// hang past it as far as the box still shows them (its margin), and where
// they would be drawn beyond that, the phrase before them goes down with
// them ("……／貶められるなんて……。"), or, in a row that is one word, the
// character before them. A word longer than the whole row breaks where the
// row is full.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace GHost
{

// Characters that may hang past the right edge rather than start a row.
bool IsClosingPunctuation(char32_t character);
// Whether a row may break between two neighbouring characters.
bool MayBreakBetween(char32_t before, char32_t after);

// A character of a text at its pen position.
struct PlacedGlyph
{
    char32_t character;
    int x;
    int y;
    std::uint32_t colour;
};

// How far a character moves the pen, and how far right of the pen its
// drawing reaches (its ink, outline included).
struct GlyphSpan
{
    int advance;
    int reach;
};

class RowLayout
{
public:
    // The box's top-left corner, its width and the distance between rows;
    // `margin`: how far past the box's right edge a drawing still shows.
    RowLayout(int left, int top, int width, int lineHeight, int margin = 0);

    // Places the next character of the current line (a full row moves its
    // last words down first).
    void Add(char32_t character, GlyphSpan span, std::uint32_t colour);
    // A character drawn in a cell as wide as its advance.
    void Add(char32_t character, int advance, std::uint32_t colour)
    {
        Add(character, GlyphSpan { advance, advance }, colour);
    }
    // Ends the current line: the next character starts a new row.
    void NewLine();

    const std::vector<PlacedGlyph>& Glyphs() const { return _placed; }
    std::vector<PlacedGlyph> Take() { return std::move(_placed); }

private:
    // Whether the row has room for the character's drawing: within the box,
    // or, for a character that may not start a row, within the margin.
    bool Fits(char32_t character, GlyphSpan span) const;
    // Where the full row breaks before `next`: the first glyph that moves down.
    std::size_t BreakBefore(char32_t next) const;
    // The last character of the row that may start one, when `next` may
    // not: it goes down with `next` (the row's end otherwise).
    std::size_t LastStarter(char32_t next) const;
    // Moves the glyphs from `first` on to the start of a new row.
    void CarryDown(std::size_t first);

    int _left;
    int _right;
    int _width;
    int _lineHeight;
    int _margin;
    int _x;
    int _y;
    std::size_t _rowStart = 0; // the first glyph of the row being filled
    std::vector<PlacedGlyph> _placed;
};

} // namespace GHost
