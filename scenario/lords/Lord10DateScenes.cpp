// Lord 10's invitation to her residence and the tea visit it leads to, the
// date invitations with the three numbered dates and the repeated visit, the
// fencing afternoon decided by prowess and wisdom, and the two gift events
// (the beef she cooks into a stew, the ring that was her husband's).
#include "cast/Cast.h"
#include "cast/LordsCast.h"
#include "interfaces/IGTavData.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

constexpr int kProwess = 9;
constexpr int kWisdom = 10;

// ---------------------------------------------------------------- invitation

enum class Visit
{
    Tea = 1,
    Stay,
    // Join after the tea-room choice. Black and Milk jump here by Goto, Room falls through into
    // it, and the Goto right after the Branch also lands here.
    Step5,
    // Join after her question about the trial. Fun and Tired jump here and Sick falls through. The
    // visit's two closing lines and EndScene follow, then the regent's talk and her monologue,
    // which ends with Return.
    Step7,
    // In kInvitationBody this branch ends with its own Return(), so the Tea label, and with it the
    // call to kTeaVisitDef, is never reached after a refusal.
    Refuse,
    // Courtesy and Challenge differ only in the princess's line and the regent's reply. Both jump
    // to Tea, which fades out, runs Check() and then calls kTeaVisitDef.
    Courtesy,
    Challenge,
    Black,
    Milk,
    Room,
    Fun,
    Tired,
    Sick
};

