// Knight 30's lead-in and endings: at the trial's end he tells the princess
// of his brother, his illness and his gratitude and asks what she wishes of
// him; laying down his arms he lives on as the palace cook, fighting on he
// meets his end on the road defending travellers, and fleeing with her ends
// the trial in the shared disappearance epilogue.
#include "scenario/cast/CourtCast.h"
#include "scenario/maincast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"
#include "script/registry/SceneCatalog.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

int CoronationEpilogue(CGTavScr& s)
{
    PlayRoot(s, u"Scr00xxCoronationEpilogue");
    return 1;
}
constexpr SceneDef kCoronation = SceneFunction(u"Knight30CoronationEpilogue", &CoronationEpilogue);

// clang-format off
constexpr const char16_t* kCook = Cast::kHeadCook.plate;
constexpr const char16_t* kApprentice = Cast::kApprentice.plate;
constexpr const char16_t* kBandit1 = Cast::kBandit.plate;
constexpr const char16_t* kBandit2 = Cast::kBanditLackey.plate;
constexpr const char16_t* kListens = kCha<"cd021030">;
constexpr const char16_t* kSpeaks = kCha<"cd021031">;
constexpr const char16_t* kSmiles = kCha<"cd021131">;
constexpr const char16_t* kEarnest = kCha<"cd021231">;
constexpr const char16_t* kKnightFace = kCha<"cd021001">;
constexpr const char16_t* kCookFace = kCha<"ce170001">;
constexpr const char16_t* kApprenticeFace = kCha<"ce180001">;
constexpr const char16_t* kBandit1Face = kCha<"ce630001">;
constexpr const char16_t* kBandit2Face = kCha<"ce640001">;

constexpr Step kLeadIn[] = {
    MarkSeen(183), Music(30, kMus<"12">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)), Transition(0),
    Backdrop(kBac<"ha160000">), Figure1(kListens), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Figure1(kSpeaks),
    Page(kJulien, u"姫君、試練を終えられたのですね。", u"……おめでとうございます。"),
    Page(kJulien, u"少しだけ、私の話を聞いていただけますか。"),
    Page(kJulien, u"私には兄がおります。", u"家を背負う、立派な兄です。"),
    Page(kJulien, u"病弱な私は、兄の重荷でしかありませんでした。", u"だから、黙って家を出たのです。"),
    Page(kJulien, u"胸の病は、どの医者にも治せぬと言われました。"),
    Page(kJulien, u"それでも治す術を探して、", u"国じゅうを巡ってきました。"),
    Page(kJulien, u"……本当は、分かっていたのです。", u"探していたのは薬ではなく、", u"生きる理由だったと。"),
    Page(kJulien, u"姫君にお仕えして、それが見つかりました。"),
    Page(kJulien, u"料理をお出しすれば、喜んでくださる。", u"剣を振るえば、民が救われる。"),
    Page(kJulien, u"……ごほっ。失礼しました。"),
    Page(kJulien, u"姫君、心から感謝しております。"),
    Page(kJulien, u"私の命は、そう長くはありません。"),
    Page(kJulien, u"ですが、残された時間のすべてを、", u"姫君のために使いたいのです。"),
    Page(kJulien, u"姫君。私に、何をお望みですか。"),
    Figure1(kListens), Say(nullptr, nullptr), Face(kPrincessFace), Transition(0),
    Choose(u"scr/6270.txt(276)", u"剣を置いて、わたしと生きて", u"わたしを連れて逃げて", u"命の限り、技を極めて")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Page(kPrincess, u"剣を置いて、わたしと生きて"),
    Figure1(kSpeaks), Page(kJulien, u"……剣を、置く。"),
    Figure1(kSmiles),
    Page(kJulien, u"考えたこともありませんでした。"),
    Page(kJulien, u"剣のない私に、何が残るのでしょう。"),
    Page(kJulien, u"……いえ、一つありましたね。"),
    Figure1(kSpeaks), Page(kJulien, u"姫君が褒めてくださった、料理の腕が。"),
    Figure1(kEarnest),
    Page(kJulien, u"分かりました。今日から私は、", u"姫君の料理人です。"),
    Page(kJulien, u"一日でも長く、姫君の食卓を守りましょう。"),
    Goto(4),
    Label(2),
    Page(kPrincess, u"わたしを連れて逃げて"),
    Figure1(kSmiles),
    Page(kJulien, u"……姫君。それは、王冠を捨てるということです。"),
    Page(kJulien, u"……いえ。もう、お心は決まっているのですね。"),
    Page(kJulien, u"私も、同じ気持ちでした。"),
    Page(kJulien, u"残された時間を、あなたと二人で。"),
    Page(kJulien, u"参りましょう、姫君。", u"誰も私たちを知らない土地へ。"),
    Call(CourtCast::kDisappearanceEpilogue),
    Goto(4),
    Label(3),
    Page(kPrincess, u"命の限り、技を極めて"),
    Figure1(kSmiles),
    Page(kJulien, u"……はい。姫君ならそうおっしゃると思っていました。"),
    Page(kJulien, u"病に負けて剣を置くのは、私らしくありません。"),
    Page(kJulien, u"この命が尽きるまで、", u"姫君の騎士として剣を振るいましょう。"),
    Label(4),
    EndScene(),
};

