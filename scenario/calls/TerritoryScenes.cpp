// Territory reports, played by the territory-report rules by area:
// TerritorySupport (the lord declares whom the territory supports; the
// regent for the princess's seat), TerritoryRiot (an agitator, the crowd
// and the narration), TerritoryRevolution (the rising and the lord's
// words) and TerritoryBankruptcy (the lord's words). Area 13, out of play
// from the start, shows only its caption, except for a riot. No scene here
// changes the game.
#include "scenario/calls/TerritoryScenes.h"

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/calls/ConversationSprites.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneScript.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace CallSprites;

// Every riot opening passes this to Music with 30 (kRiotBegins and kRiotBeginsQuietly), and the
// revolution's rising passes it with 0 (kRising), so changing it changes both reports.
constexpr const char16_t* kRiotMusic = kMus<"14">;
// This noise plays at the start of each riot except area 3's, again just before every crowd's cry
// through kCrowdCries, and once at the rising, so most riot reports play it twice.
constexpr const char16_t* kRiotNoise = kSnd<"069">;
// TerritorySupport hands this field index to GetAreaField. A value of 0 read back selects the
// row's neutral figure and its standsApart page; any other value selects the supporting figure and
// the backs page.
constexpr int kFaction = 1; // GetAreaField: the faction the area backs

// The lords' standing figures by area (2 the chancellor, 3 the black noble,
// 4 to 12 the lords).
template <int A> constexpr CastPicture LordFigure()
{
    // Area 1's row uses the regent's picture and area 13 has no support row, so the assert stops
    // any other index from compiling.
    static_assert(A >= 2 && A <= 12);
    // The unit number passed is the area number itself, so area A's lord is unit A, and pose 31
    // matches the regent's picture in row 1. Example: LordFigure<7>() is PictureOfUnit<7, 31>().
    return PictureOfUnit<A, 31>();
}

// clang-format off

// Area 13's caption, its only report but for a riot.
constexpr auto kCaption13 = Join(Backdrop(kBac<"ha130000">), Wait(30, 30), Steps(TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"――聖都アルバ――"), ClearLayer(Layer::Face)));

// ----------------------------------------------------------------- Support

struct SupportRow
{
    // This is set on the backdrop layer before the 30-frame transition. Several rows share one:
    // ha100000 for areas 4, 5 and 12, and ha030000 for areas 7 and 9.
    const char16_t* backdrop;
    CastPicture supporting; // figure for a faction, and for none
    // Only rows 2 and 3 give a different picture here (their lords' poses 231 and 631). Rows 4 to
    // 12 repeat LordFigure, so those lords look the same whichever page plays.
    CastPicture neutral;
    // These steps play when the faction read is non-zero, and always for area 1, whose faction is
    // never read.
    std::span<const Step> backs;
    // These steps play when the faction read is 0. Row 1 points this field at the same regent page
    // as backs, but TerritorySupport never reaches it for area 1.
    std::span<const Step> standsApart;
};

// Both page fields of row 1 refer to this array, so the regent's three lines are the only support
// report the capital has.
constexpr Step kRegentSupport[] = {
    Speaks<Cast::kRegent>(u"王都セレストは、これまでどおり姫様をお支えいたします。",
        u"民も諸侯も、姫様の御心をよく見ております。",
        u"どうか、その期待を裏切られませぬよう。")};
// From here on, each area 2 to 12 has a kSupportN page, played when the area backs a faction, and
// a kNeutralN page, played when it backs none. Row N of kSupportRows pairs the two, so renaming or
// renumbering an array means updating its row.
constexpr Step kSupport2[] = {
    Speaks<Cast::kGodefroy>(u"ヴェルモンの旗は定まった。",
        u"この宰相ゴドフロワが選んだ道だ、異論は許さん。",
        u"いずれ皆、わしの慧眼に感服することになろう。")};
// This neutral page plays beside Godefroy's pose 231 picture from row 2, not his lord figure.
constexpr Step kNeutral2[] = {
    Speaks<Cast::kGodefroy>(u"ふん、今はまだ、どこにもつく気はない。",
        u"高みの見物と洒落込ませてもらおう。")};
constexpr Step kSupport3[] = {
    Speaks<Cast::kRaoul>(u"黒曜城の向かう先は決めた。",
        u"私に従う者には、それなりの報いをくれてやる。",
        u"逆らう者には……言うまでもないな。")};
// This neutral page plays beside Raoul's pose 631 picture from row 3.
constexpr Step kNeutral3[] = {
    Speaks<Cast::kRaoul>(u"どこにつくか、だと？",
        u"くだらん。私は誰の下にもつかん。",
        u"好きに争え。最後に立っているのは私だ。")};
constexpr Step kSupport4[] = {
    Speaks<Cast::kBalthazar>(u"グランディエの旗色、定まったぞ！",
        u"一度お味方すると決めた以上、",
        u"この剣、最後まで振るうてみせるわい！")};
