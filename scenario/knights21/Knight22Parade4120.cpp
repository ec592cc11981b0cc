// Knight 22, Simon: after the night attack. The bishop hands him the lost
// sword of the knight-king, which burns his hand; after his father's fall
// the town hails him and the regent explains why the court needs a hero,
// while the chancellor plots; and the court ladies' gossip, his thirst and
// the vision of his father that tempts him. The last two raise both
// affinities outside a replay.
#include "scenario/cast/Cast.h"
#include "scenario/knights21/Knights21.h"
#include "script/query/Queries.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off

constexpr const char16_t* kChurch = kBac<"ha140000">;
constexpr const char16_t* kTown = kBac<"ha030000">;
constexpr const char16_t* kBalcony = kBac<"ha000000">;
constexpr const char16_t* kChancellorRoom = kBac<"ha100000">;
constexpr const char16_t* kCorridor = kBac<"ha150000">;
constexpr const char16_t* kTerrace = kBac<"ha280000">;
constexpr const char16_t* kWhite = kBac<"hb000000">;
constexpr const char16_t* kBlack = kBac<"hb000100">;
constexpr const char16_t* kBurn = kBac<"hb000001">;
constexpr const char16_t* kGlare = kBac<"hb000003">;

constexpr const char16_t* kSimonRests = PathByCode<Cast::kSimon, 1020>();
constexpr const char16_t* kSimonCalls = PathByCode<Cast::kSimon, 1021>();
constexpr const char16_t* kSimonListens = PathByCode<Cast::kSimon, 1030>();
constexpr const char16_t* kSimonSays = PathByCode<Cast::kSimon, 1031>();
constexpr const char16_t* kSimonStands = PathByCode<Cast::kSimon, 1040>();
constexpr const char16_t* kSimonSpeaks = PathByCode<Cast::kSimon, 1041>();
constexpr const char16_t* kSimonFirm = PathByCode<Cast::kSimon, 1241>();
constexpr const char16_t* kSimonBurnt = PathByCode<Cast::kSimon, 1421>();
constexpr const char16_t* kSimonThirsts = PathByCode<Cast::kSimon, 1431>();
constexpr const char16_t* kSimonPained = PathByCode<Cast::kSimon, 1441>();
constexpr const char16_t* kBishopStands = PathByCode<Cast::kCelestin, 40>();
constexpr const char16_t* kBishopSpeaks = PathByCode<Cast::kCelestin, 41>();
constexpr const char16_t* kRaoulStands = PathByCode<Cast::kRaoul, 20>();
constexpr const char16_t* kRaoulSpeaks = PathByCode<Cast::kRaoul, 21>();
constexpr const char16_t* kRaoulMocks = PathByCode<Cast::kRaoul, 121>();
constexpr const char16_t* kRaoulFace = PathByCode<Cast::kRaoul, 1>();
constexpr const char16_t* kGodefroyStands = PathByCode<Cast::kGodefroy, 31>();
constexpr const char16_t* kGodefroySpeaks = PathByCode<Cast::kGodefroy, 231>();
constexpr const char16_t* kMaidStands = PathByCode<Cast::kMaid, 20>();
constexpr const char16_t* kMaidSpeaks = PathByCode<Cast::kMaid, 121>();
constexpr const char16_t* kRegentStands = PathByCode<Cast::kRegent, 20>();
constexpr const char16_t* kRegentSpeaks = PathByCode<Cast::kRegent, 21>();

constexpr const char16_t* kTownManFace = PathByCode<Cast::kTownMan, 1>();
constexpr const char16_t* kCastleTownManFace = PathByCode<Cast::kDrunk, 1>();
constexpr const char16_t* kTailorFace = kCha<"ce270001">;
constexpr const char16_t* kMotherFace = PathByCode<Cast::kMother, 1>();
constexpr const char16_t* kChildFace = kCha<"ce240001">;
constexpr const char16_t* kBoyFace = PathByCode<Cast::kChild, 1>();
constexpr const char16_t* kGirlFace = kCha<"ce220001">;
constexpr const char16_t* kCaptainFace = PathByCode<Cast::kCustomer, 1>();
constexpr const char16_t* kSoldierFace = kCha<"ce040001">;
constexpr const char16_t* kLadyFace = PathByCode<Cast::kCourtLady, 1>();
constexpr const char16_t* kYoungLadyFace = PathByCode<Cast::kYoungCourtLady, 1>();

