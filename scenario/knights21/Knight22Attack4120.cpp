// Knight 22, Simon: the night his father's three servants attack the
// castle. The ogre storms the gate (knight 28 may bar it), the lady flies
// over the walls (knight 38 may hold them), and the werewolf finds the
// princess and the maid in the secret passage. If Simon still serves her he
// comes, drives the werewolf off and receives the black rose, his father's
// invitation to a fight to the death; the castle pays for the night. If he
// does not, the light goes out and the game ends.
#include "cast/Cast.h"
#include "scenario/knights21/Knights21.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// Builds the chapter in which the princess's castle is attacked at night. Nine step lists are
// wrapped as named scenes, and Scr4120GracefulCruelty runs them in order, returning 0 as soon as
// one fails or the game cannot go on. Two unit checks decide whether units 28 and 38 get their
// scenes at the gate and the walls, and field 11 of unit 22 decides the ending. The knight path
// ends in the duel and, outside replay mode, the stat changes of PayForTheNight; the other path
// plays the fall, shows a last backdrop and sets VarGameOver. kBlackRose is the item id that the
// duel's gift branch passes to GiveItem and GoodsPage, and all scenes, with four aliases, are
// handed out through Knight22AttackScenes4120.
constexpr int kBlackRose = 1292;

// ---------------------------------------------------------------- the attack

// clang-format off
enum class Flee { Quickly = 1, NoBurden, Refuse, Agreed, Gate };

