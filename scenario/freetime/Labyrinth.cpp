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

#include "interfaces/GTavState.h"
#include "scenario/cast/CourtCast.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/duel/TrainingDuels.h"
#include "script/kit/SceneRegistry.h"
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
constexpr int VarLabyrinthProgress = 104;
constexpr int kLastProgress = 17;
constexpr int kSecretRoomProgress = 18;
constexpr int kOutcome = CGTavScr::kLabyrinthOutcome;
constexpr int kVisitOver = 1;
constexpr int kTurnBack = 2;

constexpr const char16_t* kNarration = Cast::kNarration.plate;
constexpr const char16_t* kPrincess = Cast::kPrincess.plate;
constexpr const char16_t* kMaid = Cast::kMaid.plate;
constexpr const char16_t* kRegent = Cast::kRegent.plate;
constexpr const char16_t* kUnseen = u"\uFF1F\uFF1F";
constexpr const char16_t* kGatekeeper = Cast::kLabyrinthGatekeeper.plate;
constexpr const char16_t* kStatue = Cast::kHolyKnightStatue.plate;
constexpr const char16_t* kSkeleton = Cast::kSkeletonKnight.plate;
constexpr const char16_t* kBull = Cast::kBronzeBull.plate;
constexpr const char16_t* kBishopPhantom = Cast::kBishopPhantom.plate;
constexpr const char16_t* kNoblePhantom = Cast::kBlackNobleShadow.plate;
constexpr const char16_t* kKnightKing = Cast::kKnightKing.plate;
constexpr const char16_t* kSilence = u"……。";

constexpr const char16_t* kThroneRoom = u"tav/spr/bac/ha070000.spr";
constexpr const char16_t* kBlack = u"tav/spr/bac/hb000100.spr";
constexpr const char16_t* kMask = u"tav/trs/trs5.dds";
constexpr const char16_t* kStrollMusic = u"tav/mus/mus08.mlf";
constexpr const char16_t* kDescentMusic = u"tav/mus/mus13.mlf";
constexpr const char16_t* kBattleMusic = u"tav/mus/mus05.mlf";

constexpr const char16_t* kFloor1 = u"tav/spr/bac/hc000000.spr";
constexpr const char16_t* kFloor2 = u"tav/spr/bac/hc000200.spr";
constexpr const char16_t* kFloor3 = u"tav/spr/bac/hc000100.spr";
constexpr const char16_t* kFloor4 = u"tav/spr/bac/hc000500.spr";
constexpr const char16_t* kFloor5 = u"tav/spr/bac/hc000600.spr";
constexpr const char16_t* kFloor6 = u"tav/spr/bac/hc000800.spr";
constexpr const char16_t* kFloor7 = u"tav/spr/bac/hc000300.spr";
constexpr const char16_t* kFloor8 = u"tav/spr/bac/hc000700.spr";
constexpr const char16_t* kFloor9 = u"tav/spr/bac/hc000900.spr";
constexpr const char16_t* kAssociationVision = u"tav/spr/bac/ha141000.spr";
constexpr const char16_t* kNobleVision = u"tav/spr/bac/ha010000.spr";

constexpr const char16_t* kGatekeeperFigure = u"tav/spr/cha/cf100031.spr";
constexpr const char16_t* kStatue2Figure = u"tav/spr/cha/cf090031.spr";
constexpr const char16_t* kSkeletonFigure = u"tav/spr/cha/cf110031.spr";
constexpr const char16_t* kStatue4Figure = u"tav/spr/cha/cf070031.spr";
constexpr const char16_t* kBullFigure = u"tav/spr/cha/cf043031.spr";
constexpr const char16_t* kStatue6Figure = u"tav/spr/cha/cf080031.spr";
constexpr const char16_t* kBishopFigure = u"tav/spr/cha/ca040030.spr";
constexpr const char16_t* kBishopFigure2 = u"tav/spr/cha/ca041031.spr";
constexpr const char16_t* kNobleFigure = u"tav/spr/cha/ca050030.spr";
constexpr const char16_t* kKnightKingFigure = u"tav/spr/cha/cf050031.spr";

constexpr const char16_t* kEntrySound = u"tav/snd/snd010.wav";
constexpr const char16_t* kDescentSound = u"tav/snd/snd058.wav";
constexpr const char16_t* kBellSound = u"tav/snd/snd062.wav";
constexpr const char16_t* kRoarSound = u"tav/snd/snd044.wav";
constexpr const char16_t* kChallengeSound = u"tav/snd/snd027.wav";
constexpr const char16_t* kRumbleSound = u"tav/snd/snd039.wav";

// The conventions of the rooms: the text hidden, a picture changed plainly
// or through the mask, the music off.
constexpr auto HideText()
{
    return Steps(ClearLayers(Layers(10, 11, 12, 13), true), Transition(0));
}
constexpr Step PlainChange()
{
    return Wait(10, 10);
}
constexpr Step MaskedChange()
{
    return Wait(10, 10, kMask);
}
constexpr Step MusicOff()
{
    return Music(30, nullptr);
}

// ---- The scenes that close a visit ---------------------------------------

