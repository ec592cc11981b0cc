// The black noble's proposal: instead of a talk he takes the princess to
// his castle, shows her his home and his handmaid, confesses and proposes.
// Accepting ends the game with her his for ever; refusing or asking for
// time sends her home, where the regent and the maid plan to turn the
// wedding against him. The answer goes back to the date rule as 10 + the
// option in element 11 of the event trace.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneScript.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

// Plays the castle visit as a step table that ends by calling the proposal, whose three-way answer
// is taken in code so it can be stored in the scene choice and steer the outcome. WantToBeFiancee
// is the entry point: in replay it first plays the two date frames, then runs the visit, copies
// the game-over variable into a work register and plays the council only when that copy is not 1.
// Accepting sets the game-over variable after the castle narration, refusing calls the refusal
// scene with its own choice, and asking for time adds two lines. kScenes hands all five scene
// definitions to the registry, and the goods id is both given and shown by the council notice.
constexpr int kRoseGoods = 1292;
// Written once by WantToBeFiancee right after the castle visit finishes, then read straight back
// to decide whether the council plays.
constexpr WorkId kGameOverCopy { 89 }; // work register: variable 105 after the castle visit

// clang-format off
constexpr auto kBeforeChoice = Steps(Silent<Cast::kRaoul, 3>(Layer::Figure2), ChoicePromptKeepingFace());
// Pacing for the poem in the castle visit. Each verse is redrawn with one more line than the last
// and followed by a pause of 20; the third line of a stanza uses kStanzaEnd, with a pause of 30,
// before the backdrop changes.
constexpr auto kStanzaLine = Steps(Transition(10), Pause(20));
constexpr auto kStanzaEnd = Steps(Transition(10), Pause(30));

// Label ids for the refusal branches, starting at 1. Branch maps the first, second and third
// options to NothingAtAll, WinItMyself and AStar in that order. End is the shared exit: the first
// two branches reach it by Goto and the last one by falling through.
enum class Refusal { NothingAtAll = 1, WinItMyself, AStar, End };
constexpr auto kRefusal = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"……断るか。"),
    Speaks<Cast::kRaoul>(u"ならば、お前は何が欲しい。", u"言ってみろ。私に与えられぬものはない。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(4730)", u"何もいらないわ", u"欲しいものは自分で手に入れる", u"夜空の星をひとつ"),
    Branch(Refusal::NothingAtAll, Refusal::WinItMyself, Refusal::AStar),
    Goto(Refusal::End),
    Label(Refusal::NothingAtAll), Speaks<Cast::kPrincess>(u"何もいらないわ"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"何もいらぬ、か。", u"世界を差し出しても、お前は餌に食いつかぬのだな。", u"ますます気に入った。"),
    Speaks<Cast::kRaoul>(u"いつか必ず、", u"お前を私のものにしてみせる。"),
    Goto(Refusal::End),
    Label(Refusal::WinItMyself), Speaks<Cast::kPrincess>(u"欲しいものは自分で手に入れる"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"大きく出たな。", u"ますます気に入った。", u"いつか必ず、お前を私のものにしてみせよう。"),
    Goto(Refusal::End),
    Label(Refusal::AStar), Speaks<Cast::kPrincess>(u"夜空の星をひとつ"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, kSilence),
    Speaks<Cast::kRaoul, 73>(Layer::Figure2, u"……それは無理だ。", u"それだけは、私にも与えられぬ。"),
    Label(Refusal::End),
    EndScene()
);

// clang-format on

constexpr SceneDef kRefusalScene = Kit::Scene<kRefusal>(u"Scr0553FianceeRefusal");

// clang-format off
constexpr const char16_t* kAccept = u"はい、お受けします";
// Shared by the Choose3 call in Proposal and the line the princess speaks in kProposalRefused, so
// the spoken reply matches the option she picked.
constexpr const char16_t* kRefuse = u"お断りします";
// Shared the same way with kProposalPending.
constexpr const char16_t* kThink = u"少し考えさせて";

