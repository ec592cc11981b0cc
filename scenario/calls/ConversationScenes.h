// The knights' talks: two knights of one master trading news, or a knight
// inviting one of another master into its own master's service and the
// reply, one half-scene per character and role.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> ConversationScenes();

} // namespace GTav
