// The window service: owns the main window and offers its messages to a
// chain of window procedures, newest first, before its own handling; the
// adapter that makes a member function a window procedure; the wheel
// procedure.
#pragma once

#include "interfaces/GCore.h"
#include "interfaces/RefCounted.h"
#include "platform/WindowSystem.h"

#include <vector>

namespace CWindow
{

class CInstance final : public RefCounted<GCore::IGWindow>
{
public:
    // The count starts at 1, held by the creator. The window system must
    // outlive the instance; the window is destroyed with the instance.
    CInstance(tav::IWindowSystem* system, HWnd window);
    CInstance(const CInstance&) = delete;
    CInstance& operator=(const CInstance&) = delete;
    LResult WindowProc(HWnd window, std::uint32_t message, WParam wParam, LParam lParam) override;
    void RemoveProc(IProc* proc) override;
    void RemoveAllProcs() override;
    void AddProc(IProc* proc) override;
    HWnd GetHwnd() override;
    void Show(int on) override;
    int IsActive() override;
    int IsForeground() override;
    int IsIconic() override;
    void SetEscClose(int on) override;
    void SetCursor(Cursor cursor) override;

    int GetEscClose() const { return _escClose; }
    Cursor GetCursor() const { return _cursor; }
    std::size_t GetProcCount() const { return _procs.size(); }

private:
    ~CInstance() override;

    tav::IWindowSystem* _system;
    HWnd _window;
    int _active = 0;
    int _escClose = 0;
    Cursor _cursor = 0;
    std::vector<IProc*> _procs; // front first
};

// Makes a member function of T a window procedure. The object is a plain
// pointer: the adapter's owner keeps the object alive while it is registered.
template <class T> class TProc final : public RefCounted<GCore::IGWindow::IProc>
{
public:
    using Method = int (T::*)(HWnd window, std::uint32_t message, WParam wParam, LParam lParam);

    TProc(T* object, Method method)
        : _object(object)
        , _method(method)
    {
    }
    TProc(const TProc&) = delete;
    TProc& operator=(const TProc&) = delete;

    int Proc(HWnd window, std::uint32_t message, WParam wParam, LParam lParam) override
    {
        return (_object->*_method)(window, message, wParam, lParam);
    }

private:
    ~TProc() override = default;

    T* _object;
    Method _method;
};

// Adds the signed wheel distance (high word of wParam) of every
// WM_MOUSEWHEEL to a running total; never consumes a message.
class CWheel final : public RefCounted<GCore::IGWindow::IProc>
{
public:
    CWheel() = default;
    CWheel(const CWheel&) = delete;
    CWheel& operator=(const CWheel&) = delete;
    int Proc(HWnd window, std::uint32_t message, WParam wParam, LParam lParam) override;

    int GetTotal() const { return _total; }
    void SetTotal(int total) { _total = total; }

private:
    ~CWheel() override = default;

    int _total = 0;
};

} // namespace CWindow