// clang-format off
constexpr auto kTeaVisit = Steps(
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Music(0, kMus<"08">), Backdrop(kBac<"ha110000">), Wait(0, 10), WindowWithFace(),
    Speaks<Cast::kMaid, 13>(Layer::Figure1, u"姫様、こちらがロシュフォールのお屋敷ですわ。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"国境の砦のような造りですのね。"),
    Speaks<Cast::kMaid>(u"マルグリット様は、ご主人を亡くされてから", u"おひとりで領地を守っていらっしゃるとか。"),
    Speaks<Cast::kMaid>(u"どんなお方なのでしょう。少し緊張しますわ。"),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha100000">), Wait(0, 10), WindowWithFace(), Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"ようこそ、姫君。", u"遠いところをよくいらしてくださいました。"),
    Speaks<Cast::kMarguerite>(u"ロシュフォールの領主、マルグリットですわ。"),
    Speaks<Cast::kMarguerite>(u"さあ、お茶の支度ができておりますの。", u"こちらへどうぞ。"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10, kTrs<"6">), Backdrop(kBac<"ha210000">), FigureByCode<Cast::kMarguerite, 31>(Layer::Figure2), Wait(20, 20, kTrs<"6">), WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"わたくしの自慢の茶室ですのよ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"お好きなお茶を召し上がって。", u"遠慮はいりませんわ。"),
    FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/2620.txt(368)", u"紅茶をいただくわ", u"甘いミルクティーがいいわ", u"素敵なお部屋ね"),
    Branch(Visit::Black, Visit::Milk, Visit::Room), Goto(Visit::Step5),
    Label(Visit::Black), Speaks<Cast::kPrincess>(u"紅茶をいただくわ"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"まあ、通ですのね。", u"国境の向こうから取り寄せた葉ですの。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"……とても良い香りですわ。", u"どこで手に入るのか、ぜひ伺いたいものです。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"ふふ。侍女殿も、お茶には目がないようですわね。"), Goto(Visit::Step5),
    Label(Visit::Milk), Speaks<Cast::kPrincess>(u"甘いミルクティーがいいわ"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"あら、可愛らしいこと。お砂糖はいくつ？"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"姫様は、お砂糖を三つですわ。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"三つ！　まあ、まあ。", u"本当に甘いものがお好きなのね。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"……姫様、お城でも控えてくださいましね。"), Goto(Visit::Step5),
    Label(Visit::Room), Speaks<Cast::kPrincess>(u"素敵なお部屋ね"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"ありがとう。亡き夫が、わたくしのために", u"設えてくれた部屋ですの。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"窓からの眺めも、本当に見事ですわ。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"国境の山がよく見えますでしょう。", u"あの向こうは、もう隣の国ですのよ。"),
    Label(Visit::Step5),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10, kTrs<"9">), Backdrop(kBac<"ha210000">), FigureByCode<Cast::kMarguerite, 31>(Layer::Figure2), Wait(20, 20, kTrs<"9">), WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"ところで姫君。王位の試練は、いかがですの？"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"正直なところを、お聞かせくださいな。"),
    FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/2620.txt(510)", u"毎日が楽しいわ", u"大変だけど頑張っているわ", u"もううんざりよ"),
    Branch(Visit::Fun, Visit::Tired, Visit::Sick), Goto(Visit::Step7),
    Label(Visit::Fun), Speaks<Cast::kPrincess>(u"毎日が楽しいわ"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"楽しい？　……そう、楽しいのですね。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"領地を治めるのは、楽しいことばかりでは", u"ありませんのよ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"けれど、その明るさは大事になさって。"), Goto(Visit::Step7),
    Label(Visit::Tired), Speaks<Cast::kPrincess>(u"大変だけど頑張っているわ"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"ええ、そのお顔を見ればわかりますわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"頑張る方は、嫌いではありませんの。"), Goto(Visit::Step7),
    Label(Visit::Sick), Speaks<Cast::kPrincess>(u"もううんざりよ"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"まあ。ずいぶん正直ですこと。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"けれど姫君、うんざりしても", u"領民は待ってはくれませんわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"わたくしも、夫を亡くしたときは", u"何もかも投げ出したくなりました。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"それでも、この地を守ると決めたのです。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"……少し、説教くさくなりましたわね。"),
    Label(Visit::Step7),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"今日はお会いできてよかったですわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"姫君がどのような方か、少しわかりましたもの。"),
    EndScene(),
    Music(0, kMus<"07">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha081000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(20, 30),
    WindowWithFace(),
    Speaks<Cast::kRegent, 2>(Layer::Figure1, u"ロシュフォールの訪問、ご苦労さまでございました。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, u"マルグリット様、", u"姫様をじっと見ていらっしゃいましたわ。"),
    PairSpeaks<Cast::kRegent, 20, Cast::kMaid, 40, Cast::kRegent>(u"姫様の器を測っておられたのでしょう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, u"器、ですか？"),
    Speaks<Cast::kMaid>(u"あの方は、どちらのお味方なのでしょう。"),
    PairSpeaks<Cast::kRegent, 20, Cast::kMaid, 40, Cast::kRegent>(u"どちらでもありません。あの方は、", u"ロシュフォールの味方でございます。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, u"領地の、味方……。"),
    PairSpeaks<Cast::kRegent, 20, Cast::kMaid, 40, Cast::kRegent>(u"少し、あの地のお話をいたしましょう。"),
    ClearScreen(), Backdrop(kMessageBackdrop), TextWindow(), CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(u"ロシュフォールは国境の地。", u"隣国との小競り合いが絶えませぬ。"),
    Speaks<Cast::kRegent>(u"ご夫君が亡くなられてから、", u"マルグリット殿はおひとりであの地を守ってこられた。"),
    Speaks<Cast::kRegent>(u"王家にも宰相殿にも頼らず、", u"自ら剣を取って。"),
    Speaks<Cast::kRegent>(u"誰が王になろうと、あの方の望みは", u"領地の平穏、ただそれだけでございます。"),
    Backdrop(kBac<"ha081000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, u"それでは、姫様のお味方にはなっていただけませんの？"),
    PairSpeaks<Cast::kRegent, 20, Cast::kMaid, 40, Cast::kRegent>(u"姫様が、あの地を守るに足る方だと", u"示されれば、あるいは。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, u"……なかなか手強そうな方ですわね。"),
    Speaks<Cast::kMaid, 44>(Layer::Figure2, u"でも、お茶はとびきり美味しかったですわ。"),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(10, 10), Backdrop(kBac<"ha111000">), FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), Wait(0, 10),
    TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"……あの娘が、王女。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"まだ若い。けれど、目は悪くありませんわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"あなた。あなたが遺したこの地は、", u"誰が王になろうと、わたくしが守りますわ。"),
    Return()
);
// clang-format on
constexpr SceneDef kTeaVisitDef = Scene<kTeaVisit>(u"Scr2620TeaVisit");

// clang-format off
constexpr auto kInvitationBody = Steps(
    Music(0, kMus<"06">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"姫様、ロシュフォールのマルグリット殿から", u"書状が届いております。"),
    CastFace<Cast::kLetter, 0, 1>(), FigureByCode<Cast::kRegent, 30>(Layer::Figure1),
    Speaks<Cast::kMarguerite>(u"王女殿下。ロシュフォールの領主、", u"マルグリットでございます。"),
    Speaks<Cast::kMarguerite>(u"一度、殿下とゆっくりお話がしたく、", u"わたくしの屋敷へお招きしたく存じます。"),
    Speaks<Cast::kMarguerite>(u"ささやかなお茶の席を用意して", u"お待ちしておりますわ。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"マルグリット殿は、どの派にも属さぬお方。"),
    Speaks<Cast::kRegent>(u"この招き、姫様を見極めるためのものでしょう。"),
    ChoicePrompt(FigureByCode<Cast::kRegent, 30>(Layer::Figure2)),
    Choose(u"scr/2620.txt(150)", u"礼儀としてお受けするわ", u"受けて立つわ", u"お断りして")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(Visit::Courtesy, Visit::Challenge, Visit::Refuse), Return(),
    Label(Visit::Courtesy), Speaks<Cast::kPrincess>(u"礼儀としてお受けするわ"),
    Speaks<Cast::kRegent, 3>(Layer::Figure2, u"それがよろしいでしょう。"),
    Speaks<Cast::kRegent>(u"では、さっそく支度を整えさせます。"), Goto(Visit::Tea),
    Label(Visit::Challenge), Speaks<Cast::kPrincess>(u"見極めるというなら、受けて立つわ。"),
    Speaks<Cast::kRegent, 3>(Layer::Figure2, u"頼もしいお言葉でございます。"),
    Speaks<Cast::kRegent>(u"ですが、喧嘩腰はなりませぬぞ。"), Goto(Visit::Tea),
    Label(Visit::Refuse), Speaks<Cast::kPrincess>(u"悪いけれど、お断りして。"),
    Speaks<Cast::kRegent, 3>(Layer::Figure2, u"……かしこまりました。丁重にお断りしておきます。"),
    Return(),
    Label(Visit::Tea), FadeOutScene(), Check(), Call(kTeaVisitDef)
);
// clang-format on
constexpr SceneDef kInvitationBodyDef = Scene<kInvitationBody>(u"Scr2620InvitationBody");

// clang-format off
constexpr auto kInvitation = Steps(Call(kInvitationBodyDef), EndScene());
// clang-format on

// ---------------------------------------------------------------- dates

enum class Date
{
    // Labels for the date scenes. Go and Decline route kDate's two-way invitation. First, Second
    // and Third stand for answers one to three of each numbered date's choice. Last and Break are
    // the points those scenes rejoin at. Numbering follows declaration order from Go = 1, so
    // inserting a member renumbers every later label.
    Go = 1,
    Decline,
    // kDate1, kDate2 and kDate3 each reuse First, Second and Third for their own three-way choice.
    // The Branch lists them in the same order as the Choose strings.
    First,
    Second,
    Third,
    // In kDate both answers end here before EndScene. In kDate1 this label holds her remark that
    // talking eases her mind: First and Second reach it by Goto and Third falls through into it.
    Last,
    // Closing page of each numbered date. The Goto after each Branch jumps straight here, skipping
    // every answer line, and in kDate1 it also skips the remark at Last.
    Break
};

// clang-format off
constexpr auto kDate = Steps(
    Music(0, kMus<"06">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"姫様、マルグリット殿から", u"またお茶会のお招きが届いております。"),
    ChoicePrompt(FigureByCode<Cast::kRegent, 30>(Layer::Figure2)),
    Choose(u"scr/2620.txt(1351)", u"行くわ", u"今回は遠慮するわ").IntoTrace(CGTavScr::kSceneChoice),
    Branch(Date::Go, Date::Decline), Return(),
    Label(Date::Go), Speaks<Cast::kPrincess>(u"行くわ"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"では、出立の支度を整えさせましょう。"), Goto(Date::Last),
    Label(Date::Decline), Speaks<Cast::kPrincess>(u"今回は遠慮するわ"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"では、お断りの書状をしたためておきます。"),
    Label(Date::Last), EndScene()
);

// The first date: she sighs over a border quarrel and her parents' dispute about the border land.
// First gets no reply of its own before jumping to Last. Second replies and then jumps there too,
// and Third falls through into it. So each routed answer passes her closing remark before the
// shared Break page.
constexpr auto kDate1 = Steps(
    Music(0, kMus<"07">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kBac<"ha210000">), FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), Wait(20, 30), WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"いらっしゃい、姫君。……はあ。"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10, nullptr), Backdrop(kBac<"ha210000">), FigureByCode<Cast::kMarguerite, 31>(Layer::Figure2), Wait(20, 20, nullptr), WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"ごめんなさい。ため息なんて、はしたないですわね。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"国境の領地で、また揉め事がありましたの。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"それに、両親がまた喧嘩を始めて。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"父も母も健在ですのよ。", u"ただ、国境の土地のことで意見が合いませんの。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"父は隣国と和を結べと申しますし、", u"母は一歩も譲るなと申しますの。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"間に立つわたくしの身にもなってほしいですわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"……姫君、笑っていらっしゃる？"),
    FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/2620.txt(1729)", u"ご主人が見たら笑うわよ", u"お父様がお気の毒ね", u"揉め事って何なの？"),
    Branch(Date::First, Date::Second, Date::Third), Goto(Date::Break),
    Label(Date::First), Speaks<Cast::kPrincess>(u"ご主人が見ていたら、きっと笑っているわよ。"), Goto(Date::Last),
    Label(Date::Second), Speaks<Cast::kPrincess>(u"お父様がお気の毒ね"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"あら、父の味方ですの？　母が聞いたら怒りますわ。"), Goto(Date::Last),
    Label(Date::Third), Speaks<Cast::kPrincess>(u"国境の揉め事って何なの？"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"羊の放牧地を巡って、", u"隣国の村と言い争いになっていますの。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"小さな争いでも、放っておけば火種になりますわ。"),
    Label(Date::Last), Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"……まあ、姫君にお話しすると、", u"不思議と気が晴れますわね。"),
    Label(Date::Break), ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10, nullptr), Backdrop(kBac<"ha210000">), FigureByCode<Cast::kMarguerite, 31>(Layer::Figure2), Wait(20, 20, nullptr), WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"今日はありがとう。またいらしてくださいね。"),
    EndScene()
);

