/*
 * Routes the main window's messages through a list of registered procedures before the instance's
 * own handling. That handling keeps the active, Escape-closes and cursor state. AddProc and
 * RemoveProc hold one reference per listed procedure, and the destructor releases them all before
 * destroying the window. CWheel is one such procedure; it only accumulates wheel distance.
 */
#include "core/Window.h"

#include <algorithm>

namespace CWindow
{

CInstance::CInstance(tav::IWindowSystem* system, HWnd window)
    : _system(system)
    , _window(window)
{
}

CInstance::~CInstance()
{
    RemoveAllProcs();
    if (_window && _system)
        _system->Destroy(_window);
    _window = nullptr;
}

LResult CInstance::WindowProc(HWnd window, std::uint32_t message, WParam wParam, LParam lParam)
{
    for (std::size_t i = 0; i < _procs.size(); ++i)
    {
        // The first nonzero answer ends the message, and later procedures and the instance's own
        // handling are skipped.
        if (const int answer = _procs[i]->Proc(window, message, wParam, lParam))
            return answer;
    }
    auto defaultProc = [&]() -> LResult { return _system ? _system->DefaultProc(window, message, wParam, lParam) : 0; };
    switch (message)
    {
    case WM_SIZE:
        if (wParam == SIZE_RESTORED)
            _active = 1;
        else if (wParam == SIZE_MINIMIZED)
            _active = 0;
        return defaultProc();
    case WM_SHOWWINDOW:
        _active = wParam != 0 ? 1 : 0;
        return defaultProc();
    // Close is answered by posting WM_DESTROY; neither message reaches the default procedure.
    case WM_CLOSE:
        if (_system)
            _system->Post(window, WM_DESTROY, 0, 0);
        return 1;
    case WM_DESTROY:
        return 1;
    case WM_SETCURSOR:
        // The low word of lParam is the hit-test code: inside the client area the chosen cursor is
        // set, elsewhere cursor 0.
        if (_system)
            _system->SetCursor((lParam & 0xFFFF) == HTCLIENT ? _cursor : 0);
        return 1;
    case WM_CHAR:
        if (wParam == VK_ESCAPE && _escClose)
        {
            if (_system)
                _system->Post(window, WM_CLOSE, 0, 0);
            return 1;
        }
        return defaultProc();
    default:
        return defaultProc();
    }
}

void CInstance::RemoveProc(IProc* proc)
{
    if (!proc)
        return;
    const auto found = std::find(_procs.begin(), _procs.end(), proc);
    if (found == _procs.end())
        return;
    _procs.erase(found);
    proc->Release();
}

void CInstance::RemoveAllProcs()
{
    std::vector<IProc*> procs;
    // The list is emptied before any Release runs, so _procs is already empty while each procedure
    // is released.
    procs.swap(_procs);
    for (IProc* proc : procs)
        proc->Release();
}

void CInstance::AddProc(IProc* proc)
{
    if (!proc)
        return;
    const auto found = std::find(_procs.begin(), _procs.end(), proc);
    if (found != _procs.end())
    {
        // A procedure already in the list moves to the front without a second reference: [A, B, C]
        // with C added becomes [C, A, B].
        std::rotate(_procs.begin(), found, found + 1);
        return;
    }
    proc->AddRef();
    _procs.insert(_procs.begin(), proc);
}

HWnd CInstance::GetHwnd()
{
    return _window;
}

void CInstance::Show(int on)
{
    if (_system)
        _system->Show(_window, on != 0);
}

int CInstance::IsActive()
{
    return _active;
}

int CInstance::IsForeground()
{
    return _system && _window && _system->IsForeground(_window) ? 1 : 0;
}

int CInstance::IsIconic()
{
    return _system && _window && _system->IsIconic(_window) ? 1 : 0;
}

void CInstance::SetEscClose(int on)
{
    _escClose = on;
}

void CInstance::SetCursor(Cursor cursor)
{
    if (cursor == _cursor)
        return;
    _cursor = cursor;
    if (_system)
        _system->SetCursor(cursor);
}

int CWheel::Proc(HWnd, std::uint32_t message, WParam wParam, LParam)
{
    // The high word is read as signed 16 bits, so a wParam of 0xFF880000 adds -120. Answering 0
    // lets later procedures and the window still see the message.
    if (message == WM_MOUSEWHEEL)
        _total += static_cast<std::int16_t>((wParam >> 16) & 0xFFFF);
    return 0;
}

} // namespace CWindow
