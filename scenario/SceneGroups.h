// The scene groups of the scenario, in the order the registry lists them.
#pragma once

#include "script/kit/SceneRegistry.h"

#include <span>

namespace GTav
{

// Every scene group of the scenario, in registration order.
std::span<const SceneGroup> ScenarioSceneGroups();

// Hands the scenario's scene groups to the script's registry. The
// library's creation entry calls it before the script object exists.
void InstallScenarioScenes();

} // namespace GTav