constexpr Step kNeutral4[] = {
    Speaks<Cast::kBalthazar>(u"今はまだ、旗を掲げる時ではない。",
        u"武人たる者、軽々しく主を選ぶわけにはいかんのじゃ。",
        u"しばし、成り行きを見守るとしようかのう。")};
constexpr Step kSupport5[] = {
    Speaks<Cast::kErnest>(u"よく考えた末に、支持する先を決めました。",
        u"ソルヴィエの民も、きっとわかってくれるでしょう。")};
constexpr Step kNeutral5[] = {
    Speaks<Cast::kErnest>(u"まだ、知らねばならぬことが多すぎます。",
        u"どなたにつくのが正しいのか、",
        u"もう少し見極めさせていただきますよ。")};
constexpr Step kSupport6[] = {
    Speaks<Cast::kVictor>(u"損得を勘定した結果、",
        u"ポルトランは、あちらにつくことにしました。",
        u"港の商人たちも、きっと納得するでしょう。")};
constexpr Step kNeutral6[] = {
    Speaks<Cast::kVictor>(u"まだ判断の材料が足りませんな。",
        u"商人は、争いを嫌うものです。",
        u"もう少し、相場を見極めさせていただきますよ。")};
// Pages here pass one to three lines to Speaks; this one passes a single line.
constexpr Step kSupport7[] = {
    Speaks<Cast::kGaston>(u"がっはっは！　俺様はもう決めたぞ！　ついてこい、野郎ども！")};
constexpr Step kNeutral7[] = {
    Speaks<Cast::kGaston>(u"ああん？　どっちにつくかだと？",
        u"めんどくせえ、まだ決めてねえよ！",
        u"強い方につきゃあいいんだろ、強い方によ！")};
constexpr Step kSupport8[] = {
    Speaks<Cast::kArnaud>(u"あ、あの……ヴァルモールは、",
        u"お支えする方を、決めました。",
        u"ぼ、僕なりに、一生懸命考えたんです……！")};
constexpr Step kNeutral8[] = {
    Speaks<Cast::kArnaud>(u"ご、ごめんなさい……。",
        u"まだ、どなたをお支えするか決められなくて……。",
        u"もう少しだけ、考えさせてください……。")};
constexpr Step kSupport9[] = {
    Speaks<Cast::kRene>(u"シルヴェーヌは、信じる方をお支えいたします。",
        u"民が穏やかに暮らせる世のために。",
        u"それが、私の選んだ道でございます。")};
constexpr Step kNeutral9[] = {
    Speaks<Cast::kRene>(u"今は、どなたの側にも立たぬことにいたしました。",
        u"争いの火種を増やしたくはございませんので。",
        u"どうか、お許しくださいませ。")};
constexpr Step kSupport10[] = {
    Speaks<Cast::kMarguerite>(u"ロシュフォールは、正しいと信じる側に立ちます。",
        u"わたくしの判断に、一点の曇りもありませんわ。")};
constexpr Step kNeutral10[] = {
    Speaks<Cast::kMarguerite>(u"まだ、どちらに理があるのか見極められませんの。",
        u"確信なきまま旗を振るのは、不誠実というものですわ。",
        u"しばらく、中立を保たせていただきます。")};
constexpr Step kSupport11[] = {
    Speaks<Cast::kFernand>(u"さて、メルヴィルの進む道は決めたわい。",
        u"なに、勝ち馬に乗るのは当然じゃろう？",
        u"ふん……せいぜい、期待しておるぞ。")};
constexpr Step kNeutral11[] = {
    Speaks<Cast::kFernand>(u"今はまだ、誰にも肩入れはせん。",
        u"手札は、最後まで伏せておくものじゃ。",
        u"時が来れば……まあ、いずれな。")};
constexpr Step kSupport12[] = {
    Speaks<Cast::kPierre>(u"フランベルジュがどっちにつくか、決めたよ。",
        u"じいやも、それでいいって言ったもん。")};
constexpr Step kNeutral12[] = {
    Speaks<Cast::kPierre>(u"まだ決めてないよ。",
        u"どっちにつくかは、叔父上に聞いてから決めるんだ。",
        u"じいやも、急がなくていいって。")};

