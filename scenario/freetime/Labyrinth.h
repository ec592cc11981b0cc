// The labyrinth under the throne: the run of a visit, its floors and the
// scenes that close a visit.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> LabyrinthScenes();

} // namespace GTav