constexpr Step kReturn[] = {
    Sound(kEntrySound), FadeOutScene(), Check(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"王女は、無事に迷宮から", u"抜け出すことができた。"),
    ClearScreen(), Transition(0), Music(30, kStrollMusic), Backdrop(kThroneRoom),
    Figure1(u"tav/spr/cha/ca010141.spr"), Figure2(u"tav/spr/cha/ca020020.spr"), TextWindow(), Face(kPrincessFace),
    Page(kMaid, u"姫様！　よくぞご無事で……！", u"ずっと心配していたんですよ！"),
    Figure1(u"tav/spr/cha/ca010040.spr"), Figure2(u"tav/spr/cha/ca020121.spr"),
    Page(kRegent, u"無事のお戻り、何よりでございます。", u"心なしか、以前にも増して", u"威厳を備えられたようにお見受けいたします。"),
    ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), Face(kNarrationFace),
    Page(kNarration, u"こうして、このたびの迷宮探索は終わった。"),
    EndScene(), SetWork(kOutcome, kVisitOver),
};

constexpr Step kFlight[] = {
    Sound(kEntrySound), FadeOutSceneAlt(), Check(),
    Face(kPrincessFace), TextWindow(),
    Page(kNarration, u"王女は必死に逃げた。", u"どこをどう走ったのかもわからない。", u"気がつくと、まぶしい光の中にいた。"),
    ClearScreen(), Transition(0), Music(30, kStrollMusic), Backdrop(kThroneRoom),
    Figure1(u"tav/spr/cha/ca010441.spr"), Figure2(u"tav/spr/cha/ca020020.spr"), TextWindow(), Face(kPrincessFace),
    Page(kMaid, u"姫様、そんなに息を切らして……！", u"いったい何があったんですか！？"),
    Figure1(u"tav/spr/cha/ca010040.spr"), Figure2(u"tav/spr/cha/ca020621.spr"),
    Page(kRegent, u"……ご無事で何よりです。"),
    Figure1(u"tav/spr/cha/ca010241.spr"), Figure2(u"tav/spr/cha/ca020020.spr"),
    Page(kMaid, u"今ごろになって心配するなんて！", u"だから、お一人で行かせるのは反対だったんです！"),
    ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), Face(kNarrationFace),
    Page(kNarration, u"このたびの迷宮探索は、", u"失敗に終わった。"),
    SetWork(kOutcome, kVisitOver),
};

constexpr Step kDefeat[] = {
    ClearScreen(), Transition(0), Music(30, kStrollMusic),
    Backdrop(u"tav/spr/bac/ha071000.spr"), Figure1(u"tav/spr/cha/ca010441.spr"),
    Figure2(u"tav/spr/cha/ca020020.spr"), TextWindow(), Face(kPrincessFace),
    Page(kMaid, u"姫様、姫様！", u"しっかりしてください、目を開けて！"),
    Figure1(u"tav/spr/cha/ca010040.spr"), Figure2(u"tav/spr/cha/ca020621.spr"),
    Page(kRegent, u"落ち着きなさい。", u"ひどくお疲れのご様子だが、", u"お命に別状はない。"),
    ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), Face(kNarrationFace),
    Page(kNarration, u"気がつくと、王女は", u"城の中に戻っていた。"),
    Page(kNarration, u"怪我こそないものの、", u"体はすっかり疲れ果て、", u"しばらくは休まねばならない。"),
    Page(kNarration, u"このたびの迷宮探索は、", u"失敗に終わった。"),
    SetWork(kOutcome, kVisitOver),
};

constexpr Step kDeath[] = {
    Music(30, u"tav/mus/mus04.mlf"), Backdrop(u"tav/spr/bac/hb000200.spr"), Sound(u"tav/snd/snd020.wav"),
    Face(kNarrationFace), TextWindow(),
    Page(kNarration, u"その一撃は、致命の一撃だった。", u"王女が再び立ち上がることは、", u"二度となかった……。"),
    ClearScreen(), Backdrop(u"tav/spr/bac/ib040000.spr"), Transition(30), WaitPage(30),
};

constexpr SceneDef kReturnScene = Scene<kReturn>(u"LabyrinthReturn");
constexpr SceneDef kFlightScene = Scene<kFlight>(u"LabyrinthFlight");
constexpr SceneDef kDefeatScene = Scene<kDefeat>(u"LabyrinthDefeat");
constexpr SceneDef kDeathScene = Scene<kDeath>(u"LabyrinthDeath");

// ---- Victory -------------------------------------------------------------

// After a victory: while the princess still stands she chooses to turn back
// or to go deeper; with no stamina left she must turn back.
int TurnBackOrGoOn(CGTavScr& s, const char16_t* literal)
{
    IGTavDrama* drama = s.Drama;
    const IGTavData::IUnit* princess = s.Data->Unit(kPrincessUnit);
    if (princess && princess->GetStamina() > 0)
    {
        Say1(s, nullptr, nullptr);
        drama->SetSprite(kLayerFace, kPrincessFace);
        drama->SetTransition(0, nullptr, 0.0f);
        int choice = Choose2(s, u"いったん引き返す", u"さらに奥へ進む");
        if (!CanContinue(s))
            return 0;
        if (choice == 0)
            s.LabyrinthOutcome() = kTurnBack;
        else if (choice == 1)
            s.LabyrinthOutcome() = 0;
        else
            drama->ReportScriptError(literal);
        return 1;
    }
    drama->SetSprite(kLayerFace, kNarrationFace);
    Say2(s, kNarration, u"傷が深く、これ以上は進めそうにない。", u"王女は引き返すことにした。");
    drama->SetTransition(0, nullptr, 0.0f);
    drama->WaitClick(kPageWait);
    if (!CanContinue(s))
        return 0;
    s.LabyrinthOutcome() = kTurnBack;
    return 1;
}

