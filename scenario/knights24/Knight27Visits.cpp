// Knight 27, Thibault: the smaller visits of his search (lords 7, 9 and
// 11, the bishop who turns him away) and the three scenes in which he
// takes stock: alone, in the rain while the regent speaks for him, and
// among shepherds where a songstress sings the ballad the prince taught
// her. Only the last three write anything: both affinities +900 outside a
// replay.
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

// ---------------------------------------------------------------- lord 11

constexpr auto kScr4642SearchWith11 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha110000">), FigureByCode<Cast::kFernand, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(20, 30), TextWindow(),
    SpeaksByCode<Cast::kFernand, 121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"なんじゃ、騒々しい。", u"わしは忙しいんじゃ。"),
    FigureByCode<Cast::kFernand, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 70, 1>(), u"フェルナン閣下、王子様のことで", u"何かご存じありやせんか。"),
    SpeaksByCode<Cast::kFernand, 121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"知らん知らん。", u"帰れ、帰れ。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 20),
    Speaks<Cast::kFernand, 2>(Layer::Figure1, u"……待て。", u"王子のことと言うたな。"),
    Sound(nullptr),
    FigureByCode<Cast::kFernand, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 70, 2>(), u"へい！", u"何か思い出しなすったんで？"),
    SpeaksByCode<Cast::kFernand, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"昔、王子がわしの森に来おった。", u"からくりを見せろとせがんでな。"),
    FigureByCode<Cast::kFernand, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 70, 3>(), u"王子様が、閣下の森に……。"),
    SpeaksByCode<Cast::kFernand, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"旅に出るなら、壊れぬ道具が要ると", u"言うておったわ。"),
    FigureByCode<Cast::kFernand, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 70, 4>(), u"旅……やっぱり、王子様は。"),
    SpeaksByCode<Cast::kFernand, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"わしは小刀を一本くれてやった。", u"それきりじゃわい。"),
    FigureByCode<Cast::kFernand, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 70, 5>(), u"……ありがとうごぜえやす、閣下。"),
    SpeaksByCode<Cast::kFernand, 121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"ふん。礼などいらん。", u"さっさと行け。"),
    EndScene());

// ---------------------------------------------------------------- lord 9

constexpr auto kScr4642SearchWith9Part1 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kRene, 30>(Layer::Figure1),
    Wait(20, 30), TextWindow(),
    Speaks<Cast::kSoldier>(u"ルネ様、館に押し入ろうとした", u"大男を捕らえました！"),
    SpeaksByCode<Cast::kRene, 121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"押し入ろうとした、とは穏やかではありませんね。", u"……あなたは？"),
    FigureByCode<Cast::kRene, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 61, 1>(), u"ティボーと申しやす。", u"王子様を探しておりやして。"),
    SpeaksByCode<Cast::kRene, 221>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"王子殿下を？", u"それで、私の館に押し入ったと。"),
    FigureByCode<Cast::kRene, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 61, 2>(), u"押し入ったわけじゃねえ！", u"門番が通してくれねえもんで……。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 61, 3>(), u"……いや、塀を越えたのは", u"確かに俺が悪かった。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 61, 4>(), u"けど、王子様のことで", u"どうしても話が聞きたかったんでさあ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 61, 5>(), u"この通りだ、頼みやす！"),
    SpeaksByCode<Cast::kRene, 221>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"……困った方ですね。"),
    SpeaksByCode<Cast::kRene, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"残念ですが、王子殿下のことは", u"私も存じません。"),
    SpeaksByCode<Cast::kRene, 121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"今日のところは、お引き取りください。", u"……塀の修繕代は、請求しますよ。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kBac<"ha031000">), ClearLayer(Layer::Figure1), FigureByCode<Cast::kThibault, 1031>(Layer::Figure2), Wait(0, 10), TextWindow(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 61, 6>(), u"……参ったな。収穫なしどころか、", u"借金までこさえちまった。"),
    FigureByCode<Cast::kThibault, 1231>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 61, 7>(), u"けど、あの館……", u"地下に何か隠してやがる気がする。"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 61, 8>(), u"次は、正面から頼んでみるか。"),
    EndScene());

