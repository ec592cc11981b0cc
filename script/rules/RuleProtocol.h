// The rule engine: every event rule function is an ordered table of rule
// blocks, and this file is the one interpreter of those tables.
//
// A block, in order:
//  1. Guard: a guarded block is skipped entirely (no trace) once EventResult
//     is 1, keeping to one event per run.
//  2. EventName = the block's title.
//  3. Progress: EventProgress = the progress variable; the block goes on only
//     while it holds the block's chapter (0 for a one-time event).
//  4. Conditions in order; each stores the value it tests in the next
//     EventTrace entry (0 to 9) before comparing, and the first that fails
//     ends the block.
//  5. Firing: the effects before the caption (SubjectArea, Quality), the
//     area caption, the scenes (or the block's own fire function),
//     EventResult = 1, the progress variable set, the effects after.
//  6. ShowEventTrace, whether the block fired or not.
// A block that stops the function ends the run after its trace once
// EventResult is 1.
//
// A rule set switches on CallKind: its sections are tried in order, each for
// one call kind (or any) and with untraced preconditions. At its end it may
// set a closing title and show the trace, apply closing effects and clear
// the work registers.
//
// Writing a table (inside `using namespace GTav::Rules;`):
//
//     constexpr Cond kP1If[] = { Is(Field(CallField::SubjectArea), Test::Eq, Const(2)),
//                                Is(UnitValue(21, kUnitMaster), Test::Eq, Const(2)) };
//     constexpr SceneRef kP1Plays[] = { Root(u"Scr0490BishopWith21") };
//     constexpr RuleBlock kPersonStart21[] = {
//         { .title = u"司教と騎士", .progressVar = VarEventBishopWith21, .conditions = kP1If, .scenes = kP1Plays },
//     };
#pragma once

#include "script/ScriptIds.h"

#include <cstdint>
#include <optional>
#include <span>

namespace GTav
{

class CGTavScr;
class CallServices;
struct RuleBlock;

// Units and areas given by the call instead of by number.
inline constexpr int kRuleSubject = -1; // the call's Subject
inline constexpr int kRuleTarget = -2; // the call's Target
inline constexpr int kRuleSubjectArea = -3; // the call's SubjectArea

inline constexpr int kAnyCall = -1;
// The trace entries that conditions write (10 to 14 are the scenes').
inline constexpr int kConditionTraceCount = 10;

// Fields of the script object that rules read and write.
enum class CallField : std::uint8_t
{
    CallKind,
    Subject,
    SubjectArea,
    Target,
    SubjectMaster,
    SubjectValue,
    GiftId,
    Phase,
    BattleKind,
    Action,
    Turn,
    Quality,
    EventResult,
};

std::int32_t& FieldOf(CGTavScr& s, CallField field);

// Where a value comes from.
enum class Src : std::uint8_t
{
    Const, // args[0]
    Var, // scenario variable args[0]
    Flag, // flag args[0]
    Field, // call field args[0]
    Unit, // GetUnitField(unit args[0], selector args[1])
    Area, // GetAreaField(selector args[1], area args[0])
    Affinity, // GetUnitStat(unit args[0], toward args[1])
    Work, // work register args[0]
    Trace, // EventTrace entry args[0]
    Fired, // the event-fired table, read mode: TestAndSetEventFired(args[0], 0)
    Trigger, // TestEventTrigger(id, unit, mode, selector, threshold, area) from args[0..5]
    Computed, // fn(s, args)
};

using RuleValueFn = int (*)(CGTavScr& s, const std::int32_t* args);

struct Operand
{
    Src src = Src::Const;
    std::int32_t args[6] = {};
    RuleValueFn fn = nullptr;
};

enum class Test : std::uint8_t
{
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge,
    Within, // from `against` to `high`, both inclusive
    Outside,
};

struct Cond
{
    Operand value;
    Test test = Test::Ne;
    Operand against; // Const 0 unless given
    std::int32_t high = 0; // Within, Outside
};

enum class Do : std::uint8_t
{
    SetVar, // variable a := value
    AddVar, // variable a += value
    SetFlag, // flag a := value
    SetField, // call field a := value
    SetWork, // work register a := value
    MarkEvent, // TestAndSetEventFired(a, 1)
    Run, // fn(s)
};

using RuleEffectFn = void (*)(CGTavScr& s);

struct Effect
{
    Do op = Do::SetVar;
    std::int32_t a = 0;
    Operand value;
    RuleEffectFn fn = nullptr;
    bool conditional = false;
    Cond when; // tested (untraced) when conditional

