// The funding calls: a lord's offer of money, and the receiver turning it
// down or taking it.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> FundingScenes();

} // namespace GTav
