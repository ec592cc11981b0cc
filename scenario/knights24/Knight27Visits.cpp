// Knight 27, Thibault: the smaller visits of his search (lords 7, 9 and
// 11, the bishop who turns him away) and the three scenes in which he
// takes stock: alone, in the rain while the regent speaks for him, and
// among shepherds where a songstress sings the ballad the prince taught
// her. Only the last three write anything: both affinities +900 outside a
// replay.
#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Kit;

// The other person on layer 1 speaks, or Thibault on layer 2 does.
constexpr std::array<Step, 2> They(const char16_t* speaker)
{
    return { Sprite(Layer::Figure1, speaker), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2) };
}

constexpr std::array<Step, 2> He(const char16_t* listener)
{
    return { Sprite(Layer::Figure1, listener), FigureByCode<Cast::kThibault, 1041>(Layer::Figure2) };
}

// An extra's face beside the text while Thibault, alone on layer 2, listens;
// his own page with no face.
constexpr std::array<Step, 2> Extra(const char16_t* face)
{
    return { FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), Face(face) };
}

constexpr std::array<Step, 2> Alone(const char16_t* pose = PathByCode<Cast::kThibault, 1031>())
{
    return { Sprite(Layer::Figure2, pose), ClearLayer(Layer::Face) };
}

// The opening of this script: the music cut in, the cleared screen, the
// place and figures through a plain transition, then the text window.
constexpr auto VisitOpening(const char16_t* music, const char16_t* backdrop, const char16_t* figure1,
    const char16_t* figure2, int frames, int wait)
{
    return Steps(Music(0, music), ClearScreen(), HideTextWindow(), Backdrop(backdrop), Sprite(Layer::Figure1, figure1),
        Sprite(Layer::Figure2, figure2), Wait(frames, wait), TextWindow());
}

// Time passes: the plain backdrop between, then the place and figures shown
// at once and held for 10 frames.
constexpr auto QuickSkip(const char16_t* backdrop, const char16_t* figure1, const char16_t* figure2)
{
    return Steps(ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(backdrop),
        Sprite(Layer::Figure1, figure1), Sprite(Layer::Figure2, figure2), Wait(0, 10), TextWindow());
}

// The same through a plain transition of `frames`, the window hidden first.
constexpr auto TimeSkip(int frames, const char16_t* backdrop, const char16_t* figure1, const char16_t* figure2)
{
    return Steps(HideTextWindow(), ClearScreen(), Backdrop(kPlainBackdrop), Wait(frames, frames), Backdrop(backdrop),
        Sprite(Layer::Figure1, figure1), Sprite(Layer::Figure2, figure2), Wait(frames, frames), TextWindow());
}
// clang-format off

// ---------------------------------------------------------------- lord 11

