// What a knight's attempt to put down a riot shows: its words to the crowd
// and how the crowd answers, one member per character for a success and for
// a failure, and the crowd scenes that end them.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> RiotScenes();

} // namespace GTav
