// Summons: SummonLine (the summoned unit in a running game) with the
// regent's announcements and the three closers; SummonGreeting and
// SummonFarewell (outside a running game) with the long-talk narration.
//
// A summoned knight's scene is chosen by its affinity toward the princess
// (SubjectValue): the highest band whose threshold it reaches. In the
// lowest bands of some knights the knight does not come and the regent
// hands over a letter instead. No scene here changes the game.
#include "scenario/calls/SummonScenes.h"

#include "cast/Cast.h"
#include "scenario/calls/CallLines.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneScript.h"

#include <limits>

namespace GTav
{

namespace
{

using namespace Kit;
using CallLines::kPlaceholder;

// Written by ReadSummonValue and tested by every affinity IfWork in the SummonLine members. Each
// member calls kReadSummonValue just before its first test, and a new member must do the same or
// it would test whatever the slot last held.
constexpr WorkId kValueWork { 73 }; // the summoned unit's affinity, as compared
// Started by kAnnounceArrival for every arriving guest, and again by unit 34's three arrival
// bands, which move to their own backdrop.
constexpr const char16_t* kGuestMusic = kMus<"12">;
// Set whenever the regent explains a knight's absence (units 26, 30, 34, 36, 37, 38 and 39).
// kAnnounceDeclined sets no music.
constexpr const char16_t* kRegentMusic = kMus<"08">;
// The transition mask of the Wait step that opens each shared closer and the own closings of units
// 27 and 36.
constexpr const char16_t* kCloseMask = kTrs<"9">;

// The affinity is compared unsigned: a negative value counts as the
// highest.
int ReadSummonValue(SceneScript& s)
{
    // The ternary replaces a negative value with the largest int32, so it passes every threshold.
    // For example, SubjectValue 7000 stays 7000, and for unit 21 it fails 8100 but passes 6400,
    // giving Band2. SubjectValue -1 becomes 2147483647 and lands in Band1. Zero stays 0 and falls
    // through to the lowest text.
    s.WorkAt(kValueWork) = s.SubjectValue < 0 ? std::numeric_limits<std::int32_t>::max() : s.SubjectValue;
    // All four scene functions here make one write and return 1.
    return 1;
}

// The control variables are left in Result, VarUniform26 in Uniform26Copy.
int ReadSummonControl21(SceneScript& s)
{
    // Unit 21's flag: when it reads 1, kLine21 jumps to Answer::Letter before the knight's figure
    // is placed or its affinity is read.
    s.Result() = ReadVar(s, VarSummonBlocked21);
    return 1;
}

// Unit 22's flag lands in the same Result slot, so it must be tested right after this call, before
// any other call overwrites Result.
int ReadSummonControl22(SceneScript& s)
{
    // When the flag reads 1, kLine22 jumps to Answer::Band3, the out-of-uniform figure, and skips
    // the affinity test entirely.
    s.Result() = ReadVar(s, VarSummonGuise22);
    return 1;
}

// Writes to its own slot rather than Result, so kLine26 tests CGTavScr::kUniform26Copy. Only a
// value of exactly 1 selects the uniform; any other value gives pose 31.
int ReadUniform26(SceneScript& s)
{
    s.Uniform26Copy() = ReadVar(s, VarUniform26);
    return 1;
}

// Each function is wrapped as a named scene so step lists can reach it through Call. The Call has
// to come directly before the IfWork that tests the slot it writes.
constexpr SceneDef kReadSummonValue = SceneFunction(u"ReadSummonValue", &ReadSummonValue);
constexpr SceneDef kReadSummonControl21 = SceneFunction(u"ReadSummonControl21", &ReadSummonControl21);
constexpr SceneDef kReadSummonControl22 = SceneFunction(u"ReadSummonControl22", &ReadSummonControl22);
constexpr SceneDef kReadUniform26 = SceneFunction(u"ReadUniform26", &ReadUniform26);

// Labels of the bands, from the highest, of the letter read instead, and
// of unit 26's two figures.
enum class Answer
{
    // In every member, Band1 carries the highest threshold that member tests and Band2 the next.
    // The text placed before the first Label is what a value below every threshold gets.
    Band1 = 1,
    Band2,
    Band3,
    // Only kLine21 jumps here. The other knights' letters are written inline as their lowest band.
    Letter,
    InUniform, // unit 26 arrives in the princess's uniform
    // kLine26 reaches this label through Goto from the pose-31 branch, so both figure choices meet
    // before the affinity tests.
    Arrived, // after unit 26's figure
};

// clang-format off

// The regent announces the guest; the announcement of a guest who cannot
// come.
constexpr Step kAnnounceArrival[] = {
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Music(0, kGuestMusic), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"姫様、お招きになったお客様が",
        u"ただいまお見えになりました。"),
    ClearLayer(Layer::Figure1),
};
// Uses figure code 631 rather than 31 and sets no music. It is reached only from kLine21's Letter
// path, which has already played kAnnounceSummonArrival.
constexpr Step kAnnounceDeclined[] = {
    FigureByCode<Cast::kRegent, 631>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"姫様、申し上げにくいのですが……",
        u"お招きしたお方は、今日はお越しになれぬそうです。",
        u"お詫びの手紙をお預かりしております。"),
    ClearLayer(Layer::Figure1),
};
// Every knight's SummonLine opens with this call, so the arrival line plays even in the bands
// where the knight then does not come and the regent reappears on layer 2 to explain.
constexpr SceneDef kAnnounceSummonArrival = Scene<kAnnounceArrival>(u"AnnounceSummonArrival");
// Called from kLine21 alone.
constexpr SceneDef kAnnounceSummonDeclined = Scene<kAnnounceDeclined>(u"AnnounceSummonDeclined");

// The closers and the long talk share their narration.
constexpr const char16_t* kLongTalk1 = u"二人はとりとめもなく語り合い、";
// Shared by kCloseTalk and kLongTalk, so editing either string changes both the closer and the
// farewells' narration.
constexpr const char16_t* kLongTalk2 = u"気がつけば、すっかり時を忘れていた。";

// The three shared closers share one lead-in: clear screen, plain backdrop, a 30/30 wait with
// kCloseMask, a sound, the window and the narration face. Only their pages differ. A change to the
// lead-in must be copied to all three and to the hand-written closings of units 27 and 36.
constexpr Step kCloseTalk[] = {
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30, kCloseMask), Sound(kSnd<"068">), TextWindow(),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(kLongTalk1, kLongTalk2),
};
// Closes the cooler bands, for example unit 22's lowest and out-of-uniform bands, units 26's and
// 34's Band2 and Band3, and all of units 41 to 44.
constexpr Step kCloseTogether[] = {
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30, kCloseMask), Sound(kSnd<"068">), TextWindow(),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"二人は穏やかなひとときを共に過ごし、",
        u"互いのことを、少しだけ深く知った。"),
};
// Follows each path in which the regent hands over a letter. Unit 36's refusal has no letter and
// does not call it.
constexpr Step kCloseByLetter[] = {
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30, kCloseMask), Sound(kSnd<"068">), TextWindow(),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"姫は届けられた手紙を何度も読み返し、",
        u"その差出人に思いを馳せた。"),
};
// Reached by the bands of units 21 to 45 that end in a talk, with unit 45 the only one of units 41
// to 45 among them.
constexpr SceneDef kCloseSummonTalk = Scene<kCloseTalk>(u"CloseSummonTalk");
// Also listed by name in kSummonScenes.
constexpr SceneDef kCloseSummonTogether = Scene<kCloseTogether>(u"CloseSummonTogether");
// Also listed by name in kSummonScenes.
constexpr SceneDef kCloseSummonByLetter = Scene<kCloseByLetter>(u"CloseSummonByLetter");

