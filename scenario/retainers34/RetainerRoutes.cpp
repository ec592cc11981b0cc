// The hire shared by the retainer routes' scenes.
#include "scenario/retainers34/RetainerRoutes.h"

#include "interfaces/IGTavData.h"
#include "script/ScriptIds.h"

#include <vector>

namespace GTav
{

std::span<const SceneDef> RetainerRouteScenes()
{
    using Group = std::span<const SceneDef> (*)();
    static constexpr Group kGroups[] = {
        &Knight40FrontScenes,
        &Knight40EndingScenes,
        &Knight40AbsenceScenes,
        &Knight40ForestScenes,
        &Knight40SideScenes,
        &Knight39FrameScenes,
        &Knight39EndingScenes,
        &Knight39StoryScenes,
        &Knight39PairScenes,
        &Knight38FrameScenes,
        &Knight38EndingScenes,
        &Knight37HireScenes,
        &Knight37EndingScenes,
        &Knight37StoryScenes,
        &Knight37AudienceScenes,
        &Knight37TrainingScenes,
        &Knight38RevivalScenes,
        &Knight38PersonalScenes,
        &Knight38SummonScenes,
        &Knight38ApostleScenes,
        &Knight34HireScenes,
        &Knight34EndingScenes,
        &Knight34StoryScenes,
        &Knight34PairScenes,
        &Knight35HireScenes,
        &Knight35EndingScenes,
        &Knight35TaleScenes,
        &Knight35SearchScenes,
        &Knight35AudienceScenes,
        &Knight36FrameScenes,
        &Knight36ArrivalScenes,
        &Knight36AccountScenes,
        &Knight36SummonScenes,
        &Knight36TrainingScenes,
    };
    static const std::vector<SceneDef> scenes = []
    {
        std::vector<SceneDef> all;
        for (Group group : kGroups)
            for (const SceneDef& scene : group())
                all.push_back(scene);
        return all;
    }();
    return scenes;
}

int HireIntoHomeArea(CGTavScr& s, int knight)
{
    constexpr int kHomeArea = 1;
    IGTavData* data = s.Data;
    IGTavData::IArea* home = data ? data->Area(kHomeArea) : nullptr;
    if (!home)
        return 0;
    IGTavData::IUnit* lord = data->Unit(static_cast<unsigned>(home->GetLord()));
    IGTavData::IUnit* unit = data->Unit(static_cast<unsigned>(knight));
    if (!lord || !unit)
        return 0;
    if (home->GetRetainerCount() >= home->GetLordLevel())
        return 0;
    unit->SetLife(kLifeAlive);
    if (!home->AddRetainer(knight))
        return 0;
    unit->SetLocation(kHomeArea);
    unit->SetContract(kHomeArea, lord->GetContract(kHomeArea));
    unit->SetContractTerm(kContractForLife);
    unit->SetMaster(lord->GetId());
    return 1;
}

} // namespace GTav
