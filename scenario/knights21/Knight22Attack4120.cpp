// Knight 22, Simon: the night his father's three servants attack the
// castle. The ogre storms the gate (knight 28 may bar it), the lady flies
// over the walls (knight 38 may hold them), and the werewolf finds the
// princess and the maid in the secret passage. If Simon still serves her he
// comes, drives the werewolf off and receives the black rose, his father's
// invitation to a fight to the death; the castle pays for the night. If he
// does not, the light goes out and the game ends.
#include "scenario/cast/Cast.h"
#include "scenario/knights21/Knights21.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off

constexpr const char16_t* kCouncilRoom = kBac<"ha070000">;
constexpr const char16_t* kGate = kBac<"ha020100">;
constexpr const char16_t* kRamparts = kBac<"ha350000">;
constexpr const char16_t* kTerrace = kBac<"ha280000">;
constexpr const char16_t* kPassage = kBac<"ha190100">;
constexpr const char16_t* kRegentsStudy = kBac<"ha081000">;
constexpr const char16_t* kGameOver = kBac<"ib040000">;
constexpr const char16_t* kBlack = kBac<"hb000100">;
constexpr const char16_t* kDarkness = kBac<"hb000200">;
constexpr const char16_t* kBlowFlash = kBac<"hb030003">;
constexpr const char16_t* kSlashFlash = kBac<"hb030001">;
constexpr const char16_t* kCrushFlash = kBac<"hb030004">;
constexpr const char16_t* kFireFlash = kBac<"hb020003">;

constexpr const char16_t* kMaidStands = PathByCode<Cast::kMaid, 40>();
constexpr const char16_t* kMaidSpeaks = PathByCode<Cast::kMaid, 41>();
constexpr const char16_t* kMaidCross = PathByCode<Cast::kMaid, 241>();
constexpr const char16_t* kMaidShields = PathByCode<Cast::kMaid, 231>();
constexpr const char16_t* kRegentStands = PathByCode<Cast::kRegent, 20>();
constexpr const char16_t* kRegentSpeaks = PathByCode<Cast::kRegent, 21>();
constexpr const char16_t* kRegentStern = PathByCode<Cast::kRegent, 221>();
constexpr const char16_t* kRegentTroubled = PathByCode<Cast::kRegent, 421>();
constexpr const char16_t* kRegentWry = PathByCode<Cast::kRegent, 621>();
constexpr const char16_t* kSimonCalls = PathByCode<Cast::kSimon, 1021>();
constexpr const char16_t* kSimonListens = PathByCode<Cast::kSimon, 1030>();
constexpr const char16_t* kSimonSays = PathByCode<Cast::kSimon, 1031>();
constexpr const char16_t* kSimonStands = PathByCode<Cast::kSimon, 1040>();
constexpr const char16_t* kSimonSpeaks = PathByCode<Cast::kSimon, 1041>();
constexpr const char16_t* kSimonSmiles = PathByCode<Cast::kSimon, 1131>();
constexpr const char16_t* kSimonGrim = PathByCode<Cast::kSimon, 1231>();
constexpr const char16_t* kSimonFirm = PathByCode<Cast::kSimon, 1241>();

constexpr const char16_t* kGuardAFace = PathByCode<Cast::kGuardB, 1>();
constexpr const char16_t* kGuardBFace = PathByCode<Cast::kGuardA, 1>();
constexpr const char16_t* kCaptainFace = PathByCode<Cast::kCustomer, 1>();
constexpr const char16_t* kHoodedFace = PathByCode<Cast::kHoodedChallenger, 1>();
constexpr const char16_t* kGromFace = PathByCode<Cast::kGrom, 1>();
constexpr const char16_t* kViolaFace = PathByCode<Cast::kViola, 1>();
constexpr const char16_t* kSoldierFace = kCha<"ce040001">;
constexpr const char16_t* kGarmFace = PathByCode<Cast::kGarm, 1>();
constexpr const char16_t* kRoseFace = kCha<"ce700001">;

constexpr int kBlackRose = 1292;

template <int Scene, int Line> constexpr const char16_t* S = kVce<"sim", 4120, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* M = kMaiVce<4120, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* R = kRegVce<4120, Scene, Line>;

// A flash on the effect layer with its sound, shown by a cut and held.
constexpr auto Flash(const char16_t* picture, const char16_t* sound, int frames)
{
    return Steps(Overlay(picture), Sound(sound), Transition(0), Pause(frames));
}

