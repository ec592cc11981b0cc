// The display connection lost (the X server gone, the game's connection
// closed by another client with xkill or a force-quit, a dropped remote
// session) or an X protocol error: Xlib would end the process at once, and
// every unlock since the last return to the title would be lost. The
// handlers set here note it; the window host then stops the game as on
// SIGTERM, and the game writes its global save on the way out. A lost
// Wayland connection reaches the host as SDL_QUIT and needs nothing here.
//
// Xlib finds a lost connection in the middle of a request, often deep in
// one SDL call that goes on making more (a renderer's creation makes
// dozens). Once Xlib has given the connection up, its next request writes
// through a null pointer or waits for good for an answer. So every host call
// that may talk to the X server runs inside TalkToDisplay: a loss found
// during it does not return into Xlib but leaves the whole SDL call (the
// handler throws; every library between here and Xlib has unwind tables),
// and no later call reaches the server at all. What that call left half
// done (Xlib's display lock, SDL's state of the window) is never touched
// again: after a loss the host makes no X call and skips SDL_Quit; the
// process's end after a loss is watched (ShutdownWatchdog.h). A library
// that talks to the server without Xlib (Mesa's GLX over XCB, while SDL
// makes the renderer) may instead fail on the dead connection with a fault:
// inside a guarded call, with the server's end of the game's connection
// gone, that ends the process with the status of a lost display.
#pragma once

struct SDL_Window;

namespace GHost
{

enum class DisplayFault
{
    Intact,
    Lost,
    ProtocolError
};

// Sets the process's X error and IO error handlers (Xlib's own print and
// end the process): called before SDL starts its video, so SDL takes them
// for the handlers it passes errors on to and puts back when its video
// stops. Nothing where Xlib is not there.
void WatchDisplayErrors();
// Sets the handlers on the X connection of the window (the handler Xlib
// calls after a lost connection in place of ending the process is one of
// each connection); nothing without X.
void WatchDisplayConnection(SDL_Window* window);
DisplayFault CurrentDisplayFault();
// The first fault is kept, except that a lost connection is always noted.
void NoteDisplayFault(DisplayFault fault);
void ForgetDisplayFault();

// The guard TalkToDisplay keeps while its call runs: the handler leaves a
// call only on the thread and in the process that entered it (SDL draws its
// own simple message box in a child it forks, which must not come back into
// the game's code).
class DisplayCallScope
{
public:
    DisplayCallScope();
    ~DisplayCallScope();
    DisplayCallScope(const DisplayCallScope&) = delete;
    DisplayCallScope& operator=(const DisplayCallScope&) = delete;
};

// What the handler throws to leave a call that found the connection lost.
struct DisplayLostInCall
{
};

// Runs a call that may talk to the X server: not at all once the display is
// lost, and left where Xlib finds the connection lost. True when the call
// ran to its end. Whatever the call holds is given back by its destructors
// as it is left; it must not catch everything (catch (...)) on the way.
template <typename Call> bool TalkToDisplay(Call&& call)
{
    if (CurrentDisplayFault() == DisplayFault::Lost)
        return false;
    try
    {
        DisplayCallScope scope;
        call();
        return true;
    }
    catch (const DisplayLostInCall&)
    {
        return false;
    }
}

// Whether SDL's video driver is one that opens no window anyone can see
// (offscreen, dummy): SDL falls back on them when it finds no display.
bool IsUnseenVideoDriver(const char* driver);

// A function of the Xlib that SDL loads (the program does not link Xlib),
// or null where there is no Xlib.
void* XlibSymbol(const char* name);
template <typename Function> Function XlibFunction(const char* name)
{
    return reinterpret_cast<Function>(XlibSymbol(name));
}

} // namespace GHost
