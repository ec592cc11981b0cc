// Knight 27, Thibault: the smaller visits of his search (lords 7, 9 and
// 11, the bishop who turns him away) and the three scenes in which he
// takes stock: alone, in the rain while the regent speaks for him, and
// among shepherds where a songstress sings the ballad the prince taught
// her. Only the last three write anything: both affinities +900 outside a
// replay.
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
constexpr const char16_t* kFernand = CallCast::kFernand;
constexpr const char16_t* kRene = CallCast::kRene;
constexpr const char16_t* kGaston = CallCast::kGaston;
constexpr const char16_t* kBishop = CallCast::kCelestin;
constexpr const char16_t* kSoldier = Cast::kSoldier.plate;
constexpr const char16_t* kShepherd = Cast::kShepherd.plate;
constexpr const char16_t* kYoungShepherd = Cast::kYoungShepherd.plate;
constexpr const char16_t* kSongstress = Cast::kSongstress.plate;

constexpr const char16_t* kListens = kCha<"cc061040">;
constexpr const char16_t* kSpeaks = kCha<"cc061041">;
constexpr const char16_t* kAloneSilent = kCha<"cc061030">;
constexpr const char16_t* kAlone = kCha<"cc061031">;
constexpr const char16_t* kAloneCheerful = kCha<"cc061131">;
constexpr const char16_t* kAloneEager = kCha<"cc061231">;
constexpr const char16_t* kAloneDown = kCha<"cc061431">;

// The other person on layer 1 speaks, or Thibault on layer 2 does.
constexpr std::array<Step, 2> They(const char16_t* speaker)
{
    return { Figure1(speaker), Figure2(kListens) };
}
constexpr std::array<Step, 2> He(const char16_t* listener)
{
    return { Figure1(listener), Figure2(kSpeaks) };
}
// An extra's face beside the text while Thibault, alone on layer 2, listens;
// his own page with no face.
constexpr std::array<Step, 2> Extra(const char16_t* face)
{
    return { Figure2(kAloneSilent), Face(face) };
}
constexpr std::array<Step, 2> Alone(const char16_t* pose = kAlone)
{
    return { Figure2(pose), Face(nullptr) };
}
// The opening of this script: the music cut in, the cleared screen, the
// place and figures through a plain transition, then the text window.
constexpr auto VisitOpening(const char16_t* music, const char16_t* backdrop, const char16_t* figure1,
    const char16_t* figure2, int frames, int wait)
{
    return Steps(Music(0, music), ClearScreen(), HideTextWindow(), Backdrop(backdrop), Figure1(figure1),
        Figure2(figure2), Wait(frames, wait), TextWindow());
}
// Time passes: the plain backdrop between, then the place and figures shown
// at once and held for 10 frames.
constexpr auto QuickSkip(const char16_t* backdrop, const char16_t* figure1, const char16_t* figure2)
{
    return Steps(ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(backdrop), Figure1(figure1),
        Figure2(figure2), Wait(0, 10), TextWindow());
}
// The same through a plain transition of `frames`, the window hidden first.
constexpr auto TimeSkip(int frames, const char16_t* backdrop, const char16_t* figure1, const char16_t* figure2)
{
    return Steps(HideTextWindow(), ClearScreen(), Backdrop(kPlainBackdrop), Wait(frames, frames), Backdrop(backdrop),
        Figure1(figure1), Figure2(figure2), Wait(frames, frames), TextWindow());
}

// ---------------------------------------------------------------- lord 11
constexpr const char16_t* kFernandListens = kCha<"cb070020">;
constexpr const char16_t* kFernandSpeaks = kCha<"cb070021">;
constexpr const char16_t* kFernandGrumbles = kCha<"cb070121">;
template <int Line> constexpr const char16_t* kThi70 = kVce<"thi", 4642, 70, Line>;

