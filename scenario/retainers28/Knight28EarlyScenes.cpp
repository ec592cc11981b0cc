// Knight 28's first scenes in the castle: the court ladies' gossip that the
// maid cuts short, the maid finding him with a wild rabbit, and the black
// noble receiving a stranger who asks after the knight.
#include "scenario/cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// clang-format off
constexpr const char16_t* kLadyA = Cast::kGossipCourtLady.plate;
constexpr const char16_t* kLadyB = Cast::kYoungCourtLady.plate;
constexpr const char16_t* kMatron = Cast::kHouseMother.plate;
constexpr const char16_t* kRabbit = Cast::kHare.plate;
constexpr const char16_t* kFamiliar = Cast::kFamiliar.plate;
constexpr const char16_t* kStranger = Cast::kUnseenVoice.plate;
constexpr const char16_t* kRaoul = CallCast::kRaoul;

constexpr const char16_t* kLadyAFace = kCha<"ce070001">;
constexpr const char16_t* kLadyBFace = kCha<"ce080001">;
constexpr const char16_t* kRabbitFace = kCha<"ce350001">;

constexpr int kEnd = 90;
constexpr int kClose = 91;

// Scr60xxCourtLadiesGossip: two ladies talk of the feared knight within
// his hearing; the maid rebukes them and stays to talk with him.
constexpr Step kCourtLadiesGossip[] = {
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kBac<"ha150000">), Figure2(kCha<"cd002030">), Wait(30, 30),
    TextWindow(), Face(kLadyAFace),
    Page(kLadyA, u"ねえ、ご覧になって。あれが姫様の新しい騎士ですって。"),
    Face(kLadyBFace),
    Page(kLadyB, u"まあ、あの方が……？　なんて怖いお顔なのかしら。"),
    Face(kLadyAFace),
    Page(kLadyA, u"噂では、黒曜城で何人も手にかけてきたとか。"),
    Face(kLadyBFace),
    Page(kLadyB, u"人殺しの騎士が、姫様のお側に？", u"摂政様は何をお考えなのでしょう。"),
    Face(kLadyAFace),
    Page(kLadyA, u"しっ、聞こえますわよ。"),
    Face(kLadyBFace),
    Page(kLadyB, u"構いませんわ。本当のことですもの。"),
    Face(nullptr), Figure2(kCha<"cd002031">),
    Page(kVincent, u"……全部、聞こえているぞ。"),
    Figure2(kCha<"cd002040">), Figure1(kCha<"ca010221">),
    Page(kMaid, u"あなたたち！　そんなところで何をしているんですか！"),
    Figure1(kCha<"ca010020">), Face(kLadyAFace),
    Page(kLadyA, u"あら、姫様の侍女殿。わたくしたちはただ世間話を……"),
    Face(nullptr), Figure1(kCha<"ca010021">),
    Page(kMaid, u"ご本人の前で陰口を叩くのが、世間話ですか？"),
    Figure1(kCha<"ca010020">), Face(kLadyBFace),
    Page(kLadyB, u"陰口だなんて。皆が言っていることですわ。"),
    Face(nullptr), Figure1(kCha<"ca010221">),
    Page(kMaid, u"姫様がお選びになった騎士様です。", u"これ以上何か仰るなら、摂政様にご報告しますよ！"),
    Figure1(kCha<"ca010020">), Face(kLadyAFace),
    Page(kLadyA, u"……ま、まあ怖い。行きましょう。"),
    Face(kLadyBFace),
    Page(kLadyB, u"ええ、失礼いたしますわ。"),
    Face(nullptr), Figure1(kCha<"ca010020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"……余計なことをしたな。"),
    Figure1(kCha<"ca010021">), Figure2(kCha<"cd002040">),
    Page(kMaid, u"余計なことではありません。", u"あんな言われ方をして、悔しくないんですか？"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"慣れている。どこへ行っても同じだ。"),
    Figure1(kCha<"ca010121">), Figure2(kCha<"cd002040">),
    Page(kMaid, u"慣れているからって、平気なわけではないでしょう？"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"……妙なことを言う女だ。"),
    Figure1(kCha<"ca010021">), Figure2(kCha<"cd002040">),
    Page(kMaid, u"妙で結構です。わたくし、噂なんて信じませんから。"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"噂の半分は本当だぞ。", u"俺が戦場で大勢斬ってきたのは、確かだ。"),
    Figure1(kCha<"ca010021">), Figure2(kCha<"cd002040">),
    Page(kMaid, u"戦場でのことなら、騎士様は皆同じではありませんか。"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"皆と同じなら、俺だけがこう呼ばれることもない。"),
    Figure1(kCha<"ca010221">), Figure2(kCha<"cd002040">),
    Page(kMaid, u"だったら、これから変えればいいんです！"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"……変える？"),
    Figure1(kCha<"ca010121">), Figure2(kCha<"cd002040">),
    Page(kMaid, u"姫様のお側で立派にお勤めになれば、", u"きっと皆の見る目も変わります。"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"ずいぶんと簡単に言ってくれる。"),
    Figure1(kCha<"ca010021">), Figure2(kCha<"cd002040">),
    Page(kMaid, u"簡単ではないでしょうけれど。", u"少なくとも姫様とわたくしは、ちゃんと見ていますから。"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"……勝手にしろ。"),
    Figure1(kCha<"ca010121">), Figure2(kCha<"cd002040">),
    Page(kMaid, u"はい、勝手にします。", u"では騎士様、姫様をよろしくお願いしますね。"),
    ReplayGuard(), IfReplay(kEnd),
    AddAffinity(1, 28, 1500), AddAffinity(28, 1, 1500),
    Label(kEnd),
    EndScene(),
};

