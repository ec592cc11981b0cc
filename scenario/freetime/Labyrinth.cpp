// The labyrinth under the throne: the run of one visit (RunLabyrinth), the
// nine floors with their first-entry, retry and victory scenes, the duel of
// each floor against its guardian, and the four scenes that close a visit.
//
// The progress value (VarLabyrinthProgress) names the room to play: 2(f-1)
// the first entry of floor f, 2(f-1)+1 its retry, 18 the secret room. A
// first entry moves the progress to its retry value before anything is
// shown, a victory to the next floor's first entry; so the progress never
// falls. The room leaves LabyrinthOutcome: 0 go on, 1 the visit is over, 2
// the princess turns back after a victory.
#include "scenario/freetime/Labyrinth.h"

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Props.h"
#include "interfaces/GTavState.h"
#include "script/ScriptIds.h"
#include "script/duel/TrainingDuels.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneRegistry.h"
#include "script/kit/SceneScript.h"
#include "script/registry/PickedScenes.h"
#include "script/registry/SceneCatalog.h"
#include "script/scene/SceneHelpers.h"

#include <array>
#include <iterator>

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr int kLastProgress = 17;
// One past the last index of kRooms; it is the only progress value RunLabyrinth accepts beyond the
// floors, and it is played by looking up a scene by name, not from kRooms.
constexpr int kSecretRoomProgress = 18;
// Written by the return, flight and defeat scenes, and by FightGuardian when the ending cannot be
// played; RunLabyrinth leaves its loop on it.
constexpr int kVisitOver = 1;
// Written in this file only by TurnBackOrGoOn; RunLabyrinth answers it by running the return scene
// and returning that scene's result.
constexpr int kTurnBack = 2;

constexpr const char16_t* kSilence = u"……。";

// ---- The scenes that close a visit ---------------------------------------

constexpr Step kReturn[] = {
    Sound(kSnd<"010">), FadeOutScene(), Check(),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は、無事に迷宮から", u"抜け出すことができた。"),
    ClearScreen(), Transition(0), Music(30, kMus<"08">), Backdrop(kBac<"ha070000">),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様！　よくぞご無事で……！", u"ずっと心配していたんですよ！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 121>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"無事のお戻り、何よりでございます。", u"心なしか、以前にも増して", u"威厳を備えられたようにお見受けいたします。"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"こうして、このたびの迷宮探索は終わった。"),
    EndScene(), SetWork(CGTavScr::kLabyrinthOutcome, kVisitOver),
};

// Ends every Flee branch of the nine first entries. It fades with the alternate fade, narrates the
// escape at the castle and marks the visit over. The first entry has already raised the progress
// to the floor's retry value, so the next visit opens that floor's retry room, not its first entry
// again.
constexpr Step kFlight[] = {
    Sound(kSnd<"010">), FadeOutSceneAlt(), Check(),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kNarration>(u"王女は必死に逃げた。", u"どこをどう走ったのかもわからない。", u"気がつくと、まぶしい光の中にいた。"),
    ClearScreen(), Transition(0), Music(30, kMus<"08">), Backdrop(kBac<"ha070000">),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、そんなに息を切らして……！", u"いったい何があったんですか！？"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 621>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……ご無事で何よりです。"),
    FigureByCode<Cast::kMaid, 241>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"今ごろになって心配するなんて！", u"だから、お一人で行かせるのは反対だったんです！"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"このたびの迷宮探索は、", u"失敗に終わった。"),
    SetWork(CGTavScr::kLabyrinthOutcome, kVisitOver),
};

// Run by FightGuardian after a lost duel, once the screen has faded. Like the flight, it marks the
// visit over and leaves the progress at the floor's retry value 2(f-1)+1, so a defeat on floor 3
// (progress 5) brings the next visit back to kFloor3Retry.
constexpr Step kDefeat[] = {
    ClearScreen(), Transition(0), Music(30, kMus<"08">),
    Backdrop(kBac<"ha071000">), FigureByCode<Cast::kMaid, 441>(Layer::Figure1),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure2), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、姫様！", u"しっかりしてください、目を開けて！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 621>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"落ち着きなさい。", u"ひどくお疲れのご様子だが、", u"お命に別状はない。"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"気がつくと、王女は", u"城の中に戻っていた。"),
    Speaks<Cast::kNarration>(u"怪我こそないものの、", u"体はすっかり疲れ果て、", u"しばらくは休まねばならない。"),
    Speaks<Cast::kNarration>(u"このたびの迷宮探索は、", u"失敗に終わった。"),
    SetWork(CGTavScr::kLabyrinthOutcome, kVisitOver),
};

// Run when VarGameOver is 1 after a duel. It writes no outcome, because RunLabyrinth tests
// VarGameOver before it reads LabyrinthOutcome and returns 1 at once.
constexpr Step kDeath[] = {
    Music(30, kMus<"04">), Backdrop(kBac<"hb000200">), Sound(kSnd<"020">),
    CastFace<Cast::kNarration, 0, 1>(), TextWindow(),
    Speaks<Cast::kNarration>(u"その一撃は、致命の一撃だった。", u"王女が再び立ち上がることは、", u"二度となかった……。"),
    ClearScreen(), Backdrop(kBac<"ib040000">), Transition(30), WaitPage(30),
};

// The four closing step lists become named scenes here. The same SceneDef values are called from
// the rooms and from FightGuardian and RunLabyrinth, and are also listed by LabyrinthScenes. The
// return scene also writes kVisitOver after EndScene, but RunLabyrinth returns straight after
// running it, so that value is not read again in the loop.
constexpr SceneDef kReturnScene = Scene<kReturn>(u"LabyrinthReturn");
constexpr SceneDef kFlightScene = Scene<kFlight>(u"LabyrinthFlight");
constexpr SceneDef kDefeatScene = Scene<kDefeat>(u"LabyrinthDefeat");
constexpr SceneDef kDeathScene = Scene<kDeath>(u"LabyrinthDeath");

// ---- Victory -------------------------------------------------------------

