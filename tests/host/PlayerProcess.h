// A process of the player's beside the test: folder modes count for it as
// they do for a player, also when the tests run as root (CI's containers).
#pragma once

#include <csignal>
#include <functional>
#include <linux/capability.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace PlayerProcess
{

// Gives up the two capabilities that let root read and search any folder.
inline void ActAsPlayer()
{
    if (::geteuid() != 0)
        return;
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    for (unsigned capability : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH })
    {
        data[capability / 32].effective &= ~(1u << (capability % 32));
        data[capability / 32].permitted &= ~(1u << (capability % 32));
    }
    ::syscall(SYS_capset, &header, data);
}

struct Child
{
    pid_t pid = -1;
    std::string told; // what the work answered
};

// Runs the work in a child process that acts as the player and tells the
// work's answer. With holdOn the child then stays (keeping whatever the
// work took) until End kills it; else it ends at once.
inline Child Start(const std::function<std::string()>& work, bool holdOn)
{
    Child child;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return child;
    child.pid = ::fork();
    if (child.pid == 0)
    {
        ::close(pipeEnds[0]);
        ActAsPlayer();
        const std::string answer = work();
        for (std::size_t at = 0; at < answer.size();)
        {
            const ssize_t wrote = ::write(pipeEnds[1], answer.data() + at, answer.size() - at);
            if (wrote <= 0)
                ::_exit(1);
            at += static_cast<std::size_t>(wrote);
        }
        ::close(pipeEnds[1]);
        if (holdOn)
            ::pause(); // until killed
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    char buffer[4096];
    ssize_t got = 0;
    while (child.pid > 0 && (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        child.told.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    return child;
}

// Kills the child (a holding child lets go of nothing itself: the system
// does) and waits for it.
inline void End(Child& child)
{
    if (child.pid <= 0)
        return;
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    child.pid = -1;
}

} // namespace PlayerProcess
