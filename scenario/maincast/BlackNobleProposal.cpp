// The black noble's proposal: instead of a talk he takes the princess to
// his castle, shows her his home and his handmaid, confesses and proposes.
// Accepting ends the game with her his for ever; refusing or asking for
// time sends her home, where the regent and the maid plan to turn the
// wedding against him. The answer goes back to the date rule as 10 + the
// option in element 11 of the event trace.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/CGTavScr.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

constexpr int kFlagFianceeSeen = 167;
constexpr int kVarTopics = 102;
constexpr int kVarGameOver = 105;
constexpr int kRoseGoods = 1292;
constexpr int kProposalAnswer = CGTavScr::kSceneChoice + 1;
constexpr int kGameOverCopy = 89; // work register: variable 105 after the castle visit

template <int Line> constexpr const char16_t* VM = kMaidVoice<553, 54, Line>;
template <int Line> constexpr const char16_t* VG = kRegentVoice<553, 54, Line>;

// clang-format off

constexpr auto kBeforeChoice = Steps(Figure2(C<"ca050030">), ChoicePromptKeepingFace());
constexpr auto kStanzaLine = Steps(Transition(10), Pause(20));
constexpr auto kStanzaEnd = Steps(Transition(10), Pause(30));

constexpr auto kRefusal = Steps(
    Figure2(C<"ca050031">),
    Page(kRaoul, u"……断るか。"),
    Page(kRaoul, u"ならば、お前は何が欲しい。", u"言ってみろ。私に与えられぬものはない。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(4730)", u"何もいらないわ", u"欲しいものは自分で手に入れる", u"夜空の星をひとつ"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), PrincessSays(u"何もいらないわ"),
    Figure2(C<"ca050031">),
    Page(kRaoul, u"何もいらぬ、か。", u"世界を差し出しても、お前は餌に食いつかぬのだな。", u"ますます気に入った。"),
    Page(kRaoul, u"いつか必ず、", u"お前を私のものにしてみせる。"),
    Goto(4),
    Label(2), PrincessSays(u"欲しいものは自分で手に入れる"),
    Figure2(C<"ca050031">),
    Page(kRaoul, u"大きく出たな。", u"ますます気に入った。", u"いつか必ず、お前を私のものにしてみせよう。"),
    Goto(4),
    Label(3), PrincessSays(u"夜空の星をひとつ"),
    Figure2(C<"ca050031">),
    Page(kRaoul, kSilence),
    Figure2(C<"ca050731">),
    Page(kRaoul, u"……それは無理だ。", u"それだけは、私にも与えられぬ。"),
    Label(4),
    EndScene()
);

// clang-format on

constexpr SceneDef kRefusalScene = Kit::Scene<kRefusal>(u"Scr0553FianceeRefusal");

// clang-format off

constexpr const char16_t* kAccept = u"はい、お受けします";
constexpr const char16_t* kRefuse = u"お断りします";
constexpr const char16_t* kThink = u"少し考えさせて";

