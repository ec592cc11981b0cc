// Knight 30's lead-in and endings: at the trial's end he tells the princess
// of his brother, his illness and his gratitude and asks what she wishes of
// him; laying down his arms he lives on as the palace cook, fighting on he
// meets his end on the road defending travellers, and fleeing with her ends
// the trial in the shared disappearance epilogue.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/maincast/CourtStory.h"
#include "scenario/retainers28/RetainerCast.h"
#include "script/registry/SceneCatalog.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// Hands control to the root registered as Scr00xxCoronationEpilogue through PlayRoot, so ending B
// can open with that shared scene instead of repeating its steps. The link is the name string
// alone, and the function returns 1.
int CoronationEpilogue(SceneScript& s)
{
    PlayRoot(s, u"Scr00xxCoronationEpilogue");
    return 1;
}
// Registered as a scene function so a step list can invoke it with Call, as kEndingB's opening
// does.
constexpr SceneDef kCoronation = SceneFunction(u"Knight30CoronationEpilogue", &CoronationEpilogue);

// clang-format off
enum class LeadIn { LiveWithMe = 1, Elope, MasterArt, End };
// Choose offers three answers, and Branch jumps to the label matching the answer's 1-based
// position, so the second answer lands on LeadIn::Elope. If Branch does not jump, the Goto after
// it skips all three replies. IntoTrace also records the answer under CGTavScr::kSceneChoice. None
// of the branches sets a flag or variable. The elope branch calls
// CourtStory::kDisappearanceEpilogue before jumping to End, while the master-art branch simply
// falls through into the End label.
constexpr auto kLeadIn = Steps(
    SceneOpening(SeenMark::First, SeenScr6270EndingLeadIn, Music(30, kMus<"12">),
        ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), Transition(0),
        Backdrop(kBac<"ha160000">), FigureByCode<Cast::kJulien, 1030>(Layer::Figure1), Wait(30, 30)),
    WindowWithFace(), FigureByCode<Cast::kJulien, 1031>(Layer::Figure1),
    Speaks<Cast::kJulien>(u"姫君、試練を終えられたのですね。", u"……おめでとうございます。"),
    Speaks<Cast::kJulien>(u"少しだけ、私の話を聞いていただけますか。"),
    Speaks<Cast::kJulien>(u"私には兄がおります。", u"家を背負う、立派な兄です。"),
    Speaks<Cast::kJulien>(u"病弱な私は、兄の重荷でしかありませんでした。", u"だから、黙って家を出たのです。"),
    Speaks<Cast::kJulien>(u"胸の病は、どの医者にも治せぬと言われました。"),
    Speaks<Cast::kJulien>(u"それでも治す術を探して、", u"国じゅうを巡ってきました。"),
    Speaks<Cast::kJulien>(u"……本当は、分かっていたのです。", u"探していたのは薬ではなく、", u"生きる理由だったと。"),
    Speaks<Cast::kJulien>(u"姫君にお仕えして、それが見つかりました。"),
    Speaks<Cast::kJulien>(u"料理をお出しすれば、喜んでくださる。", u"剣を振るえば、民が救われる。"),
    Speaks<Cast::kJulien>(u"……ごほっ。失礼しました。"),
    Speaks<Cast::kJulien>(u"姫君、心から感謝しております。"),
    Speaks<Cast::kJulien>(u"私の命は、そう長くはありません。"),
    Speaks<Cast::kJulien>(u"ですが、残された時間のすべてを、", u"姫君のために使いたいのです。"),
    Speaks<Cast::kJulien>(u"姫君。私に、何をお望みですか。"),
    FigureByCode<Cast::kJulien, 1030>(Layer::Figure1), ChoicePrompt(),
    Choose(u"scr/6270.txt(276)", u"剣を置いて、わたしと生きて", u"わたしを連れて逃げて", u"命の限り、技を極めて")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(LeadIn::LiveWithMe, LeadIn::Elope, LeadIn::MasterArt),
    Goto(LeadIn::End),
    Label(LeadIn::LiveWithMe),
    Speaks<Cast::kPrincess>(u"剣を置いて、わたしと生きて"),
    FigureByCode<Cast::kJulien, 1031>(Layer::Figure1), Speaks<Cast::kJulien>(u"……剣を、置く。"),
    FigureByCode<Cast::kJulien, 1131>(Layer::Figure1),
    Speaks<Cast::kJulien>(u"考えたこともありませんでした。"),
    Speaks<Cast::kJulien>(u"剣のない私に、何が残るのでしょう。"),
    Speaks<Cast::kJulien>(u"……いえ、一つありましたね。"),
    FigureByCode<Cast::kJulien, 1031>(Layer::Figure1), Speaks<Cast::kJulien>(u"姫君が褒めてくださった、料理の腕が。"),
    FigureByCode<Cast::kJulien, 1231>(Layer::Figure1),
    Speaks<Cast::kJulien>(u"分かりました。今日から私は、", u"姫君の料理人です。"),
    Speaks<Cast::kJulien>(u"一日でも長く、姫君の食卓を守りましょう。"),
    Goto(LeadIn::End),
    Label(LeadIn::Elope),
    Speaks<Cast::kPrincess>(u"わたしを連れて逃げて"),
    FigureByCode<Cast::kJulien, 1131>(Layer::Figure1),
    Speaks<Cast::kJulien>(u"……姫君。それは、王冠を捨てるということです。"),
    Speaks<Cast::kJulien>(u"……いえ。もう、お心は決まっているのですね。"),
    Speaks<Cast::kJulien>(u"私も、同じ気持ちでした。"),
    Speaks<Cast::kJulien>(u"残された時間を、あなたと二人で。"),
    Speaks<Cast::kJulien>(u"参りましょう、姫君。", u"誰も私たちを知らない土地へ。"),
    Call(CourtStory::kDisappearanceEpilogue),
    Goto(LeadIn::End),
    Label(LeadIn::MasterArt),
    Speaks<Cast::kPrincess>(u"命の限り、技を極めて"),
    FigureByCode<Cast::kJulien, 1131>(Layer::Figure1),
    Speaks<Cast::kJulien>(u"……はい。姫君ならそうおっしゃると思っていました。"),
    Speaks<Cast::kJulien>(u"病に負けて剣を置くのは、私らしくありません。"),
    Speaks<Cast::kJulien>(u"この命が尽きるまで、", u"姫君の騎士として剣を振るいましょう。"),
    Label(LeadIn::End),
    EndScene()
);

