// Knight 24, Marcel: the painting materials the princess gives him (the
// maid's proposal in his automatic story, the gift itself early or late in
// his story) and the three plain summons, the last of which asks whether he
// still paints. The maid's proposal hands the princess's answer back to the
// caller; the summons raise her affinity toward him.
#include "cast/Cast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr int kMarcelUnit = 24;

// Jump labels for the scenes below; their values count up from Agree = 1 to Rewarded = 8. Agree,
// Decline and Give steer the maid's proposal. Branch sends the first answer to Agree, whose line
// falls through into Give, and the second answer to Decline. The Goto after Branch lands on Give
// and skips the princess's line. Answer0 to Answer2 and Close serve the three summons, and
// Rewarded is the point that the affinity step is skipped to in a replay.
enum class Gift { Agree = 1, Decline, Give, Answer0, Answer1, Answer2, Close, Rewarded };

// Shared lead-in to each summons menu: Marcel is posed with figure code 1030 on the Figure2 layer
// before the choice prompt opens. The maid's proposal builds its own prompt with her figure code
// 30 instead.
constexpr auto kMarcelChooses = Steps(FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2), ChoicePrompt());

// ---------------------------------------------------------------- the maid's proposal

constexpr auto kScr4353AutoStoryPiece1 = Steps(
    Music(0, kMus<"10">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 31>(Layer::Figure2), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、少しよろしいでしょうか。", u"今日、城に出入りの行商人が参りまして。"),
    Speaks<Cast::kMaid, 13>(Layer::Figure2, u"珍しい画材を持っておりましたの。", u"遠い国の絵の具に、上等な筆がひと揃い。", u"わたくし、思わず見入ってしまいましたわ。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure2, u"それで思い出したのです。", u"マルセル様が、以前は絵を描いて", u"いらしたというお話を。"),
    Speaks<Cast::kMaid, 73>(Layer::Figure2, u"あの方、お庭の花や回廊の絵を", u"それは寂しそうな目でご覧になるのです。", u"本当は、まだ描きたいのではないかしら。"),
    Speaks<Cast::kMaid, 13>(Layer::Figure2, u"いかがでしょう、姫様。", u"あの画材を買い求めて、", u"マルセル様に贈ってさしあげては？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), ChoicePrompt(),
    Choose(nullptr, u"いい考えね", u"そこまでしなくていいわ").IntoTrace(CGTavScr::kSceneChoice),
    Branch(Gift::Agree, Gift::Decline),
    Goto(Gift::Give),
    Label(Gift::Agree),
    Speaks<Cast::kPrincess>(u"いい考えね"),
    Label(Gift::Give),
    Speaks<Cast::kMaid, 13>(Layer::Figure2, u"では、さっそく行商人を呼び止めてまいります。", u"マルセル様、きっとお喜びになりますわ。"),
    FadeOutScene(),
    Sound(kSnd<"068">),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"侍女は行商人から画材をひと揃い買い求め、", u"姫からの贈り物として", u"マルセルのもとへ届けた。"),
    FadeOutScene(),
    Return(),
    Label(Gift::Decline),
    Speaks<Cast::kPrincess>(u"そこまでしなくていいわ"),
    Speaks<Cast::kMaid, 3>(Layer::Figure2, u"……さようでございますか。", u"差し出がましいことを申しました。"),
    Speaks<Cast::kMaid>(u"そうですわね。騎士様に絵の具を贈るなんて、", u"おかしな話かもしれません。", u"今のお話は、お忘れくださいませ。"),
    EndScene()
);

// ---------------------------------------------------------------- the gift

constexpr auto kScr4353GiftArtSupplies = Steps(
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 15, 1>(), u"姫君、これは……画材ですか？", u"こんなに上等な絵の具を、私に？"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 15, 2>(), u"……参りましたね。", u"どうお礼を申し上げればいいのか、", u"言葉が見つかりません。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 15, 3>(), u"この青は、海の向こうの石から作るものです。", u"旅の絵描きには、一生手の届かない色でした。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 15, 4>(), u"騎士に絵の具など要らない。", u"そう自分に言い聞かせてきましたが……。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 15, 5>(), u"筆を手に取っただけで、", u"こんなに指が震えるとは思いませんでした。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 15, 6>(), u"姫君、ひとつお願いがあります。", u"最初の一枚は、あなたを描かせてください。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 15, 7>(), u"この絵の具に見合う題材は、", u"この城にひとりしかいませんから。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 15, 8>(), u"さっそく支度をしてまいります。", u"それでは、失礼いたします。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"012">), Wait(20, 30),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha150000">), FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 15, 9>(), u"……母さん。", u"私はまた、絵が描けるようですよ。"),
    EndScene()
);

