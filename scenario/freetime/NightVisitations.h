// Night visitations and gift finds.
#pragma once

#include "scenario/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> NightVisitationScenes();

} // namespace GTav
