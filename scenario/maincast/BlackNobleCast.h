// Name plates, pictures and voices of the black noble's route: one place
// for what every scene table of the route writes the same way.
#pragma once

#include "scenario/calls/CallCast.h"
#include "scenario/cast/CourtCast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

#include <cstddef>

namespace GTav::BlackNobleCast
{

using namespace CallCast;

// clang-format off
inline constexpr const char16_t* kMasked = Cast::kMaskedGentleman.plate;          // the black noble at the ball
inline constexpr const char16_t* kPage = Cast::kLuca.plate;                // the princess's boy's alias at the ball
inline constexpr const char16_t* kStranger = Cast::kStranger.plate;        // the black noble as a lord of his homeland
inline constexpr const char16_t* kHandmaid = Cast::kElise.plate;          // the black noble's bride, who keeps his castle
inline constexpr const char16_t* kFamiliar = Cast::kFamiliar.plate;
inline constexpr const char16_t* kOldFriend = Cast::kOldFriend.plate;
inline constexpr const char16_t* kUnknown = u"\uFF1F\uFF1F";      // a voice not yet known
inline constexpr const char16_t* kTownsman1 = Cast::kTownMan.plate;
inline constexpr const char16_t* kTownsman2 = Cast::kGuardCaptain.plate;
inline constexpr const char16_t* kWoman = Cast::kWomanInBlack.plate;
inline constexpr const char16_t* kKeeper = Cast::kTavernKeeper.plate;
inline constexpr const char16_t* kWaitress = Cast::kWaitress.plate;
inline constexpr const char16_t* kPatron = Cast::kDrunk.plate;
inline constexpr const char16_t* kServant = Cast::kCastleServant.plate;
inline constexpr const char16_t* kCrowd = Cast::kPopulace.plate;
inline constexpr const char16_t* kSpirit = Cast::kAncientHolyKnight.plate;
inline constexpr const char16_t* kSteward = Cast::kSteward.plate;
inline constexpr const char16_t* kShepherd = Cast::kShepherd.plate;
inline constexpr const char16_t* kSquires = Cast::kRetinue.plate;
inline constexpr const char16_t* kSpy = Cast::kSpy.plate;
inline constexpr const char16_t* kWerewolf = Cast::kWerewolf.plate;
inline constexpr const char16_t* kMerchant = Cast::kTravellingMerchant.plate;
inline constexpr const char16_t* kMercenary = Cast::kMercenary.plate;
inline constexpr const char16_t* kShifter = Cast::kMaskedShifter.plate;
inline constexpr const char16_t* kSilence = u"……";
// clang-format on

// The princess's lines that name the fourteen topics of a date, by topic
// index (the bit of the topic in the date's topic variable).
inline constexpr int kDateTopicCount = 14;
inline constexpr const char16_t* kDateTopicLabels[kDateTopicCount] = {
    u"結婚について、お話ししましょう",
    u"あなたのことを教えて",
    u"おいしいお茶のお話をして",
    u"あなたの家族のことを聞かせて",
    u"一緒に散歩に行きましょう",
    u"吸血鬼について教えて",
    u"二百年前のことを聞かせて",
    u"昔の戦のことを教えて",
    u"聖騎士たちのことを聞かせて",
    u"騎士王はどんな人だったの？",
    u"わたくしのこと、どう思っているの？",
    u"あなたのお気に入りの場所に連れていって",
    u"昔のお友達のことを聞かせて",
    u"わたくしを、どこかへ連れ去って",
};
inline constexpr int kTopicHolyKnights = 8;

// Picture, music, sound and mask paths by bare id.
template <Kit::PathId Id> inline constexpr const char16_t* C = Kit::kCha<Id>;
template <Kit::PathId Id> inline constexpr const char16_t* B = Kit::kBac<Id>;
template <Kit::PathId Id> inline constexpr const char16_t* M = Kit::kMus<Id>;
template <Kit::PathId Id> inline constexpr const char16_t* S = Kit::kSnd<Id>;
template <Kit::PathId Id> inline constexpr const char16_t* T = Kit::kTrs<Id>;

// Voices by speaker (the codes of the shared voice table): bank, scene, line.
template <int Bank, int Scene, int Line>
inline constexpr const char16_t* kRaoulVoice = Kit::kVce<"rao", Bank, Scene, Line>;
template <int Bank, int Scene, int Line>
inline constexpr const char16_t* kMaidVoice = Kit::kVce<"mai", Bank, Scene, Line>;
template <int Bank, int Scene, int Line>
inline constexpr const char16_t* kRegentVoice = Kit::kVce<"reg", Bank, Scene, Line>;
template <int Bank, int Scene, int Line>
inline constexpr const char16_t* kGodefroyVoice = Kit::kVce<"god", Bank, Scene, Line>;
template <int Bank, int Scene, int Line>
inline constexpr const char16_t* kBalthazarVoice = Kit::kVce<"bal", Bank, Scene, Line>;
template <int Bank, int Scene, int Line>
inline constexpr const char16_t* kCelestinVoice = Kit::kVce<"cel", Bank, Scene, Line>;
template <int Bank, int Scene, int Line>
inline constexpr const char16_t* kHuguesVoice = Kit::kVce<"hug", Bank, Scene, Line>;

// The sequences of the scene frame that the route's tables repeat.
// A page whose line is the label the princess just chose.
constexpr Step PrincessSays(const char16_t* label)
{
    return Kit::Page(kPrincess, label);
}
// The kit's: the text emptied before a choice.
using Kit::ClearText;

} // namespace GTav::BlackNobleCast