// clang-format on
// After a victory: while the princess still stands she chooses to turn back
// or to go deeper; with no stamina left she must turn back.
int TurnBackOrGoOn(SceneScript& s, const char16_t* literal)
{
    SceneStage* drama = s.Drama;
    // A null unit takes the forced turn-back path below, the same as a princess with zero or
    // negative stamina.
    const IGTavData::IUnit* princess = s.Data->Unit(kPrincessUnit);
    if (princess && princess->GetStamina() > 0)
    {
        PromptChoice(s);
        // Choice 0 maps to kTurnBack and choice 1 to going on, in the order the two labels are
        // passed.
        int choice = Choose2(s, u"いったん引き返す", u"さらに奥へ進む");
        // If the script cannot continue after the prompt, return 0 before the outcome is written;
        // RunLabyrinth's loop, which also tests CanContinue, then ends.
        if (!CanContinue(s))
            return 0;
        // Going on writes 0 explicitly. The victory scene has already raised the progress, so
        // RunLabyrinth's next pass opens the next floor: winning floor 3 from its retry value 5
        // (or from 4, raised to 5 by the first entry) gives 6, the first entry of floor 4.
        if (choice == 0)
            s.LabyrinthOutcome() = kTurnBack;
        else if (choice == 1)
            s.LabyrinthOutcome() = 0;
        else
            drama->ReportScriptError(literal);
        // An unexpected choice value is reported with this floor's literal and leaves the outcome
        // as it was. The function still returns 1, as it does for both valid choices.
        return 1;
    }
    // No stamina left, or no unit: narration explains the forced return. The page is shown with an
    // immediate transition and waits for a click before anything is recorded.
    Show(s, Layer::Face, PictureOf<Cast::kNarration, 1>());
    Speaks(s, Cast::kNarration, u"傷が深く、これ以上は進めそうにない。", u"王女は引き返すことにした。");
    drama->SetTransition(0, nullptr, 0.0f);
    drama->WaitClick(kPageWait);
    // A failed check here also returns 0 without setting kTurnBack, the same as after the choice
    // above.
    if (!CanContinue(s))
        return 0;
    // The forced turn-back is written only after the click, so RunLabyrinth then plays the return
    // scene, just as it does when the player chooses to turn back.
    s.LabyrinthOutcome() = kTurnBack;
    return 1;
}
// clang-format off

constexpr const char16_t* kVictoryLiterals[] = {
    u"", u"scr/0050.txt(910)", u"scr/0050.txt(1280)", u"scr/0050.txt(1647)", u"scr/0050.txt(1943)",
    u"scr/0050.txt(2297)", u"scr/0050.txt(2708)", u"scr/0050.txt(3048)", u"scr/0050.txt(3418)",
};

// clang-format on
template <int Floor> int TurnBack(SceneScript& s)
{
    // Floor is 1 to 8 in every instantiation below, so floor f reports with kVictoryLiterals[f];
    // index 0 is never read by these functions.
    return TurnBackOrGoOn(s, kVictoryLiterals[Floor]);
}
// clang-format off

constexpr SceneDef kTurnBack1 = SceneFunction(u"LabyrinthTurnBack1", &TurnBack<1>);
// Each victory scene's last step calls its floor's turn-back function through these definitions.
// Floor 9 has none, because FightGuardian sends a floor 9 victory to the ending instead of to a
// victory scene.
constexpr SceneDef kTurnBack2 = SceneFunction(u"LabyrinthTurnBack2", &TurnBack<2>);
constexpr SceneDef kTurnBack3 = SceneFunction(u"LabyrinthTurnBack3", &TurnBack<3>);
constexpr SceneDef kTurnBack4 = SceneFunction(u"LabyrinthTurnBack4", &TurnBack<4>);
constexpr SceneDef kTurnBack5 = SceneFunction(u"LabyrinthTurnBack5", &TurnBack<5>);
constexpr SceneDef kTurnBack6 = SceneFunction(u"LabyrinthTurnBack6", &TurnBack<6>);
constexpr SceneDef kTurnBack7 = SceneFunction(u"LabyrinthTurnBack7", &TurnBack<7>);
constexpr SceneDef kTurnBack8 = SceneFunction(u"LabyrinthTurnBack8", &TurnBack<8>);

// Each victory scene first adds 1 to the progress, taking the retry value 2(f-1)+1 to 2f, the next
// floor's first entry; here 1 becomes 2. It then clears both figure layers that held the guardian
// and calls the turn-back choice last, so the outcome written there is the last thing the room
// does.
constexpr auto kVictory1 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kLabyrinthGuardian>(u"グオオオオ……ッ！"),
    HideTextWindow(), Transition(0), Sound(kSnd<"031">), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(10, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"門番の姿は、", u"霧が晴れるように消えていった。"),
    Speaks<Cast::kNarration>(u"あとには、何ひとつ", u"残されてはいなかった。"),
    Call(kTurnBack1)
);

// Floor 2 victory: progress 3 becomes 4. After the statue breaks, the backdrop is replaced with a
// transition before the choice is offered.
constexpr auto kVictory2 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(),
    Speaks<Cast::kHolyKnightStatue>(u"……見事なり、王家の娘よ。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"039">), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(10, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"像はかすかに微笑んだかと思うと、", u"音を立てて砕け散った。"),
    Speaks<Cast::kNarration>(u"次の瞬間、", u"激しい揺れが部屋を襲った。"),
    Sound(kSnd<"038">), HideTextWindow(), Transition(0), Backdrop(kBac<"hb000100">), Wait(10, 10, kTrs<"5">), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kNarration>(u"部屋は跡形もなく消え失せた。", u"残ったのは暗闇と、", u"下へ続く階段だけだった。"),
    Call(kTurnBack2)
);

// Floor 3 victory: progress 5 becomes 6, then the floor 3 turn-back choice follows.
constexpr auto kVictory3 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kSkeletonKnight>(u"オオオオ……ッ！"),
    HideTextWindow(), Transition(0), Sound(kSnd<"039">), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(10, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"骸骨の騎士は、", u"がらがらと音を立てて崩れ落ちた。"),
    Speaks<Cast::kNarration>(u"その骨は、足もとを流れる水に", u"呑まれて消えていった。"),
    Call(kTurnBack3)
);

// Floor 4 victory: progress 7 becomes 8. It ends with the same backdrop change and stair narration
// as floor 2 before the choice.
constexpr auto kVictory4 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(),
    Speaks<Cast::kHolyKnightStatue>(u"……その剣、まさしく王の血。", u"我らが待ちわびた者の剣よ。", u"先へ進むがよい。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"039">), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(10, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"像は、音を立てて砕け散った。"),
    Speaks<Cast::kNarration>(u"次の瞬間、", u"激しい揺れが部屋を襲った。"),
    Sound(kSnd<"038">), HideTextWindow(), Transition(0), Backdrop(kBac<"hb000100">), Wait(10, 10, kTrs<"5">), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kNarration>(u"部屋は跡形もなく消え失せた。", u"残ったのは暗闇と、", u"下へ続く階段だけだった。"),
    Call(kTurnBack4)
);

// Floor 5 victory: progress 9 becomes 10. The guardian's cry is preceded by its own sound cue.
constexpr auto kVictory5 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(), Sound(kSnd<"044">),
    Speaks<Cast::kBronzeBull>(u"ブモォォ……。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"039">), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(10, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"青銅の牡牛は動きを止め、", u"その場にうずくまった。"),
    Speaks<Cast::kNarration>(u"生き物ではない牡牛は、", u"倒れたのではなく、ただ休んでいるだけなのだろう。"),
    Speaks<Cast::kNarration>(u"その背後に、", u"下へ続く階段が現れていた。"),
    Call(kTurnBack5)
);

