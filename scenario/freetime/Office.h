// The office of the castle stroll: the regent's welcome, the office menu,
// the state of affairs, the farewell and the governance talk.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> OfficeScenes();

} // namespace GTav
