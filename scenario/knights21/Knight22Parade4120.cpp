// Knight 22, Simon: after the night attack. The bishop hands him the lost
// sword of the knight-king, which burns his hand; after his father's fall
// the town hails him and the regent explains why the court needs a hero,
// while the chancellor plots; and the court ladies' gossip, his thirst and
// the vision of his father that tempts him. The last two raise both
// affinities outside a replay.
#include "cast/Cast.h"
#include "scenario/knights21/Knights21.h"
#include "script/query/Queries.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// ---------------------------------------------------------------- the holy sword

// clang-format off
constexpr auto kScr4120WayOfSorrows = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0), Music(0, nullptr),
    Backdrop(kBac<"ha140000">), Wait(30, 30), Sound(kSnd<"012">), Pause(30), Pause(30),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 1>(), u"……司教殿に呼ばれて来たが。", u"聖堂とは、俺には似合わぬ場所だ。"),
    Music(0, kMus<"11">), HideTextWindow(), FigureByCode<Cast::kSimon, 1021>(Layer::Figure2), FigureByCode<Cast::kCelestin, 41>(Layer::Figure1), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4120, 91, 1>(), u"ようこそおいでくださいました、シモン殿。"),
    FigureByCode<Cast::kCelestin, 40>(Layer::Figure1), FigureByCode<Cast::kSimon, 1021>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 2>(), u"司教殿。夜の眷属の子を、", u"聖堂に招いてよいのか。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure2), FigureByCode<Cast::kCelestin, 41>(Layer::Figure1),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4120, 91, 2>(), u"協会は、闇と戦うすべての者に", u"手を差し伸べます。"),
    FigureByCode<Cast::kCelestin, 40>(Layer::Figure1), FigureByCode<Cast::kSimon, 1021>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 3>(), u"たとえ、その闇の王の子でもか。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure2), FigureByCode<Cast::kCelestin, 41>(Layer::Figure1),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4120, 91, 3>(), u"ええ。あなたが何者の子であれ、", u"あなたは王女殿下の騎士です。"),
    FigureByCode<Cast::kCelestin, 40>(Layer::Figure1), FigureByCode<Cast::kSimon, 1021>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 4>(), u"……用件を聞こう。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure2), FigureByCode<Cast::kCelestin, 41>(Layer::Figure1),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4120, 91, 4>(), u"お渡ししたいものがあるのです。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4120, 91, 5>(), u"どうぞ、この剣を手に取ってみてください。"),
    ClearScreen(), Backdrop(kBac<"hb000000">), Wait(20, 20),
    Backdrop(kBac<"ha140000">), FigureByCode<Cast::kSimon, 1020>(Layer::Figure2), FigureByCode<Cast::kCelestin, 40>(Layer::Figure1), Wait(20, 20),
    TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 5>(), u"っ……！　柄が、焼けるように熱い……！"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4120, 91, 6>(), u"やはり、そうですか。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 6>(), u"この剣は、何だ。", u"ただの剣ではあるまい。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 7>(), u"刀身から、光があふれてくる……。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4120, 91, 7>(), u"騎士王の剣です。", u"かつて、この国を興した王の。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 8>(), u"騎士王の……？"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4120, 91, 8>(), u"二百年前、あなたのお父上との戦で", u"失われたと伝えられてきた剣です。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 9>(), u"なぜ、それがここにある。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 10>(), u"そして、なぜ俺に渡す。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4120, 91, 9>(), u"それは、申し上げられません。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 11>(), u"……答える気はない、か。"),
    Overlay(kBac<"hb000001">), Sound(kSnd<"022">), Transition(0), Pause(10), Transition(0), Pause(20),
    FigureByCode<Cast::kSimon, 1421>(Layer::Figure2), Pause(10),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 12>(), u"ぐっ……。手が、焼けただれていく。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4120, 91, 10>(), u"剣はいずれ、あなたを認めるでしょう。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4120, 91, 11>(), u"人の子らに、神の祝福がありますように。"),
    HideTextWindow(), Transition(0), ClearLayer(Layer::Figure1), Wait(30, 30, kTrs<"5">),
    TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 13>(), u"……行ってしまったか。"),
    Overlay(kBac<"hb000003">), Sound(kSnd<"022">), Transition(0), Pause(20),
    FigureByCode<Cast::kSimon, 1421>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 14>(), u"この剣が、俺を拒んでいる。", u"俺の中の、夜の血を。"),
    Sound(kSnd<"023">), Pause(10),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 15>(), u"……だが、手放しはせん。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 91, 16>(), u"この痛みごと、", u"父を討つ力にしてみせる。"),
    EndScene());

