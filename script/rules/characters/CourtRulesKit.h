// What the call-end rule tables of the court share: the retainer knights 34
// to 40, the lords 4 to 12, the regent (the princess's calls), the
// chancellor (unit 2) and the black noble (unit 3).
//
// Each character has one table source (Knight34Rules.cpp, Lord4Rules.cpp,
// RegentRules.cpp, ...) holding its rows as rule blocks, grouped in sections
// by call kind. This header adds to the engine's builders:
//  - short conditions and effects the rows repeat;
//  - computed values (sums, either-or tests, counters, gates);
//  - block bodies for rows the engine's order does not cover: conditions
//    tested before the progress variable, and events that play without
//    counting as fired;
//  - choice sections: a run of sections of which only the first whose
//    preconditions hold runs, all of them judged before any runs, so that a
//    chapter a row advances does not let the next chapter's row fire in the
//    same call.
//
// A block with its own fire function or body still lists in `scenes` every
// scene it can play, so that the catalogue check sees them.
#pragma once

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/rules/RuleProtocol.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace GTav::CourtRules
{

using namespace GTav::Rules;

// The trace entries a scene reports back in.
inline constexpr int kChoice = CGTavScr::kSceneChoice; // SceneChoice
inline constexpr int kChoice2 = CGTavScr::kSceneChoice + 1; // SceneChoice2
inline constexpr int kChoice3 = CGTavScr::kSceneChoice + 2; // SceneChoice3

// Scenario variables the court's rows share by name.
inline constexpr int VarEndingSelectable = 106;

// Conditions on the call.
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
constexpr Cond ServesPrincess()
{
    return CallIs(CallField::SubjectMaster, 1);
}
// The subject's affinity toward the princess, as the handler stored it.
constexpr Cond ValueFrom(std::int32_t least)
{
    return Is(Field(CallField::SubjectValue), Test::Ge, least);
}
constexpr Cond TurnIs(std::int32_t turn)
{
    return CallIs(CallField::Turn, turn);
}
constexpr Cond TurnFrom(std::int32_t turn)
{
    return Is(Field(CallField::Turn), Test::Ge, turn);
}
constexpr Cond TurnUpTo(std::int32_t turn)
{
    return Is(Field(CallField::Turn), Test::Le, turn);
}

// Conditions on variables.
constexpr Cond VarIsNot(std::int32_t variable, std::int32_t value)
{
    return Is(Var(variable), Test::Ne, value);
}
constexpr Cond VarFrom(std::int32_t variable, std::int32_t least)
{
    return Is(Var(variable), Test::Ge, least);
}
constexpr Cond VarUpTo(std::int32_t variable, std::int32_t most)
{
    return Is(Var(variable), Test::Le, most);
}

// Conditions on units and areas.
constexpr Cond UnitIs(std::int32_t unit, std::int32_t selector, std::int32_t value)
{
    return Is(UnitValue(unit, selector), Test::Eq, value);
}
constexpr Cond Alive(std::int32_t unit)
{
    return UnitIs(unit, kUnitLife, 1);
}
constexpr Cond Serves(std::int32_t unit)
{
    return UnitIs(unit, kUnitMaster, 1);
}
constexpr Cond IsFactionHead(std::int32_t unit)
{
    return UnitIs(unit, kUnitClass, 0);
}
constexpr Cond HasCommand(std::int32_t unit)
{
    return Is(UnitValue(unit, kUnitCommand), Test::Ne, 0);
}
// The unit stands in the area of the call.
constexpr Cond StandsInSubjectArea(std::int32_t unit)
{
    return Is(UnitValue(unit, kUnitLocation), Test::Eq, Field(CallField::SubjectArea));
}
constexpr Operand AreaStat(std::int32_t area, std::int32_t index)
{
    return AreaValue(area, kAreaStat0 + index);
}
// A goods id the princess owns (its flag in the shop's table is 1).
constexpr Cond Owns(std::int32_t goods)
{
    return Is(Fired(goods), Test::Eq, 1);
}

// Conditions on what the scene just played left (for Effect::When).
constexpr Cond ChoiceIs(std::int32_t value)
{
    return Is(TraceEntry(kChoice), Test::Eq, value);
}
constexpr Cond ChoiceIsNot(std::int32_t value)
{
    return Is(TraceEntry(kChoice), Test::Ne, value);
}

// Effects.
constexpr Effect SetArea(std::int32_t area)
{
    return SetField(CallField::SubjectArea, area);
}

// Computed values (Computed(fn, ...)).
// 1 when variable args[0] or variable args[1] is 1.
int EitherVarIsOne(CGTavScr& s, const std::int32_t* args);
// 1 when the gift is args[0], args[1] or args[2].
int GiftOneOf(CGTavScr& s, const std::int32_t* args);
// The territories of faction args[0] (FactionAreas).
int FactionAreaCount(CGTavScr& s, const std::int32_t* args);
// The months of delegated finance plus the turns of delegated management.
int DelegationSum(CGTavScr& s, const std::int32_t* args);
// The sum of area 1's stats args[0] to args[1].
int HomeStatSum(CGTavScr& s, const std::int32_t* args);
// gate(k) on a variable: 1 when variable args[0] is 0, or 1 while the turn
// is past args[1].
int TurnGate(CGTavScr& s, const std::int32_t* args);
// A counter tested as a condition: answers variable args[0]; while it lies
// from args[1] to args[2] it also counts one up.
int CountWhileWithin(CGTavScr& s, const std::int32_t* args);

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

// Block bodies (RuleBlock::body).
// The first condition is tested before the progress variable is read, the
// others after it; then the block fires as the engine fires it.
int FirstConditionBeforeProgress(CGTavScr& s, const RuleBlock& block, const CallServices& services);
// Every condition is tested before the progress variable is read.
int ConditionsBeforeProgress(CGTavScr& s, const RuleBlock& block, const CallServices& services);
// An event that plays and records its progress and effects but leaves
// EventResult as it was, so the call's ordinary scene still follows.
int QuietBody(CGTavScr& s, const RuleBlock& block, const CallServices& services);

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
