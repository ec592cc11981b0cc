// Knight 27, Thibault: his joint trainings at the training ground with
// knights 22, 23 (twice), 28, 34 and 37. Each is a conversation; the one
// with knight 34 turns into a chase through the castle that ends with a
// clue to the prince's flight. None of them writes anything.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off

// ---------------------------------------------------------------- knight 22

constexpr auto kScr4641TrainingWith22 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha260000">), FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    SpeaksByCode<Cast::kSimon, 1021>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kSimon, 4641, 10, 1>(), u"……ティボー殿か。", u"稽古の相手、頼めるか。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4641, 10, 1>(), u"おう、シモンの旦那！", u"望むところでさあ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4641, 10, 2>(), u"旦那の剣は、どうにも読めねえ。", u"一度、手合わせしてみたかったんだ。"),
    SpeaksByCode<Cast::kSimon, 1221>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kSimon, 4641, 10, 2>(), u"……くく。読めぬのは、", u"俺の剣が人の剣ではないからやもしれぬ。"),
    SpeaksByCode<Cast::kSimon, 1021>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kSimon, 4641, 10, 3>(), u"貴殿の剣は、まっすぐだな。", u"守るための剣だ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4641, 10, 4>(), u"かつて、誰かを守っておったのか。"),
    SpeaksByCode<Cast::kSimon, 1421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kSimon, 4641, 10, 5>(), u"……いや、詮索はすまい。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4641, 10, 3>(), u"……王子様でさあ。", u"今も、お探ししてるんで。"),
    SpeaksByCode<Cast::kSimon, 1021>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kSimon, 4641, 10, 6>(), u"王子殿下……。", u"姫君の兄上か。"),
    SpeaksByCode<Cast::kSimon, 1421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kSimon, 4641, 10, 7>(), u"俺にも、仕えた主がいた。", u"主を案じる気持ちは、わからぬでもない。"),
    SpeaksByCode<Cast::kSimon, 1021>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kSimon, 4641, 10, 8>(), u"見つかるとよいな。"),
    SpeaksByCode<Cast::kSimon, 1221>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kSimon, 4641, 10, 9>(), u"……さて、もう一本いくぞ。", u"構えられよ。"),
    EndScene());

// ---------------------------------------------------------------- knight 23

constexpr auto kScr4641TrainingWith23Part1Body = Steps(
    SpeaksByCode<Cast::kRoland, 1021>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kRoland, 4641, 22, 1>(), u"ティボー、腕を上げたな。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4641, 22, 2>(), u"近衛にいた頃のお前は、", u"力任せに振り回すだけだった。"),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4641, 22, 1>(), u"へへっ、ロランの旦那に", u"しごかれたおかげでさあ。"),
    SpeaksByCode<Cast::kRoland, 1421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kRoland, 4641, 22, 3>(), u"だがな、忘れるなよ。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4641, 22, 4>(), u"今のお前が仕えているのは、", u"王子殿下じゃない。姫様だ。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4641, 22, 5>(), u"殿下を探すのはいい。", u"だが、姫様をおろそかにするな。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4641, 22, 6>(), u"それができねえなら、", u"騎士の名を返上しろ。"),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4641, 22, 2>(), u"……わかってまさあ。"),
    SpeaksByCode<Cast::kRoland, 1021>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kRoland, 4641, 22, 7>(), u"……ならいい。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4641, 22, 8>(), u"さあ、もう一本だ。", u"かかってこい。"),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4641, 22, 3>(), u"おうよ！"),
    EndScene());

// Wraps the body of the first training with knight 23 in a named SceneDef, so one object serves
// twice. Part1 reaches it through Call, and kScenes lists it as an entry of its own. Its name
// string is written only here. It has to be defined above Part1, because a constexpr variable can
// only be used after its definition. The body sets up no music, backdrop or figures and opens
// straight on Roland's line, so it depends on the screen Part1 prepares. Its voices use 22 as the
// third number. The last number counts each speaker's lines separately: Roland 1 to 8, Thibault 1
// to 3.
constexpr SceneDef kTraining23Body = Scene<kScr4641TrainingWith23Part1Body>(u"Scr4641TrainingWith23Part1Body");

