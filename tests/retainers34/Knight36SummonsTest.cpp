// Knight 36's summons: the princess's affinity toward him after each
// scene and answer, in play and in a replay, the reports of bad answers,
// and a stop inside the memory that keeps its parent from raising it.
#include "tests/retainers34/Knight34Speakers.h"

namespace GTavTest
{
namespace
{

using Knight36Summons = SpeakerFixture;

// Unit 1's affinity toward 36 starts here; rows expecting 6600 show a gain of 1600, and rows
// expecting 5000 show none.
constexpr int kStart = 5000;

TEST_F(Knight36Summons, AffinityByScene)
{
    const struct
    {
        const char16_t* scene;
        std::vector<int> answers;
        bool replay;
        // Value afterwards: every replay row keeps 5000, UnapproachableFury keeps it even in play,
        // and the bad answers 7 and 5 in play still gain to 6600.
        int affinity;
        // Page count depends on both answers; for example, Summon2 with {0, 0} gives 9 pages and
        // {0, 7} gives 7.
        int pages;
        const char* report;
    } cases[] = {
        { u"Scr68xxSummon1", {}, false, 6600, 2, nullptr },
        { u"Scr68xxSummon1", {}, true, 5000, 2, nullptr },
        { u"Scr6851Summon2", { 0, 0 }, false, 6600, 9, nullptr },
        { u"Scr6851Summon2", { 0, 2 }, false, 6600, 8, nullptr },
        { u"Scr6851Summon2", { 0, 7 }, false, 6600, 7, "ReportScriptError(scr/6851.txt(387))" },
        { u"Scr6851Summon2", { 1 }, false, 6600, 4, nullptr },
        { u"Scr6851Summon2", { 2 }, true, 5000, 4, nullptr },
        { u"Scr6851Summon2", { 5 }, false, 6600, 2, "ReportScriptError(scr/6851.txt(304))" },
        { u"Scr6851UnapproachableFury", { 0 }, false, 5000, 6, nullptr },
        { u"Scr6851UnapproachableFury", { 2 }, false, 5000, 7, nullptr },
        { u"Scr6851UnapproachableFury", { 3 }, false, 5000, 4, "ReportScriptError(scr/6851.txt(490))" },
        { u"Scr68xxVersusMaid", {}, false, 6600, 16, nullptr },
        { u"Scr68xxVersusMaid", {}, true, 5000, 16, nullptr },
        { u"Scr6851Summon4", { 0 }, false, 6600, 7, nullptr },
        { u"Scr6851Summon4", { 1 }, false, 6600, 10, nullptr },
        { u"Scr6851Summon4", { 2 }, false, 6600, 5, nullptr },
        { u"Scr6851Summon4", { 9 }, true, 5000, 3, "ReportScriptError(scr/6851.txt(661))" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << RecordingDrama::Text(c.scene) << " " << Answers(c.answers)
                                        << (c.replay ? "replay" : "play"));
        Reset();
        // Replay rows run with state 4, and the others with kStateNormal.
        data.state = c.replay ? 4 : GTav::kStateNormal;
        data.UnitAt(1).r->affinity[36] = kStart;
        Play(c.scene, c.answers);
        EXPECT_EQ(data.UnitAt(1).r->affinity[36], c.affinity);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        // At most one report is expected, and it matches the exact call text with its script line.
        EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
        EXPECT_TRUE(Only("SetVariable").empty());
    }
}

TEST_F(Knight36Summons, AStopInsideTheMemoryEndsTheSummon)
{
    Reset();
    data.UnitAt(1).r->affinity[36] = kStart;
    Play(u"Scr6851Summon2", { 0, 0 });
    // The full play counts its waits first; the index of the last one is reused as the stop point
    // in the second run.
    const int lastPageOfTheMemory = drama.waits - 1;
    Reset();
    data.UnitAt(1).r->affinity[36] = kStart;
    // Set before Play, so the second run halts at that wait instead of finishing the scene.
    drama.stopAtWait = lastPageOfTheMemory;
    Play(u"Scr6851Summon2", { 0, 0 });
    // With the stop, the 1600 gain seen in the full play never happens.
    EXPECT_EQ(data.UnitAt(1).r->affinity[36], kStart);
    // The last page recorded before the stop is knight 36's.
    EXPECT_EQ(Pages().back().speaker, "ギヨーム");
}

} // namespace
} // namespace GTavTest