// Ends by clearing the face layer, which is why the farewells of units 41 to 45, shown only by a
// face, cast it again after the Call.
constexpr Step kLongTalk[] = {
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(kLongTalk1, kLongTalk2),
    ClearLayer(Layer::Face),
};
// Called by each SummonFarewell member of units 21 to 45, between the knight's first and second
// pose.
constexpr SceneDef kNarrateLongTalk = Scene<kLongTalk>(u"NarrateLongTalk");

// SummonLine of the lords: a placeholder page with the lord's figure.
constexpr Step kLine3[] = {
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kRaoul>(kPlaceholder),
};
constexpr Step kLine4[] = {
    FigureByCode<Cast::kBalthazar, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kBalthazar>(kPlaceholder),
};
// Same four steps as the other lords, with this lord's figure and speaker.
constexpr Step kLine5[] = {
    FigureByCode<Cast::kErnest, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kErnest>(kPlaceholder),
};
// Same four steps as the other lords, with this lord's figure and speaker.
constexpr Step kLine6[] = {
    FigureByCode<Cast::kVictor, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kVictor>(kPlaceholder),
};
// Same four steps as the other lords, with this lord's figure and speaker.
constexpr Step kLine7[] = {
    FigureByCode<Cast::kGaston, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kGaston>(kPlaceholder),
};
// Same four steps as the other lords, with this lord's figure and speaker.
constexpr Step kLine8[] = {
    FigureByCode<Cast::kArnaud, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kArnaud>(kPlaceholder),
};
// Same four steps as the other lords, with this lord's figure and speaker.
constexpr Step kLine9[] = {
    FigureByCode<Cast::kRene, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kRene>(kPlaceholder),
};
// Same four steps as the other lords, with this lord's figure and speaker.
constexpr Step kLine10[] = {
    FigureByCode<Cast::kMarguerite, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kMarguerite>(kPlaceholder),
};
// Same four steps as the other lords, with this lord's figure and speaker.
constexpr Step kLine11[] = {
    FigureByCode<Cast::kFernand, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kFernand>(kPlaceholder),
};
// The last lord with a figure; unit 13's line that follows sets none.
constexpr Step kLine12[] = {
    FigureByCode<Cast::kPierre, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kPierre>(kPlaceholder),
};
// Sets no figure, window or backdrop, so unit 13's page appears on whatever the stage holds when
// it is called.
constexpr Step kLine13[] = {
    Speaks<Cast::kCelestin>(kPlaceholder),
};