// The second visit to lord 9 has three settings, each reached by a cut to the plain backdrop and
// Wait(20, 20): the gate at ha111000, the cellar at ha190000 and Rene's room at ha101000. At the
// gate and in the cellar only Thibault stands as a figure, while the soldier and then Rene speak
// as faces. At the gate the lines alternate two patterns: FigureByCode 1030 plus a face before the
// soldier speaks, and SpeaksByCode 1031 with ClearLayer(Face) before Thibault speaks, which
// removes the face first. Rene becomes a figure only after the cut to ha101000. Thibault's voices
// use 62, counting 1 to 14.
constexpr auto kScr4642SearchWith9Part2 = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha111000">), FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Wait(20, 30), TextWindow(),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kThibault, 4642, 62, 1>(), u"よう、門番の兄ちゃん。", u"ちょいと頼みがあるんだがな。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), FaceByCode<Cast::kSoldier, 1>(),
    Speaks<Cast::kSoldier>(u"また貴殿か！", u"ルネ様のお許しがなければ通せません。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kThibault, 4642, 62, 2>(), u"地下の蔵を見せてもらうだけでいい。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 3>(), u"王子様の手がかりが", u"あるかもしれねえんだ。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), FaceByCode<Cast::kSoldier, 1>(),
    Speaks<Cast::kSoldier>(u"……自分も、王子殿下には", u"一度お目にかかったことがあります。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kThibault, 4642, 62, 4>(), u"なら、話は早え！", u"頼む、この通りだ！"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), FaceByCode<Cast::kSoldier, 1>(),
    Speaks<Cast::kSoldier>(u"……少しだけですよ。", u"ルネ様には内緒です。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kBac<"ha190000">), ClearLayer(Layer::Figure1), FigureByCode<Cast::kThibault, 1031>(Layer::Figure2), Wait(0, 10), TextWindow(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 5>(), u"……暗えな。"),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 6>(), u"王子様が、こんなところに", u"いるわけはねえか……。"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 62, 7>(), u"……ん？　この壁の傷は……。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kRene, 0, 1>(),
    Speaks<Cast::kRene>(u"そこで何をしているのです、騎士殿。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kBac<"ha101000">), FigureByCode<Cast::kRene, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(0, 10), TextWindow(),
    SpeaksByCode<Cast::kRene, 221>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"門番を言いくるめたのですね。", u"まったく、油断のならない方だ。"),
    FigureByCode<Cast::kRene, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 62, 8>(), u"す、すいやせん！", u"けど、どうしても気になって。"),
    SpeaksByCode<Cast::kRene, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"……その壁の傷が、ですか。"),
    Speaks<Cast::kRene>(u"それは、王子殿下が刻まれたものです。"),
    FigureByCode<Cast::kRene, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 62, 9>(), u"王子様が！？"),
    SpeaksByCode<Cast::kRene, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"ずっと昔、殿下がこの館に", u"お忍びで来られたことがありました。"),
    FigureByCode<Cast::kRene, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 62, 10>(), u"……そんな話、俺は聞いてねえ。"),
    SpeaksByCode<Cast::kRene, 121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"護衛の目を盗んで来られたのでしょう。", u"殿下は、この地下の静けさを好まれた。"),
    SpeaksByCode<Cast::kRene, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"ここで、一人で考えごとを", u"なさっていたようです。"),
    FigureByCode<Cast::kRene, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 62, 11>(), u"……何を、考えておられたんで。"),
    SpeaksByCode<Cast::kRene, 421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"さあ。ですが、その傷は", u"遠い南の地図に見えませんか。"),
    Speaks<Cast::kRene>(u"殿下は、南の海の話を", u"よくなさっていました。"),
    FigureByCode<Cast::kRene, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 62, 12>(), u"南……。", u"南へ、行かれたのか。"),
    SpeaksByCode<Cast::kRene, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"私の知っていることは、それだけです。"),
    FigureByCode<Cast::kRene, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 62, 13>(), u"……ありがとうごぜえやす、ルネ様。", u"恩に着やす。"),
    SpeaksByCode<Cast::kRene, 121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"礼には及びません。", u"殿下は、私の恩人でもありますから。"),
    SpeaksByCode<Cast::kRene, 221>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"ただし、塀の修繕代は", u"別ですよ。"),
    FigureByCode<Cast::kRene, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 62, 14>(), u"……へい、わかってまさあ。"),
    SpeaksByCode<Cast::kRene, 121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"ふふ、冗談です。", u"お気をつけて、騎士殿。"),
    EndScene());

// ---------------------------------------------------------------- lord 7