constexpr const char16_t* kVictoryLiterals[] = {
    u"", u"scr/0050.txt(910)", u"scr/0050.txt(1280)", u"scr/0050.txt(1647)", u"scr/0050.txt(1943)",
    u"scr/0050.txt(2297)", u"scr/0050.txt(2708)", u"scr/0050.txt(3048)", u"scr/0050.txt(3418)",
};

template <int Floor> int TurnBack(CGTavScr& s)
{
    return TurnBackOrGoOn(s, kVictoryLiterals[Floor]);
}

// The room falls away after the victory on floors 2, 4 and 8.
constexpr auto RoomCollapses()
{
    return Steps(
        Sound(u"tav/snd/snd038.wav"), HideText(), Backdrop(kBlack), MaskedChange(), TextWindow(), Face(kPrincessFace),
        Page(kNarration, u"部屋は跡形もなく消え失せた。", u"残ったのは暗闇と、", u"下へ続く階段だけだった。"));
}
constexpr auto GuardianVanishes(const char16_t* sound)
{
    return Steps(HideText(), Sound(sound), ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), PlainChange(),
        TextWindow(), Face(kNarrationFace));
}

constexpr SceneDef kTurnBack1 = SceneFunction(u"LabyrinthTurnBack1", &TurnBack<1>);
constexpr SceneDef kTurnBack2 = SceneFunction(u"LabyrinthTurnBack2", &TurnBack<2>);
constexpr SceneDef kTurnBack3 = SceneFunction(u"LabyrinthTurnBack3", &TurnBack<3>);
constexpr SceneDef kTurnBack4 = SceneFunction(u"LabyrinthTurnBack4", &TurnBack<4>);
constexpr SceneDef kTurnBack5 = SceneFunction(u"LabyrinthTurnBack5", &TurnBack<5>);
constexpr SceneDef kTurnBack6 = SceneFunction(u"LabyrinthTurnBack6", &TurnBack<6>);
constexpr SceneDef kTurnBack7 = SceneFunction(u"LabyrinthTurnBack7", &TurnBack<7>);
constexpr SceneDef kTurnBack8 = SceneFunction(u"LabyrinthTurnBack8", &TurnBack<8>);

constexpr auto kVictory1 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(), ClearLayer(kLayerFace),
    Page(kGatekeeper, u"グオオオオ……ッ！"),
    GuardianVanishes(u"tav/snd/snd031.wav"),
    Page(kNarration, u"門番の姿は、", u"霧が晴れるように消えていった。"),
    Page(kNarration, u"あとには、何ひとつ", u"残されてはいなかった。"),
    Call(kTurnBack1)
);

constexpr auto kVictory2 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(),
    Page(kStatue, u"……見事なり、王家の娘よ。"),
    GuardianVanishes(kRumbleSound),
    Page(kNarration, u"像はかすかに微笑んだかと思うと、", u"音を立てて砕け散った。"),
    Page(kNarration, u"次の瞬間、", u"激しい揺れが部屋を襲った。"),
    RoomCollapses(),
    Call(kTurnBack2)
);

constexpr auto kVictory3 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(), ClearLayer(kLayerFace),
    Page(kSkeleton, u"オオオオ……ッ！"),
    GuardianVanishes(kRumbleSound),
    Page(kNarration, u"骸骨の騎士は、", u"がらがらと音を立てて崩れ落ちた。"),
    Page(kNarration, u"その骨は、足もとを流れる水に", u"呑まれて消えていった。"),
    Call(kTurnBack3)
);

constexpr auto kVictory4 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(),
    Page(kStatue, u"……その剣、まさしく王の血。", u"我らが待ちわびた者の剣よ。", u"先へ進むがよい。"),
    GuardianVanishes(kRumbleSound),
    Page(kNarration, u"像は、音を立てて砕け散った。"),
    Page(kNarration, u"次の瞬間、", u"激しい揺れが部屋を襲った。"),
    RoomCollapses(),
    Call(kTurnBack4)
);

constexpr auto kVictory5 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(), Sound(kRoarSound),
    Page(kBull, u"ブモォォ……。"),
    GuardianVanishes(kRumbleSound),
    Page(kNarration, u"青銅の牡牛は動きを止め、", u"その場にうずくまった。"),
    Page(kNarration, u"生き物ではない牡牛は、", u"倒れたのではなく、ただ休んでいるだけなのだろう。"),
    Page(kNarration, u"その背後に、", u"下へ続く階段が現れていた。"),
    Call(kTurnBack5)
);

constexpr auto kVictory6 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(),
    Page(kStatue, u"……見事だ。", u"我が剣、もはやそなたには及ばぬ。"),
    Page(kStatue, u"そなたには、騎士王様に", u"お目通りする資格がある。"),
    Page(kStatue, u"だが、まだ早い。", u"この先には、なお試練が待っておる。"),
    Page(kStatue, u"そなた自身の心を映す試練がな。"),
    Page(kStatue, u"それらを越えた先に、", u"騎士王様はおられる。"),
    Page(kStatue, u"行くがよい、王家の娘よ。", u"我が最後の務め、これにて果たしたり。"),
    GuardianVanishes(u"tav/snd/snd051.wav"),
    Page(kNarration, u"聖騎士の像は、", u"溶けるように宙へ消えていった。"),
    Page(kNarration, u"そのあとには、", u"奥へと続く道が開けていた。"),
    Call(kTurnBack6)
);

constexpr auto kVictory7 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(),
    Page(kBishopPhantom, u"……神の御心は、そなたと共にあるのか。"),
    GuardianVanishes(u"tav/snd/snd059.wav"),
    Page(kNarration, u"司教の幻影は、氷の鏡のように", u"ひび割れ、砕け散った。"),
    Call(kTurnBack7)
);

