// The knights' call-end rules run as the game runs them: RunCallEndRules
// with the registered rule sets, over a recording drama and a fake data
// object. Scenes are recorded by name instead of played, and each can leave
// scripted answers in the scene-result entries of the trace. A case is one
// call: its fields, the world before, the scenes expected in order, the
// variables after, and whether the dispatcher followed.
#pragma once

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/dispatch/CallServices.h"
#include "script/event/EventFrame.h"
#include "script/rules/CallEndRules.h"
#include "tests/common/RecordedScenes.h"
#include "tests/script/ScriptFixture.h"

#include <map>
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

using Vars = std::vector<std::pair<int, int>>;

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

// Plays nothing: records the scene and leaves its scripted answers.
class KnightServices final : public GTav::CallServices
{
public:
    explicit KnightServices(RecordingDrama& drama)
        : _drama(drama)
    {
    }

    std::map<std::string, SceneAnswer> answers;
    mutable std::vector<std::string> played;
    mutable int dispatched = 0;

    int PlayRoot(GTav::CGTavScr& s, std::u16string_view name) const override
    {
        return Played(s, RecordedSceneName(name));
    }

    int PlayMember(GTav::CGTavScr& s, std::u16string_view family, int id) const override
    {
        return Played(s, RecordedMemberName(family, id));
    }

    void DispatchCharaCall(GTav::CGTavScr&) const override
    {
        _drama.calls.push_back("Dispatch()");
        ++dispatched;
    }

private:
    int Played(GTav::CGTavScr& s, const std::string& name) const
    {
        _drama.calls.push_back("Play(" + name + ")");
        played.push_back(name);
        auto it = answers.find(name);
        if (it != answers.end())
        {
            const SceneAnswer& a = it->second;
            LeaveSceneAnswers(s, { a.choice, a.choice2, a.choice3, a.choice4 });
        }
        return 1;
    }

    RecordingDrama& _drama;
};

class KnightRulesFixture : public ScriptFixture
{
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        for (int v = 0; v < RecordingDrama::kVariableMax; ++v)
            drama.variables[v] = 0;
        for (int unit = 1; unit <= 45; ++unit)
            data.block.units[unit].life = 1;
        Name(data.block.areas[1].name, u"王都");
        Name(data.block.areas[5].name, u"港町");
        GTav::ResetEventTrace(*script);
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
            services.answers[a.scene] = a;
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
        services.played.clear();
        services.dispatched = 0;
        drama.calls.clear();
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
            EXPECT_EQ(drama.variables[variable], value) << "V" << variable;
        for (int item : c.marked)
            EXPECT_EQ(fun.items[item], 1) << "item " << item;
        EXPECT_EQ(services.dispatched, c.fires ? 0 : 1) << "dispatcher";
        EXPECT_EQ(script->EventResult, c.fires ? GTav::kEventFired : GTav::kEventNone);
    }

    // How many times the caption named the area.
    int Captions(const char* areaName) const
    {
        std::string mark = std::string("～～") + areaName + "～～";
        int count = 0;
        for (const std::string& call : drama.calls)
            if (call.find(mark) != std::string::npos)
                ++count;
        return count;
    }

    // The titles of the trace screens shown (debug switch on), in order.
    std::vector<std::string> TraceTitles() const
    {
        std::vector<std::string> titles;
        const std::string head = "SetText(1,イベント：";
        for (const std::string& call : drama.calls)
            if (call.rfind(head, 0) == 0)
                titles.push_back(call.substr(head.size(), call.find('\r') - head.size()));
        return titles;
    }

    KnightServices services { drama };
};

class KnightRules : public KnightRulesFixture, public ::testing::WithParamInterface<Case>
{
};

} // namespace GTavTest
