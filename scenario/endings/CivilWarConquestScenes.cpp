// The pieces that tell two outcomes of the throne vote: the civil war (a
// knight carries the princess off, or the kingdom sinks into war and the
// maid's route tells the rest) and the total conquest, whose body is the
// last scene of the game with the grand finale movie.
#include "cast/Cast.h"
#include "scenario/endings/EndingsScenes.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneRegistry.h"
#include "script/support/SceneSupport.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Played by the Movie step of kTotalConquestBody only after the music and sound are stopped, the
// screen is cleared and the plain backdrop is shown. The music is stopped again after it, before
// the last backdrop goes up.
constexpr const char16_t* kFinaleMovie = u"grandfinale.mpg";
// One name serves both the wrapper kCivilWarPart3Scene and the registry lookup in
// PlayCivilWarPart3. So whatever scene is registered under this name is what the Call at the end
// of kCivilWarPart2 plays.
constexpr const char16_t* kCivilWarPart3 = u"Scr0200CivilWarPart3";

// clang-format off

constexpr Step kRescueBefore[] = {
    ClearScreen(), Sound(kSnd<"065">), Backdrop(kBac<"ib010000">), Transition(20), WaitPage(20),
    TextWindow(), CastFace<Cast::kBandit, 0, 1>(),
    Speaks<Cast::kSoldier>(u"王家の血を絶やせ！", u"姫を探し出せ！"),
    Sound(kSnd<"009">), Backdrop(kBac<"ha251000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様、こちらへ！　早く！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ここなら、しばらくは見つからないはず……。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様、どうかお声を立てないで。"),
    Sound(kSnd<"069">), CastFace<Cast::kBanditChief, 0, 1>(),
    Speaks<Cast::kSoldier>(u"いたぞ！　こっちだ！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"騎士王様……どうか、どうか", u"姫様をお助けください！"),
    Music(30, nullptr), FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Speaks<Cast::kPrincess>(u"……誰か……！"),
    ClearLayer(Layer::Figure1), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"そのときであった。"),
    Music(0, kMus<"01">),
};

// Narration that closes the rescue. It plays only after the rescuer's line and a successful
// CanContinue, and it begins with a fade to the message backdrop.
constexpr Step kRescueAfter[] = {
    FadeOutScene(), Backdrop(kMessageBackdrop), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"一人の騎士が兵の囲みを切り裂き、", u"王女を抱えて夜の闇へと駆け去った。"),
    Speaks<Cast::kNarration>(u"その後、二人の姿を見た者はいない。"),
    Speaks<Cast::kNarration>(u"王女がどこで、どのように生きたのか。", u"それを知る者は、誰もいなかった。"),
};

// clang-format on
// The rescuer's line (the ending partner in EventTrace entry 7) waits for
// its own page.
int CivilWarPart1(SceneScript& s)
{
    // Both halves run under the piece's registered name. A false result from the first half
    // returns 0 at once, so the rescuer never speaks and kRescueAfter never runs.
    if (!RunSteps<kRescueBefore>(s, u"Scr02xxCivilWarPart1"))
        return 0;
    // The rescuer speaks here, between the narration's "そのときであった" and the change of music that end
    // kRescueBefore, and the narration that follows.
    SayRescueLine(s);
    // SayRescueLine gives no result, so whether to go on is asked of s afterward. When it cannot
    // go on, the piece returns 0 and kRescueAfter is skipped.
    if (!CanContinue(s))
        return 0;
    // The last half's result becomes the result of the whole piece.
    return RunSteps<kRescueAfter>(s, u"Scr02xxCivilWarPart1");
}

// The maid's route tells the rest; absent, nothing follows.
int PlayCivilWarPart3(SceneScript& s)
{
    // The scene is looked up by name when it plays, not referred to here, so this piece runs
    // whether or not a scene is registered under kCivilWarPart3.
    const SceneDef* scene = FindScene(kCivilWarPart3);
    // When the scene is absent, the piece returns 1, not the 0 that CivilWarPart1 returns when it
    // stops, and the civil war ends on the narration of kCivilWarPart2.
    return scene ? RunScene(s, *scene) : 1;
}

// clang-format off
constexpr SceneDef kCivilWarPart3Scene = SceneFunction(kCivilWarPart3, &PlayCivilWarPart3);