// Floor 6 victory: progress 11 becomes 12. The statue's six lines are spoken before the layers are
// cleared, so the figure stays on screen while it speaks.
constexpr auto kVictory6 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(),
    Speaks<Cast::kHolyKnightStatue>(u"……見事だ。", u"我が剣、もはやそなたには及ばぬ。"),
    Speaks<Cast::kHolyKnightStatue>(u"そなたには、騎士王様に", u"お目通りする資格がある。"),
    Speaks<Cast::kHolyKnightStatue>(u"だが、まだ早い。", u"この先には、なお試練が待っておる。"),
    Speaks<Cast::kHolyKnightStatue>(u"そなた自身の心を映す試練がな。"),
    Speaks<Cast::kHolyKnightStatue>(u"それらを越えた先に、", u"騎士王様はおられる。"),
    Speaks<Cast::kHolyKnightStatue>(u"行くがよい、王家の娘よ。", u"我が最後の務め、これにて果たしたり。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"051">), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(10, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"聖騎士の像は、", u"溶けるように宙へ消えていった。"),
    Speaks<Cast::kNarration>(u"そのあとには、", u"奥へと続く道が開けていた。"),
    Call(kTurnBack6)
);

// Floor 7 victory: progress 13 becomes 14, with a single line from the guardian and a single
// narration page.
constexpr auto kVictory7 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(),
    Speaks<Cast::kBishopPhantom>(u"……神の御心は、そなたと共にあるのか。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"059">), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(10, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"司教の幻影は、氷の鏡のように", u"ひび割れ、砕け散った。"),
    Call(kTurnBack7)
);

// Floor 8 victory: progress 15 becomes 16, the first entry of floor 9. No sound plays when the
// figure is cleared, unlike the earlier victories, and it ends with the backdrop change used on
// floors 2 and 4.
constexpr auto kVictory8 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(),
    Speaks<Cast::kBlackNobleShadow>(u"ククク……また会おう、王家の娘よ。"),
    HideTextWindow(), Transition(0), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(10, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"黒貴族の幻影は、", u"笑みを浮かべたように見えた。"),
    Speaks<Cast::kNarration>(u"そして、闇に溶けるように", u"消えていった。"),
    Sound(kSnd<"038">), HideTextWindow(), Transition(0), Backdrop(kBac<"hb000100">), Wait(10, 10, kTrs<"5">), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kNarration>(u"部屋は跡形もなく消え失せた。", u"残ったのは暗闇と、", u"下へ続く階段だけだった。"),
    Call(kTurnBack8)
);

// Indexed by FightGuardian as floor - 1, so the eight entries cover floors 1 to 8; the floor < 9
// test keeps floor 9 from reading past the end.
constexpr SceneDef kVictoryScenes[] = {
    Scene<kVictory1>(u"LabyrinthFloor1Victory"),
    Scene<kVictory2>(u"LabyrinthFloor2Victory"),
    Scene<kVictory3>(u"LabyrinthFloor3Victory"),
    Scene<kVictory4>(u"LabyrinthFloor4Victory"),
    Scene<kVictory5>(u"LabyrinthFloor5Victory"),
    Scene<kVictory6>(u"LabyrinthFloor6Victory"),
    Scene<kVictory7>(u"LabyrinthFloor7Victory"),
    Scene<kVictory8>(u"LabyrinthFloor8Victory"),
};

// clang-format on

// ---- The duel ------------------------------------------------------------

// The duel of a floor against its guardian (the duel tier 10 - floor) and
// its end: the princess's death, the victory, or her defeat.
int FightGuardian(SceneScript& s, int floor, const char16_t* defeatSound)
{
    SceneStage* drama = s.Drama;
    // The tier falls as the floor rises: floor 1 runs tier 9 and floor 9 runs tier 1.
    RunTrainingDuel(s, 10 - floor);
    // Game over is tested before the duel result, so it overrides both victory and defeat, and the
    // death scene's result is returned as is.
    if (ReadVar(s, VarGameOver) == 1)
        return RunScene(s, Picked<kDeathScene>());
    // Music is stopped for both the victory and the defeat path.
    drama->SetMusic(30, nullptr);
    // A result of 1 or less counts as a win; any greater result takes the defeat path below.
    if (s.Result() <= 1)
    {
        // For floors 1 to 8 the victory scene is kVictoryScenes[floor - 1]; floor 4, for example,
        // runs kVictory4.
        if (floor < 9)
            return RunScene(s, Picked<kVictoryScenes>()[floor - 1]);
        // The last floor's victory is the ending, which ends the game; a
        // build without it ends the visit instead of replaying the floor.
        if (!PlayRoot(s, u"Scr00xxHeroKing"))
            s.LabyrinthOutcome() = kVisitOver;
        // Returns 1 whether or not the ending could be played. With no ending, kVisitOver stops
        // RunLabyrinth's loop, while the progress stays at 17.
        return 1;
    }
    // Defeat path: the text window sprite and the princess's face are set directly, then her cry
    // plays with the sound Fight chose.
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
    drama->SetSound(defeatSound);
    Speaks(s, Cast::kPrincess, u"きゃあああっ！");
    // The effect layer is drawn over the scene before the page waits for a click.
    drama->SetSprite(kLayerEffect, kBac<"hb000202">);
    drama->SetTransition(0, nullptr, 0.0f);
    drama->WaitClick(kPageWait);
    // Each wait is followed by a CanContinue check. A failure returns 0 without running the defeat
    // scene, so the outcome keeps the 0 that RunLabyrinth wrote, and RunLabyrinth's loop also
    // stops on the same test.
    if (!CanContinue(s))
        return 0;
    // Music is cleared again before the narration page that follows the cry.
    drama->SetMusic(30, nullptr);
    Show(s, Layer::Face, PictureOf<Cast::kNarration, 1>());
    Speaks(s, Cast::kNarration, u"相手の一撃が、王女を打ち倒した。", u"意識が、", u"しだいに遠のいていく……。");
    drama->SetTransition(0, nullptr, 0.0f);
    drama->WaitClick(kPageWait);
    if (!CanContinue(s))
        return 0;
    // The fade closes the duel's view before kDefeat clears the screen and builds the castle view;
    // its own CanContinue check gets the same early return as the waits above.
    FadeOutScene(s);
    if (!CanContinue(s))
        return 0;
    // The defeat scene writes kVisitOver, ending the visit with the progress at the floor's retry
    // value.
    return RunScene(s, Picked<kDefeatScene>());
}

// The defeat sound: the first entries of floors 2 and 4 to 9 and the last
// floor's retry use the harder one.
template <int Floor, bool First> int Fight(SceneScript& s)
{
    // Worked cases: Fight<3, true> gives false for both terms, so the softer sound plays; Fight<2,
    // true> gives true from the first term; Fight<9, false> gives true from the second term;
    // Fight<5, false> gives false.
    bool hard = (First && Floor != 1 && Floor != 3) || (!First && Floor == 9);
    // Only the defeat sound differs between Fight instances; the floor, and through it the duel
    // tier and the victory scene, goes straight to FightGuardian.
    return FightGuardian(s, Floor, hard ? kSnd<"015"> : kSnd<"056">);
}

