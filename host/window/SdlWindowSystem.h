// The window system under the core's application and window services in
// the window host: the in-memory message queue (filled from SDL's events by
// the host) with the state of the real window, its cursor and its timers.
#pragma once

#include "platform/MessageQueue.h"

#include <cstdint>
#include <functional>
#include <map>

struct SDL_Window;
struct SDL_Cursor;

namespace GHost
{

class SdlWindowSystem final : public tav::IWindowSystem
{
public:
    using Clock = std::function<std::uint64_t()>; // milliseconds

    SdlWindowSystem(SDL_Window* window, Clock clock);
    ~SdlWindowSystem();
    SdlWindowSystem(const SdlWindowSystem&) = delete;
    SdlWindowSystem& operator=(const SdlWindowSystem&) = delete;

    void Post(HWnd window, std::uint32_t message, WParam wParam, LParam lParam) override;
    void PostQuit(int code) override;
    bool Peek(Msg& message) override;
    void Translate(const Msg& message) override;
    LResult Dispatch(const Msg& message) override;
    void WaitInput(const WaitHandle* handles, std::size_t count) override;
    void Show(HWnd window, bool on) override;
    bool IsForeground(HWnd window) override;
    bool IsIconic(HWnd window) override;
    void Destroy(HWnd window) override;
    LResult DefaultProc(HWnd window, std::uint32_t message, WParam wParam, LParam lParam) override;
    void SetCursor(Cursor cursor) override;
    std::uintptr_t StartTimer(std::uint32_t milliseconds, tav::TimerProc proc, void* context) override;
    void KillTimer(std::uintptr_t id) override;

    void SetDispatcher(tav::MessageQueue::Dispatcher dispatcher) { _queue.SetDispatcher(std::move(dispatcher)); }
    // Calls the procedures of the timers whose time has come.
    void FireDueTimers();
    HWnd Handle() const { return _window; }
    bool IsDestroyed() const { return _destroyed; }
    bool IsShown() const { return _shown; }

private:
    struct Timer
    {
        std::uint32_t milliseconds;
        std::uint64_t due;
        tav::TimerProc proc;
        void* context;
    };

    SDL_Window* _window;
    Clock _clock;
    tav::MessageQueue _queue;
    std::map<std::uintptr_t, Timer> _timers;
    std::uintptr_t _nextTimer = 1;
    SDL_Cursor* _hand = nullptr;
    bool _destroyed = false;
    bool _shown = false;
};

} // namespace GHost
