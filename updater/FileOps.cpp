#include "updater/FileOps.h"

#include <cerrno>
#include <dirent.h>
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

int PosixFileOps::CreateTemporary(int at, std::string& name, int& file)
{
    const std::string prefix = kTemporaryPrefix + std::to_string(getpid()) + "-";
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt)
    {
        name = prefix + std::to_string(_temporaryCount++);
        file = openat(at, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file >= 0)
            return 0;
        if (errno != EEXIST)
            return LastError();
    }
    return EEXIST;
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
