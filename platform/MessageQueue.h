// An in-memory window system: a message queue, the window's shown,
// foreground and minimised state, and timers that fire when the host (or a
// test) says so. Used by the headless host and by tests; the window host
// posts its translated events into it.
#pragma once

#include "platform/WindowSystem.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace tav
{

class MessageQueue final : public IWindowSystem
{
public:
    using Dispatcher = std::function<LResult(const Msg&)>;

    MessageQueue() = default;
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;
    virtual ~MessageQueue() = default;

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
    std::uintptr_t StartTimer(std::uint32_t milliseconds, TimerProc proc, void* context) override;
    void KillTimer(std::uintptr_t id) override;

    // Where Dispatch sends messages (the host's window procedure).
    void SetDispatcher(Dispatcher dispatcher) { _dispatcher = std::move(dispatcher); }

    // Calls every running timer's procedure once with the given time.
    void FireTimers(std::uint32_t time);

    // State a test or the host sets and reads.
    void SetForeground(bool on) { _foreground = on; }
    void SetIconic(bool on) { _iconic = on; }
    bool IsShown() const { return _shown; }
    bool IsDestroyed() const { return _destroyed; }
    Cursor GetCursor() const { return _cursor; }
    std::size_t Pending() const { return _queue.size(); }
    std::size_t TimerCount() const { return _timers.size(); }
    std::size_t WaitCount() const { return _waits; }
    // Every message given to DefaultProc, oldest first.
    const std::vector<Msg>& DefaultMessages() const { return _defaults; }

private:
    struct Timer
    {
        std::uint32_t milliseconds;
        TimerProc proc;
        void* context;
    };

    std::deque<Msg> _queue;
    Dispatcher _dispatcher;
    std::map<std::uintptr_t, Timer> _timers;
    std::uintptr_t _nextTimer = 1;
    std::vector<Msg> _defaults;
    std::size_t _waits = 0;
    Cursor _cursor = 0;
    bool _shown = false;
    bool _foreground = true;
    bool _iconic = false;
    bool _destroyed = false;
};

} // namespace tav