constexpr auto kScr4642SearchWith11 = Steps(
    VisitOpening(kMus<"03">, kBac<"ha110000">, kFernandListens, kListens, 20, 30),
    They(kFernandGrumbles),
    Page(kFernand, u"なんじゃ、騒々しい。", u"わしは忙しいんじゃ。"),
    He(kFernandListens),
    VoicePage(kThibault, kThi70<1>, u"フェルナン閣下、王子様のことで", u"何かご存じありやせんか。"),
    They(kFernandGrumbles),
    Page(kFernand, u"知らん知らん。", u"帰れ、帰れ。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 20),
    Figure1(kFernandSpeaks),
    Page(kFernand, u"……待て。", u"王子のことと言うたな。"),
    Sound(nullptr),
    He(kFernandListens),
    VoicePage(kThibault, kThi70<2>, u"へい！", u"何か思い出しなすったんで？"),
    They(kFernandSpeaks),
    Page(kFernand, u"昔、王子がわしの森に来おった。", u"からくりを見せろとせがんでな。"),
    He(kFernandListens),
    VoicePage(kThibault, kThi70<3>, u"王子様が、閣下の森に……。"),
    They(kFernandSpeaks),
    Page(kFernand, u"旅に出るなら、壊れぬ道具が要ると", u"言うておったわ。"),
    He(kFernandListens),
    VoicePage(kThibault, kThi70<4>, u"旅……やっぱり、王子様は。"),
    They(kFernandSpeaks),
    Page(kFernand, u"わしは小刀を一本くれてやった。", u"それきりじゃわい。"),
    He(kFernandListens),
    VoicePage(kThibault, kThi70<5>, u"……ありがとうごぜえやす、閣下。"),
    They(kFernandGrumbles),
    Page(kFernand, u"ふん。礼などいらん。", u"さっさと行け。"),
    EndScene());

// ---------------------------------------------------------------- lord 9
constexpr const char16_t* kReneAlone = kCha<"cb050030">;
constexpr const char16_t* kReneListens = kCha<"cb050020">;
constexpr const char16_t* kReneSpeaks = kCha<"cb050021">;
constexpr const char16_t* kReneSmiles = kCha<"cb050121">;
constexpr const char16_t* kReneWry = kCha<"cb050221">;
constexpr const char16_t* kReneGrave = kCha<"cb050421">;
constexpr const char16_t* kReneFace = kCha<"cb050001">;
template <int Line> constexpr const char16_t* kThi61 = kVce<"thi", 4642, 61, Line>;
template <int Line> constexpr const char16_t* kThi62 = kVce<"thi", 4642, 62, Line>;

constexpr auto kScr4642SearchWith9Part1 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha100000">), Figure1(kReneAlone),
    Wait(20, 30), TextWindow(),
    Page(kSoldier, u"ルネ様、館に押し入ろうとした", u"大男を捕らえました！"),
    They(kReneSmiles),
    Page(kRene, u"押し入ろうとした、とは穏やかではありませんね。", u"……あなたは？"),
    He(kReneListens),
    VoicePage(kThibault, kThi61<1>, u"ティボーと申しやす。", u"王子様を探しておりやして。"),
    They(kReneWry),
    Page(kRene, u"王子殿下を？", u"それで、私の館に押し入ったと。"),
    He(kReneListens),
    VoicePage(kThibault, kThi61<2>, u"押し入ったわけじゃねえ！", u"門番が通してくれねえもんで……。"),
    VoicePage(kThibault, kThi61<3>, u"……いや、塀を越えたのは", u"確かに俺が悪かった。"),
    VoicePage(kThibault, kThi61<4>, u"けど、王子様のことで", u"どうしても話が聞きたかったんでさあ。"),
    VoicePage(kThibault, kThi61<5>, u"この通りだ、頼みやす！"),
    They(kReneWry),
    Page(kRene, u"……困った方ですね。"),
    They(kReneSpeaks),
    Page(kRene, u"残念ですが、王子殿下のことは", u"私も存じません。"),
    They(kReneSmiles),
    Page(kRene, u"今日のところは、お引き取りください。", u"……塀の修繕代は、請求しますよ。"),
    QuickSkip(kBac<"ha031000">, nullptr, kAlone),
    VoicePage(kThibault, kThi61<6>, u"……参ったな。収穫なしどころか、", u"借金までこさえちまった。"),
    Figure2(kAloneEager),
    VoicePage(kThibault, kThi61<7>, u"けど、あの館……", u"地下に何か隠してやがる気がする。"),
    Figure2(kAlone),
    VoicePage(kThibault, kThi61<8>, u"次は、正面から頼んでみるか。"),
    EndScene());

