/*
 * Implements the computed conditions and section drivers that the moment rule tables share. A
 * section runs only when its call kind matches, or is kAnyCall, and all its untraced preconditions
 * hold. The two drivers differ in how a fired event affects the blocks that follow.
 * CloseRuleFunction is the last step of a rule function.
 */
#include "script/rules/tables/TableKit.h"

#include "script/ScriptIds.h"
#include "script/event/EventFrame.h"
#include "script/rules/tables/MomentRules.h"

#include <algorithm>

namespace GTav::RuleTables
{

int Unit3Present(CGTavScr& s, const std::int32_t*)
{
    return GetUnitField(s, 3, kUnitLife) == 1 && s.Drama->GetVariable(VarExit3) < 1 ? 1 : 0;
}

int RoomInArea1(CGTavScr& s, const std::int32_t*)
{
    const IGTavData::IArea* area = s.Data->Area(1);
    return area->GetRetainerCount() < area->GetLordLevel() ? 1 : 0;
}

// Answers the value before counting: with args {v, 3}, v at 1 answers 1 and sets v to 2, while v
// at 3 answers 3 and leaves v unchanged.
int CountBelow(CGTavScr& s, const std::int32_t* args)
{
    int value = s.Drama->GetVariable(args[0]);
    if (value < args[1])
        s.Drama->SetVariable(args[0], value + 1);
    return value;
}

// Only equality stops the count here, so a value already past args[1] keeps rising.
int CountUntil(CGTavScr& s, const std::int32_t* args)
{
    int value = s.Drama->GetVariable(args[0]);
    if (value != args[1])
        s.Drama->SetVariable(args[0], value + 1);
    return value;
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

int EitherVarIsOne(CGTavScr& s, const std::int32_t* args)
{
    return s.Drama->GetVariable(args[0]) == 1 || s.Drama->GetVariable(args[1]) == 1 ? 1 : 0;
}

bool AllHold(CGTavScr& s, std::span<const Cond> conditions)
{
    return std::all_of(conditions.begin(), conditions.end(), [&](const Cond& c) { return Holds(s, c); });
}

int QuietBody(CGTavScr& s, const RuleBlock& block, const CallServices& services)
{
    return RunBlockSteps(s, block, services, false);
}

int RunSection(CGTavScr& s, const RuleSection& section, const CallServices& services)
{
    // kAnyCall lets a section run under every call kind.
    if (section.callKind != kAnyCall && section.callKind != s.CallKind)
        return 0;
    if (!AllHold(s, section.when))
        return 0;
    for (const RuleBlock& block : section.blocks)
    {
        RunRuleBlock(s, block, services);
        // A fired event ends the section only after a block marked stops; the caller then sees 1,
        // and the later blocks are skipped.
        if (block.stops && s.EventResult == kEventFired)
            return 1;
    }
    return 0;
}

void RunSectionUntraced(CGTavScr& s, const RuleSection& section, const CallServices& services)
{
    if (section.callKind != kAnyCall && section.callKind != s.CallKind)
        return;
    if (!AllHold(s, section.when))
        return;
    for (const RuleBlock& block : section.blocks)
    {
        // Here a fired event does not end the loop; it only skips the guarded blocks, and
        // unguarded blocks still run.
        if (block.guard && s.EventResult == kEventFired)
            continue;
        s.EventName = block.title;
        // A block's own body replaces the step runner, which is otherwise called with the flag
        // QuietBody passes as false.
        if (block.body)
            block.body(s, block, services);
        else
            RunBlockSteps(s, block, services, true);
    }
}

void CloseRuleFunction(CGTavScr& s, const char16_t* title)
{
    // EventName is set first so the trace carries the closing title; the work registers are
    // cleared only after the trace is shown.
    s.EventName = title;
    ShowEventTrace(s);
    std::fill(std::begin(s.Work), std::end(s.Work), 0);
}

// Block scenes come first, in set order, followed by those each table source adds.
std::vector<SceneRef> MomentRuleScenes()
{
    std::vector<SceneRef> scenes;
    for (const RuleSet& set : MomentRuleSets())
        for (const RuleSection& section : set.sections)
            for (const RuleBlock& block : section.blocks)
                scenes.insert(scenes.end(), block.scenes.begin(), block.scenes.end());
    AddAutoStoryScenes(scenes);
    AddTurnStartScenes(scenes);
    AddTurnEndScenes(scenes);
    AddTerritoryScenes(scenes);
    AddExplorationScenes(scenes);
    AddGoodsScenes(scenes);
    return scenes;
}

// Built on the first call and handed to the registry in this order.
std::span<const RuleSet> MomentRuleSets()
{
    static const RuleSet sets[] = {
        TurnStartRuleSet(),
        TurnEndRuleSet(),
        TerritoryRuleSet(),
        ExplorationRuleSet(),
        GoodsRuleSet(),
    };
    return sets;
}

} // namespace GTav::RuleTables
