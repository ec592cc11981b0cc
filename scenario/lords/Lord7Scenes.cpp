// Lord 7's events: the blunt northern lord who plays a masked hero in his
// own town. The first, third and fourth parts of the two barbarian chains
// (the raids themselves are the knight-dispatch battles), the hero chain
// with its visits and feasts, the gift of meat, and his ending lead-in and
// ending.
#include "cast/Cast.h"
#include "interfaces/IGTavData.h"
#include "scenario/lords/LordScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneRegistry.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
// Scr23xxBarbarianRaid1: barbarians cross the northern border.
constexpr auto kBarbarianRaid1 = Steps(
    SceneOpening(SeenScr23xxBarbarianRaid1), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kGaston, 30>(Layer::Figure1),
    Music(30, kMus<"14">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kSoldier>(u"申し上げます！　一大事にございます！"),
    Speaks<Cast::kGaston, 3>(Layer::Figure1, u"騒々しいな。何事だ！"),
    FigureByCode<Cast::kGaston, 30>(Layer::Figure1), Speaks<Cast::kSoldier>(u"北の砦より、狼煙が上がりました！"),
    Sound(kSnd<"069">), Backdrop(kBac<"ib010000">), Line<Cast::kSoldier>(u"蛮族が、国境を越えて攻め込んでまいりました！"),
    Wait(10, 10), ShowPage(),
    Speaks<Cast::kGaston, 3>(Layer::Figure1, u"なんだと！？"),
    Speaks<Cast::kGaston>(u"あの野蛮人どもめ、また来やがったか！"),
    Speaks<Cast::kGaston>(u"王が決まらぬうちに、", u"隙を突こうという腹だな。"),
    FigureByCode<Cast::kGaston, 30>(Layer::Figure1), Speaks<Cast::kSoldier>(u"閣下が出陣なさるとなれば、", u"城の守りはどなたが……。"),
    Speaks<Cast::kGaston, 3>(Layer::Figure1, u"ひとまず、俺の私兵で食い止める！"),
    Speaks<Cast::kGaston>(u"各地に使いを出せ！"),
    Speaks<Cast::kGaston>(u"王になりてえ奴は、全員手を貸しやがれってな！"),
    Music(30, nullptr), Sound(kSnd<"017">), FadeOutScene(), Pause(30), Pause(30),
    Music(30, kMus<"05">), Backdrop(kBac<"ha020000">), Wait(10, 10), Sound(kSnd<"004">), Pause(30),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Transition(0),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kRegent>(u"姫様、北のガストン殿の領地に", u"蛮族が攻め込んだそうです。"),
    Speaks<Cast::kRegent>(u"王位が定まらず、国が乱れれば、", u"国境の守りも弱まる道理。"),
    Speaks<Cast::kRegent>(u"蛮族は、その隙を見逃しません。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kMaid>(u"ガストン様の領地の人たち、大丈夫でしょうか……。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kRegent>(u"ガストン殿は、各地に助けを求めておられます。"),
    Speaks<Cast::kRegent>(u"姫様。これは好機でもあります。"),
    Speaks<Cast::kRegent>(u"騎士にガストン殿の領地を探索させ、", u"蛮族を追い払わせるのです。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kMaid>(u"姫様の騎士が、助けに行くんですね！"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kRegent>(u"さよう。民を救うことにもなります。"),
    Speaks<Cast::kRegent>(u"そして、ガストン殿の信頼も得られましょう。"),
    Speaks<Cast::kRegent>(u"腕の立つ騎士を、お選びください。"),
    EndScene()
);

// Scr23xxGreatBarbarianRaid1: a second invasion in one year.
constexpr auto kGreatBarbarianRaid1 = Steps(
    SceneOpening(SeenScr23xxGreatBarbarianRaid1), Backdrop(kBac<"ha100000">),
    Music(30, kMus<"14">),
    TextWindow(), CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kSoldier>(u"閣下！　蛮族です！"),
    Speaks<Cast::kGaston>(u"なにっ、またか！"),
    Speaks<Cast::kSoldier>(u"北の砦から、再び狼煙が！"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"069">), Backdrop(kBac<"ib010000">),
    Line<Cast::kSoldier>(u"前にも増して、大軍にございます！"), Wait(10, 10), ShowPage(),
    CastFace<Cast::kGaston, 0, 1>(), Speaks<Cast::kGaston>(u"一年に二度も攻めてくるとは、", u"どういうつもりだ。"),
    Speaks<Cast::kGaston>(u"よほど腹を空かせてやがるな。"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"近隣の国々は天候不順で、", u"どこも不作と聞いております。"),
    Speaks<Cast::kSoldier>(u"この領の蓄えが、狙われているのではないかと。"),
    CastFace<Cast::kGaston, 0, 1>(), Speaks<Cast::kGaston>(u"俺が貯め込んだ食い物を、", u"横取りしようってのか。"),
    Speaks<Cast::kGaston>(u"ふざけやがって。"),
    CastFace<Cast::kGaston, 30, 1>(), Speaks<Cast::kGaston>(u"一粒たりとも、くれてやるものか！"),
    Speaks<Cast::kGaston>(u"騎士を集めろ！　諸侯にも助けを求めろ！"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"ははっ！"),
    Music(30, nullptr), FadeOutScene(), Sound(kSnd<"017">), Pause(30),
    Music(30, kMus<"05">), Sound(kSnd<"004">), Backdrop(kBac<"ha020000">), Wait(10, 10),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Transition(0),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kRegent>(u"姫様、ガストン殿の領地に、", u"またも蛮族が攻め込みました。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kMaid>(u"また、ですか！？"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kRegent>(u"今度は、前よりも大軍だそうです。"),
    Speaks<Cast::kRegent>(u"ガストン殿は、再び助けを求めておられます。"),
    Speaks<Cast::kRegent>(u"もう一度、騎士を探索に出されてはいかがでしょう。"),
    Speaks<Cast::kRegent>(u"次の王を決める日も近い。", u"ここで恩を売っておくのは、悪くありません。"),
    EndScene()
);
// clang-format on

// The thank-you letter (part 3 of both chains): its pages up to the last
// figure, which differs, and from there to the end.
constexpr auto kThanksLetterPages = Steps(Music(30, kMus<"06">), Backdrop(kBac<"ha080000">),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure2), Transition(0), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kRegent>(u"姫様、ガストン殿から礼状が届いております。"), CloseTextWindow(), ClearUpperLayers(),
    Transition(0), Backdrop(kBac<"ha102000">), ClearLayer(Layer::Figure2), Wait(10, 10, kTrs<"6">), TextWindow(),
    FigureByCode<Cast::kGaston, 11>(Layer::Figure1), CastFace<Cast::kLetter, 0, 1>(),
    Speaks<Cast::kLetter>(u"王女殿下！　このたびは誠にありがとう！", u"殿下の騎士の働き、見事の一言！",
        u"蛮族どもは尻尾を巻いて逃げていきやがった！"),
    Speaks<Cast::kLetter>(
        u"俺の領民も、みな無事だ！", u"畑も家も、ほとんど焼かれずに済んだ！", u"これもみな、殿下のおかげだ！"),
    Speaks<Cast::kLetter>(u"礼と言っちゃなんだが、", u"今年の羊の肉を山ほど送る！", u"腹いっぱい食ってくれ！"));
// Shared tail of both thank-you letter scenes. It opens with the letter's closing line, so the
// Gaston figure that each caller inserts between kThanksLetterPages and this sequence is still on
// screen for that line. Both figure layers are cleared before the regent replies. AddAffinity(7,
// 1, 1000) sits just before EndScene(), so both part-3 scenes grant the same amount.
constexpr auto kThanksLetterClose = Steps(Speaks<Cast::kLetter>(u"この恩は忘れねえ！", u"北の領主ガストンより！"),
    CloseTextWindow(), ClearUpperLayers(), Transition(0), Backdrop(kBac<"ha080000">), ClearLayer(Layer::Figure1),
    ClearLayer(Layer::Figure2), Wait(10, 10, kTrs<"6">), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent, 2>(Layer::Figure1, u"……なんとも、型破りな文面ですな。"),
    Speaks<Cast::kRegent>(u"ですが、心はこもっております。", u"国境は守られ、ガストン殿の信頼も得られました。"),
    AddAffinity(7, 1, 1000), EndScene());

// clang-format off
constexpr auto kBarbarianRaid3 = Steps(SceneOpening(SeenScr23xxBarbarianRaid3), kThanksLetterPages, FigureByCode<Cast::kGaston, 131>(Layer::Figure1), kThanksLetterClose);
// Both part-3 scenes are built the same way: their own SceneOpening flag, the shared letter pages,
// one FigureByCode step, then the shared close. Steps takes the shared sequences as arguments next
// to single steps. The only difference between the plain and the great raid letter is therefore
// the figure code: 131 in the plain chain, 111 here. A change to the letter text in
// kThanksLetterPages or kThanksLetterClose changes both scenes at once.
constexpr auto kGreatBarbarianRaid3 = Steps(SceneOpening(SeenScr23xxGreatBarbarianRaid3), kThanksLetterPages, FigureByCode<Cast::kGaston, 111>(Layer::Figure1), kThanksLetterClose);
// clang-format on

// clang-format off
constexpr auto kBarbarianRaid4Pages = Steps(SceneOpeningOnOwnFlag(), Backdrop(kBac<"ha101000">), Music(30, kMus<"04">), FigureByCode<Cast::kGaston, 30>(Layer::Figure1), TextWindow(), CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"閣下の私兵が、蛮族を追い払いました。"), Speaks<Cast::kGaston, 3>(Layer::Figure1, u"……だが、高くついたな。"), FigureByCode<Cast::kGaston, 30>(Layer::Figure1), Speaks<Cast::kSoldier>(u"はい。村々は荒らされ、", u"多くの者が命を落としました。"), Speaks<Cast::kGaston, 3>(Layer::Figure1, u"残された者たちには、償いをしてやらねばならん。"), Speaks<Cast::kGaston>(u"損を一部の者に押しつけるな。", u"領地全体で背負うんだ。"), ClearLayer(Layer::Figure1), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"蛮族の侵攻により、", u"ガストンの領地は大きな痛手を負った。"));
// Step for step the same as kBarbarianRaid4Pages; the two part-4 scenes differ only in the unit
// stat their Play function lowers afterwards. Neither sequence has an EndScene() step, because
// each Play function applies its stat changes after the pages and then calls EndScene(s) itself.
// They open with SceneOpeningOnOwnFlag() instead of a named Seen flag; each one's flag appears in
// its SceneFunction entry in kScenes.
constexpr auto kGreatBarbarianRaid4Pages = Steps(SceneOpeningOnOwnFlag(), Backdrop(kBac<"ha101000">), Music(30, kMus<"04">), FigureByCode<Cast::kGaston, 30>(Layer::Figure1), TextWindow(), CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"閣下の私兵が、蛮族を追い払いました。"), Speaks<Cast::kGaston, 3>(Layer::Figure1, u"……だが、高くついたな。"), FigureByCode<Cast::kGaston, 30>(Layer::Figure1), Speaks<Cast::kSoldier>(u"はい。村々は荒らされ、", u"多くの者が命を落としました。"), Speaks<Cast::kGaston, 3>(Layer::Figure1, u"残された者たちには、償いをしてやらねばならん。"), Speaks<Cast::kGaston>(u"損を一部の者に押しつけるな。", u"領地全体で背負うんだ。"), ClearLayer(Layer::Figure1), CastFace<Cast::kNarration, 0, 1>(), Speaks<Cast::kNarration>(u"蛮族の侵攻により、", u"ガストンの領地は大きな痛手を負った。"));
// clang-format on