// ---------------------------------------------------------------- the attack

enum class Flee { Quickly = 1, NoBurden, Refuse, Agreed, Gate };

constexpr auto kScr4120GracefulCrueltyAttack = Steps(
    Music(0, kMus<"14">), ClearScreen(), HideTextWindow(), Backdrop(kBlack), Transition(0),
    Backdrop(kCouncilRoom), Figure1(kRegentStands), Figure2(kMaidStands), Wait(10, 10),
    WindowWithFace(), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<42, 1> }, u"黒貴族が攻めてくると告げたのは、今週ですわね。"),
    Figure2(kMaidStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { R<42, 1> }, u"城の守りには、二百を超える兵がおる。"),
    Speaks<Cast::kRegent>(VoiceLine { R<42, 2> }, u"ただの人間が相手ならば、", u"恐れることはない。"),
    Speaks<Cast::kRegent>(VoiceLine { R<42, 3> }, u"だが、奴の配下が三人を超えれば……", u"正直、勝負はわからぬ。"),
    Speaks<Cast::kRegent>(VoiceLine { R<42, 4> }, u"侍女殿、いざとなれば姫様を隠し通路へ。", u"必要とあらば、古城までお連れせよ。"),
    Figure1(kRegentStands), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<42, 2> }, u"かしこまりました、摂政様。"),
    Figure2(kMaidStands), ChoicePrompt(),
    Choose(u"scr/4120.txt(3627)", u"すぐに逃げましょう", u"足手まといにならないように逃げるわ", u"わたしは逃げない"),
    Branch(Flee::Quickly, Flee::NoBurden, Flee::Refuse),
    Goto(Flee::Gate),
    Label(Flee::Quickly), Speaks<Cast::kPrincess>(u"すぐに逃げましょう"), Figure2(kMaidSpeaks),
    VoiceSay(Cast::kMaid.plate, M<42, 3>, u"はい、姫様。"), Goto(Flee::Agreed),
    Label(Flee::NoBurden), Speaks<Cast::kPrincess>(u"足手まといにならないように、", u"逃げることにするわ。"), Figure2(kMaidSpeaks),
    VoiceSay(Cast::kMaid.plate, M<42, 4>, u"ご賢明ですわ。さあ、お急ぎを。"), Goto(Flee::Agreed),
    Label(Flee::Refuse), Speaks<Cast::kPrincess>(u"わたしは逃げないわ。", u"皆が戦っているのに、隠れてなんていられない。"),
    Figure1(kRegentStern),
    Speaks<Cast::kRegent>(VoiceLine { R<42, 5> }, u"姫様、なりませぬ！"),
    Speaks<Cast::kRegent>(VoiceLine { R<42, 6> }, u"姫様を失えば、この国は終わりです。", u"どうか、お聞き分けくださいませ。"),
    Figure1(kRegentStands), Figure2(kMaidCross),
    Speaks<Cast::kMaid>(VoiceLine { M<42, 5> }, u"……姫様、お許しくださいませ。"),
    Overlay(kBlowFlash), Sound(kSnd<"056">), Transition(0), Pause(20),
    Face(nullptr), Sound(kSnd<"020">), FadeOutScene(),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(VoiceLine { M<42, 6> }, u"……少し、眠っていただきました。", u"手荒な真似を、お許しくださいませ。"),
    CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(VoiceLine { R<42, 7> }, u"……見事な手際だ、侍女殿。", u"では、姫様を頼む。"),
    CastFace<Cast::kMaid, 0, 1>(),
    VoiceSay(Cast::kMaid.plate, M<42, 7>, u"お任せくださいませ。", u"この命に代えましても。"),
    Label(Flee::Agreed), ShowPage(),
    Label(Flee::Gate),
    Sound(kSnd<"010">), FadeOutScene(),
    Music(0, kMus<"05">), ClearScreen(), HideTextWindow(), Backdrop(kGate), Wait(30, 30),
    TextWindow(), Face(kGuardAFace),
    Speaks<Cast::kGuardB>(u"止まれ！　そこの頭巾の者、何者だ！"),
    Face(kHoodedFace), Speaks<Cast::kHoodedChallenger>(u"……王女は、どこだ。"),
    Face(kGuardAFace), Speaks<Cast::kGuardB>(u"怪しい奴め。", u"顔を見せろ！"),
    Face(kHoodedFace), Speaks<Cast::kHoodedChallenger>(u"邪魔を、するな。"),
    Flash(kFireFlash, kSnd<"006">, 20),
    Sound(kSnd<"049">), Face(kGuardAFace), Speaks<Cast::kGuardB>(u"ぐわあっ！"),
    Face(nullptr), Sound(kSnd<"020">), Wait(10, 30, kTrs<"8">),
    Face(kHoodedFace), Speaks<Cast::kHoodedChallenger>(u"弱い。弱すぎる。"),
    Face(kGuardBFace), Speaks<Cast::kGuardA>(u"て、敵襲！　敵襲だーっ！"),
    Face(kCaptainFace), Speaks<Cast::kGuardCaptain>(u"何事だ！　貴様、何者だ！"),
    Face(kHoodedFace), Speaks<Cast::kHoodedChallenger>(u"我は、グロム。", u"ラウル様の、しもべなり。"),
    Sound(kSnd<"014">), Face(kGromFace), Wait(10, 30, kTrs<"6">),
    Speaks<Cast::kGrom>(u"グルル……王女を、出せ。"),
    Face(kCaptainFace), Speaks<Cast::kGuardCaptain>(u"化け物め！　盾を並べろ！", u"弩兵、前へ！"),
    Sound(kSnd<"023">), Pause(10), Sound(kSnd<"023">), Pause(10), Sound(kSnd<"023">), Pause(10),
    Face(kGromFace), Speaks<Cast::kGrom>(u"効かぬ。", u"矢など、痛くもない。", u"グルル……。"),
    Face(kCaptainFace), Speaks<Cast::kGuardCaptain>(u"ば、馬鹿な……！", u"矢が刺さらんだと！？", u"怯むな、もう一度だ！"),
    Face(kGromFace), Speaks<Cast::kGrom>(u"無駄だ。", u"すべて、叩き潰す。", u"ガアアアッ！"),
    Sound(kSnd<"024">), FadeOutScene(),
    Flash(kBlowFlash, kSnd<"047">, 10), Flash(kSlashFlash, kSnd<"047">, 10), Flash(kCrushFlash, kSnd<"047">, 20),
    TextWindow(), Face(kCaptainFace),
    Speaks<Cast::kGuardCaptain>(u"ぐっ……城の中へ……", u"知らせを……。"),
    Sound(kSnd<"020">), Face(nullptr), Wait(20, 20, kTrs<"8">),
    ClearScreen(), HideTextWindow(), Backdrop(kGate), Transition(0), Pause(10),
    TextWindow(), Face(kGromFace),
    Speaks<Cast::kGrom>(u"人間は弱い。つまらぬ。"),
    Speaks<Cast::kGrom>(u"騎士は、おらぬか。", u"我と戦う騎士は、出てこい！"));

