// Knight 24, Marcel, at the end of the trial: the night before the oath,
// when he tells the princess that his right hand can no longer hold a sword
// and that he will live as a painter, and she keeps him at her side or lets
// him go; and the ending after the coronation, at his easel. The lead-in
// hands the caller 1 when she keeps him and leaves the answer word as it
// was otherwise.
#include "scenario/knights24/Knight24Cast.h"
#include "script/kit/SceneRegistry.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off
constexpr int kKept = 1;

constexpr const char16_t* kRooms = kBac<"ha161000">;
constexpr const char16_t* kEveningGarden = kBac<"ha091000">;
constexpr const char16_t* kGarden = kBac<"ha090000">;
constexpr const char16_t* kHandPicture = kBac<"ia560000">;
constexpr const char16_t* kChloeFace = kCha<"ce070001">;
constexpr const char16_t* kMarieFace = kCha<"ce080001">;
constexpr const char16_t* kChloe = Cast::kChloe.plate;
constexpr const char16_t* kMarie = Cast::kMarie.plate;

template <int Code> inline constexpr Step kMar = FigureByCode<Cast::kMarcel, Code>(Layer::Figure2);
template <int Code> inline constexpr Step kMaidAt = FigureByCode<Cast::kMaid, Code>(Layer::Figure1);
template <int Code> inline constexpr Step kRegentAt = FigureByCode<Cast::kRegent, Code>(Layer::Figure2);

template <int Scene, int Line> inline constexpr const char16_t* kMarV = kVce<"mar", 4370, Scene, Line>;
template <int Line> inline constexpr const char16_t* kMaiV = kVce<"mai", 4370, 10, Line>;
template <int Line> inline constexpr const char16_t* kRegV = kVce<"reg", 4370, 10, Line>;
template <int Line> inline constexpr const char16_t* kEndV = kVce<"mar", 4371, 10, Line>;

enum class Night
{
    Reached0 = 1, Reached1, Happiest,
    Happy0, Happy1, Happy2, Sword,
    Hand0, Hand1, Painter,
    Here, Going, Luck,
    CourtPainter, Rivals, Mother,
    Dare, Refuse, Behead,
};

constexpr auto kMarcelChooses = Steps(kMar<1030>, ChoicePrompt());
constexpr auto kKeepHim = Steps(SetTrace(CGTavScr::kSceneChoice, kKept), Call(kScr4370LeadInReply));

// ---------------------------------------------------------------- his farewell

