// Knight 22, Simon: the fight to the death at his father's castle. The
// familiar leads him through the magic gate into the illusion of his old
// home; he fights the werewolf servant (the knight-king's sword wins, or
// without it his prowess and his health decide, and he may fall there);
// his father's lady bars the way, his father tells why he fathered him and
// the two fight (with the sword Simon strikes him down; without it the
// princess's prayer calls the knight-king to his aid); his father dies and
// his seat falls. The turn-end rules read SceneChoice 1 as Simon's death.
#include "cast/Cast.h"
#include "scenario/knights21/Knights21.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneRegistry.h"
#include "script/query/Queries.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// ---------------------------------------------------------------- the way in

// clang-format off
enum class Summons { Journey = 1 };

// The regent and maid exchange plays only when VarStoryActive22 equals 1; any other value jumps to
// the Journey label and skips it. The music change and the screen clears before the test run in
// both cases. The label sits after FadeOutScene, so the skipping path never fades out and begins
// directly on the forest backdrop with Simon's figure.
constexpr auto kScr4153DeathmatchSummons = Steps(
    Music(0, kMus<"13">), ClearScreen(), HideTextWindow(),
    IfVar(VarStoryActive22, Cmp::Ne, 1, Summons::Journey),
    ClearScreen(), Sound(nullptr), Backdrop(kBac<"hb010000">), TextWindow(),
    Speaks<Cast::kNarration>(u"王城　摂政の執務室"),
    Backdrop(kBac<"hb000100">), Wait(20, 20), Backdrop(kBac<"ha080000">), Wait(30, 30),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), TextWindow(),
    Speaks<Cast::kRegent>(u"……黒い薔薇は、送り返した。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 241>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"では、シモン様は今宵……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"うむ。あの男の戦いが始まる。", u"私どもには、待つことしかできぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 241>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様には、何とお伝えすれば……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"侍女殿は、姫様のおそばに。", u"今宵は、片時もお離れするな。"),
    Speaks<Cast::kRegent>(u"……無事に戻れ、シモン殿。"),
    FadeOutScene(),
    Label(Summons::Journey),
    Backdrop(kBac<"ha040100">), Wait(30, 30), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Transition(0), Pause(10),
    Sound(kSnd<"025">), TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 11, 1>(), u"……来たか。父の使いが。"),
    CastFace<Cast::kFamiliar, 0, 1>(), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2),
    Speaks<Cast::kFamiliar>(u"ご子息、お迎えに参った。", u"森の奥の門まで、我が案内いたそう。"),
    Sound(nullptr), ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 11, 2>(), u"案内など要らん。", u"……だが、道は譲ってもらおう。"));

// A short backdrop change between the summons and the gate. The text window is hidden while the
// backdrop waits and shown again at the end, so the gate piece can start speaking without opening
// it. The same steps are also registered under a second name in kScenes.
constexpr auto kScr4153DeathmatchForest = Steps(
    HideTextWindow(), Backdrop(kBac<"ha170000">), Wait(20, 20), TextWindow());

// Each time the speaker changes, the familiar's face layer is set or cleared and Simon's figure
// switches between codes 1030 and 1031. Clearing the Face layer before Simon speaks keeps the
// familiar's face off screen during his lines. The piece ends with the familiar's face still
// shown; the passage's ClearScreen follows it.
constexpr auto kScr4153DeathmatchGate = Steps(
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), CastFace<Cast::kFamiliar, 0, 1>(),
    Speaks<Cast::kFamiliar>(u"これなるが、主の城へ通じる門。", u"人の身では、くぐること能わぬ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 22, 1>(), u"俺は人ではないと、", u"言いたいのだろう。"),
    CastFace<Cast::kFamiliar, 0, 1>(), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2),
    Speaks<Cast::kFamiliar>(u"然り。さあ、行かれよ。", u"主がお待ちかねだ。"));

// Passes a null track to Music before the gate sequence and starts another track, with a fade
// argument of 30, once the gate is behind him. Each backdrop change waits with transition "5", and
// the overlay is laid over the first backdrop before the next one replaces it. The piece ends with
// TextWindow, so the illusion piece's opening line needs no setup.
constexpr auto kScr4153DeathmatchPassage = Steps(
    Music(0, nullptr), Sound(kSnd<"031">), ClearScreen(), Backdrop(kBac<"hb000100">), Wait(30, 30, kTrs<"5">), Pause(30),
    Overlay(kBac<"hb000001">), Wait(0, 30),
    Backdrop(kBac<"hb000000">), Sound(kSnd<"064">), Wait(10, 20, kTrs<"5">),
    Music(30, kMus<"14">), HideTextWindow(), ClearScreen(),
    Backdrop(kBac<"ha010000">), Wait(30, 30, kTrs<"5">),
    Backdrop(kBac<"ha002000">), Wait(30, 30, kTrs<"5">),
    TextWindow());

