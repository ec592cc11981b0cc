// What the routes of retainer knights 34 to 40 share: name plates, the
// courtiers' figures, the hire into the princess's service and the tables of
// each route for the scene registry.
#pragma once

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Knights34Cast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

#include <span>

namespace GTav
{

// The tables of each route's scene groups.
std::span<const SceneDef> Knight40FrontScenes();
std::span<const SceneDef> Knight40EndingScenes();
std::span<const SceneDef> Knight40AbsenceScenes();
std::span<const SceneDef> Knight40ForestScenes();
std::span<const SceneDef> Knight40SideScenes();
std::span<const SceneDef> Knight39FrameScenes();
std::span<const SceneDef> Knight39EndingScenes();
std::span<const SceneDef> Knight39StoryScenes();
std::span<const SceneDef> Knight39PairScenes();
std::span<const SceneDef> Knight38FrameScenes();
std::span<const SceneDef> Knight38EndingScenes();
std::span<const SceneDef> Knight37HireScenes();
std::span<const SceneDef> Knight37EndingScenes();
std::span<const SceneDef> Knight37StoryScenes();
std::span<const SceneDef> Knight37AudienceScenes();
std::span<const SceneDef> Knight37TrainingScenes();
std::span<const SceneDef> Knight38RevivalScenes();
std::span<const SceneDef> Knight38PersonalScenes();
std::span<const SceneDef> Knight38SummonScenes();
std::span<const SceneDef> Knight38ApostleScenes();
std::span<const SceneDef> Knight34HireScenes();
std::span<const SceneDef> Knight34EndingScenes();
std::span<const SceneDef> Knight34StoryScenes();
std::span<const SceneDef> Knight34PairScenes();
std::span<const SceneDef> Knight35HireScenes();
std::span<const SceneDef> Knight35EndingScenes();
std::span<const SceneDef> Knight35TaleScenes();
std::span<const SceneDef> Knight35SearchScenes();
std::span<const SceneDef> Knight35AudienceScenes();
std::span<const SceneDef> Knight36FrameScenes();
std::span<const SceneDef> Knight36ArrivalScenes();
std::span<const SceneDef> Knight36AccountScenes();
std::span<const SceneDef> Knight36SummonScenes();
std::span<const SceneDef> Knight36TrainingScenes();

namespace RetainerRoutes
{

using namespace Kit;

// The kit's: the text emptied before a choice.
using Kit::ClearText;

} // namespace RetainerRoutes

// Takes a knight into area 1's service for life, the way a retainer hired by
// a story scene enters play: only while the area's retainers are fewer than
// its lord's level, alive, on the retainer list and, once the list took it,
// located in area 1 with the lord's own contract grade and the lord as
// master. Answers 1 when the knight was hired.
int HireIntoHomeArea(SceneScript& s, int knight);

} // namespace GTav
