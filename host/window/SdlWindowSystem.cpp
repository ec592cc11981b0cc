#include "host/window/SdlWindowSystem.h"

#include "host/common/StopSignals.h"
#include "host/window/DisplayWatch.h"
#include "platform/Wait.h"

#include <SDL.h>
#include <vector>

namespace GHost
{

namespace
{

constexpr int kInputPollMilliseconds = 10;

} // namespace

SdlWindowSystem::SdlWindowSystem(SDL_Window* window, Clock clock)
    : _window(window)
    , _clock(std::move(clock))
{
}

SdlWindowSystem::~SdlWindowSystem()
{
    if (_hand)
        TalkToDisplay([&] { SDL_FreeCursor(_hand); });
}

void SdlWindowSystem::Post(HWnd window, std::uint32_t message, WParam wParam, LParam lParam)
{
    _queue.Post(window, message, wParam, lParam);
}

void SdlWindowSystem::PostQuit(int code)
{
    _queue.PostQuit(code);
}

bool SdlWindowSystem::Peek(Msg& message)
{
    return _queue.Peek(message);
}

void SdlWindowSystem::Translate(const Msg& message)
{
    _queue.Translate(message);
}

LResult SdlWindowSystem::Dispatch(const Msg& message)
{
    return _queue.Dispatch(message);
}

void SdlWindowSystem::WaitInput(const WaitHandle* handles, std::size_t count)
{
    // Until a handle has news, an event arrives, a timer is due or the host
    // has an ending to see to (a stop signal, a lost display). The events
    // are polled: SDL's wait for them sends its wake-ups on a second X
    // connection of SDL's own, which has none of the game's handlers.
    for (;;)
    {
        if (count && tav::WaitAny(handles, count, 0) != tav::kWaitTimeout)
            return;
        if (StopSignals::Caught() != 0 || CurrentDisplayFault() != DisplayFault::Intact)
            return;
        if (!TalkToDisplay(SDL_PumpEvents) || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
            return;
        std::uint64_t now = _clock();
        for (const auto& entry : _timers)
        {
            if (entry.second.due <= now)
                return;
        }
        SDL_Delay(kInputPollMilliseconds);
    }
}

void SdlWindowSystem::Show(HWnd window, bool on)
{
    if (window != _window || _destroyed)
        return;
    // Showing and hiding wait for the X server's answer: a connection lost
    // meanwhile leaves the wait (TalkToDisplay) instead of keeping the game,
    // and the save folder's lock, there for good.
    TalkToDisplay([&] { on ? SDL_ShowWindow(_window) : SDL_HideWindow(_window); });
    _shown = on;
}

bool SdlWindowSystem::IsForeground(HWnd window)
{
    return window == _window && !_destroyed && (SDL_GetWindowFlags(_window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

bool SdlWindowSystem::IsIconic(HWnd window)
{
    return window == _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void SdlWindowSystem::Destroy(HWnd window)
{
    // The SDL window itself belongs to the host and goes with it; the
    // window service's window is gone from the player's sight.
    if (window != _window || _destroyed)
        return;
    TalkToDisplay([&] { SDL_HideWindow(_window); });
    _destroyed = true;
    _shown = false;
}

LResult SdlWindowSystem::DefaultProc(HWnd, std::uint32_t, WParam, LParam)
{
    return 0;
}

void SdlWindowSystem::SetCursor(Cursor cursor)
{
    // A cursor is made and set by requests to the X server.
    TalkToDisplay(
        [&]
        {
            if (cursor == 0)
            {
                SDL_SetCursor(SDL_GetDefaultCursor());
                return;
            }
            if (!_hand)
                _hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
            if (_hand)
                SDL_SetCursor(_hand);
        });
}

std::uintptr_t SdlWindowSystem::StartTimer(std::uint32_t milliseconds, tav::TimerProc proc, void* context)
{
    if (!proc)
        return 0;
    std::uintptr_t id = _nextTimer++;
    _timers[id] = Timer { milliseconds, _clock() + milliseconds, proc, context };
    return id;
}

void SdlWindowSystem::KillTimer(std::uintptr_t id)
{
    _timers.erase(id);
}

void SdlWindowSystem::FireDueTimers()
{
    std::uint64_t now = _clock();
    // A procedure may start or kill timers: walk a copy of the ids.
    std::vector<std::uintptr_t> ids;
    for (const auto& entry : _timers)
    {
        if (entry.second.due <= now)
            ids.push_back(entry.first);
    }
    for (std::uintptr_t id : ids)
    {
        auto found = _timers.find(id);
        if (found == _timers.end())
            continue;
        Timer timer = found->second;
        found->second.due = now + timer.milliseconds;
        timer.proc(timer.context, nullptr, WM_TIMER, id, static_cast<std::uint32_t>(now));
    }
}

} // namespace GHost