constexpr auto kScr4642SearchWith9Part2 = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha111000">), Figure2(kAlone),
    Wait(20, 30), TextWindow(),
    Alone(),
    VoicePage(kThibault, kThi62<1>, u"よう、門番の兄ちゃん。", u"ちょいと頼みがあるんだがな。"),
    Extra(kCha<"ce450001">),
    Page(kSoldier, u"また貴殿か！", u"ルネ様のお許しがなければ通せません。"),
    Alone(),
    VoicePage(kThibault, kThi62<2>, u"地下の蔵を見せてもらうだけでいい。"),
    VoicePage(kThibault, kThi62<3>, u"王子様の手がかりが", u"あるかもしれねえんだ。"),
    Extra(kCha<"ce450001">),
    Page(kSoldier, u"……自分も、王子殿下には", u"一度お目にかかったことがあります。"),
    Alone(),
    VoicePage(kThibault, kThi62<4>, u"なら、話は早え！", u"頼む、この通りだ！"),
    Extra(kCha<"ce450001">),
    Page(kSoldier, u"……少しだけですよ。", u"ルネ様には内緒です。"),
    QuickSkip(kBac<"ha190000">, nullptr, kAlone),
    VoicePage(kThibault, kThi62<5>, u"……暗えな。"),
    Figure2(kAloneDown),
    VoicePage(kThibault, kThi62<6>, u"王子様が、こんなところに", u"いるわけはねえか……。"),
    Figure2(kAlone),
    VoicePage(kThibault, kThi62<7>, u"……ん？　この壁の傷は……。"),
    Figure2(kAloneSilent), Face(kReneFace),
    Page(kRene, u"そこで何をしているのです、騎士殿。"),
    QuickSkip(kBac<"ha101000">, kReneListens, kListens),
    They(kReneWry),
    Page(kRene, u"門番を言いくるめたのですね。", u"まったく、油断のならない方だ。"),
    He(kReneListens),
    VoicePage(kThibault, kThi62<8>, u"す、すいやせん！", u"けど、どうしても気になって。"),
    They(kReneSpeaks),
    Page(kRene, u"……その壁の傷が、ですか。"),
    Page(kRene, u"それは、王子殿下が刻まれたものです。"),
    He(kReneListens),
    VoicePage(kThibault, kThi62<9>, u"王子様が！？"),
    They(kReneSpeaks),
    Page(kRene, u"ずっと昔、殿下がこの館に", u"お忍びで来られたことがありました。"),
    He(kReneListens),
    VoicePage(kThibault, kThi62<10>, u"……そんな話、俺は聞いてねえ。"),
    They(kReneSmiles),
    Page(kRene, u"護衛の目を盗んで来られたのでしょう。", u"殿下は、この地下の静けさを好まれた。"),
    They(kReneSpeaks),
    Page(kRene, u"ここで、一人で考えごとを", u"なさっていたようです。"),
    He(kReneListens),
    VoicePage(kThibault, kThi62<11>, u"……何を、考えておられたんで。"),
    They(kReneGrave),
    Page(kRene, u"さあ。ですが、その傷は", u"遠い南の地図に見えませんか。"),
    Page(kRene, u"殿下は、南の海の話を", u"よくなさっていました。"),
    He(kReneListens),
    VoicePage(kThibault, kThi62<12>, u"南……。", u"南へ、行かれたのか。"),
    They(kReneSpeaks),
    Page(kRene, u"私の知っていることは、それだけです。"),
    He(kReneListens),
    VoicePage(kThibault, kThi62<13>, u"……ありがとうごぜえやす、ルネ様。", u"恩に着やす。"),
    They(kReneSmiles),
    Page(kRene, u"礼には及びません。", u"殿下は、私の恩人でもありますから。"),
    They(kReneWry),
    Page(kRene, u"ただし、塀の修繕代は", u"別ですよ。"),
    He(kReneListens),
    VoicePage(kThibault, kThi62<14>, u"……へい、わかってまさあ。"),
    They(kReneSmiles),
    Page(kRene, u"ふふ、冗談です。", u"お気をつけて、騎士殿。"),
    EndScene());

