// Night visitations and gift finds: a voice wakes the princess at night,
// praises one of her qualities or one of her seat's achievements and leaves
// a gift; one visitation follows her collapse from overwork, and one scene
// is the maid's find of a rare perfume. Each grants one gift and shows its
// notice; the rules that start them keep every condition and write the
// event's variables afterwards.
#include "scenario/freetime/NightVisitations.h"

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off

constexpr const char16_t* kBookAtPillow = u"気がつくと、枕元に一冊の本が置かれていた。";
// Closing narration shared by BlessingA and BlessingB, which both leave a bottle of wine.
constexpr const char16_t* kWineAtPillow = u"気がつくと、枕元に葡萄酒の瓶が置かれていた。";
// Closing narration shared by RedOfTheEarth, FruitOfBeauty and MeadowDew, the three scenes that
// praise the seat's achievements and put a large bottle in her hands.
constexpr const char16_t* kBottleInHands = u"気がつくと、王女の手には大きな瓶が抱えられていた。";
// First line of the voice's self-introduction in TomeA, TomeB, TomeC and TomeD. The Blessing
// scenes use their own fallen-knight introduction instead.
constexpr const char16_t* kHolyKnight = u"我は、かつて騎士王と共に戦いし聖騎士の一人。";

// The common shape of the visitations is a hidden window, music 07 over backdrop ha161000 and a
// wait, then the voice calls to her and the narration says she woke. Sound 059 and FadeOutSceneAlt
// with Check follow, then the voice's speech. Sound 064 and ClearScreen come next, with the same
// backdrop set again before the princess's silent reply. The gift line ends it, and
// GoodsNoticeOpeningWindow is passed 1273 and sound 068. The waking narration uses the three-line
// form with an empty third line. This scene praises how far her power now reaches.
constexpr auto kTomeA = Steps(
    HideTextWindow(), Transition(0), Music(0, kMus<"07">), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(),
    Speaks<Cast::kUnknownVoice>(u"騎士王の末裔よ……", u"我が声が聞こえるか……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"その夜、王女はふと目を覚ました。", u"何か、不思議な気配を感じたのだ。", u""),
    Sound(kSnd<"059">), FadeOutSceneAlt(), Check(), TextWindow(),
    Speaks<Cast::kUnknownVoice>(kHolyKnight, u"天の高みより、そなたを見守る者なり。"),
    Speaks<Cast::kUnknownVoice>(u"そなたの力は、今や遠くの地にまで", u"届くほどに大きく育った。"),
    Speaks<Cast::kUnknownVoice>(u"我ら聖騎士より、そなたに贈り物を授けよう。", u"役立てるがよい。"),
    Sound(kSnd<"064">), ClearScreen(), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(kBookAtPillow),
    GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1273, kSnd<"068">)
);

// Same steps as kTomeA, but the opening call trails off as the voice cannot settle on how to
// address her, and the speech praises her health. The notice is passed 1272. It is defined before
// kTomeB, yet kScenes lists it after kTomeB.
constexpr auto kTomeC = Steps(
    HideTextWindow(), Transition(0), Music(0, kMus<"07">), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(),
    Speaks<Cast::kUnknownVoice>(u"騎士王の末裔よ……", u"いや、王女殿……姫君……？", u"……ええい、なんと呼べばよいのだ。"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"その夜、王女はふと目を覚ました。", u"何か、不思議な気配を感じたのだ。", u""),
    Sound(kSnd<"059">), FadeOutSceneAlt(), Check(), TextWindow(),
    Speaks<Cast::kUnknownVoice>(kHolyKnight, u"そなたに会いに参った。"),
    Speaks<Cast::kUnknownVoice>(u"そなたはまことに健やかに育った。", u"丈夫な体は、何よりの宝ぞ。"),
    Speaks<Cast::kUnknownVoice>(u"そのささやかな祝いに、", u"贈り物を授けよう。"),
    Sound(kSnd<"064">), ClearScreen(), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(kBookAtPillow),
    GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1272, kSnd<"068">)
);

// Same steps as kTomeA, with one more voice page. The voice praises her beauty and calls the book
// a personal gift, and the notice is passed 1276.
constexpr auto kTomeB = Steps(
    HideTextWindow(), Transition(0), Music(0, kMus<"07">), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(),
    Speaks<Cast::kUnknownVoice>(u"騎士王の末裔よ……", u"我が声が聞こえるか……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"その夜、王女はふと目を覚ました。", u"何か、不思議な気配を感じたのだ。", u""),
    Sound(kSnd<"059">), FadeOutSceneAlt(), Check(), TextWindow(),
    Speaks<Cast::kUnknownVoice>(kHolyKnight, u"そなたに会いに参った。"),
    Speaks<Cast::kUnknownVoice>(u"そなたの美しさの評判は、", u"天の高みにまで届いておる。"),
    Speaks<Cast::kUnknownVoice>(u"おかげで、ほかの聖騎士どもが", u"うらやましがってならぬ。"),
    Speaks<Cast::kUnknownVoice>(u"これは我からの、個人的な贈り物だ。", u"そなたの聡明さに免じてな。"),
    Sound(kSnd<"064">), ClearScreen(), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(kBookAtPillow),
    GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1276, kSnd<"068">)
);

