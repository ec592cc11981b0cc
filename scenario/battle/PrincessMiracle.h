// The pages of the princess's miracle, written once: the duel's first
// miracle cut-in plays them (with its flag before them and the choice of
// the tactic after), and the gallery's 「乙女の祈り」 replays them (with its
// music before them and the scene end after). The princess starts in her
// chamber, the maid asks what is wrong, the vision shows, and a voice
// without a name tells her that her knight is in danger and that she, the
// king who holds the knights' oaths, must pray: it will carry her prayer to
// him.
#pragma once

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

namespace GTav::PrincessMiracle
{

using namespace Kit;

// clang-format off
inline constexpr auto kPrayerPages = Steps(
    Backdrop(kBac<"ha160000">), Wait(10, 10),
    WindowWithFace(),
    Speaks<Cast::kPrincess>(u"……っ！？　今、何か……胸の奥がざわりと……。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様？　どうなさいました？　お顔が真っ青ですわ。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"064">), Backdrop(kBac<"ia420000">),
    WaitPage(30),
    TextWindow(),
    Speaks<Cast::kUnknownVoice>(u"……聞こえますか、王家の娘よ。", u"わたしの声に、耳を澄ませなさい。"),
    Speaks<Cast::kUnknownVoice>(u"いま、あなたの騎士が危機にあります。", u"その剣は押し返され、膝は地に着こうとしています。",
        u"このままでは、あの者は倒れるでしょう。"),
    Speaks<Cast::kUnknownVoice>(u"騎士たちの誓いを受ける王ならば、祈りなさい。",
        u"その祈りを、わたしがあの者のもとへ届けましょう。", u"あなたの願うとおりに、あの者を導くために。")
);
// clang-format on

} // namespace GTav::PrincessMiracle
