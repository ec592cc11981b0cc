/*
 * Renders glyphs with SDL_ttf into white pictures whose alpha is the coverage, cached by size,
 * outline and character, while fonts are opened lazily per size and outline and cached, failures
 * included. Open starts SDL_ttf once and probes the file at size 24, which also seeds the font
 * cache. Measure and the centred drawing walk UTF-16 text with NextCharacter and add up glyph
 * advances. The destructor closes every cached font before stopping SDL_ttf.
 */
#include "host/text/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstring>

namespace GHost
{

namespace
{

// A size outside 1 to 256 or an outline outside 0 to 64 gets no font, and the glyph cache is
// emptied whole once it holds 8192 glyphs.
constexpr int kMaxPixelSize = 256;
constexpr int kMaxOutline = 64;
constexpr std::size_t kMaxGlyphs = 8192;

// The pixels of a rendered glyph as white with the rendered coverage, and
// one past the last column that has any.
bool CopyCoverage(SDL_Surface* rendered, Image& image, int& inkRight)
{
    // Converting to ARGB8888 lets each pixel be read as one 32-bit value with alpha in its top
    // byte, whatever format SDL_ttf rendered in.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!surface)
        return false;
    bool ok = MakeImage(image, surface->w, surface->h, true, 0);
    if (ok && SDL_LockSurface(surface) == 0)
    {
        for (int y = 0; y < surface->h; ++y)
        {
            const auto* row = reinterpret_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            std::uint32_t* out = image.Row(y);
            for (int x = 0; x < surface->w; ++x)
            {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, row + x * 4, 4);
                // Keeps the alpha and forces white, e.g. 0x80123456 becomes 0x80FFFFFF, so the
                // drawing colour tints it later.
                out[x] = (pixel & 0xFF000000u) | 0x00FFFFFFu;
                // Example: a 10-wide picture with coverage only in columns 2 to 6 ends with
                // inkRight 7.
                if (pixel & 0xFF000000u)
                    inkRight = std::max(inkRight, x + 1);
            }
        }
        SDL_UnlockSurface(surface);
    }
    else
        ok = false;
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace

char32_t NextCharacter(std::u16string_view text, std::size_t& index)
{
    char32_t c = text[index++];
    // A high surrogate followed by a low one makes one character: D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = 0x1F600. A lone surrogate is returned as it is; index must be below the
    // size on entry.
    if (c >= 0xD800 && c <= 0xDBFF && index < text.size() && text[index] >= 0xDC00 && text[index] <= 0xDFFF)
        c = 0x10000 + ((c - 0xD800) << 10) + (text[index++] - 0xDC00);
    return c;
}

TextRenderer::~TextRenderer()
{
    // Null entries are sizes whose opening failed and were kept.
    for (auto& entry : _fonts)
    {
        if (entry.second)
            TTF_CloseFont(entry.second);
    }
    if (_ttfStarted)
        TTF_Quit();
}

bool TextRenderer::Open(const FontFile& font, std::string* error)
{
    if (!_ttfStarted)
    {
        if (TTF_Init() != 0)
        {
            if (error)
                *error = TTF_GetError();
            return false;
        }
        _ttfStarted = true;
    }
    // The probe is stored under size 24 with no outline, so FontFor reuses it instead of opening
    // the file again.
    TTF_Font* probe = TTF_OpenFontIndex(font.path.c_str(), 24, font.index);
    if (!probe)
    {
        if (error)
            *error = font.path + ": " + TTF_GetError();
        return false;
    }
    // The font is recorded only after the probe succeeds, so IsOpen stays false after a failed
    // Open.
    _font = font;
    _fonts[{ 24, 0 }] = probe;
    return true;
}

TTF_Font* TextRenderer::FontFor(int pixelSize, int outline)
{
    if (!IsOpen() || pixelSize < 1 || pixelSize > kMaxPixelSize || outline < 0 || outline > kMaxOutline)
        return nullptr;
    auto key = std::make_pair(pixelSize, outline);
    auto found = _fonts.find(key);
    if (found != _fonts.end())
        return found->second;
    TTF_Font* font = TTF_OpenFontIndex(_font.path.c_str(), pixelSize, _font.index);
    if (font && outline > 0)
        TTF_SetFontOutline(font, outline);
    _fonts[key] = font; // a failure is kept too, so it is not retried every frame
    return font;
}

const TextRenderer::Glyph* TextRenderer::GetGlyph(char32_t character, int pixelSize, int outline)
{
    auto key = std::make_tuple(pixelSize, outline, character);
    auto found = _glyphs.find(key);
    if (found != _glyphs.end())
        return &found->second;
    TTF_Font* font = FontFor(pixelSize, outline);
    if (!font)
        return nullptr;
    // Clearing drops every cached glyph, so a pointer returned by an earlier call must not be used
    // after a later call.
    if (_glyphs.size() >= kMaxGlyphs)
        _glyphs.clear();
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // When metrics fail the advance falls back to half the pixel size, e.g. 12 at size 24.
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(character), &minX, &maxX, &minY, &maxY, &glyph.advance) != 0)
        glyph.advance = pixelSize / 2;
    // Control characters, the space, the ideographic space and DEL are not rendered: their picture
    // stays empty and inkRight 0, but they keep their advance.
    bool blank = character <= 0x20 || character == 0x3000 || character == 0x7F;
    if (!blank)
    {
        Render(font, character, glyph);
        // SDL_ttf places the normally hinted underscore of the IPA face one
        // row below the picture it makes (at many sizes from 8 to 37), and
        // the picture came out empty: a path in a box read "xdg data home"
        // and a player copying it copied it wrong. A glyph the font draws
        // that leaves no ink is drawn again with light hinting, which keeps
        // it inside; every other glyph stays as it was.
        if (glyph.inkRight == 0 && maxX > minX)
        {
            // The hinting is restored because this font object stays cached and serves every other
            // glyph of this size and outline.
            const int hinting = TTF_GetFontHinting(font);
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            Render(font, character, glyph);
            TTF_SetFontHinting(font, hinting);
        }
    }
    return &_glyphs.emplace(key, std::move(glyph)).first->second;
}

