// Knight 27, Thibault: his joint trainings at the training ground with
// knights 22, 23 (twice), 28, 34 and 37. Each is a conversation; the one
// with knight 34 turns into a chase through the castle that ends with a
// clue to the prince's flight. None of them writes anything.
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off
constexpr const char16_t* kThibault = Cast::kThibault.plate;
constexpr const char16_t* kSimon = CallCast::kSimon;
constexpr const char16_t* kRoland = CallCast::kRoland;
constexpr const char16_t* kVincent = CallCast::kVincent;
constexpr const char16_t* kMathias = CallCast::kMathias;
constexpr const char16_t* kBastien = CallCast::kBastien;
constexpr const char16_t* kCourtLady = Cast::kCourtLady.plate;
constexpr const char16_t* kYoungCourtLady = Cast::kYoungCourtLady.plate;

constexpr const char16_t* kThibaultListens = kCha<"cc061040">;
constexpr const char16_t* kThibaultSpeaks = kCha<"cc061041">;
constexpr const char16_t* kThibaultEarnest = kCha<"cc061241">;
constexpr const char16_t* kThibaultGrave = kCha<"cc061441">;
constexpr const char16_t* kThibaultStands = kCha<"cc061030">;
constexpr const char16_t* kThibaultAlone = kCha<"cc061031">;
constexpr const char16_t* kThibaultCalls = kCha<"cc061231">;
constexpr const char16_t* kThibaultRunningFace = kCha<"cc061301">;

constexpr const char16_t* kTrainingGround = kBac<"ha260000">;

// The opening of a training: the partner listening on layer 1, Thibault on
// layer 2, then the text window.
constexpr auto TrainingOpening(const char16_t* partner)
{
    return Steps(Music(0, kMus<"03">), ClearScreen(), HideTextWindow(),
        Backdrop(kTrainingGround), Figure1(partner), Figure2(kThibaultListens), Wait(30, 30), TextWindow());
}
// The partner on layer 1 speaks, or Thibault on layer 2 does.
constexpr std::array<Step, 2> PartnerTalks(const char16_t* partner)
{
    return { Figure1(partner), Figure2(kThibaultListens) };
}
constexpr std::array<Step, 2> ThibaultTalks(const char16_t* partnerListening, const char16_t* pose = kThibaultSpeaks)
{
    return { Figure1(partnerListening), Figure2(pose) };
}

// ---------------------------------------------------------------- knight 22
constexpr const char16_t* kSimonListens = kCha<"cc011020">;
constexpr const char16_t* kSimonSpeaks = kCha<"cc011021">;
constexpr const char16_t* kSimonWry = kCha<"cc011221">;
constexpr const char16_t* kSimonGrave = kCha<"cc011421">;
template <int Line> constexpr const char16_t* kSim10 = kVce<"sim", 4641, 10, Line>;
template <int Line> constexpr const char16_t* kThi10 = kVce<"thi", 4641, 10, Line>;

