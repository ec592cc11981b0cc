// Knight 22, Simon: the ending in which the chancellor takes the throne. The
// princess, shut in a tower with her maid, is carried off by Simon; in the
// throne room lord 10 pledges his loyalty to the new king, the maid reports
// her mistress gone and vanishes, and the old lord tells a tale of a
// daughter carried off long ago. Nothing here changes the game.
#include "cast/Cast.h"
#include "scenario/knights21/Knights21.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off
constexpr Step kScr4172TowerRescue[] = {
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(),
    Backdrop(kBac<"ha230000">), Wait(0, 10),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 11, 1>(), u"宰相様が玉座に就かれて、十日。", u"姫様は、この塔から一歩も出られぬまま……。"),
    ClearScreen(), HideTextWindow(),
    Backdrop(kBac<"ha190000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(0, 10),
    TextWindow(), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 11, 2>(), u"姫様、お茶が冷めてしまいますよ。", u"せめて一口だけでも。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 11, 3>(), u"御身をお守りするため、だなんて。", u"見張りの兵が、扉の前を離れませんのに。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 11, 4>(), u"……申し訳ございません。", u"わたくしが愚痴を申しても、詮無いことでした。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 11, 5>(), u"摂政様もお役目を解かれて、", u"お館に籠っておられると聞きます。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 11, 6>(), u"せめてシモン様がいてくだされば。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 11, 7>(), u"あの方、戴冠の日を境に、", u"ぱったりとお姿が見えなくなって……。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 11, 8>(), u"まさか、姫様をお見捨てに？", u"……いいえ、あの方に限って。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 11, 9>(), u"……あら？", u"今、窓の外で何か動いたような……。"),
    CastFace<Cast::kSimon, 0, 1>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4172, 11, 1>(), u"……姫君。", u"夜分に窓から、許されたい。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 11, 10>(), u"シ、シモン様！？", u"ここは塔のてっぺんでございますよ！"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 11, 11>(), u"いったい、どこからお入りに……。"),
    CastFace<Cast::kSimon, 0, 1>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4172, 11, 2>(), u"壁を登ってきた。", u"夜の闇の中なら、造作もないことだ。"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Wait(0, 10),
    FigureByCode<Cast::kSimon, 20>(Layer::Figure1), Wait(30, 30),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 11, 12>(), u"姫様を、お連れになるのですね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 11, 13>(), u"……わかりました。", u"わたくしは、何も見ておりません。"),
    FigureByCode<Cast::kSimon, 21>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4172, 11, 3>(), u"侍女殿、恩に着る。"),
    ClearLayer(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4172, 11, 4>(), u"姫君、俺と参られよ。", u"日の当たらぬ道でも、この身に代えて守り通す。"),
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha070000">),
};

// Continues on the backdrop left by the end of the tower rescue, since it sets none of its own.
// Marguerite's lines pass no Voice, while Godefroy's use 12 as the third Voice value and 1 as the
// line count. It ends by clearing only Figure2, so Godefroy stays drawn on Figure1.
constexpr Step kScr4172LoyaltyPledge[] = {
    FigureByCode<Cast::kGodefroy, 40>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 40>(Layer::Figure2), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kMarguerite, 41>(Layer::Figure2),
    Speaks<Cast::kMarguerite>(u"新しき王よ。このマルグリット、", u"心より忠誠をお誓い申し上げますわ。"),
    Speaks<Cast::kMarguerite>(u"国が乱れるのは、もう見たくありませんの。", u"それだけのことですわ。"),
    FigureByCode<Cast::kGodefroy, 41>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 40>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4172, 12, 1>(), u"うむ。その言葉、しかと覚えておこう。"),
    ClearLayer(Layer::Figure2),
};

// Also draws no backdrop, so when lord 10 is absent it plays directly on the backdrop the tower
// rescue set. Godefroy is drawn again on Figure1 either way. The maid's exit is the Sound followed
// by ClearLayer on Figure2, then a 30,30 wait before Godefroy's last line.
constexpr Step kScr4172MaidReport[] = {
    FigureByCode<Cast::kGodefroy, 40>(Layer::Figure1), Wait(0, 10),
    TextWindow(), CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kGuard>(u"申し上げます！　姫君の侍女が、", u"陛下にお目通りを願っております。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kGodefroy, 41>(Layer::Figure1),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4172, 13, 1>(), u"侍女が？　……通せ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4172, 13, 2>(), u"何用だ。", u"姫の世話に、何か不足でもあったか。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 13, 1>(), u"いいえ、陛下。ご報告にまいりました。", u"姫様は、もう塔にはおられません。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4172, 13, 3>(), u"……何だと？", u"見張りの兵どもは何をしておった！"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 13, 2>(), u"兵たちは、朝まで扉の前に。", u"姫様は窓から、夜の闇の中へ。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4172, 13, 4>(), u"あの高さの窓からだと？", u"……黒貴族の倅の仕業か。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 13, 3>(), u"どなたのことか、", u"わたくしには存じかねます。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4172, 13, 4>(), u"わたくしのお役目も、これで終わり。", u"それでは陛下、ごきげんよう。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4172, 13, 5>(), u"待て、侍女！", u"誰か、その女を捕らえ——"),
    Sound(kSnd<"031">), ClearLayer(Layer::Figure2), Wait(30, 30),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4172, 13, 6>(), u"……消えおった。", u"主も主なら、侍女も侍女よ。"),
};

