// The registry of every scene of the scenario: each scene group hands its
// table of SceneDef rows to the list in SceneRegistry.cpp, and callers (the
// dispatcher, the rules, the gallery) find scenes by name, and family
// members by family name and unit.
#pragma once

#include "scenario/kit/SceneKit.h"

#include <span>
#include <string_view>

namespace GTav
{

// Every registered scene, group by group.
std::span<const SceneDef* const> AllScenes();

// The scene of that name that belongs to no unit, or null.
const SceneDef* FindScene(std::u16string_view name);

// The member of a family (scenes sharing a name, one per unit), or null
// when the unit has no member.
const SceneDef* FindMember(std::u16string_view family, int unit);

} // namespace GTav