constexpr auto kVictory8 = Steps(
    AddVar(VarLabyrinthProgress, 1),
    TextWindow(),
    Page(kNoblePhantom, u"ククク……また会おう、王家の娘よ。"),
    HideText(), ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), PlainChange(), TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"黒貴族の幻影は、", u"笑みを浮かべたように見えた。"),
    Page(kNarration, u"そして、闇に溶けるように", u"消えていった。"),
    RoomCollapses(),
    Call(kTurnBack8)
);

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
int FightGuardian(CGTavScr& s, int floor, const char16_t* defeatSound)
{
    IGTavDrama* drama = s.Drama;
    RunTrainingDuel(s, 10 - floor);
    if (drama->GetVariable(VarGameOver) == 1)
        return RunScene(s, kDeathScene);
    drama->SetMusic(30, nullptr);
    if (s.Result() <= 1)
    {
        if (floor < 9)
            return RunScene(s, kVictoryScenes[floor - 1]);
        // The last floor's victory is the ending, which ends the game; a
        // build without it ends the visit instead of replaying the floor.
        if (!PlayRoot(s, u"Scr00xxHeroKing"))
            s.LabyrinthOutcome() = kVisitOver;
        return 1;
    }
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    drama->SetSprite(kLayerFace, kPrincessFace);
    drama->SetSound(defeatSound);
    Say1(s, kPrincess, u"きゃあああっ！");
    drama->SetSprite(kLayerEffect, u"tav/spr/bac/hb000202.spr");
    drama->SetTransition(0, nullptr, 0.0f);
    drama->WaitClick(kPageWait);
    if (!CanContinue(s))
        return 0;
    drama->SetMusic(30, nullptr);
    drama->SetSprite(kLayerFace, kNarrationFace);
    Say3(s, kNarration, u"相手の一撃が、王女を打ち倒した。", u"意識が、", u"しだいに遠のいていく……。");
    drama->SetTransition(0, nullptr, 0.0f);
    drama->WaitClick(kPageWait);
    if (!CanContinue(s))
        return 0;
    FadeOutScene(s);
    if (!CanContinue(s))
        return 0;
    return RunScene(s, kDefeatScene);
}

constexpr const char16_t* kSoftDefeat = u"tav/snd/snd056.wav";
constexpr const char16_t* kHardDefeat = u"tav/snd/snd015.wav";

// The defeat sound: the first entries of floors 2 and 4 to 9 and the last
// floor's retry use the harder one.
template <int Floor, bool First> int Fight(CGTavScr& s)
{
    bool hard = (First && Floor != 1 && Floor != 3) || (!First && Floor == 9);
    return FightGuardian(s, Floor, hard ? kHardDefeat : kSoftDefeat);
}

constexpr SceneDef kFight1 = SceneFunction(u"LabyrinthFight1", &Fight<1, true>);
constexpr SceneDef kFight2 = SceneFunction(u"LabyrinthFight2", &Fight<2, true>);
constexpr SceneDef kFight3 = SceneFunction(u"LabyrinthFight3", &Fight<3, true>);
constexpr SceneDef kFight4 = SceneFunction(u"LabyrinthFight4", &Fight<4, true>);
constexpr SceneDef kFight5 = SceneFunction(u"LabyrinthFight5", &Fight<5, true>);
constexpr SceneDef kFight6 = SceneFunction(u"LabyrinthFight6", &Fight<6, true>);
constexpr SceneDef kFight7 = SceneFunction(u"LabyrinthFight7", &Fight<7, true>);
constexpr SceneDef kFight8 = SceneFunction(u"LabyrinthFight8", &Fight<8, true>);
constexpr SceneDef kFight9 = SceneFunction(u"LabyrinthFight9", &Fight<9, true>);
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

// clang-format off
enum : int
{
    kFightLabel = 1,
    kFleeLabel,
    kDuelLabel,
};

// The choice before a guardian: take up its challenge, or flee.
constexpr auto FightOrFlee(const char16_t* literal)
{
    return Steps(
        Music(30, kBattleMusic), ChoicePrompt(),
        Choose(literal, u"受けて立つ", u"逃げる"), Branch(kFightLabel, kFleeLabel), Goto(kDuelLabel));
}
// The princess draws her sword.
constexpr auto DrawsHerSword()
{
    return Steps(
        Sound(kChallengeSound), Face(kPrincessFace), Page(kPrincess, u"受けて立つわ！"), Face(kNarrationFace),
        Page(kNarration, u"王女は剣を抜き、", u"守護者に向かって構えた。"));
}
// The first entry of floors 2 to 9 begins: the progress moves on, the
// descent's music and fade.
constexpr auto Descent()
{
    return Steps(AddVar(VarLabyrinthProgress, 1), Music(30, kDescentMusic), FadeOutScene(), Check(), TextWindow());
}
constexpr auto Flees()
{
    return Steps(Sound(kEntrySound), Face(kPrincessFace), Page(kPrincess, u"……だめ、今のわたしでは敵わない。", u"逃げましょう！"));
}

