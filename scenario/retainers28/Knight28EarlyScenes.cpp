// Knight 28's first scenes in the castle: the court ladies' gossip that the
// maid cuts short, the maid finding him with a wild rabbit, and the black
// noble receiving a stranger who asks after the knight.
#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// clang-format off

constexpr const char16_t* kLadyAFace = PathByCode<Cast::kGossipCourtLady, 1>();
// Face paths for the two gossiping ladies come from PathByCode with code 1. They are swapped in
// with Face() before each of their lines, so the face matches the speaker. Face(nullptr) clears
// the face before the knight or the maid speaks, since those two appear as figures instead.
constexpr const char16_t* kLadyBFace = PathByCode<Cast::kYoungCourtLady, 1>();
// Fixed face image for the rabbit. kRabbitDance sets it with Face() before each of the rabbit's
// lines and clears it with Face(nullptr) afterwards.
constexpr const char16_t* kRabbitFace = kCha<"ce350001">;

// Shared label number. In kCourtLadiesGossip it is the IfReplay target that jumps past the two
// AddAffinity steps. In kRabbitDance it marks the point after the choice. Goto(kEnd) lands there
// when Branch does not jump, so the affinity block still runs on a first play. That list's replay
// skip targets kEnd + 2 = 92, which is clear of both 90 and kClose's 91. Both lists define Label
// 90.
constexpr int kEnd = 90;
// Label where the answers in kRabbitDance rejoin. Answers 1 and 2 Goto it, and answer 3 falls
// through to it. ShowPage therefore runs after any answer, but is passed over when Goto(kEnd) is
// taken straight after Branch.
constexpr int kClose = 91;

// Scr60xxCourtLadiesGossip: two ladies talk of the feared knight within
// his hearing; the maid rebukes them and stays to talk with him.
constexpr Step kCourtLadiesGossip[] = {
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha150000">), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Wait(30, 30),
    TextWindow(), Face(kLadyAFace),
    Speaks<Cast::kGossipCourtLady>(u"ねえ、ご覧になって。あれが姫様の新しい騎士ですって。"),
    Face(kLadyBFace),
    Speaks<Cast::kYoungCourtLady>(u"まあ、あの方が……？　なんて怖いお顔なのかしら。"),
    Face(kLadyAFace),
    Speaks<Cast::kGossipCourtLady>(u"噂では、黒曜城で何人も手にかけてきたとか。"),
    Face(kLadyBFace),
    Speaks<Cast::kYoungCourtLady>(u"人殺しの騎士が、姫様のお側に？", u"摂政様は何をお考えなのでしょう。"),
    Face(kLadyAFace),
    Speaks<Cast::kGossipCourtLady>(u"しっ、聞こえますわよ。"),
    Face(kLadyBFace),
    Speaks<Cast::kYoungCourtLady>(u"構いませんわ。本当のことですもの。"),
    Face(nullptr), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……全部、聞こえているぞ。"),
    FigureByCode<Cast::kVincent, 2040>(Layer::Figure2), FigureByCode<Cast::kMaid, 221>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"あなたたち！　そんなところで何をしているんですか！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Face(kLadyAFace),
    Speaks<Cast::kGossipCourtLady>(u"あら、姫様の侍女殿。わたくしたちはただ世間話を……"),
    Face(nullptr), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ご本人の前で陰口を叩くのが、世間話ですか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Face(kLadyBFace),
    Speaks<Cast::kYoungCourtLady>(u"陰口だなんて。皆が言っていることですわ。"),
    Face(nullptr), FigureByCode<Cast::kMaid, 221>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様がお選びになった騎士様です。", u"これ以上何か仰るなら、摂政様にご報告しますよ！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Face(kLadyAFace),
    Speaks<Cast::kGossipCourtLady>(u"……ま、まあ怖い。行きましょう。"),
    Face(kLadyBFace),
    Speaks<Cast::kYoungCourtLady>(u"ええ、失礼いたしますわ。"),
    Face(nullptr), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……余計なことをしたな。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"余計なことではありません。", u"あんな言われ方をして、悔しくないんですか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"慣れている。どこへ行っても同じだ。"),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"慣れているからって、平気なわけではないでしょう？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……妙なことを言う女だ。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"妙で結構です。わたくし、噂なんて信じませんから。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"噂の半分は本当だぞ。", u"俺が戦場で大勢斬ってきたのは、確かだ。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"戦場でのことなら、騎士様は皆同じではありませんか。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"皆と同じなら、俺だけがこう呼ばれることもない。"),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"だったら、これから変えればいいんです！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……変える？"),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様のお側で立派にお勤めになれば、", u"きっと皆の見る目も変わります。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"ずいぶんと簡単に言ってくれる。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"簡単ではないでしょうけれど。", u"少なくとも姫様とわたくしは、ちゃんと見ていますから。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……勝手にしろ。"),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"はい、勝手にします。", u"では騎士様、姫様をよろしくお願いしますね。"),
    ReplayGuard(), IfReplay(kEnd),
    AddAffinity(1, 28, 1500), AddAffinity(28, 1, 1500),
    Label(kEnd),
    EndScene(),
};

