// The application service: the message pump with its filters, and the
// waitable objects kept serviced on every pump and while the window system
// runs a modal loop.
#pragma once

#include "interfaces/GCore.h"
#include "interfaces/RefCounted.h"
#include "platform/WindowSystem.h"

#include <vector>

namespace CApp
{

class CInstance final : public RefCounted<IInstance>
{
public:
    static constexpr std::uint32_t kModalTimerMilliseconds = 100;

    // The count starts at 1, held by the creator; the window system must
    // outlive the instance.
    explicit CInstance(tav::IWindowSystem* system);
    CInstance(const CInstance&) = delete;
    CInstance& operator=(const CInstance&) = delete;
    int IsRunning() override;
    void Quit() override;
    int PumpMessages() override;
    void WaitIdle() override;
    int HandleMessage(HWnd window, std::uint32_t message, WParam wParam, LParam lParam) override;
    int Filter(const Msg* message) override;
    void AddFilter(IFilter* filter) override;
    void RemoveAllFilters() override;
    void RemoveFilter(IFilter* filter) override;
    void PollWaitables() override;
    void AddWaitable(IWaitable* waitable) override;
    void RemoveAllWaitables() override;
    void RemoveWaitable(IWaitable* waitable) override;
    void OnTimer(HWnd window, std::uint32_t message, std::uintptr_t timerId, std::uint32_t time) override;

    // The running modal-loop timer's id; 0 when none runs.
    std::uintptr_t GetModalTimer() const { return _timer; }

private:
    ~CInstance() override;

    struct Entry
    {
        WaitHandle handle;
        IWaitable* waitable;
    };
    // Every handle of every waitable, ascending, each handle once (the
    // first waitable that reports it keeps it).
    std::vector<Entry> CollectHandles() const;
    static void TimerProc(void* context, HWnd window, std::uint32_t message, std::uintptr_t id, std::uint32_t time);

    tav::IWindowSystem* _system;
    int _running = 1;
    std::vector<IFilter*> _filters; // front first
    std::vector<IWaitable*> _waitables; // ordered by object
    std::uintptr_t _timer = 0;
    unsigned _generation = 0; // changes whenever the waitables change
};

} // namespace CApp
