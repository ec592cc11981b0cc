// What the six retainer knights' scenes share: name plates, the courtiers'
// figures and the sequences every scene of these routes opens with.
#pragma once

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Knights28Cast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

#include <span>

namespace GTav
{

// The tables of the retainer knights' routes, for the scene registry.
std::span<const SceneDef> RetainerHireScenes();
std::span<const SceneDef> Knight28EarlyScenes();
std::span<const SceneDef> Knight28DateScenes();
std::span<const SceneDef> Knight28ArrestScenes();
std::span<const SceneDef> Knight28KillerScenes();
std::span<const SceneDef> Knight28PairScenes();
std::span<const SceneDef> Knight28BattleScenes();
std::span<const SceneDef> Knight28EndingScenes();
std::span<const SceneDef> Knight29LightScenes();
std::span<const SceneDef> Knight29SpearScenes();
std::span<const SceneDef> Knight29QuestScenes();
std::span<const SceneDef> Knight29EndingScenes();
std::span<const SceneDef> Knight30LifeSearchScenes();
std::span<const SceneDef> Knight30VersatileScenes();
std::span<const SceneDef> Knight30BeautyScenes();
std::span<const SceneDef> Knight30BrothersScenes();
std::span<const SceneDef> Knight30DoomedScenes();
std::span<const SceneDef> Knight30EndingScenes();
std::span<const SceneDef> Knight31DateScenes();
std::span<const SceneDef> Knight31SummonScenes();
std::span<const SceneDef> Knight31PairScenes();
std::span<const SceneDef> Knight31EndingScenes();
std::span<const SceneDef> Knight32SummonScenes();
std::span<const SceneDef> Knight32GiftScenes();
std::span<const SceneDef> Knight32TrainingScenes();
std::span<const SceneDef> Knight32EndingScenes();
std::span<const SceneDef> Knight33SummonScenes();
std::span<const SceneDef> Knight33FamilyScenes();
std::span<const SceneDef> Knight33OrderScenes();
std::span<const SceneDef> Knight33EndingScenes();

namespace RetainerCast
{

using namespace Kit;

// The kit's: the text emptied before a choice.
using Kit::ClearText;

} // namespace RetainerCast

} // namespace GTav
