#include "host/common/SaveStorage.h"

#include "host/common/DataPath.h"
#include "platform/Utf16.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace GHost
{

namespace
{

// The reader reads at least this much at a time.
constexpr std::size_t kReadWindow = 64u << 10;
constexpr int kBackupNames = 99;

void ReportRefused(GCore::IGDebug* debug, const char16_t* tag, const char16_t* path)
{
    if (debug)
        debug->Error(tag, u"%s: (%s) %s", u"Error", path ? path : u"", u"path");
}

void ReportError(GCore::IGDebug* debug, const char16_t* tag, const char16_t* path, const char16_t* word)
{
    if (debug)
        debug->Error(tag, u"%s: (%s) %s", u"Error", path, word);
}

// "Error: (path) <step> (<the system's words for the error>)".
void ReportCause(GCore::IGDebug* debug, const char16_t* path, const char16_t* step, int error)
{
    if (!debug)
        return;
    const std::u16string cause = tav::FromUtf8(std::generic_category().message(error));
    debug->Error(u"IWriter::Save", u"%s: (%s) %s (%s)", u"Error", path, step, cause.c_str());
}

const char16_t* StepWord(WriteStep step)
{
    switch (step)
    {
    case WriteStep::Create:
        return u"create";
    case WriteStep::Write:
        return u"write";
    case WriteStep::Sync:
        return u"sync";
    case WriteStep::Rename:
        return u"rename";
    case WriteStep::SyncFolder:
        return u"folder";
    case WriteStep::None:
        break;
    }
    return u"";
}

std::string BackupSuffix(int number)
{
    return number > 1 ? ".bak" + std::to_string(number) : std::string(".bak");
}

// The target of a link at the path when it is a regular file the player
// owns (dotfile and sync tools keep saves so); empty otherwise.
std::string OwnLinkTarget(const std::string& file)
{
    struct stat link;
    struct stat target;
    if (::lstat(file.c_str(), &link) != 0 || !S_ISLNK(link.st_mode) || ::stat(file.c_str(), &target) != 0
        || !S_ISREG(target.st_mode) || target.st_uid != ::geteuid())
        return {};
    char resolved[PATH_MAX];
    return ::realpath(file.c_str(), resolved) ? std::string(resolved) : std::string();
}

// Opens a save file for reading: never waiting on a FIFO, through a link
// only to a regular file the player owns. Answers the descriptor, or -1
// with the word that says why not (null when nothing stands at the path).
int OpenSaveFile(const std::string& file, std::size_t& size, const char16_t*& word)
{
    word = nullptr;
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ELOOP)
    {
        const std::string target = OwnLinkTarget(file);
        fd = target.empty() ? -1 : ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            errno = ELOOP;
    }
    if (fd < 0)
    {
        if (errno == ELOOP)
            word = u"link";
        else if (errno != ENOENT && errno != ENOTDIR)
            word = u"open";
        return -1;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        word = u"type";
    else if (static_cast<std::uint64_t>(info.st_size) > kMaxSaveSize)
        word = u"size";
    if (word)
    {
        ::close(fd);
        return -1;
    }
    size = static_cast<std::size_t>(info.st_size);
    return fd;
}

// True when the file begins with the same magic as the image: a save of
// the same kind, which a save through a link may replace.
bool HoldsSameKind(const std::string& file, const std::vector<std::uint8_t>& image)
{
    constexpr std::size_t kMagic = 16;
    if (image.size() < kMagic)
        return false;
    std::size_t size = 0;
    const char16_t* word = nullptr;
    const int fd = OpenSaveFile(file, size, word);
    if (fd < 0)
        return false;
    std::uint8_t magic[kMagic];
    const bool same = ::pread(fd, magic, kMagic, 0) == static_cast<ssize_t>(kMagic)
        && std::memcmp(magic, image.data(), kMagic) == 0;
    ::close(fd);
    return same;
}

bool StandsThere(const std::string& file)
{
    struct stat info;
    return ::lstat(file.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

// Renames what stands at the path to the first free backup name, with a
// warning; false (reported) when no name is free or the rename fails.
bool MoveAside(GCore::IGDebug* debug, const std::string& file, const char16_t* path)
{
    for (int number = 1; number <= kBackupNames; ++number)
    {
        const std::string backup = file + BackupSuffix(number);
        if (StandsThere(backup))
            continue;
        if (::rename(file.c_str(), backup.c_str()) != 0)
            break;
        if (debug)
        {
            const std::u16string shown = std::u16string(path) + tav::FromUtf8(BackupSuffix(number));
            debug->Warning(u"IWriter::Save", u"%s: (%s) %s (%s)", u"Unreadable", path, u"kept as", shown.c_str());
        }
        return true;
    }
    ReportError(debug, u"IWriter::Save", path, u"backup");
    return false;
}

// Before a save replaces what stands at its path: a link to a save of the
// same kind that the player owns is written through (the link stays); any
// other link and a file the reader could not open are renamed aside under
// the first free backup name; a folder, a readable file and nothing at all
// are left to the write. Answers the file to write, empty when the save
// must not go on.
std::string PrepareTarget(
    GCore::IGDebug* debug, const std::string& file, const char16_t* path, const std::vector<std::uint8_t>& image)
{
    struct stat info;
    if (::lstat(file.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return file;
    if (S_ISLNK(info.st_mode))
    {
        const std::string target = OwnLinkTarget(file);
        if (!target.empty() && HoldsSameKind(target, image))
            return target;
        return MoveAside(debug, file, path) ? file : std::string();
    }
    std::size_t size = 0;
    const char16_t* word = nullptr;
    int fd = OpenSaveFile(file, size, word);
    if (fd >= 0)
    {
        ::close(fd);
        return file;
    }
    return MoveAside(debug, file, path) ? file : std::string();
}

// A save of a file retires the record a game left beside it of what the
// file was about to hold ("<file>.new"): once the file holds it, the record
// would only stand beside it as a stray. Only a regular file is removed.
void RetirePendingRecord(const std::string& file)
{
    const std::string pending = file + ".new";
    struct stat info;
    if (::lstat(pending.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        ::unlink(pending.c_str());
}

// The save folder as a player finds it: its real place when it stands
// (links and ".." resolved), else the path made absolute.
std::string AbsoluteFolder(const std::string& root)
{
    char resolved[PATH_MAX];
    if (::realpath(root.empty() ? "." : root.c_str(), resolved))
        return resolved;
    if (!root.empty() && root.front() == '/')
        return root;
    char here[PATH_MAX];
    return ::getcwd(here, sizeof here) ? JoinPath(here, root) : root;
}

} // namespace

bool ResolveSavePath(const std::string& root, const char16_t* path, std::string& out)
{
    std::string relative;
    if (!path || !ToRelativePath(path, relative))
        return false;
    out = JoinPath(root, relative);
    return true;
}

SaveWriter::SaveWriter(std::string root)
{
    SetRoot(std::move(root));
}

void SaveWriter::SetRoot(std::string root)
{
    _root = std::move(root);
}

void SaveWriter::Clear()
{
    _image.Clear();
}

void SaveWriter::Write(const void* bytes, std::size_t count)
{
    _image.Append(bytes, count);
}

void* SaveWriter::Reserve(std::size_t count)
{
    std::uint8_t* room = _image.Room(count);
    if (room)
        std::memset(room, 0, count);
    return room;
}

int SaveWriter::Save(const char16_t* path)
{
    std::vector<std::uint8_t> image = Image();
    WriteStep fail = _fail;
    _fail = WriteStep::None;
    std::string file;
    std::string target; // the file written: a link's target, or the file
    bool ok = ResolveSavePath(_root, path, file);
    if (!ok)
        ReportRefused(_debug, u"IWriter::Save", path);
    else if (!_image.IsSound())
        ok = false; // an image cut short when memory ran out is never stored
    else if (!MakeParentFolders(file))
    {
        ReportCause(_debug, path, u"folder", errno);
        ok = false;
    }
    else if ((target = PrepareTarget(_debug, file, path, image)).empty())
        ok = false;
    else
    {
        // A failed save used to be logged with its path alone; the player
        // (or whoever helps them) now reads why it failed.
        const AtomicWriteResult written = WriteFileAtomic(target, image.data(), image.size(), fail);
        if (!written.ok)
            ReportCause(_debug, path, StepWord(written.failedAt), written.error);
        ok = written.ok;
        if (ok)
            RetirePendingRecord(file);
    }
    if (_hook)
        _hook(path, image, ok);
    return ok ? 1 : 0;
}

void SaveWriter::DropPending(const char16_t* path)
{
    std::string file;
    if (ResolveSavePath(_root, path, file))
        RetirePendingRecord(file);
}

SaveReader::~SaveReader()
{
    Close();
}

bool SaveReader::OpenFile(const std::string& file, const char16_t* path)
{
    const char16_t* word = nullptr;
    _fd = OpenSaveFile(file, _size, word);
    if (_fd < 0 && word)
        ReportError(_debug, u"IReader::Open", path, word);
    return _fd >= 0;
}

int SaveReader::Open(const char16_t* path)
{
    Close();
    std::string file;
    bool inside = ResolveSavePath(_root, path, file);
    if (!inside && path && *path)
        ReportRefused(_debug, u"IReader::Open", path);
    _open = inside && OpenFile(file, path);
    if (_hook)
        _hook(path, _open);
    return _open ? 1 : 0;
}

const std::uint8_t* SaveReader::Take(std::size_t count)
{
    if (!_open || count > _size - _position)
        return nullptr;
    const std::size_t windowEnd = _windowStart + _windowLength;
    if (_read.empty() || _position < _windowStart || count > windowEnd - _position)
    {
        const std::size_t length = std::min(std::max(count, kReadWindow), _size - _position);
        auto window = std::make_unique<std::uint8_t[]>(std::max<std::size_t>(length, 1));
        std::size_t done = 0;
        while (done < length)
        {
            ssize_t got = ::pread(_fd, window.get() + done, length - done, static_cast<off_t>(_position + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return nullptr; // the file shrank or cannot be read
            done += static_cast<std::size_t>(got);
        }
        _read.push_back(std::move(window));
        _windowStart = _position;
        _windowLength = length;
    }
    const std::uint8_t* at = _read.back().get() + (_position - _windowStart);
    _position += count;
    return at;
}

int SaveReader::Read(void* destination, std::size_t count)
{
    const std::uint8_t* bytes = (!destination && count) ? nullptr : Take(count);
    if (!bytes)
    {
        _failed = true;
        return 0;
    }
    if (count)
        std::memcpy(destination, bytes, count);
    return 1;
}

const void* SaveReader::Get(std::size_t count)
{
    const std::uint8_t* bytes = Take(count);
    if (!bytes)
        _failed = true;
    return bytes;
}

int SaveReader::Close()
{
    int result = _open && !_failed ? 1 : 0;
    if (_fd >= 0)
        ::close(_fd);
    _fd = -1;
    _open = false;
    _failed = false;
    _size = 0;
    _position = 0;
    _read.clear();
    _windowStart = 0;
    _windowLength = 0;
    return result;
}

int SaveReader::Exists(const char16_t* path)
{
    std::string file;
    if (!ResolveSavePath(_root, path, file) || !StandsThere(file))
        return 0;
    struct stat info;
    return ::lstat(file.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? kFolder : 1;
}

const char16_t* SaveReader::Locate(const char16_t* path)
{
    std::string file;
    if (!ResolveSavePath(AbsoluteFolder(_root), path, file))
        return nullptr;
    // Shown to the player: a name that is not UTF-8 shows replacement
    // characters, the rest of the path stays readable.
    _located = tav::FromUtf8(file);
    return _located.c_str();
}

} // namespace GHost