// ---------------------------------------------------------------- lord 7
constexpr const char16_t* kGastonListens = kCha<"cb030020">;
constexpr const char16_t* kGastonSpeaks = kCha<"cb030021">;
constexpr const char16_t* kGastonLaughs = kCha<"cb030121">;
constexpr const char16_t* kGastonShrugs = kCha<"cb030221">;
constexpr const char16_t* kGastonGrave = kCha<"cb030421">;
template <int Line> constexpr const char16_t* kThi50 = kVce<"thi", 4642, 50, Line>;

constexpr auto kScr4642SearchWith7 = Steps(
    VisitOpening(kMus<"03">, kBac<"ha110000">, kGastonListens, kListens, 20, 30),
    They(kGastonLaughs),
    Page(kGaston, u"おう、お前が姫さんとこの", u"でかい騎士か！"),
    Page(kGaston, u"がっはっは、噂は聞いてるぜ。", u"王子を探してるんだってな。"),
    He(kGastonListens),
    VoicePage(kThibault, kThi50<1>, u"へい、ガストン閣下。", u"何かご存じありやせんか。"),
    They(kGastonSpeaks),
    Page(kGaston, u"知ってるも何も、", u"俺と王子は飲み仲間だったんだぜ！"),
    TimeSkip(10, kBac<"ha110000">, kGastonListens, kListens),
    They(kGastonLaughs),
    Page(kGaston, u"まあ飲め、飲め！", u"話はそれからだ！"),
    They(kGastonShrugs),
    Page(kGaston, u"……で、何の話だったか？", u"おお、王子だ王子！"),
    TimeSkip(10, kBac<"ha111000">, kGastonListens, kListens),
    They(kGastonSpeaks),
    Page(kGaston, u"王子はな、酒は弱かったが", u"話はうまかった。"),
    Page(kGaston, u"いつか世界を見て回るって", u"言ってやがったな。"),
    He(kGastonListens),
    VoicePage(kThibault, kThi50<2>, u"世界を……。"),
    They(kGastonSpeaks),
    Page(kGaston, u"おうよ。北の果ても、南の海もな。"),
    They(kGastonLaughs),
    Page(kGaston, u"俺ぁ笑ってやったんだ。", u"王子にそんなことができるかってな。"),
    They(kGastonSpeaks),
    Page(kGaston, u"そしたらあいつ、", u"本気の目で睨みやがった。"),
    He(kGastonListens),
    VoicePage(kThibault, kThi50<3>, u"王子様らしいや。"),
    They(kGastonSpeaks),
    Page(kGaston, u"……で、ほかに何か", u"聞きてえことはあるか？"),
    Page(kGaston, u"ああ、そうそう。", u"いなくなる少し前にも会ったぜ。"),
    They(kGastonGrave),
    Page(kGaston, u"そん時は、やけに静かでな。", u"飲んでも飲んでも酔わねえんだ。"),
    Page(kGaston, u"何かあったのかって聞いたら、", u"笑ってごまかしやがった。"),
    He(kGastonListens),
    VoicePage(kThibault, kThi50<4>, u"……行き先は、", u"何か言ってなかったんで？"),
    They(kGastonShrugs),
    Page(kGaston, u"いや、何も。"),
    They(kGastonGrave),
    Page(kGaston, u"……すまねえな。", u"役に立てなくてよ。"),
    They(kGastonSpeaks),
    Page(kGaston, u"けど、あいつは生きてるぜ。", u"俺の勘がそう言ってる。"),
    They(kGastonLaughs),
    Page(kGaston, u"がっはっは！", u"俺様の勘はよく当たるんだ！"),
    Page(kGaston, u"さあ、もう一杯いけ！"),
    He(kGastonListens),
    VoicePage(kThibault, kThi50<5>, u"へへ、それじゃあ", u"遠慮なく。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"026">), Wait(10, 30),
    HideTextWindow(), Transition(0), Sound(kSnd<"031">), Pause(30), Pause(30),
    Figure2(kAloneDown), TextWindow(),
    VoicePage(kThibault, kThi50<6>, u"……結局、何もわからずじまいか。"),
    EndScene());

// ---------------------------------------------------------------- the bishop turns him away
constexpr const char16_t* kBishopListens = kCha<"ca040020">;
constexpr const char16_t* kBishopSpeaks = kCha<"ca040021">;
template <int Line> constexpr const char16_t* kCel38 = kVce<"cel", 4642, 38, Line>;
template <int Line> constexpr const char16_t* kThi38 = kVce<"thi", 4642, 38, Line>;

constexpr Step kNothingToTell
    = VoicePage(kBishop, kCel38<2>, u"申し訳ありませんが、", u"今はお話しできることはありません。");
constexpr Step kPleaseGo = VoicePage(kBishop, kCel38<4>, u"どうか今は、", u"お引き取りください。");
constexpr auto kBishopOpening = VisitOpening(kMus<"11">, kBac<"ha140000">, kBishopListens, kListens, 20, 30);

constexpr auto kScr4642SearchWith13Part2 = Steps(
    kBishopOpening,
    They(kBishopSpeaks),
    VoicePage(kBishop, kCel38<1>, u"ティボー殿。", u"今日はどのようなご用件でしょう。"),
    He(kBishopListens),
    VoicePage(kThibault, kThi38<1>, u"王子様のことで、", u"何かご存じじゃありやせんか。"),
    They(kBishopSpeaks),
    kNothingToTell,
    He(kBishopListens),
    VoicePage(kThibault, kThi38<2>, u"今は、ってことは……。"),
    They(kBishopSpeaks),
    VoicePage(kBishop, kCel38<3>, u"時が来れば、", u"お話しすることもありましょう。"),
    kPleaseGo,
    EndScene());

constexpr auto kScr4642SearchWith13Part3 = Steps(
    kBishopOpening,
    They(kBishopSpeaks),
    kNothingToTell,
    kPleaseGo,
    EndScene());

// ---------------------------------------------------------------- after the search
template <int Line> constexpr const char16_t* kThi91 = kVce<"thi", 4642, 91, Line>;
template <int Line> constexpr const char16_t* kThi92 = kVce<"thi", 4642, 92, Line>;
template <int Line> constexpr const char16_t* kReg92 = kVce<"reg", 4642, 92, Line>;
template <int Line> constexpr const char16_t* kThi93 = kVce<"thi", 4642, 93, Line>;

// Both affinities +900 outside a replay, whatever his story state.
enum class Stock { Rewarded = 1 };
constexpr auto kStockReward = OutsideReplay(Stock::Rewarded, AddAffinity(1, 27, 900), AddAffinity(27, 1, 900));

constexpr auto kScr4642AfterSearch1 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha040000">), Figure2(kAlone),
    Wait(30, 30), TextWindow(),
    Figure2(kAloneDown),
    VoicePage(kThibault, kThi91<1>, u"……ずいぶん、あちこち", u"聞いて回ったもんだ。"),
    Figure2(kAloneEager),
    VoicePage(kThibault, kThi91<2>, u"王子様は、ご自分の意志で", u"城を出なすった。"),
    Figure2(kAloneDown),
    VoicePage(kThibault, kThi91<3>, u"……俺を置いて、な。"),
    Figure2(kAlone),
    VoicePage(kThibault, kThi91<4>, u"けど、恨みはしねえ。", u"必ず、見つけ出してみせやす。"),
    kStockReward,
    EndScene());