// Simon's figure is placed, speaks his one line, and is cleared again before the closing sound.
// The corridors piece that follows hides the text window and changes only the backdrop, so no
// figure may be left on Figure2 here.
constexpr auto kScr4153DeathmatchIllusion = Steps(
    Sound(kSnd<"026">), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Wait(10, 20), Pause(20),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 23, 1>(), u"……故郷の館か。", u"くだらん幻だ。俺の目はごまかせん。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Pause(30));

// Three backdrops, each with the same wait and transition "6". The text window stays hidden at the
// end; the werewolf meeting, called next, shows it again itself.
constexpr auto kScr4153DeathmatchCorridors = Steps(
    HideTextWindow(),
    Backdrop(kBac<"ha272000">), Wait(20, 20, kTrs<"6">),
    Backdrop(kBac<"ha102000">), Wait(20, 20, kTrs<"6">),
    Backdrop(kBac<"ha202000">), Wait(20, 20, kTrs<"6">));

// Played after the werewolf fight in both flows, so it only runs once Simon has survived. It opens
// by passing a null track to Music and hiding the text window, and closes with TextWindow so that
// the lady's piece can begin with her face and line.
constexpr auto kScr4153DeathmatchHalls = Steps(
    Music(10, nullptr), HideTextWindow(), Sound(kSnd<"058">),
    Backdrop(kBac<"ha132000">), Wait(20, 20, kTrs<"6">),
    Backdrop(kBac<"ha152000">), Wait(20, 20, kTrs<"6">),
    Backdrop(kBac<"ha292000">), Wait(20, 20, kTrs<"6">),
    Backdrop(kBac<"ha252000">), Wait(20, 20, kTrs<"6">),
    TextWindow());

// ---------------------------------------------------------------- the werewolf

constexpr auto kWerewolfMeets = Steps(
    Backdrop(kBac<"ha192100">), Wait(20, 20, kTrs<"6">), TextWindow(),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 24, 1>(), u"出てこい。いるのはわかっている。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), Sound(kSnd<"043">), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kGarm>(u"よく来たな、半端者。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 24, 2>(), u"ガルムか。", u"城で受けた借りを、返しに来た。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kGarm>(u"借り、だと？"),
    Speaks<Cast::kGarm>(u"ラウル様は、お前を通せと仰せだ。", u"だが、俺は主ほど気が長くない。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 24, 3>(), u"ならば、力ずくで通るまでだ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 24, 4>(), u"そこをどけ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 24, 5>(), u"父に会わねばならん。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), Music(30, nullptr), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kGarm>(u"くくく……いい目をするようになった。"),
    Speaks<Cast::kGarm>(u"だが、ここから先へは行かせん。"),
    Music(0, kMus<"05">),
    Speaks<Cast::kGarm>(u"貴様の喉笛、噛み裂いてくれる！"));

// The sword branch of Werewolf, returned as that scene's result. Unlike kSimonFalls, it writes no
// trace, no condition and no exit variable, so the main flow's fall test reads whatever
// SceneChoice already held. Each Line is followed by an Overlay and ShowPage, so the line and its
// flash are presented together.
constexpr auto kSwordWins = Steps(
    ClearLayer(Layer::Face), Sound(kSnd<"027">), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 24, 6>(), u"この剣を見ろ、ガルム。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), CastFace<Cast::kGarm, 0, 1>(),
    Line<Cast::kGarm>(u"そ、その光は……騎士王の剣！？"), Overlay(kBac<"hb000402">), ShowPage(),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1431>(Layer::Figure2),
    Line<Cast::kSimon>(Voice<Cast::kSimon, 4153, 24, 7>(), u"手が焼けようと、構わん……！"), Sound(kSnd<"022">), ShowPage(),
    ClearScreen(), Backdrop(kBac<"hb000100">),
    Overlay(kBac<"hb020001">), Sound(kSnd<"006">), Transition(0), Pause(20), Overlay(kBac<"hb020002">), Sound(kSnd<"007">), Transition(0), Pause(20),
    Overlay(kBac<"hb040003">), Sound(kSnd<"015">), Transition(0), Pause(20),
    TextWindow(), CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2),
    Line<Cast::kGarm>(u"ぐあああっ……！"), Overlay(kBac<"hb000403">), Sound(kSnd<"028">), ShowPage(),
    Music(10, nullptr), HideTextWindow(), Sound(kSnd<"020">), Wait(20, 20), Pause(20),
    Backdrop(kBac<"ha192100">), Sound(kSnd<"031">), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 24, 8>(), u"……先へ進もう。"));

// Played on every path without the sword, before the prowess test, so the hard win and the fall
// both begin from the same three flashes. The pauses are 10, 20 and 10 between overlays.
constexpr auto kNoSwordFlashes = Steps(
    ClearScreen(), Backdrop(kBac<"hb000100">),
    Overlay(kBac<"hb020001">), Sound(kSnd<"027">), Transition(0), Pause(10), Overlay(kBac<"hb020002">), Sound(kSnd<"007">), Transition(0), Pause(20),
    Overlay(kBac<"hb020003">), Sound(kSnd<"006">), Transition(0), Pause(10));

// The no-sword win. Like kSwordWins, it changes no variable or trace. It ends with Simon's figure
// code 1431 and his line, and the main flow goes on to the halls.
constexpr auto kHardWin = Steps(
    CastFace<Cast::kGarm, 0, 1>(), TextWindow(),
    Line<Cast::kGarm>(u"がはっ……！"), Overlay(kBac<"hb000203">), Sound(kSnd<"015">), ShowPage(),
    Speaks<Cast::kGarm>(u"馬鹿な……半端者の剣に、この俺が……。"),
    Sound(kSnd<"070">),
    Speaks<Cast::kGarm>(u"ラウル様……お許しを……。"),
    HideTextWindow(), Music(10, nullptr), Sound(kSnd<"020">), Wait(20, 20),
    Backdrop(kBac<"ha192100">), Sound(kSnd<"031">), FigureByCode<Cast::kSimon, 1431>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 24, 9>(), u"はぁ……はぁ……。", u"鍛えた腕に、救われたな。"));

