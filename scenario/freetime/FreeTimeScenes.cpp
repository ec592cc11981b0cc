/*
 * Joins the scene tables of the free-time sources into one list, built once on first use.
 */
#include "scenario/freetime/FreeTimeScenes.h"

#include "scenario/freetime/BattleNarration.h"
#include "scenario/freetime/Labyrinth.h"
#include "scenario/freetime/NightVisitations.h"
#include "scenario/freetime/StrollFrame.h"
#include "scenario/freetime/TreasureReport.h"

#include <vector>

namespace GTav
{

namespace
{

using Table = std::span<const SceneDef> (*)();

// The group's table sources.
constexpr Table kTables[] = {
    &SecretSpiritKitchenScenes,
    &StablesInfirmaryQuartersScenes,
    &StorehouseTerraceTrainingScenes,
    &ThroneRoomScenes,
    &GardenDungeonScenes,
    &GateHallCourtyardScenes,
    &TreasureReportScenes,
    &NightVisitationScenes,
    &BattleNarrationScenes,
    &LabyrinthScenes,
};

} // namespace

std::span<const SceneDef> FreeTimeScenes()
{
    // A function-local static, so it is built on the first call, with its initialization made
    // thread-safe by the language. Later calls return a span over the same vector, which stays
    // valid for the rest of the program.
    static const std::vector<SceneDef> scenes = []
    {
        std::vector<SceneDef> all;
        // Scenes are copied in the order of kTables, and in each table's own order.
        for (Table table : kTables)
            for (const SceneDef& scene : table())
                all.push_back(scene);
        return all;
    }();
    return scenes;
}

} // namespace GTav