// The second date, where she asks whether ruling is enjoyable. Each answer goes straight to Break,
// by Goto for First and Second and by falling through for Third. Third is the longest, recounting
// her husband's life and sudden death.
constexpr auto kDate2 = Steps(
    Music(0, kMus<"07">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kBac<"ha210000">), FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), Wait(20, 30), WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"ようこそ、姫君。今日は良い葉が入りましたの。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"ゆっくりしていってくださいな。"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10, nullptr), Backdrop(kBac<"ha210000">), FigureByCode<Cast::kMarguerite, 31>(Layer::Figure2), Wait(20, 20, nullptr), WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"ねえ姫君。国を治めるのは、楽しいですか？"),
    FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/2620.txt(1945)", u"楽しいわ", u"あまり楽しくはないわ", u"どうしてそんなことを聞くの？"),
    Branch(Date::First, Date::Second, Date::Third), Goto(Date::Break),
    Label(Date::First), Speaks<Cast::kPrincess>(u"楽しいわ"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"そう。それなら良かった。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"夫もね、領地を治めるのが楽しいと", u"よく言っておりましたわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"あの人の真似をして、わたくしも", u"楽しもうとしているところですの。"), Goto(Date::Break),
    Label(Date::Second), Speaks<Cast::kPrincess>(u"あまり楽しくはないわ"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"正直ですわね。わたくしも同じですわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"夫が生きていた頃は、", u"領地のことなど何も知りませんでしたの。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"今は、楽しいかどうかより、", u"守れるかどうかばかり考えてしまいますわ。"), Goto(Date::Break),
    Label(Date::Third), Speaks<Cast::kPrincess>(u"どうしてそんなことを聞くの？"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"……夫のことを、思い出しましたの。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"あの人は、領地を治めるのが好きな人でしたわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"朝から村を回って、羊の数を数えて、", u"子供たちと泥だらけになって。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"領主らしくないと、よく叱ったものですわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"けれど、領民はみんなあの人を慕っていました。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"そんな人が、ある日突然", u"帰らぬ人になりましたの。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"……ごめんなさい。湿っぽい話ですわね。"),
    Label(Date::Break), ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10, nullptr), Backdrop(kBac<"ha210000">), FigureByCode<Cast::kMarguerite, 31>(Layer::Figure2), Wait(20, 20, nullptr), WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"姫君とお話ししていると、", u"昔のことばかり思い出してしまいますわ。"),
    EndScene()
);