void TextRenderer::Render(TTF_Font* font, char32_t character, Glyph& glyph)
{
    // Cleared first so a second render never keeps the picture of the first.
    glyph.image = Image();
    glyph.inkRight = 0;
    SDL_Surface* rendered
        = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(character), SDL_Color { 255, 255, 255, 255 });
    if (!rendered)
        return;
    if (!CopyCoverage(rendered, glyph.image, glyph.inkRight))
    {
        glyph.image = Image();
        glyph.inkRight = 0;
    }
    SDL_FreeSurface(rendered);
}

int TextRenderer::LineHeight(int pixelSize)
{
    TTF_Font* font = FontFor(pixelSize, 0);
    // Without a font the pixel size itself stands in for the height.
    return font ? TTF_FontHeight(font) : pixelSize;
}

int TextRenderer::Measure(std::u16string_view text, int pixelSize)
{
    int width = 0;
    for (std::size_t i = 0; i < text.size();)
    {
        const Glyph* glyph = GetGlyph(NextCharacter(text, i), pixelSize);
        // A missing glyph counts as half the pixel size, the same width GetGlyph gives when
        // metrics fail.
        width += glyph ? glyph->advance : pixelSize / 2;
    }
    return width;
}

void TextRenderer::DrawGlyph(const PixelTarget& target, const Glyph& glyph, int x, int y, std::uint32_t colour)
{
    // Blank glyphs draw nothing; the caller still moves the pen by their advance.
    if (glyph.image.IsEmpty())
        return;
    const Image& image = glyph.image;
    DrawPixels(target, GRect { x, y, x + image.width, y + image.height }, PixelSource::Of(image),
        GRect { 0, 0, image.width, image.height }, colour);
}

void TextRenderer::PaintCentred(
    Image& image, const GRect& box, std::u16string_view text, int pixelSize, std::uint32_t colour)
{
    const PixelTarget target = PixelTarget::Of(image);
    // Shifting by 25 keeps the top seven bits, half the alpha: 0xFF336699 gives alpha 0x7F and a
    // shadow of 0x7F000000.
    const std::uint32_t shadow = (colour >> 25) << 24; // black at half the text's opacity
    const GRect shadowBox { box.left + 1, box.top + 1, box.right + 1, box.bottom + 1 };
    // The text itself is drawn only when the whole shadow was; a missing glyph leaves just the
    // partial shadow.
    if (DrawCentred(target, shadowBox, text, pixelSize, shadow))
        DrawCentred(target, box, text, pixelSize, colour);
}

bool TextRenderer::DrawCentred(
    const PixelTarget& target, const GRect& box, std::u16string_view text, int pixelSize, std::uint32_t colour)
{
    // Integer halving centres the line, e.g. a 60-wide text in a box from 0 to 100 starts at 20; a
    // text wider than the box starts left of it.
    int pen = box.left + (box.right - box.left - Measure(text, pixelSize)) / 2;
    const int y = box.top + (box.bottom - box.top - LineHeight(pixelSize)) / 2;
    for (std::size_t i = 0; i < text.size();)
    {
        const Glyph* glyph = GetGlyph(NextCharacter(text, i), pixelSize);
        if (!glyph)
            return false;
        DrawGlyph(target, *glyph, pen, y, colour);
        pen += glyph->advance;
    }
    return true;
}

} // namespace GHost
