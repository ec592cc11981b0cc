/*
 * Implements the court tables' computed values, the block bodies that move the progress test
 * relative to the conditions, and the runner for sections that form choices. Computed values read
 * scenario variables through s.Drama and fields of the call, and CountWhileWithin also writes its
 * variable. The block bodies share ProgressHolds and ConditionsHold, pass one trace slot counter
 * through both condition passes, and then hand the block to FireBlock. RunCourtSections walks a
 * table's sections in order, running each plain section that applies and at most one member of
 * each choice run.
 */
#include "script/rules/characters/CourtRulesKit.h"

#include "script/event/EventFrame.h"

#include <algorithm>

namespace GTav::CourtRules
{

int EitherVarIsOne(CGTavScr& s, const std::int32_t* args)
{
    return s.Drama->GetVariable(args[0]) == 1 || s.Drama->GetVariable(args[1]) == 1 ? 1 : 0;
}

int GiftOneOf(CGTavScr& s, const std::int32_t* args)
{
    return s.GiftId == args[0] || s.GiftId == args[1] || s.GiftId == args[2] ? 1 : 0;
}

int FactionAreaCount(CGTavScr& s, const std::int32_t* args)
{
    int faction = args[0];
    // A faction outside 0 to kFactionCount - 1, such as -1, answers 0 instead of indexing
    // FactionAreas.
    return faction >= 0 && faction < CGTavScr::kFactionCount ? s.FactionAreas[faction] : 0;
}

int DelegationSum(CGTavScr& s, const std::int32_t*)
{
    return s.FinanceDelegatedMonths + s.ManagementDelegatedTurns;
}

int HomeStatSum(CGTavScr& s, const std::int32_t* args)
{
    int sum = 0;
    // Inclusive bounds: args 2 and 4 add stats 2, 3 and 4 of area 1. When args[0] is greater than
    // args[1], the sum is 0.
    for (int index = args[0]; index <= args[1]; ++index)
        sum += GetAreaField(s, kAreaStat0 + index, 1);
    return sum;
}

int TurnGate(CGTavScr& s, const std::int32_t* args)
{
    int value = s.Drama->GetVariable(args[0]);
    // With args[1] = 30: a value of 0 passes at any turn, 1 passes from turn 31 on, and any other
    // value fails.
    return value == 0 || (value == 1 && s.Turn > args[1]) ? 1 : 0;
}

int CountWhileWithin(CGTavScr& s, const std::int32_t* args)
{
    int value = s.Drama->GetVariable(args[0]);
    // The old value is returned, so the test sees the count before the step. With bounds 0 and 2,
    // the variable climbs 0, 1, 2, 3 and then stays at 3.
    if (value >= args[1] && value <= args[2])
        s.Drama->SetVariable(args[0], value + 1);
    return value;
}

namespace
{

// The progress test of a block: EventProgress = its variable, which must
// hold the block's chapter.
bool ProgressHolds(CGTavScr& s, const RuleBlock& block)
{
    if (block.progressVar == kNoProgress)
        return true;
    // EventProgress is written even when the test that follows fails.
    s.EventProgress = s.Drama->GetVariable(block.progressVar);
    return s.EventProgress == block.progressAt;
}

// The block's conditions from `first` on, traced from `slot`.
bool ConditionsHold(CGTavScr& s, const RuleBlock& block, std::size_t first, std::size_t last, int& slot)
{
    // The upper bound is clamped to the condition count, so a caller may pass any larger early
    // count.
    for (std::size_t i = first; i < last && i < block.conditions.size(); ++i)
        if (!TestCondition(s, block.conditions[i], slot))
            return false;
    return true;
}

int RunWithEarlyConditions(CGTavScr& s, const RuleBlock& block, const CallServices& services, std::size_t early)
{
    int slot = 0;
    // When an early condition fails, the body returns before the progress variable is read, so
    // EventProgress keeps its earlier value.
    if (!ConditionsHold(s, block, 0, early, slot) || !ProgressHolds(s, block)
        || !ConditionsHold(s, block, early, block.conditions.size(), slot))
        return 0;
    return FireBlock(s, block, services, true);
}

} // namespace

int FirstConditionBeforeProgress(CGTavScr& s, const RuleBlock& block, const CallServices& services)
{
    return RunWithEarlyConditions(s, block, services, 1);
}

int ConditionsBeforeProgress(CGTavScr& s, const RuleBlock& block, const CallServices& services)
{
    return RunWithEarlyConditions(s, block, services, block.conditions.size());
}

int QuietBody(CGTavScr& s, const RuleBlock& block, const CallServices& services)
{
    int slot = 0;
    if (!ProgressHolds(s, block) || !ConditionsHold(s, block, 0, block.conditions.size(), slot))
        return 0;
    FireBlock(s, block, services, false);
    // It played, but the call's own scene is still to come.
    return 0;
}

namespace
{

bool SectionApplies(CGTavScr& s, const RuleSection& section)
{
    // kAnyCall matches every call kind, and an empty when list always passes.
    if (section.callKind != kAnyCall && section.callKind != s.CallKind)
        return false;
    return std::all_of(section.when.begin(), section.when.end(), [&](const Cond& c) { return Holds(s, c); });
}

void RunBlocks(CGTavScr& s, const RuleSection& section, const CallServices& services)
{
    for (const RuleBlock& block : section.blocks)
        RunRuleBlock(s, block, services);
}

} // namespace

void RunCourtSections(CGTavScr& s, std::span<const CourtSection> parts, const CallServices& services)
{
    std::size_t i = 0;
    while (i < parts.size())
    {
        std::int32_t choice = parts[i].choice;
        if (choice == 0)
        {
            if (SectionApplies(s, parts[i].section))
                RunBlocks(s, parts[i].section, services);
            ++i;
            continue;
        }
        // Only neighbouring sections with the same choice form a run; the same value after a
        // different one starts a new run. When no member applies, nothing runs, but i still skips
        // past the whole run.
        std::size_t end = i;
        while (end < parts.size() && parts[end].choice == choice)
            ++end;
        // The member is chosen before any of them runs: what the chosen
        // row changes does not select another member in the same call.
        const RuleSection* chosen = nullptr;
        for (std::size_t m = i; m < end && !chosen; ++m)
            if (SectionApplies(s, parts[m].section))
                chosen = &parts[m].section;
        if (chosen)
            RunBlocks(s, *chosen, services);
        i = end;
    }
}

} // namespace GTav::CourtRules