// Area 0 is unused; area 1 has one page whatever it backs.
constexpr SupportRow kSupportRows[] = {
    {},
    {kBac<"ha020000">, PictureOf<Cast::kRegent, 31>(), PictureOf<Cast::kRegent, 31>(), kRegentSupport, kRegentSupport},
    {kBac<"ha130000">, LordFigure<2>(), PictureOf<Cast::kGodefroy, 231>(), kSupport2, kNeutral2},
    {kBac<"ha351000">, LordFigure<3>(), PictureOf<Cast::kRaoul, 631>(), kSupport3, kNeutral3},
    {kBac<"ha100000">, LordFigure<4>(), LordFigure<4>(), kSupport4, kNeutral4},
    {kBac<"ha100000">, LordFigure<5>(), LordFigure<5>(), kSupport5, kNeutral5},
    {kBac<"ha101000">, LordFigure<6>(), LordFigure<6>(), kSupport6, kNeutral6},
    {kBac<"ha030000">, LordFigure<7>(), LordFigure<7>(), kSupport7, kNeutral7},
    {kBac<"ha180000">, LordFigure<8>(), LordFigure<8>(), kSupport8, kNeutral8},
    {kBac<"ha030000">, LordFigure<9>(), LordFigure<9>(), kSupport9, kNeutral9},
    {kBac<"ha210000">, LordFigure<10>(), LordFigure<10>(), kSupport10, kNeutral10},
    {kBac<"ha200000">, LordFigure<11>(), LordFigure<11>(), kSupport11, kNeutral11},
    {kBac<"ha100000">, LordFigure<12>(), LordFigure<12>(), kSupport12, kNeutral12},
};

// clang-format on

// The support report of an area 1 to 12: the lord's home, then its page for
// the faction the area backs (area 1: the regent's, whatever it backs). The
// faction read is left in the first trace word.
template <int A> int TerritorySupport(SceneScript& s)
{
    // kSupportRows holds entries 0 to 12 and entry 0 is empty, so 1 to 12 are the only indexes
    // with a backdrop and pages. Area 13's support report is registered as kCaption13 rather than
    // as an instantiation of this template.
    static_assert(A >= 1 && A <= 12);
    const SupportRow& row = kSupportRows[A];
    SceneStage* drama = s.Drama;
    // The backdrop is set, the 30-frame transition applied and 30 frames waited before anything
    // else, so the lord's home shows on its own first.
    drama->SetSprite(kLayerBackdrop, row.backdrop);
    drama->SetTransition(30, nullptr, 0.0f);
    drama->WaitFrames(30);
    // This check comes after the wait. If play can't go on, the scene returns 0 before the text
    // window, the figure or any page appears, and EventTrace is not written.
    if (!CanContinue(s))
        return 0;
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    // The value starts at 1 so that area 1 takes the supporting figure and the backs page without
    // reading the game.
    int faction = 1;
    if (A >= 2)
    {
        // The area's faction field is read only for areas 2 to 12. The test is on the template
        // argument, so area 1's instantiation reads nothing.
        faction = GetAreaField(s, kFaction, A);
        // The raw value is stored, 0 included, so EventTrace[0] records which branch was taken.
        // For area 1 it keeps whatever it held before.
        s.EventTrace[0] = faction;
    }
    // Worked case: area 3 reading 0 shows Raoul's pose 631 and plays kNeutral3, while any non-zero
    // value shows LordFigure<3>() and plays kSupport3.
    Show(s, Layer::Figure1, faction != 0 ? row.supporting : row.neutral);
    // Every area passes the same label to RunSteps, and RunSteps' return value becomes the scene's
    // result.
    return RunSteps(s, faction != 0 ? row.backs : row.standsApart, u"TerritorySupport");
}

// clang-format off

// -------------------------------------------------------------------- Riot

// clang-format on
// The riot: its music and noise (kRiotBegins; at the black noble's seat
// kRiotBeginsQuietly, without the noise), the uprising's picture and the
// agitator's face (kAgitatorRises), the agitator's pages, the noise and the
// crowd's cry (kCrowdCries, the cry), the narration (kRiotNarrated, its
// pages), and the stage emptied (kRiotOver).
constexpr auto kRiotBegins = Steps(Music(30, kRiotMusic), Sound(kRiotNoise));
// Only kRiot3 uses this, so area 3's riot opens without kRiotNoise. Its crowd's cry still plays
// the noise through kCrowdCries.
constexpr auto kRiotBeginsQuietly = Steps(Music(30, kRiotMusic));
// This sets the same backdrop that kRising uses, waits 10 frames, then sets the face and the text
// window, so the agitator's pages have both in place.
constexpr auto kAgitatorRises
    = Steps(Backdrop(kBac<"ib010000">), Wait(10, 10), CastFace<Cast::kAncientHolyKnight, 0, 1>(), TextWindow());
// This replays kRiotNoise and clears the face layer, so the crowd's line shows with no face until
// kRiotNarrated sets the narration's.
constexpr auto kCrowdCries = Steps(Sound(kRiotNoise), ClearLayer(Layer::Face));
// This is a single Step rather than a Steps group, spliced into each riot just before its
// narration pages.
constexpr Step kRiotNarrated = CastFace<Cast::kNarration, 0, 1>();
// This closes the text window and clears the upper layers. The revolutions of areas 2 to 12 reuse
// it right after kRising to empty the stage before the lord's hall.
constexpr auto kRiotOver = Steps(CloseTextWindow(), ClearUpperLayers());

// clang-format off

