// The nativity festival: the announcement on turn 21, and the festival day
// on turn 24 as one pass: the eve (the regent forbids the town, the maid
// disguises the princess as the boy "リュカ" and stays behind dressed as
// the princess), the walk into the town, the scenes of every lord and knight
// fond of her, the crowd, the open-air play if she wants it, and the ball.
//
// The pass keeps per character the result of its test in the festival
// registers of the work area (99: the character's scene plays) and plays
// every qualifying character's scene in a fixed order.
#include "cast/Cast.h"
#include "interfaces/GTavState.h"
#include "scenario/endings/EndingsScenes.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneRegistry.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Area number that TestKnight compares a knight's location field against. A knight standing there
// gets the full bonus added to his affinity.
constexpr int kCapitalArea = 1;
// Slot value that Nativity checks before a character's festival scene plays. TestLord and
// TestKnight write it only when every test passes. On any failure the slot keeps the last value
// they read into it.
constexpr int kPlays = 99; // a slot's value for a character whose scene plays
// Threshold for a lord's stat toward the princess unit, compared with >=. For example, 4900 or
// 5000 qualifies, and 4899 does not.
constexpr int kLordAffinity = 4900; // a lord's affinity toward the princess from which he comes
// Doubles as the knight threshold and the bonus for standing in the capital. With the bonus, any
// knight in the capital whose stat is 0 or more qualifies. Elsewhere the stat alone must reach
// 6400.
constexpr int kKnightAffinity = 6400; // a knight's, met by any knight standing in the capital

// Jump targets for the choices in kFestivalEve and kPlayBarker, numbered from 1. Each choice has
// its own group: an After label where all its answers rejoin, then one label per answer in Branch
// order.
enum class Labels
{
    // Rejoin point for the maid's offer. Indexes with no answer also jump here, so the disguise
    // section plays after every outcome.
    AfterGo = 1,
    Go0,
    Go1,
    Go2,
    // Rejoin point for the disguise choice. Whichever answer is taken, the spy is summoned and the
    // maid changes into the princess's dress.
    AfterAlias,
    Alias0,
    Alias1,
    Alias2,
    // Rejoin point for the townswomen's question about her name. Unlike the other two choices, an
    // index with no answer ends the scene instead of coming here.
    AfterName,
    Name0,
    Name1,
    Name2,
    // Target of the barker's first option. It is the only label in the barker's Branch; the second
    // option uses kNoBranch.
    ToThePlay,
};

// clang-format off

constexpr auto kUncleAndNephews1 = Steps(
    SceneOpening(SeenMark::First, SeenScr0080UncleAndNephews1, ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha030000">), Wait(0, 10)), Music(0, kMus<"10">),
    TextWindow(), CastFace<Cast::kTavernKeeper, 0, 1>(),
    Speaks<Cast::kTavernKeeper>(u"いらっしゃい！　今日も冷えるねえ。"),
    CastFace<Cast::kCustomer, 0, 1>(),
    Speaks<Cast::kCustomer>(u"親父、いつもの一杯だ。", u"……そういや、もうすぐ聖誕祭だな。"),
    CastFace<Cast::kTavernKeeper, 0, 1>(),
    Speaks<Cast::kTavernKeeper>(u"ああ。騎士王様のお誕生日だ。", u"今年も三日間、国中お祭り騒ぎさ。"),
    Speaks<Cast::kTavernKeeper>(u"店も今から仕込みで大忙しだよ。"),
    CastFace<Cast::kCustomer, 0, 1>(),
    Speaks<Cast::kCustomer>(u"今年は試しの年だろう？", u"お祭りどころじゃないんじゃないか。"),
    CastFace<Cast::kTavernKeeper, 0, 1>(),
    Speaks<Cast::kTavernKeeper>(u"何言ってんだい。", u"こういう時こそ、景気よく騒がなきゃ。"),
    Speaks<Cast::kTavernKeeper>(u"広場じゃ野外劇もやるし、", u"夜には舞踏会もある。"),
    CastFace<Cast::kCustomer, 0, 1>(),
    Speaks<Cast::kCustomer>(u"お城のお姫様も、見物に来たりするのかね。"),
    CastFace<Cast::kTavernKeeper, 0, 1>(),
    Speaks<Cast::kTavernKeeper>(u"まさか。お姫様がこんな下町に来るもんか。"),
    Speaks<Cast::kTavernKeeper>(u"……でもまあ、来てくれたら嬉しいやね。"),
    CastFace<Cast::kCustomer, 0, 1>(),
    Speaks<Cast::kCustomer>(u"違いねえ。", u"さ、聖誕祭に乾杯だ！"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30),

    HideTextWindow(), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(10, 10),
    WindowWithFace(),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 91, 1>(), u"姫様。ひと月後に、聖誕祭がございます。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 91, 2>(), u"騎士王様のお誕生日をお祝いするお祭りですわ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 91, 2>(), u"三日の間、国中が祭りに沸きます。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 91, 3>(), u"城下には屋台が並んで、それはもう賑やかで。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 91, 3>(), u"祭りの後には、聖誕の儀が続きます。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 91, 5>(), u"司教様が執り行われる、大切な儀式ですわね。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 91, 4>(), u"その儀で、王家の者は聖域に入り、", u"祈りを捧げるのが古くからの習わしです。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 741>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 91, 6>(), u"まあ。今年は、姫様がそのお役目を？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 91, 5>(), u"ええ。もっとも、それはまだ先の話。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 91, 7>(), u"それより姫様、お祭りですわ、お祭り！"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 91, 6>(), u"侍女殿、浮かれている場合ではありません。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 91, 8>(), u"あら、お祭りを楽しむのも、", u"民の心を知る大切なお勉強ですわ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 91, 7>(), u"……屁理屈だけは一人前ですね。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 91, 9>(), u"姫様も、お祭りは楽しみでしょう？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 91, 8>(), u"祭りの間は、諸侯や騎士たちも", u"王都に集まってまいります。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 741>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 91, 10>(), u"まあ、皆様もいらっしゃるのですね。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 91, 9>(), u"試しの最中です。", u"くれぐれも、軽はずみなことはなさいませんよう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 91, 11>(), u"摂政様ったら、心配性なんですから。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 91, 10>(), u"心配するのが、私の務めですので。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 91, 12>(), u"姫様、当日は何を召されます？", u"とびきりのお召し物をご用意しなくては。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 91, 11>(), u"……聞いておられませんね、侍女殿。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 91, 13>(), u"聞いておりますとも。", u"ふふ、楽しみですわね、姫様。"),
    EndScene()
);

