// A script object over the engine's own data object for the retainer
// routes' scenes that hire, release or change units: area 1's lord is unit
// 4 with an honour ceiling of 2500 (lord level 5) and contract grade 3.
#pragma once

#include "engine/data/CGTavData.h"
#include "script/kit/SceneRegistry.h"
#include "tests/common/SceneStage.h"

#include <string>
#include <vector>

namespace GTavTest
{

class RouteFixture : public ::testing::Test
{
protected:
    static constexpr int kLord = 4;
    static constexpr int kLordLevel = 5;

    void SetUp() override
    {
        data = GTav::CGTavData::Create(&drama);
        ASSERT_NE(data, nullptr);
        GTav::StateBlock& block = data->Block();
        for (int i = 0; i < GTav::kUnitCount; ++i)
            block.units[i].id = static_cast<std::uint32_t>(i);
        for (int i = 0; i < GTav::kAreaCount; ++i)
            block.areas[i].id = static_cast<std::uint32_t>(i);
        block.areas[1].lord = kLord;
        block.units[kLord].status[2] = 2500;
        block.units[kLord].contract[1] = 3;
        data->SetState(GTav::kStateNormal);
        script = GTav::CGTavScr::Create(data, &drama, &fun);
        ASSERT_NE(script, nullptr);
    }

    void TearDown() override
    {
        if (script)
            script->Release();
        if (data)
            data->Release();
    }

    void Play(const char16_t* name, std::vector<int> choices = {})
    {
        drama.calls.clear();
        drama.waits = 0;
        drama.choices.assign(choices.begin(), choices.end());
        const GTav::SceneDef* scene = GTav::FindScene(name);
        ASSERT_NE(scene, nullptr) << RecordingDrama::Text(name);
        GTav::RunScene(*script, *scene);
    }

    int Count(const std::string& call) const { return CountOf(drama.calls, call); }

    // Pages shown by a speaker: texts set after its name plate.
    int PagesOf(const std::string& speaker) const { return PagesOfSpeaker(drama.calls, speaker); }

    GTav::UnitRecord& UnitRec(int id) { return data->Block().units[id]; }

    RecordingDrama drama;
    FakeFun fun;
    GTav::CGTavData* data = nullptr;
    GTav::CGTavScr* script = nullptr;
};

} // namespace GTavTest
