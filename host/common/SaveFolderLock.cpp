#include "host/common/SaveFolderLock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace GHost
{

namespace
{

using FileId = std::pair<unsigned long long, unsigned long long>; // device, inode

// The lock files this process holds. A record lock is the process's: a
// second take on the same file would be granted (and its close would let
// go of the first), so the second one answers Held from here without
// opening the file. Guarded by HeldMutex.
std::vector<FileId>& HeldFiles()
{
    static auto* held = new std::vector<FileId>;
    return *held;
}

std::mutex& HeldMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

FileId IdOf(const struct stat& info)
{
    return { static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino) };
}

bool HeldHere(const FileId& id)
{
    const std::vector<FileId>& held = HeldFiles();
    return std::find(held.begin(), held.end(), id) != held.end();
}

// Whether the lock file at the path is one this process holds already.
bool HeldHere(const std::string& file)
{
    struct stat info;
    return ::lstat(file.c_str(), &info) == 0 && HeldHere(IdOf(info));
}

// The lock file, opened for writing, as a write lock needs: the file is
// made 0600 and belongs to the player, who may write it whatever the
// folder's mode (a folder the player may only search or write still opens
// it once it is there). Not followed when it is a link; a FIFO in its place
// does not hold the start up.
int OpenLockFile(const std::string& file)
{
    return ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
}

// Whether a file (not a link, not a folder) stands at the path: the
// folder could be searched, so a refused open was the file's own doing.
bool IsRegularFile(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A write lock on the whole file, without waiting: 0, or the errno.
int LockWholeFile(int fd)
{
    struct flock whole
    {
    };
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    whole.l_start = 0;
    whole.l_len = 0;
    while (::fcntl(fd, F_SETLK, &whole) != 0)
    {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

} // namespace

SaveFolderLock::~SaveFolderLock()
{
    if (_fd < 0)
        return;
    std::lock_guard<std::mutex> guard(HeldMutex());
    std::vector<FileId>& held = HeldFiles();
    held.erase(std::remove(held.begin(), held.end(), FileId { _device, _inode }), held.end());
    ::close(_fd);
}

SaveFolderLock::Outcome SaveFolderLock::Take(const std::string& folder)
{
    if (_fd >= 0)
        return Outcome::Taken;
    _reason.clear();
    _fileRefused = false;
    const std::string file = folder + "/" + kSaveFolderLockFile;
    std::lock_guard<std::mutex> guard(HeldMutex());
    if (HeldHere(file))
        return Outcome::Held;
    const int fd = OpenLockFile(file);
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0)
    {
        const int error = errno;
        _reason = std::strerror(error);
        _fileRefused = fd < 0 && (error == EACCES || error == EPERM) && IsRegularFile(file);
        if (fd >= 0)
            ::close(fd);
        return Outcome::Refused;
    }
    // What stands at the path changed between the look and the open into a
    // file this process holds: closing this descriptor would let go of it.
    if (HeldHere(IdOf(info)))
    {
        ::close(fd);
        return Outcome::Held;
    }
    if (const int error = LockWholeFile(fd); error != 0)
    {
        const bool held = error == EACCES || error == EAGAIN;
        if (!held)
            _reason = std::strerror(error);
        ::close(fd);
        return held ? Outcome::Held : Outcome::Refused;
    }
    _fd = fd;
    std::tie(_device, _inode) = IdOf(info);
    HeldFiles().push_back(IdOf(info));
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

std::string LockFileRefusedMessage(const std::string& folder, const std::string& reason)
{
    const std::string file = folder + "/" + kSaveFolderLockFile;
    return std::string("セーブフォルダのロックファイル（") + kSaveFolderLockFile
        + "）に書き込みができないため、ゲームを起動できません。"
          "このファイルを書き込みができるようにしてから（例: chmod u+w "
        + file
        + "）、もう一度起動してください。\n"
          "The game cannot lock its save folder and does not start: you may not write its lock file "
        + kSaveFolderLockFile + "; make it writable for you (chmod u+w " + file + ") and start the game again: " + file
        + " (" + reason + ")";
}

std::string SaveFolderLock::RefusedMessage(const std::string& folder) const
{
    return _fileRefused ? LockFileRefusedMessage(folder, _reason) : SaveFolderRefusedMessage(folder, _reason);
}

} // namespace GHost
