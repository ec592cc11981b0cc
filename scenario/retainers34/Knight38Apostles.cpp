// Knight 38's fights with two of the black noble's apostles: the eternal
// apostle who calls him out from a tavern, and the apostle of ruin behind
// the werewolf that killed a merchant. His prowess and his wound decide each
// fight; a fall takes him out of play, a win raises the princess's affinity.
// A gallery replay plays the winning course and writes nothing.
#include "cast/Cast.h"
#include "interfaces/IGTavData.h"
#include "scenario/retainers34/Knight38Stage.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"

namespace GTav
{

namespace
{

using namespace Knight38Stage;

// clang-format off
constexpr auto kRuinInquiry = Steps(
    Music(0, kMus<"03">), ClearScreen(), Backdrop(kPlainBackdrop), Wait(0, 0), Backdrop(kBac<"ha030000">), Wait(20, 30),
    TextWindow(),
    CastFace<Cast::kVillagerB, 0, 1>(), Speaks<Cast::kVillagerB>(u"聞いたか？", u"また出たらしいぞ。"),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuard>(u"静かにしろ。", u"むやみに騒ぐと、皆が怯える。"),
    CastFace<Cast::kVillagerA, 0, 1>(), Speaks<Cast::kVillagerA>(u"でも衛兵さん、", u"行商人が食い殺されたって本当かい？"),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuard>(u"……ああ。", u"街道の外れで、無残な姿でな。"),
    Sound(kSnd<"008">),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"その話、詳しく聞かせてもらえんか。"),
    Sound(nullptr), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuard>(u"あ、あなたは……セドリック様！"),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"行商人が殺されたそうじゃな。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuard>(u"はい。", u"昨夜のことです。"),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuard>(u"体じゅうに、獣の爪痕が", u"残っておりました。"),
    CastFace<Cast::kVillagerA, 0, 1>(), Speaks<Cast::kVillagerA>(u"狼の仕業じゃないかって話だ。"),
    CastFace<Cast::kVillagerB, 0, 1>(), Speaks<Cast::kVillagerB>(u"狼なもんか。", u"あれは人狼だよ。"),
    CastFace<Cast::kVillagerA, 0, 1>(), Speaks<Cast::kVillagerA>(u"よせよ、人狼なんて", u"おとぎ話じゃないか。"),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"……いや、そうとも限らん。"),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"黒貴族が目覚めてから、", u"闇の眷属どもも動き出しておる。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuard>(u"では、本当に人狼が……？"),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"足跡は残っておったか。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuard>(u"はい。", u"人とも獣ともつかぬ、大きな足跡が。"),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuard>(u"森のほうへ続いておりました。"),
    FigureByCode<Cast::kCedric, 1441>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"ふむ……。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    CastFace<Cast::kVillagerB, 0, 1>(), Speaks<Cast::kVillagerB>(u"そういや、満月の晩には", u"森から遠吠えが聞こえるって。"),
    CastFace<Cast::kVillagerA, 0, 1>(), Speaks<Cast::kVillagerA>(u"今夜が、その満月だぞ。"),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"ならば、今夜のうちに片をつけねばな。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuard>(u"お一人で行かれるのですか！？"),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"兵を連れて行けば、", u"かえって犠牲が増える。"),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"年寄り一人のほうが、身軽でよいわい。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuard>(u"……せめて、森の入口まで", u"ご案内いたします。"),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"かたじけない。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    CastFace<Cast::kVillagerA, 0, 1>(), Speaks<Cast::kVillagerA>(u"セドリック様、気をつけて。"),
    CastFace<Cast::kVillagerB, 0, 1>(), Speaks<Cast::kVillagerB>(u"村の英雄が帰ってこないなんて、", u"ごめんだからな。"));

