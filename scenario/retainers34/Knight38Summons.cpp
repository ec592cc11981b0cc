// Knight 38's summons (the castle's stairs, his fall from a horse, the rainy
// day) and his training with knights 21, 29, 32 and 39. The second and third
// summons raise the princess's affinity outside a replay, whatever she
// answered; the first and the trainings change nothing.
#include "cast/Cast.h"
#include "cast/Knights21Cast.h"
#include "cast/Knights28Cast.h"
#include "scenario/retainers34/Knight38Stage.h"

namespace GTav
{

namespace
{

using namespace Knight38Stage;

// clang-format off
enum class Summon1 { Drink = 1, Sorry, Smaller, Close };
// clang-format on
constexpr const char16_t* kDrink = u"何か飲み物を用意させるわ";
// The same pointer is used twice. Choose shows it as the second option, and the Sorry branch has
// the princess speak it, so editing this one constant changes both the menu entry and her spoken
// line. Choose's options and Branch's labels pair up by position, so picking the second option
// lands on Summon1::Sorry.
constexpr const char16_t* kSorry = u"呼びつけてごめんなさい";
// Third option of the first summons, paired by position with Summon1::Smaller. That branch is the
// last before Summon1::Close, so it reaches Close by falling through rather than by a Goto, as the
// other two answers do. No step after Close changes any state.
constexpr const char16_t* kSmaller = u"お城を小さくしましょうか";

// clang-format off
constexpr auto kSummon1 = Steps(
    Music(0, kMus<"08">), ClearScreen(), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), Wait(20, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"姫様、お呼びですかな。", u"いやはや、この城の階段は堪えますな。"),
    Speaks<Cast::kCedric>(u"年寄りには、城の広さがこたえます。", u"ここまで来るだけで一苦労ですわい。"),
    ChoicePrompt(FigureByCode<Cast::kCedric, 1030>(Layer::Figure2)),
    Choose(u"scr/7051.txt(166)", kDrink, kSorry, kSmaller),
    Branch(Summon1::Drink, Summon1::Sorry, Summon1::Smaller), Goto(Summon1::Close),
    Label(Summon1::Drink), Speaks<Cast::kPrincess>(kDrink),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"おお、これはかたじけない。"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"では、熱い茶を一杯。"),
    Speaks<Cast::kCedric>(u"……ふう、生き返りますな。"),
    Speaks<Cast::kCedric>(u"城の茶は、やはり格別ですわい。"),
    Goto(Summon1::Close),
    Label(Summon1::Sorry), Speaks<Cast::kPrincess>(kSorry),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"いやいや、姫様が謝ることはありませぬ。"),
    Speaks<Cast::kCedric>(u"呼ばれれば、どこへでも参ります。"),
    Speaks<Cast::kCedric>(u"それが、騎士の務めでございますからな。"),
    Goto(Summon1::Close),
    Label(Summon1::Smaller), Speaks<Cast::kPrincess>(kSmaller),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"はっはっは！", u"城を小さく、とは。"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"昔、同じことを申された王が", u"おられましてな。"),
    Speaks<Cast::kCedric>(u"先々代の王でございます。", u"足を悪くされて、階段が嫌だと。"),
    Speaks<Cast::kCedric>(u"ついには、玉座の間を", u"一階に移してしまわれた。"),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"家臣たちは大騒ぎでしたぞ。"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"姫様は、どうかそのような真似は", u"なさいませぬよう。"),
    Label(Summon1::Close),
    EndScene());

// Labels for the second summons. The first three are the jump targets of the three answers, and
// Close is where they meet. Replayed sits right after AddAffinity, so IfReplay can jump over the
// gain. A first playing therefore adds the same affinity whichever answer was chosen, and a replay
// adds none.
enum class Summon2 { Rude = 1, OwnFault, Odd, Close, Replayed };
// clang-format on
constexpr const char16_t* kRude = u"英雄を叱るなんて失礼ね";
// Second option of the second summons. It is shown in the menu and is also spoken by the princess
// under Summon2::OwnFault. That reply ends with Goto(Summon2::Close), like the first one, so every
// answer reaches the IfReplay check.
constexpr const char16_t* kOwnFault = u"それはあなたが悪いわ";
// Third option. The Odd branch is placed last, just before Summon2::Close, so it needs no Goto and
// falls straight into the replay check and the affinity step.
constexpr const char16_t* kOdd = u"その人、ちょっと変わってるわね";

