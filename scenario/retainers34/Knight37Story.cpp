// Knight 37's main story in five chapters: Bastien asks the princess to
// write to his younger sister Rosalie, her letters come, he lashes out when
// told she hates him, and the maid reads what his strange manner means.
// Each chapter marks its seen flag and its variable at the start and raises
// the princess's affinity toward him at the end outside a replay; the first
// and third leave the princess's answer in SceneChoice for the rule.
#include "cast/Cast.h"
#include "interfaces/IGTavData.h"
#include "scenario/retainers34/Knight37Stage.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Knight37Stage;

// This one constant is the amount every chapter's closing AddAffinity adds, so all five chapters
// raise affinity by the same 1500. Changing it changes every chapter at once.
constexpr int kAffinity = 1500;

// The affinity every chapter closes with, outside a replay.
constexpr Step kChapterAffinity = AddAffinity(1, 37, kAffinity);

// clang-format off
enum class Chapter1 { Gladly = 1, Declines, Busy, Close, Replayed };
// clang-format on
constexpr const char16_t* kGladly = u"喜んで";
// Each option string is used twice: once as a choice in Choose, and again as the princess's spoken
// line at the head of its branch. The option text and what she says therefore always match. The
// order of the strings in Choose matches the order of labels in Branch, so picking the second
// option goes to Chapter1::Declines, which has the value 2.
constexpr const char16_t* kDeclines = u"ごめんなさい、それはできないわ";
// The Busy branch is the last one and has no Goto. It falls straight into Label(Chapter1::Close),
// which follows it directly.
constexpr const char16_t* kBusy = u"忙しいけれど、いいわよ";

// clang-format off
constexpr auto kMainStory1 = Steps(
    SceneOpening(SeenScr69xxMainStory1), SetVar(VarChapter37Part1, 1), Music(0, kMus<"06">), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kBastien, 1030>(Layer::Figure1), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"姫様、ちょっとお願いがあるんですが……。"),
    Speaks<Cast::kBastien>(u"実は、俺の妹のことなんです。", u"田舎で一人、花を育てて暮らしてまして。"),
    Speaks<Cast::kBastien>(u"あいつ、俺が手紙を書いても、", u"ろくに返事をよこさないんですよ。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"たまに来たと思ったら、", u"お説教ばっかりで。"),
    Speaks<Cast::kBastien>(u"お兄ちゃん、ちゃんと食べてるの、とか。", u"無駄遣いしてないでしょうね、とか。"),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……まあ、心配してくれてるんでしょうけど。"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"それで思ったんです。", u"あいつには、話し相手が要るって。"),
    Speaks<Cast::kBastien>(u"同じ年頃の、しっかりした娘さんがいい。"),
    Speaks<Cast::kBastien>(u"姫様なら、ぴったりだと思うんです。"),
    FigureByCode<Cast::kBastien, 1631>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"どうでしょう。", u"妹と、手紙のやりとりをしてもらえませんか？"),
    FigureByCode<Cast::kBastien, 1030>(Layer::Figure1), ChoicePrompt(),
    Choose(nullptr, kGladly, kDeclines, kBusy).IntoTrace(CGTavScr::kSceneChoice),
    Branch(Chapter1::Gladly, Chapter1::Declines, Chapter1::Busy), Goto(Chapter1::Close),
    Label(Chapter1::Gladly), Speaks<Cast::kPrincess>(kGladly),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"本当ですか！", u"ありがとうございます！"),
    Speaks<Cast::kBastien>(u"あいつ、きっと喜びます。"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"さっそく、手紙を書くように言っておきます。"),
    Speaks<Cast::kBastien>(u"姫様のことは、俺からも書いておきますね。"),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……あ、変なことは書きませんよ？"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"優しくて、頑張り屋の姫様だって。"),
    Speaks<Cast::kBastien>(u"それじゃ、失礼します！"),
    Goto(Chapter1::Close),
    Label(Chapter1::Declines), Speaks<Cast::kPrincess>(kDeclines),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……そうですか。"),
    Speaks<Cast::kBastien>(u"いや、そうですよね。", u"姫様はお忙しい身ですし。"),
    Speaks<Cast::kBastien>(u"無理を言って、すみませんでした。"),
    FigureByCode<Cast::kBastien, 1631>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……あいつ、寂しがってると思ったんだけどな。"),
    Speaks<Cast::kBastien>(u"いや、寂しいのは俺のほうか。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"はは、何言ってるんだろう、俺。"),
    Speaks<Cast::kBastien>(u"気にしないでください。"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"また、いつか気が向いたら。"),
    Speaks<Cast::kBastien>(u"それじゃ、失礼します。"),
    Goto(Chapter1::Close),
    Label(Chapter1::Busy), Speaks<Cast::kPrincess>(kBusy),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"お忙しいのに、すみません。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"でも、ありがとうございます！"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"あいつには、手紙は短めにって言っておきます。"),
    Speaks<Cast::kBastien>(u"姫様の負担にならないように。"),
    Speaks<Cast::kBastien>(u"それじゃ、よろしくお願いします！"),
    Label(Chapter1::Close),
    SkippedInReplay(Chapter1::Replayed, kChapterAffinity), EndScene());