// Picks up directly from the inquiry, which has no EndScene step, so the inquiry's stage carries
// in. It then clears the screen for new music and a new backdrop, brings in the werewolf and Garm,
// and plays three Flash steps with the text window hidden around them. Garm's face stays kGarm
// throughout, but once he names himself his lines are spoken as kRuinApostle. It also ends without
// EndScene, on Cedric's line, because the fight function chooses what follows: strike or struggle.
constexpr auto kRuinEncounter = Steps(
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), WindowWithFace(),
    Speaks<Cast::kCedric>(u"……ここが、その森か。"),
    Music(0, kMus<"13">), ClearScreen(), Sound(kSnd<"046">), Backdrop(kBac<"ha190100">), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Wait(10, 30, kTrs<"2">), Sound(kSnd<"058">),
    TextWindow(),
    FigureByCode<Cast::kCedric, 1441>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"……気配がする。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kUnknownVoice>(u"グルルル……。"),
    Sound(kSnd<"043">), ClearLayer(Layer::Face), Speaks<Cast::kUnknownVoice>(u"ウオオオオン！"),
    Transition(30, kTrs<"5">), Pause(30),
    CastFace<Cast::kWerewolf, 0, 1>(), Speaks<Cast::kWerewolf>(u"ジジイ……一人で来たのか。"),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"貴様が、行商人を殺した人狼か。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), CastFace<Cast::kWerewolf, 0, 1>(), Speaks<Cast::kWerewolf>(u"腹が減っていたんでな。"),
    FigureByCode<Cast::kCedric, 1441>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"許せんな。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), CastFace<Cast::kGarm, 0, 1>(), Speaks<Cast::kGarm>(u"下がれ、犬。"),
    CastFace<Cast::kWerewolf, 0, 1>(), Speaks<Cast::kWerewolf>(u"ガ、ガルム様……！"),
    CastFace<Cast::kGarm, 0, 1>(), Speaks<Cast::kGarm>(u"その老いぼれは、俺の獲物だ。"),
    Music(0, kMus<"05">),
    CastFace<Cast::kGarm, 0, 1>(), Speaks<Cast::kGarm>(u"セドリック……", u"黒衣の王を討った男。"),
    CastFace<Cast::kGarm, 0, 1>(), Speaks<Cast::kGarm>(u"貴様の首を、", u"王への手土産にしてくれよう。"),
    Sound(kSnd<"044">),
    CastFace<Cast::kGarm, 0, 1>(), Speaks<Cast::kRuinApostle>(u"俺こそが、破滅の使徒ガルム！"),
    CastFace<Cast::kGarm, 0, 1>(), Speaks<Cast::kRuinApostle>(u"貴様に、破滅をくれてやる！"),
    HideTextWindow(),
    Flash(kBac<"hb020002">, kSnd<"006">, 10),
    Flash(kBac<"hb050001">, kSnd<"015">, 10),
    Flash(kBac<"hb000003">, kSnd<"018">, 20),
    TextWindow(),
    FigureByCode<Cast::kCedric, 1421>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"ぐっ……速い！"),
    FigureByCode<Cast::kCedric, 1020>(Layer::Figure2), CastFace<Cast::kGarm, 0, 1>(), Speaks<Cast::kRuinApostle>(u"どうした、英雄。", u"その程度か！"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"……まだじゃ。"));

// The short middle piece of the clean course. It runs only when the fight function finds a prowess
// of 4900 or more, or in a gallery replay. It resets the text window and clears the face layer
// itself, so it does not rely on the face the encounter left. It ends without EndScene so the
// victory follows on the same stage.
constexpr auto kRuinStrike = Steps(
    FigureByCode<Cast::kCedric, 1231>(Layer::Figure2), TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kCedric>(u"見切ったわ！"));

// Shared by two courses. In the losing one, kRuinDefeat follows; in the hard win for prowess 4000
// to 4899, kRuinVictory follows. For that reason it holds no state writes and no EndScene, and
// ends on Garm's call for the finish, which either following piece answers.
constexpr auto kRuinStruggle = Steps(
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kCedric>(u"ぬうっ……！"),
    Flash(kBac<"hb050001">, kSnd<"006">, 10), FigureByCode<Cast::kCedric, 1021>(Layer::Figure2), Wait(20, 20, kTrs<"6">),
    FigureByCode<Cast::kCedric, 1020>(Layer::Figure2), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kRuinApostle>(u"ハハハ！", u"老いたな、英雄！"),
    Overlay(kBac<"hb080002">), Sound(kSnd<"030">), FigureByCode<Cast::kCedric, 1421>(Layer::Figure2), Wait(0, 20),
    ClearLayer(Layer::Face),
    Speaks<Cast::kCedric>(u"ぐはっ……！"),
    FigureByCode<Cast::kCedric, 1020>(Layer::Figure2), CastFace<Cast::kGarm, 0, 1>(), Sound(kSnd<"044">),
    Speaks<Cast::kRuinApostle>(u"終わりだ！"));

