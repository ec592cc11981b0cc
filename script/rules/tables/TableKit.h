// What the table sources of the moment rules share: short builders for the
// conditions and effects their rows repeat, the block body of the events
// that play without counting as fired, and the small drivers that run a
// rule function's sections in order with the steps between them.
//
// A moment rule function is a RuleSet whose `fn` walks its own sections
// (listed in the set, so that every scene they play can be checked against
// the catalogue) and does in code only what lies between sections: resets
// of the call fields, early returns, choices among sections by a variable.
#pragma once

#include "script/CGTavScr.h"
#include "script/query/Queries.h"
#include "script/rules/RuleProtocol.h"
#include "script/rules/tables/TableVars.h"

#include <cstdint>
#include <span>
#include <vector>

namespace GTav::RuleTables
{

using namespace GTav::Rules;

// The trace entries a scene reports back in.
inline constexpr int kChoice = CGTavScr::kSceneChoice; // 10
inline constexpr int kSlot11 = CGTavScr::kSceneChoice + 1;
inline constexpr int kSlot12 = CGTavScr::kSceneChoice + 2;
inline constexpr int kSlot13 = CGTavScr::kSceneChoice + 3;

// Conditions.
constexpr Cond Alive(std::int32_t unit)
{
    return Is(UnitValue(unit, kUnitLife), Test::Eq, 1);
}
constexpr Cond NotAlive(std::int32_t unit)
{
    return Is(UnitValue(unit, kUnitLife), Test::Ne, 1);
}
constexpr Cond Serves(std::int32_t unit)
{
    return Is(UnitValue(unit, kUnitMaster), Test::Eq, 1);
}
constexpr Cond StandsIn(std::int32_t unit, std::int32_t area)
{
    return Is(UnitValue(unit, kUnitLocation), Test::Eq, area);
}
constexpr Operand UnitStatus(std::int32_t unit, std::int32_t index)
{
    return UnitValue(unit, kUnitStatus0 + index);
}
constexpr Operand AreaStat(std::int32_t area, std::int32_t index)
{
    return AreaValue(area, kAreaStat0 + index);
}
constexpr Cond TurnIs(std::int32_t turn)
{
    return CallIs(CallField::Turn, turn);
}
constexpr Cond TurnFrom(std::int32_t turn)
{
    return Is(Field(CallField::Turn), Test::Ge, turn);
}
constexpr Cond TurnBelow(std::int32_t turn)
{
    return Is(Field(CallField::Turn), Test::Lt, turn);
}
constexpr Cond NothingFired()
{
    return CallIs(CallField::EventResult, kEventNone);
}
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
constexpr Cond VarIsNot(std::int32_t variable, std::int32_t value)
{
    return Is(Var(variable), Test::Ne, value);
}
constexpr Cond VarBelow(std::int32_t variable, std::int32_t value)
{
    return Is(Var(variable), Test::Lt, value);
}
// The route of a character has not been closed.
constexpr Cond RouteNotClosed(std::int32_t routeVariable)
{
    return VarIsNot(routeVariable, kRouteClosed);
}

// Effects.
constexpr Effect SetArea(std::int32_t area)
{
    return SetField(CallField::SubjectArea, area);
}
constexpr Effect SetAreaTo(const Operand& area)
{
    return MakeEffect(Do::SetField, static_cast<std::int32_t>(CallField::SubjectArea), area);
}
constexpr Effect SetQuality(std::int32_t quality)
{
    return SetField(CallField::Quality, quality);
}
constexpr Effect CloseRoute(std::int32_t routeVariable)
{
    return SetVar(routeVariable, kRouteClosed);
}
// The ending lead-in: the route variable 3; with EndingSelectable the
// ending becomes selectable.
constexpr Effect LeadIn(std::int32_t routeVariable)
{
    return SetVar(routeVariable, kRouteLeadIn);
}
constexpr Effect EndingSelectable()
{
    return SetVar(VarEndingSelectable, 1);
}

// Computed values (Computed(fn, ...)).
// 1 while unit 3 is alive and has not left the story (VarExit3 below 1).
int Unit3Present(CGTavScr& s, const std::int32_t* args);
// 1 while area 1 has room for one more retainer (its count below its
// lord's level).
int RoomInArea1(CGTavScr& s, const std::int32_t* args);
// A counter tested as a condition: answers variable args[0]; below args[1]
// it also counts one up.
int CountBelow(CGTavScr& s, const std::int32_t* args);
// A counter tested as a condition: answers variable args[0]; unless it
// equals args[1] it also counts one up.
int CountUntil(CGTavScr& s, const std::int32_t* args);
// 1 when trace entries args[0] and args[1] are both 0.
int SlotsBothZero(CGTavScr& s, const std::int32_t* args);
// 1 when trace entries args[0] and args[1] are both other than 0.
int SlotsBothNonZero(CGTavScr& s, const std::int32_t* args);
// 1 when the turn is args[0] or args[1].
int TurnOneOf(CGTavScr& s, const std::int32_t* args);
// 1 when variable args[0] or variable args[1] is 1.
int EitherVarIsOne(CGTavScr& s, const std::int32_t* args);

// Entries 10 and 11 (the scene's choice and its second answer) both 0, or
// (hold false) not both 0.
constexpr Cond ChoicesBothZero(bool hold = true)
{
    return Is(Computed(&SlotsBothZero, kChoice, kSlot11), Test::Eq, hold ? 1 : 0);
}
constexpr Cond ChoicesBothNonZero(bool hold = true)
{
    return Is(Computed(&SlotsBothNonZero, kChoice, kSlot11), Test::Eq, hold ? 1 : 0);
}
constexpr Cond Unit3IsPresent()
{
    return Is(Computed(&Unit3Present), Test::Eq, 1);
}
constexpr Cond HasRoomInArea1()
{
    return Is(Computed(&RoomInArea1), Test::Eq, 1);
}

// Whether every condition holds, untraced.
bool AllHold(CGTavScr& s, std::span<const Cond> conditions);

// The body of an event that plays without counting as fired.
int QuietBody(CGTavScr& s, const RuleBlock& block, const CallServices& services);

// Runs a section's blocks (each with its guard and trace) when its
// preconditions hold; answers 1 when a stopping block ended the run.
int RunSection(CGTavScr& s, const RuleSection& section, const CallServices& services);

// Runs a section's blocks like RunSection, but without the trace step
// after each block.
void RunSectionUntraced(CGTavScr& s, const RuleSection& section, const CallServices& services);

// The closing step of a rule function: EventName = title, ShowEventTrace,
// the work registers cleared.
void CloseRuleFunction(CGTavScr& s, const char16_t* title);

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
