// The display connection lost (the X server gone, the game's connection
// closed by another client with xkill or a force-quit, a dropped remote
// session) or an X protocol error: Xlib would end the process at once, and
// every unlock since the last return to the title would be lost. The
// handlers set here only note it; the window host then stops the game as on
// SIGTERM, and the game writes its global save on the way out. A lost
// Wayland connection reaches the host as SDL_QUIT and needs nothing here.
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

// Whether SDL's video driver is one that opens no window anyone can see
// (offscreen, dummy): SDL falls back on them when it finds no display.
bool IsUnseenVideoDriver(const char* driver);

} // namespace GHost