// The voice introduces itself as a knight who fell before his aim was reached, in place of
// kHolyKnight. It says her name, like his, is still unknown, and leaves wine through
// kWineAtPillow. The notice is passed 1237.
constexpr auto kBlessingA = Steps(
    HideTextWindow(), Transition(0), Music(0, kMus<"07">), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(),
    Speaks<Cast::kUnknownVoice>(u"騎士王の末裔よ……", u"我が声が聞こえるか……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"その夜、王女はふと目を覚ました。", u"何か、不思議な気配を感じたのだ。", u""),
    Sound(kSnd<"059">), FadeOutSceneAlt(), Check(), TextWindow(),
    Speaks<Cast::kUnknownVoice>(u"我は、騎士王と共に戦い、", u"志半ばにして倒れた騎士。", u"その名を知る者も、もはやおるまい。"),
    Speaks<Cast::kUnknownVoice>(u"そなたの名もまた、", u"いまだ世に知られておらぬようだ。", u"かつての我と同じように。"),
    Speaks<Cast::kUnknownVoice>(u"見かねた我ら騎士は、", u"そなたを助けることに決めた。"),
    Speaks<Cast::kUnknownVoice>(u"我が名を冠した品を授けよう。", u"役立てるがよい。"),
    Sound(kSnd<"064">), ClearScreen(), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(kWineAtPillow),
    GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1237, kSnd<"068">)
);

// Shares its opening with kBlessingA but turns the other way: her name now resounds far, and the
// wine is meant for sharing with new friends. The notice is passed 1236.
constexpr auto kBlessingB = Steps(
    HideTextWindow(), Transition(0), Music(0, kMus<"07">), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(),
    Speaks<Cast::kUnknownVoice>(u"騎士王の末裔よ……", u"我が声が聞こえるか……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"その夜、王女はふと目を覚ました。", u"何か、不思議な気配を感じたのだ。", u""),
    Sound(kSnd<"059">), FadeOutSceneAlt(), Check(), TextWindow(),
    Speaks<Cast::kUnknownVoice>(u"我は、騎士王と共に戦い、", u"志半ばにして倒れた騎士。", u"そなたに会いに参った。"),
    Speaks<Cast::kUnknownVoice>(u"そなたの名は、今や", u"遠くの地にまで響いておる。", u"見事なものよ。"),
    Speaks<Cast::kUnknownVoice>(u"されど、そなたには", u"もっと多くの友がふさわしい。"),
    Speaks<Cast::kUnknownVoice>(u"我が名を冠した品を授けよう。", u"これを手に、", u"新たな友と杯を交わすがよい。"),
    Sound(kSnd<"064">), ClearScreen(), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(kWineAtPillow),
    GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1236, kSnd<"068">)
);

// Unlike the Tome and Blessing scenes, there is no call from the voice before the waking
// narration; the scene goes straight from the window to the narration. The voice speaks as an
// ancestor, praises her virtue and wisdom, and leaves a white book. The notice is passed 1278. The
// long first line holds the same steps as the other scenes, only written together.
constexpr auto kWordsOfVow = Steps(
    HideTextWindow(), Transition(0), Music(0, kMus<"07">), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"その夜、王女はふと目を覚ました。", u"何か、不思議な気配を感じたのだ。", u""), Sound(kSnd<"059">), FadeOutSceneAlt(), Check(), TextWindow(), Speaks<Cast::kUnknownVoice>(u"我が血と誉れを継ぐ者よ……", u"目を覚ますがよい。"), Speaks<Cast::kUnknownVoice>(u"そなたの徳と知恵は、", u"王たるにふさわしいものとなった。", u"我ら祖霊も、誇らしく思うぞ。"),
    Speaks<Cast::kUnknownVoice>(u"その誓いの言葉を記す書を授けよう。", u"白き頁に、", u"そなたの道を書き記すがよい。"),
    Sound(kSnd<"064">), ClearScreen(), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"気がつくと、枕元に白い本が置かれていた。"),
    GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1278, kSnd<"068">)
);

