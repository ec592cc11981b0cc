// Rows of call-end cases for the court's rule sets. Each row is played on a
// fresh game (a recording drama, a fake data object and shop, every scenario
// variable 0) through RunCallEndRules with the registered rule sets; the
// scenes are recorded by name, the dispatcher as "Dispatch" in the same log,
// so a row names what fired, in order, or that the ordinary scene followed.
#pragma once

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/dispatch/CallServices.h"
#include "script/query/Queries.h"
#include "script/rules/CallEndRules.h"
#include "tests/common/RecordedScenes.h"
#include "tests/script/FakeData.h"
#include "tests/script/FakeFun.h"
#include "tests/script/RecordingDrama.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace GTavTest
{

// Records the scenes a rule set plays and the dispatcher; a scene listed
// with choices leaves them in SceneChoice to SceneChoice3 when it plays.
class CourtServices final : public GTav::CallServices
{
public:
    mutable std::vector<std::string> log;
    std::map<std::string, std::array<int, 3>> choices;

    int PlayRoot(GTav::CGTavScr& s, std::u16string_view name) const override
    {
        std::string scene = RecordedSceneName(name);
        log.push_back(scene);
        auto it = choices.find(scene);
        if (it != choices.end())
            LeaveSceneAnswers(s, { it->second[0], it->second[1], it->second[2] });
        return 1;
    }

    int PlayMember(GTav::CGTavScr&, std::u16string_view family, int id) const override
    {
        log.push_back(RecordedMemberName(family, id));
        return 1;
    }

    void RunExplorationRules(GTav::CGTavScr&) const override { log.push_back("Explore"); }
    void DispatchCharaCall(GTav::CGTavScr&) const override { log.push_back("Dispatch"); }
};

// What a row sets before the call, and what it checks after it.
struct Given
{
    enum class Kind
    {
        Var, // variable a = value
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
};

inline Given V(int variable, int value)
{
    return { Given::Kind::Var, variable, 0, value };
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

// One game's objects.
struct World
{
    World()
    {
        for (int v = 0; v < RecordingDrama::kVariableMax; ++v)
            drama.variables[v] = 0;
        script = GTav::CGTavScr::Create(&data, &drama, &fun);
    }
    ~World()
    {
        if (script)
            script->Release();
    }

    RecordingDrama drama;
    FakeData data { &drama.host };
    FakeFun fun;
    GTav::CGTavScr* script = nullptr;
};

inline void Apply(World& w, CourtServices& services, const Given& g)
{
    GTav::CGTavScr& s = *w.script;
    GTav::UnitRecord* units = w.data.block.units;
    switch (g.kind)
    {
    case Given::Kind::Var:
        w.drama.variables[g.a] = g.value;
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
        switch (g.b)
        {
        case GTav::kUnitClass:
            units[g.a].unitClass = g.value;
            break;
        case GTav::kUnitLife:
            units[g.a].life = g.value;
            break;
        case GTav::kUnitMaster:
            units[g.a].master = g.value;
            break;
        case GTav::kUnitCommand:
            units[g.a].command = g.value;
            break;
        case GTav::kUnitLocation:
            units[g.a].location = g.value;
            break;
        default:
            ASSERT_TRUE(g.b >= GTav::kUnitStatus0 && g.b < GTav::kUnitStatus0 + 5) << "selector " << g.b;
            units[g.a].status[g.b - GTav::kUnitStatus0] = g.value;
        }
        break;
    case Given::Kind::AreaField:
        if (g.b == GTav::kAreaFaction)
            w.data.block.areas[g.a].faction = g.value;
        else
        {
            ASSERT_TRUE(g.b >= GTav::kAreaStat0 && g.b < GTav::kAreaStat0 + 7) << "selector " << g.b;
            w.data.block.areas[g.a].stats[g.b - GTav::kAreaStat0] = g.value;
        }
        break;
    case Given::Kind::Affinity:
        units[g.a].affinity[g.b] = g.value;
        break;
    case Given::Kind::Factions:
        s.FactionAreas[g.a] = g.value;
        break;
    case Given::Kind::Delegated:
        s.FinanceDelegatedMonths = g.a;
        s.ManagementDelegatedTurns = g.b;
        break;
    case Given::Kind::Item:
        w.fun.items[g.a] = g.value;
        break;
    case Given::Kind::Choice:
        services.choices[g.scene] = { g.a, g.b, g.value };
        break;
    }
}

// Plays a row on a fresh game and checks what it names.
inline void PlayRow(const Row& row)
{
    SCOPED_TRACE(row.label);
    World w;
    ASSERT_NE(w.script, nullptr);
    CourtServices services;
    GTav::CGTavScr& s = *w.script;
    s.Subject = row.subject;
    s.CallKind = row.kind;
    s.Turn = 1;
    s.SubjectArea = GTav::kNoArea;
    s.SubjectMaster = 1;
    for (const Given& g : row.given)
        Apply(w, services, g);
    s.EventResult = GTav::kEventHandled; // what the last call left
    GTav::RunCallEndRules(s, services);
    EXPECT_EQ(services.log, row.plays);
    for (const Given& g : row.then)
    {
        switch (g.kind)
        {
        case Given::Kind::Var:
            EXPECT_EQ(w.drama.variables[g.a], g.value) << "variable " << g.a;
            break;
        case Given::Kind::Area:
            EXPECT_EQ(s.SubjectArea, g.value) << "SubjectArea";
            break;
        case Given::Kind::Item:
            EXPECT_EQ(w.fun.items[g.a], g.value) << "item " << g.a;
            break;
        default:
            ADD_FAILURE() << "not a check";
        }
    }
    // The rule function and the call end both clear the work registers.
    EXPECT_EQ(s.Result(), 0);
}

inline void PlayRows(std::span<const Row> rows)
{
    for (const Row& row : rows)
        PlayRow(row);
}

// Rows joined with a unit's standing.
inline std::vector<Given> With(std::vector<Given> given, const std::vector<Given>& more)
{
    given.insert(given.end(), more.begin(), more.end());
    return given;
}

} // namespace GTavTest