// The third date, in which she admits the visits now comfort her. It opens with a different music
// track from the first two dates. As in kDate2, First and Second jump to Break and Third falls
// through into it.
constexpr auto kDate3 = Steps(
    Music(0, kMus<"12">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kBac<"ha210000">), FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), Wait(20, 30), WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"いらっしゃい、姫君。お待ちしておりましたわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"不思議なものですわね。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"最初は、あなたを見極めるつもりでしたのに。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"今では、このお茶の時間が", u"わたくしの慰めになっておりますの。"),
    FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/2620.txt(2093)", u"わたしも楽しみにしているわ", u"このお部屋は落ち着くわ", u"お茶をありがとう"),
    Branch(Date::First, Date::Second, Date::Third), Goto(Date::Break),
    Label(Date::First), Speaks<Cast::kPrincess>(u"わたしも楽しみにしているわ"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"まあ。嬉しいことを言ってくださるのね。"), Goto(Date::Break),
    Label(Date::Second), Speaks<Cast::kPrincess>(u"このお部屋は落ち着くわ"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"夫と過ごした部屋ですもの。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"あの人がいなくなってから、", u"ずっと冷たく感じていましたの。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"でも、姫君がいらっしゃると、", u"少しだけ温かくなりますわ。"), Goto(Date::Break),
    Label(Date::Third), Speaks<Cast::kPrincess>(u"いつもお茶をありがとう。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"どういたしまして。", u"お礼を言うのは、わたくしのほうですわ。"),
    Label(Date::Break), ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10, nullptr), Backdrop(kBac<"ha210000">), FigureByCode<Cast::kMarguerite, 31>(Layer::Figure2), Wait(20, 20, nullptr), WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"またいらしてね、姫君。", u"いつでもお茶を淹れてお待ちしていますわ。"),
    EndScene()
);

