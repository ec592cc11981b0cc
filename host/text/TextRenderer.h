// Text drawn with SDL_ttf from the Japanese font: glyphs are rendered once
// per character, size and outline, kept as white pictures with alpha, and
// tinted as they are drawn into the host's memory pictures.
#pragma once

#include "host/common/Image.h"
#include "host/common/Raster.h"
#include "host/text/FontLookup.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace GHost
{

class TextRenderer
{
public:
    struct Glyph
    {
        Image image; // white, coverage in alpha; empty for blanks
        int advance = 0;
        int inkRight = 0; // one past the picture's last column with coverage; 0 for blanks
    };

    TextRenderer() = default;
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Takes the font file; false with SDL_ttf's reason when it cannot be read.
    bool Open(const FontFile& font, std::string* error = nullptr);
    bool IsOpen() const { return !_font.path.empty(); }

    // The glyph of a character at a pixel size, with an outline of that
    // width (0: the plain glyph); null when the font cannot be had.
    const Glyph* GetGlyph(char32_t character, int pixelSize, int outline = 0);
    // The distance from one line's top to its baseline's bottom.
    int LineHeight(int pixelSize);
    // The width of one line of text.
    int Measure(std::u16string_view text, int pixelSize);

    // Draws a glyph's picture with its top-left corner at (x, y) in the colour.
    static void DrawGlyph(const PixelTarget& target, const Glyph& glyph, int x, int y, std::uint32_t colour);

    // One line centred in the box, with a soft shadow (placeholder labels).
    void PaintCentred(Image& image, const GRect& box, std::u16string_view text, int pixelSize, std::uint32_t colour);
    // One line centred in the box, without a shadow; false when a glyph
    // cannot be had (the line is drawn up to it).
    bool DrawCentred(
        const PixelTarget& target, const GRect& box, std::u16string_view text, int pixelSize, std::uint32_t colour);

private:
    TTF_Font* FontFor(int pixelSize, int outline);
    // The glyph's picture and ink as the font draws them now (none when it cannot).
    static void Render(TTF_Font* font, char32_t character, Glyph& glyph);

    FontFile _font;
    std::map<std::pair<int, int>, TTF_Font*> _fonts; // by size and outline
    std::map<std::tuple<int, int, char32_t>, Glyph> _glyphs; // by size, outline and character
    bool _ttfStarted = false;
};

// The next character of UTF-16 text (a surrogate pair as one); advances the index.
char32_t NextCharacter(std::u16string_view text, std::size_t& index);

} // namespace GHost