constexpr auto kProposalQuestion = Steps(
    Figure2(C<"ca050731">),
    Page(kRaoul, u"ひとつ聞かせてくれ。"),
    Page(kRaoul, u"お前はなぜ、王になりたいのだ？"),
    Page(kRaoul, u"民の平穏のためか。", u"それとも、人の上に立ちたいからか。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(4435)", u"平和のためよ", u"野心のためよ", u"自分に何ができるか知りたいの"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), PrincessSays(u"平和のためよ"),
    Figure2(C<"ca050231">),
    Page(kRaoul, u"平和、か。", u"それは夢だ。叶わぬ夢にすぎぬ。", u"二百年見てきた私が言うのだ、間違いない。"),
    Page(kRaoul, u"生き物は皆、己の欲の奴隷だ。", u"人間も、闇の眷属も変わらぬ。"),
    Page(kRaoul, u"群れは必ず争う。"),
    Page(kRaoul, u"群れをまとめられるのは、", u"外からの敵だけだ。", u"共通の敵がいるときだけ、群れは静かになる。"),
    Figure2(C<"ca050131">),
    Page(kRaoul, u"騎士王の時代がそうだった。", u"私という敵が、人間をひとつにした。"),
    Page(kRaoul, u"平和が欲しければ、敵を作ることだ。", u"皮肉なものだろう？", u"……まあ、お前には似合わぬ考えだがな。"),
    Goto(4),
    Label(2), PrincessSays(u"野心のためよ"),
    Figure2(C<"ca050631">),
    Page(kRaoul, u"野心か。よい答えだ。", u"綺麗事を並べられるより、よほど好ましい。"),
    Figure2(C<"ca050031">),
    Page(kRaoul, u"少なくともお前は、", u"私の理解を超えた化け物ではないようだ。", u"安心したよ。"),
    Goto(4),
    Label(3), PrincessSays(u"自分に何ができるか知りたいの"),
    Figure2(C<"ca050831">),
    Page(kRaoul, u"…………っ。"),
    Figure2(C<"ca050431">),
    Page(kRaoul, u"自分に何ができるか、か。"),
    Figure2(C<"ca050631">), Figure2(C<"ca050131">),
    Page(kRaoul, u"ふ、ふふ……はははっ！"),
    Figure2(C<"ca050031">),
    Page(kRaoul, u"まったく、お前という娘は。", u"ますますお前が欲しくなった。二百年ぶりだ、このような心地は。"),
    Label(4),
    Figure2(C<"ca050731">),
    Page(kRaoul, u"リュシエンヌ。", u"私の花嫁になれ。"),
    Page(kRaoul, u"ドレスも宝石も、絵画も美食も、", u"望むだけの召使いも与えよう。", u"お前が望むものは、何でもだ。"),
    Page(kRaoul, u"試練など捨ててしまえ。"),
    Page(kRaoul, u"人間の玉座など、", u"お前には小さすぎる。"),
    Page(kRaoul, u"私と来い。", u"そうすれば、この世界はお前のものだ。", u"城も、国も、夜の全てもな。"),
    Page(kRaoul, u"誰にも邪魔はさせん。", u"協会の連中にもだ。"),
    Page(kRaoul, u"あの坊主どもが束になってかかってこようと、", u"私を止めることはできん。", u"お前を守るくらい、造作もないことだ。"),
    Page(kRaoul, u"私は、お前と共にいたい。", u"永遠に。"),
    Page(kRaoul, u"……返事を聞かせてくれ。", u"私の花嫁に、なってくれるか。", u"リュシエンヌ。"),
    kBeforeChoice
);

constexpr Step kProposalAccepted[] = {
    PrincessSays(kAccept),
    Figure2(C<"ca050131">),
    Page(kRaoul, u"……本当か。"),
    Figure2(C<"ca050031">),
    Page(kRaoul, u"今の言葉、確かに聞いたぞ。"),
    Figure2(C<"ca050030">),
    Page(kPrincess, u"ええ。"),
    Page(kPrincess, u"……あっ。"),
    Figure2(C<"ca050031">),
    Page(kRaoul, u"一度頷いたからには、お前はもう私のものだ。", u"取り消しは利かんぞ。"),
    Page(kRaoul, u"まずは夕食にしよう。", u"それから着替えだ。お前に似合う衣装を用意させる。"),
    Page(kRaoul, u"城の者たちには、", u"使い魔に知らせを届けさせよう。", u"姫は帰らぬ、とな。"),
    Figure2(C<"ca050011">),
    Page(kRaoul, u"今宵は、我らの最初の夜だ。", u"永遠に続く夜の、", u"その始まりの夜だ。"),
    Page(kRaoul, u"さあ、おいで。"),
    Music(30, M<"02">), ClearScreen(), Backdrop(B<"ia120000">), Transition(30), WaitPage(30),
    TextWindow(), Face(kNarrationFace),
};

constexpr Step kCastleEnd[] = {
    ClearScreen(), Backdrop(B<"ib040000">), Transition(30), WaitPage(30),
};

constexpr Step kProposalRefused[] = {
    PrincessSays(kRefuse),
    Call(kRefusalScene),
};

constexpr Step kProposalPending[] = {
    PrincessSays(kThink),
    Figure2(C<"ca050031">),
    Page(kRaoul, u"突然の話だったからな。", u"答えは急がぬ。ゆっくり考えるがいい。"),
};

// clang-format on

