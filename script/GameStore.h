// The script's one crossing into the engine's game variables and flags: the
// typed ids of script/ScriptIds.h become the engine's int indices here, and
// nowhere else in the script and the scenario.
#pragma once

#include "interfaces/IGTavDrama.h"
#include "script/ScriptIds.h"

namespace GTav
{

inline int ReadVar(IGTavDrama* drama, VarId variable)
{
    return drama->GetVariable(variable.Index());
}
inline void WriteVar(IGTavDrama* drama, VarId variable, int value)
{
    drama->SetVariable(variable.Index(), value);
}
inline int ReadFlag(IGTavDrama* drama, FlagId flag)
{
    return drama->GetFlag(flag.Index());
}
inline void WriteFlag(IGTavDrama* drama, FlagId flag, int value)
{
    drama->SetFlag(flag.Index(), value);
}

} // namespace GTav
