// Every signal whose default would end the process becomes a request to
// stop while the host's handlers are in place, so the game leaves its loops
// and writes its global save. Which signals end a process is asked of the
// system itself (a child raises each with its default action), not copied
// from a list that could miss one.
#include "host/common/StopSignals.h"

#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// The faults of the program itself, left to end it (see StopSignals.h), and
// the two that cannot be caught.
bool IsLeftAlone(int signal)
{
    for (int fault : { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT, SIGKILL, SIGSTOP })
    {
        if (signal == fault)
            return true;
    }
    return false;
}

// What happens to a child that raises the signal, with the host's handlers
// in place or with the default action: the signal that ended it, 0 when it
// stopped, or 1000 + the signal its handlers caught (1000 when none) when
// it lived on.
int RaiseInChild(int signal, bool withHandlers)
{
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::prctl(PR_SET_DUMPABLE, 0); // no core file for the signals that dump one
        sigset_t all;
        sigfillset(&all);
        ::sigprocmask(SIG_UNBLOCK, &all, nullptr);
        ::signal(signal, SIG_DFL);
        if (!withHandlers)
        {
            ::raise(signal);
            ::_exit(0);
        }
        GHost::StopSignals handlers;
        ::raise(signal);
        ::_exit(GHost::StopSignals::Caught() == signal ? 1 : GHost::StopSignals::Caught() == 0 ? 2 : 3);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, WUNTRACED) != child)
        return -1;
    if (WIFSTOPPED(status))
    {
        // Stopped, not ended (SIGTSTP, SIGTTIN, SIGTTOU).
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return 0;
    }
    if (WIFSIGNALED(status))
        return WTERMSIG(status);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return code == 1 ? 1000 + signal : code == 2 ? 1000 : -1;
}

std::string NameOf(int signal)
{
    if (signal >= SIGRTMIN && signal <= SIGRTMAX)
        return "SIGRTMIN+" + std::to_string(signal - SIGRTMIN);
    const char* name = sigabbrev_np(signal);
    return name ? std::string("SIG") + name : std::to_string(signal);
}

TEST(StopSignals, EverySignalThatWouldEndTheProcessIsCaughtAsAStopRequest)
{
    int ending = 0;
    for (int signal = 1; signal <= SIGRTMAX; ++signal)
    {
        if (IsLeftAlone(signal) || (signal > SIGSYS && signal < SIGRTMIN))
            continue;
        SCOPED_TRACE(NameOf(signal));
        if (RaiseInChild(signal, false) != signal)
            continue; // the default ignores it or stops the process (SIGCHLD, SIGWINCH, SIGTSTP, ...)
        ++ending;
        // A closed pipe or the file size limit make the write fail instead.
        const bool ignored = signal == SIGPIPE || signal == SIGXFSZ;
        EXPECT_EQ(RaiseInChild(signal, true), ignored ? 1000 : 1000 + signal);
    }
    // The standard signals that end a process, and the real-time ones.
    EXPECT_GE(ending, 15 + SIGRTMAX - SIGRTMIN + 1);
}

