// Knight 31's summon-after scenes: 500 from the talk and 1200 from the
// story part (capped at 9999, none in a replay), the tale each answer of
// the leg-wound talk tells, and a talk stopped part-way giving nothing
// while its parent's story part ends at its first check.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight31Summons : public CourtFixture
{
protected:
    int& Affinity() { return data.block.units[1].affinity[31]; }
};

TEST_F(Knight31Summons, GainsInPlayAndReplay)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        int before, after;
        bool replay;
        const char* report;
    };
    const Row rows[] = {
        { u"Scr6351SummonAfter1", { 0 }, 1000, 2700, false, nullptr },
        { u"Scr6351SummonAfter1", { 3 }, 1000, 2700, false, "scr/6351.txt(322)" },
        { u"Scr6351SummonAfter2", { 1 }, 9000, 9999, false, nullptr },
        { u"Scr6351SummonAfter2", { 2 }, 1000, 1000, true, nullptr },
        { u"Scr6351SummonAfter3", { 2 }, 1000, 2700, false, nullptr },
        { u"Scr6351SummonAfter3", { 5 }, 1000, 2700, false, "scr/6351.txt(174)" },
        { u"Scr6351SummonAfter3", { 0 }, 1000, 1000, true, nullptr },
        { u"Scr6351Summon1", { 2 }, 1000, 1500, false, nullptr },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(RecordingDrama::Text(row.scene) + " " + std::to_string(row.choices[0]));
        Reset();
        Affinity() = row.before;
        script->ReplayMode() = row.replay ? 1 : 0;
        Play(row.scene, row.choices);
        EXPECT_EQ(Affinity(), row.after);
        EXPECT_EQ(Count(std::string("ReportScriptError(") + (row.report ? row.report : "") + ")"), row.report ? 1 : 0);
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
    }
}

TEST_F(Knight31Summons, TheTaleFollowsTheAnswer)
{
    // Four pages before the choice, the tale, one after it and one after
    // the cut through black.
    const std::pair<int, int> cases[] = { { 0, 5 }, { 1, 16 }, { 2, 10 }, { 3, 0 } };
    for (auto [answer, tale] : cases)
    {
        SCOPED_TRACE(answer);
        Reset();
        Play(u"Scr6351Summon2", { answer });
        EXPECT_EQ(PagesOf("レオン"), 4 + tale + 2);
        EXPECT_EQ(PagesOf("リュシエンヌ"), answer <= 2 ? 1 : 0);
    }
}

TEST_F(Knight31Summons, StoppedTalkGivesNothing)
{
    for (const char16_t* scene : { u"Scr6351SummonAfter1", u"Scr6351SummonAfter2", u"Scr6351SummonAfter3" })
    {
        SCOPED_TRACE(RecordingDrama::Text(scene));
        Reset();
        Affinity() = 1000;
        drama.stopAtWait = 3; // a page of the talk
        Play(scene);
        EXPECT_EQ(Affinity(), 1000);
        EXPECT_EQ(PagesOf("摂政"), 0); // the story part stopped at its first wait
    }
}

} // namespace
} // namespace GTavTest
