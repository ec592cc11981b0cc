/*
 * Loads a text box's style through the World's shared cache and draws the box's lines of coloured
 * runs. Every draw with any non-empty line is recorded as one Text draw covering the style's box.
 * When the world's pixel options allow, the characters are also laid out in rows and painted as
 * glyphs clipped to that box.
 */
#include "host/headless/HeadlessText.h"

#include "host/common/Raster.h"
#include "host/common/RowLayout.h"
#include "host/headless/BoxGlyph.h"

namespace GHost
{

int HeadlessText::LoadStyle(const char16_t* path)
{
    // A null or empty path gets a freshly made StyleSource instead of a cache lookup; the load is
    // recorded either way, with that source's found flag.
    std::shared_ptr<const World::StyleSource> source
        = path && *path ? _world->LoadStyleSource(path) : std::make_shared<World::StyleSource>();
    _world->RecordLoad(LoadKind::Style, TextOf(path), source->found);
    // Returns 0 and keeps the current style when the source did not parse, and 1 once the parsed
    // style is applied.
    if (!source->parsed)
        return 0;
    ApplyStyle(source->style);
    return 1;
}

std::u16string HeadlessText::Text() const
{
    std::u16string out;
    for (std::size_t i = 0; i < _lines.size(); ++i)
    {
        if (i)
            out.push_back(u'\n');
        for (const Run& run : _lines[i])
            out += run.text;
    }
    return out;
}

void HeadlessText::Draw()
{
    if (!_shown)
        return;
    // Nothing is recorded or painted when no line holds any run.
    bool empty = true;
    for (const auto& line : _lines)
        empty = empty && line.empty();
    if (empty)
        return;
    GRect box { _x, _y, _x + _style.width, _y + _style.height };
    _world->RecordDraw(DrawKind::Text, Text(), box, GRect {}, _colour, 0);
    if (!_world->options.pixels || !_world->options.textPixels)
        return;

    PixelTarget target = PixelTarget::Of(_world->Screen());
    target.clip = box;
    // Rows break where the window host's do (between words), with square
    // cells for wide characters and half ones for the rest.
    const int cell = _style.font;
    RowLayout rows(_x, _y, _style.width, _style.line);
    for (const auto& line : _lines)
    {
        for (const Run& run : line)
        {
            // A run without its own colour takes the box's colour.
            std::uint32_t colour = run.ownColour ? run.colour : _colour;
            for (char16_t c : run.text)
                rows.Add(c, IsFullWidth(c) ? cell : cell / 2, colour);
        }
        rows.NewLine();
    }
    for (const PlacedGlyph& glyph : rows.Glyphs())
        _world->PaintGlyph(target, glyph.x, glyph.y, cell, static_cast<char16_t>(glyph.character),
            _style.outline ? 1 : 0, glyph.colour, _style.outline);
}

} // namespace GHost