constexpr auto kRiot1 = Steps(kRiotBegins, kAgitatorRises,
    Speaks<Cast::kAgitator>(u"聞け、王都の民よ！",
        u"税は上がる一方、パンの値は倍になった！",
        u"このままでは、冬を越せずに飢え死にだ！"),
    Speaks<Cast::kAgitator>(u"王宮の連中は、俺たちのことなど見ちゃいない！",
        u"声を上げろ！　武器を取れ！",
        u"今こそ、俺たちの力を見せる時だ！"),
    kCrowdCries, Speaks<Cast::kCrowd>(u"そうだ、そうだ！　やっちまえ！"),
    kRiotNarrated,
    Speaks<Cast::kNarration>(u"王都セレストで、民衆の暴動が起きた。",
        u"怒れる人々が、通りを埋め尽くしている……。"),
    kRiotOver);
// Every riot except area 3's follows kRiot1's order: kRiotBegins, kAgitatorRises, the agitator's
// pages, kCrowdCries with the crowd's line, kRiotNarrated with the narration, then kRiotOver.
constexpr auto kRiot2 = Steps(kRiotBegins, kAgitatorRises,
    Speaks<Cast::kAgitator>(u"ヴェルモンの民よ、目を覚ませ！",
        u"宰相様は王都で贅沢三昧、",
        u"俺たちには重い税を課すばかりだ！"),
    Speaks<Cast::kAgitator>(u"もう我慢の限界だ！",
        u"館へ押しかけろ！"),
    kCrowdCries, Speaks<Cast::kCrowd>(u"押しかけろー！"),
    kRiotNarrated,
    Speaks<Cast::kNarration>(u"ヴェルモンで暴動が起きた。",
        u"宰相の館の前に、群衆が押し寄せている……。"),
    kRiotOver);
// Area 3's riot differs from the rest: it opens with kRiotBeginsQuietly, uses the in-black
// agitator and crowd casts, and has two narration pages.
constexpr auto kRiot3 = Steps(kRiotBeginsQuietly, kAgitatorRises,
    Speaks<Cast::kAgitatorInBlack>(u"黒曜城の者どもよ……",
        u"恐怖に縛られた暮らしに、いつまで耐えるのだ。",
        u"闇の主に、報いを受けさせる時が来た。"),
    Speaks<Cast::kAgitatorInBlack>(u"恐れるな。",
        u"俺たちは数で勝る。",
        u"城門を破れ……！"),
    kCrowdCries, Speaks<Cast::kCrowdInBlack>(u"おおおお……！"),
    kRiotNarrated,
    Speaks<Cast::kNarration>(u"黒曜城の城下で、不穏な動きが起きた。",
        u"黒衣に身を包んだ者たちが、",
        u"夜陰に乗じて城門へ押し寄せている。"),
    Speaks<Cast::kNarration>(u"黒貴族の支配に怯えてきた民の怒りが、",
        u"ついに噴き出したのだ。",
        u"城下は、たちまち炎に包まれた……。"),
    kRiotOver);
constexpr auto kRiot4 = Steps(kRiotBegins, kAgitatorRises,
    Speaks<Cast::kAgitator>(u"グランディエの民よ、聞いてくれ！",
        u"戦、戦で男手は取られ、",
        u"畑は荒れ放題だ！"),
    Speaks<Cast::kAgitator>(u"もう兵隊に取られるのはごめんだ！",
        u"領主様に思い知らせてやれ！"),
    kCrowdCries, Speaks<Cast::kCrowd>(u"おう、やってやろうぜ！"),
    kRiotNarrated,
    Speaks<Cast::kNarration>(u"グランディエで暴動が起きた。",
        u"戦に疲れた民が、館を取り囲んでいる……。"),
    kRiotOver);
constexpr auto kRiot5 = Steps(kRiotBegins, kAgitatorRises,
    Speaks<Cast::kAgitator>(u"ソルヴィエの皆の衆！",
        u"帳簿の上じゃ儲かってるらしいが、",
        u"俺たちの懐はすっからかんだ！"),
    Speaks<Cast::kAgitator>(u"金はどこへ消えた！",
        u"蔵を開けさせろ！"),
    kCrowdCries, Speaks<Cast::kCrowd>(u"蔵を開けろー！"),
    kRiotNarrated,
    Speaks<Cast::kNarration>(u"ソルヴィエで暴動が起きた。",
        u"群衆が、領主の蔵へと詰めかけている……。"),
    kRiotOver);
constexpr auto kRiot6 = Steps(kRiotBegins, kAgitatorRises,
    Speaks<Cast::kAgitator>(u"港の仲間たちよ！",
        u"船は止まり、仕事はなくなった！"),
    Speaks<Cast::kAgitator>(u"黙ってりゃ、飢えるだけだ！",
        u"港を占拠しろ！"),
    kCrowdCries, Speaks<Cast::kCrowd>(u"港へ行くぞー！"),
    kRiotNarrated,
    Speaks<Cast::kNarration>(u"ポルトランで暴動が起きた。",
        u"荒くれた港の男たちが、波止場を埋め尽くしている……。"),
    kRiotOver);
