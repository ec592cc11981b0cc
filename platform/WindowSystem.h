// What the application and window services need of the window system: a
// message queue the host drives, window state, the default procedure and a
// timer. The headless host uses the in-memory MessageQueue; the window
// host fills the same queue from its own events.
#pragma once

#include "interfaces/WinMsg.h"

#include <cstddef>
#include <cstdint>

namespace tav
{

// Called when a started timer elapses: the context given to StartTimer,
// then the values a timer message carries (no window, WM_TIMER, id, time).
using TimerProc = void (*)(void* context, HWnd window, std::uint32_t message, std::uintptr_t id, std::uint32_t time);

class IWindowSystem
{
public:
    // Puts a message at the end of the queue.
    virtual void Post(HWnd window, std::uint32_t message, WParam wParam, LParam lParam) = 0;
    // Asks the pump to stop: a WM_QUIT with the code is taken after every
    // message posted before it.
    virtual void PostQuit(int code) = 0;
    // Takes the oldest message; false when the queue is empty.
    virtual bool Peek(Msg& message) = 0;
    // Key messages that make a character add the character message.
    virtual void Translate(const Msg& message) = 0;
    // Hands a message to its window's procedure.
    virtual LResult Dispatch(const Msg& message) = 0;
    // Waits until a handle polls readable or input arrives; the headless
    // host never waits.
    virtual void WaitInput(const WaitHandle* handles, std::size_t count) = 0;

    virtual void Show(HWnd window, bool on) = 0;
    virtual bool IsForeground(HWnd window) = 0;
    virtual bool IsIconic(HWnd window) = 0;
    virtual void Destroy(HWnd window) = 0;
    virtual LResult DefaultProc(HWnd window, std::uint32_t message, WParam wParam, LParam lParam) = 0;
    // The cursor shown over the window; 0 is the standard arrow.
    virtual void SetCursor(Cursor cursor) = 0;

    // A repeating timer; answers its id (never 0), or 0 when none could be
    // started. The host calls the procedure each time it elapses.
    virtual std::uintptr_t StartTimer(std::uint32_t milliseconds, TimerProc proc, void* context) = 0;
    virtual void KillTimer(std::uintptr_t id) = 0;

protected:
    ~IWindowSystem() = default;
};

} // namespace tav