// AfterAnswer is where all three answers to the question about wanting to be king rejoin before
// the proposal itself.
enum class ProposalQuestion { Peace = 1, Ambition, KnowMyself, AfterAnswer };
// Ends with kBeforeChoice but has no Choose. The accept, refuse or think choice is asked by
// Choose3 in Proposal right after these steps run, so the choice prompt set up here has to remain
// the last step.
constexpr auto kProposalQuestion = Steps(
    Speaks<Cast::kRaoul, 73>(Layer::Figure2, u"ひとつ聞かせてくれ。"),
    Speaks<Cast::kRaoul>(u"お前はなぜ、王になりたいのだ？"),
    Speaks<Cast::kRaoul>(u"民の平穏のためか。", u"それとも、人の上に立ちたいからか。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(4435)", u"平和のためよ", u"野心のためよ", u"自分に何ができるか知りたいの"),
    Branch(ProposalQuestion::Peace, ProposalQuestion::Ambition, ProposalQuestion::KnowMyself),
    Goto(ProposalQuestion::AfterAnswer),
    Label(ProposalQuestion::Peace), Speaks<Cast::kPrincess>(u"平和のためよ"),
    Speaks<Cast::kRaoul, 23>(Layer::Figure2, u"平和、か。", u"それは夢だ。叶わぬ夢にすぎぬ。", u"二百年見てきた私が言うのだ、間違いない。"),
    Speaks<Cast::kRaoul>(u"生き物は皆、己の欲の奴隷だ。", u"人間も、闇の眷属も変わらぬ。"),
    Speaks<Cast::kRaoul>(u"群れは必ず争う。"),
    Speaks<Cast::kRaoul>(u"群れをまとめられるのは、", u"外からの敵だけだ。", u"共通の敵がいるときだけ、群れは静かになる。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"騎士王の時代がそうだった。", u"私という敵が、人間をひとつにした。"),
    Speaks<Cast::kRaoul>(u"平和が欲しければ、敵を作ることだ。", u"皮肉なものだろう？", u"……まあ、お前には似合わぬ考えだがな。"),
    Goto(ProposalQuestion::AfterAnswer),
    Label(ProposalQuestion::Ambition), Speaks<Cast::kPrincess>(u"野心のためよ"),
    Speaks<Cast::kRaoul, 63>(Layer::Figure2, u"野心か。よい答えだ。", u"綺麗事を並べられるより、よほど好ましい。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"少なくともお前は、", u"私の理解を超えた化け物ではないようだ。", u"安心したよ。"),
    Goto(ProposalQuestion::AfterAnswer),
    Label(ProposalQuestion::KnowMyself), Speaks<Cast::kPrincess>(u"自分に何ができるか知りたいの"),
    Speaks<Cast::kRaoul, 83>(Layer::Figure2, u"…………っ。"),
    Speaks<Cast::kRaoul, 43>(Layer::Figure2, u"自分に何ができるか、か。"),
    Speaking<Cast::kRaoul, 63>(Layer::Figure2), Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"ふ、ふふ……はははっ！"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"まったく、お前という娘は。", u"ますますお前が欲しくなった。二百年ぶりだ、このような心地は。"),
    Label(ProposalQuestion::AfterAnswer),
    Speaks<Cast::kRaoul, 73>(Layer::Figure2, u"リュシエンヌ。", u"私の花嫁になれ。"),
    Speaks<Cast::kRaoul>(u"ドレスも宝石も、絵画も美食も、", u"望むだけの召使いも与えよう。", u"お前が望むものは、何でもだ。"),
    Speaks<Cast::kRaoul>(u"試練など捨ててしまえ。"),
    Speaks<Cast::kRaoul>(u"人間の玉座など、", u"お前には小さすぎる。"),
    Speaks<Cast::kRaoul>(u"私と来い。", u"そうすれば、この世界はお前のものだ。", u"城も、国も、夜の全てもな。"),
    Speaks<Cast::kRaoul>(u"誰にも邪魔はさせん。", u"協会の連中にもだ。"),
    Speaks<Cast::kRaoul>(u"あの坊主どもが束になってかかってこようと、", u"私を止めることはできん。", u"お前を守るくらい、造作もないことだ。"),
    Speaks<Cast::kRaoul>(u"私は、お前と共にいたい。", u"永遠に。"),
    Speaks<Cast::kRaoul>(u"……返事を聞かせてくれ。", u"私の花嫁に、なってくれるか。", u"リュシエンヌ。"),
    kBeforeChoice
);

// The closing steps switch to narration: new music, a new backdrop, a page wait, then the text
// window with the narration face. This leaves the screen set up for PlayCastleNarration, which
// Proposal runs right after these steps.
constexpr auto kProposalAccepted = Steps(
    Speaks<Cast::kPrincess>(kAccept),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"……本当か。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"今の言葉、確かに聞いたぞ。"),
    Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kPrincess>(u"ええ。"),
    Speaks<Cast::kPrincess>(u"……あっ。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"一度頷いたからには、お前はもう私のものだ。", u"取り消しは利かんぞ。"),
    Speaks<Cast::kRaoul>(u"まずは夕食にしよう。", u"それから着替えだ。お前に似合う衣装を用意させる。"),
    Speaks<Cast::kRaoul>(u"城の者たちには、", u"使い魔に知らせを届けさせよう。", u"姫は帰らぬ、とな。"),
    Speaks<Cast::kRaoul, 1>(Layer::Figure2, u"今宵は、我らの最初の夜だ。", u"永遠に続く夜の、", u"その始まりの夜だ。"),
    Speaks<Cast::kRaoul>(u"さあ、おいで。"),
    Music(30, kMus<"02">), ClearScreen(), Backdrop(kBac<"ia120000">), Transition(30), WaitPage(30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>());

// Final backdrop, shown only after the game-over variable is written. Its RunSteps result is what
// Proposal returns for an accepted proposal.
constexpr Step kCastleEnd[] = {
    ClearScreen(), Backdrop(kBac<"ib040000">), Transition(30), WaitPage(30),
};

// The princess speaks the refusal, and then the refusal's counter-question runs as a called scene
// with its own three options.
constexpr Step kProposalRefused[] = {
    Speaks<Cast::kPrincess>(kRefuse),
    Call(kRefusalScene),
};

// Asking for time adds only these two lines and sets nothing. The stored scene choice of 12 is all
// that tells this outcome apart.
constexpr auto kProposalPending = Steps(
    Speaks<Cast::kPrincess>(kThink),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"突然の話だったからな。", u"答えは急がぬ。ゆっくり考えるがいい。"));

// clang-format on

int Proposal(SceneScript& s)
{
    // Used as the scene name for every RunSteps call in this function, so each outcome runs under
    // the same name.
    const char16_t* name = u"Scr0553FianceeProposal";
    // Returns 0 when the question steps stop early, so no choice is asked and nothing is stored.
    if (!RunSteps(s, kProposalQuestion, name))
        return 0;
    // Choose3 yields the index of the picked option in the order passed: 0 for accept, 1 for
    // refuse, 2 for asking for time.
    int answer = Choose3(s, kAccept, kRefuse, kThink);
    // The choice itself can stop the game. In that case the scene choice is left unwritten and no
    // branch runs.
    if (!CanContinue(s))
        return 0;
    // Stored before branching so every outcome leaves its answer behind. Accept gives 10, refuse
    // 11 and asking for time 12.
    s.SceneChoice2() = answer + 10;
    switch (answer)
    {
    case 0:
        // The accepted lines and the five narration pages must both finish before the game-over
        // variable is written. A stop in either returns 0 and leaves the variable untouched.
        if (!RunSteps(s, kProposalAccepted, name) || !PlayCastleNarration(s))
            return 0;
        // WantToBeFiancee reads this back after the castle visit and skips the council when it is
        // 1. This is the only write of that variable in this file.
        WriteVar(s, VarGameOver, 1);
        return RunSteps(s, kCastleEnd, name);
    case 1:
        return RunSteps(s, kProposalRefused, name);
    case 2:
        return RunSteps(s, kProposalPending, name);
    // Any index other than 0 to 2 is reported through the drama's error hook. The function still
    // answers 1 and plays none of the outcomes.
    default:
        s.Drama->ReportScriptError(u"scr/0553.txt(4641)");
        return 1;
    }
}

// Registered as a function scene under the same name the RunSteps calls use; kCastleVisit reaches
// it through Call.
constexpr SceneDef kProposalScene = Kit::SceneFunction(u"Scr0553FianceeProposal", &Proposal);

// clang-format off
enum class CastleVisit { LikeMyCastle = 1, ToyCastle, DontUnderstand, AfterCastle, Decline, Accept, IsSheAMaid, AfterOffer, ThankYou, Liar, WantToGoHome, AfterThanks, LoveYouToo, Teasing, HateYou, Proposal };
// The visit runs in a fixed order: the finger snap (sound, black backdrop, return), the maid left
// alone, arrival and a choice about the castle, the poem in three stanzas of three lines, the
// handmaid's tea with a choice, the talk on invitations with a choice, and the confession with a
// choice. It ends by calling the proposal. Every choice uses the same pattern: Branch to one label
// per option, a Goto to the shared label in case Branch does not jump, and a Goto from each branch
// but the last.
constexpr auto kCastleVisit = Steps(
    Music(0, kMus<"07">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha251000">), CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kRaoul, 3>(Layer::Figure2), Wait(30, 30), TextWindow(),
    Speaks<Cast::kRaoul>(u"これだけ幾度も会っていると、", u"たまには趣向を変えたくなるな。", u"今宵は、我が城で夕食でもどうだ？"),
    Speaks<Cast::kRaoul>(u"この部屋の茶も悪くないが、", u"我が城の食卓には及ばぬ。"),
    Speaking<Cast::kMaid, 22>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まあ、なんて無作法な。", u"姫様を殿方の城にお招きするだなんて。", u"そのようなお誘い、お受けできませんわ。"),
    Speaks<Cast::kMaid>(u"それに、あなたの領地は", u"この国の最果てにあるのでしょう？", u"今から出かけたら、着くのは何日も先ですわ。"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaking<Cast::kRaoul, 4>(Layer::Figure2),
    Line<Cast::kRaoul>(u"なに、指を鳴らすだけのことだ。", u"ほら、このように。"),
    Music(0, nullptr), Sound(kSnd<"064">), Pause(10),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000000">), Wait(10, 10),
    Backdrop(kBac<"ha251000">), Wait(30, 30, kTrs<"8">), TextWindow(),
    Speaks<Cast::kMaid, 73>(Layer::Figure1, u"……姫様？"),
    Speaks<Cast::kMaid, 23>(Layer::Figure1, u"姫様が、消えてしまった……！"),
    Speaks<Cast::kMaid, 43>(Layer::Figure1, u"こんなことなら、双剣をお渡ししておくべきでした。", u"わたくしとしたことが……！"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha011000">), Wait(0, 30), TextWindow(),
    Music(0, kMus<"13">), Sound(kSnd<"064">), Pause(10),
    Backdrop(kBac<"hb000000">), Wait(0, 10), Backdrop(kBac<"ha021000">), Sound(kSnd<"031">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(u"着いたぞ。"),
    Speaks<Cast::kRaoul>(u"ここが我が城だ。", u"遠路はるばる、ようこそ。"),
    Speaks<Cast::kRaoul>(u"さて、お前の目には、", u"この城がどう見える？"),
    CastFace<Cast::kPrincess, 0, 1>(), kBeforeChoice,
    Choose(u"scr/0553.txt(3863)", u"わたしの城にそっくりね", u"おもちゃのお城みたい", u"質問の意味が分からないわ"),
    Branch(CastleVisit::LikeMyCastle, CastleVisit::ToyCastle, CastleVisit::DontUnderstand),
    Goto(CastleVisit::AfterCastle),
    Label(CastleVisit::LikeMyCastle), Speaks<Cast::kPrincess>(u"わたしの城にそっくりね"), CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(u"そうだろうとも。"),
    Speaks<Cast::kRaoul>(u"この城は、見る者によって姿を変える。", u"お前には、お前の城に見えるのだ。"),
    Goto(CastleVisit::AfterCastle),
    Label(CastleVisit::ToyCastle), Speaks<Cast::kPrincess>(u"おもちゃのお城みたい"), CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(u"ほう、おもちゃか。"),
    Speaks<Cast::kRaoul>(u"この城は、見る者によって姿を変える。", u"見る者の心を映す鏡のようなものだ。"),
    Speaks<Cast::kRaoul>(u"私はこの城を、積み木のように組み上げた。", u"気に入らなければ崩し、また組み直した。"),
    Speaks<Cast::kRaoul>(u"お前にとっては、大きなおもちゃ箱というわけだ。", u"ふふ、言い得て妙だな。"),
    Goto(CastleVisit::AfterCastle),
    Label(CastleVisit::DontUnderstand), Speaks<Cast::kPrincess>(u"質問の意味が分からないわ"), CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(u"この城は、見る者によって姿を変えるのだ。", u"人により、城にも洞窟にも見える。"),
    Speaks<Cast::kRaoul>(u"お前にはどんな世界が見えているのか、", u"それが知りたかったのだ。"),
    Label(CastleVisit::AfterCastle),
    HideTextWindow(), Backdrop(kBac<"ha002000">), Wait(30, 30, kTrs<"6">), TextWindow(), ClearLayer(Layer::Figure2),
    Line<Cast::kNarration>(u"夜の帳に　星ひとつ"), kStanzaLine,
    Line<Cast::kNarration>(u"夜の帳に　星ひとつ", u"眠れる城の　塔の上"), kStanzaLine,
    Line<Cast::kNarration>(u"夜の帳に　星ひとつ", u"眠れる城の　塔の上", u"ひとり見上げる　影ひとつ"), kStanzaEnd,
    Backdrop(kBac<"ha122000">), Wait(30, 30, kTrs<"6">),
    Line<Cast::kNarration>(u"千の夜を　越えてなお"), kStanzaLine,
    Line<Cast::kNarration>(u"千の夜を　越えてなお", u"届かぬ星に　手を伸べて"), kStanzaLine,
    Line<Cast::kNarration>(u"千の夜を　越えてなお", u"届かぬ星に　手を伸べて", u"影は静かに　歌うたう"), kStanzaEnd,
    Backdrop(kBac<"ha132000">), Wait(30, 30, kTrs<"6">),
    Line<Cast::kNarration>(u"来たれ来たれ　わが花嫁"), kStanzaLine,
    Line<Cast::kNarration>(u"来たれ来たれ　わが花嫁", u"明けぬ夜の　その果てに"), kStanzaLine,
    Line<Cast::kNarration>(u"来たれ来たれ　わが花嫁", u"明けぬ夜の　その果てに", u"ともに眠らん　永久の夢"), kStanzaEnd,
    Pause(10),
    ClearScreen(), Backdrop(kBac<"ha212000">), Silent<Cast::kRaoul, 3>(Layer::Figure2), Wait(0, 10), TextWindow(), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"お帰りなさいませ、旦那様。"),
    Speaks<Cast::kElise>(u"まあ、そちらが噂の姫様ですのね。", u"ようこそおいでくださいました。", u"お茶の支度ができておりますわ。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"前に約束しただろう。", u"今度はお前が茶を振る舞われる番だ。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(4054)", u"遠慮しておくわ", u"いただくわ", u"あの人は侍女なの？"),
    Branch(CastleVisit::Decline, CastleVisit::Accept, CastleVisit::IsSheAMaid),
    Goto(CastleVisit::AfterOffer),
    Label(CastleVisit::Decline), Speaks<Cast::kPrincess>(u"遠慮しておくわ"), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"敵地では何も口にせぬか。", u"賢明だ。それもよかろう。"),
    Goto(CastleVisit::AfterOffer),
    Label(CastleVisit::Accept), Speaks<Cast::kPrincess>(u"いただくわ"), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"それがいい。", u"体が温まるぞ。"),
    Goto(CastleVisit::AfterOffer),
    Label(CastleVisit::IsSheAMaid), Speaks<Cast::kPrincess>(u"あの人は侍女なの？"), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"いいえ、姫様。", u"わたくしは旦那様の花嫁でございます。", u"召使いではございませんのよ。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"そういうことだ。"),
    Speaks<Cast::kRaoul>(u"あれはさる領主の義妹でな。", u"望まぬ婚礼を強いられていたのを、私が攫ってきた。"),
    Speaks<Cast::kRaoul>(u"もう二十年も前の話だ。", u"以来、この城で暮らしている。", u"花嫁といっても、名ばかりだがな。"),
    CastFace<Cast::kElise, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kElise>(u"わたくしは、旦那様の花嫁で幸せですわ。", u"ここでは、誰にも縛られませんもの。"),
    Label(CastleVisit::AfterOffer),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kBac<"ha212000">), CastFace<Cast::kPrincess, 0, 1>(), Speaking<Cast::kRaoul, 3>(Layer::Figure2), Wait(10, 10), TextWindow(),
    Speaks<Cast::kRaoul>(u"私が誰かを城に招くことは、めったにない。", u"この城に招いた者は、お前を入れても片手で足りる。"),
    Speaks<Cast::kRaoul>(u"吸血鬼にとって、客を招くということは、", u"己の身をさらけ出すことなのだ。", u"寝首をかかれても文句は言えぬ。"),
    Speaks<Cast::kRaoul>(u"滅ぼされる覚悟がなければ、", u"誰も招いたりはせぬ。", u"それが我らの流儀だ。"),
    Speaks<Cast::kRaoul>(u"お前たちが騎士王に立てる誓いと同じくらい、", u"我らにとって招きは神聖なものだ。", u"それを、覚えておくがいい。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(4168)", u"招いてくれて、ありがとう", u"嘘ばっかり", u"もう帰りたいわ"),
    Branch(CastleVisit::ThankYou, CastleVisit::Liar, CastleVisit::WantToGoHome),
    Goto(CastleVisit::AfterThanks),
    Label(CastleVisit::ThankYou), Speaks<Cast::kPrincess>(u"招いてくれて、ありがとう", u"……少しだけ、嬉しいわ。"), Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"……そうか。招いた甲斐はあったな。", u"このあとのことも、", u"気に入るとよいがな。"),
    Goto(CastleVisit::AfterThanks),
    Label(CastleVisit::Liar), Speaks<Cast::kPrincess>(u"嘘ばっかり"), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"嘘ではない。", u"私は嘘をつくとき、もっと上手につく。", u"お前もそれは知っているだろう。"),
    Speaks<Cast::kRaoul>(u"……まあ、信じるかどうかはお前次第だ。"),
    Goto(CastleVisit::AfterThanks),
    Label(CastleVisit::WantToGoHome), Speaks<Cast::kPrincess>(u"もう帰りたいわ"), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"来たばかりで、もう帰りたいか。", u"つれないな。"),
    Speaks<Cast::kRaoul>(u"まったく、お前は面白い。"),
    Label(CastleVisit::AfterThanks),
    Music(0, nullptr), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"さて、今宵お前を招いたのは、", u"大事な話があるからだ。"),
    Music(0, kMus<"12">),
    Speaks<Cast::kRaoul>(u"リュシエンヌ。", u"私はお前の、許婚になりたい。"),
    Speaks<Cast::kRaoul>(u"初めて会ったときから、", u"お前に心を奪われていた。"),
    Speaks<Cast::kRaoul>(u"会うたびに、その想いは強くなった。", u"今ではもう、抑えきれぬほどだ。"),
    Speaks<Cast::kRaoul>(u"何百年も生きた吸血鬼が、", u"人間の小娘に恋をするなど。", u"笑い話にもならん。"),
    Speaks<Cast::kRaoul>(u"だが、これが私の本心だ。", u"偽りはない。"),
    Speaks<Cast::kRaoul>(u"答えを求めているわけではない。", u"ただ、知っておいてほしかったのだ。"),
    Speaks<Cast::kRaoul>(u"闇の王ラウルが、", u"ひとりの娘を愛しているということを。", u"……それだけだ。"),
    Speaks<Cast::kRaoul>(u"驚かせてしまったかな。", u"すまない。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(4294)", u"わたしも、あなたが好き", u"からかっているのね", u"わたしはあなたが嫌い"),
    Branch(CastleVisit::LoveYouToo, CastleVisit::Teasing, CastleVisit::HateYou),
    Goto(CastleVisit::Proposal),
    Label(CastleVisit::LoveYouToo), Speaks<Cast::kPrincess>(u"わたしも、あなたが好き"), Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"……そうか。", u"ならば、いずれ迎えに行こう。", u"私の花嫁としてな。"),
    Goto(CastleVisit::Proposal),
    Label(CastleVisit::Teasing), Speaks<Cast::kPrincess>(u"からかっているのね"), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"からかってなどいない。", u"私は本気だ。"),
    Speaks<Cast::kRaoul>(u"永遠にこの城で、お前と暮らしたい。", u"それが私の望みだ。"),
    Speaks<Cast::kRaoul>(u"吸血鬼には、過ぎた望みかもしれんがな。"),
    Goto(CastleVisit::Proposal),
    Label(CastleVisit::HateYou), Speaks<Cast::kPrincess>(u"わたしはあなたが嫌い"), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"嫌い、か。", u"そういうところが、たまらなく私を惹きつけるのだ。"),
    Label(CastleVisit::Proposal),
    Call(kProposalScene), Check(),
    EndScene()
);