// Same ancestral form as kWordsOfVow, with the voice praising how happily the people of her land
// live. It closes with kBottleInHands and passes 1233 to the notice.
constexpr auto kRedOfTheEarth = Steps(
    HideTextWindow(), Transition(0), Music(0, kMus<"07">), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"その夜、王女はふと目を覚ました。", u"何か、不思議な気配を感じたのだ。", u""), Sound(kSnd<"059">), FadeOutSceneAlt(), Check(), TextWindow(), Speaks<Cast::kUnknownVoice>(u"我が血と誉れを継ぐ者よ……", u"目を覚ますがよい。"), Speaks<Cast::kUnknownVoice>(u"そなたの治める地では、", u"民が安らかに、幸せに暮らしておる。", u"見事な治世よ。"),
    Speaks<Cast::kUnknownVoice>(u"大地の恵みを授けよう。", u"受け取るがよい。"),
    Sound(kSnd<"064">), ClearScreen(), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(kBottleInHands),
    GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1233, kSnd<"068">)
);

// Same form as kRedOfTheEarth, but the praise is for the merchants and goods gathered in her land.
// The notice is passed 1234.
constexpr auto kFruitOfBeauty = Steps(
    HideTextWindow(), Transition(0), Music(0, kMus<"07">), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"その夜、王女はふと目を覚ました。", u"何か、不思議な気配を感じたのだ。", u""), Sound(kSnd<"059">), FadeOutSceneAlt(), Check(), TextWindow(), Speaks<Cast::kUnknownVoice>(u"我が血と誉れを継ぐ者よ……", u"目を覚ますがよい。"), Speaks<Cast::kUnknownVoice>(u"商人と品々がそなたの地に集い、", u"民の暮らしは豊かになった。", u"見事な手腕よ。"),
    Speaks<Cast::kUnknownVoice>(u"実りの恵みを授けよう。", u"受け取るがよい。"),
    Sound(kSnd<"064">), ClearScreen(), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(kBottleInHands),
    GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1234, kSnd<"068">)
);

// Same form as kRedOfTheEarth, with the praise going to the culture and refinement she brought.
// The notice is passed 1235.
constexpr auto kMeadowDew = Steps(
    HideTextWindow(), Transition(0), Music(0, kMus<"07">), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"その夜、王女はふと目を覚ました。", u"何か、不思議な気配を感じたのだ。", u""), Sound(kSnd<"059">), FadeOutSceneAlt(), Check(), TextWindow(), Speaks<Cast::kUnknownVoice>(u"我が血と誉れを継ぐ者よ……", u"目を覚ますがよい。"), Speaks<Cast::kUnknownVoice>(u"そなたは、その地に", u"文化と品位をもたらした。", u"見事なものよ。"),
    Speaks<Cast::kUnknownVoice>(u"野の恵みを授けよう。", u"受け取るがよい。"),
    Sound(kSnd<"064">), ClearScreen(), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(kBottleInHands),
    GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1235, kSnd<"068">)
);

// Same ancestral form, praising that she knows her enemy and herself and stays ready. It has its
// own closing line, a mirror in her hands, rather than kBottleInHands, and the notice is passed
// 1249.
constexpr auto kDeepHandMirror = Steps(
    HideTextWindow(), Transition(0), Music(0, kMus<"07">), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"その夜、王女はふと目を覚ました。", u"何か、不思議な気配を感じたのだ。", u""), Sound(kSnd<"059">), FadeOutSceneAlt(), Check(), TextWindow(), Speaks<Cast::kUnknownVoice>(u"我が血と誉れを継ぐ者よ……", u"目を覚ますがよい。"), Speaks<Cast::kUnknownVoice>(u"そなたは敵を知り、己を知り、", u"来たるべき時への備えを怠らぬ。", u"見事な心構えよ。"),
    Speaks<Cast::kUnknownVoice>(u"その目をさらに確かにする品を授けよう。", u"受け取るがよい。"),
    Sound(kSnd<"064">), ClearScreen(), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"気がつくと、王女の手には不思議な鏡が握られていた。"),
    GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1249, kSnd<"068">)
);

