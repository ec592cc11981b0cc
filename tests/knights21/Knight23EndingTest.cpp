// Knight 23's ending: the gallery root plays the body, which shows the
// coronation epilogue's narration before the year-later stage and stops
// with a game stopped inside that epilogue; the epilogue with knight 21
// marks itself seen with its sixteen pages; neither changes a unit.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

const std::string kCoronationPage = "SetText(0,\xE3\x80\x80\xE3\x80\x80)"; // the narration plate

TEST_F(RouteFixture, Knight23EndingShowsTheCoronationFirst)
{
    for (const char16_t* scene : { u"Scr4271Ending", u"Scr4271EndingBody" })
    {
        U(23).affinity[1] = 1234;
        Play(scene);
        const auto seen = std::find(drama.calls.begin(), drama.calls.end(), "MarkSeen(225)");
        ASSERT_NE(seen, drama.calls.end());
        EXPECT_GT(std::count(drama.calls.begin(), seen, kCoronationPage), 0);
        EXPECT_EQ(Count("SetMusic(30,tav/mus/mus02.mlf)"), 1);
        EXPECT_EQ(PagesOf("ロラン"), 3);
        EXPECT_EQ(PagesOf("侍女"), 5);
        EXPECT_EQ(static_cast<int>(U(23).affinity[1]), 1234);
    }
}

TEST_F(RouteFixture, Knight23EndingStoppedInTheCoronationStopsThere)
{
    drama.stopAtWait = 2; // the coronation epilogue's first page
    Play(u"Scr4271Ending");
    EXPECT_EQ(Count("MarkSeen(225)"), 0);
    EXPECT_EQ(PagesOf("ロラン"), 0);
}

struct LeadInCase
{
    int answer;
    int regentPages;
    int maidPages;
    int princessPages;
    const char* report;
};

// clang-format off
// columns: answer, the regent's pages, the maid's, the princess's, report
const LeadInCase kLeadIns[] = {
    { 0, 2 + 2, 3 + 1 + 1, 1, nullptr },
    { 1, 2 + 2, 3 + 2 + 1, 1, nullptr },
    { 2, 2 + 1, 3 + 1 + 1, 1, nullptr },
    { 7, 2,     3 + 1,     0, "ReportScriptError(scr/4201.txt(3612))" },
};
// clang-format on

TEST_F(RouteFixture, Knight23LeadInAnswersAndTheDungeon)
{
    for (const LeadInCase& c : kLeadIns)
    {
        Play(u"Scr4201EndingLeadIn", { c.answer });
        EXPECT_EQ(Count("MarkSeen(223)"), 1);
        EXPECT_EQ(PagesOf("摂政"), c.regentPages) << c.answer;
        EXPECT_EQ(PagesOf("侍女"), c.maidPages) << c.answer;
        EXPECT_EQ(PagesOf("リュシエンヌ"), c.princessPages) << c.answer;
        EXPECT_EQ(PagesOf("ロラン"), 17) << c.answer;
        EXPECT_EQ(PagesOf("黒衣の女"), 17) << c.answer;
        if (c.report)
        {
            EXPECT_EQ(Count(c.report), 1);
        }
        // It ends on the dungeon with her face, without a scene end.
        ASSERT_FALSE(drama.calls.empty());
        EXPECT_EQ(Count("ClearScreen()"), 2);
        EXPECT_GT(Count("SetSprite(11,tav/spr/cha/ce210001.spr)"), 0);
    }
}

TEST_F(RouteFixture, Knight23EpilogueWithHisPupil)
{
    Play(u"Scr4274EndingEpilogue");
    EXPECT_EQ(Count("MarkSeen(206)"), 1);
    EXPECT_EQ(PagesOf("ロラン"), 10);
    EXPECT_EQ(PagesOf("ユーグ"), 6);
}

} // namespace
} // namespace GTavTest
