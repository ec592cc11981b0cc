// The registry of the rule sets: each group of rule tables hands its sets to
// the list in RuleRegistry.cpp, and the frame finds them by moment and
// owner. A set that is not built yet is absent, and running it does
// nothing.
#pragma once

#include "script/rules/RuleProtocol.h"

#include <span>

namespace GTav
{

// Every registered rule set, group by group.
std::span<const RuleSet* const> AllRuleSets();

// The set of that moment and owner, or null.
const RuleSet* FindRuleSet(RuleKind kind, int owner = 0);

// The exploration rules of a search (Subject explores SubjectArea): leave
// EventResult 1 when an event fired, otherwise as it was.
void RunExplorationRules(CGTavScr& s, const CallServices& services);

} // namespace GTav
