// What the call-end rule tables of the knights 21 to 33 share: short
// builders for the conditions their rows repeat, the computed values of
// their irregular tests (story gates, counters that count while they fail),
// and the body of the events that play in stages: a scene, the variables it
// records, the caption again or a second scene only when a value allows it,
// or one scene picked among several.
//
// Each knight's rows are written in his own table source as RuleBlocks in
// sections by call kind; the rows that are not plain blocks name a body
// function of one line that hands their stage table to RunStaged.
#pragma once

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/rules/RuleProtocol.h"

#include <climits>
#include <cstdint>
#include <span>

namespace GTav::Knights21To33
{

using namespace GTav::Rules;
using GTav::CallServices;
using GTav::CGTavScr;

// The trace entries a scene reports back in.
inline constexpr int kChoice = CGTavScr::kSceneChoice; // SceneChoice, entry 10
inline constexpr int kChoice2 = CGTavScr::kSceneChoice + 1;
inline constexpr int kChoice3 = CGTavScr::kSceneChoice + 2;
inline constexpr int kChoice4 = CGTavScr::kSceneChoice + 3;

inline constexpr int VarEndingSelectable = 106;

// Operands with several arguments (Computed takes three).
constexpr Operand ComputedOf(RuleValueFn fn, std::int32_t a0 = 0, std::int32_t a1 = 0, std::int32_t a2 = 0,
    std::int32_t a3 = 0, std::int32_t a4 = 0, std::int32_t a5 = 0)
{
    Operand o = Make(Src::Computed, a0, a1, a2, a3, a4, a5);
    o.fn = fn;
    return o;
}

// Computed values (their arguments in brackets).
// 1 while a knight's own story leaves his rules free: the story variable
// [0] is 0, or it is 1 and the turn is past [1].
int StoryGateOpen(CGTavScr& s, const std::int32_t* args);
// A counter that counts while it fails: answers variable [0]; unless it
// equals [1] it also counts one up.
int CountUntil(CGTavScr& s, const std::int32_t* args);
// A counter that counts up to a limit: answers variable [0]; below [1] it
// also counts one up.
int CountBelow(CGTavScr& s, const std::int32_t* args);
// A counter armed while it fails: answers variable [0]; below [1] it is
// also set to [1].
int ArmUpTo(CGTavScr& s, const std::int32_t* args);
// 1 when trace entry [0] holds [1] and entry [2] holds [3].
int BothSlots(CGTavScr& s, const std::int32_t* args);
// 1 when trace entry [0] holds [1] or entry [2] holds [3].
int EitherSlot(CGTavScr& s, const std::int32_t* args);
// Scene picks: 0 when trace entry [0] holds [1], else 1.
int FirstWhenSlot(CGTavScr& s, const std::int32_t* args);
// Scene picks: 0 when unit [0]'s value [2] is below unit [1]'s, else 1.
int FirstWhenBelow(CGTavScr& s, const std::int32_t* args);

// Call fields.
constexpr Operand Value()
{
    return Field(CallField::SubjectValue);
}
constexpr Cond ValueFrom(std::int32_t least)
{
    return Is(Value(), Test::Ge, least);
}
constexpr Cond ValueWithin(std::int32_t low, std::int32_t high)
{
    return Within(Value(), low, high);
}
constexpr Cond TargetIs(std::int32_t unit)
{
    return CallIs(CallField::Target, unit);
}
constexpr Cond AreaIs(std::int32_t area)
{
    return CallIs(CallField::SubjectArea, area);
}
constexpr Cond AreaIsNot(std::int32_t area)
{
    return Is(Field(CallField::SubjectArea), Test::Ne, area);
}
constexpr Cond ServesPrincess()
{
    return CallIs(CallField::SubjectMaster, 1);
}
constexpr Cond PhaseIs(std::int32_t phase)
{
    return CallIs(CallField::Phase, phase);
}
constexpr Cond PhaseIsNot(std::int32_t phase)
{
    return Is(Field(CallField::Phase), Test::Ne, phase);
}
constexpr Cond GiftIs(std::int32_t goods)
{
    return CallIs(CallField::GiftId, goods);
}
constexpr Cond TurnFrom(std::int32_t turn)
{
    return Is(Field(CallField::Turn), Test::Ge, turn);
}
constexpr Cond TurnTo(std::int32_t turn)
{
    return Is(Field(CallField::Turn), Test::Le, turn);
}
constexpr Cond NothingFired()
{
    return CallIs(CallField::EventResult, kEventNone);
}

// Scenario variables.
constexpr Cond VarIsNot(std::int32_t variable, std::int32_t value)
{
    return Is(Var(variable), Test::Ne, value);
}
constexpr Cond VarFrom(std::int32_t variable, std::int32_t least)
{
    return Is(Var(variable), Test::Ge, least);
}
constexpr Cond VarWithin(std::int32_t variable, std::int32_t low, std::int32_t high)
{
    return Within(Var(variable), low, high);
}

// Units and areas.
constexpr Cond UnitIs(std::int32_t unit, std::int32_t selector, std::int32_t value)
{
    return Is(UnitValue(unit, selector), Test::Eq, value);
}
constexpr Cond UnitIsNot(std::int32_t unit, std::int32_t selector, std::int32_t value)
{
    return Is(UnitValue(unit, selector), Test::Ne, value);
}
constexpr Cond Alive(std::int32_t unit)
{
    return UnitIs(unit, kUnitLife, 1);
}
constexpr Cond MasterIs(std::int32_t unit, std::int32_t master)
{
    return UnitIs(unit, kUnitMaster, master);
}
constexpr Cond StandsIn(std::int32_t unit, std::int32_t area)
{
    return UnitIs(unit, kUnitLocation, area);
}
// The unit stands in the area of the call.
constexpr Cond StandsInCallArea(std::int32_t unit)
{
    return Is(UnitValue(unit, kUnitLocation), Test::Eq, Field(CallField::SubjectArea));
}

// The event-fired table's entries of the princess's goods: held when the
// entry is 1.
constexpr Cond Held(std::int32_t item)
{
    return Is(Fired(item), Test::Eq, 1);
}
constexpr Cond NotHeld(std::int32_t item)
{
    return Is(Fired(item), Test::Ne, 1);
}

// Irregular tests.
// gate(k) on a knight's story variable.
constexpr Cond StoryGate(std::int32_t storyVariable, std::int32_t turn)
{
    return Is(ComputedOf(&StoryGateOpen, storyVariable, turn), Test::Eq, 1);
}
// Holds once the counter has reached `target`; each failing test counts it up.
constexpr Cond CountsTo(std::int32_t variable, std::int32_t target)
{
    return Is(ComputedOf(&CountUntil, variable, target), Test::Eq, target);
}
// Holds once the counter has counted up to `limit`; each test below it
// counts it up.
constexpr Cond CountedUpTo(std::int32_t variable, std::int32_t limit)
{
    return Is(ComputedOf(&CountBelow, variable, limit), Test::Ge, limit);
}
// Holds once the variable is at least `least`; a failing test sets it so.
constexpr Cond ArmedAt(std::int32_t variable, std::int32_t least)
{
    return Is(ComputedOf(&ArmUpTo, variable, least), Test::Ge, least);
}
// A value kept in the trace for the branches after the scene; always holds.
constexpr Cond Note(const Operand& value)
{
    Cond c = Is(value, Test::Within, INT_MIN);
    c.high = INT_MAX;
    return c;
}

// Scene results.
constexpr Cond SlotIs(std::int32_t slot, std::int32_t value)
{
    return Is(TraceEntry(slot), Test::Eq, value);
}
constexpr Cond SlotIsNot(std::int32_t slot, std::int32_t value)
{
    return Is(TraceEntry(slot), Test::Ne, value);
}
constexpr Cond ChoiceIs(std::int32_t value)
{
    return SlotIs(kChoice, value);
}
constexpr Cond ChoiceIsNot(std::int32_t value)
{
    return SlotIsNot(kChoice, value);
}
constexpr Cond BothSlotsAre(std::int32_t slotA, std::int32_t valueA, std::int32_t slotB, std::int32_t valueB)
{
    return Is(ComputedOf(&BothSlots, slotA, valueA, slotB, valueB), Test::Eq, 1);
}
constexpr Cond EitherSlotIs(std::int32_t slotA, std::int32_t valueA, std::int32_t slotB, std::int32_t valueB)
{
    return Is(ComputedOf(&EitherSlot, slotA, valueA, slotB, valueB), Test::Eq, 1);
}

// Effects.
constexpr Effect SetAreaOne()
{
    return SetField(CallField::SubjectArea, 1);
}
// The route reached its ending lead-in: the ending became selectable.
constexpr Effect LeadIn(std::int32_t routeVariable)
{
    return SetVar(routeVariable, kRouteLeadIn);
}
constexpr Effect EndingSelectable()
{
    return SetVar(VarEndingSelectable, 1);
}
constexpr Effect CloseRoute(std::int32_t routeVariable)
{
    return SetVar(routeVariable, kRouteClosed);
}

// One step of an event that plays in stages.
struct Stage
{
    std::int32_t scene = -1; // index into the block's scenes; -1 plays none
    bool caption = false; // the area caption before the scene
    bool picks = false; // the scene index moves on by the value of `pick`
    Operand pick;
    bool conditional = false; // the stage runs only when `when` holds (untraced)
    Cond when;
    bool fires = false; // EventResult = 1 after the scene
    std::span<const Effect> effects = {}; // after the scene

