// Knight 22, Simon: his arrival at the court and his hire. The black noble's
// deputy comes either as the knight the court once tried to recruit (the
// first version, always in replay) or, in a game that carries the mid-game
// switch, as a wandering knight the court wonders about.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "interfaces/IGTavData.h"
#include "scenario/knights21/Knights21.h"
#include "script/ScriptIds.h"
#include "script/registry/PickedScenes.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off
constexpr Step kScr4110HireScoutedArrival[] = {
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4110, 11, 1>(), u"摂政様、黒貴族の代官を", u"騎士としてお招きしたというのは本当ですか。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4110, 11, 1>(), u"本当だ。", u"主の留守の領地を、ただ一人で治めてきた男だと聞く。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4110, 11, 2>(), u"黒貴族の手の者を、", u"姫様のおそばに置くなんて……。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4110, 11, 2>(), u"断られるものと思っていたがな。", u"返事は、来るとだけあった。"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"申し上げます！", u"黒貴族の代官殿がお見えになりました！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4110, 11, 1>(), u"……失礼する。", u"今の俺は代官ではない、ただの流れの騎士として来た。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(), Transition(0),
};

// The wandering arrival uses the same figure and face sequence as the scouted arrival, with its
// own lines and voice ids. Like the scouted one it ends on Transition(0) with no EndScene, so
// Scr4110Hire goes straight on to the greeting.
constexpr Step kScr4110HireWanderingArrival[] = {
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4110, 12, 1>(), u"摂政様、門の前に", u"見慣れない騎士様がいらしているそうです。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4110, 12, 1>(), u"黒貴族に仕えていた男だそうだ。", u"なぜ主のもとを離れ、流れ歩いているのか。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4110, 12, 2>(), u"何か、企みがあるのでしょうか。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4110, 12, 2>(), u"会ってみねばわからん。"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"申し上げます！", u"流れの騎士殿をお通しいたします！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4110, 12, 1>(), u"……突然の訪問、許されたい。", u"姫君が騎士を募っていると聞いて来た。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(), Transition(0),
};

// The greeting is shared by both paths. It has no backdrop, transition or EndScene of its own, so
// it relies on the layers the arrival left and hands straight to whichever closing follows.
constexpr Step kScr4110HireGreeting[] = {
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4110, 13, 1>(), u"シモンと申す。", u"剣の腕には、いささか覚えがある。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4110, 13, 1>(), u"ずいぶんと顔色の白いお方ですこと。", u"お加減でも悪いのですか。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4110, 13, 2>(), u"生まれつきだ。", u"日の光は、少し苦手でな。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4110, 13, 2>(), u"まあ……。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4110, 13, 3>(), u"心配は無用だ。", u"姫君に仇なすことは、決してない。"),
};

// This closing serves the scouted path and every replay. ClearLayer(Layer::Face) drops the
// regent's face before the princess's face is set again. On this path neither the arrival nor the
// greeting has an EndScene, so this one ends the scene.
constexpr Step kScr4110HireClosing[] = {
    CastFace<Cast::kRegent, 0, 1>(), FigureByCode<Cast::kSimon, 1030>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4110, 14, 1>(), u"では、こちらの申し出を受けてくれるのだな。", u"しかし、元の主は", u"それを許してくれたのか。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4110, 14, 1>(), u"主は、快く送り出してくれた。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4110, 14, 2>(), u"俺は故郷をほとんど出たことがない。", u"これは、世の中を見るよい機会だと", u"思っている。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4110, 14, 3>(), u"姫君、今日よりお仕えいたす。"),
    EndScene(),
};

// The mid-game closing keeps the frame of kScr4110HireClosing but clears the face, sets the
// princess's face and swaps Simon's figure in a different order. Its EndScene ends the scene.
constexpr Step kScr4110HireClosingMidGame[] = {
    CastFace<Cast::kRegent, 0, 1>(), FigureByCode<Cast::kSimon, 1030>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4110, 15, 1>(), u"心強い味方を得た。", u"礼を言おう。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4110, 15, 2>(), u"だが、君は故郷の領地を", u"治めていたのではなかったか。"),
    ClearLayer(Layer::Face), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4110, 15, 1>(), u"領地は、しばし人に任せてきた。", u"主の許しも得ている。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4110, 15, 2>(), u"姫君の試練に加わり、", u"世の中というものを", u"この目で見てみたいのだ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4110, 15, 3>(), u"姫君、今日よりお仕えいたす。"),
    EndScene(),
};

// The opening runs before any branch is picked. It starts the music, clears the screen, shows one
// backdrop and then another with a transition between them, and puts the maid and regent on the
// two figure layers that the arrivals then re-pose. Finally it opens the text window with a face.
constexpr auto kHireOpening = Steps(
    Music(30, kMus<"06">), ClearScreen(), HideTextWindow(),
    Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha000000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 40>(Layer::Figure2), Wait(30, 30),
    WindowWithFace()
);

// Each scene is defined once here, so Scr4110Hire and the kScenes table share one definition under
// one name.
constexpr SceneDef kScouted = Scene<kScr4110HireScoutedArrival>(u"Scr4110HireScoutedArrival");
constexpr SceneDef kWandering = Scene<kScr4110HireWanderingArrival>(u"Scr4110HireWanderingArrival");
constexpr SceneDef kGreeting = Scene<kScr4110HireGreeting>(u"Scr4110HireGreeting");
constexpr SceneDef kClosing = Scene<kScr4110HireClosing>(u"Scr4110HireClosing");
constexpr SceneDef kClosingMidGame = Scene<kScr4110HireClosingMidGame>(u"Scr4110HireClosingMidGame");
// clang-format on

int Scr4110Hire(SceneScript& s)
{
    // If the opening fails, the function returns 0 at once: replay mode is never written and no
    // scene runs.
    if (!RunSteps<kHireOpening>(s, u"Scr4110Hire"))
        return 0;
    // Replay mode is written from IsFunMode after the opening and before the test below reads it.
    // Because any nonzero replay value makes midGame false, a replay always takes the scouted
    // arrival and the plain closing.
    s.ReplayMode() = s.Data->IsFunMode();
    // The && short-circuits, so VarMidGameHire is read only outside a replay. Any nonzero value,
    // not only 1, picks the mid-game path.
    const bool midGame = s.ReplayMode() == 0 && ReadVar(s, VarMidGameHire) != 0;
    // The arrival here and the closing below test the same flag, so both always come from one
    // path. The arrival's RunScene result is not checked.
    RunScene(s, midGame ? Picked<kWandering>() : Picked<kScouted>());
    RunScene(s, Picked<kGreeting>());
    // Only the closing's RunScene result is returned; the greeting's result is dropped, as the
    // arrival's is.
    return RunScene(s, midGame ? Picked<kClosingMidGame>() : Picked<kClosing>());
}

// The registry holds the hire function, the five scenes under their main names, and three second
// names built again from the same step arrays. The two closings have no second name.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr4110Hire", &Scr4110Hire),
    kScouted,
    kWandering,
    kGreeting,
    kClosing,
    kClosingMidGame,
    // The arrivals and the greeting under their second names.
    Scene<kScr4110HireScoutedArrival>(u"Scr4110EnvoyArrives"),
    Scene<kScr4110HireWanderingArrival>(u"Scr4110WanderingKnightArrives"),
    Scene<kScr4110HireGreeting>(u"Scr4110Oath"),
};

} // namespace

// The span views the static kScenes table, which lives for the whole program, so callers may keep
// it.
std::span<const SceneDef> Knight22HireScenes()
{
    return kScenes;
}

} // namespace GTav
