// Lord 6's trade city: the pages of each chapter and report, the third
// chapter's first answer, and the cost of knight 40's three failures.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Lord6TradeScenesTest = CourtFixture;

// Each chapter must call MarkSeen exactly once, with its own flag; the answer word is preset to
// -1, and the path 5,4 gives two script errors while leaving word 5.
TEST_F(Lord6TradeScenesTest, PagesSeenFlagsAndTheFirstAnswer)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        int pages;
        int seen;
        int word; // answer word 10 afterwards (-1: untouched)
        int reports;
    };
    const Row rows[] = {
        { u"Scr22xxTradeCityGrowth1", {}, 26, 202, -1, 0 },
        { u"Scr22xxTradeCityGrowth2", {}, 24, 203, -1, 0 },
        { u"Scr2220TradeCityGrowth3", { 1 }, 7, 204, 1, 0 },
        { u"Scr2220TradeCityGrowth3", { 0, 0 }, 45, 204, 0, 0 },
        { u"Scr2220TradeCityGrowth3", { 0, 2 }, 45, 204, 0, 0 },
        { u"Scr2220TradeCityGrowth3", { 5, 4 }, 38, 204, 5, 2 },
        { u"Scr2220SpiralWith40Part1", {}, 7, 96, -1, 0 },
        { u"Scr2220SpiralWith40Part2", {}, 16, 97, -1, 0 },
        { u"Scr2220SpiralWith40Part3", {}, 36, 98, -1, 0 },
        { u"Scr2220DispatchAccepted", {}, 10, 201, -1, 0 },
        { u"Scr2220DispatchRefused", {}, 6, 200, -1, 0 },
    };
    for (const Row& row : rows)
    {
        Reset();
        script->SceneChoice() = -1;
        Play(row.scene, row.choices);
        std::string label = RecordingDrama::Text(row.scene) + PathText(row.choices);
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        EXPECT_EQ(Only("MarkSeen("), Calls { "MarkSeen(" + std::to_string(row.seen) + ")" }) << label;
        EXPECT_EQ(script->SceneChoice(), row.word) << label;
        EXPECT_EQ(static_cast<int>(Only("ReportScriptError(").size()), row.reports) << label;
    }
}

// Stopping at wait 1 proves that every cost is applied before the first wait; unit 1's status 2
// drops from 3000 to 2500 in all three parts.
TEST_F(Lord6TradeScenesTest, KnightFortyFailuresCostValuesBeforeTheFirstWait)
{
    struct Row
    {
        int part;
        int affinity, value4, funds, honorMax40;
        int affinityAfter, value4After, fundsAfter, honorMax40After;
    };
    // Traced: in part 3 affinity falls by 1000 with a floor at 0 (1400 to 400, 500 to 0) and funds
    // fall by 4000; in part 2 funds fall by 2000 to a floor of 0 (1500 to 0); in part 1, 900 stays
    // 900.
    const Row rows[] = {
        { 1, 3000, 9999, 5000, 1000, 1500, 7999, 4000, 950 },
        { 1, 1500, 100, 500, 1000, 1000, 100, 0, 950 },
        { 1, 900, 5000, 5000, 1000, 900, 4000, 4000, 950 },
        { 2, 4000, 5000, 1500, 1000, 1000, 4000, 0, 950 },
        { 2, 1000, 5000, 5000, 1000, 800, 4000, 3000, 950 },
        { 2, 800, 5000, 5000, 1000, 800, 4000, 3000, 950 },
        { 3, 1400, 5000, 5000, 1000, 400, 4000, 1000, 900 },
        { 3, 1399, 5000, 5000, 1000, 399, 4000, 1000, 900 },
        { 3, 500, 5000, 5000, 150, 0, 4000, 1000, 100 },
    };
    for (const Row& row : rows)
    {
        Reset();
        data.block.units[6].affinity[1] = row.affinity;
        // Affinities toward units 1 and 40 get the same seed and must end equal.
        data.block.units[6].affinity[40] = row.affinity;
        data.block.areas[6].stats[4] = row.value4;
        data.block.areas[6].funds = row.funds;
        data.block.units[1].status[2] = 3000;
        data.block.units[1].status[1] = 3000;
        data.block.units[40].status[2] = row.honorMax40;
        data.block.units[40].status[1] = row.honorMax40;
        drama.stopAtWait = 1;
        // Builds the scene name by appending the part number as one digit, for example Part2, so
        // this works only for parts 0 to 9.
        Play(u"Scr2220SpiralWith40Part" + std::u16string(1, static_cast<char16_t>(u'0' + row.part)));
        std::string label = std::to_string(row.part) + "/" + std::to_string(row.affinity);
        EXPECT_EQ(data.block.units[6].affinity[1], row.affinityAfter) << label;
        EXPECT_EQ(data.block.units[6].affinity[40], row.affinityAfter) << label;
        EXPECT_EQ(data.block.areas[6].stats[4], row.value4After) << label;
        EXPECT_EQ(data.block.areas[6].funds, row.fundsAfter) << label;
        EXPECT_EQ(data.block.units[1].status[2], 2500) << label;
        EXPECT_EQ(data.block.units[40].status[2], row.honorMax40After) << label;
    }
}

} // namespace
} // namespace GTavTest
