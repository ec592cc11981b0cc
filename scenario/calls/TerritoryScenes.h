// The reports on a territory: whom it supports, a riot, a bankruptcy and a
// revolution, one short scene per area.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> TerritoryScenes();

} // namespace GTav