template <int Scene, int Line> constexpr const char16_t* S = kVce<"sim", 4120, Scene, Line>;
template <int Line> constexpr const char16_t* B = kVce<"cel", 4120, 91, Line>;
template <int Line> constexpr const char16_t* G = kVce<"god", 4120, 92, Line>;
template <int Line> constexpr const char16_t* F = kVce<"rao", 4120, 83, Line>;
template <int Line> constexpr const char16_t* M = kMaiVce<4120, 92, Line>;
template <int Line> constexpr const char16_t* R = kRegVce<4120, 92, Line>;

template <class L> constexpr auto BothWays700(L skip)
{
    return OutsideReplay(skip, AddAffinity(1, 22, 700), AddAffinity(22, 1, 700));
}

// ---------------------------------------------------------------- the holy sword

constexpr auto kScr4120WayOfSorrows = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBlack), Transition(0), Music(0, nullptr),
    Backdrop(kChurch), Wait(30, 30), Sound(kSnd<"012">), Pause(30), Pause(30),
    Figure2(kSimonSays), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 1> }, u"……司教殿に呼ばれて来たが。", u"聖堂とは、俺には似合わぬ場所だ。"),
    Music(0, kMus<"11">), HideTextWindow(), Figure2(kSimonCalls), Figure1(kBishopSpeaks), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kCelestin>(VoiceLine { B<1> }, u"ようこそおいでくださいました、シモン殿。"),
    Figure1(kBishopStands), Figure2(kSimonCalls),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 2> }, u"司教殿。夜の眷属の子を、", u"聖堂に招いてよいのか。"),
    Figure2(kSimonRests), Figure1(kBishopSpeaks),
    Speaks<Cast::kCelestin>(VoiceLine { B<2> }, u"協会は、闇と戦うすべての者に", u"手を差し伸べます。"),
    Figure1(kBishopStands), Figure2(kSimonCalls),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 3> }, u"たとえ、その闇の王の子でもか。"),
    Figure2(kSimonRests), Figure1(kBishopSpeaks),
    Speaks<Cast::kCelestin>(VoiceLine { B<3> }, u"ええ。あなたが何者の子であれ、", u"あなたは王女殿下の騎士です。"),
    Figure1(kBishopStands), Figure2(kSimonCalls),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 4> }, u"……用件を聞こう。"),
    Figure2(kSimonRests), Figure1(kBishopSpeaks),
    Speaks<Cast::kCelestin>(VoiceLine { B<4> }, u"お渡ししたいものがあるのです。"),
    Speaks<Cast::kCelestin>(VoiceLine { B<5> }, u"どうぞ、この剣を手に取ってみてください。"),
    ClearScreen(), Backdrop(kWhite), Wait(20, 20),
    Backdrop(kChurch), Figure2(kSimonRests), Figure1(kBishopStands), Wait(20, 20),
    TextWindow(),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 5> }, u"っ……！　柄が、焼けるように熱い……！"),
    Speaks<Cast::kCelestin>(VoiceLine { B<6> }, u"やはり、そうですか。"),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 6> }, u"この剣は、何だ。", u"ただの剣ではあるまい。"),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 7> }, u"刀身から、光があふれてくる……。"),
    Speaks<Cast::kCelestin>(VoiceLine { B<7> }, u"騎士王の剣です。", u"かつて、この国を興した王の。"),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 8> }, u"騎士王の……？"),
    Speaks<Cast::kCelestin>(VoiceLine { B<8> }, u"二百年前、あなたのお父上との戦で", u"失われたと伝えられてきた剣です。"),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 9> }, u"なぜ、それがここにある。"),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 10> }, u"そして、なぜ俺に渡す。"),
    Speaks<Cast::kCelestin>(VoiceLine { B<9> }, u"それは、申し上げられません。"),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 11> }, u"……答える気はない、か。"),
    Overlay(kBurn), Sound(kSnd<"022">), Transition(0), Pause(10), Transition(0), Pause(20),
    Figure2(kSimonBurnt), Pause(10),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 12> }, u"ぐっ……。手が、焼けただれていく。"),
    Speaks<Cast::kCelestin>(VoiceLine { B<10> }, u"剣はいずれ、あなたを認めるでしょう。"),
    Speaks<Cast::kCelestin>(VoiceLine { B<11> }, u"人の子らに、神の祝福がありますように。"),
    HideTextWindow(), Transition(0), ClearLayer(Layer::Figure1), Wait(30, 30, kTrs<"5">),
    TextWindow(),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 13> }, u"……行ってしまったか。"),
    Overlay(kGlare), Sound(kSnd<"022">), Transition(0), Pause(20),
    Figure2(kSimonBurnt),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 14> }, u"この剣が、俺を拒んでいる。", u"俺の中の、夜の血を。"),
    Sound(kSnd<"023">), Pause(10),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 15> }, u"……だが、手放しはせん。"),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 16> }, u"この痛みごと、", u"父を討つ力にしてみせる。"),
    EndScene());

