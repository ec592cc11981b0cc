// Miracle cut-ins: when a duellist is granted a miracle, the lord it serves
// prays for it at home, then the knight feels the answer. The princess's
// prayer is answered by an unseen voice and lets her choose the tactic the
// miracle imposes (kept in SceneChoice for the miracle operation); the
// bishop's placeholder offers the same choice.
#include "scenario/battle/BattleKit.h"
#include "scenario/battle/BattleScenes.h"
#include "scenario/calls/CallLines.h"
#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

#include <array>

namespace GTav
{

namespace
{

using namespace Kit;
using CallLines::kPlaceholder;

constexpr const char16_t* kCharge = u"まっすぐ突き進んで！";
constexpr const char16_t* kFeint = u"相手を惑わせて！";
constexpr const char16_t* kCounter = u"相手の剣を待ち受けて！";
enum class Miracle
{
    Done = 1
};

// clang-format off

constexpr auto kPrincessMiracle = Steps(
    SetFlag(FlagMaidensPrayer, 1),
    Backdrop(kBac<"ha160000">), Wait(10, 10),
    WindowWithFace(),
    Speaks<Cast::kPrincess>(u"どうか……どうか、わたしの騎士に力を……！"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様……わたくしも一緒にお祈りします！"),
    HideTextWindow(), Transition(0), Sound(kSnd<"064">), Backdrop(kBac<"ia420000">),
    WaitPage(30),
    TextWindow(),
    Speaks<Cast::kUnknownVoice>(u"……汝の祈り、確かに聞き届けた。", u"乙女の願いに、我は応えよう。"),
    Speaks<Cast::kUnknownVoice>(u"汝の騎士に、ひとときの加護を与えん。", u"さあ、乙女よ。", u"汝の騎士が進むべき道を示すがよい。"),
    Speaks<Cast::kUnknownVoice>(u"突き進むか、惑わすか、待ち受けるか。", u"汝の選びし道に、", u"勝利の光は宿るであろう。"),
    ReplayGuard(), IfReplay(Miracle::Done),
    ChoicePrompt(),
    Choose(nullptr, kCharge, kFeint, kCounter).IntoTrace(CGTavScr::kSceneChoice),
    ClearScreen(), Return(),
    Label(Miracle::Done), EndScene()
);

constexpr Step kBishopMiracle[] = {
    HomeBackdrop(13), Face(kNarrationFace), TextWindow(),
    Speaks<Cast::kCelestin>(kPlaceholder),
    Choose(nullptr, kCharge, kFeint, kCounter).IntoTrace(CGTavScr::kSceneChoice),
    ClearLayer(Layer::Face), ClearScreen(),
};

// clang-format on
// The lords pray at home: backdrop, praying figure, a short fade, one page.
constexpr std::array<Step, 6> LordPrayer(int lord, const char16_t* figure, Step page)
{
    return { HomeBackdrop(lord), Sprite(Layer::Figure1, figure), Wait(10, 10), TextWindow(), page, ClearScreen() };
}

// clang-format off

constexpr auto kLord2 = LordPrayer(2, PathByCode<Cast::kGodefroy, 31>(), Speaks<Cast::kGodefroy>(u"神よ、我が騎士に力を与えたまえ……", u"いや、与えよ！", u"この宰相が命じておるのだ！"));
constexpr auto kLord3 = LordPrayer(3, PathByCode<Cast::kRaoul, 31>(), Speaks<Cast::kRaoul>(u"……闇よ、私の剣に力を貸せ。", u"あの者を、ここで倒れさせるわけにはいかん。",
    u"我が名にかけて、勝て。"));
constexpr auto kLord4 = LordPrayer(4, PathByCode<Cast::kBalthazar, 231>(), Speaks<Cast::kBalthazar>(u"我が騎士よ、聞こえるか！", u"戦場の神よ、あの者に加護を！",
    u"この老骨の祈り、届けたまえ！"));
constexpr auto kLord5 = LordPrayer(5, PathByCode<Cast::kErnest, 31>(), Speaks<Cast::kErnest>(u"見えぬ目で、祈ることしかできませんが……", u"神よ、どうかあの者をお守りください。", u"どうか、勝ってください。"));
constexpr auto kLord6 = LordPrayer(6, PathByCode<Cast::kVictor, 231>(), Speaks<Cast::kVictor>(u"神よ、商人の祈りもお聞きください。", u"あの騎士に賭けた元手、", u"損にはさせないでいただきたい。"));
constexpr auto kLord7 = LordPrayer(7, PathByCode<Cast::kGaston, 231>(), Speaks<Cast::kGaston>(u"うおおおっ！", u"俺様の気合いを受け取れえっ！", u"負けたら承知しねえぞお！"));
constexpr auto kLord8 = LordPrayer(8, PathByCode<Cast::kArnaud, 431>(), Speaks<Cast::kArnaud>(u"か、神様……お願いします……！", u"僕の騎士を、どうか守ってください……！",
    u"僕にできるのは、祈ることだけだから……！"));
constexpr auto kLord9 = LordPrayer(9, PathByCode<Cast::kRene, 31>(), Speaks<Cast::kRene>(u"天にまします神よ……", u"争いの中にあるあの者に、", u"どうか、ご加護を。"));
constexpr auto kLord10 = LordPrayer(10, PathByCode<Cast::kMarguerite, 231>(), Speaks<Cast::kMarguerite>(u"天の神よ、お聞きください。", u"わたくしの騎士の剣に、どうか力をお与えくださいませ。"));
constexpr auto kLord11 = LordPrayer(11, PathByCode<Cast::kFernand, 31>(), Speaks<Cast::kFernand>(u"ふん、祈りなんぞ柄ではないが……", u"神とやら、一度くらい聞いてみよ。",
    u"わしの騎士が負けては、寝覚めが悪いわい。"));
constexpr auto kLord12 = LordPrayer(12, PathByCode<Cast::kPierre, 31>(), Speaks<Cast::kPierre>(u"神さま、お願い！", u"ぼくの騎士を勝たせてよ！",
    u"勝ったら、ぼく、いい子にするから！"));

// clang-format on
// The knights answer from their portrait.
constexpr std::array<Step, 5> KnightAnswer(int knight, Step page)
{
    return { UnitPortrait(knight), TextWindow(), page, ClearLayer(Layer::Face), ClearScreen() };
}

template <const auto& Table> constexpr SceneDef Cut(int unit)
{
    return Member<Table>(u"MiracleCutIn", unit);
}

// clang-format off

constexpr auto kKnight21 = KnightAnswer(21, Speaks<Cast::kHugues>(u"力が……湧いてくる……！", u"見ていてください、必ず勝ちます！"));
constexpr auto kKnight22 = KnightAnswer(22, Speaks<Cast::kSimon>(u"……なんだ、この力は。", u"悪くない、使わせてもらう！"));
constexpr auto kKnight23 = KnightAnswer(23, Speaks<Cast::kRoland>(u"主の祈りが、聞こえる……！", u"この剣、姫様のために振るう！"));
constexpr auto kKnight24 = KnightAnswer(24, Speaks<Cast::kMarcel>(u"なんと美しい光だ……", u"この輝き、剣に乗せて振るいましょう。"));
constexpr auto kKnight25 = KnightAnswer(25, Speaks<Cast::kRichard>(u"主の祈り、しかと受け取りました。", u"騎士の名にかけて、応えてみせましょう！"));
constexpr auto kKnight26 = KnightAnswer(26, Speaks<Cast::kNoel>(u"……なんだろう、これ。", u"体が、軽い……", u"……負ける気が、しませんね。"));
constexpr auto kKnight27 = KnightAnswer(27, Speaks<Cast::kThibault>(u"うおおっ、力がみなぎってきたぜ！", u"これなら、誰にも負けねえ！"));
constexpr auto kKnight28 = KnightAnswer(28, Speaks<Cast::kVincent>(u"……何だ、この力は。血が、熱い。"));
constexpr auto kKnight29 = KnightAnswer(29, Speaks<Cast::kDamien>(u"この力……主のお心……", u"必ずや、勝利をお届けします！"));
constexpr auto kKnight30 = KnightAnswer(30, Speaks<Cast::kJulien>(u"……主の声が、聞こえる。", u"……この命、すべてを懸けて。"));
constexpr auto kKnight31 = KnightAnswer(31, Speaks<Cast::kLeon>(u"やれやれ……", u"ここまで期待されちゃ、", u"本気を出さないわけにはいきませんね。"));
constexpr auto kKnight32 = KnightAnswer(32, Speaks<Cast::kBenoit>(u"空から、ちから……？", u"この剣、かならず、とどきます！"));
constexpr auto kKnight33 = KnightAnswer(33, Speaks<Cast::kColin>(u"これは……", u"体の奥から、力が……！", u"今なら、やれる気がします！"));
constexpr auto kKnight34 = KnightAnswer(34, Speaks<Cast::kMathias>(u"……計算外の現象です。", u"ですが、悪くない。", u"勝率が大幅に上昇しました。"));
constexpr auto kKnight35 = KnightAnswer(35, Speaks<Cast::kTheo>(u"すごい……力があふれてくる！", u"これが、騎士の力なんだ！", u"いっけええっ！"));
constexpr auto kKnight36 = KnightAnswer(36, Speaks<Cast::kGuillaume>(u"……ふん。", u"……借りておく。"));
constexpr auto kKnight37 = KnightAnswer(37, Speaks<Cast::kBastien>(u"なんだ、こりゃあ……", u"体の奥から、力が湧いてくる……", u"これなら、まだやれるぜ！"));
constexpr auto kKnight38 = KnightAnswer(38, Speaks<Cast::kCedric>(u"おお……この老骨に、", u"まだこれほどの力が残っておったか。", u"ありがたい、存分に振るわせてもらおう！"));
constexpr auto kKnight39 = KnightAnswer(39, Speaks<Cast::kOscar>(u"へっ、こいつはツイてるぜ！"));
constexpr auto kKnight40 = KnightAnswer(40, Speaks<Cast::kMichel>(u"わあ……体が、あったかい……！", u"僕、なんだか", u"すごく強くなった気がします！"));
constexpr auto kKnight41 = KnightAnswer(41, Speaks<Cast::kMirrorKnight>(u"……鏡に、光が満ちる。"));
constexpr auto kKnight42 = KnightAnswer(42, Speaks<Cast::kDuskKnight>(u"……闇が、深まる。"));
constexpr auto kKnight43 = KnightAnswer(43, Speaks<Cast::kIronKnight>(u"……力が、満ちる。"));
constexpr auto kKnight44 = KnightAnswer(44, Speaks<Cast::kCrimsonKnight>(u"燃えてきたぜえっ！"));
constexpr auto kKnight45 = KnightAnswer(45, Speaks<Cast::kOdile>(u"ふふ……この力、いただくわ。"));

constexpr SceneDef kMiracleCutIns[] = {
    Member<kPrincessMiracle>(u"MiracleCutIn", 1),
    Cut<kLord2>(2), Cut<kLord3>(3), Cut<kLord4>(4),
    Cut<kLord5>(5), Cut<kLord6>(6), Cut<kLord7>(7),
    Cut<kLord8>(8), Cut<kLord9>(9), Cut<kLord10>(10),
    Cut<kLord11>(11), Cut<kLord12>(12),
    Member<kBishopMiracle>(u"MiracleCutIn", 13),
    Cut<kKnight21>(21), Cut<kKnight22>(22),
    Cut<kKnight23>(23), Cut<kKnight24>(24),
    Cut<kKnight25>(25), Cut<kKnight26>(26),
    Cut<kKnight27>(27), Cut<kKnight28>(28),
    Cut<kKnight29>(29), Cut<kKnight30>(30),
    Cut<kKnight31>(31), Cut<kKnight32>(32),
    Cut<kKnight33>(33), Cut<kKnight34>(34),
    Cut<kKnight35>(35), Cut<kKnight36>(36),
    Cut<kKnight37>(37), Cut<kKnight38>(38),
    Cut<kKnight39>(39), Cut<kKnight40>(40),
    Cut<kKnight41>(41), Cut<kKnight42>(42),
    Cut<kKnight43>(43), Cut<kKnight44>(44),
    Cut<kKnight45>(45),
};

// clang-format on

} // namespace

std::span<const SceneDef> MiracleCutIns()
{
    return kMiracleCutIns;
}

} // namespace GTav
