// Knight 34's own story: the three chapters of the demon-bird knight, in
// which he calls the princess out at night and lets her near his raven
// (each raises her affinity toward him, except in a gallery replay; the
// first also lets her answers move the seat's values and his affinity, with
// no guard), and two short scenes of his lobbying travels.
#include "cast/Cast.h"
#include "scenario/retainers34/Knight34Stage.h"

namespace GTav
{

namespace
{

using namespace Knight34Stage;

// Sound cue played before the raven's face in several scenes here. Some raven faces come up
// without it, such as the one in chapter 3 and the second one in chapter 2.
constexpr const char16_t* kRavenCall = kSnd<"025">;

// Chapter 1's first answers, in Choose order. Each string is used twice: as a menu option and as
// the princess's spoken line at the top of its branch. The two therefore always match, and editing
// the text here changes both.
constexpr const char16_t* kHowRude = u"失礼ね。放っておきましょう";
constexpr const char16_t* kComeAlong = u"あなたも一緒に来てちょうだい";
constexpr const char16_t* kGoAlone = u"わたし一人で行くわ";
// Answers to the question asked after she arrives alone. In the branches below, Trust and Mend
// each add 100 to a home-area value and Thrill adds to an affinity.
constexpr const char16_t* kTrustMyKnight = u"自分の騎士を信じているもの";
constexpr const char16_t* kThrill = u"こういうの、どきどきして好きよ";
constexpr const char16_t* kMendYourWays = u"疑われていると分かっているなら、改めなさい";
// Answers about the raven. Their branches only change Mathias's reply and form and add no value.
constexpr const char16_t* kEerie = u"少し不気味ね";
constexpr const char16_t* kCute = u"かわいいと思うわ";
constexpr const char16_t* kNoOrdinaryRaven = u"ただの鴉じゃないわね";

// clang-format off
enum class Night
{
    // Label ids for chapter 1, counting up from 1. Each Branch lists its targets in the same order
    // as the Choose options above it, so options one, two and three jump to the first, second and
    // third label given.
    Refused = 1,
    Escorted,
    Alone,
    Meeting,
    Trust,
    Thrill,
    Mend,
    TheRaven,
    Eerie,
    Cute,
    NotOrdinary,
    Closing,
    // Not a Label target. Only the OutsideReplay at chapter 1's close takes it, and its value, 13,
    // differs from every label used in that chapter.
    Rewarded,
};

// Each chapter's close: her affinity toward him rises, except in a replay.
enum class Chapter
{
    // Id passed to OutsideReplay in kChapterClose. Chapters 2 and 3 hold no labels. Chapter 1
    // passes Night::Rewarded instead, whose value does not collide with its labels 1 to 12, while
    // this value equals Night::Refused.
    Rewarded = 1,
};

// Shared tail of chapters 2 and 3. It adds 1500 through AddAffinity(1, 34, ...), which the
// OutsideReplay guard skips in a gallery replay, then ends the scene. Chapter 1 writes out the
// same guarded addition at its own close, so the amount is kept in two places.
constexpr auto kChapterClose = Steps(OutsideReplay(Chapter::Rewarded, AddAffinity(1, 34, 1500)), EndScene());

// First part of chapter 1, up to the first answer. SetTrace marks 0 before the prompt and only the
// Alone branch sets 1. The Refused and Escorted branches each end with EndScene and Return, so
// they never reach kMeetingAlone or kTheRaven and get neither their value changes nor the closing
// affinity. The Alone branch has no Goto or Return. Once Join concatenates the parts, it runs off
// the end of these Steps straight into Label(Night::Meeting), the first step of kMeetingAlone.
constexpr auto kInvitation = Steps(
    SceneOpening(SeenMark::First, SeenScr6610DemonBirdKnight1, Music(30, kMus<"08">), ClearScreen(), HideTextWindow(), Transition(0),
        Backdrop(kBac<"ha160000">), Wait(10, 10)),
    TextWindow(), FigureInForm<Cast::kMaid, 0, 43, 1>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様、マティアス様から", u"言付けを預かってまいりました。"),
    Speaks<Cast::kMaid>(u"今宵、練兵場の奥の木立まで", u"お一人でお越しください、とのことですわ。"),
    Speaks<Cast::kMaid>(u"お一人で、ですって！", u"姫様を夜の練兵場に呼び出すなんて！"),
    Speaks<Cast::kMaid>(u"わたくし、やはりあの方は信用なりませんわ。", u"姫様、どうなさいます？"),
    FigureInForm<Cast::kMaid, 0, 3, 0>(Layer::Figure1), SetTrace(CGTavScr::kSceneChoice, 0),
    ChoicePrompt(),
    Choose(u"scr/6610.txt(1521)", kHowRude, kComeAlong, kGoAlone),
    Branch(Night::Refused, Night::Escorted, Night::Alone),
    Goto(Night::Meeting),
    Label(Night::Refused),
    Speaks<Cast::kPrincess>(kHowRude),
    FigureInForm<Cast::kMaid, 0, 3, 1>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"それがよろしいですわ。", u"騎士が姫様を呼びつけるなんて、あべこべですもの。"),
    EndScene(), Return(),
    Label(Night::Escorted),
    Speaks<Cast::kPrincess>(kComeAlong),
    FigureInForm<Cast::kMaid, 0, 13, 1>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"もちろんですわ！", u"姫様お一人でなど、行かせられません。"),
    Music(30, nullptr), Sound(kSnd<"009">), FadeOutScene(),
    Music(30, kMus<"03">), Backdrop(kBac<"ha260000">), Wait(10, 10),
    FigureInForm<Cast::kMaid, 0, 73, 1>(Layer::Figure1), WindowWithFace(),
    Speaks<Cast::kMaid>(u"うう……夜の練兵場というのは、", u"どうしてこうも薄気味悪いのかしら。"),
    ClearScreen(), Backdrop(kBac<"ia360100">), ClearLayer(Layer::Figure1), Wait(10, 10),
    WindowWithFace(),
    Speaks<Cast::kMathias>(u"……お一人で、とお願いしたはずですが。"),
    Speaks<Cast::kMathias>(u"まあ、想定の範囲内です。", u"侍女殿がついて来る確率は高いと見ていました。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"当然ですわ！", u"こんな夜更けに、何のご用ですの？"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMathias>(u"姫様に、会わせたいものがいたのですが……。"),
    Sound(kRavenCall), CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"カァッ！"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMathias>(u"……あれは人見知りでしてね。", u"今夜はこれで失礼します。"),
    HideTextWindow(), Backdrop(kBac<"ha260000">), Wait(10, 10),
    EndScene(), Return(),
    Label(Night::Alone),
    SetTrace(CGTavScr::kSceneChoice, 1),
    Speaks<Cast::kPrincess>(kGoAlone),
    FigureInForm<Cast::kMaid, 0, 23, 1>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ひ、姫様！？", u"……何かあったら、すぐに大声を出してくださいませね！"));

// Second part of chapter 1, entered by Goto(Night::Meeting) or by falling through from the Alone
// branch. Each answer changes state at once, outside any OutsideReplay. Trust adds 100 through
// AddHomeAreaValue1, and Mend adds 100 through AddHomeAreaValue0. Thrill adds 300 with
// AddAffinity's arguments in the 34, 1 order, the reverse of the closing reward. Trust and Thrill
// jump to Night::TheRaven; Mend, listed last, falls through into the label that starts kTheRaven.
constexpr auto kMeetingAlone = Steps(
    Label(Night::Meeting),
    Music(30, nullptr), Sound(kSnd<"008">), FadeOutScene(),
    Music(30, kMus<"03">), Backdrop(kBac<"ha260000">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女はひとり、月明かりを頼りに", u"練兵場の奥の木立へと足を踏み入れた。"),
    ClearScreen(), Backdrop(kBac<"ia360100">), Transition(30), WaitPage(30),
    WindowWithFace(),
    Speaks<Cast::kMathias>(u"本当にお一人でいらっしゃるとは。", u"……計算外です。"),
    Speaks<Cast::kMathias>(u"評判の悪い騎士に呼び出されて、", u"なぜ来たのです？"),
    ChoicePrompt(),
    Choose(u"scr/6610.txt(1641)", kTrustMyKnight, kThrill, kMendYourWays),
    Branch(Night::Trust, Night::Thrill, Night::Mend),
    Goto(Night::TheRaven),
    Label(Night::Trust),
    AddHomeAreaValue1(100),
    Speaks<Cast::kPrincess>(kTrustMyKnight),
    Speaks<Cast::kMathias>(u"信じている、ですか。"),
    Speaks<Cast::kMathias>(u"……その信頼に見合う働きを", u"しなければなりませんね。"),
    Goto(Night::TheRaven),
    Label(Night::Thrill),
    AddAffinity(34, 1, 300),
    Speaks<Cast::kPrincess>(kThrill),
    Speaks<Cast::kMathias>(u"……ふっ。", u"姫様は、変わったお方だ。"),
    Speaks<Cast::kMathias>(u"ですが、嫌いではありません。"),
    Goto(Night::TheRaven),
    Label(Night::Mend),
    AddHomeAreaValue0(100),
    Speaks<Cast::kPrincess>(kMendYourWays),
    Speaks<Cast::kMathias>(u"……手厳しい。", u"ですが、もっともなご指摘です。"));

// Last part of chapter 1. The raven question only picks Mathias's words and forms: Eerie and Cute
// jump to Night::Closing and NotOrdinary falls into it. The close adds 1500, the same amount as
// kChapterClose, behind an OutsideReplay keyed by Night::Rewarded.
constexpr auto kTheRaven = Steps(
    Label(Night::TheRaven),
    FadeOutScene(),
    Backdrop(kBac<"ha260000">), FigureInForm<Cast::kMathias, 0, 3, 1>(Layer::Figure2), Wait(10, 10),
    WindowWithFace(),
    Speaks<Cast::kMathias>(u"姫様に、会わせたいものがいます。"),
    Speaks<Cast::kMathias>(u"……出てこい。", u"この方は大丈夫だ。"),
    Sound(kRavenCall), CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"カァ。"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMathias>(u"私の連れです。", u"城に先に寄越したのも、これです。"),
    Speaks<Cast::kMathias>(u"人に懐くことは滅多にないのですが、", u"姫様のことは気に入ったようだ。"),
    Sound(kRavenCall), CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"……姫。"),
    FigureInForm<Cast::kMathias, 0, 3, 0>(Layer::Figure2),
    ChoicePrompt(),
    Choose(u"scr/6610.txt(1801)", kEerie, kCute, kNoOrdinaryRaven),
    Branch(Night::Eerie, Night::Cute, Night::NotOrdinary),
    Goto(Night::Closing),
    Label(Night::Eerie),
    Speaks<Cast::kPrincess>(kEerie),
    FigureInForm<Cast::kMathias, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"正直なお答えです。", u"城の者も、皆そう言います。"),
    Speaks<Cast::kMathias>(u"鴉は不吉の鳥。", u"それを連れた騎士もまた、不吉だと。"),
    Speaks<Cast::kMathias>(u"ですが、こいつは", u"誰よりも先に危険を知らせてくれる。"),
    Speaks<Cast::kMathias>(u"戦場では、", u"これ以上ない相棒なのですよ。"),
    Goto(Night::Closing),
    Label(Night::Cute),
    Speaks<Cast::kPrincess>(kCute),
    FigureInForm<Cast::kMathias, 0, 13, 1>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"かわいい……？"),
    Speaks<Cast::kMathias>(u"……初めて言われました。", u"こいつも、まんざらではないようです。"),
    FigureInForm<Cast::kMathias, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"姫様の感性は、", u"私の計算ではとても測れませんね。"),
    Goto(Night::Closing),
    Label(Night::NotOrdinary),
    Speaks<Cast::kPrincess>(kNoOrdinaryRaven),
    FigureInForm<Cast::kMathias, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"……鋭いお方だ。"),
    Speaks<Cast::kMathias>(u"今はまだ、お話しできません。", u"いずれ、時が来れば。"),
    Label(Night::Closing),
    FigureInForm<Cast::kMathias, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"姫様。", u"今夜お呼びしたのは、確かめたかったからです。"),
    Speaks<Cast::kMathias>(u"あなたが、悪評だけで人を量る方か、", u"そうでないか。"),
    Speaks<Cast::kMathias>(u"結果は、ご覧のとおり。", u"私の予測は外れました。"),
    Speaks<Cast::kMathias>(u"外れて、よかった。"),
    Speaks<Cast::kMathias>(u"……夜風が冷えてきました。", u"城までお送りします。"),
    Speaks<Cast::kMathias>(u"侍女殿に叱られるのは、", u"私のほうでしょうから。"),
    OutsideReplay(Night::Rewarded, AddAffinity(1, 34, 1500)), EndScene());