constexpr auto kRiot7 = Steps(kRiotBegins, kAgitatorRises,
    Speaks<Cast::kAgitator>(u"バルバロワの野郎ども！",
        u"領主は酒と喧嘩に明け暮れて、",
        u"俺たちの暮らしなんざ気にも留めねえ！"),
    Speaks<Cast::kAgitator>(u"だったら、こっちも暴れてやるまでだ！",
        u"拳には拳だ！",
        u"館をぶっ壊せ！"),
    kCrowdCries, Speaks<Cast::kCrowd>(u"ぶっ壊せー！"),
    kRiotNarrated,
    Speaks<Cast::kNarration>(u"バルバロワで暴動が起きた。",
        u"怒号が飛び交い、町のあちこちで火の手が上がっている……。"),
    kRiotOver);
// Area 8's agitator has one page; area 10's below has three, the most of any riot.
constexpr auto kRiot8 = Steps(kRiotBegins, kAgitatorRises,
    Speaks<Cast::kAgitator>(u"ヴァルモールの民よ！",
        u"頼りない領主に、この地は任せておけん！",
        u"俺たちの手で、暮らしを守るんだ！"),
    kCrowdCries, Speaks<Cast::kCrowd>(u"そうだ、俺たちの手で！"),
    kRiotNarrated,
    Speaks<Cast::kNarration>(u"ヴァルモールで暴動が起きた。",
        u"群衆が、領主の館へ押し寄せている……。"),
    kRiotOver);
constexpr auto kRiot9 = Steps(kRiotBegins, kAgitatorRises,
    Speaks<Cast::kAgitator>(u"シルヴェーヌの皆さん！",
        u"穏やかなお言葉ばかりで、",
        u"暮らしは少しもよくならないじゃありませんか！"),
    Speaks<Cast::kAgitator>(u"優しいだけの領主様では、",
        u"この冬は越せません！",
        u"今こそ、声を上げるのです！"),
    kCrowdCries, Speaks<Cast::kCrowd>(u"声を上げろー！"),
    kRiotNarrated,
    Speaks<Cast::kNarration>(u"シルヴェーヌで暴動が起きた。",
        u"静かな町に、怒りの声が響き渡っている……。"),
    kRiotOver);
constexpr auto kRiot10 = Steps(kRiotBegins, kAgitatorRises,
    Speaks<Cast::kAgitator>(u"ロシュフォールの民よ！",
        u"正義、正義と口では言うが、",
        u"領主様の正義で腹は膨れるか！"),
    Speaks<Cast::kAgitator>(u"厳しい掟に縛られて、",
        u"息をするのもやっとだ！"),
    Speaks<Cast::kAgitator>(u"もうたくさんだ！",
        u"掟など破ってしまえ！",
        u"俺たちの正義を見せてやれ！"),
    kCrowdCries, Speaks<Cast::kCrowd>(u"おおーっ！"),
    kRiotNarrated,
    Speaks<Cast::kNarration>(u"ロシュフォールで暴動が起きた。",
        u"厳しい掟に耐えかねた民が、立ち上がった……。"),
    kRiotOver);
constexpr auto kRiot11 = Steps(kRiotBegins, kAgitatorRises,
    Speaks<Cast::kAgitator>(u"メルヴィルの民よ、騙されるな！",
        u"領主は裏で、よからぬことを企んでいる！"),
    Speaks<Cast::kAgitator>(u"俺たちは、駒じゃない！",
        u"館へ押しかけて、問いただせ！"),
    kCrowdCries, Speaks<Cast::kCrowd>(u"問いただせー！"),
    kRiotNarrated,
    Speaks<Cast::kNarration>(u"メルヴィルで暴動が起きた。",
        u"疑心に駆られた民が、館の門を叩いている……。"),
    kRiotOver);
constexpr auto kRiot12 = Steps(kRiotBegins, kAgitatorRises,
    Speaks<Cast::kAgitator>(u"フランベルジュの皆の衆！",
        u"細けえ取り立てばかりで、",
        u"息が詰まりそうだ！"),
    Speaks<Cast::kAgitator>(u"もう帳簿の数字に縛られるのはごめんだ！",
        u"役所を取り囲め！"),
    kCrowdCries, Speaks<Cast::kCrowd>(u"取り囲めー！"),
    kRiotNarrated,
    Speaks<Cast::kNarration>(u"フランベルジュで暴動が起きた。",
        u"役所の前に、怒れる群衆が集まっている……。"),
    kRiotOver);
