// The contract calls: the hiring lord's opening words, and the knight
// declining or accepting.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> ContractScenes();

} // namespace GTav