// First-entry fights, one for each floor, called from the Duel label of each first-entry room.
constexpr SceneDef kFight1 = SceneFunction(u"LabyrinthFight1", &Fight<1, true>);
constexpr SceneDef kFight2 = SceneFunction(u"LabyrinthFight2", &Fight<2, true>);
constexpr SceneDef kFight3 = SceneFunction(u"LabyrinthFight3", &Fight<3, true>);
constexpr SceneDef kFight4 = SceneFunction(u"LabyrinthFight4", &Fight<4, true>);
constexpr SceneDef kFight5 = SceneFunction(u"LabyrinthFight5", &Fight<5, true>);
constexpr SceneDef kFight6 = SceneFunction(u"LabyrinthFight6", &Fight<6, true>);
constexpr SceneDef kFight7 = SceneFunction(u"LabyrinthFight7", &Fight<7, true>);
constexpr SceneDef kFight8 = SceneFunction(u"LabyrinthFight8", &Fight<8, true>);
constexpr SceneDef kFight9 = SceneFunction(u"LabyrinthFight9", &Fight<9, true>);
// Retry fights, called directly by the retry rooms. On floors 2 and 4 to 8, a retry loses with the
// softer sound where the first entry used the harder one; floors 1 and 3 use the softer sound in
// both rooms, and floor 9 uses the harder sound in both.
constexpr SceneDef kRefight1 = SceneFunction(u"LabyrinthRefight1", &Fight<1, false>);
constexpr SceneDef kRefight2 = SceneFunction(u"LabyrinthRefight2", &Fight<2, false>);
constexpr SceneDef kRefight3 = SceneFunction(u"LabyrinthRefight3", &Fight<3, false>);
constexpr SceneDef kRefight4 = SceneFunction(u"LabyrinthRefight4", &Fight<4, false>);
constexpr SceneDef kRefight5 = SceneFunction(u"LabyrinthRefight5", &Fight<5, false>);
constexpr SceneDef kRefight6 = SceneFunction(u"LabyrinthRefight6", &Fight<6, false>);
constexpr SceneDef kRefight7 = SceneFunction(u"LabyrinthRefight7", &Fight<7, false>);
constexpr SceneDef kRefight8 = SceneFunction(u"LabyrinthRefight8", &Fight<8, false>);
constexpr SceneDef kRefight9 = SceneFunction(u"LabyrinthRefight9", &Fight<9, false>);

// ---- First entries and retries -------------------------------------------

// The answers to a guardian's challenge, and the duel they lead to.
enum class Guardian
{
    // The values start at 1, so Flee is 2 and Duel is 3. They serve as the labels for Branch, Goto
    // and Label in the nine first-entry rooms.
    Fight = 1,
    // The Flee label leads to the flight scene, followed by a Return step that keeps control from
    // falling through into the Fight label.
    Flee,
    // Duel labels the call to the floor's fight. It is reached from the Fight label and from the
    // Goto that follows Branch.
    Duel,
};

// clang-format off

constexpr auto kFloor1First = Steps(
    SetVar(VarLabyrinthProgress, 1),
    ClearScreen(), Music(30, kMus<"03">), Backdrop(kBac<"ha070000">), FigureByCode<Cast::kMaid, 441>(Layer::Figure1),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure2), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、本当にお一人で行かれるんですか？", u"あの階段の下に何があるのか、誰にもわからないのに。"),
    Speaks<Cast::kMaid>(u"危ないと思ったら、", u"すぐに逃げてきてくださいね。約束ですよ！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 621>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"いたずらに不安を煽るものではない。"),
    Speaks<Cast::kRegent>(u"姫様が王たる覚悟を示されようというのだ。", u"臣下は黙ってお見送りするものだ。"),
    FigureByCode<Cast::kMaid, 241>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"そんなこと言って！", u"姫様に何かあったらどうするんですか！"),
    Speaks<Cast::kMaid>(u"摂政様は心配じゃないんですか！？"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 621>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……姫様、どうかご武運を。"),
    Music(30, nullptr), Sound(kSnd<"010">), FadeOutScene(), Check(), Music(0, kMus<"13">),
    CastFace<Cast::kNarration, 0, 1>(), TextWindow(),
    Speaks<Cast::kNarration>(u"王女は、玉座の下の階段を", u"一人で降りていった。"),
    Speaks<Cast::kNarration>(u"どこまでも、どこまでも、", u"階段は続いていく。"),
    Speaks<Cast::kNarration>(u"城の下に、これほどの空間が", u"あるはずはないのに。"),
    Speaks<Cast::kNarration>(u"やがて、長い階段は終わりを告げた。"),
    HideTextWindow(), Transition(0), Backdrop(kBac<"hc000000">), Wait(10, 10), Sound(kSnd<"010">),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"ここが……迷宮？"),
    HideTextWindow(), Transition(0), Sound(kSnd<"062">), Pause(30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"鐘の音……？"),
    Sound(kSnd<"062">),
    Backdrop(kBac<"hb000100">), Wait(10, 10, kTrs<"5">), HideTextWindow(), Transition(0), Backdrop(kBac<"hc000000">), Wait(10, 10, kTrs<"5">),
    Backdrop(kBac<"hb000100">), Wait(10, 10, kTrs<"5">), HideTextWindow(), Transition(0), Backdrop(kBac<"hc000000">), Wait(10, 10, kTrs<"5">),
    CastFace<Cast::kNarration, 0, 1>(), TextWindow(),
    Speaks<Cast::kNarration>(u"鐘の音が響くたびに、", u"空間が水面のように揺らいだ。"),
    Speaks<Cast::kNarration>(u"そして、何かが", u"形を成そうとしていた。"),
    Sound(kSnd<"062">),
    Backdrop(kBac<"hb000100">), Wait(10, 10, kTrs<"5">), HideTextWindow(), Transition(0), Backdrop(kBac<"hc000000">), Wait(10, 10, kTrs<"5">),
    Backdrop(kBac<"hb000100">), Wait(10, 10, kTrs<"5">), HideTextWindow(), Transition(0), Backdrop(kBac<"hc000000">), FigureByCode<Cast::kLabyrinthGuardian, 31>(Layer::Figure1), Wait(10, 10, kTrs<"5">),
    TextWindow(), Sound(kSnd<"044">),
    Speaks<Cast::kLabyrinthGuardian>(u"グオオオオオッ！"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"人の形をしてはいるが、", u"それは人ではなかった。"),
    Speaks<Cast::kNarration>(u"門番は王女の行く手を阻むように、", u"襲いかかってきた！"),
    Music(30, kMus<"05">), ChoicePrompt(), Choose(u"scr/0050.txt(709)", u"受けて立つ", u"逃げる"), Branch(Guardian::Fight, Guardian::Flee), Goto(Guardian::Duel),

    Label(Guardian::Flee),
    Sound(kSnd<"010">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……だめ、今のわたしでは敵わない。", u"逃げましょう！"),
    Sound(kSnd<"044">), ClearLayer(Layer::Face),
    Speaks<Cast::kLabyrinthGuardian>(u"グオオオオッ！"),
    FadeOutScene(), Check(), TextWindow(),
    Speaks<Cast::kLabyrinthGuardian>(u"グルルルル……。"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"門番の唸り声が、", u"背後から追いかけてくる……。"),
    Call(kFlightScene),
    Return(),

    Label(Guardian::Fight),
    Sound(kSnd<"027">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"受けて立つわ！"), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"王女は剣を抜き、", u"守護者に向かって構えた。"),
    ClearLayer(Layer::Face), Sound(kSnd<"044">),
    Speaks<Cast::kLabyrinthGuardian>(u"グオオオオオッ！"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"激しい戦いが始まった！"),
    Label(Guardian::Duel),
    Call(kFight1)
);

