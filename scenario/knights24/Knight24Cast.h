// The tables of knights 24 to 27's stories, and the pieces their other scenes play.
#pragma once

#include "cast/Cast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

#include <span>

namespace GTav
{

// The tables of knight 24's story, for the scene registry.
std::span<const SceneDef> Knight24HireScenes();
std::span<const SceneDef> Knight25SpiritScenes();
std::span<const SceneDef> Knight25VisitScenes();
std::span<const SceneDef> Knight24ContractScenes();
std::span<const SceneDef> Knight24PaintingScenes();
std::span<const SceneDef> Knight24GiftScenes();
std::span<const SceneDef> Knight24FeelingsScenes();
std::span<const SceneDef> Knight24EarlyScenes();
std::span<const SceneDef> Knight24StoryScenes();
std::span<const SceneDef> Knight24TrainingScenes();
std::span<const SceneDef> Knight24EndingScenes();
std::span<const SceneDef> Knight24EpilogueScenes();

// Knight 24's pieces that his other scenes play: the first hire (the
// contract closes it), the princess's last request in the lead-in and the
// question of the painting lessons.
extern const SceneDef kScr4310FirstHire;
extern const SceneDef kScr4370LeadInReply;
extern const SceneDef kScr43xxQuestionAnswer;
std::span<const SceneDef> Knight25SparringScenes();
std::span<const SceneDef> Knight25ChronicleScenes();
std::span<const SceneDef> Knight25PairScenes();
std::span<const SceneDef> Knight25EndingScenes();
std::span<const SceneDef> Knight26HireScenes();
std::span<const SceneDef> Knight26HomelandScenes();
std::span<const SceneDef> Knight26LostRoyalScenes();
std::span<const SceneDef> Knight26EndingScenes();
std::span<const SceneDef> Knight27HireScenes();
std::span<const SceneDef> Knight27TrainingScenes();
std::span<const SceneDef> Knight27SummonScenes();
std::span<const SceneDef> Knight27SearchScenes();
std::span<const SceneDef> Knight27VisitScenes();
std::span<const SceneDef> Knight27EndingScenes();

} // namespace GTav
