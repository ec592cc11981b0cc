// The summon calls: the summoned unit's scene in a running game, chosen by
// its liking for the princess, and the greeting and farewell outside one.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> SummonScenes();

} // namespace GTav
