// Lord 9's gifts and abduction: pages, answer word 10, the rewards kept out
// of replays, and the verdicts' and the captive ending's effects.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Lord9GiftScenesTest = CourtFixture;

TEST_F(Lord9GiftScenesTest, PathsPagesAndEffects)
{
    // Each row gives one scene and its choices, plus the state expected after it: pages, answer
    // word, affinity, money, goods owned, and three variables where 0 means untouched.
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        bool replay;
        int pages;
        int word;
        int affinity; // unit 9 toward unit 1, from 5000
        int money; // from 1000
        int goods; // 0 or the goods id owned afterwards
        int gameOver, exit9, forcedVote; // variables 105, 110, 743 (0: untouched)
    };
    // Spiral1 {0} raises affinity by 300 and money by 500 in normal play. In replay the affinity
    // still rises, but the money stays at 1000 and one page fewer is shown. Choice {1} lowers
    // affinity by 300. For PrincessAbduction, the fifth choice picks exit9 or the forced vote, and
    // a fourth choice of 1 leads to game over. Replays of these paths leave every variable unset.
    const Row rows[] = {
        { u"Scr2553GiftFromTheSpiral1", { 0 }, false, 14, 0, 5300, 1500, 0, 0, 0, 0 },
        { u"Scr2553GiftFromTheSpiral1", { 1 }, false, 13, 1, 4700, 1000, 0, 0, 0, 0 },
        { u"Scr2553GiftFromTheSpiral1", { 0 }, true, 13, 0, 5300, 1000, 0, 0, 0, 0 },
        { u"Scr2553GiftFromTheSpiral2", { 0 }, false, 12, 0, 5300, 1000, 1426, 0, 0, 0 },
        { u"Scr2553GiftFromTheSpiral3", { 0 }, false, 11, -1, 5300, 1000, 1483, 0, 0, 0 },
        { u"Scr2553PrincessAbduction", { 1 }, false, 14, 1, 5000, 1000, 0, 0, 0, 0 },
        { u"Scr2553PrincessAbduction", { 0, 0, 0, 0, 0 }, false, 71, 0, 5000, 1000, 0, 0, 1, 0 },
        { u"Scr2553PrincessAbduction", { 0, 0, 0, 0, 0 }, true, 69, 0, 5000, 1000, 0, 0, 0, 0 },
        { u"Scr2553PrincessAbduction", { 0, 0, 0, 0, 1 }, false, 70, 0, 5000, 1000, 0, 0, 0, 1 },
        { u"Scr2553PrincessAbduction", { 0, 0, 0, 1, 1 }, false, 54, 0, 5000, 1000, 0, 1, 0, 0 },
        { u"Scr2553PrincessAbduction", { 0, 0, 0, 1, 1 }, true, 54, 0, 5000, 1000, 0, 0, 0, 0 },
    };
    for (const Row& row : rows)
    {
        Reset();
        data.state = row.replay ? 4 : GTav::kStateNormal;
        data.block.units[9].affinity[1] = 5000;
        data.block.areas[9].condition = 0;
        // Money and both goods ids are reset, so the money and ownership checks below see only
        // what this scene gave.
        fun.money = 1000;
        fun.items[1426] = 0;
        fun.items[1483] = 0;
        // The choice is preset to -1, so the Spiral3 row that expects -1 shows the scene never
        // writes answer word 10.
        script->SceneChoice() = -1;
        Play(row.scene, row.choices);
        std::string label = RecordingDrama::Text(row.scene) + PathText(row.choices) + (row.replay ? " replay" : "");
        auto var
            = [&](GTav::VarId v) { return drama.variables[v] == RecordingDrama::kUnsetValue ? 0 : drama.variables[v]; };
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        EXPECT_EQ(script->SceneChoice(), row.word) << label;
        EXPECT_EQ(data.block.units[9].affinity[1], row.affinity) << label;
        EXPECT_EQ(fun.money, row.money) << label;
        // A goods value of 0 skips the ownership check, so these rows do not check goods at all.
        if (row.goods)
        {
            EXPECT_EQ(fun.items[row.goods], 1) << label;
        }
        EXPECT_EQ(var(GTav::VarGameOver), row.gameOver) << label;
        EXPECT_EQ(var(GTav::VarExit9), row.exit9) << label;
        // As with the exit variable, condition 3 is expected only when exit9 is set.
        EXPECT_EQ(data.block.areas[9].condition, row.exit9 ? 3 : 0) << label;
        EXPECT_EQ(var(GTav::VarForcedVote9), row.forcedVote) << label;
        EXPECT_TRUE(Only("ReportScriptError(").empty()) << label;
    }
}

} // namespace
} // namespace GTavTest