// Scr6020RabbitDance: the maid looks for the knight and finds him in the
// woods with a wild rabbit; she tells the princess what she saw.
constexpr Step kRabbitDance[] = {
    Music(0, kMus<"10">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha300000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"すみません、ヴァンサン様はいらっしゃいますか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kHouseMother, 0, 1>(),
    Speaks<Cast::kHouseMother>(u"ああ、あの黒い騎士さんかい。", u"さっき、裏の森のほうへ出ていったよ。"),
    Face(nullptr), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"森へ？　何のご用でしょう。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kHouseMother, 0, 1>(),
    Speaks<Cast::kHouseMother>(u"さあねえ。このところ毎日だよ。", u"何か包みを持ってね。"),
    Face(nullptr), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"包み……？　ありがとうございます、行ってみます。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kHouseMother, 0, 1>(),
    Speaks<Cast::kHouseMother>(u"気をつけてお行き。あの人、怒らせると怖いって噂だからね。"),
    ClearScreen(), Say(nullptr, nullptr), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha040000">), FigureByCode<Cast::kMaid, 441>(Layer::Figure1), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kMaid>(u"ええと、確かこのあたりに……"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"あっ、いました！　ヴァンサン様……あら？"),
    ClearLayer(kLayerFigure1), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Wait(10, 10),
    FigureByCode<Cast::kVincent, 2021>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kVincent>(u"……ほら、出てこい。今日は人参を持ってきてやったぞ。"),
    Sound(kSnd<"019">), FigureByCode<Cast::kVincent, 2020>(Layer::Figure2), Face(kRabbitFace),
    Speaks<Cast::kHare>(u"もしゃもしゃ……もしゃもしゃ……"),
    FigureByCode<Cast::kVincent, 2021>(Layer::Figure2), Face(nullptr),
    Speaks<Cast::kVincent>(u"そうか、うまいか。慌てずに食え。"),
    FigureByCode<Cast::kVincent, 2020>(Layer::Figure2), CastFace<Cast::kMaid, 50, 1>(),
    Speaks<Cast::kMaid>(u"（あのヴァンサン様が、ウサギと……！）"),
    FigureByCode<Cast::kVincent, 2021>(Layer::Figure2), Face(nullptr),
    Speaks<Cast::kVincent>(u"……誰だ。そこにいるのは分かっている。"),
    Sound(kSnd<"011">), Face(nullptr), FigureByCode<Cast::kMaid, 241>(Layer::Figure1), FigureByCode<Cast::kVincent, 2020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ご、ごめんなさい！　覗くつもりじゃなかったんです！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kVincent, 2021>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"大きな声を出すな。こいつが驚く。"),
    Face(kRabbitFace),
    Speaks<Cast::kHare>(u"きゅうっ！"),
    ClearLayer(kLayerTextWindow), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), Wait(10, 10, kTrs<"6">),
    TextWindow(), FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kVincent, 2020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ああっ、逃げちゃいました……"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kVincent, 2021>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"気にするな。明日もまた来る。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kVincent, 2020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"毎日、あの子に会いに来ていらしたんですか？"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kVincent, 2021>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"足を怪我していたのを見つけてな。治るまで様子を見ているだけだ。"),
    FigureByCode<Cast::kMaid, 241>(Layer::Figure1), FigureByCode<Cast::kVincent, 2020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まあ……お優しいんですね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kVincent, 2021>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"優しくなどない。放っておくと寝覚めが悪いだけだ。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kVincent, 2020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"それを優しいって言うんですよ。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kVincent, 2021>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……お前は、口が減らないな。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kVincent, 2020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"よく言われます。", u"それより、さっきのは何だったんですか？　ぴょんぴょん跳ねて。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kVincent, 2021>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……見ていたのか。"),
    FigureByCode<Cast::kMaid, 241>(Layer::Figure1), FigureByCode<Cast::kVincent, 2020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"はい、しっかりと。ウサギと一緒に踊っていらっしゃいました。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kVincent, 2021>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"踊ってなどいない。", u"同じ高さで跳ねてやると、あいつが怖がらないんだ。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kVincent, 2020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ふふっ。今度、姫様にもお話ししていいですか？"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kVincent, 2021>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"やめろ。……絶対にやめろ。"),
    FigureByCode<Cast::kMaid, 241>(Layer::Figure1), FigureByCode<Cast::kVincent, 2020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"はーい。考えておきます。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kVincent, 2021>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……考えるな。"),
    ClearScreen(), Say(nullptr, nullptr), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(0, 10),
    TextWindow(), Face(kPrincessFace), FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……というわけで、ヴァンサン様は", u"毎日ウサギのお世話をしていらっしゃるんです。"),
    Speaks<Cast::kMaid>(u"あのお顔で、ぴょんぴょんと。", u"姫様、どう思われます？"),
    Say(nullptr, nullptr), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Transition(0),
    Choose(u"scr/6020.txt(399)", u"意外と可愛いところがあるのね", u"わたしも見てみたかったわ", u"内緒にしてあげましょう"),
    Branch(1, 2, 3),
    Goto(kEnd),
    Label(1),
    Speaks<Cast::kPrincess>(u"意外と可愛いところがあるのね"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Say(Cast::kMaid.plate, u"ですよね！　わたくし、すっかり見直してしまいました。"),
    Goto(kClose),
    Label(2),
    Speaks<Cast::kPrincess>(u"わたしも見てみたかったわ"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様がいらしたら、きっと逃げてしまわれますよ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Speaks<Cast::kPrincess>(u"こっそり覗けば大丈夫よ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Say(Cast::kMaid.plate, u"では今度、ご一緒にこっそり参りましょうか。"),
    Goto(kClose),
    Label(3),
    Speaks<Cast::kPrincess>(u"内緒にしてあげましょう"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様はお優しいですね。"),
    Say(Cast::kMaid.plate, u"では、二人だけの秘密ということで。"),
    Label(kClose),
    ShowPage(),
    Label(kEnd),
    ReplayGuard(), IfReplay(kEnd + 2),
    AddAffinity(1, 28, 1500), AddAffinity(28, 1, 1500),
    Label(kEnd + 2),
    EndScene(),
};

// Scr6020StrangerAppears: a stranger comes to the black noble's castle
// asking after the knight of the obsidian castle.
constexpr Step kStrangerAppears[] = {
    Music(0, kMus<"13">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha010000">), Wait(30, 30),
    Backdrop(kPlain), Wait(30, 10),
    Backdrop(kBac<"ha072000">), FigureByCode<Cast::kRaoul, 31>(Layer::Figure2), Wait(30, 30),
    TextWindow(), CastFace<Cast::kFamiliar, 0, 1>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure2),
    Speaks<Cast::kFamiliar>(u"ご主人様、門の前に見慣れぬ者が参っております。"),
    Face(nullptr), FigureByCode<Cast::kRaoul, 631>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"この夜更けにか。招いた覚えはないが。"),
    FigureByCode<Cast::kRaoul, 731>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"……いや、待て。この気配、ただの旅人ではないな。"),
    Speaks<Cast::kRaoul>(u"よかろう、通せ。顔くらいは見てやる。"),
    Sound(kSnd<"043">), CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure2),
    Speaks<Cast::kUnseenVoice>(u"夜分に失礼。黒貴族殿とお見受けする。"),
    Face(nullptr), FigureByCode<Cast::kRaoul, 631>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"名乗りもせずに用件か。無作法な客だ。"),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure2),
    Speaks<Cast::kUnseenVoice>(u"名などとうに捨てた。", u"訊きたいのは一つ。黒曜城の生き残りが、王女に仕えているそうだな。"),
    Face(nullptr), FigureByCode<Cast::kRaoul, 31>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"ヴァンサンのことか。それがどうした。"),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure2),
    Speaks<Cast::kUnseenVoice>(u"……そうか。やはり生きていたか。", u"礼を言う。いずれまた会うこともあろう。"),
    ClearLayer(kLayerTextWindow), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), Sound(kSnd<"058">), Wait(10, 20),
    TextWindow(), FigureByCode<Cast::kRaoul, 431>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"消えたか。……嫌な目をした男だ。"),
    Speaks<Cast::kRaoul>(u"あの騎士の過去に、何かが追いついてきたということか。"),
    EndScene(),
};

// Three scenes registered under their names. In kRabbitDance, Choose offers three answers and
// Branch(1, 2, 3) leads to Label 1, 2 or 3. Each answer plays the princess's line and then the
// maid's reply. kCourtLadiesGossip and kRabbitDance each end with AddAffinity(1, 28, 1500) and
// AddAffinity(28, 1, 1500), adding 1500 in both argument orders, and each skips them on a replay.
// kStrangerAppears has no ReplayGuard and no steps that set variables, conditions or affinity.
constexpr SceneDef kScenes[] = {
    Scene<kCourtLadiesGossip>(u"Scr60xxCourtLadiesGossip"),
    Scene<kRabbitDance>(u"Scr6020RabbitDance"),
    Scene<kStrangerAppears>(u"Scr6020StrangerAppears"),
};
// clang-format on

} // namespace

// Returns a span over the constexpr array, which has static storage, so the span stays valid for
// the life of the program. The scenes come in gossip, rabbit, stranger order.
std::span<const SceneDef> Knight28EarlyScenes()
{
    return kScenes;
}

} // namespace GTav
