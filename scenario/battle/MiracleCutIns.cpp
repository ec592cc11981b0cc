// Miracle cut-ins: when a duellist is granted a miracle, the lord it serves
// prays for it at home, then the knight feels the answer. The princess's
// prayer is answered by an unseen voice and lets her choose the tactic the
// miracle imposes (kept in SceneChoice for the miracle operation); the
// bishop's placeholder offers the same choice.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/battle/BattleKit.h"
#include "scenario/battle/BattleScenes.h"
#include "scenario/battle/PrincessMiracle.h"
#include "scenario/calls/CallLines.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneScript.h"
#include "script/scene/SceneHelpers.h"

#include <array>

namespace GTav
{

namespace
{

using namespace Kit;
using CallLines::kPlaceholder;

// The three tactic labels, in the order both choices list them, so the value traced into
// kSceneChoice means the same whether the princess or the bishop chose it.
constexpr const char16_t* kCharge = u"まっすぐ突き進んで！";
constexpr const char16_t* kFeint = u"相手を惑わせて！";
constexpr const char16_t* kCounter = u"相手の剣を待ち受けて！";
// Used only as a label: when IfReplay takes the jump, it lands on Done and ends the scene before
// the choice is offered.
enum class Miracle
{
    Done = 1
};

// clang-format off

// The princess's prayer, then her choice of the tactic (none in collection
// mode, where the scene ends as the gallery's replay of it does).
constexpr auto kPrincessMiracle = Steps(
    SetFlag(FlagMaidensPrayer, 1),
    PrincessMiracle::kPrayerPages,
    ReplayGuard(), IfReplay(Miracle::Done),
    ChoicePrompt(),
    Choose(nullptr, kCharge, kFeint, kCounter).IntoTrace(CGTavScr::kSceneChoice),
    ClearScreen(), Return(),
    Label(Miracle::Done), EndScene()
);

// Unit 13's entry: its home backdrop, the narration face and a placeholder line, then the same
// choice into kSceneChoice. Unlike the princess's scene, it sets no flag and has no replay guard,
// so the choice is always offered. It then clears the face layer and the screen.
constexpr Step kBishopMiracle[] = {
    HomeBackdrop(13), CastFace<Cast::kNarration, 0, 1>(), TextWindow(),
    Speaks<Cast::kCelestin>(kPlaceholder),
    Choose(nullptr, kCharge, kFeint, kCounter).IntoTrace(CGTavScr::kSceneChoice),
    ClearLayer(Layer::Face), ClearScreen(),
};

// Each lord's scene shows the home numbered by the unit it is listed under in kMiracleCutIns,
// draws the lord's figure by code, waits, prays and clears the screen. None of them offers a
// choice, so these units leave kSceneChoice untouched.
constexpr auto kLord2 = Steps(HomeBackdrop(2), FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1), Wait(10, 10), TextWindow(), Speaks<Cast::kGodefroy>(u"神よ、我が騎士に力を与えたまえ……", u"いや、与えよ！", u"この宰相が命じておるのだ！"), ClearScreen());
constexpr auto kLord3 = Steps(HomeBackdrop(3), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), Wait(10, 10), TextWindow(), Speaks<Cast::kRaoul>(u"……闇よ、私の剣に力を貸せ。", u"あの者を、ここで倒れさせるわけにはいかん。", u"我が名にかけて、勝て。"), ClearScreen());
constexpr auto kLord4 = Steps(HomeBackdrop(4), FigureByCode<Cast::kBalthazar, 231>(Layer::Figure1), Wait(10, 10), TextWindow(), Speaks<Cast::kBalthazar>(u"我が騎士よ、聞こえるか！", u"戦場の神よ、あの者に加護を！", u"この老骨の祈り、届けたまえ！"), ClearScreen());
constexpr auto kLord5 = Steps(HomeBackdrop(5), FigureByCode<Cast::kErnest, 31>(Layer::Figure1), Wait(10, 10), TextWindow(), Speaks<Cast::kErnest>(u"見えぬ目で、祈ることしかできませんが……", u"神よ、どうかあの者をお守りください。", u"どうか、勝ってください。"), ClearScreen());
constexpr auto kLord6 = Steps(HomeBackdrop(6), FigureByCode<Cast::kVictor, 231>(Layer::Figure1), Wait(10, 10), TextWindow(), Speaks<Cast::kVictor>(u"神よ、商人の祈りもお聞きください。", u"あの騎士に賭けた元手、", u"損にはさせないでいただきたい。"), ClearScreen());
constexpr auto kLord7 = Steps(HomeBackdrop(7), FigureByCode<Cast::kGaston, 231>(Layer::Figure1), Wait(10, 10), TextWindow(), Speaks<Cast::kGaston>(u"うおおおっ！", u"俺様の気合いを受け取れえっ！", u"負けたら承知しねえぞお！"), ClearScreen());
// Unit 8's lord is drawn with code 431; every other lord here uses 31 or 231.
constexpr auto kLord8 = Steps(HomeBackdrop(8), FigureByCode<Cast::kArnaud, 431>(Layer::Figure1), Wait(10, 10), TextWindow(), Speaks<Cast::kArnaud>(u"か、神様……お願いします……！", u"僕の騎士を、どうか守ってください……！", u"僕にできるのは、祈ることだけだから……！"), ClearScreen());
constexpr auto kLord9 = Steps(HomeBackdrop(9), FigureByCode<Cast::kRene, 31>(Layer::Figure1), Wait(10, 10), TextWindow(), Speaks<Cast::kRene>(u"天にまします神よ……", u"争いの中にあるあの者に、", u"どうか、ご加護を。"), ClearScreen());
constexpr auto kLord10 = Steps(HomeBackdrop(10), FigureByCode<Cast::kMarguerite, 231>(Layer::Figure1), Wait(10, 10), TextWindow(), Speaks<Cast::kMarguerite>(u"天の神よ、お聞きください。", u"わたくしの騎士の剣に、どうか力をお与えくださいませ。"), ClearScreen());
constexpr auto kLord11 = Steps(HomeBackdrop(11), FigureByCode<Cast::kFernand, 31>(Layer::Figure1), Wait(10, 10), TextWindow(), Speaks<Cast::kFernand>(u"ふん、祈りなんぞ柄ではないが……", u"神とやら、一度くらい聞いてみよ。", u"わしの騎士が負けては、寝覚めが悪いわい。"), ClearScreen());
constexpr auto kLord12 = Steps(HomeBackdrop(12), FigureByCode<Cast::kPierre, 31>(Layer::Figure1), Wait(10, 10), TextWindow(), Speaks<Cast::kPierre>(u"神さま、お願い！", u"ぼくの騎士を勝たせてよ！", u"勝ったら、ぼく、いい子にするから！"), ClearScreen());