constexpr auto kScr4642SearchWith7 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha110000">), FigureByCode<Cast::kGaston, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(20, 30), TextWindow(),
    SpeaksByCode<Cast::kGaston, 121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"おう、お前が姫さんとこの", u"でかい騎士か！"),
    Speaks<Cast::kGaston>(u"がっはっは、噂は聞いてるぜ。", u"王子を探してるんだってな。"),
    FigureByCode<Cast::kGaston, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 50, 1>(), u"へい、ガストン閣下。", u"何かご存じありやせんか。"),
    SpeaksByCode<Cast::kGaston, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"知ってるも何も、", u"俺と王子は飲み仲間だったんだぜ！"),
    HideTextWindow(), ClearScreen(), Backdrop(kPlainBackdrop), Wait(10, 10), Backdrop(kBac<"ha110000">), FigureByCode<Cast::kGaston, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(10, 10), TextWindow(),
    SpeaksByCode<Cast::kGaston, 121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"まあ飲め、飲め！", u"話はそれからだ！"),
    SpeaksByCode<Cast::kGaston, 221>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"……で、何の話だったか？", u"おお、王子だ王子！"),
    HideTextWindow(), ClearScreen(), Backdrop(kPlainBackdrop), Wait(10, 10), Backdrop(kBac<"ha111000">), FigureByCode<Cast::kGaston, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(10, 10), TextWindow(),
    SpeaksByCode<Cast::kGaston, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"王子はな、酒は弱かったが", u"話はうまかった。"),
    Speaks<Cast::kGaston>(u"いつか世界を見て回るって", u"言ってやがったな。"),
    FigureByCode<Cast::kGaston, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 50, 2>(), u"世界を……。"),
    SpeaksByCode<Cast::kGaston, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"おうよ。北の果ても、南の海もな。"),
    SpeaksByCode<Cast::kGaston, 121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"俺ぁ笑ってやったんだ。", u"王子にそんなことができるかってな。"),
    SpeaksByCode<Cast::kGaston, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"そしたらあいつ、", u"本気の目で睨みやがった。"),
    FigureByCode<Cast::kGaston, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 50, 3>(), u"王子様らしいや。"),
    SpeaksByCode<Cast::kGaston, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"……で、ほかに何か", u"聞きてえことはあるか？"),
    Speaks<Cast::kGaston>(u"ああ、そうそう。", u"いなくなる少し前にも会ったぜ。"),
    SpeaksByCode<Cast::kGaston, 421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"そん時は、やけに静かでな。", u"飲んでも飲んでも酔わねえんだ。"),
    Speaks<Cast::kGaston>(u"何かあったのかって聞いたら、", u"笑ってごまかしやがった。"),
    FigureByCode<Cast::kGaston, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 50, 4>(), u"……行き先は、", u"何か言ってなかったんで？"),
    SpeaksByCode<Cast::kGaston, 221>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"いや、何も。"),
    SpeaksByCode<Cast::kGaston, 421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"……すまねえな。", u"役に立てなくてよ。"),
    SpeaksByCode<Cast::kGaston, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"けど、あいつは生きてるぜ。", u"俺の勘がそう言ってる。"),
    SpeaksByCode<Cast::kGaston, 121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"がっはっは！", u"俺様の勘はよく当たるんだ！"),
    Speaks<Cast::kGaston>(u"さあ、もう一杯いけ！"),
    FigureByCode<Cast::kGaston, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 50, 5>(), u"へへ、それじゃあ", u"遠慮なく。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"026">), Wait(10, 30),
    HideTextWindow(), Transition(0), Sound(kSnd<"031">), Pause(30), Pause(30),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2), TextWindow(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 50, 6>(), u"……結局、何もわからずじまいか。"),
    EndScene());

// ---------------------------------------------------------------- the bishop turns him away

constexpr Step kNothingToTell
    = Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4642, 38, 2>(), u"申し訳ありませんが、", u"今はお話しできることはありません。");
