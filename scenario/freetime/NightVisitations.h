// Night visitations and gift finds.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> NightVisitationScenes();

} // namespace GTav