// The only ruin piece that writes state. After Cedric's figure is cleared from Figure2, it calls
// SetCondition with 38 and 2, sets VarExit38 to 1 and traces kSceneChoice as 1; these are the
// writes that take him out of play. The replay list leaves it out, so it runs only outside replay.
// It has no EndScene step and leaves the close to the EndScene(s) call after it.
constexpr auto kRuinDefeat = Steps(
    Music(0, nullptr), Overlay(kBac<"hb050002">), Sound(kSnd<"015">), FigureByCode<Cast::kCedric, 1421>(Layer::Figure2), Wait(0, 20),
    TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kCedric>(u"……無念……。"),
    HideTextWindow(), Wait(0, 0), ClearLayer(Layer::Figure2), Sound(kSnd<"020">), Wait(20, 30),
    TextWindow(), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kRuinApostle>(u"フン……英雄も、", u"老いればただの骨よ。"),
    Speaks<Cast::kRuinApostle>(u"黒衣の王に、よい知らせができる。"),
    Speaks<Cast::kRuinApostle>(u"ハハハハハ！"),
    SetCondition(38, 2), SetVar(VarExit38, 1), SetTrace(CGTavScr::kSceneChoice, 1));

// The closing piece of every winning course, replay included. It holds no state writes; the
// affinity raise is done in code after it runs, which lets the gallery replay play it unchanged.
// After the fight it cuts to the regent's audience, then ends with a fade-out and its own EndScene
// step.
constexpr auto kRuinVictory = Steps(
    Backdrop(kBac<"ha190100">), Overlay(kBac<"hb050002">), Sound(kSnd<"007">), Wait(0, 10),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Wait(20, 20, kTrs<"4">), ClearLayer(Layer::Figure2), Wait(20, 20, kTrs<"8">),
    TextWindow(), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kRuinApostle>(u"どこだ……！", u"川に落ちたか、老いぼれ！"),
    HideTextWindow(), Overlay(kBac<"hb000003">), Sound(kSnd<"060">), Wait(0, 30),
    TextWindow(), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kRuinApostle>(u"……な、に……？"),
    Sound(kSnd<"045">),
    Speaks<Cast::kRuinApostle>(u"ぐ、おおお……！", u"いつの間に……！"),
    Speaks<Cast::kRuinApostle>(u"この俺が……人間ごときに……！"),
    Music(0, nullptr), Sound(kSnd<"020">), Wait(20, 30, kTrs<"8">),
    FaceByCode<Cast::kCedric, 1001>(),
    Speaks<Cast::kCedric>(u"……川の中から、", u"背を取らせてもろうた。"),
    Speaks<Cast::kCedric>(u"年寄りは、ずるいものでな。"),
    Speaks<Cast::kCedric>(u"……ふう。", u"さすがに、骨身にこたえたわい。"),
    Speaks<Cast::kCedric>(u"じゃが、これで村も安心じゃろう。"),
    Music(0, kMus<"06">), ClearScreen(), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Wait(20, 20),
    WindowWithFace(),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"セドリック殿、よくぞご無事で。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"人狼を従えた使徒がおりましてな。", u"どうにか、討ち果たしました。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"破滅の使徒……。", u"黒貴族の手の者か。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"あやつ、死に際に申しておりました。"),
    Speaks<Cast::kCedric>(u"黒衣の王は、", u"黒曜城にてお待ちだ、と。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"黒曜城……。", u"あの地は、深い霧に閉ざされておる。"),
    Speaks<Cast::kRegent>(u"城への道は、誰も知らぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"ならば、わしが探してまいりましょう。"),
    Speaks<Cast::kCedric>(u"ラウルの領地をくまなく歩けば、", u"道は必ず見つかりますわい。"),
    Sound(kSnd<"013">), FadeOutScene(), EndScene());
// clang-format on

constexpr SceneDef kRuinInquiryScene = Scene<kRuinInquiry>(u"Scr70xxRuinApostleInquiry");
// Each piece is wrapped in its own named SceneDef. The fight function can then run it, through
// Picked<> or directly in a replay, and kScenes can list it under its own name.
constexpr SceneDef kRuinEncounterScene = Scene<kRuinEncounter>(u"Scr70xxRuinApostleEncounter");
constexpr SceneDef kRuinStrikeScene = Scene<kRuinStrike>(u"Scr70xxRuinApostleStrike");
constexpr SceneDef kRuinStruggleScene = Scene<kRuinStruggle>(u"Scr70xxRuinApostleStruggle");
constexpr SceneDef kRuinDefeatScene = Scene<kRuinDefeat>(u"Scr70xxRuinApostleDefeat");
constexpr SceneDef kRuinVictoryScene = Scene<kRuinVictory>(u"Scr70xxRuinApostleVictory");

// The click that opens both fights' course, answering whether to go on.
int OpeningClick(SceneScript& s)
{
    // A single WaitPage(0) step. Being static constexpr, the array has static storage and nothing
    // is built per call.
    static constexpr Step kClick[] = { WaitPage(0) };
    // Replay mode is latched here from the data's IsFunMode before either fight reads it. Every
    // later branch reads this value: the replay lists and the guards on AddUnitStat. ReplayMode()
    // is assignable, so the write stays on the script for the rest of the call.
    s.ReplayMode() = s.Data->IsFunMode();
    // Returns what RunSteps gives for the click. Both fight functions treat 0 as a stop and return
    // 0 at once, playing no fight and writing nothing.
    return RunSteps(s, kClick, u"Knight38ApostleFight");
}

// The apostle of ruin: the course follows his wound and prowess; a replay
// plays the clean victory and reads and writes nothing. The pieces are
// played whatever the one before answered (each stops at its first check).
int Scr70xxRuinApostle(SceneScript& s)
{
    // Nothing in this fight plays before the click, so a 0 here leaves every variable untouched.
    if (!OpeningClick(s))
        return 0;
    // Replay takes priority over the unit's real state: there is no Unit lookup and no prowess or
    // wound check.
    if (s.ReplayMode() != 0)
    {
        // Runs the clean course in order: inquiry, encounter, strike, victory. Each SceneDef is
        // passed straight to RunScene rather than through Picked<>. The defeat piece, the stamina
        // cost and the stat gain are all skipped.
        for (const SceneDef* piece :
            { &kRuinInquiryScene, &kRuinEncounterScene, &kRuinStrikeScene, &kRuinVictoryScene })
            RunScene(s, *piece);
        // The replay ends here, so the code below always runs with ReplayMode() at 0.
        return EndScene(s);
    }
    // Unit(38) may return null; every use below checks cedric first.
    IGTavData::IUnit* cedric = s.Data->Unit(38);
    // Prowess is kept in Result() so the checks below read it there. A missing unit counts as 0,
    // which is under 4000 and so sends the fight to the losing course.
    s.Result() = cedric ? cedric->GetProwess() : 0;
    // A missing unit counts as not wounded, but its prowess of 0 already decides the course.
    const bool wounded = cedric && cedric->IsWounded() != 0;
    // The inquiry and the encounter play in every course outside replay, before the outcome is
    // chosen.
    RunScene(s, Picked<kRuinInquiryScene>());
    RunScene(s, Picked<kRuinEncounterScene>());
    // Either a wound or low prowess loses the fight. For example, prowess 3999 unwounded loses,
    // and prowess 5000 wounded loses too.
    if (wounded || s.Result() < 4000)
    {
        // Here the struggle leads into defeat; the same piece is reused for the hard win below.
        RunScene(s, Picked<kRuinStruggleScene>());
        RunScene(s, Picked<kRuinDefeatScene>());
        // Returns before the victory, the stamina cost and the stat gain, so a loss skips all
        // three.
        return EndScene(s);
    }
    // Reached only unwounded with prowess 4000 or more. A prowess of 4900 and up wins cleanly;
    // 4000 to 4899 wins after a struggle. For example, 4950 plays the strike and 4500 plays the
    // struggle.
    const bool clean = s.Result() >= 4900;
    // Only the middle piece differs between the two wins; the victory after it is the same.
    RunScene(s, clean ? Picked<kRuinStrikeScene>() : Picked<kRuinStruggleScene>());
    RunScene(s, Picked<kRuinVictoryScene>());
    // A hard win costs 3 stamina through SpendStamina; a clean win costs none.
    if (!clean && cedric)
        cedric->SpendStamina(3);
    // Adds 1500 through AddUnitStat with 1 and 38, the raise the header describes for a win.
    // ReplayMode() is 0 on this path because the replay branch returned earlier.
    if (s.ReplayMode() == 0)
        AddUnitStat(s, 1, 38, 1500);
    // The value EndScene(s) returns is the function's result, as on each other path; the victory's
    // own EndScene step has already run by now.
    return EndScene(s);
}

// clang-format off
constexpr auto kEternalChallenge = Steps(
    Music(0, kMus<"04">), ClearScreen(), Backdrop(kPlainBackdrop), Backdrop(kBac<"ha300200">), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), Wait(20, 30),
    TextWindow(),
    FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), CastFace<Cast::kWaitress, 0, 1>(), Speaks<Cast::kWaitress>(u"いらっしゃいませ！", u"あら、セドリック様。"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"いつもの葡萄酒を、一杯もらおうか。"),
    FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    CastFace<Cast::kWaitress, 0, 1>(), Speaks<Cast::kWaitress>(u"はい、ただいま。"),
    CastFace<Cast::kWaitress, 0, 1>(), Speaks<Cast::kWaitress>(u"そういえば、さっきから奥の席の方が", u"セドリック様のことを……。"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"わしのことを？"),
    FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kHoodedChallenger>(u"……セドリックだな。"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"いかにも。", u"お前さんは？"),
    FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kHoodedChallenger>(u"名乗るほどの者ではない。"),
    FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kHoodedChallenger>(u"町外れの丘で待つ。", u"老いぼれでなければ、来るがいい。"),
    CastFace<Cast::kWaitress, 0, 1>(), Speaks<Cast::kWaitress>(u"な、なんだか怖い人……。"),
    Music(30, nullptr), FadeOutScene(), Backdrop(kBac<"ha040000">), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Sound(kSnd<"031">), Wait(20, 20),
    TextWindow(),
    FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kHoodedChallenger>(u"来たか。"),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"年寄りを夜中に呼び出すとは、", u"礼儀を知らんのう。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kHoodedChallenger>(u"礼儀など、死にゆく者には不要だ。"),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"ほう……", u"死にゆくのは、どちらかな。"),
    Music(0, kMus<"05">), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kHoodedChallenger>(u"ふ……。", u"では、顔を見せてやろう。"),
    FigureByCode<Cast::kCedric, 1441>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"……その気配、人ではないな。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kHoodedChallenger>(u"我は、黒衣の王の使徒。"),
    FigureByCode<Cast::kCedric, 1441>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"ラウルの手の者か。"),
    Sound(kSnd<"014">), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Wait(20, 30, kTrs<"6">),
    CastFace<Cast::kGrom, 0, 1>(), Speaks<Cast::kEternalApostle>(u"我こそは、永劫の使徒。"),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"永劫、とな。", u"大きく出たものじゃ。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    CastFace<Cast::kGrom, 0, 1>(), Speaks<Cast::kEternalApostle>(u"我は死なぬ。", u"何度斬られようと、蘇る。"),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"ならば、蘇る気も失せるほど", u"斬ってやるわい。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), CastFace<Cast::kGrom, 0, 1>(),
    Overlay(kBac<"hb020001">), Sound(kSnd<"006">), Line<Cast::kEternalApostle>(u"受けよ！"), Wait(0, 10),
    Overlay(kBac<"hb020002">), Sound(kSnd<"007">), Line<Cast::kEternalApostle>(u"永劫の刃を！"), Wait(0, 10),
    Overlay(kBac<"hb000003">), Transition(0), Sound(kSnd<"018">),
    Speaks<Cast::kEternalApostle>(u"永劫の刃を！").In(20),
    FigureByCode<Cast::kCedric, 1231>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kCedric>(u"……ぬるいわ。"));