// The three parts must be joined in this order. The Alone and Mend branches have no jump and
// depend on the next part's opening label following them directly, so reordering would send them
// into the wrong steps.
constexpr auto kScr6610DemonBirdKnight1 = Join(kInvitation, kMeetingAlone, kTheRaven);

// Chapter 2 has no choice. Its dialogue Steps are joined to kChapterClose, which supplies the
// replay-guarded affinity and the EndScene. The raven's speech comes as Cast::kUnseenVoice after
// its face is put up, and ClearLayer(Layer::Face) removes the face before Mathias speaks again.
constexpr auto kScr6610DemonBirdKnight2 = Join(Steps(
    SceneOpening(SeenMark::First, SeenScr6610DemonBirdKnight2, Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Transition(0),
        Backdrop(kBac<"ha080000">), Wait(30, 30)),
    FigureInForm<Cast::kMaid, 0, 3, 1>(Layer::Figure1), WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様、近ごろマティアス様の鴉を", u"城のあちこちで見かけますわ。"),
    Speaks<Cast::kMaid>(u"まるで姫様を見張っているみたいで、", u"落ち着きませんの。"),
    Music(30, nullptr), FadeOutScene(),
    Sound(kRavenCall), CastFace<Cast::kRaven, 0, 1>(), TextWindow(),
    Speaks<Cast::kUnseenVoice>(u"……姫。来イ。", u"アノ男ガ、待ッテイル。"),
    HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha280000">), FigureInForm<Cast::kMathias, 0, 3, 1>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kMathias>(u"……こいつに呼ばれて来たのですか。", u"困ったものだ。"),
    CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"カァ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMathias>(u"私は幼い頃、ひどい病で", u"死にかけたことがあるのです。"),
    Speaks<Cast::kMathias>(u"目を覚ましたとき、枕元にこいつがいた。", u"それ以来、ずっと一緒です。"),
    Speaks<Cast::kMathias>(u"鴉を連れた子供など、", u"村では忌み嫌われるだけでした。"),
    Speaks<Cast::kMathias>(u"……なぜでしょうね。", u"姫様には、話しておきたくなった。")),
    kChapterClose);

