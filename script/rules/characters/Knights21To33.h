// The call-end rule sets of the candidate knights 21 to 27 and the
// retainer knights 28 to 33, one per knight (owner = the knight), as one
// group of the rule registry.
#pragma once

#include "script/rules/RuleProtocol.h"

#include <span>

namespace GTav
{

std::span<const RuleSet> Knights21To33RuleSets();

} // namespace GTav
