/*
 * Wraps a POSIX descriptor in File and resolves game data paths under a settable root without
 * regard to ASCII case. A relative path is tried exactly as spelled first. Only when that fails is
 * it walked component by component, each name matched against a cached, case-folded listing of its
 * folder that is read again when the folder's modification time changes. SetDataRoot,
 * ResolveDataPath, OpenDataFile and ClearPathCache share one mutex-guarded state, while File and
 * the directory helpers at the end work on native paths directly.
 */
#include "platform/FileIo.h"

#include "platform/Utf16.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace tav
{

File::~File()
{
    Close();
}

// The source is left at -1 so that only one object closes the descriptor.
File::File(File&& other) noexcept
    : _fd(other._fd)
{
    other._fd = -1;
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other)
    {
        Close();
        _fd = other._fd;
        other._fd = -1;
    }
    return *this;
}

bool File::OpenRead(const std::string& nativePath, std::uint64_t* size)
{
    // Any earlier descriptor is closed even when this open then fails, and each open is retried
    // while a signal interrupts it.
    Close();
    int fd;
    do
        fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat info;
    // Opening a directory read-only succeeds on POSIX, so it is refused here to make opening a
    // folder fail.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))
    {
        ::close(fd);
        return false;
    }
    if (size)
        *size = info.st_size < 0 ? 0 : static_cast<std::uint64_t>(info.st_size);
    _fd = fd;
    return true;
}