// The repeated visit: fixed lines with no choice, closing with EndScene. It is listed in kScenes
// under the Scr26xxDate2 name rather than a Scr2620 one.
constexpr auto kDateAgain = Steps(
    Music(0, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha210000">), Wait(0, 10), WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"ようこそ、姫君。今日もお茶をご一緒しましょう。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"今日の葉は、少し渋めですのよ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"……ふふ。こうしていると、時を忘れますわね。"),
    EndScene()
);
// clang-format on

// ---------------------------------------------------------------- fencing

enum class Bout
{
    // Labels for the fencing scenes. Go, Decline and End route kStabToTheHeart's invitation.
    // Straight, Feint and Refuse are kFencingOpening's answers in choice order. That order is also
    // the band FencingMatch switches on: 0 straight, 1 feint, 2 refuse.
    Go = 1,
    Decline,
    // Target of the Goto after kStabToTheHeart's Branch and of the Go branch once the match call
    // returns. Decline falls through into it after its own EndScene.
    End,
    Straight,
    Feint,
    Refuse
};

// clang-format off
constexpr auto kThrustLands = Steps(
    FigureByCode<Cast::kMarguerite, 31>(Layer::Figure2), Overlay(kBac<"hb020002">), Sound(kSnd<"006">), Wait(0, 20), Overlay(kBac<"hb020001">), Sound(kSnd<"006">), Wait(0, 20), Overlay(kBac<"hb070003">), Sound(kSnd<"027">),
    Speaks<Cast::kMarguerite>(u"……っ！　見事ですわ。一本取られました。")
);
// Miss for the straight attack: a single mocking line with no overlay or sound, after which
// FencingMatch runs kFencingLost.
constexpr auto kThrustTooSlow = Steps(
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"遅いですわ。それでは蝿も止まりますわよ。")
);
// Hit for the feint. The overlay, transition, sounds and pauses stage the exchange before her two
// surprised lines, and FencingMatch follows it with kFencingWon.
constexpr auto kFeintWorks = Steps(
    FigureByCode<Cast::kMarguerite, 31>(Layer::Figure2), Overlay(kBac<"hb020004">), Transition(0), Sound(kSnd<"006">), Pause(10), Sound(kSnd<"007">), Pause(20),
    Speaks<Cast::kMarguerite>(u"右から……いえ、左！？"),
    Overlay(kBac<"hb070003">), Sound(kSnd<"027">),
    Speaks<Cast::kMarguerite>(u"まあ……わたくしが、まんまと引っかかるなんて。")
);
// Miss for the feint. It repeats kFeintWorks' staging up to the second pause, then she names the
// princess's tell instead of falling for it.
constexpr auto kFeintSeen = Steps(
    FigureByCode<Cast::kMarguerite, 31>(Layer::Figure2), Overlay(kBac<"hb020004">), Transition(0), Sound(kSnd<"006">), Pause(10), Sound(kSnd<"007">), Pause(20),
    Speaks<Cast::kMarguerite>(u"見え見えですわ。目が先に動いていましてよ。")
);
// Shared aftermath of either hit: her demand for a rematch, then a sound-only exchange over the
// plain backdrop. It moves to the dusk backdrop and ends on her invitation to dinner.
constexpr auto kFencingWon = Steps(
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"驚きましたわ。姫君がこれほどの腕とは。"),
    Speaks<Cast::kMarguerite>(u"ロシュフォールの女は、剣も弓も", u"男に負けませんのよ。"),
    Speaks<Cast::kMarguerite>(u"ですから、負けたままでは終われませんわ。"),
    Speaks<Cast::kMarguerite>(u"さあ、もう一本。今度はわたくしから参ります！"),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Transition(10),
    Sound(kSnd<"006">), Pause(10), Sound(kSnd<"027">), Pause(10), Sound(kSnd<"007">), Pause(10),
    Sound(kSnd<"018">), Backdrop(kBac<"ha111000">), FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), Wait(20, 20), WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"……あら、もうこんな時間。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"夢中になって、日が暮れたのにも", u"気づきませんでしたわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"汗をかいたら、お腹が空きましたわね。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"夕食をご一緒にいかが？", u"わたくしの手料理をごちそうしますわ。")
);
// Shared aftermath of either miss. It carries its own figure, overlay and sound, so it reads the
// same after kThrustTooSlow or kFeintSeen.
constexpr auto kFencingLost = Steps(
    FigureByCode<Cast::kMarguerite, 31>(Layer::Figure2), Overlay(kBac<"hb020003">), Sound(kSnd<"018">), Wait(0, 30),
    Speaks<Cast::kMarguerite>(u"勝負あり、ですわね。"),
    Speaks<Cast::kMarguerite>(u"姫君。上に立つ者には、", u"目に見える強さも必要ですのよ。"),
    Speaks<Cast::kMarguerite>(u"民は、弱い領主には従いませんもの。"),
    Speaks<Cast::kMarguerite>(u"……なんて。ただの遊びですわ。", u"そんなお顔をなさらないで。")
);
// Refusal path: she teaches the stance instead of fighting, and FencingMatch runs no win or loss
// scene after it.
constexpr auto kFencingForms = Steps(
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"遊びでも剣は向けられない、ですか。"),
    Speaks<Cast::kMarguerite>(u"お優しいのね。では、型だけお教えしますわ。"),
    Speaks<Cast::kMarguerite>(u"足はこう。肘は曲げすぎずに。", u"……ええ、筋は悪くありませんわ。")
);
// clang-format on
constexpr SceneDef kThrustLandsDef = Scene<kThrustLands>(u"Scr2620ThrustLands");
// Sub-scenes of the match. Each def is listed in kScenes, and FencingMatch reaches these defs only
// through Picked<>, never through a Call step.
constexpr SceneDef kThrustTooSlowDef = Scene<kThrustTooSlow>(u"Scr2620ThrustTooSlow");
constexpr SceneDef kFeintWorksDef = Scene<kFeintWorks>(u"Scr2620FeintWorks");
constexpr SceneDef kFeintSeenDef = Scene<kFeintSeen>(u"Scr2620FeintSeen");
constexpr SceneDef kFencingWonDef = Scene<kFencingWon>(u"Scr2620FencingWon");
constexpr SceneDef kFencingLostDef = Scene<kFencingLost>(u"Scr2620FencingLost");
constexpr SceneDef kFencingFormsDef = Scene<kFencingForms>(u"Scr2620FencingForms");

