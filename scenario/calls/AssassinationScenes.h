// The assassination calls: the ordering unit's line of intent and the
// regent's advice on a target.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> AssassinationScenes();

} // namespace GTav
