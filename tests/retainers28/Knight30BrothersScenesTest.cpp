// Knight 30's opposed-brothers chain: the roots mark and change the
// affinities, the scenes alone (the gallery's) change nothing.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight30Brothers : public CourtFixture
{
};

TEST_F(Knight30Brothers, RootsAndScenes)
{
    struct Row
    {
        const char16_t* name;
        int seen; // 0 for a scene played alone
        int knight, brother; // affinities toward the princess afterwards
    };
    const Row rows[] = {
        { u"Scr62xxOpposedBrothers1V2", 378, 500, 1000 },
        { u"Scr62xxOpposedBrothers2V2", 379, 1500, 1500 },
        { u"Scr62xxOpposedBrothers3V2", 380, 1500, 1500 },
        { u"Scr62xxOpposedBrothers1", 0, 1000, 1000 },
        { u"Scr62xxOpposedBrothers2", 0, 1000, 1000 },
        { u"Scr62xxOpposedBrothers3", 0, 1000, 1000 },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(RecordingDrama::Text(row.name));
        Reset();
        data.block.units[30].affinity[1] = 1000;
        data.block.units[7].affinity[1] = 1000;
        Play(row.name);
        EXPECT_EQ(Only("MarkSeen(").size(), row.seen ? 1u : 0u);
        if (row.seen)
        {
            EXPECT_TRUE(Has("MarkSeen(" + std::to_string(row.seen) + ")"));
        }
        EXPECT_EQ(data.block.units[30].affinity[1], row.knight);
        EXPECT_EQ(data.block.units[7].affinity[1], row.brother);
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
    }
    Reset();
    data.block.units[30].affinity[1] = 300;
    Play(u"Scr62xxOpposedBrothers1V2");
    EXPECT_EQ(data.block.units[30].affinity[1], 0);
}

} // namespace
} // namespace GTavTest
