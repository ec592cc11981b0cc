// The notices of a unit's fall: disgrace, death in a duel, assassination
// and collapse from overwork, one short scene per character. The
// princess's disgrace and assassination end the game.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> LossScenes();

} // namespace GTav
