// The black noble's route: his entry into the trial, the dark dance, the
// homeland noble and the riots, the friendship, the dates with their topics
// and the proposal, the holy sword search and the ending with its wedding.
// Each table source hands its scenes to the registry through one accessor;
// the scenes that another table calls are declared here.
#pragma once

#include "script/kit/SceneKit.h"

#include <cstddef>
#include <span>

namespace GTav
{

class SceneScript;

std::span<const SceneDef> BlackNobleEndingScenes();
std::span<const SceneDef> BlackNobleDanceScenes();
std::span<const SceneDef> BlackNobleWeddingScenes();
std::span<const SceneDef> BlackNobleDateScenes();
std::span<const SceneDef> BlackNobleTalkScenes();
std::span<const SceneDef> BlackNobleTaleScenes();
std::span<const SceneDef> BlackNobleOutingScenes();
std::span<const SceneDef> BlackNobleProposalScenes();
std::span<const SceneDef> BlackNobleSwordScenes();
std::span<const SceneDef> BlackNobleHomelandScenes();
std::span<const SceneDef> BlackNobleTrialScenes();
std::span<const SceneDef> BlackNobleFriendsScenes();

// The wedding, played by the ending after the eve of the wedding.
extern const SceneDef kScr0571EndingCeremony;

// The date's frame, used by the topics, the tales and the proposal.
extern const SceneDef kScr05xxDate;
extern const SceneDef kScr05xxDateV2;
extern const SceneDef kScr05xxDateV4;
extern const SceneDef kScr0553DateFarewell;
extern const SceneDef kScr0553TakenToTheCastle;

// The five narration pages of the princess carried off to his castle for
// good (also played in place by the accepted proposal); answers 0 when the
// game stopped at one of them.
int PlayCastleNarration(SceneScript& s);

// The context of fear, also played by the homeland noble's replay.
extern const SceneDef kScr0520ContextOfFear;

} // namespace GTav
