// The story scenes that the event rules start: the monster raid chain, the
// suspicious medicine, the found letter, and the empty treasury of the gift
// command.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> RuleStoryScenes();

} // namespace GTav
