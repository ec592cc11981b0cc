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
        UnitRec(23).affinity[1] = 1234;
        Play(scene);
        const auto seen = std::find(drama.calls.begin(), drama.calls.end(), "MarkSeen(225)");
        ASSERT_NE(seen, drama.calls.end());
        EXPECT_GT(std::count(drama.calls.begin(), seen, kCoronationPage), 0);
        EXPECT_EQ(Count("SetMusic(30,tav/mus/mus02.mlf)"), 1);
        EXPECT_EQ(PagesOf("ロラン"), 3);
        EXPECT_EQ(PagesOf("侍女"), 5);
        EXPECT_EQ(static_cast<int>(UnitRec(23).affinity[1]), 1234);
    }
}

TEST_F(RouteFixture, Knight23EndingStoppedInTheCoronationStopsThere)
{
    drama.stopAtWait = 2; // the coronation epilogue's first page
    Play(u"Scr4271Ending");
    EXPECT_EQ(Count("MarkSeen(225)"), 0);
    EXPECT_EQ(PagesOf("ロラン"), 0);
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
