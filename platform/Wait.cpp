/*
 * Waits on descriptors with poll for readable input, and retries when a signal interrupts the
 * call.
 */
#include "platform/Wait.h"

#include <cerrno>
#include <poll.h>
#include <vector>

namespace tav
{

int WaitAny(const WaitHandle* handles, std::size_t count, int timeoutMs)
{
    if (!handles || count == 0)
        return kWaitTimeout;
    std::vector<pollfd> fds(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        fds[i].fd = handles[i];
        fds[i].events = POLLIN;
        fds[i].revents = 0;
    }
    int ready = 0;
    do
    {
        ready = poll(fds.data(), static_cast<nfds_t>(count), timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0)
        return kWaitFailed;
    if (ready == 0)
        return kWaitTimeout;
    // Scans in index order, so an error on an earlier handle wins over a later readable one, and a
    // handle that is both readable and hung up still counts as readable.
    for (std::size_t i = 0; i < count; ++i)
    {
        if (fds[i].revents & POLLIN)
            return static_cast<int>(i);
        if (fds[i].revents & (POLLERR | POLLHUP | POLLNVAL))
            return kWaitFailed;
    }
    return kWaitTimeout;
}

} // namespace tav