// SummonLine of the knights: the arrival, the knight's figure on layer 2,
// then the band's pages and closer.
constexpr Step kLine21[] = {
    Call(kAnnounceSummonArrival),
    Call(kReadSummonControl21), IfWork(CGTavScr::kResult, Cmp::Eq, 1, Answer::Letter),
    FigureByCode<Cast::kHugues, 1131>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 8100, Answer::Band1), IfWork(kValueWork, Cmp::Ge, 6400, Answer::Band2),
    Speaks<Cast::kHugues>(u"お、お招きありがとう、姫様！",
        u"その……僕なんかが毎日来ちゃって、迷惑じゃない？",
        u"困ったときは、遠慮なく言ってね！"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kHugues>(u"姫様！　お呼びと聞いて、飛んでまいりました！",
        u"今日は一日、姫様のおそばにいられるんですね。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band2),
    Speaks<Cast::kHugues>(u"姫様、お招きありがとうございます。",
        u"……実は、お会いできるのを楽しみにしていました。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Letter),
    Call(kAnnounceSummonDeclined), Call(kCloseSummonByLetter),
};
// The guise flag is read after the figure is placed, so Band3 replaces figure 1031 with 1431. A
// value of 4900 or more gives Band1; anything lower gives the two-line page with its empty second
// line, then the Together closer.
constexpr Step kLine22[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Call(kReadSummonControl22), IfWork(CGTavScr::kResult, Cmp::Eq, 1, Answer::Band3),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 4900, Answer::Band1),
    Speaks<Cast::kSimon>(u"呼ばれたから来た。", u""),
    Call(kCloseSummonTogether), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kSimon>(u"姫君。わざわざ呼び出すとは、", u"俺に何か用か。……いや、用がなくても構わんが。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band3),
    FigureByCode<Cast::kSimon, 1431>(Layer::Figure2),
    Speaks<Cast::kSimon>(u"……今日は、騎士としてではなく来た。",
        u"この格好のことは、誰にも言わないでくれ。",
        u"たまには、肩の力を抜いて話したいんだ。"),
    Call(kCloseSummonTogether),
};
// For example, affinity 8100 takes Band1, which swaps figure 1131 for 1031 between its two pages;
// 6400 to 8099 takes Band2; anything below 6400 takes the first text.
constexpr Step kLine23[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kRoland, 1131>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 8100, Answer::Band1), IfWork(kValueWork, Cmp::Ge, 6400, Answer::Band2),
    Speaks<Cast::kRoland>(u"お招きにあずかり、参上しました。",
        u"何かお困りのことがあれば、",
        u"このロランにお申しつけください。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kRoland>(u"姫様、お呼びとあらば喜んで。", u"今日は剣の話でも、酒場の話でも、何でもしましょう。"),
    FigureByCode<Cast::kRoland, 1031>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"……おっと、年甲斐もなくはしゃぎすぎました。", u"姫様とお話しできるのが、どうにも嬉しくて。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band2),
    Speaks<Cast::kRoland>(u"姫様、お招きありがとうございます。",
        u"正直に言うと、この歳で少々照れております。", u"ですが、今日はゆっくりお話ししましょう。"),
    Call(kCloseSummonTalk),
};
// Thresholds 7000 and 4900; every band ends in the talk closer.
constexpr Step kLine24[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 7000, Answer::Band1), IfWork(kValueWork, Cmp::Ge, 4900, Answer::Band2),
    Speaks<Cast::kMarcel>(u"お招きいただき、ありがとうございます。",
        u"私でよろしければ、お話し相手を務めましょう。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kMarcel>(u"姫君、お呼びいただけて光栄です。", u"実は、姫君にお見せしたい画集を持ってまいりました。", u"一緒にご覧いただけますか？"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band2),
    Speaks<Cast::kMarcel>(u"姫君、ご機嫌いかがですか。",
        u"このところお忙しいと伺っていました。",
        u"今日は、少しでもお休みになれるといいのですが。"),
    Call(kCloseSummonTalk),
};
// A single threshold of 6400, so only two texts exist.
constexpr Step kLine25[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 6400, Answer::Band1),
    Speaks<Cast::kRichard>(u"リシャール、お召しにより参上いたしました。",
        u"姫様のお招き、騎士として身に余る光栄に存じます。",
        u"何なりとお申しつけください。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kRichard>(u"姫様、お招きいただき感謝いたします。",
        u"こうして姫様とお話しできる時間は、",
        u"僕にとって何よりのご褒美です。"),
    Call(kCloseSummonTalk),
};
// For example, with the uniform flag at 1 the figure is 1031. Affinity 5000 then fails 8100 and
// 6400 but passes 3600, giving Band3. Affinity 3000 falls to the regent, whose figure replaces
// unit 26's on layer 2 before the letter.
constexpr Step kLine26[] = {
    Call(kAnnounceSummonArrival),
    Call(kReadUniform26), IfWork(CGTavScr::kUniform26Copy, Cmp::Eq, 1, Answer::InUniform),
    FigureByCode<Cast::kNoel, 31>(Layer::Figure2), Goto(Answer::Arrived),
    Label(Answer::InUniform),
    FigureByCode<Cast::kNoel, 1031>(Layer::Figure2),
    Label(Answer::Arrived),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 8100, Answer::Band1), IfWork(kValueWork, Cmp::Ge, 6400, Answer::Band2), IfWork(kValueWork, Cmp::Ge, 3600, Answer::Band3),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2), TextWindow(), Backdrop(kBac<"ha080000">), Music(0, kRegentMusic), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"姫様、ノエル殿のことですが……",
        u"お招きの使いを出したのですが、",
        u"今日は気が乗らないと断られてしまいました。"),
    Speaks<Cast::kRegent>(u"代わりに、と手紙を預かってまいりました。",
        u"ずいぶんと短い手紙でございますが。"),
    Speaks<Cast::kRegent>(u"……まあ、あの方らしいと申しますか。",
        u"どうぞ、お読みになってください。"),
    Call(kCloseSummonByLetter), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kNoel>(u"……来ましたよ、姫様。",
        u"別に、呼ばれたから来たわけじゃありません。",
        u"僕が来たかったから来たんです。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band2),
    Speaks<Cast::kNoel>(u"お招き、どうも。",
        u"お城のお茶はおいしいって聞いたので、",
        u"それが目当てということにしておいてください。"),
    Call(kCloseSummonTogether), Return(),
    Label(Answer::Band3),
    Speaks<Cast::kNoel>(u"……で、僕に何の用ですか？"),
    Call(kCloseSummonTogether),
};
// Band1 skips the shared closers and narrates its own ending with a different sound; Band2 and the
// lowest text use the shared ones.
constexpr Step kLine27[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 7000, Answer::Band1), IfWork(kValueWork, Cmp::Ge, 4900, Answer::Band2),
    Speaks<Cast::kThibault>(u"へい、お呼びですかい、姫様。",
        u"俺みてえなのが城に上がると、肩が凝っていけねえや。"),
    Call(kCloseSummonTogether), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kThibault>(u"姫様！　お招き、ありがとうごぜえやす！",
        u"土産に、故郷の干し肉を持ってきやした！",
        u"……城のお上品な料理には敵わねえでしょうが、へへっ。"),
    // Its own closing: the two share the knight's homely gift.
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30, kCloseMask), Sound(kSnd<"052">),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"硬い干し肉をかじりながら、二人は大いに笑った。",
        u"城の晩餐よりも、ずっと楽しいひとときだった。"),
    Return(),
    Label(Answer::Band2),
    Speaks<Cast::kThibault>(u"お招き、ありがとうごぜえやす。",
        u"何を話せばいいのかわからねえが……",
        u"姫様の話なら、いくらでも聞きやすぜ。"),
    Call(kCloseSummonTalk),
};
// Three thresholds, at 8100, 6400 and 4900. Below 4900 the knight still comes, with a one-line
// page and the Together closer.
constexpr Step kLine28[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 8100, Answer::Band1), IfWork(kValueWork, Cmp::Ge, 6400, Answer::Band2), IfWork(kValueWork, Cmp::Ge, 4900, Answer::Band3),
    Speaks<Cast::kVincent>(u"……何の用だ。"),
    Call(kCloseSummonTogether), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kVincent>(u"……来たぞ、姫。呼ばれたから来ただけだ。",
        u"……別に、会いたかったわけではない。",
        u"暇だっただけだ。勘違いするな。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band2),
    Speaks<Cast::kVincent>(u"……城というのは、相変わらず堅苦しいな。",
        u"まあいい。茶くらいは付き合おう。",
        u"あんたの話は、不思議と退屈しない。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band3),
    Speaks<Cast::kVincent>(u"……俺を呼び出すとは、物好きな姫だ。",
        u"少しだけなら付き合ってやる。", u""),
    Call(kCloseSummonTalk),
};
// Thresholds 7000 and 4900; every band ends in the talk closer.
constexpr Step kLine29[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 7000, Answer::Band1), IfWork(kValueWork, Cmp::Ge, 4900, Answer::Band2),
    Speaks<Cast::kDamien>(u"ダミアン、お召しにより参上いたしました。",
        u"このような場は不慣れでして……",
        u"粗相がありましたら、お許しください。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kDamien>(u"姫君、お招き痛み入ります。",
        u"姫君のお顔を拝見すると、",
        u"不思議と心が落ち着きます。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band2),
    Speaks<Cast::kDamien>(u"お招きいただき、ありがとうございます。",
        u"姫君のお話、ぜひお聞かせください。",
        u"私でよければ、いくらでもお付き合いします。"),
    Call(kCloseSummonTalk),
};
// Below 4900 the regent replaces the knight's figure 1031 and hands over a letter. Band1 and Band2
// swap in figures 1431 and 1131, while Band3 keeps 1031.
constexpr Step kLine30[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kJulien, 1031>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 8100, Answer::Band1), IfWork(kValueWork, Cmp::Ge, 6400, Answer::Band2), IfWork(kValueWork, Cmp::Ge, 4900, Answer::Band3),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2), TextWindow(), Backdrop(kBac<"ha080000">), Music(0, kRegentMusic), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"姫様、ジュリアン殿は参られませんでした。",
        u"務めがあるゆえ持ち場を離れられぬ、とのことです。",
        u"いかにもあの方らしいお答えで。"),
    Speaks<Cast::kRegent>(u"ただ、姫様にと手紙を託されております。",
        u"どうぞ、お受け取りください。"),
    Call(kCloseSummonByLetter), Return(),
    Label(Answer::Band1),
    FigureByCode<Cast::kJulien, 1431>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"姫君……お招き、ありがとうございます。",
        u"こうしてお側にいられるだけで、",
        u"私には過ぎた幸せです。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band2),
    FigureByCode<Cast::kJulien, 1131>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"お召しにより参上しました。",
        u"姫君のご用とあらば、いつでも。", u""),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band3),
    Speaks<Cast::kJulien>(u"ジュリアン、参上いたしました。",
        u"……このような席は慣れておりませんが、",
        u"姫君のお言葉とあらば。"),
    Call(kCloseSummonTalk),
};
// A single threshold of 7000.
constexpr Step kLine31[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kLeon, 1131>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 7000, Answer::Band1),
    Speaks<Cast::kLeon>(u"やれやれ、お城に呼ばれるとは。",
        u"何かしでかした覚えはないのですがね。",
        u"……冗談ですよ。お招き、感謝します。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kLeon>(u"姫君のお招きとあらば、飛んでまいりますよ。",
        u"……おや、意外そうなお顔ですね。",
        u"私だって、たまには本気になるんです。"),
    Call(kCloseSummonTalk),
};
// A single threshold of 4900. The lower text closes with Together, the higher with Talk.
constexpr Step kLine32[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 4900, Answer::Band1),
    Speaks<Cast::kBenoit>(u"姫さま、よんだ？　ブノワ、来ました。"),
    Call(kCloseSummonTogether), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kBenoit>(u"姫さまに、よばれる。騎士の、ほまれ、です。"),
    Call(kCloseSummonTalk),
};
// Thresholds 7000 and 4900, with all three texts ending in the talk closer.
constexpr Step kLine33[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kColin, 1131>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 7000, Answer::Band1), IfWork(kValueWork, Cmp::Ge, 4900, Answer::Band2),
    Speaks<Cast::kColin>(u"お招きありがとうございます、姫様。",
        u"娘たちに、今日は姫様とお茶だと自慢してきましたよ。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kColin>(u"姫様、またお招きいただけるとは光栄です。",
        u"今日は、姫様にお話ししたいことが",
        u"たくさんあるのですよ。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band2),
    Speaks<Cast::kColin>(u"コラン、ただいま参りました。",
        u"家族の話ばかりになってしまうかもしれませんが、",
        u"どうぞお付き合いください。"),
    Call(kCloseSummonTalk),
};
// No figure for unit 34 is placed before the tests. Below 4900 the regent reports by letter; each
// arrival band sets unit 34 on layer 1 with its own backdrop, guest music and the princess's face,
// then speaks two pages.
constexpr Step kLine34[] = {
    Call(kAnnounceSummonArrival),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 8100, Answer::Band1), IfWork(kValueWork, Cmp::Ge, 6400, Answer::Band2), IfWork(kValueWork, Cmp::Ge, 4900, Answer::Band3),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2), TextWindow(), Backdrop(kBac<"ha080000">), Music(0, kRegentMusic), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"姫様、マティアス殿からお返事がございました。",
        u"今は研究が佳境ゆえ、城へは上がれぬと。",
        u"……まことに、あの方らしい理由でございます。"),
    Speaks<Cast::kRegent>(u"代わりに、長い手紙を寄越されました。",
        u"半分ほどは難しい学問の話のようですが。"),
    Speaks<Cast::kRegent>(u"残りの半分は、姫様へのお気遣いでございますよ。",
        u"どうぞ、ゆっくりお読みください。"),
    Call(kCloseSummonByLetter), Return(),
    Label(Answer::Band1),
    FigureByCode<Cast::kMathias, 1131>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha280000">),
    Music(0, kGuestMusic), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMathias>(u"姫様、ようこそ私の書庫へ。",
        u"お招きを受けたのは私のほうですが、",
        u"どうしても、ここをお見せしたかったのです。"),
    Speaks<Cast::kMathias>(u"この棚の本は、すべて読み終えました。",
        u"けれど、姫様という方だけは、",
        u"いくら考えても読み解けないのです。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band2),
    FigureByCode<Cast::kMathias, 1031>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha280000">),
    Music(0, kGuestMusic), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMathias>(u"お招き、ありがとうございます。",
        u"城の書庫を拝見できると聞いて、",
        u"正直、そちらが楽しみで参りました。"),
    Speaks<Cast::kMathias>(u"……失礼、本音が出ました。",
        u"もちろん、姫様とのお話も",
        u"同じくらい興味深いと考えています。"),
    Call(kCloseSummonTogether), Return(),
    Label(Answer::Band3),
    FigureByCode<Cast::kMathias, 1031>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha280000">),
    Music(0, kGuestMusic), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMathias>(u"マティアス、参りました。",
        u"お呼びの理由を推し量っていたのですが、",
        u"どうにも答えが出ませんでした。"),
    Speaks<Cast::kMathias>(u"……単に、話がしたかった？",
        u"なるほど。その可能性は計算に入れていませんでした。",
        u"では、お付き合いしましょう。"),
    Call(kCloseSummonTogether),
};
// Starts with figure 2131, and Band2 switches to 2031 between its two pages.
constexpr Step kLine35[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kTheo, 2131>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 8100, Answer::Band1), IfWork(kValueWork, Cmp::Ge, 6400, Answer::Band2),
    Speaks<Cast::kTheo>(u"テ、テオです！　お招きありがとうございます！",
        u"お城の中って、こんなに広いんですね……。",
        u"迷子にならないようにしなきゃ。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kTheo>(u"姫様！　会いたかったです！",
        u"この前教わった剣の型、毎日練習してるんですよ！",
        u"あとで見てもらえますか？"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band2),
    Speaks<Cast::kTheo>(u"姫様、お招きありがとうございます！",
        u"僕、今日が楽しみで眠れませんでした！"),
    FigureByCode<Cast::kTheo, 2031>(Layer::Figure2),
    Speaks<Cast::kTheo>(u"……あっ、今の、子どもっぽかったですよね。",
        u"い、今のは忘れてください！",
        u"僕だって、立派な騎士なんですから！"),
    Call(kCloseSummonTalk),
};
// The only threshold is 8100. Below it the regent reports a refusal with no letter and the member
// returns with no closer at all. Band1 has its own closing with no sound.
constexpr Step kLine36[] = {
    Call(kAnnounceSummonArrival),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 8100, Answer::Band1),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2), TextWindow(), Backdrop(kBac<"ha080000">), Music(0, kRegentMusic), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"姫様、ギヨーム殿はお見えになりません。",
        u"使いの者には、ただ一言、",
        u"「行く理由がない」とだけ。"),
    Speaks<Cast::kRegent>(u"……手紙もございません。",
        u"あの方の心を開くのは、容易ではなさそうですな。",
        u"どうか、お気を落とされませぬよう。"),
    Return(),
    Label(Answer::Band1),
    FigureByCode<Cast::kGuillaume, 31>(Layer::Figure2),
    Speaks<Cast::kGuillaume>(u"……来てやった。理由は、聞くな。"),
    // Its own closing.
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30, kCloseMask), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"言葉少なな騎士は、それでも日が暮れるまで",
        u"姫のそばを離れようとはしなかった。"),
};
// Two paths lead to the regent. Below 4900 the knight is busy in town; in Band3 (4900 to 6399) a
// family letter holds him. Both end with the letter closer, and only Band1 and Band2 show the
// knight speaking.
constexpr Step kLine37[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kBastien, 1031>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 8100, Answer::Band1), IfWork(kValueWork, Cmp::Ge, 6400, Answer::Band2), IfWork(kValueWork, Cmp::Ge, 4900, Answer::Band3),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2), TextWindow(), Backdrop(kBac<"ha080000">), Music(0, kRegentMusic), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"姫様、バスチアン殿は参られませんでした。",
        u"町の若い者たちの揉め事を、",
        u"収めに走り回っているとのことです。"),
    Speaks<Cast::kRegent>(u"お招きを断ることを、",
        u"たいそう心苦しく思っておられるご様子で。",
        u"手紙を託されてまいりました。"),
    Speaks<Cast::kRegent>(u"……頼ってくる者を放っておけぬお方です。",
        u"姫様も、お許しくださいますな。"),
    Call(kCloseSummonByLetter), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kBastien>(u"姫様、お招きありがとうございます。",
        u"元気そうな顔を見て、安心しましたよ。",
        u"今日は、兄貴分にゆっくり話を聞かせてください。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band2),
    Speaks<Cast::kBastien>(u"お招きいただき、ありがとうございます。",
        u"町で評判の焼き菓子を持ってきました。"),
    Speaks<Cast::kBastien>(u"妹の好物でしてね。",
        u"姫様は、いつも頑張りすぎですから。",
        u"……あ、兄貴面しすぎましたかね。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band3),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2), TextWindow(), Backdrop(kBac<"ha080000">), Music(0, kRegentMusic), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"姫様、バスチアン殿からのお返事です。",
        u"妹君から急な便りが届き、どうしても手が離せぬと。",
        u"出がけに呼び止められたのだそうで。"),
    Speaks<Cast::kRegent>(u"返す返すも残念だと、",
        u"何度も頭を下げておられたそうです。",
        u"次こそは必ず、とのことでございます。"),
    Speaks<Cast::kRegent>(u"それから、姫様のお体を案じて、",
        u"町の焼き菓子も添えてくださいました。",
        u"まことに、心優しいお方ですな。"),
    Speaks<Cast::kRegent>(u"手紙も預かっております。",
        u"どうぞ、お読みください。"),
    Call(kCloseSummonByLetter),
};
// Below 4900 the regent hands over an apology letter; the three bands above all end in the talk
// closer.
constexpr Step kLine38[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 8100, Answer::Band1), IfWork(kValueWork, Cmp::Ge, 6400, Answer::Band2), IfWork(kValueWork, Cmp::Ge, 4900, Answer::Band3),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2), TextWindow(), Backdrop(kBac<"ha080000">), Music(0, kRegentMusic), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"姫様、セドリック殿は参られぬとのことです。",
        u"奥方のお加減が優れぬと、丁重なお断りでございました。",
        u"筋を通されるお方ですな。"),
    Speaks<Cast::kRegent>(u"お詫びの手紙を預かっております。",
        u"文面まで、実に折り目正しい。"),
    Speaks<Cast::kRegent>(u"……姫様、焦ることはございません。",
        u"信頼は、時をかけて築くものです。"),
    Call(kCloseSummonByLetter), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kCedric>(u"姫様、お招きいただき光栄ですな。",
        u"姫様とお話しする時間は、",
        u"わしにとって何よりの楽しみですわい。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band2),
    Speaks<Cast::kCedric>(u"セドリック、参上いたしましたぞ。",
        u"お招きの理由は伺っておりませぬが、",
        u"姫様のお話なら、喜んでお聞きしましょう。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band3),
    Speaks<Cast::kCedric>(u"お招きにより参上しましたぞ。",
        u"何か、わしにできることがございますかな。"),
    Call(kCloseSummonTalk),
};
// Below 4900 the regent reports that the knight could not be found; Band1 ends in Talk, Band2 in
// Together.
constexpr Step kLine39[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kOscar, 1031>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 7000, Answer::Band1), IfWork(kValueWork, Cmp::Ge, 4900, Answer::Band2),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2), TextWindow(), Backdrop(kBac<"ha080000">), Music(0, kRegentMusic), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"姫様、オスカー殿を探させたのですが、",
        u"酒場にも宿にも、姿が見えぬそうで。",
        u"どうやら、どこぞへ雲隠れしておるようです。"),
    Speaks<Cast::kRegent>(u"宿の主人に、手紙が一通残されておりました。",
        u"「お城は肩が凝るんで、また今度」……と。",
        u"まったく、困ったお方ですな。"),
    Speaks<Cast::kRegent>(u"……とはいえ、姫様宛てでございます。",
        u"どうぞ、お受け取りください。"),
    Call(kCloseSummonByLetter), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kOscar>(u"よう、姫様。呼ばれたから来たぜ。",
        u"酒場から一目散に駆けつけたんだ。"),
    Call(kCloseSummonTalk), Return(),
    Label(Answer::Band2),
    Speaks<Cast::kOscar>(u"城の奥に呼ばれるなんてな。",
        u"流れ者の俺も、出世したもんだ。"),
    Call(kCloseSummonTogether),
};
// A single threshold of 7000; the lower text closes with Together.
constexpr Step kLine40[] = {
    Call(kAnnounceSummonArrival), FigureByCode<Cast::kMichel, 1031>(Layer::Figure2),
    Call(kReadSummonValue), IfWork(kValueWork, Cmp::Ge, 7000, Answer::Band1),
    Speaks<Cast::kMichel>(u"し、失礼いたします、姫様。",
        u"お呼びと聞いて、急いで参りました。",
        u"お城の奥は、広くて迷いそうですね。"),
    Call(kCloseSummonTogether), Return(),
    Label(Answer::Band1),
    Speaks<Cast::kMichel>(u"姫様！　お、お会いしたかったです！",
        u"今日は、ゆっくりお話しできますか？",
        u"僕、中庭の花で冠を編んできたんです！"),
    Call(kCloseSummonTalk),
};
// Units 41 to 44 clear layer 2 and show only a face. They read no affinity, so every value gets
// the same page and the Together closer.
constexpr Step kLine41[] = {
    Call(kAnnounceSummonArrival), ClearLayer(Layer::Figure2), CastFace<Cast::kMirrorKnight, 0, 1>(),
    Speaks<Cast::kMirrorKnight>(u"……招かれたゆえ、来た。映すべきものを探しに。"),
    Call(kCloseSummonTogether),
};
// Same shape as unit 41: face only, one page, the Together closer.
constexpr Step kLine42[] = {
    Call(kAnnounceSummonArrival), ClearLayer(Layer::Figure2), CastFace<Cast::kDuskKnight, 0, 1>(),
    Speaks<Cast::kDuskKnight>(u"昼の城は眩しすぎる。……だが、たまには悪くない。"),
    Call(kCloseSummonTogether),
};
// Same shape as unit 41: face only, one page, the Together closer.
constexpr Step kLine43[] = {
    Call(kAnnounceSummonArrival), ClearLayer(Layer::Figure2), CastFace<Cast::kIronKnight, 0, 1>(),
    Speaks<Cast::kIronKnight>(u"……来た。"),
    Call(kCloseSummonTogether),
};
// Same shape as unit 41: face only, one page, the Together closer.
constexpr Step kLine44[] = {
    Call(kAnnounceSummonArrival), ClearLayer(Layer::Figure2), CastFace<Cast::kCrimsonKnight, 0, 1>(),
    Speaks<Cast::kCrimsonKnight>(u"呼ばれて参上、紅蓮の騎士！　で、何して遊ぶんだ？"),
    Call(kCloseSummonTogether),
};
// Same face-only shape as units 41 to 44, but it closes with Talk instead of Together.
constexpr Step kLine45[] = {
    Call(kAnnounceSummonArrival), ClearLayer(Layer::Figure2), CastFace<Cast::kOdile, 0, 1>(),
    Speaks<Cast::kOdile>(u"お招きありがとう、姫様。",
        u"あなたとは一度、ゆっくり話してみたかったの。"),
    Call(kCloseSummonTalk),
};

