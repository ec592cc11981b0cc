#include "host/common/StopSignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace GHost
{

namespace
{

constexpr std::array kStopSignals = { SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGXCPU, SIGPWR };
constexpr std::array kIgnoredSignals = { SIGPIPE, SIGXFSZ };
// Nobody in the game sends these; a library or a tool that uses one has its
// handler in place already and keeps it.
constexpr std::array kUnaskedSignals = { SIGALRM, SIGVTALRM, SIGPROF, SIGIO, SIGSTKFLT };

volatile std::sig_atomic_t gCaught = 0;
// The pipe the first caught signal writes a byte to: [0] read, [1] write.
std::array<int, 2> gWakeUp { -1, -1 };
// The objects that hold the handlers; the first installs them, the last
// puts the old ones back.
int gHolders = 0;

struct Previous
{
    bool installed = false;
    struct sigaction action
    {
    };
};
std::array<Previous, NSIG> gPrevious {};

void OnStopSignal(int signal)
{
    if (gCaught != 0)
        return;
    gCaught = signal;
    const int saved = errno;
    const ssize_t written = gWakeUp[1] >= 0 ? ::write(gWakeUp[1], "", 1) : 0;
    static_cast<void>(written); // a full pipe is readable already
    errno = saved;
}

void CloseWakeUp()
{
    for (int& end : gWakeUp)
    {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

bool HasAction(int signal, void (*handler)(int))
{
    struct sigaction current
    {
    };
    return ::sigaction(signal, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0
        && current.sa_handler == handler;
}

void Install(int signal, void (*handler)(int))
{
    struct sigaction action
    {
    };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Reads and waits that a signal interrupts go on; the host sees the
    // request at its next frame.
    action.sa_flags = SA_RESTART;
    if (signal > 0 && signal < NSIG && ::sigaction(signal, &action, &gPrevious[signal].action) == 0)
        gPrevious[signal].installed = true;
}

void InstallWhereUnhandled(int signal)
{
    if (HasAction(signal, SIG_DFL))
        Install(signal, &OnStopSignal);
}

// A signal ignored when the game starts stays ignored, as a shell user
// expects: nohup ignores SIGHUP, a shell ignores SIGINT and SIGQUIT for a
// program it starts in the background.
void InstallWhereNotIgnored(int signal)
{
    if (!HasAction(signal, SIG_IGN))
        Install(signal, &OnStopSignal);
}

} // namespace

StopSignals::StopSignals()
{
    if (gHolders++ > 0)
        return;
    gCaught = 0;
    CloseWakeUp();
    if (::pipe2(gWakeUp.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        gWakeUp = { -1, -1 };
    for (int signal : kStopSignals)
        InstallWhereNotIgnored(signal);
    for (int signal : kIgnoredSignals)
        Install(signal, SIG_IGN);
    for (int signal : kUnaskedSignals)
        InstallWhereUnhandled(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        InstallWhereUnhandled(signal);
}

StopSignals::~StopSignals()
{
    if (--gHolders > 0)
        return;
    for (int signal = 1; signal < NSIG; ++signal)
    {
        if (!gPrevious[signal].installed)
            continue;
        ::sigaction(signal, &gPrevious[signal].action, nullptr);
        gPrevious[signal] = Previous {};
    }
    CloseWakeUp();
}

int StopSignals::Caught()
{
    return gCaught;
}

int StopSignals::WakeUpDescriptor()
{
    return gWakeUp[0];
}

void StopSignals::HoldUntilExit()
{
    // Never destroyed: nothing on the way out puts the defaults back.
    static const StopSignals* const held = new StopSignals;
    (void)held;
}

} // namespace GHost
