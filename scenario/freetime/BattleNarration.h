// The narration of exploration and labyrinth fights.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> BattleNarrationScenes();

} // namespace GTav
