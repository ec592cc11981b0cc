// What the six retainer knights' scenes share: name plates, the courtiers'
// figures and the sequences every scene of these routes opens with.
#pragma once

#include "scenario/calls/CallCast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights28Cast.h"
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

// clang-format off
inline constexpr const char16_t* kNarration = CallCast::kNarration;
inline constexpr const char16_t* kPrincess = CallCast::kPrincess;
inline constexpr const char16_t* kRegent = CallCast::kRegent;
inline constexpr const char16_t* kMaid = CallCast::kMaid;
inline constexpr const char16_t* kVincent = Cast::kVincent.plate; // unit 28
inline constexpr const char16_t* kDamien = Cast::kDamien.plate; // unit 29
inline constexpr const char16_t* kJulien = Cast::kJulien.plate; // unit 30
inline constexpr const char16_t* kLeon = Cast::kLeon.plate; // unit 31
inline constexpr const char16_t* kBenoit = Cast::kBenoit.plate; // unit 32
inline constexpr const char16_t* kColin = Cast::kColin.plate; // unit 33
inline constexpr const char16_t* kChild = Cast::kChild.plate;
inline constexpr const char16_t* kMother = Cast::kMother.plate;

inline constexpr const char16_t* kRegentSpeaks = kCha<"ca020021">;
inline constexpr const char16_t* kRegentListens = kCha<"ca020020">;
inline constexpr const char16_t* kRegentAlone = kCha<"ca020031">;
inline constexpr const char16_t* kMaidSpeaks = kCha<"ca010021">;
inline constexpr const char16_t* kMaidListens = kCha<"ca010020">;
inline constexpr const char16_t* kPlain = kBac<"hb000100">;
// clang-format on

// The kit's: the text emptied before a choice.
using Kit::ClearText;

} // namespace RetainerCast

} // namespace GTav