constexpr auto kScr4120GracefulCrueltyDefender28 = Steps(
    Sound(kSnd<"011">), Speaking<Cast::kVincent, 3>(Layer::Figure2), Face(nullptr),
    Speaks<Cast::kVincent>(u"……騎士なら、ここにいる。"),
    Silent<Cast::kVincent, 3>(Layer::Figure2), Face(kGromFace),
    Speaks<Cast::kGrom>(u"グルル……貴様、知っておるぞ。", u"黒曜城の、狼の子だな。"),
    Speaking<Cast::kVincent, 3>(Layer::Figure2), Face(nullptr),
    Speaks<Cast::kVincent>(u"……グロムか。", u"相変わらず、頭の悪そうな顔だ。"),
    Silent<Cast::kVincent, 3>(Layer::Figure2), Face(kGromFace),
    Speaks<Cast::kGrom>(u"貴様の父は、笛を吹いておった。", u"……よい音であった。"),
    Speaks<Cast::kGrom>(u"だが、貴様は裏切った。", u"ラウル様は、お怒りだ。"),
    Speaking<Cast::kVincent, 3>(Layer::Figure2), Face(nullptr),
    Speaks<Cast::kVincent>(u"……知ったことか。", u"この門は、通さん。"),
    Silent<Cast::kVincent, 3>(Layer::Figure2), Face(kGromFace),
    Speaks<Cast::kGrom>(u"グルル……狼の子、叩き潰す！"));

