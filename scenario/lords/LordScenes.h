// The lords' story events, one table per lord, for the scene registry.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

// Each declaration returns a read-only span of SceneDef entries. Lords 6, 8, 9 and 10 are split
// across several of these functions, so each part has to be handed over on its own for all of that
// lord's scenes to be found.
std::span<const SceneDef> Lord4Scenes();
std::span<const SceneDef> Lord5Scenes();
std::span<const SceneDef> Lord6TradeScenes();
std::span<const SceneDef> Lord6GhostScenes();
std::span<const SceneDef> Lord6EndingScenes();
std::span<const SceneDef> Lord7Scenes();
std::span<const SceneDef> Lord8StoryScenes();
std::span<const SceneDef> Lord8RequestScenes();
std::span<const SceneDef> Lord8EndingScenes();
std::span<const SceneDef> Lord9GiftScenes();
std::span<const SceneDef> Lord9RaidScenes();
std::span<const SceneDef> Lord9EndingScenes();
std::span<const SceneDef> Lord10DateScenes();
std::span<const SceneDef> Lord10SmugglerScenes();
std::span<const SceneDef> Lord10EndingScenes();
std::span<const SceneDef> Lord11Scenes();
std::span<const SceneDef> Lord12Scenes();
// DispatchRaidScenes carries no lord number but has the same return type as the lord tables above.
std::span<const SceneDef> DispatchRaidScenes();

} // namespace GTav
