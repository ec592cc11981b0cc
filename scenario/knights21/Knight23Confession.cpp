// Knight 23, Roland: his past catches up. The maid slaps him for the night
// he stayed away and tells him that small ladies have hearts too; he
// confesses that the barmaid is the wife who deceived him and whom he let go
// into exile, and asks leave to hunt her down (the princess and he grow
// closer outside a replay); the enchantress slips past the gate guards; or,
// left to himself, he drives her off without the princess and shares a drink
// with the regent. When the turn-end rules find him murdered, the regent
// brings his last letter: read or kept it is the princess's, thrown away it
// comforts the capital; either way Roland leaves play.
#include "scenario/cast/Cast.h"
#include "scenario/knights21/Knight23Scenes.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Knight23;

// clang-format off
constexpr const char16_t* kCorridor = kBac<"ha020000">;
// Backdrop for the news scene. It is set when the scene opens and set again when the Read branch
// returns from the letter, because that branch had switched to kPrivateRoom.
constexpr const char16_t* kOffice = kBac<"ha080000">;
// Only the unvoiced slap scene uses this backdrop. The slap overlay below is drawn over it rather
// than replacing it.
constexpr const char16_t* kSittingRoom = kBac<"ha081000">;
// Shown only while the letter is voiced in the Read branch. Both figure layers are cleared just
// before it is set, so the branch must place the maid and regent again when it goes back to
// kOffice.
constexpr const char16_t* kPrivateRoom = kBac<"ha082000">;
// The gate scene reaches this backdrop through ClearScreen and kPlainDark. The confession uses the
// same dark-frame step each time it changes setting.
constexpr const char16_t* kCastleGate = kBac<"ha090000">;
// The only backdrop of the settling scene. It is set once, before Roland's first figure is placed.
constexpr const char16_t* kNightGate = kBac<"ha091000">;
// Second flashback setting in the confession. It is shown after the ballroom and before the
// flashback drops to kPlainDark for the lines about the spy.
constexpr const char16_t* kPalaceOfOld = kBac<"ha102000">;
// First flashback setting in the confession. It is reached after Music(30, nullptr) and a cut
// through kPlainDark, and it is the step that starts the new track with Music(0, ...).
constexpr const char16_t* kBallroomOfOld = kBac<"ha172000">;
// The confession comes here twice: after the exchange at the door, and again when the flashback
// ends and its face layer is cleared. Both figures are placed again each time, since ClearScreen
// preceded both visits.
constexpr const char16_t* kBalcony = kBac<"ha280000">;
// Opening backdrop of the confession. It pairs with the Near maid figures, which only that scene
// uses.
constexpr const char16_t* kPrincessDoor = kBac<"ha300000">;
// Passed to Overlay, not Backdrop, so it sits over kSittingRoom. The sound and Wait(20, 20) that
// follow run before Figure2 switches to kRolandStung.
constexpr const char16_t* kSlap = kBac<"hb030001">;

// Roland's figure codes. Stage usually pairs a speaking variant for whoever talks next with a
// still one for the listener; for example, Stage(kMaidNearSays, kRolandStill) comes before a maid
// line and Stage(kMaidNear, kRolandSays) before a Roland line.
constexpr const char16_t* kRolandStill = PathByCode<Cast::kRoland, 1020>();
// Put on Figure2 directly, without Stage, where only Roland's pose changes, as in his greeting on
// the balcony and after the choice labels.
constexpr const char16_t* kRolandSays = PathByCode<Cast::kRoland, 1021>();
// kRolandAt and kRolandAtSays serve the slap and settling scenes. In the settling scene Roland
// holds Figure1, so every Stage call there names him first and the regent second.
constexpr const char16_t* kRolandAt = PathByCode<Cast::kRoland, 1040>();
constexpr const char16_t* kRolandAtSays = PathByCode<Cast::kRoland, 1041>();
// Used in the Face branch after the maid tells him to come near, and on Figure1 partway through
// the voiced letter.
constexpr const char16_t* kRolandClose = PathByCode<Cast::kRoland, 1011>();
// Appears at two confession lines, each time through Stage with kMaidNear in the first slot.
constexpr const char16_t* kRolandGrave = PathByCode<Cast::kRoland, 1121>();
// Used once, in the settling scene; Figure1(kRolandAtSays) replaces it two lines later.
constexpr const char16_t* kRolandWry = PathByCode<Cast::kRoland, 1141>();
// kRolandTaken and kRolandTakenSays appear only in the Observe and Uneasy branches of the second
// choice, where Stage swaps between them as he and the maid trade lines.
constexpr const char16_t* kRolandTaken = PathByCode<Cast::kRoland, 1221>();
constexpr const char16_t* kRolandTakenSays = PathByCode<Cast::kRoland, 1231>();
// Appears only once, right after the slap overlay. Figure2(kRolandAtSays) restores his earlier
// figure after the next three Plain lines.
constexpr const char16_t* kRolandStung = PathByCode<Cast::kRoland, 1241>();
// Set before his repeated line in all three branches of the second choice. All three branches
// therefore reach Label(Confess::Told) with the same pose, which that label then changes to
// kRolandSays.
constexpr const char16_t* kRolandSombre = PathByCode<Cast::kRoland, 1421>();
// Used for his monologue after the maid leaves the door, after his recoil in the Face branch, and
// throughout the gate scene.
constexpr const char16_t* kRolandAside = PathByCode<Cast::kRoland, 1431>();
// Used only in the settling scene, for one reply.
constexpr const char16_t* kRolandDown = PathByCode<Cast::kRoland, 1441>();
// kMaidStill, kMaidCross and kMaidSad belong to the slap and news scenes. The Near set below is
// used only by the confession.
constexpr const char16_t* kMaidStill = PathByCode<Cast::kMaid, 20>();
constexpr const char16_t* kMaidCross = PathByCode<Cast::kMaid, 221>();
constexpr const char16_t* kMaidSad = PathByCode<Cast::kMaid, 421>();
constexpr const char16_t* kMaidAsideSays = PathByCode<Cast::kMaid, 31>();
constexpr const char16_t* kMaidNear = PathByCode<Cast::kMaid, 40>();
constexpr const char16_t* kMaidNearSays = PathByCode<Cast::kMaid, 41>();
// kMaidNearTeases is set at the start of the confession and in the Observe branch.
constexpr const char16_t* kMaidNearTeases = PathByCode<Cast::kMaid, 141>();
constexpr const char16_t* kMaidNearCross = PathByCode<Cast::kMaid, 241>();
// kMaidNearSad appears in the flashback aftermath and around the exile lines, always placed
// through Stage or Figure1.
constexpr const char16_t* kMaidNearSad = PathByCode<Cast::kMaid, 441>();
// kRegentStill and kRegentSays serve the gate and settling scenes. The regent holds Figure1 at the
// gate, but the second Stage slot in the settling scene, because Roland holds the first there.
constexpr const char16_t* kRegentStill = PathByCode<Cast::kRegent, 20>();
constexpr const char16_t* kRegentSays = PathByCode<Cast::kRegent, 21>();
// The By variants belong only to the news scene, where the regent holds Figure2 beside the maid.
// kRegentByGrave appears only in the ThrowAway branch.
constexpr const char16_t* kRegentBy = PathByCode<Cast::kRegent, 40>();
constexpr const char16_t* kRegentBySays = PathByCode<Cast::kRegent, 41>();
constexpr const char16_t* kRegentByGrave = PathByCode<Cast::kRegent, 241>();
constexpr const char16_t* kRegentByGrieves = PathByCode<Cast::kRegent, 441>();
// Used once, in the gate scene, for the regent's two lines after Roland describes the woman.
constexpr const char16_t* kRegentTroubled = PathByCode<Cast::kRegent, 421>();
// Serves both as the face in WindowWithFace while the letter is voiced and as the picture passed
// to GoodsNotice. The Read and Later branches therefore show the same face when the letter is
// granted.
constexpr const char16_t* kLetterFace = PathByCode<Cast::kSister37, 1>();
// The two gatekeeper faces go on the Face layer before each of their unvoiced lines.
// ClearLayer(Layer::Face) removes them before Roland's voiced replies, and ClearScreen drops the
// last one.
constexpr const char16_t* kGateGuardFace = PathByCode<Cast::kGatekeeper, 1>();
constexpr const char16_t* kOldGuardFace = PathByCode<Cast::kSeniorGatekeeper, 1>();