constexpr Step kEndingA[] = {
    MarkSeen(184), Music(0, kMus<"02">),
    ClearScreen(), Backdrop(kPlain), Face(kKnightFace), TextWindow(),
    Page(kJulien, u"あれから私は、剣を置きました。"),
    ClearScreen(), Backdrop(kBac<"ia320000">), Transition(30), WaitPage(30),
    TextWindow(), Face(kCookFace),
    Page(kCook, u"ジュリアン、味見を頼む。", u"陛下のお好みはお前が一番よく知ってる。"),
    Face(nullptr),
    Page(kJulien, u"……少し、塩を控えましょう。", u"陛下は薄味がお好きですから。"),
    Face(kApprenticeFace),
    Page(kApprentice, u"すごいなあ。騎士様だった人が、", u"料理長より舌が利くなんて。"),
    Face(kCookFace),
    Page(kCook, u"こら、口より手を動かせ。"),
    Face(kApprenticeFace),
    Page(kApprentice, u"はーい！"),
    ClearScreen(), Backdrop(kBac<"ha330000">), Figure1(kSmiles), TextWindow(),
    Page(kJulien, u"陛下のお食事、今日も間に合いそうですね。"),
    Figure1(kListens), Face(kCookFace),
    Page(kCook, u"お前が来てから、陛下はよく召し上がるようになった。"),
    Figure1(kSmiles), Face(nullptr),
    Page(kJulien, u"それが、何よりの薬なのです。", u"陛下にとっても、私にとっても。"),
    Figure1(kListens), Face(kCookFace),
    Page(kCook, u"……顔色もいい。医者も首をかしげてたぞ。"),
    Figure1(kSmiles), Face(nullptr),
    Page(kJulien, u"ふふ。剣を置いて、", u"病まで逃げていったのかもしれません。"),
    Page(kJulien, u"さあ、お運びしましょう。", u"陛下がお待ちです。"),
    EndScene(),
};

constexpr Step kEndingB[] = {
    MarkSeen(185), Music(30, kMus<"02">), Call(kCoronation), FadeOutScene(),
    Music(30, kMus<"03">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)), Transition(0),
    Backdrop(kBac<"ha040000">), Wait(30, 30),
    TextWindow(), Face(kBandit1Face),
    Page(kBandit1, u"おい、荷物を置いていきな。", u"命までは取らねえよ。"),
    Face(kBandit2Face),
    Page(kBandit2, u"親分、こいつら金を持ってますぜ。"),
    Page(kBandit2, u"女子供ばかりだ、楽な仕事でさあ。"),
    Overlay(kBac<"hb000202">), Sound(kSnd<"030">),
    Page(kBandit2, u"ぐあっ！？　な、なんだ！？"),
    Face(kBandit1Face),
    Page(kBandit1, u"誰だ、てめえは！"),
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)), Transition(0),
    Figure1(kSmiles), TextWindow(),
    Page(kJulien, u"陛下の民に手出しはさせません。", u"……通りすがりの騎士です。"),
    Figure1(kListens), Face(kBandit1Face),
    Page(kBandit1, u"青白い顔しやがって。", u"一人で何ができる！"),
    Page(kBandit1, u"かかれ、やっちまえ！"),
    Figure1(kSmiles),
    Page(kJulien, u"……この剣は、陛下に捧げたもの。", u"最後の一振りまで、鈍りはしません。"),
    FadeOutScene(),
    Backdrop(kBac<"hb010000">), Face(kNarrationFace), TextWindow(),
    Page(kNarration, u"女王の戴冠の後も、騎士ジュリアンは旅を続け、", u"各地で民を守って剣を振るった。"),
    Page(kNarration, u"病は癒えぬまま、彼はある冬、", u"旅の空の下で静かに息を引き取ったという。"),
    Page(kNarration, u"その剣は王都に届けられ、", u"今も女王の玉座のそばに飾られている。"),
    EndScene(),
};
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene(u"Scr6270EndingLeadIn", kLeadIn),
    Scene(u"Scr62xxEndingA", kEndingA),
    Scene(u"Scr62xxEndingB", kEndingB),
};

} // namespace

std::span<const SceneDef> Knight30EndingScenes()
{
    return kScenes;
}

} // namespace GTav
