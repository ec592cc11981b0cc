// Knight 27, Thibault: the chapters of his search for the prince. He asks
// lord 4, lord 12 (who sets him a riddle), the chancellor twice, the black
// noble and the bishop, and reads the book the prince marked; piece by
// piece he learns that the prince left of his own will so that his sister
// would stand on her own, and that he lives. The chapters write nothing;
// lord 4's adds two pages in a running game while knight 28 is alive.
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"
#include "script/query/Queries.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off
constexpr const char16_t* kThibault = Cast::kThibault.plate;
constexpr const char16_t* kBalthazar = CallCast::kBalthazar;
constexpr const char16_t* kPierre = CallCast::kPierre;
constexpr const char16_t* kGodefroy = CallCast::kGodefroy;
constexpr const char16_t* kRaoul = CallCast::kRaoul;
constexpr const char16_t* kBishop = CallCast::kCelestin;
constexpr const char16_t* kManorMaid = Cast::kElise.plate;

constexpr const char16_t* kListens = kCha<"cc061040">;
constexpr const char16_t* kSpeaks = kCha<"cc061041">;
constexpr const char16_t* kCheerful = kCha<"cc061141">;
constexpr const char16_t* kEager = kCha<"cc061241">;
constexpr const char16_t* kGrave = kCha<"cc061441">;
constexpr const char16_t* kAloneSilent = kCha<"cc061030">;
constexpr const char16_t* kAlone = kCha<"cc061031">;
constexpr const char16_t* kAloneEager = kCha<"cc061231">;
constexpr const char16_t* kAloneDown = kCha<"cc061431">;
constexpr const char16_t* kLibrary = kBac<"ha100000">;

// The person asked on layer 1 speaks, or Thibault on layer 2 does.
constexpr std::array<Step, 2> They(const char16_t* speaker, const char16_t* thibault = kListens)
{
    return { Figure1(speaker), Figure2(thibault) };
}
constexpr std::array<Step, 2> He(const char16_t* listener, const char16_t* pose = kSpeaks)
{
    return { Figure1(listener), Figure2(pose) };
}
// The opening of the chapters: the music cut in, the cleared screen, the
// place and the two figures through a plain transition, the text window.
constexpr auto SearchOpening(
    const char16_t* music, const char16_t* backdrop, const char16_t* asked, int frames, int wait)
{
    return Steps(Music(0, music), ClearScreen(), HideTextWindow(), Backdrop(backdrop), Figure1(asked),
        Figure2(kListens), Wait(frames, wait), TextWindow());
}
// Time passes: the plain backdrop between, the place and figures again.
constexpr auto TimeSkip(int frames, const char16_t* backdrop, const char16_t* figure1, const char16_t* figure2)
{
    return Steps(ClearScreen(), Backdrop(kPlainBackdrop), Wait(frames, frames), Backdrop(backdrop), Figure1(figure1),
        Figure2(figure2), Wait(frames, frames), TextWindow());
}

// ---------------------------------------------------------------- lord 4
constexpr const char16_t* kGeneralListens = kCha<"cb000020">;
constexpr const char16_t* kGeneralSpeaks = kCha<"cb000021">;
template <int Line> constexpr const char16_t* kBal40 = kVce<"bal", 4642, 40, Line>;
template <int Line> constexpr const char16_t* kThi40 = kVce<"thi", 4642, 40, Line>;