// Each alias fixes the shared arguments and leaves only the line number, so R50<3> and M50<3> pass
// the same 4252, 50, 3 to the Roland and maid helpers. The 4252/50 sets feed the confession,
// 4252/55 the news scene and 4242/50 the gate scene. Numbering restarts per speaker, so R50 runs
// to 57 while M50 runs to 33.
template <int Line> constexpr const char16_t* R50 = kVce<"rol", 4252, 50, Line>;
template <int Line> constexpr const char16_t* M50 = kMaiVce<4252, 50, Line>;
template <int Line> constexpr const char16_t* R55 = kVce<"rol", 4252, 55, Line>;
template <int Line> constexpr const char16_t* M55 = kMaiVce<4252, 55, Line>;
// G55 lines are not used in order. The Read branch ends with G55<11>, and G55<9> is used in both
// ThrowAway and Later, so those two branches play the same clip for the same text.
template <int Line> constexpr const char16_t* G55 = kRegVce<4252, 55, Line>;
template <int Line> constexpr const char16_t* RGate = kVce<"rol", 4242, 50, Line>;
template <int Line> constexpr const char16_t* GGate = kRegVce<4242, 50, Line>;

// One value per SceneOpening call: the slap scene here, then the confession, news, gate and
// settling scenes below. No two scenes share a value. The aliased entries in kScenes reuse a
// sequence and so reuse its value.
constexpr int kScoldedSeen = 309;
constexpr int kConfessionSeen = 414;
constexpr int kAssassinationSeen = 222;
constexpr int kGateSeen = 415;
constexpr int kOldScoresSeen = 224;
// Goods id passed to GoodsNotice at Letter::Gift. Read jumps there and Later falls through into
// it, while ThrowAway jumps past it.
constexpr int kLastLetter = 1297;
// Added through AddHomeAreaValue0 only in the ThrowAway branch. Any run of the news scene thus
// grants at most one of this value and the kLastLetter goods, never both.
constexpr int kComfortedCapital = 100;
// Set on kUnit at Letter::Departs together with VarExit23 = 1. Each of the three choice branches
// reaches that label, and so does the fallback Goto after Branch.
constexpr int kOutOfPlay = 2;

