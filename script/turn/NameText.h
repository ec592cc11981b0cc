// A terminated copy of a unit's name. The record's name field is 16 units
// padded with zeros; a name that fills all 16 has no terminator, so texts
// are formatted from a copy, never from the field itself.
#pragma once

#include "interfaces/GTavState.h"

namespace GTav
{

class CGTavScr;

struct NameText
{
    char16_t text[kNameLength + 1] = {};
};

// The name of the unit (an id outside the units reads as the empty record).
NameText UnitNameText(CGTavScr& s, int unit);

} // namespace GTav
