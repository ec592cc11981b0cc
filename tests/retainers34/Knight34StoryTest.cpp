// Knight 34's own story: what each answer of the first chapter writes (the
// seat's values and his affinity with no guard, her affinity at the close
// only outside a replay and only on the paths that reach the close), the
// path it leaves, and the other chapters' and travel scenes' pages and
// affinity.
#include "tests/retainers34/Knight34Speakers.h"

namespace GTavTest
{
namespace
{

using Knight34Story = SpeakerFixture;

// Every seat value and affinity starts here, so each expected 1100, 1300 or 2500 reads as 1000
// plus the scene's change.
constexpr int kStart = 1000;

// Answers 0 and 1 end the chapter early with path 0 and no change at all. Answer 2 leads on with
// path 1: a second answer of 0 adds 100 to stat 1, a second answer of 1 adds 300 to his affinity,
// and 2,2,2 adds 100 to stat 0. Reaching the close adds 1500 to her affinity (1000 to 2500) in
// play only. A bad first answer reports once, leaves path 0, and still goes on to the later
// choices.
TEST_F(Knight34Story, FirstChapterAnswers)
{
    const struct
    {
        std::vector<int> answers;
        bool replay;
        int stat0, stat1, affinity34To1, affinity1To34;
        int path;
        int pages;
        std::vector<const char*> reports;
    } cases[] = {
        { { 0 }, false, 1000, 1000, 1000, 1000, 0, 6, {} },
        { { 1 }, false, 1000, 1000, 1000, 1000, 0, 13, {} },
        { { 2, 0, 0 }, false, 1000, 1100, 1000, 2500, 1, 29, {} },
        { { 2, 1, 1 }, false, 1000, 1000, 1300, 2500, 1, 28, {} },
        { { 2, 2, 2 }, false, 1100, 1000, 1000, 2500, 1, 26, {} },
        { { 2, 1, 1 }, true, 1000, 1000, 1300, 1000, 1, 28, {} },
        { { 2, 0, 2 }, true, 1000, 1100, 1000, 1000, 1, 27, {} },
        { { 9, 0, 0 }, false, 1000, 1100, 1000, 2500, 0, 27, { "ReportScriptError(scr/6610.txt(1521))" } },
        { { 2, 9, 9 }, false, 1000, 1000, 1000, 2500, 1, 21,
            { "ReportScriptError(scr/6610.txt(1641))", "ReportScriptError(scr/6610.txt(1801))" } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << Answers(c.answers) << (c.replay ? "replay" : "play"));
        Reset();
        data.state = c.replay ? 4 : GTav::kStateNormal;
        data.AreaAt(1).r->stats[0] = kStart;
        data.AreaAt(1).r->stats[1] = kStart;
        data.UnitAt(34).r->affinity[1] = kStart;
        data.UnitAt(1).r->affinity[34] = kStart;
        // Reset to -1 so that the checked path is the one the scene writes; every row expects 0 or
        // 1, including the bad first answer, which leaves 0.
        script->TraceAt(GTav::CGTavScr::kSceneChoice) = -1;
        Play(u"Scr6610DemonBirdKnight1", c.answers);
        EXPECT_EQ(data.AreaAt(1).r->stats[0], c.stat0);
        EXPECT_EQ(data.AreaAt(1).r->stats[1], c.stat1);
        EXPECT_EQ(data.UnitAt(34).r->affinity[1], c.affinity34To1);
        EXPECT_EQ(data.UnitAt(1).r->affinity[34], c.affinity1To34);
        EXPECT_EQ(script->TraceAt(GTav::CGTavScr::kSceneChoice), c.path);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        // Reports are compared as an ordered list, so the row with two bad answers needs the
        // second choice's report before the third's.
        Calls reports(c.reports.begin(), c.reports.end());
        EXPECT_EQ(Only("ReportScriptError"), reports);
        EXPECT_TRUE(Has("MarkSeen(437)"));
    }
}

// The two later chapters give her 1500 toward him in play; the two travel scenes give nothing.
// Each scene runs in play and in a replay with the same checks apart from the reward.
TEST_F(Knight34Story, LaterChaptersAndTravels)
{
    const struct
    {
        const char16_t* scene;
        int seen;
        int reward; // her affinity toward him in play; none in a replay
        std::vector<SpeakerRun> pages;
    } cases[] = {
        { u"Scr6610DemonBirdKnight2", 438, 1500,
            { { "侍女", 2 }, { "？？？", 1 }, { "マティアス", 1 }, { "？？？", 1 }, { "マティアス", 4 } } },
        { u"Scr6610DemonBirdKnight3", 439, 1500, { { "マティアス", 8 }, { "？？？", 1 }, { "マティアス", 3 } } },
        { u"Scr66xxJetBlackWarlord", 338, 0,
            { { "マティアス", 1 }, { "町人", 1 }, { "マティアス", 2 }, { "町人", 1 }, { "？？？", 1 },
                { "マティアス", 3 } } },
        { u"Scr66xxCalledACoward", 270, 0, { { "マティアス", 2 }, { "？？？", 1 }, { "マティアス", 3 } } },
    };
    for (const auto& c : cases)
    {
        for (bool replay : { false, true })
        {
            SCOPED_TRACE(testing::Message() << RecordingDrama::Text(c.scene) << (replay ? " replay" : " play"));
            Reset();
            data.state = replay ? 4 : GTav::kStateNormal;
            data.UnitAt(1).r->affinity[34] = kStart;
            Play(c.scene);
            // For example, DemonBirdKnight2 leaves 2500 in play and 1000 in a replay.
            EXPECT_EQ(data.UnitAt(1).r->affinity[34], kStart + (replay ? 0 : c.reward));
            // The page order is expected to be the same in both runs, so the replay changes only
            // the affinity.
            EXPECT_EQ(SpokenOrder(), Order(c.pages));
            EXPECT_TRUE(Has("MarkSeen(" + std::to_string(c.seen) + ")"));
        }
    }
}

} // namespace
} // namespace GTavTest