// The only sequence in the file that sets the SceneChoice trace. Its last three steps store 1 in
// kSceneChoice, set condition 2 on 22 and write 1 to VarExit22. ReadTheFall then copies
// SceneChoice into the work result, and the main flow's IfWork jumps to Fight::Fell, skipping
// every later piece and the victory.
constexpr auto kSimonFalls = Steps(
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), TextWindow(), Sound(kSnd<"044">),
    Speaks<Cast::kGarm>(u"遅い、遅いぞ！"),
    Sound(kSnd<"015">), FigureByCode<Cast::kSimon, 1431>(Layer::Figure2),
    Line<Cast::kSimon>(Voice<Cast::kSimon, 4153, 24, 10>(), u"ぐっ……！　姫君……。"), Overlay(kBac<"hb050003">), ShowPage(),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2),
    Speaks<Cast::kGarm>(u"終わりだ、半端者。"),
    Music(10, nullptr), Sound(kSnd<"007">), ClearScreen(), Backdrop(kBac<"hb000200">), Wait(10, 10, kTrs<"8">),
    Sound(kSnd<"020">), FadeOutScene(),
    Backdrop(kBac<"ha192100">), Wait(20, 20, kTrs<"6">),
    TextWindow(), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kGarm>(u"……人の命とは、かくも脆いものか。"),
    SetTrace(CGTavScr::kSceneChoice, 1), SetCondition(22, 2), SetVar(VarExit22, 1));
// clang-format on

// The werewolf fight: the knight-king's sword (always in a replay) wins;
// without it he wins with prowess of at least 3000 while unwounded, and
// falls otherwise.
int Werewolf(SceneScript& s)
{
    // Each RunSteps call below runs under this name, which matches the name kWerewolf is
    // registered with. If one of them is renamed, the other must change with it.
    constexpr const char16_t* kName = u"Scr4153DeathmatchWerewolf";
    // The test is inclusive: a prowess of 3000 with no wound wins, while 2999 falls.
    constexpr int kProwessToWin = 3000;
    // If the meeting stops, the function returns 0 and reads neither the sword variable nor the
    // unit fields. The Check after Call(kWerewolf) in the main flow then ends the fight.
    if (!RunSteps<kWerewolfMeets>(s, kName))
        return 0;
    // In a replay the sword always counts as held, so a replay always shows the sword win and
    // never touches unit stats. Otherwise only a stored value of exactly 1 counts. A value of 0 or
    // 2, for example, takes the no-sword path. The main flow's later IfVar applies the same test
    // to choose the father fight.
    const int sword = s.ReplayMode() != 0 ? 1 : ReadVar(s, VarWayOfSorrowsSword);
    // The sword branch returns at once, without the shared flashes or the prowess test.
    if (sword == 1)
        return RunSteps<kSwordWins>(s, kName);
    // A stop during the flashes returns 0 before the stats are read, so neither ending plays.
    if (!RunSteps<kNoSwordFlashes>(s, kName))
        return 0;
    // Both fields are read from unit 22 after the flashes. For example, prowess 3500 with wounded
    // 0 gives the hard win, prowess 3500 with wounded 1 falls, and prowess 2000 falls whatever the
    // wound value is.
    const int prowess = GetUnitField(s, 22, kUnitProwess);
    const int wounded = GetUnitField(s, 22, kUnitWounded);
    if (prowess >= kProwessToWin && wounded == 0)
        return RunSteps<kHardWin>(s, kName);
    // Any case that fails the test above lands here, including a wounded unit with high prowess.
    // This is the only return whose sequence sets the trace read by ReadTheFall.
    return RunSteps<kSimonFalls>(s, kName);
}

// ---------------------------------------------------------------- his father

// clang-format off
constexpr auto kScr4153DeathmatchLadyInWaiting = Steps(
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"……お待ちください、シモン様。"),
    Sound(nullptr), ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 25, 2>(), u"お前か。そこをどけ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 25, 3>(), u"お前に用はない。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 25, 4>(), u"俺は、父に会いに来たのだ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"旦那様を、討たれるおつもりですか。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 25, 5>(), u"そうだ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"わたくしは、旦那様に救われた身。", u"この城のほかに、生きる場所はございません。"),
    Speaks<Cast::kElise>(u"旦那様がいなくなれば、", u"わたくしも生きてはゆけませぬ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 25, 6>(), u"……血を捧げ、心まで縛られてか。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"縛られてなどおりません。", u"わたくしは、望んで旦那様のお側におります。"),
    Speaks<Cast::kElise>(u"あなた様のお母上も、", u"きっとそうでございました。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 25, 7>(), u"母のことを、知ったふうに言うな。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"どうか、お引き返しくださいませ。"),
    Speaks<Cast::kElise>(u"親子で殺し合うなど、", u"あまりに悲しゅうございます。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 25, 8>(), u"……引き返しはせん。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 25, 9>(), u"だが、お前を斬りもせん。", u"どこへなりと、好きに生きろ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"……旦那様は、この先の野にてお待ちです。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 25, 10>(), u"礼を言う。"),
    HideTextWindow(), Sound(kSnd<"012">), Wait(20, 20),
    Music(0, kMus<"13">), ClearScreen(), Backdrop(kBac<"ha042000">), Wait(30, 30, kTrs<"5">),
    TextWindow(), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), FigureByCode<Cast::kRaoul, 20>(Layer::Figure1));
// clang-format on

