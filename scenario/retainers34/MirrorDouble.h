// The princess's mirror double (unit 45): its arrival through the magic
// mirror, the ending lead-in where it meets the princess, and its ending.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

// The double's scenes, for the scene registry.
std::span<const SceneDef> MirrorDoubleScenes();

} // namespace GTav
