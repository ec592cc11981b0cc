// Knight 39's sparring talks with knight 23: pages by speaker, every page
// written with three lines, no variable written.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight39Pair = CourtFixture;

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
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        Play(c.scene);
        EXPECT_EQ(PagesOf("オスカー"), c.oscar);
        EXPECT_EQ(PagesOf("ロラン"), c.roland);
        for (const PageRecord& page : Pages())
            EXPECT_EQ(page.lines, 3);
        EXPECT_TRUE(Only("SetVariable").empty());
        EXPECT_TRUE(Has("SetMusic(20,null)"));
    }
}

} // namespace
} // namespace GTavTest
