#include "host/window/ShutdownWatchdog.h"

#include "platform/LogFile.h"
#include "platform/Utf16.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <mutex>
#include <pthread.h>
#include <unistd.h>

namespace GHost
{

namespace
{

std::atomic<int> gStatus { 0 };
std::once_flag gArmed;

timespec DeadlineAfter(std::chrono::milliseconds bound)
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nanoseconds = now.tv_nsec + (bound.count() % 1000) * 1000000LL;
    timespec deadline {};
    deadline.tv_sec = now.tv_sec + static_cast<time_t>(bound.count() / 1000 + nanoseconds / 1000000000LL);
    deadline.tv_nsec = static_cast<long>(nanoseconds % 1000000000LL);
    return deadline;
}

struct Watch
{
    timespec deadline;
    std::string note;
    std::string logPath;
    std::u16string logLine;
};

// Runs on a thread of its own with every signal blocked (the stop handlers
// belong to the game's thread); touches nothing the game's threads may hold.
void* EndAtDeadline(void* context)
{
    const Watch& watch = *static_cast<const Watch*>(context);
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &watch.deadline, nullptr) == EINTR)
    {
    }
    if (::write(STDERR_FILENO, watch.note.data(), watch.note.size()) < 0)
    {
    }
    if (!watch.logPath.empty())
        tav::AppendUtf16Le(watch.logPath.c_str(), watch.logLine.data(), watch.logLine.size());
    ::_exit(gStatus.load());
}

// The note in the log's own form: UTF-16LE lines ended by CR LF.
std::u16string LogLine(const std::string& note)
{
    std::u16string line;
    for (char16_t unit : tav::FromUtf8(note))
    {
        if (unit == u'\n')
            line += u'\r';
        line += unit;
    }
    return line;
}

} // namespace

void ArmShutdownWatchdog(int status, const std::string& logPath, std::chrono::milliseconds bound)
{
    gStatus = status;
    std::call_once(gArmed,
        [&]
        {
            const std::string note = "tavplay: the game had not closed " + std::to_string(bound.count())
                + " ms after its display was lost; it is ended\n";
            // Lives as long as the process: the thread reads it to the end.
            auto* watch = new Watch { DeadlineAfter(bound), note, logPath, LogLine(note) };
            sigset_t all;
            sigset_t previous;
            ::sigfillset(&all);
            ::pthread_sigmask(SIG_SETMASK, &all, &previous);
            pthread_t thread;
            if (::pthread_create(&thread, nullptr, &EndAtDeadline, watch) == 0)
                ::pthread_detach(thread);
            else
            {
                delete watch;
                const char failed[] = "tavplay: the close after the lost display cannot be watched\n";
                if (::write(STDERR_FILENO, failed, sizeof failed - 1) < 0)
                {
                }
            }
            ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        });
}

} // namespace GHost