constexpr auto kFloor1First = Steps(
    SetVar(VarLabyrinthProgress, 1),
    ClearScreen(), Music(30, u"tav/mus/mus03.mlf"), Backdrop(kThroneRoom), Figure1(u"tav/spr/cha/ca010441.spr"),
    Figure2(u"tav/spr/cha/ca020020.spr"), TextWindow(), Face(kPrincessFace),
    Page(kMaid, u"姫様、本当にお一人で行かれるんですか？", u"あの階段の下に何があるのか、誰にもわからないのに。"),
    Page(kMaid, u"危ないと思ったら、", u"すぐに逃げてきてくださいね。約束ですよ！"),
    Figure1(u"tav/spr/cha/ca010040.spr"), Figure2(u"tav/spr/cha/ca020621.spr"),
    Page(kRegent, u"いたずらに不安を煽るものではない。"),
    Page(kRegent, u"姫様が王たる覚悟を示されようというのだ。", u"臣下は黙ってお見送りするものだ。"),
    Figure1(u"tav/spr/cha/ca010241.spr"), Figure2(u"tav/spr/cha/ca020020.spr"),
    Page(kMaid, u"そんなこと言って！", u"姫様に何かあったらどうするんですか！"),
    Page(kMaid, u"摂政様は心配じゃないんですか！？"),
    Figure1(u"tav/spr/cha/ca010040.spr"), Figure2(u"tav/spr/cha/ca020621.spr"),
    Page(kRegent, u"……姫様、どうかご武運を。"),
    MusicOff(), Sound(kEntrySound), FadeOutScene(), Check(), Music(0, kDescentMusic),
    Face(kNarrationFace), TextWindow(),
    Page(kNarration, u"王女は、玉座の下の階段を", u"一人で降りていった。"),
    Page(kNarration, u"どこまでも、どこまでも、", u"階段は続いていく。"),
    Page(kNarration, u"城の下に、これほどの空間が", u"あるはずはないのに。"),
    Page(kNarration, u"やがて、長い階段は終わりを告げた。"),
    HideText(), Backdrop(kFloor1), PlainChange(), Sound(kEntrySound),
    TextWindow(), Face(kPrincessFace),
    Page(kPrincess, u"ここが……迷宮？"),
    HideText(), Sound(kBellSound), Pause(30),
    TextWindow(), Face(kPrincessFace),
    Page(kPrincess, u"鐘の音……？"),
    Sound(kBellSound),
    Backdrop(kBlack), MaskedChange(), HideText(), Backdrop(kFloor1), MaskedChange(),
    Backdrop(kBlack), MaskedChange(), HideText(), Backdrop(kFloor1), MaskedChange(),
    Face(kNarrationFace), TextWindow(),
    Page(kNarration, u"鐘の音が響くたびに、", u"空間が水面のように揺らいだ。"),
    Page(kNarration, u"そして、何かが", u"形を成そうとしていた。"),
    Sound(kBellSound),
    Backdrop(kBlack), MaskedChange(), HideText(), Backdrop(kFloor1), MaskedChange(),
    Backdrop(kBlack), MaskedChange(), HideText(), Backdrop(kFloor1), Figure1(kGatekeeperFigure), MaskedChange(),
    TextWindow(), Sound(kRoarSound),
    Page(kGatekeeper, u"グオオオオオッ！"),
    Face(kNarrationFace),
    Page(kNarration, u"人の形をしてはいるが、", u"それは人ではなかった。"),
    Page(kNarration, u"門番は王女の行く手を阻むように、", u"襲いかかってきた！"),
    FightOrFlee(u"scr/0050.txt(709)"),

    Label(kFleeLabel),
    Flees(),
    Sound(kRoarSound), ClearLayer(kLayerFace),
    Page(kGatekeeper, u"グオオオオッ！"),
    FadeOutScene(), Check(), TextWindow(),
    Page(kGatekeeper, u"グルルルル……。"),
    Face(kNarrationFace),
    Page(kNarration, u"門番の唸り声が、", u"背後から追いかけてくる……。"),
    Call(kFlightScene),
    Return(),

    Label(kFightLabel),
    DrawsHerSword(),
    ClearLayer(kLayerFace), Sound(kRoarSound),
    Page(kGatekeeper, u"グオオオオオッ！"),
    Face(kNarrationFace),
    Page(kNarration, u"激しい戦いが始まった！"),
    Label(kDuelLabel),
    Call(kFight1)
);

constexpr auto kFloor1Retry = Steps(
    ClearScreen(), MusicOff(), Backdrop(kFloor1), PlainChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"王女は再び、", u"迷宮の門へと挑んだ。"),
    Sound(kBellSound),
    Page(kNarration, u"鐘の音が響き、", u"空間が揺らぎはじめる……。"),
    Backdrop(kBlack), MaskedChange(), HideText(), Backdrop(kFloor1), MaskedChange(),
    Backdrop(kBlack), MaskedChange(), HideText(), Backdrop(kFloor1), Figure1(kGatekeeperFigure), MaskedChange(),
    Music(30, kBattleMusic),
    Call(kRefight1)
);

constexpr auto kFloor2First = Steps(
    Descent(), Sound(kDescentSound), Face(kNarrationFace),
    Page(kNarration, u"王女は、さらに深く", u"階段を降りていった。"),
    ClearScreen(), MusicOff(), Backdrop(kFloor2), MaskedChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"そこは、王家の墓所にも似た", u"神聖な広間だった。"),
    Page(kNarration, u"奥には、一体の聖騎士の像が", u"静かに佇んでいる。"),
    HideText(), Sound(kRumbleSound), Figure2(kStatue2Figure), PlainChange(),
    TextWindow(), Face(kPrincessFace),
    Page(kStatue, u"……騎士王の血を引く者か。"),
    Page(kStatue, u"この先へ進みたくば、", u"その剣にて力を示せ。"),
    Sound(kChallengeSound),
    Page(kStatue, u"いざ、参られよ！"),
    FightOrFlee(u"scr/0050.txt(1080)"),

    Label(kFleeLabel),
    Flees(),
    Page(kStatue, u"……力なき者に、用はない。"),
    FadeOutScene(), Check(),
    Call(kFlightScene),
    Return(),

    Label(kFightLabel),
    DrawsHerSword(),
    Label(kDuelLabel),
    Call(kFight2)
);

