#include "host/common/SaveFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace GHost
{

namespace
{

// What the lock is taken on: the folder, or the lock file in a folder that
// may be written but not read.
int OpenLockTarget(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES)
        return fd;
    const std::string file = folder + "/" + kSaveFolderLockFile;
    return ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

} // namespace

SaveFolderLock::~SaveFolderLock()
{
    if (_fd >= 0)
        ::close(_fd);
}

SaveFolderLock::Outcome SaveFolderLock::Take(const std::string& folder)
{
    if (_fd >= 0)
        return Outcome::Taken;
    const int fd = OpenLockTarget(folder);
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

std::string SaveFolderUnlockedMessage(const std::string& folder)
{
    return "セーブフォルダをロックできませんでした。同じフォルダでゲームを二つ同時に起動しないでください。\n"
           "The save folder could not be locked; do not run a second copy of the game on it: "
        + folder;
}

} // namespace GHost
