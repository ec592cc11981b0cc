// What the court's story scenes share (the regent, the maid, the bishop and
// the chancellor): voice folders, the standard sequences of a story scene
// written as kit steps, and the scenes of other groups that these scenes
// hand over to by name.
#pragma once

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

namespace GTav::CourtStory
{

using namespace Kit;

// clang-format off
// The bishop's words when the princess goes with him into the association's
// world (one voice file for the final's price and for his ending), and the
// narration of the masked queen's reign that follows.
inline constexpr Step kBishopOurWorldPage = Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 1, 4>(),
    u"さあ、まいりましょう。", u"すべての真理が集う、私たちの世界へ。");
inline constexpr auto kMaskedQueenReign = Steps(
    Speaks<Cast::kNarration>(u"司教の後ろ盾を得た王女は、逆らう諸侯をことごとく退け、", u"王位に就いた。"),
    Speaks<Cast::kNarration>(u"即位の日、新しい女王は協会の者と同じ仮面をつけて", u"民の前に姿を現したという。"),
    Speaks<Cast::kNarration>(u"仮面の女王の治世のもと、王国には協会の知識と技術が", u"惜しみなく注ぎ込まれた。"),
    Speaks<Cast::kNarration>(u"騎士と諸侯の国は、いつしか姿を消し、", u"知識と技術によって保たれる国へと生まれ変わった。"),
    Speaks<Cast::kNarration>(u"それは、千年にわたる協会の国の始まりであった。",
        u"人々はそれを繁栄と呼び、ある者は、静かな終わりと呼んだ。"));
// clang-format on

// The shared epilogue of a partner's lead-in that ends the story in flight
// (the princess leaves the throne behind); it sets the game-over variable
// itself. Played by name: absent, it plays nothing.
int PlayDisappearanceEpilogue(SceneScript& s);
inline constexpr SceneDef kDisappearanceEpilogue
    = SceneFunction(u"Scr00xxDisappearanceEpilogue", &PlayDisappearanceEpilogue);

} // namespace GTav::CourtStory
