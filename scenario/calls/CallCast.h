// Speaker labels, fixed pictures and shared lines of the character-call
// scenes: one place for the cast's names as the name plates show them.
#pragma once

#include "script/scene/SceneHelpers.h"

namespace GTav::CallCast
{

// clang-format off
inline constexpr const char16_t* kNarration = u"\u3000\u3000"; // narration pages
inline constexpr const char16_t* kRegent = u"摂政";
inline constexpr const char16_t* kMaid = u"侍女";
inline constexpr const char16_t* kHerald = u"紋章官";
inline constexpr const char16_t* kBook = u"台本"; // label of pages no character speaks

// The line of the placeholder pages: calls that the game's rules never make
// for that character, shown when one is made all the same.
inline constexpr const char16_t* kPlaceholder = u"（この場面は用意されていません）";

inline constexpr const char16_t* kPrincess = u"リュシエンヌ";  // 1
inline constexpr const char16_t* kGodefroy = u"ゴドフロワ";    // 2, the chancellor
inline constexpr const char16_t* kRaoul = u"ラウル";           // 3, the black noble
inline constexpr const char16_t* kBalthazar = u"バルタザール"; // 4
inline constexpr const char16_t* kErnest = u"エルネスト";      // 5
inline constexpr const char16_t* kVictor = u"ヴィクトル";      // 6
inline constexpr const char16_t* kGaston = u"ガストン";        // 7
inline constexpr const char16_t* kArnaud = u"アルノー";        // 8
inline constexpr const char16_t* kRene = u"ルネ";              // 9
inline constexpr const char16_t* kMarguerite = u"マルグリット";   // 10
inline constexpr const char16_t* kFernand = u"フェルナン";     // 11
inline constexpr const char16_t* kPierre = u"ピエール";        // 12
inline constexpr const char16_t* kCelestin = u"セレスタン";    // 13, the bishop
inline constexpr const char16_t* kHugues = u"ユーグ";          // 21
inline constexpr const char16_t* kSimon = u"シモン";           // 22
inline constexpr const char16_t* kRoland = u"ロラン";          // 23
inline constexpr const char16_t* kMarcel = u"マルセル";        // 24
inline constexpr const char16_t* kRichard = u"リシャール";     // 25
inline constexpr const char16_t* kNoel = u"ノエル";            // 26
inline constexpr const char16_t* kThibault = u"ティボー";      // 27
inline constexpr const char16_t* kVincent = u"ヴァンサン";     // 28
inline constexpr const char16_t* kDamien = u"ダミアン";        // 29
inline constexpr const char16_t* kJulien = u"ジュリアン";      // 30
inline constexpr const char16_t* kLeon = u"レオン";            // 31
inline constexpr const char16_t* kBenoit = u"ブノワ";          // 32
inline constexpr const char16_t* kColin = u"コラン";           // 33
inline constexpr const char16_t* kMathias = u"マティアス";     // 34
inline constexpr const char16_t* kTheo = u"テオ";              // 35
inline constexpr const char16_t* kGuillaume = u"ギヨーム";     // 36
inline constexpr const char16_t* kBastien = u"バスチアン";     // 37
inline constexpr const char16_t* kCedric = u"セドリック";      // 38
inline constexpr const char16_t* kOscar = u"オスカー";         // 39
inline constexpr const char16_t* kMichel = u"ミシェル";        // 40
inline constexpr const char16_t* kMirrorKnight = u"鏡の騎士";  // 41
inline constexpr const char16_t* kDuskKnight = u"宵闇の騎士";  // 42
inline constexpr const char16_t* kIronKnight = u"鉄塊の騎士";  // 43
inline constexpr const char16_t* kCrimsonKnight = u"紅蓮の騎士"; // 44
inline constexpr const char16_t* kOdile = u"オディール";     // 45

// Pictures (the princess's face, the narration plate and the plain
// backdrops are the scene helpers' kPrincessFace, kNarrationFace,
// kMessageBackdrop and kPlainBackdrop).
inline constexpr const char16_t* kRegentSpeaks = u"tav/spr/cha/ca020031.spr";
inline constexpr const char16_t* kRegentGrave = u"tav/spr/cha/ca020631.spr";
inline constexpr const char16_t* kPalace = u"tav/spr/bac/ha080000.spr";
inline constexpr const char16_t* kTalkMusic = u"tav/mus/mus03.mlf";
// clang-format on

} // namespace GTav::CallCast
