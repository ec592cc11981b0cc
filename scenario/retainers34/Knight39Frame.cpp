// Knight 39, Oscar, the wandering knight: his contract when he serves from
// the start, and his first hire when he is taken on later. Neither changes
// a value; the callers record that the hire was seen.
#include "cast/Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// Text of the first answer, passed both to Choose and to the princess's Speaks under Answer0, so
// her spoken line always matches the option picked; editing it changes both.
constexpr const char16_t* kDontOverdo = u"無理はしないでね";
// Second answer text, shared the same way between the choice and the princess's line under
// Answer1.
constexpr const char16_t* kExpectMuch = u"あなたの働きに期待しているわ";

// clang-format off
enum class Contract { Answer0 = 1, Answer1, Resume = 9 };
// Contract body as a compile-time step list. The choice jumps by the Contract values: Answer0 is
// 1, Answer1 follows as 2 and Resume is 9, so the three labels stay distinct. Answer0 ends with
// its own Goto to Resume, since without it control would fall into Answer1's lines. Answer1 needs
// none because Resume's label follows it directly. The Goto right after Branch sends control to
// Resume if Branch takes neither label, which skips both replies.
constexpr auto kScr7110ContractBody = Steps(
    SceneOpening(SeenScr7110ContractBody),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Music(0, kMus<"06">), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kRegent, 41>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"姫様、本日より姫様にお仕えする騎士を", u"お引き合わせいたします。"),
    Speaks<Cast::kRegent>(u"地方を巡って腕を磨いてきた、", u"遍歴の騎士でございます。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"遍歴の騎士様……旅の騎士様ですのね。", u"どんな方なのかしら。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"作法にはいささか疎いようですが、", u"剣の腕は確かとのこと。"),
    Speaks<Cast::kRegent>(u"では、入ってもらいましょう。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30, kTrs<"9">),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kOscar, 1030>(Layer::Figure2), Wait(30, 30, kTrs<"9">),
    Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kOscar, 1031>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"遍歴の騎士、オスカーだ。", u"今日からあんたの……いや、姫様の剣になる。"),
    ChoicePrompt(FigureByCode<Cast::kOscar, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(u"scr/7110.txt(186)", kDontOverdo, kExpectMuch),
    Branch(Contract::Answer0, Contract::Answer1),
    Goto(Contract::Resume),
    Label(Contract::Answer0),
    Speaks<Cast::kPrincess>(kDontOverdo),
    FigureByCode<Cast::kOscar, 1031>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"無理？　はは、旅暮らしに比べりゃ", u"城勤めなんて楽なもんさ。"),
    Speaks<Cast::kOscar>(u"まあ、気づかいはありがたく受け取っておくよ。"),
    Goto(Contract::Resume),
    Label(Contract::Answer1),
    Speaks<Cast::kPrincess>(kExpectMuch),
    FigureByCode<Cast::kOscar, 1131>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"おう、任せておけ。", u"期待以上の働きを見せてやる。"),
    FigureByCode<Cast::kOscar, 1031>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"その代わり、手柄を立てたら", u"うまい酒でも奢ってくれよな。"),
    Label(Contract::Resume),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kRegent, 421>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……オスカー殿。姫様の御前でその口の利き方は", u"いかがなものかと。"),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まあまあ摂政様。", u"お作法でしたら、わたくしがお教えいたしますわ。"),
    Speaks<Cast::kMaid>(u"オスカー様、明日から毎朝、", u"礼儀作法のお稽古でございますよ。"),
    EndScene()
);

// First-hire scene: one linear run with no choice, labels or variable changes, opened by
// SceneOpening with its own seen marker and closed by EndScene. FigureByCode steps switch the
// sprite codes of the figures between lines.
constexpr auto kScr71xxFirstHire = Steps(
    SceneOpening(SeenScr71xxFirstHire),
    Backdrop(kBac<"ha080000">), Music(0, kMus<"06">), Transition(20),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kOscar, 1041>(Layer::Figure1),
    Speaks<Cast::kOscar>(u"よう、姫様。遍歴の騎士オスカーだ。", u"契約どおり、今日から世話になるぜ。"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まあ、姫様に向かって", u"なんという口の利き方でしょう。"),
    Speaks<Cast::kMaid>(u"ここはお城でございますよ。", u"酒場ではございません。"),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まずはひざまずいて、", u"きちんとご挨拶なさいませ。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"それから、その泥だらけのマントも", u"お脱ぎになってくださいね。"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"おいおい、手厳しいな。", u"旅の垢はそう簡単には落ちないんだ。"),
    Speaks<Cast::kOscar>(u"……わかったよ。", u"姫様、今後ともよろしくお願い申し上げる。これでいいか？"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ぎりぎり合格、ということにしておきますわ。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"お部屋はご用意してございます。", u"あとでご案内いたしますね。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"オスカー殿、姫様の騎士となった以上、", u"遍歴の気ままは捨てていただく。"),
    Speaks<Cast::kRegent>(u"城の規律には従ってもらいますぞ。"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"へいへい、わかってますって。"),
    Speaks<Cast::kOscar>(u"ま、剣の腕なら誰にも負けないつもりだ。", u"そこは安心してくれ。"),
    Speaks<Cast::kOscar>(u"姫様、用があればいつでも呼んでくれ。", u"どこへでも駆けつけるからさ。"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……本当に、先が思いやられますわ。"),
    EndScene()
);
// clang-format on

constexpr SceneDef kContractBody = Scene<kScr7110ContractBody>(u"Scr7110ContractBody");

// The gallery's root only plays the contract.
int Scr7110Contract(SceneScript& s)
{
    // Runs the constexpr contract definition on the caller's script and hands back whatever
    // RunScene returns, adding no steps of its own.
    return RunScene(s, kContractBody);
}

// The contract body is listed under its own name and again through the Scr7110Contract wrapper, so
// both names lead to the same steps; the first hire is listed only under its own name.
constexpr SceneDef kScenes[] = {
    kContractBody,
    SceneFunction(u"Scr7110Contract", &Scr7110Contract),
    Scene<kScr71xxFirstHire>(u"Scr71xxFirstHire"),
};

} // namespace

// Hands out a view of the scene table above; the array lives for the whole program, so the span
// stays valid after the call returns.
std::span<const SceneDef> Knight39FrameScenes()
{
    return kScenes;
}

} // namespace GTav