// kNothingToTell above and this line are each built once and placed in both bishop scenes, so both
// scenes play the same text and voice for them. Celestin's voices use 38, with last numbers 1 to 4
// in Part2's order: 1 and 3 are written inline there, 2 comes from kNothingToTell and 4 from here.
// Part3 plays only 2 and 4. Editing either shared line changes both scenes at once.
constexpr Step kPleaseGo = Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4642, 38, 4>(), u"どうか今は、", u"お引き取りください。");
// This is the shared opening of both bishop scenes, placed as the first element of each Steps
// list: music 11, backdrop ha140000, Celestin in pose 20 and Thibault in 1040, then Wait(20, 30)
// and the text window. It ends without a line of dialogue, so each scene chooses its own next
// pose. Any change here, such as a different backdrop or music, shows up in both Part2 and Part3.
constexpr auto kBishopOpening = Steps(Music(0, kMus<"11">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha140000">), FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(20, 30), TextWindow());

// This is the full version of the bishop's refusal. kNothingToTell and kPleaseGo are plain Speaks
// steps with no pose codes, so the poses around them come from the steps before. The explicit
// FigureByCode pair puts Celestin in 21 and Thibault in 1040 before kNothingToTell, matching what
// the inline SpeaksByCode<kCelestin, 21> lines pass. kPleaseGo follows such a line directly and
// keeps that pose. A Thibault line added before kPleaseGo in this file's usual pattern would set
// Celestin to 20, so the 21 pair would have to be repeated. Thibault's voices use 38, numbers 1
// and 2.
constexpr auto kScr4642SearchWith13Part2 = Steps(
    kBishopOpening,
    SpeaksByCode<Cast::kCelestin, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kCelestin, 4642, 38, 1>(), u"ティボー殿。", u"今日はどのようなご用件でしょう。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 38, 1>(), u"王子様のことで、", u"何かご存じじゃありやせんか。"),
    FigureByCode<Cast::kCelestin, 21>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2),
    kNothingToTell,
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 38, 2>(), u"今は、ってことは……。"),
    SpeaksByCode<Cast::kCelestin, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kCelestin, 4642, 38, 3>(), u"時が来れば、", u"お話しすることもありましょう。"),
    kPleaseGo,
    EndScene());

// This is the short repeat of the refusal: the shared opening, the same 21 and 1040 pose pair,
// then kNothingToTell and kPleaseGo back to back. Thibault does not speak here, and Celestin plays
// only voice numbers 2 and 4 of the 38 set. Apart from the pose pair and EndScene, every step is
// shared with Part2, so changing the opening or either line changes both scenes.
constexpr auto kScr4642SearchWith13Part3 = Steps(
    kBishopOpening,
    FigureByCode<Cast::kCelestin, 21>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2),
    kNothingToTell,
    kPleaseGo,
    EndScene());

// ---------------------------------------------------------------- after the search

// Both affinities +900 outside a replay, whatever his story state.
enum class Stock { Rewarded = 1 };
// Both AddAffinity calls take the same amount and swap their first two arguments (1, 27 then 27,
// 1), so the pair moves both directions by 900 together. Changing one call without the other makes
// the two directions differ. This single step is placed in all three after-search scenes, each
// time as the last step before EndScene. All three therefore share the Stock::Rewarded tag and the
// amount, and the reward comes after every line of each scene. Stock has only this one value.
constexpr auto kStockReward = OutsideReplay(Stock::Rewarded, AddAffinity(1, 27, 900), AddAffinity(27, 1, 900));

// Thibault is alone at ha040000, taking stock of what he has heard. His is the only figure. Each
// of his four lines is preceded by a FigureByCode that sets his pose: 1431, 1231, 1431 and 1031 in
// turn. So every line carries its own pose step, and moving or removing a line means moving or
// removing that step with it. Otherwise the next line would speak in the wrong pose. Voices use
// 91, counting 1 to 4. kStockReward follows the last line.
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

