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
    if ((_style.outline >> 24) == 0)
        return 0;
    return std::max(1, _style.font / 16);
}

std::vector<WindowText::Placed> WindowText::Layout()
{
    if (!_renderer)
        return {};
    RowLayout rows(_x, _y, _style.width, _style.line);
    for (const auto& line : _lines)
    {
        for (const Run& run : line)
        {
            std::uint32_t colour = run.ownColour ? run.colour : _colour;
            for (std::size_t i = 0; i < run.text.size();)
            {
                char32_t c = NextCharacter(run.text, i);
                const TextRenderer::Glyph* glyph = _renderer->GetGlyph(c, _style.font);
                rows.Add(c, glyph ? glyph->advance : _style.font / 2, colour);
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
    // The outline may reach a little outside the box; the glyphs are
    // otherwise kept inside it.
    draw.clip = GRect { _x - draw.outline, _y - draw.outline, _x + _style.width + draw.outline,
        _y + _style.height + draw.outline };
    if (_composer)
        _composer->Add(std::move(draw));
    else
        PaintDraw(draw, _world->Screen());
}

} // namespace GHost