constexpr auto kScr4642SearchWith11 = Steps(
    VisitOpening(kMus<"03">, kBac<"ha110000">, PathByCode<Cast::kFernand, 20>(), PathByCode<Cast::kThibault, 1040>(), 20, 30),
    They(PathByCode<Cast::kFernand, 121>()),
    Speaks<Cast::kFernand>(u"なんじゃ、騒々しい。", u"わしは忙しいんじゃ。"),
    He(PathByCode<Cast::kFernand, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 70, 1>(), u"フェルナン閣下、王子様のことで", u"何かご存じありやせんか。"),
    They(PathByCode<Cast::kFernand, 121>()),
    Speaks<Cast::kFernand>(u"知らん知らん。", u"帰れ、帰れ。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 20),
    Speaks<Cast::kFernand, 2>(Layer::Figure1, u"……待て。", u"王子のことと言うたな。"),
    Sound(nullptr),
    He(PathByCode<Cast::kFernand, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 70, 2>(), u"へい！", u"何か思い出しなすったんで？"),
    They(PathByCode<Cast::kFernand, 21>()),
    Speaks<Cast::kFernand>(u"昔、王子がわしの森に来おった。", u"からくりを見せろとせがんでな。"),
    He(PathByCode<Cast::kFernand, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 70, 3>(), u"王子様が、閣下の森に……。"),
    They(PathByCode<Cast::kFernand, 21>()),
    Speaks<Cast::kFernand>(u"旅に出るなら、壊れぬ道具が要ると", u"言うておったわ。"),
    He(PathByCode<Cast::kFernand, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 70, 4>(), u"旅……やっぱり、王子様は。"),
    They(PathByCode<Cast::kFernand, 21>()),
    Speaks<Cast::kFernand>(u"わしは小刀を一本くれてやった。", u"それきりじゃわい。"),
    He(PathByCode<Cast::kFernand, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 70, 5>(), u"……ありがとうごぜえやす、閣下。"),
    They(PathByCode<Cast::kFernand, 121>()),
    Speaks<Cast::kFernand>(u"ふん。礼などいらん。", u"さっさと行け。"),
    EndScene());

// ---------------------------------------------------------------- lord 9

constexpr auto kScr4642SearchWith9Part1 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kRene, 30>(Layer::Figure1),
    Wait(20, 30), TextWindow(),
    Speaks<Cast::kSoldier>(u"ルネ様、館に押し入ろうとした", u"大男を捕らえました！"),
    They(PathByCode<Cast::kRene, 121>()),
    Speaks<Cast::kRene>(u"押し入ろうとした、とは穏やかではありませんね。", u"……あなたは？"),
    He(PathByCode<Cast::kRene, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 61, 1>(), u"ティボーと申しやす。", u"王子様を探しておりやして。"),
    They(PathByCode<Cast::kRene, 221>()),
    Speaks<Cast::kRene>(u"王子殿下を？", u"それで、私の館に押し入ったと。"),
    He(PathByCode<Cast::kRene, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 61, 2>(), u"押し入ったわけじゃねえ！", u"門番が通してくれねえもんで……。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 61, 3>(), u"……いや、塀を越えたのは", u"確かに俺が悪かった。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 61, 4>(), u"けど、王子様のことで", u"どうしても話が聞きたかったんでさあ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 61, 5>(), u"この通りだ、頼みやす！"),
    They(PathByCode<Cast::kRene, 221>()),
    Speaks<Cast::kRene>(u"……困った方ですね。"),
    They(PathByCode<Cast::kRene, 21>()),
    Speaks<Cast::kRene>(u"残念ですが、王子殿下のことは", u"私も存じません。"),
    They(PathByCode<Cast::kRene, 121>()),
    Speaks<Cast::kRene>(u"今日のところは、お引き取りください。", u"……塀の修繕代は、請求しますよ。"),
    QuickSkip(kBac<"ha031000">, nullptr, PathByCode<Cast::kThibault, 1031>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 61, 6>(), u"……参ったな。収穫なしどころか、", u"借金までこさえちまった。"),
    FigureByCode<Cast::kThibault, 1231>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 61, 7>(), u"けど、あの館……", u"地下に何か隠してやがる気がする。"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 61, 8>(), u"次は、正面から頼んでみるか。"),
    EndScene());

