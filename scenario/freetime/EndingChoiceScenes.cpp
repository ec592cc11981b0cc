/*
 * Defines the scenes that close the throne vote and collects them in one table that
 * EndingChoiceScenes exposes. Most entries are fixed step lists played through Scene<>. Three are
 * functions. CivilWar and TotalConquest play their pages, then hand control to a scene found by
 * name through Continue. RewardItems hands over at most one goods item, picked by VarEndingItem.
 * CivilWar and RewardItems set replay mode from IsFunMode before testing it: in replay CivilWar
 * goes straight to the war's second part and RewardItems gives nothing. The mad-king list branches
 * on replay through a label, so only a first play reaches the game-over mark.
 */
#include "scenario/freetime/EndingChoiceScenes.h"

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/LordsCast.h"
#include "interfaces/IGTavData.h"
#include "script/ScriptIds.h"
#include "script/event/EventFrame.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneRegistry.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// ------------------------------------------------------------ the mad king

// A replay stops before the game-over mark.
enum class Epilogue
{
    // Label id shared by IfReplay and Label inside kMadKing. On a replay the steps jump here,
    // skipping the silence, the last backdrop, SetVar(VarGameOver, 1) and its Return. A new value
    // only has to match in both places.
    Replayed = 1,
};

// clang-format off
constexpr auto kMadKing = Steps(
    SceneOpening(SeenScr00xxMadKing),
    SetFlag(FlagMadKingEnding, 1),
    Music(30, kMus<"04">),
    Backdrop(kBac<"ha151000">),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"摂政様……。", u"わたくし、姫様が怖いんです。"),
    Speaks<Cast::kRegent>(u"怖い、とな。", u"何があった。"),
    Speaks<Cast::kMaid>(u"姫様は、まだ起きていないことを", u"まるで見てきたようにお話しになるんです。"),
    Speaks<Cast::kMaid>(u"誰が何を企んでいるのか、", u"明日どこで何が起きるのか……全部。"),
    Speaks<Cast::kRegent>(u"……私も気づいていた。", u"殿下の采配は、もはや人の業とは思えぬ。"),
    Speaks<Cast::kMaid>(u"それに、こうおっしゃったんです。", u"「勝つのは分かっているの」って……。"),
    Speaks<Cast::kRegent>(u"……あのお方は、", u"いったい何を見ておられるのだ。"),
    EndScene(),
    Music(0, kMus<"13">),
    Backdrop(kBac<"ha161000">),
    Wait(30, 30),
    FigureByCode<Cast::kPrincess, 31>(Layer::Figure1),
    Wait(30, 30, kTrs<"8">),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"……"),
    HideTextWindow(),
    Pause(10),
    TextWindow(),
    CastFace<Cast::kBard, 0, 1>(),
    FigureByCode<Cast::kPrincess, 30>(Layer::Figure1),
    Speaks<Cast::kUnseenVoice>(u"……王の娘よ。"),
    Speaks<Cast::kUnseenVoice>(u"異界の知恵は、", u"人の心を焼き尽くす。"),
    Speaks<Cast::kUnseenVoice>(u"そなたの心も、", u"もう長くはもつまい。"),
    Speaks<Cast::kSorcerer>(u"我は、そなたの魂を迎えに来た。"),
    Speaks<Cast::kSorcerer>(u"来るもよし、留まるもよし。", u"選ぶのはそなただ。"),
    EndScene(),
    Music(30, kMus<"02">),
    Sound(kSnd<"005">),
    Pause(30),
    TextWindow(),
    CastFace<Cast::kMaid, 50, 1>(),
    Speaks<Cast::kMaid>(u"姫様？　お目覚めですか？"),
    Speaks<Cast::kMaid>(u"入りますよ、姫様。"),
    Sound(kSnd<"012">),
    FadeOutScene(),
    Backdrop(kBac<"ha161000">),
    FigureByCode<Cast::kPrincess, 31>(Layer::Figure1),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"……おはよう。"),
    CastFace<Cast::kMaid, 30, 1>(),
    Speaks<Cast::kMaid>(u"ああ、よかった……。", u"今日はお顔の色がよろしいですね。"),
    FigureByCode<Cast::kPrincess, 31>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"", u"ふふ……あはは……あははははははは……！"),
    FigureByCode<Cast::kPrincess, 30>(Layer::Figure1),
    CastFace<Cast::kMaid, 50, 1>(),
    Speaks<Cast::kMaid>(u"姫様！？　姫様、どうなさったんですか！？"),
    FadeOutScene(),
    Backdrop(kBac<"hb010000">),
    CastFace<Cast::kNarration, 0, 1>(),
    TextWindow(),
    Speaks<Cast::kNarration>(u"王国の記録から、", u"ひとりの王女の名が消された。"),
    Speaks<Cast::kNarration>(u"ただ民の間には、", u"すべてを見通す女王の言い伝えが残った。"),
    Speaks<Cast::kNarration>(u"敵の企みを生まれる前に摘み取り、", u"戦を始まる前に終わらせたという。"),
    Speaks<Cast::kNarration>(u"国の各地には、", u"誰が何のために建てたとも知れぬ廃墟が残っている。"),
    Speaks<Cast::kNarration>(u"それが彼女の時代のものだと", u"語る者もいる。"),
    Speaks<Cast::kNarration>(u"だが、彼女の最期を記したものは、", u"どこにも残されていない。"),
    ReplayGuard(),
    IfReplay(Epilogue::Replayed),
    EndScene(),
    Music(30, nullptr),
    Sound(nullptr),
    ClearScreen(),
    Backdrop(kBac<"ib040000">),
    Transition(30),
    WaitPage(30),
    SetVar(VarGameOver, 1),
    Return(),
    Label(Epilogue::Replayed),
    EndScene()
);
// clang-format on