// A single label. The replay jump lands here, after the rose is given and shown.
enum class CouncilNotice { End = 1 };
// In a normal game the rose goods are added and their page shown before the scene fades. IfReplay
// jumps past both, so a replay gives nothing. The voiced talk between the regent and the maid that
// follows plays in both cases.
constexpr auto kCouncilNotice = Steps(
    ReplayGuard(), IfReplay(CouncilNotice::End),
    CastFace<Cast::kRoseNotice, 0, 1>(), Sound(kSnd<"068">), GiveItem(kRoseGoods), TextWindow(), GoodsPage(kRoseGoods),
    Label(CouncilNotice::End), FadeOutScene(),
    Music(30, kMus<"07">), Backdrop(kBac<"ha161000">), Silent<Cast::kRegent, 2>(Layer::Figure1), Speaking<Cast::kMaid, 4>(Layer::Figure2), Wait(20, 30),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 553, 54, 1>(), u"姫様、よくぞご無事で……！", u"本当に、本当に心配いたしました。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 553, 54, 1>(), u"あの男の城から戻られたとは。", u"まずは、お怪我がなくて何よりです。"),
    Speaks<Cast::kRegent, 12>(Layer::Figure1, Voice<Cast::kRegent, 553, 54, 2>(), u"それで、あの男は何と？"),
    Speaks<Cast::kRegent, 42>(Layer::Figure1, Voice<Cast::kRegent, 553, 54, 3>(), u"……求婚、ですか。", u"これは、思わぬ機会かもしれません。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 44>(Layer::Figure2, Voice<Cast::kMaid, 553, 54, 2>(), u"機会ですって？", u"摂政様、まさか姫様をあの男に……！"),
    Speaking<Cast::kRegent, 22>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 553, 54, 4>(), u"落ち着いてください。", u"婚礼の場なら、あの男も油断するはず。", u"双剣を使う、またとない機会です。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 14>(Layer::Figure2, Voice<Cast::kMaid, 553, 54, 3>(), u"……双剣を、花嫁衣装の内に隠して。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 553, 54, 5>(), u"そうです。", u"あの男も、花嫁の衣装までは改めますまい。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 553, 54, 4>(), u"ですが、しくじれば姫様のお命が……。"),
    Speaks<Cast::kMaid, 44>(Layer::Figure2, Voice<Cast::kMaid, 553, 54, 5>(), u"いえ、それどころか、", u"そのまま城へ連れ去られてしまうかもしれません。"),
    Speaking<Cast::kRegent, 42>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 553, 54, 6>(), u"危険は承知の上です。", u"ですが、これがあの男を滅ぼす唯一の機会なのです。"),
    Speaks<Cast::kRegent, 22>(Layer::Figure1, Voice<Cast::kRegent, 553, 54, 7>(), u"騎士王でさえ、あの男を封じるのが精一杯でした。", u"滅ぼすことは、誰にもできなかった。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 553, 54, 6>(), u"……決めるのは、姫様ですわ。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 553, 54, 8>(), u"ええ。私たちは、姫様のご決断に従います。"),
    Speaks<Cast::kRegent, 12>(Layer::Figure1, Voice<Cast::kRegent, 553, 54, 9>(), u"もし姫様がお決めになるのなら、", u"その時は試練の後、剣誓の儀の日がよいでしょう。"),
    Speaks<Cast::kRegent, 2>(Layer::Figure1, Voice<Cast::kRegent, 553, 54, 10>(), u"その日まで、あの男には悟られぬように。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 553, 54, 7>(), u"承知いたしました。", u"わたくしも、覚悟を決めておきます。"),
    Speaks<Cast::kMaid, 14>(Layer::Figure2, Voice<Cast::kMaid, 553, 54, 8>(), u"姫様、どうかお忘れなく。", u"わたくしたちは、いつでも姫様のお味方です。"),
    Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 553, 54, 9>(), u"その日が来るまで、", u"わたくしたちは待ちましょう。"));

