#include "host/common/StopSignals.h"

#include <array>
#include <csignal>

namespace GHost
{

namespace
{

constexpr std::array kStopSignals = { SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGXCPU, SIGPWR };
constexpr std::array kIgnoredSignals = { SIGPIPE, SIGXFSZ };
constexpr std::size_t kHandled = kStopSignals.size() + kIgnoredSignals.size();

volatile std::sig_atomic_t gCaught = 0;
std::array<struct sigaction, kHandled> gPrevious {};

void OnStopSignal(int signal)
{
    if (gCaught == 0)
        gCaught = signal;
}

template <std::size_t N> void Install(const std::array<int, N>& signals, void (*handler)(int), std::size_t& slot)
{
    struct sigaction action
    {
    };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Reads and waits that a signal interrupts go on; the host sees the
    // request at its next frame.
    action.sa_flags = SA_RESTART;
    for (int signal : signals)
        ::sigaction(signal, &action, &gPrevious[slot++]);
}

template <std::size_t N> void Restore(const std::array<int, N>& signals, std::size_t& slot)
{
    for (int signal : signals)
        ::sigaction(signal, &gPrevious[slot++], nullptr);
}

} // namespace

StopSignals::StopSignals()
{
    gCaught = 0;
    std::size_t slot = 0;
    Install(kStopSignals, &OnStopSignal, slot);
    Install(kIgnoredSignals, SIG_IGN, slot);
}

StopSignals::~StopSignals()
{
    std::size_t slot = 0;
    Restore(kStopSignals, slot);
    Restore(kIgnoredSignals, slot);
}

int StopSignals::Caught()
{
    return gCaught;
}

} // namespace GHost