// Area 7's five budget sectors after the raid.
void ScaleRaidedArea(SceneScript& s)
{
    // Looks up area 7 through the scene's data interface; a null result leaves every stat
    // untouched and the function returns at once.
    IGTavData::IArea* area = s.Data->Area(7);
    if (!area)
        return;
    // One factor per stat index 2 through 6, read as tenths: each stat is multiplied by its factor
    // and then divided by 10. A stat of 1000 at index 2 becomes 800, and one of 1000 at index 3
    // becomes 600. Multiplying first keeps the tenths from being lost to an early division.
    constexpr int kFactors[] = { 8, 6, 6, 8, 8 };
    // The bound 5 matches the five entries of kFactors, and index i maps to stat 2 + i. Stats 0
    // and 1, and any above 6, are left as they were.
    for (int i = 0; i < 5; ++i)
        area->SetStat(2 + i, area->GetStat(2 + i) * kFactors[i] / 10);
}

// Plays the plain chain's part-4 pages, then applies the raid's losses: area 7's stats are scaled
// down and AddUnitStat lowers a unit stat by 2000. A false result from RunSteps returns 0 before
// either change, so pages that do not run through leave the data as it was.
int PlayBarbarianRaid4(SceneScript& s)
{
    if (!RunSteps<kBarbarianRaid4Pages>(s, u"Scr23xxBarbarianRaid4"))
        return 0;
    // Scaling and AddUnitStat both come before EndScene(s), which is why kBarbarianRaid4Pages
    // carries no EndScene() step of its own.
    ScaleRaidedArea(s);
    // The arguments are 7, 7 here and 7, 1 in PlayGreatBarbarianRaid4; the amount, -2000, is the
    // same in both chains.
    AddUnitStat(s, 7, 7, -2000);
    // The function's result is whatever EndScene(s) returns.
    return EndScene(s);
}

// Same order as PlayBarbarianRaid4: the great-raid pages, the area scaling, one AddUnitStat call,
// then EndScene(s). A false RunSteps result returns 0 before any data change.
int PlayGreatBarbarianRaid4(SceneScript& s)
{
    if (!RunSteps<kGreatBarbarianRaid4Pages>(s, u"Scr23xxGreatBarbarianRaid4"))
        return 0;
    // Uses the same scaling as the plain chain, and each call reads and rewrites every stat once.
    // When both chains reach part 4, the reductions compound: 1000 at index 2 goes to 800 after
    // one raid and to 640 after both.
    ScaleRaidedArea(s);
    // Only the second numeric argument differs from the plain chain: 1 here against 7 there.
    AddUnitStat(s, 7, 1, -2000);
    return EndScene(s);
}