constexpr auto kFloor2Retry = Steps(
    ClearScreen(), MusicOff(), Backdrop(kFloor2), PlainChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"王女は再び、", u"聖騎士の像の前に立った。"),
    Music(30, kBattleMusic), HideText(), Figure2(kStatue2Figure), PlainChange(), Sound(kChallengeSound),
    TextWindow(), Face(kPrincessFace),
    Page(kStatue, u"また来たか。いざ、参られよ！"),
    Call(kRefight2)
);

constexpr auto kFloor3First = Steps(
    Descent(), Sound(kDescentSound), Face(kNarrationFace),
    Page(kNarration, u"王女は、さらに深く", u"階段を降りていった。"),
    ClearScreen(), MusicOff(), Backdrop(kFloor3), MaskedChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"そこは、夜の墓地のように", u"冷えきった広間だった。"),
    Sound(kBellSound),
    Page(kNarration, u"どこからか鐘の音が響き、", u"足もとを冷たい水が流れていく。"),
    HideText(), Music(30, kBattleMusic), Figure1(kSkeletonFigure), MaskedChange(),
    TextWindow(), Face(kPrincessFace), Sound(kChallengeSound),
    Page(kSkeleton, u"生者ヨ……立チ去レ……！"),
    FightOrFlee(u"scr/0050.txt(1454)"),

    Label(kFleeLabel),
    Flees(),
    Sound(kRoarSound), ClearLayer(kLayerFace),
    Page(kSkeleton, u"逃ガサヌ……！"),
    FadeOutScene(), Check(), TextWindow(),
    Page(kSkeleton, u"……次ハ、逃ガサヌ……。"),
    Face(kNarrationFace),
    Page(kNarration, u"冷たい声が、", u"いつまでも耳に残った……。"),
    Call(kFlightScene),
    Return(),

    Label(kFightLabel),
    DrawsHerSword(),
    ClearLayer(kLayerFace), Sound(kRoarSound),
    Page(kSkeleton, u"オオオオオ……ッ！"),
    Face(kNarrationFace),
    Page(kNarration, u"骸骨の騎士が、", u"錆びた剣を振りかざした！"),
    Label(kDuelLabel),
    Call(kFight3)
);

constexpr auto kFloor3Retry = Steps(
    ClearScreen(), MusicOff(), Backdrop(kFloor3), PlainChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"王女は再び、", u"冷えきった広間へ足を踏み入れた。"),
    Sound(kBellSound),
    Page(kNarration, u"鐘の音が、", u"静かに響きわたる……。"),
    HideText(), Music(30, kBattleMusic), Figure1(kSkeletonFigure), MaskedChange(), Sound(kChallengeSound),
    TextWindow(), Face(kPrincessFace),
    Page(kSkeleton, u"……マタ来タカ、生者ヨ。"),
    Call(kRefight3)
);

constexpr auto kFloor4First = Steps(
    Descent(), Backdrop(kFloor4), Figure2(kStatue4Figure), Face(kNarrationFace),
    Page(kNarration, u"階段を降りきった先には、", u"またしても一体の聖騎士の像が待っていた。"),
    Page(kStatue, u"懐かしき血の匂いよ……。", u"かつても、王家の者がここへ来た。"),
    Page(kStatue, u"その者は力及ばず、", u"ここより先へは進めなかった。"),
    Sound(kChallengeSound),
    Page(kStatue, u"そなたはどうか。", u"その剣にて示すがよい！"),
    FightOrFlee(u"scr/0050.txt(1744)"),

    Label(kFleeLabel),
    Flees(),
    Page(kStatue, u"……やはり、そなたもか。", u"王家の血も、薄れたものよ。", u"出直してくるがよい。"),
    FadeOutScene(), Check(),
    Call(kFlightScene),
    Return(),

    Label(kFightLabel),
    DrawsHerSword(),
    Label(kDuelLabel),
    Call(kFight4)
);

constexpr auto kFloor4Retry = Steps(
    ClearScreen(), Music(30, kDescentMusic), MusicOff(), Backdrop(kFloor4), Figure2(kStatue4Figure), PlainChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"王女は再び、", u"聖騎士の像に挑んだ。"),
    Music(30, kBattleMusic), Sound(kChallengeSound),
    Page(kStatue, u"今度こそ、その剣にて示すがよい！"),
    Call(kRefight4)
);

constexpr auto kFloor5First = Steps(
    Descent(), Sound(kDescentSound), Face(kNarrationFace),
    Page(kNarration, u"王女は、さらに深く", u"階段を降りていった。"),
    ClearScreen(), Sound(kDescentSound), Backdrop(kFloor5), PlainChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"広間の中央に、", u"巨大な青銅の牡牛が鎮座している。"),
    HideText(), Sound(u"tav/snd/snd045.wav"), Figure2(kBullFigure), PlainChange(),
    TextWindow(),
    Page(kUnseen, u"ブモォォォォッ！"),
    Sound(u"tav/snd/snd045.wav"),
    Page(kUnseen, u"ブモォォォォォッ！"),
    FightOrFlee(u"scr/0050.txt(2094)"),

    Label(kFleeLabel),
    Flees(),
    ClearLayer(kLayerFace),
    Page(kBull, u"ブルルルル……！"),
    FadeOutScene(), Check(),
    Call(kFlightScene),
    Return(),

    Label(kFightLabel),
    DrawsHerSword(),
    Label(kDuelLabel),
    Call(kFight5)
);

