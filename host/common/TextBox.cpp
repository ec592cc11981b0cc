/*
 * Keeps the text box's lines of runs, each run tagged with the run colour set last, and takes a
 * loaded style's position and colour.
 */
#include "host/common/TextBox.h"

#include <string_view>

namespace GHost
{

void TextBox::Append(const char16_t* text)
{
    if (!text || !*text)
        return;
    // An embedded line break starts a new line, as NewLine does.
    std::u16string_view rest(text);
    while (true)
    {
        std::size_t newline = rest.find(u'\n');
        std::u16string_view part = rest.substr(0, newline);
        // A CR just before the break is dropped, so "a\r\nb" gives run "a", then a new line, then
        // run "b".
        if (!part.empty() && part.back() == u'\r')
            part.remove_suffix(1);
        if (!part.empty())
            _lines.back().push_back(Run { std::u16string(part), _runColour, _runColourSet });
        if (newline == std::u16string_view::npos)
            break;
        NewLine();
        rest.remove_prefix(newline + 1);
    }
}

void TextBox::NewLine()
{
    _lines.emplace_back();
}

void TextBox::Clear()
{
    // One empty line stays, so Append always has a back line to add to.
    _lines.assign(1, {});
    _runColourSet = false;
}

void TextBox::ApplyStyle(const TextStyle& style)
{
    _style = style;
    _x = style.x;
    _y = style.y;
    _colour = style.colour;
}

} // namespace GHost
