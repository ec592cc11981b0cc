// Speakers and fixed pictures of the prologue, festival and ending scenes:
// the cast's name plates (shared with the character-call scenes), the
// extras who speak by role, and the pictures every movement comes back to.
#pragma once

#include "scenario/calls/CallCast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

namespace GTav::EndingsCast
{

using namespace CallCast;

// clang-format off
// Extras, named by role.
inline constexpr const char16_t* kKnight = u"騎士";
inline constexpr const char16_t* kGatekeeper = u"門番";
inline constexpr const char16_t* kSoldier = u"兵士";
inline constexpr const char16_t* kAgitator = u"扇動者";
inline constexpr const char16_t* kCrowd = u"群衆";
inline constexpr const char16_t* kPeddler = u"行商人";
inline constexpr const char16_t* kWerewolf = u"人狼";
inline constexpr const char16_t* kAssociationMember = u"協会員";
inline constexpr const char16_t* kKnightKingSpirit = u"騎士王の霊";
inline constexpr const char16_t* kUnseenVoice = u"？？？";
inline constexpr const char16_t* kTownswomanA = u"町娘";
inline constexpr const char16_t* kTownswomanB = u"おかみさん";
inline constexpr const char16_t* kTavernKeeper = u"酒場の主人";
inline constexpr const char16_t* kCustomer = u"客";
inline constexpr const char16_t* kSpy = u"密偵";
inline constexpr const char16_t* kBarker = u"呼び込み";

// The princess in her boy's disguise at the festival.
inline constexpr const char16_t* kAlias = u"リュカ";

// Pictures every scene group comes back to.
inline constexpr const char16_t* kPrincessFaceSmile = Kit::kCha<"ca000101">; // also: in her disguise
inline constexpr const char16_t* kMaidFace = Kit::kCha<"ca010001">;
inline constexpr const char16_t* kRegentFace = Kit::kCha<"ca020001">;
inline constexpr const char16_t* kClosingCard = Kit::kBac<"ib040000">;
// clang-format on

// The frame's ClearOverlays: the text window, its text, the face and the
// effect layers 12 and 13 go; backdrop and figures stay.
constexpr Step ClearOverlays()
{
    return Kit::HideTextWindow();
}

} // namespace GTav::EndingsCast
