// A script object over a recording drama, a fake data object and a fake
// shop, for the scenario library's tests. The drama's log starts empty
// once the object is made.
#pragma once

#include "scenario/SceneGroups.h"
#include "script/CGTavScr.h"
#include "script/kit/SceneRegistry.h"
#include "tests/common/RecordNames.h"
#include "tests/script/FakeData.h"
#include "tests/script/FakeFun.h"
#include "tests/script/RecordingDrama.h"

#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace GTavTest
{

class ScriptFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        script = GTav::CGTavScr::Create(&data, &drama, &fun);
        ASSERT_NE(script, nullptr);
        drama.calls.clear();
    }

    void TearDown() override
    {
        if (script)
            script->Release();
    }

    // Names a unit or an area in the fake block.
    template <std::size_t N> static void Name(char16_t (&field)[N], const char16_t* name) { FillName(field, name); }

    RecordingDrama drama;
    FakeData data { &drama.host };
    FakeFun fun;
    GTav::CGTavScr* script = nullptr;
};

// The same for tests that play scenes of their own: the groups given are the
// registry for the test's time, as the game registers its scenes (the runner
// plays a scene on a seen flag only as the registry knows it), and the
// scenario's scenes are the registry again after it. The groups are kept by
// reference.
class OwnScenesFixture : public ScriptFixture
{
protected:
    explicit OwnScenesFixture(std::span<const GTav::SceneGroup> groups)
        : _groups(groups)
    {
    }

    void SetUp() override
    {
        GTav::UseSceneGroups(_groups);
        ScriptFixture::SetUp();
    }

    void TearDown() override
    {
        ScriptFixture::TearDown();
        GTav::InstallScenarioScenes();
    }

private:
    std::span<const GTav::SceneGroup> _groups;
};

using Calls = std::vector<std::string>;

} // namespace GTavTest
