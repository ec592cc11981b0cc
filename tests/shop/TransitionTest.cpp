// The screen transition: 32 frames with effects on, one with effects off.
#include "ShopFixture.h"

namespace ShopTest
{
namespace
{

using GTav::CGSurface;

class Transition : public ShopFixture
{
protected:
    std::unique_ptr<CGSurface> Picture(std::uint32_t argb)
    {
        auto holder = std::make_unique<CGSurface>(&host);
        holder->Create(800, 600, 0);
        static_cast<FakeSurface*>(holder->GetSurface())->Fill(argb);
        return holder;
    }
};

TEST_F(Transition, EffectsOnShows32FramesAtLevelsStepOf8)
{
    auto from = Picture(0xFF000000u);
    auto to = Picture(0xFFC80000u); // red 200
    const int before = host.live.surfaces;
    fun->ShowTransition(from.get(), to.get());

    ASSERT_EQ(host.screen.presents.size(), 32u);
    EXPECT_EQ(host.timer.waits, 32);
    for (int i = 0; i < 32; ++i)
    {
        const int k = (8 * i) >> 1;
        EXPECT_EQ((host.screen.presents[i] >> 16) & 0xFF, static_cast<std::uint32_t>((200 * k) >> 7)) << i;
    }
    const auto& draw = host.screen.draws.back();
    EXPECT_EQ(draw.dest.right, 800);
    EXPECT_EQ(draw.dest.bottom, 600);
    EXPECT_EQ(draw.argb, 0xFFFFFFFFu);
    EXPECT_EQ(host.live.surfaces, before); // the work surface is gone
}

TEST_F(Transition, EffectsOffShowsOneFrameOfTheTarget)
{
    drama.effectOn = 0;
    auto from = Picture(0xFF000000u);
    auto to = Picture(0xFFC80000u);
    fun->ShowTransition(from.get(), to.get());
    ASSERT_EQ(host.screen.presents.size(), 1u);
    EXPECT_EQ(host.screen.presents[0], 0xFFC80000u);
    EXPECT_EQ(host.timer.waits, 1);
}

// With no pictures given the fade runs from the screen to black; the
// borrowed back buffer is copied, never released.
TEST_F(Transition, FromTheScreenToBlack)
{
    host.screen.backBuffer->Fill(0xFF123456u);
    const int before = host.live.surfaces;
    fun->ShowTransition(nullptr, nullptr);
    ASSERT_EQ(host.screen.presents.size(), 32u);
    EXPECT_EQ(host.screen.presents.front(), 0xFF123456u);
    EXPECT_EQ(host.screen.presents.back(), 0xFF000102u); // 248 / 255 of the way to black
    EXPECT_EQ(host.screen.backBuffer->refs, 1);
    EXPECT_EQ(host.live.surfaces, before);

    drama.effectOn = 0;
    host.screen.presents.clear();
    fun->ShowTransition(nullptr, nullptr);
    ASSERT_EQ(host.screen.presents.size(), 1u);
    EXPECT_EQ(host.screen.presents[0] & 0x00FFFFFFu, 0u);
}

} // namespace
} // namespace ShopTest
