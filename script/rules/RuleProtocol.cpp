/*
 * Interprets the rule tables declared in the header against one CGTavScr object. RunRuleSet picks
 * the sections whose call kind and untraced preconditions match, then hands each block to
 * RunRuleBlock, which runs the guard, the progress check, the traced conditions and FireBlock.
 * Evaluate turns an operand into a number, Passes compares two numbers, and ApplyEffects writes
 * results back through the same variable, flag, field and work accessors. Blocks pass state to
 * later blocks through EventResult, EventName, EventProgress, EventTrace and Work, so block order
 * inside a section changes the outcome.
 */
#include "script/rules/RuleProtocol.h"

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/dispatch/CallServices.h"
#include "script/event/EventFrame.h"
#include "script/query/Queries.h"

#include <algorithm>

namespace GTav
{

namespace
{

// The three negative sentinels become the call's own Subject, Target or SubjectArea, and every
// other value, 0 included, passes through as a literal id. For example, -2 gives s.Target and 21
// gives 21.
int ResolveUnit(CGTavScr& s, std::int32_t unit)
{
    switch (unit)
    {
    case kRuleSubject:
        return s.Subject;
    case kRuleTarget:
        return s.Target;
    case kRuleSubjectArea:
        return s.SubjectArea;
    default:
        return unit;
    }
}

// An index outside the Work array reads as 0 and its writes are dropped.
bool InWork(std::int32_t reg)
{
    return reg >= 0 && reg < CGTavScr::kWorkCount;
}

// An index outside the trace reads as -1.
bool InTrace(std::int32_t entry)
{
    return entry >= 0 && entry < CGTavScr::kTraceCount;
}

} // namespace

// Returns a reference so one switch serves both the reads in Evaluate and the writes of
// Do::SetField.
std::int32_t& FieldOf(CGTavScr& s, CallField field)
{
    switch (field)
    {
    case CallField::CallKind:
        return s.CallKind;
    case CallField::Subject:
        return s.Subject;
    case CallField::SubjectArea:
        return s.SubjectArea;
    case CallField::Target:
        return s.Target;
    case CallField::SubjectMaster:
        return s.SubjectMaster;
    case CallField::SubjectValue:
        return s.SubjectValue;
    case CallField::GiftId:
        return s.GiftId;
    case CallField::Phase:
        return s.Phase;
    case CallField::BattleKind:
        return s.BattleKind;
    case CallField::Action:
        return s.Action;
    case CallField::Turn:
        return s.Turn;
    case CallField::Quality:
        return s.Quality;
    case CallField::EventResult:
        return s.EventResult;
    }
    // Only reached for a value cast from an integer that names no enumerator; such a value reads
    // and writes EventResult.
    return s.EventResult;
}

// Only the unit arguments go through ResolveUnit; in Trigger these are args[1] and args[5], and
// the other four arguments are passed as given.
int Evaluate(CGTavScr& s, const Operand& operand)
{
    const std::int32_t* a = operand.args;
    switch (operand.src)
    {
    case Src::Const:
        return a[0];
    case Src::Var:
        return ReadVar(s, VarId(a[0]));
    case Src::Flag:
        return ReadFlag(s, FlagId(a[0]));
    case Src::Field:
        return FieldOf(s, static_cast<CallField>(a[0]));
    case Src::Unit:
        return GetUnitField(s, ResolveUnit(s, a[0]), a[1]);
    case Src::Area:
        // GetAreaField takes the selector before the area, which is the reverse of the operand's
        // argument order.
        return GetAreaField(s, a[1], ResolveUnit(s, a[0]));
    case Src::Affinity:
        return GetUnitStat(s, ResolveUnit(s, a[0]), ResolveUnit(s, a[1]));
    case Src::Work:
        return InWork(a[0]) ? s.Work[a[0]] : 0;
    case Src::Trace:
        return InTrace(a[0]) ? s.EventTrace[a[0]] : -1;
    case Src::Fired:
        return TestAndSetEventFired(s, a[0], 0);
    case Src::Trigger:
        return TestEventTrigger(s, a[0], ResolveUnit(s, a[1]), a[2], a[3], a[4], ResolveUnit(s, a[5]));
    case Src::Computed:
        // A Computed operand with no function evaluates to 0.
        return operand.fn ? operand.fn(s, a) : 0;
    }
    return 0;
}

// `against` is evaluated again on every call, so a Fired, Trigger or Computed bound runs its query
// each time. For Within and Outside, `against` is the low bound and `high` is a fixed constant.
// With low 3 and high 5, the value 5 passes Within and 6 passes Outside.
bool Passes(CGTavScr& s, const Cond& cond, int value)
{
    int against = Evaluate(s, cond.against);
    switch (cond.test)
    {
    case Test::Eq:
        return value == against;
    case Test::Ne:
        return value != against;
    case Test::Lt:
        return value < against;
    case Test::Le:
        return value <= against;
    case Test::Gt:
        return value > against;
    case Test::Ge:
        return value >= against;
    case Test::Within:
        return value >= against && value <= cond.high;
    case Test::Outside:
        return value < against || value > cond.high;
    }
    return false;
}

// The value is stored before it is compared, so a failing condition still shows its value in the
// trace. A block with 12 conditions fills entries 0 to 9, and its last two conditions are tested
// without being stored.
bool TestCondition(CGTavScr& s, const Cond& cond, int& slot)
{
    int value = Evaluate(s, cond.value);
    // Entries from 10 on belong to the scenes; a block with more conditions
    // than traced entries tests the rest untraced.
    if (slot >= 0 && slot < kConditionTraceCount)
        s.EventTrace[slot] = value;
    ++slot;
    return Passes(s, cond, value);
}

// Used for section preconditions and conditional effects, so it touches neither EventTrace nor a
// slot.
bool Holds(CGTavScr& s, const Cond& cond)
{
    return Passes(s, cond, Evaluate(s, cond.value));
}

// Effects run in table order, and each one sees the writes of the effects before it. A conditional
// effect whose `when` fails is skipped without being evaluated.
void ApplyEffects(CGTavScr& s, std::span<const Effect> effects)
{
    for (const Effect& effect : effects)
    {
        if (effect.conditional && !Holds(s, effect.when))
            continue;
        switch (effect.op)
        {
        case Do::SetVar:
            WriteVar(s, VarId(effect.a), Evaluate(s, effect.value));
            break;
        case Do::AddVar:
            WriteVar(s, VarId(effect.a), ReadVar(s, VarId(effect.a)) + Evaluate(s, effect.value));
            break;
        case Do::SetFlag:
            WriteFlag(s, FlagId(effect.a), Evaluate(s, effect.value));
            break;
        case Do::SetField:
            FieldOf(s, static_cast<CallField>(effect.a)) = Evaluate(s, effect.value);
            break;
        case Do::SetWork:
            // An out-of-range register skips the evaluation of its value as well as the write.
            if (InWork(effect.a))
                s.Work[effect.a] = Evaluate(s, effect.value);
            break;
        case Do::MarkEvent:
            TestAndSetEventFired(s, effect.a, 1);
            break;
        case Do::Run:
            if (effect.fn)
                effect.fn(s);
            break;
        }
    }
}

// The answer from the play service is passed through unchanged; a null name answers 0 without
// calling any service.
int PlayScene(CGTavScr& s, const SceneRef& scene, const CallServices& services)
{
    if (!scene.name)
        return 0;
    if (scene.unit == 0)
        return services.PlayRoot(s, scene.name);
    return services.PlayMember(s, scene.name, ResolveUnit(s, scene.unit));
}

int FireBlock(CGTavScr& s, const RuleBlock& block, const CallServices& services, bool fires)
{
    // The before-effects run first so that fields they set are already in place when the caption,
    // scenes or fire function read them.
    ApplyEffects(s, block.before);
    if (block.fire)
        block.fire(s, services);
    else
    {
        if (block.caption)
            ShowAreaCaption(s);
        for (const SceneRef& scene : block.scenes)
            PlayScene(s, scene, services);
        if (block.choose)
            PlayScene(s, block.choose(s), services);
    }
    // A scene that stopped because the game is ending still counts as
    // played: the event is recorded whether or not it ran to its end.
    if (fires)
        s.EventResult = kEventFired;
    if (block.progressVar && block.setsProgress)
        WriteVar(s, *block.progressVar, block.progressSet);
    ApplyEffects(s, block.after);
    return 1;
}

// EventProgress is stored even when it does not match, so the trace shown afterwards holds it.
// Each block starts again at slot 0 and overwrites the entries of earlier blocks. Conditions stop
// at the first failure, so later Fired or Computed operands in the block are not evaluated.
int RunBlockSteps(CGTavScr& s, const RuleBlock& block, const CallServices& services, bool fires)
{
    if (block.progressVar)
    {
        s.EventProgress = ReadVar(s, *block.progressVar);
        if (s.EventProgress != block.progressAt)
            return 0;
    }
    int slot = 0;
    for (const Cond& cond : block.conditions)
        if (!TestCondition(s, cond, slot))
            return 0;
    return FireBlock(s, block, services, fires);
}

int RunRuleBlock(CGTavScr& s, const RuleBlock& block, const CallServices& services)
{
    // A skipped block leaves EventName unchanged and shows no trace.
    if (block.guard && s.EventResult == kEventFired)
        return 0;
    s.EventName = block.title;
    int fired = block.body ? block.body(s, block, services) : RunBlockSteps(s, block, services, true);
    ShowEventTrace(s);
    return fired;
}

void RunRuleSet(CGTavScr& s, const RuleSet& set, const CallServices& services)
{
    if (set.fn)
        set.fn(s, services);
    else
    {
        bool stopped = false;
        for (const RuleSection& section : set.sections)
        {
            if (section.callKind != kAnyCall && section.callKind != s.CallKind)
                continue;
            // A section with no preconditions always passes, because all_of answers true for an
            // empty range.
            if (!std::all_of(section.when.begin(), section.when.end(), [&](const Cond& c) { return Holds(s, c); }))
                continue;
            for (const RuleBlock& block : section.blocks)
            {
                RunRuleBlock(s, block, services);
                // The check reads EventResult after the call, so a stopping block that was skipped
                // by its guard still ends the set once an earlier block has fired.
                if (block.stops && s.EventResult == kEventFired)
                {
                    // The flag carries the break out of the outer section loop as well.
                    stopped = true;
                    break;
                }
            }
            if (stopped)
                break;
        }
    }
    if (set.closingTitle)
    {
        s.EventName = set.closingTitle;
        ShowEventTrace(s);
    }
    ApplyEffects(s, set.closing);
    // The registers are cleared after the closing effects, so those effects can still read them.
    if (set.clearsWork)
        std::fill(std::begin(s.Work), std::end(s.Work), 0);
}

} // namespace GTav