// Runs a scene of another group as this scene's continuation.
int Continue(SceneScript& s, std::u16string_view name)
{
    // FindScene resolves the name at run time, so the target may sit in another group's table.
    // When no scene has that name, the result is whatever CanContinue reports, and the caller goes
    // on as if the continuation had run.
    const SceneDef* scene = FindScene(name);
    return scene ? RunScene(s, *scene) : CanContinue(s);
}

// ------------------------------------------------------------ civil war

// clang-format off
constexpr auto kCivilWarPages = Steps(
    SceneOpeningOnOwnFlag(SeenMark::First, Backdrop(kBac<"ha070000">),
        Wait(30, 30)),
    CastFace<Cast::kPrincess, 0, 1>(),
    TextWindow(),
    Music(0, kMus<"14">),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 0, 83, 1>(), u"摂政様、剣誓の儀の結果は……？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    FigureByCode<Cast::kRegent, 641>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"……いずれの候補者も、", u"諸侯の剣の過半を得ることはできなかった。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"それじゃあ、王様は……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    FigureByCode<Cast::kRegent, 641>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"もはや、穏やかに王が選ばれることはあるまい。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"玉座を望む者は、", u"力ずくでそれを奪いに来よう。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    FigureByCode<Cast::kRegent, 641>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"……内乱が、始まるのだ。"),
    FadeOutScene()
);
// clang-format on

int CivilWar(SceneScript& s)
{
    // A zero from RunSteps ends the scene with 0 before any flag or branch is touched, so an
    // interrupted opening never writes FlagCivilWarAverted.
    if (!RunSteps<kCivilWarPages>(s, u"Scr0000CivilWar"))
        return 0;
    // Replay mode is written from IsFunMode just before it is read, so the branch below depends
    // only on that mode and not on a value left by an earlier scene.
    s.ReplayMode() = s.Data->IsFunMode();
    // In replay the gate check and the flag write are skipped. The second part's result is
    // returned directly, without the EndScene call at the end.
    if (s.ReplayMode())
        return Continue(s, PickedName<u"Scr0275CivilWarPart2">);
    // Outside replay, GateEventKind picks the path. Nonzero plays the war's first part; zero marks
    // the war averted and plays the second part. Neither branch uses Continue's return value;
    // CanContinue below decides.
    if (GateEventKind(s))
        Continue(s, PickedName<u"Scr02xxCivilWarPart1">);
    else
    {
        // Written before Continue runs, so the flag is already 1 while the second part plays.
        WriteFlag(s, FlagCivilWarAverted, 1);
        Continue(s, PickedName<u"Scr0275CivilWarPart2">);
    }
    // Checked after either branch, so a stop inside the continued scene returns 0 instead of
    // reaching EndScene.
    if (!CanContinue(s))
        return 0;
    // EndScene is reached only outside replay, after a continuation ran and play can still go on.
    return EndScene(s);
}

// ------------------------------------------------------- the celebration