// ---------------------------------------------------------------- the hero

constexpr auto kGodefroyPlots = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kChancellorRoom), Figure1(kGodefroyStands),
    Transition(0), Pause(10),
    TextWindow(), Figure1(kGodefroySpeaks),
    Speaks<Cast::kGodefroy>(VoiceLine { G<1> }, u"黒貴族が、討たれただと……。"),
    Figure1(kGodefroySpeaks),
    Speaks<Cast::kGodefroy>(VoiceLine { G<2> }, u"しかも、あの小娘の騎士の手で。"),
    Figure1(kGodefroySpeaks),
    Speaks<Cast::kGodefroy>(VoiceLine { G<3> }, u"民どもは、すっかり浮かれておる。", u"これでは、姫の株が上がるばかりだ。"),
    Figure1(kGodefroySpeaks),
    Speaks<Cast::kGodefroy>(VoiceLine { G<4> }, u"……このままにはしておけぬ。"),
    Figure1(kGodefroySpeaks),
    Speaks<Cast::kGodefroy>(VoiceLine { G<5> }, u"何か、手を打たねばならぬな。"));

constexpr SceneDef kPlotSteps = Scene<kGodefroyPlots>(u"Scr4120HeroStatuePlot");

// The chancellor's plot: always in a replay, in the game while he is in
// play and alive.
int GodefroyPlotsWhileAlive(CGTavScr& s)
{
    constexpr int kChancellor = 2;
    const int plot = s.ReplayMode() != 0 ? 1 : GetUnitField(s, kChancellor, kUnitLife);
    if (plot != 1)
        return 1;
    return RunScene(s, kPlotSteps);
}
constexpr SceneDef kPlot = SceneFunction(u"Knight22HeroPlot", &GodefroyPlotsWhileAlive);

enum class Hero { Raised = 1 };

