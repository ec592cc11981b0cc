// Knight 30's beauty-dies-young chain: the first scene's rewards by answer
// and their absence in a replay, the closing affinity by the replay mark,
// and the third scene's answer that takes him out of play.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight30Beauty : public CourtFixture
{
protected:
    // The mark goes to ReplayMode separately from data.state. Area 1's first two stats start at
    // 1000 so a +100 reward can be seen, and the exit and midway-ending variables are cleared so
    // leaving shows.
    void Start(bool replay, int mark)
    {
        Reset();
        data.block.units[1].affinity[30] = 1000;
        data.block.units[30].affinity[1] = 1000;
        data.block.units[30].condition = 0;
        data.block.areas[1].stats[0] = 1000;
        data.block.areas[1].stats[1] = 1000;
        drama.variables[GTav::VarExit30] = 0;
        drama.variables[GTav::VarMidwayEnding30] = 0;
        script->ReplayMode() = mark;
        script->SceneChoice() = -1;
        data.state = replay ? 4 : GTav::kStateNormal;
    }
};

TEST_F(Knight30Beauty, FirstSceneRewards)
{
    struct Row
    {
        int answer;
        bool replay;
        int area0, area1, knightToPrincess, princessToKnight;
    };
    // Answer 0 adds 100 to stats[0] and answer 1 adds 100 to stats[1]. His side gains 300, or 500
    // on answer 2. Her side gains 1500 in every non-replay row, even on bad answer 5, which gives
    // nothing else.
    const Row rows[] = {
        { 0, false, 1100, 1000, 1300, 2500 },
        { 1, false, 1000, 1100, 1300, 2500 },
        { 2, false, 1000, 1000, 1500, 2500 },
        { 0, true, 1000, 1000, 1000, 1000 },
        { 5, false, 1000, 1000, 1000, 2500 },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.answer) + (row.replay ? " replay" : ""));
        Start(row.replay, 0);
        Play(u"Scr6240BeautyDiesYoung1", { row.answer });
        EXPECT_TRUE(Has("MarkSeen(384)"));
        EXPECT_EQ(data.block.areas[1].stats[0], row.area0);
        EXPECT_EQ(data.block.areas[1].stats[1], row.area1);
        EXPECT_EQ(data.block.units[30].affinity[1], row.knightToPrincess);
        EXPECT_EQ(data.block.units[1].affinity[30], row.princessToKnight);
        EXPECT_EQ(Count("ReportScriptError(scr/6240.txt(950))"), row.answer > 2 ? 1 : 0);
    }
}

TEST_F(Knight30Beauty, SecondAndThirdScenes)
{
    for (int mark : { 0, 1 })
    {
        // The replay state follows the mark here; with mark 1 her affinity stays at 1000, with
        // mark 0 it becomes 2500.
        Start(mark != 0, mark);
        Play(u"Scr6240BeautyDiesYoung2", { 1, 2 });
        EXPECT_EQ(data.block.units[1].affinity[30], mark ? 1000 : 2500);
        EXPECT_TRUE(Has("SetSprite(9,tav/spr/bac/hb000202.spr)"));
    }
    struct Row
    {
        int answer;
        int mark;
        bool leaves;
    };
    // Answer 0 takes him out of play even with mark 1. Answer 1 keeps him, and answer 3 is
    // reported and also keeps him.
    const Row rows[] = { { 0, 0, true }, { 1, 0, false }, { 0, 1, true }, { 3, 0, false } };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.answer) + " mark " + std::to_string(row.mark));
        Start(row.mark != 0, row.mark);
        Play(u"Scr6240BeautyDiesYoung3", { row.answer });
        EXPECT_TRUE(Has("MarkSeen(386)"));
        EXPECT_EQ(script->SceneChoice(), row.answer);
        // Leaving sets condition 2, VarExit30 and VarMidwayEnding30 together.
        EXPECT_EQ(data.block.units[30].condition, row.leaves ? 2 : 0);
        EXPECT_EQ(drama.variables[GTav::VarExit30], row.leaves ? 1 : 0);
        EXPECT_EQ(drama.variables[GTav::VarMidwayEnding30], row.leaves ? 1 : 0);
        EXPECT_EQ(data.block.units[1].affinity[30], row.mark ? 1000 : 2500);
        // Any answer above 1 is reported, so this choice offers two options.
        EXPECT_EQ(Count("ReportScriptError(scr/6240.txt(2300))"), row.answer > 1 ? 1 : 0);
    }
}

} // namespace
} // namespace GTavTest
