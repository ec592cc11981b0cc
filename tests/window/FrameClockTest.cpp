#include "host/window/FrameClock.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using GHost::FrameClock;
constexpr std::uint64_t kPeriod = FrameClock::kPeriod;

// A clock that moves only when the test or a sleep moves it.
struct FakeTime
{
    std::uint64_t now = 1000000000ull;
    std::vector<std::uint64_t> sleeps;

    FrameClock Make()
    {
        return FrameClock([this] { return now; },
            [this](std::uint64_t nanoseconds)
            {
                sleeps.push_back(nanoseconds);
                now += nanoseconds;
            });
    }
};

TEST(FrameClock, APacedWaitSleepsToTheNextTick)
{
    FakeTime time;
    FrameClock clock = time.Make();
    time.now += kPeriod / 4; // the frame's work
    EXPECT_TRUE(clock.IsFrameDue());
    clock.Wait();
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_EQ(time.sleeps[0], kPeriod - kPeriod / 4);

    // Sixty frames of little work take one second of sleeping and waking.
    std::uint64_t start = time.now;
    for (int i = 0; i < 60; ++i)
    {
        time.now += 1000;
        EXPECT_TRUE(clock.IsFrameDue());
        clock.Wait();
    }
    EXPECT_EQ(time.now - start, 60 * kPeriod);
}

TEST(FrameClock, ALateFrameIsNotDrawnButAtMostFourInARow)
{
    FakeTime time;
    FrameClock clock = time.Make();
    // Every frame's work takes two periods: pictures are dropped, the game
    // keeps its pace, and every fifth picture is drawn anyway.
    std::vector<bool> due;
    for (int i = 0; i < 10; ++i)
    {
        time.now += 2 * kPeriod;
        bool drawn = clock.IsFrameDue();
        due.push_back(drawn);
        if (drawn)
            clock.OnPresent();
        clock.Wait();
    }
    EXPECT_TRUE(time.sleeps.empty());
    EXPECT_EQ(due, (std::vector<bool> { false, false, false, false, true, false, false, false, false, true }));
}

TEST(FrameClock, FarBehindItStopsCatchingUp)
{
    FakeTime time;
    FrameClock clock = time.Make();
    time.now += 100 * kPeriod; // the machine slept
    clock.Wait();
    EXPECT_EQ(clock.NextTick(), time.now + kPeriod);
    time.now += kPeriod / 2;
    EXPECT_TRUE(clock.IsFrameDue());
}

TEST(FrameClock, ResetMakesTheNextFrameOnTime)
{
    FakeTime time;
    FrameClock clock = time.Make();
    time.now += 5 * kPeriod; // a long load
    EXPECT_FALSE(clock.IsFrameDue());
    clock.Reset();
    EXPECT_TRUE(clock.IsFrameDue());
    clock.Wait();
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_EQ(time.sleeps[0], kPeriod);
}

TEST(FrameClock, UnpacedItNeverSleepsAndDrawsAtTheDisplayRate)
{
    FakeTime time;
    FrameClock clock = time.Make();
    clock.SetPaced(false);
    EXPECT_FALSE(clock.IsPaced());
    int drawn = 0;
    // Skipping: 100 game frames in the time of 10 pictures.
    for (int i = 0; i < 100; ++i)
    {
        time.now += kPeriod / 10;
        if (clock.IsFrameDue())
        {
            ++drawn;
            clock.OnPresent();
        }
        clock.Wait();
    }
    EXPECT_TRUE(time.sleeps.empty());
    EXPECT_EQ(drawn, 10);
    clock.SetPaced(true);
    time.now += 1000;
    clock.Wait();
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_EQ(time.sleeps[0], kPeriod - 1000);
}

} // namespace
