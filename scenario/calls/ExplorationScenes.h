// The words a knight says before an exploration's search or find is told,
// one short scene per character.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> ExplorationScenes();

} // namespace GTav
