// Knight 37's lead-in and ending: the pages by speaker, the seen mark set
// before anything else, the coronation narration between two fades, the
// sister's picture only while her letter is read, and a stop on the first
// page that skips the rest but keeps the mark.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight37Ending = CourtFixture;

TEST_F(Knight37Ending, LeadIn)
{
    Reset();
    Play(u"Scr69xxEndingLeadIn");
    EXPECT_EQ(Pages().size(), 8u);
    EXPECT_EQ(PagesOf("バスチアン"), 7);
    EXPECT_EQ(PagesOf("侍女"), 1);
    EXPECT_TRUE(Has("MarkSeen(144)"));
    EXPECT_TRUE(Only("SetVariable").empty());
}

TEST_F(Knight37Ending, CongratulationsLetterAndConfession)
{
    Reset();
    Play(u"Scr69xxEnding");
    EXPECT_EQ(drama.calls.front(), "MarkSeen(154)");
    EXPECT_EQ(PagesOf("バスチアン"), 12 + 2 + 19);
    EXPECT_EQ(PagesOf("侍女"), 15 + 12);
    EXPECT_EQ(PagesOf("ロザリー"), 19);
    EXPECT_TRUE(Only("SetVariable").empty());
    EXPECT_TRUE(Only("AddUnitStat").empty());

    // The sister's picture comes with her first page and goes before the knock.
    const int picture = Find("SetSprite(11,tav/spr/cha/ce010001.spr)");
    const int knock = Find("SetSound(tav/snd/snd005.wav)");
    ASSERT_GE(picture, 0);
    ASSERT_GT(knock, picture);
    EXPECT_GT(Find("SetSprite(11,tav/spr/cha/ca000001.spr)", knock), knock);
    // The confession's full-screen picture shows no face and no stand.
    const int confession = Find("SetSprite(0,tav/spr/bac/ia210000.spr)");
    ASSERT_GT(confession, knock);
    for (std::size_t i = static_cast<std::size_t>(confession); i < drama.calls.size(); ++i)
        for (const char* layer : { "SetSprite(1,tav", "SetSprite(2,tav", "SetSprite(11,tav" })
            EXPECT_NE(drama.calls[i].rfind(layer, 0), 0u) << drama.calls[i];

    Reset();
    drama.stopAtWait = 2; // the first page
    Play(u"Scr69xxEnding");
    EXPECT_TRUE(Has("MarkSeen(154)"));
    EXPECT_EQ(Pages().size(), 1u);
    EXPECT_EQ(PagesOf("ロザリー"), 0);
}

} // namespace
} // namespace GTavTest
