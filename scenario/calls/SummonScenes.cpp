// Summons: SummonLine (the summoned unit in a running game) with the
// regent's announcements and the three closers; SummonGreeting and
// SummonFarewell (outside a running game) with the long-talk narration.
//
// A summoned knight's scene is chosen by its affinity toward the princess
// (SubjectValue): the highest band whose threshold it reaches. In the
// lowest bands of some knights the knight does not come and the regent
// hands over a letter instead. No scene here changes the game.
#include "scenario/calls/SummonScenes.h"

#include "scenario/calls/CallCast.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"

#include <limits>

namespace GTav
{

namespace
{

using namespace Kit;
using namespace CallCast;

constexpr int kValueWork = 73; // the summoned unit's affinity, as compared
constexpr const char16_t* kGuestMusic = u"tav/mus/mus12.mlf";
constexpr const char16_t* kRegentMusic = u"tav/mus/mus08.mlf";
constexpr const char16_t* kCloseMask = u"tav/trs/trs9.dds";

// The affinity is compared unsigned: a negative value counts as the
// highest.
int ReadSummonValue(CGTavScr& s)
{
    s.Work[kValueWork] = s.SubjectValue < 0 ? std::numeric_limits<std::int32_t>::max() : s.SubjectValue;
    return 1;
}

// The control variables are left in Result, VarUniform26 in Uniform26Copy.
int ReadSummonControl21(CGTavScr& s)
{
    s.Result() = s.Drama->GetVariable(VarSummonBlocked21);
    return 1;
}

int ReadSummonControl22(CGTavScr& s)
{
    s.Result() = s.Drama->GetVariable(VarSummonGuise22);
    return 1;
}

int ReadUniform26(CGTavScr& s)
{
    s.Uniform26Copy() = s.Drama->GetVariable(VarUniform26);
    return 1;
}

constexpr SceneDef kReadSummonValue = SceneFunction(u"ReadSummonValue", &ReadSummonValue);
constexpr SceneDef kReadSummonControl21 = SceneFunction(u"ReadSummonControl21", &ReadSummonControl21);
constexpr SceneDef kReadSummonControl22 = SceneFunction(u"ReadSummonControl22", &ReadSummonControl22);
constexpr SceneDef kReadUniform26 = SceneFunction(u"ReadUniform26", &ReadUniform26);

// Jumps to the band's label when the affinity reaches the threshold.
constexpr Step Band(int threshold, int label)
{
    return IfWork(kValueWork, Cmp::Ge, threshold, label);
}

// clang-format off

// The regent announces the guest; the announcement of a guest who cannot
// come.
constexpr Step kAnnounceArrival[] = {
    Figure1(kRegentSpeaks), TextWindow(), Backdrop(kPalace), Music(0, kGuestMusic), Face(kPrincessFace),
    Page(kRegent, u"姫様、お招きになったお客様が",
        u"ただいまお見えになりました。"),
    ClearLayer(kLayerFigure1),
};
constexpr Step kAnnounceDeclined[] = {
    Figure1(kRegentGrave), TextWindow(), Backdrop(kPalace), Face(kPrincessFace),
    Page(kRegent, u"姫様、申し上げにくいのですが……",
        u"お招きしたお方は、今日はお越しになれぬそうです。",
        u"お詫びの手紙をお預かりしております。"),
    ClearLayer(kLayerFigure1),
};
constexpr SceneDef kAnnounceSummonArrival = Scene<kAnnounceArrival>(u"AnnounceSummonArrival");
constexpr SceneDef kAnnounceSummonDeclined = Scene<kAnnounceDeclined>(u"AnnounceSummonDeclined");

// The closers and the long talk share their narration.
constexpr const char16_t* kLongTalk1 = u"二人はとりとめもなく語り合い、";
constexpr const char16_t* kLongTalk2 = u"気がつけば、すっかり時を忘れていた。";

constexpr Step kCloseTalk[] = {
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30, kCloseMask), Sound(u"tav/snd/snd068.wav"), TextWindow(),
    Face(kNarrationFace),
    Page(kNarration, kLongTalk1, kLongTalk2),
};
constexpr Step kCloseTogether[] = {
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30, kCloseMask), Sound(u"tav/snd/snd068.wav"), TextWindow(),
    Face(kNarrationFace),
    Page(kNarration, u"二人は穏やかなひとときを共に過ごし、",
        u"互いのことを、少しだけ深く知った。"),
};
constexpr Step kCloseByLetter[] = {
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30, kCloseMask), Sound(u"tav/snd/snd068.wav"), TextWindow(),
    Face(kNarrationFace),
    Page(kNarration, u"姫は届けられた手紙を何度も読み返し、",
        u"その差出人に思いを馳せた。"),
};
constexpr SceneDef kCloseSummonTalk = Scene<kCloseTalk>(u"CloseSummonTalk");
constexpr SceneDef kCloseSummonTogether = Scene<kCloseTogether>(u"CloseSummonTogether");
constexpr SceneDef kCloseSummonByLetter = Scene<kCloseByLetter>(u"CloseSummonByLetter");

constexpr Step kLongTalk[] = {
    Face(kNarrationFace),
    Page(kNarration, kLongTalk1, kLongTalk2),
    ClearLayer(kLayerFace),
};
constexpr SceneDef kNarrateLongTalk = Scene<kLongTalk>(u"NarrateLongTalk");

// Labels of the bands, from the highest.
constexpr int kBand1 = 1;
constexpr int kBand2 = 2;
constexpr int kBand3 = 3;
constexpr int kLetter = 4;