// clang-format off
constexpr auto kScr4153DeathmatchFather = Steps(
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 2>(), u"ガルムを退けたか。", u"少しは、使えるようになったらしい。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 3>(), u"お前がなぜ生まれたか、", u"話してやろう。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure2, Voice<Cast::kSimon, 4153, 16, 1>(), u"聞きたくもない。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 4>(), u"二百年前、私は騎士王に敗れた。", u"奴の剣は、私の血を焼いた。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure2, Voice<Cast::kSimon, 4153, 16, 2>(), u"……それが、どうした。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure2, Voice<Cast::kSimon, 4153, 16, 3>(), u"母と何の関わりがある。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 5>(), u"純血の夜の眷属は、", u"聖なる剣を手にできぬ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 6>(), u"だが、人の血が混じった子ならば", u"どうか、と考えた。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure2, Voice<Cast::kSimon, 4153, 16, 4>(), u"……まさか。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 7>(), u"そうだ。お前は、騎士王の剣を", u"奪うための道具として生まれた。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 8>(), u"あの女は、よく役に立った。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 9>(), u"人の女を孕ませるのは、", u"存外に骨が折れたがな。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure2, Voice<Cast::kSimon, 4153, 16, 5>(), u"……っ！"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure2, Voice<Cast::kSimon, 4153, 16, 6>(), u"母を、道具と呼ぶのか！"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 10>(), u"ほかに何と呼べと言うのだ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 11>(), u"だが、お前は出来損ないだった。", u"剣の在処も探り出せぬまま、人に懐いた。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure2, Voice<Cast::kSimon, 4153, 16, 7>(), u"俺は、あなたの道具ではない。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 12>(), u"知っておる。だから、もう要らぬ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 13>(), u"役に立たぬ道具は、", u"壊して捨てるのが道理だ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure2, Voice<Cast::kSimon, 4153, 16, 8>(), u"……ならば、壊してみろ。"),
    Music(0, kMus<"05">), Sound(kSnd<"027">),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure2, Voice<Cast::kSimon, 4153, 16, 9>(), u"俺は、姫君の騎士シモン。", u"あなたを討って、人として生きる。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 14>(), u"人として、か。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 15>(), u"笑わせる。その身に流れるのは、", u"半分は私の血だ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 16>(), u"渇きに狂い、王女の喉を裂く日が", u"いずれ来る。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 17>(), u"ならばいっそ、ここで死ね。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 18>(), u"我、ラウルが手ずから葬ってくれよう。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure2, Voice<Cast::kSimon, 4153, 16, 10>(), u"そうはさせん。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure2, Voice<Cast::kSimon, 4153, 16, 11>(), u"母の無念、ここで晴らす！"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 19>(), u"来い、出来損ない。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 16, 20>(), u"夜の王の力、その身で知るがいい！"));

// Three flashes, each pairing an overlay with a backdrop and its own transition. It is wrapped
// into a scene at the next step, because the defeat piece reaches it through Call rather than by
// splicing in its steps.
constexpr auto kScr4153LightningMontage = Steps(
    Overlay(kBac<"hb020004">), Transition(0), Sound(kSnd<"007">), Backdrop(kBac<"ha132000">), Wait(10, 10, kTrs<"7">),
    Overlay(kBac<"hb020003">), Transition(0), Sound(kSnd<"006">), Backdrop(kBac<"ha092000">), Wait(10, 10, kTrs<"2">),
    Overlay(kBac<"hb040001">), Transition(0), Sound(kSnd<"015">), Backdrop(kBac<"ha182000">), Wait(10, 10, kTrs<"6">));

// Defined here rather than with the other SceneDefs further down. kScr4153DeathmatchDefeat names
// it in a Call, and a constexpr object must be declared before a later initializer can use it.
constexpr SceneDef kLightningMontage = Scene<kScr4153LightningMontage>(u"Scr4153LightningMontage");
// clang-format on

// The battle montage the retainers' fights share, registered with knight
// 28's battle.
int PlayBattleFlashes(SceneScript& s)
{
    // The montage is looked up by name when the scene runs. If no scene of that name is
    // registered, the function returns 1, so the defeat piece's Check passes and the fight
    // continues without the montage instead of stopping.
    const SceneDef* flashes = FindScene(u"BattleFlashSequence");
    return flashes ? RunScene(s, *flashes) : 1;
}
// Not listed in kScenes. Within this file it is reached only through the Call in the defeat piece,
// which defines it before use for the same reason as kLightningMontage.
constexpr SceneDef kBattleFlashes = SceneFunction(u"Knight22BattleFlashes", &PlayBattleFlashes);

