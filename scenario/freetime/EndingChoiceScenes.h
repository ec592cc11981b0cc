// The scenes that close the throne vote: the outcomes of the sword count,
// the mad-king ending and the reward piece at the end of every ending.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> EndingChoiceScenes();

} // namespace GTav