    // The same effect, applied only when the condition holds.
    constexpr Effect When(const Cond& condition) const
    {
        Effect e = *this;
        e.conditional = true;
        e.when = condition;
        return e;
    }
};

// A scene a block plays: a root (unit 0) or a family member (a unit id, or
// kRuleSubject / kRuleTarget / kRuleSubjectArea).
struct SceneRef
{
    const char16_t* name = nullptr;
    std::int32_t unit = 0;
};

// A block's own choice of scene (a null name plays nothing).
using RuleSceneFn = SceneRef (*)(CGTavScr& s);
// A block's own firing step in place of caption and scenes; the engine then
// sets EventResult, the progress and the effects after.
using RuleFireFn = void (*)(CGTavScr& s, const CallServices& services);
// A block's own body in place of the progress test, the conditions and the
// firing; answers 1 when it fired (it sets EventResult itself).
using RuleBodyFn = int (*)(CGTavScr& s, const RuleBlock& block, const CallServices& services);

struct RuleBlock
{
    const char16_t* title = nullptr;
    bool guard = true;
    bool stops = false; // the function ends after this block once EventResult is 1
    std::optional<VarId> progressVar = {}; // none: the block keeps no progress
    std::int32_t progressAt = 0; // the value the block needs
    bool setsProgress = true;
    std::int32_t progressSet = 1; // the value a firing stores
    std::span<const Cond> conditions = {};
    std::span<const Effect> before = {};
    bool caption = true;
    std::span<const SceneRef> scenes = {};
    RuleSceneFn choose = nullptr; // played after `scenes`
    RuleFireFn fire = nullptr;
    std::span<const Effect> after = {};
    RuleBodyFn body = nullptr;
};

struct RuleSection
{
    std::int32_t callKind = kAnyCall;
    std::span<const Cond> when = {}; // untraced preconditions of the section
    std::span<const RuleBlock> blocks = {};
};

// Which moment a rule set serves.
enum class RuleKind : std::uint8_t
{
    CallEnd, // owner: the unit whose call ended (1 for the regent's rules)
    Exploration,
    TurnStart,
    TurnEnd,
    Territory,
    Goods,
};

using RuleSetFn = void (*)(CGTavScr& s, const CallServices& services);

struct RuleSet
{
    const char16_t* name = nullptr; // the function's name, e.g. u"RunEventRules21"
    RuleKind kind = RuleKind::CallEnd;
    std::int32_t owner = 0;
    std::span<const RuleSection> sections = {};
    const char16_t* closingTitle = nullptr; // null: no closing trace
    std::span<const Effect> closing = {};
    bool clearsWork = true;
    RuleSetFn fn = nullptr; // a set written as a function in place of sections; the closing step still follows
};

// The value of an operand.
int Evaluate(CGTavScr& s, const Operand& operand);

// Whether the value passes the test against the condition's bounds.
bool Passes(CGTavScr& s, const Cond& cond, int value);

// A traced condition: the value goes into EventTrace[slot] (while slot is
// below 10) before the comparison, and slot moves on.
bool TestCondition(CGTavScr& s, const Cond& cond, int& slot);

// An untraced condition.
bool Holds(CGTavScr& s, const Cond& cond);

void ApplyEffects(CGTavScr& s, std::span<const Effect> effects);

// Plays one scene reference; answers 1 when a scene played.
int PlayScene(CGTavScr& s, const SceneRef& scene, const CallServices& services);

// The firing step of a block (step 5 of the protocol): the effects before,
// the caption and scenes (or its fire function), EventResult when `fires`,
// the progress variable and the effects after. Answers 1.
int FireBlock(CGTavScr& s, const RuleBlock& block, const CallServices& services, bool fires);

// Steps 3 to 5 of a block (progress, conditions, firing) as the protocol
// runs them; with `fires` false the block plays and records its progress
// and effects but leaves EventResult as it was. Answers 1 when it played.
int RunBlockSteps(CGTavScr& s, const RuleBlock& block, const CallServices& services, bool fires);

// Runs one block (steps 1 to 6); answers 1 when it fired in this call.
int RunRuleBlock(CGTavScr& s, const RuleBlock& block, const CallServices& services);

// Runs a rule set with its closing step.
void RunRuleSet(CGTavScr& s, const RuleSet& set, const CallServices& services);

// The builders of rule tables.
namespace Rules
{

using GTav::CallField;
using GTav::Cond;
using GTav::Effect;
using GTav::Operand;
using GTav::RuleBlock;
using GTav::RuleSection;
using GTav::RuleSet;
using GTav::SceneRef;
using GTav::Test;

constexpr Operand Make(Src src, std::int32_t a0 = 0, std::int32_t a1 = 0, std::int32_t a2 = 0, std::int32_t a3 = 0,
    std::int32_t a4 = 0, std::int32_t a5 = 0)
{
    Operand o;
    o.src = src;
    o.args[0] = a0;
    o.args[1] = a1;
    o.args[2] = a2;
    o.args[3] = a3;
    o.args[4] = a4;
    o.args[5] = a5;
    return o;
}
constexpr Operand Const(std::int32_t value)
{
    return Make(Src::Const, value);
}
constexpr Operand Var(VarId variable)
{
    return Make(Src::Var, variable.Index());
}
constexpr Operand FlagValue(FlagId flag)
{
    return Make(Src::Flag, flag.Index());
}
constexpr Operand Field(CallField field)
{
    return Make(Src::Field, static_cast<std::int32_t>(field));
}
constexpr Operand UnitValue(std::int32_t unit, std::int32_t selector)
{
    return Make(Src::Unit, unit, selector);
}
constexpr Operand AreaValue(std::int32_t area, std::int32_t selector)
{
    return Make(Src::Area, area, selector);
}
constexpr Operand Affinity(std::int32_t unit, std::int32_t toward)
{
    return Make(Src::Affinity, unit, toward);
}
constexpr Operand WorkRegister(WorkId reg)
{
    return Make(Src::Work, reg.Index());
}
constexpr Operand TraceEntry(std::int32_t entry)
{
    return Make(Src::Trace, entry);
}
constexpr Operand Fired(std::int32_t id)
{
    return Make(Src::Fired, id);
}
constexpr Operand Trigger(std::int32_t id, std::int32_t unit, std::int32_t mode, std::int32_t selector,
    std::int32_t threshold, std::int32_t area)
{
    return Make(Src::Trigger, id, unit, mode, selector, threshold, area);
}
constexpr Operand Computed(RuleValueFn fn, std::int32_t a0 = 0, std::int32_t a1 = 0, std::int32_t a2 = 0)
{
    Operand o = Make(Src::Computed, a0, a1, a2);
    o.fn = fn;
    return o;
}

constexpr Cond Is(const Operand& value, Test test, const Operand& against)
{
    Cond c;
    c.value = value;
    c.test = test;
    c.against = against;
    return c;
}
constexpr Cond Is(const Operand& value, Test test, std::int32_t against)
{
    return Is(value, test, Const(against));
}
constexpr Cond Within(const Operand& value, std::int32_t low, std::int32_t high)
{
    Cond c = Is(value, Test::Within, Const(low));
    c.high = high;
    return c;
}
constexpr Cond VarIs(VarId variable, std::int32_t value)
{
    return Is(Var(variable), Test::Eq, value);
}
constexpr Cond TurnWithin(std::int32_t first, std::int32_t last)
{
    return Within(Field(CallField::Turn), first, last);
}
constexpr Cond CallIs(CallField field, std::int32_t value)
{
    return Is(Field(field), Test::Eq, value);
}
// A trigger test that must answer 1.
constexpr Cond TriggerHolds(std::int32_t id, std::int32_t unit, std::int32_t mode, std::int32_t selector,
    std::int32_t threshold, std::int32_t area)
{
    return Is(Trigger(id, unit, mode, selector, threshold, area), Test::Eq, 1);
}

constexpr Effect MakeEffect(Do op, std::int32_t a, const Operand& value)
{
    Effect e;
    e.op = op;
    e.a = a;
    e.value = value;
    return e;
}
constexpr Effect SetVar(VarId variable, std::int32_t value)
{
    return MakeEffect(Do::SetVar, variable.Index(), Const(value));
}
constexpr Effect SetVarTo(VarId variable, const Operand& value)
{
    return MakeEffect(Do::SetVar, variable.Index(), value);
}
constexpr Effect AddVar(VarId variable, std::int32_t delta)
{
    return MakeEffect(Do::AddVar, variable.Index(), Const(delta));
}
constexpr Effect SetFlag(FlagId flag, std::int32_t value)
{
    return MakeEffect(Do::SetFlag, flag.Index(), Const(value));
}
constexpr Effect SetField(CallField field, std::int32_t value)
{
    return MakeEffect(Do::SetField, static_cast<std::int32_t>(field), Const(value));
}
constexpr Effect SetWork(WorkId reg, std::int32_t value)
{
    return MakeEffect(Do::SetWork, reg.Index(), Const(value));
}
constexpr Effect MarkEvent(std::int32_t id)
{
    return MakeEffect(Do::MarkEvent, id, Const(0));
}
constexpr Effect RunEffect(RuleEffectFn fn)
{
    Effect e = MakeEffect(Do::Run, 0, Const(0));
    e.fn = fn;
    return e;
}

constexpr SceneRef Root(const char16_t* name)
{
    return SceneRef { name, 0 };
}
constexpr SceneRef MemberOf(const char16_t* family, std::int32_t unit)
{
    return SceneRef { family, unit };
}

} // namespace Rules

} // namespace GTav
