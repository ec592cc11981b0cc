// The flag and variable name tables the script registers with the drama,
// and the build stamp saves are matched by.
#pragma once

#include "script/ScriptIds.h"

namespace GTav
{

// Each table is followed by a null entry.
extern const char16_t* const kFlagNameTable[kFlagCount + 1];
extern const char16_t* const kVariableNameTable[kVariableCount + 1];

// A save written with this stamp and the same table sizes is read by
// position; any other is matched entry by entry through the names.
inline constexpr const char16_t* kBuildStamp = u"Thu Jan 18 16:45:35 2007";

} // namespace GTav