constexpr auto kScr4120GracefulCrueltyPhantom = Steps(
    FadeOutScene(),
    Sound(kSnd<"025">), Backdrop(kRamparts), Wait(10, 30),
    TextWindow(), Face(kViolaFace),
    Speaks<Cast::kViola>(u"ふふ……門の騒ぎに、皆さま夢中ですこと。", u"おかげで、こちらはがら空きですわ。"),
    Sound(kSnd<"025">), Backdrop(kTerrace), Wait(10, 30),
    TextWindow(), Face(kViolaFace),
    Speaks<Cast::kViola>(u"空には、見張りのひとりもおりませんのね。", u"人間のお城って、本当に無防備ですわ。"));

constexpr auto kScr4120GracefulCrueltyDefender38 = Steps(
    Speaking<Cast::kCedric, 3>(Layer::Figure2), Face(nullptr),
    Speaks<Cast::kCedric>(u"そうでもないぞ、お嬢さん。", u"城壁の上には、まだこの老骨がおるわい。"),
    Silent<Cast::kCedric, 3>(Layer::Figure2), Face(kViolaFace),
    Speaks<Cast::kViola>(u"まあ、あなた……。", u"四十年前、ラウル様を討った……！"),
    Face(kSoldierFace),
    Speaks<Cast::kSoldier>(u"セドリック様！　ご加勢いたします！"),
    Speaking<Cast::kCedric, 3>(Layer::Figure2), Face(nullptr),
    Speaks<Cast::kCedric>(u"下がっておれ。", u"こやつの相手は、わしがする。"),
    Silent<Cast::kCedric, 3>(Layer::Figure2), Face(kViolaFace),
    Speaks<Cast::kViola>(u"……口惜しいこと。", u"今宵は、退いてさしあげますわ。"));

constexpr auto kScr4120GracefulCrueltyGuardFalls = Steps(
    Sound(kSnd<"010">), Face(kSoldierFace),
    Speaks<Cast::kSoldier>(u"そこの女、止まれ！", u"ここから先は、姫様のお部屋だ！"),
    Face(kViolaFace),
    Speaks<Cast::kViola>(u"あら、勇ましいこと。", u"でも、わたくしの目を見てしまいましたわね。", u"……さあ、おやすみなさいませ。"),
    EndScene());

constexpr auto kScr4120GracefulCrueltyMaidStand = Steps(
    ClearScreen(), Transition(0), Backdrop(kBlack), Wait(10, 10),
    Sound(kSnd<"010">), Backdrop(kPassage), Figure1(kMaidStands), Wait(20, 30),
    WindowWithFace(), Figure1(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<46, 1> }, u"姫様、この通路を抜ければ", u"古城まで逃れられますわ。"),
    Music(0, kMus<"13">), Sound(kSnd<"043">), Figure1(kMaidStands), Face(kGarmFace),
    Speaks<Cast::kGarm>(u"……見つけたぞ。王女の匂いだ。"),
    Face(kPrincessFace), Figure1(kMaidShields),
    Speaks<Cast::kMaid>(VoiceLine { M<46, 2> }, u"誰です！"),
    Figure1(kMaidStands), Face(kGarmFace),
    Speaks<Cast::kGarm>(u"ラウル様のしもべ、ガルム。"),
    Speaks<Cast::kGarm>(u"王女を連れて来いとの仰せだ。", u"お前に用はない、女。"),
    Face(kPrincessFace), Figure1(kMaidShields),
    Speaks<Cast::kMaid>(VoiceLine { M<46, 3> }, u"姫様には、指一本触れさせません！"),
    Figure1(kMaidStands), Face(kGarmFace),
    Speaks<Cast::kGarm>(u"威勢がいいな。", u"……震えているくせに。"),
    Face(kPrincessFace), Figure1(kMaidShields),
    Speaks<Cast::kMaid>(VoiceLine { M<46, 4> }, u"わたくしは、姫様の侍女です。"),
    Speaks<Cast::kMaid>(VoiceLine { M<46, 5> }, u"姫様をお守りするのが、", u"わたくしのお役目ですもの！"),
    Figure1(kMaidStands), Face(kGarmFace),
    Speaks<Cast::kGarm>(u"ならば、その役目ごと", u"噛み裂いてやろう。"));