constexpr auto kScr4120HeroStatue = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBlack), Transition(0),
    Backdrop(kTown), Wait(20, 30), TextWindow(),
    Sound(kSnd<"034">), Face(kNarrationFace),
    Speaks<Cast::kCrowd>(u"シモン！　シモン！", u"黒貴族を討った英雄、シモン！", u"救国の騎士、シモン！"),
    Sound(kSnd<"001">),
    Face(kTownManFace), Speaks<Cast::kTownMan>(u"おい、何の騒ぎだ？"),
    Face(kCastleTownManFace), Speaks<Cast::kCastleTownMan>(u"俺も今来たところだ。", u"祭りでもあるのか？"),
    Face(kTailorFace), Speaks<Cast::kTailor>(u"知らないのかい？", u"姫様の騎士が、黒貴族を討ったんだよ！"),
    Face(kTownManFace), Speaks<Cast::kTownMan>(u"黒貴族って、あの黒曜城の？"),
    Face(kTailorFace), Speaks<Cast::kTailor>(u"そうさ。たったひとりで乗り込んで、", u"見事に討ち果たしたってさ。"),
    Face(kMotherFace), Speaks<Cast::kMother>(u"まあ、これで夜も安心して", u"眠れるようになるわね。"),
    Face(kChildFace), Speaks<Cast::kChild>(u"ねえ、えいゆうって、どのひと？"),
    Face(kBoyFace), Speaks<Cast::kBoy>(u"おおきくなったら、", u"シモンさまみたいになるんだ！"),
    Face(kGirlFace), Speaks<Cast::kGirl>(u"シモンさま、かっこいい！"),
    Face(kMotherFace), Speaks<Cast::kMother>(u"ほらほら、前に出すぎないの。"),
    Face(kCaptainFace), Speaks<Cast::kGuardCaptain>(u"下がれ、下がれ！", u"押し合うな、怪我人が出るぞ！"),
    Face(kSoldierFace), Speaks<Cast::kSoldier>(u"隊長、自分も歓声を上げたいであります……。"),
    Face(kCaptainFace), Speaks<Cast::kGuardCaptain>(u"馬鹿者、持ち場を守れ！", u"……気持ちは、わかるがな。"),
    Sound(kSnd<"055">), Face(kNarrationFace),
    Speaks<Cast::kCrowd>(u"シモン！　シモン！　シモン！"),
    ClearScreen(), HideTextWindow(), Backdrop(kBalcony), Face(kPrincessFace), Figure2(kSimonStands),
    Figure1(kMaidStands), Transition(0), Pause(20),
    TextWindow(), Figure1(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<1> }, u"まあ、すごい人出ですこと！", u"シモン様、手を振ってさしあげて。"),
    Figure1(kMaidStands), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<92, 1> }, u"……俺は、このような歓声を", u"受けるに値する者ではない。"),
    Figure2(kSimonStands), Figure1(kRegentSpeaks), Pause(10),
    Speaks<Cast::kRegent>(VoiceLine { R<1> }, u"そう言うな、シモン殿。"),
    Speaks<Cast::kRegent>(VoiceLine { R<2> }, u"宮廷には今、英雄が要るのだ。"),
    Speaks<Cast::kRegent>(VoiceLine { R<3> }, u"黒貴族を討った、若く見目よい騎士。", u"民が望む英雄として、申し分ない。"),
    Figure1(kRegentStands), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<92, 3> }, u"俺は英雄になりたかったのではない。"),
    Speaks<Cast::kSimon>(VoiceLine { S<92, 4> }, u"ただ、姫君を守りたかっただけだ。"),
    Figure2(kSimonStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { R<5> }, u"ならば、なおのこと胸を張れ。", u"それが、姫様のお力にもなる。"),
    ReplayGuard(), Call(kPlot), Check(),
    ReplayGuard(), BothWays700(Hero::Raised),
    EndScene());

// ---------------------------------------------------------------- the thirst

enum class Thirst { Raised = 1 };