// clang-format off
// Up to the princess's answer; the bout itself is picked by FencingMatch.
constexpr auto kFencingOpening = Steps(
    Music(0, kMus<"03">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kBac<"ha100000">), FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), Wait(20, 20), WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"今日は趣向を変えて、", u"少し体を動かしませんこと？"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"フルーレをご用意しましたの。", u"フェンシングはご存じ？"),
    FadeOutScene(),
    Music(0, kMus<"05">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha110000">), CastFace<Cast::kPrincess, 0, 1>(), Wait(0, 10), TextWindow(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"決まりは簡単。先に相手の胸を突いたほうの勝ち。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"剣先は丸めてありますから、ご安心なさい。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"さあ、姫君から打ってきてくださいな。"),
    FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/2620.txt(914)", u"技と力で正々堂々と", u"頭を使って、フェイントよ", u"遊びでも剣は向けられない")
        .IntoWork(CGTavScr::kBand),
    Branch(Bout::Straight, Bout::Feint, Bout::Refuse), Return(),
    Label(Bout::Straight), Speaks<Cast::kPrincess>(u"技と力で正々堂々と行くわ！"), Return(),
    Label(Bout::Feint), Speaks<Cast::kPrincess>(u"頭を使うのよ。フェイントで！"), Return(),
    Label(Bout::Refuse), Speaks<Cast::kPrincess>(u"遊びでも剣は向けられないわ。"), Return()
);
// clang-format on