constexpr auto kScr4642SearchWith9Part2 = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha111000">), FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Wait(20, 30), TextWindow(),
    Alone(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 1>(), u"よう、門番の兄ちゃん。", u"ちょいと頼みがあるんだがな。"),
    Extra(PathByCode<Cast::kSoldier, 1>()),
    Speaks<Cast::kSoldier>(u"また貴殿か！", u"ルネ様のお許しがなければ通せません。"),
    Alone(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 2>(), u"地下の蔵を見せてもらうだけでいい。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 3>(), u"王子様の手がかりが", u"あるかもしれねえんだ。"),
    Extra(PathByCode<Cast::kSoldier, 1>()),
    Speaks<Cast::kSoldier>(u"……自分も、王子殿下には", u"一度お目にかかったことがあります。"),
    Alone(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 4>(), u"なら、話は早え！", u"頼む、この通りだ！"),
    Extra(PathByCode<Cast::kSoldier, 1>()),
    Speaks<Cast::kSoldier>(u"……少しだけですよ。", u"ルネ様には内緒です。"),
    QuickSkip(kBac<"ha190000">, nullptr, PathByCode<Cast::kThibault, 1031>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 5>(), u"……暗えな。"),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 6>(), u"王子様が、こんなところに", u"いるわけはねえか……。"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 7>(), u"……ん？　この壁の傷は……。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kRene, 0, 1>(),
    Speaks<Cast::kRene>(u"そこで何をしているのです、騎士殿。"),
    QuickSkip(kBac<"ha101000">, PathByCode<Cast::kRene, 20>(), PathByCode<Cast::kThibault, 1040>()),
    They(PathByCode<Cast::kRene, 221>()),
    Speaks<Cast::kRene>(u"門番を言いくるめたのですね。", u"まったく、油断のならない方だ。"),
    He(PathByCode<Cast::kRene, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 8>(), u"す、すいやせん！", u"けど、どうしても気になって。"),
    They(PathByCode<Cast::kRene, 21>()),
    Speaks<Cast::kRene>(u"……その壁の傷が、ですか。"),
    Speaks<Cast::kRene>(u"それは、王子殿下が刻まれたものです。"),
    He(PathByCode<Cast::kRene, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 9>(), u"王子様が！？"),
    They(PathByCode<Cast::kRene, 21>()),
    Speaks<Cast::kRene>(u"ずっと昔、殿下がこの館に", u"お忍びで来られたことがありました。"),
    He(PathByCode<Cast::kRene, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 10>(), u"……そんな話、俺は聞いてねえ。"),
    They(PathByCode<Cast::kRene, 121>()),
    Speaks<Cast::kRene>(u"護衛の目を盗んで来られたのでしょう。", u"殿下は、この地下の静けさを好まれた。"),
    They(PathByCode<Cast::kRene, 21>()),
    Speaks<Cast::kRene>(u"ここで、一人で考えごとを", u"なさっていたようです。"),
    He(PathByCode<Cast::kRene, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 11>(), u"……何を、考えておられたんで。"),
    They(PathByCode<Cast::kRene, 421>()),
    Speaks<Cast::kRene>(u"さあ。ですが、その傷は", u"遠い南の地図に見えませんか。"),
    Speaks<Cast::kRene>(u"殿下は、南の海の話を", u"よくなさっていました。"),
    He(PathByCode<Cast::kRene, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 12>(), u"南……。", u"南へ、行かれたのか。"),
    They(PathByCode<Cast::kRene, 21>()),
    Speaks<Cast::kRene>(u"私の知っていることは、それだけです。"),
    He(PathByCode<Cast::kRene, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 13>(), u"……ありがとうごぜえやす、ルネ様。", u"恩に着やす。"),
    They(PathByCode<Cast::kRene, 121>()),
    Speaks<Cast::kRene>(u"礼には及びません。", u"殿下は、私の恩人でもありますから。"),
    They(PathByCode<Cast::kRene, 221>()),
    Speaks<Cast::kRene>(u"ただし、塀の修繕代は", u"別ですよ。"),
    He(PathByCode<Cast::kRene, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 14>(), u"……へい、わかってまさあ。"),
    They(PathByCode<Cast::kRene, 121>()),
    Speaks<Cast::kRene>(u"ふふ、冗談です。", u"お気をつけて、騎士殿。"),
    EndScene());

// ---------------------------------------------------------------- lord 7