constexpr auto kScr4370LeadInFarewell = Steps(
    kMar<1231>,
    VoicePage(kMarcel, (kMarV<30, 1>), u"……ええ。見つかるといいのですが。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<30, 2>), u"明日の儀式が終わったら、", u"城を出ようと思います。"),
    kMar<1431>,
    VoicePage(kMarcel, (kMarV<30, 3>), u"最後に、あなたの顔を", u"よく見ておいてもいいですか。"),
    kMarcelChooses,
    Choose(u"scr/4370.txt(695)", u"宮廷画家として仕えてくれない？", u"これからはライバルね", u"お母様を大切にね"),
    Branch(Night::CourtPainter, Night::Rivals, Night::Mother),
    EndScene(),
    Return(),
    Label(Night::CourtPainter),
    Page(kPrincess, u"宮廷画家として仕えてくれない？"),
    kMar<1231>,
    VoicePage(kMarcel, (kMarV<30, 4>), u"……宮廷画家、ですか。", u"剣の代わりに、筆でお仕えしろと？"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<30, 5>), u"参りました。そんな引き止め方をされては、", u"断れるはずがない。"),
    kKeepHim,
    EndScene(),
    Return(),
    Label(Night::Rivals),
    Page(kPrincess, u"これからはライバルね"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<30, 6>), u"ライバル？"),
    VoicePage(kMarcel, (kMarV<30, 7>), u"なるほど。あなたは国を、", u"私は画布を、美しくする。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<30, 8>), u"どちらがたくさんの人を", u"笑顔にできるか、競争ですね。"),
    kMar<1431>,
    VoicePage(kMarcel, (kMarV<30, 9>), u"負けませんよ、女王陛下。", u"……お元気で。"),
    EndScene(),
    Return(),
    Label(Night::Mother),
    Page(kPrincess, u"お母様を大切にね"),
    kMar<1231>,
    VoicePage(kMarcel, (kMarV<30, 10>), u"……最後まで、あなたという人は。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<30, 11>), u"ええ、母のそばで描いて暮らします。", u"母の好きな花の絵を、たくさん。"),
    VoicePage(kMarcel, (kMarV<30, 12>), u"いつか、あなたの肖像を", u"もう一度描きに来てもいいですか。"),
    kMar<1431>,
    VoicePage(kMarcel, (kMarV<30, 13>), u"そのときは、女王陛下の肖像ですね。", u"……さようなら、姫君。"),
    EndScene()
);

constexpr SceneDef kFarewell = Scene<kScr4370LeadInFarewell>(u"Scr4370LeadInFarewell");

// ---------------------------------------------------------------- the lead-in

constexpr auto kScr4370EndingLeadInBody = Steps(
    MarkSeen(124),
    ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kRooms), kMaidAt<20>, kRegentAt<40>, Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    kMaidAt<21>,
    VoicePage(kMaid, kMaiV<1>, u"姫様、明日はいよいよ剣誓の儀ですわね。", u"今夜はゆっくりお休みくださいませ。"),
    kMaidAt<20>, kRegentAt<41>,
    VoicePage(kRegent, kRegV<1>, u"……その前に、お伝えせねばなりませぬ。", u"マルセル殿が、夕刻から庭でお待ちでございます。"),
    kRegentAt<40>, kMaidAt<121>,
    VoicePage(kMaid, kMaiV<2>, u"まあ、夕刻から？", u"もうすっかり夜ですのに。"),
    kMaidAt<21>,
    VoicePage(kMaid, kMaiV<3>, u"きっと、大事なお話があるのですわ。", u"姫様、行っておあげくださいませ。"),
    kMaidAt<20>, kRegentAt<41>,
    VoicePage(kRegent, kRegV<2>, u"儀式の前夜に騎士とお会いになるなど、", u"本来ならお止めするところですが……。", u"今夜だけは、目をつぶることにいたします。"),
    kRegentAt<40>, kMaidAt<121>,
    VoicePage(kMaid, kMaiV<4>, u"ふふっ、摂政様もお人がよろしいこと。", u"さあ姫様、上着をお召しになって。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Music(0, kMus<"12">), Backdrop(kEveningGarden), kMar<1030>, Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<10, 1>), u"……来てくださいましたね、姫君。"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<10, 2>), u"明日は剣誓の儀。", u"その前に、どうしても", u"お話ししておきたいことがありました。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<10, 3>), u"この一年、私はずっとあなたを見てきました。", u"私の気持ちは、少しは届いていたでしょうか。"),
    kMarcelChooses,
    Choose(u"scr/4370.txt(169)", u"ちゃんと届いていたわ", u"手が冷たいわ。ずっと待っていたの？", u"（何も言わない）"),
    Branch(Night::Reached0, Night::Reached1, Night::Happiest),
    Goto(Night::Happiest),
    Label(Night::Reached0),
    Page(kPrincess, u"ちゃんと届いていたわ"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<10, 4>), u"……よかった。", u"それだけで、待った甲斐がありました。"),
    Goto(Night::Happiest),
    Label(Night::Reached1),
    Page(kPrincess, u"手が冷たいわ。ずっと待っていたの？"),
    kMar<1231>,
    VoicePage(kMarcel, (kMarV<10, 5>), u"夕暮れの庭を描いていたら、", u"いつの間にか月が出ていました。"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<10, 6>), u"あなたを待つ時間は、", u"ちっとも長くありませんでしたよ。"),
    Goto(Night::Happiest),
    Label(Night::Happiest),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<10, 7>), u"あなたの肖像を描いた日々を、", u"よく思い出します。"),
    VoicePage(kMarcel, (kMarV<10, 8>), u"この庭で、あなたが座って、", u"私が筆を動かして。"),
    kMar<1431>,
    VoicePage(kMarcel, (kMarV<10, 9>), u"あれが、私の生涯で", u"いちばん幸せな時間でした。"),
    kMarcelChooses,
    Choose(u"scr/4370.txt(237)", u"わたしも楽しかったわ", u"大げさね", u"また描いてほしいわ"),
    Branch(Night::Happy0, Night::Happy1, Night::Happy2),
    Goto(Night::Sword),
    Label(Night::Happy0),
    Page(kPrincess, u"わたしも楽しかったわ"),
    Goto(Night::Sword),
    Label(Night::Happy1),
    Page(kPrincess, u"大げさね"),
    Goto(Night::Sword),
    Label(Night::Happy2),
    Page(kPrincess, u"また描いてほしいわ"),
    Label(Night::Sword),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<10, 10>), u"……ですが、明日の儀式で", u"私はあなたに剣を捧げられません。"),
    kMar<1231>,
    VoicePage(kMarcel, (kMarV<10, 11>), u"捧げたくないのではありません。", u"捧げられないのです。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<10, 12>), u"騎士が剣を捧げるのは、", u"その剣で主君を守るという誓いです。"),
    VoicePage(kMarcel, (kMarV<10, 13>), u"守れない剣を捧げるのは、", u"あなたに嘘をつくことになる。"),
    kMar<1431>,
    VoicePage(kMarcel, (kMarV<10, 14>), u"ですから私は、", u"あなたに剣を捧げることはできません。"),
    Sound(kSnd<"051">), ClearScreen(), Backdrop(kHandPicture), WaitPage(30),
    TextWindow(), Face(kPrincessFace),
    VoicePage(kMarcel, (kMarV<10, 15>), u"この右手は、もう剣の重さに", u"耐えられないのです。"),
    VoicePage(kMarcel, (kMarV<10, 16>), u"古い傷が、この一年で", u"すっかり悪くなってしまった。"),
    VoicePage(kMarcel, (kMarV<10, 17>), u"寮母殿の見立てでは、", u"剣を振るえば二度と筆も握れなくなると。"),
    VoicePage(kMarcel, (kMarV<10, 18>), u"騎士としての私は、", u"ここまでです。"),
    VoicePage(kMarcel, (kMarV<10, 19>), u"……あなたは、", u"私の手のことをご存じでしたか？"),
    ChoicePrompt(),
    Choose(u"scr/4370.txt(365)", u"知らなかったわ", u"全部知っていたわ"),
    Branch(Night::Hand0, Night::Hand1),
    Goto(Night::Painter),
    Label(Night::Hand0),
    Page(kPrincess, u"知らなかったわ"),
    VoicePage(kMarcel, (kMarV<10, 20>), u"侍女殿も寮母殿も、", u"約束を守ってくださったのですね。"),
    VoicePage(kMarcel, (kMarV<10, 21>), u"心配をかけたくなかったのです。", u"許してください。"),
    Goto(Night::Painter),
    Label(Night::Hand1),
    Page(kPrincess, u"全部知っていたわ"),
    VoicePage(kMarcel, (kMarV<10, 22>), u"……そうでしたか。", u"知っていて、黙って描かせてくださった。", u"あなたには、かないません。"),
    Label(Night::Painter),
    Backdrop(kEveningGarden), kMar<1031>, Wait(30, 30),
    VoicePage(kMarcel, (kMarV<10, 23>), u"ですから、私は騎士をやめて", u"絵描きとして生きていくつもりです。"),
    VoicePage(kMarcel, (kMarV<10, 24>), u"剣は握れなくても、", u"筆はまだ握れる。"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<10, 25>), u"あなたが贈ってくださった画材が、", u"それを教えてくれました。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<10, 26>), u"もっとも、絵描きの暮らしは", u"楽ではありません。"),
    VoicePage(kMarcel, (kMarV<10, 27>), u"母の薬代も稼がなくてはならないし、", u"絵の具は高いし。"),
    kMar<1231>,
    VoicePage(kMarcel, (kMarV<10, 28>), u"どこかに、絵の分かる", u"裕福なご婦人はいないものでしょうか。"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<10, 29>), u"私の絵を気に入って、", u"ずっとそばで描かせてくれるような。"),
    kMar<1431>,
    VoicePage(kMarcel, (kMarV<10, 30>), u"……そんな方がいれば、", u"私は一生、その方だけを描くのですが。"),
    kMarcelChooses,
    Choose(u"scr/4370.txt(496)", u"ここにいるわ", u"どこかへ行ってしまうの？", u"見つかるといいわね"),
    Branch(Night::Here, Night::Going, Night::Luck),
    Return(),
    Label(Night::Here),
    Page(kPrincess, u"ここにいるわ"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<10, 31>), u"……本当に？", u"では、その方のそばに、一生。"),
    kKeepHim,
    Return(),
    Label(Night::Going),
    Page(kPrincess, u"どこかへ行ってしまうの？"),
    kMar<1231>,
    VoicePage(kMarcel, (kMarV<10, 32>), u"行く当てがあるわけではありません。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<10, 33>), u"ですが、あなたがそんなお顔を", u"なさるなら……。"),
    kMar<1431>,
    VoicePage(kMarcel, (kMarV<10, 34>), u"どこにも行きません。", u"あなたの絵描きとして、ここにいます。"),
    kKeepHim,
    Return(),
    Label(Night::Luck),
    Page(kPrincess, u"見つかるといいわね"),
    Call(kFarewell)
);