// Registers a table under the shared name MiracleCutIn for one unit. All entries carry that name
// and differ only by unit.
template <const auto& Table> constexpr SceneDef Cut(int unit)
{
    return Member<Table>(u"MiracleCutIn", unit);
}

// Each knight's scene shows the unit's portrait and then speaks. Unlike the lord scenes, it clears
// the face layer before clearing the screen.
constexpr auto kKnight21 = Steps(UnitPortrait(21), TextWindow(), Speaks<Cast::kHugues>(u"力が……湧いてくる……！", u"見ていてください、必ず勝ちます！"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight22 = Steps(UnitPortrait(22), TextWindow(), Speaks<Cast::kSimon>(u"……なんだ、この力は。", u"悪くない、使わせてもらう！"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight23 = Steps(UnitPortrait(23), TextWindow(), Speaks<Cast::kRoland>(u"主の祈りが、聞こえる……！", u"この剣、姫様のために振るう！"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight24 = Steps(UnitPortrait(24), TextWindow(), Speaks<Cast::kMarcel>(u"なんと美しい光だ……", u"この輝き、剣に乗せて振るいましょう。"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight25 = Steps(UnitPortrait(25), TextWindow(), Speaks<Cast::kRichard>(u"主の祈り、しかと受け取りました。", u"騎士の名にかけて、応えてみせましょう！"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight26 = Steps(UnitPortrait(26), TextWindow(), Speaks<Cast::kNoel>(u"……なんだろう、これ。", u"体が、軽い……", u"……負ける気が、しませんね。"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight27 = Steps(UnitPortrait(27), TextWindow(), Speaks<Cast::kThibault>(u"うおおっ、力がみなぎってきたぜ！", u"これなら、誰にも負けねえ！"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight28 = Steps(UnitPortrait(28), TextWindow(), Speaks<Cast::kVincent>(u"……何だ、この力は。血が、熱い。"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight29 = Steps(UnitPortrait(29), TextWindow(), Speaks<Cast::kDamien>(u"この力……主のお心……", u"必ずや、勝利をお届けします！"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight30 = Steps(UnitPortrait(30), TextWindow(), Speaks<Cast::kJulien>(u"……主の声が、聞こえる。", u"……この命、すべてを懸けて。"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight31 = Steps(UnitPortrait(31), TextWindow(), Speaks<Cast::kLeon>(u"やれやれ……", u"ここまで期待されちゃ、", u"本気を出さないわけにはいきませんね。"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight32 = Steps(UnitPortrait(32), TextWindow(), Speaks<Cast::kBenoit>(u"空から、ちから……？", u"この剣、かならず、とどきます！"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight33 = Steps(UnitPortrait(33), TextWindow(), Speaks<Cast::kColin>(u"これは……", u"体の奥から、力が……！", u"今なら、やれる気がします！"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight34 = Steps(UnitPortrait(34), TextWindow(), Speaks<Cast::kMathias>(u"……計算外の現象です。", u"ですが、悪くない。", u"勝率が大幅に上昇しました。"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight35 = Steps(UnitPortrait(35), TextWindow(), Speaks<Cast::kTheo>(u"すごい……力があふれてくる！", u"これが、騎士の力なんだ！", u"いっけええっ！"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight36 = Steps(UnitPortrait(36), TextWindow(), Speaks<Cast::kGuillaume>(u"……ふん。", u"……借りておく。"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight37 = Steps(UnitPortrait(37), TextWindow(), Speaks<Cast::kBastien>(u"なんだ、こりゃあ……", u"体の奥から、力が湧いてくる……", u"これなら、まだやれるぜ！"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight38 = Steps(UnitPortrait(38), TextWindow(), Speaks<Cast::kCedric>(u"おお……この老骨に、", u"まだこれほどの力が残っておったか。", u"ありがたい、存分に振るわせてもらおう！"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight39 = Steps(UnitPortrait(39), TextWindow(), Speaks<Cast::kOscar>(u"へっ、こいつはツイてるぜ！"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight40 = Steps(UnitPortrait(40), TextWindow(), Speaks<Cast::kMichel>(u"わあ……体が、あったかい……！", u"僕、なんだか", u"すごく強くなった気がします！"), ClearLayer(Layer::Face), ClearScreen());
// Units 41 to 45 get a knight cut-in here too, though their rows in the duel openings show no
// figure.
constexpr auto kKnight41 = Steps(UnitPortrait(41), TextWindow(), Speaks<Cast::kMirrorKnight>(u"……鏡に、光が満ちる。"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight42 = Steps(UnitPortrait(42), TextWindow(), Speaks<Cast::kDuskKnight>(u"……闇が、深まる。"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight43 = Steps(UnitPortrait(43), TextWindow(), Speaks<Cast::kIronKnight>(u"……力が、満ちる。"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight44 = Steps(UnitPortrait(44), TextWindow(), Speaks<Cast::kCrimsonKnight>(u"燃えてきたぜえっ！"), ClearLayer(Layer::Face), ClearScreen());
constexpr auto kKnight45 = Steps(UnitPortrait(45), TextWindow(), Speaks<Cast::kOdile>(u"ふふ……この力、いただくわ。"), ClearLayer(Layer::Face), ClearScreen());

// One entry per unit 1 to 13 and 21 to 45; units 14 to 20 have none. Units 1 and 13 are registered
// through Member directly and the rest through Cut, all under the same name.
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
    // A span over the constant table, covering every unit that has a cut-in.
    return kMiracleCutIns;
}

} // namespace GTav