constexpr auto kScr4642SearchWith7 = Steps(
    VisitOpening(kMus<"03">, kBac<"ha110000">, PathByCode<Cast::kGaston, 20>(), PathByCode<Cast::kThibault, 1040>(), 20, 30),
    They(PathByCode<Cast::kGaston, 121>()),
    Speaks<Cast::kGaston>(u"おう、お前が姫さんとこの", u"でかい騎士か！"),
    Speaks<Cast::kGaston>(u"がっはっは、噂は聞いてるぜ。", u"王子を探してるんだってな。"),
    He(PathByCode<Cast::kGaston, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 50, 1>(), u"へい、ガストン閣下。", u"何かご存じありやせんか。"),
    They(PathByCode<Cast::kGaston, 21>()),
    Speaks<Cast::kGaston>(u"知ってるも何も、", u"俺と王子は飲み仲間だったんだぜ！"),
    TimeSkip(10, kBac<"ha110000">, PathByCode<Cast::kGaston, 20>(), PathByCode<Cast::kThibault, 1040>()),
    They(PathByCode<Cast::kGaston, 121>()),
    Speaks<Cast::kGaston>(u"まあ飲め、飲め！", u"話はそれからだ！"),
    They(PathByCode<Cast::kGaston, 221>()),
    Speaks<Cast::kGaston>(u"……で、何の話だったか？", u"おお、王子だ王子！"),
    TimeSkip(10, kBac<"ha111000">, PathByCode<Cast::kGaston, 20>(), PathByCode<Cast::kThibault, 1040>()),
    They(PathByCode<Cast::kGaston, 21>()),
    Speaks<Cast::kGaston>(u"王子はな、酒は弱かったが", u"話はうまかった。"),
    Speaks<Cast::kGaston>(u"いつか世界を見て回るって", u"言ってやがったな。"),
    He(PathByCode<Cast::kGaston, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 50, 2>(), u"世界を……。"),
    They(PathByCode<Cast::kGaston, 21>()),
    Speaks<Cast::kGaston>(u"おうよ。北の果ても、南の海もな。"),
    They(PathByCode<Cast::kGaston, 121>()),
    Speaks<Cast::kGaston>(u"俺ぁ笑ってやったんだ。", u"王子にそんなことができるかってな。"),
    They(PathByCode<Cast::kGaston, 21>()),
    Speaks<Cast::kGaston>(u"そしたらあいつ、", u"本気の目で睨みやがった。"),
    He(PathByCode<Cast::kGaston, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 50, 3>(), u"王子様らしいや。"),
    They(PathByCode<Cast::kGaston, 21>()),
    Speaks<Cast::kGaston>(u"……で、ほかに何か", u"聞きてえことはあるか？"),
    Speaks<Cast::kGaston>(u"ああ、そうそう。", u"いなくなる少し前にも会ったぜ。"),
    They(PathByCode<Cast::kGaston, 421>()),
    Speaks<Cast::kGaston>(u"そん時は、やけに静かでな。", u"飲んでも飲んでも酔わねえんだ。"),
    Speaks<Cast::kGaston>(u"何かあったのかって聞いたら、", u"笑ってごまかしやがった。"),
    He(PathByCode<Cast::kGaston, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 50, 4>(), u"……行き先は、", u"何か言ってなかったんで？"),
    They(PathByCode<Cast::kGaston, 221>()),
    Speaks<Cast::kGaston>(u"いや、何も。"),
    They(PathByCode<Cast::kGaston, 421>()),
    Speaks<Cast::kGaston>(u"……すまねえな。", u"役に立てなくてよ。"),
    They(PathByCode<Cast::kGaston, 21>()),
    Speaks<Cast::kGaston>(u"けど、あいつは生きてるぜ。", u"俺の勘がそう言ってる。"),
    They(PathByCode<Cast::kGaston, 121>()),
    Speaks<Cast::kGaston>(u"がっはっは！", u"俺様の勘はよく当たるんだ！"),
    Speaks<Cast::kGaston>(u"さあ、もう一杯いけ！"),
    He(PathByCode<Cast::kGaston, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 50, 5>(), u"へへ、それじゃあ", u"遠慮なく。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"026">), Wait(10, 30),
    HideTextWindow(), Transition(0), Sound(kSnd<"031">), Pause(30), Pause(30),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2), TextWindow(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 50, 6>(), u"……結局、何もわからずじまいか。"),
    EndScene());

// ---------------------------------------------------------------- the bishop turns him away

constexpr Step kNothingToTell
    = Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4642, 38, 2>(), u"申し訳ありませんが、", u"今はお話しできることはありません。");
constexpr Step kPleaseGo = Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4642, 38, 4>(), u"どうか今は、", u"お引き取りください。");
constexpr auto kBishopOpening = VisitOpening(kMus<"11">, kBac<"ha140000">, PathByCode<Cast::kCelestin, 20>(), PathByCode<Cast::kThibault, 1040>(), 20, 30);

constexpr auto kScr4642SearchWith13Part2 = Steps(
    kBishopOpening,
    They(PathByCode<Cast::kCelestin, 21>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4642, 38, 1>(), u"ティボー殿。", u"今日はどのようなご用件でしょう。"),
    He(PathByCode<Cast::kCelestin, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 38, 1>(), u"王子様のことで、", u"何かご存じじゃありやせんか。"),
    They(PathByCode<Cast::kCelestin, 21>()),
    kNothingToTell,
    He(PathByCode<Cast::kCelestin, 20>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 38, 2>(), u"今は、ってことは……。"),
    They(PathByCode<Cast::kCelestin, 21>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4642, 38, 3>(), u"時が来れば、", u"お話しすることもありましょう。"),
    kPleaseGo,
    EndScene());

constexpr auto kScr4642SearchWith13Part3 = Steps(
    kBishopOpening,
    They(PathByCode<Cast::kCelestin, 21>()),
    kNothingToTell,
    kPleaseGo,
    EndScene());

// ---------------------------------------------------------------- after the search

// Both affinities +900 outside a replay, whatever his story state.
enum class Stock { Rewarded = 1 };
constexpr auto kStockReward = OutsideReplay(Stock::Rewarded, AddAffinity(1, 27, 900), AddAffinity(27, 1, 900));