// Used for the winning course and for the whole of the replay. It has an EndScene step in the
// middle, after Cedric's last line, then goes on to a second stretch: Raoul hears of the defeat,
// and the mystic apostle, shown with kViola's face, proposes the next attack. It holds no state
// writes; the function adds the affinity raise after it, so a replay can play it unchanged.
constexpr auto kEternalVictory = Steps(
    TextWindow(),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"どうした、永劫の使徒とやら。"),
    FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), CastFace<Cast::kGrom, 0, 1>(), Speaks<Cast::kEternalApostle>(u"ぐっ……なぜだ……", u"なぜ、傷が塞がらぬ……！"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"蘇るなら、", u"蘇る前に斬ればよいだけのこと。"),
    Flash(kBac<"hb030003">, kSnd<"015">, 20),
    FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), CastFace<Cast::kGrom, 0, 1>(), Speaks<Cast::kEternalApostle>(u"馬鹿な……！"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"四十年前にも、", u"お前のような輩と戦うたわい。"),
    FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), CastFace<Cast::kGrom, 0, 1>(), Speaks<Cast::kEternalApostle>(u"おのれ、老いぼれ！"),
    Flash(kBac<"hb030003">, kSnd<"015">, 20),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"剣とは、", u"長く振るうほど冴えるものよ。"),
    FigureByCode<Cast::kCedric, 1231>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"老いぼれと侮ったのが、", u"お前さんの運の尽きじゃ。"),
    FigureByCode<Cast::kCedric, 1231>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"これで、しまいじゃ！"),
    Overlay(kBac<"hb020003">), Sound(kSnd<"018">),
    FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), CastFace<Cast::kGrom, 0, 1>(), Speaks<Cast::kEternalApostle>(u"が……はっ……。"),
    CastFace<Cast::kGrom, 0, 1>(), Speaks<Cast::kEternalApostle>(u"永劫の……我が……。"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"永劫などというものは、", u"この世にはないのじゃよ。"),
    FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), CastFace<Cast::kGrom, 0, 1>(), Speaks<Cast::kEternalApostle>(u"……王よ……", u"お許し……を……。"),
    FigureByCode<Cast::kCedric, 1431>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"……眠れ。"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"ラウルに伝えよ。", u"セドリックは、まだ剣を握れるとな。"),
    Sound(kSnd<"023">), Wait(0, 20), Sound(kSnd<"020">), Wait(20, 30, kTrs<"8">),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"……ふう。", u"さすがに、年寄りには堪えるわい。"),
    EndScene(),
    Music(0, kMus<"13">), Backdrop(kBac<"ha010000">), Wait(10, 20),
    ClearScreen(), Backdrop(kBac<"ha072000">), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), Wait(10, 30, kTrs<"6">),
    TextWindow(), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(u"……永劫の使徒が、敗れたか。"),
    Sound(kSnd<"025">), Wait(20, 30, kTrs<"8">),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kViola, 0, 1>(), Speaks<Cast::kMysticApostle>(u"ふふ……さすがは英雄さま。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"あの男、まだ衰えてはおらぬ。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kViola, 0, 1>(), Speaks<Cast::kMysticApostle>(u"次は、わたくしに", u"お任せくださいな。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"お前か。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kViola, 0, 1>(), Speaks<Cast::kMysticApostle>(u"剣で勝てぬなら、", u"心を折ればよいのですわ。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"……好きにしろ。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kViola, 0, 1>(), Speaks<Cast::kMysticApostle>(u"あの方の一番つらい夜を、", u"もう一度見せてさしあげますわ。"),
    FigureByCode<Cast::kRaoul, 131>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"あの夜を、か。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kViola, 0, 1>(), Speaks<Cast::kMysticApostle>(u"ええ。", u"ふふふ……。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"……セドリック。", u"お前は、どこまで耐えられる。"),
    EndScene());

// The losing course, played only outside replay. Its last steps make the same three writes as the
// ruin defeat: SetCondition with 38 and 2, VarExit38 set to 1 and kSceneChoice traced as 1. Either
// lost fight therefore takes Cedric out of play the same way. Unlike the ruin defeat, this piece
// carries its own EndScene step.
constexpr auto kEternalDefeat = Steps(
    Sound(kSnd<"049">), Overlay(kBac<"hb040003">),
    FigureByCode<Cast::kCedric, 1020>(Layer::Figure2), TextWindow(), CastFace<Cast::kGrom, 0, 1>(),
    Speaks<Cast::kEternalApostle>(u"無駄だ。", u"我は、永劫。").In(20),
    FigureByCode<Cast::kCedric, 1421>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"ぐ……斬っても、斬っても……！"),
    Sound(kSnd<"057">), Overlay(kBac<"hb080003">), FigureByCode<Cast::kCedric, 1020>(Layer::Figure2), CastFace<Cast::kGrom, 0, 1>(),
    Speaks<Cast::kEternalApostle>(u"老いた体では、", u"永劫には届かぬ。").In(20),
    Music(0, nullptr),
    FigureByCode<Cast::kCedric, 1431>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCedric>(u"……ここまで、か……。"),
    Sound(kSnd<"020">), ClearLayer(Layer::Figure2), Wait(30, 30, kTrs<"8">),
    CastFace<Cast::kGrom, 0, 1>(), Speaks<Cast::kEternalApostle>(u"黒衣の王に、よい土産ができた。"),
    HideTextWindow(), Backdrop(kBac<"ha042000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その夜、老騎士セドリックは", u"帰らぬ人となった。"),
    Speaks<Cast::kNarration>(u"丘の上には、折れた剣だけが", u"残されていたという。"),
    SetCondition(38, 2), SetVar(VarExit38, 1), SetTrace(CGTavScr::kSceneChoice, 1),
    EndScene());