// Before each change of speaker, both figures are redrawn so that whoever speaks next holds code
// 41 and the other holds 40. A new line from either side needs that pair of FigureByCode steps
// before it, or the wrong figure keeps code 41. Voiced lines here use 14 as the third Voice value.
constexpr Step kScr4172LostDaughterTale[] = {
    FigureByCode<Cast::kGodefroy, 40>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 41>(Layer::Figure2),
    Speaks<Cast::kMarguerite>(u"まあ……昔、似たようなお話を", u"聞いたことがありますわ。"),
    FigureByCode<Cast::kGodefroy, 41>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 40>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4172, 14, 1>(), u"爺の昔話なら、後にせよ。"),
    FigureByCode<Cast::kGodefroy, 40>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 41>(Layer::Figure2),
    Speaks<Cast::kMarguerite>(u"お聞きになって。遠い昔、", u"この国のある王に、一人の姫がおりました。"),
    Speaks<Cast::kMarguerite>(u"姫は塔に籠められ、望まぬ縁談を", u"待つばかりの身でしたの。"),
    Speaks<Cast::kMarguerite>(u"ある晩、夜の眷属の若者が、", u"窓から姫をさらっていったそうですわ。"),
    Speaks<Cast::kMarguerite>(u"王は国じゅうを探させましたけれど、", u"二人の行方は、ついに知れませんでした。"),
    Speaks<Cast::kMarguerite>(u"ところが何年か経って、", u"妙な噂が立ちましたの。"),
    Speaks<Cast::kMarguerite>(u"北の森の奥で、日の光を避けて", u"ひっそり暮らす夫婦を見た、と。"),
    Speaks<Cast::kMarguerite>(u"二人とも、たいそう幸せそうに", u"笑っていたそうですわ。"),
    FigureByCode<Cast::kGodefroy, 41>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 40>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4172, 14, 2>(), u"……それが、どうしたと言うのだ。"),
    FigureByCode<Cast::kGodefroy, 40>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 41>(Layer::Figure2),
    Speaks<Cast::kMarguerite>(u"さらわれた娘が不幸とは限らない、", u"ということですわ。"),
    FigureByCode<Cast::kGodefroy, 41>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 40>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4172, 14, 3>(), u"ふん。娘一人の幸不幸で、", u"国が治まるものか。"),
    FigureByCode<Cast::kGodefroy, 40>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 41>(Layer::Figure2),
    Speaks<Cast::kMarguerite>(u"ええ。けれど、娘一人幸せにできない国も、", u"長くは続きませんわよ、陛下。"),
};

// Each step array is wrapped into a named SceneDef whose name matches its array's identifier.
// These same objects are passed to Picked in the connector and listed in kScenes, so a rename must
// change both the string and any lookup by that name.
constexpr SceneDef kTowerRescue = Scene<kScr4172TowerRescue>(u"Scr4172TowerRescue");
constexpr SceneDef kLoyaltyPledge = Scene<kScr4172LoyaltyPledge>(u"Scr4172LoyaltyPledge");
constexpr SceneDef kMaidReport = Scene<kScr4172MaidReport>(u"Scr4172MaidReport");
constexpr SceneDef kLostDaughterTale = Scene<kScr4172LostDaughterTale>(u"Scr4172LostDaughterTale");
// clang-format on

// The four pieces, lord 10's two only while he is alive (his life kept in
// Result). A piece that stopped at a failed continue check ends the
// connector: the next piece would otherwise draw its stage before its own
// first check.
int Scr4172EndingConnector22(SceneScript& s)
{
    // Unit number whose life field decides whether the two Marguerite pieces play.
    constexpr int kLord10 = 10;
    // Compared with == rather than as a truth value, so any life value other than exactly 1, such
    // as 0 or 2, counts lord 10 as absent.
    constexpr int kAlive = 1;
    // The field is stored in Result, where the script can read it, but the decision uses
    // lordPresent, which is taken before any piece runs. A piece that later overwrites Result
    // therefore cannot change which of the remaining pieces play.
    s.Result() = GetUnitField(s, kLord10, kUnitLife);
    const bool lordPresent = s.Result() == kAlive;
    // The tower rescue always plays first, because it ends by setting the backdrop that every
    // later piece draws on.
    if (!RunScene(s, Picked<kTowerRescue>()))
        return 0;
    // With lord 10 alive the order is rescue, pledge, report, tale. With his life at 0 it is
    // rescue, then report only.
    if (lordPresent && !RunScene(s, Picked<kLoyaltyPledge>()))
        return 0;
    // The maid's report plays whether or not lord 10 is alive.
    if (!RunScene(s, Picked<kMaidReport>()))
        return 0;
    if (lordPresent && !RunScene(s, Picked<kLostDaughterTale>()))
        return 0;
    // Reached only when every piece that ran returned true, including the case where the two lord
    // pieces were skipped.
    return 1;
}

// The connector comes first, then the four pieces in play order. The pieces are listed here as
// well as being run by the connector, so they can be reached by name apart from it.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr4172EndingConnector22", &Scr4172EndingConnector22),
    kTowerRescue,
    kLoyaltyPledge,
    kMaidReport,
    kLostDaughterTale,
};

} // namespace

std::span<const SceneDef> Knight22EndingScenes()
{
    // Returns a view over the namespace-scope constexpr array. That array has static storage, so
    // the span stays valid for the whole run and needs no copy.
    return kScenes;
}

} // namespace GTav
