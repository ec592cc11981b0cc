// Knight 32's summons: every leaf of the three conversation trees ends in
// the farewell and the same gain of 1200 (capped at 9999, none in a
// replay); unhandled answers are reported with no echo; and a game that
// ends inside a branch gets no gain.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight32Summons : public CourtFixture
{
protected:
    int& Affinity() { return data.block.units[1].affinity[32]; }
};

TEST_F(Knight32Summons, EveryLeafEndsInTheSameGain)
{
    for (const char16_t* scene : { u"Scr6451Summon1", u"Scr6451Summon2", u"Scr6451Summon3" })
    {
        int leaves = 0;
        ForEachPath(scene,
            [&](const std::vector<int>& path)
            {
                ++leaves;
                SCOPED_TRACE(RecordingDrama::Text(scene) + " path of " + std::to_string(path.size()));
                Reset();
                Affinity() = 1000;
                script->ReplayMode() = 0;
                Play(scene, path);
                EXPECT_EQ(Affinity(), 2200);
                EXPECT_EQ(PagesOf("リュシエンヌ"), static_cast<int>(path.size()));
                EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
                EXPECT_EQ(Only("ReportScriptError").size(), 0u);
            });
        EXPECT_GT(leaves, 1);
    }
}

TEST_F(Knight32Summons, CapsReplaysReportsAndStops)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        int before, after;
        bool replay;
        int stopAt;
        const char* report;
    };
    const Row rows[] = {
        { u"Scr6451Summon1", { 2 }, 9500, 9999, false, 0, nullptr },
        { u"Scr6451Summon2", { 1, 0, 1 }, 1000, 1000, true, 0, nullptr },
        { u"Scr6451Summon1", { 3 }, 1000, 2200, false, 0, "scr/6451.txt(1514)" },
        { u"Scr6451Summon2", { 2 }, 1000, 2200, false, 0, "scr/6451.txt(1595)" },
        { u"Scr6451Summon2", { 1, 3 }, 1000, 2200, false, 0, "scr/6451.txt(1974)" },
        { u"Scr6451Summon3", { 0, 2 }, 1000, 2200, false, 0, "scr/6451.txt(2548)" },
        // The 8th wait is the first page of the third summon's branch A; the
        // 6th the first summon's echo page.
        { u"Scr6451Summon3", { 0, 0 }, 1000, 1000, false, 8, nullptr },
        { u"Scr6451Summon1", { 0 }, 1000, 1000, false, 6, nullptr },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(RecordingDrama::Text(row.scene) + " " + std::to_string(row.choices[0]));
        Reset();
        Affinity() = row.before;
        script->ReplayMode() = row.replay ? 1 : 0;
        drama.stopAtWait = row.stopAt;
        Play(row.scene, row.choices);
        EXPECT_EQ(Affinity(), row.after);
        EXPECT_EQ(Count(std::string("ReportScriptError(") + (row.report ? row.report : "") + ")"), row.report ? 1 : 0);
    }
}

} // namespace
} // namespace GTavTest
