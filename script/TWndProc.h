// A window-procedure adapter: registered in the host window's procedure
// chain, it hands every message to a member callback of its owner. The
// count is plain (not interlocked): the adapter lives on the engine's
// single thread.
#pragma once

#include "interfaces/GCore.h"

#include <cstdint>

namespace GTav
{

template <class Owner> class TWndProc final : public GCore::IGWindow::IProc
{
public:
    using Callback = int (Owner::*)(HWnd window, std::uint32_t message, WParam wParam, LParam lParam);

    TWndProc(Owner* owner, Callback callback)
        : _owner(owner)
        , _callback(callback)
    {
    }

    int AddRef() override { return ++_refCount; }

    int Release() override
    {
        int count = --_refCount;
        if (count == 0)
            delete this;
        return count;
    }

    int Proc(HWnd window, std::uint32_t message, WParam wParam, LParam lParam) override
    {
        return (_owner->*_callback)(window, message, wParam, lParam);
    }

private:
    ~TWndProc() override = default;

    Owner* _owner;
    Callback _callback;
    int _refCount = 1;
};

} // namespace GTav
