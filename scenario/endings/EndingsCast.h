// Speakers and fixed pictures of the prologue, festival and ending scenes:
// the cast's name plates (shared with the character-call scenes), the
// extras who speak by role, and the pictures every movement comes back to.
#pragma once

#include "scenario/calls/CallCast.h"
#include "scenario/cast/CourtCast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

namespace GTav::EndingsCast
{

using namespace CallCast;

// clang-format off
// Extras, named by role.
inline constexpr const char16_t* kKnight = Cast::kKnight.plate;
inline constexpr const char16_t* kGatekeeper = Cast::kGatekeeper.plate;
inline constexpr const char16_t* kSoldier = Cast::kSoldier.plate;
inline constexpr const char16_t* kAgitator = Cast::kAgitator.plate;
inline constexpr const char16_t* kCrowd = Cast::kCrowd.plate;
inline constexpr const char16_t* kPeddler = Cast::kPeddler.plate;
inline constexpr const char16_t* kWerewolf = Cast::kWerewolf.plate;
inline constexpr const char16_t* kAssociationMember = Cast::kAssociationMember.plate;
inline constexpr const char16_t* kKnightKingSpirit = Cast::kKnightKingSpirit.plate;
inline constexpr const char16_t* kUnseenVoice = Cast::kUnseenVoice.plate;
inline constexpr const char16_t* kTownswomanA = Cast::kTownGirl.plate;
inline constexpr const char16_t* kTownswomanB = Cast::kLandlady.plate;
inline constexpr const char16_t* kTavernKeeper = Cast::kTavernKeeper.plate;
inline constexpr const char16_t* kCustomer = Cast::kCustomer.plate;
inline constexpr const char16_t* kSpy = Cast::kSpy.plate;
inline constexpr const char16_t* kBarker = Cast::kBarker.plate;

// The princess in her boy's disguise at the festival.
inline constexpr const char16_t* kAlias = Cast::kLuca.plate;

// Pictures every scene group comes back to.
inline constexpr const char16_t* kPrincessFaceSmile = Kit::kCha<"ca000101">; // also: in her disguise
inline constexpr const char16_t* kClosingCard = Kit::kBac<"ib040000">;
// clang-format on

} // namespace GTav::EndingsCast
