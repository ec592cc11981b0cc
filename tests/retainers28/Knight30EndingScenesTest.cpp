// Knight 30's lead-in and endings: the answer kept for the ending-partner
// choice (in the gallery too), the pages each answer shows, fleeing ending
// the trial through the disappearance epilogue, and a stop at the choice
// keeping the earlier answer.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight30Ending : public CourtFixture
{
};

TEST_F(Knight30Ending, LeadInAnswers)
{
    struct Row
    {
        int answer;
        bool replay;
        int knightPages; // his 14 before the choice and those after it
        bool gameOver; // the disappearance epilogue ran
        int reports;
    };
    const Row rows[] = {
        { 0, false, 14 + 7, false, 0 },
        { 1, false, 14 + 5, true, 0 },
        { 2, false, 14 + 3, false, 0 },
        { 5, false, 14, false, 1 },
        { 1, true, 14 + 5, true, 0 },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.answer) + (row.replay ? " replay" : ""));
        Reset();
        data.state = row.replay ? 4 : GTav::kStateNormal;
        drama.variables[GTav::VarGameOver] = 0;
        script->SceneChoice() = -1;
        Play(u"Scr6270EndingLeadIn", { row.answer });
        EXPECT_TRUE(Has("MarkSeen(183)"));
        EXPECT_EQ(script->SceneChoice(), row.answer);
        EXPECT_EQ(PagesOf("ジュリアン"), row.knightPages);
        EXPECT_EQ(drama.variables[GTav::VarGameOver], row.gameOver ? 1 : 0);
        EXPECT_EQ(Count("ReportScriptError(scr/6270.txt(276))"), row.reports);
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
    }
}

TEST_F(Knight30Ending, StopAtTheChoiceKeepsTheEarlierAnswer)
{
    // One wait for the backdrop, 14 pages, then the choice (16) and the
    // princess's echo of the answer (17).
    for (int stopAt : { 16, 17 })
    {
        SCOPED_TRACE(stopAt);
        Reset();
        script->SceneChoice() = 7;
        drama.stopAtWait = stopAt;
        Play(u"Scr6270EndingLeadIn", { 2 });
        EXPECT_EQ(script->SceneChoice(), stopAt == 16 ? 7 : 2);
    }
}

TEST_F(Knight30Ending, EndingsMarkTheirFlags)
{
    for (auto [scene, flag] : { std::pair { u"Scr62xxEndingA", 184 }, std::pair { u"Scr62xxEndingB", 185 } })
    {
        Reset();
        Play(scene);
        EXPECT_TRUE(Has("MarkSeen(" + std::to_string(flag) + ")"));
        EXPECT_GT(PagesOf("ジュリアン"), 0);
    }
}

} // namespace
} // namespace GTavTest