// Builds the screen for the first training with knight 23 the same way the other trainings open:
// music 03, backdrop ha260000, Roland in pose 1020 on Figure1, Thibault in 1040 on Figure2,
// Wait(30, 30) and the text window. It then hands over to kTraining23Body through Call. This
// sequence has no EndScene of its own; the one that closes the played scene is the last step of
// the body. Because the setup and the dialogue are split, the opening can be changed here and the
// lines edited in the body without either touching the other.
constexpr auto kScr4641TrainingWith23Part1 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha260000">), FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    Call(kTraining23Body));

// Played over what the caller left on screen: no music and no backdrop of
// its own.
constexpr auto kScr4641TrainingWith23Part2 = Steps(
    TextWindow(),
    SpeaksByCode<Cast::kRoland, 1021>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kRoland, 4641, 21, 1>(), u"ティボー、今日は趣向を変える。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4641, 21, 2>(), u"騎士同士の一騎打ちは、もう十分だ。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4641, 21, 3>(), u"戦場じゃ、正面から来る奴ばかりじゃねえ。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4641, 21, 4>(), u"後ろから、横から、", u"時には毒や罠で来る。"),
    SpeaksByCode<Cast::kRoland, 1421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kRoland, 4641, 21, 5>(), u"殿下を守るなら、", u"汚い戦い方も知っておけ。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4641, 21, 6>(), u"知った上で使わねえのは、お前の勝手だ。"),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4641, 21, 1>(), u"……騎士らしくねえ戦い方、ですかい。"),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4641, 21, 2>(), u"正直、気は進まねえな。"),
    SpeaksByCode<Cast::kRoland, 1421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kRoland, 4641, 21, 7>(), u"気が進まなくても、覚えておけ。"),
    SpeaksByCode<Cast::kRoland, 1021>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kRoland, 4641, 21, 8>(), u"姫様をお守りするのにも、", u"きっと役に立つ。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4641, 21, 9>(), u"さあ、まずは足払いからだ。"),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4641, 21, 3>(), u"……へい、お願いしやす！"),
    EndScene());

// ---------------------------------------------------------------- knight 28

constexpr auto kScr4641TrainingWith28 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha260000">), FigureByCode<Cast::kVincent, 2020>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    SpeaksByCode<Cast::kVincent, 2021>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"……お前が、ティボーか。"),
    Speaks<Cast::kVincent>(u"王子の護衛だったと聞いた。"),
    FigureByCode<Cast::kVincent, 2020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4641, 30, 1>(), u"おうよ。黒騎士の旦那に名前を", u"覚えてもらえるたあ、光栄だぜ。"),
    SpeaksByCode<Cast::kVincent, 2021>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"……旦那はいらん。"),
    Speaks<Cast::kVincent>(u"お前の剣は、重い。"),
    Speaks<Cast::kVincent>(u"だが、遅い。"),
    Speaks<Cast::kVincent>(u"守る剣は、相手より先に", u"動かねば間に合わん。"),
    Speaks<Cast::kVincent>(u"……俺も昔、守れなかった。"),
    Speaks<Cast::kVincent>(u"……もう一本だ。来い。"),
    EndScene());

// ---------------------------------------------------------------- knight 37