// clang-format off
constexpr auto kScr4153DeathmatchDefeat = Steps(
    Overlay(kBac<"hb020004">), Sound(kSnd<"006">), Wait(0, 10), Sound(kSnd<"007">), Pause(20),
    Call(kBattleFlashes), Check(),
    TextWindow(), Backdrop(kBac<"ha042000">), Overlay(nullptr),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure2, Voice<Cast::kSimon, 4153, 27, 1>(), u"ぐっ……何という力だ……！"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 27, 1>(), u"どうした。それで終わりか。"),
    Call(kLightningMontage), Check(),
    TextWindow(), Backdrop(kBac<"ha042000">), Overlay(nullptr),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure2, Voice<Cast::kSimon, 4153, 27, 2>(), u"雷を、自在に操るのか……。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 27, 2>(), u"これが夜の王の力だ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 27, 3>(), u"騎士王の剣もなしに、", u"私に勝てると思うたか。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 27, 4>(), u"愚かな子だ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure2, Voice<Cast::kSimon, 4153, 27, 3>(), u"まだだ……まだ、倒れるわけには……。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 27, 5>(), u"しぶといな。", u"人の血が、そうさせるのか。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 27, 6>(), u"ならば、これで終わりにしてやろう。"),
    Overlay(kBac<"hb000101">), Sound(kSnd<"074">), Wait(0, 10), Pause(20),
    FigureByCode<Cast::kSimon, 1431>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 27, 4>(), u"ぐあああっ……！"),
    HideTextWindow(), ClearLayer(Layer::Figure2), Sound(kSnd<"020">), Wait(20, 20),
    TextWindow(), FigureByCode<Cast::kRaoul, 21>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4153, 27, 7>(), u"……他愛もない。"),
    Overlay(kBac<"hb000001">), Sound(kSnd<"029">), Wait(10, 20),
    Overlay(kBac<"hb000203">), Wait(10, 20),
    FaceByCode<Cast::kSimon, 1501>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 27, 5>(), u"姫君……すまん……。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 27, 6>(), u"約束を、守れそうにない……。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4153, 27, 8>(), u"最期まで、あの王女か。"),
    FaceByCode<Cast::kSimon, 1501>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 27, 7>(), u"騎士王よ……。", u"もし、この声が届くなら……。"),
    ClearLayer(Layer::Face), Overlay(kBac<"hb000101">), Sound(kSnd<"074">),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4153, 27, 9>(), u"さらばだ、出来損ない。"));

// The second half of the no-sword path, called after kDefeat. It cuts to the princess and the
// knight-king's spirit, then back to the field for Raoul's fall to the borrowed light. It ends on
// a cleared screen with a backdrop and pause, and kFatherFalls, reached through the Goto, starts
// with ShowPage.
constexpr auto kScr4153DeathmatchPrayer = Steps(
    FadeOutScene(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 28, 1>(), u"……姫君……。"),
    ClearScreen(), Wait(30, 30), Music(0, nullptr), ClearScreen(), HideTextWindow(),
    Backdrop(kBac<"ha160000">), CastFace<Cast::kPrincess, 0, 1>(), Wait(10, 10),
    TextWindow(), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4153, 28, 1>(), u"姫様、今宵はもうお休みになって……。"),
    Speaks<Cast::kPrincess>(u"……今、シモンに呼ばれた気がしたの。"),
    ClearLayer(Layer::Face), Sound(kSnd<"020">), Wait(30, 30, kTrs<"8">),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4153, 28, 2>(), u"姫様？　姫様、どうなさいました！？"),
    Sound(kSnd<"064">), FadeOutSceneAlt(),
    Backdrop(kBac<"ha341100">), Wait(30, 30, kTrs<"2">),
    TextWindow(), Music(0, kMus<"01">),
    Speaks<Cast::kKnightKingSpirit>(u"我が血を継ぐ娘よ。"),
    Speaks<Cast::kKnightKingSpirit>(u"汝の騎士が、いま闇の王に斃れんとしておる。"),
    Speaks<Cast::kKnightKingSpirit>(u"汝、王として、我と汝を結ぶ絆に", u"呼びかける覚悟はあるか。"),
    Speaks<Cast::kKnightKingSpirit>(u"ならば、その名を呼べ。", u"我が力、汝の騎士に貸し与えん。"),
    Sound(kSnd<"059">), FadeOutScene(),
    TextWindow(), Overlay(kBac<"hb000001">),
    Speaks<Cast::kNarration>(u"王女は、騎士の名を呼んだ。", u"――シモン、と。"),
    Music(0, nullptr), Backdrop(kBac<"ha042000">), HideTextWindow(), Wait(10, 10),
    TextWindow(), Overlay(kBac<"hb000001">), Wait(10, 10),
    FigureByCode<Cast::kSimon, 1041>(Layer::Figure2), FigureByCode<Cast::kRaoul, 20>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 28, 2>(), u"……聞こえた。姫君の声が。"),
    Overlay(kBac<"hb000001">), Sound(kSnd<"029">), Wait(10, 20),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4153, 28, 1>(), u"何だ、この光は……！"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4153, 28, 2>(), u"騎士王……！　二百年を経て、", u"まだ私の前に立ちはだかるか！"),
    HideTextWindow(), ClearScreen(), Transition(0),
    Sound(kSnd<"028">), Backdrop(kBac<"ia420000">), Transition(0), Pause(20),
    Backdrop(kBac<"ha042000">), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), Transition(0), Pause(10),
    TextWindow(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4153, 28, 3>(), u"ぐ……おおおおっ！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1241>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 28, 3>(), u"これで終わりだ、ラウル！"),
    ClearScreen(), Backdrop(kBac<"hb000200">), Sound(kSnd<"030">), Transition(0), Pause(30));