// ---------------------------------------------------------------- the hero

constexpr auto kGodefroyPlots = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1),
    Transition(0), Pause(10),
    TextWindow(), FigureByCode<Cast::kGodefroy, 231>(Layer::Figure1),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4120, 92, 1>(), u"黒貴族が、討たれただと……。"),
    FigureByCode<Cast::kGodefroy, 231>(Layer::Figure1),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4120, 92, 2>(), u"しかも、あの小娘の騎士の手で。"),
    FigureByCode<Cast::kGodefroy, 231>(Layer::Figure1),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4120, 92, 3>(), u"民どもは、すっかり浮かれておる。", u"これでは、姫の株が上がるばかりだ。"),
    FigureByCode<Cast::kGodefroy, 231>(Layer::Figure1),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4120, 92, 4>(), u"……このままにはしておけぬ。"),
    FigureByCode<Cast::kGodefroy, 231>(Layer::Figure1),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4120, 92, 5>(), u"何か、手を打たねばならぬな。"));

// The plot steps end on a line, not on EndScene. When the hero statue calls them through kPlot,
// control returns there for Check and the affinity step. kScenes does not list this scene, so it
// is reached only through GodefroyPlotsWhileAlive.
constexpr SceneDef kPlotSteps = Scene<kGodefroyPlots>(u"Scr4120HeroStatuePlot");
// clang-format on

// The chancellor's plot: always in a replay, in the game while he is in
// play and alive.
int GodefroyPlotsWhileAlive(SceneScript& s)
{
    // This is the unit index passed to GetUnitField, together with kUnitLife, to read the field
    // that decides whether the plot plays.
    constexpr int kChancellor = 2;
    // In a replay, plot is forced to 1 and the unit field is never read, so the scene plays
    // whatever state the unit is in. Outside a replay the field's raw value is used as it stands.
    const int plot = s.ReplayMode() != 0 ? 1 : GetUnitField(s, kChancellor, kUnitLife);
    // Any value other than exactly 1 skips the scene. For example, a field of 0 or 2 returns 1
    // without running kPlotSteps; a field of 1, or any replay, falls through to RunScene.
    if (plot != 1)
        return 1;
    // The RunScene result goes back to the Call(kPlot) step in the hero statue. Check() runs right
    // after that step there.
    return RunScene(s, kPlotSteps);
}
// clang-format off
constexpr SceneDef kPlot = SceneFunction(u"Knight22HeroPlot", &GodefroyPlotsWhileAlive);

// This single-value enum only supplies the id for the OutsideReplay step at the end of the hero
// statue. Thirst below plays the same role for the thirst scene, so each scene's step carries an
// id of its own type.
enum class Hero { Raised = 1 };