bool File::CreateWrite(const std::string& nativePath)
{
    Close();
    int fd;
    do
        fd = ::open(nativePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    _fd = fd;
    return true;
}

// Takes ownership of the descriptor, which Close or the destructor will close.
void File::Adopt(int descriptor)
{
    Close();
    _fd = descriptor;
}

void File::Close()
{
    if (_fd >= 0)
    {
        ::close(_fd);
        _fd = -1;
    }
}

bool File::Size(std::uint64_t& size) const
{
    struct stat info;
    if (_fd < 0 || ::fstat(_fd, &info) != 0 || info.st_size < 0)
        return false;
    size = static_cast<std::uint64_t>(info.st_size);
    return true;
}

bool File::ReadAt(void* buffer, std::size_t size, std::uint64_t offset) const
{
    if (_fd < 0 || (size && !buffer))
        return false;
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    while (size)
    {
        // The offset must fit a signed off_t. pread leaves the file position alone, and a return
        // of 0 (end of file) fails the whole read, so a short file never answers a partial buffer.
        if (offset > static_cast<std::uint64_t>(INT64_MAX))
            return false;
        ssize_t got = ::pread(_fd, bytes, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

bool File::WriteAt(const void* buffer, std::size_t size, std::uint64_t offset)
{
    if (_fd < 0 || (size && !buffer))
        return false;
    auto* bytes = static_cast<const std::uint8_t*>(buffer);
    while (size)
    {
        if (offset > static_cast<std::uint64_t>(INT64_MAX))
            return false;
        ssize_t put = ::pwrite(_fd, bytes, size, static_cast<off_t>(offset));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes += put;
        size -= static_cast<std::size_t>(put);
        offset += static_cast<std::uint64_t>(put);
    }
    return true;
}

bool File::Write(const void* buffer, std::size_t size)
{
    if (_fd < 0 || (size && !buffer))
        return false;
    auto* bytes = static_cast<const std::uint8_t*>(buffer);
    while (size)
    {
        // Unlike WriteAt, this writes at the descriptor's current position and advances it.
        ssize_t put = ::write(_fd, bytes, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

bool File::Truncate(std::uint64_t size)
{
    return _fd >= 0 && size <= static_cast<std::uint64_t>(INT64_MAX) && ::ftruncate(_fd, static_cast<off_t>(size)) == 0;
}

bool File::Sync()
{
    return _fd >= 0 && ::fsync(_fd) == 0;
}

namespace
{

// ASCII-only folding, the same rule as the package name map.
std::string FoldAscii(std::string_view text)
{
    // Only A-Z change; bytes of multibyte UTF-8 stay as they are, so accented names still differ
    // by case.
    std::string folded(text);
    for (char& c : folded)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

struct Listing
{
    // These hold the folder's modification time when its names were read; a different time forces
    // a new read.
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    std::int64_t readSeconds = 0; // the clock when the names were read
    // Folded name -> names on disk, sorted, so the choice among names that
    // differ only in case is stable.
    std::map<std::string, std::vector<std::string>> names;
};

// Listings are keyed by the folder path as it is built during a walk, and the mutex guards root
// and listings together.
struct PathState
{
    std::mutex lock;
    std::string root;
    std::map<std::string, Listing> listings;
};

PathState& State()
{
    static PathState state;
    return state;
}

bool ReadListing(const std::string& folder, Listing& listing)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    listing.names.clear();
    while (struct dirent* entry = ::readdir(dir))
    {
        std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        // For example, 'Data.PAK' and 'data.pak' share the key 'data.pak' and sort with 'Data.PAK'
        // first, since uppercase bytes are lower.
        listing.names[FoldAscii(name)].emplace_back(name);
    }
    ::closedir(dir);
    for (auto& [folded, names] : listing.names)
        std::sort(names.begin(), names.end());
    return true;
}

// The name on disk in folder that matches component without regard to
// case; empty when there is none. Caller holds the state's lock.
std::string MatchComponent(PathState& state, const std::string& folder, const std::string& component)
{
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return {};
    // This creates an empty listing, which the refresh below fills or the failure path erases.
    Listing& listing = state.listings[folder];
    bool fresh = false;
    auto refresh = [&]()
    {
        if (!ReadListing(folder, listing))
            return false;
        listing.seconds = info.st_mtim.tv_sec;
        listing.nanoseconds = info.st_mtim.tv_nsec;
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        listing.readSeconds = now.tv_sec;
        fresh = true;
        return true;
    };
    // An empty listing is always read again, so an empty folder costs a directory read on each
    // call.
    if (listing.names.empty() || listing.seconds != info.st_mtim.tv_sec || listing.nanoseconds != info.st_mtim.tv_nsec)
    {
        if (!refresh())
        {
            state.listings.erase(folder);
            return {};
        }
    }
    auto found = listing.names.find(FoldAscii(component));
    // A folder changed within one tick of the clock keeps its time: a miss
    // in a listing read earlier reads the folder again before it counts.
    // Not when the folder had been still for seconds before it was read: a
    // later change gives it a new time, which the check above sees. (The
    // game asks for many names that are missing on purpose; each cost a
    // new listing of its folder.)
    constexpr std::int64_t kStillSeconds = 2;
    // For example, a modification time of 100 read at clock 103 gives 3 > 2, so the folder counts
    // as still and a miss stands; read at 101, it gives 1, so a miss reads the folder once more.
    const bool stillWhenRead = listing.readSeconds - listing.seconds > kStillSeconds;
    if (found == listing.names.end() && !fresh && !stillWhenRead && refresh())
        found = listing.names.find(FoldAscii(component));
    if (found == listing.names.end())
        return {};
    // The exact spelling wins when it is there.
    for (const std::string& name : found->second)
    {
        if (name == component)
            return name;
    }
    // Without an exact match, the first of the sorted names is chosen, the same one every time.
    return found->second.front();
}

} // namespace

void SetDataRoot(std::u16string_view root)
{
    PathState& state = State();
    std::string native = ToUtf8(root);
    // Backslashes become slashes and trailing slashes are removed, keeping a lone '/': 'C:\game\'
    // becomes 'C:/game'. Cached listings are dropped along with the old root.
    std::replace(native.begin(), native.end(), '\\', '/');
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    std::lock_guard<std::mutex> guard(state.lock);
    state.root = native;
    state.listings.clear();
}

std::u16string GetDataRoot()
{
    PathState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return FromUtf8(state.root);
}

namespace
{

// The name with '/' separators; empty for an empty name.
std::string NativeName(std::u16string_view path)
{
    std::string native = ToUtf8(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

// The native name under base when it is relative. Caller holds the lock.
std::string ExactPath(const std::string& native, const std::string& base)
{
    // native must not be empty; each caller checks this before calling.
    return (native.front() != '/' && !base.empty()) ? base + "/" + native : native;
}

} // namespace

std::string ResolveDataPath(std::u16string_view path)
{
    std::string native = NativeName(path);
    if (native.empty())
        return native;
    PathState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    bool relative = native.front() != '/';
    std::string base = relative ? state.root : std::string();
    std::string exact = ExactPath(native, base);
    struct stat info;
    // Absolute paths, and relative paths that exist as spelled, are answered unchanged without
    // reading any listing.
    if (!relative || ::stat(exact.c_str(), &info) == 0)
        return exact;

    // Walk the components from the root, taking the name on disk for each.
    std::string folder = base.empty() ? std::string(".") : base;
    std::string resolved = base;
    std::size_t start = 0;
    // Empty, '.' and '..' components pass through as written, and a trailing slash yields a final
    // empty component.
    while (start <= native.size())
    {
        std::size_t end = native.find('/', start);
        if (end == std::string::npos)
            end = native.size();
        std::string component = native.substr(start, end - start);
        std::string name = component;
        if (!component.empty() && component != "." && component != "..")
        {
            name = MatchComponent(state, folder, component);
            // Any unmatched component answers the exact path, so the caller's open or stat fails
            // on the name as given.
            if (name.empty())
                return exact;
        }
        if (!resolved.empty())
            resolved += '/';
        resolved += name;
        folder = resolved.empty() ? std::string(".") : resolved;
        if (end == native.size())
            break;
        start = end + 1;
    }
    // For example, with root '/g', the path 'Save\SLOT1.dat' and 'save/slot1.dat' on disk:
    // '/g/Save/SLOT1.dat' fails stat, 'Save' matches 'save' in '/g', then 'SLOT1.dat' matches
    // 'slot1.dat', answering '/g/save/slot1.dat'.
    return resolved;
}

bool OpenDataFile(std::u16string_view path, File& file, std::uint64_t* size)
{
    std::string native = NativeName(path);
    if (native.empty())
        return false;
    std::string exact;
    {
        PathState& state = State();
        std::lock_guard<std::mutex> guard(state.lock);
        // The lock is released before ResolveDataPath is called, because that function takes the
        // same non-recursive std::mutex.
        exact = ExactPath(native, state.root);
    }
    if (file.OpenRead(exact, size))
        return true;
    // Missing (or refused) under its own spelling: resolved as before, which
    // answers the exact path again when there is nothing better to try.
    std::string resolved = ResolveDataPath(path);
    // A resolved path identical to the exact one is not opened a second time.
    return resolved != exact && file.OpenRead(resolved, size);
}

void ClearPathCache()
{
    PathState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.listings.clear();
}

bool PathExists(std::u16string_view path)
{
    if (path.empty())
        return false;
    struct stat info;
    // The path exists under any ASCII case spelling, through the same resolution that
    // ResolveDataPath uses.
    return ::stat(ResolveDataPath(path).c_str(), &info) == 0;
}

bool ListDirectory(const std::string& nativeFolder, std::vector<DirEntry>& entries)
{
    entries.clear();
    DIR* dir = ::opendir(nativeFolder.c_str());
    if (!dir)
        return false;
    while (struct dirent* entry = ::readdir(dir))
    {
        std::string name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        // Entries are native names under nativeFolder, with no data root or case folding; stat
        // follows symbolic links when marking directories.
        entries.push_back({ name, IsDirectory(nativeFolder + "/" + name) });
    }
    ::closedir(dir);
    // A byte-order sort, so listings come out the same regardless of readdir order.
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return true;
}

bool IsDirectory(const std::string& nativePath)
{
    struct stat info;
    return ::stat(nativePath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool MakeDirectories(const std::string& nativeFolder)
{
    if (nativeFolder.empty())
        return false;
    std::size_t position = 0;
    while (position != std::string::npos)
    {
        // Searching from position + 1 skips a leading '/', so '/a/b' tries '/a' then '/a/b';
        // prefixes that already exist are skipped.
        position = nativeFolder.find('/', position + 1);
        std::string part = nativeFolder.substr(0, position);
        if (part.empty() || IsDirectory(part))
            continue;
        // EEXIST with a directory already there counts as success, which tolerates a folder made
        // meanwhile by another process.
        if (::mkdir(part.c_str(), 0755) != 0 && !(errno == EEXIST && IsDirectory(part)))
            return false;
    }
    return true;
}

bool RemoveFile(const std::string& nativePath)
{
    // unlink removes files and links, not directories.
    return ::unlink(nativePath.c_str()) == 0;
}

} // namespace tav
