// The knights' call-end rules run as the game runs them: RunCallEndRules
// with the registered rule sets, on the common rule stage over the fake
// data object. Scenes are recorded by name instead of played, and each can
// leave scripted answers in the scene-result entries of the trace. A case is one
// call: its fields, the world before, the scenes expected in order, the
// variables after, and whether the dispatcher followed.
#pragma once

#include "script/rules/CallEndRules.h"
#include "tests/common/RuleStage.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace GTavTest
{

// What a scene leaves in SceneChoice to SceneChoice4 (-1: nothing).
struct SceneAnswer
{
    const char* scene = "";
    int choice = -1;
    int choice2 = -1;
    int choice3 = -1;
    int choice4 = -1;
};

enum class UnitField
{
    Life,
    Master,
    Command,
    Location,
    Prowess,
    Wisdom,
};

struct UnitSet
{
    int unit;
    UnitField field;
    int value;
};

enum class AreaField
{
    Faction,
    RiotLevel,
    Stat5,
};

struct AreaSet
{
    int area;
    AreaField field;
    int value;
};

struct Affinity
{
    int unit;
    int toward;
    int value;
};

// Variables by name and their values.
using Vars = std::vector<std::pair<GTav::VarId, int>>;

struct Case
{
    const char* name = "";
    int subject = 0;
    int kind = 0;
    // Call fields.
    int area = 1;
    int target = 0;
    int master = 1; // SubjectMaster
    int value = 0; // SubjectValue
    int phase = 0;
    int gift = 0;
    int turn = 10;
    // The world before the call (every unit starts alive, all else 0).
    Vars vars = {};
    std::vector<UnitSet> units = {};
    std::vector<AreaSet> areas = {};
    std::vector<Affinity> affinities = {};
    std::vector<int> items = {}; // goods the princess holds
    std::vector<SceneAnswer> answers = {};
    // What follows.
    std::vector<std::string> plays = {};
    Vars expect = {};
    std::vector<int> marked = {}; // goods entries set in the event table
    bool fires = true; // false: no event, the dispatcher plays the call's scene
};

inline std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

class KnightRulesFixture : public FakeRuleStage
{
protected:
    void SetUp() override
    {
        FakeRuleStage::SetUp();
        services.runsRules = true;
        for (int unit = 1; unit <= 45; ++unit)
            data.block.units[unit].life = 1;
        Name(data.block.areas[1].name, u"王都");
        Name(data.block.areas[5].name, u"港町");
    }

    void Prepare(const Case& c)
    {
        for (auto [variable, value] : c.vars)
            drama.variables[variable] = value;
        for (const UnitSet& u : c.units)
        {
            GTav::UnitRecord& r = data.block.units[u.unit];
            switch (u.field)
            {
            case UnitField::Life:
                r.life = u.value;
                break;
            case UnitField::Master:
                r.master = u.value;
                break;
            case UnitField::Command:
                r.command = u.value;
                break;
            case UnitField::Location:
                r.location = u.value;
                break;
            case UnitField::Prowess:
                r.status[3] = u.value;
                break;
            case UnitField::Wisdom:
                r.status[4] = u.value;
                break;
            }
        }
        for (const AreaSet& a : c.areas)
        {
            GTav::AreaRecord& r = data.block.areas[a.area];
            switch (a.field)
            {
            case AreaField::Faction:
                r.faction = a.value;
                break;
            case AreaField::RiotLevel:
                r.riotLevel = a.value;
                break;
            case AreaField::Stat5:
                r.stats[5] = a.value;
                break;
            }
        }
        for (const Affinity& a : c.affinities)
            data.block.units[a.unit].affinity[a.toward] = a.value;
        for (int item : c.items)
            fun.items[item] = 1;
        for (const SceneAnswer& a : c.answers)
            services.answers[a.scene] = { a.choice, a.choice2, a.choice3, a.choice4 };
    }

    // One character call ending, as a report operation ends it.
    void Call(const Case& c)
    {
        GTav::CGTavScr& s = *script;
        s.Subject = c.subject;
        s.CallKind = c.kind;
        s.SubjectArea = c.area;
        s.Target = c.target;
        s.SubjectMaster = c.master;
        s.SubjectValue = c.value;
        s.Phase = c.phase;
        s.GiftId = c.gift;
        s.Turn = c.turn;
        s.EventResult = GTav::kEventHandled; // whatever the last call left
        Reset();
        GTav::RunCallEndRules(s, services);
    }

    // Runs a case and checks what played, what was recorded and whether the
    // dispatcher followed.
    void Check(const Case& c)
    {
        Prepare(c);
        Call(c);
        EXPECT_EQ(services.played, c.plays);
        for (auto [variable, value] : c.expect)
            EXPECT_EQ(drama.variables[variable], value) << "V" << variable.Index();
        for (int item : c.marked)
            EXPECT_EQ(fun.items[item], 1) << "item " << item;
        EXPECT_EQ(services.dispatched, c.fires ? 0 : 1) << "dispatcher";
        EXPECT_EQ(script->EventResult, c.fires ? GTav::kEventFired : GTav::kEventNone);
    }
};

class KnightRules : public KnightRulesFixture, public ::testing::WithParamInterface<Case>
{
};

} // namespace GTavTest
