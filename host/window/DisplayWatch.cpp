#include "host/window/DisplayWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <atomic>
#include <dlfcn.h>

namespace GHost
{

namespace
{

std::atomic<DisplayFault> gFault { DisplayFault::Intact };

void OnConnectionLost(Display*, void*)
{
    // Returning keeps the process: Xlib marks the connection dead and every
    // later call on it does nothing.
    NoteDisplayFault(DisplayFault::Lost);
}

int OnProtocolError(Display*, XErrorEvent*)
{
    NoteDisplayFault(DisplayFault::ProtocolError);
    return 0;
}

} // namespace

// SDL loads Xlib itself; the handlers are set through the library SDL
// loaded, so the program does not link Xlib.
void WatchDisplayConnection(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return;
    void* xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!xlib)
        return;
    using SetExitHandler = void (*)(Display*, void (*)(Display*, void*), void*);
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    // Xlib before 1.7 has no exit handler; a lost connection still ends the
    // process there.
    if (auto setExit = reinterpret_cast<SetExitHandler>(::dlsym(xlib, "XSetIOErrorExitHandler")))
        setExit(info.info.x11.display, &OnConnectionLost, nullptr);
    if (auto setError = reinterpret_cast<SetErrorHandler>(::dlsym(xlib, "XSetErrorHandler")))
        setError(&OnProtocolError);
    ::dlclose(xlib);
}

DisplayFault CurrentDisplayFault()
{
    return gFault;
}

void NoteDisplayFault(DisplayFault fault)
{
    DisplayFault none = DisplayFault::Intact;
    gFault.compare_exchange_strong(none, fault);
}

void ForgetDisplayFault()
{
    gFault = DisplayFault::Intact;
}

} // namespace GHost
