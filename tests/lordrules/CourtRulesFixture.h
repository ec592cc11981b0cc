// Rows of call-end cases for the court's rule sets. Each row is played on a
// fresh game (the fake rule stage: every scenario variable 0, the trace as a
// finished call leaves it) through RunCallEndRules with the registered rule
// sets; the scenes are recorded by name, the dispatcher as "Dispatch" in the
// same log, so a row names what fired, in order, or that the ordinary scene
// followed.
#pragma once

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/rules/CallEndRules.h"
#include "tests/common/RecordedScenes.h"
#include "tests/common/RuleStage.h"

#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace GTavTest
{

// What a row sets before the call, and what it checks after it.
struct Given
{
    enum class Kind
    {
        Var, // variable = value
        Turn,
        Area, // SubjectArea
        Target,
        Master, // SubjectMaster
        Value, // SubjectValue
        Phase,
        Gift,
        Unit, // unit a, selector b = value
        AreaField, // area a, selector b = value
        Affinity, // unit a toward b = value
        Factions, // FactionAreas[a] = value
        Delegated, // finance months a, management turns b
        Item, // shop table entry a = value
        Choice, // scene `scene` leaves a, b, value
    };
    Kind kind;
    int a = 0;
    int b = 0;
    int value = 0;
    const char* scene = nullptr;
    GTav::VarId variable { 0 };
};

inline Given V(GTav::VarId variable, int value)
{
    return { .kind = Given::Kind::Var, .value = value, .variable = variable };
}
inline Given Turn(int turn)
{
    return { Given::Kind::Turn, 0, 0, turn };
}
inline Given InArea(int area)
{
    return { Given::Kind::Area, 0, 0, area };
}
inline Given Partner(int unit)
{
    return { Given::Kind::Target, 0, 0, unit };
}
inline Given MasterIs(int unit)
{
    return { Given::Kind::Master, 0, 0, unit };
}
inline Given Value(int value)
{
    return { Given::Kind::Value, 0, 0, value };
}
inline Given Phase(int phase)
{
    return { Given::Kind::Phase, 0, 0, phase };
}
inline Given Gift(int goods)
{
    return { Given::Kind::Gift, 0, 0, goods };
}
inline Given U(int unit, int selector, int value)
{
    return { Given::Kind::Unit, unit, selector, value };
}
inline Given A(int area, int selector, int value)
{
    return { Given::Kind::AreaField, area, selector, value };
}
inline Given Likes(int unit, int toward, int value)
{
    return { Given::Kind::Affinity, unit, toward, value };
}
inline Given Factions(int faction, int areas)
{
    return { Given::Kind::Factions, faction, 0, areas };
}
inline Given Delegated(int financeMonths, int managementTurns)
{
    return { Given::Kind::Delegated, financeMonths, managementTurns, 0 };
}
inline Given Item(int id, int value = 1)
{
    return { Given::Kind::Item, id, 0, value };
}
inline Given Chooses(const char* scene, int choice, int choice2 = -1, int choice3 = -1)
{
    return { Given::Kind::Choice, choice, choice2, choice3, scene };
}
// A living unit in the princess's service standing in an area.
inline std::vector<Given> Serving(int unit, int area = 0)
{
    return { U(unit, GTav::kUnitLife, 1), U(unit, GTav::kUnitMaster, 1), U(unit, GTav::kUnitLocation, area) };
}

struct Row
{
    const char* label;
    int subject;
    int kind;
    std::vector<Given> given;
    std::vector<std::string> plays; // scenes in order, "Dispatch" for the ordinary scene
    std::vector<Given> then = {}; // Var, Area and Item values after the call
};

// One game of the court: the fake rule stage on its own, with the
// registered character rules running and only the scenes and the
// dispatcher recorded. A table plays each row on a fresh one, as its rows
// are separate games.
class CourtGame final : public FakeRuleStage
{
public:
    CourtGame()
    {
        FakeRuleStage::SetUp();
        services.runsRules = true;
    }
    ~CourtGame() override { FakeRuleStage::TearDown(); }
    CourtGame(const CourtGame&) = delete;
    CourtGame& operator=(const CourtGame&) = delete;

    using RuleStage::drama;
    using RuleStage::script;
    using RuleStage::services;
    using RuleStage::TraceTitles;

    // Plays a row and checks what it names.
    void Play(const Row& row)
    {
        SCOPED_TRACE(row.label);
        ASSERT_NE(script, nullptr);
        GTav::CGTavScr& s = *script;
        s.Subject = row.subject;
        s.CallKind = row.kind;
        s.Turn = 1;
        s.SubjectArea = GTav::kNoArea;
        s.SubjectMaster = 1;
        for (const Given& g : row.given)
            Apply(g);
        s.EventResult = GTav::kEventHandled; // what the last call left
        GTav::RunCallEndRules(s, services);
        EXPECT_EQ(Played(), row.plays);
        for (const Given& g : row.then)
            Check(g);
        // The rule function and the call end both clear the work registers.
        EXPECT_EQ(s.Result(), 0);
    }

    // What the call played, in order: the scenes by name and "Dispatch" for
    // the dispatcher. The call end reaches the exploration rules only
    // through the dispatcher, which is recorded, not run.
    std::vector<std::string> Played() const
    {
        std::vector<std::string> out;
        for (const std::string& call : drama.calls)
        {
            if (call.rfind("Play(", 0) == 0)
                out.push_back(call.substr(5, call.size() - 6));
            else if (call == "Dispatch()")
                out.push_back("Dispatch");
        }
        return out;
    }

private:
    void TestBody() override { }

    void Apply(const Given& g)
    {
        GTav::CGTavScr& s = *script;
        switch (g.kind)
        {
        case Given::Kind::Var:
            drama.variables[g.variable] = g.value;
            break;
        case Given::Kind::Turn:
            s.Turn = g.value;
            break;
        case Given::Kind::Area:
            s.SubjectArea = g.value;
            break;
        case Given::Kind::Target:
            s.Target = g.value;
            break;
        case Given::Kind::Master:
            s.SubjectMaster = g.value;
            break;
        case Given::Kind::Value:
            s.SubjectValue = g.value;
            break;
        case Given::Kind::Phase:
            s.Phase = g.value;
            break;
        case Given::Kind::Gift:
            s.GiftId = g.value;
            break;
        case Given::Kind::Unit:
            SetUnit(U(g.a), g.b, g.value);
            break;
        case Given::Kind::AreaField:
            if (g.b == GTav::kAreaFaction)
                A(g.a).faction = g.value;
            else
            {
                ASSERT_TRUE(g.b >= GTav::kAreaStat0 && g.b < GTav::kAreaStat0 + 7) << "selector " << g.b;
                A(g.a).stats[g.b - GTav::kAreaStat0] = g.value;
            }
            break;
        case Given::Kind::Affinity:
            U(g.a).affinity[g.b] = g.value;
            break;
        case Given::Kind::Factions:
            s.FactionAreas[g.a] = g.value;
            break;
        case Given::Kind::Delegated:
            s.FinanceDelegatedMonths = g.a;
            s.ManagementDelegatedTurns = g.b;
            break;
        case Given::Kind::Item:
            fun.items[g.a] = g.value;
            break;
        case Given::Kind::Choice:
            // The scene leaves three answers; the fourth entry stays as it was.
            services.answers[g.scene] = { g.a, g.b, g.value, kLeaveEntry };
            break;
        }
    }

    static void SetUnit(GTav::UnitRecord& unit, int selector, int value)
    {
        switch (selector)
        {
        case GTav::kUnitClass:
            unit.unitClass = value;
            break;
        case GTav::kUnitLife:
            unit.life = value;
            break;
        case GTav::kUnitMaster:
            unit.master = value;
            break;
        case GTav::kUnitCommand:
            unit.command = value;
            break;
        case GTav::kUnitLocation:
            unit.location = value;
            break;
        default:
            ASSERT_TRUE(selector >= GTav::kUnitStatus0 && selector < GTav::kUnitStatus0 + 5) << "selector " << selector;
            unit.status[selector - GTav::kUnitStatus0] = value;
        }
    }

    void Check(const Given& g)
    {
        switch (g.kind)
        {
        case Given::Kind::Var:
            EXPECT_EQ(drama.variables[g.variable], g.value) << "variable " << g.variable.Index();
            break;
        case Given::Kind::Area:
            EXPECT_EQ(script->SubjectArea, g.value) << "SubjectArea";
            break;
        case Given::Kind::Item:
            EXPECT_EQ(fun.items[g.a], g.value) << "item " << g.a;
            break;
        default:
            ADD_FAILURE() << "not a check";
        }
    }
};

// Plays each row on a fresh game.
inline void PlayRows(std::span<const Row> rows)
{
    for (const Row& row : rows)
        CourtGame().Play(row);
}

// Rows joined with a unit's standing.
inline std::vector<Given> With(std::vector<Given> given, const std::vector<Given>& more)
{
    given.insert(given.end(), more.begin(), more.end());
    return given;
}

} // namespace GTavTest