// clang-format off
// Scr23xxPrincessAndHero1: the gift delivered; the masked hero stops a brawl.
constexpr auto kPrincessAndHero1 = Steps(
    SceneOpening(SeenScr23xxPrincessAndHero1), ClearScreen(), Transition(0),
    Music(30, kMus<"10">), Backdrop(kBac<"ha110000">), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kGaston, 40>(Layer::Figure2), FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    PairSpeaks<Cast::kMaid, 20, Cast::kGaston, 40, Cast::kMaid>(u"ガストン様、姫様からの贈り物をお持ちしました。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kGaston, 40, Cast::kGaston>(u"おう、すまねえな！"),
    PairSpeaks<Cast::kMaid, 20, Cast::kGaston, 40, Cast::kMaid>(u"姫様は、ガストン様のお力添えを願っておいでです。"),
    Speaks<Cast::kMaid>(u"どうか、姫様の味方になってくださいませんか。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kGaston, 40, Cast::kGaston>(u"俺は、誰が一番民のためになるかで決める。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kGaston, 40, Cast::kMaid>(u"もちろんです。姫様なら、きっと……。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kGaston, 40, Cast::kGaston>(u"まあ、それはおいおいだ。"),
    Music(30, nullptr), Sound(kSnd<"064">),
    Speaks<Cast::kGaston>(u"……む？"),
    PairSpeaks<Cast::kMaid, 20, Cast::kGaston, 40, Cast::kMaid>(u"どうかなさいました？"),
    PairSpeaks<Cast::kMaid, 20, Cast::kGaston, 40, Cast::kGaston>(u"民の声がする。助けを呼ぶ声が！"),
    Speaks<Cast::kGaston>(u"すまねえ、急用だ！　ちょっと失礼するぜ！"),
    CloseTextWindow(), ClearUpperLayers(), ClearLayer(Layer::Figure2), Sound(kSnd<"052">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMaid, 2>(Layer::Figure1, u"……あの、ガストン様？　行っちゃった……。"),
    FadeOutScene(), Sound(nullptr), ClearScreen(), Transition(0), Music(30, kMus<"14">),
    Backdrop(kBac<"ha030000">), TextWindow(),
    CastFace<Cast::kFormerSoldier, 0, 1>(), Speaks<Cast::kFormerSoldier>(u"おい、そこの羊飼い！　今、俺にぶつかったな！"),
    CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"い、いえ、そちらから……。"),
    CastFace<Cast::kFormerSoldier, 0, 1>(), Speaks<Cast::kFormerSoldier>(u"口答えする気か！"),
    CastFace<Cast::kYoungShepherd, 0, 1>(), Speaks<Cast::kYoungShepherd>(u"やめてください！　親方は足が悪いんです！"),
    CastFace<Cast::kFormerSoldier, 0, 1>(), Speaks<Cast::kFormerSoldier>(u"うるせえ！　俺は元は王都の兵士だぞ！"),
    Sound(kSnd<"027">), Speaks<Cast::kFormerSoldier>(u"痛い目を見ねえとわからねえようだな！"),
    ClearLayer(Layer::Face), Speaks<Cast::kCrowd>(u"きゃあっ、刃物だ！"),
    Sound(kSnd<"061">), Speaks<Cast::kCrowd>(u"逃げろ！"),
    CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"ひいっ、お助けを……！"),
    CastFace<Cast::kYoungShepherd, 0, 1>(), Speaks<Cast::kYoungShepherd>(u"だ、誰か！"),
    CastFace<Cast::kFormerSoldier, 0, 1>(), Speaks<Cast::kFormerSoldier>(u"へへっ、誰も来やしねえよ！"),
    Music(30, nullptr), Sound(kSnd<"064">), ClearSceneFigures(), TextWindow(),
    ClearLayer(Layer::Face), Speaks<Cast::kUnknownVoice>(u"はーっはっはっは！"),
    CastFace<Cast::kFormerSoldier, 0, 1>(), Speaks<Cast::kFormerSoldier>(u"な、なんだ！？　どこから笑ってやがる！"),
    CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"う、上です！"),
    CastFace<Cast::kYoungShepherd, 0, 1>(), Speaks<Cast::kYoungShepherd>(u"屋根の上に、誰かいます！"),
    Music(30, kMus<"05">), ClearScreen(), Sound(kSnd<"051">), Backdrop(kBac<"hb000000">), Wait(10, 10, kTrs<"8">),
    Backdrop(kBac<"ia270000">), Sound(kSnd<"026">), Wait(30, 30, kTrs<"8">), TextWindow(),
    Speaks<Cast::kVeiledMan>(u"弱き者をいじめる悪党め！"),
    Speaks<Cast::kVeiledMan>(u"この覆面の英雄が、成敗してくれる！"),
    Sound(kSnd<"055">), Speaks<Cast::kCrowd>(u"ガストン様だ！　ガストン様が来てくださったぞ！"),
    CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"ありがたや、ガストン様……。"),
    CastFace<Cast::kYoungShepherd, 0, 1>(), Speaks<Cast::kYoungShepherd>(u"親方、あれは覆面の英雄ですよ。", u"……たぶん。"),
    CastFace<Cast::kFormerSoldier, 0, 1>(), Sound(kSnd<"027">), Speaks<Cast::kFormerSoldier>(u"ふ、ふざけやがって！　降りてきやがれ！"),
    ClearLayer(Layer::Face), Sound(kSnd<"051">), Speaks<Cast::kVeiledMan>(u"言われずとも！　とうっ！"),
    CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"hb000000">), Wait(10, 10, kTrs<"2">),
    Sound(kSnd<"031">), Backdrop(kBac<"ha030000">), TextWindow(), FigureByCode<Cast::kGaston, 10>(Layer::Figure1),
    CastFace<Cast::kFormerSoldier, 0, 1>(), Speaks<Cast::kFormerSoldier>(u"て、てめえ、領主のガストンだろ！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kGaston, 11>(Layer::Figure1), Sound(kSnd<"011">), Speaks<Cast::kVeiledMan>(u"違う！　私は通りすがりの覆面の英雄だ！"),
    FigureByCode<Cast::kGaston, 10>(Layer::Figure1), CastFace<Cast::kFormerSoldier, 0, 1>(), Speaks<Cast::kFormerSoldier>(u"どう見てもガストンじゃねえか！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kGaston, 11>(Layer::Figure1), Speaks<Cast::kVeiledMan>(u"問答無用！　覚悟しろ！"),
    CloseTextWindow(), ClearUpperLayers(), Sound(kSnd<"018">), Wait(10, 30),
    TextWindow(),
    CastFace<Cast::kFormerSoldier, 0, 1>(), Speaks<Cast::kFormerSoldier>(u"くそっ、やってやらあ！"),
    ClearLayer(Layer::Face), Speaks<Cast::kVeiledMan>(u"甘い！"),
    CastFace<Cast::kFormerSoldier, 0, 1>(), Speaks<Cast::kFormerSoldier>(u"ぐわっ！"),
    Speaks<Cast::kFormerSoldier>(u"ま、まだまだ……！"),
    ClearLayer(Layer::Face), Speaks<Cast::kVeiledMan>(u"そんななまくらで、この私が倒せるものか！"),
    Overlay(kBac<"hb000203">), Sound(kSnd<"057">), Speaks<Cast::kVeiledMan>(u"必殺、北風落とし！"),
    Music(0, nullptr), Sound(kSnd<"064">), ClearLayer(Layer::Effect), CastFace<Cast::kFormerSoldier, 0, 1>(), Speaks<Cast::kFormerSoldier>(u"ぐはあっ！"),
    Music(0, kMus<"01">), Sound(kSnd<"055">), ClearLayer(Layer::Face), Speaks<Cast::kCrowd>(u"やったー！　さすが覆面の英雄！"),
    Speaks<Cast::kVeiledMan>(u"聞け、悪党。"),
    Speaks<Cast::kVeiledMan>(u"お前も、かつては民を守る兵士だったのだろう。"),
    CastFace<Cast::kFormerSoldier, 0, 1>(), Speaks<Cast::kFormerSoldier>(u"……それが、どうした。"),
    ClearLayer(Layer::Face), Speaks<Cast::kVeiledMan>(u"その腕は、弱き者を脅すためのものではない！"),
    Music(0, kMus<"05">), CastFace<Cast::kFormerSoldier, 0, 1>(), Speaks<Cast::kFormerSoldier>(u"……うるせえ。説教なんか聞きたかねえ！"),
    Overlay(kBac<"hb000203">), Sound(kSnd<"057">), ClearLayer(Layer::Face), Speaks<Cast::kVeiledMan>(u"ならば、もう一発！"),
    Sound(kSnd<"064">), ClearLayer(Layer::Effect), CastFace<Cast::kFormerSoldier, 0, 1>(), Speaks<Cast::kFormerSoldier>(u"ま、参った……！"),
    Sound(kSnd<"055">), ClearLayer(Layer::Face), Speaks<Cast::kCrowd>(u"覆面の英雄、ばんざーい！"),
    Sound(kSnd<"051">), Speaks<Cast::kVeiledMan>(u"さらばだ、諸君！　また会おう！"),
    Sound(kSnd<"004">), Speaks<Cast::kGaston>(u"……おっと、屋敷に客を待たせてたんだった！"),
    Music(30, nullptr), Sound(kSnd<"017">), ClearSceneFigures(), TextWindow(),
    CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"……今の、やっぱりガストン様でしたよね。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"はい、間違いなく。"),
    Speaks<Cast::kMaid>(u"あの、ガストン様はいつもあんなことを？"),
    CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"ええ。皆、知らないふりをしてあげてるんですよ。"),
    EndScene()
);
// clang-format on

