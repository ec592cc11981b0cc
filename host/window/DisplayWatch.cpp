#include "host/window/DisplayWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <atomic>
#include <cstring>
#include <dlfcn.h>

namespace GHost
{

namespace
{

std::atomic<DisplayFault> gFault { DisplayFault::Intact };

// Xlib calls the IO error handler first (its own prints "X connection ...
// broken" and ends the process there), then the exit handler (its own ends
// the process too). Both only note the loss and return: Xlib then marks the
// connection dead and every later call on it does nothing.
int OnConnectionBroken(Display*)
{
    NoteDisplayFault(DisplayFault::Lost);
    return 0;
}

void OnConnectionLost(Display*, void*)
{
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
    using SetIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    // Xlib before 1.7 has no exit handler and ends the process after the IO
    // error handler whatever it does: a lost connection still ends it there.
    auto setExit = reinterpret_cast<SetExitHandler>(::dlsym(xlib, "XSetIOErrorExitHandler"));
    auto setIOError = reinterpret_cast<SetIOErrorHandler>(::dlsym(xlib, "XSetIOErrorHandler"));
    if (setExit && setIOError)
    {
        setExit(info.info.x11.display, &OnConnectionLost, nullptr);
        setIOError(&OnConnectionBroken);
    }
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

bool IsUnseenVideoDriver(const char* driver)
{
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

} // namespace GHost