constexpr auto kScr4642AfterSearch1 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha040000">), FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 91, 1>(), u"……ずいぶん、あちこち", u"聞いて回ったもんだ。"),
    FigureByCode<Cast::kThibault, 1231>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 91, 2>(), u"王子様は、ご自分の意志で", u"城を出なすった。"),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 91, 3>(), u"……俺を置いて、な。"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 91, 4>(), u"けど、恨みはしねえ。", u"必ず、見つけ出してみせやす。"),
    kStockReward,
    EndScene());

constexpr auto kScr4642AfterSearch2 = Steps(
    Music(0, kMus<"04">), ClearScreen(), HideTextWindow(), Sound(kSnd<"073">), Backdrop(kPlainBackdrop),
    Wait(30, 30),
    TextWindow(), Face(kNarrationFace),
    Speaks<Cast::kNarration>(u"その日は、朝から冷たい雨が降っていた。"),
    Speaks<Cast::kNarration>(u"ティボーは雨に打たれながら、", u"城下を歩き回っていた。"),
    ClearScreen(), Sound(kSnd<"009">), Backdrop(kBac<"ia490000">), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 92, 1>(), u"……王子様。", u"どこにおられるんですかい。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 92, 2>(), u"俺ぁ、もう……", u"どこを探せばいいのか、わからねえ。"),
    ClearScreen(), Sound(kSnd<"073">), Backdrop(kPlainBackdrop), Wait(30, 30), Sound(nullptr),
    Backdrop(kBac<"ha081000">), FigureByCode<Cast::kRegent, 31>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4642, 92, 1>(), u"姫様、ティボー殿のことでございますが。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4642, 92, 2>(), u"今日も雨の中、城下を", u"探し回っていたそうでございます。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4642, 92, 3>(), u"あの男の忠義には、", u"頭が下がります。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4642, 92, 4>(), u"ですが、あのままでは", u"体を壊しましょう。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4642, 92, 5>(), u"姫様から、一言お声を", u"かけてやってはいただけませぬか。"),
    kStockReward,
    EndScene());