// clang-format off
constexpr auto kPrincessVictory = Steps(
    SceneOpening(SeenMark::First, SeenScr0000PrincessVictory, SetFlag(FlagPrincessVictoryEnding, 1),
        Music(0, nullptr),
        Backdrop(kBac<"ha070000">),
        Wait(30, 30)),
    CastFace<Cast::kPrincess, 0, 1>(),
    TextWindow(),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 0, 82, 1>(), u"剣誓の儀の結果を申し上げる。"),
    Music(0, kMus<"01">),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 0, 82, 2>(), u"領地を預かる騎士たちの過半が、",
        u"リュシエンヌ姫殿下に剣を捧げた。", u"これは揺るぎなき事実である。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 0, 82, 3>(), u"よって、今この時より、", u"リュシエンヌ姫殿下こそが",
        u"この国の真の王である！"),
    Sound(kSnd<"055">),
    FadeOutSceneAlt(),
    Backdrop(kBac<"ia080000">),
    Transition(30),
    WaitPage(30),
    TextWindow(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 0, 82, 1>(), u"姫様、おめでとうございます！", u"新しい王様、ばんざーい！"),
    ClearLayer(Layer::Face), Sound(kSnd<"034">), Speaks<Cast::kNarration>(u"わあああああっ！", u"民の歓声が、城を揺るがすほどに響き渡った。"), FadeOutSceneAlt(), Backdrop(kBac<"ha020000">), Sound(kSnd<"017">), Wait(10, 10), TextWindow(), CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"布告！　布告である！"), Speaks<Cast::kSoldier>(u"剣誓の儀により、", u"リュシエンヌ姫が新たな王となられた！"), Sound(kSnd<"034">), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"早馬が国中へと駆け、", u"新王誕生の報せを広めていった。"), Sound(kSnd<"035">), CastFace<Cast::kGatekeeper, 0, 1>(), Speaks<Cast::kTownsman>(u"姫様が王様になったってよ！"), CastFace<Cast::kOldGatekeeper, 0, 1>(), Speaks<Cast::kCastleTownMan>(u"そいつはめでてえ！　長生きはするもんだ。"), HideTextWindow(), Backdrop(kBac<"ha300200">), Sound(kSnd<"071">), Wait(10, 10), TextWindow(), CastFace<Cast::kTavernKeeper, 0, 1>(), Speaks<Cast::kTavernKeeper>(u"今夜は新王様のお祝いだ！", u"一杯目はおごりだぜ！"), CastFace<Cast::kWaitress, 0, 1>(), Speaks<Cast::kWaitress>(u"ちょっと、大盤振る舞いしすぎじゃない？"), CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"これで羊たちも安心して草を食めるってもんだ。"), HideTextWindow(), Backdrop(kBac<"ha120000">), Sound(kSnd<"071">), Wait(10, 10), Sound(kSnd<"035">), TextWindow(), CastFace<Cast::kJuniorActor, 0, 1>(), Speaks<Cast::kActor>(u"さっそく新しい芝居の筋書きを考えねば。", u"題して『剣を捧げられし姫君』だ！"), CastFace<Cast::kActress, 0, 1>(), Speaks<Cast::kActress>(u"もちろん、姫君の役はわたくしよね？"), Backdrop(kBac<"ha040000">), Wait(10, 10), CastFace<Cast::kBandit, 0, 1>(), Speaks<Cast::kThief>(u"ちっ、新しい王様だと？", u"見回りが厳しくなって商売あがったりだぜ。"), CastFace<Cast::kBanditChief, 0, 1>(), Speaks<Cast::kThiefLackey>(u"親分、いっそ足を洗いますか……？"),
    FadeOutSceneAlt(), TextWindow(), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"新王をたたえる声も、そしる声も、", u"やがて国中に広がっていった。"), Speaks<Cast::kNarration>(u"こうして、王位をめぐる試練は終わりを告げた。"),
    EndScene()
);
// clang-format on