// clang-format on

enum class Chapter2
{
    // There is no choice in this chapter, so the only label is the one SkippedInReplay uses to
    // jump past the affinity step. It starts at 1 like the other chapters' enums.
    Replayed = 1
};

// clang-format off
constexpr auto kMainStory2 = Steps(
    SceneOpening(SeenScr69xxMainStory2), SetVar(VarChapter37Part2, 1), Music(0, kMus<"06">), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様、お手紙が届いておりますわ。"),
    Speaks<Cast::kMaid>(u"差出人はロザリー様。", u"バスチアン様の妹様ですわね。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"まあ、押し花が添えてありますわ。", u"可愛らしいこと。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"わたくしがお読みいたしますわね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kSister37, 0, 1>(),
    Speaks<Cast::kSister37>(u"はじめまして、姫様。", u"バスチアンの妹の、ロザリーです。"),
    Speaks<Cast::kSister37>(u"兄から、姫様が手紙の相手に", u"なってくださると聞きました。"),
    Speaks<Cast::kSister37>(u"兄が無理なお願いをしたのでしょう？", u"本当に、ごめんなさい。"),
    Speaks<Cast::kSister37>(u"兄はいつもそうなんです。", u"思い込んだら一直線で。"),
    Speaks<Cast::kSister37>(u"子供の頃から、わたしの世話ばかり焼いて、", u"自分のことは後回しでした。"),
    Speaks<Cast::kSister37>(u"わたしはもう子供ではないのに、", u"兄の中では、小さな妹のままみたい。"),
    Speaks<Cast::kSister37>(u"お城で、兄はご迷惑をかけていませんか？"),
    Speaks<Cast::kSister37>(u"無駄遣いをしたり、", u"喧嘩をしたりしていませんか？"),
    Speaks<Cast::kSister37>(u"もしそうなら、遠慮なく叱ってください。"),
    Speaks<Cast::kSister37>(u"こちらは今、春の花が見頃です。"),
    Speaks<Cast::kSister37>(u"押し花を同封しました。", u"わたしの畑で、一番きれいに咲いたものです。"),
    Speaks<Cast::kSister37>(u"姫様からのお返事を、楽しみにしています。"),
    Speaks<Cast::kSister37>(u"ロザリーより。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"素敵な妹様ですわね。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"バスチアン様より、ずっとしっかり", u"していらっしゃいますわ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"さっそくお返事を書かれますか？", u"便箋をご用意いたしますわ。"),
    SkippedInReplay(Chapter2::Replayed, kChapterAffinity), EndScene());

// Clinging, Hates and Happy take the values 1 to 3 in the same order as the options in Choose and
// the labels in Branch. Close and Replayed come after them as jump targets only. For example,
// choosing the third option goes to Chapter3::Happy, which has the value 3.
enum class Chapter3 { Clinging = 1, Hates, Happy, Close, Replayed };
// clang-format on
constexpr const char16_t* kClinging = u"いいかげん妹離れしてほしいって";
// This branch is the only one that stops the music and then restarts it with a different track. It
// also brings the maid onto Figure2 and adds the overlay backdrop. Bastien leaves through
// ClearLayer before the maid's closing lines. Scr69xxMainStory4 later reads
// VarMainStory3SaidHates37 to decide whether the maid's lines recall this scene.
constexpr const char16_t* kHates = u"お兄ちゃんなんて大嫌いだって";
// As the last branch, Happy has no Goto and reaches Label(Chapter3::Close) by falling through.
constexpr const char16_t* kHappy = u"こんな兄がいて幸せだって";

// clang-format off
constexpr auto kMainStory3 = Steps(
    SceneOpening(SeenScr69xxMainStory3), SetVar(VarChapter37Part3, 1), Music(0, kMus<"06">), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kBastien, 1030>(Layer::Figure1), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"姫様、妹と文通してくださってるそうで。", u"ありがとうございます。"),
    Speaks<Cast::kBastien>(u"あいつ、俺への手紙には", u"姫様のことばかり書いてくるんですよ。"),
    Speaks<Cast::kBastien>(u"……それで、その、気になってまして。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"姫様への手紙には、", u"俺のこと、何か書いてありませんでしたか？"),
    Speaks<Cast::kBastien>(u"いや、盗み見しようってわけじゃないんです。"),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"ただ、あいつが俺のことを", u"どう思ってるのか……。"),
    Speaks<Cast::kBastien>(u"面と向かっては、", u"絶対に言ってくれないもので。"),
    FigureByCode<Cast::kBastien, 1631>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"姫様、教えてもらえませんか？"),
    FigureByCode<Cast::kBastien, 1030>(Layer::Figure1), ChoicePrompt(),
    Choose(nullptr, kClinging, kHates, kHappy).IntoTrace(CGTavScr::kSceneChoice),
    Branch(Chapter3::Clinging, Chapter3::Hates, Chapter3::Happy), Goto(Chapter3::Close),
    Label(Chapter3::Clinging), Speaks<Cast::kPrincess>(kClinging),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"い、妹離れ……。"),
    Speaks<Cast::kBastien>(u"あいつ、そんなことを……。"),
    FigureByCode<Cast::kBastien, 1631>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……でも、そうかもしれませんね。"),
    Speaks<Cast::kBastien>(u"俺がいつまでも子供扱いするから、", u"あいつも窮屈なんでしょう。"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"わかりました。", u"少しずつ、手紙の数を減らします。"),
    Speaks<Cast::kBastien>(u"……週に三通から、二通に。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"え？　それでも多い？"),
    Speaks<Cast::kBastien>(u"はは……善処します。"),
    Goto(Chapter3::Close),
    Label(Chapter3::Hates), Music(30, nullptr), Speaks<Cast::kPrincess>(kHates),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……え？"),
    Speaks<Cast::kBastien>(u"大嫌い、って……。"),
    Speaks<Cast::kBastien>(u"あいつが、そう書いたんですか？"),
    FigureByCode<Cast::kBastien, 1631>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"嘘だ……。", u"そんなはず、ない。"),
    Speaks<Cast::kBastien>(u"俺は、あいつのために……。"),
    Sound(kSnd<"057">), Music(0, kMus<"05">),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"俺はあいつのために剣を取ったんだ！"),
    Speaks<Cast::kBastien>(u"食うものも食わずに、", u"仕送りを続けてきたんだ！"),
    Speaks<Cast::kBastien>(u"それを、大嫌いだと……！"),
    Speaks<Cast::kBastien>(u"姫様、嘘ですよね！？", u"嘘だと言ってください！"),
    Speaks<Cast::kBastien>(u"……なんで黙ってるんですか！"),
    TextWindow(), Transition(10, kTrs<"6">), Sound(kSnd<"012">),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(30, 30),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、大きなお声が聞こえましたけれど、", u"何事ですの？"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"侍女殿は黙っていてくれ！"),
    Speaks<Cast::kBastien>(u"これは、俺と姫様の話だ！"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"バスチアン様、姫様に向かって", u"そのような口のきき方は……。"),
    Sound(kSnd<"027">), FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"うるさいっ！"),
    Overlay(kBac<"hb020003">), Sound(kSnd<"006">),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"きゃっ！"),
    Speaks<Cast::kMaid>(u"……っ。"),
    Speaks<Cast::kMaid>(u"……今、わたくしを", u"お打ちになりましたわね。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"あ……。"),
    Speaks<Cast::kBastien>(u"お、俺は……違う、", u"そんなつもりじゃ……！"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"010">), Wait(10, 20, kTrs<"4">),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……行ってしまわれましたわ。"),
    Speaks<Cast::kMaid>(u"大丈夫です、姫様。", u"たいしたことはございません。"),
    Speaks<Cast::kMaid>(u"それより、姫様。", u"今のお言葉は、本当ですの？"),
    Speaks<Cast::kMaid>(u"ロザリー様が、本当に", u"そのようなことをお書きに？"),
    Speaks<Cast::kMaid>(u"……いいえ、今はお聞きしませんわ。"),
    Speaks<Cast::kMaid>(u"バスチアン様が落ち着かれたら、", u"きちんとお話しなさいませ。"),
    Goto(Chapter3::Close),
    Label(Chapter3::Happy), Speaks<Cast::kPrincess>(kHappy),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"幸せ……。"),
    Speaks<Cast::kBastien>(u"あいつが、そんなことを……。"),
    FigureByCode<Cast::kBastien, 1631>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……まいったな。", u"泣かせないでくださいよ、姫様。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"俺も、あいつが妹で幸せですよ。"),
    Speaks<Cast::kBastien>(u"今度の手紙に、そう書いてやろうかな。", u"……いや、照れくさいな。"),
    Label(Chapter3::Close),
    SkippedInReplay(Chapter3::Replayed, kChapterAffinity), EndScene());