constexpr auto kScr4642AfterSearch3 = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha301200">),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), Wait(30, 30), TextWindow(),
    Alone(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 1>(), u"よう、羊飼いの衆。", u"ちょいと聞きてえことがあるんだ。"),
    Extra(PathByCode<Cast::kShepherd, 1>()),
    Speaks<Cast::kShepherd>(u"なんだい、でっかい騎士さん。"),
    Alone(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 2>(), u"この辺りで、若い旅の男を", u"見かけなかったか。"),
    Extra(PathByCode<Cast::kYoungShepherd, 1>()),
    Speaks<Cast::kYoungShepherd>(u"旅の男なんて、", u"毎日のように通るからなあ。"),
    Extra(PathByCode<Cast::kShepherd, 1>()),
    Speaks<Cast::kShepherd>(u"ああ、そういや……", u"歌のうまい娘が、何か知ってるかもな。"),
    Alone(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 3>(), u"歌のうまい娘？"),
    Extra(PathByCode<Cast::kYoungShepherd, 1>()),
    Speaks<Cast::kYoungShepherd>(u"旅の歌い手さ。", u"昔の歌をよく知ってるんだ。"),
    Alone(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 4>(), u"そいつは、どこにいるんで？"),
    Extra(PathByCode<Cast::kShepherd, 1>()),
    Speaks<Cast::kShepherd>(u"ほら、ちょうど今来たぜ。"),
    Alone(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 5>(), u"おお……。"),
    Extra(PathByCode<Cast::kYoungShepherd, 1>()),
    Speaks<Cast::kYoungShepherd>(u"あの娘の歌は、", u"一度聞いとくといいぜ。"),
    Alone(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 6>(), u"……聞かせてもらうとするか。"),
    // The ballad.
    Music(0, nullptr), ClearScreen(), Backdrop(kBac<"ib000000">), Wait(20, 20),
    Music(0, kMus<"11">), CastFace<Cast::kBalladSinger, 0, 1>(),
    Speaks<Cast::kNarration>(u"昔々、ある国に", u"ひとりの王子がおりました。"),
    Speaks<Cast::kNarration>(u"王子は城を愛し、", u"民を愛し、"),
    Speaks<Cast::kNarration>(u"幼い妹を、", u"何より愛しておりました。"),
    Speaks<Cast::kNarration>(u"ある夜、王子は", u"月に問いかけました。"),
    Speaks<Cast::kNarration>(u"「この国を背負うべきは、", u"いったい誰なのか」と。"),
    Speaks<Cast::kNarration>(u"月は答えず、", u"ただ静かに笑うばかり。"),
    Speaks<Cast::kNarration>(u"王子は剣を取り、", u"名を捨てて旅に出ました。"),
    Speaks<Cast::kNarration>(u"北の雪を踏み、", u"南の海を渡り、"),
    Speaks<Cast::kNarration>(u"多くの民と出会い、", u"多くの涙を見ました。"),
    Speaks<Cast::kNarration>(u"そのあいだに、", u"妹は大きくなりました。"),
    Speaks<Cast::kNarration>(u"城に残された妹は、", u"ひとりで国を背負いました。"),
    Speaks<Cast::kNarration>(u"王子は遠くから、", u"その姿を見守りました。"),
    Speaks<Cast::kNarration>(u"「もう、大丈夫だ」と", u"王子は微笑みました。"),
    Speaks<Cast::kNarration>(u"いつの日か、王子は帰るでしょう。"),
    Speaks<Cast::kNarration>(u"花咲く妹の国へ、", u"旅の土産話を携えて。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kThibault, 1031>(Layer::Figure2), TextWindow(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 7>(), u"……今の歌は。"),
    Music(0, kMus<"03">),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(10, 10), Backdrop(kBac<"ha031000">), FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Wait(10, 10), TextWindow(),
    Alone(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 8>(), u"嬢ちゃん、さっきの歌だが。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 9>(), u"ありゃあ、誰に教わったんだ？"),
    Extra(PathByCode<Cast::kBalladSinger, 1>()),
    Speaks<Cast::kBalladSinger>(u"旅の途中で会った、", u"若い巡礼の方からよ。"),
    Speaks<Cast::kBalladSinger>(u"自分の国の歌だって", u"言ってたわ。"),
    Alone(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 10>(), u"その巡礼は、どんな男だった！？"),
    Extra(PathByCode<Cast::kBalladSinger, 1>()),
    Speaks<Cast::kBalladSinger>(u"背が高くて、", u"きれいな目をしてた。"),
    Speaks<Cast::kBalladSinger>(u"妹がいるって、", u"嬉しそうに話してたわ。"),
    Alone(PathByCode<Cast::kThibault, 1131>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 11>(), u"……王子様だ。", u"間違いねえ！"),
    Extra(PathByCode<Cast::kBalladSinger, 1>()),
    Speaks<Cast::kBalladSinger>(u"南の港へ行くって言ってた。"),
    Speaks<Cast::kBalladSinger>(u"海の向こうの国を", u"見てみたいんだって。"),
    Speaks<Cast::kBalladSinger>(u"でも、いつか必ず", u"自分の国に帰るって。"),
    Alone(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 12>(), u"……そうか。", u"王子様は、お元気でおられるんだな。"),
    Alone(PathByCode<Cast::kThibault, 1131>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 13>(), u"ありがとよ、嬢ちゃん。", u"恩に着る。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 14>(), u"これで、やっと", u"胸のつかえが下りた。"),
    Extra(PathByCode<Cast::kBalladSinger, 1>()),
    Speaks<Cast::kBalladSinger>(u"どういたしまして。", u"……その人に、会えるといいわね。"),
    ClearLayer(Layer::Face), Sound(kSnd<"008">), Wait(20, 30),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 15>(), u"……王子様。"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 16>(), u"俺は、姫様のそばで", u"お帰りを待ちやす。"),
    kStockReward,
    EndScene());

constexpr SceneDef kScenes[] = {
    Scene<kScr4642SearchWith11>(u"Scr4642SearchWith11"),
    Scene<kScr4642SearchWith9Part1>(u"Scr4642SearchWith9Part1"),
    Scene<kScr4642SearchWith9Part2>(u"Scr4642SearchWith9Part2"),
    Scene<kScr4642SearchWith7>(u"Scr4642SearchWith7"),
    Scene<kScr4642SearchWith13Part2>(u"Scr4642SearchWith13Part2"),
    Scene<kScr4642SearchWith13Part3>(u"Scr4642SearchWith13Part3"),
    Scene<kScr4642AfterSearch1>(u"Scr4642AfterSearch1"),
    Scene<kScr4642AfterSearch2>(u"Scr4642AfterSearch2"),
    Scene<kScr4642AfterSearch3>(u"Scr4642AfterSearch3"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight27VisitScenes()
{
    return kScenes;
}

} // namespace GTav