// clang-format off
constexpr auto kSummon2 = Steps(
    Music(0, kMus<"08">), ClearScreen(), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), Wait(20, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"姫様、聞いてくだされ。"),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"はっはっは。", u"また、落馬してしまいましてな。"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"それを見ておった若い騎士に、", u"えらく叱られましたわい。"),
    Speaks<Cast::kCedric>(u"英雄ともあろう方が、情けない、と。"),
    ChoicePrompt(FigureByCode<Cast::kCedric, 1030>(Layer::Figure2)),
    Choose(u"scr/7051.txt(423)", kRude, kOwnFault, kOdd),
    Branch(Summon2::Rude, Summon2::OwnFault, Summon2::Odd), Goto(Summon2::Close),
    Label(Summon2::Rude), Speaks<Cast::kPrincess>(kRude),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"いやいや、あの若者の言うことも", u"もっともで。"),
    Speaks<Cast::kCedric>(u"英雄などと呼ばれても、", u"馬ひとつ満足に乗れぬのですからな。"),
    Speaks<Cast::kCedric>(u"……しかし、姫様に", u"かばっていただけるとは。"),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"嬉しゅうございますな。", u"この老いぼれも、", u"まだまだ捨てたものではありませぬ。"),
    Goto(Summon2::Close),
    Label(Summon2::OwnFault), Speaks<Cast::kPrincess>(kOwnFault),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"はっはっは！", u"これは手厳しい。"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"姫様の申される通りですな。", u"次こそは、落ちぬよう気をつけますわい。"),
    Speaks<Cast::kCedric>(u"……とは申せ、", u"馬のほうも、どうやらわしを", u"嫌っておるようでしてな。"),
    Goto(Summon2::Close),
    Label(Summon2::Odd), Speaks<Cast::kPrincess>(kOdd),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"変わっておる、とは？"),
    Speaks<Cast::kCedric>(u"ほう……落馬した年寄りを、わざわざ", u"叱りに来るのは、確かに妙ですな。"),
    Speaks<Cast::kCedric>(u"もしや、わしを心配して", u"くれたのかもしれませぬ。", u"今度、礼を言うておきましょう。"),
    Label(Summon2::Close),
    IfReplay(Summon2::Replayed), AddAffinity(1, 38, 500), Label(Summon2::Replayed),
    EndScene());

// Labels for the third summons, laid out as in the second: three answer targets, Close where they
// meet, and Replayed just past AddAffinity(1, 38, 500) so that a replay skips the gain. The third
// answer's label is Training while its text constant is kNotTrained. Branch pairs them only by
// position, so the names need not match.
enum class Summon3 { Sunny = 1, Rheumatism, Training, Close, Replayed };
// clang-format on
constexpr const char16_t* kSunny = u"早く晴れるといいわね";
// Second option of the third summons. Choosing it leads to Summon3::Rheumatism, where the princess
// speaks this same text. Like the Sunny reply, that branch ends with Goto(Summon3::Close).
constexpr const char16_t* kRheumatism = u"リウマチは大丈夫？";
// Third option, mapped to Summon3::Training. Its reply falls through into Summon3::Close and then
// the replay check, so all three answers lead to the same affinity change.
constexpr const char16_t* kNotTrained = u"鍛え方が足りないのよ";

// clang-format off
constexpr auto kSummon3 = Steps(
    Music(0, kMus<"08">), ClearScreen(), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), Wait(20, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"姫様、今日は雨ですな。"),
    Speaks<Cast::kCedric>(u"雨の日は、古傷が疼きましてな。"),
    Speaks<Cast::kCedric>(u"膝も腰も、言うことを聞きませぬ。"),
    Speaks<Cast::kCedric>(u"年は取りたくないものですわい。"),
    ChoicePrompt(FigureByCode<Cast::kCedric, 1030>(Layer::Figure2)),
    Choose(u"scr/7051.txt(595)", kSunny, kRheumatism, kNotTrained),
    Branch(Summon3::Sunny, Summon3::Rheumatism, Summon3::Training), Goto(Summon3::Close),
    Label(Summon3::Sunny), Speaks<Cast::kPrincess>(kSunny),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"そうですな。"),
    Speaks<Cast::kCedric>(u"晴れたら、また姫様と", u"散歩にまいりたいものです。"),
    Speaks<Cast::kCedric>(u"日の光は、老骨の一番の薬ですからな。"),
    Speaks<Cast::kCedric>(u"姫様のお言葉で、", u"少し楽になりましたぞ。"),
    Goto(Summon3::Close),
    Label(Summon3::Rheumatism), Speaks<Cast::kPrincess>(kRheumatism),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"おお、よくご存じで。"),
    Speaks<Cast::kCedric>(u"昔の戦で、あちこち骨を折りましてな。"),
    Speaks<Cast::kCedric>(u"雨の日になると、", u"そこが痛むのでございます。"),
    Speaks<Cast::kCedric>(u"妻が膏薬を送ってくれましてな。", u"これがよく効くのです。"),
    Speaks<Cast::kCedric>(u"姫様にご心配いただけるとは、", u"果報者ですな。"),
    Goto(Summon3::Close),
    Label(Summon3::Training), Speaks<Cast::kPrincess>(kNotTrained),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"鍛え方が、足りない……。"),
    Speaks<Cast::kCedric>(u"これは手厳しい。"),
    Speaks<Cast::kCedric>(u"では、明日から素振りを", u"倍にいたしましょう。"),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"はっはっは！", u"腰が抜けても知りませぬぞ。"),
    Label(Summon3::Close),
    IfReplay(Summon3::Replayed), AddAffinity(1, 38, 500), Label(Summon3::Replayed),
    EndScene());
