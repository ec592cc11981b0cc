// Knight 31's pair scenes: each marks its seen flag, only the first part
// with knight 37 opens gallery item 37.8 (even when the game ends at its
// first wait), and none changes an affinity.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight31Pairs : public CourtFixture
{
};

TEST_F(Knight31Pairs, SeenFlagsAndGalleryFlag)
{
    struct Row
    {
        const char16_t* scene;
        int seen;
        bool galleryFlag;
        int stopAt; // 0: played to its end
        bool marked; // the seen mark was made before the stop
    };
    const Row rows[] = {
        { u"Scr63xxFormerLionAndCharmer1", 69, false, 0, true },
        { u"Scr63xxFormerLionAndCharmer2", 70, false, 0, true },
        { u"Scr63xxDelinquentAndFormer", 232, true, 0, true },
        { u"Scr63xxDelinquentAndFormer", 232, true, 1, true },
        { u"Scr63xxDelinquentAndFormer2", 233, false, 0, true },
        { u"Scr63xxDelinquentAndFormer2", 233, false, 1, false },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(RecordingDrama::Text(row.scene) + " stop " + std::to_string(row.stopAt));
        Reset();
        data.block.units[31].affinity[23] = 1234;
        data.block.units[31].affinity[37] = 1234;
        data.block.units[1].affinity[31] = 1234;
        drama.stopAtWait = row.stopAt;
        Play(row.scene);
        EXPECT_EQ(Has("MarkSeen(" + std::to_string(row.seen) + ")"), row.marked);
        EXPECT_EQ(drama.flags[GTav::FlagPairSceneWith37And31], row.galleryFlag ? 1 : RecordingDrama::kUnsetValue);
        EXPECT_EQ(data.block.units[31].affinity[23], 1234);
        EXPECT_EQ(data.block.units[31].affinity[37], 1234);
        EXPECT_EQ(data.block.units[1].affinity[31], 1234);
        if (row.stopAt == 0)
        {
            EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
        }
    }
}

} // namespace
} // namespace GTavTest