// Plays straight from its own opening with no coronation call and marks SeenScr62xxEndingA. The
// kitchen is staged by swapping CastFace between the cooks while Julien speaks either with the
// Face layer cleared or from Figure1.
constexpr auto kEndingA = Steps(
    SceneOpening(SeenMark::First, SeenScr62xxEndingA, Music(0, kMus<"02">),
        ClearScreen(), Backdrop(kBac<"hb000100">), FaceByCode<Cast::kJulien, 1001>(), TextWindow()),
    Speaks<Cast::kJulien>(u"あれから私は、剣を置きました。"),
    ClearScreen(), Backdrop(kBac<"ia320000">), Transition(30), WaitPage(30),
    TextWindow(), CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"ジュリアン、味見を頼む。", u"陛下のお好みはお前が一番よく知ってる。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kJulien>(u"……少し、塩を控えましょう。", u"陛下は薄味がお好きですから。"),
    CastFace<Cast::kApprenticeCook, 0, 1>(),
    Speaks<Cast::kApprentice>(u"すごいなあ。騎士様だった人が、", u"料理長より舌が利くなんて。"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"こら、口より手を動かせ。"),
    CastFace<Cast::kApprenticeCook, 0, 1>(),
    Speaks<Cast::kApprentice>(u"はーい！"),
    ClearScreen(), Backdrop(kBac<"ha330000">), FigureByCode<Cast::kJulien, 1131>(Layer::Figure1), TextWindow(),
    Speaks<Cast::kJulien>(u"陛下のお食事、今日も間に合いそうですね。"),
    FigureByCode<Cast::kJulien, 1030>(Layer::Figure1), CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"お前が来てから、陛下はよく召し上がるようになった。"),
    FigureByCode<Cast::kJulien, 1131>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kJulien>(u"それが、何よりの薬なのです。", u"陛下にとっても、私にとっても。"),
    FigureByCode<Cast::kJulien, 1030>(Layer::Figure1), CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"……顔色もいい。医者も首をかしげてたぞ。"),
    FigureByCode<Cast::kJulien, 1131>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kJulien>(u"ふふ。剣を置いて、", u"病まで逃げていったのかもしれません。"),
    Speaks<Cast::kJulien>(u"さあ、お運びしましょう。", u"陛下がお待ちです。"),
    EndScene()
);

