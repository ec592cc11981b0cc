// The fixture every rule test builds on: a script object over a recording
// drama and a data object, as a finished call leaves it (every scenario
// variable 0, no event, no subject area, the trace reset, the log empty),
// with call services that record the scenes instead of playing them, and
// readers of what the rules showed. FakeRuleStage runs over the fake data
// object whose block a test fills directly; GameRuleStage over the
// engine's own, so units, areas, retainers and lord levels behave as in
// the game.
#pragma once

#include "engine/data/CGTavData.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/event/EventFrame.h"
#include "tests/common/RecordNames.h"
#include "tests/common/SceneRecorder.h"
#include "tests/common/Stubs.h"
#include "tests/script/FakeData.h"
#include "tests/script/FakeFun.h"
#include "tests/script/RecordingDrama.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace GTavTest
{

// Every unit and area of the engine's data object carries its own id.
inline void NumberUnitsAndAreas(GTav::StateBlock& block)
{
    for (int i = 0; i < GTav::kUnitCount; ++i)
        block.units[i].id = static_cast<std::uint32_t>(i);
    for (int i = 0; i < GTav::kAreaCount; ++i)
        block.areas[i].id = static_cast<std::uint32_t>(i);
}

// The index of the first log line that starts with `prefix`, or -1.
inline int IndexOfPrefix(const std::vector<std::string>& calls, const std::string& prefix)
{
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].rfind(prefix, 0) == 0)
            return static_cast<int>(i);
    return -1;
}

class RuleStage : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (script)
            script->Release();
        script = nullptr;
    }

    // Makes the script object over the data object and the shop.
    void Open(GTav::IGTavData* data, GTav::IGTavFun* fun, GTav::StateBlock& block)
    {
        _block = &block;
        script = GTav::CGTavScr::Create(data, &drama, fun);
        ASSERT_NE(script, nullptr);
        for (int& v : drama.variables)
            v = 0;
        script->EventResult = GTav::kEventNone;
        script->SubjectArea = GTav::kNoArea;
        GTav::ResetEventTrace(*script);
        drama.calls.clear();
    }

    template <std::size_t N> static void Name(char16_t (&field)[N], std::u16string_view name) { FillName(field, name); }

    int& V(GTav::VarId variable) { return drama.variables[variable]; }
    GTav::UnitRecord& U(int unit) { return _block->units[unit]; }
    GTav::AreaRecord& A(int area) { return _block->areas[area]; }

    // A living unit with a master (1: the princess).
    void Living(int unit, int master = 1)
    {
        U(unit).life = 1;
        U(unit).master = master;
    }

    // Clears the log and the scenes recorded.
    void Reset()
    {
        drama.calls.clear();
        services.Clear();
    }

    bool Logged(const std::string& call) const
    {
        return std::find(drama.calls.begin(), drama.calls.end(), call) != drama.calls.end();
    }

    // The first trace text shown (debug switch on) that starts with `head`:
    // the title line and the trace line.
    std::string Shown(const std::string& head) const
    {
        for (const std::string& call : drama.calls)
            if (call.rfind("SetText(1," + head, 0) == 0)
                return call.substr(10, call.size() - 11);
        return {};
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
    int TracesShown() const { return static_cast<int>(TraceTitles().size()); }

    // How many times the caption named the area.
    int Captions(const std::string& areaName) const
    {
        const std::string mark = "～～" + areaName + "～～";
        return static_cast<int>(std::count_if(drama.calls.begin(), drama.calls.end(),
            [&](const std::string& call) { return call.find(mark) != std::string::npos; }));
    }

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

    RecordingDrama drama;
    SceneRecorder services { drama };
    GTav::CGTavScr* script = nullptr;

private:
    GTav::StateBlock* _block = nullptr;
};

// Over the fake data object and a fake shop.
class FakeRuleStage : public RuleStage
{
protected:
    void SetUp() override { Open(&data, &fun, data.block); }

    FakeData data { &drama.host };
    FakeFun fun;
};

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

// Over the engine's data object in normal play, every unit and area with
// its id, and a shop whose item table and room the test sets.
class GameRuleStage : public RuleStage
{
protected:
    void SetUp() override
    {
        data = GTav::CGTavData::Create(&drama);
        ASSERT_NE(data, nullptr);
        GTav::StateBlock& block = data->Block();
        NumberUnitsAndAreas(block);
        data->SetState(GTav::kStateNormal);
        Open(data, &fun, block);
    }

    void TearDown() override
    {
        RuleStage::TearDown();
        if (data)
            data->Release();
    }

    GTav::CGTavData* data = nullptr;
    RoomShop fun;
};

} // namespace GTavTest