// clang-format on

// clang-format off
constexpr auto kTrainingWith39 = Steps(
    Music(0, kMus<"03">), ClearScreen(), Backdrop(kBac<"ha261000">), FigureByCode<Cast::kOscar, 1020>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Wait(0, 10), WindowWithFace(),
    PairSpeaks<Cast::kOscar, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"オスカー殿、", u"一本手合わせ願おうか。"),
    PairSpeaks<Cast::kOscar, 1020, Cast::kCedric, 1040, Cast::kOscar>(u"いいぜ、じいさん。", u"手加減はしねえぞ。"),
    PairSpeaks<Cast::kOscar, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"はっはっは。", u"望むところじゃ。"),
    PairSpeaks<Cast::kOscar, 1020, Cast::kCedric, 1040, Cast::kOscar>(u"……っ、なんだ今の。", u"まるで見えなかったぜ。"),
    PairSpeaks<Cast::kOscar, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"力任せに振り回すからじゃ。", u"剣は、相手の呼吸を読むものよ。"),
    PairSpeaks<Cast::kOscar, 1020, Cast::kCedric, 1040, Cast::kOscar>(u"呼吸、ねえ……。"),
    PairSpeaks<Cast::kOscar, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"お前さんの剣は、", u"よい師に習った剣じゃ。筋がよい。"),
    PairSpeaks<Cast::kOscar, 1020, Cast::kCedric, 1040, Cast::kOscar>(u"……わかるのか。"),
    PairSpeaks<Cast::kOscar, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"わかるとも。", u"その師に恥じぬよう、精進するがよい。"),
    EndScene());

// Training with knight 32, built on the same frame as the one with 39. The frame is music, a
// cleared screen, one backdrop, the partner on Figure1 with code 1020 and Cedric on Figure2 with
// code 1040, a short wait, then a window with a face. Each PairSpeaks restates both figures and
// their codes, and its fifth template argument names the speaker, so a line's speaker is changed
// there, not in the text. No choice, variable or affinity step appears.
constexpr auto kTrainingWith32 = Steps(
    Music(0, kMus<"03">), ClearScreen(), Backdrop(kBac<"ha261000">), FigureByCode<Cast::kBenoit, 1020>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Wait(0, 10), WindowWithFace(),
    PairSpeaks<Cast::kBenoit, 1020, Cast::kCedric, 1040, Cast::kBenoit>(u"セドリックさん、", u"しょうぶ、おねがい、します！"),
    PairSpeaks<Cast::kBenoit, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"おお、ブノワ殿か。", u"よかろう。"),
    PairSpeaks<Cast::kBenoit, 1020, Cast::kCedric, 1040, Cast::kBenoit>(u"わたし、ちから、つよい、です。"),
    PairSpeaks<Cast::kBenoit, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"ほう。", u"では、受けてみようかの。"),
    PairSpeaks<Cast::kBenoit, 1020, Cast::kCedric, 1040, Cast::kBenoit>(u"……えいっ！"),
    PairSpeaks<Cast::kBenoit, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"ぬおっ！", u"こ、これは重い……！"),
    PairSpeaks<Cast::kBenoit, 1020, Cast::kCedric, 1040, Cast::kBenoit>(u"だいじょうぶ、ですか？"),
    PairSpeaks<Cast::kBenoit, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"なんの、まだまだ。", u"だが、力だけでは勝てんぞ。"),
    PairSpeaks<Cast::kBenoit, 1020, Cast::kCedric, 1040, Cast::kBenoit>(u"ちから、だけ……ちがう？"),
    PairSpeaks<Cast::kBenoit, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"相手をよく見ることじゃ。", u"目で、耳で、肌でな。"),
    PairSpeaks<Cast::kBenoit, 1020, Cast::kCedric, 1040, Cast::kBenoit>(u"め、みみ、はだ……。", u"わかりました！　がんばり、ます！"),
    EndScene());

