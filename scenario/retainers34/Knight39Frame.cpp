// Knight 39, Oscar, the wandering knight: his contract when he serves from
// the start, and his first hire when he is taken on later. Neither changes
// a value; the callers record that the hire was seen.
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// clang-format off
constexpr const char16_t* kOffice = kBac<"ha080000">;
constexpr const char16_t* kDontOverdo = u"無理はしないでね";
constexpr const char16_t* kExpectMuch = u"あなたの働きに期待しているわ";
constexpr const char16_t* kTrs9 = kTrs<"9">;

constexpr int kAnswer0 = 1;
constexpr int kAnswer1 = 2;
constexpr int kResume = 9;

constexpr Step kScr7110ContractBody[] = {
    ClearScreen(), Transition(0), MarkSeen(189),
    Backdrop(kOffice), Figure1(kCha<"ca020040">), Figure2(kCha<"ca010020">), Music(0, kMus<"06">), Wait(20, 20),
    TextWindow(), Face(kPrincessFace), Figure1(kCha<"ca020041">),
    Page(kRegent, u"姫様、本日より姫様にお仕えする騎士を", u"お引き合わせいたします。"),
    Page(kRegent, u"地方を巡って腕を磨いてきた、", u"遍歴の騎士でございます。"),
    Figure1(kCha<"ca020040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"遍歴の騎士様……旅の騎士様ですのね。", u"どんな方なのかしら。"),
    Figure1(kCha<"ca020041">), Figure2(kCha<"ca010020">),
    Page(kRegent, u"作法にはいささか疎いようですが、", u"剣の腕は確かとのこと。"),
    Page(kRegent, u"では、入ってもらいましょう。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30, kTrs9),
    Backdrop(kOffice), Figure2(kCha<"cd111030">), Wait(30, 30, kTrs9),
    Wait(20, 20),
    TextWindow(), Face(kPrincessFace), Figure2(kCha<"cd111031">),
    Page(kOscar, u"遍歴の騎士、オスカーだ。", u"今日からあんたの……いや、姫様の剣になる。"),
    ClearText(), Figure2(kCha<"cd111030">), Face(kPrincessFace), Transition(0),
    Choose(u"scr/7110.txt(186)", kDontOverdo, kExpectMuch),
    Branch(kAnswer0, kAnswer1),
    Goto(kResume),
    Label(kAnswer0),
    Page(kPrincess, kDontOverdo),
    Figure2(kCha<"cd111031">),
    Page(kOscar, u"無理？　はは、旅暮らしに比べりゃ", u"城勤めなんて楽なもんさ。"),
    Page(kOscar, u"まあ、気づかいはありがたく受け取っておくよ。"),
    Goto(kResume),
    Label(kAnswer1),
    Page(kPrincess, kExpectMuch),
    Figure2(kCha<"cd111131">),
    Page(kOscar, u"おう、任せておけ。", u"期待以上の働きを見せてやる。"),
    Figure2(kCha<"cd111031">),
    Page(kOscar, u"その代わり、手柄を立てたら", u"うまい酒でも奢ってくれよな。"),
    Label(kResume),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca020421">),
    Page(kRegent, u"……オスカー殿。姫様の御前でその口の利き方は", u"いかがなものかと。"),
    Figure2(kCha<"ca010221">),
    Page(kMaid, u"まあまあ摂政様。", u"お作法でしたら、わたくしがお教えいたしますわ。"),
    Page(kMaid, u"オスカー様、明日から毎朝、", u"礼儀作法のお稽古でございますよ。"),
    EndScene(),
};

constexpr Step kScr71xxFirstHire[] = {
    ClearScreen(), Transition(0), MarkSeen(190),
    Backdrop(kOffice), Music(0, kMus<"06">), Transition(20),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010020">), Wait(20, 20),
    TextWindow(), Face(kPrincessFace), Figure1(kCha<"cd111041">),
    Page(kOscar, u"よう、姫様。遍歴の騎士オスカーだ。", u"契約どおり、今日から世話になるぜ。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"まあ、姫様に向かって", u"なんという口の利き方でしょう。"),
    Page(kMaid, u"ここはお城でございますよ。", u"酒場ではございません。"),
    Figure2(kCha<"ca010221">),
    Page(kMaid, u"まずはひざまずいて、", u"きちんとご挨拶なさいませ。"),
    Figure2(kCha<"ca010021">),
    Page(kMaid, u"それから、その泥だらけのマントも", u"お脱ぎになってくださいね。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"おいおい、手厳しいな。", u"旅の垢はそう簡単には落ちないんだ。"),
    Page(kOscar, u"……わかったよ。", u"姫様、今後ともよろしくお願い申し上げる。これでいいか？"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010421">),
    Page(kMaid, u"ぎりぎり合格、ということにしておきますわ。"),
    Figure2(kCha<"ca010021">),
    Page(kMaid, u"お部屋はご用意してございます。", u"あとでご案内いたしますね。"),
    Figure2(kCha<"ca020021">),
    Page(kRegent, u"オスカー殿、姫様の騎士となった以上、", u"遍歴の気ままは捨てていただく。"),
    Page(kRegent, u"城の規律には従ってもらいますぞ。"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca020020">),
    Page(kOscar, u"へいへい、わかってますって。"),
    Page(kOscar, u"ま、剣の腕なら誰にも負けないつもりだ。", u"そこは安心してくれ。"),
    Page(kOscar, u"姫様、用があればいつでも呼んでくれ。", u"どこへでも駆けつけるからさ。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010421">),
    Page(kMaid, u"……本当に、先が思いやられますわ。"),
    EndScene(),
};
// clang-format on

constexpr SceneDef kContractBody = Scene(u"Scr7110ContractBody", kScr7110ContractBody);

// The gallery's root only plays the contract.
int Scr7110Contract(CGTavScr& s)
{
    return RunScene(s, kContractBody);
}

constexpr SceneDef kScenes[] = {
    kContractBody,
    SceneFunction(u"Scr7110Contract", &Scr7110Contract),
    Scene(u"Scr71xxFirstHire", kScr71xxFirstHire),
};

} // namespace

std::span<const SceneDef> Knight39FrameScenes()
{
    return kScenes;
}

} // namespace GTav
