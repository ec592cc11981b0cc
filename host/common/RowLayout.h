// How the hosts' text boxes lay a line wider than its box into rows. A row
// breaks between words, not inside one: after punctuation or a space, before
// an opening bracket, or where a phrase's kana end and the next word's kanji
// or katakana begin ("情熱を／傾ける", never "傾け／る"). Closing punctuation,
// small kana and the long vowel mark never start a row; they hang past the
// edge instead. A word longer than the whole row breaks where the row is full.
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

class RowLayout
{
public:
    // The box's top-left corner, its width and the distance between rows.
    RowLayout(int left, int top, int width, int lineHeight);

    // Places the next character of the current line (a full row moves its
    // last words down first).
    void Add(char32_t character, int advance, std::uint32_t colour);
    // Ends the current line: the next character starts a new row.
    void NewLine();

    const std::vector<PlacedGlyph>& Glyphs() const { return _placed; }
    std::vector<PlacedGlyph> Take() { return std::move(_placed); }

private:
    // Where the full row breaks before `next`: the first glyph that moves down.
    std::size_t BreakBefore(char32_t next) const;
    // Moves the glyphs from `first` on to the start of a new row.
    void CarryDown(std::size_t first);

    int _left;
    int _right;
    int _width;
    int _lineHeight;
    int _x;
    int _y;
    std::size_t _rowStart = 0; // the first glyph of the row being filled
    std::vector<PlacedGlyph> _placed;
};

} // namespace GHost
