/*
 * Collects the sets of every group in kRuleGroups into one list of pointers, built once on first
 * use, and answers lookups by moment and owner from it. RunExplorationRules runs the exploration
 * set with owner 0 when one is registered, and otherwise does nothing.
 */
#include "script/rules/RuleRegistry.h"

#include "script/rules/characters/CourtRuleSets.h"
#include "script/rules/characters/Knights21To33.h"
#include "script/rules/tables/MomentRules.h"

#include <vector>

namespace GTav
{

namespace
{

using RuleGroup = std::span<const RuleSet> (*)();

// Each group of rule tables adds the accessor of its sets here.
constexpr RuleGroup kRuleGroups[] = {
    &RuleTables::MomentRuleSets,
    &CourtRuleSets,
    &Knights21To33RuleSets,
};

const std::vector<const RuleSet*>& GetSets()
{
    // Runs once, on the first call; the list points into each group's own storage, so a group
    // accessor must return storage that lives as long as the list.
    static const std::vector<const RuleSet*> sets = []
    {
        std::vector<const RuleSet*> built;
        for (RuleGroup group : kRuleGroups)
            for (const RuleSet& set : group())
                built.push_back(&set);
        return built;
    }();
    return sets;
}

} // namespace

std::span<const RuleSet* const> AllRuleSets()
{
    return GetSets();
}

const RuleSet* FindRuleSet(RuleKind kind, int owner)
{
    // A linear scan in group order: if two groups register the same kind and owner, only the
    // earlier group's set is ever found.
    for (const RuleSet* set : GetSets())
        if (set->kind == kind && set->owner == owner)
            return set;
    return nullptr;
}

void RunExplorationRules(CGTavScr& s, const CallServices& services)
{
    if (const RuleSet* set = FindRuleSet(RuleKind::Exploration))
        RunRuleSet(s, *set, services);
}

} // namespace GTav