constexpr auto kGeneralTalk = Steps(
    SearchOpening(kMus<"03">, kLibrary, kGeneralListens, 20, 30),
    He(kGeneralListens),
    VoicePage(kThibault, kThi40<1>, u"バルタザール閣下、ちょいと", u"お聞きしてえことがありやす。"),
    They(kGeneralSpeaks),
    VoicePage(kBalthazar, kBal40<1>, u"おお、王子の護衛殿か。", u"何でも聞くがよい。"),
    VoicePage(kBalthazar, kBal40<2>, u"……王子のことじゃな。"),
    He(kGeneralListens, kGrave),
    VoicePage(kThibault, kThi40<2>, u"へい。王子様が消えなすった頃、", u"何か妙なことはありやせんでしたか。"),
    They(kGeneralSpeaks),
    VoicePage(kBalthazar, kBal40<3>, u"妙なこと、のう……。"),
    VoicePage(kBalthazar, kBal40<4>, u"消える少し前、王子はわしに", u"剣の稽古をつけてくれとせがみおった。"),
    VoicePage(kBalthazar, kBal40<5>, u"戦場の剣ではない。", u"一人で生き延びるための剣をな。"),
    He(kGeneralListens),
    VoicePage(kThibault, kThi40<3>, u"一人で……？"),
    They(kGeneralSpeaks),
    VoicePage(kBalthazar, kBal40<6>, u"うむ。王子ともあろう者が", u"妙なことを言うと思うたわ。"),
    VoicePage(kBalthazar, kBal40<7>, u"今思えば、あれは", u"旅支度だったのかもしれん。"),
    VoicePage(kBalthazar, kBal40<8>, u"わっはっは、", u"わしも鈍くなったものじゃ。"),
    He(kGeneralListens, kGrave),
    VoicePage(kThibault, kThi40<4>, u"……王子様は、", u"ご自分で旅立たれたってのか。"),
    They(kGeneralSpeaks),
    VoicePage(kBalthazar, kBal40<9>, u"さあてな。", u"それを確かめるのは、お前の役目じゃ。"),
    // The gallery's replay ends here, as the picture stands.
    ReplayGuard());
constexpr auto kGeneralOnKnight28 = Steps(
    They(kGeneralSpeaks),
    VoicePage(kBalthazar, kBal40<10>, u"そうそう、黒騎士のヴァンサンに", u"聞いてみるがよい。"),
    VoicePage(kBalthazar, kBal40<11>, u"あやつは黒曜城にいたことがある。", u"何か知っておるやもしれん。"));
constexpr Step kGeneralEnd[] = { EndScene() };

int Scr4642PrinceSearchGeneral(CGTavScr& s)
{
    constexpr const char16_t* name = u"Scr4642PrinceSearchGeneral";
    if (!RunSteps<kGeneralTalk>(s, name))
        return 0;
    if (s.ReplayMode())
        return 1;
    s.Result() = GetUnitField(s, 28, kUnitLife);
    if (s.Result() == 1 && !RunSteps<kGeneralOnKnight28>(s, name))
        return 0;
    return RunSteps<kGeneralEnd>(s, name);
}

// ---------------------------------------------------------------- lord 12
constexpr const char16_t* kPierreListens = kCha<"cb080020">;
constexpr const char16_t* kPierreSpeaks = kCha<"cb080021">;
constexpr const char16_t* kPierreSmug = kCha<"cb080121">;
constexpr const char16_t* kPierrePouts = kCha<"cb080221">;
constexpr const char16_t* kPierreCross = kCha<"cb080421">;
template <int Line> constexpr const char16_t* kThi81 = kVce<"thi", 4642, 81, Line>;

