// The one kit of the rule tables: what the moment rules (turn start and
// end, territory reports, exploration, goods) and the call-end rules of the
// knights, the lords, the regent, the chancellor and the black noble share.
//
// - short builders for the conditions and effects their rows repeat;
// - computed values for their irregular tests (sums, either-or tests,
//   counters that count while they fail, story gates);
// - block bodies for rows the engine's order does not cover: conditions
//   tested before the progress variable, events that play without counting
//   as fired, and events that play in stages (a scene, the variables it
//   records, the caption again or a second scene only when a value allows
//   it, or one scene picked among several);
// - drivers: a rule function's sections in order with the steps between
//   them, and choice sections (a run of sections of which only the first
//   whose preconditions hold runs, all of them judged before any runs, so
//   that a chapter a row advances does not let the next chapter's row fire
//   in the same call).
//
// Each character's rows, and each moment's, live in their own table source
// as rule blocks grouped in sections by call kind. A block with its own fire
// function or body still lists in `scenes` every scene it can play, so that
// the catalogue check sees them. The rule sets are declared at the end, in
// the namespaces their table sources are written in.
#pragma once

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/rules/RuleProtocol.h"
#include "script/rules/tables/TableVars.h"

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace GTav::RuleKit
{

using namespace GTav::Rules;

// The trace entries a scene reports back in.
inline constexpr int kChoice = CGTavScr::kSceneChoice.Index(); // SceneChoice, entry 10
inline constexpr int kChoice2 = kChoice + 1;
inline constexpr int kChoice3 = kChoice + 2;
inline constexpr int kChoice4 = kChoice + 3;

// Operands with several arguments (Computed takes three).
constexpr Operand ComputedOf(RuleValueFn fn, std::int32_t a0 = 0, std::int32_t a1 = 0, std::int32_t a2 = 0,
    std::int32_t a3 = 0, std::int32_t a4 = 0, std::int32_t a5 = 0)
{
    Operand o = Make(Src::Computed, a0, a1, a2, a3, a4, a5);
    o.fn = fn;
    return o;
}
// A computed value on a variable (its number in [0]), or on two ([0], [1]).
constexpr Operand ComputedOn(RuleValueFn fn, VarId variable, std::int32_t a1 = 0, std::int32_t a2 = 0)
{
    return ComputedOf(fn, variable.Index(), a1, a2);
}
constexpr Operand ComputedOn(RuleValueFn fn, VarId first, VarId second)
{
    return ComputedOf(fn, first.Index(), second.Index());
}

// Computed values (Computed(fn, ...) or ComputedOf; their arguments in
// brackets).
// 1 while a story leaves the rules free: variable [0] is 0, or it is 1 and
// the turn is past [1].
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
// A counter tested as a condition: answers variable [0]; while it lies from
// [1] to [2] it also counts one up.
int CountWhileWithin(CGTavScr& s, const std::int32_t* args);
// 1 when trace entry [0] holds [1] and entry [2] holds [3].
int BothSlots(CGTavScr& s, const std::int32_t* args);
// 1 when trace entry [0] holds [1] or entry [2] holds [3].
int EitherSlot(CGTavScr& s, const std::int32_t* args);
// 1 when trace entries [0] and [1] are both 0.
int SlotsBothZero(CGTavScr& s, const std::int32_t* args);
// 1 when trace entries [0] and [1] are both other than 0.
int SlotsBothNonZero(CGTavScr& s, const std::int32_t* args);
// Scene picks: 0 when trace entry [0] holds [1], else 1.
int FirstWhenSlot(CGTavScr& s, const std::int32_t* args);
// Scene picks: 0 when unit [0]'s value [2] is below unit [1]'s, else 1.
int FirstWhenBelow(CGTavScr& s, const std::int32_t* args);
// 1 when the turn is [0] or [1].
int TurnOneOf(CGTavScr& s, const std::int32_t* args);
// 1 when variable [0] or variable [1] is 1.
int EitherVarIsOne(CGTavScr& s, const std::int32_t* args);
// 1 when the gift is [0], [1] or [2].
int GiftOneOf(CGTavScr& s, const std::int32_t* args);
// The territories of faction [0] (FactionAreas).
int FactionAreaCount(CGTavScr& s, const std::int32_t* args);
// The months of delegated finance plus the turns of delegated management.
int DelegationSum(CGTavScr& s, const std::int32_t* args);
// The sum of area 1's stats [0] to [1].
int HomeStatSum(CGTavScr& s, const std::int32_t* args);
// 1 while unit 3 is alive and has not left the story (VarExit3 below 1).
int Unit3Present(CGTavScr& s, const std::int32_t* args);
// 1 while area 1 has room for one more retainer (its count below its
// lord's level).
int RoomInArea1(CGTavScr& s, const std::int32_t* args);

// Call fields.
constexpr Operand Value()
{
    return Field(CallField::SubjectValue);
}
// The subject's affinity toward the princess, as the handler stored it.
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
constexpr Cond TurnIs(std::int32_t turn)
{
    return CallIs(CallField::Turn, turn);
}
constexpr Cond TurnFrom(std::int32_t turn)
{
    return Is(Field(CallField::Turn), Test::Ge, turn);
}
constexpr Cond TurnTo(std::int32_t turn)
{
    return Is(Field(CallField::Turn), Test::Le, turn);
}
constexpr Cond TurnBelow(std::int32_t turn)
{
    return Is(Field(CallField::Turn), Test::Lt, turn);
}
constexpr Cond NothingFired()
{
    return CallIs(CallField::EventResult, kEventNone);
}

// Scenario variables.
constexpr Cond VarIsNot(VarId variable, std::int32_t value)
{
    return Is(Var(variable), Test::Ne, value);
}
constexpr Cond VarFrom(VarId variable, std::int32_t least)
{
    return Is(Var(variable), Test::Ge, least);
}
constexpr Cond VarBelow(VarId variable, std::int32_t value)
{
    return Is(Var(variable), Test::Lt, value);
}
constexpr Cond VarUpTo(VarId variable, std::int32_t most)
{
    return Is(Var(variable), Test::Le, most);
}
constexpr Cond VarWithin(VarId variable, std::int32_t low, std::int32_t high)
{
    return Within(Var(variable), low, high);
}
// The route of a character has not been closed.
constexpr Cond RouteNotClosed(VarId routeVariable)
{
    return VarIsNot(routeVariable, kRouteClosed);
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
constexpr Cond NotAlive(std::int32_t unit)
{
    return UnitIsNot(unit, kUnitLife, 1);
}
constexpr Cond MasterIs(std::int32_t unit, std::int32_t master)
{
    return UnitIs(unit, kUnitMaster, master);
}
// The unit serves the princess.
constexpr Cond Serves(std::int32_t unit)
{
    return MasterIs(unit, 1);
}
constexpr Cond IsFactionHead(std::int32_t unit)
{
    return UnitIs(unit, kUnitClass, 0);
}
constexpr Cond HasCommand(std::int32_t unit)
{
    return Is(UnitValue(unit, kUnitCommand), Test::Ne, 0);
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
constexpr Operand UnitStatus(std::int32_t unit, std::int32_t index)
{
    return UnitValue(unit, kUnitStatus0 + index);
}
constexpr Operand AreaStat(std::int32_t area, std::int32_t index)
{
    return AreaValue(area, kAreaStat0 + index);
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
// gate(k) on a story variable.
constexpr Cond StoryGate(VarId storyVariable, std::int32_t turn)
{
    return Is(ComputedOf(&StoryGateOpen, storyVariable.Index(), turn), Test::Eq, 1);
}
// Holds once the counter has reached `target`; each failing test counts it up.
constexpr Cond CountsTo(VarId variable, std::int32_t target)
{
    return Is(ComputedOf(&CountUntil, variable.Index(), target), Test::Eq, target);
}
// Holds once the counter has counted up to `limit`; each test below it
// counts it up.
constexpr Cond CountedUpTo(VarId variable, std::int32_t limit)
{
    return Is(ComputedOf(&CountBelow, variable.Index(), limit), Test::Ge, limit);
}
// Holds once the variable is at least `least`; a failing test sets it so.
constexpr Cond ArmedAt(VarId variable, std::int32_t least)
{
    return Is(ComputedOf(&ArmUpTo, variable.Index(), least), Test::Ge, least);
}
// A value kept in the trace for the branches after the scene; always holds.
constexpr Cond Note(const Operand& value)
{
    Cond c = Is(value, Test::Within, INT_MIN);
    c.high = INT_MAX;
    return c;
}
constexpr Cond DelegationUpTo(std::int32_t most)
{
    return Is(Computed(&DelegationSum), Test::Le, most);
}
constexpr Cond DelegationFrom(std::int32_t least)
{
    return Is(Computed(&DelegationSum), Test::Ge, least);
}
constexpr Cond HomeStatsFrom(std::int32_t first, std::int32_t last, std::int32_t least)
{
    return Is(Computed(&HomeStatSum, first, last), Test::Ge, least);
}
constexpr Cond Unit3IsPresent()
{
    return Is(Computed(&Unit3Present), Test::Eq, 1);
}
constexpr Cond HasRoomInArea1()
{
    return Is(Computed(&RoomInArea1), Test::Eq, 1);
}

// What the scene just played left (also for Effect::When).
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
// Entries 10 and 11 (the scene's choice and its second answer) both 0, or
// (hold false) not both 0.
constexpr Cond ChoicesBothZero(bool hold = true)
{
    return Is(Computed(&SlotsBothZero, kChoice, kChoice2), Test::Eq, hold ? 1 : 0);
}
constexpr Cond ChoicesBothNonZero(bool hold = true)
{
    return Is(Computed(&SlotsBothNonZero, kChoice, kChoice2), Test::Eq, hold ? 1 : 0);
}

// Effects.
constexpr Effect SetArea(std::int32_t area)
{
    return SetField(CallField::SubjectArea, area);
}
constexpr Effect SetAreaOne()
{
    return SetArea(1);
}
constexpr Effect SetAreaTo(const Operand& area)
{
    return MakeEffect(Do::SetField, static_cast<std::int32_t>(CallField::SubjectArea), area);
}
constexpr Effect SetQuality(std::int32_t quality)
{
    return SetField(CallField::Quality, quality);
}
constexpr Effect CloseRoute(VarId routeVariable)
{
    return SetVar(routeVariable, kRouteClosed);
}
// The route reached its ending lead-in (the route variable 3); with
// EndingSelectable the ending becomes selectable.
constexpr Effect LeadIn(VarId routeVariable)
{
    return SetVar(routeVariable, kRouteLeadIn);
}
constexpr Effect EndingSelectable()
{
    return SetVar(VarEndingSelectable, 1);
}

// Whether every condition holds, untraced.
bool AllHold(CGTavScr& s, std::span<const Cond> conditions);

// Block bodies (RuleBlock::body).
// The first condition is tested before the progress variable is read, the
// others after it; then the block fires as the engine fires it.
int FirstConditionBeforeProgress(CGTavScr& s, const RuleBlock& block, const CallServices& services);
// Every condition is tested before the progress variable is read.
int ConditionsBeforeProgress(CGTavScr& s, const RuleBlock& block, const CallServices& services);
// An event that plays and records its progress and effects but leaves
// EventResult as it was, so the call's ordinary scene still follows.
// Answers 0.
int QuietBody(CGTavScr& s, const RuleBlock& block, const CallServices& services);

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

// Runs a section's blocks (each with its guard and trace) when its
// preconditions hold; answers 1 when a stopping block ended the run.
int RunSection(CGTavScr& s, const RuleSection& section, const CallServices& services);

// Runs a section's blocks like RunSection, but without the trace step
// after each block.
void RunSectionUntraced(CGTavScr& s, const RuleSection& section, const CallServices& services);

// The closing step of a rule function: EventName = title, ShowEventTrace,
// the work registers cleared.
void CloseRuleFunction(CGTavScr& s, const char16_t* title);

// A section of a character's table. Neighbouring sections with the same
// nonzero `choice` form one choice.
struct CourtSection
{
    RuleSection section;
    std::int32_t choice = 0;
};

// The plain sections of a table, for the rule set (and the catalogue check).
template <std::size_t N> constexpr std::array<RuleSection, N> SectionsOf(const CourtSection (&parts)[N])
{
    std::array<RuleSection, N> sections {};
    for (std::size_t i = 0; i < N; ++i)
        sections[i] = parts[i].section;
    return sections;
}

// Runs a table's sections in order: a plain section when its call kind and
// preconditions hold; of a choice, the first member whose call kind and
// preconditions hold, judged before any member runs.
void RunCourtSections(CGTavScr& s, std::span<const CourtSection> parts, const CallServices& services);

// The preconditions and the first step a character's sections share: a
// lobbying event while the knight serves the princess, a gift event when the
// gift comes from her (phase 3), a contract event once it is accepted
// (phase 4), and the first hire played in area 1.
inline constexpr Cond kWhenServesPrincess[] = { ServesPrincess() };
inline constexpr Cond kWhenFromPrincess[] = { PhaseIs(3) };
inline constexpr Cond kWhenAccepted[] = { PhaseIs(4) };
inline constexpr Effect kFirstHireBefore[] = { SetAreaOne() };

// A character's blocks by call kind, for the sections every lord and knight
// keeps in one order (an empty kind has no section).
struct CallEndBlocks
{
    std::span<const RuleBlock> personStart = {};
    std::span<const RuleBlock> training = {};
    std::span<const RuleBlock> lobbying = {}; // while serving the princess
    std::span<const Cond> exploringWhen = {};
    std::span<const RuleBlock> exploration = {};
    std::span<const RuleBlock> summon = {};
    std::span<const RuleBlock> gift = {}; // from the princess
    std::span<const RuleBlock> contract = {}; // accepted
};

// The sections built from them: person start, training, lobbying,
// exploration, summon, gift, contract.
struct CallEndSections
{
    std::array<RuleSection, 7> list {};
    std::size_t count = 0;

    constexpr std::span<const RuleSection> Sections() const { return { list.data(), count }; }
};

constexpr CallEndSections SectionsByCallKind(const CallEndBlocks& blocks)
{
    struct Kind
    {
        std::int32_t callKind;
        std::span<const Cond> when;
        std::span<const RuleBlock> blocks;
    };
    const Kind kinds[] = {
        { CallPersonStart, {}, blocks.personStart },
        { CallTraining, {}, blocks.training },
        { CallLobbying, kWhenServesPrincess, blocks.lobbying },
        { CallExploration, blocks.exploringWhen, blocks.exploration },
        { CallSummon, {}, blocks.summon },
        { CallGift, kWhenFromPrincess, blocks.gift },
        { CallContract, kWhenAccepted, blocks.contract },
    };
    CallEndSections sections;
    for (const Kind& kind : kinds)
        if (!kind.blocks.empty())
            sections.list[sections.count++] = { .callKind = kind.callKind, .when = kind.when, .blocks = kind.blocks };
    return sections;
}

} // namespace GTav::RuleKit

// The moment rules. The table sources are written in this namespace; the
// scenario variables they use by name are in script/ScriptIds.h.
namespace GTav::RuleTables
{

using namespace GTav::RuleKit;

// The moment rule sets, each defined in its table source.
const RuleSet& TurnStartRuleSet();
const RuleSet& TurnEndRuleSet();
const RuleSet& TerritoryRuleSet();
const RuleSet& ExplorationRuleSet();
const RuleSet& GoodsRuleSet();

// The knights' automatic stories of the turn start.
void RunAutoStory(CGTavScr& s, const CallServices& services);

// The scenes a table source plays outside its sections' blocks (rows of its
// own kind, choices and plays written as functions).
void AddAutoStoryScenes(std::vector<SceneRef>& scenes);
void AddTurnStartScenes(std::vector<SceneRef>& scenes);
void AddTurnEndScenes(std::vector<SceneRef>& scenes);
void AddTerritoryScenes(std::vector<SceneRef>& scenes);
void AddExplorationScenes(std::vector<SceneRef>& scenes);
void AddGoodsScenes(std::vector<SceneRef>& scenes);

// Every scene the moment rules can play: the blocks' own and those above.
std::vector<SceneRef> MomentRuleScenes();

} // namespace GTav::RuleTables

// The call-end rules of the knights 21 to 33.
namespace GTav::Knights21To33
{

using namespace GTav::RuleKit;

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

// The call-end rules of the court: the retainer knights 34 to 40, the lords
// 4 to 12, the regent (the princess's calls), the chancellor (unit 2) and
// the black noble (unit 3).
namespace GTav::CourtRules
{

using namespace GTav::RuleKit;

// The rule sets of the court, each defined in its table source.
const RuleSet& Knight34Rules();
const RuleSet& Knight35Rules();
const RuleSet& Knight36Rules();
const RuleSet& Knight37Rules();
const RuleSet& Knight38Rules();
const RuleSet& Knight39Rules();
const RuleSet& Knight40Rules();
const RuleSet& Lord4Rules();
const RuleSet& Lord5Rules();
const RuleSet& Lord6Rules();
const RuleSet& Lord7Rules();
const RuleSet& Lord8Rules();
const RuleSet& Lord9Rules();
const RuleSet& Lord10Rules();
const RuleSet& Lord11Rules();
const RuleSet& Lord12Rules();
const RuleSet& RegentRules();
const RuleSet& ChancellorRules();
const RuleSet& BlackNobleRules();

} // namespace GTav::CourtRules