// Chapter 3, also closed by kChapterClose. Mid-scene the backdrop changes behind Transition(30)
// and WaitPage(30). The raven's face is replaced by the princess's face, not cleared, before
// Mathias replies.
constexpr auto kScr6610DemonBirdKnight3 = Join(Steps(
    SceneOpening(SeenMark::First, SeenScr6610DemonBirdKnight3, Music(0, kMus<"12">), ClearScreen(), HideTextWindow(), Transition(0),
        Backdrop(kBac<"ha260000">), Wait(30, 30)),
    FigureInForm<Cast::kMathias, 0, 3, 1>(Layer::Figure1), WindowWithFace(),
    Speaks<Cast::kMathias>(u"お呼び立てして申し訳ありません。", u"今夜は、私からお話があります。"),
    Speaks<Cast::kMathias>(u"姫様にお仕えしてから、", u"私の計算は外れてばかりです。"),
    Speaks<Cast::kMathias>(u"少し、歩きませんか。"),
    ClearScreen(), Sound(kSnd<"051">), Backdrop(kBac<"ia360100">), Transition(30), WaitPage(30),
    WindowWithFace(),
    Speaks<Cast::kMathias>(u"私は、人を信じない生き方を", u"選んできました。"),
    Speaks<Cast::kMathias>(u"期待しなければ、裏切られることもない。", u"それが最も効率のよい生き方だと。"),
    Speaks<Cast::kMathias>(u"ですが姫様は、私の悪評を知りながら", u"私を選び、夜の森にまで来てくださった。"),
    Speaks<Cast::kMathias>(u"……非合理です。", u"まったく、理解に苦しむ。"),
    Speaks<Cast::kMathias>(u"それなのに、", u"その非合理が、少しも嫌ではない。"),
    CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"……姫ヲ、守レ。"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMathias>(u"……こいつまで、そう言う。"),
    Speaks<Cast::kMathias>(u"姫様。", u"剣誓の儀まで、あなたのお側にいさせてください。"),
    Speaks<Cast::kMathias>(u"それが今の私の、", u"ただひとつの望みです。")),
    kChapterClose);

