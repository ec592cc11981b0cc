// Three short scenes that belong with the opening: the opening movie as the
// gallery replays it, the climax of prologue chapter 2 on its own (played by
// the alternative new-game set-up, after which every character's story
// rules stop), and the replay of the princess's vision of her knight in
// danger.
#include "cast/Cast.h"
#include "scenario/endings/EndingsScenes.h"
#include "scenario/endings/PrologueShared.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

#include <array>

namespace GTav
{

namespace
{

using namespace Kit;
using namespace PrologueShared;

constexpr const char16_t* kOpeningMovie = u"Quendelmoor.mpg";

// clang-format off

constexpr Step kOpeningScroll[] = {
    Backdrop(kPlainBackdrop), Music(0, nullptr), Transition(0), Sound(nullptr), Pause(0),
    Movie(kOpeningMovie),
};

// The two pages, then every route variable closed.
constexpr auto kRefusalPages = Steps(
    Music(0, nullptr), ClearScreen(), Sound(kSnd<"051">), Backdrop(kBac<"ia250000">),
    WindowWithFace(),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 0, 3, 21>(), kRefusalLine1, kRefusalLine2),
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 0, 3, 7>(), kOutrageLine1, kOutrageLine2)
);

constexpr int kRouteCount = VarRouteConsul - VarRoute21 + 2; // 705 to 737

constexpr auto kRefusal = []
{
    std::array<Step, std::size(kRefusalPages) + kRouteCount> steps {};
    std::size_t at = 0;
    for (const Step& step : kRefusalPages)
        steps[at++] = step;
    for (int variable = VarRoute21; variable < VarRoute21 + kRouteCount; ++variable)
        steps[at++] = SetVar(VarId(variable), kRouteClosed);
    return steps;
}();

constexpr auto kMaidensPrayer = Steps(
    Music(0, kMus<"05">), Backdrop(kBac<"ha160000">), Wait(10, 10),
    WindowWithFace(),
    Speaks<Cast::kPrincess>(u"……っ！？", u"今、何か……胸の奥が、ざわりと……。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様？　どうなさいました？", u"お顔が真っ青ですわ。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"064">), Backdrop(kBac<"ia420000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kUnseenVoice>(u"……聞こえますか、剣を受けし者よ。"),
    Speaks<Cast::kUnseenVoice>(u"今、あなたの騎士が危機にあります。", u"その剣は折れかけ、膝は地に着こうとしている。"),
    Speaks<Cast::kUnseenVoice>(u"騎士たちの誓いを受ける王ならば、祈りなさい。", u"あなたの祈りを、私が騎士のもとへ届けましょう。"),
    EndScene()
);

constexpr SceneDef kOpeningExtraScenes[] = {
    Scene<kOpeningScroll>(u"Scr0000OpeningScroll"),
    Scene<kRefusal>(u"Scr0000LordsRefuseAllegiance"),
    Scene<kMaidensPrayer>(u"SceneMaidensPrayer"),
};

// clang-format on

static_assert(VarRoute21 + kRouteCount - 1 == VarRoute7);

} // namespace

std::span<const SceneDef> OpeningExtraScenes()
{
    return kOpeningExtraScenes;
}

} // namespace GTav