constexpr auto kScr4641TrainingWith37 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha260000">), FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    SpeaksByCode<Cast::kBastien, 1121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"よう、ティボー！", u"今日は俺と組むぞ。"),
    SpeaksByCode<Cast::kBastien, 1021>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"聞いたぞ。姫様の兄上を", u"探してるんだってな。"),
    Speaks<Cast::kBastien>(u"俺にも妹がいるから、わかる。", u"家族がいなくなったら、たまらないよな。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1241>(Layer::Figure2, Voice<Cast::kThibault, 4641, 50, 1>(), u"王子様は、俺にとっちゃ", u"家族みてえなもんでさあ。"),
    SpeaksByCode<Cast::kBastien, 1021>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"そうか……。"),
    Speaks<Cast::kBastien>(u"だったら、なおさら強くならないとな。"),
    Speaks<Cast::kBastien>(u"見つけた時に守れなきゃ、意味がない。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4641, 50, 2>(), u"……違えねえ。"),
    SpeaksByCode<Cast::kBastien, 1121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"よし、じゃあ始めるぞ！"),
    Speaks<Cast::kBastien>(u"手加減はしないからな！"),
    Speaks<Cast::kBastien>(u"終わったら、一杯おごってやる。"),
    EndScene());

// ---------------------------------------------------------------- knight 34
constexpr const char16_t* kRunning = kSnd<"052">;

