// The regent's talk inside the new-game rules explanation, and the side
// event of knight 38's news of the western neighbour's great voyages.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> RegentTalkGreatVoyageScenes();

} // namespace GTav