// clang-format on

constexpr SceneDef kCastleVisitScene = Kit::Scene<kCastleVisit>(u"Scr0553FianceeCastleVisit");

// The council; a game that ended on the way home gets no rose.
int Council(SceneScript& s)
{
    // Music is cut and the scene faded before the notice. The fade can stop the game, hence the
    // check before any steps run.
    s.Drama->SetMusic(30, nullptr);
    FadeOutScene(s);
    if (!CanContinue(s))
        return 0;
    // A stop inside the notice returns 0 before replay mode is read and before the topic bit is
    // touched.
    if (!RunSteps(s, kCouncilNotice, u"Scr0553FianceeCouncil"))
        return 0;
    // Replay mode is read again after the steps, so the write below follows the current fun-mode
    // state.
    s.ReplayMode() = s.Data->IsFunMode();
    // Clears only bit 0 of the topics. For example, 11 becomes 10, 10 stays 10, and all other bits
    // keep their values.
    if (!s.ReplayMode())
        WriteVar(s, VarDateTopics3, ReadVar(s, VarDateTopics3) & ~1);
    return 1;
}

// Called only from WantToBeFiancee, after a visit that did not end the game.
constexpr SceneDef kCouncilScene = Kit::SceneFunction(u"Scr0553FianceeCouncil", &Council);