constexpr auto kScr4642PrinceSearchRiddle = Steps(
    SearchOpening(kMus<"06">, kLibrary, kPierreListens, 30, 30),
    They(kPierreCross),
    Page(kPierre, u"なんだよ、おまえ。", u"ぼくの書庫に何の用？"),
    They(kPierreSpeaks),
    Page(kPierre, u"……王子様のこと？", u"ああ、よくここで本を読んでたよ。"),
    He(kPierreListens, kEager),
    VoicePage(kThibault, kThi81<1>, u"本当ですかい！", u"どんな本を読んでおられやした？"),
    They(kPierreSmug),
    Page(kPierre, u"教えてあげてもいいけど……", u"ぼくのなぞなぞが解けたらね！"),
    He(kPierreListens),
    VoicePage(kThibault, kThi81<2>, u"な、なぞなぞ……？"),
    TimeSkip(10, kLibrary, kPierreListens, kListens),
    He(kPierreListens, kGrave),
    VoicePage(kThibault, kThi81<3>, u"……降参でさあ。", u"答えを教えてくだせえ。"),
    They(kPierrePouts),
    Page(kPierre, u"えー、もう？　つまんないの。", u"答えは『本』だよ。"),
    He(kPierreListens),
    VoicePage(kThibault, kThi81<4>, u"本……？"),
    They(kPierreSmug),
    Page(kPierre, u"王子様が教えてくれたなぞなぞだもん。", u"『開けば話すが、閉じれば黙る』ってね。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"008">), Wait(30, 30),
    Figure2(kAlone),
    VoicePage(kThibault, kThi81<5>, u"……王子様が、なぞなぞを。"),
    VoicePage(kThibault, kThi81<6>, u"開けば話すが、閉じれば黙る……。", u"本、か。"),
    VoicePage(kThibault, kThi81<7>, u"……この書庫のどこかに、", u"何か残しておられるのかもしれねえ。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(10, 10), Backdrop(kLibrary), Figure2(kAlone), Wait(10, 10),
    TextWindow(),
    VoicePage(kThibault, kThi81<8>, u"……この棚は、兵法の本か。"),
    VoicePage(kThibault, kThi81<9>, u"こっちは詩集……", u"王子様は詩なんざ読まれたかな。"),
    VoicePage(kThibault, kThi81<10>, u"字ばっかりで、目が回りそうだ。"),
    VoicePage(kThibault, kThi81<11>, u"……俺ぁ、本を読むのは", u"苦手なんだがなあ。"),
    VoicePage(kThibault, kThi81<12>, u"けど、王子様の手がかりだ。", u"泣き言は言ってらんねえ。"),
    VoicePage(kThibault, kThi81<13>, u"……もう、夜か。"),
    TimeSkip(30, kLibrary, kPierreListens, kListens),
    They(kPierreCross),
    Page(kPierre, u"まだいたの！？", u"もう夜だよ。"),
    He(kPierreListens),
    VoicePage(kThibault, kThi81<14>, u"へい、王子様の読んだ本を", u"探しておりやして。"),
    They(kPierrePouts),
    Page(kPierre, u"……しょうがないなあ。王子様がいつも", u"座ってたのは、あの窓の席だよ。"),
    He(kPierreListens, kCheerful),
    VoicePage(kThibault, kThi81<15>, u"ありがてえ！", u"恩に着やす、ピエール様！"),
    He(kPierreListens, kGrave),
    VoicePage(kThibault, kThi81<16>, u"……王子様は、あの席で", u"何を考えておられたんだか。"),
    They(kPierreSpeaks),
    Page(kPierre, u"知らないよ。", u"ぼく、もう寝るからね！"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"010">), Wait(30, 30),
    Figure2(kAloneEager),
    VoicePage(kThibault, kThi81<17>, u"……あの窓の席、か。"),
    Figure2(kAlone),
    VoicePage(kThibault, kThi81<18>, u"明日、もう一度来てみるとしよう。"),
    EndScene());

// ---------------------------------------------------------------- the book
template <int Line> constexpr const char16_t* kThi82 = kVce<"thi", 4642, 82, Line>;

constexpr auto kScr4642PrinceSearchSecretBook = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kLibrary), Figure2(kAlone), Wait(30, 30),
    TextWindow(),
    VoicePage(kThibault, kThi82<1>, u"……窓際の席の、この棚だな。"),
    VoicePage(kThibault, kThi82<2>, u"おっ、この本……", u"栞が挟まってる。"),
    Figure2(kAloneEager),
    VoicePage(kThibault, kThi82<3>, u"この栞、王子様のだ！", u"間違いねえ！"),
    Figure2(kAlone),
    VoicePage(kThibault, kThi82<4>, u"……何が書いてあるんだ。", u"読んでみるか。"),
    Figure2(kAloneSilent), Face(kNarrationFace),
    Page(kNarration, u"かつて、ある国の王子が", u"城を抜け出し、旅に出た。"),
    Page(kNarration, u"王子は、己が王の器であるかを", u"確かめたかったのである。"),
    Page(kNarration, u"身分を隠し、一人の旅人として", u"諸国を巡った。"),
    Page(kNarration, u"民の暮らしを知り、", u"剣を磨き、友を得た。"),
    Page(kNarration, u"やがて王子は、", u"国へ帰る日を心に決めた。"),
    ClearLayer(Layer::Face), Figure2(kAloneDown),
    VoicePage(kThibault, kThi82<5>, u"……こいつは、まるで……。"),
    Face(kNarrationFace), Figure2(kAloneSilent),
    Page(kNarration, u"だが、王子が帰るには", u"ひとつの条件があった。"),
    Page(kNarration, u"残された者たちの国が、", u"王子なしでも立っていられること。"),
    Page(kNarration, u"王子は遠くから、", u"その国を見守り続けた。"),
    Page(kNarration, u"いつか国が立派に立った時、", u"王子は帰ってくるのである。"),
    Figure2(kAloneDown),
    VoicePage(kThibault, kThi82<6>, u"……王子様は、", u"この本にご自分を重ねておられたのか。"),
    VoicePage(kThibault, kThi82<7>, u"ご自分で、城を出られたってのか……。"),
    Figure2(kAlone),
    VoicePage(kThibault, kThi82<8>, u"王子様は、生きておられる。"),
    VoicePage(kThibault, kThi82<10>, u"きっと、どこかで", u"この国を見ておられるんだ。"),
    VoicePage(kThibault, kThi82<9>, u"……探し出してみせやす、王子様。"),
    EndScene());