// This opening passes no seen id, unlike the other chapters. The seen id for this chapter,
// SeenScr69xxMainStory4, is given to its SceneFunction entry instead. The steps end on the maid's
// line without EndScene, because Scr69xxMainStory4 appends one of two middles and then
// kMainStory4End.
constexpr auto kMainStory4Letter = Steps(
    SceneOpeningOnOwnFlag(), SetVar(VarChapter37Part4, 1), Music(0, kMus<"06">), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様、ロザリー様から", u"二通目のお手紙ですわ。"),
    Speaks<Cast::kMaid>(u"今度は、ずいぶん分厚いですこと。"),
    Speaks<Cast::kMaid>(u"お読みいたしますわね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kSister37, 0, 1>(),
    Speaks<Cast::kSister37>(u"姫様、お返事をありがとうございました。", u"何度も読み返しています。"),
    Speaks<Cast::kSister37>(u"兄から、姫様はお忙しいと聞きました。", u"どうか無理はなさらないでくださいね。"),
    Speaks<Cast::kSister37>(u"最近、兄からの手紙が", u"少し変わりました。"),
    Speaks<Cast::kSister37>(u"わたしの心配よりも、", u"姫様のお話が多くなったんです。"),
    Speaks<Cast::kSister37>(u"兄が誰かのことを、あんなに楽しそうに", u"書いてくるのは初めてです。"),
    Speaks<Cast::kSister37>(u"姫様、兄のことを", u"よろしくお願いしますね。"),
    Speaks<Cast::kSister37>(u"また、お便りください。", u"ロザリーより。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ロザリー様は、何もかも", u"お見通しのようですわね。"));

// This is a plain Step array rather than a Steps(...) value, and RunSteps runs it the same way. It
// is said only when the result computed in Scr69xxMainStory4 is 1.
constexpr Step kMainStory4Struck[] = {
    Speaks<Cast::kMaid>(u"……あの時、バスチアン様にぶたれた頬は、", u"もう痛みませんわ。"),
    Speaks<Cast::kMaid>(u"あの方、あれから何度も謝りにいらして。", u"すっかりしょげていらっしゃいますの。"),
};
// This is said only when that result is 0, which is always the case in a replay.
constexpr Step kMainStory4Calm[] = {
    Speaks<Cast::kMaid>(u"バスチアン様は、本当に妹様思いですこと。"),
};

// The one label here is used by SkippedInReplay in kMainStory4End. That is where this chapter's
// affinity step and EndScene live.
enum class Chapter4 { Replayed = 1 };
// This closing part runs after whichever middle played, or after neither. It therefore carries the
// affinity step and EndScene for the whole chapter.
constexpr auto kMainStory4End = Steps(
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"それにしても、", u"姫様のお話が多くなった、ですって。"),
    Speaks<Cast::kMaid>(u"……ふふ。これはもしかすると、", u"もしかしますわね。"),
    SkippedInReplay(Chapter4::Replayed, kChapterAffinity), EndScene());