// clang-format off
constexpr auto kTotalConquest = Steps(
    SceneOpeningOnOwnFlag(SeenMark::First, SetFlag(FlagTotalConquestEnding, 1),
        Backdrop(kBac<"ha070000">),
        Wait(30, 30)),
    CastFace<Cast::kPrincess, 0, 1>(),
    TextWindow(),
    Music(0, kMus<"01">),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 0, 81, 1>(), u"摂政様、結果はどうでしたか！？"),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 0, 81, 1>(), u"……申し上げよう。", u"この国のすべての騎士が、"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 0, 81, 2>(), u"リュシエンヌ姫殿下を", u"王として選んだのだ。"),
    Sound(kSnd<"055">),
    FadeOutSceneAlt(),
    Backdrop(kBac<"ia080000">),
    Transition(30),
    WaitPage(30),
    TextWindow(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 0, 81, 2>(), u"すごいです、姫様！", u"全部の騎士様が姫様を選んだんですよ！"),
    ClearLayer(Layer::Face), Sound(kSnd<"034">), Speaks<Cast::kNarration>(u"わあああああっ！", u"民の歓声が、城を揺るがすほどに響き渡った。"), FadeOutSceneAlt(), Backdrop(kBac<"ha020000">), Sound(kSnd<"017">), Wait(10, 10), TextWindow(), CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"布告！　布告である！"), Speaks<Cast::kSoldier>(u"剣誓の儀により、", u"リュシエンヌ姫が新たな王となられた！"), Sound(kSnd<"034">), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"早馬が国中へと駆け、", u"新王誕生の報せを広めていった。"), Sound(kSnd<"035">), CastFace<Cast::kGatekeeper, 0, 1>(), Speaks<Cast::kTownsman>(u"姫様が王様になったってよ！"), CastFace<Cast::kOldGatekeeper, 0, 1>(), Speaks<Cast::kCastleTownMan>(u"そいつはめでてえ！　長生きはするもんだ。"), HideTextWindow(), Backdrop(kBac<"ha300200">), Sound(kSnd<"071">), Wait(10, 10), TextWindow(), CastFace<Cast::kTavernKeeper, 0, 1>(), Speaks<Cast::kTavernKeeper>(u"今夜は新王様のお祝いだ！", u"一杯目はおごりだぜ！"), CastFace<Cast::kWaitress, 0, 1>(), Speaks<Cast::kWaitress>(u"ちょっと、大盤振る舞いしすぎじゃない？"), CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"これで羊たちも安心して草を食めるってもんだ。"), HideTextWindow(), Backdrop(kBac<"ha120000">), Sound(kSnd<"071">), Wait(10, 10), Sound(kSnd<"035">), TextWindow(), CastFace<Cast::kJuniorActor, 0, 1>(), Speaks<Cast::kActor>(u"さっそく新しい芝居の筋書きを考えねば。", u"題して『剣を捧げられし姫君』だ！"), CastFace<Cast::kActress, 0, 1>(), Speaks<Cast::kActress>(u"もちろん、姫君の役はわたくしよね？"), Backdrop(kBac<"ha040000">), Wait(10, 10), CastFace<Cast::kBandit, 0, 1>(), Speaks<Cast::kThief>(u"ちっ、新しい王様だと？", u"見回りが厳しくなって商売あがったりだぜ。"), CastFace<Cast::kBanditChief, 0, 1>(), Speaks<Cast::kThiefLackey>(u"親分、いっそ足を洗いますか……？"),
    Music(30, nullptr),
    FadeOutSceneAlt(), TextWindow(), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"新王をたたえる声も、そしる声も、", u"やがて国中に広がっていった。"), Speaks<Cast::kNarration>(u"こうして、王位をめぐる試練は終わりを告げた。"),
    FadeOutScene()
);
// clang-format on

int TotalConquest(SceneScript& s)
{
    // Same shape as CivilWar but with no replay handling: a failed page run returns 0, otherwise
    // the body scene follows.
    if (!RunSteps<kTotalConquest>(s, u"Scr0000TotalConquest"))
        return 0;
    // The body is looked up by its literal name rather than through PickedName. If no scene has
    // that name, Continue falls back to CanContinue's result.
    return Continue(s, u"Scr02xxTotalConquestBody");
}

// ----------------------------------------------------- the rivals crowned

// clang-format off
constexpr auto kChancellorCrowned = Steps(
    SceneOpening(SeenMark::First, SeenScr0000ChancellorCrowned, Backdrop(kBac<"ha070000">),
        Wait(30, 30)),
    CastFace<Cast::kPrincess, 0, 1>(),
    TextWindow(),
    Music(0, kMus<"14">),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 0, 83, 1>(), u"摂政様、剣誓の儀の結果は……？"),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(
        Voice<Cast::kRegent, 0, 83, 1>(), u"騎士たちの過半が剣を捧げたのは、", u"ゴドフロワ殿であった。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 0, 83, 2>(), u"今この時より、", u"ゴドフロワ殿がこの国の王である。"),
    FadeOutScene()
);
// clang-format on