// The hero statue has two halves. First comes the town square: crowd and townsfolk lines are
// passed no Voice, and each is preceded by a CastFace that sets the face shown. Then ClearScreen
// and a new backdrop move to the court, where Simon, the maid and the regent trade expressions on
// the two figure layers. The tail runs ReplayGuard, Call(kPlot) and Check(), then ReplayGuard,
// OutsideReplay with Hero::Raised and AffinityBothWays(22, 700), and only then EndScene. Moving
// EndScene earlier would skip both the plot and the affinity step.
constexpr auto kScr4120HeroStatue = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha030000">), Wait(20, 30), TextWindow(),
    Sound(kSnd<"034">), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kCrowd>(u"シモン！　シモン！", u"黒貴族を討った英雄、シモン！", u"救国の騎士、シモン！"),
    Sound(kSnd<"001">),
    CastFace<Cast::kTownMan, 0, 1>(), Speaks<Cast::kTownMan>(u"おい、何の騒ぎだ？"),
    CastFace<Cast::kDrunk, 0, 1>(), Speaks<Cast::kCastleTownMan>(u"俺も今来たところだ。", u"祭りでもあるのか？"),
    CastFace<Cast::kTailor, 0, 1>(), Speaks<Cast::kTailor>(u"知らないのかい？", u"姫様の騎士が、黒貴族を討ったんだよ！"),
    CastFace<Cast::kTownMan, 0, 1>(), Speaks<Cast::kTownMan>(u"黒貴族って、あの黒曜城の？"),
    CastFace<Cast::kTailor, 0, 1>(), Speaks<Cast::kTailor>(u"そうさ。たったひとりで乗り込んで、", u"見事に討ち果たしたってさ。"),
    CastFace<Cast::kMother, 0, 1>(), Speaks<Cast::kMother>(u"まあ、これで夜も安心して", u"眠れるようになるわね。"),
    CastFace<Cast::kLittleTownGirl, 0, 1>(), Speaks<Cast::kLittleTownGirl>(u"ねえ、えいゆうって、どのひと？"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kBoy>(u"おおきくなったら、", u"シモンさまみたいになるんだ！"),
    CastFace<Cast::kGirl, 0, 1>(), Speaks<Cast::kGirl>(u"シモンさま、かっこいい！"),
    CastFace<Cast::kMother, 0, 1>(), Speaks<Cast::kMother>(u"ほらほら、前に出すぎないの。"),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuardCaptain>(u"下がれ、下がれ！", u"押し合うな、怪我人が出るぞ！"),
    CastFace<Cast::kCastleSoldier, 0, 1>(), Speaks<Cast::kCastleSoldier>(u"隊長、自分も歓声を上げたいであります……。"),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuardCaptain>(u"馬鹿者、持ち場を守れ！", u"……気持ちは、わかるがな。"),
    Sound(kSnd<"055">), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kCrowd>(u"シモン！　シモン！　シモン！"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha000000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Transition(0), Pause(20),
    TextWindow(), FigureByCode<Cast::kMaid, 121>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 92, 1>(), u"まあ、すごい人出ですこと！", u"シモン様、手を振ってさしあげて。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 92, 1>(), u"……俺は、このような歓声を", u"受けるに値する者ではない。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Pause(10),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 92, 1>(), u"そう言うな、シモン殿。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 92, 2>(), u"宮廷には今、英雄が要るのだ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 92, 3>(), u"黒貴族を討った、若く見目よい騎士。", u"民が望む英雄として、申し分ない。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 92, 3>(), u"俺は英雄になりたかったのではない。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 92, 4>(), u"ただ、姫君を守りたかっただけだ。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 92, 5>(), u"ならば、なおのこと胸を張れ。", u"それが、姫様のお力にもなる。"),
    ReplayGuard(), Call(kPlot), Check(),
    ReplayGuard(), OutsideReplay(Hero::Raised, AffinityBothWays(22, 700)),
    EndScene());

// ---------------------------------------------------------------- the thirst

enum class Thirst { Raised = 1 };

// The thirst scene runs in three stages. First Simon meets the court ladies, whose lines have no
// Voice. He leaves with ClearLayer(Layer::Figure2), a sound and a wait, and the ladies talk on.
// Then the music stops with Music(0, nullptr) before a new backdrop brings Simon back alone.
// Finally Raoul's first line comes with a face only, after which a new track and backdrop bring in
// his figure on Figure1, trading poses with Simon. ClearLayer(Layer::Figure1) removes Raoul before
// Simon's last line. The scene ends with the same ReplayGuard and OutsideReplay pattern as the
// hero statue, with Thirst::Raised and the same 22 and 700 arguments.
constexpr auto kScr4120LoveAndOtherDemons = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha150000">), FigureByCode<Cast::kSimon, 1431>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 83, 1>(), u"……はぁ。喉が、渇く……。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"まあ、シモン様！", u"ごきげんよう。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"お顔の色が優れませんわ。", u"どこかお加減でも？"),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"医務室まで、お送りいたしましょうか？"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"私たち、ちょうど手が空いておりますの。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1431>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 83, 2>(), u"……いや、結構だ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"でも、今にも倒れそうなお顔ですわ。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"ご遠慮なさらないで。"),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"さあ、わたくしの肩におつかまりになって。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1431>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 83, 3>(), u"……頼む。", u"ひとりにしておいてくれ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kYoungCourtLady>(u"あ……はい。失礼いたしました。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(30, 30), Pause(20),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"……行ってしまわれましたわ。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"相変わらず、つれないお方。"),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"でも、そこがまた素敵なのですわ。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"あの冷たい目で見つめられたら、", u"私、どうにかなってしまいそう。"),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"あのお方に噛まれるのなら、", u"わたくし、本望ですわ。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"まあ、はしたない！"),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"冗談ですわよ。", u"……半分くらいは。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"でも、シモン様は姫様一筋でしょう？"),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"ええ。姫様も、まんざらでは", u"ないご様子ですし。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"きっと、お二人はご結婚なさるのね。", u"……うらやましいわ。"),
    ClearScreen(), HideTextWindow(), Transition(0), Music(0, nullptr),
    Backdrop(kBac<"ha280000">), FigureByCode<Cast::kSimon, 1431>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 83, 4>(), u"……渇きが、治まらん。", u"姫君の血の味が、忘れられぬ。"),
    CastFace<Cast::kRaoul, 0, 1>(), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 83, 1>(), u"永遠に、だ。"),
    Music(0, kMus<"13">), HideTextWindow(), ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Wait(0, 10),
    TextWindow(), FigureByCode<Cast::kRaoul, 21>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 83, 2>(), u"その渇きは、永遠に癒えぬ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1441>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 83, 5>(), u"……ラウル。", u"あなたは、死んだはずだ。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRaoul, 121>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 83, 3>(), u"私は、お前の中にいる。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 83, 4>(), u"王女の血を飲め。", u"首筋に牙を立て、あれを従わせよ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1241>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 83, 6>(), u"断る。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRaoul, 21>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 83, 5>(), u"なぜ拒む。", u"それが、夜の眷属の性だ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 83, 6>(), u"奪い、従わせ、糧とする。", u"お前の血も、それを望んでおる。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1241>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 83, 7>(), u"俺は、自由な人間だ。", u"人の母から生まれた、人の子だ。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRaoul, 121>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 83, 7>(), u"人の子、か。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 83, 8>(), u"くくく……はははは！"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1441>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 83, 8>(), u"笑うな……！"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRaoul, 121>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 83, 9>(), u"いずれわかる。", u"お前は、私の子だ。"),
    ClearLayer(Layer::Figure1), Wait(20, 20),
    FigureByCode<Cast::kSimon, 1441>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 83, 9>(), u"……。"),
    ReplayGuard(), OutsideReplay(Thirst::Raised, AffinityBothWays(22, 700)),
    EndScene());
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kScr4120WayOfSorrows>(u"Scr4120WayOfSorrows"),
    Scene<kScr4120HeroStatue>(u"Scr4120HeroStatue"),
    Scene<kScr4120LoveAndOtherDemons>(u"Scr4120LoveAndOtherDemons"),
};

} // namespace

// The table holds only the three full scenes. The chancellor's plot is reachable only from inside
// the hero statue.
std::span<const SceneDef> Knight22ParadeScenes4120()
{
    // kScenes is a namespace-scope constexpr array, so the returned span stays valid for the life
    // of the program.
    return kScenes;
}

} // namespace GTav
