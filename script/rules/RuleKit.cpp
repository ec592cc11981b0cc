/*
 * Holds the bodies of the rule kit's computed values, block bodies and section drivers. Each
 * computed value reads its arguments from an int32 array whose meaning that function fixes.
 * CountUntil, CountBelow, ArmUpTo and CountWhileWithin also write their variable while they are
 * tested, so testing a condition twice changes it twice. The block bodies reorder the progress
 * test and the traced conditions around FireBlock, or play staged scenes. The drivers pick
 * sections by call kind and preconditions, and RunCourtSections settles each choice group before
 * any member runs.
 */
#include "script/rules/RuleKit.h"

#include "script/event/EventFrame.h"
#include "script/rules/tables/TableVars.h"

#include <algorithm>

namespace GTav::RuleKit
{

int Unit3Present(CGTavScr& s, const std::int32_t*)
{
    return GetUnitField(s, 3, kUnitLife) == 1 && ReadVar(s.Drama, RuleTables::VarExit3) < 1 ? 1 : 0;
}

int RoomInArea1(CGTavScr& s, const std::int32_t*)
{
    // Example: 3 retainers under a lord of level 4 gives 1; a fourth retainer makes it 0.
    const IGTavData::IArea* area = s.Data->Area(1);
    return area->GetRetainerCount() < area->GetLordLevel() ? 1 : 0;
}

int SlotsBothZero(CGTavScr& s, const std::int32_t* args)
{
    return Evaluate(s, TraceEntry(args[0])) == 0 && Evaluate(s, TraceEntry(args[1])) == 0 ? 1 : 0;
}

int SlotsBothNonZero(CGTavScr& s, const std::int32_t* args)
{
    return Evaluate(s, TraceEntry(args[0])) != 0 && Evaluate(s, TraceEntry(args[1])) != 0 ? 1 : 0;
}

int TurnOneOf(CGTavScr& s, const std::int32_t* args)
{
    return s.Turn == args[0] || s.Turn == args[1] ? 1 : 0;
}

bool AllHold(CGTavScr& s, std::span<const Cond> conditions)
{
    return std::all_of(conditions.begin(), conditions.end(), [&](const Cond& c) { return Holds(s, c); });
}

// A stopping block ends the section only if EventResult is kEventFired after it. Blocks without
// `stops` never end the run, even when they fire.
int RunSection(CGTavScr& s, const RuleSection& section, const CallServices& services)
{
    if (section.callKind != kAnyCall && section.callKind != s.CallKind)
        return 0;
    if (!AllHold(s, section.when))
        return 0;
    for (const RuleBlock& block : section.blocks)
    {
        RunRuleBlock(s, block, services);
        if (block.stops && s.EventResult == kEventFired)
            return 1;
    }
    return 0;
}

// Unlike RunSection, nothing ends the run early: after any block has fired, only the blocks with
// `guard` are skipped. EventName is set to each block's title before that block runs.
void RunSectionUntraced(CGTavScr& s, const RuleSection& section, const CallServices& services)
{
    if (section.callKind != kAnyCall && section.callKind != s.CallKind)
        return;
    if (!AllHold(s, section.when))
        return;
    for (const RuleBlock& block : section.blocks)
    {
        if (block.guard && s.EventResult == kEventFired)
            continue;
        s.EventName = block.title;
        if (block.body)
            block.body(s, block, services);
        else
            RunBlockSteps(s, block, services, true);
    }
}

// The trace is shown before the work registers are zeroed, the same order RunCallEndRules keeps.
void CloseRuleFunction(CGTavScr& s, const char16_t* title)
{
    s.EventName = title;
    ShowEventTrace(s);
    std::fill(std::begin(s.Work), std::end(s.Work), 0);
}

namespace
{

int Slot(CGTavScr& s, std::int32_t entry)
{
    return Evaluate(s, TraceEntry(entry));
}

} // namespace

// Example with args {v, 5}: v = 0 gives 1 on any turn; v = 1 gives 1 from turn 6 on; any other v
// gives 0.
int StoryGateOpen(CGTavScr& s, const std::int32_t* args)
{
    int story = ReadVar(s, VarId(args[0]));
    return story == 0 || (story == 1 && s.Turn > args[1]) ? 1 : 0;
}

// Answers the value read before the increment. With target 3 and the counter at 1, the first test
// answers 1 and stores 2, the second answers 2 and stores 3, and the third answers 3 and leaves it
// alone. CountsTo therefore holds from the third test on. A counter already past the target keeps
// counting.
int CountUntil(CGTavScr& s, const std::int32_t* args)
{
    int value = ReadVar(s, VarId(args[0]));
    if (value != args[1])
        WriteVar(s, VarId(args[0]), value + 1);
    return value;
}

// Unlike CountUntil, this leaves a value at or above [1] alone. With limit 2 starting from 0, the
// tests answer 0, then 1, then 2, and the third holds.
int CountBelow(CGTavScr& s, const std::int32_t* args)
{
    int value = ReadVar(s, VarId(args[0]));
    if (value < args[1])
        WriteVar(s, VarId(args[0]), value + 1);
    return value;
}

// Answers the old value, so the failing test both fails and arms the variable. Example with [1] =
// 5 and a value of 2: it answers 2 and stores 5, and the next test answers 5.
int ArmUpTo(CGTavScr& s, const std::int32_t* args)
{
    int value = ReadVar(s, VarId(args[0]));
    if (value < args[1])
        WriteVar(s, VarId(args[0]), args[1]);
    return value;
}

int BothSlots(CGTavScr& s, const std::int32_t* args)
{
    return Slot(s, args[0]) == args[1] && Slot(s, args[2]) == args[3] ? 1 : 0;
}

int EitherSlot(CGTavScr& s, const std::int32_t* args)
{
    return Slot(s, args[0]) == args[1] || Slot(s, args[2]) == args[3] ? 1 : 0;
}

int FirstWhenSlot(CGTavScr& s, const std::int32_t* args)
{
    return Slot(s, args[0]) == args[1] ? 0 : 1;
}

// When the two values are equal it answers 1, the second scene.
int FirstWhenBelow(CGTavScr& s, const std::int32_t* args)
{
    return GetUnitField(s, args[0], args[2]) < GetUnitField(s, args[1], args[2]) ? 0 : 1;
}

// EventProgress is written even when the test fails. The conditions share one slot counter, which
// starts at 0.
bool Admits(CGTavScr& s, const RuleBlock& block)
{
    if (block.progressVar)
    {
        s.EventProgress = ReadVar(s, *block.progressVar);
        if (s.EventProgress != block.progressAt)
            return false;
    }
    int slot = 0;
    for (const Cond& cond : block.conditions)
        if (!TestCondition(s, cond, slot))
            return false;
    return true;
}

// The order of work is block.before, then each stage (its scene, then its effects), then the
// block's progress and block.after. A stage whose `when` fails is skipped whole, effects included.
int RunStaged(CGTavScr& s, const RuleBlock& block, const CallServices& services, std::span<const Stage> stages)
{
    if (!Admits(s, block))
        return 0;
    ApplyEffects(s, block.before);
    for (const Stage& stage : stages)
    {
        if (stage.conditional && !Holds(s, stage.when))
            continue;
        if (stage.caption)
            ShowAreaCaption(s);
        int scene = stage.scene;
        // The picked index is stage.scene plus the pick value. For example, scene 1 with
        // FirstWhenSlot answering 1 plays scenes[2]. An index outside `scenes` plays nothing, but
        // the stage's effects still apply.
        if (scene >= 0 && stage.picks)
            scene += Evaluate(s, stage.pick);
        if (scene >= 0 && static_cast<std::size_t>(scene) < block.scenes.size())
            PlayScene(s, block.scenes[static_cast<std::size_t>(scene)], services);
        if (stage.fires)
            s.EventResult = kEventFired;
        ApplyEffects(s, stage.effects);
    }
    // A scene that stopped because the game is ending still counts as
    // played, as for every other block.
    s.EventResult = kEventFired;
    if (block.progressVar && block.setsProgress)
        WriteVar(s, *block.progressVar, block.progressSet);
    ApplyEffects(s, block.after);
    return 1;
}

int EitherVarIsOne(CGTavScr& s, const std::int32_t* args)
{
    return ReadVar(s, VarId(args[0])) == 1 || ReadVar(s, VarId(args[1])) == 1 ? 1 : 0;
}

int GiftOneOf(CGTavScr& s, const std::int32_t* args)
{
    return s.GiftId == args[0] || s.GiftId == args[1] || s.GiftId == args[2] ? 1 : 0;
}

// A faction outside 0 to kFactionCount - 1 answers 0 instead of indexing outside FactionAreas.
int FactionAreaCount(CGTavScr& s, const std::int32_t* args)
{
    int faction = args[0];
    return faction >= 0 && faction < CGTavScr::kFactionCount ? s.FactionAreas[faction] : 0;
}

int DelegationSum(CGTavScr& s, const std::int32_t*)
{
    return s.FinanceDelegatedMonths + s.ManagementDelegatedTurns;
}

// The range is inclusive, so args {0, 2} add stats 0, 1 and 2 of area 1. When [0] is greater than
// [1], the sum is 0.
int HomeStatSum(CGTavScr& s, const std::int32_t* args)
{
    int sum = 0;
    for (int index = args[0]; index <= args[1]; ++index)
        sum += GetAreaField(s, kAreaStat0 + index, 1);
    return sum;
}

// With the range 0 to 2, the tests answer 0, 1 and 2 while counting up. Once the value reaches 3
// it stays there.
int CountWhileWithin(CGTavScr& s, const std::int32_t* args)
{
    int value = ReadVar(s, VarId(args[0]));
    if (value >= args[1] && value <= args[2])
        WriteVar(s, VarId(args[0]), value + 1);
    return value;
}

namespace
{

// The progress test of a block: EventProgress = its variable, which must
// hold the block's chapter.
bool ProgressHolds(CGTavScr& s, const RuleBlock& block)
{
    if (!block.progressVar)
        return true;
    s.EventProgress = ReadVar(s, *block.progressVar);
    return s.EventProgress == block.progressAt;
}

// The block's conditions from `first` on, traced from `slot`.
bool ConditionsHold(CGTavScr& s, const RuleBlock& block, std::size_t first, std::size_t last, int& slot)
{
    // `last` is clamped to the number of conditions. `slot` carries on from where the caller left
    // it.
    for (std::size_t i = first; i < last && i < block.conditions.size(); ++i)
        if (!TestCondition(s, block.conditions[i], slot))
            return false;
    return true;
}

// Tests conditions [0, early) first, then the progress variable, then the rest. One slot counter
// runs through both groups, so splitting them does not restart the numbering. A failure at any
// point answers 0 before anything plays.
int RunWithEarlyConditions(CGTavScr& s, const RuleBlock& block, const CallServices& services, std::size_t early)
{
    int slot = 0;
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
    // Because early is the full count, the second group of conditions is empty and the progress
    // variable is read last.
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
    if (section.callKind != kAnyCall && section.callKind != s.CallKind)
        return false;
    return std::all_of(section.when.begin(), section.when.end(), [&](const Cond& c) { return Holds(s, c); });
}

// Unlike RunSection, this neither stops on a fired block nor skips any block.
void RunBlocks(CGTavScr& s, const RuleSection& section, const CallServices& services)
{
    for (const RuleBlock& block : section.blocks)
        RunRuleBlock(s, block, services);
}

} // namespace

// Example with choices {0, 2, 2, 0}: part 0 runs if it applies, parts 1 and 2 form one choice, and
// part 3 is judged last. Two runs with the same choice value but another value between them form
// two separate choices.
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
        // The whole group is skipped even when no member applied.
        i = end;
    }
}

} // namespace GTav::RuleKit
