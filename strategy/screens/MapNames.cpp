/*
 * Holds the eight image-name templates read from the configuration and builds names by overwriting
 * characters counted from a template's end.
 */
#include "strategy/screens/MapNames.h"

#include "platform/Format.h"
#include "strategy/screens/ScreenCommon.h"

namespace GTav
{

char16_t MapNames::Digit(int value)
{
    // Negatives are handled too: -3 gives -3 + 10 = 7, so the character '7'.
    return static_cast<char16_t>(u'0' + (value % 10 + 10) % 10);
}

void MapNames::Read(IGSystem* host)
{
    for (int i = 0; i < kTemplateCount; ++i)
    {
        const std::u16string key = tav::Format(u"%s%u", u"StrFmt", static_cast<unsigned>(i));
        const char16_t* value = Screens::TavString(host, key.c_str());
        _templates[i] = value ? std::u16string(value) : std::u16string();
    }
}

std::u16string MapNames::Name(Template which, int pos7, int pos6, int pos5) const
{
    std::u16string name = _templates[which];
    // The furthest replaced position sets the minimum length: with only pos5 given, a
    // four-character template gives the empty name.
    const std::size_t need = pos7 ? 7 : pos6 ? 6 : 5;
    if (name.size() < need)
        return {};
    const std::size_t end = name.size();
    if (pos7)
        name[end - 7] = static_cast<char16_t>(pos7);
    if (pos6)
        name[end - 6] = static_cast<char16_t>(pos6);
    if (pos5)
        name[end - 5] = static_cast<char16_t>(pos5);
    return name;
}

} // namespace GTav