// Area 13's riot body is kept apart from kRiot13 so that it can be wrapped as its own scene below.
constexpr auto kRiot13Scene = Steps(kRiotBegins, kAgitatorRises,
    Speaks<Cast::kAgitator>(u"聖都アルバの信徒たちよ！",
        u"祈りだけでは、腹は満たされぬ！",
        u"協会の蔵には、麦が山と積まれているというのに！"),
    Speaks<Cast::kAgitator>(u"神の名のもとに、施しを求めよ！",
        u"聖堂へ向かえ！"),
    kCrowdCries, Speaks<Cast::kCrowd>(u"聖堂へー！"),
    kRiotNarrated,
    Speaks<Cast::kNarration>(u"聖都アルバで暴動が起きた。",
        u"聖堂の前に、飢えた信徒たちが押し寄せている……。"),
    kRiotOver);
// This names area 13's riot body as a scene. It must be defined before kRiot13, which reaches it
// through Call after the caption instead of splicing its steps in.
constexpr SceneDef kTerritoryRiot13Scene = AsScene<kRiot13Scene>(u"TerritoryRiot13Scene");
// Area 13's riot follows its caption.
constexpr auto kRiot13 = Join(kCaption13, Steps(Call(kTerritoryRiot13Scene)));

// -------------------------------------------------------------- Revolution

constexpr auto kRising = Join(Steps(Music(0, kRiotMusic), Sound(kRiotNoise)), Backdrop(kBac<"ib010000">), Wait(30, 30),
    Steps(TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
        Speaks<Cast::kNarration>(u"ついに、民衆の怒りが頂点に達した。",
            u"人々は武器を手に立ち上がり、",
            u"領主の館へとなだれ込んだ……。")));

// clang-format on
// The rising, the stage cleared (kRiotOver), then the lord's hall
// (ha101000 for area 6, else ha100000) and the lord speaking (pose 03) on
// layer 1 (kLordInTheHall first).
constexpr auto kLordInTheHall = Steps(Wait(30, 30), TextWindow());

// clang-format off

// The capital's revolution, told only outside a running game.
constexpr auto kRevolution1 = Join(kRising, Steps(
    Speaks<Cast::kNarration>(u"王都は炎に包まれ、",
        u"王家の権威は地に落ちた……。")));
// The revolutions of areas 2 to 12 share one order: kRising, kRiotOver, the hall backdrop,
// kLordInTheHall, then the lord in pose 3 on Figure1. Area 1's kRevolution1 instead adds one
// narration page to kRising and has no kRiotOver.
constexpr auto kRevolution2 = Steps(kRising, kRiotOver, Backdrop(kBac<"ha100000">), kLordInTheHall,
    Speaks<Cast::kGodefroy, 3>(Layer::Figure1, u"ば、馬鹿な……！　民ごときが、わしに刃向かうとは……！",
    u"ええい、兵は何をしておる！",
    u"わしは、わしは認めんぞ……！"));
constexpr auto kRevolution3 = Steps(kRising, kRiotOver, Backdrop(kBac<"ha100000">), kLordInTheHall,
    Speaks<Cast::kRaoul, 3>(Layer::Figure1, u"……ふん、民が牙を剥いたか。",
    u"私の支配も、ここまでということか。",
    u"……面白い。だが、これで終わりだと思うなよ。"));
constexpr auto kRevolution4 = Steps(kRising, kRiotOver, Backdrop(kBac<"ha100000">), kLordInTheHall,
    Speaks<Cast::kBalthazar, 3>(Layer::Figure1, u"なんと……民に背かれるとは……。",
    u"戦ばかりに目を向け、足元を見ておらなんだ。",
    u"武人として、これほどの不覚はあるまい……。"));
constexpr auto kRevolution5 = Steps(kRising, kRiotOver, Backdrop(kBac<"ha100000">), kLordInTheHall,
    Speaks<Cast::kErnest, 3>(Layer::Figure1, u"書物の文字ばかり追って、",
    u"民の顔を見ていなかったということですか……。",
    u"……これは、取り返しのつかない過ちですね。"));
// Area 6 is the only hall on ha101000, the same backdrop as its support row; every other
// revolution uses ha100000.
constexpr auto kRevolution6 = Steps(kRising, kRiotOver, Backdrop(kBac<"ha101000">), kLordInTheHall,
    Speaks<Cast::kVictor, 3>(Layer::Figure1, u"帳簿の数字ばかり追って、",
    u"民の顔を見ていなかったということですか……。",
    u"……これは、取り返しのつかない損失ですな。"));
constexpr auto kRevolution7 = Steps(kRising, kRiotOver, Backdrop(kBac<"ha100000">), kLordInTheHall,
    Speaks<Cast::kGaston, 3>(Layer::Figure1, u"な、なんだとお！？　民どもが俺様に逆らうだと！？",
    u"くそっ、どいつもこいつも……！",
    u"覚えてやがれ、必ず取り返してやる！"));
constexpr auto kRevolution8 = Steps(kRising, kRiotOver, Backdrop(kBac<"ha100000">), kLordInTheHall,
    Speaks<Cast::kArnaud, 3>(Layer::Figure1, u"そ、そんな……みんな、どうして……。",
    u"僕、一生懸命やってきたつもりだったのに……。",
    u"……やっぱり、僕じゃ駄目だったんだ……。"));
