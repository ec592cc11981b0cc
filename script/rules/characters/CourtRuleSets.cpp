/*
 * Builds the court's nineteen rule sets into one static array and returns it as a span: regent,
 * chancellor and black noble first, then lords 4 to 12, then knights 34 to 40.
 */
#include "script/rules/characters/CourtRuleSets.h"

#include "script/rules/RuleKit.h"

namespace GTav
{

std::span<const RuleSet> CourtRuleSets()
{
    using namespace CourtRules;
    // Each set is copied once, on the first call; the registry keeps pointers into this array, so
    // it has to stay static.
    static const RuleSet sets[] = {
        RegentRules(),
        ChancellorRules(),
        BlackNobleRules(),
        Lord4Rules(),
        Lord5Rules(),
        Lord6Rules(),
        Lord7Rules(),
        Lord8Rules(),
        Lord9Rules(),
        Lord10Rules(),
        Lord11Rules(),
        Lord12Rules(),
        Knight34Rules(),
        Knight35Rules(),
        Knight36Rules(),
        Knight37Rules(),
        Knight38Rules(),
        Knight39Rules(),
        Knight40Rules(),
    };
    return sets;
}

} // namespace GTav
