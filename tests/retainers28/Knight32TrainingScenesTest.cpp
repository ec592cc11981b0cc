// Knight 32's training scenes and recollection: each shows its speakers'
// pages in the counts fixed for it and changes nothing.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight32Training : public CourtFixture
{
};

TEST_F(Knight32Training, PagesAndNoEffects)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<std::pair<const char*, int>> pages; // speaker, count
    };
    const Row rows[] = {
        { u"Scr64xxTrainingWith33",
            { { "ブノワ", 7 }, { "コラン", 4 }, { "マルト", 1 }, { "アネット", 4 }, { "リゼット", 1 } } },
        { u"Scr64xxTrainingWith27", { { "ブノワ", 4 }, { "ティボー", 4 } } },
        { u"Scr64xxTrainingWith24", { { "マルセル", 3 }, { "ブノワ", 1 }, { "侍女", 3 } } },
        { u"Scr64xxMemoriesNearAndFar", { { "ブノワ", 10 }, { "マルグリット", 12 } } },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(RecordingDrama::Text(row.scene));
        Reset();
        data.block.units[1].affinity[32] = 1234;
        Play(row.scene);
        for (auto [speaker, count] : row.pages)
            EXPECT_EQ(PagesOf(speaker), count) << speaker;
        EXPECT_EQ(data.block.units[1].affinity[32], 1234);
        EXPECT_TRUE(Only("SetFlag").empty());
        EXPECT_TRUE(Only("SetVariable").empty());
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
    }
}

} // namespace
} // namespace GTavTest
