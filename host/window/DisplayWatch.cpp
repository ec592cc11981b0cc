#include "host/window/DisplayWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <atomic>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <poll.h>
#include <unistd.h>

namespace GHost
{

namespace
{

std::atomic<DisplayFault> gFault { DisplayFault::Intact };

// The guarded calls running on this thread, and the process that entered
// the outermost one (a forked child has a copy of both).
thread_local int tGuardedCalls = 0;
thread_local pid_t tGuardedProcess = 0;

bool InGuardedCall()
{
    return tGuardedCalls > 0 && tGuardedProcess == ::getpid();
}

// Xlib calls the IO error handler first (its own prints "X connection ...
// broken" and ends the process there), then the exit handler (its own ends
// the process too). Inside a guarded call the loss leaves the call at once
// (TalkToDisplay): returning let SDL go on with requests on the connection
// Xlib had given up, which crashed the game when the X server went while its
// renderer was made, or left it waiting for good to show its window with
// the save folder locked. Elsewhere (a call no guard covers, SDL's forked
// box) both handlers only note the loss and return.
int OnConnectionBroken(Display*)
{
    NoteDisplayFault(DisplayFault::Lost);
    if (InGuardedCall())
        throw DisplayLostInCall {};
    return 0;
}

void OnConnectionLost(Display*, void*)
{
    NoteDisplayFault(DisplayFault::Lost);
}

// The game's X connection (its socket), for the fault handler below.
std::atomic<int> gConnection { -1 };

// Whether the server's end of the connection is gone (the server ended,
// the connection killed or cut): async-signal-safe.
bool ConnectionClosed()
{
    pollfd wait { gConnection.load(), POLLRDHUP, 0 };
    return wait.fd >= 0 && ::poll(&wait, 1, 0) > 0 && (wait.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

// Some libraries talk to the X server over its XCB connection without Xlib,
// and read an answer that never came as if it had: Mesa's GLX, asked for
// the server's strings while SDL makes the game's renderer, reads through
// a null pointer when the X server has just gone. No handler of Xlib is
// called then. A fault (or an abort) inside a guarded call on a connection
// whose server end is gone is that loss: the process ends at once with the
// status of a lost display. Only the start makes such calls (nothing is read
// or written yet); the lock goes with the process. Any other fault is left
// to the handler that was there before.
constexpr int kFaultSignals[] = { SIGSEGV, SIGBUS, SIGABRT };
struct sigaction gFaultHandlers[std::size(kFaultSignals)];

void OnFault(int signal, siginfo_t* info, void* context)
{
    if (InGuardedCall() && ConnectionClosed())
    {
        const char note[] = "tavplay: the display connection was lost while the window library was talking to the "
                            "X server, and the library failed on it; the game ends\n";
        if (::write(STDERR_FILENO, note, sizeof note - 1) < 0)
        {
        }
        ::_exit(0);
    }
    for (std::size_t i = 0; i < std::size(kFaultSignals); ++i)
    {
        if (kFaultSignals[i] != signal)
            continue;
        const struct sigaction& before = gFaultHandlers[i];
        if ((before.sa_flags & SA_SIGINFO) != 0 && before.sa_sigaction)
            before.sa_sigaction(signal, info, context);
        else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN)
            before.sa_handler(signal);
        else
        {
            // The default action, once this handler has returned.
            ::signal(signal, SIG_DFL);
            ::raise(signal);
        }
    }
}

void WatchFaults(int connection)
{
    gConnection = connection;
    static std::once_flag installed;
    std::call_once(installed,
        []
        {
            struct sigaction handler
            {
            };
            handler.sa_sigaction = &OnFault;
            handler.sa_flags = SA_SIGINFO;
            ::sigemptyset(&handler.sa_mask);
            for (std::size_t i = 0; i < std::size(kFaultSignals); ++i)
                ::sigaction(kFaultSignals[i], &handler, &gFaultHandlers[i]);
        });
}

// X_SendEvent's request number. SDL sends its wake-up message on a second
// connection of its own, to the window its wait is for; the server may
// serve it after the window was destroyed on the first connection (a box
// that has just been answered): a BadWindow for it is no fault of the game.
constexpr unsigned char kSendEvent = 25;

int OnProtocolError(Display*, XErrorEvent* error)
{
    if (error && error->error_code == BadWindow && error->request_code == kSendEvent)
        return 0;
    NoteDisplayFault(DisplayFault::ProtocolError);
    return 0;
}

} // namespace

// Xlib as SDL loads it, kept loaded for the handlers' sake (SDL lets go of
// its own hold when its video stops).
void* XlibSymbol(const char* name)
{
    static void* const xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    return xlib ? ::dlsym(xlib, name) : nullptr;
}

// The handlers are set through the library SDL loads, so the program does
// not link Xlib. Before Xlib 1.7 there is no exit handler, and a lost
// connection ends the process after the IO error handler whatever it does:
// the IO error handler is set only where the exit handler can be.
void WatchDisplayErrors()
{
    using SetIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    if (!XlibFunction<void*>("XSetIOErrorExitHandler"))
        return;
    if (auto setIOError = XlibFunction<SetIOErrorHandler>("XSetIOErrorHandler"))
        setIOError(&OnConnectionBroken);
    if (auto setError = XlibFunction<SetErrorHandler>("XSetErrorHandler"))
        setError(&OnProtocolError);
}

void WatchDisplayConnection(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return;
    using SetExitHandler = void (*)(Display*, void (*)(Display*, void*), void*);
    auto setExit = XlibFunction<SetExitHandler>("XSetIOErrorExitHandler");
    if (!setExit)
        return;
    setExit(info.info.x11.display, &OnConnectionLost, nullptr);
    // Where SDL's video started before the process's handlers were set.
    WatchDisplayErrors();
    using ConnectionNumber = int (*)(Display*);
    if (auto number = XlibFunction<ConnectionNumber>("XConnectionNumber"))
        WatchFaults(number(info.info.x11.display));
}

DisplayCallScope::DisplayCallScope()
{
    if (tGuardedCalls++ == 0)
        tGuardedProcess = ::getpid();
}

DisplayCallScope::~DisplayCallScope()
{
    --tGuardedCalls;
}

DisplayFault CurrentDisplayFault()
{
    return gFault;
}

// A lost connection is noted whatever came before it: an X server that ends
// may first fail a request of the game's (the game's GL drawable destroyed
// before its connection is closed), and a loss kept out behind that
// protocol error left the host drawing and closing on the dead connection.
void NoteDisplayFault(DisplayFault fault)
{
    if (fault == DisplayFault::Lost)
    {
        gFault = DisplayFault::Lost;
        return;
    }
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