// Training with knight 29, on the same frame and backdrop as the trainings with 32 and 39. It is
// seventeen PairSpeaks alternating between the two, starting and ending with Cedric. Like the
// others it ends with EndScene and changes no state.
constexpr auto kTrainingWith29 = Steps(
    Music(0, kMus<"03">), ClearScreen(), Backdrop(kBac<"ha261000">), FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Wait(0, 10), WindowWithFace(),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"ダミアン殿、", u"稽古に付き合ってくれるか。"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kDamien>(u"はい、喜んで。", u"セドリック殿に教えを乞えるとは、光栄です。"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"堅苦しいのう。", u"もっと肩の力を抜くがよい。"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kDamien>(u"申し訳ありません。", u"性分なもので。"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"では、参るぞ。"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kDamien>(u"はっ！"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"……ほう、よい槍さばきじゃ。"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kDamien>(u"修道院で、", u"院長様に鍛えていただきました。"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"祈りと槍、か。", u"お前さんらしいのう。"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kDamien>(u"セドリック殿は、何のために", u"剣を振るわれるのですか。"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"……昔は、恨みのためじゃった。"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kDamien>(u"恨み……。"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"だが今は違う。", u"守るべき者のためじゃ。"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kDamien>(u"守るべき者……。", u"私にも、見つけられるでしょうか。"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"もう見つけておるじゃろう。", u"姫様を、な。"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kDamien>(u"……はい。", u"神に誓って、お守りいたします。"),
    PairSpeaks<Cast::kDamien, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"はっはっは。", u"よい返事じゃ。さあ、もう一本！"),
    EndScene());

// Training with knight 21, the only training with staging between lines. It opens on its own
// backdrop, ha260000, then clears and redraws both figures on ha261000 behind Wait(30, 30,
// kTrs<"9">). The bout that follows switches Cedric's Figure2 code between 1041 and 1031, each
// switch paired with a sound and a Wait that carries a transition. It also shows Hugues once with
// code 1220 inside a PairSpeaks before setting 1020 again.
constexpr auto kTrainingWith21 = Steps(
    Music(0, kMus<"03">), ClearScreen(), Backdrop(kBac<"ha260000">), FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Wait(0, 10), WindowWithFace(),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kHugues>(u"セドリック殿、", u"一手ご指南をお願いします！"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"ほう、ユーグ殿か。", u"よかろう、かかってまいれ。"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kHugues>(u"はい！", u"全力でいきます！"),
    ClearScreen(), Backdrop(kBac<"ha261000">), FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Wait(30, 30, kTrs<"9">),
    WindowWithFace(),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kHugues>(u"はあっ！"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Line<Cast::kCedric>(u"甘いわ！"), Wait(0, 0),
    Sound(kSnd<"006">), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), Wait(10, 10, kTrs<"6">),
    Sound(kSnd<"006">), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Wait(10, 10, kTrs<"4">),
    Sound(kSnd<"007">), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), Wait(10, 10, kTrs<"6">),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"甘いわ！"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kHugues>(u"くっ……まだです！"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"踏み込みが浅い！", u"もっと腰を落とせ！"),
    Overlay(kBac<"hb030002">), Sound(kSnd<"005">), Wait(0, 20),
    PairSpeaks<Cast::kHugues, 1220, Cast::kCedric, 1040, Cast::kHugues>(u"うわっ！"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), Transition(0), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), Wait(10, 10, kTrs<"4">),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"どうした、もう終わりか？"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kHugues>(u"ま、まだまだ！"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"その意気じゃ。"),
    Sound(kSnd<"006">), Pause(20),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"……よし、今日はここまでじゃ。"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kHugues>(u"ありがとうございました……。", u"セドリック殿は、本当にお強い。"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"はっはっは。", u"年の功というやつじゃな。"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kHugues>(u"僕も、いつかセドリック殿のように", u"なれるでしょうか。"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"なれるとも。", u"お前さんには、守りたいものがあろう。"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kHugues>(u"……はい。"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kCedric, 1040, Cast::kCedric>(u"ならば、強くなれる。", u"それを忘れるでないぞ。"),
    EndScene());
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kSummon1>(u"Scr7051Summon1"),
    Scene<kSummon2>(u"Scr7051Summon2"),
    Scene<kSummon3>(u"Scr7051Summon3"),
    Scene<kTrainingWith21>(u"Scr70xxTrainingWith21"),
    Scene<kTrainingWith29>(u"Scr70xxTrainingWith29"),
    Scene<kTrainingWith32>(u"Scr70xxTrainingWith32"),
    Scene<kTrainingWith39>(u"Scr70xxTrainingWith39"),
};

} // namespace

// Hands out the seven scenes of this file: the three summons under Scr7051 names and the four
// trainings under Scr70xx names. The trainings are listed by partner number 21, 29, 32, 39, the
// reverse of the order they are defined in. The name string is a scene's key; FindScene, as the
// endings use it, searches by such names, so renaming one changes how it is found.
std::span<const SceneDef> Knight38SummonScenes()
{
    // kScenes is a namespace-scope constexpr array, so it has static storage and the returned span
    // stays valid for the whole run. The span takes its length, seven, from the array's type.
    return kScenes;
}

} // namespace GTav