// The scene runs in three stretches. First, at the training ground, Mathias dodges the question
// and leaves: ClearLayer(Figure1), Sound 008 and a short wait take him off before Thibault calls
// after him. Next comes the chase, cutting through the plain backdrop (the two as faces), ha090000
// (the court ladies), then ha020000 and ha040000. kRunning plays at three points of the chase and
// once more before the catch, so that one constant sets every footstep cue. Last, for his parting
// lines, Mathias moves from Figure1 to a face. Mathias has no Voice. Thibault's voices use 40 (1
// to 4) before the chase and 41 (1 to 8) from it on.
constexpr auto kScr4641TrainingWith34 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha260000">), FigureByCode<Cast::kMathias, 1020>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kMathias, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4641, 40, 1>(), u"おう、マティアスの旦那。", u"今日はよろしく頼むぜ。"),
    SpeaksByCode<Cast::kMathias, 1021>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"……ティボーさん。", u"その前に、一つ伺っても？"),
    SpeaksByCode<Cast::kMathias, 1221>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"王子殿下の捜索、成果はいかがです。", u"私の計算では、ご存命の確率は……"),
    FigureByCode<Cast::kMathias, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4641, 40, 2>(), u"おっと、その先は言わねえでくれ。"),
    SpeaksByCode<Cast::kMathias, 1121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"……失礼。では、数字は伏せておきます。"),
    FigureByCode<Cast::kMathias, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1241>(Layer::Figure2, Voice<Cast::kThibault, 4641, 40, 3>(), u"……旦那、何か知ってんじゃねえのか？"),
    SpeaksByCode<Cast::kMathias, 1221>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"さて。では、私はこれで失礼します。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"008">), Wait(20, 20),
    FigureByCode<Cast::kThibault, 1231>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4641, 40, 4>(), u"あっ、待ちやがれ！"),
    // The chase.
    Sound(kRunning), Wait(30, 30, kTrs<"6">),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30, kTrs<"6">),
    TextWindow(), FaceByCode<Cast::kMathias, 1501>(),
    Speaks<Cast::kMathias>(u"……想定より追跡が速い。", u"脚力では、私のほうが上のはずですが。", u"なぜ引き離せないのでしょう。"),
    FaceByCode<Cast::kThibault, 1301>(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4641, 41, 1>(), u"逃がさねえぞ、旦那ぁ！"),
    Sound(kRunning), Wait(30, 30, kTrs<"6">),
    ClearScreen(), Backdrop(kBac<"ha090000">), Wait(30, 30, kTrs<"6">),
    TextWindow(), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"まあ、何事ですの？"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kYoungCourtLady>(u"騎士様がお二人、走っていかれました。"),
    CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"マティアス様とティボー様ですわね。", u"ずいぶん必死なご様子ですこと。"),
    Sound(kRunning), ClearScreen(), Backdrop(kBac<"ha020000">), Wait(30, 30, kTrs<"6">),
    Backdrop(kBac<"ha040000">), Wait(30, 30, kTrs<"6">),
    TextWindow(), Sound(kSnd<"011">), FigureByCode<Cast::kMathias, 1431>(Layer::Figure1),
    Speaks<Cast::kMathias>(u"はあ、はあ……", u"計算外です。なんという体力……。"),
    Sound(kRunning), Wait(10, 20),
    FigureByCode<Cast::kMathias, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1241>(Layer::Figure2, Voice<Cast::kThibault, 4641, 41, 2>(), u"捕まえたぜ、旦那！"),
    Sound(nullptr),
    // What he knows.
    SpeaksByCode<Cast::kMathias, 1421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"……降参です。何が知りたいのです。"),
    FigureByCode<Cast::kMathias, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1241>(Layer::Figure2, Voice<Cast::kThibault, 4641, 41, 3>(), u"王子様のことだ。", u"旦那は何か掴んでるんだろう？"),
    SpeaksByCode<Cast::kMathias, 1021>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"掴んでいる、というほどでは。"),
    FigureByCode<Cast::kMathias, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1241>(Layer::Figure2, Voice<Cast::kThibault, 4641, 41, 4>(), u"もったいぶらねえで、", u"教えてくだせえ！"),
    SpeaksByCode<Cast::kMathias, 1221>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"……王子殿下が姿を消された夜、", u"城の東門が開いていたそうです。"),
    Speaks<Cast::kMathias>(u"門番の記録では、", u"出入りした者はいないことになっている。"),
    Speaks<Cast::kMathias>(u"ですが、厩舎の馬が一頭足りなかった。"),
    FigureByCode<Cast::kMathias, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1241>(Layer::Figure2, Voice<Cast::kThibault, 4641, 41, 5>(), u"馬が……？"),
    SpeaksByCode<Cast::kMathias, 1021>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"つまり殿下は、ご自分の意志で", u"城を出られた見込みが高い。"),
    Speaks<Cast::kMathias>(u"さらわれたのではなく、です。"),
    FigureByCode<Cast::kMathias, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1241>(Layer::Figure2, Voice<Cast::kThibault, 4641, 41, 6>(), u"……王子様が、ご自分で。"),
    SpeaksByCode<Cast::kMathias, 1221>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"確率の話です。断定はしません。"),
    FigureByCode<Cast::kMathias, 1020>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1231>(Layer::Figure2, Voice<Cast::kThibault, 4641, 41, 7>(), u"……そうか。", u"ありがとよ、旦那。"),
    Sound(kSnd<"006">), ClearLayer(Layer::Figure1), FaceByCode<Cast::kMathias, 1001>(), FigureByCode<Cast::kThibault, 1030>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"では、私はこれで。"),
    Speaks<Cast::kMathias>(u"次は追いかけっこではなく、", u"稽古でお会いしましょう。"),
    ClearLayer(Layer::Face), Sound(kSnd<"051">), Wait(30, 30),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4641, 41, 8>(), u"……ご自分で、か。"),
    EndScene());

// Lists the seven scenes of this file, each under a name string equal to its variable's name. The
// body of the first knight-23 training enters through kTraining23Body, the same object Part1
// passes to Call, and sits between the two knight-23 parts. The order differs from the definitions
// above: knight 34 comes before knight 37. Knight27Visits.cpp has a table with the same name,
// kScenes. Both sit in an unnamed namespace, so each has internal linkage and they do not clash at
// link time.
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

// Hands the training table to the rest of the program as a read-only span. kScenes has static
// storage, so the span stays valid for the whole run of the program, and no SceneDef is copied to
// build it.
std::span<const SceneDef> Knight27TrainingScenes()
{
    // The array converts to the span implicitly, taking its length from the array bound (seven
    // here). Entries can therefore be added to or removed from kScenes without any change to this
    // function.
    return kScenes;
}

} // namespace GTav