    constexpr Stage Then(std::span<const Effect> after) const
    {
        Stage st = *this;
        st.effects = after;
        return st;
    }
    constexpr Stage If(const Cond& condition) const
    {
        Stage st = *this;
        st.conditional = true;
        st.when = condition;
        return st;
    }
    constexpr Stage Picking(const Operand& value) const
    {
        Stage st = *this;
        st.picks = true;
        st.pick = value;
        return st;
    }
    constexpr Stage Fires() const
    {
        Stage st = *this;
        st.fires = true;
        return st;
    }
};

// The caption, then scene `scene`.
constexpr Stage Show(std::int32_t scene)
{
    Stage st;
    st.scene = scene;
    st.caption = true;
    return st;
}
// Scene `scene` without a caption.
constexpr Stage Play(std::int32_t scene)
{
    Stage st;
    st.scene = scene;
    return st;
}
// No scene: only effects.
constexpr Stage Record(std::span<const Effect> effects)
{
    Stage st;
    st.effects = effects;
    return st;
}

// Steps 3 and 4 of a block: the progress test and the traced conditions.
bool Admits(CGTavScr& s, const RuleBlock& block);

// The body of a staged row: progress and conditions as for any block, the
// effects before, the stages in order, then EventResult = 1, the progress
// set (unless the block sets none) and the effects after. Answers 1 when it
// fired.
int RunStaged(CGTavScr& s, const RuleBlock& block, const CallServices& services, std::span<const Stage> stages);

// The rule sets, each defined in its knight's table source.
const RuleSet& Knight21Rules();
const RuleSet& Knight22Rules();
const RuleSet& Knight23Rules();
const RuleSet& Knight24Rules();
const RuleSet& Knight25Rules();
const RuleSet& Knight26Rules();
const RuleSet& Knight27Rules();
const RuleSet& Knight28Rules();
const RuleSet& Knight29Rules();
const RuleSet& Knight30Rules();
const RuleSet& Knight31Rules();
const RuleSet& Knight32Rules();
const RuleSet& Knight33Rules();

} // namespace GTav::Knights21To33