// The other form of the gift: one linear run with no choice, branch, variable or affinity step,
// ending in EndScene. Marcel's voice lines go from 4353/11/1 to 8 in order. His pose on Figure2 is
// reset before most lines, among codes 1031, 1231, 1431 and 1131. Unlike the art-supplies scene,
// it keeps one backdrop throughout.
constexpr auto kScr4353GiftPaintingTools1 = Steps(
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 11, 1>(), u"私に贈り物ですか、姫君？", u"開けてもよろしいので？"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 11, 2>(), u"……絵の具と筆、ですか。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 11, 3>(), u"どなたかから、私の昔の話を", u"お聞きになったのですね。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 11, 4>(), u"ありがたく頂戴します。", u"ですが、今の私は騎士です。", u"絵筆を握る資格はありません。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 11, 5>(), u"ああ、そんなお顔をなさらないで。", u"お気持ちは、本当に嬉しいのです。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 11, 6>(), u"この画材は、大切にしまっておきます。", u"いつか、もう一度描きたくなる日まで。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 11, 7>(), u"その日が来たら、", u"最初にお見せするのは姫君ですよ。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4353, 11, 8>(), u"それでは、失礼いたします。", u"今夜は、箱を開けて眺めるだけにしておきましょう。"),
    EndScene()
);

// ---------------------------------------------------------------- the summons

// The first two summons test the replay switch as the caller left it.
constexpr auto kSummonReward = Steps(IfReplay(Gift::Rewarded), AddAffinity(1, kMarcelUnit, 500), Label(Gift::Rewarded));

// First summons. Branch maps the three options to Answer0 to Answer2; if it takes none, the Goto
// goes straight to Close. Picking the second option, for example, plays the princess's line, sets
// pose 1231, plays voice 4351/81/8 and jumps to Close. The third answer needs no Goto because
// Close follows it directly. kSummonReward then adds 500 with AddAffinity(1, kMarcelUnit, 500),
// unless the replay switch sends it to Rewarded.
constexpr auto kScr4351Summon1 = Steps(
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 81, 1>(), u"お呼びでしょうか、姫君。", u"マルセル、ただいま参りました。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 81, 2>(), u"ちょうど、姫君のことを考えていたところです。", u"お呼びがかかるとは、気が合いますね。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 81, 3>(), u"今日の空は、薄い青に", u"少しだけ白を混ぜたような色です。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 81, 4>(), u"ああいう空の日は、", u"何もかもが美しく見えるものです。"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 81, 5>(), u"いえ、空のせいではありませんね。", u"目の前に姫君がいらっしゃるからだ。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 81, 6>(), u"美しいものを見ていると、", u"人は自分まで少し美しくなった気がする。", u"私が姫君のそばにいたい理由です。"),
    kMarcelChooses,
    Choose(u"scr/4351.txt(4132)", u"面白い言い方をするのね", u"うぬぼれ屋さんね", u"よく分からないわ"),
    Branch(Gift::Answer0, Gift::Answer1, Gift::Answer2),
    Goto(Gift::Close),
    Label(Gift::Answer0),
    Speaks<Cast::kPrincess>(u"面白い言い方をするのね"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 81, 7>(), u"お気に召しましたか。", u"では、次はもっと面白い言い方を考えておきます。"),
    Goto(Gift::Close),
    Label(Gift::Answer1),
    Speaks<Cast::kPrincess>(u"うぬぼれ屋さんね"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 81, 8>(), u"これは手厳しい。", u"ですが、否定はいたしません。"),
    Goto(Gift::Close),
    Label(Gift::Answer2),
    Speaks<Cast::kPrincess>(u"よく分からないわ"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 81, 9>(), u"分からなくて結構です。", u"姫君は、そのままでいてくださればいい。"),
    Label(Gift::Close),
    EndScene(),
    kSummonReward
);