// Calls kCoronation inside the opening, so the shared coronation epilogue plays before anything
// else here. FadeOutScene and the music change then start this ending's own road scene, and the
// narration closes it without setting any flag, variable or condition.
constexpr auto kEndingB = Steps(
    SceneOpening(SeenMark::First, SeenScr62xxEndingB, Music(30, kMus<"02">), Call(kCoronation)), FadeOutScene(),
    Music(30, kMus<"03">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), Transition(0),
    Backdrop(kBac<"ha040000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kBandit, 0, 1>(),
    Speaks<Cast::kBandit>(u"おい、荷物を置いていきな。", u"命までは取らねえよ。"),
    CastFace<Cast::kBanditChief, 0, 1>(),
    Speaks<Cast::kBanditLackey>(u"親分、こいつら金を持ってますぜ。"),
    Speaks<Cast::kBanditLackey>(u"女子供ばかりだ、楽な仕事でさあ。"),
    Overlay(kBac<"hb000202">), Sound(kSnd<"030">),
    Speaks<Cast::kBanditLackey>(u"ぐあっ！？　な、なんだ！？"),
    CastFace<Cast::kBandit, 0, 1>(),
    Speaks<Cast::kBandit>(u"誰だ、てめえは！"),
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), Transition(0),
    FigureByCode<Cast::kJulien, 1131>(Layer::Figure1), TextWindow(),
    Speaks<Cast::kJulien>(u"陛下の民に手出しはさせません。", u"……通りすがりの騎士です。"),
    FigureByCode<Cast::kJulien, 1030>(Layer::Figure1), CastFace<Cast::kBandit, 0, 1>(),
    Speaks<Cast::kBandit>(u"青白い顔しやがって。", u"一人で何ができる！"),
    Speaks<Cast::kBandit>(u"かかれ、やっちまえ！"),
    FigureByCode<Cast::kJulien, 1131>(Layer::Figure1),
    Speaks<Cast::kJulien>(u"……この剣は、陛下に捧げたもの。", u"最後の一振りまで、鈍りはしません。"),
    FadeOutScene(),
    Backdrop(kBac<"hb010000">), CastFace<Cast::kNarration, 0, 1>(), TextWindow(),
    Speaks<Cast::kNarration>(u"女王の戴冠の後も、騎士ジュリアンは旅を続け、", u"各地で民を守って剣を振るった。"),
    Speaks<Cast::kNarration>(u"病は癒えぬまま、彼はある冬、", u"旅の空の下で静かに息を引き取ったという。"),
    Speaks<Cast::kNarration>(u"その剣は王都に届けられ、", u"今も女王の玉座のそばに飾られている。"),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kLeadIn>(u"Scr6270EndingLeadIn"),
    Scene<kEndingA>(u"Scr62xxEndingA"),
    Scene<kEndingB>(u"Scr62xxEndingB"),
};

} // namespace

// Returns the lead-in and both endings. The elope branch reaches the disappearance epilogue
// through CourtStory rather than through an entry in this array.
std::span<const SceneDef> Knight30EndingScenes()
{
    return kScenes;
}

} // namespace GTav