constexpr auto kScr4641TrainingWith22 = Steps(
    TrainingOpening(kSimonListens),
    PartnerTalks(kSimonSpeaks),
    VoicePage(kSimon, kSim10<1>, u"……ティボー殿か。", u"稽古の相手、頼めるか。"),
    ThibaultTalks(kSimonListens),
    VoicePage(kThibault, kThi10<1>, u"おう、シモンの旦那！", u"望むところでさあ。"),
    VoicePage(kThibault, kThi10<2>, u"旦那の剣は、どうにも読めねえ。", u"一度、手合わせしてみたかったんだ。"),
    PartnerTalks(kSimonWry),
    VoicePage(kSimon, kSim10<2>, u"……くく。読めぬのは、", u"俺の剣が人の剣ではないからやもしれぬ。"),
    PartnerTalks(kSimonSpeaks),
    VoicePage(kSimon, kSim10<3>, u"貴殿の剣は、まっすぐだな。", u"守るための剣だ。"),
    VoicePage(kSimon, kSim10<4>, u"かつて、誰かを守っておったのか。"),
    PartnerTalks(kSimonGrave),
    VoicePage(kSimon, kSim10<5>, u"……いや、詮索はすまい。"),
    ThibaultTalks(kSimonListens),
    VoicePage(kThibault, kThi10<3>, u"……王子様でさあ。", u"今も、お探ししてるんで。"),
    PartnerTalks(kSimonSpeaks),
    VoicePage(kSimon, kSim10<6>, u"王子殿下……。", u"姫君の兄上か。"),
    PartnerTalks(kSimonGrave),
    VoicePage(kSimon, kSim10<7>, u"俺にも、仕えた主がいた。", u"主を案じる気持ちは、わからぬでもない。"),
    PartnerTalks(kSimonSpeaks),
    VoicePage(kSimon, kSim10<8>, u"見つかるとよいな。"),
    PartnerTalks(kSimonWry),
    VoicePage(kSimon, kSim10<9>, u"……さて、もう一本いくぞ。", u"構えられよ。"),
    EndScene());

// ---------------------------------------------------------------- knight 23
constexpr const char16_t* kRolandListens = kCha<"cc021020">;
constexpr const char16_t* kRolandSpeaks = kCha<"cc021021">;
constexpr const char16_t* kRolandStern = kCha<"cc021421">;
template <int Line> constexpr const char16_t* kRol22 = kVce<"rol", 4641, 22, Line>;
template <int Line> constexpr const char16_t* kThi22 = kVce<"thi", 4641, 22, Line>;
template <int Line> constexpr const char16_t* kRol21 = kVce<"rol", 4641, 21, Line>;
template <int Line> constexpr const char16_t* kThi21 = kVce<"thi", 4641, 21, Line>;

constexpr auto kScr4641TrainingWith23Part1Body = Steps(
    PartnerTalks(kRolandSpeaks),
    VoicePage(kRoland, kRol22<1>, u"ティボー、腕を上げたな。"),
    VoicePage(kRoland, kRol22<2>, u"近衛にいた頃のお前は、", u"力任せに振り回すだけだった。"),
    ThibaultTalks(kRolandListens),
    VoicePage(kThibault, kThi22<1>, u"へへっ、ロランの旦那に", u"しごかれたおかげでさあ。"),
    PartnerTalks(kRolandStern),
    VoicePage(kRoland, kRol22<3>, u"だがな、忘れるなよ。"),
    VoicePage(kRoland, kRol22<4>, u"今のお前が仕えているのは、", u"王子殿下じゃない。姫様だ。"),
    VoicePage(kRoland, kRol22<5>, u"殿下を探すのはいい。", u"だが、姫様をおろそかにするな。"),
    VoicePage(kRoland, kRol22<6>, u"それができねえなら、", u"騎士の名を返上しろ。"),
    ThibaultTalks(kRolandListens, kThibaultGrave),
    VoicePage(kThibault, kThi22<2>, u"……わかってまさあ。"),
    PartnerTalks(kRolandSpeaks),
    VoicePage(kRoland, kRol22<7>, u"……ならいい。"),
    VoicePage(kRoland, kRol22<8>, u"さあ、もう一本だ。", u"かかってこい。"),
    ThibaultTalks(kRolandListens),
    VoicePage(kThibault, kThi22<3>, u"おうよ！"),
    EndScene());

constexpr SceneDef kTraining23Body = Scene<kScr4641TrainingWith23Part1Body>(u"Scr4641TrainingWith23Part1Body");

constexpr auto kScr4641TrainingWith23Part1 = Steps(
    TrainingOpening(kRolandListens),
    Call(kTraining23Body));