// ---------------------------------------------------------------- the chancellor
constexpr const char16_t* kChancellorListens = kCha<"ca030020">;
constexpr const char16_t* kChancellorSpeaks = kCha<"ca030021">;
constexpr const char16_t* kChancellorStern = kCha<"ca030421">;
constexpr const char16_t* kChancellorAlone = kCha<"ca030031">;
template <int Line> constexpr const char16_t* kGod10 = kVce<"god", 4642, 10, Line>;
template <int Line> constexpr const char16_t* kThi10 = kVce<"thi", 4642, 10, Line>;
template <int Line> constexpr const char16_t* kGod11 = kVce<"god", 4642, 11, Line>;
template <int Line> constexpr const char16_t* kThi11 = kVce<"thi", 4642, 11, Line>;
constexpr const char16_t* kChancellorHall = kBac<"ha110000">;

constexpr auto kScr4642PrinceSearchChancellor1 = Steps(
    SearchOpening(kMus<"03">, kChancellorHall, kChancellorListens, 20, 30),
    They(kChancellorSpeaks),
    VoicePage(kGodefroy, kGod10<1>, u"ほう、王子の護衛だった男か。", u"わしに何の用だ。"),
    He(kChancellorListens),
    VoicePage(kThibault, kThi10<1>, u"宰相閣下に、王子様のことを", u"お聞きしたくて参りやした。"),
    They(kChancellorStern),
    VoicePage(kGodefroy, kGod10<2>, u"王子のこと、だと？", u"今さら何を聞くことがある。"),
    He(kChancellorListens),
    VoicePage(kThibault, kThi10<2>, u"王子様がいなくなる前、閣下と", u"何かお話しになってやせんでしたか。"),
    They(kChancellorSpeaks),
    VoicePage(kGodefroy, kGod10<3>, u"……ふん。", u"あの若造とは、よく口論をしたものだ。"),
    VoicePage(kGodefroy, kGod10<4>, u"国の行く末について、", u"青臭い理想ばかり並べおってな。"),
    He(kChancellorListens),
    VoicePage(kThibault, kThi10<3>, u"王子様は、閣下のことを", u"頼りにしておられやした。"),
    They(kChancellorStern),
    VoicePage(kGodefroy, kGod10<5>, u"頼りに？　笑わせるな。", u"わしを煙たがっておったわ。"),
    He(kChancellorListens, kGrave),
    VoicePage(kThibault, kThi10<4>, u"……それでも、でさあ。"),
    They(kChancellorSpeaks),
    VoicePage(kGodefroy, kGod10<6>, u"……。"),
    VoicePage(kGodefroy, kGod10<7>, u"……消える前の晩、", u"あやつはわしの屋敷に来おった。"),
    He(kChancellorListens, kEager),
    VoicePage(kThibault, kThi10<5>, u"本当ですかい！？"),
    They(kChancellorSpeaks),
    VoicePage(kGodefroy, kGod10<8>, u"国を頼む、とだけ言いおった。", u"このわしにだぞ。"),
    He(kChancellorListens, kGrave),
    VoicePage(kThibault, kThi10<6>, u"国を……頼む……。"),
    They(kChancellorSpeaks),
    VoicePage(kGodefroy, kGod10<9>, u"わしはてっきり、", u"王位を譲るという意味かと思うた。"),
    VoicePage(kGodefroy, kGod10<10>, u"だが翌朝、あやつは消えた。", u"わしに何も残さずにな。"),
    He(kChancellorListens),
    VoicePage(kThibault, kThi10<7>, u"……閣下は、王子様の行き先を", u"ご存じなんですかい。"),
    They(kChancellorStern),
    VoicePage(kGodefroy, kGod10<11>, u"知っておれば、", u"とうに連れ戻しておるわ。"),
    He(kChancellorListens, kGrave),
    VoicePage(kThibault, kThi10<8>, u"……。"),
    They(kChancellorSpeaks),
    VoicePage(kGodefroy, kGod10<12>, u"護衛よ。", u"お前は、あやつを見つけてどうする。"),
    VoicePage(kGodefroy, kGod10<13>, u"あやつが帰れば、", u"玉座は姫ではなくあやつのものだ。"),
    He(kChancellorListens),
    VoicePage(kThibault, kThi10<9>, u"そんなことは、どうでもいいんでさあ。", u"俺は、王子様にもう一度会いてえだけだ。"),
    They(kChancellorStern),
    VoicePage(kGodefroy, kGod10<14>, u"……ふん、単純な男よ。"),
    He(kChancellorListens, kCheerful),
    VoicePage(kThibault, kThi10<10>, u"よく言われやす。"),
    They(kChancellorSpeaks),
    VoicePage(kGodefroy, kGod10<15>, u"……もう行け。", u"わしは忙しい。"),
    VoicePage(kGodefroy, kGod10<16>, u"……次に来る時は、", u"もう少しましな酒でも持ってこい。"),
    He(kChancellorListens, kCheerful),
    VoicePage(kThibault, kThi10<11>, u"へい！", u"ありがとうごぜえやした、閣下！"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 30),
    Figure1(kChancellorAlone),
    VoicePage(kGodefroy, kGod10<17>, u"……国を頼む、か。", u"馬鹿者めが。"),
    EndScene());

