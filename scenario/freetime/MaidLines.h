// The maid's lines in the free-time menu: the greeting, the hint of each
// icon and the two questions. (The duel herald speaks the maid's error
// line itself.)
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> MaidLineScenes();

} // namespace GTav
