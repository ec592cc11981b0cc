// Knight 32's lead-in and ending: only the third reply ends the lead-in
// through a scene end (the others leave the page and music for what
// follows), an unhandled answer is reported, and both roots play their
// bodies with their seen marks.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight32Ending : public CourtFixture
{
};

TEST_F(Knight32Ending, RepliesAndTheirEnds)
{
    struct Row
    {
        int answer;
        int knightPages; // after the echo
        bool endScene;
        bool report;
    };
    const Row rows[] = { { 0, 3, false, false }, { 1, 3, false, false }, { 2, 4, true, false }, { 3, 0, false, true } };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.answer);
        Reset();
        data.block.units[1].affinity[32] = 1234;
        Play(u"Scr6470EndingLeadIn", { row.answer });
        EXPECT_TRUE(Has("MarkSeen(333)"));
        EXPECT_EQ(PagesOf("ブノワ"), 6 + row.knightPages);
        EXPECT_EQ(PagesOf("リュシエンヌ"), row.report ? 0 : 1);
        EXPECT_EQ(Has("ReportScriptError(scr/6470.txt(256))"), row.report);
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0) == 0, row.endScene);
        if (!row.endScene)
        {
            EXPECT_EQ(Only("SetMusic").back(), "SetMusic(0,tav/mus/mus07.mlf)");
        }
        EXPECT_EQ(data.block.units[1].affinity[32], 1234);
    }
}

TEST_F(Knight32Ending, EndingPlaysThroughItsRoot)
{
    Play(u"Scr64xxEnding");
    EXPECT_TRUE(Has("MarkSeen(420)"));
    EXPECT_EQ(PagesOf("ブノワ"), 9);
    EXPECT_EQ(PagesOf("侍女"), 7);
    EXPECT_TRUE(Only("SetFlag").empty());
}

} // namespace
} // namespace GTavTest
