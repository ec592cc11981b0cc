// The prologue, festival and ending scenes: one table per scene group, each
// registered with the scene registry, and the scenes that other tables of
// the group call directly.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

// The opening root and prologue chapters 1 and 2.
std::span<const SceneDef> PrologueScenes();
// Prologue chapters 3 and 4.
std::span<const SceneDef> PrologueLateScenes();
// The opening scroll, the lords' refusal and the maidens' prayer.
std::span<const SceneDef> OpeningExtraScenes();
// The first scene of the ending sequence, the shared epilogues and the
// outcomes of the chancellor's and the black noble's crowning.
std::span<const SceneDef> EndingSequenceScenes();
// The game-over endings of the end of turn and the hero king.
std::span<const SceneDef> GameOverScenes();
// Bankruptcy, riot and revolution of the princess's seat.
std::span<const SceneDef> SeatCrisisScenes();
// The civil-war and total-conquest pieces.
std::span<const SceneDef> CivilWarConquestScenes();
// The maid's line announcing a gift to the princess.
std::span<const SceneDef> GiftArrivalScenes();
// The festival announcement and the festival day's chain.
std::span<const SceneDef> FestivalScenes();
// The festival scenes of the lords, and of the knights and the regent.
std::span<const SceneDef> FestivalLordScenes();
std::span<const SceneDef> FestivalKnightScenes();
// The close of the festival night and the bishop's blessing.
std::span<const SceneDef> NativityScenes();

// Chapters 3 and 4, played by the opening root.
extern const SceneDef kScr0000Prologue3;
extern const SceneDef kScr0000Prologue4;

} // namespace GTav
