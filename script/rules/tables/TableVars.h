// The rule tables name game variables from the one catalogue,
// script/ScriptIds.h. The table sources are written in GTav::RuleTables;
// RuleTables::VarX names the same variable as GTav::VarX.
#pragma once

#include "script/ScriptIds.h"

namespace GTav::RuleTables
{

using namespace GTav;

} // namespace GTav::RuleTables