enum class Hero2
{
    // Jump targets for the steps of kPrincessAndHero2Visit. Branch takes them in the order of
    // Choose's options: the first invitation option goes to Watch and the second to NotThisTime,
    // and the three feast options go to Admire, EmptyHead and EatToo.
    Watch = 1,
    NotThisTime,
    // AtTheFeast is reached by the Goto after the first Branch when that Branch takes neither
    // target, and by running on from the Watch lines. It holds the AddAffinity(7, 1, 300) step, so
    // every path that reaches the town visit grants that affinity.
    AtTheFeast,
    Admire,
    EmptyHead,
    // Last target of the feast choice; a Branch that takes none of the three leads to the
    // SetWork(kBand, 13) step right after it.
    EatToo
};
// clang-format off
// Scr2353PrincessAndHero2, up to the feast choice. Band: 0 when the
// invitation was declined, else 10 + the feast answer (13: none).
constexpr auto kPrincessAndHero2Visit = Steps(
    SetWork(CGTavScr::kBand, 0),
    ClearScreen(), Transition(0), SetTrace(CGTavScr::kSceneChoice, 0), SceneOpeningOnOwnFlag(SeenMark::First, ClearScreen(), Transition(0),
        Music(30, kMus<"06">), Backdrop(kBac<"ha160000">), TextWindow(), CastFace<Cast::kPrincess, 0, 1>()), Speaks<Cast::kMaid, 2>(Layer::Figure1, u"姫様、ガストン様に贈り物が届いたそうです。"),
    Speaks<Cast::kMaid>(u"お礼のお手紙と一緒に、", u"領地へのご招待をいただきました。"),
    Speaks<Cast::kMaid>(u"ガストン様の領地は、ちょっと変わっていますけど、", u"見ていて楽しいところですよ。"),
    Speaks<Cast::kMaid>(u"いかがなさいますか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), SetTrace(CGTavScr::kSceneChoice, 0),
    ChoicePrompt(),
    Choose(u"scr/2353.txt(623)", u"見に行ってみる", u"やめておく"),
    Branch(Hero2::Watch, Hero2::NotThisTime), Goto(Hero2::AtTheFeast),
    Label(Hero2::NotThisTime),
    Speaks<Cast::kPrincess>(u"今回は、やめておくわ。"),
    Speaks<Cast::kMaid, 2>(Layer::Figure1, u"わかりました。お断りのお返事を出しておきます。"),
    EndScene(), Return(),
    Label(Hero2::Watch),
    SetTrace(CGTavScr::kSceneChoice, 1),
    Speaks<Cast::kPrincess>(u"面白そうね。見に行ってみるわ。"),
    Speaks<Cast::kMaid, 2>(Layer::Figure1, u"はい！　お供いたします！"),
    Label(Hero2::AtTheFeast),
    Music(30, nullptr), FadeOutScene(), Music(30, kMus<"10">), AddAffinity(7, 1, 300),
    Backdrop(kBac<"ha030000">), FigureByCode<Cast::kGaston, 30>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"よく来たな、王女さん！"),
    Speaks<Cast::kGaston>(u"ここが俺の町だ！　遠慮はいらねえ、", u"好きなだけ見ていけ！"),
    Sound(kSnd<"071">), ClearLayer(Layer::Face), Speaks<Cast::kCrowd>(u"ガストン様ー！　王女様ー！"),
    CastFace<Cast::kPrincess, 0, 1>(), PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"すごい人気ですね。"),
    Speaks<Cast::kMaid>(u"町の人たち、みんな笑顔です。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"ここの連中は、食って寝て働く。", u"それで十分幸せなのさ。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"素敵な町ですね。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"さあ、屋敷で飯にしようぜ！"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"ごちそうですか？　楽しみです！"),
    FadeOutScene(), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kGaston, 30>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"さあ食え！　飲め！"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"こ、この量は……。"),
    Speaks<Cast::kMaid>(u"十人がかりでも食べきれません……。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"好き嫌いはいけねえぞ！"),
    Speaks<Cast::kGaston, 1>(Layer::Figure1, u"俺は毎日、肉を食ってる！", u"だからこの体だ！"),
    FigureByCode<Cast::kGaston, 30>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/2353.txt(877)", u"さすがね、尊敬するわ", u"頭の中は空っぽそう", u"わたしも負けずに食べるわ"),
    Branch(Hero2::Admire, Hero2::EmptyHead, Hero2::EatToo),
    SetWork(CGTavScr::kBand, 13), Return(),
    Label(Hero2::Admire), SetWork(CGTavScr::kBand, 10), Return(),
    Label(Hero2::EmptyHead), SetWork(CGTavScr::kBand, 11), Return(),
    Label(Hero2::EatToo), SetWork(CGTavScr::kBand, 12), Return()
);

