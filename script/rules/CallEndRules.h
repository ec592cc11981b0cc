// The end of every character call: the acting character's own rules run
// under the gate of its route variable, and when none of them fired the
// character-call dispatcher plays the call's usual scene.
#pragma once

#include "script/ScriptIds.h"

#include <optional>

namespace GTav
{

class CGTavScr;
class CallServices;

// The route variable of a unit with personal rules (2 to 13, 21 to 40), or
// none for any other unit.
std::optional<VarId> RouteVariable(int unit);

// Runs the call-end rules for the call the script object holds (CallKind,
// Subject and the other call fields set by the caller), then the
// dispatcher when no event fired; clears the work registers at the end.
void RunCallEndRules(CGTavScr& s);
void RunCallEndRules(CGTavScr& s, const CallServices& services);

} // namespace GTav
