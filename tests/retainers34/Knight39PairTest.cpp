// Knight 39's sparring talks with knight 23: pages by speaker, every page
// written with three lines, no variable written.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight39Pair = CourtFixture;

// The second three names are played through the rules of the first three, so each name yields the
// same speaker counts as its twin.
TEST_F(Knight39Pair, ThreeParts)
{
    const struct
    {
        const char16_t* scene;
        int oscar, roland;
    } cases[] = {
        { u"Scr71xxPairWith39Part1", 3, 2 },
        { u"Scr71xxPairWith39Part2", 5, 5 },
        { u"Scr71xxPairWith39Part3", 7, 8 },
        // Their own names; the rules play them by the names above.
        { u"Scr71xxPairWith23Part1", 3, 2 },
        { u"Scr71xxPairWith23Part2", 5, 5 },
        { u"Scr71xxPairWith23Part3", 7, 8 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        Play(c.scene);
        EXPECT_EQ(PagesOf("オスカー"), c.oscar);
        EXPECT_EQ(PagesOf("ロラン"), c.roland);
        // Every page of every part, from both speakers, must be written with three lines.
        for (const PageRecord& page : Pages())
            EXPECT_EQ(page.lines, 3);
        EXPECT_TRUE(Only("SetVariable").empty());
        EXPECT_TRUE(Has("SetMusic(20,null)"));
    }
}

// The princess's affinity goes from 1000 to 1500 on every path, including both out-of-range ones,
// and the mark and variable 808 are written on each. A first answer of 4 is reported and the scene
// goes on to 16 pages. A second answer of 9 is not reported; the remaining pages are skipped,
// leaving 10.
TEST_F(Knight39Pair, FirstSummons)
{
    const struct
    {
        std::vector<int> answers;
        int pages;
        const char* report;
    } cases[] = {
        { { 0, 0 }, 17, nullptr }, { { 1, 1 }, 14, nullptr }, { { 4, 0 }, 16, "ReportScriptError(scr/7151.txt(128))" },
        { { 0, 9 }, 10, nullptr }, // the rest is skipped silently
    };
    for (const auto& c : cases)
    {
        // Within this test each case gives a different page count, so the count alone names the
        // failing case.
        SCOPED_TRACE(c.pages);
        Reset();
        data.UnitAt(1).r->affinity[39] = 1000;
        Play(u"Scr7151Summon1", c.answers);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
        // A gain of 500 on every path, whatever the answers.
        EXPECT_EQ(data.UnitAt(1).r->affinity[39], 1500);
        EXPECT_TRUE(Has("MarkSeen(191)"));
        EXPECT_TRUE(Has("SetVariable(808,1)"));
    }
}

TEST_F(Knight39Pair, ThirdSummons)
{
    const struct
    {
        std::vector<int> answers;
        int pages;
        const char* report;
    } cases[] = {
        { { 0, 0, 0, 0 }, 51, nullptr },
        { { 1, 1, 1, 1 }, 55, nullptr },
        { { 0, 0, 0, 3 }, 46, "ReportScriptError(scr/7151.txt(1678))" },
        { { 5, 0, 0, 0 }, 50, "ReportScriptError(scr/7151.txt(1130))" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pages);
        Reset();
        data.UnitAt(1).r->affinity[39] = 1000;
        Play(u"Scr7151Summon3", c.answers);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
        EXPECT_EQ(data.UnitAt(1).r->affinity[39], 1500);
        EXPECT_TRUE(Has("MarkSeen(193)"));
        EXPECT_TRUE(Has("SetVariable(810,1)"));
    }
}

TEST_F(Knight39Pair, SecondSummons)
{
    const struct
    {
        std::vector<int> answers;
        int pages;
        const char* report;
    } cases[] = {
        { { 0, 0 }, 47, nullptr },
        { { 1, 0, 0 }, 48, nullptr },
        { { 1, 1, 1 }, 49, nullptr },
        { { 1, 4, 0 }, 46, "ReportScriptError(scr/7151.txt(675))" },
        { { 2, 0 }, 36, "ReportScriptError(scr/7151.txt(680))" },
        { { 0, 2 }, 46, "ReportScriptError(scr/7151.txt(725))" },
    };
    for (const auto& c : cases)
    {
        // Two cases both give 46 pages; they are told apart by their report lines, 675 and 725.
        SCOPED_TRACE(c.pages);
        Reset();
        data.UnitAt(1).r->affinity[39] = 1000;
        Play(u"Scr7151Summon2", c.answers);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
        EXPECT_EQ(data.UnitAt(1).r->affinity[39], 1500);
        EXPECT_TRUE(Has("MarkSeen(192)"));
        EXPECT_TRUE(Has("SetVariable(809,1)"));
    }
}

} // namespace
} // namespace GTavTest