// Played over what the caller left on screen: no music and no backdrop of
// its own.
constexpr auto kScr4641TrainingWith23Part2 = Steps(
    TextWindow(),
    PartnerTalks(kRolandSpeaks),
    VoicePage(kRoland, kRol21<1>, u"ティボー、今日は趣向を変える。"),
    VoicePage(kRoland, kRol21<2>, u"騎士同士の一騎打ちは、もう十分だ。"),
    VoicePage(kRoland, kRol21<3>, u"戦場じゃ、正面から来る奴ばかりじゃねえ。"),
    VoicePage(kRoland, kRol21<4>, u"後ろから、横から、", u"時には毒や罠で来る。"),
    PartnerTalks(kRolandStern),
    VoicePage(kRoland, kRol21<5>, u"殿下を守るなら、", u"汚い戦い方も知っておけ。"),
    VoicePage(kRoland, kRol21<6>, u"知った上で使わねえのは、お前の勝手だ。"),
    ThibaultTalks(kRolandListens),
    VoicePage(kThibault, kThi21<1>, u"……騎士らしくねえ戦い方、ですかい。"),
    ThibaultTalks(kRolandListens, kThibaultGrave),
    VoicePage(kThibault, kThi21<2>, u"正直、気は進まねえな。"),
    PartnerTalks(kRolandStern),
    VoicePage(kRoland, kRol21<7>, u"気が進まなくても、覚えておけ。"),
    PartnerTalks(kRolandSpeaks),
    VoicePage(kRoland, kRol21<8>, u"姫様をお守りするのにも、", u"きっと役に立つ。"),
    VoicePage(kRoland, kRol21<9>, u"さあ、まずは足払いからだ。"),
    ThibaultTalks(kRolandListens),
    VoicePage(kThibault, kThi21<3>, u"……へい、お願いしやす！"),
    EndScene());

// ---------------------------------------------------------------- knight 28
constexpr const char16_t* kVincentListens = kCha<"cd002020">;
constexpr const char16_t* kVincentSpeaks = kCha<"cd002021">;

constexpr auto kScr4641TrainingWith28 = Steps(
    TrainingOpening(kVincentListens),
    PartnerTalks(kVincentSpeaks),
    Page(kVincent, u"……お前が、ティボーか。"),
    Page(kVincent, u"王子の護衛だったと聞いた。"),
    ThibaultTalks(kVincentListens),
    VoicePage(kThibault, kVce<"thi", 4641, 30, 1>, u"おうよ。黒騎士の旦那に名前を", u"覚えてもらえるたあ、光栄だぜ。"),
    PartnerTalks(kVincentSpeaks),
    Page(kVincent, u"……旦那はいらん。"),
    Page(kVincent, u"お前の剣は、重い。"),
    Page(kVincent, u"だが、遅い。"),
    Page(kVincent, u"守る剣は、相手より先に", u"動かねば間に合わん。"),
    Page(kVincent, u"……俺も昔、守れなかった。"),
    Page(kVincent, u"……もう一本だ。来い。"),
    EndScene());

// ---------------------------------------------------------------- knight 37
constexpr const char16_t* kBastienListens = kCha<"cd091020">;
constexpr const char16_t* kBastienSpeaks = kCha<"cd091021">;
constexpr const char16_t* kBastienGrins = kCha<"cd091121">;
template <int Line> constexpr const char16_t* kThi50 = kVce<"thi", 4641, 50, Line>;

constexpr auto kScr4641TrainingWith37 = Steps(
    TrainingOpening(kBastienListens),
    PartnerTalks(kBastienGrins),
    Page(kBastien, u"よう、ティボー！", u"今日は俺と組むぞ。"),
    PartnerTalks(kBastienSpeaks),
    Page(kBastien, u"聞いたぞ。姫様の兄上を", u"探してるんだってな。"),
    Page(kBastien, u"俺にも妹がいるから、わかる。", u"家族がいなくなったら、たまらないよな。"),
    ThibaultTalks(kBastienListens, kThibaultEarnest),
    VoicePage(kThibault, kThi50<1>, u"王子様は、俺にとっちゃ", u"家族みてえなもんでさあ。"),
    PartnerTalks(kBastienSpeaks),
    Page(kBastien, u"そうか……。"),
    Page(kBastien, u"だったら、なおさら強くならないとな。"),
    Page(kBastien, u"見つけた時に守れなきゃ、意味がない。"),
    ThibaultTalks(kBastienListens, kThibaultGrave),
    VoicePage(kThibault, kThi50<2>, u"……違えねえ。"),
    PartnerTalks(kBastienGrins),
    Page(kBastien, u"よし、じゃあ始めるぞ！"),
    Page(kBastien, u"手加減はしないからな！"),
    Page(kBastien, u"終わったら、一杯おごってやる。"),
    EndScene());