// Played only when VarWayOfSorrowsSword is 1 outside a replay, and always in a replay. Several
// steps pair a Line with an Overlay and ShowPage, or repeat an Overlay with different waits, to
// stage the exchange of blows. It ends with both figure layers cleared and an overlay set, and
// kFatherFalls then opens with ShowPage.
constexpr auto kScr4153DeathmatchHolySword = Steps(
    Sound(kSnd<"027">), Overlay(kBac<"hb000401">), Wait(0, 10),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1241>(Layer::Figure2), TextWindow(),
    Line<Cast::kSimon>(Voice<Cast::kSimon, 4153, 29, 1>(), u"騎士王の剣よ、力を貸せ！"), Overlay(kBac<"hb020003">), Sound(kSnd<"006">), ShowPage(),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 29, 1>(), u"その剣……！　なぜお前が持っておる！"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 29, 2>(), u"だが、雷は防げまい！"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1241>(Layer::Figure2), Sound(kSnd<"022">),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 29, 2>(), u"剣が、雷を弾く……！"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 29, 3>(), u"馬鹿な……！"),
    Overlay(kBac<"hb000101">), Transition(0), Sound(kSnd<"074">), Pause(20),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure2, Voice<Cast::kSimon, 4153, 29, 3>(), u"手が焼けようと、この剣は離さん！"),
    Overlay(kBac<"hb000101">), Wait(0, 10),
    Overlay(kBac<"hb000101">), Transition(0), Sound(kSnd<"029">), Pause(20),
    Overlay(kBac<"hb000401">), Sound(kSnd<"028">), Wait(0, 10),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 29, 4>(), u"おのれ……！"),
    Overlay(kBac<"hb000101">), Sound(kSnd<"074">), Wait(0, 20),
    Overlay(kBac<"hb000401">), Sound(kSnd<"028">), Wait(0, 10),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, Voice<Cast::kRaoul, 4153, 29, 5>(), u"人の子の分際で……！"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1241>(Layer::Figure2), Sound(kSnd<"022">),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 29, 4>(), u"母の分も、受け取れ！"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 29, 5>(), u"おおおおっ！"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2),
    Overlay(kBac<"hb000403">), Sound(kSnd<"028">), Wait(0, 20), Pause(10),
    Sound(kSnd<"039">), Pause(30),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4153, 29, 6>(), u"が……はっ……。"),
    ClearLayer(Layer::Figure1), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 29, 6>(), u"……終わりだ、父上。"),
    ClearLayer(Layer::Figure2), Overlay(kBac<"hb040003">), Sound(kSnd<"015">), Wait(0, 10));

// Shared by both father-fight paths through the Fight::FatherFalls label, so its opening ShowPage
// follows either the holy sword piece or the prayer. Raoul's figure code alternates between 20 and
// 21 and Simon's between 1030 and 1031 as the speaker changes. Both figures are cleared one by one
// before Simon's last line.
constexpr auto kScr4153DeathmatchFatherFalls = Steps(
    ShowPage(),
    Backdrop(kBac<"ha072000">), Wait(30, 30),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), TextWindow(), Sound(kSnd<"063">),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4153, 61, 1>(), u"……傷が、塞がらぬ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4153, 61, 2>(), u"騎士王の力か……。", u"二百年前と、同じだな。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 61, 1>(), u"……父上。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), FigureByCode<Cast::kRaoul, 21>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4153, 61, 3>(), u"くく……父と、呼ぶか。", u"最後の最後に。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 61, 2>(), u"あなたは、母を愛していたのか。"),
    ClearLayer(Layer::Figure2), FigureByCode<Cast::kRaoul, 21>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4153, 61, 4>(), u"……さあな。", u"もう、思い出せぬ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4153, 61, 5>(), u"くくく……はははは……！"),
    HideTextWindow(), ClearLayer(Layer::Figure1), Sound(kSnd<"020">), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 61, 3>(), u"……さらばだ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2));

// Raoul's last words are shown through CastFace with arguments 50 and 1, not the figure layer,
// since kFatherFalls already cleared his figure. Then the music changes and Simon speaks alone.
constexpr auto kScr4153DeathmatchAfter = Steps(
    TextWindow(), CastFace<Cast::kRaoul, 50, 1>(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4153, 60, 1>(), u"……王女に、伝えよ。", u"お前の騎士は、私より強かった、と。"),
    Sound(kSnd<"024">), Overlay(kBac<"hb000102">), HideTextWindow(), Wait(0, 30),
    ClearScreen(), Backdrop(kBac<"hb000000">), Wait(30, 30),
    Music(0, kMus<"04">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha171000">), Wait(20, 30),
    TextWindow(), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 60, 1>(), u"……母上。", u"終わりました。"));

// The one label in kReturn, which divides the replay ending from the normal one.
enum class Back { Replayed = 1 };

// Outside a replay, Return hands control back to the main flow, which goes on to kVictory. In a
// replay IfReplay jumps to the label, and EndScene is reached instead of returning. The main
// flow's replay path also calls this piece last, followed by Return with no Check.
constexpr auto kScr4153DeathmatchReturn = Steps(
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 63, 1>(), u"門は、まだ開いているな。"),
    FigureByCode<Cast::kSimon, 1431>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4153, 63, 2>(), u"帰ろう。……姫君に、会いたい。"),
    IfReplay(Back::Replayed), Return(),
    Label(Back::Replayed), EndScene());

// Run only by Victory, after the seat's condition and VarExit3 are written, so a stop inside it
// cannot undo those writes. It ends with EndScene, not Return.
constexpr auto kSeatFalls = Steps(
    Music(0, nullptr), ClearScreen(), Sound(kSnd<"062">), Backdrop(kBac<"hb010000">), FigureByCode<Cast::kCelestin, 31>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kCelestin>(u"黒貴族ラウルは斃れ、", u"その領地は主を失いました。"),
    Speaks<Cast::kCelestin>(u"かの地は当面、協会が預かります。", u"民の暮らしは、私どもがお守りしましょう。"),
    EndScene());