// The bout: a straight attack lands when the princess's prowess beats lord
// 10's, a feint when her wisdom does; equal values lose. A sub-scene that
// stopped ends the match (the next one would stop at its first wait anyway).
int FencingMatch(SceneScript& s)
{
    // Runs the opening under the match's own registered name. A false result means a step stopped
    // the scene, so the match returns 0 before the band is read.
    if (!RunSteps<kFencingOpening>(s, u"Scr2620FencingMatch"))
        return 0;
    // Plays the hit or miss scene, then the matching win or loss scene. The && skips the aftermath
    // when the first scene stops, and the lambda returns false if either one stops.
    auto bout = [&](int selector, const SceneDef& hit, const SceneDef& miss)
    {
        // The princess's value is the field named by selector. Lord 10's value is always her
        // kProwess field, whichever bout is fought. Only strictly greater lands: 40 against 35
        // runs the hit and then kFencingWon, while 35 against 35 runs the miss and then
        // kFencingLost.
        const bool lands = GetUnitField(s, 1, selector) > GetUnitField(s, 10, kProwess);
        return RunScene(s, lands ? hit : miss)
            && RunScene(s, lands ? Picked<kFencingWonDef>() : Picked<kFencingLostDef>());
    };
    // Starts true, so a band outside 0 to 2 leaves it untouched and the match still closes with
    // EndScene.
    bool goesOn = true;
    // The band holds the answer index stored by IntoWork(CGTavScr::kBand) on the opening's choice.
    switch (s.Band())
    {
    // Straight attack, decided by prowess on both sides.
    case 0:
        goesOn = bout(kProwess, Picked<kThrustLandsDef>(), Picked<kThrustTooSlowDef>());
        break;
    // Feint, decided by the princess's wisdom field.
    case 1:
        goesOn = bout(kWisdom, Picked<kFeintWorksDef>(), Picked<kFeintSeenDef>());
        break;
    // Refusal: only the forms lesson runs, with no contest and no win or loss scene.
    case 2:
        goesOn = RunScene(s, Picked<kFencingFormsDef>());
        break;
    default:
        break; // reported by the choice
    }
    // Returns 0 when any sub-scene stopped. Otherwise the match closes with EndScene and returns
    // its result.
    return goesOn ? EndScene(s) : 0;
}
// Uses the same name that RunSteps is given at the top of FencingMatch. kStabToTheHeart calls this
// def after Check() on its Go branch.
constexpr SceneDef kFencingMatchDef = SceneFunction(u"Scr2620FencingMatch", &FencingMatch);

// clang-format off
constexpr auto kStabToTheHeart = Steps(
    Music(0, kMus<"06">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(30, 30), WindowWithFace(),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"姫様、マルグリット殿からお招きでございます。"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"今回は、お茶とは少し趣の違う催しだとか。"),
    ChoicePrompt(FigureByCode<Cast::kRegent, 30>(Layer::Figure2)),
    Choose(u"scr/2620.txt(786)", u"楽しみね、行くわ", u"今回は遠慮するわ"),
    Branch(Bout::Go, Bout::Decline), Goto(Bout::End),
    Label(Bout::Go), Speaks<Cast::kPrincess>(u"楽しみね、行くわ"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"何をなさるおつもりなのか……。", u"どうかお気をつけて。"),
    EndScene(), Check(), Call(kFencingMatchDef), Goto(Bout::End),
    Label(Bout::Decline), Speaks<Cast::kPrincess>(u"今回は遠慮するわ"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"かしこまりました。そのようにお伝えします。"),
    EndScene(),
    Label(Bout::End), EndScene()
);
// clang-format on

// ---------------------------------------------------------------- gifts

enum class Gift
{
    // The enum's only value. kGiftBeef passes it to OutsideReplay together with the goods notice
    // step.
    Done = 1
};