// A signal a library or a tool already handles (a profiler's SIGPROF) keeps
// its handler; the host's own are put back when its handlers go.
TEST(StopSignals, AHandlerAlreadyInPlaceIsKeptAndEveryHandlerComesBack)
{
    static volatile std::sig_atomic_t profiled = 0;
    struct sigaction profiler
    {
    };
    profiler.sa_handler = [](int) { profiled = 1; };
    sigemptyset(&profiler.sa_mask);
    struct sigaction before
    {
    };
    ASSERT_EQ(::sigaction(SIGPROF, &profiler, &before), 0);
    struct sigaction alarmBefore
    {
    };
    ASSERT_EQ(::sigaction(SIGALRM, nullptr, &alarmBefore), 0);
    {
        GHost::StopSignals handlers;
        ASSERT_EQ(::raise(SIGPROF), 0);
        EXPECT_EQ(profiled, 1);
        EXPECT_EQ(GHost::StopSignals::Caught(), 0);
        ASSERT_EQ(::raise(SIGALRM), 0);
        EXPECT_EQ(GHost::StopSignals::Caught(), SIGALRM);
    }
    struct sigaction after
    {
    };
    ASSERT_EQ(::sigaction(SIGALRM, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, alarmBefore.sa_handler);
    ASSERT_EQ(::sigaction(SIGPROF, &before, &after), 0);
    EXPECT_EQ(after.sa_handler, profiler.sa_handler);
}

// A game started under nohup (SIGHUP ignored) or in the background by a
// shell (SIGINT and SIGQUIT ignored) used to stop on them all the same: a
// signal ignored when the handlers are installed stays ignored.
TEST(StopSignals, ASignalIgnoredAtTheStartStaysIgnored)
{
    for (int signal : { SIGHUP, SIGINT, SIGQUIT, SIGTERM })
    {
        SCOPED_TRACE(NameOf(signal));
        struct sigaction ignore
        {
        };
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        struct sigaction original
        {
        };
        ASSERT_EQ(::sigaction(signal, &ignore, &original), 0);
        {
            GHost::StopSignals handlers;
            ASSERT_EQ(::raise(signal), 0);
            EXPECT_EQ(GHost::StopSignals::Caught(), 0);
        }
        struct sigaction after
        {
        };
        ASSERT_EQ(::sigaction(signal, &original, &after), 0);
        EXPECT_EQ(after.sa_handler, SIG_IGN);
    }
}

// A message box waits in poll(2) for the player: a stop signal must end
// that wait at once, also when another thread of the game (its sound's)
// runs the handler and the waiting thread sees no interrupted call.
TEST(StopSignals, TheWakeUpDescriptorWakesAWaitOnAnotherThread)
{
    sigset_t usr1;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    sigset_t before;
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &usr1, &before), 0); // the handler runs on the other thread
    {
        GHost::StopSignals handlers;
        const int wakeUp = GHost::StopSignals::WakeUpDescriptor();
        ASSERT_GE(wakeUp, 0);
        pollfd wait { wakeUp, POLLIN, 0 };
        EXPECT_EQ(::poll(&wait, 1, 0), 0) << "readable before any signal";
        std::thread other(
            []
            {
                sigset_t unblocked;
                sigemptyset(&unblocked);
                sigaddset(&unblocked, SIGUSR1);
                ::pthread_sigmask(SIG_UNBLOCK, &unblocked, nullptr);
                ::raise(SIGUSR1); // to this thread
            });
        EXPECT_EQ(::poll(&wait, 1, 10000), 1) << "the wait did not wake";
        other.join();
        EXPECT_EQ(GHost::StopSignals::Caught(), SIGUSR1);
        EXPECT_EQ(::poll(&wait, 1, 0), 1) << "the descriptor stays readable";
    }
    EXPECT_EQ(GHost::StopSignals::WakeUpDescriptor(), -1);
    ASSERT_EQ(::pthread_sigmask(SIG_SETMASK, &before, nullptr), 0);
}

// The program holds the handlers for its whole run; the window host made
// inside it joins them. The host's going used to put the defaults back while
// the game was still on its way out (a second signal then ended it), and a
// host made after a signal forgot it.
TEST(StopSignals, AnObjectMadeWhileTheyAreHeldJoinsTheHandlers)
{
    struct sigaction original
    {
    };
    ASSERT_EQ(::sigaction(SIGHUP, nullptr, &original), 0);
    {
        GHost::StopSignals program;
        struct sigaction held
        {
        };
        ASSERT_EQ(::sigaction(SIGHUP, nullptr, &held), 0);
        ASSERT_EQ(::raise(SIGTERM), 0);
        {
            GHost::StopSignals host;
            EXPECT_EQ(GHost::StopSignals::Caught(), SIGTERM) << "the joining object forgot the signal";
        }
        struct sigaction after
        {
        };
        ASSERT_EQ(::sigaction(SIGHUP, nullptr, &after), 0);
        EXPECT_EQ(after.sa_handler, held.sa_handler) << "the joining object put the old handler back";
        ASSERT_EQ(::raise(SIGHUP), 0); // caught, the first signal stays
        EXPECT_EQ(GHost::StopSignals::Caught(), SIGTERM);
    }
    struct sigaction after
    {
    };
    ASSERT_EQ(::sigaction(SIGHUP, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, original.sa_handler);
}

} // namespace