// The princess's reply for band 10. Like the other two replies it holds only speech, with no
// EndScene(). PlayPrincessAndHero2 runs it between the visit and kPrincessAndHero2Rest under the
// same scene name, and the rest sequence ends the scene.
constexpr auto kFeastAdmire = Steps(
    Speaks<Cast::kPrincess>(u"さすがね、尊敬するわ"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"わかってるじゃねえか、王女さん！"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"姫様、本気ですか……？")
);
// Reply for band 11, the answer whose reward raises the princess's wisdom by 100.
constexpr auto kFeastEmptyHead = Steps(
    Speaks<Cast::kPrincess>(u"……頭の中は空っぽそうね。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"ははっ、よく言われる！"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"ひ、姫様！　失礼ですよ！")
);
// Reply for band 12, paired with the constitution increase of 100. PlayPrincessAndHero2 also picks
// it for any band other than 10 and 11 that gets as far as the reply.
constexpr auto kFeastEat = Steps(
    Speaks<Cast::kPrincess>(u"じゃあ、わたしも負けずに食べるわ。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"いい食いっぷりだ！　気に入った！"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"姫様、お腹を壊しますよ……。")
);

// Closing part of PrincessAndHero2, played for every band except 0, including 13 when no feast
// answer was taken. On the visit path it alone carries the EndScene() step.
constexpr auto kPrincessAndHero2Rest = Steps(
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"がっはっは！"),
    Speaks<Cast::kGaston>(u"しかし、宮廷のご婦人方は小食すぎるぜ。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"皆さま、体型を気にしていらっしゃるので。"),
    Speaks<Cast::kMaid>(u"ドレスが入らなくなったら大変です。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"そういうもんかねえ。"),
    Sound(kSnd<"010">), Speaks<Cast::kGaston>(u"……ん？　なんだ、騒がしいな。"),
    CastFace<Cast::kFormerSoldier, 0, 1>(), Sound(kSnd<"010">), Speaks<Cast::kGuard>(u"閣下、また町で揉めごとです！"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kGaston>(u"よし、すぐ行く！"),
    ClearLayer(Layer::Figure1), CloseTextWindow(), ClearUpperLayers(), Sound(kSnd<"052">), Transition(0), Pause(10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMaid, 2>(Layer::Figure2, u"……また、行っちゃいました。"),
    CastFace<Cast::kGaston, 0, 1>(), Speaks<Cast::kGaston>(u"王女さん、ゆっくりしていってくれ！"),
    Speaks<Cast::kGaston>(u"デザートもあるからな！"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMaid>(u"……相変わらず、お忙しい方ですね。"),
    EndScene()
);
// clang-format on

int PlayPrincessAndHero2(SceneScript& s)
{
    // One name is passed to all three RunSteps calls, so the visit, the reply and the closing
    // pages run under the single name that kScenes registers.
    constexpr const char16_t* kName = u"Scr2353PrincessAndHero2";
    // The visit ends in one of two ways. The declined branch runs EndScene() and returns with band
    // 0; the feast choice returns with band 10, 11, 12 or 13 and leaves the scene open. A false
    // result returns 0 without reading the band.
    if (!RunSteps<kPrincessAndHero2Visit>(s, kName))
        return 0;
    // The first step of kPrincessAndHero2Visit resets band to 0, so a value left over from an
    // earlier scene cannot be read here.
    int answer = s.Band();
    // Nothing more runs for band 0, since the declined branch already ended the scene inside the
    // steps.
    if (answer == 0)
        return 1; // the invitation was declined
    // Band 13 means the Branch after the feast choice took no target. That case skips both the
    // reward and the reply pages and goes straight to kPrincessAndHero2Rest.
    if (answer != 13)
    {
        // ReplayMode is refreshed from IsFunMode just before the rewards. When it is set, the
        // rewards below are skipped but the reply pages still play, so a replay shows the same
        // text without changing stats.
        s.ReplayMode() = s.Data->IsFunMode();
        // Unit 1 may come back null. Only the two branches that use the pointer check it; band 10
        // goes through AddUnitStat and needs no pointer.
        IGTavData::IUnit* princess = s.Data->Unit(1);
        if (!s.ReplayMode())
        {
            // One reward per band: 10 adds 500 through AddUnitStat(s, 7, 1, ...), 11 raises wisdom
            // by 100 and 12 raises constitution by 100. For example, a wisdom of 250 with band 11
            // becomes 350. With a null unit, bands 11 and 12 give nothing and the scene goes on.
            if (answer == 10)
                AddUnitStat(s, 7, 1, 500);
            else if (answer == 11 && princess)
                princess->SetWisdom(princess->GetWisdom() + 100);
            else if (answer == 12 && princess)
                princess->SetConstitution(princess->GetConstitution() + 100);
        }
        // Picks the reply pages by band, as a span over the constexpr step arrays: 10 gives
        // kFeastAdmire, 11 kFeastEmptyHead, and anything else kFeastEat. Only 12 reaches the last
        // case, since 0 and 13 are handled above and the visit sets no other value.
        std::span<const Step> pages = answer == 10 ? std::span<const Step>(kFeastAdmire)
            : answer == 11                         ? std::span<const Step>(kFeastEmptyHead)
                                                   : std::span<const Step>(kFeastEat);
        // The span overload of RunSteps runs the chosen pages, which are only known at run time. A
        // false result returns 0 and skips the closing pages.
        if (!RunSteps(s, pages, kName))
            return 0;
    }
    // Its result becomes the function's result for every band except 0.
    return RunSteps<kPrincessAndHero2Rest>(s, kName);
}

// Targets for the steps of kPrincessAndHero3Steps. The first choice branches to Gladly, JustGo or
// Refuse and the second to MaidIsRight, SomeReason or Stop, in the order of Choose's options.
// Answered and Heard are the join points after each choice.
enum class Hero3
{
    // Gladly sets the scene choice trace to 1 before its OutsideReplay step, JustGo sets it inside
    // its OutsideReplay step, and Refuse leaves it at the 0 set before the choice.
    Gladly = 1,
    JustGo,
    // Refuse ends the scene on its own path with EndScene() and Return(), so it never reaches
    // Answered.
    Refuse,
    // Answered is 5, so 4 is not used. It is reached by the Goto after the first Branch when no
    // target is taken, by JustGo's Goto, and by running on from the Gladly lines.
    Answered = 5,
    MaidIsRight,
    SomeReason,
    Stop,
    // Heard is reached by Goto from MaidIsRight and SomeReason, by running on from Stop, and by
    // the Goto after the second Branch when it takes no target.
    Heard,
    // The Kept values are the first arguments of OutsideReplay, each ten times its label plus one:
    // GladlyKept 11 for Gladly 1, down to StopKept 81 for Stop 8. None of them equals any other
    // value in this enum, and a new pair must not reuse one either.
    GladlyKept = 11,
    JustGoKept = 21,
    RefuseKept = 31,
    MaidIsRightKept = 61,
    SomeReasonKept = 71,
    StopKept = 81
};
// clang-format off
// Scr2353PrincessAndHero3: the second invitation; he will back another.
constexpr auto kPrincessAndHero3Steps = Steps(
    SceneOpeningOnOwnFlag(), ClearScreen(), Transition(0),
    Music(30, kMus<"06">), Backdrop(kBac<"ha160000">), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kRegent>(u"姫様、ガストン殿から再びご招待です。"),
    Speaks<Cast::kRegent>(u"先日の非礼を詫びたい、とのことです。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kMaid>(u"前回は、ご案内の途中で", u"いなくなってしまわれましたからね。"),
    Speaks<Cast::kMaid>(u"覆面の英雄ごっこのために。"),
    Speaks<Cast::kMaid>(u"姫様を放り出して、ですよ！"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kRegent>(u"とはいえ、詫びの申し出を断るのは", u"角が立ちます。"),
    Speaks<Cast::kRegent>(u"領主同士の礼儀というものもございます。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kMaid>(u"姫様、どうなさいますか？"),
    SetTrace(CGTavScr::kSceneChoice, 0),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2353.txt(1212)", u"喜んで行くわ", u"とりあえず行ってみる", u"あんな失礼な人のところへは行かない"),
    Branch(Hero3::Gladly, Hero3::JustGo, Hero3::Refuse), Goto(Hero3::Answered),
    Label(Hero3::Refuse),
    OutsideReplay(Hero3::RefuseKept, AddUnit1Value(100)),
    Speaks<Cast::kPrincess>(u"あんな失礼な人のところへは行かないわ。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kMaid>(u"ですよね！"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kRegent>(u"……では、丁重にお断りしておきます。"),
    EndScene(), Return(),
    Label(Hero3::JustGo),
    OutsideReplay(Hero3::JustGoKept, SetTrace(CGTavScr::kSceneChoice, 1), AddHomeAreaValue1(100)),
    Speaks<Cast::kPrincess>(u"とりあえず行ってみるわ。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kMaid>(u"姫様がそうおっしゃるなら。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kRegent>(u"賢明なご判断です。"),
    Goto(Hero3::Answered),
    Label(Hero3::Gladly),
    SetTrace(CGTavScr::kSceneChoice, 1),
    OutsideReplay(Hero3::GladlyKept, AddAffinity(7, 1, 500)),
    Speaks<Cast::kPrincess>(u"喜んで行くわ"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kMaid>(u"姫様はお優しいですね。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kRegent>(u"ガストン殿も、お喜びになるでしょう。"),
    Speaks<Cast::kRegent>(u"今度こそ、きちんともてなしていただけるはずです。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kMaid>(u"覆面の英雄さえ出てこなければ、ですけど。"),
    Speaks<Cast::kMaid>(u"わたくし、しっかり見張っておきますね。"),
    Label(Hero3::Answered),
    Music(30, nullptr), FadeOutScene(), Music(30, kMus<"10">), Sound(kSnd<"002">),
    Backdrop(kBac<"ha030000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    ClearLayer(Layer::Face), Speaks<Cast::kEscortKnight>(u"王女殿下、お迎えにあがりました。"),
    Speaks<Cast::kEscortKnight>(u"ガストン様の命により、", u"屋敷までご案内いたします。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"ご苦労さまです。"),
    ClearLayer(Layer::Face), Speaks<Cast::kEscortKnight>(u"本日は、町の騒ぎもございません。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"それは何よりです。"),
    Speaks<Cast::kMaid>(u"前回は、大変でしたから。"),
    ClearLayer(Layer::Face), Speaks<Cast::kEscortKnight>(u"……覆面の英雄の件ですね。"),
    Speaks<Cast::kEscortKnight>(u"私ども家臣一同、知らぬふりをしております。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"家臣の方まで！？"),
    ClearLayer(Layer::Face), Speaks<Cast::kEscortKnight>(u"閣下は、あれで隠しているおつもりなのです。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"みんな優しいのね。"),
    ClearLayer(Layer::Face), Speaks<Cast::kEscortKnight>(u"民にも家臣にも、慕われておいでですから。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"なんだか、わかる気がします。"),
    Speaks<Cast::kMaid>(u"憎めない方ですものね。"),
    ClearLayer(Layer::Face), Speaks<Cast::kEscortKnight>(u"屋敷が見えてまいりました。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"姫様、参りましょう。"),
    ClearLayer(Layer::Face), Speaks<Cast::kEscortKnight>(u"どうぞ、こちらへ。"),
    FadeOutScene(), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kGaston, 30>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"よく来てくれた、王女さん。"),
    Speaks<Cast::kGaston>(u"この前は、途中で放り出してすまなかった。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"本当ですよ。覆面の英雄さん。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"な、何のことだ！？　俺は覆面なんか知らねえぞ！"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"……町じゅうの人が知ってますけど。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"ごほん！　それより、大事な話がある。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"大事な話、ですか？"),
    Music(30, nullptr),
    Speaks<Cast::kMaid>(u"改まって、どうなさったんです？"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"はっきり言っておく。"),
    Music(0, kMus<"14">),
    Speaks<Cast::kGaston>(u"俺は、王女さんを王には推さねえ。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"えっ……！？"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"こんな細っこい女に、この国は任せられねえ。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"そんな！　姫様は、立派に国を治めて……。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"北の国境を見たろう。蛮族は待っちゃくれねえ。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"それは、騎士様たちが守って……。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"王が弱けりゃ、国はなめられる。", u"だから俺は、別の候補を推す。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"ひどいです！　あんなに親切にしてくださったのに！"),
    Speaks<Cast::kMaid>(u"姫様がどんな思いで国を守ってきたか……！"),
    Speaks<Cast::kMaid>(u"それに、ガストン様だって", u"覆面をかぶって遊んでばかりじゃないですか！"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"遊びじゃねえ！"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"やっぱり、覆面の英雄なんじゃないですか！"),
    Speaks<Cast::kMaid>(u"姫様も、何か言ってやってください！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    ChoicePrompt(),
    Choose(u"scr/2353.txt(1643)", u"侍女の言うとおりよ、英雄さん", u"何か理由があるのね", u"もういいわ、やめて"),
    Branch(Hero3::MaidIsRight, Hero3::SomeReason, Hero3::Stop), Goto(Hero3::Heard),
    Label(Hero3::MaidIsRight),
    OutsideReplay(Hero3::MaidIsRightKept, AddAffinity(7, 1, 500)),
    Speaks<Cast::kPrincess>(u"侍女の言うとおりよ、英雄さん"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"……ぐっ。痛いところを突きやがる。"),
    Goto(Hero3::Heard),
    Label(Hero3::SomeReason),
    OutsideReplay(Hero3::SomeReasonKept, AddHomeAreaValue1(100)),
    Speaks<Cast::kPrincess>(u"きっと、何か理由があるのね。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"姫様……。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"……話がわかるじゃねえか。"),
    Goto(Hero3::Heard),
    Label(Hero3::Stop),
    OutsideReplay(Hero3::StopKept, AddUnit1Value(100)),
    Speaks<Cast::kPrincess>(u"もういいわ、やめて"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kMaid>(u"で、でも……。"),
    PairSpeaks<Cast::kGaston, 30, Cast::kMaid, 20, Cast::kGaston>(u"……悪く思うな。"),
    Label(Hero3::Heard),
    FadeOutScene(), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kRegent>(u"そうですか。ガストン殿が、そのようなことを。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kMaid>(u"ガストン様なんて、ただのおばかさんです！"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRegent, 20, Cast::kRegent>(u"いいえ。あの方は愚か者ではありません。"),
    Speaks<Cast::kRegent>(u"理屈ではなく、勘で動く武人にして領主。", u"そして、その勘はたいてい正しい。"),
    Speaks<Cast::kRegent>(u"姫様を推さぬのにも、", u"それなりの理由があるのでしょう。"),
    Speaks<Cast::kRegent>(u"下手に機嫌を取れば、かえって逆効果。", u"策を改めねばなりませんな。"),
    EndScene()
);
// clang-format on

int PlayPrincessAndHero3(SceneScript& s)
{
    // ReplayMode is set from IsFunMode before any step runs, so it is already in place when the
    // scene's OutsideReplay steps come up.
    s.ReplayMode() = s.Data->IsFunMode();
    // Outside replay, AddUnitStat(s, 7, 1, -1000) is applied before the first page on every path,
    // including the refusal that ends the scene early. The rewards inside the steps come on top of
    // it.
    if (!s.ReplayMode())
        AddUnitStat(s, 7, 1, -1000);
    // The RunSteps result is returned unchanged. No EndScene(s) call is needed here, because every
    // path in kPrincessAndHero3Steps ends with its own EndScene() step.
    return RunSteps<kPrincessAndHero3Steps>(s, u"Scr2353PrincessAndHero3");
}

// clang-format off
// Scr23xxMyMachoMan: he devours the gifted meat raw and shows off.
constexpr auto kMyMachoMan = Steps(
    SceneOpening(SeenScr23xxMyMachoMan), ClearScreen(), Transition(0),
    Music(30, kMus<"10">), Backdrop(kBac<"ha100000">), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kGaston, 40>(Layer::Figure2), FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    PairSpeaks<Cast::kMaid, 20, Cast::kGaston, 40, Cast::kMaid>(u"ガストン様、姫様からの贈り物です。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kGaston, 40, Cast::kGaston>(u"おおっ！　こいつは上等な肉じゃねえか！"),
    PairSpeaks<Cast::kMaid, 20, Cast::kGaston, 40, Cast::kMaid>(u"料理人に焼かせましょうか？"),
    PairSpeaks<Cast::kMaid, 20, Cast::kGaston, 40, Cast::kGaston>(u"いらねえ！　このまま食う！"),
    PairSpeaks<Cast::kMaid, 20, Cast::kGaston, 40, Cast::kMaid>(u"な、生のままですか！？"),
    FigureByCode<Cast::kGaston, 11>(Layer::Figure2), Transition(0), Sound(kSnd<"029">), Overlay(kBac<"hb000003">),
    Speaks<Cast::kGaston>(u"うおおおっ！　力が、力がみなぎってくるぜ！"),
    ClearLayer(Layer::Effect), FigureByCode<Cast::kGaston, 40>(Layer::Figure2), CastFace<Cast::kMaid, 50, 1>(),
    Speaks<Cast::kMaid>(u"……ひ、姫様、ガストン様が光って……。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kGaston, 41>(Layer::Figure2),
    Line<Cast::kGaston>(u"む！"), Transition(0),
    Speaks<Cast::kGaston>(u"急用を思い出した！", u"ちょっと町まで行ってくる！"),
    Speaks<Cast::kGaston>(u"とうっ！"),
    CloseTextWindow(), ClearUpperLayers(), Transition(0), Sound(kSnd<"052">), ClearLayer(Layer::Figure2), Wait(10, 10),
    TextWindow(), Speaks<Cast::kMaid, 2>(Layer::Figure1, u"…………。"),
    Sound(kSnd<"055">), Music(30, kMus<"05">), FadeOutSceneAlt(),
    Backdrop(kBac<"ia270000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kVeiledMan>(u"はーっはっは！　覆面の英雄、参上！"),
    Speaks<Cast::kVeiledMan>(u"今日の私は、いつもの三倍強いぞ！"),
    Sound(kSnd<"071">), Speaks<Cast::kCrowd>(u"覆面の英雄ー！"),
    Speaks<Cast::kVeiledMan>(u"この町は、いい町だ！"),
    Speaks<Cast::kVeiledMan>(u"そして、この力をくれた王女殿下に感謝を！"),
    Sound(kSnd<"055">), Speaks<Cast::kCrowd>(u"リュシエンヌ様ー！　リュシエンヌ様ー！"),
    FadeOutScene(), Backdrop(kBac<"ha030000">), TextWindow(), Speaks<Cast::kMaid, 2>(Layer::Figure1, u"……姫様のお名前まで、叫ばれています。"),
    Speaks<Cast::kMaid>(u"贈り物、お肉にしてよかったんでしょうか……。"),
    EndScene()
);
// clang-format on

enum class LeadIn
{
    // Targets for kEndingLeadInSteps. The first choice branches to CantBeHelped, TellWhy or
    // NotAMan, and falls back to Explained through the Goto after it. The second choice branches
    // to AsYouLike or CrownProtects, and a Branch that takes neither ends the scene at once.
    CantBeHelped = 1,
    TellWhy,
    NotAMan,
    // Explained comes after the SitDown line, so a first Branch that takes no target goes straight
    // to his reasons.
    Explained,
    AsYouLike,
    // CrownProtects is the only path whose steps end without EndScene(). Its last step sets band 6
    // and leaves ending the scene to PlayEndingLeadIn.
    CrownProtects,
    // SitDown is 33, apart from the run 1 to 6. Only TellWhy's Goto, and NotAMan running on, reach
    // it.
    SitDown = 33
};
// clang-format off
// Scr2370EndingLeadIn: on the eve of the oath he will not back her. Band
// is 6 when she said the crown would protect his land.
constexpr auto kEndingLeadInSteps = Steps(
    SetWork(CGTavScr::kBand, 0),
    SceneOpeningOnOwnFlag(), SetVar(VarEndingLeadIn7, 1), Music(30, kMus<"12">),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha280000">), FigureByCode<Cast::kGaston, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"剣誓の儀の前夜。", u"王女に招かれ、ガストンは王都を訪れていた。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kGaston, 3>(Layer::Figure1, u"呼んでくれて光栄だ、王女さん。"),
    Speaks<Cast::kGaston>(u"だが、俺の考えは変わらねえ。"),
    Speaks<Cast::kGaston>(u"俺は、王女さんを王には推さねえ。"),
    FigureByCode<Cast::kGaston, 30>(Layer::Figure1), SetTrace(CGTavScr::kSceneChoice, 0),
    ChoicePrompt(),
    Choose(u"scr/2370.txt(168)", u"それなら仕方ないわ", u"せめて理由を聞かせて", u"わたしが男じゃないから？"),
    Branch(LeadIn::CantBeHelped, LeadIn::TellWhy, LeadIn::NotAMan), Goto(LeadIn::Explained),
    Label(LeadIn::CantBeHelped),
    SetTrace(CGTavScr::kSceneChoice, 1),
    Speaks<Cast::kPrincess>(u"それなら仕方ないわね。"),
    Speaks<Cast::kGaston, 3>(Layer::Figure1, u"……ああ。話はそれだけだ。"),
    EndScene(), Return(),
    Label(LeadIn::TellWhy),
    Speaks<Cast::kPrincess>(u"せめて理由を聞かせて"),
    Speaks<Cast::kGaston, 3>(Layer::Figure1, u"理由、か。"),
    Speaks<Cast::kGaston>(u"口で説明するのは苦手なんだがな。"),
    Speaks<Cast::kGaston>(u"……わかった、話してやる。"),
    Goto(LeadIn::SitDown),
    Label(LeadIn::NotAMan),
    Speaks<Cast::kPrincess>(u"わたしが男じゃないから？"),
    Speaks<Cast::kGaston, 3>(Layer::Figure1, u"違う！　そんなんじゃねえ！"),
    Speaks<Cast::kGaston>(u"男だろうが女だろうが、関係ねえ。"),
    Speaks<Cast::kGaston>(u"……ちゃんと話してやる。"),
    Label(LeadIn::SitDown),
    Speaks<Cast::kGaston>(u"座ってくれ。少し長くなる。"),
    Label(LeadIn::Explained),
    Speaks<Cast::kGaston, 3>(Layer::Figure1, u"俺は、北の空の下に生まれた。"),
    Speaks<Cast::kGaston>(u"冬は長く、土地は痩せてる。", u"それでも、あそこの連中は笑って生きてる。"),
    Speaks<Cast::kGaston>(u"俺は、あいつらが好きだ。"),
    Speaks<Cast::kGaston>(u"だから、あいつらを守りてえ。"),
    Speaks<Cast::kGaston>(u"王女さんが王になったら、", u"内にも外にも敵ができる。"),
    Speaks<Cast::kGaston>(u"国の中じゃ、王位を狙う連中が。"),
    Speaks<Cast::kGaston>(u"国の外じゃ、蛮族や隣の国が。"),
    Speaks<Cast::kGaston>(u"女王を守るには、誰かが王都にいなきゃならねえ。"),
    Speaks<Cast::kGaston>(u"だが俺は、北を離れるわけにはいかねえ。"),
    Speaks<Cast::kGaston>(u"北を空ければ、蛮族がなだれ込んでくる。"),
    Speaks<Cast::kGaston>(u"俺には、王女さんを守りきれねえんだ。"),
    Speaks<Cast::kGaston>(u"守れねえ王を推すほど、俺は無責任じゃねえ。"),
    Speaks<Cast::kGaston>(u"……わかってくれ。"),
    FigureByCode<Cast::kGaston, 30>(Layer::Figure1),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2370.txt(381)", u"わかったわ、好きにして", u"王冠があなたの土地を守る"),
    Branch(LeadIn::AsYouLike, LeadIn::CrownProtects),
    EndScene(), Return(),
    Label(LeadIn::AsYouLike),
    Speaks<Cast::kPrincess>(u"わかったわ、好きにして"),
    Speaks<Cast::kGaston, 3>(Layer::Figure1, u"……すまねえな。"),
    Speaks<Cast::kGaston>(u"王女さんのことは、嫌いじゃなかったぜ。"),
    EndScene(), Return(),
    Label(LeadIn::CrownProtects),
    Speaks<Cast::kPrincess>(u"あなたは北を守って。王冠があなたの土地を守るわ。"),
    Speaks<Cast::kGaston, 3>(Layer::Figure1, u"……王冠が、俺の土地を？"),
    Speaks<Cast::kGaston>(u"王女さんが、北を守ってくれるってのか。"),
    Speaks<Cast::kGaston>(u"はっ……はははっ！"),
    Speaks<Cast::kGaston>(u"参った。そんなこと言われたのは初めてだ。"),
    Speaks<Cast::kGaston>(u"いいぜ。それなら話は別だ。"),
    Speaks<Cast::kGaston>(u"俺は北を守る。王女さんは国を守る。"),
    Speaks<Cast::kGaston>(u"俺の剣、あんたに預けるぜ。女王陛下。"),
    SetWork(CGTavScr::kBand, 6)
);
// clang-format on

int PlayEndingLeadIn(SceneScript& s)
{
    // Band starts at 0 in the steps, and only the CrownProtects path sets it to 6, so the value
    // read afterwards tells which way the second choice went. A false RunSteps result returns 0
    // before the band is read.
    if (!RunSteps<kEndingLeadInSteps>(s, u"Scr2370EndingLeadIn"))
        return 0;
    // Every path other than CrownProtects already ran EndScene() inside the steps, so those return
    // 1 with no further work.
    if (s.Band() != 6)
        return 1;
    // ReplayMode is read fresh from IsFunMode. In replay the faction change is skipped, but the
    // scene is still ended below.
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
    {
        // Outside replay, area 7 is given faction 1; a null area is simply skipped.
        if (IGTavData::IArea* area = s.Data->Area(7))
            area->SetFaction(1);
    }
    // Ends the scene that CrownProtects left open, whether or not the faction was changed.
    return EndScene(s);
}

// Targets for kEndingSteps: the three options of the single choice go, in order, to GoWithHim,
// SeeOff and GuardMe. A Branch that takes none of them ends the scene before the regent's last
// line.
enum class Ending
{
    GoWithHim = 1,
    SeeOff,
    GuardMe,
    // The first two answers reach Answered by Goto and GuardMe by running on. It holds the
    // regent's closing line and the only EndScene() after the choice.
    Answered
};
// clang-format off
// Scr2370Ending: the queen's general bickers with the regent.
constexpr auto kEndingSteps = Steps(
    SceneOpeningOnOwnFlag(), Backdrop(kBac<"ha070000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent, 2>(Layer::Figure2, u"陛下、今月の収支でございますが。"),
    Sound(kSnd<"011">), PairSpeaks<Cast::kGaston, 40, Cast::kRegent, 20, Cast::kGaston>(u"女王陛下ー！　大変だ！"),
    FigureByCode<Cast::kGaston, 40>(Layer::Figure1), Speaks<Cast::kRegent, 2>(Layer::Figure2, u"……将軍。扉は静かに開けていただきたい。"),
    PairSpeaks<Cast::kGaston, 40, Cast::kRegent, 20, Cast::kGaston>(u"町で騒ぎだ！　俺が行ってくる！"),
    FigureByCode<Cast::kGaston, 40>(Layer::Figure1), Speaks<Cast::kRegent, 2>(Layer::Figure2, u"それは衛兵の仕事です。"),
    Speaks<Cast::kRegent>(u"将軍ともあろう方が、いちいち出向かずとも。"),
    PairSpeaks<Cast::kGaston, 40, Cast::kRegent, 20, Cast::kGaston>(u"民が困ってんだ、放っておけるか！"),
    Speaks<Cast::kGaston>(u"なあ、陛下もそう思うだろ！？"),
    FigureByCode<Cast::kGaston, 40>(Layer::Figure1), Speaks<Cast::kRegent, 2>(Layer::Figure2, u"陛下、どうか将軍をお止めください。"),
    Speaks<Cast::kRegent>(u"このままでは、覆面の英雄が", u"王都の名物になってしまいます。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2370.txt(609)", u"わたしも一緒に行くわ！", u"いってらっしゃい", u"約束どおり、わたしを守って"),
    Branch(Ending::GoWithHim, Ending::SeeOff, Ending::GuardMe),
    EndScene(), Return(),
    Label(Ending::GoWithHim),
    Speaks<Cast::kPrincess>(u"わたしも一緒に行くわ！"),
    Speaks<Cast::kGaston, 4>(Layer::Figure1, u"さすが陛下だ！"),
    Speaks<Cast::kGaston>(u"よし、行くぜ！"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Face), Sound(kSnd<"052">), FigureByCode<Cast::kRegent, 121>(Layer::Figure2),
    Goto(Ending::Answered),
    Label(Ending::SeeOff),
    Speaks<Cast::kPrincess>(u"いってらっしゃい"),
    Speaks<Cast::kGaston, 4>(Layer::Figure1, u"おう！"),
    Speaks<Cast::kGaston>(u"すぐ戻る！"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"052">), FigureByCode<Cast::kRegent, 121>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Goto(Ending::Answered),
    Label(Ending::GuardMe),
    Speaks<Cast::kPrincess>(u"約束どおり、わたしを守って"),
    Speaks<Cast::kGaston, 4>(Layer::Figure1, u"……うっ。"),
    Speaks<Cast::kGaston>(u"そ、そう言われちゃあ、仕方ねえ……。"),
    FigureByCode<Cast::kRegent, 121>(Layer::Figure2), FigureByCode<Cast::kGaston, 40>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Label(Ending::Answered),
    Speaks<Cast::kRegent>(u"……はあ。先が思いやられます。"),
    EndScene()
);
// clang-format on

int PlayEnding(SceneScript& s)
{
    // Music is set on the drama directly, before the epilogue scene runs. It therefore plays
    // through the epilogue and what follows, unless a later step changes it; kEndingSteps has no
    // Music step of its own.
    s.Drama->SetMusic(0, kMus<"02">);
    // Neither the epilogue's nor the fade's answer is acted on.
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    // The fade runs whether or not FindScene returned a scene. When it returns null, only the
    // epilogue is dropped, and the ending still plays after the fade.
    FadeOutScene(s);
    // The ending's result is the function's result; its steps end the scene themselves on every
    // path.
    return RunSteps<kEndingSteps>(s, u"Scr2370Ending");
}

// Registry of twelve scenes; the raid chains list parts 1, 3 and 4 only. Scenes made only of steps
// use Scene<> and name their Seen flag in a SceneOpening step. Scenes with C++ logic use
// SceneFunction and pass the Seen flag here, and their steps open with SceneOpeningOnOwnFlag().
// Each SceneFunction name equals the name its Play function passes to RunSteps.
constexpr SceneDef kScenes[] = {
    Scene<kBarbarianRaid1>(u"Scr23xxBarbarianRaid1"),
    Scene<kBarbarianRaid3>(u"Scr23xxBarbarianRaid3"),
    SceneFunction(u"Scr23xxBarbarianRaid4", &PlayBarbarianRaid4, SeenScr23xxBarbarianRaid4),
    Scene<kGreatBarbarianRaid1>(u"Scr23xxGreatBarbarianRaid1"),
    Scene<kGreatBarbarianRaid3>(u"Scr23xxGreatBarbarianRaid3"),
    SceneFunction(u"Scr23xxGreatBarbarianRaid4", &PlayGreatBarbarianRaid4, SeenScr23xxGreatBarbarianRaid4),
    Scene<kPrincessAndHero1>(u"Scr23xxPrincessAndHero1"),
    SceneFunction(u"Scr2353PrincessAndHero2", &PlayPrincessAndHero2, SeenScr2353PrincessAndHero2),
    SceneFunction(u"Scr2353PrincessAndHero3", &PlayPrincessAndHero3, SeenScr2353PrincessAndHero3),
    Scene<kMyMachoMan>(u"Scr23xxMyMachoMan"),
    SceneFunction(u"Scr2370EndingLeadIn", &PlayEndingLeadIn, SeenScr2370EndingLeadIn),
    SceneFunction(u"Scr2370Ending", &PlayEnding, SeenScr2370Ending),
};

} // namespace

// Exposes kScenes as a span. The array is a constexpr object at namespace scope, so the span stays
// valid for the whole run. Because it lives in the anonymous namespace, other files reach the
// scenes only through this function.
std::span<const SceneDef> Lord7Scenes()
{
    return kScenes;
}

} // namespace GTav