// clang-format off
constexpr auto kBlackNobleCrowned = Steps(
    SceneOpening(SeenMark::First, SeenScr0000BlackNobleCrowned, Backdrop(kBac<"ha070000">),
        Wait(30, 30)),
    CastFace<Cast::kPrincess, 0, 1>(),
    TextWindow(),
    Music(0, kMus<"13">),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 0, 84, 1>(), u"摂政様、剣誓の儀の結果は……？"),
    FigureByCode<Cast::kRegent, 631>(Layer::Figure1),
    Speaks<Cast::kRegent>(
        Voice<Cast::kRegent, 0, 84, 1>(), u"……騎士たちの過半が剣を捧げたのは、", u"ラウル殿であった。"),
    FigureByCode<Cast::kRegent, 231>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 0, 84, 2>(), u"今この時より、", u"ラウル殿がこの国の王である。"),
    FigureByCode<Cast::kRaoul, 641>(Layer::Figure2),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure1),
    Speaks<Cast::kRaoul>(u"くくく……。", u"ついに、この時が来たか。"),
    FigureByCode<Cast::kRaoul, 40>(Layer::Figure2),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ラウル様……？", u"なんだか、様子が……。"),
    FigureByCode<Cast::kRaoul, 741>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"我が勝ったのは姫にではない。", u"人間どもに、だ。"),
    FigureByCode<Cast::kRaoul, 141>(Layer::Figure2),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure1),
    Speaks<Cast::kRaoul>(u"そして、いにしえの騎士王にもな。", u"奴の遺した盟約も、これで終わりだ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"何を……何をおっしゃっているんですか……！？"),
    Sound(kSnd<"038">),
    HideTextWindow(),
    Backdrop(kBac<"hb000100">),
    Wait(30, 30, kTrs<"5">),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kRaoul, 641>(Layer::Figure1),
    Speaks<Cast::kRaoul>(u"ふはははははは……！"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1),
    FigureByCode<Cast::kRaoul, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"きゃあああああっ！"),
    HideTextWindow(),
    ClearLayer(Layer::Figure1),
    Wait(10, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kRaoul, 631>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"我が復活は、ここに成った。"),
    Speaks<Cast::kRaoul>(u"案ずるな、人間どもよ。", u"お前たちは自由だ。"),
    Speaks<Cast::kRaoul>(u"我が気まぐれに", u"滅ぼされるその時まではな。"),
    Speaks<Cast::kRaoul>(u"さあ、せいぜい生を謳歌するがよい。"),
    FadeOutScene(),
    TextWindow(),
    Speaks<Cast::kRaoul>(u"ふはははははははははは……！"),
    EndScene()
);
// clang-format on