constexpr auto kScr4120GracefulCrueltyFall = Steps(
    Face(kGarmFace), Sound(kSnd<"044">), Figure1(kMaidShields),
    Speaks<Cast::kGarm>(u"騎士は来ない。", u"灯りも、もういらんな。"),
    Sound(kSnd<"007">), Backdrop(kBlack), Wait(30, 30, kTrs<"8">),
    TextWindow(), Face(kPrincessFace), Figure1(kMaidShields),
    Speaks<Cast::kMaid>(VoiceLine { M<53, 1> }, u"きゃあああっ！　姫様ぁっ！"),
    Face(kGarmFace),
    Speaks<Cast::kGarm>(u"……暗闇は、俺たちの時間だ。"),
    Sound(kSnd<"024">), ClearScreen(), Backdrop(kDarkness), Wait(20, 20));

constexpr auto kScr4120GracefulCrueltyKnightArrives = Steps(
    Face(kPrincessFace), Figure1(kMaidShields),
    Speaks<Cast::kMaid>(VoiceLine { M<47, 1> }, u"来ないで……！"),
    Music(0, nullptr), Figure1(kMaidStands), Figure2(kSimonCalls),
    Speaks<Cast::kSimon>(VoiceLine { S<47, 2> }, u"待て。"),
    Music(0, kMus<"05">), Face(kGarmFace), Figure2(kSimonStands),
    Speaks<Cast::kGarm>(u"……これは、ラウル様のご子息。", u"よくぞ、お越しくださった。"),
    Face(kPrincessFace), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<47, 4> }, u"侍女殿、姫君を連れて奥へ。", u"こいつの相手は、俺がする。"),
    Figure2(kSimonStands), Figure1(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<47, 3> }, u"シモン様……！　ご武運を！"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"010">), Wait(20, 20, kTrs<"4">),
    Face(kGarmFace),
    Speaks<Cast::kGarm>(u"人間の王女に尻尾を振るとは。", u"半端者らしい、みじめな姿だ。", u"ラウル様も、さぞお嘆きだろう。"),
    Face(nullptr), Figure2(kSimonGrim),
    Speaks<Cast::kSimon>(VoiceLine { S<47, 5> }, u"吠えるな、犬。", u"主の使い走りが、偉そうな口をきく。"),
    Figure2(kSimonStands), Face(kGarmFace),
    Speaks<Cast::kGarm>(u"犬、だと……？", u"その言葉、後悔させてやる。", u"喉笛を食いちぎってな！"),
    Sound(kSnd<"044">),
    Speaks<Cast::kGarm>(u"ガアアアアッ！"),
    Sound(kSnd<"007">), FadeOutScene());

enum class Aftermath { Replayed = 1, Court, Gift, Closed, Done };