// Scr6020RabbitDance: the maid looks for the knight and finds him in the
// woods with a wild rabbit; she tells the princess what she saw.
constexpr Step kRabbitDance[] = {
    Music(0, kMus<"10">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kBac<"ha300000">), Figure1(kCha<"ca010030">), Wait(30, 30),
    TextWindow(), Figure1(kCha<"ca010031">),
    Page(kMaid, u"すみません、ヴァンサン様はいらっしゃいますか？"),
    Figure1(kCha<"ca010030">), Face(kCha<"ce160001">),
    Page(kMatron, u"ああ、あの黒い騎士さんかい。", u"さっき、裏の森のほうへ出ていったよ。"),
    Face(nullptr), Figure1(kCha<"ca010031">),
    Page(kMaid, u"森へ？　何のご用でしょう。"),
    Figure1(kCha<"ca010030">), Face(kCha<"ce160001">),
    Page(kMatron, u"さあねえ。このところ毎日だよ。", u"何か包みを持ってね。"),
    Face(nullptr), Figure1(kCha<"ca010031">),
    Page(kMaid, u"包み……？　ありがとうございます、行ってみます。"),
    Figure1(kCha<"ca010030">), Face(kCha<"ce160001">),
    Page(kMatron, u"気をつけてお行き。あの人、怒らせると怖いって噂だからね。"),
    ClearScreen(), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kBac<"ha040000">), Figure1(kCha<"ca010441">), Wait(0, 10),
    TextWindow(),
    Page(kMaid, u"ええと、確かこのあたりに……"),
    Figure1(kCha<"ca010041">),
    Page(kMaid, u"あっ、いました！　ヴァンサン様……あら？"),
    ClearLayer(kLayerFigure1), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Wait(10, 10),
    Figure2(kCha<"cd002021">), Wait(10, 10),
    TextWindow(),
    Page(kVincent, u"……ほら、出てこい。今日は人参を持ってきてやったぞ。"),
    Sound(kSnd<"019">), Figure2(kCha<"cd002020">), Face(kRabbitFace),
    Page(kRabbit, u"もしゃもしゃ……もしゃもしゃ……"),
    Figure2(kCha<"cd002021">), Face(nullptr),
    Page(kVincent, u"そうか、うまいか。慌てずに食え。"),
    Figure2(kCha<"cd002020">), Face(kCha<"ca010501">),
    Page(kMaid, u"（あのヴァンサン様が、ウサギと……！）"),
    Figure2(kCha<"cd002021">), Face(nullptr),
    Page(kVincent, u"……誰だ。そこにいるのは分かっている。"),
    Sound(kSnd<"011">), Face(nullptr), Figure1(kCha<"ca010241">), Figure2(kCha<"cd002020">),
    Page(kMaid, u"ご、ごめんなさい！　覗くつもりじゃなかったんです！"),
    Figure1(kCha<"ca010040">), Figure2(kCha<"cd002021">),
    Page(kVincent, u"大きな声を出すな。こいつが驚く。"),
    Face(kRabbitFace),
    Page(kRabbit, u"きゅうっ！"),
    ClearLayer(kLayerTextWindow), ClearLayers(Layers(11, 12, 13)), Wait(10, 10, kTrs<"6">),
    TextWindow(), Figure1(kCha<"ca010041">), Figure2(kCha<"cd002020">),
    Page(kMaid, u"ああっ、逃げちゃいました……"),
    Figure1(kCha<"ca010040">), Figure2(kCha<"cd002021">),
    Page(kVincent, u"気にするな。明日もまた来る。"),
    Figure1(kCha<"ca010041">), Figure2(kCha<"cd002020">),
    Page(kMaid, u"毎日、あの子に会いに来ていらしたんですか？"),
    Figure1(kCha<"ca010040">), Figure2(kCha<"cd002021">),
    Page(kVincent, u"足を怪我していたのを見つけてな。治るまで様子を見ているだけだ。"),
    Figure1(kCha<"ca010241">), Figure2(kCha<"cd002020">),
    Page(kMaid, u"まあ……お優しいんですね。"),
    Figure1(kCha<"ca010040">), Figure2(kCha<"cd002021">),
    Page(kVincent, u"優しくなどない。放っておくと寝覚めが悪いだけだ。"),
    Figure1(kCha<"ca010041">), Figure2(kCha<"cd002020">),
    Page(kMaid, u"それを優しいって言うんですよ。"),
    Figure1(kCha<"ca010040">), Figure2(kCha<"cd002021">),
    Page(kVincent, u"……お前は、口が減らないな。"),
    Figure1(kCha<"ca010041">), Figure2(kCha<"cd002020">),
    Page(kMaid, u"よく言われます。", u"それより、さっきのは何だったんですか？　ぴょんぴょん跳ねて。"),
    Figure1(kCha<"ca010040">), Figure2(kCha<"cd002021">),
    Page(kVincent, u"……見ていたのか。"),
    Figure1(kCha<"ca010241">), Figure2(kCha<"cd002020">),
    Page(kMaid, u"はい、しっかりと。ウサギと一緒に踊っていらっしゃいました。"),
    Figure1(kCha<"ca010040">), Figure2(kCha<"cd002021">),
    Page(kVincent, u"踊ってなどいない。", u"同じ高さで跳ねてやると、あいつが怖がらないんだ。"),
    Figure1(kCha<"ca010041">), Figure2(kCha<"cd002020">),
    Page(kMaid, u"ふふっ。今度、姫様にもお話ししていいですか？"),
    Figure1(kCha<"ca010040">), Figure2(kCha<"cd002021">),
    Page(kVincent, u"やめろ。……絶対にやめろ。"),
    Figure1(kCha<"ca010241">), Figure2(kCha<"cd002020">),
    Page(kMaid, u"はーい。考えておきます。"),
    Figure1(kCha<"ca010040">), Figure2(kCha<"cd002021">),
    Page(kVincent, u"……考えるな。"),
    ClearScreen(), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kBac<"ha160000">), Figure1(kCha<"ca010030">), Wait(0, 10),
    TextWindow(), Face(kPrincessFace), Figure1(kCha<"ca010231">),
    Page(kMaid, u"……というわけで、ヴァンサン様は", u"毎日ウサギのお世話をしていらっしゃるんです。"),
    Page(kMaid, u"あのお顔で、ぴょんぴょんと。", u"姫様、どう思われます？"),
    Say(nullptr, nullptr), Figure1(kCha<"ca010030">), Transition(0),
    Choose(u"scr/6020.txt(399)", u"意外と可愛いところがあるのね", u"わたしも見てみたかったわ", u"内緒にしてあげましょう"),
    Branch(1, 2, 3),
    Goto(kEnd),
    Label(1),
    Page(kPrincess, u"意外と可愛いところがあるのね"),
    Figure1(kCha<"ca010031">),
    Say(kMaid, u"ですよね！　わたくし、すっかり見直してしまいました。"),
    Goto(kClose),
    Label(2),
    Page(kPrincess, u"わたしも見てみたかったわ"),
    Figure1(kCha<"ca010031">),
    Page(kMaid, u"姫様がいらしたら、きっと逃げてしまわれますよ。"),
    Figure1(kCha<"ca010030">),
    Page(kPrincess, u"こっそり覗けば大丈夫よ。"),
    Figure1(kCha<"ca010031">),
    Say(kMaid, u"では今度、ご一緒にこっそり参りましょうか。"),
    Goto(kClose),
    Label(3),
    Page(kPrincess, u"内緒にしてあげましょう"),
    Figure1(kCha<"ca010031">),
    Page(kMaid, u"姫様はお優しいですね。"),
    Say(kMaid, u"では、二人だけの秘密ということで。"),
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
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kBac<"ha010000">), Wait(30, 30),
    Backdrop(kPlain), Wait(30, 10),
    Backdrop(kBac<"ha072000">), Figure2(kCha<"ca050031">), Wait(30, 30),
    TextWindow(), Face(kCha<"ce290001">), Figure2(kCha<"ca050030">),
    Page(kFamiliar, u"ご主人様、門の前に見慣れぬ者が参っております。"),
    Face(nullptr), Figure2(kCha<"ca050631">),
    Page(kRaoul, u"この夜更けにか。招いた覚えはないが。"),
    Figure2(kCha<"ca050731">),
    Page(kRaoul, u"……いや、待て。この気配、ただの旅人ではないな。"),
    Page(kRaoul, u"よかろう、通せ。顔くらいは見てやる。"),
    Sound(kSnd<"043">), Face(kCha<"ce330001">), Figure2(kCha<"ca050030">),
    Page(kStranger, u"夜分に失礼。黒貴族殿とお見受けする。"),
    Face(nullptr), Figure2(kCha<"ca050631">),
    Page(kRaoul, u"名乗りもせずに用件か。無作法な客だ。"),
    Face(kCha<"ce330001">), Figure2(kCha<"ca050030">),
    Page(kStranger, u"名などとうに捨てた。", u"訊きたいのは一つ。黒曜城の生き残りが、王女に仕えているそうだな。"),
    Face(nullptr), Figure2(kCha<"ca050031">),
    Page(kRaoul, u"ヴァンサンのことか。それがどうした。"),
    Face(kCha<"ce330001">), Figure2(kCha<"ca050030">),
    Page(kStranger, u"……そうか。やはり生きていたか。", u"礼を言う。いずれまた会うこともあろう。"),
    ClearLayer(kLayerTextWindow), ClearLayers(Layers(11, 12, 13)), Sound(kSnd<"058">), Wait(10, 20),
    TextWindow(), Figure2(kCha<"ca050431">),
    Page(kRaoul, u"消えたか。……嫌な目をした男だ。"),
    Page(kRaoul, u"あの騎士の過去に、何かが追いついてきたということか。"),
    EndScene(),
};

constexpr SceneDef kScenes[] = {
    Scene(u"Scr60xxCourtLadiesGossip", kCourtLadiesGossip),
    Scene(u"Scr6020RabbitDance", kRabbitDance),
    Scene(u"Scr6020StrangerAppears", kStrangerAppears),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight28EarlyScenes()
{
    return kScenes;
}

} // namespace GTav
