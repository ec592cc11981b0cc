// Knight 24's lead-in, ending and epilogue with the bishop: the answer word
// the lead-in leaves for the ending (1 only when the princess keeps him, set
// after the page that keeps him), the farewell closed twice, the reports of
// bad answers, the seen marks in play and replay, the coronation narration
// before the easel, and the epilogue's pages.
#include "tests/knights24/Knight24Fixture.h"

namespace GTavTest
{
namespace
{

class Knight24Ending : public Knight24Fixture
{
protected:
    int Closings() const { return Count("SetMusic(20,null)"); }
};

TEST_F(Knight24Ending, LeadInKeepsHimOrLetsHimGo)
{
    const struct
    {
        std::vector<int> answers;
        int kept; // the answer word afterwards (-1: untouched)
        int closings;
        bool reply; // his answer to her request plays
        const char* report;
    } cases[] = {
        { { 0, 0, 0, 0, 0 }, 1, 1, true, nullptr },
        { { 1, 1, 1, 1, 1 }, 1, 1, true, nullptr },
        { { 2, 2, 0, 2, 0, 0 }, 1, 2, true, nullptr },
        { { 0, 0, 0, 2, 1 }, -1, 2, false, nullptr },
        { { 0, 0, 0, 2, 2 }, -1, 2, false, nullptr },
        { { 0, 0, 0, 2, 3 }, -1, 2, false, "ReportScriptError(scr/4370.txt(695))" },
        { { 0, 0, 0, 3 }, -1, 1, false, "ReportScriptError(scr/4370.txt(496))" },
        { { 0, 0, 0, 0, 4 }, 1, 1, true, "ReportScriptError(scr/4370.txt(552))" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(PathText(c.answers));
        Reset();
        Answer() = -1;
        Play(u"Scr4370EndingLeadIn", c.answers);
        EXPECT_EQ(Answer(), c.kept);
        EXPECT_EQ(Closings(), c.closings);
        EXPECT_EQ(Count("SelectChoice([もう少し絵が上手になって|せめて公務は手伝ってね])"), c.reply ? 1 : 0);
        EXPECT_EQ(Only("ReportScriptError(").size(), c.report ? 1u : 0u);
        if (c.report)
        {
            EXPECT_EQ(Count(c.report), 1);
        }
        EXPECT_EQ(Count("MarkSeen(124)"), 1);
        EXPECT_EQ(PagesOf("侍女"), 4);
        EXPECT_EQ(PagesOf("摂政"), 2);
    }
}

TEST_F(Knight24Ending, LeadInPagesAndReports)
{
    const struct
    {
        std::vector<int> answers;
        int marcelPages;
        int princessPages;
        int reports;
    } cases[] = {
        // 3 + 1 + 3 + 5 + 5 + 2 + 8 + 1, then his two answers to her request.
        { { 0, 0, 0, 0, 0 }, 28 + 2, 4 + 1, 0 },
        // The silent answer has no line of hers.
        { { 2, 1, 1, 1, 1 }, 3 + 3 + 5 + 5 + 1 + 8 + 3 + 2, 3 + 1, 0 },
        // Bad answers at the first three choices go on without her line.
        { { 5, 5, 5, 0, 0 }, 3 + 3 + 5 + 5 + 8 + 1 + 2, 1 + 1, 3 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(PathText(c.answers));
        Reset();
        Play(u"Scr4370EndingLeadIn", c.answers);
        EXPECT_EQ(PagesOf("マルセル"), c.marcelPages);
        EXPECT_EQ(PagesOf("リュシエンヌ"), c.princessPages);
        EXPECT_EQ(static_cast<int>(Only("ReportScriptError(").size()), c.reports);
    }
}

// The word is written only after the page that keeps him: a stop at that
// page leaves it untouched.
TEST_F(Knight24Ending, StopBeforeKeepingLeavesTheWord)
{
    Reset();
    Play(u"Scr4370EndingLeadInBody", { 0, 0, 0, 0, 0 });
    const int keepPage = drama.waits - 4; // the reply's choice and its two pages follow
    Reset();
    Answer() = -1;
    drama.stopAtWait = keepPage;
    Play(u"Scr4370EndingLeadInBody", { 0, 0, 0, 0, 0 });
    EXPECT_EQ(Answer(), -1);
    Reset();
    Answer() = -1;
    drama.stopAtWait = keepPage + 1;
    Play(u"Scr4370EndingLeadInBody", { 0, 0, 0, 0, 0 });
    EXPECT_EQ(Answer(), 1);
}

TEST_F(Knight24Ending, EndingAfterTheCoronation)
{
    const struct
    {
        int answer;
        int marcelPages;
        const char* report;
    } cases[] = {
        { 0, 7, nullptr },
        { 1, 7, nullptr },
        { 2, 8, nullptr },
        { 3, 4, "ReportScriptError(scr/4371.txt(179))" },
    };
    for (const auto& c : cases)
    {
        for (bool replay : { false, true })
        {
            SCOPED_TRACE(testing::Message() << c.answer << (replay ? " replay" : " play"));
            Reset();
            PlayAs(replay, u"Scr4371Ending", { c.answer });
            EXPECT_EQ(Count("MarkSeen(125)"), 1);
            EXPECT_GT(PagesOf("\u3000\u3000"), 0);
            EXPECT_LT(Find("SetText(0,\u3000\u3000)"), Find("SetSprite(0,tav/spr/bac/ha090000.spr)"));
            EXPECT_EQ(PagesOf("マルセル"), c.marcelPages);
            EXPECT_EQ(PagesOf("女官クロエ") + PagesOf("女官マリー"), 2);
            EXPECT_EQ(Count("SetMusic(20,null)"), 1);
            EXPECT_EQ(Only("ReportScriptError(").size(), c.report ? 1u : 0u);
            EXPECT_TRUE(Only("SetVariable(").empty());
        }
    }
}

TEST_F(Knight24Ending, EpilogueWithTheBishop)
{
    Reset();
    Play(u"Scr4340EndingEpilogue");
    EXPECT_EQ(Count("MarkSeen(281)"), 1);
    EXPECT_EQ(VoicedPages("mar/mar_434034"), 13);
    EXPECT_EQ(VoicedPages("cel/cel_434034"), 9);
    const std::vector<PageRecord> pages = Pages();
    ASSERT_EQ(pages.size(), 22u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pages[static_cast<std::size_t>(i)].speaker, "マルセル");
    EXPECT_EQ(pages.back().voice, "tav/vce/cel/cel_43403409.wav");
    EXPECT_FALSE(Has("SetMusic(20,null)"));
    EXPECT_EQ(drama.calls.back().rfind("Wait", 0), 0u);

    Reset();
    drama.stopAtWait = 3;
    Play(u"Scr4340EndingEpilogue");
    EXPECT_EQ(Count("SetSprite(0,tav/spr/bac/hb000100.spr)"), 0);
}

} // namespace
} // namespace GTavTest