// SummonLine of the lords: a placeholder page with the lord's figure.
constexpr Step kLine3[] = {
    Figure1(u"tav/spr/cha/ca050031.spr"), TextWindow(), Backdrop(kPalace), Page(kRaoul, kPlaceholder),
};
constexpr Step kLine4[] = {
    Figure1(u"tav/spr/cha/cb000031.spr"), TextWindow(), Backdrop(kPalace), Page(kBalthazar, kPlaceholder),
};
constexpr Step kLine5[] = {
    Figure1(u"tav/spr/cha/cb010031.spr"), TextWindow(), Backdrop(kPalace), Page(kErnest, kPlaceholder),
};
constexpr Step kLine6[] = {
    Figure1(u"tav/spr/cha/cb020031.spr"), TextWindow(), Backdrop(kPalace), Page(kVictor, kPlaceholder),
};
constexpr Step kLine7[] = {
    Figure1(u"tav/spr/cha/cb030031.spr"), TextWindow(), Backdrop(kPalace), Page(kGaston, kPlaceholder),
};
constexpr Step kLine8[] = {
    Figure1(u"tav/spr/cha/cb040031.spr"), TextWindow(), Backdrop(kPalace), Page(kArnaud, kPlaceholder),
};
constexpr Step kLine9[] = {
    Figure1(u"tav/spr/cha/cb050031.spr"), TextWindow(), Backdrop(kPalace), Page(kRene, kPlaceholder),
};
constexpr Step kLine10[] = {
    Figure1(u"tav/spr/cha/cb060031.spr"), TextWindow(), Backdrop(kPalace), Page(kMarguerite, kPlaceholder),
};
constexpr Step kLine11[] = {
    Figure1(u"tav/spr/cha/cb070031.spr"), TextWindow(), Backdrop(kPalace), Page(kFernand, kPlaceholder),
};
constexpr Step kLine12[] = {
    Figure1(u"tav/spr/cha/cb080031.spr"), TextWindow(), Backdrop(kPalace), Page(kPierre, kPlaceholder),
};
constexpr Step kLine13[] = {
    Page(kCelestin, kPlaceholder),
};

