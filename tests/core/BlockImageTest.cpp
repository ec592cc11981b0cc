// The block image behind the save writers: room handed out stays put while
// the image grows past its blocks, appends fill a block's tail before the
// next, and Clear starts a new image.
#include "core/memory/BlockImage.h"

#include <cstring>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace
{

TEST(BlockImage, ReservedRoomStaysPutAndAppendsSpanBlocks)
{
    GCore::BlockImage image;
    std::uint8_t* head = image.Room(4);
    ASSERT_NE(head, nullptr);
    std::vector<std::uint8_t> expected(4, 0);

    // Three blocks' worth (64 KiB, then 128 KiB), appended in odd pieces.
    std::vector<std::uint8_t> chunk(70001);
    std::iota(chunk.begin(), chunk.end(), std::uint8_t { 1 });
    for (int i = 0; i < 3; ++i)
    {
        image.Append(chunk.data(), chunk.size());
        expected.insert(expected.end(), chunk.begin(), chunk.end());
    }
    // The count is filled in last, through the room taken first.
    const std::uint8_t count[4] = { 3, 0, 0, 0 };
    std::memcpy(head, count, sizeof count);
    std::memcpy(expected.data(), count, sizeof count);

    EXPECT_TRUE(image.IsSound());
    EXPECT_EQ(image.Size(), expected.size());
    EXPECT_EQ(image.Image(), expected);

    image.Clear();
    EXPECT_EQ(image.Size(), 0u);
    image.Append("ab", 2);
    EXPECT_EQ(image.Image(), (std::vector<std::uint8_t> { 'a', 'b' }));
}

} // namespace
