// The story routes of the court: the regent's, the maid's, the bishop's and
// the chancellor's scenes, one table per group, for the scene registry.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> RegentScenes();
std::span<const SceneDef> MaidScenes();
std::span<const SceneDef> BishopVisitScenes();
std::span<const SceneDef> AssociationMysteryScenes();
std::span<const SceneDef> BishopFinalScenes();
std::span<const SceneDef> BishopEndingScenes();
std::span<const SceneDef> BishopSideScenes();
std::span<const SceneDef> ChancellorRouteScenes();
std::span<const SceneDef> ChancellorRumourScenes();
std::span<const SceneDef> ChancellorEndingScenes();
std::span<const SceneDef> ChancellorShowdownScenes();

} // namespace GTav