// Second summons, built like the first, with voice set 82. Here kSummonReward sits between Close
// and EndScene, so every answer path, and the fallthrough after Branch, reaches it. The third
// option has the longest reply, voices 82/8 to 82/11, with two pose changes.
constexpr auto kScr4351Summon2 = Steps(
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 82, 1>(), u"姫君、お呼びと聞いて", u"飛んでまいりました。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 82, 2>(), u"今日はよい天気ですね。", u"こんな日に城にこもっているのは", u"もったいないと思いませんか？"),
    kMarcelChooses,
    Choose(u"scr/4351.txt(4273)", u"わたしも出かけたいわ", u"忙しいのに来てくれてありがとう", u"今から出かけましょう"),
    Branch(Gift::Answer0, Gift::Answer1, Gift::Answer2),
    Goto(Gift::Close),
    Label(Gift::Answer0),
    Speaks<Cast::kPrincess>(u"わたしも出かけたいわ"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 82, 3>(), u"そうでしょう。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 82, 4>(), u"ですが、姫君にはお務めがある。", u"せめて窓を開けて、風を入れましょう。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 82, 5>(), u"外の景色は、私があとで", u"絵にしてお持ちしますよ。"),
    Goto(Gift::Close),
    Label(Gift::Answer1),
    Speaks<Cast::kPrincess>(u"忙しいのに来てくれてありがとう"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 82, 6>(), u"忙しい？　私がですか？"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 82, 7>(), u"姫君のお呼びより大事な用など、", u"この世にありませんよ。"),
    Goto(Gift::Close),
    Label(Gift::Answer2),
    Speaks<Cast::kPrincess>(u"今から出かけましょう"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 82, 8>(), u"今から、ですか？"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 82, 9>(), u"それは魅力的なお誘いですが、", u"摂政殿に叱られるのは私ですからね。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 82, 10>(), u"お務めが終わったら、", u"庭を少し歩きましょう。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 82, 11>(), u"それくらいなら、", u"摂政殿も目をつぶってくださるでしょう。"),
    Label(Gift::Close),
    kSummonReward,
    EndScene()
);

// Third summons, whose last option asks whether he still paints. Instead of kSummonReward it ends
// with OutsideReplay(Rewarded, ...), which carries two AddAffinity steps of 700 each: one with
// arguments (1, kMarcelUnit) and one with (kMarcelUnit, 1). The first two summons add 500, and
// only in the (1, kMarcelUnit) order.
constexpr auto kScr4351StillPainting = Steps(
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 83, 1>(), u"お呼びでしょうか、姫君。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 83, 2>(), u"あの肖像画はいかがです？", u"お部屋に飾っていただけたと聞いて、", u"ほっとしました。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 83, 3>(), u"……姫君とこうしてお話しするのも、", u"あと何度あるでしょうね。", u"試練の終わりも、もうすぐです。"),
    kMarcelChooses,
    Choose(u"scr/4351.txt(4407)", u"わたしもこの日を待っていたわ", u"あなたのことが分からないわ", u"まだ絵を描いているの？"),
    Branch(Gift::Answer0, Gift::Answer1, Gift::Answer2),
    Goto(Gift::Close),
    Label(Gift::Answer0),
    Speaks<Cast::kPrincess>(u"わたしもこの日を待っていたわ"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 83, 4>(), u"姫君も、ですか。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 83, 5>(), u"そう言っていただけるなら、", u"私がこの城に来た甲斐がありました。"),
    Goto(Gift::Close),
    Label(Gift::Answer1),
    Speaks<Cast::kPrincess>(u"あなたのことが分からないわ"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 83, 6>(), u"分からない、ですか。", u"私にも、自分がよく分からないのです。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 83, 7>(), u"騎士なのか、絵描きなのか。", u"答えは、試練の終わりまでに出しますよ。"),
    Goto(Gift::Close),
    Label(Gift::Answer2),
    Speaks<Cast::kPrincess>(u"まだ絵を描いているの？"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 83, 8>(), u"ええ、毎晩少しずつ。", u"手が許してくれる間だけですが。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 83, 9>(), u"描くのは、いつも同じ人です。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 83, 10>(), u"……誰だか、お聞きにならないでください。", u"答えたら、騎士でいられなくなりそうだ。"),
    Label(Gift::Close),
    EndScene(),
    OutsideReplay(Gift::Rewarded, AddAffinity(1, kMarcelUnit, 700), AddAffinity(kMarcelUnit, 1, 700))
);

// Registers the six scenes of this file, each pairing a step sequence with its name string. The
// order here is the order that the span returned below exposes. A scene added above is reachable
// through Knight24GiftScenes only once it is listed here.
constexpr SceneDef kScenes[] = {
    Scene<kScr4353AutoStoryPiece1>(u"Scr4353AutoStoryPiece1"),
    Scene<kScr4353GiftArtSupplies>(u"Scr4353GiftArtSupplies"),
    Scene<kScr4353GiftPaintingTools1>(u"Scr4353GiftPaintingTools1"),
    Scene<kScr4351Summon1>(u"Scr4351Summon1"),
    Scene<kScr4351Summon2>(u"Scr4351Summon2"),
    Scene<kScr4351StillPainting>(u"Scr4351StillPainting"),
};
// clang-format on

} // namespace

// Returns a view of kScenes. The array has static storage duration, so the span stays valid for
// the whole run, and its size of six comes from the array type.
std::span<const SceneDef> Knight24GiftScenes()
{
    return kScenes;
}

} // namespace GTav