constexpr auto kScr4120GracefulCrueltyDuel = Steps(
    ClearScreen(),
    Sound(kSnd<"006">), Pause(10), Sound(kSnd<"027">), Pause(10), Sound(kSnd<"007">), Pause(10),
    Sound(kSnd<"018">), Backdrop(kPassage), Figure2(kSimonListens), Wait(10, 20),
    TextWindow(), Face(kGarmFace),
    Speaks<Cast::kGarm>(u"ぐっ……！　やるな、半端者。"),
    Face(nullptr), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<48, 1> }, u"どうした。もう終わりか。"),
    Figure2(kSimonListens), Face(kGarmFace),
    Speaks<Cast::kGarm>(u"……ちっ。", u"ラウル様は、まだお前を殺すなと仰せだ。"),
    Speaks<Cast::kGarm>(u"命拾いしたな。"),
    Sound(kSnd<"064">), Face(kRoseFace), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<48, 2> }, u"この黒い薔薇……造り物か。"),
    Figure2(kSimonListens), Face(kGarmFace),
    Speaks<Cast::kGarm>(u"ラウル様からの招待状だ。", u"黒曜城で、決着をつけようとのことだ。"),
    Speaks<Cast::kGarm>(u"受けるならば、その薔薇を送り返せ。", u"……待っているぞ。"),
    Sound(kSnd<"026">), Face(nullptr), Wait(10, 30, kTrs<"6">),
    Figure2(kSimonGrim),
    Speaks<Cast::kSimon>(VoiceLine { S<48, 4> }, u"……父上。", u"どこまでも、俺を弄ぶつもりか。"),
    EndScene(),
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kCouncilRoom), Wait(10, 10),
    TextWindow(), Face(kNarrationFace),
    Speaks<Cast::kNarration>(u"夜が明けたとき、城はなお", u"王女の手にあった。"),
    Speaks<Cast::kNarration>(u"黒貴族のしもべたちは、", u"あるいは撃退され、あるいは闇に消えた。"),
    Speaks<Cast::kNarration>(u"だが、門を守った兵の多くが傷つき、", u"城の蓄えも大きく損なわれた。"),
    Speaks<Cast::kNarration>(u"その代償は、決して小さくはなかった。"),
    Face(kPrincessFace), Figure1(kRegentStands), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<48, 1> }, u"姫様、ご無事で何よりでございました。"),
    Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<48, 5> }, u"姫君、怪我はないか。"),
    Speaks<Cast::kSimon>(VoiceLine { S<48, 6> }, u"……此度のことは、すべて俺の父の仕業だ。", u"詫びのしようもない。"),
    Figure2(kSimonStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { R<48, 6> }, u"シモン殿が来なければ、", u"姫様はさらわれていた。詫びは無用だ。"),
    Figure1(kRegentStands), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<48, 7> }, u"父は、これで終わりにはせん。"),
    Speaks<Cast::kSimon>(VoiceLine { S<48, 8> }, u"この争いは、俺と父の間で", u"けりをつけるべきものだ。"),
    Speaks<Cast::kSimon>(VoiceLine { S<48, 9> }, u"黒曜城へ行き、父を討つ。"),
    Figure2(kSimonStands), Figure1(kRegentStern),
    Speaks<Cast::kRegent>(VoiceLine { R<48, 7> }, u"ひとりで乗り込むつもりか。", u"……騎士の務めを捨ててまで？"),
    Figure1(kRegentStands), Figure2(kSimonFirm),
    Speaks<Cast::kSimon>(VoiceLine { S<48, 11> }, u"務めは捨てん。", u"姫君の騎士として、行くのだ。"),
    Speaks<Cast::kSimon>(VoiceLine { S<48, 12> }, u"父を討って、必ずここへ戻る。"),
    Figure2(kSimonStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { R<48, 8> }, u"その薔薇は何だ。"),
    Figure1(kRegentStands), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<48, 13> }, u"父からの招待状だ。", u"黒曜城での、死を賭した決闘へのな。"),
    Speaks<Cast::kSimon>(VoiceLine { S<48, 14> }, u"この薔薇を送り返せば、", u"招きを受けたことになる。"),
    Figure2(kSimonStands), Figure1(kRegentTroubled),
    Speaks<Cast::kRegent>(VoiceLine { R<48, 9> }, u"……生きて帰れる保証は、あるまい。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(VoiceLine { M<48, 2> }, u"シモン様、おやめくださいませ！"),
    Speaks<Cast::kMaid>(VoiceLine { M<48, 3> }, u"姫様が、どれほどお心を痛めるか……。"),
    Face(kPrincessFace), Figure1(kRegentStands), Figure2(kSimonSmiles),
    Speaks<Cast::kSimon>(VoiceLine { S<48, 15> }, u"……くく。侍女殿は手厳しいな。"),
    Speaks<Cast::kSimon>(VoiceLine { S<48, 16> }, u"この薔薇は、摂政殿に預けておく。", u"送る時は、任せよう。"),
    Figure2(kSimonStands), Figure1(kRegentWry),
    Speaks<Cast::kRegent>(VoiceLine { R<48, 11> }, u"……確かに預かった。", u"軽々しく送りはせぬぞ。"),
    ReplayGuard(), IfReplay(Aftermath::Replayed),
    IfVar(VarStoryActive22, Cmp::Eq, 1, Aftermath::Court),
    Goto(Aftermath::Gift),
    Label(Aftermath::Replayed), EndScene(), Return(),
    Label(Aftermath::Court),
    ClearScreen(), HideTextWindow(), Music(0, nullptr), Backdrop(kBlack), Wait(20, 20),
    Backdrop(kRegentsStudy), Wait(30, 30),
    TextWindow(), Figure1(kRegentStands), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(u"摂政様、その薔薇、どうなさいますの？", u"本当に黒貴族のもとへ送り返して、", u"シモン様を死地へ送り出しますの？"),
    Figure2(kMaidStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(u"送らねば、黒貴族はまた城を襲うであろう。", u"次は、今宵ほどの被害では済むまい。", u"……だが、今すぐにとはいかぬ。"),
    Figure1(kRegentStands), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(u"このこと、姫様にはお知らせしませんの？", u"姫様は、シモン様のことを", u"ずいぶん気にかけておられますわ。"),
    Figure2(kMaidStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(u"知らせれば、姫様はご自分で", u"薔薇を送ると言い出されよう。", u"あるいは、決して送らぬと。"),
    Figure1(kRegentStands), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(u"……どちらにしても、", u"姫様がお苦しみになりますわね。", u"それは、わたくしも望みません。"),
    Figure2(kMaidStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(u"薔薇は、私どもで隠しておこう。", u"姫様のお目には、決して触れさせぬ。", u"時が来れば、私どもの手で送る。"),
    Speaks<Cast::kRegent>(u"シモン殿の傷が癒え、", u"城の守りが整ってからだ。", u"それまでは、この件は口外無用。"),
    Figure1(kRegentStands), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(u"かしこまりました。", u"姫様に隠し事をするのは心苦しいですけれど、", u"姫様のおためですものね。"),
    Figure2(kMaidStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(u"侍女殿、すまぬな。", u"そなたにまで、重荷を背負わせる。", u"……私も、覚悟を決めておこう。"),
    Figure1(kRegentStands), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(u"いいえ、摂政様。", u"シモン様がお戻りになるまで、", u"わたくしたちで姫様をお守りしましょう。"),
    Figure2(kMaidStands), Figure1(kRegentSpeaks),
    Say(Cast::kRegent.plate, u"うむ。頼りにしておる。", u"……あの男、無事に戻ればよいが。", u"姫様のためにも、な。"),
    Goto(Aftermath::Closed),
    Label(Aftermath::Gift),
    HideTextWindow(), TextWindow(), Face(kRoseFace), Sound(kSnd<"068">), GiveItem(kBlackRose),
    Face(kNarrationFace), GoodsPage(kBlackRose),
    Goto(Aftermath::Done),
    Label(Aftermath::Closed),
    ShowPage(),
    Label(Aftermath::Done),
    EndScene());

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
bool Defends(CGTavScr& s, int unit)
{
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
bool Played(CGTavScr& s, const SceneDef& piece)
{
    return RunScene(s, piece) && CanContinue(s);
}

// The price of the night: both affinities, five budget sectors of the
// princess's seat lowered by 400 (each read before any is set) and value 0
// raised by 500.
void PayForTheNight(CGTavScr& s)
{
    constexpr int kSectorLoss = 400;
    constexpr int kFirstSector = 2;
    constexpr int kSectorCount = 5;
    AddUnitStat(s, 1, 22, 700);
    AddUnitStat(s, 22, 1, 700);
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

int Scr4120GracefulCruelty(CGTavScr& s)
{
    if (!Played(s, kAttack))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode() == 0 && Defends(s, 28) && !Played(s, kDefender28))
        return 0;
    if (!Played(s, kPhantom))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    const SceneDef& walls = s.ReplayMode() == 0 && Defends(s, 38) ? kDefender38 : kGuardFalls;
    if (!Played(s, walls) || !Played(s, kMaidStand))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    constexpr int kMaster = 11;
    const int defence = s.ReplayMode() != 0 ? 1 : GetUnitField(s, 22, kMaster);
    if (defence == 1)
    {
        if (!Played(s, kKnightArrives) || !Played(s, kDuel))
            return 0;
        s.ReplayMode() = s.Data->IsFunMode();
        if (s.ReplayMode() == 0)
            PayForTheNight(s);
        return EndScene(s);
    }
    if (!Played(s, kFall))
        return 0;
    s.Drama->ClearScreen();
    s.Drama->SetSprite(kLayerBackdrop, kGameOver);
    s.Drama->SetTransition(30, nullptr, 0.0f);
    s.Drama->SetTransition(30, nullptr, 0.0f);
    s.Drama->WaitClick(180);
    if (!CanContinue(s))
        return 0;
    s.Drama->SetVariable(VarGameOver, 1);
    return 1;
}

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

std::span<const SceneDef> Knight22AttackScenes4120()
{
    return kScenes;
}

} // namespace GTav