int Proposal(CGTavScr& s)
{
    const char16_t* name = u"Scr0553FianceeProposal";
    if (!PlaySteps(s, kProposalQuestion, name))
        return 0;
    int answer = Choose3(s, kAccept, kRefuse, kThink);
    if (!CanContinue(s))
        return 0;
    s.SceneChoice2() = answer + 10;
    switch (answer)
    {
    case 0:
        if (!PlaySteps(s, kProposalAccepted, name) || !PlayCastleNarration(s))
            return 0;
        s.Drama->SetVariable(kVarGameOver, 1);
        return PlaySteps(s, kCastleEnd, name);
    case 1:
        return PlaySteps(s, kProposalRefused, name);
    case 2:
        return PlaySteps(s, kProposalPending, name);
    default:
        s.Drama->ReportScriptError(u"scr/0553.txt(4641)");
        return 1;
    }
}

constexpr SceneDef kProposalScene = Kit::SceneFunction(u"Scr0553FianceeProposal", &Proposal);

// clang-format off

constexpr auto kCastleVisit = Steps(
    Music(0, M<"07">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(B<"ha251000">), Face(kPrincessFace),
    Figure2(C<"ca050031">), Wait(30, 30), TextWindow(),
    Page(kRaoul, u"これだけ幾度も会っていると、", u"たまには趣向を変えたくなるな。", u"今宵は、我が城で夕食でもどうだ？"),
    Page(kRaoul, u"この部屋の茶も悪くないが、", u"我が城の食卓には及ばぬ。"),
    Figure1(C<"ca010221">), Figure2(C<"ca050040">),
    Page(kMaid, u"まあ、なんて無作法な。", u"姫様を殿方の城にお招きするだなんて。", u"そのようなお誘い、お受けできませんわ。"),
    Page(kMaid, u"それに、あなたの領地は", u"この国の最果てにあるのでしょう？", u"今から出かけたら、着くのは何日も先ですわ。"),
    Figure1(C<"ca010020">), Figure2(C<"ca050041">),
    Say(kRaoul, u"なに、指を鳴らすだけのことだ。", u"ほら、このように。"),
    Music(0, nullptr), Sound(S<"064">), Pause(10),
    ClearScreen(), Transition(0), Backdrop(B<"hb000000">), Wait(10, 10),
    Backdrop(B<"ha251000">), Wait(30, 30, T<"8">), TextWindow(),
    Figure1(C<"ca010731">), Page(kMaid, u"……姫様？"),
    Figure1(C<"ca010231">), Page(kMaid, u"姫様が、消えてしまった……！"),
    Figure1(C<"ca010431">), Page(kMaid, u"こんなことなら、双剣をお渡ししておくべきでした。", u"わたくしとしたことが……！"),
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha011000">), Wait(0, 30), TextWindow(),
    Music(0, M<"13">), Sound(S<"064">), Pause(10),
    Backdrop(B<"hb000000">), Wait(0, 10), Backdrop(B<"ha021000">), Sound(S<"031">), Wait(30, 30),
    TextWindow(), Face(C<"ca050001">),
    Page(kRaoul, u"着いたぞ。"),
    Page(kRaoul, u"ここが我が城だ。", u"遠路はるばる、ようこそ。"),
    Page(kRaoul, u"さて、お前の目には、", u"この城がどう見える？"),
    Face(kPrincessFace), kBeforeChoice,
    Choose(u"scr/0553.txt(3863)", u"わたしの城にそっくりね", u"おもちゃのお城みたい", u"質問の意味が分からないわ"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), PrincessSays(u"わたしの城にそっくりね"), Face(C<"ca050001">),
    Page(kRaoul, u"そうだろうとも。"),
    Page(kRaoul, u"この城は、見る者によって姿を変える。", u"お前には、お前の城に見えるのだ。"),
    Goto(4),
    Label(2), PrincessSays(u"おもちゃのお城みたい"), Face(C<"ca050001">),
    Page(kRaoul, u"ほう、おもちゃか。"),
    Page(kRaoul, u"この城は、見る者によって姿を変える。", u"見る者の心を映す鏡のようなものだ。"),
    Page(kRaoul, u"私はこの城を、積み木のように組み上げた。", u"気に入らなければ崩し、また組み直した。"),
    Page(kRaoul, u"お前にとっては、大きなおもちゃ箱というわけだ。", u"ふふ、言い得て妙だな。"),
    Goto(4),
    Label(3), PrincessSays(u"質問の意味が分からないわ"), Face(C<"ca050001">),
    Page(kRaoul, u"この城は、見る者によって姿を変えるのだ。", u"人により、城にも洞窟にも見える。"),
    Page(kRaoul, u"お前にはどんな世界が見えているのか、", u"それが知りたかったのだ。"),
    Label(4),
    HideTextWindow(), Backdrop(B<"ha002000">), Wait(30, 30, T<"6">), TextWindow(), Figure2(nullptr),
    Say(kNarration, u"夜の帳に　星ひとつ"), kStanzaLine,
    Say(kNarration, u"夜の帳に　星ひとつ", u"眠れる城の　塔の上"), kStanzaLine,
    Say(kNarration, u"夜の帳に　星ひとつ", u"眠れる城の　塔の上", u"ひとり見上げる　影ひとつ"), kStanzaEnd,
    Backdrop(B<"ha122000">), Wait(30, 30, T<"6">),
    Say(kNarration, u"千の夜を　越えてなお"), kStanzaLine,
    Say(kNarration, u"千の夜を　越えてなお", u"届かぬ星に　手を伸べて"), kStanzaLine,
    Say(kNarration, u"千の夜を　越えてなお", u"届かぬ星に　手を伸べて", u"影は静かに　歌うたう"), kStanzaEnd,
    Backdrop(B<"ha132000">), Wait(30, 30, T<"6">),
    Say(kNarration, u"来たれ来たれ　わが花嫁"), kStanzaLine,
    Say(kNarration, u"来たれ来たれ　わが花嫁", u"明けぬ夜の　その果てに"), kStanzaLine,
    Say(kNarration, u"来たれ来たれ　わが花嫁", u"明けぬ夜の　その果てに", u"ともに眠らん　永久の夢"), kStanzaEnd,
    Pause(10),
    ClearScreen(), Backdrop(B<"ha212000">), Figure2(C<"ca050030">), Wait(0, 10), TextWindow(), Face(C<"ce280001">),
    Page(kHandmaid, u"お帰りなさいませ、旦那様。"),
    Page(kHandmaid, u"まあ、そちらが噂の姫様ですのね。", u"ようこそおいでくださいました。", u"お茶の支度ができておりますわ。"),
    Face(kPrincessFace), Figure2(C<"ca050031">),
    Page(kRaoul, u"前に約束しただろう。", u"今度はお前が茶を振る舞われる番だ。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(4054)", u"遠慮しておくわ", u"いただくわ", u"あの人は侍女なの？"),
    Branch(5, 6, 7),
    Goto(8),
    Label(5), PrincessSays(u"遠慮しておくわ"), Figure2(C<"ca050031">),
    Page(kRaoul, u"敵地では何も口にせぬか。", u"賢明だ。それもよかろう。"),
    Goto(8),
    Label(6), PrincessSays(u"いただくわ"), Figure2(C<"ca050031">),
    Page(kRaoul, u"それがいい。", u"体が温まるぞ。"),
    Goto(8),
    Label(7), PrincessSays(u"あの人は侍女なの？"), Face(C<"ce280001">),
    Page(kHandmaid, u"いいえ、姫様。", u"わたくしは旦那様の花嫁でございます。", u"召使いではございませんのよ。"),
    Face(kPrincessFace), Figure2(C<"ca050031">),
    Page(kRaoul, u"そういうことだ。"),
    Page(kRaoul, u"あれはさる領主の義妹でな。", u"望まぬ婚礼を強いられていたのを、私が攫ってきた。"),
    Page(kRaoul, u"もう二十年も前の話だ。", u"以来、この城で暮らしている。", u"花嫁といっても、名ばかりだがな。"),
    Face(C<"ce280001">), Figure2(C<"ca050030">),
    Page(kHandmaid, u"わたくしは、旦那様の花嫁で幸せですわ。", u"ここでは、誰にも縛られませんもの。"),
    Label(8),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(B<"ha212000">), Face(kPrincessFace), Figure2(C<"ca050031">), Wait(10, 10), TextWindow(),
    Page(kRaoul, u"私が誰かを城に招くことは、めったにない。", u"お前が何人目か、片手で数えられるほどだ。"),
    Page(kRaoul, u"吸血鬼にとって、客を招くということは、", u"己の身をさらけ出すことなのだ。", u"寝首をかかれても文句は言えぬ。"),
    Page(kRaoul, u"滅ぼされる覚悟がなければ、", u"誰も招いたりはせぬ。", u"それが我らの流儀だ。"),
    Page(kRaoul, u"お前たちが騎士王に立てる誓いと同じくらい、", u"我らにとって招きは神聖なものだ。", u"それを、覚えておくがいい。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(4168)", u"招いてくれて、ありがとう", u"嘘ばっかり", u"もう帰りたいわ"),
    Branch(9, 10, 11),
    Goto(12),
    Label(9), Page(kPrincess, u"招いてくれて、ありがとう", u"……少しだけ、嬉しいわ"), Figure2(C<"ca050131">),
    Page(kRaoul, u"そう言ってもらえると嬉しい。", u"このあとのことも、", u"気に入ってもらえるとよいのだが。"),
    Goto(12),
    Label(10), PrincessSays(u"嘘ばっかり"), Figure2(C<"ca050031">),
    Page(kRaoul, u"嘘ではない。", u"私は嘘をつくとき、もっと上手につく。", u"お前もそれは知っているだろう。"),
    Page(kRaoul, u"……まあ、信じるかどうかはお前次第だ。"),
    Goto(12),
    Label(11), PrincessSays(u"もう帰りたいわ"), Figure2(C<"ca050031">),
    Page(kRaoul, u"来たばかりで、もう帰りたいか。", u"つれないな。"),
    Page(kRaoul, u"まったく、お前は面白い。"),
    Label(12),
    Music(0, nullptr), Figure2(C<"ca050031">),
    Page(kRaoul, u"さて、今宵お前を招いたのは、", u"大事な話があるからだ。"),
    Music(0, M<"12">),
    Page(kRaoul, u"リュシエンヌ。", u"私はお前の、許婚になりたい。"),
    Page(kRaoul, u"初めて会ったときから、", u"お前に心を奪われていた。"),
    Page(kRaoul, u"会うたびに、その想いは強くなった。", u"今ではもう、抑えきれぬほどだ。"),
    Page(kRaoul, u"何百年も生きた吸血鬼が、", u"人間の小娘に恋をするなど。", u"笑い話にもならん。"),
    Page(kRaoul, u"だが、これが私の本心だ。", u"偽りはない。"),
    Page(kRaoul, u"答えを求めているわけではない。", u"ただ、知っておいてほしかったのだ。"),
    Page(kRaoul, u"闇の王ラウルが、", u"ひとりの娘を愛しているということを。", u"……それだけだ。"),
    Page(kRaoul, u"驚かせてしまったかな。", u"すまない。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(4294)", u"わたしも、あなたが好き", u"からかっているのね", u"わたしはあなたが嫌い"),
    Branch(13, 14, 15),
    Goto(16),
    Label(13), PrincessSays(u"わたしも、あなたが好き"), Figure2(C<"ca050131">),
    Page(kRaoul, u"……そうか。", u"ならば、いずれ迎えに行こう。", u"私の花嫁としてな。"),
    Goto(16),
    Label(14), PrincessSays(u"からかっているのね"), Figure2(C<"ca050031">),
    Page(kRaoul, u"からかってなどいない。", u"私は本気だ。"),
    Page(kRaoul, u"永遠にこの城で、お前と暮らしたい。", u"それが私の望みだ。"),
    Page(kRaoul, u"吸血鬼には、過ぎた望みかもしれんがな。"),
    Goto(16),
    Label(15), PrincessSays(u"わたしはあなたが嫌い"), Figure2(C<"ca050031">),
    Page(kRaoul, u"嫌い、か。", u"そういうところが、たまらなく私を惹きつけるのだ。"),
    Label(16),
    Call(kProposalScene), Check(),
    EndScene()
);

constexpr Step kCouncilNotice[] = {
    ReplayGuard(), IfReplay(1),
    Face(C<"ce700001">), Sound(S<"068">), GiveItem(kRoseGoods), TextWindow(), GoodsPage(kRoseGoods),
    Label(1), FadeOutScene(),
    Music(30, M<"07">), Backdrop(B<"ha161000">), Figure1(C<"ca020020">), Figure2(C<"ca010041">), Wait(20, 30),
    Face(kPrincessFace), TextWindow(),
    VoicePage(kMaid, VM<1>, u"姫様、よくぞご無事で……！", u"本当に、本当に心配いたしました。"),
    Figure1(C<"ca020021">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<1>, u"あの男の城から戻られたとは。", u"まずは、お怪我がなくて何よりです。"),
    Figure1(C<"ca020121">),
    VoicePage(kRegent, VG<2>, u"それで、あの男は何と？"),
    Figure1(C<"ca020421">),
    VoicePage(kRegent, VG<3>, u"……求婚、ですか。", u"これは、思わぬ機会かもしれません。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010441">),
    VoicePage(kMaid, VM<2>, u"機会ですって？", u"摂政様、まさか姫様をあの男に……！"),
    Figure1(C<"ca020221">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<4>, u"落ち着いてください。", u"婚礼の場なら、あの男も油断するはず。", u"双剣を使う、またとない機会です。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010141">),
    VoicePage(kMaid, VM<3>, u"……双剣を、花嫁衣装の内に隠して。"),
    Figure1(C<"ca020021">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<5>, u"そうです。", u"あの男も、花嫁の衣装までは改めますまい。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010041">),
    VoicePage(kMaid, VM<4>, u"ですが、しくじれば姫様のお命が……。"),
    Figure2(C<"ca010441">),
    VoicePage(kMaid, VM<5>, u"いえ、それどころか、", u"そのまま城へ連れ去られてしまうかもしれません。"),
    Figure1(C<"ca020421">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<6>, u"危険は承知の上です。", u"ですが、これがあの男を滅ぼす唯一の機会なのです。"),
    Figure1(C<"ca020221">),
    VoicePage(kRegent, VG<7>, u"騎士王でさえ、あの男を封じるのが精一杯でした。", u"滅ぼすことは、誰にもできなかった。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010041">),
    VoicePage(kMaid, VM<6>, u"……決めるのは、姫様ですわ。"),
    Figure1(C<"ca020021">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<8>, u"ええ。私たちは、姫様のご決断に従います。"),
    Figure1(C<"ca020121">),
    VoicePage(kRegent, VG<9>, u"もし姫様がお決めになるのなら、", u"その時は試練の後、剣誓の儀の日がよいでしょう。"),
    Figure1(C<"ca020021">),
    VoicePage(kRegent, VG<10>, u"その日まで、あの男には悟られぬように。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010041">),
    VoicePage(kMaid, VM<7>, u"承知いたしました。", u"わたくしも、覚悟を決めておきます。"),
    Figure2(C<"ca010141">),
    VoicePage(kMaid, VM<8>, u"姫様、どうかお忘れなく。", u"わたくしたちは、いつでも姫様のお味方です。"),
    Figure2(C<"ca010041">),
    VoicePage(kMaid, VM<9>, u"その日が来るまで、", u"わたくしたちは待ちましょう。"),
};

// clang-format on

constexpr SceneDef kCastleVisitScene = Kit::Scene<kCastleVisit>(u"Scr0553FianceeCastleVisit");

// The council; a game that ended on the way home gets no rose.
int Council(CGTavScr& s)
{
    s.Drama->SetMusic(30, nullptr);
    FadeOutScene(s);
    if (!CanContinue(s))
        return 0;
    if (!PlaySteps(s, kCouncilNotice, u"Scr0553FianceeCouncil"))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
        s.Drama->SetVariable(kVarTopics, s.Drama->GetVariable(kVarTopics) & ~1);
    return 1;
}

constexpr SceneDef kCouncilScene = Kit::SceneFunction(u"Scr0553FianceeCouncil", &Council);

int WantToBeFiancee(CGTavScr& s)
{
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode())
    {
        RunScene(s, kScr05xxDate);
        if (!CanContinue(s))
            return 0;
        RunScene(s, kScr05xxDateV2);
        if (!CanContinue(s))
            return 0;
        EndScene(s);
    }
    s.Drama->MarkSeen(kFlagFianceeSeen);
    RunScene(s, kCastleVisitScene);
    if (!CanContinue(s))
        return 0;
    s.Work[kGameOverCopy] = s.Drama->GetVariable(kVarGameOver);
    if (s.Work[kGameOverCopy] == 1)
        return 1;
    RunScene(s, kCouncilScene);
    s.Result() = 1;
    return 1;
}

constexpr SceneDef kScenes[] = {
    Kit::SceneFunction(u"Scr0553WantToBeFiancee", &WantToBeFiancee),
    kCastleVisitScene,
    kProposalScene,
    kRefusalScene,
    kCouncilScene,
};

} // namespace

std::span<const SceneDef> BlackNobleProposalScenes()
{
    return kScenes;
}

} // namespace GTav
