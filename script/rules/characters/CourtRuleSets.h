// The call-end rule sets of the court: the retainer knights 34 to 40, the
// lords 4 to 12, the regent (owner 1, for the princess's calls), the
// chancellor (unit 2) and the black noble (unit 3). Registered in the rule
// registry as one group.
#pragma once

#include "script/rules/RuleProtocol.h"

#include <span>

namespace GTav
{

std::span<const RuleSet> CourtRuleSets();

} // namespace GTav
