/*
 * Paces the window host's frames on a clock it is given. Wait sleeps until each tick and moves
 * _next one period on. IsFrameDue compares the time with that tick, or with the last present when
 * unpaced. OnPresent, Reset and SetPaced restart the counts it uses.
 */
#include "host/window/FrameClock.h"

#include <cerrno>
#include <ctime>

namespace GHost
{

FrameClock::FrameClock(Now now, Sleep sleep)
    : _now(std::move(now))
    , _sleep(std::move(sleep))
{
    Reset();
}

FrameClock FrameClock::System()
{
    auto now = []
    {
        timespec time {};
        ::clock_gettime(CLOCK_MONOTONIC, &time);
        return static_cast<std::uint64_t>(time.tv_sec) * 1000000000ull + static_cast<std::uint64_t>(time.tv_nsec);
    };
    auto sleep = [](std::uint64_t nanoseconds)
    {
        timespec time { static_cast<time_t>(nanoseconds / 1000000000ull),
            static_cast<long>(nanoseconds % 1000000000ull) };
        // An interrupted sleep goes on with the time left, which nanosleep writes back into time.
        while (::nanosleep(&time, &time) != 0 && errno == EINTR)
        {
        }
    };
    return FrameClock(now, sleep);
}

bool FrameClock::IsFrameDue()
{
    std::uint64_t now = _now();
    bool due = _paced ? now <= _next : now >= _lastPresent + kPeriod;
    // After kMaxSkipped late frames in a row the next one is drawn anyway; unpaced, _skipped still
    // counts but never forces a frame.
    if (!due && _paced && _skipped >= kMaxSkipped)
        due = true;
    if (!due)
        ++_skipped;
    return due;
}

void FrameClock::Reset()
{
    _next = _now() + kPeriod;
    _skipped = 0;
}

void FrameClock::Wait()
{
    std::uint64_t now = _now();
    if (!_paced)
    {
        _next = now + kPeriod;
        return;
    }
    if (now < _next)
    {
        _sleep(_next - now);
        _next += kPeriod;
        return;
    }
    // Late: the next tick follows the missed one, unless we are so far
    // behind that catching up would only run the game in a hurry.
    _next += kPeriod;
    // With kPeriod at 16666666 ns, being 3 periods late keeps _next behind now, so the next frames
    // catch up; being 8 late leaves now 7 periods past the new _next, more than kMaxLag, so the
    // clock starts again from now.
    if (now > _next + kMaxLag * kPeriod)
        _next = now + kPeriod;
}

void FrameClock::SetPaced(bool on)
{
    // Frames run unpaced must not count as late once pacing comes back on.
    if (on && !_paced)
        _next = _now() + kPeriod;
    _paced = on;
}

void FrameClock::OnPresent()
{
    _lastPresent = _now();
    _skipped = 0;
}

} // namespace GHost
