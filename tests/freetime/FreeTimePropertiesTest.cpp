// Properties of every scene of the free-time group on a new game's state:
// a stop at any wait leaves no later drama call, and no scene reports a
// script error when every choice takes its first option, except the scenes
// whose inputs a new game leaves without a case of theirs, which report as
// they should.
#include "scenario/freetime/BattleNarration.h"
#include "scenario/freetime/Labyrinth.h"
#include "scenario/freetime/NightVisitations.h"
#include "scenario/freetime/StrollFrame.h"
#include "scenario/freetime/TreasureReport.h"
#include "tests/freetime/FreeTimeFixture.h"

namespace GTavTest
{
namespace
{

bool IsWait(const std::string& call)
{
    return call.rfind("WaitFrames(", 0) == 0 || call.rfind("WaitClick(", 0) == 0 || call.rfind("SelectChoice(", 0) == 0;
}

class FreeTimeScene : public ::testing::TestWithParam<const GTav::SceneDef*>
{
};

// Scene, and what it reports on a new game's state: the exploration fight
// in no area of an enemy.
const std::pair<std::u16string_view, const char*> kReportsOnANewGame[] = {
    { u"DispatchEnemyDamageReaction", "ReportScriptError(scr/0050.txt(4653))" },
};

TEST_P(FreeTimeScene, StopsAtEveryWait)
{
    const GTav::SceneDef& scene = *GetParam();
    int waits = 0;
    {
        FreeTimeStage stage;
        GTav::RunScene(*stage.script, scene);
        waits = stage.drama.waits;
        Calls expected;
        for (const auto& [name, report] : kReportsOnANewGame)
            if (name == scene.name)
                expected.push_back(report);
        EXPECT_EQ(stage.Only("ReportScriptError"), expected);
    }
    // Drivers go on to their next scene after a stop, as the room frame
    // says; every table scene returns at the stop.
    if (!scene.steps)
        return;
    for (int stop = 1; stop <= waits; ++stop)
    {
        FreeTimeStage stage;
        stage.drama.stopAtWait = stop;
        GTav::RunScene(*stage.script, scene);
        const Calls& calls = stage.drama.calls;
        auto last = std::find_if(calls.rbegin(), calls.rend(), [](const std::string& c) { return IsWait(c); });
        ASSERT_NE(last, calls.rend()) << stop;
        EXPECT_EQ(last, calls.rbegin()) << Utf8(scene.name) << " stopped at wait " << stop << ", then " << calls.back();
    }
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

// The group's tables: the castle stroll's rooms, the treasure reports, the
// night visitations, the fight narration and the labyrinth.
using Table = std::span<const GTav::SceneDef> (*)();
constexpr Table kGroupTables[] = {
    &GTav::SecretSpiritKitchenScenes,
    &GTav::StablesInfirmaryQuartersScenes,
    &GTav::StorehouseTerraceTrainingScenes,
    &GTav::ThroneRoomScenes,
    &GTav::GardenDungeonScenes,
    &GTav::GateHallCourtyardScenes,
    &GTav::TreasureReportScenes,
    &GTav::NightVisitationScenes,
    &GTav::BattleNarrationScenes,
    &GTav::LabyrinthScenes,
};

std::vector<const GTav::SceneDef*> GroupScenes()
{
    std::vector<const GTav::SceneDef*> scenes;
    for (Table table : kGroupTables)
        for (const GTav::SceneDef& scene : table())
            scenes.push_back(&scene);
    return scenes;
}

INSTANTIATE_TEST_SUITE_P(FreeTime, FreeTimeScene, ::testing::ValuesIn(GroupScenes()), SceneName);

} // namespace
} // namespace GTavTest