// SummonGreeting (outside a running game): the summoner's figure (pose
// 41), its words, then pose 40.
constexpr Step kGreeting2[] = {
    FigureByCode<Cast::kGodefroy, 41>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">),
    Speaks<Cast::kGodefroy>(u"よく来た。宰相自らの招き、ありがたく思うがよい。",
        u"今日は、そなたの話をじっくり聞かせてもらおう。",
        u"さあ、座るがよい。"),
    FigureByCode<Cast::kGodefroy, 40>(Layer::Figure1),
};
// Each lord's greeting shows figure 41 for its words and leaves figure 40 on layer 1 when it ends.
constexpr Step kGreeting3[] = {
    FigureByCode<Cast::kRaoul, 41>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">),
    Speaks<Cast::kRaoul>(u"来たか。",
        u"私が人を招くなど、滅多にないことだ。",
        u"せいぜい退屈させるな。"),
    FigureByCode<Cast::kRaoul, 40>(Layer::Figure1),
};
// Same greeting shape, with a two-line page.
constexpr Step kGreeting4[] = {
    FigureByCode<Cast::kBalthazar, 41>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">),
    Speaks<Cast::kBalthazar>(u"おお、よう来たのう！",
        u"今宵は武勇談でも肴に、存分に語り明かそうぞ！"),
    FigureByCode<Cast::kBalthazar, 40>(Layer::Figure1),
};
// Same greeting shape, with a three-line page.
constexpr Step kGreeting5[] = {
    FigureByCode<Cast::kErnest, 41>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">),
    Speaks<Cast::kErnest>(u"ようこそおいでくださいました。",
        u"あなたとは一度、腰を据えて話したいと思っていたのです。",
        u"どうぞ、お掛けください。"),
    FigureByCode<Cast::kErnest, 40>(Layer::Figure1),
};
// Same greeting shape, with a three-line page.
constexpr Step kGreeting6[] = {
    FigureByCode<Cast::kVictor, 41>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">),
    Speaks<Cast::kVictor>(u"ようこそおいでくださいました。",
        u"儲け話……いえ、大事なお話がありましてな。",
        u"どうぞ、お掛けください。"),
    FigureByCode<Cast::kVictor, 40>(Layer::Figure1),
};
// Same greeting shape, with a three-line page.
constexpr Step kGreeting7[] = {
    FigureByCode<Cast::kGaston, 41>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">),
    Speaks<Cast::kGaston>(u"がっはっは、よく来たな！",
        u"今日はとことん飲むぞ！　遠慮すんなよ！",
        u"酒も肉も、たんまり用意してあるからな！"),
    FigureByCode<Cast::kGaston, 40>(Layer::Figure1),
};
// Same greeting shape, with a three-line page.
constexpr Step kGreeting8[] = {
    FigureByCode<Cast::kArnaud, 41>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">),
    Speaks<Cast::kArnaud>(u"き、来てくださったんですね！",
        u"お、お茶の用意はできています。",
        u"どうぞ、ゆっくりしていってください……！"),
    FigureByCode<Cast::kArnaud, 40>(Layer::Figure1),
};
// Same greeting shape, with a three-line page.
constexpr Step kGreeting9[] = {
    FigureByCode<Cast::kRene, 41>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">),
    Speaks<Cast::kRene>(u"ようこそおいでくださいました。",
        u"ささやかながら、おもてなしの用意をいたしました。",
        u"どうぞ、おくつろぎください。"),
    FigureByCode<Cast::kRene, 40>(Layer::Figure1),
};
// Same greeting shape, with a three-line page.
constexpr Step kGreeting10[] = {
    FigureByCode<Cast::kMarguerite, 41>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">),
    Speaks<Cast::kMarguerite>(u"ようこそ、いらっしゃいました。",
        u"堅苦しい挨拶は抜きにしましょう。",
        u"今日は、領主としてではなくお話がしたいの。"),
    FigureByCode<Cast::kMarguerite, 40>(Layer::Figure1),
};
// Same greeting shape, with a two-line page.
constexpr Step kGreeting11[] = {
    FigureByCode<Cast::kFernand, 41>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">),
    Speaks<Cast::kFernand>(u"ふん、ようやく来たか。待ちくたびれたわい。",
        u"今日は、腹を割って話をしようではないか。"),
    FigureByCode<Cast::kFernand, 40>(Layer::Figure1),
};
// The last lord's greeting with figures 41 and 40.
constexpr Step kGreeting12[] = {
    FigureByCode<Cast::kPierre, 41>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">),
    Speaks<Cast::kPierre>(u"いらっしゃい、姫様！",
        u"お菓子もお茶も、じいやが用意してくれたよ。",
        u"ねえ、いっぱい遊んでいってよ。"),
    FigureByCode<Cast::kPierre, 40>(Layer::Figure1),
};
// Like unit 13's SummonLine, it sets no figure, window or backdrop.
constexpr Step kGreeting13[] = {
    Speaks<Cast::kCelestin>(kPlaceholder),
};
// One array serves every SummonGreeting member from 21 to 45 in kSummonScenes, so editing it
// changes all twenty-five.
constexpr Step kGreetingPlaceholder[] = {
    Speaks<Cast::kBook>(kPlaceholder),
};

