// The registry of every scene: the scenario hands it the accessors of its
// scene groups once, when the library is put together (UseSceneGroups), and
// callers (the dispatcher, the rules, the gallery) find scenes by name, and
// family members by family name and unit. The script itself knows no group.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>
#include <string_view>

namespace GTav
{

// One scene group: the accessor of its table of SceneDef rows.
using SceneGroup = std::span<const SceneDef> (*)();

// The groups to look scenes up in, in registration order. The list is kept
// by reference and must outlive every lookup; handing a new list discards
// the index built from the old one. Before any list is handed over the
// registry is empty.
void UseSceneGroups(std::span<const SceneGroup> groups);

// Every registered scene, group by group.
std::span<const SceneDef* const> AllScenes();

// The scene of that name that belongs to no unit, or null. A name nothing
// registers, looked up while a scene plays, is reported to that scene's
// script object (ReportUnregisteredScene).
const SceneDef* FindScene(std::u16string_view name);

// The script object of the scene RunScene is playing (the innermost one), or
// null when no scene is playing: a lookup made by a scene reports to it.
CGTavScr* PlayingScript();

// Reports that no scene is registered under the name:
// "<name>: no scene is registered under that name".
void ReportUnregisteredScene(CGTavScr& s, std::u16string_view name);

// The member of a family (scenes sharing a name, one per unit), or null
// when the unit has no member.
const SceneDef* FindMember(std::u16string_view family, int unit);

// Whether the registry knows the scene on its seen flag: registered under
// its name and unit (the same function, or a table) with that flag, or a
// table that a registered table calls, which is part of its caller (the
// calls are walked when first asked for such a table). The runner plays no
// other scene on a seen flag.
bool KnowsOnItsSeenFlag(const SceneDef& scene);

// The faults of the registered tables (a label given twice, a jump to a
// label the table lacks, a call of no scene), found when first asked for,
// scene by scene in registration order. A faulty scene stays
// registered; the runner reports the fault again if a jump reaches it.
std::span<const SceneTableFault> SceneTableFaults();

} // namespace GTav
