// Knight 29's light scenes: the summons' affinity outside a replay, the
// bad answers and their resume points, the first date shown before the
// whispering voice in a replay.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight29Light : public CourtFixture
{
protected:
    // The princess's starting affinity is a parameter so the cap check can start near the top. His
    // affinity toward her is always 1000, and ReplayMode is cleared so that only data.state marks
    // a replay.
    void Start(bool replay, int affinity = 1000)
    {
        Reset();
        data.block.units[1].affinity[29] = affinity;
        data.block.units[29].affinity[1] = 1000;
        script->ReplayMode() = 0;
        data.state = replay ? 4 : GTav::kStateNormal;
    }
};

TEST_F(Knight29Light, SummonsAffinityAndAnswers)
{
    struct Row
    {
        const char16_t* scene;
        int answer;
        // Written as the sum of the parts along that path. For example, Summon1 with answer 0
        // gives 4 + 3 + 1 = 8. A bad answer drops the parts after the choice.
        int knightPages; // his pages on that path
        const char* report;
    };
    // Each reported row also loses the princess's single page.
    const Row rows[] = {
        { u"Scr6151Summon1", 0, 4 + 3 + 1, nullptr },
        { u"Scr6151Summon1", 2, 4 + 4 + 1, nullptr },
        { u"Scr6151Summon1", 3, 4 + 1, "scr/6151.txt(1592)" },
        { u"Scr6151Summon2", 0, 3 + 5, nullptr },
        { u"Scr6151Summon2", 5, 3, "scr/6151.txt(1774)" },
        { u"Scr6151Summon3", 1, 4 + 1 + 3, nullptr },
        { u"Scr6151Summon3", 4, 4 + 3, "scr/6151.txt(1897)" },
        { u"Scr6151Fasting", 2, 7 + 2, nullptr },
        { u"Scr6151Fasting", 3, 7, "scr/6151.txt(641)" },
    };
    for (const Row& row : rows)
    {
        for (bool replay : { false, true })
        {
            SCOPED_TRACE(
                RecordingDrama::Text(row.scene) + " " + std::to_string(row.answer) + (replay ? " replay" : ""));
            Start(replay);
            Play(row.scene, { row.answer });
            // Every row, valid or bad, raises only her side by 500 outside a replay (1000 to
            // 1500); in a replay it stays at 1000.
            EXPECT_EQ(data.block.units[1].affinity[29], replay ? 1000 : 1500);
            EXPECT_EQ(data.block.units[29].affinity[1], 1000);
            EXPECT_EQ(PagesOf("ダミアン"), row.knightPages);
            EXPECT_EQ(PagesOf("リュシエンヌ"), row.report ? 0 : 1);
            EXPECT_EQ(Only("ReportScriptError(").size(), row.report ? 1u : 0u);
            EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
        }
    }
    // 9800 + 500 would be 10300; the result is held at 9999.
    Start(false, 9800);
    Play(u"Scr6151Summon1", { 0 });
    EXPECT_EQ(data.block.units[1].affinity[29], 9999);
}

TEST_F(Knight29Light, FirstDateAndVoice)
{
    Start(false);
    Play(u"Scr6151FirstDate", { 1 });
    EXPECT_EQ(PagesOf("ダミアン"), 13 + 1 + 1);
    EXPECT_EQ(PagesOf("侍女"), 7);
    // The first date changes no affinity.
    EXPECT_EQ(data.block.units[1].affinity[29], 1000);
    // In play the voice scene alone; in a replay the date comes first.
    Start(false);
    Play(u"Scr6151WhisperingVoice");
    EXPECT_EQ(PagesOf("侍女"), 0);
    EXPECT_EQ(Pages().size(), 10u);
    // In a replay the date plays first, so its 7 maid pages appear. The count is the date's 20 + 2
    // + 1 pages on answer 0 plus the voice's 10.
    Start(true);
    Play(u"Scr6151WhisperingVoice", { 0 });
    EXPECT_EQ(PagesOf("侍女"), 7);
    EXPECT_EQ(Pages().size(), 20u + 2 + 1 + 10);
    // Each of these scenes sets no variable and ends on a WaitFrames.
    for (const char16_t* scene : { u"Scr61xxBlindSage", u"Scr61xxChildOfTheEarth", u"Scr61xxBlindSageV2" })
    {
        Start(false);
        Play(scene);
        EXPECT_TRUE(Only("SetVariable(").empty());
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
    }
}

} // namespace
} // namespace GTavTest