// SummonFarewell (outside a running game). Lords: a placeholder page with
// their figure; knights: the long talk, then their parting words.
constexpr Step kFarewell1[] = {
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kRegent>(kPlaceholder),
};
// The lords' farewells share one shape: figure 31 on layer 1, a window, the backdrop and one page.
// Unit 1 appears only in this family.
constexpr Step kFarewell2[] = {
    FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kGodefroy>(kPlaceholder),
};
// Same lord farewell shape, with this lord's figure and speaker.
constexpr Step kFarewell3[] = {
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kRaoul>(kPlaceholder),
};
// Same lord farewell shape, with this lord's figure and speaker.
constexpr Step kFarewell4[] = {
    FigureByCode<Cast::kBalthazar, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kBalthazar>(kPlaceholder),
};
// Same lord farewell shape, with this lord's figure and speaker.
constexpr Step kFarewell5[] = {
    FigureByCode<Cast::kErnest, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kErnest>(kPlaceholder),
};
// Same lord farewell shape, with this lord's figure and speaker.
constexpr Step kFarewell6[] = {
    FigureByCode<Cast::kVictor, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kVictor>(kPlaceholder),
};
// Same lord farewell shape, with this lord's figure and speaker.
constexpr Step kFarewell7[] = {
    FigureByCode<Cast::kGaston, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kGaston>(kPlaceholder),
};
// Same lord farewell shape, with this lord's figure and speaker.
constexpr Step kFarewell8[] = {
    FigureByCode<Cast::kArnaud, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kArnaud>(kPlaceholder),
};
// Same lord farewell shape, with this lord's figure and speaker.
constexpr Step kFarewell9[] = {
    FigureByCode<Cast::kRene, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kRene>(kPlaceholder),
};
// Same lord farewell shape, with this lord's figure and speaker.
constexpr Step kFarewell10[] = {
    FigureByCode<Cast::kMarguerite, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kMarguerite>(kPlaceholder),
};
// Same lord farewell shape, with this lord's figure and speaker.
constexpr Step kFarewell11[] = {
    FigureByCode<Cast::kFernand, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kFernand>(kPlaceholder),
};
// The last lord farewell with a figure; unit 13's sets none.
constexpr Step kFarewell12[] = {
    FigureByCode<Cast::kPierre, 31>(Layer::Figure1), TextWindow(), Backdrop(kBac<"ha080000">), Speaks<Cast::kPierre>(kPlaceholder),
};
// Speaks without setting a figure, window or backdrop.
constexpr Step kFarewell13[] = {
    Speaks<Cast::kCelestin>(kPlaceholder),
};
// A knight's farewell shows pose 1020, runs the shared long-talk narration, switches to pose 1021,
// then gives its parting page. Units 26 and 36 use 20 and 21 instead, and units 28 and 35 use 2020
// and 2021.
constexpr Step kFarewell21[] = {
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kHugues, 1021>(Layer::Figure2),
    Speaks<Cast::kHugues>(u"今日は本当に楽しかったです。",
        u"またお声をかけてください。",
        u"いつでも飛んでまいります！"),
};
// Standard knight farewell with poses 1020 and 1021.
constexpr Step kFarewell22[] = {
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kSimon, 1021>(Layer::Figure2),
    Speaks<Cast::kSimon>(u"もうこんな時間か。",
        u"……悪くない時間だった。",
        u"また呼んでくれ。気が向いたら来よう。"),
};
// Standard knight farewell with poses 1020 and 1021.
constexpr Step kFarewell23[] = {
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kRoland, 1021>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"すっかり長居してしまいました。",
        u"お招き、本当にありがとうございました。",
        u"この恩は、剣でお返しします！"),
};
// Standard knight farewell with poses 1020 and 1021.
constexpr Step kFarewell24[] = {
    FigureByCode<Cast::kMarcel, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kMarcel, 1021>(Layer::Figure2),
    Speaks<Cast::kMarcel>(u"楽しい時間は、過ぎるのが早いものですね。",
        u"今日のお話、忘れません。",
        u"それでは、失礼いたします。"),
};
// Standard knight farewell with poses 1020 and 1021.
constexpr Step kFarewell25[] = {
    FigureByCode<Cast::kRichard, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kRichard, 1021>(Layer::Figure2),
    Speaks<Cast::kRichard>(u"名残惜しいですが、", u"今日はこれで失礼いたします。", u"お招き、本当にありがとうございました！"),
};
// Uses poses 20 and 21, matching unit 26's pose-31 figure rather than the 1000 series.
constexpr Step kFarewell26[] = {
    FigureByCode<Cast::kNoel, 20>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kNoel, 21>(Layer::Figure2),
    Speaks<Cast::kNoel>(u"……思ったより、退屈しませんでした。",
        u"また、呼んでくれてもいいですよ。"),
};
// Standard knight farewell with poses 1020 and 1021.
constexpr Step kFarewell27[] = {
    FigureByCode<Cast::kThibault, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kThibault, 1021>(Layer::Figure2),
    Speaks<Cast::kThibault>(u"いやあ、話し込んじまった！",
        u"そろそろお暇しやす。ごちそうさんでした！"),
};
// Uses the 2000 series (2020, 2021), like its SummonLine figure 2031.
constexpr Step kFarewell28[] = {
    FigureByCode<Cast::kVincent, 2020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kVincent, 2021>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……長居をした。",
        u"……まあ、たまにはこういうのも悪くない。",
        u"また呼べ。"),
};
// Standard knight farewell with poses 1020 and 1021.
constexpr Step kFarewell29[] = {
    FigureByCode<Cast::kDamien, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kDamien, 1021>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"すっかり日が傾いてしまいましたね。",
        u"有意義なひとときでした。",
        u"ありがとうございました。また伺います。"),
};
// Standard knight farewell with poses 1020 and 1021.
constexpr Step kFarewell30[] = {
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kJulien, 1021>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"……長くお引き留めしてしまいました。",
        u"今日のこと、胸に刻んでおきます。",
        u"失礼いたします。"),
};
// Standard knight farewell with poses 1020 and 1021.
constexpr Step kFarewell31[] = {
    FigureByCode<Cast::kLeon, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kLeon, 1021>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"おや、もうこんな時間ですか。",
        u"つい、話が弾んでしまいましたね。",
        u"では、名残惜しいですがこれで。"),
};
// Standard poses, with a single one-line page.
constexpr Step kFarewell32[] = {
    FigureByCode<Cast::kBenoit, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kBenoit, 1021>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"ながい、おじゃま、しました。また、来ます。"),
};
// Standard knight farewell with poses 1020 and 1021.
constexpr Step kFarewell33[] = {
    FigureByCode<Cast::kColin, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kColin, 1021>(Layer::Figure2),
    Speaks<Cast::kColin>(u"おや、もうこんな時間ですか。",
        u"今日は本当にありがとうございました。",
        u"妻が夕食を待っていますので、これで。"),
};
// Standard knight farewell with poses 1020 and 1021.
constexpr Step kFarewell34[] = {
    FigureByCode<Cast::kMathias, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kMathias, 1021>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"興味深い議論でした。",
        u"時間を忘れるなど、私としたことが。",
        u"続きは、また次の機会に。"),
};
// Uses the 2000 series, like unit 35's SummonLine figures.
constexpr Step kFarewell35[] = {
    FigureByCode<Cast::kTheo, 2020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kTheo, 2021>(Layer::Figure2),
    Speaks<Cast::kTheo>(u"今日はありがとうございました！",
        u"僕、もっともっと強くなりますね。",
        u"また会いに来てもいいですか？"),
};
// Uses poses 20 and 21, like its Band1 SummonLine figure 31.
constexpr Step kFarewell36[] = {
    FigureByCode<Cast::kGuillaume, 20>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kGuillaume, 21>(Layer::Figure2),
    Speaks<Cast::kGuillaume>(u"……邪魔をした。",
        u"また、いずれ。"),
};
// Standard knight farewell with poses 1020 and 1021.
constexpr Step kFarewell37[] = {
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kBastien, 1021>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"すっかり話し込んじゃいました。",
        u"姫様、あんまり無理しちゃいけませんよ。",
        u"また、呼んでくださいね。"),
};
// Standard knight farewell with poses 1020 and 1021.
constexpr Step kFarewell38[] = {
    FigureByCode<Cast::kCedric, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kCedric, 1021>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"いや、楽しいひとときでしたわい。",
        u"それでは、これにて失礼いたしますぞ。"),
};
// Standard knight farewell with poses 1020 and 1021.
constexpr Step kFarewell39[] = {
    FigureByCode<Cast::kOscar, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kOscar, 1021>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"すっかり長居しちまったな。",
        u"こんなに喋ったのは久しぶりだ。",
        u"……また呼んでくれよ、姫様。"),
};
// Standard knight farewell with poses 1020 and 1021.
constexpr Step kFarewell40[] = {
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure2), Call(kNarrateLongTalk), FigureByCode<Cast::kMichel, 1021>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"もう、お暇する時間ですか？",
        u"今日は、とても楽しかったです！",
        u"また、お話しさせてくださいね！"),
};
// The face is cast before and again after the long talk, because kLongTalk ends by clearing the
// face layer; without the second cast the parting page would have no face.
constexpr Step kFarewell41[] = {
    CastFace<Cast::kMirrorKnight, 0, 1>(), Call(kNarrateLongTalk), CastFace<Cast::kMirrorKnight, 0, 1>(),
    Speaks<Cast::kMirrorKnight>(u"……今日映したものは、忘れまい。"),
};
// Same face-only pattern as unit 41.
constexpr Step kFarewell42[] = {
    CastFace<Cast::kDuskKnight, 0, 1>(), Call(kNarrateLongTalk), CastFace<Cast::kDuskKnight, 0, 1>(),
    Speaks<Cast::kDuskKnight>(u"もう宵闇の刻か。……俺の時間だ。失礼する。"),
};
// Same face-only pattern as unit 41.
constexpr Step kFarewell43[] = {
    CastFace<Cast::kIronKnight, 0, 1>(), Call(kNarrateLongTalk), CastFace<Cast::kIronKnight, 0, 1>(),
    Speaks<Cast::kIronKnight>(u"……帰る。"),
};
// Same face-only pattern as unit 41.
constexpr Step kFarewell44[] = {
    CastFace<Cast::kCrimsonKnight, 0, 1>(), Call(kNarrateLongTalk), CastFace<Cast::kCrimsonKnight, 0, 1>(),
    Speaks<Cast::kCrimsonKnight>(u"いやあ、燃えるような楽しい時間だったぜ！　またな！"),
};
// The last farewell; same face-only pattern, with a two-line page.
constexpr Step kFarewell45[] = {
    CastFace<Cast::kOdile, 0, 1>(), Call(kNarrateLongTalk), CastFace<Cast::kOdile, 0, 1>(),
    Speaks<Cast::kOdile>(u"楽しかったわ、姫様。",
        u"また鏡の向こうで会いましょう。"),
};

