// The story scenes of the candidate knights 21 to 23: their name plates,
// figures and the tables of each scene group for the scene registry.
#pragma once

#include "cast/Cast.h"
#include "cast/Knights21Cast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

#include <span>

namespace GTav
{

// The tables of each scene group.
std::span<const SceneDef> Knight21ContractScenes();
std::span<const SceneDef> Knight21EverydayScenes();
std::span<const SceneDef> Knight21ChapterScenes();
std::span<const SceneDef> Knight21LoveChapterScenes();
std::span<const SceneDef> Knight21ResolveScenes();
std::span<const SceneDef> Knight21EndingScenes();
std::span<const SceneDef> Knight22HireScenes();
std::span<const SceneDef> Knight22SummonScenes();
std::span<const SceneDef> Knight22EndingScenes();
std::span<const SceneDef> Knight22ChapterScenes4151();
std::span<const SceneDef> Knight22CastleScenes4120();
std::span<const SceneDef> Knight22AttackScenes4120();
std::span<const SceneDef> Knight22ParadeScenes4120();
std::span<const SceneDef> Knight22BloodFightScenes4153();
std::span<const SceneDef> Knight22EndingScenes4170();
std::span<const SceneDef> Knight23HireScenes();
std::span<const SceneDef> Knight23PastScenes();
std::span<const SceneDef> Knight23PairScenes();
std::span<const SceneDef> Knight23EndingScenes();
std::span<const SceneDef> Knight23OpenheartedScenes();
std::span<const SceneDef> Knight23InnScenes();
std::span<const SceneDef> Knight23ReturnScenes();
std::span<const SceneDef> Knight23ConfessionScenes();
std::span<const SceneDef> Knight23PastChainScenes();

namespace Knights21
{

using namespace Kit;

// The kit's: the text emptied before a choice.
using Kit::ClearText;

} // namespace Knights21

} // namespace GTav
