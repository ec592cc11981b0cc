// The maid's compatibility reading of the castle stroll: how one character
// feels about another, told in tiers when the princess's seat knows enough.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> CompatibilityReadingScenes();

} // namespace GTav