// The scene has three parts. Narration opens it over the plain backdrop, with music 04 and Sound
// 073. Next, Thibault is alone at ia490000, reached after Sound 009 and WaitPage(30); he speaks
// with no figure on screen. Then another plain-backdrop cut with Sound 073 leads to the regent at
// ha081000 in pose 31, whose part opens with WindowWithFace rather than TextWindow. The voices use
// 92 for both speakers, each counting from 1 on its own: Thibault 1 and 2, the regent 1 to 5. The
// narration has no voice. kStockReward follows the regent's last line.
constexpr auto kScr4642AfterSearch2 = Steps(
    Music(0, kMus<"04">), ClearScreen(), HideTextWindow(), Sound(kSnd<"073">), Backdrop(kPlainBackdrop),
    Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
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

// The scene moves from the shepherds to the ballad to the songstress. Music changes four times: 06
// for the meadow, Music(0, nullptr) at the cut to ib000000, 11 for the ballad and 03 for the talk
// afterwards. With the shepherds and later the songstress, the others speak as faces while
// Thibault stays the only figure. This uses the same alternation as the cellar visit: 1030 plus a
// face, then SpeaksByCode with ClearLayer(Face). During the ballad the songstress's face shows,
// but all fifteen verse lines are spoken under kNarration; ClearLayer(Face) and his 1031 figure
// end it. Thibault's voices use 93, counting 1 to 16. kStockReward follows his last line.
constexpr auto kScr4642AfterSearch3 = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha301200">),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), Wait(30, 30), TextWindow(),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kThibault, 4642, 93, 1>(), u"よう、羊飼いの衆。", u"ちょいと聞きてえことがあるんだ。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), FaceByCode<Cast::kShepherd, 1>(),
    Speaks<Cast::kShepherd>(u"なんだい、でっかい騎士さん。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kThibault, 4642, 93, 2>(), u"この辺りで、若い旅の男を", u"見かけなかったか。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), FaceByCode<Cast::kYoungShepherd, 1>(),
    Speaks<Cast::kYoungShepherd>(u"旅の男なんて、", u"毎日のように通るからなあ。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), FaceByCode<Cast::kShepherd, 1>(),
    Speaks<Cast::kShepherd>(u"ああ、そういや……", u"歌のうまい娘が、何か知ってるかもな。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kThibault, 4642, 93, 3>(), u"歌のうまい娘？"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), FaceByCode<Cast::kYoungShepherd, 1>(),
    Speaks<Cast::kYoungShepherd>(u"旅の歌い手さ。", u"昔の歌をよく知ってるんだ。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kThibault, 4642, 93, 4>(), u"そいつは、どこにいるんで？"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), FaceByCode<Cast::kShepherd, 1>(),
    Speaks<Cast::kShepherd>(u"ほら、ちょうど今来たぜ。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kThibault, 4642, 93, 5>(), u"おお……。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), FaceByCode<Cast::kYoungShepherd, 1>(),
    Speaks<Cast::kYoungShepherd>(u"あの娘の歌は、", u"一度聞いとくといいぜ。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kThibault, 4642, 93, 6>(), u"……聞かせてもらうとするか。"),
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
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kThibault, 4642, 93, 8>(), u"嬢ちゃん、さっきの歌だが。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 9>(), u"ありゃあ、誰に教わったんだ？"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), FaceByCode<Cast::kBalladSinger, 1>(),
    Speaks<Cast::kBalladSinger>(u"旅の途中で会った、", u"若い巡礼の方からよ。"),
    Speaks<Cast::kBalladSinger>(u"自分の国の歌だって", u"言ってたわ。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kThibault, 4642, 93, 10>(), u"その巡礼は、どんな男だった！？"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), FaceByCode<Cast::kBalladSinger, 1>(),
    Speaks<Cast::kBalladSinger>(u"背が高くて、", u"きれいな目をしてた。"),
    Speaks<Cast::kBalladSinger>(u"妹がいるって、", u"嬉しそうに話してたわ。"),
    SpeaksByCode<Cast::kThibault, 1131>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kThibault, 4642, 93, 11>(), u"……王子様だ。", u"間違いねえ！"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), FaceByCode<Cast::kBalladSinger, 1>(),
    Speaks<Cast::kBalladSinger>(u"南の港へ行くって言ってた。"),
    Speaks<Cast::kBalladSinger>(u"海の向こうの国を", u"見てみたいんだって。"),
    Speaks<Cast::kBalladSinger>(u"でも、いつか必ず", u"自分の国に帰るって。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kThibault, 4642, 93, 12>(), u"……そうか。", u"王子様は、お元気でおられるんだな。"),
    SpeaksByCode<Cast::kThibault, 1131>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kThibault, 4642, 93, 13>(), u"ありがとよ、嬢ちゃん。", u"恩に着る。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 14>(), u"これで、やっと", u"胸のつかえが下りた。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), FaceByCode<Cast::kBalladSinger, 1>(),
    Speaks<Cast::kBalladSinger>(u"どういたしまして。", u"……その人に、会えるといいわね。"),
    ClearLayer(Layer::Face), Sound(kSnd<"008">), Wait(20, 30),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 15>(), u"……王子様。"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 93, 16>(), u"俺は、姫様のそばで", u"お帰りを待ちやす。"),
    kStockReward,
    EndScene());

// Lists the nine scenes in the order they are defined, each under a name string equal to its
// variable's name. kBishopOpening, kNothingToTell, kPleaseGo, kStockReward and the Stock enum get
// no entries; they appear only inside the scenes listed here. This kScenes shares its name with
// the table in Knight27Training.cpp. Both sit in an unnamed namespace, so each has internal
// linkage and the two do not clash when linked.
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

// Hands the visit table out as a read-only span over kScenes. The array has static storage, so the
// span stays valid for the whole run of the program, and building it copies no SceneDef.
std::span<const SceneDef> Knight27VisitScenes()
{
    // The implicit conversion takes the span's length from the array bound, nine here. Entries can
    // therefore be added to or removed from kScenes without touching this function.
    return kScenes;
}

} // namespace GTav
