/*
 * Copies up to kNameLength characters of a unit's name into a zero-filled NameText, so the copy
 * always ends terminated.
 */
#include "script/turn/NameText.h"

#include "script/CGTavScr.h"

namespace GTav
{

NameText UnitNameText(CGTavScr& s, int unit)
{
    NameText name;
    if (unit < 0 || unit >= kUnitCount)
        unit = 0;
    const char16_t* field = s.Data->Unit(static_cast<unsigned>(unit))->GetName();
    for (int i = 0; field && i < kNameLength && field[i]; ++i)
        name.text[i] = field[i];
    return name;
}

} // namespace GTav