// Every SceneDef from here to kReturn must come before kScr4153BloodFightAtTheCastle, whose Calls
// name them. The same objects are listed in kScenes, so each one's registered name is the string
// given here.
constexpr SceneDef kSummons = Scene<kScr4153DeathmatchSummons>(u"Scr4153DeathmatchSummons");
constexpr SceneDef kForestPiece = Scene<kScr4153DeathmatchForest>(u"Scr4153DeathmatchForest");
constexpr SceneDef kGate = Scene<kScr4153DeathmatchGate>(u"Scr4153DeathmatchGate");
constexpr SceneDef kPassage = Scene<kScr4153DeathmatchPassage>(u"Scr4153DeathmatchPassage");
constexpr SceneDef kIllusionPiece = Scene<kScr4153DeathmatchIllusion>(u"Scr4153DeathmatchIllusion");
constexpr SceneDef kCorridors = Scene<kScr4153DeathmatchCorridors>(u"Scr4153DeathmatchCorridors");
// A function scene rather than Steps, because the werewolf fight branches on run-time values. Its
// name matches kName inside Werewolf.
constexpr SceneDef kWerewolf = SceneFunction(u"Scr4153DeathmatchWerewolf", &Werewolf);
constexpr SceneDef kHalls = Scene<kScr4153DeathmatchHalls>(u"Scr4153DeathmatchHalls");
constexpr SceneDef kLady = Scene<kScr4153DeathmatchLadyInWaiting>(u"Scr4153DeathmatchLadyInWaiting");
constexpr SceneDef kFather = Scene<kScr4153DeathmatchFather>(u"Scr4153DeathmatchFather");
constexpr SceneDef kHolySwordPiece = Scene<kScr4153DeathmatchHolySword>(u"Scr4153DeathmatchHolySword");
constexpr SceneDef kDefeat = Scene<kScr4153DeathmatchDefeat>(u"Scr4153DeathmatchDefeat");
constexpr SceneDef kPrayer = Scene<kScr4153DeathmatchPrayer>(u"Scr4153DeathmatchPrayer");
constexpr SceneDef kFatherFalls = Scene<kScr4153DeathmatchFatherFalls>(u"Scr4153DeathmatchFatherFalls");
constexpr SceneDef kAfter = Scene<kScr4153DeathmatchAfter>(u"Scr4153DeathmatchAfter");
constexpr SceneDef kReturn = Scene<kScr4153DeathmatchReturn>(u"Scr4153DeathmatchReturn");
// clang-format on

// The victory: both affinities, then unit 3's seat loses its head and the
// bishop takes his land into the church's care.
int Victory(SceneScript& s)
{
    // The seat's area number, passed to IGTavData::Area below.
    constexpr int kSeat = 3;
    // The condition value written to that area when it exists.
    constexpr int kHeadFellInDuel = 3;
    // The replay flag is overwritten with the fun-mode result before anything else. The affinity
    // gain is therefore skipped in fun mode, whatever the flag held when kVictory was called.
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode() == 0)
    {
        // Adds 700 in each direction, from unit 1 toward 22 and from 22 toward 1. It happens
        // before any gate on the seat, so it applies even if the area lookup below finds nothing.
        AddUnitStat(s, 1, 22, 700);
        AddUnitStat(s, 22, 1, 700);
    }
    // Read again before the seat change. A nonzero result returns 1 with no area condition, no
    // exit variable and no bishop scene.
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode() != 0)
        return 1;
    // If Area returns null, the condition write is skipped, but VarExit3 is still written and the
    // scene still plays.
    if (IGTavData::IArea* seat = s.Data->Area(kSeat))
        seat->SetCondition(kHeadFellInDuel);
    // Written before kSeatFalls runs, so a stop inside that scene leaves VarExit3 at 1.
    WriteVar(s, VarExit3, 1);
    // Runs under the main flow's name, not a scene of its own; kSeatFalls has no SceneDef and is
    // not in kScenes.
    return RunSteps<kSeatFalls>(s, u"Scr4153BloodFightAtTheCastle");
}
// Reached only from the main flow's non-replay path, through Call(kVictory) followed by Return.
// The victory's result is handed back without a Check.
constexpr SceneDef kVictory = SceneFunction(u"Knight22BloodFightVictory", &Victory);

// Whether he fell to the werewolf, kept in the work area for the test.
int ReadTheFall(SceneScript& s)
{
    // Copies the trace into the work result, because the main flow tests the work area with
    // IfWork, not the trace. In this file only kSimonFalls sets SceneChoice to 1, so a value of 1
    // here means he fell to the werewolf.
    s.Result() = s.SceneChoice();
    return 1;
}
// Called without a Check, since the function always returns 1; the IfWork right after it does the
// testing.
constexpr SceneDef kReadTheFall = SceneFunction(u"Knight22BloodFightReadsTheFall", &ReadTheFall);

// Jump targets for the main flow. On a replay it skips to Replayed and plays every piece with the
// sword path, without ReadTheFall or Victory. Otherwise a fall jumps to Fell at the very end, a
// held sword jumps to Sword, and the no-sword path reaches FatherFalls through the Goto after the
// defeat and the prayer.
enum class Fight
{
    // The replay path, placed after the normal path's Return so that the normal path never runs
    // into it.
    Replayed = 1,
    // The last step of the main flow, so a fall ends the fight with nothing after the werewolf
    // scene.
    Fell,
    // The holy sword piece, skipping the defeat and the prayer.
    Sword,
    // Where both father-fight paths rejoin before the ending pieces.
    FatherFalls
};

