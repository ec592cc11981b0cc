// The sword-oath ceremony that closes the trial for the throne, and its
// gallery entry.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> SwordOathScenes();

} // namespace GTav