constexpr auto kFloor5Retry = Steps(
    ClearScreen(), Music(30, kDescentMusic), MusicOff(), Backdrop(kFloor5), PlainChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"王女は再び、", u"青銅の牡牛の広間に立った。"),
    Music(30, kBattleMusic), Sound(u"tav/snd/snd045.wav"), HideText(), Figure1(kBullFigure), PlainChange(),
    TextWindow(), Face(kPrincessFace),
    Page(kBull, u"ブモォォォォッ！"),
    Face(kNarrationFace),
    Page(kNarration, u"牡牛が、", u"地響きを立てて突進してきた！"),
    Call(kRefight5)
);

constexpr auto kFloor6First = Steps(
    Descent(), Sound(kDescentSound), Face(kNarrationFace),
    Page(kNarration, u"王女は、さらに深く", u"階段を降りていった。"),
    ClearScreen(), MusicOff(), Backdrop(kFloor6), MaskedChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"そこには、古びた聖騎士の像が", u"ただ一体、立っていた。"),
    HideText(), Sound(kRumbleSound), Figure2(kStatue6Figure), PlainChange(),
    TextWindow(), Face(kPrincessFace),
    Page(kStatue, u"よくぞ来た、王家の娘よ。", u"我こそは……我こそは……。"),
    Page(kStatue, u"……はて、何と名乗るのであったか。"),
    Page(kStatue, u"うむ、口上など忘れてしもうた。", u"長く待ちすぎたようだ。"),
    Page(kStatue, u"されど、務めは忘れておらぬ。"),
    Page(kStatue, u"我は騎士王様をお守りする、", u"最後の聖騎士。"),
    Page(kStatue, u"この先へ進む者の力を、", u"見極めるのが我が務め。"),
    Sound(kChallengeSound),
    Page(kStatue, u"いざ、参られよ！"),
    FightOrFlee(u"scr/0050.txt(2484)"),

    Label(kFleeLabel),
    Flees(),
    Page(kStatue, u"……待っておるぞ。", u"我には、待つことしかできぬゆえな。"),
    FadeOutScene(), Check(),
    Call(kFlightScene),
    Return(),

    Label(kFightLabel),
    DrawsHerSword(),
    Label(kDuelLabel),
    Call(kFight6)
);

constexpr auto kFloor6Retry = Steps(
    ClearScreen(), MusicOff(), Backdrop(kFloor6), PlainChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"王女は再び、", u"最後の聖騎士のもとを訪れた。"),
    Music(30, kBattleMusic), Sound(u"tav/snd/snd051.wav"), HideText(), Figure2(kStatue6Figure), PlainChange(),
    TextWindow(), Face(kPrincessFace),
    Page(kStatue, u"おお、また来たか。"),
    Sound(kChallengeSound),
    Page(kStatue, u"いざ、参られよ！"),
    Call(kRefight6)
);

constexpr auto kFloor7First = Steps(
    Descent(), Sound(kDescentSound), Face(kNarrationFace),
    Page(kNarration, u"王女は、さらに深く", u"階段を降りていった。"),
    HideText(), Backdrop(kFloor7),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"そこは、一寸先も見えない", u"深い闇に閉ざされていた。"),
    Overlay(u"tav/spr/bac/hb040003.spr"), Sound(u"tav/snd/snd006.wav"),
    Page(kNarration, u"その闇が、突如として", u"切り裂かれた！"),
    Music(0, nullptr), Sound(u"tav/snd/snd064.wav"), Backdrop(u"tav/spr/bac/hb000000.spr"), Pause(30),
    Music(30, u"tav/mus/mus11.mlf"), HideText(), Backdrop(kAssociationVision), PlainChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"目の前に広がったのは、", u"協会の建物の幻だった。"),
    HideText(), Sound(u"tav/snd/snd059.wav"), Figure2(kBishopFigure), PlainChange(),
    Sound(u"tav/snd/snd022.wav"), Figure2(kBishopFigure2), PlainChange(),
    TextWindow(),
    FightOrFlee(u"scr/0050.txt(2873)"),

    Label(kFleeLabel),
    Flees(),
    ClearLayer(kLayerFace),
    Page(kBishopPhantom, u"……迷える子羊よ、", u"いずれまた相まみえましょう。"),
    FadeOutScene(), Check(),
    Call(kFlightScene),
    Return(),

    Label(kFightLabel),
    DrawsHerSword(),
    Label(kDuelLabel),
    Call(kFight7)
);

constexpr auto kFloor7Retry = Steps(
    ClearScreen(), MusicOff(), Backdrop(kAssociationVision), PlainChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"王女は再び、", u"協会の幻の中へ踏み込んだ。"),
    Music(30, kBattleMusic), Sound(u"tav/snd/snd022.wav"), HideText(), Figure2(kBishopFigure2), PlainChange(),
    Call(kRefight7)
);