// clang-format on

constexpr SceneDef kEternalChallengeScene = Scene<kEternalChallenge>(u"Scr70xxEternalApostleChallenge");
// The same SceneDef serves both uses: the victory is run directly in replay and through Picked<>
// otherwise.
constexpr SceneDef kEternalVictoryScene = Scene<kEternalVictory>(u"Scr70xxEternalApostleVictory");
// Listed in kScenes under its own name, but run only by the function's losing branch.
constexpr SceneDef kEternalDefeatScene = Scene<kEternalDefeat>(u"Scr70xxEternalApostleDefeat");

// The eternal apostle: the challenge, then the course his prowess and his
// wound decide; a replay plays the victory and writes nothing.
int Scr70xxEternalApostle(SceneScript& s)
{
    // The challenge plays before the click and outside the replay check, so it runs in every call,
    // gallery included. A 0 from the click below still leaves it shown.
    RunScene(s, Picked<kEternalChallengeScene>());
    // Unlike the ruin fight, the click comes after the opening scene, so ReplayMode() is set only
    // now; the challenge above ran before it was set.
    if (!OpeningClick(s))
        return 0;
    // A replay plays only the victory: no Unit lookup, no prowess or wound check and no stat
    // change.
    if (s.ReplayMode() != 0)
    {
        RunScene(s, Picked<kEternalVictoryScene>());
        return EndScene(s);
    }
    // May be null; the check below needs cedric before it reads the wound.
    IGTavData::IUnit* cedric = s.Data->Unit(38);
    // Prowess goes into Result() as in the ruin fight, with 0 for a missing unit.
    s.Result() = cedric ? cedric->GetProwess() : 0;
    // The bar here is 3600, below the ruin fight's 4000, and there is no middle course. For
    // example, 3600 unwounded wins, while 3599, any wound or a missing unit loses.
    if (s.Result() >= 3600 && cedric && cedric->IsWounded() == 0)
    {
        RunScene(s, Picked<kEternalVictoryScene>());
        // The scene is closed first and its result kept, then the stat is added, so the raise
        // lands after EndScene(s) returns; the ruin fight adds its raise before closing.
        const int end = EndScene(s);
        // Always true here, since the replay branch has already returned. Adds the same 1500 as
        // the ruin win.
        if (s.ReplayMode() == 0)
            AddUnitStat(s, 1, 38, 1500);
        // Returns the value EndScene(s) gave, not anything from AddUnitStat.
        return end;
    }
    // Every other case loses: low prowess, a wound or no unit. The defeat piece makes the writes
    // that take Cedric out of play.
    RunScene(s, Picked<kEternalDefeatScene>());
    return EndScene(s);
}