// Retry rooms do not change the progress; it stays at 2(f-1)+1, here 1. A further flight or defeat
// therefore brings back this same room, which offers no choice and goes straight to the refight.
constexpr auto kFloor1Retry = Steps(
    ClearScreen(), Music(30, nullptr), Backdrop(kBac<"hc000000">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は再び、", u"迷宮の門へと挑んだ。"),
    Sound(kSnd<"062">),
    Speaks<Cast::kNarration>(u"鐘の音が響き、", u"空間が揺らぎはじめる……。"),
    Backdrop(kBac<"hb000100">), Wait(10, 10, kTrs<"5">), HideTextWindow(), Transition(0), Backdrop(kBac<"hc000000">), Wait(10, 10, kTrs<"5">),
    Backdrop(kBac<"hb000100">), Wait(10, 10, kTrs<"5">), HideTextWindow(), Transition(0), Backdrop(kBac<"hc000000">), FigureByCode<Cast::kLabyrinthGuardian, 31>(Layer::Figure1), Wait(10, 10, kTrs<"5">),
    Music(30, kMus<"05">),
    Call(kRefight1)
);

// Floor 2 first entry: progress 2 becomes 3. Floor 1's entry uses SetVar to 1 instead of adding,
// which gives the same value because that room is only picked at progress 0. Like every first
// entry, it fades and checks, then offers fight or flee: flight ends the visit, and fighting
// reaches the Duel label.
constexpr auto kFloor2First = Steps(
    AddVar(VarLabyrinthProgress, 1), Music(30, kMus<"13">), FadeOutScene(), Check(), TextWindow(), Sound(kSnd<"058">), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は、さらに深く", u"階段を降りていった。"),
    ClearScreen(), Music(30, nullptr), Backdrop(kBac<"hc000200">), Wait(10, 10, kTrs<"5">),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"そこは、王家の墓所にも似た", u"神聖な広間だった。"),
    Speaks<Cast::kNarration>(u"奥には、一体の聖騎士の像が", u"静かに佇んでいる。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"039">), FigureByCode<Props::kStatueFloor2, 31>(Layer::Figure2), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kHolyKnightStatue>(u"……騎士王の血を引く者か。"),
    Speaks<Cast::kHolyKnightStatue>(u"この先へ進みたくば、", u"その剣にて力を示せ。"),
    Sound(kSnd<"027">),
    Speaks<Cast::kHolyKnightStatue>(u"いざ、参られよ！"),
    Music(30, kMus<"05">), ChoicePrompt(), Choose(u"scr/0050.txt(1080)", u"受けて立つ", u"逃げる"), Branch(Guardian::Fight, Guardian::Flee), Goto(Guardian::Duel),

    Label(Guardian::Flee),
    Sound(kSnd<"010">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……だめ、今のわたしでは敵わない。", u"逃げましょう！"),
    Speaks<Cast::kHolyKnightStatue>(u"……力なき者に、用はない。"),
    FadeOutScene(), Check(),
    Call(kFlightScene),
    Return(),

    Label(Guardian::Fight),
    Sound(kSnd<"027">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"受けて立つわ！"), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"王女は剣を抜き、", u"守護者に向かって構えた。"),
    Label(Guardian::Duel),
    Call(kFight2)
);

// Floor 2 retry at progress 3: it brings the statue back on the second figure layer, plays one
// line and calls the refight.
constexpr auto kFloor2Retry = Steps(
    ClearScreen(), Music(30, nullptr), Backdrop(kBac<"hc000200">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は再び、", u"聖騎士の像の前に立った。"),
    Music(30, kMus<"05">), HideTextWindow(), Transition(0), FigureByCode<Props::kStatueFloor2, 31>(Layer::Figure2), Wait(10, 10), Sound(kSnd<"027">),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kHolyKnightStatue>(u"また来たか。いざ、参られよ！"),
    Call(kRefight2)
);

// Floor 3 first entry: progress 4 becomes 5. Both branches give the guardian extra lines; the
// Fight branch speaks again before reaching the Duel label.
constexpr auto kFloor3First = Steps(
    AddVar(VarLabyrinthProgress, 1), Music(30, kMus<"13">), FadeOutScene(), Check(), TextWindow(), Sound(kSnd<"058">), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は、さらに深く", u"階段を降りていった。"),
    ClearScreen(), Music(30, nullptr), Backdrop(kBac<"hc000100">), Wait(10, 10, kTrs<"5">),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"そこは、夜の墓地のように", u"冷えきった広間だった。"),
    Sound(kSnd<"062">),
    Speaks<Cast::kNarration>(u"どこからか鐘の音が響き、", u"足もとを冷たい水が流れていく。"),
    HideTextWindow(), Transition(0), Music(30, kMus<"05">), FigureByCode<Cast::kSkeletonKnight, 31>(Layer::Figure1), Wait(10, 10, kTrs<"5">),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Sound(kSnd<"027">),
    Speaks<Cast::kSkeletonKnight>(u"生者ヨ……立チ去レ……！"),
    Music(30, kMus<"05">), ChoicePrompt(), Choose(u"scr/0050.txt(1454)", u"受けて立つ", u"逃げる"), Branch(Guardian::Fight, Guardian::Flee), Goto(Guardian::Duel),

    Label(Guardian::Flee),
    Sound(kSnd<"010">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……だめ、今のわたしでは敵わない。", u"逃げましょう！"),
    Sound(kSnd<"044">), ClearLayer(Layer::Face),
    Speaks<Cast::kSkeletonKnight>(u"逃ガサヌ……！"),
    FadeOutScene(), Check(), TextWindow(),
    Speaks<Cast::kSkeletonKnight>(u"……次ハ、逃ガサヌ……。"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"冷たい声が、", u"いつまでも耳に残った……。"),
    Call(kFlightScene),
    Return(),

    Label(Guardian::Fight),
    Sound(kSnd<"027">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"受けて立つわ！"), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"王女は剣を抜き、", u"守護者に向かって構えた。"),
    ClearLayer(Layer::Face), Sound(kSnd<"044">),
    Speaks<Cast::kSkeletonKnight>(u"オオオオオ……ッ！"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"骸骨の騎士が、", u"錆びた剣を振りかざした！"),
    Label(Guardian::Duel),
    Call(kFight3)
);

// Floor 3 retry at progress 5, repeating the bell and the guardian's entry before the refight.
constexpr auto kFloor3Retry = Steps(
    ClearScreen(), Music(30, nullptr), Backdrop(kBac<"hc000100">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は再び、", u"冷えきった広間へ足を踏み入れた。"),
    Sound(kSnd<"062">),
    Speaks<Cast::kNarration>(u"鐘の音が、", u"静かに響きわたる……。"),
    HideTextWindow(), Transition(0), Music(30, kMus<"05">), FigureByCode<Cast::kSkeletonKnight, 31>(Layer::Figure1), Wait(10, 10, kTrs<"5">), Sound(kSnd<"027">),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kSkeletonKnight>(u"……マタ来タカ、生者ヨ。"),
    Call(kRefight3)
);

// Floor 4 first entry: progress 6 becomes 7. The backdrop and the statue are set before the first
// narration page, not after a transition as on floors 2 and 6.
constexpr auto kFloor4First = Steps(
    AddVar(VarLabyrinthProgress, 1), Music(30, kMus<"13">), FadeOutScene(), Check(), TextWindow(), Backdrop(kBac<"hc000500">), FigureByCode<Props::kStatueFloor4, 31>(Layer::Figure2), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"階段を降りきった先には、", u"またしても一体の聖騎士の像が待っていた。"),
    Speaks<Cast::kHolyKnightStatue>(u"懐かしき血の匂いよ……。", u"かつても、王家の者がここへ来た。"),
    Speaks<Cast::kHolyKnightStatue>(u"その者は力及ばず、", u"ここより先へは進めなかった。"),
    Sound(kSnd<"027">),
    Speaks<Cast::kHolyKnightStatue>(u"そなたはどうか。", u"その剣にて示すがよい！"),
    Music(30, kMus<"05">), ChoicePrompt(), Choose(u"scr/0050.txt(1744)", u"受けて立つ", u"逃げる"), Branch(Guardian::Fight, Guardian::Flee), Goto(Guardian::Duel),

    Label(Guardian::Flee),
    Sound(kSnd<"010">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……だめ、今のわたしでは敵わない。", u"逃げましょう！"),
    Speaks<Cast::kHolyKnightStatue>(u"……やはり、そなたもか。", u"王家の血も、薄れたものよ。", u"出直してくるがよい。"),
    FadeOutScene(), Check(),
    Call(kFlightScene),
    Return(),

    Label(Guardian::Fight),
    Sound(kSnd<"027">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"受けて立つわ！"), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"王女は剣を抜き、", u"守護者に向かって構えた。"),
    Label(Guardian::Duel),
    Call(kFight4)
);

// Floor 4 retry at progress 7: the statue is placed along with the backdrop, and one line is
// spoken before the refight.
constexpr auto kFloor4Retry = Steps(
    ClearScreen(), Music(30, kMus<"13">), Music(30, nullptr), Backdrop(kBac<"hc000500">), FigureByCode<Props::kStatueFloor4, 31>(Layer::Figure2), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は再び、", u"聖騎士の像に挑んだ。"),
    Music(30, kMus<"05">), Sound(kSnd<"027">),
    Speaks<Cast::kHolyKnightStatue>(u"今度こそ、その剣にて示すがよい！"),
    Call(kRefight4)
);

// Floor 5 first entry: progress 8 becomes 9. Before the choice, the guardian's cries are spoken by
// kUnknownVoice; its own name is used only in the Flee branch, the retry and the victory.
constexpr auto kFloor5First = Steps(
    AddVar(VarLabyrinthProgress, 1), Music(30, kMus<"13">), FadeOutScene(), Check(), TextWindow(), Sound(kSnd<"058">), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は、さらに深く", u"階段を降りていった。"),
    ClearScreen(), Sound(kSnd<"058">), Backdrop(kBac<"hc000600">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"広間の中央に、", u"巨大な青銅の牡牛が鎮座している。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"045">), FigureByCode<Cast::kBronzeBull, 3031>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kUnknownVoice>(u"ブモォォォォッ！"),
    Sound(kSnd<"045">),
    Speaks<Cast::kUnknownVoice>(u"ブモォォォォォッ！"),
    Music(30, kMus<"05">), ChoicePrompt(), Choose(u"scr/0050.txt(2094)", u"受けて立つ", u"逃げる"), Branch(Guardian::Fight, Guardian::Flee), Goto(Guardian::Duel),

    Label(Guardian::Flee),
    Sound(kSnd<"010">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……だめ、今のわたしでは敵わない。", u"逃げましょう！"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kBronzeBull>(u"ブルルルル……！"),
    FadeOutScene(), Check(),
    Call(kFlightScene),
    Return(),

    Label(Guardian::Fight),
    Sound(kSnd<"027">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"受けて立つわ！"), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"王女は剣を抜き、", u"守護者に向かって構えた。"),
    Label(Guardian::Duel),
    Call(kFight5)
);

// Floor 5 retry at progress 9: here the guardian is drawn on the first figure layer, and both
// figure layers are cleared by the victory scene.
constexpr auto kFloor5Retry = Steps(
    ClearScreen(), Music(30, kMus<"13">), Music(30, nullptr), Backdrop(kBac<"hc000600">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は再び、", u"青銅の牡牛の広間に立った。"),
    Music(30, kMus<"05">), Sound(kSnd<"045">), HideTextWindow(), Transition(0), FigureByCode<Cast::kBronzeBull, 3031>(Layer::Figure1), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kBronzeBull>(u"ブモォォォォッ！"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"牡牛が、", u"地響きを立てて突進してきた！"),
    Call(kRefight5)
);

// Floor 6 first entry: progress 10 becomes 11. The statue speaks its longest introduction before
// the choice.
constexpr auto kFloor6First = Steps(
    AddVar(VarLabyrinthProgress, 1), Music(30, kMus<"13">), FadeOutScene(), Check(), TextWindow(), Sound(kSnd<"058">), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は、さらに深く", u"階段を降りていった。"),
    ClearScreen(), Music(30, nullptr), Backdrop(kBac<"hc000800">), Wait(10, 10, kTrs<"5">),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"そこには、古びた聖騎士の像が", u"ただ一体、立っていた。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"039">), FigureByCode<Props::kStatueFloor6, 31>(Layer::Figure2), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kHolyKnightStatue>(u"よくぞ来た、王家の娘よ。", u"我こそは……我こそは……。"),
    Speaks<Cast::kHolyKnightStatue>(u"……はて、何と名乗るのであったか。"),
    Speaks<Cast::kHolyKnightStatue>(u"うむ、口上など忘れてしもうた。", u"長く待ちすぎたようだ。"),
    Speaks<Cast::kHolyKnightStatue>(u"されど、務めは忘れておらぬ。"),
    Speaks<Cast::kHolyKnightStatue>(u"我は騎士王様をお守りする、", u"最後の聖騎士。"),
    Speaks<Cast::kHolyKnightStatue>(u"この先へ進む者の力を、", u"見極めるのが我が務め。"),
    Sound(kSnd<"027">),
    Speaks<Cast::kHolyKnightStatue>(u"いざ、参られよ！"),
    Music(30, kMus<"05">), ChoicePrompt(), Choose(u"scr/0050.txt(2484)", u"受けて立つ", u"逃げる"), Branch(Guardian::Fight, Guardian::Flee), Goto(Guardian::Duel),

    Label(Guardian::Flee),
    Sound(kSnd<"010">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……だめ、今のわたしでは敵わない。", u"逃げましょう！"),
    Speaks<Cast::kHolyKnightStatue>(u"……待っておるぞ。", u"我には、待つことしかできぬゆえな。"),
    FadeOutScene(), Check(),
    Call(kFlightScene),
    Return(),

    Label(Guardian::Fight),
    Sound(kSnd<"027">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"受けて立つわ！"), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"王女は剣を抜き、", u"守護者に向かって構えた。"),
    Label(Guardian::Duel),
    Call(kFight6)
);

// Floor 6 retry at progress 11, with the statue's own sound cue as it appears.
constexpr auto kFloor6Retry = Steps(
    ClearScreen(), Music(30, nullptr), Backdrop(kBac<"hc000800">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は再び、", u"最後の聖騎士のもとを訪れた。"),
    Music(30, kMus<"05">), Sound(kSnd<"051">), HideTextWindow(), Transition(0), FigureByCode<Props::kStatueFloor6, 31>(Layer::Figure2), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kHolyKnightStatue>(u"おお、また来たか。"),
    Sound(kSnd<"027">),
    Speaks<Cast::kHolyKnightStatue>(u"いざ、参られよ！"),
    Call(kRefight6)
);

// Floor 7 first entry: progress 12 becomes 13. The room passes through an overlay and two backdrop
// changes before the phantom appears, and the choice is offered without a spoken challenge.
constexpr auto kFloor7First = Steps(
    AddVar(VarLabyrinthProgress, 1), Music(30, kMus<"13">), FadeOutScene(), Check(), TextWindow(), Sound(kSnd<"058">), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は、さらに深く", u"階段を降りていった。"),
    HideTextWindow(), Transition(0), Backdrop(kBac<"hc000300">),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"そこは、一寸先も見えない", u"深い闇に閉ざされていた。"),
    Overlay(kBac<"hb040003">), Sound(kSnd<"006">),
    Speaks<Cast::kNarration>(u"その闇が、突如として", u"切り裂かれた！"),
    Music(0, nullptr), Sound(kSnd<"064">), Backdrop(kBac<"hb000000">), Pause(30),
    Music(30, kMus<"11">), HideTextWindow(), Transition(0), Backdrop(kBac<"ha141000">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"目の前に広がったのは、", u"協会の建物の幻だった。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"059">), FigureByCode<Cast::kCelestin, 30>(Layer::Figure2), Wait(10, 10),
    Sound(kSnd<"022">), FigureByCode<Cast::kCelestin, 1031>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    Music(30, kMus<"05">), ChoicePrompt(), Choose(u"scr/0050.txt(2873)", u"受けて立つ", u"逃げる"), Branch(Guardian::Fight, Guardian::Flee), Goto(Guardian::Duel),

    Label(Guardian::Flee),
    Sound(kSnd<"010">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……だめ、今のわたしでは敵わない。", u"逃げましょう！"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kBishopPhantom>(u"……迷える子羊よ、", u"いずれまた相まみえましょう。"),
    FadeOutScene(), Check(),
    Call(kFlightScene),
    Return(),

    Label(Guardian::Fight),
    Sound(kSnd<"027">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"受けて立つわ！"), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"王女は剣を抜き、", u"守護者に向かって構えた。"),
    Label(Guardian::Duel),
    Call(kFight7)
);

// Floor 7 retry at progress 13: it shows the phantom and calls the refight without a line from it.
constexpr auto kFloor7Retry = Steps(
    ClearScreen(), Music(30, nullptr), Backdrop(kBac<"ha141000">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は再び、", u"協会の幻の中へ踏み込んだ。"),
    Music(30, kMus<"05">), Sound(kSnd<"022">), HideTextWindow(), Transition(0), FigureByCode<Cast::kCelestin, 1031>(Layer::Figure2), Wait(10, 10),
    Call(kRefight7)
);

// Floor 8 first entry: progress 14 becomes 15. The shadow appears on the second figure layer, and
// the choice follows at once.
constexpr auto kFloor8First = Steps(
    AddVar(VarLabyrinthProgress, 1), Music(30, kMus<"13">), FadeOutScene(), Check(), TextWindow(), Backdrop(kBac<"hc000700">), Sound(kSnd<"058">), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は、さらに深く", u"階段を降りていった。"),
    Speaks<Cast::kNarration>(u"空気が重い。", u"まるで血の匂いが立ちこめているようだ。"),
    Music(30, nullptr), ClearScreen(), Sound(kSnd<"063">), Backdrop(kBac<"ha010000">), Wait(10, 10, kTrs<"5">),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"目の前に、", u"黒貴族の城の幻が浮かび上がった。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"029">), FigureByCode<Cast::kRaoul, 30>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    Music(30, kMus<"05">), ChoicePrompt(), Choose(u"scr/0050.txt(3217)", u"受けて立つ", u"逃げる"), Branch(Guardian::Fight, Guardian::Flee), Goto(Guardian::Duel),

    Label(Guardian::Flee),
    Sound(kSnd<"010">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……だめ、今のわたしでは敵わない。", u"逃げましょう！"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kBlackNobleShadow>(u"ククク……逃げるがいい。", u"いつでも待っているぞ。"),
    FadeOutScene(), Check(),
    Call(kFlightScene),
    Return(),

    Label(Guardian::Fight),
    Sound(kSnd<"027">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"受けて立つわ！"), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"王女は剣を抜き、", u"守護者に向かって構えた。"),
    Label(Guardian::Duel),
    Call(kFight8)
);

// Floor 8 retry at progress 15: the screen is cleared a second time before the figure is placed,
// and narration announces the shadow.
constexpr auto kFloor8Retry = Steps(
    ClearScreen(), Music(30, nullptr), Backdrop(kBac<"hc000700">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は再び、", u"血の匂いの立ちこめる広間へ降り立った。"),
    Music(30, nullptr), ClearScreen(), Sound(kSnd<"063">), Backdrop(kBac<"ha010000">), FigureByCode<Cast::kRaoul, 30>(Layer::Figure2),
    Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"黒貴族の影が、", u"闇の中から姿を現した。"),
    Call(kRefight8)
);

// Floor 9 first entry: progress 16 becomes 17, the last room value. It opens with the alternate
// fade, the one the flight scene also uses.
constexpr auto kFloor9First = Steps(
    AddVar(VarLabyrinthProgress, 1), Music(30, nullptr), FadeOutSceneAlt(), Check(), TextWindow(),
    Backdrop(kBac<"hc000900">), Sound(kSnd<"058">), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"長い、長い階段の果てに、", u"王女はついに最深部へたどり着いた。"),
    Speaks<Cast::kNarration>(u"そこは、玉座の間にも似た", u"荘厳な広間だった。"),
    Sound(kSnd<"004">), Pause(30), Sound(kSnd<"017">),
    HideTextWindow(), Transition(0), FigureByCode<Cast::kKnightKingSpirit, 31>(Layer::Figure2), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kKnightKing>(u"よくぞここまで来た、我が血を継ぐ者よ。"),
    Speaks<Cast::kKnightKing>(u"我こそは、この国を興せし騎士王。"),
    Speaks<Cast::kKnightKing>(u"この迷宮は、王たる者を見極めるために", u"我が遺したもの。"),
    Speaks<Cast::kKnightKing>(u"我を打ち倒した者を、", u"我は王と認めよう。"),
    Sound(kSnd<"027">),
    Speaks<Cast::kKnightKing>(u"されど、心せよ。", u"王と認められた者は、王として生きねばならぬ。"),
    Speaks<Cast::kKnightKing>(u"その重荷を、", u"生涯背負い続けねばならぬのだ。"),
    Speaks<Cast::kKnightKing>(u"その覚悟があるならば、", u"剣を取るがよい！"),
    Music(30, kMus<"05">), ChoicePrompt(), Choose(u"scr/0050.txt(3603)", u"受けて立つ", u"逃げる"), Branch(Guardian::Fight, Guardian::Flee), Goto(Guardian::Duel),

    Label(Guardian::Flee),
    Sound(kSnd<"010">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……だめ、今のわたしでは敵わない。", u"逃げましょう！"),
    Speaks<Cast::kKnightKing>(u"……それもまた、ひとつの答え。", u"覚悟が定まったなら、", u"いつでも来るがよい。"),
    FadeOutScene(), Check(),
    Call(kFlightScene),
    Return(),

    Label(Guardian::Fight),
    Sound(kSnd<"027">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"受けて立つわ！"), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"王女は剣を抜き、", u"守護者に向かって構えた。"),
    Label(Guardian::Duel),
    Call(kFight9)
);

// Floor 9 retry at progress 17. A win here leads to the ending through FightGuardian, and no scene
// in this file raises the progress past 17, so the secret-room value 18 is never written in this
// file.
constexpr auto kFloor9Retry = Steps(
    ClearScreen(), Music(30, nullptr), Backdrop(kBac<"hc000900">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は再び、", u"騎士王の前に立った。"),
    HideTextWindow(), Transition(0), Music(30, kMus<"05">), FigureByCode<Cast::kKnightKingSpirit, 31>(Layer::Figure2), Wait(10, 10, kTrs<"5">), Sound(kSnd<"027">),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kKnightKing>(u"覚悟は定まったか。", u"ならば、剣を取るがよい！"),
    Call(kRefight9)
);

// clang-format on

// The rooms by progress value.
constexpr SceneDef kRooms[] = {
    Scene<kFloor1First>(u"LabyrinthFloor1"),
    Scene<kFloor1Retry>(u"LabyrinthFloor1Retry"),
    Scene<kFloor2First>(u"LabyrinthFloor2"),
    Scene<kFloor2Retry>(u"LabyrinthFloor2Retry"),
    Scene<kFloor3First>(u"LabyrinthFloor3"),
    Scene<kFloor3Retry>(u"LabyrinthFloor3Retry"),
    Scene<kFloor4First>(u"LabyrinthFloor4"),
    Scene<kFloor4Retry>(u"LabyrinthFloor4Retry"),
    Scene<kFloor5First>(u"LabyrinthFloor5"),
    Scene<kFloor5Retry>(u"LabyrinthFloor5Retry"),
    Scene<kFloor6First>(u"LabyrinthFloor6"),
    Scene<kFloor6Retry>(u"LabyrinthFloor6Retry"),
    Scene<kFloor7First>(u"LabyrinthFloor7"),
    Scene<kFloor7Retry>(u"LabyrinthFloor7Retry"),
    Scene<kFloor8First>(u"LabyrinthFloor8"),
    Scene<kFloor8Retry>(u"LabyrinthFloor8Retry"),
    Scene<kFloor9First>(u"LabyrinthFloor9"),
    Scene<kFloor9Retry>(u"LabyrinthFloor9Retry"),
};

// Plays rooms one after another until one of them ends the visit. Each room reads its place from
// the progress variable and reports through LabyrinthOutcome.
int RunLabyrinth(SceneScript& s)
{
    SceneStage* drama = s.Drama;
    while (CanContinue(s))
    {
        // The outcome is reset on every pass, so a value left by the previous room can never end
        // or turn back the next one.
        s.LabyrinthOutcome() = 0;
        int progress = ReadVar(s, VarLabyrinthProgress);
        // A progress value below 0 or above 18 is reported and stops the run with 0 before any
        // room is indexed.
        if (progress < 0 || progress > kSecretRoomProgress)
        {
            drama->ReportScriptError(u"scr/0050.txt(48)");
            return 0;
        }
        // Progress 0 to 17 indexes kRooms directly; 7, for example, is 2(4-1)+1, so it plays
        // kFloor4Retry. At 18, the scene named Scr91xxStrollSecretRoom runs if FindScene finds it.
        if (progress <= kLastProgress)
            RunScene(s, Picked<kRooms>()[progress]);
        else if (const SceneDef* secretRoom = FindScene(u"Scr91xxStrollSecretRoom"))
            RunScene(s, *secretRoom);
        // Game over is tested first, because the death scene writes no outcome.
        if (ReadVar(s, VarGameOver) == 1)
            return 1;
        // A turn-back ends the run with the return scene, and that scene's result is returned.
        if (s.LabyrinthOutcome() == kTurnBack)
            return RunScene(s, Picked<kReturnScene>());
        // Flight, defeat and a missing ending all end the run here. An outcome of 0 falls through,
        // and the next pass reads the progress that the room has just raised.
        if (s.LabyrinthOutcome() == kVisitOver)
            return 1;
    }
    // Reached only when CanContinue fails at the top of a pass, which includes a room that
    // returned early for the same reason.
    return 0;
}

} // namespace

// Returns every scene of this file that can be reached by name: RunLabyrinth, the four closing
// scenes, the 18 rooms and the 8 victory scenes, 31 in all. The array is built once, on the first
// call, by a function-local static, and the span views that static storage, so it stays valid for
// the rest of the program.
std::span<const SceneDef> LabyrinthScenes()
{
    // RunLabyrinth is wrapped as a scene function here, so it is registered like the step scenes;
    // the four closing scenes follow it.
    static constexpr SceneDef kNamed[] = {
        SceneFunction(u"RunLabyrinth", &RunLabyrinth),
        kReturnScene,
        kFlightScene,
        kDefeatScene,
        kDeathScene,
    };
    // Copies the three groups in a fixed order: named scenes first, then rooms in progress order,
    // then victories in floor order.
    static const auto kAll = []
    {
        // The size is the sum of the three source arrays, 5 + 18 + 8 = 31.
        std::array<SceneDef, std::size(kNamed) + std::size(kRooms) + std::size(kVictoryScenes)> all {};
        // at counts up through all three loops and ends at 31, equal to the array size, so every
        // slot is filled exactly once.
        std::size_t at = 0;
        for (const SceneDef& scene : kNamed)
            all[at++] = scene;
        for (const SceneDef& scene : kRooms)
            all[at++] = scene;
        for (const SceneDef& scene : kVictoryScenes)
            all[at++] = scene;
        return all;
    }();
    // The std::array converts to a span over its 31 elements, with no copy made at this point.
    return kAll;
}

} // namespace GTav