constexpr SceneDef kEndingLeadInBody = Scene<kScr4370EndingLeadInBody>(u"Scr4370EndingLeadInBody");

constexpr Step kScr4370EndingLeadIn[] = {
    Call(kEndingLeadInBody),
    EndScene(),
};

// ---------------------------------------------------------------- the ending

// The coronation narration every ending shares; its answer is not read.
int PlayCoronationEpilogue(CGTavScr& s)
{
    const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue");
    return epilogue ? RunScene(s, *epilogue) : 0;
}
constexpr SceneDef kCoronation = SceneFunction(u"Knight24CoronationEpilogue", &PlayCoronationEpilogue);

constexpr auto kScr4371EndingBody = Steps(
    MarkSeen(125),
    Music(0, kMus<"12">),
    Call(kCoronation),
    ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kGarden), Wait(30, 30),
    TextWindow(), Face(kChloeFace),
    Page(kChloe, u"ご覧になって。女王陛下と、宮廷画家様よ。"),
    Face(kMarieFace),
    Page(kMarie, u"今日もお庭で肖像画ですって。", u"あのお二人、本当に仲がよろしいこと。"),
    Face(kPrincessFace), kMar<1031>,
    VoicePage(kMarcel, (kEndV<1>), u"陛下、もう少しだけ顎を上げて。", u"……ええ、完璧です。"),
    kMar<1131>,
    VoicePage(kMarcel, (kEndV<2>), u"女王になられてから、", u"ますます描きがいのあるお顔になりました。"),
    kMar<1231>,
    VoicePage(kMarcel, (kEndV<3>), u"ところで陛下。", u"そろそろ、もっと大胆な肖像に", u"挑んでみたいのですが。"),
    kMar<1431>,
    VoicePage(kMarcel, (kEndV<4>), u"たとえば、神話の女神に扮して、", u"薄衣一枚のお姿で……", u"いかがでしょう？"),
    kMarcelChooses,
    Choose(u"scr/4371.txt(179)", u"描けるものなら描いてみなさい", u"お断りよ", u"そんな絵を描いたら首をはねるわよ"),
    Branch(Night::Dare, Night::Refuse, Night::Behead),
    EndScene(),
    Return(),
    Label(Night::Dare),
    Page(kPrincess, u"描けるものなら描いてみなさい"),
    kMar<1231>,
    VoicePage(kMarcel, (kEndV<5>), u"……おや、受けて立たれるとは。"),
    kMar<1431>,
    VoicePage(kMarcel, (kEndV<6>), u"いえ、冗談です。冗談ですとも。", u"手が震えて、筆が持てそうにない。"),
    kMar<1131>,
    VoicePage(kMarcel, (kEndV<7>), u"あなたには、一生かなわないようだ。"),
    EndScene(),
    Return(),
    Label(Night::Refuse),
    Page(kPrincess, u"お断りよ"),
    kMar<1131>,
    VoicePage(kMarcel, (kEndV<8>), u"ははは、そうおっしゃると思いました。"),
    kMar<1031>,
    VoicePage(kMarcel, (kEndV<9>), u"では、いつもの陛下を描きましょう。", u"それがいちばん美しいのですから。"),
    VoicePage(kMarcel, (kEndV<10>), u"明日も、明後日も、", u"ずっと描かせてください。"),
    EndScene(),
    Return(),
    Label(Night::Behead),
    Page(kPrincess, u"そんな絵を描いたら首をはねるわよ"),
    kMar<1231>,
    VoicePage(kMarcel, (kEndV<11>), u"く、首を……！"),
    VoicePage(kMarcel, (kEndV<12>), u"それは困ります。", u"首がなくては、陛下を見られません。"),
    kMar<1431>,
    VoicePage(kMarcel, (kEndV<13>), u"この首も、この手も、この目も、", u"全部あなたを描くためにあるのですから。"),
    kMar<1131>,
    VoicePage(kMarcel, (kEndV<14>), u"……ですから、どうかご勘弁を。", u"私の女王陛下。"),
    EndScene()
);

constexpr SceneDef kEndingBody = Scene<kScr4371EndingBody>(u"Scr4371EndingBody");

constexpr Step kScr4371Ending[] = {
    Call(kEndingBody),
};

constexpr SceneDef kScenes[] = {
    Scene<kScr4370EndingLeadIn>(u"Scr4370EndingLeadIn"),
    kEndingLeadInBody,
    kFarewell,
    Scene<kScr4371Ending>(u"Scr4371Ending"),
    kEndingBody,
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight24EndingScenes()
{
    return kScenes;
}

} // namespace GTav
