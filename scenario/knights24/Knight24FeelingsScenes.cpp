// Knight 24, Marcel, over tea with the princess: he admires the maid and
// the paintings of the room, owns that he once painted and says why a
// knight cannot be a painter; and, when her painting materials came first,
// the visit some days later in which he asks her to sit for him. The tea
// marks his return to painting at once and raises the affinities outside a
// replay (his own only inside his automatic story).
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off
constexpr int kMarcelUnit = 24;
// Passed to MutualAffinity together with kMarcelUnit and 700 when the tea closes. This file never
// writes it.
constexpr int kVarStoryActive24 = 12;
// Set to 1 as the tea's very first step, before the music or any choice, so every answer path
// leaves it at 1. The visit scene does not touch it.
constexpr int kVarPaintingResumed24 = 742;

// Backdrop shared by both scenes; each applies it right after Transition(0).
constexpr const char16_t* kOffice = kBac<"ha080000">;

// Marcel's figure by code on Figure2. The tea uses only codes ending in 30 or 31, and the visit
// only codes ending in 20 or 21.
template <int Code> inline constexpr Step kMar = FigureByCode<Cast::kMarcel, Code>(Layer::Figure2);
// The maid's figure on Figure1. During the visit she is set to 141, 41 or 441 before each of her
// lines and back to 40 before Marcel's next line. Marcel drops to 1020 while she speaks, so only
// the current speaker's figure changes.
template <int Code> inline constexpr Step kMaidAt = FigureByCode<Cast::kMaid, Code>(Layer::Figure1);

// Builds Marcel's voice asset from a scene and a line: scene 41 is the tea and 42 the visit, with
// line numbers restarting at 1 in each. For example, kMarV<42, 3> is his third voiced line of the
// visit.
template <int Scene, int Line> inline constexpr const char16_t* kMarV = kVce<"mar", 4351, Scene, Line>;
// The maid speaks only in the visit, so her voices are fixed to scene 42 and take just the line
// number, 1 to 9.
template <int Line> inline constexpr const char16_t* kMaiV = kVce<"mai", 4351, 42, Line>;

// Labels for both scenes, starting at 1. The tea uses Maid0 through Rewarded and the visit Sit0
// through Leave, so no label appears twice in one scene.
enum class Tea
{
    // Each group of three answer labels is followed by the label where they rejoin: Maid to
    // Pictures, Pictures to Painter, Painter to Knight and Knight to Close.
    Maid0 = 1, Maid1, Maid2, Pictures,
    Pictures0, Pictures1, Pictures2, Painter,
    Painter0, Painter1, Painter2, Knight,
    // Rewarded is never placed with Label in this file. It is handed to OutsideReplay along with
    // the affinity step.
    Knight0, Knight1, Knight2, Close, Rewarded,
    Sit0, Sit1, Sit2, Leave,
};

// Resets Marcel to figure 1030 and opens the prompt before each tea choice. The visit does the
// same inline with 1020.
constexpr auto kTeaChoice = Steps(kMar<1030>, ChoicePrompt());
// Shown as the princess's line when she picks the say-nothing option, in place of the option text.
constexpr const char16_t* kSilence = u"……";