// Three shared scenes come first, then members keyed by family name and unit number. SummonLine
// covers units 3 to 13 and 21 to 45, SummonGreeting covers 2 to 13 and 21 to 45, and
// SummonFarewell covers 1 to 13 and 21 to 45. No unit from 14 to 20 appears in any family here.
constexpr SceneDef kSummonScenes[] = {
    kAnnounceSummonArrival,
    kCloseSummonTogether,
    kCloseSummonByLetter,

    Member<kLine3>(u"SummonLine", 3),
    Member<kLine4>(u"SummonLine", 4),
    Member<kLine5>(u"SummonLine", 5),
    Member<kLine6>(u"SummonLine", 6),
    Member<kLine7>(u"SummonLine", 7),
    Member<kLine8>(u"SummonLine", 8),
    Member<kLine9>(u"SummonLine", 9),
    Member<kLine10>(u"SummonLine", 10),
    Member<kLine11>(u"SummonLine", 11),
    Member<kLine12>(u"SummonLine", 12),
    Member<kLine13>(u"SummonLine", 13),
    Member<kLine21>(u"SummonLine", 21),
    Member<kLine22>(u"SummonLine", 22),
    Member<kLine23>(u"SummonLine", 23),
    Member<kLine24>(u"SummonLine", 24),
    Member<kLine25>(u"SummonLine", 25),
    Member<kLine26>(u"SummonLine", 26),
    Member<kLine27>(u"SummonLine", 27),
    Member<kLine28>(u"SummonLine", 28),
    Member<kLine29>(u"SummonLine", 29),
    Member<kLine30>(u"SummonLine", 30),
    Member<kLine31>(u"SummonLine", 31),
    Member<kLine32>(u"SummonLine", 32),
    Member<kLine33>(u"SummonLine", 33),
    Member<kLine34>(u"SummonLine", 34),
    Member<kLine35>(u"SummonLine", 35),
    Member<kLine36>(u"SummonLine", 36),
    Member<kLine37>(u"SummonLine", 37),
    Member<kLine38>(u"SummonLine", 38),
    Member<kLine39>(u"SummonLine", 39),
    Member<kLine40>(u"SummonLine", 40),
    Member<kLine41>(u"SummonLine", 41),
    Member<kLine42>(u"SummonLine", 42),
    Member<kLine43>(u"SummonLine", 43),
    Member<kLine44>(u"SummonLine", 44),
    Member<kLine45>(u"SummonLine", 45),

    Member<kGreeting2>(u"SummonGreeting", 2),
    Member<kGreeting3>(u"SummonGreeting", 3),
    Member<kGreeting4>(u"SummonGreeting", 4),
    Member<kGreeting5>(u"SummonGreeting", 5),
    Member<kGreeting6>(u"SummonGreeting", 6),
    Member<kGreeting7>(u"SummonGreeting", 7),
    Member<kGreeting8>(u"SummonGreeting", 8),
    Member<kGreeting9>(u"SummonGreeting", 9),
    Member<kGreeting10>(u"SummonGreeting", 10),
    Member<kGreeting11>(u"SummonGreeting", 11),
    Member<kGreeting12>(u"SummonGreeting", 12),
    Member<kGreeting13>(u"SummonGreeting", 13),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 21),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 22),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 23),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 24),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 25),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 26),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 27),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 28),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 29),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 30),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 31),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 32),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 33),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 34),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 35),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 36),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 37),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 38),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 39),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 40),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 41),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 42),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 43),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 44),
    Member<kGreetingPlaceholder>(u"SummonGreeting", 45),

    Member<kFarewell1>(u"SummonFarewell", 1),
    Member<kFarewell2>(u"SummonFarewell", 2),
    Member<kFarewell3>(u"SummonFarewell", 3),
    Member<kFarewell4>(u"SummonFarewell", 4),
    Member<kFarewell5>(u"SummonFarewell", 5),
    Member<kFarewell6>(u"SummonFarewell", 6),
    Member<kFarewell7>(u"SummonFarewell", 7),
    Member<kFarewell8>(u"SummonFarewell", 8),
    Member<kFarewell9>(u"SummonFarewell", 9),
    Member<kFarewell10>(u"SummonFarewell", 10),
    Member<kFarewell11>(u"SummonFarewell", 11),
    Member<kFarewell12>(u"SummonFarewell", 12),
    Member<kFarewell13>(u"SummonFarewell", 13),
    Member<kFarewell21>(u"SummonFarewell", 21),
    Member<kFarewell22>(u"SummonFarewell", 22),
    Member<kFarewell23>(u"SummonFarewell", 23),
    Member<kFarewell24>(u"SummonFarewell", 24),
    Member<kFarewell25>(u"SummonFarewell", 25),
    Member<kFarewell26>(u"SummonFarewell", 26),
    Member<kFarewell27>(u"SummonFarewell", 27),
    Member<kFarewell28>(u"SummonFarewell", 28),
    Member<kFarewell29>(u"SummonFarewell", 29),
    Member<kFarewell30>(u"SummonFarewell", 30),
    Member<kFarewell31>(u"SummonFarewell", 31),
    Member<kFarewell32>(u"SummonFarewell", 32),
    Member<kFarewell33>(u"SummonFarewell", 33),
    Member<kFarewell34>(u"SummonFarewell", 34),
    Member<kFarewell35>(u"SummonFarewell", 35),
    Member<kFarewell36>(u"SummonFarewell", 36),
    Member<kFarewell37>(u"SummonFarewell", 37),
    Member<kFarewell38>(u"SummonFarewell", 38),
    Member<kFarewell39>(u"SummonFarewell", 39),
    Member<kFarewell40>(u"SummonFarewell", 40),
    Member<kFarewell41>(u"SummonFarewell", 41),
    Member<kFarewell42>(u"SummonFarewell", 42),
    Member<kFarewell43>(u"SummonFarewell", 43),
    Member<kFarewell44>(u"SummonFarewell", 44),
    Member<kFarewell45>(u"SummonFarewell", 45),
};

// clang-format on

} // namespace

// Returns a view over kSummonScenes, a constexpr array at namespace scope, so the span stays valid
// for the whole run and keeps the table's order.
std::span<const SceneDef> SummonScenes()
{
    return kSummonScenes;
}

} // namespace GTav