// clang-format off
// A stop in any piece ends the fight here: the pieces' results are not
// tested where they play, but no later piece draws and no effect of the
// victory applies after the game stopped.
constexpr auto kScr4153BloodFightAtTheCastle = Steps(
    ReplayGuard(), IfReplay(Fight::Replayed),
    Call(kSummons), Check(), Call(kForestPiece), Check(), Call(kGate), Check(), Call(kPassage), Check(),
    Call(kIllusionPiece), Check(), Call(kCorridors), Check(), Call(kWerewolf), Check(),
    Call(kReadTheFall), IfWork(CGTavScr::kResult, Cmp::Eq, 1, Fight::Fell),
    Call(kHalls), Check(), Call(kLady), Check(), Call(kFather), Check(),
    IfVar(VarWayOfSorrowsSword, Cmp::Eq, 1, Fight::Sword),
    Call(kDefeat), Check(), Call(kPrayer), Check(), Goto(Fight::FatherFalls),
    Label(Fight::Sword), Call(kHolySwordPiece), Check(),
    Label(Fight::FatherFalls), Call(kFatherFalls), Check(), Call(kAfter), Check(), Call(kReturn), Check(),
    Call(kVictory), Return(),
    Label(Fight::Replayed),
    Call(kSummons), Check(), Call(kForestPiece), Check(), Call(kGate), Check(), Call(kPassage), Check(),
    Call(kIllusionPiece), Check(), Call(kCorridors), Check(), Call(kWerewolf), Check(), Call(kHalls), Check(),
    Call(kLady), Check(), Call(kFather), Check(), Call(kHolySwordPiece), Check(), Call(kFatherFalls), Check(),
    Call(kAfter), Check(), Call(kReturn), Return(),
    Label(Fight::Fell));
// clang-format on

constexpr SceneDef kBloodFight = Scene<kScr4153BloodFightAtTheCastle>(u"Scr4153BloodFightAtTheCastle");

// The stage: no one holds the sword yet; knight 28 joins the fight's story
// when he stands in the princess's service at her seat.
int Scr4153DeathmatchAtTheCastle(SceneScript& s)
{
    // Unit number read through GetUnitField below.
    constexpr int kVincent = 28;
    // The seat number the unit's location must equal.
    constexpr int kSeat = 1;
    // Cleared each time the stage runs, before any test or scene. A run through the registered
    // alias of the bare fight steps in kScenes skips this reset.
    WriteVar(s, VarSwordHolder, 0);
    // All four tests must hold. For example, VarBloodFight28 = 1 with life 1, location 1 and
    // master 1 writes 11 to VarProgress28, while a location of 2 leaves VarProgress28 unchanged.
    if (ReadVar(s, VarBloodFight28) == 1 && GetUnitField(s, kVincent, kUnitLife) == 1
        && GetUnitField(s, kVincent, kUnitLocation) == kSeat && GetUnitField(s, kVincent, kUnitMaster) == 1)
        WriteVar(s, VarProgress28, 11);
    // The stage's result is the fight's result; nothing runs after the fight returns.
    return RunScene(s, kBloodFight);
}

// The table returned by Knight22BloodFightScenes4153. The stage function appears under two names,
// and several pieces appear a second time as new SceneDefs built from the same Steps under other
// names. Running the bare fight steps under either of its names skips the stage function's
// sword-holder reset and progress check. kBattleFlashes, kReadTheFall and kVictory are not listed
// here.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr4153DeathmatchAtTheCastle", &Scr4153DeathmatchAtTheCastle),
    kBloodFight,
    kSummons,
    kForestPiece,
    kGate,
    kPassage,
    kIllusionPiece,
    kCorridors,
    kWerewolf,
    kHalls,
    kLady,
    kFather,
    kHolySwordPiece,
    kDefeat,
    kPrayer,
    kFatherFalls,
    kAfter,
    kReturn,
    kLightningMontage,
    // The names the turn-end rules and the gallery call the fight by.
    SceneFunction(u"Scr4153ObsidianCastleDeathmatch", &Scr4153DeathmatchAtTheCastle),
    Scene<kScr4153BloodFightAtTheCastle>(u"Scr4153ObsidianCastleBloodFight"),
    // The same pieces under the names the journey and the duel are also
    // known by.
    Scene<kScr4153DeathmatchForest>(u"Scr4153EnterCastle"),
    Scene<kScr4153DeathmatchGate>(u"Scr4153FamiliarGuide"),
    Scene<kScr4153DeathmatchPassage>(u"Scr4153ThroughTheGate"),
    Scene<kScr4153DeathmatchIllusion>(u"Scr4153IllusionCastle"),
    Scene<kScr4153DeathmatchCorridors>(u"Scr4153CastleHalls"),
    Scene<kScr4153DeathmatchHalls>(u"Scr4153GardenApproach"),
    Scene<kScr4153DeathmatchLadyInWaiting>(u"Scr4153ServantBride"),
    Scene<kScr4153DeathmatchFather>(u"Scr4153FathersConfession"),
    Scene<kScr4153DeathmatchDefeat>(u"Scr4153LightningDefeat"),
    Scene<kScr4153DeathmatchHolySword>(u"Scr4153CrystalSwordStrike"),
    Scene<kScr4153DeathmatchFatherFalls>(u"Scr4153FathersEnd"),
    Scene<kScr4153DeathmatchAfter>(u"Scr4153Aftermath"),
};

} // namespace

// The returned span views kScenes, a namespace-scope constexpr array, so it stays valid for the
// whole program.
std::span<const SceneDef> Knight22BloodFightScenes4153()
{
    // The array converts to a span of its full length, one entry per element listed above.
    return kScenes;
}

} // namespace GTav
