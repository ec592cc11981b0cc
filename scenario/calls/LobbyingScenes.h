// The lobbying of a knight for its master's standing, one short scene per
// character; a lord's member is the caption of its domain.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> LobbyingScenes();

} // namespace GTav
