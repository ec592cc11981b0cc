// Knight 24, Marcel, at the end of the trial: the night before the oath,
// when he tells the princess that his right hand can no longer hold a sword
// and that he will live as a painter, and she keeps him at her side or lets
// him go; and the ending after the coronation, at his easel. The lead-in
// hands the caller 1 when she keeps him and leaves the answer word as it
// was otherwise.
#include "cast/Cast.h"
#include "scenario/knights24/Knight24Cast.h"
#include "script/kit/SceneRegistry.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr int kKept = 1;

// Jump labels for every Branch, Goto and Label in this file. The lead-in, the farewell and the
// ending each use their own subset, so one enum serves all three scenes and no label is placed
// twice in a scene. Values start at 1 and run in declaration order to Behead = 19.
enum class Night
{
    // These are the targets of the lead-in's first choice. The third answer, saying nothing, jumps
    // straight to Happiest, which is also where the first two answers rejoin after his reply.
    Reached0 = 1, Reached1, Happiest,
    // Happy0 to Happy2 only echo the princess's answer to the second choice, and all three meet at
    // Sword. Sword is also the Goto target after that Branch.
    Happy0, Happy1, Happy2, Sword,
    // Hand0 and Hand1 answer the two-option question about his hand, and both reach Painter.
    // Painter restores the garden backdrop and his figure after the different backdrop shown
    // during his confession.
    Hand0, Hand1, Painter,
    // Here and Going both run kKeepHim and then Return. Luck instead calls the farewell scene,
    // which offers one more chance to keep him.
    Here, Going, Luck,
    // These are the farewell's answers. Only CourtPainter runs kKeepHim; Rivals and Mother end the
    // scene without writing the trace.
    CourtPainter, Rivals, Mother,
    // These answer the closing question of the ending. None of them writes a variable or trace, so
    // that choice changes only the dialogue.
    Dare, Refuse, Behead,
};

// Runs before each three-way choice. It resets Marcel to figure code 1030, replacing whatever code
// his last line set, and then opens the prompt. The two-answer hand question uses a bare
// ChoicePrompt and keeps his current figure.
constexpr auto kMarcelChooses = Steps(FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2), ChoicePrompt());
// Writes the kept outcome. The kSceneChoice trace is set to kKept (1) before kScr4370LeadInReply
// is called. CourtPainter, Here and Going use it. Every other path leaves the trace holding
// whatever it held before.
constexpr auto kKeepHim = Steps(SetTrace(CGTavScr::kSceneChoice, kKept), Call(kScr4370LeadInReply));

// ---------------------------------------------------------------- his farewell

constexpr auto kScr4370LeadInFarewell = Steps(
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 30, 1>(), u"……ええ。見つかるといいのですが。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 30, 2>(), u"明日の儀式が終わったら、", u"城を出ようと思います。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 30, 3>(), u"最後に、あなたの顔を", u"よく見ておいてもいいですか。"),
    kMarcelChooses,
    Choose(u"scr/4370.txt(695)", u"宮廷画家として仕えてくれない？", u"これからはライバルね", u"お母様を大切にね"),
    Branch(Night::CourtPainter, Night::Rivals, Night::Mother),
    EndScene(),
    Return(),
    Label(Night::CourtPainter),
    Speaks<Cast::kPrincess>(u"宮廷画家として仕えてくれない？"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 30, 4>(), u"……宮廷画家、ですか。", u"剣の代わりに、筆でお仕えしろと？"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 30, 5>(), u"参りました。そんな引き止め方をされては、", u"断れるはずがない。"),
    kKeepHim,
    EndScene(),
    Return(),
    Label(Night::Rivals),
    Speaks<Cast::kPrincess>(u"これからはライバルね"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 30, 6>(), u"ライバル？"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 30, 7>(), u"なるほど。あなたは国を、", u"私は画布を、美しくする。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 30, 8>(), u"どちらがたくさんの人を", u"笑顔にできるか、競争ですね。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 30, 9>(), u"負けませんよ、女王陛下。", u"……お元気で。"),
    EndScene(),
    Return(),
    Label(Night::Mother),
    Speaks<Cast::kPrincess>(u"お母様を大切にね"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 30, 10>(), u"……最後まで、あなたという人は。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 30, 11>(), u"ええ、母のそばで描いて暮らします。", u"母の好きな花の絵を、たくさん。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 30, 12>(), u"いつか、あなたの肖像を", u"もう一度描きに来てもいいですか。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 30, 13>(), u"そのときは、女王陛下の肖像ですね。", u"……さようなら、姫君。"),
    EndScene()
);

