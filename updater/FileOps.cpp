#include "updater/FileOps.h"

#include <cerrno>
#include <dirent.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Updater
{

namespace
{

constexpr int kTemporaryAttempts = 1000;

FileStatus ToStatus(const struct stat& info)
{
    FileStatus status;
    if (S_ISREG(info.st_mode))
        status.kind = FileKind::Regular;
    else if (S_ISDIR(info.st_mode))
        status.kind = FileKind::Folder;
    else if (S_ISLNK(info.st_mode))
        status.kind = FileKind::Link;
    else
        status.kind = FileKind::Other;
    status.mode = static_cast<uint32_t>(info.st_mode & 07777);
    status.size = info.st_size > 0 ? static_cast<uint64_t>(info.st_size) : 0;
    status.device = static_cast<uint64_t>(info.st_dev);
    status.inode = static_cast<uint64_t>(info.st_ino);
    status.accessTime = info.st_atim;
    status.modifyTime = info.st_mtim;
    return status;
}

int LastError()
{
    return errno != 0 ? errno : EIO;
}

// The entry of an open file under /proc, through which a file without a name can be given one.
std::string ProcessLink(int file)
{
    return "/proc/self/fd/" + std::to_string(file);
}

// True when the name in the folder still leads to the open file.
bool NamesFile(int at, const std::string& name, int file)
{
    struct stat opened
    {
    };
    struct stat named
    {
    };
    return fstat(file, &opened) == 0 && fstatat(at, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Locks a temporary file just created under its name, so other updates keep it. False when another
// update's clean-up locked it first (and is removing it). A file system without locks cannot lock it for
// the clean-up either, so the file is kept without one.
bool HoldAsLive(int at, const std::string& name, int file)
{
    if (flock(file, LOCK_EX | LOCK_NB) != 0)
        return errno != EWOULDBLOCK;
    return NamesFile(at, name, file);
}

} // namespace

int PosixFileOps::OpenFolder(int at, const std::string& name, bool followLink, int& folder)
{
    int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    if (!followLink)
        flags |= O_NOFOLLOW;
    folder = openat(at, name.c_str(), flags);
    return folder >= 0 ? 0 : LastError();
}

int PosixFileOps::ListFolder(int folder, std::vector<std::string>& names)
{
    names.clear();
    // The listing gets its own handle: closing the listing must not close the caller's folder.
    int copy = dup(folder);
    if (copy < 0)
        return LastError();
    DIR* listing = fdopendir(copy);
    if (!listing)
    {
        int error = LastError();
        close(copy);
        return error;
    }
    rewinddir(listing);
    int error = 0;
    for (;;)
    {
        errno = 0;
        const dirent* entry = readdir(listing);
        if (!entry)
        {
            error = errno;
            break;
        }
        names.emplace_back(entry->d_name);
    }
    closedir(listing);
    return error;
}

int PosixFileOps::Status(int at, const std::string& name, FileStatus& status)
{
    struct stat info
    {
    };
    if (fstatat(at, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return LastError();
    status = ToStatus(info);
    return 0;
}

int PosixFileOps::MakeFolder(int at, const std::string& name)
{
    return mkdirat(at, name.c_str(), 0777) == 0 ? 0 : LastError();
}

int PosixFileOps::OpenForRead(int at, const std::string& name, int& file)
{
    // Non-blocking, so a name that turned into a pipe since it was listed cannot hang the copy.
    file = openat(at, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    return file >= 0 ? 0 : LastError();
}

int PosixFileOps::StatusOf(int file, FileStatus& status)
{
    struct stat info
    {
    };
    if (fstat(file, &info) != 0)
        return LastError();
    status = ToStatus(info);
    return 0;
}

std::string PosixFileOps::NextTemporaryName()
{
    return kTemporaryPrefix + std::to_string(getpid()) + "-" + std::to_string(_temporaryCount++);
}

int PosixFileOps::CreateTemporary(int at, std::string& name, int& file)
{
    name.clear();
    file = openat(at, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (file >= 0)
    {
        // The file is named later through its entry under /proc; without one it must be named at once.
        struct stat info
        {
        };
        if (fstatat(AT_FDCWD, ProcessLink(file).c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        {
            // No one else can reach the file yet, so the lock is had at once.
            flock(file, LOCK_EX);
            return 0;
        }
        close(file);
    }
    return CreateNamedTemporary(at, name, file);
}

int PosixFileOps::CreateNamedTemporary(int at, std::string& name, int& file)
{
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt)
    {
        name = NextTemporaryName();
        file = openat(at, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file < 0)
        {
            if (errno != EEXIST)
                return LastError();
            continue;
        }
        if (HoldAsLive(at, name, file))
            return 0;
        // Another update's clean-up took the file between its creation and the lock: it is going.
        close(file);
    }
    name.clear();
    file = -1;
    return EEXIST;
}

int PosixFileOps::LinkTemporary(int at, int file, std::string& name)
{
    const std::string link = ProcessLink(file);
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt)
    {
        name = NextTemporaryName();
        if (linkat(AT_FDCWD, link.c_str(), at, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != EEXIST)
        {
            name.clear();
            return LastError();
        }
    }
    name.clear();
    return EEXIST;
}

int PosixFileOps::RemoveStaleTemporary(int at, const std::string& name)
{
    int file = openat(at, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return LastError();
    int error = 0;
    struct stat info
    {
    };
    if (fstat(file, &info) != 0)
        error = LastError();
    else if (!S_ISREG(info.st_mode))
        error = EINVAL;
    else if (flock(file, LOCK_EX | LOCK_NB) != 0)
        error = LastError(); // held by a running update
    else if (!NamesFile(at, name, file))
        error = EBUSY; // renamed or replaced meanwhile: not the file that was judged stale
    else if (unlinkat(at, name.c_str(), 0) != 0)
        error = LastError();
    close(file);
    return error;
}

int PosixFileOps::Read(int file, std::byte* buffer, size_t size, size_t& count)
{
    count = 0;
    for (;;)
    {
        ssize_t got = read(file, buffer, size);
        if (got >= 0)
        {
            count = static_cast<size_t>(got);
            return 0;
        }
        if (errno != EINTR)
            return LastError();
    }
}

int PosixFileOps::Write(int file, const std::byte* data, size_t size, size_t& count)
{
    count = 0;
    for (;;)
    {
        ssize_t put = write(file, data, size);
        if (put >= 0)
        {
            count = static_cast<size_t>(put);
            return 0;
        }
        if (errno != EINTR)
            return LastError();
    }
}

int PosixFileOps::Flush(int file)
{
    return fsync(file) == 0 ? 0 : LastError();
}

int PosixFileOps::SetPermissions(int file, uint32_t mode)
{
    return fchmod(file, static_cast<mode_t>(mode)) == 0 ? 0 : LastError();
}

int PosixFileOps::SetTimes(int file, const timespec& accessTime, const timespec& modifyTime)
{
    const timespec times[2] = { accessTime, modifyTime };
    return futimens(file, times) == 0 ? 0 : LastError();
}

int PosixFileOps::Close(int handle)
{
    return close(handle) == 0 ? 0 : LastError();
}

int PosixFileOps::Replace(int at, const std::string& from, const std::string& to)
{
    return renameat(at, from.c_str(), at, to.c_str()) == 0 ? 0 : LastError();
}

int PosixFileOps::Remove(int at, const std::string& name)
{
    return unlinkat(at, name.c_str(), 0) == 0 ? 0 : LastError();
}

} // namespace Updater
