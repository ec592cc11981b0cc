// The endings a host can catch turned into a request to stop: a closed
// terminal (SIGHUP), Ctrl-C and Ctrl-\ (SIGINT, SIGQUIT), kill and the end
// of a session (SIGTERM), a CPU limit (SIGXCPU), a power failure notice and
// the user signals; and every other signal whose default would end the
// process where nothing in it handles that signal already: the timers'
// alarms (SIGALRM, SIGVTALRM, SIGPROF), SIGIO, SIGSTKFLT and the real-time
// signals. The host then stops running as when its window closes, the game
// leaves its loops and writes its global save on the way out.
// A stop signal that is ignored when the handlers are installed (a game
// started under nohup, or in the background by a shell) stays ignored.
// A write to a closed pipe (SIGPIPE) or past the file size limit (SIGXFSZ)
// fails as a write rather than ending the process.
// The faults of the program itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGTRAP, SIGSYS, SIGABRT) are left alone: after one the game's state
// cannot be trusted to be written, and a handler that returns would only
// run into the fault again.
#pragma once

namespace GHost
{

class StopSignals
{
public:
    // Installs the handlers (forgetting any signal caught before); the
    // handlers that were in place come back when the object goes. Where the
    // handlers are in place already (a program holds them for its whole
    // run), the object joins them: it forgets nothing and puts nothing back.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The first signal caught since the handlers were installed, or 0.
    static int Caught();
    // A descriptor that becomes readable when the first signal is caught
    // and stays so (a wait in poll(2) wakes at once), or -1 while no
    // handlers are installed.
    static int WakeUpDescriptor();

    // A program's handlers from here until the process ends. They used to
    // go with the window host: a second signal on the game's way out (a
    // closed terminal after a kill) then ended the process by its default,
    // status 129, whatever the first had asked for.
    static void HoldUntilExit();
};

} // namespace GHost
