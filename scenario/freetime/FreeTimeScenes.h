// The free-time scene group: the castle stroll's rooms, the treasure
// reports, the night visitations, the labyrinth and its fight narration.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

// Every scene of the group, the tables of its sources one after another.
std::span<const SceneDef> FreeTimeScenes();

} // namespace GTav
