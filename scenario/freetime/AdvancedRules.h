// The regent's advanced rules talk in the office: six finer points of the
// rules, picked from a menu that goes round until the princess has heard
// enough.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> AdvancedRulesScenes();

} // namespace GTav
