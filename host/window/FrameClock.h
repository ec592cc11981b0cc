// The frame timer of the window host: 60 frames a second. Wait sleeps until
// the next tick while paced; a frame whose tick has already passed is not
// due for drawing, so a slow machine drops pictures, not game time (but
// never more than kMaxSkipped in a row). Unpaced (skip mode) the game runs
// as fast as it can and pictures are drawn at most at the display's rate.
// The clock and the sleep are given, so tests run without real time.
#pragma once

#include <cstdint>
#include <functional>

namespace GHost
{

class FrameClock
{
public:
    using Now = std::function<std::uint64_t()>; // nanoseconds, never going back
    using Sleep = std::function<void(std::uint64_t nanoseconds)>;

    static constexpr int kFramesPerSecond = 60;
    static constexpr std::uint64_t kPeriod = 1000000000ull / kFramesPerSecond;
    static constexpr int kMaxSkipped = 4; // pictures dropped in a row at most
    static constexpr int kMaxLag = 6; // frames behind before the clock gives up catching up

    FrameClock(Now now, Sleep sleep);

    // The real clock (monotonic) with a real sleep.
    static FrameClock System();

    bool IsFrameDue();
    // Starts counting again from now: the next frame is not late.
    void Reset();
    // Waits for the next tick (only while paced).
    void Wait();
    bool IsPaced() const { return _paced; }
    void SetPaced(bool on);
    // A picture was shown.
    void OnPresent();

    std::uint64_t NextTick() const { return _next; }

private:
    Now _now;
    Sleep _sleep;
    std::uint64_t _next = 0; // when the current frame's tick falls
    std::uint64_t _lastPresent = 0;
    int _skipped = 0;
    bool _paced = true;
};

} // namespace GHost