// clang-format off
constexpr auto kAssociationRule = Steps(
    SceneOpening(SeenMark::First, SeenScr0000AssociationRule, Backdrop(kBac<"ha070000">),
        Transition(30)),
    Music(0, nullptr),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    TextWindow(),
    Speaks<Cast::kRegent>(u"これで、すべての剣が捧げられた。"),
    Music(0, kMus<"02">),
    FigureByCode<Cast::kCelestin, 21>(Layer::Figure2),
    Speaks<Cast::kCelestin>(u"お待ちを。", u"協会が預かる剣がまだございます。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"協会が預かる剣、だと？"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure2),
    Speaks<Cast::kCelestin>(u"亡くなられた領主方の剣は、", u"協会がお預かりしております。"),
    Speaks<Cast::kCelestin>(u"それらを合わせれば、協会こそが過半。", u"ゆえに、協会が王となりましょう。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"セレスタン……！", u"貴様、初めからこれを企んでいたのか！"),
    FigureByCode<Cast::kCelestin, 21>(Layer::Figure2),
    Speaks<Cast::kCelestin>(u"企み、とは心外な。", u"すべては協会の御心のままに。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"ふざけるな！　王家を何と心得る！"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure2),
    Speaks<Cast::kCelestin>(u"これも人類の未来のため。", u"どうかご理解を。"),
    HideTextWindow(),
    FadeOutScene(),
    Backdrop(kBac<"hb010000">),
    Wait(10, 10),
    TextWindow(),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その後の王女たちのことを、", u"歴史は何も語らない。"),
    Speaks<Cast::kNarration>(u"王国は、協会の治める国として", u"生まれ変わった。"),
    Speaks<Cast::kNarration>(u"民は戸惑いながらも、", u"やがて新しい国を受け入れていった。"),
    Speaks<Cast::kNarration>(u"協会の館は国中に建ち、", u"人々の暮らしは穏やかに続いた。"),
    Speaks<Cast::kNarration>(u"それが幸いであったのかどうか、", u"知る者はいない。"),
    FigureByCode<Cast::kCelestin, 31>(Layer::Figure2),
    ClearLayer(Layer::Face),
    Speaks<Cast::kCelestin>(u"協会の国々に生きる、すべての民よ。"),
    Speaks<Cast::kCelestin>(u"争いの時代は終わりました。", u"これからは協会が皆を導きましょう。"),
    Speaks<Cast::kCelestin>(u"人類の未来に、祝福あれ。"),
    EndScene()
);
// clang-format on

// ------------------------------------------------------- the reward piece

struct Reward
{
    // Compared with the value read from VarEndingItem in RewardItems. Zero never reaches the
    // table, because RewardItems returns before the search.
    int key; // variable 768
    // Goods id passed to both GiveItem and GoodsPage, so the notice shows the same item that was
    // just given.
    int goods;
    // Face drawn during the notice. The row with key 11 uses the narration face; every other row
    // uses the goods-notice face.
    CastPicture picture;
};

// Searched in order for the first key equal to the variable, so keys must stay unique; row order
// does not matter. A key not in the table, such as 4, gives nothing, and only the two EndScene
// calls run. Example: VarEndingItem 13 gives goods 1531 with the goods-notice face.
constexpr Reward kRewards[] = {
    { 3, 1524, PictureOf<Cast::kGoodsNotice, 1>() },
    { 11, 1674, PictureOf<Cast::kNarration, 1>() },
    { 13, 1531, PictureOf<Cast::kGoodsNotice, 1>() },
    { 21, 1496, PictureOf<Cast::kGoodsNotice, 1>() },
    { 22, 1527, PictureOf<Cast::kGoodsNotice, 1>() },
    { 25, 1529, PictureOf<Cast::kGoodsNotice, 1>() },
    { 26, 1530, PictureOf<Cast::kGoodsNotice, 1>() },
    { 27, 1532, PictureOf<Cast::kGoodsNotice, 1>() },
    { 29, 1526, PictureOf<Cast::kGoodsNotice, 1>() },
    { 33, 1525, PictureOf<Cast::kGoodsNotice, 1>() },
};

// Gives the ending's reward item, if one is pending, and closes the scene.
int RewardItems(SceneScript& s)
{
    // Replay mode comes from IsFunMode. In replay the function returns 1 at once, so no item is
    // given and EndScene is never called.
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode())
        return 1;
    // Zero means no reward is pending: return 1 without calling EndScene.
    int key = ReadVar(s, VarEndingItem);
    if (key == 0)
        return 1;
    // EndScene runs before the search and again after the loop, whether or not a key matched.
    EndScene(s);
    for (const Reward& reward : kRewards)
    {
        if (reward.key != key)
            continue;
        // Built at run time because the goods id and the picture come from the matched row.
        const Step notice[] = {
            Sound(kSnd<"068">),
            GiveItem(reward.goods),
            Face(reward.picture),
            TextWindow(),
            GoodsPage(reward.goods),
        };
        // A failed notice returns 0 and skips the closing EndScene.
        if (!RunSteps(s, notice, u"Scr00xxRewardItems"))
            return 0;
        // Leaves after the first match, so each call gives at most one item.
        break;
    }
    // Its result becomes the function's result, both after a notice and when no key matched.
    return EndScene(s);
}

// Registration table for this group. CivilWar and TotalConquest pass their seen marks as
// SceneFunction's third argument. The list scenes name theirs inside their own SceneOpening steps,
// and RewardItems has none.
constexpr SceneDef kScenes[] = {
    Scene<kMadKing>(u"Scr00xxMadKing"),
    SceneFunction(u"Scr0000CivilWar", &CivilWar, SeenScr0000CivilWar),
    Scene<kPrincessVictory>(u"Scr0000PrincessVictory"),
    SceneFunction(u"Scr0000TotalConquest", &TotalConquest, SeenScr0000TotalConquest),
    Scene<kChancellorCrowned>(u"Scr0000ChancellorCrowned"),
    Scene<kBlackNobleCrowned>(u"Scr0000BlackNobleCrowned"),
    Scene<kAssociationRule>(u"Scr0000AssociationRule"),
    SceneFunction(u"Scr00xxRewardItems", &RewardItems),
};

} // namespace

// The span views a namespace-scope array that lives for the whole program, so callers may keep it.
std::span<const SceneDef> EndingChoiceScenes()
{
    return kScenes;
}

} // namespace GTav