// clang-format on

// The second letter; what the maid says after it depends on whether he
// struck her in the third chapter, which a replay never shows.
int Scr69xxMainStory4(SceneScript& s)
{
    // The same name is passed to every RunSteps call, so all four parts of the chapter run under
    // one scene name.
    constexpr const char16_t* kName = u"Scr69xxMainStory4";
    // If the letter stops, the function returns 0 before any replay check or variable is read.
    if (!RunSteps<kMainStory4Letter>(s, kName))
        return 0;
    // The replay mode is taken from the data's IsFunMode before the middle is chosen, because the
    // next line reads it to decide which lines play.
    s.ReplayMode() = s.Data->IsFunMode();
    // In a replay the result is forced to 0. Otherwise it is the stored variable. For example,
    // outside a replay with the variable at 1, the result is 1 and the struck lines play; in a
    // replay the result is 0 and the calm line plays whatever the variable holds.
    s.Result() = s.ReplayMode() != 0 ? 0 : ReadVar(s, VarMainStory3SaidHates37);
    // This runs only for exactly 1. Any value other than 0 or 1 skips both middles and goes
    // straight to kMainStory4End.
    if (s.Result() == 1 && !RunSteps<kMainStory4Struck>(s, kName))
        return 0;
    // This is tested after the struck branch has returned or finished, so at most one of the two
    // middles runs.
    if (s.Result() == 0 && !RunSteps<kMainStory4Calm>(s, kName))
        return 0;
    // The closing steps give this function its result, including the affinity step and EndScene.
    return RunSteps<kMainStory4End>(s, kName);
}