constexpr auto kRevolution9 = Steps(kRising, kRiotOver, Backdrop(kBac<"ha100000">), kLordInTheHall,
    Speaks<Cast::kRene, 3>(Layer::Figure1, u"民の声に、耳を傾けているつもりでした……。",
    u"ですが、届いていなかったのですね。",
    u"……すべては、私の不徳の致すところです。"));
constexpr auto kRevolution10 = Steps(kRising, kRiotOver, Backdrop(kBac<"ha100000">), kLordInTheHall,
    Speaks<Cast::kMarguerite, 3>(Layer::Figure1, u"正しい政をしてきたはずですのに……！",
    u"なぜ、民はわたくしに背くの……。",
    u"……わたくしの信じた道は、独りよがりでしたのね。"));
constexpr auto kRevolution11 = Steps(kRising, kRiotOver, Backdrop(kBac<"ha100000">), kLordInTheHall,
    Speaks<Cast::kFernand, 3>(Layer::Figure1, u"ふん……民草の怒りまでは、",
    u"読み切れなんだか。",
    u"……わしとしたことが、手痛い失策じゃ。"));
constexpr auto kRevolution12 = Steps(kRising, kRiotOver, Backdrop(kBac<"ha100000">), kLordInTheHall,
    Speaks<Cast::kPierre, 3>(Layer::Figure1, u"な、なんでみんな怒ってるの……。",
    u"ぼく、ちゃんと領主やってたのに。",
    u"じいやぁ、なんとかしてよぉ……。"));

// ------------------------------------------------------------- Bankruptcy

// clang-format on
// The lord in its hall, speaking (pose 03) on layer 1, with the music of
// hard times left playing.
constexpr auto kHardTimesInTheHall
    = Steps(Music(0, kMus<"04">), Backdrop(kBac<"ha100000">), Wait(30, 30), TextWindow());

// clang-format off

constexpr auto kBankruptcy2 = Steps(kHardTimesInTheHall,
    Speaks<Cast::kGodefroy, 3>(Layer::Figure1, u"な、なに……国庫が空だと！？",
    u"わしの財が、いつの間にこれほど……。",
    u"ええい、誰ぞ、金を工面してまいれ！"));
// Bankruptcy pages begin at area 2. kTerritoryScenes registers no TerritoryBankruptcy entry for
// area 1, and area 13's entry is the caption.
constexpr auto kBankruptcy3 = Steps(kHardTimesInTheHall,
    Speaks<Cast::kRaoul, 3>(Layer::Figure1, u"……金が尽きたか。",
    u"ふん、ならば奪うまでだ。"));
constexpr auto kBankruptcy4 = Steps(kHardTimesInTheHall,
    Speaks<Cast::kBalthazar, 3>(Layer::Figure1, u"武具にばかり金をかけすぎたか……。",
    u"これでは兵を養えませんぞ……。"));
constexpr auto kBankruptcy5 = Steps(kHardTimesInTheHall,
    Speaks<Cast::kErnest, 3>(Layer::Figure1, u"ま、まさか……この私が、破産とは……。",
    u"書物を買い込みすぎたのでしょうか……。",
    u"学者の領主とは、やはり頼りないものですね。"));
constexpr auto kBankruptcy6 = Steps(kHardTimesInTheHall,
    Speaks<Cast::kVictor, 3>(Layer::Figure1, u"ま、まさか……この私が、破産とは……。",
    u"帳簿のどこで計算を誤ったのか……。",
    u"商いに通じた者として、これ以上の屈辱はありませんな。"));
constexpr auto kBankruptcy7 = Steps(kHardTimesInTheHall,
    Speaks<Cast::kGaston, 3>(Layer::Figure1, u"なにい！？　金がねえだと！？",
    u"宴会と喧嘩に使いすぎたか……。",
    u"ちくしょう、酒も買えねえじゃねえか！"));
constexpr auto kBankruptcy8 = Steps(kHardTimesInTheHall,
    Speaks<Cast::kArnaud, 3>(Layer::Figure1, u"ど、どうしよう……お金が、もうありません……。",
    u"僕のやりくりが下手だったから……。",
    u"み、みんなに、なんて謝れば……。"));
constexpr auto kBankruptcy9 = Steps(kHardTimesInTheHall,
    Speaks<Cast::kRene, 3>(Layer::Figure1, u"施しを続けるうちに、",
    u"蔵がすっかり空になってしまいました。",
    u"……これでは、誰も救えませんね。"));
constexpr auto kBankruptcy10 = Steps(kHardTimesInTheHall,
    Speaks<Cast::kMarguerite, 3>(Layer::Figure1, u"財政の破綻だなんて……。",
    u"正しさだけでは、国は治められないということですのね……。"));
constexpr auto kBankruptcy11 = Steps(kHardTimesInTheHall,
    Speaks<Cast::kFernand, 3>(Layer::Figure1, u"むう……発明をするにも、",
    u"先立つものが必要じゃったか。",
    u"これは、とんだ誤算じゃわい。"));
