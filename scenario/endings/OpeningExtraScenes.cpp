// Three short scenes that belong with the opening: the opening movie as the
// gallery replays it, the climax of prologue chapter 2 on its own (played by
// the alternative new-game set-up, after which every character's story
// rules stop), and the replay of the princess's vision of her knight in
// danger.
#include "cast/Cast.h"
#include "scenario/battle/PrincessMiracle.h"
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

// The lords' refusal and the outrage it meets.
constexpr auto kRefusalPages = Steps(
    Music(0, nullptr), ClearScreen(), Sound(kSnd<"051">), Backdrop(kBac<"ia250000">),
    WindowWithFace(),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 0, 3, 21>(), kRefusalLine1, kRefusalLine2),
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 0, 3, 7>(), kOutrageLine1, kOutrageLine2)
);

// The two pages, then each route variable closed, the consul's among them,
// in the catalogue's order.
constexpr auto kRefusal = Join(kRefusalPages, Steps(
    SetVar(VarRoute21, kRouteClosed), SetVar(VarRoute10, kRouteClosed), SetVar(VarRoute26, kRouteClosed),
    SetVar(VarRoute40, kRouteClosed), SetVar(VarRoute13, kRouteClosed), SetVar(VarRoute11, kRouteClosed),
    SetVar(VarRoute25, kRouteClosed), SetVar(VarRoute24, kRouteClosed), SetVar(VarRoute9, kRouteClosed),
    SetVar(VarRoute28, kRouteClosed), SetVar(VarRoute36, kRouteClosed), SetVar(VarRoute5, kRouteClosed),
    SetVar(VarRoute31, kRouteClosed), SetVar(VarRoute37, kRouteClosed), SetVar(VarRoute29, kRouteClosed),
    SetVar(VarRoute4, kRouteClosed), SetVar(VarRoute38, kRouteClosed), SetVar(VarRoute2, kRouteClosed),
    SetVar(VarRoute22, kRouteClosed), SetVar(VarRoute32, kRouteClosed), SetVar(VarRoute12, kRouteClosed),
    SetVar(VarRoute35, kRouteClosed), SetVar(VarRoute33, kRouteClosed), SetVar(VarRoute3, kRouteClosed),
    SetVar(VarRoute30, kRouteClosed), SetVar(VarRoute39, kRouteClosed), SetVar(VarRoute8, kRouteClosed),
    SetVar(VarRoute34, kRouteClosed), SetVar(VarRoute6, kRouteClosed), SetVar(VarRoute23, kRouteClosed),
    SetVar(VarRoute27, kRouteClosed), SetVar(VarRouteConsul, kRouteClosed), SetVar(VarRoute7, kRouteClosed)
));

// The duel's miracle pages with the replay's own music, without the duel's
// flag and choice.
constexpr auto kMaidensPrayer = Steps(Music(0, kMus<"05">), PrincessMiracle::kPrayerPages, EndScene());

constexpr SceneDef kOpeningExtraScenes[] = {
    Scene<kOpeningScroll>(u"Scr0000OpeningScroll"),
    Scene<kRefusal>(u"Scr0000LordsRefuseAllegiance"),
    Scene<kMaidensPrayer>(u"SceneMaidensPrayer"),
};

// clang-format on

} // namespace

std::span<const SceneDef> OpeningExtraScenes()
{
    return kOpeningExtraScenes;
}

} // namespace GTav