constexpr auto kFloor8First = Steps(
    Descent(), Backdrop(kFloor8), Sound(kDescentSound), Face(kNarrationFace),
    Page(kNarration, u"王女は、さらに深く", u"階段を降りていった。"),
    Page(kNarration, u"空気が重い。", u"まるで血の匂いが立ちこめているようだ。"),
    MusicOff(), ClearScreen(), Sound(u"tav/snd/snd063.wav"), Backdrop(kNobleVision), MaskedChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"目の前に、", u"黒貴族の城の幻が浮かび上がった。"),
    HideText(), Sound(u"tav/snd/snd029.wav"), Figure2(kNobleFigure), PlainChange(),
    TextWindow(),
    FightOrFlee(u"scr/0050.txt(3217)"),

    Label(kFleeLabel),
    Flees(),
    ClearLayer(kLayerFace),
    Page(kNoblePhantom, u"ククク……逃げるがいい。", u"いつでも待っているぞ。"),
    FadeOutScene(), Check(),
    Call(kFlightScene),
    Return(),

    Label(kFightLabel),
    DrawsHerSword(),
    Label(kDuelLabel),
    Call(kFight8)
);

constexpr auto kFloor8Retry = Steps(
    ClearScreen(), MusicOff(), Backdrop(kFloor8), PlainChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"王女は再び、", u"血の匂いの立ちこめる広間へ降り立った。"),
    MusicOff(), ClearScreen(), Sound(u"tav/snd/snd063.wav"), Backdrop(kNobleVision), Figure2(kNobleFigure),
    PlainChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"黒貴族の影が、", u"闇の中から姿を現した。"),
    Call(kRefight8)
);

constexpr auto kFloor9First = Steps(
    AddVar(VarLabyrinthProgress, 1), MusicOff(), FadeOutSceneAlt(), Check(), TextWindow(),
    Backdrop(kFloor9), Sound(kDescentSound), Face(kNarrationFace),
    Page(kNarration, u"長い、長い階段の果てに、", u"王女はついに最深部へたどり着いた。"),
    Page(kNarration, u"そこは、玉座の間にも似た", u"荘厳な広間だった。"),
    Sound(u"tav/snd/snd004.wav"), Pause(30), Sound(u"tav/snd/snd017.wav"),
    HideText(), Figure2(kKnightKingFigure), PlainChange(),
    TextWindow(), Face(kPrincessFace),
    Page(kKnightKing, u"よくぞここまで来た、我が血を継ぐ者よ。"),
    Page(kKnightKing, u"我こそは、この国を興せし騎士王。"),
    Page(kKnightKing, u"この迷宮は、王たる者を見極めるために", u"我が遺したもの。"),
    Page(kKnightKing, u"我を打ち倒した者を、", u"我は王と認めよう。"),
    Sound(kChallengeSound),
    Page(kKnightKing, u"されど、心せよ。", u"王と認められた者は、王として生きねばならぬ。"),
    Page(kKnightKing, u"その重荷を、", u"生涯背負い続けねばならぬのだ。"),
    Page(kKnightKing, u"その覚悟があるならば、", u"剣を取るがよい！"),
    FightOrFlee(u"scr/0050.txt(3603)"),

    Label(kFleeLabel),
    Flees(),
    Page(kKnightKing, u"……それもまた、ひとつの答え。", u"覚悟が定まったなら、", u"いつでも来るがよい。"),
    FadeOutScene(), Check(),
    Call(kFlightScene),
    Return(),

    Label(kFightLabel),
    DrawsHerSword(),
    Label(kDuelLabel),
    Call(kFight9)
);

constexpr auto kFloor9Retry = Steps(
    ClearScreen(), MusicOff(), Backdrop(kFloor9), PlainChange(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"王女は再び、", u"騎士王の前に立った。"),
    HideText(), Music(30, kBattleMusic), Figure2(kKnightKingFigure), MaskedChange(), Sound(kChallengeSound),
    TextWindow(), Face(kPrincessFace),
    Page(kKnightKing, u"覚悟は定まったか。", u"ならば、剣を取るがよい！"),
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

int RunLabyrinth(CGTavScr& s)
{
    IGTavDrama* drama = s.Drama;
    while (CanContinue(s))
    {
        s.LabyrinthOutcome() = 0;
        int progress = drama->GetVariable(VarLabyrinthProgress);
        if (progress < 0 || progress > kSecretRoomProgress)
        {
            drama->ReportScriptError(u"scr/0050.txt(48)");
            return 0;
        }
        if (progress <= kLastProgress)
            RunScene(s, kRooms[progress]);
        else if (const SceneDef* secretRoom = FindScene(u"Scr91xxStrollSecretRoom"))
            RunScene(s, *secretRoom);
        if (drama->GetVariable(VarGameOver) == 1)
            return 1;
        if (s.LabyrinthOutcome() == kTurnBack)
            return RunScene(s, kReturnScene);
        if (s.LabyrinthOutcome() == kVisitOver)
            return 1;
    }
    return 0;
}

} // namespace

std::span<const SceneDef> LabyrinthScenes()
{
    static constexpr SceneDef kNamed[] = {
        SceneFunction(u"RunLabyrinth", &RunLabyrinth),
        kReturnScene,
        kFlightScene,
        kDefeatScene,
        kDeathScene,
    };
    static const auto kAll = []
    {
        std::array<SceneDef, std::size(kNamed) + std::size(kRooms) + std::size(kVictoryScenes)> all {};
        std::size_t at = 0;
        for (const SceneDef& scene : kNamed)
            all[at++] = scene;
        for (const SceneDef& scene : kRooms)
            all[at++] = scene;
        for (const SceneDef& scene : kVictoryScenes)
            all[at++] = scene;
        return all;
    }();
    return kAll;
}

} // namespace GTav