constexpr auto kBankruptcy12 = Steps(kHardTimesInTheHall,
    Speaks<Cast::kPierre, 3>(Layer::Figure1, u"お金が……ないの……？",
    u"じいやに任せてたはずなのに……。",
    u"どうしよう、叔父上に叱られちゃう……。"));

// Each entry pairs a rule name with an area number. TerritorySupport covers areas 1 to 12 through
// template instantiations and area 13 through the caption. TerritoryRiot and TerritoryRevolution
// cover 1 to 13, and TerritoryBankruptcy covers 2 to 13. kCaption13 is registered three times: for
// support, revolution and bankruptcy.
constexpr SceneDef kTerritoryScenes[] = {
    SceneFunction(u"TerritorySupport", &TerritorySupport<1>, 1),
    SceneFunction(u"TerritorySupport", &TerritorySupport<2>, 2),
    SceneFunction(u"TerritorySupport", &TerritorySupport<3>, 3),
    SceneFunction(u"TerritorySupport", &TerritorySupport<4>, 4),
    SceneFunction(u"TerritorySupport", &TerritorySupport<5>, 5),
    SceneFunction(u"TerritorySupport", &TerritorySupport<6>, 6),
    SceneFunction(u"TerritorySupport", &TerritorySupport<7>, 7),
    SceneFunction(u"TerritorySupport", &TerritorySupport<8>, 8),
    SceneFunction(u"TerritorySupport", &TerritorySupport<9>, 9),
    SceneFunction(u"TerritorySupport", &TerritorySupport<10>, 10),
    SceneFunction(u"TerritorySupport", &TerritorySupport<11>, 11),
    SceneFunction(u"TerritorySupport", &TerritorySupport<12>, 12),
    AsMember<kCaption13>(u"TerritorySupport", 13),

    AsMember<kRiot1>(u"TerritoryRiot", 1), AsMember<kRiot2>(u"TerritoryRiot", 2),
    AsMember<kRiot3>(u"TerritoryRiot", 3), AsMember<kRiot4>(u"TerritoryRiot", 4),
    AsMember<kRiot5>(u"TerritoryRiot", 5), AsMember<kRiot6>(u"TerritoryRiot", 6),
    AsMember<kRiot7>(u"TerritoryRiot", 7), AsMember<kRiot8>(u"TerritoryRiot", 8),
    AsMember<kRiot9>(u"TerritoryRiot", 9), AsMember<kRiot10>(u"TerritoryRiot", 10),
    AsMember<kRiot11>(u"TerritoryRiot", 11), AsMember<kRiot12>(u"TerritoryRiot", 12),
    AsMember<kRiot13>(u"TerritoryRiot", 13),

    AsMember<kRevolution1>(u"TerritoryRevolution", 1), AsMember<kRevolution2>(u"TerritoryRevolution", 2),
    AsMember<kRevolution3>(u"TerritoryRevolution", 3), AsMember<kRevolution4>(u"TerritoryRevolution", 4),
    AsMember<kRevolution5>(u"TerritoryRevolution", 5), AsMember<kRevolution6>(u"TerritoryRevolution", 6),
    AsMember<kRevolution7>(u"TerritoryRevolution", 7), AsMember<kRevolution8>(u"TerritoryRevolution", 8),
    AsMember<kRevolution9>(u"TerritoryRevolution", 9), AsMember<kRevolution10>(u"TerritoryRevolution", 10),
    AsMember<kRevolution11>(u"TerritoryRevolution", 11), AsMember<kRevolution12>(u"TerritoryRevolution", 12),
    AsMember<kCaption13>(u"TerritoryRevolution", 13),

    AsMember<kBankruptcy2>(u"TerritoryBankruptcy", 2), AsMember<kBankruptcy3>(u"TerritoryBankruptcy", 3),
    AsMember<kBankruptcy4>(u"TerritoryBankruptcy", 4), AsMember<kBankruptcy5>(u"TerritoryBankruptcy", 5),
    AsMember<kBankruptcy6>(u"TerritoryBankruptcy", 6), AsMember<kBankruptcy7>(u"TerritoryBankruptcy", 7),
    AsMember<kBankruptcy8>(u"TerritoryBankruptcy", 8), AsMember<kBankruptcy9>(u"TerritoryBankruptcy", 9),
    AsMember<kBankruptcy10>(u"TerritoryBankruptcy", 10), AsMember<kBankruptcy11>(u"TerritoryBankruptcy", 11),
    AsMember<kBankruptcy12>(u"TerritoryBankruptcy", 12), AsMember<kCaption13>(u"TerritoryBankruptcy", 13),
};

// clang-format on

} // namespace

// This returns a view over the file-scope table, which lives for the whole program, so callers may
// keep the span.
std::span<const SceneDef> TerritoryScenes()
{
    return kTerritoryScenes;
}

} // namespace GTav
