// Knight 33's household as his scenes show them: plates from the cast
// sheet, and the faces beside their lines.
#pragma once

#include "cast/Cast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

namespace GTav::Knight33Household
{

} // namespace GTav::Knight33Household
