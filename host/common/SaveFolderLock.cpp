#include "host/common/SaveFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace GHost
{

SaveFolderLock::~SaveFolderLock()
{
    if (_fd >= 0)
        ::close(_fd);
}

SaveFolderLock::Outcome SaveFolderLock::Take(const std::string& folder)
{
    if (_fd >= 0)
        return Outcome::Taken;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Outcome::Unlocked;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        if (errno == EINTR)
            continue;
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Outcome::Held : Outcome::Unlocked;
    }
    _fd = fd;
    return Outcome::Taken;
}

std::string SaveFolderBusyMessage(const std::string& folder)
{
    return "このセーブフォルダではすでにゲームが起動しています。先に起動したゲームを終了してから起動してください。\n"
           "The game is already running on this save folder: "
        + folder;
}

} // namespace GHost