// The maid's slap (unvoiced; no face beside the text).
constexpr auto kScr42xxAutoStoryPiece1 = Steps(
    SceneOpening(kScoldedSeen), Music(30, kMus<"06">), Backdrop(kSittingRoom), Figure1(kMaidCross),
    Figure2(kRolandAtSays), Wait(30, 30),
    TextWindow(),
    Plain(Cast::kRoland.plate, u"侍女殿、姫様にお目通りを。", u"昨夜のことを、お詫びせねばなりません。"),
    Plain(Cast::kMaid.plate, u"姫様は、お部屋にお籠もりです。", u"どなたにもお会いになりません。", u"……ロラン様には、とりわけ。"),
    Plain(Cast::kRoland.plate, u"侍女殿、頼む。"),
    Plain(Cast::kMaid.plate, u"……ロラン様、お覚悟を。"),
    Overlay(kSlap), Sound(kSnd<"056">), Wait(20, 20),
    Figure2(kRolandStung),
    Plain(Cast::kRoland.plate, u"……っ。"),
    Plain(Cast::kRoland.plate, u"……侍女殿に殴られるとは、", u"思いませんでした。", u"いや、当然の報いですな。"),
    Plain(Cast::kMaid.plate, u"姫様は、一晩じゅう泣いておいででした。", u"ロラン様が、ほかの女の方と", u"ご一緒だったと聞いて。"),
    Figure2(kRolandAtSays),
    Plain(Cast::kRoland.plate, u"……姫様が、泣いて？", u"俺のことで、ですか。"),
    Plain(Cast::kMaid.plate, u"ほかに、どなたのことで泣くのです。", u"姫様は、ロラン様をお慕いしているのです。", u"それがおわかりになりませんの？"),
    Plain(Cast::kRoland.plate, u"お慕い、と言っても……。", u"姫様は、まだ子供です。", u"俺のような男を、本気で……。"),
    Plain(Cast::kMaid.plate, u"子供だろうと、姫様は女の子です。", u"小さくても、女には心があるのですよ。", u"やきもちも焼けば、傷つきもいたします。"),
    Plain(Cast::kRoland.plate, u"……。"),
    Plain(Cast::kRoland.plate, u"……侍女殿の言う通りだ。", u"俺は、姫様を見くびっていた。"),
    Plain(Cast::kRoland.plate, u"ご婦人が苦手だなどと言って、", u"逃げていただけかもしれません。"),
    Plain(Cast::kMaid.plate, u"わかっていただければ、よろしいのです。", u"姫様には、わたくしからお伝えします。", u"今夜は、もうお休みくださいまし。"),
    Plain(Cast::kMaid.plate, u"ですが、あの女の方のことは、", u"いずれ姫様にきちんとお話しください。", u"それが、ロラン様のお務めです。"),
    Plain(Cast::kRoland.plate, u"……ああ、約束しよう。"),
    Plain(Cast::kRoland.plate, u"ただ、少しだけ時をください。", u"あの女とのことは、俺が", u"けりをつけねばならんのです。"),
    ClearLayer(Layer::Figure2), HideTextWindow(), Sound(kSnd<"012">), Wait(10, 10),
    TextWindow(), Figure1(kMaidCross),
    Plain(Cast::kMaid.plate, u"ロラン様！", u"……お一人で、無茶はなさいませんように。"),
    Face(kRolandFace), Figure1(kMaidStill),
    Plain(Cast::kRoland.plate, u"心配は無用です、侍女殿。", u"これでも、昔は近衛でしたからね。", u"女一人に、後れは取りません。"),
    Plain(Cast::kRoland.plate, u"それより、姫様をお頼みします。", u"今夜は、お一人にしないでください。", u"……平手の礼は、いずれまた。"),
    HideTextWindow(), Sound(kSnd<"013">), Wait(10, 10),
    TextWindow(), Figure1(kMaidCross),
    Plain(Cast::kMaid.plate, u"……平手の礼だなんて。", u"本当に、仕方のない方ですわ。"),
    EndScene());

// His confession.
enum class Confess { Sorry = 1, Explain, Thanks, Different, Observe, Face, Uneasy, Told, Pity, Scar, Unforgivable,
    // Values count from 1 in declaration order, so Sorry = 1, Explain = 2, Thanks = 3, and so on
    // up to Closer = 13. Exile is the join label after the third choice. Closer is never used as a
    // Label here; it is only passed to CloserBothWays at the end of the scene.
    Exile, Closer };

