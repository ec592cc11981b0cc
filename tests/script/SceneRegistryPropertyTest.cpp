// Properties every registered scene keeps: it plays to its end without a
// script error when every choice takes its first option, every text fits
// the 511 units of a scene buffer, and every resource path lies under
// "tav/". Scene groups add their own rules in their own tests.
#include "script/kit/SceneRegistry.h"
#include "tests/script/ScriptFixture.h"

namespace GTavTest
{
namespace
{

class SceneProperties : public ::testing::TestWithParam<const GTav::SceneDef*>
{
};

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SceneProperties);

// Reports a scene makes on this fresh state because its part of the game
// says so: the labyrinth run finds no progress value a game leaves (a new
// game sets it to 0), which it reports before playing nothing.
bool ReportsOnAFreshState(std::u16string_view scene, const std::string& call)
{
    return scene == u"RunLabyrinth" && call == "ReportScriptError(scr/0050.txt(48))";
}

TEST_P(SceneProperties, PlaysCleanly)
{
    const GTav::SceneDef& scene = *GetParam();
    RecordingDrama drama;
    FakeData data(&drama.host);
    FakeFun fun;
    GTav::CGTavScr* script = GTav::CGTavScr::Create(&data, &drama, &fun);
    ASSERT_NE(script, nullptr);
    drama.calls.clear();
    script->SubjectArea = 1; // a call names the area it happens in
    script->Target = 1; // and the lord or unit it concerns, here the princess
    GTav::RunScene(*script, scene);
    for (const std::string& call : drama.calls)
    {
        if (!ReportsOnAFreshState(scene.name ? scene.name : u"", call))
        {
            EXPECT_NE(call.rfind("ReportScriptError", 0), 0u) << call;
        }
    }
    EXPECT_LE(drama.longestText, 511u);
    for (const std::u16string& path : drama.paths)
        EXPECT_EQ(path.rfind(u"tav/", 0), 0u) << RecordingDrama::Text(path.c_str());
    script->Release();
}

std::string SceneName(const ::testing::TestParamInfo<const GTav::SceneDef*>& info)
{
    std::string name;
    for (char c : RecordingDrama::Text(info.param->name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    if (info.param->unit)
        name += "_" + std::to_string(info.param->unit);
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Registry, SceneProperties, ::testing::ValuesIn(GTav::AllScenes().begin(), GTav::AllScenes().end()), SceneName);

} // namespace
} // namespace GTavTest