constexpr auto kScr4120LoveAndOtherDemons = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBlack), Transition(0),
    Backdrop(kCorridor), Figure2(kSimonThirsts), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 1> }, u"……はぁ。喉が、渇く……。"),
    Figure2(kSimonListens), Face(kLadyFace),
    Speaks<Cast::kCourtLady>(u"まあ、シモン様！", u"ごきげんよう。"),
    Face(kYoungLadyFace), Speaks<Cast::kYoungCourtLady>(u"お顔の色が優れませんわ。", u"どこかお加減でも？"),
    Face(kLadyFace), Speaks<Cast::kCourtLady>(u"医務室まで、お送りいたしましょうか？"),
    Face(kYoungLadyFace), Speaks<Cast::kYoungCourtLady>(u"私たち、ちょうど手が空いておりますの。"),
    Face(nullptr), Figure2(kSimonThirsts),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 2> }, u"……いや、結構だ。"),
    Figure2(kSimonListens), Face(kLadyFace),
    Speaks<Cast::kCourtLady>(u"でも、今にも倒れそうなお顔ですわ。"),
    Face(kYoungLadyFace), Speaks<Cast::kYoungCourtLady>(u"ご遠慮なさらないで。"),
    Face(kLadyFace), Speaks<Cast::kCourtLady>(u"さあ、わたくしの肩におつかまりになって。"),
    Face(nullptr), Figure2(kSimonThirsts),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 3> }, u"……頼む。", u"ひとりにしておいてくれ。"),
    Figure2(kSimonListens), Face(kYoungLadyFace),
    Speaks<Cast::kYoungCourtLady>(u"あ……はい。失礼いたしました。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(30, 30), Pause(20),
    Face(kLadyFace), Speaks<Cast::kCourtLady>(u"……行ってしまわれましたわ。"),
    Face(kYoungLadyFace), Speaks<Cast::kYoungCourtLady>(u"相変わらず、つれないお方。"),
    Face(kLadyFace), Speaks<Cast::kCourtLady>(u"でも、そこがまた素敵なのですわ。"),
    Face(kYoungLadyFace), Speaks<Cast::kYoungCourtLady>(u"あの冷たい目で見つめられたら、", u"私、どうにかなってしまいそう。"),
    Face(kLadyFace), Speaks<Cast::kCourtLady>(u"あのお方に噛まれるのなら、", u"わたくし、本望ですわ。"),
    Face(kYoungLadyFace), Speaks<Cast::kYoungCourtLady>(u"まあ、はしたない！"),
    Face(kLadyFace), Speaks<Cast::kCourtLady>(u"冗談ですわよ。", u"……半分くらいは。"),
    Face(kYoungLadyFace), Speaks<Cast::kYoungCourtLady>(u"でも、シモン様は姫様一筋でしょう？"),
    Face(kLadyFace), Speaks<Cast::kCourtLady>(u"ええ。姫様も、まんざらでは", u"ないご様子ですし。"),
    Face(kYoungLadyFace), Speaks<Cast::kYoungCourtLady>(u"きっと、お二人はご結婚なさるのね。", u"……うらやましいわ。"),
    ClearScreen(), HideTextWindow(), Transition(0), Music(0, nullptr),
    Backdrop(kTerrace), Figure2(kSimonThirsts), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 4> }, u"……渇きが、治まらん。", u"姫君の血の味が、忘れられぬ。"),
    Face(kRaoulFace), Figure2(kSimonListens),
    Speaks<Cast::kRaoul>(VoiceLine { F<1> }, u"永遠に、だ。"),
    Music(0, kMus<"13">), HideTextWindow(), ClearScreen(), Backdrop(kBlack), Wait(20, 20),
    Figure1(kRaoulStands), Figure2(kSimonStands), Wait(0, 10),
    TextWindow(), Figure1(kRaoulSpeaks),
    Speaks<Cast::kRaoul>(VoiceLine { F<2> }, u"その渇きは、永遠に癒えぬ。"),
    Figure1(kRaoulStands), Figure2(kSimonPained),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 5> }, u"……ラウル。", u"あなたは、死んだはずだ。"),
    Figure2(kSimonStands), Figure1(kRaoulMocks),
    Speaks<Cast::kRaoul>(VoiceLine { F<3> }, u"私は、お前の中にいる。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<4> }, u"王女の血を飲め。", u"首筋に牙を立て、あれを従わせよ。"),
    Figure1(kRaoulStands), Figure2(kSimonFirm),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 6> }, u"断る。"),
    Figure2(kSimonStands), Figure1(kRaoulSpeaks),
    Speaks<Cast::kRaoul>(VoiceLine { F<5> }, u"なぜ拒む。", u"それが、夜の眷属の性だ。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<6> }, u"奪い、従わせ、糧とする。", u"お前の血も、それを望んでおる。"),
    Figure1(kRaoulStands), Figure2(kSimonFirm),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 7> }, u"俺は、自由な人間だ。", u"人の母から生まれた、人の子だ。"),
    Figure2(kSimonStands), Figure1(kRaoulMocks),
    Speaks<Cast::kRaoul>(VoiceLine { F<7> }, u"人の子、か。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<8> }, u"くくく……はははは！"),
    Figure1(kRaoulStands), Figure2(kSimonPained),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 8> }, u"笑うな……！"),
    Figure2(kSimonStands), Figure1(kRaoulMocks),
    Speaks<Cast::kRaoul>(VoiceLine { F<9> }, u"いずれわかる。", u"お前は、私の子だ。"),
    ClearLayer(Layer::Figure1), Wait(20, 20),
    Figure2(kSimonPained),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 9> }, u"……。"),
    ReplayGuard(), BothWays700(Thirst::Raised),
    EndScene());
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kScr4120WayOfSorrows>(u"Scr4120WayOfSorrows"),
    Scene<kScr4120HeroStatue>(u"Scr4120HeroStatue"),
    Scene<kScr4120LoveAndOtherDemons>(u"Scr4120LoveAndOtherDemons"),
};

} // namespace

std::span<const SceneDef> Knight22ParadeScenes4120()
{
    return kScenes;
}

} // namespace GTav