// Three choice points share one shape. Choose lists three options, Branch lists their labels in
// the same order, and a Goto to the join label follows, so if Branch does not jump, none of the
// option bodies run. The first two bodies end with a Goto to the join. The third needs none,
// because its join label comes right after it: Thanks is followed by Different, Uneasy by Told,
// and Unforgivable by Exile. Music stops twice before revelations; the second time, Music(0, ...)
// then brings back the track the scene opened with.
constexpr auto kScr4200MenHaveHistories = Steps(
    SceneOpening(kConfessionSeen), Music(30, kMus<"03">), Backdrop(kPrincessDoor), Figure1(kMaidNear),
    Figure2(kRolandStill), Wait(10, 10),
    TextWindow(),
    Stage(kMaidNearSays, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<1>, u"あら、ロラン様。こんな所で、", u"何をなさっているのです？"),
    Stage(kMaidNear, kRolandSays),
    Voiced(Cast::kRoland.plate, R50<1>, u"侍女殿……。いや、その。"),
    Stage(kMaidNearTeases, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<2>, u"姫様のお部屋の前を、さっきから", u"行ったり来たりなさって。"),
    Stage(kMaidNear, kRolandSays),
    Voiced(Cast::kRoland.plate, R50<2>, u"……見ておられましたか。"),
    Stage(kMaidNearSays, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<3>, u"ええ、しっかりと。"),
    Voiced(Cast::kMaid.plate, M50<4>, u"姫様にお会いになりたいのでしたら、", u"わたくしがお取り次ぎいたしますわ。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"008">), Transition(20), Pause(30), Pause(30),
    Figure2(kRolandAside),
    Voiced(Cast::kRoland.plate, R50<3>, u"……さて。", u"どう切り出したものか。"),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 20), Backdrop(kBalcony), Figure1(kMaidNear), Figure2(kRolandStill),
    Wait(10, 10),
    WindowWithFace(), Figure2(kRolandSays),
    Voiced(Cast::kRoland.plate, R50<4>, u"姫様。ロラン、参上いたしました。"),
    Figure2(kRolandStill), ChoicePrompt(),
    Choose(u"scr/4200.txt(7192)", u"この間は、ごめんなさい", u"あの女の人のこと、説明して", u"来てくれてありがとう"),
    Branch(Confess::Sorry, Confess::Explain, Confess::Thanks), Goto(Confess::Different),
    Label(Confess::Sorry), Speaks<Cast::kPrincess>(u"この間は、ごめんなさい"),
    Stage(kMaidNearSays, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<5>, u"まあ、姫様がお謝りになることは", u"ございませんのに。"),
    Voiced(Cast::kMaid.plate, M50<6>, u"悪いのは、ロラン様のほうですわ。"),
    Stage(kMaidNear, kRolandSays),
    Voiced(Cast::kRoland.plate, R50<5>, u"……侍女殿の言う通りです。", u"姫様が謝られることは、何もありません。"),
    Goto(Confess::Different),
    Label(Confess::Explain), Speaks<Cast::kPrincess>(u"あの女の人のこと、", u"ちゃんと説明して。"),
    Stage(kMaidNearSays, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<7>, u"そうですわ。今日こそ、", u"はっきりさせていただきます。"),
    Stage(kMaidNear, kRolandSays),
    Voiced(Cast::kRoland.plate, R50<6>, u"……ええ。", u"そのつもりで参りました。"),
    Goto(Confess::Different),
    Label(Confess::Thanks), Speaks<Cast::kPrincess>(u"来てくれて、ありがとう。"),
    Stage(kMaidNear, kRolandSays),
    Voiced(Cast::kRoland.plate, R50<7>, u"礼を言われることなど、何も。", u"……ですが、お会いくださって安堵しました。"),
    Label(Confess::Different),
    Stage(kMaidNearSays, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<8>, u"……ロラン様、今日は", u"なんだかいつもと違いますわね。"),
    Stage(kMaidNear, kRolandSays),
    Voiced(Cast::kRoland.plate, R50<8>, u"そう見えますか。"),
    Stage(kMaidNearSays, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<9>, u"ええ。いつもより、ずっと", u"神妙なお顔をなさっています。"),
    Figure1(kMaidNear), ChoicePrompt(),
    Choose(u"scr/4200.txt(7449)", u"侍女、近くでよく見てきて", u"ロラン、顔をよく見せて", u"わたしたちといると落ち着かない？"),
    Branch(Confess::Observe, Confess::Face, Confess::Uneasy), Goto(Confess::Told),
    Label(Confess::Observe), Speaks<Cast::kPrincess>(u"侍女、近くでよく見てきて"),
    Stage(kMaidNearTeases, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<10>, u"かしこまりました。……じいっ。"),
    Stage(kMaidNear, kRolandTakenSays),
    Voiced(Cast::kRoland.plate, R50<9>, u"じ、侍女殿、近すぎます。"),
    Stage(kMaidNearTeases, kRolandTaken),
    Voiced(Cast::kMaid.plate, M50<11>, u"あら、お顔が赤うございますわよ。"),
    Stage(kMaidNear, kRolandTakenSays),
    Voiced(Cast::kRoland.plate, R50<10>, u"からかわんでください。"),
    Voiced(Cast::kRoland.plate, R50<11>, u"ご婦人にこう見つめられると、", u"どうにも……。"),
    Stage(kMaidNearSays, kRolandTaken),
    Voiced(Cast::kMaid.plate, M50<12>, u"まあ。ご婦人が苦手というのは、", u"本当でしたのね。"),
    Voiced(Cast::kMaid.plate, M50<13>, u"姫様、お聞きになりました？"),
    Stage(kMaidNear, kRolandSombre),
    Voiced(Cast::kRoland.plate, R50<12>, u"……ご婦人は、苦手なんです。", u"たとえ、小さなご婦人でも。"),
    Goto(Confess::Told),
    Label(Confess::Face), Speaks<Cast::kPrincess>(u"ロラン、顔をよく見せて"),
    Stage(kMaidNear, kRolandSays),
    Voiced(Cast::kRoland.plate, R50<13>, u"顔、ですか。……かしこまりました。"),
    Stage(kMaidNearSays, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<14>, u"ロラン様、姫様のお近くへ。"),
    Sound(kSnd<"049">), ClearLayer(Layer::Figure1), Figure2(kRolandClose),
    Voiced(Cast::kRoland.plate, R50<14>, u"……これで、よろしいですか。"),
    HideTextWindow(), ClearLayer(Layer::Figure2), Sound(kSnd<"011">), Wait(10, 10),
    Figure2(kRolandAside), Wait(10, 10),
    WindowWithFace(),
    Voiced(Cast::kRoland.plate, R50<15>, u"……し、失礼しました。", u"思わず、飛びのいてしまって。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Voiced(Cast::kMaid.plate, M50<15>, u"まあ、姫様のお顔から逃げるなんて。"),
    Voiced(Cast::kMaid.plate, M50<16>, u"失礼にもほどがございますわ。"),
    Face(kPrincessFace), Figure2(kRolandSombre),
    Voiced(Cast::kRoland.plate, R50<16>, u"……ご婦人は、苦手なんです。", u"たとえ、小さなご婦人でも。"),
    Goto(Confess::Told),
    Label(Confess::Uneasy), Speaks<Cast::kPrincess>(u"わたしたちといると、", u"落ち着かない？"),
    Stage(kMaidNear, kRolandTakenSays),
    Voiced(Cast::kRoland.plate, R50<17>, u"いえ、そういうわけでは……。"),
    Stage(kMaidNearSays, kRolandTaken),
    Voiced(Cast::kMaid.plate, M50<17>, u"正直におっしゃいませ。"),
    Stage(kMaidNear, kRolandSombre),
    Voiced(Cast::kRoland.plate, R50<18>, u"……ご婦人は、苦手なんです。", u"たとえ、小さなご婦人でも。"),
    Label(Confess::Told),
    Face(kPrincessFace), Stage(kMaidNear, kRolandSays),
    Voiced(Cast::kRoland.plate, R50<19>, u"……今日は、あの給仕の女のことを", u"お話ししに参りました。"),
    Stage(kMaidNearSays, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<18>, u"やはり、あの方のことですのね。"),
    Voiced(Cast::kMaid.plate, M50<19>, u"ロラン様がご婦人を苦手になられたのも、", u"あの方のせいではございませんか？"),
    Stage(kMaidNear, kRolandGrave),
    Voiced(Cast::kRoland.plate, R50<20>, u"……侍女殿は、鋭いな。"),
    Voiced(Cast::kRoland.plate, R50<21>, u"お察しの通りです。"),
    Stage(kMaidNearSays, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<20>, u"では、あの方は……。"),
    Voiced(Cast::kMaid.plate, M50<21>, u"ロラン様の、昔の恋人ですのね。"),
    Music(30, nullptr),
    Stage(kMaidNear, kRolandSombre),
    Voiced(Cast::kRoland.plate, R50<22>, u"恋人、ですか。", u"……そんな甘いものじゃない。"),
    Figure2(kRolandSays),
    Voiced(Cast::kRoland.plate, R50<23>, u"姫様には、すべてお話しします。", u"少し、長い話になりますが。"),
    Sound(kSnd<"031">), Pause(30),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 20), Music(0, kMus<"04">), Backdrop(kBallroomOfOld), Wait(20, 20),
    TextWindow(), Face(kRolandFace),
    Voiced(Cast::kRoland.plate, R50<24>, u"もう、二十年近くも前のことです。", u"俺はまだ、近衛に入ったばかりの若造でした。"),
    Voiced(Cast::kRoland.plate, R50<25>, u"ある夜会で、一人の女に出会いました。", u"美しく、賢い女でした。"),
    Voiced(Cast::kRoland.plate, R50<26>, u"俺は夢中になり、周りが止めるのも聞かず、", u"その女を妻に迎えたんです。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Voiced(Cast::kMaid.plate, M50<22>, u"まあ……ロラン様が、ご結婚を。"),
    Backdrop(kPalaceOfOld), Wait(20, 20),
    Face(kRolandFace),
    Voiced(Cast::kRoland.plate, R50<27>, u"初めの数年は、幸せでした。", u"少なくとも、俺はそう思っていた。"),
    Voiced(Cast::kRoland.plate, R50<28>, u"ですが、あの女が近づいたのは俺じゃない。", u"近衛の俺が守る、王家だったんです。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Voiced(Cast::kMaid.plate, M50<23>, u"王家を……？"),
    Backdrop(kPlainDark), Wait(20, 20),
    Face(kRolandFace),
    Voiced(Cast::kRoland.plate, R50<29>, u"あの女は、ある貴族に雇われた間者でした。", u"俺の口から、王宮のことを探っていた。"),
    Voiced(Cast::kRoland.plate, R50<30>, u"俺は何も気づかず、", u"あの女の笑顔を信じきっていたんです。"),
    ClearLayer(Layer::Face), Backdrop(kBalcony), Wait(30, 10),
    WindowWithFace(), Figure1(kMaidNearSad), Figure2(kRolandStill),
    Voiced(Cast::kMaid.plate, M50<24>, u"それで……どうして、", u"お気づきになったのです？"),
    Stage(kMaidNear, kRolandSays),
    Voiced(Cast::kRoland.plate, R50<31>, u"俺の古い友が、", u"あの女を怪しんでくれたんです。"),
    Voiced(Cast::kRoland.plate, R50<32>, u"初めは、その友を殴りつけました。", u"妻を疑うのか、と。"),
    Voiced(Cast::kRoland.plate, R50<33>, u"ですが、ある晩……。"),
    Voiced(Cast::kRoland.plate, R50<34>, u"あの女が陛下のお部屋へ忍び込むところを、", u"俺はこの目で見てしまった。"),
    Figure2(kRolandStill), ChoicePrompt(),
    Choose(u"scr/4200.txt(7750)", u"かわいそうなロラン", u"その頬の傷は、その夜の？", u"その人、許せないわ"),
    Branch(Confess::Pity, Confess::Scar, Confess::Unforgivable), Goto(Confess::Exile),
    Label(Confess::Pity), Speaks<Cast::kPrincess>(u"かわいそうな、ロラン。"),
    Figure2(kRolandSays),
    Voiced(Cast::kRoland.plate, R50<35>, u"……そう言っていただけると、救われます。"),
    Voiced(Cast::kRoland.plate, R50<36>, u"ですが、哀れなのは", u"俺の目のなさですよ。"),
    Goto(Confess::Exile),
    Label(Confess::Scar), Speaks<Cast::kPrincess>(u"その頬の傷は、", u"その夜の？"),
    Figure2(kRolandSombre),
    Voiced(Cast::kRoland.plate, R50<37>, u"……ええ。あの夜、", u"あの女に斬りつけられた傷です。"),
    Goto(Confess::Exile),
    Label(Confess::Unforgivable), Speaks<Cast::kPrincess>(u"その人、許せないわ"),
    Figure2(kRolandSays),
    Voiced(Cast::kRoland.plate, R50<38>, u"お怒りはもっともです。ですが、", u"あの女を選んだのは、俺なんです。"),
    Label(Confess::Exile),
    Stage(kMaidNearSays, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<25>, u"それで、その方はどうなったのです？"),
    Stage(kMaidNear, kRolandSays),
    Voiced(Cast::kRoland.plate, R50<39>, u"本当なら、死罪になるところでした。"),
    Voiced(Cast::kRoland.plate, R50<40>, u"ですが俺は陛下にお願いした。", u"命だけは助けてやってほしい、と。"),
    Voiced(Cast::kRoland.plate, R50<41>, u"あの女は国を追われ、二度と王都に", u"足を踏み入れぬと誓わされました。"),
    Stage(kMaidNearSad, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<26>, u"ロラン様は、その方を……。"),
    Stage(kMaidNear, kRolandGrave),
    Voiced(Cast::kRoland.plate, R50<42>, u"……甘かったのでしょうね。"),
    Stage(kMaidNearSays, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<27>, u"いいえ。お優しいのですわ。"),
    Stage(kMaidNear, kRolandSays),
    Voiced(Cast::kRoland.plate, R50<43>, u"優しいものですか。"),
    Voiced(Cast::kRoland.plate, R50<44>, u"一度は妻と呼んだ女を、", u"死なせたくなかっただけだ。"),
    Voiced(Cast::kRoland.plate, R50<45>, u"その甘さのせいで、", u"俺は近衛の名を汚した。"),
    Voiced(Cast::kRoland.plate, R50<46>, u"それからです。ご婦人を前にすると、", u"足がすくむようになったのは。"),
    Stage(kMaidNearSad, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<28>, u"……そうでしたの。"),
    Music(20, nullptr),
    Stage(kMaidNear, kRolandSombre),
    Voiced(Cast::kRoland.plate, R50<47>, u"そして今……あの女が、", u"王都に戻ってきています。"),
    Stage(kMaidNearCross, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<29>, u"まさか……！"),
    Stage(kMaidNear, kRolandSombre),
    Voiced(Cast::kRoland.plate, R50<48>, u"ええ。あの宿の給仕こそ、", u"俺の昔の妻なんです。"),
    Music(0, kMus<"03">),
    Figure2(kRolandSays),
    Voiced(Cast::kRoland.plate, R50<49>, u"あの女が戻ったのは、姫様に", u"お招きいただいた日の朝でした。"),
    Voiced(Cast::kRoland.plate, R50<50>, u"宿であの女を見つけ、問いただしたんです。", u"何をしに戻ったのか、と。"),
    Stage(kMaidNearSays, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<30>, u"それで、あの晩は", u"あの方とご一緒に……。"),
    Stage(kMaidNear, kRolandSays),
    Voiced(Cast::kRoland.plate, R50<51>, u"ええ。あの女は笑うばかりで、", u"何も答えなかった。"),
    Stage(kMaidNearSays, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<31>, u"では、ロラン様は、姫様との", u"お約束を破ってまで……。"),
    Stage(kMaidNear, kRolandSays),
    Voiced(Cast::kRoland.plate, R50<52>, u"……あの女を、見張っておりました。"),
    Voiced(Cast::kRoland.plate, R50<53>, u"あの女は、また誰かに雇われているはずだ。", u"狙いは、おそらく姫様です。"),
    Stage(kMaidNearCross, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<32>, u"姫様を……！？"),
    Stage(kMaidNear, kRolandSays),
    Voiced(Cast::kRoland.plate, R50<54>, u"姫様。お願いがあります。"),
    Voiced(Cast::kRoland.plate, R50<55>, u"あの女を追うことを、お許しください。"),
    Voiced(Cast::kRoland.plate, R50<56>, u"昔の不始末は、", u"この手で片をつけたい。"),
    Stage(kMaidNearSad, kRolandStill),
    Voiced(Cast::kMaid.plate, M50<33>, u"ロラン様……。"),
    Stage(kMaidNear, kRolandSays),
    Voiced(Cast::kRoland.plate, R50<57>, u"あの女の名はミレイユ。", u"……魔女と呼ばれた女です。"),
    CloserBothWays(Confess::Closer),
    EndScene());

// The news of his death and his last letter.
enum class Letter { Read = 1, ThrowAway, Later, Gift, Departs };

// Read shows the letter, rebuilds the office figures and jumps to Gift. ThrowAway adds
// kComfortedCapital and jumps straight to Departs. Later falls through into Gift. For example,
// choosing the second option runs G55<8>, G55<9>, AddHomeAreaValue0(100), then SetCondition(kUnit,
// 2) and SetVar(VarExit23, 1), with no GoodsNotice. If Branch does not jump, the Goto after it
// also lands on Departs.
constexpr auto kScr4200Assassination = Steps(
    SceneOpening(kAssassinationSeen), Music(30, nullptr), Backdrop(kOffice), Figure1(kMaidStill),
    Figure2(kRegentBy), Wait(30, 30),
    WindowWithFace(), Figure2(kRegentBySays),
    Voiced(Cast::kRegent.plate, G55<1>, u"姫様……。", u"悲しいお知らせがございます。"),
    Figure2(kRegentByGrieves),
    Voiced(Cast::kRegent.plate, G55<2>, u"ロラン殿が……昨夜、", u"何者かに討たれました。"),
    Stage(kMaidSad, kRegentBy),
    Voiced(Cast::kMaid.plate, M55<1>, u"そんな……ロラン様が……！"),
    Figure1(kMaidCross),
    Voiced(Cast::kMaid.plate, M55<2>, u"嘘でございましょう、摂政様！"),
    Stage(kMaidStill, kRegentBySays),
    Voiced(Cast::kRegent.plate, G55<3>, u"……嘘であれば、どれほどよいか。"),
    Voiced(Cast::kRegent.plate, G55<4>, u"城下の路地で、", u"事切れておられたそうだ。"),
    Figure2(kRegentByGrieves),
    Voiced(Cast::kRegent.plate, G55<5>, u"そして、姫様あての手紙を", u"懐に持っておられた。"),
    Figure2(kRegentBySays),
    Voiced(Cast::kRegent.plate, G55<6>, u"……お読みいたしましょうか。"),
    Figure2(kRegentBy), ChoicePrompt(),
    Choose(u"scr/4200.txt(8267)", u"彼の最後の言葉を知りたいわ", u"聞きたくない、捨ててちょうだい",
        u"あとで読むわ、宝物庫へ"),
    Branch(Letter::Read, Letter::ThrowAway, Letter::Later), Goto(Letter::Departs),
    Label(Letter::Read), Speaks<Cast::kPrincess>(u"彼の、最後の言葉を知りたいわ。"),
    Figure2(kRegentByGrieves),
    Voiced(Cast::kRegent.plate, G55<7>, u"……では。"),
    Music(30, kMus<"04">), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Backdrop(kPrivateRoom),
    Wait(20, 20),
    WindowWithFace(kLetterFace),
    Voiced(Cast::kRoland.plate, R55<1>, u"姫様。この手紙をお読みになる頃、", u"俺はもう、おそばにはいないでしょう。"),
    Voiced(Cast::kRoland.plate, R55<2>, u"あの女を追ううち、どうやら", u"深入りしすぎたようです。"),
    Figure1(kRolandClose),
    Voiced(Cast::kRoland.plate, R55<3>, u"最後まで姫様をお守りできず、", u"申し訳ありません。"),
    Voiced(Cast::kRoland.plate, R55<4>, u"姫様と過ごした日々は、この歳になって", u"授かった、思いがけない宝でした。"),
    Voiced(Cast::kRoland.plate, R55<5>, u"酒場で笑う姫様のお顔を、", u"俺は忘れません。"),
    Music(30, nullptr),
    Voiced(Cast::kRoland.plate, R55<6>, u"どうか、よい女王におなりください。"),
    Voiced(Cast::kRoland.plate, R55<7>, u"……あなたの騎士、ロランより。"),
    HideTextWindow(), Backdrop(kOffice), Wait(20, 20),
    Face(kPrincessFace), Figure1(kMaidStill), Figure2(kRegentByGrieves), TextWindow(),
    Voiced(Cast::kRegent.plate, G55<11>, u"……ロラン殿らしい、", u"手紙でございますな。"),
    Figure1(kMaidSad), Figure2(kRegentBy),
    Voiced(Cast::kMaid.plate, M55<3>, u"ロラン様……。"),
    Goto(Letter::Gift),
    Label(Letter::ThrowAway), Speaks<Cast::kPrincess>(u"聞きたくない。", u"捨ててちょうだい。"),
    Figure2(kRegentByGrave),
    Voiced(Cast::kRegent.plate, G55<8>, u"……かしこまりました。"),
    Figure2(kRegentByGrieves),
    Voiced(Cast::kRegent.plate, G55<9>, u"この手紙は、", u"私がお預かりいたします。"),
    AddHomeAreaValue0(kComfortedCapital),
    Goto(Letter::Departs),
    Label(Letter::Later), Speaks<Cast::kPrincess>(u"あとで読むわ。", u"宝物庫に納めておいて。"),
    Figure2(kRegentByGrieves),
    Voiced(Cast::kRegent.plate, G55<9>, u"この手紙は、", u"私がお預かりいたします。"),
    Label(Letter::Gift),
    GoodsNotice(kLastLetter, kSnd<"068">, kLetterFace),
    Label(Letter::Departs),
    // He leaves play on every path that reaches here; the scene has no
    // gallery entry, so there is no replay to guard against.
    SetCondition(kUnit, kOutOfPlay), SetVar(VarExit23, 1),
    EndScene());

// The enchantress at the gate.
constexpr auto kScr4242Enchantress1 = Steps(
    SceneOpening(kGateSeen), Music(30, kMus<"06">), Backdrop(kCorridor), Wait(30, 30),
    TextWindow(), Figure2(kRolandTakenSays),
    Voiced(Cast::kRoland.plate, RGate<1>, u"おい、門番。昨夜ここを、", u"女が一人通らなかったか。"),
    Face(kGateGuardFace),
    Plain(Cast::kGatekeeper.plate, u"女、ですかい？", u"昨夜は、女官の方々が何人か", u"出入りしておりましたが。"),
    Face(kOldGuardFace),
    Plain(Cast::kSeniorGatekeeper.plate, u"黒い外套の女なら、一人見たのう。", u"女官の札を持っておったから、", u"通してやったが……。"),
    ClearLayer(Layer::Face),
    Voiced(Cast::kRoland.plate, RGate<2>, u"その札、確かに本物だったか。"),
    Face(kGateGuardFace),
    Plain(Cast::kGatekeeper.plate, u"へ、へい。札はちゃんと", u"確かめましたぜ。", u"まさか、偽物だったんで？"),
    ClearLayer(Layer::Face),
    Voiced(Cast::kRoland.plate, RGate<3>, u"札など、いくらでも", u"手に入れる女だ。"),
    Face(kOldGuardFace),
    Plain(Cast::kSeniorGatekeeper.plate, u"……こりゃ、しくじったわい。"),
    ClearScreen(), Backdrop(kPlainDark), Wait(10, 10), Backdrop(kCastleGate), Wait(20, 20),
    WindowWithFace(), Figure2(kRolandAside),
    Voiced(Cast::kRoland.plate, RGate<4>, u"……やはり、城の中にまで", u"入り込んでいたか。"),
    Voiced(Cast::kRoland.plate, RGate<5>, u"あの女、何を企んでいる。"),
    Figure2(kRolandSombre), Figure1(kRegentSays),
    Voiced(Cast::kRegent.plate, GGate<1>, u"ロラン殿、門番から聞いたぞ。"),
    Voiced(Cast::kRegent.plate, GGate<2>, u"例の女が、城に入り込んだそうだな。"),
    Stage(kRegentStill, kRolandAside),
    Voiced(Cast::kRoland.plate, RGate<6>, u"面目ありません。俺がもっと早く", u"手を打っていれば。"),
    Voiced(Cast::kRoland.plate, RGate<7>, u"あの女は、嘘の名人です。"),
    Voiced(Cast::kRoland.plate, RGate<8>, u"札も身なりも言葉づかいも、", u"何もかも偽ってのける。"),
    Stage(kRegentTroubled, kRolandSombre),
    Voiced(Cast::kRegent.plate, GGate<3>, u"……厄介な相手だな。"),
    Voiced(Cast::kRegent.plate, GGate<4>, u"女官たちにも、", u"よく言い含めておこう。"),
    Figure1(kRegentSays),
    Voiced(Cast::kRegent.plate, GGate<5>, u"ロラン殿は、引き続き", u"姫様のおそばを離れぬように。"),
    Stage(kRegentStill, kRolandAside),
    Voiced(Cast::kRoland.plate, RGate<9>, u"承知しました。この命に代えても、", u"姫様はお守りします。"),
    EndScene());

// Left to himself, he settles it without the princess (unvoiced).
constexpr auto kScr42xxSettlingOldScores = Steps(
    SceneOpening(kOldScoresSeen), Music(30, kMus<"07">), Backdrop(kNightGate), Figure1(kRolandAt), Wait(30, 30),
    TextWindow(), Figure1(kRolandAtSays),
    Plain(Cast::kRoland.plate, u"……摂政殿。まだ起きておられたのですか。"),
    Stage(kRolandAt, kRegentSays),
    Plain(Cast::kRegent.plate, u"そなたの帰りを、待っていたのだ。", u"首尾はどうであった。", u"……いや、顔を見ればわかるか。"),
    Stage(kRolandAtSays, kRegentStill),
    Plain(Cast::kRoland.plate, u"あの女は、王都から追い払いました。", u"……斬らずに、です。"),
    Stage(kRolandAt, kRegentSays),
    Plain(Cast::kRegent.plate, u"斬らなかったのか。", u"そなたらしいと言えば、そなたらしいが。"),
    Plain(Cast::kRegent.plate, u"また戻ってくるやもしれんぞ。", u"それでもよいのか。"),
    Stage(kRolandAtSays, kRegentStill),
    Plain(Cast::kRoland.plate, u"その時は、今度こそけりをつけます。", u"ですが、一度は妻と呼んだ女だ。", u"この手で斬るのは、どうにも。"),
    Stage(kRolandAt, kRegentSays),
    Plain(Cast::kRegent.plate, u"……そうか。"),
    Stage(kRolandWry, kRegentStill),
    Plain(Cast::kRoland.plate, u"甘いと、お笑いください。", u"俺はもう、近衛の頃の俺じゃない。"),
    Plain(Cast::kRoland.plate, u"姫様のおそばにいるうちに、", u"すっかり牙を抜かれたようです。", u"……いや、これは言い訳ですな。"),
    Figure1(kRolandAtSays),
    Plain(Cast::kRoland.plate, u"摂政殿。一杯、付き合ってくださいませんか。", u"今夜は、一人で飲む気になれません。", u"とっておきの酒があるんです。"),
    Stage(kRolandAt, kRegentSays),
    Plain(Cast::kRegent.plate, u"よかろう。", u"私も今夜は、飲みたい気分だ。", u"そなたの昔話でも、肴にしてな。"),
    Stage(kRolandDown, kRegentStill),
    Plain(Cast::kRoland.plate, u"昔話は、ご勘弁を。", u"ろくな話がありませんので。"),
    Figure1(kRolandAtSays),
    Plain(Cast::kRoland.plate, u"では、姫様の話でも。", u"あの方の話なら、夜が明けるまでできます。"),
    Stage(kRolandAt, kRegentSays),
    Plain(Cast::kRegent.plate, u"ふっ……違いない。"),
    EndScene());

// Seven entries over five step sequences. kScr4200MenHaveHistories and kScr42xxSettlingOldScores
// each appear under two names, so either name yields the same steps and the same SceneOpening
// value. The slap, gate and settling sequences appear only here; no other code in the file refers
// to them.
constexpr SceneDef kScenes[] = {
    Scene<kScr42xxAutoStoryPiece1>(u"Scr42xxAutoStoryPiece1"),
    Scene<kScr4200MenHaveHistories>(u"Scr4200MenHaveHistories"),
    // The name the story's rules and the gallery use.
    Scene<kScr4200MenHaveHistories>(u"Scr4200MenHaveAPast"),
    Scene<kScr4200Assassination>(u"Scr4200Assassination"),
    Scene<kScr4242Enchantress1>(u"Scr4242Enchantress1"),
    Scene<kScr42xxSettlingOldScores>(u"Scr42xxSettlingOldScores"),
    // The name knight 23's event rules use.
    Scene<kScr42xxSettlingOldScores>(u"Scr42xxSettlingThePast"),
};
// clang-format on

} // namespace

// Hands out a span over kScenes. A namespace-scope constexpr array has static storage duration, so
// the span stays valid for the whole program and callers need not copy it.
std::span<const SceneDef> Knight23ConfessionScenes()
{
    // The array converts implicitly to std::span<const SceneDef> with its compile-time size of
    // seven; adding or removing an entry changes that size with no other edit.
    return kScenes;
}

} // namespace GTav