// Both fight functions are registered twice, under their own names and under the names the
// comments say the rules and gallery use. Each pair points at the same function, so either name
// runs the same course. Every piece is also listed under its own name after its function.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr70xxRuinApostle", &Scr70xxRuinApostle),
    // The rules and the gallery call the fight with the apostle of ruin by this name.
    SceneFunction(u"Scr70xxStrangersFall", &Scr70xxRuinApostle),
    kRuinInquiryScene,
    kRuinEncounterScene,
    kRuinStrikeScene,
    kRuinStruggleScene,
    kRuinDefeatScene,
    kRuinVictoryScene,
    SceneFunction(u"Scr70xxEternalApostle", &Scr70xxEternalApostle),
    // The rules and the gallery call the fight with the eternal apostle by this name.
    SceneFunction(u"Scr70xxEternalReed", &Scr70xxEternalApostle),
    kEternalChallengeScene,
    kEternalVictoryScene,
    kEternalDefeatScene,
};

} // namespace

// Hands out all thirteen entries as a read-only view. kScenes has static storage in the unnamed
// namespace, so the span stays valid for the whole run.
std::span<const SceneDef> Knight38ApostleScenes()
{
    // The array converts implicitly to a span of thirteen; an entry added to kScenes appears here
    // with no change.
    return kScenes;
}

} // namespace GTav
