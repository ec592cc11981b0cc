/*
 * Gathers the rule sets of knights 21 to 33 into one array and answers a span over it, in knight
 * order.
 */
#include "script/rules/characters/Knights21To33.h"

#include "script/rules/RuleKit.h"

namespace GTav
{

std::span<const RuleSet> Knights21To33RuleSets()
{
    using namespace Knights21To33;
    // The array is built once, on the first call, so the returned span stays valid for later
    // calls.
    static const RuleSet sets[] = {
        Knight21Rules(),
        Knight22Rules(),
        Knight23Rules(),
        Knight24Rules(),
        Knight25Rules(),
        Knight26Rules(),
        Knight27Rules(),
        Knight28Rules(),
        Knight29Rules(),
        Knight30Rules(),
        Knight31Rules(),
        Knight32Rules(),
        Knight33Rules(),
    };
    return sets;
}

} // namespace GTav