// clang-format off
enum class Chapter5 { NoIdea = 1, Obvious, Rest, Replayed };
// clang-format on
constexpr const char16_t* kNoIdea = u"さっぱりわからないわ";
// Choose here takes a non-null first argument and has no IntoTrace. This chapter's answer
// therefore is not written to kSceneChoice, unlike chapters 1 and 3. NoIdea and Obvious are 1 and
// 2 in option order. The Obvious branch falls through into Label(Chapter5::Rest), where both
// branches meet for the maid's shared closing lines.
constexpr const char16_t* kObvious = u"わからないほうがおかしいわ";

// clang-format off
constexpr auto kMainStory5 = Steps(
    SceneOpening(SeenScr6951MainStory5), SetVar(VarChapter37Part5, 1), Music(0, kMus<"06">), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kBastien, 1030>(Layer::Figure1), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"ひ、姫様。", u"お呼びですか。"),
    Speaks<Cast::kBastien>(u"あ、いや、用がないなら、いいんです。"),
    FigureByCode<Cast::kBastien, 1631>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"最近、どうも調子が悪くて。"),
    Speaks<Cast::kBastien>(u"姫様の顔を見ると、", u"言葉が出てこなくなるんですよ。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"妹と話すときは、", u"こんなことないんですけどね。"),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"す、すみません！", u"今日はこれで失礼します！"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"013">), Wait(10, 30, kTrs<"4">),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……行ってしまわれましたわ。"),
    Speaks<Cast::kMaid>(u"姫様。バスチアン様がなぜああなのか、", u"お分かりになります？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), ChoicePrompt(),
    Choose(u"scr/6951.txt(1457)", kNoIdea, kObvious),
    Branch(Chapter5::NoIdea, Chapter5::Obvious), Goto(Chapter5::Rest),
    Label(Chapter5::NoIdea), Speaks<Cast::kPrincess>(kNoIdea),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"まあ、姫様ったら。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"あの方は、姫様のことを", u"妹分とは思えなくなっているのですわ。"),
    Speaks<Cast::kMaid>(u"兄貴分を名乗っておきながら、", u"すっかり姫様に夢中ですもの。"),
    Speaks<Cast::kMaid>(u"ご自分では、まだお気づきで", u"ないようですけれど。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"本当に、鈍い方ばかりで困りますわ。"),
    Goto(Chapter5::Rest),
    Label(Chapter5::Obvious), Speaks<Cast::kPrincess>(kObvious),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ええ、あれほどわかりやすい方も", u"珍しいですわね。"),
    Label(Chapter5::Rest),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ロザリー様のお手紙にも、", u"そう書いてありましたものね。"),
    Speaks<Cast::kMaid>(u"さて、あの方がいつ", u"ご自分のお気持ちに気づかれるか。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"わたくし、見ものですわ。"),
    Speaks<Cast::kMaid>(u"姫様も、覚悟なさいませね。"),
    SkippedInReplay(Chapter5::Replayed, kChapterAffinity), EndScene());
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kMainStory1>(u"Scr69xxMainStory1"),
    Scene<kMainStory2>(u"Scr69xxMainStory2"),
    Scene<kMainStory3>(u"Scr69xxMainStory3"),
    SceneFunction(u"Scr69xxMainStory4", &Scr69xxMainStory4, SeenScr69xxMainStory4),
    Scene<kMainStory5>(u"Scr6951MainStory5"),
};

} // namespace

// The five entries come from a namespace-scope constexpr array, so the returned span stays valid
// for the whole run.
std::span<const SceneDef> Knight37StoryScenes()
{
    // The array converts implicitly to a span of five SceneDefs, in chapter order.
    return kScenes;
}

} // namespace GTav
