// A game for the moment rules: the real data object (so units, areas,
// retainers and lord levels behave as in the game) in a running game, the
// recording drama, a shop whose room and item table the test sets, and call
// services that record every scene played instead of playing it.
//
// The scenes are recorded in the drama's log as "Play(Name)" or
// "Play(Family#id)", in order with the drama calls; a scene may be given
// what it reports back (trace entries 10 to 13) and an action of its own
// (ending the game, say). Every played scene is also checked against the
// scene catalogue.
#pragma once

#include "engine/data/CGTavData.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/dispatch/CallServices.h"
#include "script/event/EventFrame.h"
#include "script/registry/SceneCatalog.h"
#include "script/rules/tables/TableVars.h"
#include "tests/common/RecordNames.h"
#include "tests/common/RecordedScenes.h"
#include "tests/common/Stubs.h"
#include "tests/script/RecordingDrama.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace GTavTest
{

namespace RT = GTav::RuleTables;

// A shop with the item table and the furniture the test places.
class RoomShop final : public TavTest::Saving<TavTest::StubFun>
{
public:
    int items[kItemCount] = {};
    std::set<int> placed;

    int GetItemFlag(int id) override { return id >= 0 && id < kItemCount ? items[id] : 0; }
    void SetItemFlag(int id, int value) override
    {
        if (id >= 0 && id < kItemCount)
            items[id] = value;
    }
    int IsPlaced(int id) override { return placed.count(id) ? 1 : 0; }
};

// What a played scene reports back in trace entries 10 to 13 (-1: leaves
// the entry as it is).
using Report = std::array<int, 4>;

class SceneRecorder final : public GTav::CallServices
{
public:
    explicit SceneRecorder(RecordingDrama& drama)
        : _drama(drama)
    {
    }

    std::map<std::string, Report> reports;
    std::map<std::string, std::function<void(GTav::CGTavScr&)>> actions;
    mutable std::vector<std::string> played;
    mutable std::vector<int> qualities; // Quality as each scene started
    mutable std::vector<std::string> uncatalogued;

    int PlayRoot(GTav::CGTavScr& s, std::u16string_view name) const override
    {
        std::string text = RecordedSceneName(name);
        if (!GTav::IsKnownScene(name, 0))
            uncatalogued.push_back(text);
        return Played(s, text);
    }

    int PlayMember(GTav::CGTavScr& s, std::u16string_view family, int id) const override
    {
        std::string text = RecordedMemberName(family, id);
        if (!GTav::IsKnownScene(family, id))
            uncatalogued.push_back(text);
        return Played(s, text);
    }

    void RunExplorationRules(GTav::CGTavScr&) const override { _drama.calls.push_back("Explore()"); }
    void RunCharacterRules(GTav::CGTavScr&, int unit) const override
    {
        _drama.calls.push_back("Rules(" + std::to_string(unit) + ")");
    }
    void DispatchCharaCall(GTav::CGTavScr&) const override { _drama.calls.push_back("Dispatch()"); }

private:
    int Played(GTav::CGTavScr& s, const std::string& what) const
    {
        _drama.calls.push_back("Play(" + what + ")");
        played.push_back(what);
        qualities.push_back(s.Quality);
        auto report = reports.find(what);
        if (report != reports.end())
        {
            const Report& r = report->second;
            auto given = [](int answer) { return answer >= 0 ? answer : kLeaveEntry; };
            LeaveSceneAnswers(s, { given(r[0]), given(r[1]), given(r[2]), given(r[3]) });
        }
        auto action = actions.find(what);
        if (action != actions.end())
            action->second(s);
        return 1;
    }

    RecordingDrama& _drama;
};

class RulesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data = GTav::CGTavData::Create(&drama);
        ASSERT_NE(data, nullptr);
        GTav::StateBlock& block = data->Block();
        for (int i = 0; i < GTav::kUnitCount; ++i)
            block.units[i].id = static_cast<std::uint32_t>(i);
        for (int i = 0; i < GTav::kAreaCount; ++i)
        {
            block.areas[i].id = static_cast<std::uint32_t>(i);
            Name(block.areas[i].name, u"領地" + std::u16string(1, static_cast<char16_t>(u'A' + i)));
        }
        Name(block.units[1].name, u"リュシエンヌ");
        Name(block.units[21].name, u"ユーグ");
        Name(block.units[26].name, u"ノエル");
        // The princess holds area 1 with room for retainers (lord level 5).
        block.areas[1].lord = 1;
        block.units[1].status[2] = 2500;
        data->SetState(GTav::kStateNormal);

        script = GTav::CGTavScr::Create(data, &drama, &shop);
        ASSERT_NE(script, nullptr);
        for (int& v : drama.variables)
            v = 0;
        script->EventResult = GTav::kEventNone;
        script->SubjectArea = GTav::kNoArea;
        GTav::ResetEventTrace(*script);
        drama.calls.clear();
    }

    void TearDown() override
    {
        EXPECT_TRUE(scenes.uncatalogued.empty())
            << "played scenes outside the catalogue: " << scenes.uncatalogued.size();
        if (script)
            script->Release();
        if (data)
            data->Release();
    }

    template <std::size_t N> static void Name(char16_t (&field)[N], const std::u16string& name)
    {
        FillName(field, name);
    }

    // The caption name of an area, as the fixture names them.
    static std::string AreaName(int area) { return "領地" + std::string(1, static_cast<char>('A' + area)); }

    int& V(int variable) { return drama.variables[variable]; }
    GTav::UnitRecord& U(int unit) { return data->Block().units[unit]; }
    GTav::AreaRecord& A(int area) { return data->Block().areas[area]; }

    // A living unit with a master (1: the princess).
    void Living(int unit, int master = 1)
    {
        U(unit).life = 1;
        U(unit).master = master;
    }

    // What a scene reports back when it plays.
    void Answers(const std::string& scene, const Report& report) { scenes.reports[scene] = report; }
    void Choice(const std::string& scene, int choice) { Answers(scene, { choice, -1, -1, -1 }); }

    // The run so far as captions and scenes: "Caption(領地B)", "Play(X)".
    std::vector<std::string> Events() const
    {
        std::vector<std::string> out;
        const std::string mark = "～～";
        for (const std::string& call : drama.calls)
        {
            if (call.rfind("Play(", 0) == 0)
                out.push_back(call);
            else if (call.rfind("SetText(1,", 0) == 0)
            {
                std::size_t from = call.find(mark);
                std::size_t to = from == std::string::npos ? from : call.find(mark, from + mark.size());
                if (to != std::string::npos)
                    out.push_back("Caption(" + call.substr(from + mark.size(), to - from - mark.size()) + ")");
            }
        }
        return out;
    }

    bool Logged(const std::string& call) const
    {
        return std::find(drama.calls.begin(), drama.calls.end(), call) != drama.calls.end();
    }

    // How many debug trace screens were shown.
    int TracesShown() const
    {
        int count = 0;
        for (const std::string& call : drama.calls)
            if (call.rfind("SetText(1,イベント：", 0) == 0)
                ++count;
        return count;
    }

    void Reset()
    {
        drama.calls.clear();
        scenes.played.clear();
        scenes.qualities.clear();
    }

    RecordingDrama drama;
    RoomShop shop;
    GTav::CGTavData* data = nullptr;
    GTav::CGTavScr* script = nullptr;
    SceneRecorder scenes { drama };
};

using Scenes = std::vector<std::string>;
using Calls = std::vector<std::string>;

} // namespace GTavTest