constexpr auto kScr4642PrinceSearchChancellor2 = Steps(
    SearchOpening(kMus<"03">, kChancellorHall, kChancellorListens, 20, 30),
    He(kChancellorListens),
    VoicePage(kThibault, kThi11<1>, u"閣下、また参りやした。"),
    They(kChancellorStern),
    VoicePage(kGodefroy, kGod11<1>, u"またお前か。", u"酒は持ってきたのだろうな。"),
    He(kChancellorListens, kCheerful),
    VoicePage(kThibault, kThi11<2>, u"へい、この通り。"),
    They(kChancellorSpeaks),
    VoicePage(kGodefroy, kGod11<2>, u"……ふん、まあよい。", u"座れ。"),
    He(kChancellorListens),
    VoicePage(kThibault, kThi11<3>, u"今日は、王子様が消えた晩のことを", u"もう少しお聞きしてえんで。"),
    They(kChancellorSpeaks),
    VoicePage(kGodefroy, kGod11<3>, u"あの晩、あやつは", u"ひとつ、わしに頼みごとをしていった。"),
    VoicePage(kGodefroy, kGod11<4>, u"妹を……姫を、", u"見守ってやってくれとな。"),
    He(kChancellorListens, kGrave),
    VoicePage(kThibault, kThi11<4>, u"姫様を……。"),
    They(kChancellorStern),
    VoicePage(kGodefroy, kGod11<5>, u"わしは、断った。"),
    He(kChancellorListens, kGrave),
    Page(kThibault, u"……。"),
    They(kChancellorStern),
    VoicePage(kGodefroy, kGod11<6>, u"わしには、わしの考えがある。", u"あやつの頼みなど聞けるものか。"),
    He(kChancellorListens),
    VoicePage(kThibault, kThi11<5>, u"……それでも閣下は、", u"王子様のお言葉を覚えておられた。"),
    They(kChancellorStern),
    VoicePage(kGodefroy, kGod11<7>, u"……黙れ。"),
    They(kChancellorSpeaks),
    VoicePage(kGodefroy, kGod11<8>, u"あやつは、姫が王になれる器かどうか", u"見極めたかったのやもしれぬ。"),
    VoicePage(kGodefroy, kGod11<9>, u"……今の姫を見れば、", u"あやつも少しは安心するであろうよ。"),
    He(kChancellorListens, kCheerful),
    VoicePage(kThibault, kThi11<6>, u"閣下……。", u"ありがとうごぜえやす。"),
    EndScene());