// The tea runs four three-way choices in a row. In each, the first two answers end with a Goto to
// the next meeting label, and the third simply runs into it, so moving a label would change the
// flow. After Close, the affinity step runs through OutsideReplay with the Rewarded label, and
// then the scene ends.
constexpr auto kScr4351SimulatedTrueFeelings = Steps(
    SetVar(kVarPaintingResumed24, 1),
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kOffice), kMar<1031>, Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    VoicePage(kMarcel, (kMarV<41, 1>), u"いい香りのお茶ですね。", u"侍女殿が淹れてくださったのですか？"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<41, 2>), u"気が利いて、笑顔が愛らしくて、", u"お茶まで美味しい。", u"あのような方が家にいてくれたら、と思いますよ。"),
    kTeaChoice,
    Choose(u"scr/4351.txt(1341)", u"侍女はあげないわよ", u"そのうち見つかるわよ", u"お母様のお加減はどう？"),
    Branch(Tea::Maid0, Tea::Maid1, Tea::Maid2),
    Goto(Tea::Pictures),
    Label(Tea::Maid0),
    Page(kPrincess, u"侍女はあげないわよ"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<41, 3>), u"ははは、これは残念。", u"姫君の宝物を奪うつもりはありませんよ。"),
    Goto(Tea::Pictures),
    Label(Tea::Maid1),
    Page(kPrincess, u"そのうち見つかるわよ"),
    kMar<1231>,
    VoicePage(kMarcel, (kMarV<41, 4>), u"そうでしょうか。", u"私のような風来坊のところに", u"来てくれる人がいるかどうか。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<41, 5>), u"まあ、気長に待つといたしましょう。"),
    Goto(Tea::Pictures),
    Label(Tea::Maid2),
    Page(kPrincess, u"お母様のお加減はどう？"),
    kMar<1431>,
    VoicePage(kMarcel, (kMarV<41, 6>), u"……覚えていてくださったのですか。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<41, 7>), u"相変わらずです。", u"よくもならず、悪くもならず。"),
    VoicePage(kMarcel, (kMarV<41, 8>), u"家のことを任せられる人がいれば、", u"母も少しは楽になるのですが。"),
    Label(Tea::Pictures),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<41, 9>), u"それにしても、この部屋の絵は見事ですね。"),
    VoicePage(kMarcel, (kMarV<41, 10>), u"あの窓辺の婦人の絵。", u"光の置き方が実にやわらかい。"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<41, 11>), u"毎日ここで、あれを眺めながら", u"お仕事をなさるとは、うらやましい。"),
    kTeaChoice,
    Choose(u"scr/4351.txt(1448)", u"絵はあげないわよ", u"貸すだけならいいわ", u"このごろ絵の話ばかりね"),
    Branch(Tea::Pictures0, Tea::Pictures1, Tea::Pictures2),
    Goto(Tea::Painter),
    Label(Tea::Pictures0),
    Page(kPrincess, u"絵はあげないわよ"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<41, 12>), u"侍女殿に続いて、絵まで。", u"今日は断られてばかりですね。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<41, 13>), u"ご安心を。", u"見せていただくだけで十分です。"),
    Goto(Tea::Painter),
    Label(Tea::Pictures1),
    Page(kPrincess, u"貸すだけならいいわ"),
    kMar<1231>,
    VoicePage(kMarcel, (kMarV<41, 14>), u"お気持ちだけいただいておきます。", u"私の借家の壁には、もったいない。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<41, 15>), u"この絵は、この部屋の光の中にあってこそ", u"美しいのですから。"),
    Goto(Tea::Painter),
    Label(Tea::Pictures2),
    Page(kPrincess, u"このごろ絵の話ばかりね"),
    kMar<1431>,
    VoicePage(kMarcel, (kMarV<41, 16>), u"……そうでしたか？", u"自分では気づきませんでした。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<41, 17>), u"いや、気づかないふりを", u"していただけかもしれません。"),
    Label(Tea::Painter),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<41, 18>), u"実を言うと、私も昔は", u"絵を描いていたのです。"),
    VoicePage(kMarcel, (kMarV<41, 19>), u"旅をしながら、町から町へ。", u"似顔絵や看板を描いて暮らしていました。"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<41, 20>), u"貧乏でしたが、楽しかった。", u"絵の具の匂いをかぐと、", u"今でもあの頃を思い出します。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<41, 21>), u"……つまらない昔話ですね。"),
    kTeaChoice,
    Choose(u"scr/4351.txt(1570)", u"もう描かないの？", u"描きたいなら描けばいいのに", u"（何も言わない）"),
    Branch(Tea::Painter0, Tea::Painter1, Tea::Painter2),
    Goto(Tea::Knight),
    Label(Tea::Painter0),
    Page(kPrincess, u"もう描かないの？"),
    kMar<1231>,
    VoicePage(kMarcel, (kMarV<41, 22>), u"ええ。筆は旅の終わりに置いてきました。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<41, 23>), u"今の私が握るのは、", u"この剣だけです。"),
    Goto(Tea::Knight),
    Label(Tea::Painter1),
    Page(kPrincess, u"描きたいなら描けばいいのに"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<41, 24>), u"姫君らしい、まっすぐなお言葉だ。"),
    kMar<1431>,
    VoicePage(kMarcel, (kMarV<41, 25>), u"ですが、そう簡単には", u"いかないのですよ。"),
    Goto(Tea::Knight),
    Label(Tea::Painter2),
    Page(kPrincess, kSilence),
    kMar<1431>,
    VoicePage(kMarcel, (kMarV<41, 26>), u"……黙って聞いてくださるのですね。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<41, 27>), u"ありがとうございます。", u"では、もう少しだけ。"),
    Label(Tea::Knight),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<41, 28>), u"騎士は、主君を守るために", u"前を向いていなければなりません。"),
    VoicePage(kMarcel, (kMarV<41, 29>), u"絵描きは、描くもののために", u"立ち止まって見つめなければならない。"),
    kMar<1431>,
    VoicePage(kMarcel, (kMarV<41, 30>), u"見とれている間に主君を失ったら、", u"騎士は終わりです。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<41, 31>), u"それに、絵では母の薬代も払えない。", u"騎士の俸給があってこそ、", u"母を医者に診せられるのです。"),
    VoicePage(kMarcel, (kMarV<41, 32>), u"だから私は、騎士になるしか", u"なかったのですよ。"),
    kTeaChoice,
    Choose(u"scr/4351.txt(1718)", u"わたしも同じよ", u"画材があっても描かないの？", u"（何も言わない）"),
    Branch(Tea::Knight0, Tea::Knight1, Tea::Knight2),
    Goto(Tea::Close),
    Label(Tea::Knight0),
    Page(kPrincess, u"わたしも同じよ"),
    kMar<1231>,
    VoicePage(kMarcel, (kMarV<41, 33>), u"姫君も？"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<41, 34>), u"……ああ、そうですね。", u"あなたも、王女になるしかなかった方だ。"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<41, 35>), u"似た者同士というわけですか。", u"少し、気が楽になりました。"),
    Goto(Tea::Close),
    Label(Tea::Knight1),
    Page(kPrincess, u"画材があっても描かないの？"),
    kMar<1231>,
    VoicePage(kMarcel, (kMarV<41, 36>), u"画材があれば、ですか。"),
    kMar<1031>,
    VoicePage(kMarcel, (kMarV<41, 37>), u"……どうでしょう。", u"本当のことを言えば、", u"毎晩のように描く夢を見るのです。"),
    VoicePage(kMarcel, (kMarV<41, 38>), u"手もとに筆があったら、", u"きっと我慢できないでしょうね。"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<41, 39>), u"ですから、誰も私に画材など", u"贈らないでほしいものです。"),
    Goto(Tea::Close),
    Label(Tea::Knight2),
    Page(kPrincess, kSilence),
    kMar<1431>,
    VoicePage(kMarcel, (kMarV<41, 40>), u"……しんみりさせてしまいましたね。"),
    kMar<1131>,
    VoicePage(kMarcel, (kMarV<41, 41>), u"お茶のお代わりをいただきましょう。", u"侍女殿のお茶は、湿っぽい話に", u"よく合いますから。"),
    Label(Tea::Close),
    OutsideReplay(Tea::Rewarded, MutualAffinity(kMarcelUnit, kVarStoryActive24, 700)),
    EndScene()
);