// ---------------------------------------------------------------- knight 34
constexpr const char16_t* kMathiasListens = kCha<"cd061020">;
constexpr const char16_t* kMathiasSpeaks = kCha<"cd061021">;
constexpr const char16_t* kMathiasSmirks = kCha<"cd061121">;
constexpr const char16_t* kMathiasCool = kCha<"cd061221">;
constexpr const char16_t* kMathiasGrave = kCha<"cd061421">;
constexpr const char16_t* kMathiasWinded = kCha<"cd061431">;
constexpr const char16_t* kMathiasFace = kCha<"cd061001">;
constexpr const char16_t* kMathiasRunningFace = kCha<"cd061501">;
template <int Line> constexpr const char16_t* kThi40 = kVce<"thi", 4641, 40, Line>;
template <int Line> constexpr const char16_t* kThi41 = kVce<"thi", 4641, 41, Line>;
constexpr const char16_t* kRunning = kSnd<"052">;
constexpr const char16_t* kChaseMask = kTrs<"6">;

constexpr auto kScr4641TrainingWith34 = Steps(
    TrainingOpening(kMathiasListens),
    ThibaultTalks(kMathiasListens),
    VoicePage(kThibault, kThi40<1>, u"おう、マティアスの旦那。", u"今日はよろしく頼むぜ。"),
    PartnerTalks(kMathiasSpeaks),
    Page(kMathias, u"……ティボーさん。", u"その前に、一つ伺っても？"),
    PartnerTalks(kMathiasCool),
    Page(kMathias, u"王子殿下の捜索、成果はいかがです。", u"私の計算では、ご存命の確率は……"),
    ThibaultTalks(kMathiasListens),
    VoicePage(kThibault, kThi40<2>, u"おっと、その先は言わねえでくれ。"),
    PartnerTalks(kMathiasSmirks),
    Page(kMathias, u"……失礼。では、数字は伏せておきます。"),
    ThibaultTalks(kMathiasListens, kThibaultEarnest),
    VoicePage(kThibault, kThi40<3>, u"……旦那、何か知ってんじゃねえのか？"),
    PartnerTalks(kMathiasCool),
    Page(kMathias, u"さて。では、私はこれで失礼します。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"008">), Wait(20, 20),
    Figure2(kThibaultCalls),
    VoicePage(kThibault, kThi40<4>, u"あっ、待ちやがれ！"),
    // The chase.
    Sound(kRunning), Wait(30, 30, kChaseMask),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30, kChaseMask),
    TextWindow(), Face(kMathiasRunningFace),
    Page(kMathias, u"……想定より追跡が速い。", u"脚力では、私のほうが上のはずですが。", u"なぜ引き離せないのでしょう。"),
    Face(kThibaultRunningFace),
    VoicePage(kThibault, kThi41<1>, u"逃がさねえぞ、旦那ぁ！"),
    Sound(kRunning), Wait(30, 30, kChaseMask),
    ClearScreen(), Backdrop(kBac<"ha090000">), Wait(30, 30, kChaseMask),
    TextWindow(), Face(kCha<"ce070001">),
    Page(kCourtLady, u"まあ、何事ですの？"),
    Face(kCha<"ce080001">),
    Page(kYoungCourtLady, u"騎士様がお二人、走っていかれました。"),
    Face(kCha<"ce070001">),
    Page(kCourtLady, u"マティアス様とティボー様ですわね。", u"ずいぶん必死なご様子ですこと。"),
    Sound(kRunning), ClearScreen(), Backdrop(kBac<"ha020000">), Wait(30, 30, kChaseMask),
    Backdrop(kBac<"ha040000">), Wait(30, 30, kChaseMask),
    TextWindow(), Sound(kSnd<"011">), Figure1(kMathiasWinded),
    Page(kMathias, u"はあ、はあ……", u"計算外です。なんという体力……。"),
    Sound(kRunning), Wait(10, 20),
    ThibaultTalks(kMathiasListens, kThibaultEarnest),
    VoicePage(kThibault, kThi41<2>, u"捕まえたぜ、旦那！"),
    Sound(nullptr),
    // What he knows.
    PartnerTalks(kMathiasGrave),
    Page(kMathias, u"……降参です。何が知りたいのです。"),
    ThibaultTalks(kMathiasListens, kThibaultEarnest),
    VoicePage(kThibault, kThi41<3>, u"王子様のことだ。", u"旦那は何か掴んでるんだろう？"),
    PartnerTalks(kMathiasSpeaks),
    Page(kMathias, u"掴んでいる、というほどでは。"),
    ThibaultTalks(kMathiasListens, kThibaultEarnest),
    VoicePage(kThibault, kThi41<4>, u"もったいぶらねえで、", u"教えてくだせえ！"),
    PartnerTalks(kMathiasCool),
    Page(kMathias, u"……王子殿下が姿を消された夜、", u"城の東門が開いていたそうです。"),
    Page(kMathias, u"門番の記録では、", u"出入りした者はいないことになっている。"),
    Page(kMathias, u"ですが、厩舎の馬が一頭足りなかった。"),
    ThibaultTalks(kMathiasListens, kThibaultEarnest),
    VoicePage(kThibault, kThi41<5>, u"馬が……？"),
    PartnerTalks(kMathiasSpeaks),
    Page(kMathias, u"つまり殿下は、ご自分の意志で", u"城を出られた見込みが高い。"),
    Page(kMathias, u"さらわれたのではなく、です。"),
    ThibaultTalks(kMathiasListens, kThibaultEarnest),
    VoicePage(kThibault, kThi41<6>, u"……王子様が、ご自分で。"),
    PartnerTalks(kMathiasCool),
    Page(kMathias, u"確率の話です。断定はしません。"),
    ThibaultTalks(kMathiasListens, kThibaultCalls),
    VoicePage(kThibault, kThi41<7>, u"……そうか。", u"ありがとよ、旦那。"),
    Sound(kSnd<"006">), ClearLayer(Layer::Figure1), Face(kMathiasFace), Figure2(kThibaultStands),
    Page(kMathias, u"では、私はこれで。"),
    Page(kMathias, u"次は追いかけっこではなく、", u"稽古でお会いしましょう。"),
    ClearLayer(Layer::Face), Sound(kSnd<"051">), Wait(30, 30),
    Figure2(kThibaultAlone),
    VoicePage(kThibault, kThi41<8>, u"……ご自分で、か。"),
    EndScene());

constexpr SceneDef kScenes[] = {
    Scene<kScr4641TrainingWith22>(u"Scr4641TrainingWith22"),
    Scene<kScr4641TrainingWith23Part1>(u"Scr4641TrainingWith23Part1"),
    kTraining23Body,
    Scene<kScr4641TrainingWith23Part2>(u"Scr4641TrainingWith23Part2"),
    Scene<kScr4641TrainingWith28>(u"Scr4641TrainingWith28"),
    Scene<kScr4641TrainingWith34>(u"Scr4641TrainingWith34"),
    Scene<kScr4641TrainingWith37>(u"Scr4641TrainingWith37"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight27TrainingScenes()
{
    return kScenes;
}

} // namespace GTav