// Travel scene with no reward and no choice. The townsman's lines are spoken as Cast::kTownsman
// while the face layer shows Cast::kWerewolf, and each exchange clears Layer::Face before Mathias
// answers. A FadeOutScene and the same backdrop drawn again split the scene before the raven's
// cry.
constexpr auto kScr66xxJetBlackWarlord = Steps(
    SceneOpening(SeenMark::First, SeenScr66xxJetBlackWarlord, Music(0, kMus<"13">), ClearScreen(), HideTextWindow(), Transition(0),
        Backdrop(kBac<"ha011000">), Wait(10, 10)),
    TextWindow(), FigureInForm<Cast::kMathias, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kMathias>(u"失礼。この辺りで、", u"黒ずくめの武将を見かけませんでしたか。"),
    CastFace<Cast::kWerewolf, 0, 1>(),
    Speaks<Cast::kTownsman>(u"漆黒の武将のことかい？", u"ああ、あんたみたいな黒い鎧の男だよ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMathias>(u"……なるほど。", u"噂の主は、私自身でしたか。"),
    Speaks<Cast::kMathias>(u"盗賊を追い払った黒い騎士の話が、", u"尾ひれをつけて広まったようですね。"),
    CastFace<Cast::kWerewolf, 0, 1>(),
    Speaks<Cast::kTownsman>(u"へえ、あんたがその武将様かい！", u"こりゃ、ありがたや、ありがたや。"),
    FadeOutScene(), Sound(kRavenCall), Backdrop(kBac<"ha011000">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"カァ、カァ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMathias>(u"笑うな。", u"……だが、悪くない噂だ。"),
    Speaks<Cast::kMathias>(u"姫様の騎士が恐れられていれば、", u"それだけで無用な争いは減る。"),
    Speaks<Cast::kMathias>(u"噂は放っておくのが、", u"最も効率的ですね。"),
    EndScene());

// Travel scene with no reward and no choice. The opening plays a sound before its Wait(10, 30),
// and the raven's cry uses kRavenCall like the other scenes here.
constexpr auto kScr66xxCalledACoward = Steps(
    SceneOpening(SeenMark::First, SeenScr66xxCalledACoward, ClearScreen(), HideTextWindow(), Transition(0),
        Backdrop(kBac<"ha121000">), Sound(kSnd<"001">), Wait(10, 30)),
    TextWindow(), FigureInForm<Cast::kMathias, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kMathias>(u"……腰抜け、か。", u"決闘を断っただけで、ずいぶんな言われようだ。"),
    Speaks<Cast::kMathias>(u"勝っても得るもののない決闘です。", u"受ける理由がありません。"),
    Sound(kRavenCall), CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"カァー。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMathias>(u"悔しくないのか、だと？", u"……少しは、な。"),
    Speaks<Cast::kMathias>(u"だが、私の剣は姫様のためのもの。", u"見栄のために振るうものではない。"),
    Speaks<Cast::kMathias>(u"行くぞ。", u"次の町で、姫様の味方を探す。"),
    EndScene());
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kScr6610DemonBirdKnight1>(u"Scr6610DemonBirdKnight1"),
    Scene<kScr6610DemonBirdKnight2>(u"Scr6610DemonBirdKnight2"),
    Scene<kScr6610DemonBirdKnight3>(u"Scr6610DemonBirdKnight3"),
    Scene<kScr66xxJetBlackWarlord>(u"Scr66xxJetBlackWarlord"),
    Scene<kScr66xxCalledACoward>(u"Scr66xxCalledACoward"),
};

} // namespace

// Returns the five scenes in kScenes order, the three chapters and then the two travel scenes, as
// a view of a constexpr array with static storage, so it outlives every caller.
std::span<const SceneDef> Knight34StoryScenes()
{
    return kScenes;
}

} // namespace GTav
