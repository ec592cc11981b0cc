#include "host/common/AtomicFile.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace GHost
{

namespace
{

std::string ParentOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, const unsigned char* bytes, std::size_t size)
{
    while (size > 0)
    {
        ssize_t written = ::write(fd, bytes, size);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

AtomicWriteResult Fail(WriteStep step, int error)
{
    AtomicWriteResult result;
    result.failedAt = step;
    result.error = error;
    return result;
}

} // namespace

namespace
{
bool IsStaleTemporary(const std::string& path);
} // namespace

AtomicWriteResult WriteFileAtomic(const std::string& path, const void* bytes, std::size_t size, WriteStep failStep)
{
    RemoveStaleTemporariesOf(path);
    std::string pattern = path + ".tmp.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = failStep == WriteStep::Create ? -1 : ::mkstemp(name.data());
    if (fd < 0)
        return Fail(WriteStep::Create, failStep == WriteStep::Create ? EACCES : errno);
    // The lock tells another write's clean-up that this temporary is alive
    // (see RemoveStaleTemporariesOf); it goes with the last close.
    ::flock(fd, LOCK_EX | LOCK_NB);
    ::fchmod(fd, 0644);

    auto abandon = [&](WriteStep step, int error)
    {
        ::close(fd);
        ::unlink(name.data());
        return Fail(step, error);
    };
    if (failStep == WriteStep::Write || !WriteAll(fd, static_cast<const unsigned char*>(bytes), size))
        return abandon(WriteStep::Write, failStep == WriteStep::Write ? ENOSPC : errno);
    if (failStep == WriteStep::Sync || ::fsync(fd) != 0)
        return abandon(WriteStep::Sync, failStep == WriteStep::Sync ? EIO : errno);
    if (::close(fd) != 0)
    {
        int error = errno;
        ::unlink(name.data());
        return Fail(WriteStep::Sync, error);
    }
    if (failStep == WriteStep::Rename || ::rename(name.data(), path.c_str()) != 0)
    {
        int error = failStep == WriteStep::Rename ? EXDEV : errno;
        ::unlink(name.data());
        return Fail(WriteStep::Rename, error);
    }

    // The new name must survive a crash too: flush the folder that holds it.
    // The file is in place already, so a failure here is reported but the
    // old contents are gone either way.
    int folder = failStep == WriteStep::SyncFolder ? -1 : ::open(ParentOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return Fail(WriteStep::SyncFolder, failStep == WriteStep::SyncFolder ? EIO : errno);
    int synced = ::fsync(folder);
    int error = errno;
    ::close(folder);
    if (synced != 0 && error != EINVAL)
        return Fail(WriteStep::SyncFolder, error);

    AtomicWriteResult result;
    result.ok = true;
    return result;
}

bool IsWriteTemporaryName(const std::string& fileName)
{
    constexpr std::size_t kMark = 5; // ".tmp."
    constexpr std::size_t kUnique = 6; // what mkstemp fills in
    if (fileName.size() <= kMark + kUnique)
        return false;
    const std::size_t mark = fileName.size() - kMark - kUnique;
    if (fileName.compare(mark, kMark, ".tmp.") != 0)
        return false;
    for (std::size_t i = mark + kMark; i < fileName.size(); ++i)
    {
        if (!std::isalnum(static_cast<unsigned char>(fileName[i])))
            return false;
    }
    return true;
}

namespace
{

// A temporary is stale when no write holds its lock and it has not been
// touched for a while: a write locks its temporary right after making it,
// so the age covers the moment in between.
constexpr std::time_t kStaleAge = 60;

bool IsStaleTemporary(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    bool stale = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::time(nullptr) - info.st_mtime >= kStaleAge
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return stale;
}

} // namespace

int RemoveStaleTemporariesOf(const std::string& path)
{
    namespace fs = std::filesystem;
    const std::string folder = ParentOf(path);
    const std::size_t slash = path.find_last_of('/');
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp.";
    std::error_code error;
    int removed = 0;
    for (fs::directory_iterator walk(folder, error), end; !error && walk != end; walk.increment(error))
    {
        // Only this file's own temporaries: "<name>.tmp." and what mkstemp
        // fills in, nothing else of the folder and nothing below it.
        const std::string name = walk->path().filename().string();
        std::error_code ignored;
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0
            && IsWriteTemporaryName(name) && walk->is_regular_file(ignored) && !walk->is_symlink(ignored)
            && IsStaleTemporary(walk->path().string()) && fs::remove(walk->path(), ignored))
            ++removed;
    }
    return removed;
}

bool MakeParentFolders(const std::string& path)
{
    std::size_t pos = 0;
    while ((pos = path.find('/', pos + 1)) != std::string::npos)
    {
        std::string folder = path.substr(0, pos);
        if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& out, std::size_t maxSize)
{
    out.clear();
    // Not blocking: a FIFO of that name would otherwise hold the open until
    // someone writes into it; it is refused below as not a regular file.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > maxSize)
    {
        ::close(fd);
        return false;
    }
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < out.size())
    {
        ssize_t got = ::read(fd, out.data() + done, out.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    out.resize(done);
    return true;
}

} // namespace GHost