// Wraps the farewell steps as a named scene so the lead-in's Luck path can Call it; it is also
// listed in kScenes. Every path through it ends with EndScene. Each path that precedes a later
// label is followed by Return, so no answer runs into the next one.
constexpr SceneDef kFarewell = Scene<kScr4370LeadInFarewell>(u"Scr4370LeadInFarewell");

// ---------------------------------------------------------------- the lead-in

constexpr auto kScr4370EndingLeadInBody = Steps(
    SceneOpening(SeenMark::First, SeenScr4370EndingLeadInBody, ClearScreen(), HideTextWindow(), Transition(0),
        Backdrop(kBac<"ha161000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 40>(Layer::Figure2), Wait(30, 30)),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid, 2>(Layer::Figure1, Voice<Cast::kMaid, 4370, 10, 1>(), u"姫様、明日はいよいよ剣誓の儀ですわね。", u"今夜はゆっくりお休みくださいませ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kRegent, 4>(Layer::Figure2, Voice<Cast::kRegent, 4370, 10, 1>(), u"……その前に、お伝えせねばなりませぬ。", u"マルセル殿が、夕刻から庭でお待ちでございます。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure2), Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4370, 10, 2>(), u"まあ、夕刻から？", u"もうすっかり夜ですのに。"),
    Speaks<Cast::kMaid, 2>(Layer::Figure1, Voice<Cast::kMaid, 4370, 10, 3>(), u"きっと、大事なお話があるのですわ。", u"姫様、行っておあげくださいませ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kRegent, 4>(Layer::Figure2, Voice<Cast::kRegent, 4370, 10, 2>(), u"儀式の前夜に騎士とお会いになるなど、", u"本来ならお止めするところですが……。", u"今夜だけは、目をつぶることにいたします。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure2), Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4370, 10, 4>(), u"ふふっ、摂政様もお人がよろしいこと。", u"さあ姫様、上着をお召しになって。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Music(0, kMus<"12">), Backdrop(kBac<"ha091000">), FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 1>(), u"……来てくださいましたね、姫君。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 2>(), u"明日は剣誓の儀。", u"その前に、どうしても", u"お話ししておきたいことがありました。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 3>(), u"この一年、私はずっとあなたを見てきました。", u"私の気持ちは、少しは届いていたでしょうか。"),
    kMarcelChooses,
    Choose(u"scr/4370.txt(169)", u"ちゃんと届いていたわ", u"手が冷たいわ。ずっと待っていたの？", u"（何も言わない）"),
    Branch(Night::Reached0, Night::Reached1, Night::Happiest),
    Goto(Night::Happiest),
    Label(Night::Reached0),
    Speaks<Cast::kPrincess>(u"ちゃんと届いていたわ"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 4>(), u"……よかった。", u"それだけで、待った甲斐がありました。"),
    Goto(Night::Happiest),
    Label(Night::Reached1),
    Speaks<Cast::kPrincess>(u"手が冷たいわ。ずっと待っていたの？"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 5>(), u"夕暮れの庭を描いていたら、", u"いつの間にか月が出ていました。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 6>(), u"あなたを待つ時間は、", u"ちっとも長くありませんでしたよ。"),
    Goto(Night::Happiest),
    Label(Night::Happiest),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 7>(), u"あなたの肖像を描いた日々を、", u"よく思い出します。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 8>(), u"この庭で、あなたが座って、", u"私が筆を動かして。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 9>(), u"あれが、私の生涯で", u"いちばん幸せな時間でした。"),
    kMarcelChooses,
    Choose(u"scr/4370.txt(237)", u"わたしも楽しかったわ", u"大げさね", u"また描いてほしいわ"),
    Branch(Night::Happy0, Night::Happy1, Night::Happy2),
    Goto(Night::Sword),
    Label(Night::Happy0),
    Speaks<Cast::kPrincess>(u"わたしも楽しかったわ"),
    Goto(Night::Sword),
    Label(Night::Happy1),
    Speaks<Cast::kPrincess>(u"大げさね"),
    Goto(Night::Sword),
    Label(Night::Happy2),
    Speaks<Cast::kPrincess>(u"また描いてほしいわ"),
    Label(Night::Sword),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 10>(), u"……ですが、明日の儀式で", u"私はあなたに剣を捧げられません。"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 11>(), u"捧げたくないのではありません。", u"捧げられないのです。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 12>(), u"騎士が剣を捧げるのは、", u"その剣で主君を守るという誓いです。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 13>(), u"守れない剣を捧げるのは、", u"あなたに嘘をつくことになる。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 14>(), u"ですから私は、", u"あなたに剣を捧げることはできません。"),
    Sound(kSnd<"051">), ClearScreen(), Backdrop(kBac<"ia560000">), WaitPage(30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 15>(), u"この右手は、もう剣の重さに", u"耐えられないのです。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 16>(), u"古い傷が、この一年で", u"すっかり悪くなってしまった。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 17>(), u"寮母殿の見立てでは、", u"剣を振るえば二度と筆も握れなくなると。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 18>(), u"騎士としての私は、", u"ここまでです。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 19>(), u"……あなたは、", u"私の手のことをご存じでしたか？"),
    ChoicePrompt(),
    Choose(u"scr/4370.txt(365)", u"知らなかったわ", u"全部知っていたわ"),
    Branch(Night::Hand0, Night::Hand1),
    Goto(Night::Painter),
    Label(Night::Hand0),
    Speaks<Cast::kPrincess>(u"知らなかったわ"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 20>(), u"侍女殿も寮母殿も、", u"約束を守ってくださったのですね。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 21>(), u"心配をかけたくなかったのです。", u"許してください。"),
    Goto(Night::Painter),
    Label(Night::Hand1),
    Speaks<Cast::kPrincess>(u"全部知っていたわ"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 22>(), u"……そうでしたか。", u"知っていて、黙って描かせてくださった。", u"あなたには、かないません。"),
    Label(Night::Painter),
    Backdrop(kBac<"ha091000">), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), Wait(30, 30),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 23>(), u"ですから、私は騎士をやめて", u"絵描きとして生きていくつもりです。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 24>(), u"剣は握れなくても、", u"筆はまだ握れる。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 25>(), u"あなたが贈ってくださった画材が、", u"それを教えてくれました。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 26>(), u"もっとも、絵描きの暮らしは", u"楽ではありません。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 27>(), u"母の薬代も稼がなくてはならないし、", u"絵の具は高いし。"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 28>(), u"どこかに、絵の分かる", u"裕福なご婦人はいないものでしょうか。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 29>(), u"私の絵を気に入って、", u"ずっとそばで描かせてくれるような。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 30>(), u"……そんな方がいれば、", u"私は一生、その方だけを描くのですが。"),
    kMarcelChooses,
    Choose(u"scr/4370.txt(496)", u"ここにいるわ", u"どこかへ行ってしまうの？", u"見つかるといいわね"),
    Branch(Night::Here, Night::Going, Night::Luck),
    Return(),
    Label(Night::Here),
    Speaks<Cast::kPrincess>(u"ここにいるわ"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 31>(), u"……本当に？", u"では、その方のそばに、一生。"),
    kKeepHim,
    Return(),
    Label(Night::Going),
    Speaks<Cast::kPrincess>(u"どこかへ行ってしまうの？"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 32>(), u"行く当てがあるわけではありません。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 33>(), u"ですが、あなたがそんなお顔を", u"なさるなら……。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 10, 34>(), u"どこにも行きません。", u"あなたの絵描きとして、ここにいます。"),
    kKeepHim,
    Return(),
    Label(Night::Luck),
    Speaks<Cast::kPrincess>(u"見つかるといいわね"),
    Call(kFarewell)
);

// The lead-in body opens with a maid and regent exchange and then moves to Marcel in the garden
// for four choices. The first three only vary a reply before rejoining. The last choice decides
// the outcome. After that final Branch comes a bare Return rather than a Goto, so falling past the
// Branch sets no trace and plays no farewell.
constexpr SceneDef kEndingLeadInBody = Scene<kScr4370EndingLeadInBody>(u"Scr4370EndingLeadInBody");

// Top-level entry for the lead-in: it runs the body and then ends the scene. The body's Here and
// Going paths, and the step after its last Branch, only Return, so this EndScene is what closes
// the scene on those paths. On the Luck path it runs again after the farewell's own EndScene.
constexpr Step kScr4370EndingLeadIn[] = {
    Call(kEndingLeadInBody),
    EndScene(),
};

// ---------------------------------------------------------------- the ending

// clang-format on
// The coronation narration every ending shares; its answer is not read.
int PlayCoronationEpilogue(SceneScript& s)
{
    // The shared narration is looked up by name each time this runs rather than referenced
    // directly. So this file compiles and runs whether or not that scene is registered.
    const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue");
    // If no scene is registered under the name, nothing plays and 0 is returned. Otherwise
    // RunScene's result is passed back unchanged.
    return epilogue ? RunScene(s, *epilogue) : 0;
}
// clang-format off
constexpr SceneDef kCoronation = SceneFunction(u"Knight24CoronationEpilogue", &PlayCoronationEpilogue);

// The ending: the coronation narration runs inside SceneOpening alongside the music, before the
// screen is cleared for the garden portrait. A single three-way choice follows, and every path
// ends with EndScene, including the one after Branch. kScr4371Ending adds no EndScene of its own,
// so any new path added here must end the scene itself.
constexpr auto kScr4371EndingBody = Steps(
    SceneOpening(SeenMark::First, SeenScr4371EndingBody, Music(0, kMus<"12">),
        Call(kCoronation)),
    ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha090000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kChloe, 0, 1>(),
    Speaks<Cast::kChloe>(u"ご覧になって。女王陛下と、宮廷画家様よ。"),
    CastFace<Cast::kMarie, 0, 1>(),
    Speaks<Cast::kMarie>(u"今日もお庭で肖像画ですって。", u"あのお二人、本当に仲がよろしいこと。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4371, 10, 1>(), u"陛下、もう少しだけ顎を上げて。", u"……ええ、完璧です。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4371, 10, 2>(), u"女王になられてから、", u"ますます描きがいのあるお顔になりました。"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4371, 10, 3>(), u"ところで陛下。", u"そろそろ、もっと大胆な肖像に", u"挑んでみたいのですが。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4371, 10, 4>(), u"たとえば、神話の女神に扮して、", u"薄衣一枚のお姿で……", u"いかがでしょう？"),
    kMarcelChooses,
    Choose(u"scr/4371.txt(179)", u"描けるものなら描いてみなさい", u"お断りよ", u"そんな絵を描いたら首をはねるわよ"),
    Branch(Night::Dare, Night::Refuse, Night::Behead),
    EndScene(),
    Return(),
    Label(Night::Dare),
    Speaks<Cast::kPrincess>(u"描けるものなら描いてみなさい"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4371, 10, 5>(), u"……おや、受けて立たれるとは。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4371, 10, 6>(), u"いえ、冗談です。冗談ですとも。", u"手が震えて、筆が持てそうにない。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4371, 10, 7>(), u"あなたには、一生かなわないようだ。"),
    EndScene(),
    Return(),
    Label(Night::Refuse),
    Speaks<Cast::kPrincess>(u"お断りよ"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4371, 10, 8>(), u"ははは、そうおっしゃると思いました。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4371, 10, 9>(), u"では、いつもの陛下を描きましょう。", u"それがいちばん美しいのですから。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4371, 10, 10>(), u"明日も、明後日も、", u"ずっと描かせてください。"),
    EndScene(),
    Return(),
    Label(Night::Behead),
    Speaks<Cast::kPrincess>(u"そんな絵を描いたら首をはねるわよ"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4371, 10, 11>(), u"く、首を……！"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4371, 10, 12>(), u"それは困ります。", u"首がなくては、陛下を見られません。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4371, 10, 13>(), u"この首も、この手も、この目も、", u"全部あなたを描くためにあるのですから。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4371, 10, 14>(), u"……ですから、どうかご勘弁を。", u"私の女王陛下。"),
    EndScene()
);

// SceneDef for the ending body. kScr4371Ending calls it, and it is also listed directly in
// kScenes.
constexpr SceneDef kEndingBody = Scene<kScr4371EndingBody>(u"Scr4371EndingBody");

// Unlike the lead-in wrapper, this one has no trailing EndScene. It relies on every path of the
// body ending the scene.
constexpr Step kScr4371Ending[] = {
    Call(kEndingBody),
};

// Exposes the two entry wrappers plus the three scenes they reach. kCoronation is not listed; the
// narration it plays is found by name when it runs.
constexpr SceneDef kScenes[] = {
    Scene<kScr4370EndingLeadIn>(u"Scr4370EndingLeadIn"),
    kEndingLeadInBody,
    kFarewell,
    Scene<kScr4371Ending>(u"Scr4371Ending"),
    kEndingBody,
};
// clang-format on

} // namespace

// Returns a view of the static kScenes array. The span stays valid for the whole program and needs
// no freeing, and its constexpr entries never change.
std::span<const SceneDef> Knight24EndingScenes()
{
    return kScenes;
}

} // namespace GTav
