// Name plates, pictures and voices of the black noble's route: one place
// for what every scene table of the route writes the same way.
#pragma once

#include "scenario/calls/CallCast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

#include <cstddef>

namespace GTav::BlackNobleCast
{

using namespace CallCast;

// clang-format off
inline constexpr const char16_t* kMasked = u"仮面の紳士";          // the black noble at the ball
inline constexpr const char16_t* kPage = u"リュカ";                // the princess's boy's alias at the ball
inline constexpr const char16_t* kStranger = u"辺境の貴族";        // the black noble as a lord of his homeland
inline constexpr const char16_t* kHandmaid = u"エリーズ";          // the black noble's bride, who keeps his castle
inline constexpr const char16_t* kFamiliar = u"使い魔";
inline constexpr const char16_t* kOldFriend = u"旧友";
inline constexpr const char16_t* kUnknown = u"\uFF1F\uFF1F";      // a voice not yet known
inline constexpr const char16_t* kTownsman1 = u"町の男";
inline constexpr const char16_t* kTownsman2 = u"衛兵隊長";
inline constexpr const char16_t* kWoman = u"黒衣の女";
inline constexpr const char16_t* kKeeper = u"酒場の主人";
inline constexpr const char16_t* kWaitress = u"給仕娘";
inline constexpr const char16_t* kPatron = u"酔客";
inline constexpr const char16_t* kServant = u"城の召使い";
inline constexpr const char16_t* kCrowd = u"民衆";
inline constexpr const char16_t* kSpirit = u"古の聖騎士";
inline constexpr const char16_t* kSteward = u"家令";
inline constexpr const char16_t* kShepherd = u"羊飼い";
inline constexpr const char16_t* kSquires = u"従者たち";
inline constexpr const char16_t* kSpy = u"密偵";
inline constexpr const char16_t* kWerewolf = u"人狼";
inline constexpr const char16_t* kMerchant = u"旅の商人";
inline constexpr const char16_t* kMercenary = u"傭兵";
inline constexpr const char16_t* kShifter = u"仮面の変化";
inline constexpr const char16_t* kSilence = u"……。";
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
// ClearOverlays: the text window, its text, the face and the effect layers.
constexpr Step ClearOverlays()
{
    return Kit::HideTextWindow();
}
// A page whose line is the label the princess just chose.
constexpr Step PrincessSays(const char16_t* label)
{
    return Kit::Page(kPrincess, label);
}
// The kit's: the text emptied before a choice.
using Kit::ClearText;

} // namespace GTav::BlackNobleCast
