// Knight 33's assassination order: its speakers' pages, the narrated order
// shown with no text window, and no change to any state, in play or in a
// replay.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight33Order : public CourtFixture
{
};

TEST_F(Knight33Order, PagesAndNoEffects)
{
    for (bool replay : { false, true })
    {
        SCOPED_TRACE(replay ? "replay" : "play");
        Reset();
        data.block.units[1].affinity[33] = 1234;
        script->ReplayMode() = replay ? 1 : 0;
        Play(u"Scr65xxPrincessAssassinationOrder");
        EXPECT_EQ(PagesOf("コラン"), 16);
        EXPECT_EQ(PagesOf("従者"), 10);
        EXPECT_EQ(PagesOf("\u3000\u3000"), 14);
        EXPECT_EQ(data.block.units[1].affinity[33], 1234);
        EXPECT_TRUE(Only("SetFlag").empty());
        EXPECT_TRUE(Only("SetVariable").empty());
        // From the black backdrop of the order to the home again, the text
        // window stays off.
        const int order = Find("SetSprite(0,tav/spr/bac/hb000100.spr)");
        const int home = Find("SetSprite(0,tav/spr/bac/ha310000.spr)", order);
        ASSERT_GT(home, order);
        for (int i = order; i < home; ++i)
            EXPECT_EQ(drama.calls[static_cast<std::size_t>(i)].rfind("SetSprite(10,tav", 0), std::string::npos);
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
    }
}

} // namespace
} // namespace GTavTest
