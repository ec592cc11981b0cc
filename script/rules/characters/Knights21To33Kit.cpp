/*
 * Implements the shared pieces of the knight tables: computed values that read trace entries, unit
 * fields and scenario variables, three of which also write their variable each time they are
 * tested, and the body of staged rows. RunStaged admits the block through Admits, then walks its
 * stages in order. Each stage may be skipped by its own test, may show the caption, and may move
 * its scene index by a computed pick. It then plays the scene and applies its effects. Finally the
 * row is marked fired and its progress and after-effects are recorded.
 */
#include "script/rules/characters/Knights21To33Kit.h"

#include "script/event/EventFrame.h"

namespace GTav::Knights21To33
{

namespace
{

int Slot(CGTavScr& s, std::int32_t entry)
{
    // Reads a trace entry through the ordinary operand evaluation.
    return Evaluate(s, TraceEntry(entry));
}

} // namespace

int StoryGateOpen(CGTavScr& s, const std::int32_t* args)
{
    int story = s.Drama->GetVariable(args[0]);
    // Example: story variable 1, turn 10, [1] = 8 answers 1; with turn 8 it answers 0, as does any
    // story value above 1.
    return story == 0 || (story == 1 && s.Turn > args[1]) ? 1 : 0;
}

int CountUntil(CGTavScr& s, const std::int32_t* args)
{
    int value = s.Drama->GetVariable(args[0]);
    // Answers the value from before the step: with target 3 and a start of 0, the calls see 0, 1
    // and 2, then 3 on the fourth call.
    if (value != args[1])
        s.Drama->SetVariable(args[0], value + 1);
    return value;
}

int CountBelow(CGTavScr& s, const std::int32_t* args)
{
    int value = s.Drama->GetVariable(args[0]);
    if (value < args[1])
        s.Drama->SetVariable(args[0], value + 1);
    return value;
}

int ArmUpTo(CGTavScr& s, const std::int32_t* args)
{
    int value = s.Drama->GetVariable(args[0]);
    // The arming call still answers the old value, so a Ge test fails on it and holds from the
    // next call on.
    if (value < args[1])
        s.Drama->SetVariable(args[0], args[1]);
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

int FirstWhenBelow(CGTavScr& s, const std::int32_t* args)
{
    // Equal values answer 1, the second scene.
    return GetUnitField(s, args[0], args[2]) < GetUnitField(s, args[1], args[2]) ? 0 : 1;
}

bool Admits(CGTavScr& s, const RuleBlock& block)
{
    if (block.progressVar != kNoProgress)
    {
        // EventProgress keeps the variable's value even when the block is refused here.
        s.EventProgress = s.Drama->GetVariable(block.progressVar);
        if (s.EventProgress != block.progressAt)
            return false;
    }
    int slot = 0;
    for (const Cond& cond : block.conditions)
        if (!TestCondition(s, cond, slot))
            return false;
    return true;
}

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
        if (scene >= 0 && stage.picks)
            scene += Evaluate(s, stage.pick);
        // A negative index, or one moved past the end by the pick, plays nothing. With two scenes,
        // scene 1 plus a pick of 1 plays none.
        if (scene >= 0 && static_cast<std::size_t>(scene) < block.scenes.size())
            PlayScene(s, block.scenes[static_cast<std::size_t>(scene)], services);
        if (stage.fires)
            s.EventResult = kEventFired;
        ApplyEffects(s, stage.effects);
    }
    // A scene that stopped because the game is ending still counts as
    // played, as for every other block.
    s.EventResult = kEventFired;
    // Progress is written only when the block names a progress variable and asks for it to be set.
    if (block.progressVar != kNoProgress && block.setsProgress)
        s.Drama->SetVariable(block.progressVar, block.progressSet);
    ApplyEffects(s, block.after);
    return 1;
}

} // namespace GTav::Knights21To33