// The eerie form: an uncanny presence, and voices that would take the
// royal blood's powers away.
constexpr auto kGoldenFuture = Steps(
    HideTextWindow(), Transition(0), Music(0, kMus<"11">), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その夜、得体の知れない気配に", u"王女は目を覚ました。"),
    Speaks<Cast::kNarration>(u"声のない声が、", u"どこからともなく響いてくる。"),
    Speaks<Cast::kNarration>(u"その気配はしだいに膨れ上がり、", u"やがて王女を包み込んだ。"),
    Sound(kSnd<"028">), FadeOutSceneAlt(), Check(), TextWindow(),
    Speaks<Cast::kUnknownVoice>(u"王家の血は、人の身を超えた力で", u"人の世の道を捻じ曲げてきた。", u"それはもはや許されぬ。"),
    Speaks<Cast::kUnknownVoice>(u"人の子よ、人として", u"あるべき姿へ還るがよい。"),
    Speaks<Cast::kUnknownVoice>(u"そのための術を、", u"我らが授けよう。"),
    Speaks<Cast::kUnknownVoice>(u"…………。"),
    Sound(kSnd<"028">), ClearScreen(), Backdrop(kBac<"ha161000">), Wait(10, 10), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"気がつくと、枕元に金色の卵が置かれていた。"),
    GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1232, kSnd<"068">)
);

// After the princess's collapse from overwork.
constexpr auto kTomeD = Steps(
    HideTextWindow(), Transition(0), Music(0, kMus<"04">), Backdrop(kBac<"ha310000">),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、お顔の色が真っ青ですよ。"),
    Speaks<Cast::kMaid>(u"少しはお休みにならないと、", u"本当に倒れてしまいます！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は、過労のあまり倒れてしまった。"),
    EndScene(), Check(), Music(0, kMus<"07">), Backdrop(kBac<"ha311000">), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kUnknownVoice>(u"麗しき騎士王の末裔よ……", u"我が声が聞こえるか……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"その夜、王女はふと目を覚ました。", u"何か、不思議な気配を感じたのだ。", u""),
    Sound(kSnd<"059">), FadeOutSceneAlt(), Check(), TextWindow(),
    Speaks<Cast::kUnknownVoice>(kHolyKnight, u"そなたに会いに参った。"),
    Speaks<Cast::kUnknownVoice>(u"玉座をかけた試練は、", u"そなたの細腕には重すぎよう。"),
    Speaks<Cast::kUnknownVoice>(u"されど、倒れるまで励まんとする", u"その心意気、見事なり。"),
    Speaks<Cast::kUnknownVoice>(u"我ら聖騎士が、", u"贈り物をもって力を貸そう。"),
    Speaks<Cast::kUnknownVoice>(u"それから、我が子孫たる摂政に伝えよ。", u"主君を働かせすぎるでない、とな。"),
    Sound(kSnd<"064">), ClearScreen(), Backdrop(kBac<"ha311000">), Wait(10, 10), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……"),
    CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(kBookAtPillow),
    GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1274, kSnd<"068">)
);

// The maid's find of a rare perfume.
constexpr auto kCouturier = Steps(
    HideTextWindow(), Transition(0), Music(0, kMus<"07">), Sound(kSnd<"012">),
    Backdrop(kBac<"ha160000">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様、お城の模様替えをしていたら、", u"珍しい香水を見つけたんです。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"異国の香水で、", u"向こうではとんでもない値段で", u"取り引きされているんですよ。"),
    Speaks<Cast::kMaid>(u"どんなにお金を積んでも欲しいという人が", u"後を絶たない、", u"あちらでは有名な品なんです。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"どうしてお城にあったのかは、", u"誰にもわからないんですけど。"),
    FigureByCode<Cast::kMaid, 631>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"これをつければ姫様も、", u"国を傾けるお姫様のような", u"気分になれるかもしれませんよ？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1251, kSnd<"068">)
);

// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kTomeA>(u"Scr00xxTomeA"),
    Scene<kTomeB>(u"Scr00xxTomeB"),
    Scene<kTomeC>(u"Scr00xxTomeC"),
    Scene<kTomeD>(u"Scr00xxTomeD"),
    Scene<kBlessingA>(u"Scr00xxBlessingA"),
    Scene<kBlessingB>(u"Scr00xxBlessingB"),
    Scene<kWordsOfVow>(u"Scr00xxWordsOfVow"),
    Scene<kDeepHandMirror>(u"Scr00xxDeepHandMirror"),
    Scene<kGoldenFuture>(u"Scr00xxGoldenFuture"),
    Scene<kMeadowDew>(u"Scr00xxMeadowDew"),
    Scene<kFruitOfBeauty>(u"Scr00xxFruitOfBeauty"),
    Scene<kRedOfTheEarth>(u"Scr00xxRedOfTheEarth"),
    Scene<kCouturier>(u"Scr00xxCouturier"),
};

} // namespace

// The span views the static table of thirteen scenes, so it stays valid for the whole run. Scripts
// reach each scene by its name string, and the table order does not follow the order in which the
// scenes are defined.
std::span<const SceneDef> NightVisitationScenes()
{
    return kScenes;
}

} // namespace GTav
