// The aid calls: a lord's plea for money, and the asked lord refusing or
// agreeing; the closing narration after the player's answer.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> AidScenes();

} // namespace GTav