// War narration on the message backdrop. Its last step calls kCivilWarPart3Scene, so the maid's
// route, when registered, plays from inside this scene.
constexpr Step kCivilWarPart2[] = {
    ClearScreen(), Backdrop(kMessageBackdrop), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"剣誓の儀は、誰にも王冠をもたらさなかった。"),
    Speaks<Cast::kNarration>(u"王を欠いた国は、たちまち争いの渦に呑まれた。"),
    Speaks<Cast::kNarration>(u"玉座を狙う者たちが兵を挙げ、", u"隣国はその隙を逃さず国境を越えた。"),
    Speaks<Cast::kNarration>(u"騎士王の時代から続いた古き掟は、", u"戦火の中で顧みられなくなった。"),
    Speaks<Cast::kNarration>(u"平和の礎であった剣誓の儀も、", u"二度と行われることはなかったという。"),
    Speaks<Cast::kNarration>(u"そして戦火は、王女の治める地にも迫っていた。"),
    Call(kCivilWarPart3Scene),
};

// The regent and the maid switch figure codes before nearly every line. The scene ends on a
// backdrop and a page wait after the finale movie, with no EndScene step.
constexpr auto kTotalConquestBody = Steps(
    Sound(nullptr), ClearScreen(), Music(0, kMus<"02">), Backdrop(kBac<"ha080000">),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Transition(30),
    WindowWithFace(),
    Speaks<Cast::kRegent>(u"姫様……いえ、陛下。").In(30),
    Speaks<Cast::kRegent>(u"これで、この国のすべてが", u"陛下のものとなりました。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 721>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"本当に……本当に、やり遂げられたのですね！"),
    FigureByCode<Cast::kRegent, 141>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"陛下にはもう、私の助けなど必要ありますまい。"),
    Speaks<Cast::kRegent>(u"私は、学院へ戻ろうと思います。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"摂政様、行ってしまわれるのですか？"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"書物の埃を払う仕事が、", u"山ほど残っておりましてね。"),
    FigureByCode<Cast::kRegent, 141>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"陛下。……立派になられました。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 721>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"摂政様ったら……最後まで、", u"素直じゃありませんのね。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"では陛下、どうかお健やかに。"),
    Sound(kSnd<"058">), FadeOutSceneAlt(), Backdrop(kBac<"ia070000">), Transition(30), WaitPage(30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(), Transition(30),
    Speaks<Cast::kNarration>(u"摂政は王都を去り、", u"二度と政に関わることはなかった。").In(30),
    Speaks<Cast::kNarration>(u"女王は、その後も自ら国を導き続けた。"),
    Speaks<Cast::kNarration>(u"国は一つにまとまり、その力は", u"周辺の国々をはるかにしのいだ。"),
    Speaks<Cast::kNarration>(u"やがてかの国は、この地方随一の強国となった。"),
    Speaks<Cast::kNarration>(u"交易は栄え、都には各地から人々が集まった。"),
    Speaks<Cast::kNarration>(u"女王の治世は、長く繁栄の時代として", u"記憶された。"),
    Music(30, nullptr),
    Speaks<Cast::kNarration>(u"後の世の人々は、この時代を振り返り、", u"「黄金の女王の世」と呼んだ。"),
    Speaks<Cast::kNarration>(u"それは、一人の王女が成し遂げた物語である。"),
    ClearScreen(), Music(0, nullptr), Sound(nullptr), Backdrop(kPlainBackdrop), Wait(30, 30),
    Movie(kFinaleMovie),
    Music(0, nullptr), ClearScreen(), Backdrop(kBac<"ib040000">), Transition(30), WaitPage(30)
);

// Only these three are registered. kCivilWarPart3Scene is not, and is reached solely through the
// Call in kCivilWarPart2. The first entry is a function scene because its middle line is spoken
// from code rather than from a step list.
constexpr SceneDef kCivilWarConquestScenes[] = {
    SceneFunction(u"Scr02xxCivilWarPart1", &CivilWarPart1),
    Scene<kCivilWarPart2>(u"Scr0275CivilWarPart2"),
    Scene<kTotalConquestBody>(u"Scr02xxTotalConquestBody"),
};

// clang-format on

} // namespace

// Returns a view of the static table, valid for the whole run, with the entries in the order
// above.
std::span<const SceneDef> CivilWarConquestScenes()
{
    return kCivilWarConquestScenes;
}

} // namespace GTav