// Entry scene of this table, registered with FlagFianceeSeen.
int WantToBeFiancee(SceneScript& s)
{
    // In replay the two date frames play first, each followed by a stop check, and are closed
    // before the visit. A normal game goes straight to the visit.
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode())
    {
        RunScene(s, kScr05xxDate);
        if (!CanContinue(s))
            return 0;
        RunScene(s, kScr05xxDateV2);
        if (!CanContinue(s))
            return 0;
        // Closes the date frames so the castle visit starts as its own scene.
        EndScene(s);
    }
    // Marked in both modes, before the visit can stop the game.
    MarkSceneSeen(s);
    RunScene(s, kCastleVisitScene);
    if (!CanContinue(s))
        return 0;
    // Taken only after a visit that ran to its end. A refusal or a request for time leaves
    // whatever value the variable already held.
    s.WorkAt(kGameOverCopy) = ReadVar(s, VarGameOver);
    // A game that ended at the castle returns here, with no council and without setting Result.
    if (s.WorkAt(kGameOverCopy) == 1)
        return 1;
    // The council's own result is ignored, and Result becomes 1 either way.
    RunScene(s, kCouncilScene);
    s.Result() = 1;
    return 1;
}

// The table returned by BlackNobleProposalScenes: the entry function with its seen flag, then the
// four scenes it runs or calls.
constexpr SceneDef kScenes[] = {
    Kit::SceneFunction(u"Scr0553WantToBeFiancee", &WantToBeFiancee, FlagFianceeSeen),
    kCastleVisitScene,
    kProposalScene,
    kRefusalScene,
    kCouncilScene,
};

} // namespace

// Hands the registry a span over the file-local table, which lives for the whole program.
std::span<const SceneDef> BlackNobleProposalScenes()
{
    return kScenes;
}

} // namespace GTav