constexpr auto kScr4642AfterSearch2 = Steps(
    Music(0, kMus<"04">), ClearScreen(), HideTextWindow(), Sound(kSnd<"073">), Backdrop(kPlainBackdrop),
    Wait(30, 30),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"その日は、朝から冷たい雨が降っていた。"),
    Page(kNarration, u"ティボーは雨に打たれながら、", u"城下を歩き回っていた。"),
    ClearScreen(), Sound(kSnd<"009">), Backdrop(kBac<"ia490000">), WaitPage(30),
    TextWindow(),
    VoicePage(kThibault, kThi92<1>, u"……王子様。", u"どこにおられるんですかい。"),
    VoicePage(kThibault, kThi92<2>, u"俺ぁ、もう……", u"どこを探せばいいのか、わからねえ。"),
    ClearScreen(), Sound(kSnd<"073">), Backdrop(kPlainBackdrop), Wait(30, 30), Sound(nullptr),
    Backdrop(kBac<"ha081000">), Figure1(kCha<"ca020031">), Wait(30, 30),
    WindowWithFace(),
    VoicePage(kRegent, kReg92<1>, u"姫様、ティボー殿のことでございますが。"),
    VoicePage(kRegent, kReg92<2>, u"今日も雨の中、城下を", u"探し回っていたそうでございます。"),
    VoicePage(kRegent, kReg92<3>, u"あの男の忠義には、", u"頭が下がります。"),
    VoicePage(kRegent, kReg92<4>, u"ですが、あのままでは", u"体を壊しましょう。"),
    VoicePage(kRegent, kReg92<5>, u"姫様から、一言お声を", u"かけてやってはいただけませぬか。"),
    kStockReward,
    EndScene());