// clang-format off
constexpr auto kGiftBeef = Steps(
    AddAffinity(10, 1, 300), AddAffinity(1, 10, 300),
    ClearScreen(), Music(0, kMus<"10">), Backdrop(kMessageBackdrop), Wait(10, 10),
    TextWindow(), ClearLayer(Layer::Face), Sound(kSnd<"002">),
    Speaks<Cast::kNarration>(u"王女から贈られた牛肉が、", u"ロシュフォールの屋敷に届いた。"),
    FadeOutScene(), Sound(nullptr), Backdrop(kBac<"ha210000">),
    FigureByCode<Cast::kMarguerite, 131>(Layer::Figure2), TextWindow(), Speaks<Cast::kMarguerite>(u"まあ、見事な牛肉。姫君からですって？"),
    Speaks<Cast::kMarguerite, 43>(Layer::Figure2, u"……こういうものには、", u"心でお返しするのが礼儀ですわね。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"よろしい。わたくしが自ら腕をふるいますわ。", u"厨房の者は下がっていなさい。"),
    FadeOutScene(), Backdrop(kBac<"ha160000">), Wait(10, 10), WindowWithFace(),
    Speaks<Cast::kMaid, 13>(Layer::Figure1, u"姫様！　マルグリット様から", u"お返しが届きましたわ！"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"姫様の贈った牛肉で作った、ビーフシチューですって。"),
    Speaks<Cast::kMaid, 63>(Layer::Figure1, u"しかも、マルグリット様の手作りだそうですわ！"),
    Speaks<Cast::kMaid, 13>(Layer::Figure1, u"領主様が自ら厨房に立つなんて、", u"聞いたことがありません。"),
    Speaks<Cast::kMaid, 43>(Layer::Figure1, u"大切に宝物庫へしまっておきますわね。", u"……つまみ食いはいたしませんわ。"),
    OutsideReplay(Gift::Done, GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1216, kSnd<"068">)),
    Return()
);

// The ring gift. It has no choice and, unlike kGiftBeef, no AddAffinity step. Her account of her
// husband's death and the smugglers leads into the regent proposing that a foreign-born knight
// search Rochefort. It closes with EndScene where kGiftBeef uses Return.
constexpr auto kRing = Steps(
    Music(0, kMus<"06">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha100000">), Wait(10, 10), TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kMarguerite, 13>(Layer::Figure2, u"姫君から、指輪が……？"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"……この指輪。見間違えるはずがありませんわ。"),
    Speaks<Cast::kMarguerite>(u"わたくしが、夫に贈ったものです。"),
    Speaks<Cast::kMarguerite>(u"あの人が亡くなった日、", u"指から消えていた指輪ですわ。"),
    Speaks<Cast::kMarguerite>(u"夫は、国境を越える密輸団を追っていましたの。"),
    Speaks<Cast::kMarguerite>(u"そして、ある朝、国境の谷で", u"冷たくなって見つかりました。"),
    Speaks<Cast::kMarguerite>(u"その指輪が、市に流れていたということは……。"),
    Speaks<Cast::kMarguerite>(u"密輸団は、今もこの地で商いを続けている。"),
    Speaks<Cast::kMarguerite>(u"……姫君。このご恩は、忘れませんわ。"),
    FadeOutScene(), Backdrop(kBac<"ha080000">), Wait(10, 10), WindowWithFace(),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"姫様、マルグリット殿のご夫君の件、", u"私も覚えております。"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"国境では、密輸が長く続いております。"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"亡き陛下も、隣国に幾度となく抗議なさいました。"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"ですが、隣国は知らぬ存ぜぬの一点張り。"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"ロシュフォールの兵では、", u"顔を知られていて探りを入れられませぬ。"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"そこで、この国の生まれではない騎士に", u"ロシュフォールを探索させてはいかがでしょう。"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"よそ者ならば、密輸団にも近づけましょう。"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"マルグリット殿のお力になれば、", u"姫様の大きな味方となりましょう。"),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kInvitation>(u"Scr2620Invitation"),
    kInvitationBodyDef,
    kTeaVisitDef,
    Scene<kDate>(u"Scr2620Date"),
    Scene<kDate1>(u"Scr2620Date1"),
    Scene<kDate2>(u"Scr2620Date2"),
    Scene<kDate3>(u"Scr2620Date3"),
    Scene<kDateAgain>(u"Scr26xxDate2"),
    Scene<kStabToTheHeart>(u"Scr2620StabToTheHeart"),
    kFencingMatchDef,
    kThrustLandsDef,
    kThrustTooSlowDef,
    kFeintWorksDef,
    kFeintSeenDef,
    kFencingWonDef,
    kFencingLostDef,
    kFencingFormsDef,
    Scene<kGiftBeef>(u"Scr2620GiftBeef"),
    Scene<kRing>(u"Scr26xxRing"),
};

} // namespace

// Gives callers every scene of this file: the entry scenes and the sub-scenes they reach by def or
// Picked<>, 19 entries in all.
std::span<const SceneDef> Lord10DateScenes()
{
    // The array converts to a span covering all 19 entries. kScenes has static storage, so the
    // span stays valid for the whole run.
    return kScenes;
}

} // namespace GTav
