/*
 * Keeps a whole window system in memory. Post and PostQuit append to a deque that Peek drains from
 * the front, so WM_QUIT comes out after everything posted before it. Dispatch forwards to the
 * dispatcher the owner sets, and answers 0 when none is set. Window-state calls only set or read
 * flags, and timers fire only when FireTimers is called.
 */
#include "platform/MessageQueue.h"

namespace tav
{

void MessageQueue::Post(HWnd window, std::uint32_t message, WParam wParam, LParam lParam)
{
    _queue.push_back(Msg { window, message, wParam, lParam });
}

void MessageQueue::PostQuit(int code)
{
    _queue.push_back(Msg { nullptr, WM_QUIT, static_cast<WParam>(code), 0 });
}

bool MessageQueue::Peek(Msg& message)
{
    if (_queue.empty())
        return false;
    // Copied before pop_front, which would invalidate the reference that front() gives.
    message = _queue.front();
    _queue.pop_front();
    return true;
}

void MessageQueue::Translate(const Msg& message)
{
    // Keys whose character is a control code of their own.
    if (message.message != WM_KEYDOWN)
        return;
    switch (message.wParam)
    {
    case 0x08: // backspace
    case 0x09: // tab
    case 0x0D: // return
    case VK_ESCAPE:
        Post(message.window, WM_CHAR, message.wParam, message.lParam);
        break;
    default:
        break;
    }
}

LResult MessageQueue::Dispatch(const Msg& message)
{
    return _dispatcher ? _dispatcher(message) : 0;
}

void MessageQueue::WaitInput(const WaitHandle*, std::size_t)
{
    ++_waits;
}

void MessageQueue::Show(HWnd, bool on)
{
    _shown = on;
}

bool MessageQueue::IsForeground(HWnd)
{
    // A destroyed window never reports foreground, whatever SetForeground last set.
    return _foreground && !_destroyed;
}

bool MessageQueue::IsIconic(HWnd)
{
    return _iconic;
}

void MessageQueue::Destroy(HWnd)
{
    _destroyed = true;
    _shown = false;
}

LResult MessageQueue::DefaultProc(HWnd window, std::uint32_t message, WParam wParam, LParam lParam)
{
    _defaults.push_back(Msg { window, message, wParam, lParam });
    return 0;
}

void MessageQueue::SetCursor(Cursor cursor)
{
    _cursor = cursor;
}

std::uintptr_t MessageQueue::StartTimer(std::uint32_t milliseconds, TimerProc proc, void* context)
{
    if (!proc)
        return 0;
    // Ids start at 1 and only grow, so 0 stays free as the failure answer and a killed id is never
    // handed out again.
    const std::uintptr_t id = _nextTimer++;
    _timers[id] = Timer { milliseconds, proc, context };
    return id;
}

void MessageQueue::KillTimer(std::uintptr_t id)
{
    _timers.erase(id);
}

void MessageQueue::FireTimers(std::uint32_t time)
{
    // A procedure may kill timers: walk a copy of the ids.
    std::vector<std::uintptr_t> ids;
    for (const auto& entry : _timers)
        ids.push_back(entry.first);
    for (std::uintptr_t id : ids)
    {
        // Looked up afresh because an earlier procedure in this same pass may have killed this id;
        // a timer started during the pass waits for the next call.
        const auto found = _timers.find(id);
        if (found != _timers.end())
            found->second.proc(found->second.context, nullptr, WM_TIMER, id, time);
    }
}

} // namespace tav