constexpr const char16_t* kShepherdFace = kCha<"ce360001">;
constexpr const char16_t* kYoungShepherdFace = kCha<"ce370001">;
constexpr const char16_t* kSongstressFace = kCha<"ce510001">;

constexpr auto kScr4642AfterSearch3 = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha301200">),
    Figure2(kAloneSilent), Wait(30, 30), TextWindow(),
    Alone(),
    VoicePage(kThibault, kThi93<1>, u"よう、羊飼いの衆。", u"ちょいと聞きてえことがあるんだ。"),
    Extra(kShepherdFace),
    Page(kShepherd, u"なんだい、でっかい騎士さん。"),
    Alone(),
    VoicePage(kThibault, kThi93<2>, u"この辺りで、若い旅の男を", u"見かけなかったか。"),
    Extra(kYoungShepherdFace),
    Page(kYoungShepherd, u"旅の男なんて、", u"毎日のように通るからなあ。"),
    Extra(kShepherdFace),
    Page(kShepherd, u"ああ、そういや……", u"歌のうまい娘が、何か知ってるかもな。"),
    Alone(),
    VoicePage(kThibault, kThi93<3>, u"歌のうまい娘？"),
    Extra(kYoungShepherdFace),
    Page(kYoungShepherd, u"旅の歌い手さ。", u"昔の歌をよく知ってるんだ。"),
    Alone(),
    VoicePage(kThibault, kThi93<4>, u"そいつは、どこにいるんで？"),
    Extra(kShepherdFace),
    Page(kShepherd, u"ほら、ちょうど今来たぜ。"),
    Alone(),
    VoicePage(kThibault, kThi93<5>, u"おお……。"),
    Extra(kYoungShepherdFace),
    Page(kYoungShepherd, u"あの娘の歌は、", u"一度聞いとくといいぜ。"),
    Alone(),
    VoicePage(kThibault, kThi93<6>, u"……聞かせてもらうとするか。"),
    // The ballad.
    Music(0, nullptr), ClearScreen(), Backdrop(kBac<"ib000000">), Wait(20, 20),
    Music(0, kMus<"11">), Face(kSongstressFace),
    Page(kNarration, u"昔々、ある国に", u"ひとりの王子がおりました。"),
    Page(kNarration, u"王子は城を愛し、", u"民を愛し、"),
    Page(kNarration, u"幼い妹を、", u"何より愛しておりました。"),
    Page(kNarration, u"ある夜、王子は", u"月に問いかけました。"),
    Page(kNarration, u"「この国を背負うべきは、", u"いったい誰なのか」と。"),
    Page(kNarration, u"月は答えず、", u"ただ静かに笑うばかり。"),
    Page(kNarration, u"王子は剣を取り、", u"名を捨てて旅に出ました。"),
    Page(kNarration, u"北の雪を踏み、", u"南の海を渡り、"),
    Page(kNarration, u"多くの民と出会い、", u"多くの涙を見ました。"),
    Page(kNarration, u"そのあいだに、", u"妹は大きくなりました。"),
    Page(kNarration, u"城に残された妹は、", u"ひとりで国を背負いました。"),
    Page(kNarration, u"王子は遠くから、", u"その姿を見守りました。"),
    Page(kNarration, u"「もう、大丈夫だ」と", u"王子は微笑みました。"),
    Page(kNarration, u"いつの日か、王子は帰るでしょう。"),
    Page(kNarration, u"花咲く妹の国へ、", u"旅の土産話を携えて。"),
    ClearLayer(Layer::Face), Figure2(kAlone), TextWindow(),
    VoicePage(kThibault, kThi93<7>, u"……今の歌は。"),
    Music(0, kMus<"03">),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(10, 10), Backdrop(kBac<"ha031000">), Figure2(kAlone),
    Wait(10, 10), TextWindow(),
    Alone(),
    VoicePage(kThibault, kThi93<8>, u"嬢ちゃん、さっきの歌だが。"),
    VoicePage(kThibault, kThi93<9>, u"ありゃあ、誰に教わったんだ？"),
    Extra(kSongstressFace),
    Page(kSongstress, u"旅の途中で会った、", u"若い巡礼の方からよ。"),
    Page(kSongstress, u"自分の国の歌だって", u"言ってたわ。"),
    Alone(),
    VoicePage(kThibault, kThi93<10>, u"その巡礼は、どんな男だった！？"),
    Extra(kSongstressFace),
    Page(kSongstress, u"背が高くて、", u"きれいな目をしてた。"),
    Page(kSongstress, u"妹がいるって、", u"嬉しそうに話してたわ。"),
    Alone(kAloneCheerful),
    VoicePage(kThibault, kThi93<11>, u"……王子様だ。", u"間違いねえ！"),
    Extra(kSongstressFace),
    Page(kSongstress, u"南の港へ行くって言ってた。"),
    Page(kSongstress, u"海の向こうの国を", u"見てみたいんだって。"),
    Page(kSongstress, u"でも、いつか必ず", u"自分の国に帰るって。"),
    Alone(),
    VoicePage(kThibault, kThi93<12>, u"……そうか。", u"王子様は、お元気でおられるんだな。"),
    Alone(kAloneCheerful),
    VoicePage(kThibault, kThi93<13>, u"ありがとよ、嬢ちゃん。", u"恩に着る。"),
    VoicePage(kThibault, kThi93<14>, u"これで、やっと", u"胸のつかえが下りた。"),
    Extra(kSongstressFace),
    Page(kSongstress, u"どういたしまして。", u"……その人に、会えるといいわね。"),
    ClearLayer(Layer::Face), Sound(kSnd<"008">), Wait(20, 30),
    Figure2(kAloneDown),
    VoicePage(kThibault, kThi93<15>, u"……王子様。"),
    Figure2(kAlone),
    VoicePage(kThibault, kThi93<16>, u"俺は、姫様のそばで", u"お帰りを待ちやす。"),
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