// ---------------------------------------------------------------- the black noble
constexpr const char16_t* kRaoulListens = kCha<"ca050020">;
constexpr const char16_t* kRaoulSpeaks = kCha<"ca050021">;
constexpr const char16_t* kManorMaidFace = kCha<"ce280001">;
template <int Line> constexpr const char16_t* kRao21 = kVce<"rao", 4642, 21, Line>;
template <int Line> constexpr const char16_t* kThi21 = kVce<"thi", 4642, 21, Line>;
constexpr const char16_t* kSongMask = kTrs<"6">;

// A verse of the song: three narration pages that grow by a line and go on
// by themselves, the third held longer.
constexpr auto Verse(const char16_t* line1, const char16_t* line2, const char16_t* line3)
{
    return Steps(Say(kNarration, line1), Wait(10, 20), Say(kNarration, line1, line2), Wait(10, 20),
        Say(kNarration, line1, line2, line3), Wait(10, 30));
}

constexpr auto kScr4642PrinceSearchBlackNoble = Steps(
    Music(0, kMus<"13">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha010000">), Sound(kSnd<"009">),
    Wait(10, 30),
    FadeOutScene(), Pause(10),
    Figure2(kAlone), Wait(30, 30),
    // The black noble's lady's maid fetches him.
    TextWindow(),
    Figure2(kAloneSilent), Face(kManorMaidFace),
    Page(kManorMaid, u"……黒曜城へようこそ、騎士様。", u"旦那様がお待ちでございます。"),
    Figure2(kAlone), Face(nullptr),
    VoicePage(kThibault, kThi21<1>, u"……お、おう。", u"話が早えな。"),
    Figure2(kAloneSilent), Face(kManorMaidFace),
    Page(kManorMaid, u"旦那様は、あなた様が来られることを", u"ご存じでした。"),
    Page(kManorMaid, u"どうぞ、こちらへ。", u"足元にお気をつけくださいませ。"),
    Figure2(kAlone), Face(nullptr),
    VoicePage(kThibault, kThi21<2>, u"……気味の悪い城だぜ。"),
    // A song in the castle.
    ClearScreen(), Backdrop(kBac<"ha002000">), Wait(30, 30, kSongMask),
    TextWindow(), Face(kNarrationFace),
    Verse(u"夜の城に、歌が流れる", u"主なき玉座を、月が照らす", u"帰らぬ人を、待ちわびて"),
    Backdrop(kBac<"ha122000">), Wait(30, 30, kSongMask),
    Verse(u"旅の王子は、どこへ行く", u"剣を携え、名を捨てて", u"残した国を、遠く見る"),
    Backdrop(kBac<"ha112000">), Wait(30, 30, kSongMask),
    Verse(u"夜が明ければ、王子は帰る", u"花咲く国に、笑顔を連れて", u"その日を待つは、夜の王"),
    ClearScreen(), Backdrop(kBac<"ha212000">), Figure1(kRaoulListens), Figure2(kListens), Wait(10, 10),
    TextWindow(),
    They(kRaoulSpeaks),
    VoicePage(kRaoul, kRao21<1>, u"……よく来たな、王子の護衛よ。"),
    VoicePage(kRaoul, kRao21<2>, u"あの歌を聞いたか。", u"この城の者は、皆あの歌を知っている。"),
    He(kRaoulListens),
    VoicePage(kThibault, kThi21<3>, u"……あの歌は、王子様のことですかい。"),
    They(kRaoulSpeaks),
    VoicePage(kRaoul, kRao21<3>, u"そうだ。", u"かつて、この城に一人の若者が来た。"),
    VoicePage(kRaoul, kRao21<4>, u"名も身分も明かさず、", u"ただ剣の腕を磨きたいと言った。"),
    VoicePage(kRaoul, kRao21<5>, u"私は、その若者を気に入った。", u"夜ごと、剣を交えたものだ。"),
    He(kRaoulListens, kEager),
    VoicePage(kThibault, kThi21<4>, u"王子様が……", u"黒貴族と剣を……！？"),
    They(kRaoulSpeaks),
    VoicePage(kRaoul, kRao21<6>, u"驚くことはあるまい。", u"あの若者は、強さに飢えていた。"),
    VoicePage(kRaoul, kRao21<7>, u"国を背負う者の強さにな。"),
    VoicePage(kRaoul, kRao21<8>, u"やがて若者は、", u"自らの素性を明かした。"),
    VoicePage(kRaoul, kRao21<9>, u"そして言った。", u"いずれ妹が国を治める日が来ると。"),
    VoicePage(kRaoul, kRao21<10>, u"その日まで、", u"自分は表に出てはならぬと。"),
    He(kRaoulListens, kGrave),
    VoicePage(kThibault, kThi21<5>, u"……どうして、そんなことを。"),
    They(kRaoulSpeaks),
    VoicePage(kRaoul, kRao21<11>, u"王子が国にいれば、", u"諸侯は王子を担ぎ上げる。"),
    VoicePage(kRaoul, kRao21<12>, u"だが王子は、", u"妹こそ王の器だと信じていた。"),
    VoicePage(kRaoul, kRao21<13>, u"だから、姿を消したのだ。", u"妹が自らの力で立つためにな。"),
    VoicePage(kRaoul, kRao21<14>, u"……愚かな男だ。", u"だが、嫌いではない。"),
    VoicePage(kRaoul, kRao21<15>, u"若者は、やがてこの城を去った。"),
    VoicePage(kRaoul, kRao21<16>, u"行き先は、私も知らぬ。", u"……だが、生きてはいよう。"),
    He(kRaoulListens, kGrave),
    VoicePage(kThibault, kThi21<6>, u"……生きておられる。", u"それだけで、十分でさあ。"),
    They(kRaoulSpeaks),
    VoicePage(kRaoul, kRao21<17>, u"ふん。欲のない男だ。"),
    VoicePage(kRaoul, kRao21<18>, u"護衛よ。", u"王子を見つけたら、伝えるがいい。"),
    VoicePage(kRaoul, kRao21<19>, u"剣の決着は、まだついておらぬとな。"),
    VoicePage(kRaoul, kRao21<20>, u"……さあ、帰れ。", u"夜が明ける前に。"),
    VoicePage(kRaoul, kRao21<21>, u"この城は、人の長居する場所ではない。"),
    EndScene());

// ---------------------------------------------------------------- the bishop
constexpr const char16_t* kBishopListens = kCha<"ca040020">;
constexpr const char16_t* kBishopSpeaks = kCha<"ca040021">;
template <int Line> constexpr const char16_t* kCel31 = kVce<"cel", 4642, 31, Line>;
template <int Line> constexpr const char16_t* kThi31 = kVce<"thi", 4642, 31, Line>;

constexpr auto kScr4642PrinceSearchBishop = Steps(
    SearchOpening(kMus<"11">, kBac<"ha140000">, kBishopListens, 20, 30),
    He(kBishopListens),
    VoicePage(kThibault, kThi31<1>, u"司教様、お忙しいところ", u"すいやせん。"),
    They(kBishopSpeaks),
    VoicePage(kBishop, kCel31<1>, u"ティボー殿。", u"王子殿下のことですね。"),
    VoicePage(kBishop, kCel31<2>, u"お話しすべき時が来たようです。", u"こちらへどうぞ。"),
    He(kBishopListens),
    VoicePage(kThibault, kThi31<2>, u"……へい。"),
    They(kBishopSpeaks),
    VoicePage(kBishop, kCel31<3>, u"ここから先は、", u"協会の者しか知らぬ場所です。"),
    Backdrop(kBac<"ha351000">), Wait(30, 30, kTrs<"8">),
    VoicePage(kBishop, kCel31<4>, u"ここは、協会の記録を収めた部屋です。"),
    He(kBishopListens),
    VoicePage(kThibault, kThi31<3>, u"……すげえ数の本だ。"),
    They(kBishopSpeaks),
    VoicePage(kBishop, kCel31<5>, u"王子殿下は、姿を消される前の晩、", u"私のもとを訪ねてこられました。"),
    He(kBishopListens, kEager),
    VoicePage(kThibault, kThi31<4>, u"司教様のところにも……！"),
    They(kBishopSpeaks),
    VoicePage(kBishop, kCel31<6>, u"殿下は、協会の巡礼者として", u"旅に出たいとおっしゃった。"),
    VoicePage(kBishop, kCel31<7>, u"名を捨て、身分を捨て、", u"一人の旅人として。"),
    He(kBishopListens),
    VoicePage(kThibault, kThi31<5>, u"……それで、司教様は。"),
    They(kBishopSpeaks),
    VoicePage(kBishop, kCel31<8>, u"お引き受けしました。", u"殿下のお覚悟は、本物でしたから。"),
    He(kBishopListens, kGrave),
    VoicePage(kThibault, kThi31<6>, u"なんで……", u"なんで俺に黙って……！"),
    They(kBishopSpeaks),
    VoicePage(kBishop, kCel31<9>, u"殿下は、あなたのことを", u"誰よりも案じておられました。"),
    VoicePage(kBishop, kCel31<10>, u"あなたに話せば、", u"必ずついてくるだろうと。"),
    He(kBishopListens, kEager),
    VoicePage(kThibault, kThi31<7>, u"当たりめえだ！", u"俺は王子様の護衛なんだ！"),
    They(kBishopSpeaks),
    VoicePage(kBishop, kCel31<11>, u"だからこそ、です。"),
    VoicePage(kBishop, kCel31<12>, u"殿下は、あなたに", u"妹君を守ってほしかったのです。"),
    He(kBishopListens, kGrave),
    VoicePage(kThibault, kThi31<8>, u"姫様を……。"),
    VoicePage(kThibault, kThi31<9>, u"……俺が姫様の騎士になることまで、", u"お見通しだったってのか。"),
    They(kBishopSpeaks),
    VoicePage(kBishop, kCel31<13>, u"さあ、それは。", u"ですが、殿下は信じておられた。"),
    VoicePage(kBishop, kCel31<14>, u"あなたなら、", u"必ず妹君のもとへ行くと。"),
    He(kBishopListens),
    VoicePage(kThibault, kThi31<10>, u"……王子様は、今どこに。"),
    They(kBishopSpeaks),
    VoicePage(kBishop, kCel31<15>, u"巡礼の道は、遠く南へ続いております。", u"それより先は、私にもわかりません。"),
    He(kBishopListens, kGrave),
    VoicePage(kThibault, kThi31<11>, u"……そうですかい。"),
    They(kBishopSpeaks),
    VoicePage(kBishop, kCel31<16>, u"ただ、殿下は生きておられます。", u"先月、南の協会の館から便りがありました。"),
    He(kBishopListens, kEager),
    VoicePage(kThibault, kThi31<12>, u"本当ですかい！？"),
    He(kBishopListens, kGrave),
    VoicePage(kThibault, kThi31<13>, u"王子様……", u"よかった……本当に、よかった……。"),
    They(kBishopSpeaks),
    VoicePage(kBishop, kCel31<17>, u"殿下は、試練が終わるまで", u"戻らぬおつもりです。"),
    He(kBishopListens),
    VoicePage(kThibault, kThi31<14>, u"……わかりやした。"),
    They(kBishopSpeaks),
    VoicePage(kBishop, kCel31<18>, u"ティボー殿。", u"あなたは、どうなさいますか。"),
    He(kBishopListens, kCheerful),
    VoicePage(kThibault, kThi31<15>, u"決まってまさあ。王子様のお望み通り、", u"姫様をお守りしやす。"),
    HideTextWindow(), ClearScreen(), Backdrop(kBac<"ha030000">), Figure2(kAlone), Wait(0, 10),
    TextWindow(),
    VoicePage(kThibault, kThi31<16>, u"王子様……", u"姫様のことは、俺に任せてくだせえ。"),
    EndScene());

constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr4642PrinceSearchGeneral", &Scr4642PrinceSearchGeneral),
    Scene<kScr4642PrinceSearchRiddle>(u"Scr4642PrinceSearchRiddle"),
    // The name the rules and the gallery give lord 12's chapter.
    Scene<kScr4642PrinceSearchRiddle>(u"Scr4642PrinceSearchUnknown"),
    Scene<kScr4642PrinceSearchSecretBook>(u"Scr4642PrinceSearchSecretBook"),
    Scene<kScr4642PrinceSearchChancellor1>(u"Scr4642PrinceSearchChancellor1"),
    Scene<kScr4642PrinceSearchChancellor2>(u"Scr4642PrinceSearchChancellor2"),
    Scene<kScr4642PrinceSearchBlackNoble>(u"Scr4642PrinceSearchBlackNoble"),
    Scene<kScr4642PrinceSearchBishop>(u"Scr4642PrinceSearchBishop"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight27SearchScenes()
{
    return kScenes;
}

} // namespace GTav
