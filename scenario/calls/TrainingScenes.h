// The training calls: both sides of a bout, with the princess or between
// two others.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> TrainingScenes();

} // namespace GTav
