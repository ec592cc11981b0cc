// Knight 39's close: page counts by path, the marks written also when
// replayed, the reports of answers outside the options, the epilogue's
// three-line pages.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight39Endings = CourtFixture;

TEST_F(Knight39Endings, LeadInAndEndingB)
{
    data.state = GTav::kStateFun;
    Play(u"Scr71xxEndingLeadIn");
    EXPECT_EQ(PagesOf("オスカー"), 5);
    EXPECT_TRUE(Has("MarkSeen(194)"));
    EXPECT_TRUE(Has("SetVariable(807,1)"));

    Reset();
    Play(u"Scr71xxEndingB");
    EXPECT_EQ(Pages().size(), 51u);
    EXPECT_EQ(PagesOf("オスカー"), 20);
    EXPECT_EQ(PagesOf("ジャック"), 1);
    EXPECT_EQ(PagesOf("侍女"), 19);
    EXPECT_EQ(PagesOf("摂政"), 11);
    EXPECT_EQ(PagesOf("リュシエンヌ"), 0);
    EXPECT_TRUE(Has("SetFlag(306,1)"));
    EXPECT_FALSE(Has("MarkSeen(306)"));
}

TEST_F(Knight39Endings, EndingAByAnswers)
{
    const int coronation = 5; // the coronation epilogue's narration pages
    const struct
    {
        int first, second;
        int pages;
        const char* report;
    } cases[] = {
        { 0, 0, 37, nullptr },
        { 1, 1, 39, nullptr },
        { 4, 0, 34, "ReportScriptError(scr/7171.txt(225))" },
        { 0, 7, 35, "ReportScriptError(scr/7171.txt(363))" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
        Reset();
        data.state = GTav::kStateFun;
        Play(u"Scr7171EndingA", { c.first, c.second });
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages + coronation);
        EXPECT_EQ(PagesOf("オスカー"), 0); // he speaks under his own name
        EXPECT_TRUE(Has("MarkSeen(335)"));
        EXPECT_TRUE(Has("SetVariable(837,1)"));
        EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
        EXPECT_EQ(Count("SetMusic(20,null)"), 2);
    }
}

TEST_F(Knight39Endings, EpilogueWithKnight23)
{
    Play(u"Scr71xxEndingEpilogue");
    EXPECT_EQ(PagesOf("オスカー"), 9);
    EXPECT_EQ(PagesOf("ロラン"), 8);
    for (const PageRecord& page : Pages())
        EXPECT_EQ(page.lines, 3);
    EXPECT_FALSE(Has("SetMusic(20,null)")); // the music goes on
}

} // namespace
} // namespace GTavTest
