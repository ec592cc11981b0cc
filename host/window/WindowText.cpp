/*
 * Lays out a text box's lines of coloured runs into rows and draws them as one text draw, queued
 * on the composer or painted into the world's screen. OutlineWidth feeds both Clip, which widens
 * the box, and SpanOf, which widens each glyph's reach. Without a renderer, layout and drawing do
 * nothing.
 */
#include "host/window/WindowText.h"

#include "host/text/TextRenderer.h"

#include <algorithm>

namespace GHost
{

int WindowText::LoadStyle(const char16_t* path)
{
    std::string bytes;
    TextStyle style;
    if (!path || !*path || !_world->ReadResource(path, bytes) || !ParseTextStyle(bytes, style))
        return 0;
    ApplyStyle(style);
    return 1;
}

int WindowText::OutlineWidth() const
{
    // A fully transparent outline colour (top byte 0) draws no outline. Otherwise the width is a
    // sixteenth of the font size, at least 1: font 24 gives 1, font 48 gives 3.
    if ((_style.outline >> 24) == 0)
        return 0;
    return std::max(1, _style.font / 16);
}

GRect WindowText::Clip() const
{
    const int outline = OutlineWidth();
    return GRect { _x - outline, _y - outline, _x + _style.width + outline, _y + _style.height + outline };
}

GlyphSpan WindowText::SpanOf(char32_t character)
{
    const TextRenderer::Glyph* glyph = _renderer->GetGlyph(character, _style.font);
    // A character with no glyph takes half the font size as both advance and reach.
    if (!glyph)
        return GlyphSpan { _style.font / 2, _style.font / 2 };
    GlyphSpan span { glyph->advance, glyph->inkRight };
    // The outline is drawn its width up and to the left of the glyph.
    const int outline = OutlineWidth();
    if (outline > 0)
    {
        if (const TextRenderer::Glyph* outlined = _renderer->GetGlyph(character, _style.font, outline))
            span.reach = std::max(span.reach, outlined->inkRight - outline);
    }
    return span;
}

std::vector<WindowText::Placed> WindowText::Layout()
{
    if (!_renderer)
        return {};
    const GRect clip = Clip();
    // The last argument works out to exactly the outline width.
    RowLayout rows(_x, _y, _style.width, _style.line, clip.right - (_x + _style.width));
    for (const auto& line : _lines)
    {
        for (const Run& run : line)
        {
            std::uint32_t colour = run.ownColour ? run.colour : _colour;
            for (std::size_t i = 0; i < run.text.size();)
            {
                char32_t c = NextCharacter(run.text, i);
                rows.Add(c, SpanOf(c), colour);
            }
        }
        rows.NewLine();
    }
    return rows.Take();
}

void WindowText::Draw()
{
    if (!_shown || !_renderer)
        return;
    TextDraw draw;
    draw.glyphs = Layout();
    if (draw.glyphs.empty())
        return;
    draw.renderer = _renderer;
    draw.font = _style.font;
    draw.outline = OutlineWidth();
    draw.outlineColour = _style.outline;
    draw.clip = Clip();
    if (_composer)
        _composer->Add(std::move(draw));
    else
        PaintDraw(draw, _world->Screen());
}

} // namespace GHost