// SummonLine of the knights: the arrival, the knight's figure on layer 2,
// then the band's pages and closer.
constexpr Step kLine21[] = {
    Call(kAnnounceSummonArrival),
    Call(kReadSummonControl21), IfWork(CGTavScr::kResult, Cmp::Eq, 1, kLetter),
    Figure2(u"tav/spr/cha/cc001131.spr"),
    Call(kReadSummonValue), Band(8100, kBand1), Band(6400, kBand2),
    Page(kHugues, u"お、お招きありがとう、姫様！",
        u"その……僕なんかが毎日来ちゃって、迷惑じゃない？",
        u"困ったときは、遠慮なく言ってね！"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand1),
    Page(kHugues, u"姫様！　お呼びと聞いて、飛んでまいりました！",
        u"今日は一日、姫様のおそばにいられるんですね。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand2),
    Page(kHugues, u"姫様、お招きありがとうございます。",
        u"……実は、お会いできるのを楽しみにしていました。"),
    Call(kCloseSummonTalk), Return(),
    Label(kLetter),
    Call(kAnnounceSummonDeclined), Call(kCloseSummonByLetter),
};
constexpr Step kLine22[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cc011031.spr"),
    Call(kReadSummonControl22), IfWork(CGTavScr::kResult, Cmp::Eq, 1, kBand3),
    Call(kReadSummonValue), Band(4900, kBand1),
    Page(kSimon, u"呼ばれたから来た。", u""),
    Call(kCloseSummonTogether), Return(),
    Label(kBand1),
    Page(kSimon, u"姫君。わざわざ呼び出すとは、", u"俺に何か用か。……いや、用がなくても構わんが。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand3),
    Figure2(u"tav/spr/cha/cc011431.spr"),
    Page(kSimon, u"……今日は、騎士としてではなく来た。",
        u"この格好のことは、誰にも言わないでくれ。",
        u"たまには、肩の力を抜いて話したいんだ。"),
    Call(kCloseSummonTogether),
};
constexpr Step kLine23[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cc021131.spr"),
    Call(kReadSummonValue), Band(8100, kBand1), Band(6400, kBand2),
    Page(kRoland, u"お招きにあずかり、参上しました。",
        u"何かお困りのことがあれば、",
        u"このロランにお申しつけください。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand1),
    Page(kRoland, u"姫様、お呼びとあらば喜んで。", u"今日は剣の話でも、酒場の話でも、何でもしましょう。"),
    Figure2(u"tav/spr/cha/cc021031.spr"),
    Page(kRoland, u"……おっと、年甲斐もなくはしゃぎすぎました。", u"姫様とお話しできるのが、どうにも嬉しくて。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand2),
    Page(kRoland, u"姫様、お招きありがとうございます。",
        u"正直に言うと、この歳で少々照れております。", u"ですが、今日はゆっくりお話ししましょう。"),
    Call(kCloseSummonTalk),
};
constexpr Step kLine24[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cc031031.spr"),
    Call(kReadSummonValue), Band(7000, kBand1), Band(4900, kBand2),
    Page(kMarcel, u"お招きいただき、ありがとうございます。",
        u"私でよろしければ、お話し相手を務めましょう。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand1),
    Page(kMarcel, u"姫君、お呼びいただけて光栄です。", u"実は、姫君にお見せしたい画集を持ってまいりました。", u"一緒にご覧いただけますか？"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand2),
    Page(kMarcel, u"姫君、ご機嫌いかがですか。",
        u"このところお忙しいと伺っていました。",
        u"今日は、少しでもお休みになれるといいのですが。"),
    Call(kCloseSummonTalk),
};
constexpr Step kLine25[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cc041031.spr"),
    Call(kReadSummonValue), Band(6400, kBand1),
    Page(kRichard, u"リシャール、お召しにより参上いたしました。",
        u"姫様のお招き、騎士として身に余る光栄に存じます。",
        u"何なりとお申しつけください。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand1),
    Page(kRichard, u"姫様、お招きいただき感謝いたします。",
        u"こうして姫様とお話しできる時間は、",
        u"僕にとって何よりのご褒美です。"),
    Call(kCloseSummonTalk),
};
constexpr Step kLine26[] = {
    Call(kAnnounceSummonArrival),
    Call(kReadUniform26), IfWork(CGTavScr::kUniform26Copy, Cmp::Eq, 1, kLetter + 1),
    Figure2(u"tav/spr/cha/cc050031.spr"), Goto(kLetter + 2),
    Label(kLetter + 1),
    Figure2(u"tav/spr/cha/cc051031.spr"),
    Label(kLetter + 2),
    Call(kReadSummonValue), Band(8100, kBand1), Band(6400, kBand2), Band(3600, kBand3),
    Figure2(kRegentSpeaks), TextWindow(), Backdrop(kPalace), Music(0, kRegentMusic), Face(kPrincessFace),
    Page(kRegent, u"姫様、ノエル殿のことですが……",
        u"お招きの使いを出したのですが、",
        u"今日は気が乗らないと断られてしまいました。"),
    Page(kRegent, u"代わりに、と手紙を預かってまいりました。",
        u"ずいぶんと短い手紙でございますが。"),
    Page(kRegent, u"……まあ、あの方らしいと申しますか。",
        u"どうぞ、お読みになってください。"),
    Call(kCloseSummonByLetter), Return(),
    Label(kBand1),
    Page(kNoel, u"……来ましたよ、姫様。",
        u"別に、呼ばれたから来たわけじゃありません。",
        u"僕が来たかったから来たんです。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand2),
    Page(kNoel, u"お招き、どうも。",
        u"お城のお茶はおいしいって聞いたので、",
        u"それが目当てということにしておいてください。"),
    Call(kCloseSummonTogether), Return(),
    Label(kBand3),
    Page(kNoel, u"……で、僕に何の用ですか？"),
    Call(kCloseSummonTogether),
};
constexpr Step kLine27[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cc061031.spr"),
    Call(kReadSummonValue), Band(7000, kBand1), Band(4900, kBand2),
    Page(kThibault, u"へい、お呼びですかい、姫様。",
        u"俺みてえなのが城に上がると、肩が凝っていけねえや。"),
    Call(kCloseSummonTogether), Return(),
    Label(kBand1),
    Page(kThibault, u"姫様！　お招き、ありがとうごぜえやす！",
        u"土産に、故郷の干し肉を持ってきやした！",
        u"……城のお上品な料理には敵わねえでしょうが、へへっ。"),
    // Its own closing: the two share the knight's homely gift.
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30, kCloseMask), Sound(u"tav/snd/snd052.wav"),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"硬い干し肉をかじりながら、二人は大いに笑った。",
        u"城の晩餐よりも、ずっと楽しいひとときだった。"),
    Return(),
    Label(kBand2),
    Page(kThibault, u"お招き、ありがとうごぜえやす。",
        u"何を話せばいいのかわからねえが……",
        u"姫様の話なら、いくらでも聞きやすぜ。"),
    Call(kCloseSummonTalk),
};
constexpr Step kLine28[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cd002031.spr"),
    Call(kReadSummonValue), Band(8100, kBand1), Band(6400, kBand2), Band(4900, kBand3),
    Page(kVincent, u"……何の用だ。"),
    Call(kCloseSummonTogether), Return(),
    Label(kBand1),
    Page(kVincent, u"……来たぞ、姫。呼ばれたから来ただけだ。",
        u"……別に、会いたかったわけではない。",
        u"暇だっただけだ。勘違いするな。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand2),
    Page(kVincent, u"……城というのは、相変わらず堅苦しいな。",
        u"まあいい。茶くらいは付き合おう。",
        u"あんたの話は、不思議と退屈しない。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand3),
    Page(kVincent, u"……俺を呼び出すとは、物好きな姫だ。",
        u"少しだけなら付き合ってやる。", u""),
    Call(kCloseSummonTalk),
};
constexpr Step kLine29[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cd011031.spr"),
    Call(kReadSummonValue), Band(7000, kBand1), Band(4900, kBand2),
    Page(kDamien, u"ダミアン、お召しにより参上いたしました。",
        u"このような場は不慣れでして……",
        u"粗相がありましたら、お許しください。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand1),
    Page(kDamien, u"姫君、お招き痛み入ります。",
        u"姫君のお顔を拝見すると、",
        u"不思議と心が落ち着きます。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand2),
    Page(kDamien, u"お招きいただき、ありがとうございます。",
        u"姫君のお話、ぜひお聞かせください。",
        u"私でよければ、いくらでもお付き合いします。"),
    Call(kCloseSummonTalk),
};
constexpr Step kLine30[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cd021031.spr"),
    Call(kReadSummonValue), Band(8100, kBand1), Band(6400, kBand2), Band(4900, kBand3),
    Figure2(kRegentSpeaks), TextWindow(), Backdrop(kPalace), Music(0, kRegentMusic), Face(kPrincessFace),
    Page(kRegent, u"姫様、ジュリアン殿は参られませんでした。",
        u"務めがあるゆえ持ち場を離れられぬ、とのことです。",
        u"いかにもあの方らしいお答えで。"),
    Page(kRegent, u"ただ、姫様にと手紙を託されております。",
        u"どうぞ、お受け取りください。"),
    Call(kCloseSummonByLetter), Return(),
    Label(kBand1),
    Figure2(u"tav/spr/cha/cd021431.spr"),
    Page(kJulien, u"姫君……お招き、ありがとうございます。",
        u"こうしてお側にいられるだけで、",
        u"私には過ぎた幸せです。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand2),
    Figure2(u"tav/spr/cha/cd021131.spr"),
    Page(kJulien, u"お召しにより参上しました。",
        u"姫君のご用とあらば、いつでも。", u""),
    Call(kCloseSummonTalk), Return(),
    Label(kBand3),
    Page(kJulien, u"ジュリアン、参上いたしました。",
        u"……このような席は慣れておりませんが、",
        u"姫君のお言葉とあらば。"),
    Call(kCloseSummonTalk),
};
constexpr Step kLine31[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cd031131.spr"),
    Call(kReadSummonValue), Band(7000, kBand1),
    Page(kLeon, u"やれやれ、お城に呼ばれるとは。",
        u"何かしでかした覚えはないのですがね。",
        u"……冗談ですよ。お招き、感謝します。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand1),
    Page(kLeon, u"姫君のお招きとあらば、飛んでまいりますよ。",
        u"……おや、意外そうなお顔ですね。",
        u"私だって、たまには本気になるんです。"),
    Call(kCloseSummonTalk),
};
constexpr Step kLine32[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cd041031.spr"),
    Call(kReadSummonValue), Band(4900, kBand1),
    Page(kBenoit, u"姫さま、よんだ？　ブノワ、来ました。"),
    Call(kCloseSummonTogether), Return(),
    Label(kBand1),
    Page(kBenoit, u"姫さまに、よばれる。騎士の、ほまれ、です。"),
    Call(kCloseSummonTalk),
};
constexpr Step kLine33[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cd051131.spr"),
    Call(kReadSummonValue), Band(7000, kBand1), Band(4900, kBand2),
    Page(kColin, u"お招きありがとうございます、姫様。",
        u"娘たちに、今日は姫様とお茶だと自慢してきましたよ。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand1),
    Page(kColin, u"姫様、またお招きいただけるとは光栄です。",
        u"今日は、姫様にお話ししたいことが",
        u"たくさんあるのですよ。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand2),
    Page(kColin, u"コラン、ただいま参りました。",
        u"家族の話ばかりになってしまうかもしれませんが、",
        u"どうぞお付き合いください。"),
    Call(kCloseSummonTalk),
};
constexpr Step kLine34[] = {
    Call(kAnnounceSummonArrival),
    Call(kReadSummonValue), Band(8100, kBand1), Band(6400, kBand2), Band(4900, kBand3),
    Figure2(kRegentSpeaks), TextWindow(), Backdrop(kPalace), Music(0, kRegentMusic), Face(kPrincessFace),
    Page(kRegent, u"姫様、マティアス殿からお返事がございました。",
        u"今は研究が佳境ゆえ、城へは上がれぬと。",
        u"……まことに、あの方らしい理由でございます。"),
    Page(kRegent, u"代わりに、長い手紙を寄越されました。",
        u"半分ほどは難しい学問の話のようですが。"),
    Page(kRegent, u"残りの半分は、姫様へのお気遣いでございますよ。",
        u"どうぞ、ゆっくりお読みください。"),
    Call(kCloseSummonByLetter), Return(),
    Label(kBand1),
    Figure1(u"tav/spr/cha/cd061131.spr"), TextWindow(), Backdrop(u"tav/spr/bac/ha280000.spr"),
    Music(0, kGuestMusic), Face(kPrincessFace),
    Page(kMathias, u"姫様、ようこそ私の書庫へ。",
        u"お招きを受けたのは私のほうですが、",
        u"どうしても、ここをお見せしたかったのです。"),
    Page(kMathias, u"この棚の本は、すべて読み終えました。",
        u"けれど、姫様という方だけは、",
        u"いくら考えても読み解けないのです。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand2),
    Figure1(u"tav/spr/cha/cd061031.spr"), TextWindow(), Backdrop(u"tav/spr/bac/ha280000.spr"),
    Music(0, kGuestMusic), Face(kPrincessFace),
    Page(kMathias, u"お招き、ありがとうございます。",
        u"城の書庫を拝見できると聞いて、",
        u"正直、そちらが楽しみで参りました。"),
    Page(kMathias, u"……失礼、本音が出ました。",
        u"もちろん、姫様とのお話も",
        u"同じくらい興味深いと考えています。"),
    Call(kCloseSummonTogether), Return(),
    Label(kBand3),
    Figure1(u"tav/spr/cha/cd061031.spr"), TextWindow(), Backdrop(u"tav/spr/bac/ha280000.spr"),
    Music(0, kGuestMusic), Face(kPrincessFace),
    Page(kMathias, u"マティアス、参りました。",
        u"お呼びの理由を推し量っていたのですが、",
        u"どうにも答えが出ませんでした。"),
    Page(kMathias, u"……単に、話がしたかった？",
        u"なるほど。その可能性は計算に入れていませんでした。",
        u"では、お付き合いしましょう。"),
    Call(kCloseSummonTogether),
};
constexpr Step kLine35[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cd072131.spr"),
    Call(kReadSummonValue), Band(8100, kBand1), Band(6400, kBand2),
    Page(kTheo, u"テ、テオです！　お招きありがとうございます！",
        u"お城の中って、こんなに広いんですね……。",
        u"迷子にならないようにしなきゃ。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand1),
    Page(kTheo, u"姫様！　会いたかったです！",
        u"この前教わった剣の型、毎日練習してるんですよ！",
        u"あとで見てもらえますか？"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand2),
    Page(kTheo, u"姫様、お招きありがとうございます！",
        u"僕、今日が楽しみで眠れませんでした！"),
    Figure2(u"tav/spr/cha/cd072031.spr"),
    Page(kTheo, u"……あっ、今の、子どもっぽかったですよね。",
        u"い、今のは忘れてください！",
        u"僕だって、立派な騎士なんですから！"),
    Call(kCloseSummonTalk),
};
constexpr Step kLine36[] = {
    Call(kAnnounceSummonArrival),
    Call(kReadSummonValue), Band(8100, kBand1),
    Figure2(kRegentSpeaks), TextWindow(), Backdrop(kPalace), Music(0, kRegentMusic), Face(kPrincessFace),
    Page(kRegent, u"姫様、ギヨーム殿はお見えになりません。",
        u"使いの者には、ただ一言、",
        u"「行く理由がない」とだけ。"),
    Page(kRegent, u"……手紙もございません。",
        u"あの方の心を開くのは、容易ではなさそうですな。",
        u"どうか、お気を落とされませぬよう。"),
    Return(),
    Label(kBand1),
    Figure2(u"tav/spr/cha/cd080031.spr"),
    Page(kGuillaume, u"……来てやった。理由は、聞くな。"),
    // Its own closing.
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30, kCloseMask), TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"言葉少なな騎士は、それでも日が暮れるまで",
        u"姫のそばを離れようとはしなかった。"),
};
constexpr Step kLine37[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cd091031.spr"),
    Call(kReadSummonValue), Band(8100, kBand1), Band(6400, kBand2), Band(4900, kBand3),
    Figure2(kRegentSpeaks), TextWindow(), Backdrop(kPalace), Music(0, kRegentMusic), Face(kPrincessFace),
    Page(kRegent, u"姫様、バスチアン殿は参られませんでした。",
        u"町の若い者たちの揉め事を、",
        u"収めに走り回っているとのことです。"),
    Page(kRegent, u"お招きを断ることを、",
        u"たいそう心苦しく思っておられるご様子で。",
        u"手紙を託されてまいりました。"),
    Page(kRegent, u"……頼ってくる者を放っておけぬお方です。",
        u"姫様も、お許しくださいますな。"),
    Call(kCloseSummonByLetter), Return(),
    Label(kBand1),
    Page(kBastien, u"姫様、お招きありがとうございます。",
        u"元気そうな顔を見て、安心しましたよ。",
        u"今日は、兄貴分にゆっくり話を聞かせてください。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand2),
    Page(kBastien, u"お招きいただき、ありがとうございます。",
        u"町で評判の焼き菓子を持ってきました。"),
    Page(kBastien, u"妹の好物でしてね。",
        u"姫様は、いつも頑張りすぎですから。",
        u"……あ、兄貴面しすぎましたかね。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand3),
    Figure2(kRegentSpeaks), TextWindow(), Backdrop(kPalace), Music(0, kRegentMusic), Face(kPrincessFace),
    Page(kRegent, u"姫様、バスチアン殿からのお返事です。",
        u"妹君から急な便りが届き、どうしても手が離せぬと。",
        u"出がけに呼び止められたのだそうで。"),
    Page(kRegent, u"返す返すも残念だと、",
        u"何度も頭を下げておられたそうです。",
        u"次こそは必ず、とのことでございます。"),
    Page(kRegent, u"それから、姫様のお体を案じて、",
        u"町の焼き菓子も添えてくださいました。",
        u"まことに、心優しいお方ですな。"),
    Page(kRegent, u"手紙も預かっております。",
        u"どうぞ、お読みください。"),
    Call(kCloseSummonByLetter),
};
constexpr Step kLine38[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cd101031.spr"),
    Call(kReadSummonValue), Band(8100, kBand1), Band(6400, kBand2), Band(4900, kBand3),
    Figure2(kRegentSpeaks), TextWindow(), Backdrop(kPalace), Music(0, kRegentMusic), Face(kPrincessFace),
    Page(kRegent, u"姫様、セドリック殿は参られぬとのことです。",
        u"奥方のお加減が優れぬと、丁重なお断りでございました。",
        u"筋を通されるお方ですな。"),
    Page(kRegent, u"お詫びの手紙を預かっております。",
        u"文面まで、実に折り目正しい。"),
    Page(kRegent, u"……姫様、焦ることはございません。",
        u"信頼は、時をかけて築くものです。"),
    Call(kCloseSummonByLetter), Return(),
    Label(kBand1),
    Page(kCedric, u"姫様、お招きいただき光栄ですな。",
        u"姫様とお話しする時間は、",
        u"わしにとって何よりの楽しみですわい。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand2),
    Page(kCedric, u"セドリック、参上いたしましたぞ。",
        u"お招きの理由は伺っておりませぬが、",
        u"姫様のお話なら、喜んでお聞きしましょう。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand3),
    Page(kCedric, u"お招きにより参上しましたぞ。",
        u"何か、わしにできることがございますかな。"),
    Call(kCloseSummonTalk),
};
constexpr Step kLine39[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cd111031.spr"),
    Call(kReadSummonValue), Band(7000, kBand1), Band(4900, kBand2),
    Figure2(kRegentSpeaks), TextWindow(), Backdrop(kPalace), Music(0, kRegentMusic), Face(kPrincessFace),
    Page(kRegent, u"姫様、オスカー殿を探させたのですが、",
        u"酒場にも宿にも、姿が見えぬそうで。",
        u"どうやら、どこぞへ雲隠れしておるようです。"),
    Page(kRegent, u"宿の主人に、手紙が一通残されておりました。",
        u"「お城は肩が凝るんで、また今度」……と。",
        u"まったく、困ったお方ですな。"),
    Page(kRegent, u"……とはいえ、姫様宛てでございます。",
        u"どうぞ、お受け取りください。"),
    Call(kCloseSummonByLetter), Return(),
    Label(kBand1),
    Page(kOscar, u"よう、姫様。呼ばれたから来たぜ。",
        u"酒場から一目散に駆けつけたんだ。"),
    Call(kCloseSummonTalk), Return(),
    Label(kBand2),
    Page(kOscar, u"城の奥に呼ばれるなんてな。",
        u"流れ者の俺も、出世したもんだ。"),
    Call(kCloseSummonTogether),
};
constexpr Step kLine40[] = {
    Call(kAnnounceSummonArrival), Figure2(u"tav/spr/cha/cd121031.spr"),
    Call(kReadSummonValue), Band(7000, kBand1),
    Page(kMichel, u"し、失礼いたします、姫様。",
        u"お呼びと聞いて、急いで参りました。",
        u"お城の奥は、広くて迷いそうですね。"),
    Call(kCloseSummonTogether), Return(),
    Label(kBand1),
    Page(kMichel, u"姫様！　お、お会いしたかったです！",
        u"今日は、ゆっくりお話しできますか？",
        u"僕、中庭の花で冠を編んできたんです！"),
    Call(kCloseSummonTalk),
};
constexpr Step kLine41[] = {
    Call(kAnnounceSummonArrival), ClearLayer(kLayerFigure2), Face(u"tav/spr/cha/cd130001.spr"),
    Page(kMirrorKnight, u"……招かれたゆえ、来た。映すべきものを探しに。"),
    Call(kCloseSummonTogether),
};
constexpr Step kLine42[] = {
    Call(kAnnounceSummonArrival), ClearLayer(kLayerFigure2), Face(u"tav/spr/cha/cd140001.spr"),
    Page(kDuskKnight, u"昼の城は眩しすぎる。……だが、たまには悪くない。"),
    Call(kCloseSummonTogether),
};
constexpr Step kLine43[] = {
    Call(kAnnounceSummonArrival), ClearLayer(kLayerFigure2), Face(u"tav/spr/cha/cd150001.spr"),
    Page(kIronKnight, u"……来た。"),
    Call(kCloseSummonTogether),
};
constexpr Step kLine44[] = {
    Call(kAnnounceSummonArrival), ClearLayer(kLayerFigure2), Face(u"tav/spr/cha/cd160001.spr"),
    Page(kCrimsonKnight, u"呼ばれて参上、紅蓮の騎士！　で、何して遊ぶんだ？"),
    Call(kCloseSummonTogether),
};
constexpr Step kLine45[] = {
    Call(kAnnounceSummonArrival), ClearLayer(kLayerFigure2), Face(u"tav/spr/cha/cd170001.spr"),
    Page(kOdile, u"お招きありがとう、姫様。",
        u"あなたとは一度、ゆっくり話してみたかったの。"),
    Call(kCloseSummonTalk),
};

// SummonGreeting (outside a running game): the summoner's figure (pose
// 41), its words, then pose 40.
constexpr Step kGreeting2[] = {
    Figure1(u"tav/spr/cha/ca030041.spr"), TextWindow(), Backdrop(kPalace),
    Page(kGodefroy, u"よく来た。宰相自らの招き、ありがたく思うがよい。",
        u"今日は、そなたの話をじっくり聞かせてもらおう。",
        u"さあ、座るがよい。"),
    Figure1(u"tav/spr/cha/ca030040.spr"),
};
constexpr Step kGreeting3[] = {
    Figure1(u"tav/spr/cha/ca050041.spr"), TextWindow(), Backdrop(kPalace),
    Page(kRaoul, u"来たか。",
        u"私が人を招くなど、滅多にないことだ。",
        u"せいぜい退屈させるな。"),
    Figure1(u"tav/spr/cha/ca050040.spr"),
};
constexpr Step kGreeting4[] = {
    Figure1(u"tav/spr/cha/cb000041.spr"), TextWindow(), Backdrop(kPalace),
    Page(kBalthazar, u"おお、よう来たのう！",
        u"今宵は武勇談でも肴に、存分に語り明かそうぞ！"),
    Figure1(u"tav/spr/cha/cb000040.spr"),
};
constexpr Step kGreeting5[] = {
    Figure1(u"tav/spr/cha/cb010041.spr"), TextWindow(), Backdrop(kPalace),
    Page(kErnest, u"ようこそおいでくださいました。",
        u"あなたとは一度、腰を据えて話したいと思っていたのです。",
        u"どうぞ、お掛けください。"),
    Figure1(u"tav/spr/cha/cb010040.spr"),
};
constexpr Step kGreeting6[] = {
    Figure1(u"tav/spr/cha/cb020041.spr"), TextWindow(), Backdrop(kPalace),
    Page(kVictor, u"ようこそおいでくださいました。",
        u"儲け話……いえ、大事なお話がありましてな。",
        u"どうぞ、お掛けください。"),
    Figure1(u"tav/spr/cha/cb020040.spr"),
};
constexpr Step kGreeting7[] = {
    Figure1(u"tav/spr/cha/cb030041.spr"), TextWindow(), Backdrop(kPalace),
    Page(kGaston, u"がっはっは、よく来たな！",
        u"今日はとことん飲むぞ！　遠慮すんなよ！",
        u"酒も肉も、たんまり用意してあるからな！"),
    Figure1(u"tav/spr/cha/cb030040.spr"),
};
constexpr Step kGreeting8[] = {
    Figure1(u"tav/spr/cha/cb040041.spr"), TextWindow(), Backdrop(kPalace),
    Page(kArnaud, u"き、来てくださったんですね！",
        u"お、お茶の用意はできています。",
        u"どうぞ、ゆっくりしていってください……！"),
    Figure1(u"tav/spr/cha/cb040040.spr"),
};
constexpr Step kGreeting9[] = {
    Figure1(u"tav/spr/cha/cb050041.spr"), TextWindow(), Backdrop(kPalace),
    Page(kRene, u"ようこそおいでくださいました。",
        u"ささやかながら、おもてなしの用意をいたしました。",
        u"どうぞ、おくつろぎください。"),
    Figure1(u"tav/spr/cha/cb050040.spr"),
};
constexpr Step kGreeting10[] = {
    Figure1(u"tav/spr/cha/cb060041.spr"), TextWindow(), Backdrop(kPalace),
    Page(kMarguerite, u"ようこそ、いらっしゃいました。",
        u"堅苦しい挨拶は抜きにしましょう。",
        u"今日は、領主としてではなくお話がしたいの。"),
    Figure1(u"tav/spr/cha/cb060040.spr"),
};
constexpr Step kGreeting11[] = {
    Figure1(u"tav/spr/cha/cb070041.spr"), TextWindow(), Backdrop(kPalace),
    Page(kFernand, u"ふん、ようやく来たか。待ちくたびれたわい。",
        u"今日は、腹を割って話をしようではないか。"),
    Figure1(u"tav/spr/cha/cb070040.spr"),
};
constexpr Step kGreeting12[] = {
    Figure1(u"tav/spr/cha/cb080041.spr"), TextWindow(), Backdrop(kPalace),
    Page(kPierre, u"いらっしゃい、姫様！",
        u"お菓子もお茶も、じいやが用意してくれたよ。",
        u"ねえ、いっぱい遊んでいってよ。"),
    Figure1(u"tav/spr/cha/cb080040.spr"),
};
constexpr Step kGreeting13[] = {
    Page(kCelestin, kPlaceholder),
};
constexpr Step kGreetingPlaceholder[] = {
    Page(kBook, kPlaceholder),
};

// SummonFarewell (outside a running game). Lords: a placeholder page with
// their figure; knights: the long talk, then their parting words.
constexpr Step kFarewell1[] = {
    Figure1(kRegentSpeaks), TextWindow(), Backdrop(kPalace), Page(kRegent, kPlaceholder),
};
constexpr Step kFarewell2[] = {
    Figure1(u"tav/spr/cha/ca030031.spr"), TextWindow(), Backdrop(kPalace), Page(kGodefroy, kPlaceholder),
};
constexpr Step kFarewell3[] = {
    Figure1(u"tav/spr/cha/ca050031.spr"), TextWindow(), Backdrop(kPalace), Page(kRaoul, kPlaceholder),
};
constexpr Step kFarewell4[] = {
    Figure1(u"tav/spr/cha/cb000031.spr"), TextWindow(), Backdrop(kPalace), Page(kBalthazar, kPlaceholder),
};
constexpr Step kFarewell5[] = {
    Figure1(u"tav/spr/cha/cb010031.spr"), TextWindow(), Backdrop(kPalace), Page(kErnest, kPlaceholder),
};
constexpr Step kFarewell6[] = {
    Figure1(u"tav/spr/cha/cb020031.spr"), TextWindow(), Backdrop(kPalace), Page(kVictor, kPlaceholder),
};
constexpr Step kFarewell7[] = {
    Figure1(u"tav/spr/cha/cb030031.spr"), TextWindow(), Backdrop(kPalace), Page(kGaston, kPlaceholder),
};
constexpr Step kFarewell8[] = {
    Figure1(u"tav/spr/cha/cb040031.spr"), TextWindow(), Backdrop(kPalace), Page(kArnaud, kPlaceholder),
};
constexpr Step kFarewell9[] = {
    Figure1(u"tav/spr/cha/cb050031.spr"), TextWindow(), Backdrop(kPalace), Page(kRene, kPlaceholder),
};
constexpr Step kFarewell10[] = {
    Figure1(u"tav/spr/cha/cb060031.spr"), TextWindow(), Backdrop(kPalace), Page(kMarguerite, kPlaceholder),
};
constexpr Step kFarewell11[] = {
    Figure1(u"tav/spr/cha/cb070031.spr"), TextWindow(), Backdrop(kPalace), Page(kFernand, kPlaceholder),
};
constexpr Step kFarewell12[] = {
    Figure1(u"tav/spr/cha/cb080031.spr"), TextWindow(), Backdrop(kPalace), Page(kPierre, kPlaceholder),
};
constexpr Step kFarewell13[] = {
    Page(kCelestin, kPlaceholder),
};
constexpr Step kFarewell21[] = {
    Figure2(u"tav/spr/cha/cc001020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cc001021.spr"),
    Page(kHugues, u"今日は本当に楽しかったです。",
        u"またお声をかけてください。",
        u"いつでも飛んでまいります！"),
};
constexpr Step kFarewell22[] = {
    Figure2(u"tav/spr/cha/cc011020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cc011021.spr"),
    Page(kSimon, u"もうこんな時間か。",
        u"……悪くない時間だった。",
        u"また呼んでくれ。気が向いたら来よう。"),
};
constexpr Step kFarewell23[] = {
    Figure2(u"tav/spr/cha/cc021020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cc021021.spr"),
    Page(kRoland, u"すっかり長居してしまいました。",
        u"お招き、本当にありがとうございました。",
        u"この恩は、剣でお返しします！"),
};
constexpr Step kFarewell24[] = {
    Figure2(u"tav/spr/cha/cc031020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cc031021.spr"),
    Page(kMarcel, u"楽しい時間は、過ぎるのが早いものですね。",
        u"今日のお話、忘れません。",
        u"それでは、失礼いたします。"),
};
constexpr Step kFarewell25[] = {
    Figure2(u"tav/spr/cha/cc041020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cc041021.spr"),
    Page(kRichard, u"名残惜しいですが、", u"今日はこれで失礼いたします。", u"お招き、本当にありがとうございました！"),
};
constexpr Step kFarewell26[] = {
    Figure2(u"tav/spr/cha/cc050020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cc050021.spr"),
    Page(kNoel, u"……思ったより、退屈しませんでした。",
        u"また、呼んでくれてもいいですよ。"),
};
constexpr Step kFarewell27[] = {
    Figure2(u"tav/spr/cha/cc061020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cc061021.spr"),
    Page(kThibault, u"いやあ、話し込んじまった！",
        u"そろそろお暇しやす。ごちそうさんでした！"),
};
constexpr Step kFarewell28[] = {
    Figure2(u"tav/spr/cha/cd002020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cd002021.spr"),
    Page(kVincent, u"……長居をした。",
        u"……まあ、たまにはこういうのも悪くない。",
        u"また呼べ。"),
};
constexpr Step kFarewell29[] = {
    Figure2(u"tav/spr/cha/cd011020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cd011021.spr"),
    Page(kDamien, u"すっかり日が傾いてしまいましたね。",
        u"有意義なひとときでした。",
        u"ありがとうございました。また伺います。"),
};
constexpr Step kFarewell30[] = {
    Figure2(u"tav/spr/cha/cd021020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cd021021.spr"),
    Page(kJulien, u"……長くお引き留めしてしまいました。",
        u"今日のこと、胸に刻んでおきます。",
        u"失礼いたします。"),
};
constexpr Step kFarewell31[] = {
    Figure2(u"tav/spr/cha/cd031020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cd031021.spr"),
    Page(kLeon, u"おや、もうこんな時間ですか。",
        u"つい、話が弾んでしまいましたね。",
        u"では、名残惜しいですがこれで。"),
};
constexpr Step kFarewell32[] = {
    Figure2(u"tav/spr/cha/cd041020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cd041021.spr"),
    Page(kBenoit, u"ながい、おじゃま、しました。また、来ます。"),
};
constexpr Step kFarewell33[] = {
    Figure2(u"tav/spr/cha/cd051020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cd051021.spr"),
    Page(kColin, u"おや、もうこんな時間ですか。",
        u"今日は本当にありがとうございました。",
        u"妻が夕食を待っていますので、これで。"),
};
constexpr Step kFarewell34[] = {
    Figure2(u"tav/spr/cha/cd061020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cd061021.spr"),
    Page(kMathias, u"興味深い議論でした。",
        u"時間を忘れるなど、私としたことが。",
        u"続きは、また次の機会に。"),
};
constexpr Step kFarewell35[] = {
    Figure2(u"tav/spr/cha/cd072020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cd072021.spr"),
    Page(kTheo, u"今日はありがとうございました！",
        u"僕、もっともっと強くなりますね。",
        u"また会いに来てもいいですか？"),
};
constexpr Step kFarewell36[] = {
    Figure2(u"tav/spr/cha/cd080020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cd080021.spr"),
    Page(kGuillaume, u"……邪魔をした。",
        u"また、いずれ。"),
};
constexpr Step kFarewell37[] = {
    Figure2(u"tav/spr/cha/cd091020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cd091021.spr"),
    Page(kBastien, u"すっかり話し込んじゃいました。",
        u"姫様、あんまり無理しちゃいけませんよ。",
        u"また、呼んでくださいね。"),
};
constexpr Step kFarewell38[] = {
    Figure2(u"tav/spr/cha/cd101020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cd101021.spr"),
    Page(kCedric, u"いや、楽しいひとときでしたわい。",
        u"それでは、これにて失礼いたしますぞ。"),
};
constexpr Step kFarewell39[] = {
    Figure2(u"tav/spr/cha/cd111020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cd111021.spr"),
    Page(kOscar, u"すっかり長居しちまったな。",
        u"こんなに喋ったのは久しぶりだ。",
        u"……また呼んでくれよ、姫様。"),
};
constexpr Step kFarewell40[] = {
    Figure2(u"tav/spr/cha/cd121020.spr"), Call(kNarrateLongTalk), Figure2(u"tav/spr/cha/cd121021.spr"),
    Page(kMichel, u"もう、お暇する時間ですか？",
        u"今日は、とても楽しかったです！",
        u"また、お話しさせてくださいね！"),
};
constexpr Step kFarewell41[] = {
    Face(u"tav/spr/cha/cd130001.spr"), Call(kNarrateLongTalk), Face(u"tav/spr/cha/cd130001.spr"),
    Page(kMirrorKnight, u"……今日映したものは、忘れまい。"),
};
constexpr Step kFarewell42[] = {
    Face(u"tav/spr/cha/cd140001.spr"), Call(kNarrateLongTalk), Face(u"tav/spr/cha/cd140001.spr"),
    Page(kDuskKnight, u"もう宵闇の刻か。……俺の時間だ。失礼する。"),
};
constexpr Step kFarewell43[] = {
    Face(u"tav/spr/cha/cd150001.spr"), Call(kNarrateLongTalk), Face(u"tav/spr/cha/cd150001.spr"),
    Page(kIronKnight, u"……帰る。"),
};
constexpr Step kFarewell44[] = {
    Face(u"tav/spr/cha/cd160001.spr"), Call(kNarrateLongTalk), Face(u"tav/spr/cha/cd160001.spr"),
    Page(kCrimsonKnight, u"いやあ、燃えるような楽しい時間だったぜ！　またな！"),
};
constexpr Step kFarewell45[] = {
    Face(u"tav/spr/cha/cd170001.spr"), Call(kNarrateLongTalk), Face(u"tav/spr/cha/cd170001.spr"),
    Page(kOdile, u"楽しかったわ、姫様。",
        u"また鏡の向こうで会いましょう。"),
};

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

std::span<const SceneDef> SummonScenes()
{
    return kSummonScenes;
}

} // namespace GTav
