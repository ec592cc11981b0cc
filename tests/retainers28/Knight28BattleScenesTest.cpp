// Knight 28's obsidian-castle battle: the arrow wins before prowess, a
// prowess of 3600 wins without it; the victory takes the black noble's area
// from him outside a replay, the defeat takes knight 28 out of play.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight28Battle : public CourtFixture
{
};

TEST_F(Knight28Battle, OutcomeByArrowAndProwess)
{
    struct Row
    {
        int arrow, prowess;
        bool replay;
        const char* finish; // a line only that finish shows, or null for the defeat
        bool victoryEffects;
    };
    const Row rows[] = {
        { 1, 0, false, "コラン、借りるぞ……！", true },
        { 0, 3600, false, "うおおおおっ！", true },
        { 0, 3599, false, nullptr, false },
        { 1, 9999, false, "コラン、借りるぞ……！", true },
        { 1, 0, true, "コラン、借りるぞ……！", false },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.arrow) + " " + std::to_string(row.prowess) + (row.replay ? " replay" : ""));
        Reset();
        drama.variables[GTav::VarArrow] = row.arrow;
        drama.variables[GTav::VarExit28] = 0;
        drama.variables[GTav::VarExit3] = 0;
        data.block.units[28].status[3] = row.prowess;
        data.block.units[28].condition = 0;
        data.block.areas[3].condition = 0;
        data.state = row.replay ? 4 : GTav::kStateNormal;
        script->SceneChoice() = -1;
        Play(u"Scr60xxObsidianCastleBattle");
        const bool won = row.finish != nullptr;
        if (won)
        {
            EXPECT_TRUE(Has(std::string("SetText(1,") + row.finish + ")"));
        }
        EXPECT_EQ(script->SceneChoice(), won ? -1 : 1);
        EXPECT_EQ(data.block.units[28].condition, won ? 0 : 2);
        EXPECT_EQ(drama.variables[GTav::VarExit28], won ? 0 : 1);
        EXPECT_EQ(data.block.areas[3].condition, row.victoryEffects ? 3 : 0);
        EXPECT_EQ(drama.variables[GTav::VarExit3], row.victoryEffects ? 1 : 0);
        EXPECT_EQ(PagesOf("セレスタン"), row.victoryEffects ? 2 : 0);
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
        EXPECT_TRUE(Only("ReportScriptError(").empty());
    }
}

// A game ending during the defeat applies none of its effects, but the
// path is still set.
TEST_F(Knight28Battle, EndedDuringDefeat)
{
    drama.variables[GTav::VarArrow] = 0;
    data.block.units[28].status[3] = 0;
    Play(u"Scr60xxObsidianCastleBattle");
    const int waits = drama.waits;
    Reset();
    drama.variables[GTav::VarArrow] = 0;
    drama.variables[GTav::VarExit28] = 0;
    data.block.units[28].condition = 0;
    script->SceneChoice() = -1;
    drama.stopAtWait = waits - 1; // the defeat's last page; the scene end follows
    Play(u"Scr60xxObsidianCastleBattle");
    EXPECT_EQ(data.block.units[28].condition, 0);
    EXPECT_EQ(drama.variables[GTav::VarExit28], 0);
    EXPECT_EQ(script->SceneChoice(), 1);
}

} // namespace
} // namespace GTavTest