// Eve scene in five numbered sections, played as one Steps sequence: workers, the regent's ban,
// the maid's offer, the disguise, and the town. After each choice's Branch, a Goto or Return
// handles an index with no answer. Each answer but the last ends with a Goto to its After label,
// and the last falls through to it. Only the third answer of the offer writes state: it sets
// kFestivalRegentFlag to 1, which Nativity reads before the regent's search scene. Speeches under
// kLuca and kPrincess are both her words, split by which plate the page shows.
constexpr auto kFestivalEve = Steps(
    // 1. Two women who must work through the festival.
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha151000">), Wait(0, 10),
    TextWindow(), CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kTownGirl>(u"はあ……お祭りだっていうのに、", u"今年も仕事だなんて。"),
    CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kLandlady>(u"文句言わないの。聖誕祭の三日間は、", u"一年で一番の書き入れ時なんだから。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kTownGirl>(u"わかってるけど……。", u"たまには、あたしだってお祭りを見て回りたいわ。"),
    CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kLandlady>(u"あたしだって同じさ。", u"でも、お城の洗い物は待っちゃくれないよ。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kTownGirl>(u"聖誕祭って、騎士王様のお誕生日なんでしょう？"),
    CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kLandlady>(u"そうさ。騎士王様がお生まれになった日を、", u"国中でお祝いするのさ。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kTownGirl>(u"王都じゃ、広場でお芝居もあるんですって。"),
    CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kLandlady>(u"夜には野外の舞踏会もね。", u"……ま、あたしらには縁のない話さ。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kTownGirl>(u"あーあ。誰か代わってくれないかしら。"),

    // 2. The regent forbids the town.
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha080000">),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(10, 10),
    WindowWithFace(),
    Speaks<Cast::kPrincess>(u"ねえ摂政、明日から聖誕祭でしょう？", u"わたしも町へ見に行きたいわ。"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 10, 1>(), u"なりません。"),
    FigureByCode<Cast::kRegent, 220>(Layer::Figure1),
    Speaks<Cast::kPrincess>(u"どうして？"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 10, 2>(), u"試しの最中に、供も連れずに町へ出るなど。", u"……何かあってからでは遅いのです。"),
    FigureByCode<Cast::kRegent, 620>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 1>(), u"摂政様、少しくらいよろしいのでは……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 80, 10, 3>(), u"侍女殿もです。姫様を甘やかさないように。", u"城から一歩も出してはなりませんよ。"),
    EndScene(),

    // 3. The maid's offer.
    HideTextWindow(), Backdrop(kBac<"ha160000">), ClearLayer(Layer::Figure1), FigureByCode<Cast::kMaid, 231>(Layer::Figure2),
    Wait(20, 20), WindowWithFace(), Music(30, kMus<"10">),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 3>(), u"姫様……本当に、お祭りに行きたいのですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/0080.txt(525)", u"行きたいわ", u"……やめておくわ", u"でも、摂政が心配するわ"),
    Branch(Labels::Go0, Labels::Go1, Labels::Go2),
    Goto(Labels::AfterGo),
    Label(Labels::Go0),
    Speaks<Cast::kPrincess>(u"行きたいわ！　どうしても！"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 4>(), u"わかりました。", u"わたくしに、いい考えがございます。"),
    Goto(Labels::AfterGo),
    Label(Labels::Go1),
    Speaks<Cast::kPrincess>(u"……やめておくわ。摂政に叱られるもの。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 5>(), u"いいえ、姫様は行くべきです！", u"わたくしに、いい考えがございます。"),
    Goto(Labels::AfterGo),
    Label(Labels::Go2),
    Speaks<Cast::kPrincess>(u"でも、摂政が心配するわ"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 6>(), u"まあ。摂政様のお気持ちまで", u"考えてさしあげるなんて。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 7>(), u"ご心配なく。", u"わたくしに、いい考えがございます。"),
    SetWork(CGTavScr::kFestivalRegentFlag, 1),
    Label(Labels::AfterGo),

    // 4. The disguise.
    ClearScreen(), Backdrop(kPlainBackdrop), Sound(kSnd<"019">), Wait(0, 20), Wait(10, 10),
    Backdrop(kBac<"ha160000">), ClearLayer(Layer::Figure2), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 10, 1>(), FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 8>(), u"ほら、よくお似合いですわ！"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 9>(), u"どこから見ても、町の男の子です。", u"これなら、誰も姫様だとは気づきません。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 10>(), u"町では、お名前も変えましょう。", u"今日から姫様は、「リュカ」です。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/0080.txt(626)", u"リュカね、わかったわ", u"こんな格好……恥ずかしいわ", u"……似合ってる？"),
    Branch(Labels::Alias0, Labels::Alias1, Labels::Alias2),
    Goto(Labels::AfterAlias),
    Label(Labels::Alias0),
    Speaks<Cast::kLuca>(u"僕はリュカ。……こんな感じかしら？"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 11>(), u"お上手です！", u"でも、「かしら」はいけませんわ。"),
    Goto(Labels::AfterAlias),
    Label(Labels::Alias1),
    Speaks<Cast::kPrincess>(u"こんな格好……恥ずかしいわ"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 12>(), u"恥ずかしがっていては、", u"かえって目立ちますわよ。"),
    Goto(Labels::AfterAlias),
    Label(Labels::Alias2),
    Speaks<Cast::kLuca>(u"ねえ……似合ってる？"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 13>(), u"ええ、とっても。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 14>(), u"……少し似合いすぎて、", u"わたくし、複雑な気持ちですけれど。"),
    Label(Labels::AfterAlias),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 15>(), u"では、お目付け役を呼びましょう。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 16>(), u"わたくしの手の者が、", u"陰ながらお守りいたします。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 17>(), u"……出ていらっしゃい。"),
    Sound(kSnd<"026">), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"お呼びで。"),
    CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 19>(), u"今日一日、この子から目を離さないように。"),
    CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"心得ました。"),
    Speaks<Cast::kSpy>(u"……では、これにて。"),
    Sound(kSnd<"026">), Wait(10, 20, kTrs<"2">),
    CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 20>(), u"さて、あとはわたくしの番ですわね。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"064">), Pause(30),
    FigureByCode<Cast::kPrincess, 631>(Layer::Figure2), Wait(30, 30, kTrs<"9">),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 21>(), u"いかがです？", u"姫様のお召し物を拝借いたしました。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 22>(), u"わたくしが姫様の代わりに、", u"お城でおとなしくしておりますわ。"),
    ClearLayer(Layer::Face), Sound(kSnd<"012">), Wait(20, 30), Pause(30),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 10, 23>(), u"いってらっしゃいませ、リュカ様。", u"……どうか、お気をつけて。"),

    // 5. The town.
    HideTextWindow(), Music(0, kMus<"06">), Backdrop(kBac<"ha150000">), ClearLayer(Layer::Figure2),
    ClearLayer(Layer::Face), Wait(20, 30, kTrs<"6">),
    TextWindow(), CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kTownGirl>(u"さあさあ、今日は忙しくなるよ！"),
    CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kLandlady>(u"お祭りのお客で、城下はもういっぱいさ。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kTownGirl>(u"あら？　見かけない子がいるわ。"),
    Sound(kSnd<"058">), HideTextWindow(),
    TextWindow(), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kLandlady>(u"坊や、どこの子だい？　迷子かい？"),
    CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kLuca>(u"え、ええと……。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kTownGirl>(u"お名前は？"),
    ChoicePrompt(CastFace<Cast::kPrincess, 10, 1>()),
    Choose(u"scr/0080.txt(991)", u"リュカです", u"……リュシエンヌ", u"黒曜城のラウルだ！"),
    Branch(Labels::Name0, Labels::Name1, Labels::Name2),
    EndScene(), Return(),
    Label(Labels::Name0),
    Speaks<Cast::kLuca>(u"リュカです"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kTownGirl>(u"リュカ君！　可愛い名前ねえ。"),
    CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kLandlady>(u"ほら、揚げ菓子をお食べ。", u"お祭りなんだから。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kTownGirl>(u"あたしのもあげる！"),
    Goto(Labels::AfterName),
    Label(Labels::Name1),
    Speaks<Cast::kLuca>(u"……リュシエンヌ、です。"),
    FigureByCode<Cast::kPrincess, 631>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 11, 1>(), u"あらあら、リュカ！", u"こんな所にいたのね。"),
    FigureByCode<Cast::kPrincess, 630>(Layer::Figure2), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kLandlady>(u"ひ、姫様！？"),
    FigureByCode<Cast::kPrincess, 631>(Layer::Figure2), CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 11, 2>(), u"ごめんなさい。", u"この子は、わたくしの従弟ですの。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 11, 3>(), u"わたくしの真似をするのが好きで、", u"困った子なんですのよ。"),
    FigureByCode<Cast::kPrincess, 630>(Layer::Figure2), CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kTownGirl>(u"まあ、姫様の従弟君でしたか！"),
    FigureByCode<Cast::kPrincess, 631>(Layer::Figure2), CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 80, 11, 4>(), u"では、ごきげんよう。"),
    ClearLayer(Layer::Figure2),
    Goto(Labels::AfterName),
    Label(Labels::Name2),
    Speaks<Cast::kLuca>(u"僕は……黒曜城のラウルだぞ！"),
    CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kLandlady>(u"あっはっは！　この子ったら！"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kTownGirl>(u"黒曜城の殿様は、", u"もっと怖い顔をしてるわよ。"),
    CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kLandlady>(u"ま、元気があってよろしい！"),
    Label(Labels::AfterName),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kTownGirl>(u"さ、坊や。お祭りを楽しんでおいで。"),
    CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kLandlady>(u"広場のお芝居は、見逃すんじゃないよ。"),
    CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kLuca>(u"うん！　ありがとう！"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kTownGirl>(u"……いいわねえ、子供は。"),
    CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kLandlady>(u"さ、あたしらは仕事、仕事。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kTownGirl>(u"はあい。"),
    EndScene()
);

// Walk from the castle to the town. It has four backdrops, three of them with the same transition
// (kTrs<"6">), each followed by a narrated page. It is written as a plain Step array instead of
// Steps; Scene<> in kFestivalScenes registers either form.
constexpr Step kIntoTheTown[] = {
    Music(0, kMus<"10">),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha090000">), Wait(10, 20, kTrs<"6">),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha020000">), Wait(10, 20, kTrs<"6">),
    Sound(kSnd<"001">), TextWindow(), CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kNarration>(u"裏門をそっと抜け出すと、", u"城の外は、もう祭りの喧騒に満ちていた。"),
    HideTextWindow(), Backdrop(kBac<"ha120000">), Wait(10, 20, kTrs<"6">),
    Sound(kSnd<"035">), TextWindow(), CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kNarration>(u"大通りには屋台がずらりと並び、", u"見たこともない品々が売られている。"),
    HideTextWindow(), Backdrop(kBac<"ha030000">), Wait(10, 20, kTrs<"6">),
    Sound(kSnd<"035">), TextWindow(), CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kNarration>(u"下町の路地まで、人、人、人。", u"リュカは、たちまち人波に呑まれてしまった。"),
    HideTextWindow(), Backdrop(kPlainBackdrop), Wait(10, 20),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"人波にもまれながら、リュカは祭りの町を歩いた。"),
};

// Interlude that Nativity plays between the lords' scenes and the knights' scenes. It opens with
// FadeOutScene, so it can follow whichever guest scene played last, or the walk into the town when
// no lord came.
constexpr Step kCrowdInterlude[] = {
    FadeOutScene(), Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha030000">),
    Wait(10, 20), TextWindow(), CastFace<Cast::kPrincess, 10, 1>(),
    Sound(kSnd<"035">),
    Speaks<Cast::kNarration>(u"日が高くなるにつれ、祭りの賑わいは増していく。"),
    Sound(kSnd<"001">),
    Speaks<Cast::kNarration>(u"パンを焼く者、荷を運ぶ者、歌う者。", u"誰もが、それぞれの祭りを楽しんでいた。"),
    Sound(kSnd<"001">),
    Speaks<Cast::kNarration>(u"ふと、リュカは騎士王の言葉を思い出した。"),
    Sound(kSnd<"035">),
    Speaks<Cast::kNarration>(u"「王とは羊飼いである。", u"羊がいてこそ、羊飼いは羊飼いたりうる」"),
    HideTextWindow(), Backdrop(kPlainBackdrop), Wait(10, 20),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"民がいてこその王。その意味が、", u"リュカには少しだけわかった気がした。"),
};

// Open-air play, kept as a scene of its own so that kPlayBarker can Call it. Each Overlay(nullptr)
// removes the strike picture set just before it, and Music(30, nullptr) stops the music before the
// next backdrop. The face and the plate are set separately. So the chiefs speak under kChiefs
// while kAncientHolyKnight's face is shown, and the youth's face stays up for his last line under
// kKnightKing. The two EndScene steps split the curtain call from the spectators' talk afterwards.
constexpr Step kOpenAirPlay[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha040000">), Wait(0, 10), Sound(kSnd<"035">),
    TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kBarker>(u"さあ、開演だ！", u"席に着いて、お静かに願いますよ！"),
    Speaks<Cast::kBarker>(u"これより語りますは、", u"この国を興した騎士王の物語！"),
    Speaks<Cast::kBarker>(u"とくとご覧あれ！"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30), Music(30, kMus<"13">),
    Backdrop(kBac<"ha221000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"遥かな昔、この地は八つの部族に分かれ、", u"争いが絶えなかった。"),
    Speaks<Cast::kNarration>(u"そこへ、剣一本を携えた若者が現れた。"),
    CastFace<Cast::kMaiden, 0, 1>(),
    Speaks<Cast::kMaiden>(u"旅のお方、この地は血で血を洗う戦の地。", u"どうか、お逃げください。"),
    CastFace<Cast::kYouth, 0, 1>(),
    Speaks<Cast::kYouth>(u"逃げはせぬ。争いを終わらせに来たのだ。"),
    Speaks<Cast::kYouth>(u"八人の長に、一人ずつ会いに行こう。"),
    Music(30, nullptr), Backdrop(kBac<"ib000000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"若者は八人の長に、次々と一騎打ちを挑んだ。"),
    Music(0, kMus<"03">), Backdrop(kBac<"ha010000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kLionChief, 0, 1>(),
    Speaks<Cast::kLionChief>(u"小僧、わしに剣を向けるか！"),
    CastFace<Cast::kYouth, 0, 1>(),
    Speaks<Cast::kYouth>(u"参る！"),
    Overlay(kBac<"hb000203">), Sound(kSnd<"034">),
    Speaks<Cast::kLionChief>(u"ぐおっ……！"),
    Overlay(nullptr), Sound(kSnd<"004">), CastFace<Cast::kEagleChief, 0, 1>(),
    Speaks<Cast::kEagleChief>(u"次はわしが相手だ！"),
    Overlay(kBac<"hb020004">), Sound(kSnd<"069">),
    Speaks<Cast::kEagleChief>(u"ば、馬鹿な……！"),
    Overlay(nullptr), CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kChiefs>(u"見事なり、若者よ！"),
    Speaks<Cast::kChiefs>(u"我らの剣は、今よりそなたのもの。", u"命ある限り、そなたに従おう！"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"こうして八人の長は、若者に剣を捧げた。", u"八人の騎士の誕生である。"),
    Music(0, kMus<"05">), Backdrop(kBac<"hb000200">), Wait(30, 30), Sound(kSnd<"061">),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"だがそのとき、闇の底より", u"黒衣の貴族が姿を現した。"),
    CastFace<Cast::kDarkNobleRole, 0, 1>(),
    Speaks<Cast::kDarkNobleRole>(u"くく……人の子が王を名乗るか。"),
    Speaks<Cast::kDarkNobleRole>(u"この地は、我ら闇の者のもの。", u"渡しはせぬ。"),
    CastFace<Cast::kYouth, 0, 1>(),
    Speaks<Cast::kYouth>(u"ならば、剣にて決着をつけよう！"),
    Backdrop(kBac<"ha282000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"八人の騎士を率い、若者は闇の軍勢に挑んだ。"),
    Overlay(kBac<"hb040003">), Sound(kSnd<"006">),
    Speaks<Cast::kNarration>(u"剣と剣がぶつかり合い、大地が揺れた。"),
    Overlay(nullptr), Sound(kSnd<"015">), CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kChiefs>(u"ひるむな！　王をお守りしろ！"),
    Sound(kSnd<"020">), CastFace<Cast::kDarkNobleRole, 0, 1>(),
    Speaks<Cast::kDarkNobleRole>(u"無駄なことを。闇は、決して滅びぬ！"),
    Music(30, nullptr), Backdrop(kBac<"ha010000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kYouth, 0, 1>(), Sound(kSnd<"007">),
    Speaks<Cast::kYouth>(u"くっ……力が、及ばぬか……！"),
    CastFace<Cast::kMaiden, 0, 1>(),
    Speaks<Cast::kMaiden>(u"騎士様……！"),
    Sound(kSnd<"028">),
    Speaks<Cast::kMaiden>(u"天よ、どうかあの方に力を。", u"わたしの祈りを、あの方の剣に！"),
    Overlay(kBac<"hb020003">), Sound(kSnd<"064">), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"乙女の祈りが光となり、若者の剣に宿った。"),
    CastFace<Cast::kYouth, 0, 1>(),
    Speaks<Cast::kYouth>(u"この剣は、皆の祈りだ！", u"闇よ、去れ！"),
    Overlay(kBac<"hb000002">), Sound(kSnd<"057">), CastFace<Cast::kDarkNobleRole, 0, 1>(),
    Speaks<Cast::kDarkNobleRole>(u"ぐああああっ……！"),
    Overlay(nullptr), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"黒衣の貴族は闇の底へと退き、", u"この地に光が戻った。"),
    Music(0, kMus<"01">), Backdrop(kBac<"ha040000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"若者は八人の騎士に剣を預けられ、", u"この国の最初の王となった。",
        u"人々は彼を、騎士王と呼んだ。"),
    CastFace<Cast::kMaiden, 0, 1>(),
    Speaks<Cast::kMaiden>(u"騎士王様に、祝福を！"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kChiefs>(u"我らが王に、永遠の忠誠を！"),
    CastFace<Cast::kYouth, 0, 1>(),
    Speaks<Cast::kKnightKing>(u"剣を捧げてくれた者たちよ。", u"この国を、共に守ろう。"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"――野外劇『騎士王と八本の剣』、これにて幕。"),
    Speaks<Cast::kNarration>(u"広場は、割れんばかりの拍手に包まれた。"),
    EndScene(),
    TextWindow(), CastFace<Cast::kTownMan, 0, 1>(),
    Speaks<Cast::kSpectator>(u"いやあ、いい芝居だった！", u"乙女役の歌姫、綺麗だったなあ。"),
    CastFace<Cast::kDrunk, 0, 1>(),
    Speaks<Cast::kSpectator>(u"黒衣の貴族って、今の黒曜城の殿様の", u"ご先祖なんだろう？"),
    CastFace<Cast::kTownMan, 0, 1>(),
    Speaks<Cast::kSpectator>(u"しっ、滅多なことを言うもんじゃない。", u"どこで誰が聞いてるか、わからないぞ。"),
    EndScene(),
};
// Named constant because the play is both the target of the barker's Call and an entry of
// kFestivalScenes. It must be defined before kPlayBarker, whose steps refer to it.
constexpr SceneDef kOpenAirPlayScene = Scene<kOpenAirPlay>(u"Scr0080OpenAirPlay");

// The barker's call and the choice to see the play. Branch sends the first option to ToThePlay;
// the second has kNoBranch and falls through to Return, which ends this scene without the play.
// Call is the last step, so once the play returns nothing more of this scene runs, and Nativity
// goes on to the ball.
constexpr auto kPlayBarker = Steps(
    EndScene(), Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha030000">), Wait(10, 20),
    TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kBarker>(u"さあさあ、寄ってらっしゃい見てらっしゃい！"),
    Speaks<Cast::kBarker>(u"聖誕祭の夜を飾る、騎士王一代記！", u"広場の野外劇、まもなく開演だよ！"),
    CastFace<Cast::kSister37, 0, 1>(), Sound(kSnd<"014">),
    Speaks<Cast::kNarration>(u"――野外劇『騎士王と八本の剣』――", u"特別出演・旅の歌姫"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kBarker>(u"なんと今年は、旅の歌姫が特別出演！", u"見なきゃ損だよ、そこの坊や！"),
    CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kNarration>(u"お芝居……どうしようかな。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/0080.txt(8882)", u"見に行く", u"興味ない"),
    Branch(Labels::ToThePlay, kNoBranch),
    Return(),
    Label(Labels::ToThePlay), Call(kOpenAirPlayScene)
);

// The ball that closes the festival day. The figure layer shows the princess's own figure in her
// dress, alternating between codes 630 and 631. The lines under that figure go under kMaid's
// plate, so the maid appears as the princess. Line, Transition(0) and Pause(0) put the crowd's
// parting on screen before the figure appears, and WaitPage(30) then holds it.
constexpr Step kNightBall[] = {
    Music(0, nullptr), HideTextWindow(), Backdrop(kBac<"ha121000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Sound(kSnd<"062">),
    Speaks<Cast::kNarration>(u"夜になり、広場には篝火が灯された。"),
    Sound(kSnd<"001">),
    Speaks<Cast::kNarration>(u"聖誕祭の最後を飾る、野外の舞踏会である。"),
    Sound(kSnd<"035">),
    Speaks<Cast::kNarration>(u"楽隊が陽気な曲を奏で、", u"人々は手を取り合って踊り始めた。"),
    CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kNarration>(u"リュカは広場の隅で、その光景を眺めていた。"),
    Line<Cast::kNarration>(u"そのとき、人垣が割れた。"), Transition(0), Pause(0),
    FigureByCode<Cast::kPrincess, 630>(Layer::Figure1), WaitPage(30),
    Speaks<Cast::kNarration>(u"現れたのは、王女のドレスをまとった一人の娘。"),
    FigureByCode<Cast::kPrincess, 631>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"そこの可愛らしい坊や。"),
    Music(0, kMus<"09">), Sound(kSnd<"035">),
    Speaks<Cast::kMaid>(u"わたくしと、一曲踊っていただけませんこと？"),
    FigureByCode<Cast::kPrincess, 630>(Layer::Figure1),
    Speaks<Cast::kNarration>(u"人々がどよめき、二人のために輪が開いた。"),
    FigureByCode<Cast::kPrincess, 631>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ふふ……王女様の仰せですわよ、リュカ様。"),
    Speaks<Cast::kMaid>(u"今夜だけは、誰にも遠慮はいりません。"),
    Speaks<Cast::kMaid>(u"さあ、踊りましょう。", u"聖誕祭の夜は、まだ終わりませんわ。"),
    EndScene(),
};

// clang-format on
// The scene of a character on the festival day, when it is built.
void PlayIfBuilt(SceneScript& s, const char16_t* name)
{
    // FindScene yields a pointer, and a null result plays nothing. Any name that is not registered
    // is skipped without an error, and the pass carries on with its next scene.
    if (const SceneDef* scene = FindScene(name))
        RunScene(s, *scene);
}

// The scene of each lord and knight who may come to the festival.
struct FestivalGuest
{
    // Unit number, matched against the numbers Nativity loops over (2 to 13 for lords, 21 to 40
    // for knights).
    int unit;
    // Registered name of that unit's festival scene, looked up by FindScene when the scene is due.
    const char16_t* scene;
};
// clang-format off
constexpr FestivalGuest kFestivalGuests[] = {
    { 2, PickedName<u"Scr0080FestivalWith2"> },
    { 4, PickedName<u"Scr0080FestivalWith4"> },
    { 5, PickedName<u"Scr0080FestivalWith5"> },
    { 6, PickedName<u"Scr0080FestivalWith6"> },
    { 7, PickedName<u"Scr0080FestivalWith7"> },
    { 8, PickedName<u"Scr0080FestivalWith8"> },
    { 9, PickedName<u"Scr0080FestivalWith9"> },
    { 10, PickedName<u"Scr0080FestivalWith10"> },
    { 11, PickedName<u"Scr0080FestivalWith11"> },
    { 12, PickedName<u"Scr0080FestivalWith12"> },
    { 13, PickedName<u"Scr0080FestivalWith13"> },
    { 21, PickedName<u"Scr0080FestivalWith21"> },
    { 22, PickedName<u"Scr0080FestivalWith22"> },
    { 23, PickedName<u"Scr0080FestivalWith23"> },
    { 24, PickedName<u"Scr0080FestivalWith24"> },
    { 25, PickedName<u"Scr0080FestivalWith25"> },
    { 26, PickedName<u"Scr0080FestivalWith26"> },
    { 27, PickedName<u"Scr0080FestivalWith27"> },
    { 28, PickedName<u"Scr0080FestivalWith28"> },
    { 29, PickedName<u"Scr0080FestivalWith29"> },
    { 30, PickedName<u"Scr0080FestivalWith30"> },
    { 31, PickedName<u"Scr0080FestivalWith31"> },
    { 32, PickedName<u"Scr0080FestivalWith32"> },
    { 33, PickedName<u"Scr0080FestivalWith33"> },
    { 34, PickedName<u"Scr0080FestivalWith34"> },
    { 35, PickedName<u"Scr0080FestivalWith35"> },
    { 37, PickedName<u"Scr0080FestivalWith37"> },
    { 38, PickedName<u"Scr0080FestivalWith38"> },
    { 39, PickedName<u"Scr0080FestivalWith39"> },
    { 40, PickedName<u"Scr0080FestivalWith40"> },
};
// clang-format on

void PlayFestivalWith(SceneScript& s, int unit)
{
    // Linear scan that plays every entry whose unit matches. The table lists each unit at most
    // once, so at most one scene plays. Units with no entry, such as 3 or 36, play nothing.
    for (const FestivalGuest& guest : kFestivalGuests)
        if (guest.unit == unit)
            PlayIfBuilt(s, guest.scene);
}

// A lord comes when he is in play, his own area supports the princess and
// his affinity toward her reaches the threshold.
void TestLord(SceneScript& s, int unit)
{
    // Reference to this lord's festival slot in the script state. Every value read is stored
    // straight into it, so the last value read is the result. Nativity later compares it with
    // kPlays.
    std::int32_t& slot = s.FestivalLordSlot(unit);
    slot = -1;
    // The life field must be exactly 1 for the test to go on. On any other value, for example 0,
    // the slot keeps that value and the lord's scene does not play.
    slot = GetUnitField(s, unit, kUnitLife);
    if (slot != 1)
        return;
    // The faction field read here must equal kPrincessUnit. When it does, the slot holds
    // kPrincessUnit until the affinity test either overwrites it with kPlays or leaves it there.
    slot = GetAreaField(s, kAreaFaction, unit);
    if (slot != kPrincessUnit)
        return;
    // The Result register is used as scratch for the lord's stat toward the princess unit. The
    // slot keeps the faction value while the stat is compared.
    s.Result() = GetUnitStat(s, unit, kPrincessUnit);
    // For example, a stat of 5200 sets the slot to kPlays; a stat of 4000 leaves it at
    // kPrincessUnit.
    if (s.Result() >= kLordAffinity)
        slot = kPlays;
}

// A knight comes when he is in play and serves the princess, and either
// stands in the capital, where the festival is held, or is fond enough of
// her to come from wherever he is.
void TestKnight(SceneScript& s, int unit)
{
    // Same pattern as TestLord, using the knight slot: each field read is written into the slot,
    // and an early return leaves the last value read.
    std::int32_t& slot = s.FestivalKnightSlot(unit);
    slot = -1;
    // As for lords, the life field must be exactly 1 for the test to go on.
    slot = GetUnitField(s, unit, kUnitLife);
    if (slot != 1)
        return;
    // Knights are tested on their master field, not an area's faction. Only a knight whose master
    // is the princess unit goes on.
    slot = GetUnitField(s, unit, kUnitMaster);
    if (slot != kPrincessUnit)
        return;
    // Result starts as the knight's stat toward the princess, and Band is used as scratch for his
    // location. Both registers are overwritten here.
    s.Result() = GetUnitStat(s, unit, kPrincessUnit);
    s.Band() = GetUnitField(s, unit, kUnitLocation);
    // Being in the capital adds the whole threshold. For example, a stat of 300 in the capital
    // becomes 6700 and qualifies, while 300 elsewhere does not. A stat of -200 in the capital
    // gives 6200 and still fails.
    if (s.Band() == kCapitalArea)
        s.Result() += kKnightAffinity;
    // Same comparison for both cases; only the capital bonus above changes what stat is needed.
    if (s.Result() >= kKnightAffinity)
        slot = kPlays;
}

// Whole festival day as one function, run by name. The eve and the walk come first. Then all lords
// are tested, and after that the qualifying lords' scenes play in ascending unit order. The crowd
// interlude follows, then the knights are tested and played the same way. The regent's search
// plays if its flag is set, then the barker (and the play if chosen), then the ball. Each part is
// looked up by name, so any part that is not registered is skipped.
int Nativity(SceneScript& s)
{
    // The eve plays before any test, so the regent flag that its offer choice may set is already
    // written when the flag is read below.
    PlayIfBuilt(s, u"Scr0080FestivalEve");
    PlayIfBuilt(s, u"Scr0080IntoTheTown");
    // Every lord from 2 to 13 is tested, 3 included, and all tests finish before the first lord's
    // scene plays.
    for (int unit = 2; unit <= 13; ++unit)
        TestLord(s, unit);
    // Fixed play order for lords. Unit 3 is tested above but not in this list, and kFestivalGuests
    // has no entry for it.
    for (int unit : { 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 })
        if (s.FestivalLordSlot(unit) == kPlays)
            PlayFestivalWith(s, unit);
    // Played between the two groups even when no lord or knight qualifies.
    PlayIfBuilt(s, u"Scr0080CrowdInterlude");
    // All knights from 21 to 40 are tested before any knight's scene plays, just as for the lords.
    for (int unit = 21; unit <= 40; ++unit)
        TestKnight(s, unit);
    // Unit 36 is skipped here, and kFestivalGuests has no entry for it either, so its slot never
    // leads to a scene.
    for (int unit = 21; unit <= 40; ++unit)
        if (unit != 36 && s.FestivalKnightSlot(unit) == kPlays)
            PlayFestivalWith(s, unit);
    // The eve's third offer answer ('でも、摂政が心配するわ') is the step in this file that writes 1 to
    // kFestivalRegentFlag. Other answers leave the flag as it was.
    if (s.FestivalRegentFlag() == 1)
        PlayIfBuilt(s, u"Scr0080FestivalRegentSearch");
    // The barker's scene calls the open-air play itself when the first option is taken, so the
    // play is not run separately here.
    PlayIfBuilt(s, u"Scr0080PlayBarker");
    // Always the last scene of the day, whatever was chosen before.
    PlayIfBuilt(s, u"Scr0080NightBall");
    // The pass returns 1 on every path.
    return 1;
}

// clang-format off

constexpr SceneDef kFestivalScenes[] = {
    Scene<kUncleAndNephews1>(u"Scr0080UncleAndNephews1"),
    SceneFunction(u"Scr0080Nativity", &Nativity),
    Scene<kFestivalEve>(u"Scr0080FestivalEve"),
    Scene<kIntoTheTown>(u"Scr0080IntoTheTown"),
    Scene<kCrowdInterlude>(u"Scr0080CrowdInterlude"),
    Scene<kPlayBarker>(u"Scr0080PlayBarker"),
    kOpenAirPlayScene,
    Scene<kNightBall>(u"Scr0080NightBall"),
};

// clang-format on

} // namespace

// Table handed to the scene registry. The span views the static kFestivalScenes array, so it stays
// valid for the whole program.
std::span<const SceneDef> FestivalScenes()
{
    // The array converts to a span of all eight entries, the named kOpenAirPlayScene among them,
    // in their declared order.
    return kFestivalScenes;
}

} // namespace GTav
