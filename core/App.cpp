/*
 * Runs the application's message pump and keeps a set of waitable objects serviced. Each
 * PumpMessages first polls the waitables, then drains window messages through the filters, ending
 * the run on WM_QUIT. Filters and waitables hold a reference taken on add and released on removal.
 * Waitable handles are gathered into one ascending list without duplicates, and a generation
 * counter lets a poll notice waitables changed by a callback. While a menu or size/move modal loop
 * blocks the pump, a 100 ms timer keeps polling the waitables.
 */
#include "core/App.h"

#include "platform/Wait.h"

#include <algorithm>
#include <functional>
#include <map>

namespace CApp
{

CInstance::CInstance(tav::IWindowSystem* system)
    : _system(system)
{
}

CInstance::~CInstance()
{
    RemoveAllFilters();
    RemoveAllWaitables();
    // A timer left running would call into the freed instance.
    if (_timer && _system)
        _system->KillTimer(_timer);
    _timer = 0;
}

int CInstance::IsRunning()
{
    return _running;
}

void CInstance::Quit()
{
    _running = 0;
}

int CInstance::PumpMessages()
{
    // Waitables are polled before the window-system check, so they are serviced even without a
    // window system.
    PollWaitables();
    if (!_system)
        return _running;
    Msg message;
    while (_system->Peek(message))
    {
        // A message a filter takes is neither translated nor dispatched; a filtered WM_QUIT does
        // not stop the run.
        if (Filter(&message))
            continue;
        if (message.message == WM_QUIT)
        {
            _running = 0;
            // Returns at once, so messages after the quit stay unread.
            return 0;
        }
        _system->Translate(message);
        _system->Dispatch(message);
    }
    return _running;
}

void CInstance::WaitIdle()
{
    if (!_system)
        return;
    const std::vector<Entry> entries = CollectHandles();
    std::vector<WaitHandle> handles;
    handles.reserve(entries.size());
    for (const Entry& entry : entries)
        handles.push_back(entry.handle);
    // Only waits; OnSignal is called by the next poll, not here.
    _system->WaitInput(handles.data(), handles.size());
}

int CInstance::HandleMessage(HWnd, std::uint32_t message, WParam, LParam)
{
    switch (message)
    {
    case WM_DESTROY:
        if (_system)
            _system->PostQuit(0);
        return 1;
    case WM_ENTERMENULOOP:
    case WM_ENTERSIZEMOVE:
        // Only one timer: entering a menu loop during a size/move keeps the running timer instead
        // of starting a second.
        if (!_timer && _system)
            _timer = _system->StartTimer(kModalTimerMilliseconds, &CInstance::TimerProc, this);
        return 0;
    case WM_EXITMENULOOP:
    case WM_EXITSIZEMOVE:
        if (_timer)
        {
            if (_system)
                _system->KillTimer(_timer);
            _timer = 0;
        }
        return 0;
    default:
        return 0;
    }
}

int CInstance::Filter(const Msg* message)
{
    for (std::size_t i = 0; i < _filters.size(); ++i)
    {
        if (_filters[i]->Filter(message))
            return 1;
    }
    return 0;
}

void CInstance::AddFilter(IFilter* filter)
{
    if (!filter)
        return;
    const auto found = std::find(_filters.begin(), _filters.end(), filter);
    if (found != _filters.end())
    {
        // An existing filter moves to the front without a second reference, the others keeping
        // their order: adding C to [A, B, C] gives [C, A, B].
        std::rotate(_filters.begin(), found, found + 1);
        return;
    }
    filter->AddRef();
    // The filter added last sees messages first.
    _filters.insert(_filters.begin(), filter);
}

void CInstance::RemoveAllFilters()
{
    std::vector<IFilter*> filters;
    // The list is emptied before any Release, so a Release that calls back into the instance finds
    // no filters.
    filters.swap(_filters);
    for (IFilter* filter : filters)
        filter->Release();
}

void CInstance::RemoveFilter(IFilter* filter)
{
    const auto found = std::find(_filters.begin(), _filters.end(), filter);
    if (found == _filters.end())
        return;
    _filters.erase(found);
    filter->Release();
}

std::vector<CInstance::Entry> CInstance::CollectHandles() const
{
    std::map<WaitHandle, IWaitable*> byHandle;
    for (IWaitable* waitable : _waitables)
    {
        const int count = waitable->GetHandleCount();
        for (int i = 0; i < count; ++i)
            byHandle.emplace(waitable->GetHandle(i), waitable);
    }
    std::vector<Entry> entries;
    entries.reserve(byHandle.size());
    for (const auto& [handle, waitable] : byHandle)
        entries.push_back(Entry { handle, waitable });
    return entries;
}

void CInstance::PollWaitables()
{
    if (_waitables.empty())
        return;
    std::vector<Entry> entries = CollectHandles();
    std::vector<WaitHandle> handles;
    auto refresh = [&]
    {
        handles.clear();
        for (const Entry& entry : entries)
            handles.push_back(entry.handle);
    };
    refresh();
    for (;;)
    {
        // A zero timeout only checks; a negative or out-of-range index means nothing is signaled
        // and ends the poll.
        const int index = tav::WaitAny(handles.data(), handles.size(), 0);
        if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
            return;
        // Snapshot to tell whether OnSignal added or removed a waitable.
        const unsigned generation = _generation;
        entries[static_cast<std::size_t>(index)].waitable->OnSignal(entries[static_cast<std::size_t>(index)].handle);
        // A waitable added or removed by the call: collect again, so no
        // removed object is called.
        if (generation != _generation)
        {
            entries = CollectHandles();
            refresh();
        }
    }
}

void CInstance::AddWaitable(IWaitable* waitable)
{
    if (!waitable)
        return;
    // The sorted order lets lower_bound find a duplicate; adding one again takes no extra
    // reference.
    const auto place = std::lower_bound(_waitables.begin(), _waitables.end(), waitable, std::less<IWaitable*>());
    if (place != _waitables.end() && *place == waitable)
        return;
    waitable->AddRef();
    _waitables.insert(place, waitable);
    ++_generation;
}

void CInstance::RemoveAllWaitables()
{
    std::vector<IWaitable*> waitables;
    waitables.swap(_waitables);
    ++_generation;
    for (IWaitable* waitable : waitables)
        waitable->Release();
}

void CInstance::RemoveWaitable(IWaitable* waitable)
{
    const auto place = std::lower_bound(_waitables.begin(), _waitables.end(), waitable, std::less<IWaitable*>());
    if (place == _waitables.end() || *place != waitable)
        return;
    _waitables.erase(place);
    ++_generation;
    waitable->Release();
}

void CInstance::OnTimer(HWnd window, std::uint32_t, std::uintptr_t timerId, std::uint32_t)
{
    // Only the modal timer's own callback, which arrives with no window, triggers a poll.
    if (_timer && timerId == _timer && !window)
        PollWaitables();
}

void CInstance::TimerProc(void* context, HWnd window, std::uint32_t message, std::uintptr_t id, std::uint32_t time)
{
    // The context is the instance pointer HandleMessage passed to StartTimer.
    if (context)
        static_cast<CInstance*>(context)->OnTimer(window, message, id, time);
}

} // namespace CApp
