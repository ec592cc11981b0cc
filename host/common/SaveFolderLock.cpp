#include "host/common/SaveFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace GHost
{

namespace
{

// The lock file: opened for reading, which its owner may do whatever the
// folder's mode, so a folder that can only be searched still locks once
// the file is there. Not followed when it is a link; a FIFO in its place
// does not hold the start up.
int OpenLockFile(const std::string& folder)
{
    const std::string file = folder + "/" + kSaveFolderLockFile;
    return ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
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
    _reason.clear();
    const int fd = OpenLockFile(folder);
    if (fd < 0)
    {
        _reason = std::strerror(errno);
        return Outcome::Refused;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        if (errno == EINTR)
            continue;
        const bool held = errno == EWOULDBLOCK;
        if (!held)
            _reason = std::strerror(errno);
        ::close(fd);
        return held ? Outcome::Held : Outcome::Refused;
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

std::string SaveFolderRefusedMessage(const std::string& folder, const std::string& reason)
{
    return "セーブフォルダをロックできないため、ゲームを起動できません。"
           "セーブフォルダがあり、書き込みができることを確かめてください。\n"
           "The game cannot lock its save folder and does not start; check that the folder is there and that "
           "you may write in it: "
        + folder + " (" + reason + ")";
}

} // namespace GHost
