#include "host/window/WindowText.h"

#include "host/text/TextRenderer.h"

#include <algorithm>
#include <string_view>

namespace GHost
{

namespace
{

// A row may break after these (not after a small kana or a long vowel
// mark, which end no word).
bool EndsAPhrase(char32_t c)
{
    static constexpr std::u32string_view kEnds = U"、。，．？！」』）】〕〉》”’ 　,.!?)";
    return kEnds.find(c) != std::u32string_view::npos;
}

} // namespace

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
    std::vector<Placed> placed;
    if (!_renderer)
        return placed;
    int right = _x + _style.width;
    int y = _y;
    for (const auto& line : _lines)
    {
        int x = _x;
        std::size_t rowStart = placed.size(); // the first glyph of the row on screen
        std::size_t breakAt = 0; // the glyph after the row's last punctuation; 0: none
        for (const Run& run : line)
        {
            std::uint32_t colour = run.ownColour ? run.colour : _colour;
            for (std::size_t i = 0; i < run.text.size();)
            {
                char32_t c = NextCharacter(run.text, i);
                const TextRenderer::Glyph* glyph = _renderer->GetGlyph(c, _style.font);
                int advance = glyph ? glyph->advance : _style.font / 2;
                if (x + advance > right && x > _x && !IsClosingPunctuation(c))
                {
                    // A full row breaks after its last punctuation when that
                    // lies in its second half: the words after it move down
                    // whole ("…します。" / "よろしいですか？", not "…よろし" /
                    // "いですか？").
                    const bool late
                        = breakAt > rowStart && breakAt < placed.size() && placed[breakAt].x - _x >= _style.width / 2;
                    std::size_t carried = late ? breakAt : placed.size();
                    int back = carried < placed.size() ? placed[carried].x - _x : x - _x;
                    for (std::size_t moved = carried; moved < placed.size(); ++moved)
                    {
                        placed[moved].x -= back;
                        placed[moved].y += _style.line;
                    }
                    x -= back;
                    y += _style.line;
                    rowStart = carried;
                    breakAt = 0;
                }
                placed.push_back(Placed { c, x, y, colour });
                x += advance;
                if (EndsAPhrase(c))
                    breakAt = placed.size();
            }
        }
        y += _style.line;
    }
    return placed;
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