// Opening council and the princess's three-way choice. Branch names the Flee labels in the same
// order as Choose's three options, and the Goto(Flee::Gate) right after it skips straight to the
// gate without ShowPage. Quickly and NoBurden each jump to Agreed. Refuse falls through the maid's
// knock-out sequence into Agreed, so every chosen answer passes ShowPage before the gate. Flee's
// values run from 1 to 5, one per label.
constexpr auto kScr4120GracefulCrueltyAttack = Steps(
    Music(0, kMus<"14">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha070000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(10, 10),
    WindowWithFace(), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 42, 1>(), u"黒貴族が攻めてくると告げたのは、今週ですわね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 42, 1>(), u"城の守りには、二百を超える兵がおる。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 42, 2>(), u"ただの人間が相手ならば、", u"恐れることはない。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 42, 3>(), u"だが、奴の配下が三人を超えれば……", u"正直、勝負はわからぬ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 42, 4>(), u"侍女殿、いざとなれば姫様を隠し通路へ。", u"必要とあらば、古城までお連れせよ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 42, 2>(), u"かしこまりました、摂政様。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4120.txt(3627)", u"すぐに逃げましょう", u"足手まといにならないように逃げるわ", u"わたしは逃げない"),
    Branch(Flee::Quickly, Flee::NoBurden, Flee::Refuse),
    Goto(Flee::Gate),
    Label(Flee::Quickly), Speaks<Cast::kPrincess>(u"すぐに逃げましょう"), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Line<Cast::kMaid>(Voice<Cast::kMaid, 4120, 42, 3>(), u"はい、姫様。"), Goto(Flee::Agreed),
    Label(Flee::NoBurden), Speaks<Cast::kPrincess>(u"足手まといにならないように逃げるわ"), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Line<Cast::kMaid>(Voice<Cast::kMaid, 4120, 42, 4>(), u"ご賢明ですわ。さあ、お急ぎを。"), Goto(Flee::Agreed),
    Label(Flee::Refuse), Speaks<Cast::kPrincess>(u"わたしは逃げないわ。", u"皆が戦っているのに、隠れてなんていられない。"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 42, 5>(), u"姫様、なりませぬ！"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 42, 6>(), u"姫様を失えば、この国は終わりです。", u"どうか、お聞き分けくださいませ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 241>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 42, 5>(), u"……姫様、お許しくださいませ。"),
    Overlay(kBac<"hb030003">), Sound(kSnd<"056">), Transition(0), Pause(20),
    ClearLayer(Layer::Face), Sound(kSnd<"020">), FadeOutScene(),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 42, 6>(), u"……少し、眠っていただきました。", u"手荒な真似を、お許しくださいませ。"),
    CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 42, 7>(), u"……見事な手際だ、侍女殿。", u"では、姫様を頼む。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Line<Cast::kMaid>(Voice<Cast::kMaid, 4120, 42, 7>(), u"お任せくださいませ。", u"この命に代えましても。"),
    Label(Flee::Agreed), ShowPage(),
    Label(Flee::Gate),
    Sound(kSnd<"010">), FadeOutScene(),
    Music(0, kMus<"05">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha020100">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kGuardB, 0, 1>(),
    Speaks<Cast::kGuardB>(u"止まれ！　そこの頭巾の者、何者だ！"),
    CastFace<Cast::kHoodedChallenger, 0, 1>(), Speaks<Cast::kHoodedChallenger>(u"……王女は、どこだ。"),
    CastFace<Cast::kGuardB, 0, 1>(), Speaks<Cast::kGuardB>(u"怪しい奴め。", u"顔を見せろ！"),
    CastFace<Cast::kHoodedChallenger, 0, 1>(), Speaks<Cast::kHoodedChallenger>(u"邪魔を、するな。"),
    Overlay(kBac<"hb020003">), Sound(kSnd<"006">), Transition(0), Pause(20),
    Sound(kSnd<"049">), CastFace<Cast::kGuardB, 0, 1>(), Speaks<Cast::kGuardB>(u"ぐわあっ！"),
    ClearLayer(Layer::Face), Sound(kSnd<"020">), Wait(10, 30, kTrs<"8">),
    CastFace<Cast::kHoodedChallenger, 0, 1>(), Speaks<Cast::kHoodedChallenger>(u"弱い。弱すぎる。"),
    CastFace<Cast::kGuardA, 0, 1>(), Speaks<Cast::kGuardA>(u"て、敵襲！　敵襲だーっ！"),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuardCaptain>(u"何事だ！　貴様、何者だ！"),
    CastFace<Cast::kHoodedChallenger, 0, 1>(), Speaks<Cast::kHoodedChallenger>(u"我は、グロム。", u"ラウル様の、しもべなり。"),
    Sound(kSnd<"014">), CastFace<Cast::kGrom, 0, 1>(), Wait(10, 30, kTrs<"6">),
    Speaks<Cast::kGrom>(u"グルル……王女を、出せ。"),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuardCaptain>(u"化け物め！　盾を並べろ！", u"弩兵、前へ！"),
    Sound(kSnd<"023">), Pause(10), Sound(kSnd<"023">), Pause(10), Sound(kSnd<"023">), Pause(10),
    CastFace<Cast::kGrom, 0, 1>(), Speaks<Cast::kGrom>(u"効かぬ。", u"矢など、痛くもない。", u"グルル……。"),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuardCaptain>(u"ば、馬鹿な……！", u"矢が刺さらんだと！？", u"怯むな、もう一度だ！"),
    CastFace<Cast::kGrom, 0, 1>(), Speaks<Cast::kGrom>(u"無駄だ。", u"すべて、叩き潰す。", u"ガアアアッ！"),
    Sound(kSnd<"024">), FadeOutScene(),
    Overlay(kBac<"hb030003">), Sound(kSnd<"047">), Transition(0), Pause(10), Overlay(kBac<"hb030001">), Sound(kSnd<"047">), Transition(0), Pause(10), Overlay(kBac<"hb030004">), Sound(kSnd<"047">), Transition(0), Pause(20),
    TextWindow(), CastFace<Cast::kCustomer, 0, 1>(),
    Speaks<Cast::kGuardCaptain>(u"ぐっ……城の中へ……", u"知らせを……。"),
    Sound(kSnd<"020">), ClearLayer(Layer::Face), Wait(20, 20, kTrs<"8">),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha020100">), Transition(0), Pause(10),
    TextWindow(), CastFace<Cast::kGrom, 0, 1>(),
    Speaks<Cast::kGrom>(u"人間は弱い。つまらぬ。"),
    Speaks<Cast::kGrom>(u"騎士は、おらぬか。", u"我と戦う騎士は、出てこい！"));

// Runs only when replay mode is off and unit 28 passes Defends. Each of Vincent's lines is staged
// with Speaking on Figure2 and a ClearLayer of Face, and is followed by Silent before Grom's face
// comes back.
constexpr auto kScr4120GracefulCrueltyDefender28 = Steps(
    Sound(kSnd<"011">), Speaking<Cast::kVincent, 3>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kVincent>(u"……騎士なら、ここにいる。"),
    Silent<Cast::kVincent, 3>(Layer::Figure2), CastFace<Cast::kGrom, 0, 1>(),
    Speaks<Cast::kGrom>(u"グルル……貴様、知っておるぞ。", u"黒曜城の、狼の子だな。"),
    Speaking<Cast::kVincent, 3>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kVincent>(u"……グロムか。", u"相変わらず、頭の悪そうな顔だ。"),
    Silent<Cast::kVincent, 3>(Layer::Figure2), CastFace<Cast::kGrom, 0, 1>(),
    Speaks<Cast::kGrom>(u"貴様の父は、笛を吹いておった。", u"……よい音であった。"),
    Speaks<Cast::kGrom>(u"だが、貴様は裏切った。", u"ラウル様は、お怒りだ。"),
    Speaking<Cast::kVincent, 3>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kVincent>(u"……知ったことか。", u"この門は、通さん。"),
    Silent<Cast::kVincent, 3>(Layer::Figure2), CastFace<Cast::kGrom, 0, 1>(),
    Speaks<Cast::kGrom>(u"グルル……狼の子、叩き潰す！"));

// Runs every night, between the gate and the walls, whatever happened at the gate. It shows two
// backdrops, each after the same sound and a Wait.
constexpr auto kScr4120GracefulCrueltyPhantom = Steps(
    FadeOutScene(),
    Sound(kSnd<"025">), Backdrop(kBac<"ha350000">), Wait(10, 30),
    TextWindow(), CastFace<Cast::kViola, 0, 1>(),
    Speaks<Cast::kViola>(u"ふふ……門の騒ぎに、皆さま夢中ですこと。", u"おかげで、こちらはがら空きですわ。"),
    Sound(kSnd<"025">), Backdrop(kBac<"ha280000">), Wait(10, 30),
    TextWindow(), CastFace<Cast::kViola, 0, 1>(),
    Speaks<Cast::kViola>(u"空には、見張りのひとりもおりませんのね。", u"人間のお城って、本当に無防備ですわ。"));

// Runs in place of kGuardFalls when replay mode is off and unit 38 passes Defends; exactly one of
// the two plays for the walls.
constexpr auto kScr4120GracefulCrueltyDefender38 = Steps(
    Speaking<Cast::kCedric, 3>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kCedric>(u"そうでもないぞ、お嬢さん。", u"城壁の上には、まだこの老骨がおるわい。"),
    Silent<Cast::kCedric, 3>(Layer::Figure2), CastFace<Cast::kViola, 0, 1>(),
    Speaks<Cast::kViola>(u"まあ、あなた……。", u"四十年前、ラウル様を討った……！"),
    CastFace<Cast::kCastleSoldier, 0, 1>(),
    Speaks<Cast::kCastleSoldier>(u"セドリック様！　ご加勢いたします！"),
    Speaking<Cast::kCedric, 3>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kCedric>(u"下がっておれ。", u"こやつの相手は、わしがする。"),
    Silent<Cast::kCedric, 3>(Layer::Figure2), CastFace<Cast::kViola, 0, 1>(),
    Speaks<Cast::kViola>(u"……口惜しいこと。", u"今宵は、退いてさしあげますわ。"));

// The other piece for the walls, taken whenever kDefender38 is not. Unlike kDefender38, it
// finishes with its own EndScene step.
constexpr auto kScr4120GracefulCrueltyGuardFalls = Steps(
    Sound(kSnd<"010">), CastFace<Cast::kCastleSoldier, 0, 1>(),
    Speaks<Cast::kCastleSoldier>(u"そこの女、止まれ！", u"ここから先は、姫様のお部屋だ！"),
    CastFace<Cast::kViola, 0, 1>(),
    Speaks<Cast::kViola>(u"あら、勇ましいこと。", u"でも、わたくしの目を見てしまいましたわね。", u"……さあ、おやすみなさいませ。"),
    EndScene());

// Plays on both wall outcomes. It ends on Garm's threat, so the piece that follows, chosen from
// unit 22's field 11, decides whether Simon arrives or the light goes out.
constexpr auto kScr4120GracefulCrueltyMaidStand = Steps(
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(10, 10),
    Sound(kSnd<"010">), Backdrop(kBac<"ha190100">), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), Wait(20, 30),
    WindowWithFace(), FigureByCode<Cast::kMaid, 41>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 46, 1>(), u"姫様、この通路を抜ければ", u"古城まで逃れられますわ。"),
    Music(0, kMus<"13">), Sound(kSnd<"043">), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kGarm>(u"……見つけたぞ。王女の匂いだ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 46, 2>(), u"誰です！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kGarm>(u"ラウル様のしもべ、ガルム。"),
    Speaks<Cast::kGarm>(u"王女を連れて来いとの仰せだ。", u"お前に用はない、女。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 46, 3>(), u"姫様には、指一本触れさせません！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kGarm>(u"威勢がいいな。", u"……震えているくせに。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 46, 4>(), u"わたくしは、姫様の侍女です。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 46, 5>(), u"姫様をお守りするのが、", u"わたくしのお役目ですもの！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kGarm>(u"ならば、その役目ごと", u"噛み裂いてやろう。"));

// Plays only when the defence value is not 1. The backdrop it leaves up is replaced by the
// driver's final backdrop before VarGameOver is written.
constexpr auto kScr4120GracefulCrueltyFall = Steps(
    CastFace<Cast::kGarm, 0, 1>(), Sound(kSnd<"044">), FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kGarm>(u"騎士は来ない。", u"灯りも、もういらんな。"),
    Sound(kSnd<"007">), Backdrop(kBac<"hb000100">), Wait(30, 30, kTrs<"8">),
    WindowWithFace(), FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 53, 1>(), u"きゃあああっ！　姫様ぁっ！"),
    CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kGarm>(u"……暗闇は、俺たちの時間だ。"),
    Sound(kSnd<"024">), ClearScreen(), Backdrop(kBac<"hb000200">), Wait(20, 20));

// First of the two pieces on the defence path, run right after kMaidStand. It ends on
// FadeOutScene, and kDuel opens with ClearScreen.
constexpr auto kScr4120GracefulCrueltyKnightArrives = Steps(
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 47, 1>(), u"来ないで……！"),
    Music(0, nullptr), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kSimon, 1021>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 47, 2>(), u"待て。"),
    Music(0, kMus<"05">), CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2),
    Speaks<Cast::kGarm>(u"……これは、ラウル様のご子息。", u"よくぞ、お越しくださった。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 47, 4>(), u"侍女殿、姫君を連れて奥へ。", u"こいつの相手は、俺がする。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kMaid, 41>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 47, 3>(), u"シモン様……！　ご武運を！"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"010">), Wait(20, 20, kTrs<"4">),
    CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kGarm>(u"人間の王女に尻尾を振るとは。", u"半端者らしい、みじめな姿だ。", u"ラウル様も、さぞお嘆きだろう。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1231>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 47, 5>(), u"吠えるな、犬。", u"主の使い走りが、偉そうな口をきく。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kGarm>(u"犬、だと……？", u"その言葉、後悔させてやる。", u"喉笛を食いちぎってな！"),
    Sound(kSnd<"044">),
    Speaks<Cast::kGarm>(u"ガアアアアッ！"),
    Sound(kSnd<"007">), FadeOutScene());

// Jump labels for the duel's tail, valued 1 to 5. Replayed and Court are reached by conditions and
// Gift by the fallback Goto; Closed and Done are reached only by Goto.
enum class Aftermath { Replayed = 1, Court, Gift, Closed, Done };

// After the fight and the morning talk, the tail picks one of three exits. IfReplay goes to
// Replayed, which ends the scene and returns. Otherwise VarStoryActive22 equal to 1 goes to Court,
// where the regent and the maid talk and no item is given. Any other value, for example 0, goes to
// Gift, which gives kBlackRose and shows its goods page. Court reaches ShowPage through Closed,
// while Gift jumps past it to Done, so both paths meet at the final EndScene.
constexpr auto kScr4120GracefulCrueltyDuel = Steps(
    ClearScreen(),
    Sound(kSnd<"006">), Pause(10), Sound(kSnd<"027">), Pause(10), Sound(kSnd<"007">), Pause(10),
    Sound(kSnd<"018">), Backdrop(kBac<"ha190100">), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), Wait(10, 20),
    TextWindow(), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kGarm>(u"ぐっ……！　やるな、半端者。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 48, 1>(), u"どうした。もう終わりか。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kGarm>(u"……ちっ。", u"ラウル様は、まだお前を殺すなと仰せだ。"),
    Speaks<Cast::kGarm>(u"命拾いしたな。"),
    Sound(kSnd<"064">), FaceByCode<Cast::kRoseNotice, 1>(), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 48, 2>(), u"この黒い薔薇……造り物か。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kGarm>(u"ラウル様からの招待状だ。", u"黒曜城で、決着をつけようとのことだ。"),
    Speaks<Cast::kGarm>(u"受けるならば、その薔薇を送り返せ。", u"……待っているぞ。"),
    Sound(kSnd<"026">), ClearLayer(Layer::Face), Wait(10, 30, kTrs<"6">),
    FigureByCode<Cast::kSimon, 1231>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 48, 4>(), u"……父上。", u"どこまでも、俺を弄ぶつもりか。"),
    EndScene(),
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha070000">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"夜が明けたとき、城はなお", u"王女の手にあった。"),
    Speaks<Cast::kNarration>(u"黒貴族のしもべたちは、", u"あるいは撃退され、あるいは闇に消えた。"),
    Speaks<Cast::kNarration>(u"だが、門を守った兵の多くが傷つき、", u"城の蓄えも大きく損なわれた。"),
    Speaks<Cast::kNarration>(u"その代償は、決して小さくはなかった。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 48, 1>(), u"姫様、ご無事で何よりでございました。"),
    FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 48, 5>(), u"姫君、怪我はないか。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 48, 6>(), u"……此度のことは、すべて俺の父の仕業だ。", u"詫びのしようもない。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 48, 6>(), u"シモン殿が来なければ、", u"姫様はさらわれていた。詫びは無用だ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 48, 7>(), u"父は、これで終わりにはせん。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 48, 8>(), u"この争いは、俺と父の間で", u"けりをつけるべきものだ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 48, 9>(), u"黒曜城へ行き、父を討つ。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 48, 7>(), u"ひとりで乗り込むつもりか。", u"……騎士の務めを捨ててまで？"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1241>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 48, 11>(), u"務めは捨てん。", u"姫君の騎士として、行くのだ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 48, 12>(), u"父を討って、必ずここへ戻る。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 48, 8>(), u"その薔薇は何だ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 48, 13>(), u"父からの招待状だ。", u"黒曜城での、死を賭した決闘へのな。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 48, 14>(), u"この薔薇を送り返せば、", u"招きを受けたことになる。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 421>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 48, 9>(), u"……生きて帰れる保証は、あるまい。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 48, 2>(), u"シモン様、おやめくださいませ！"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 48, 3>(), u"姫様が、どれほどお心を痛めるか……。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1131>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 48, 15>(), u"……くく。侍女殿は手厳しいな。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 48, 16>(), u"この薔薇は、摂政殿に預けておく。", u"送る時は、任せよう。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 621>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 48, 11>(), u"……確かに預かった。", u"軽々しく送りはせぬぞ。"),
    ReplayGuard(), IfReplay(Aftermath::Replayed),
    IfVar(VarStoryActive22, Cmp::Eq, 1, Aftermath::Court),
    Goto(Aftermath::Gift),
    Label(Aftermath::Replayed), EndScene(), Return(),
    Label(Aftermath::Court),
    ClearScreen(), HideTextWindow(), Music(0, nullptr), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha081000">), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"摂政様、その薔薇、どうなさいますの？", u"本当に黒貴族のもとへ送り返して、", u"シモン様を死地へ送り出しますの？"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"送らねば、黒貴族はまた城を襲うであろう。", u"次は、今宵ほどの被害では済むまい。", u"……だが、今すぐにとはいかぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"このこと、姫様にはお知らせしませんの？", u"姫様は、シモン様のことを", u"ずいぶん気にかけておられますわ。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"知らせれば、姫様はご自分で", u"薔薇を送ると言い出されよう。", u"あるいは、決して送らぬと。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……どちらにしても、", u"姫様がお苦しみになりますわね。", u"それは、わたくしも望みません。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"薔薇は、私どもで隠しておこう。", u"姫様のお目には、決して触れさせぬ。", u"時が来れば、私どもの手で送る。"),
    Speaks<Cast::kRegent>(u"シモン殿の傷が癒え、", u"城の守りが整ってからだ。", u"それまでは、この件は口外無用。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"かしこまりました。", u"姫様に隠し事をするのは心苦しいですけれど、", u"姫様のおためですものね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"侍女殿、すまぬな。", u"そなたにまで、重荷を背負わせる。", u"……私も、覚悟を決めておこう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"いいえ、摂政様。", u"シモン様がお戻りになるまで、", u"わたくしたちで姫様をお守りしましょう。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Line<Cast::kRegent>(u"うむ。頼りにしておる。", u"……あの男、無事に戻ればよいが。", u"姫様のためにも、な。"),
    Goto(Aftermath::Closed),
    Label(Aftermath::Gift),
    HideTextWindow(), TextWindow(), FaceByCode<Cast::kRoseNotice, 1>(), Sound(kSnd<"068">), GiveItem(kBlackRose),
    CastFace<Cast::kNarration, 0, 1>(), GoodsPage(kBlackRose),
    Goto(Aftermath::Done),
    Label(Aftermath::Closed),
    ShowPage(),
    Label(Aftermath::Done),
    EndScene());

// Each SceneDef pairs a step list with the name it is registered under. The same objects are run
// by Scr4120GracefulCruelty and listed in kScenes.
constexpr SceneDef kAttack = Scene<kScr4120GracefulCrueltyAttack>(u"Scr4120GracefulCrueltyAttack");
constexpr SceneDef kDefender28 = Scene<kScr4120GracefulCrueltyDefender28>(u"Scr4120GracefulCrueltyDefender28");
constexpr SceneDef kPhantom = Scene<kScr4120GracefulCrueltyPhantom>(u"Scr4120GracefulCrueltyPhantom");
constexpr SceneDef kDefender38 = Scene<kScr4120GracefulCrueltyDefender38>(u"Scr4120GracefulCrueltyDefender38");
constexpr SceneDef kGuardFalls = Scene<kScr4120GracefulCrueltyGuardFalls>(u"Scr4120GracefulCrueltyGuardFalls");
constexpr SceneDef kMaidStand = Scene<kScr4120GracefulCrueltyMaidStand>(u"Scr4120GracefulCrueltyMaidStand");
constexpr SceneDef kFall = Scene<kScr4120GracefulCrueltyFall>(u"Scr4120GracefulCrueltyFall");
constexpr SceneDef kKnightArrives = Scene<kScr4120GracefulCrueltyKnightArrives>(u"Scr4120GracefulCrueltyKnightArrives");
constexpr SceneDef kDuel = Scene<kScr4120GracefulCrueltyDuel>(u"Scr4120GracefulCrueltyDuel");
// clang-format on

// A knight who defends the castle: in play and alive, serving the princess,
// and settled in his area for exactly one turn.
bool Defends(SceneScript& s, int unit)
{
    // These are unit field indices passed to GetUnitField, and each must read exactly 1. The &&
    // chain stops at the first field that fails, so a unit whose field 15 holds 2 is rejected
    // after three reads.
    constexpr int kAlive = 3;
    constexpr int kMaster = 11;
    constexpr int kTurnsInArea = 15;
    return GetUnitField(s, unit, kAlive) == 1 && GetUnitField(s, unit, kMaster) == 1
        && GetUnitField(s, unit, kTurnsInArea) == 1;
}

// A piece played to its end with the game still going on. The pieces' own
// results are not tested where they play; a stop in one ends the chapter
// here, so that no later piece draws and no effect of the night applies
// after the game stopped.
bool Played(SceneScript& s, const SceneDef& piece)
{
    // CanContinue is asked only when RunScene reports success; a false from either makes every
    // caller return 0.
    return RunScene(s, piece) && CanContinue(s);
}

// The price of the night: both affinities, five budget sectors of the
// princess's seat lowered by 400 (each read before any is set) and value 0
// raised by 500.
void PayForTheNight(SceneScript& s)
{
    // Each of sectors 2 to 6 loses 400 and nothing here clamps the result: a stat of 1000 ends at
    // 600, and one of 300 ends at -100.
    constexpr int kSectorLoss = 400;
    constexpr int kFirstSector = 2;
    constexpr int kSectorCount = 5;
    // Adds 700 in both directions between units 1 and 22.
    AddUnitStat(s, 1, 22, 700);
    AddUnitStat(s, 22, 1, 700);
    // If Area(1) yields null, only the sector loss is skipped; both affinity gains and the value 0
    // gain still apply.
    if (IGTavData::IArea* seat = s.Data->Area(1))
    {
        int sectors[kSectorCount] = {};
        for (int i = 0; i < kSectorCount; ++i)
            sectors[i] = seat->GetStat(kFirstSector + i);
        for (int i = 0; i < kSectorCount; ++i)
            seat->SetStat(kFirstSector + i, sectors[i] - kSectorLoss);
    }
    AddHomeAreaValue0(s, 500);
}

int Scr4120GracefulCruelty(SceneScript& s)
{
    // The attack piece always plays first. Every later stage returns 0 as soon as Played fails, so
    // a stopped game never reaches later pieces or PayForTheNight.
    if (!Played(s, kAttack))
        return 0;
    // ReplayMode is refreshed from IsFunMode before each decision that depends on it: the gate,
    // the walls, the ending and the payment. A nonzero value skips unit 28's scene, sends the
    // walls to kGuardFalls, forces the knight path and skips PayForTheNight.
    s.ReplayMode() = s.Data->IsFunMode();
    // If unit 28 does not defend, or replay mode is on, its scene is skipped and the night goes
    // on; only a failed play returns 0.
    if (s.ReplayMode() == 0 && Defends(s, 28) && !Played(s, Picked<kDefender28>()))
        return 0;
    if (!Played(s, kPhantom))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    // The conditional operator binds more loosely than &&, so the test reads as (replay off and
    // unit 38 defends). With replay on, kGuardFalls is picked even if unit 38 would pass.
    const SceneDef& walls = s.ReplayMode() == 0 && Defends(s, 38) ? Picked<kDefender38>() : Picked<kGuardFalls>();
    if (!Played(s, walls) || !Played(s, kMaidStand))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    // Same field index as kMaster in Defends; the two must stay equal so that unit 22's master
    // field is read the same way in both places.
    constexpr int kMaster = 11;
    // In replay mode the ending is forced to the knight path. Otherwise unit 22's field 11
    // decides, and any value but 1, such as 0 or 2, leads to the fall.
    const int defence = s.ReplayMode() != 0 ? 1 : GetUnitField(s, 22, kMaster);
    if (defence == 1)
    {
        // Both pieces must play through before the payment; a stop in either one returns 0 with no
        // stat change.
        if (!Played(s, Picked<kKnightArrives>()) || !Played(s, Picked<kDuel>()))
            return 0;
        // Re-read after the duel, so whether the castle pays depends on IsFunMode at this point.
        s.ReplayMode() = s.Data->IsFunMode();
        if (s.ReplayMode() == 0)
            PayForTheNight(s);
        // The knight path returns EndScene's own result, not a fixed value.
        return EndScene(s);
    }
    if (!Played(s, Picked<kFall>()))
        return 0;
    // Game-over staging done directly on Drama: the screen is cleared, the final backdrop is set,
    // SetTransition is called twice with 30, and then WaitClick is called with 180.
    s.Drama->ClearScreen();
    s.Drama->SetSprite(kLayerBackdrop, kBac<"ib040000">);
    s.Drama->SetTransition(30, nullptr, 0.0f);
    s.Drama->SetTransition(30, nullptr, 0.0f);
    s.Drama->WaitClick(180);
    // VarGameOver is written, and 1 returned, only if the game can still continue after the wait;
    // a stop here returns 0 without writing it.
    if (!CanContinue(s))
        return 0;
    WriteVar(s, VarGameOver, 1);
    return 1;
}

// Registration table: the driver function first, then the nine scenes under their own names. Being
// a namespace-scope constexpr array, kScenes has static storage, so the span handed out below
// stays valid.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr4120GracefulCruelty", &Scr4120GracefulCruelty),
    kAttack,
    kDefender28,
    kPhantom,
    kDefender38,
    kGuardFalls,
    kMaidStand,
    kFall,
    kKnightArrives,
    kDuel,
    // The same pieces under the names the cameo and passage pieces are also
    // known by.
    Scene<kScr4120GracefulCrueltyDefender28>(u"Scr4120CameoWith28"),
    Scene<kScr4120GracefulCrueltyDefender38>(u"Scr4120CameoWith38"),
    Scene<kScr4120GracefulCrueltyMaidStand>(u"Scr4120MaidCornered"),
    Scene<kScr4120GracefulCrueltyFall>(u"Scr4120LightsOut"),
};

} // namespace

// Returns a view of all 14 entries of kScenes, in the order listed.
std::span<const SceneDef> Knight22AttackScenes4120()
{
    return kScenes;
}

} // namespace GTav