// The visit shows two narration pages, then the office with Marcel and the maid, and one choice.
// Here the step after Branch is also Goto(Tea::Leave), and Sit2 runs into Leave. So every route
// ends the same way: Marcel is cleared from Figure2, a sound plays, and the maid speaks her two
// closing lines. The scene sets no variable and grants no affinity.
constexpr auto kScr4351SimulatedFeelingsPlus2 = Steps(
    Face(kNarrationFace),
    Page(kNarration, u"数日後、マルセルが", u"執務中の姫のもとを訪れた。"),
    Page(kNarration, u"その指先には、落としきれない", u"絵の具の色が残っていた。"),
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kOffice), kMar<1020>, kMaidAt<40>, Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    kMar<1021>,
    VoicePage(kMarcel, (kMarV<42, 1>), u"お仕事中に失礼いたします、姫君。"),
    kMar<1121>,
    VoicePage(kMarcel, (kMarV<42, 2>), u"先日は、見事な画材を", u"ありがとうございました。"),
    kMar<1020>, kMaidAt<141>,
    VoicePage(kMaid, (kMaiV<1>), u"まあ、マルセル様。", u"その指、絵の具だらけではありませんか。"),
    kMaidAt<40>, kMar<1221>,
    VoicePage(kMarcel, (kMarV<42, 3>), u"ああ、これは……。", u"洗っても落ちなかったのです。"),
    kMar<1021>,
    VoicePage(kMarcel, (kMarV<42, 4>), u"ほんの少し、試してみるだけの", u"つもりだったのですが。"),
    kMar<1020>, kMaidAt<41>,
    VoicePage(kMaid, (kMaiV<2>), u"試すだけで、一晩中ですか？", u"目の下にくまができていますわ。"),
    kMaidAt<40>, kMar<1121>,
    VoicePage(kMarcel, (kMarV<42, 5>), u"侍女殿には隠し事ができませんね。"),
    kMar<1021>,
    VoicePage(kMarcel, (kMarV<42, 6>), u"一度筆を取ったら、もう止まらなかった。", u"描けば描くほど、", u"もっと描きたくなるのです。"),
    kMar<1020>, kMaidAt<441>,
    VoicePage(kMaid, (kMaiV<3>), u"それで、今日は", u"そのご報告にいらしたのですか？"),
    kMaidAt<40>, kMar<1421>,
    VoicePage(kMarcel, (kMarV<42, 7>), u"いいえ、お願いにまいりました。"),
    kMar<1020>, kMaidAt<141>,
    VoicePage(kMaid, (kMaiV<4>), u"お願い、でございますか？"),
    kMaidAt<40>, kMar<1021>,
    VoicePage(kMarcel, (kMarV<42, 8>), u"姫君。あなたを描かせていただけませんか。", u"あの画材で最初に描くのは、", u"あなたしかいないと決めていたのです。"),
    kMar<1020>, ChoicePrompt(),
    Choose(u"scr/4351.txt(2057)", u"いいわ、描いて", u"そのつもりで贈ったんじゃないわ", u"わたしに何をしてほしいの？"),
    Branch(Tea::Sit0, Tea::Sit1, Tea::Sit2),
    Goto(Tea::Leave),
    Label(Tea::Sit0),
    Page(kPrincess, u"いいわ、描いて"),
    kMaidAt<141>,
    VoicePage(kMaid, (kMaiV<5>), u"まあ、姫様の肖像画！", u"素敵ですわ。"),
    kMaidAt<40>, kMar<1121>,
    VoicePage(kMarcel, (kMarV<42, 9>), u"ありがとうございます、姫君！"),
    kMar<1021>,
    VoicePage(kMarcel, (kMarV<42, 10>), u"では、お務めの合間に", u"少しずつお時間をいただきます。"),
    VoicePage(kMarcel, (kMarV<42, 11>), u"場所はお庭がいいでしょう。", u"光がいちばん美しい。"),
    kMar<1121>,
    VoicePage(kMarcel, (kMarV<42, 12>), u"さっそく支度をしてまいります。"),
    VoicePage(kMarcel, (kMarV<42, 13>), u"ああ、楽しみだ。", u"こんなに胸が躍るのは、何年ぶりでしょう。"),
    Goto(Tea::Leave),
    Label(Tea::Sit1),
    Page(kPrincess, u"そのつもりで贈ったんじゃないわ"),
    kMar<1221>,
    VoicePage(kMarcel, (kMarV<42, 14>), u"……そうでしょうとも。", u"図々しいお願いでした。"),
    kMar<1021>,
    VoicePage(kMarcel, (kMarV<42, 15>), u"ですが、どうしても諦めきれないのです。"),
    kMar<1020>, kMaidAt<441>,
    VoicePage(kMaid, (kMaiV<6>), u"姫様、よろしいではありませんか。", u"描いていただいたら。"),
    kMaidAt<40>, kMar<1121>,
    VoicePage(kMarcel, (kMarV<42, 16>), u"侍女殿、なんと心強い。"),
    kMar<1021>,
    VoicePage(kMarcel, (kMarV<42, 17>), u"姫君、お時間は取らせません。", u"お務めの合間に、少しだけ。"),
    VoicePage(kMarcel, (kMarV<42, 18>), u"……よろしいのですね？", u"ありがとうございます。"),
    kMar<1121>,
    VoicePage(kMarcel, (kMarV<42, 19>), u"では、支度をしてまいります。"),
    Goto(Tea::Leave),
    Label(Tea::Sit2),
    Page(kPrincess, u"わたしに何をしてほしいの？"),
    kMar<1021>,
    VoicePage(kMarcel, (kMarV<42, 20>), u"何も。ただ、座っていてくだされば。"),
    VoicePage(kMarcel, (kMarV<42, 21>), u"笑っても、怒っても、", u"退屈そうにしていてもかまいません。"),
    kMar<1020>, kMaidAt<141>,
    VoicePage(kMaid, (kMaiV<7>), u"退屈そうな姫様の肖像画なんて、", u"わたくしは困りますわ。"),
    kMaidAt<40>, kMar<1121>,
    VoicePage(kMarcel, (kMarV<42, 22>), u"ははは、それもそうだ。"),
    kMar<1021>,
    VoicePage(kMarcel, (kMarV<42, 23>), u"では、退屈させないように、", u"私がおしゃべりのお相手もいたしましょう。"),
    kMar<1121>,
    VoicePage(kMarcel, (kMarV<42, 24>), u"さっそく支度をしてまいります。"),
    Label(Tea::Leave),
    ClearLayer(Layer::Figure2), Sound(kSnd<"012">), Wait(20, 30),
    kMaidAt<141>,
    VoicePage(kMaid, (kMaiV<8>), u"あんなに嬉しそうなマルセル様、", u"初めて見ましたわ。"),
    kMaidAt<41>,
    VoicePage(kMaid, (kMaiV<9>), u"姫様、肖像画の日には", u"いちばんのドレスをご用意いたしますね。"),
    EndScene()
);

// Both scenes are exposed, the tea first. Neither calls the other, so each is reached only through
// this list.
constexpr SceneDef kScenes[] = {
    Scene<kScr4351SimulatedTrueFeelings>(u"Scr4351SimulatedTrueFeelings"),
    Scene<kScr4351SimulatedFeelingsPlus2>(u"Scr4351SimulatedFeelingsPlus2"),
};
// clang-format on

} // namespace

// Returns a span over the static two-element array, valid for the program's lifetime.
std::span<const SceneDef> Knight24FeelingsScenes()
{
    return kScenes;
}

} // namespace GTav
