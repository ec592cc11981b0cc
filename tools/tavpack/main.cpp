// tavpack: packs a data folder into a package file, lists a package and
// extracts one, through the same writer and reader the game uses.
//
//   tavpack create [--mode auto|store|pack|pack-plain] OUT.pak DIR
//   tavpack list PAK
//   tavpack extract PAK DIR

#include "core/Services.h"
#include "core/package/PackageFileService.h"
#include "core/package/Packer.h"
#include "platform/FileIo.h"
#include "platform/Format.h"
#include "platform/Utf16.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

constexpr const char* kUsage = "usage:\n"
                               "  tavpack create [--mode auto|store|pack|pack-plain] OUT.pak DIR\n"
                               "      packs every file below DIR; names are paths relative to DIR with '/'.\n"
                               "      auto (the default) stores files that are already compressed (png, jpg,\n"
                               "      ogg, mp3, mpg, zip, pak) and compresses the others.\n"
                               "  tavpack list PAK\n"
                               "      prints the size and name of every entry.\n"
                               "  tavpack extract PAK DIR\n"
                               "      writes every entry below DIR; names that would leave DIR, and entries\n"
                               "      whose folder is a link below DIR, are refused. A file, link or FIFO at an\n"
                               "      entry's path is replaced, never written through.\n";

// Reports of the core library go to stderr.
class StderrDebug final : public GCore::IGDebug
{
public:
    int AddRef() override { return ++_count; }
    int Release() override { return --_count; }
    int GetValue() override { return 0; }
    void ErrorTag(const char16_t* tag) override { Print("error", tag, {}); }
    void ErrorV(const char16_t* tag, const GCore::FormatArgs& args) override { Print("error", tag, args); }
    void WarningTag(const char16_t* tag) override { Print("warning", tag, {}); }
    void WarningV(const char16_t* tag, const GCore::FormatArgs& args) override { Print("warning", tag, args); }
    void TraceTag(const char16_t*) override { }
    void TraceV(const char16_t*, const GCore::FormatArgs&) override { }
    void OutputV(const GCore::FormatArgs&) override { }
    void LogV(const GCore::FormatArgs&) override { }
    void ShowBoxV(std::uint32_t, const char16_t*, const GCore::FormatArgs& args) override
    {
        Print("box", nullptr, args);
    }

private:
    void Print(const char* level, const char16_t* tag, const GCore::FormatArgs& args)
    {
        std::string text = tav::ToUtf8(tav::FormatString(args));
        std::fprintf(stderr, "tavpack: [%s] %s: %s\n", tag ? tav::ToUtf8(tag).c_str() : "", level, text.c_str());
    }
    int _count = 1;
};

// Binds the debug service only: the registry knows no other service, so
// the binding stops after the debug slot is filled.
class DebugOnlyRegistry final : public IGSystem::IRegistry
{
public:
    explicit DebugOnlyRegistry(GCore::IGDebug* debug)
        : _debug(debug)
    {
    }
    int Query(const GCore::Guid& guid, void** object) override
    {
        if (guid == GCore::GUID_Check)
        {
            *object = nullptr;
            return 1;
        }
        if (guid == GCore::GUID_Debug)
        {
            *object = _debug;
            return 1;
        }
        return 0;
    }

private:
    GCore::IGDebug* _debug;
};

std::u16string Wide(const std::string& text)
{
    return tav::FromUtf8(text);
}

std::string Absolute(const std::string& path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

bool IsPackedFormat(const std::string& name)
{
    static const char* const kExtensions[]
        = { ".png", ".jpg", ".jpeg", ".ogg", ".mp3", ".mpg", ".mpeg", ".zip", ".pak", ".gz", ".xz" };
    std::string lower = name;
    for (char& c : lower)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    for (const char* extension : kExtensions)
    {
        std::size_t length = std::strlen(extension);
        if (lower.size() >= length && lower.compare(lower.size() - length, length, extension) == 0)
            return true;
    }
    return false;
}

void Collect(const std::string& folder, const std::string& prefix, const std::string& skip,
    std::vector<std::pair<std::string, std::string>>& files)
{
    std::vector<tav::DirEntry> entries;
    if (!tav::ListDirectory(folder, entries))
        return;
    for (const tav::DirEntry& entry : entries)
    {
        std::string path = folder + "/" + entry.name;
        std::string name = prefix.empty() ? entry.name : prefix + "/" + entry.name;
        if (entry.isDirectory)
        {
            // A linked folder may lead back up the tree: it is left out.
            std::error_code error;
            if (std::filesystem::is_symlink(path, error))
                std::fprintf(stderr, "tavpack: %s is a link to a folder; left out\n", path.c_str());
            else
                Collect(path, name, skip, files);
        }
        else if (Absolute(path) != skip)
            files.emplace_back(name, path);
    }
}

int Create(int mode, const std::string& out, const std::string& folder)
{
    if (!tav::IsDirectory(folder))
    {
        std::fprintf(stderr, "tavpack: %s is not a folder\n", folder.c_str());
        return 1;
    }
    std::vector<std::pair<std::string, std::string>> files;
    Collect(Absolute(folder), "", Absolute(out), files);

    // Names that differ only in letter case would shadow each other in the
    // package, whose names are matched without regard to case.
    std::set<std::u16string> seen;
    std::vector<CArchiver::PackageInput> inputs;
    for (const auto& [name, path] : files)
    {
        std::u16string wideName = Wide(name);
        if (!seen.insert(tav::ToLowerAscii(wideName)).second)
        {
            std::fprintf(stderr, "tavpack: %s differs from another name only in letter case\n", name.c_str());
            return 1;
        }
        int fileMode = mode == 2 ? (IsPackedFormat(name) ? GCore::kModeStore : GCore::kModePackInvert) : mode;
        inputs.push_back({ wideName, Wide(path), fileMode });
    }
    if (!CArchiver::WritePackage(Wide(Absolute(out)).c_str(), inputs))
    {
        std::fprintf(stderr, "tavpack: %s was not written\n", out.c_str());
        return 1;
    }
    std::printf("%zu files packed into %s\n", inputs.size(), out.c_str());
    return 0;
}

// The components of an entry's name below the extraction folder; empty when
// the name would leave the folder (an absolute name, a drive, or a ".."
// component).
std::vector<std::string> SafeComponents(const std::u16string& name)
{
    std::string relative = tav::ToUtf8(name);
    for (char& c : relative)
    {
        if (c == '\\')
            c = '/';
    }
    if (relative.empty() || relative.front() == '/' || (relative.size() >= 2 && relative[1] == ':'))
        return {};
    std::vector<std::string> components;
    std::size_t start = 0;
    while (start <= relative.size())
    {
        std::size_t end = relative.find('/', start);
        if (end == std::string::npos)
            end = relative.size();
        std::string component = relative.substr(start, end - start);
        if (component == "..")
            return {};
        if (!component.empty() && component != ".")
            components.push_back(std::move(component));
        start = end + 1;
    }
    return components;
}

// A descriptor closed when it goes out of scope.
struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Writes the whole buffer to a descriptor.
bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Creates a new file under a fresh name in the folder and answers its name.
bool CreateTemporary(int folder, std::string& name, Descriptor& file)
{
    static unsigned counter = 0;
    const std::string prefix = ".tavpack-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 1000; ++attempt)
    {
        name = prefix + std::to_string(counter++);
        file.fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file.fd >= 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// The process whose temporary a name is (".tavpack-PID-N"); 0 when the name
// is not one of ours.
pid_t TemporaryOwner(const char* name)
{
    constexpr char kPrefix[] = ".tavpack-";
    if (std::strncmp(name, kPrefix, sizeof kPrefix - 1) != 0)
        return 0;
    const char* at = name + sizeof kPrefix - 1;
    char* end = nullptr;
    const long pid = std::strtol(at, &end, 10);
    if (end == at || *end != '-' || pid <= 0 || !std::isdigit(static_cast<unsigned char>(end[1])))
        return 0;
    for (const char* digit = end + 1; *digit; ++digit)
    {
        if (!std::isdigit(static_cast<unsigned char>(*digit)))
            return 0;
    }
    return static_cast<pid_t>(pid);
}

// An extract killed while writing an entry leaves its temporary beside the
// entry. The next extract that writes into that folder removes the ones
// whose process is gone (a live process's, another extract running now,
// stay); each folder is looked at once per run.
void RemoveDeadTemporaries(int folder)
{
    static std::set<std::pair<dev_t, ino_t>> looked;
    struct stat info;
    if (::fstat(folder, &info) != 0 || !looked.insert({ info.st_dev, info.st_ino }).second)
        return;
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries)
    {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries))
    {
        const pid_t owner = TemporaryOwner(entry->d_name);
        struct stat file;
        if (owner > 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH
            && ::fstatat(folder, entry->d_name, &file, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(file.st_mode))
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

// Writes the bytes below folder, making the folders on the way. Nothing is
// written through a link already below folder: every folder on the way is
// opened without following links, so a link there refuses the entry. The
// entry's own path is never opened: what stands there (a hard link to a file
// elsewhere, a symbolic link, a FIFO that would block the open) is replaced
// by a temporary file written beside it and renamed over it, so the file the
// link leads to keeps its bytes and nothing waits on a reader.
bool WriteBelow(
    const std::string& folder, const std::vector<std::string>& components, const std::vector<std::uint8_t>& bytes)
{
    Descriptor at;
    if (tav::MakeDirectories(folder))
        at.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (std::size_t i = 0; at.fd >= 0 && i + 1 < components.size(); ++i)
    {
        if (::mkdirat(at.fd, components[i].c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        Descriptor next;
        next.fd = ::openat(at.fd, components[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        std::swap(at.fd, next.fd);
    }
    if (at.fd < 0)
        return false;
    RemoveDeadTemporaries(at.fd);
    std::string temporary;
    Descriptor file;
    if (!CreateTemporary(at.fd, temporary, file))
        return false;
    bool written = WriteAll(file.fd, bytes);
    written = ::close(std::exchange(file.fd, -1)) == 0 && written;
    if (written && ::renameat(at.fd, temporary.c_str(), at.fd, components.back().c_str()) == 0)
        return true;
    ::unlinkat(at.fd, temporary.c_str(), 0);
    return false;
}

int List(CArchive::CInstance& archive)
{
    for (const std::u16string& name : archive.GetNames())
    {
        GCore::IGFile::ILoad::IData* data = archive.Load(name.c_str());
        std::printf("%10u  %s\n", data ? data->GetSize() : 0u, tav::ToUtf8(name).c_str());
        if (data)
            data->Release();
    }
    return 0;
}

int Extract(CArchive::CInstance& archive, const std::string& folder)
{
    int status = 0;
    for (const std::u16string& name : archive.GetNames())
    {
        const std::vector<std::string> components = SafeComponents(name);
        if (components.empty())
        {
            std::fprintf(stderr, "tavpack: refused %s: the name leaves the folder\n", tav::ToUtf8(name).c_str());
            status = 1;
            continue;
        }
        GCore::IGFile::ILoad::IData* data = archive.Load(name.c_str());
        std::vector<std::uint8_t> bytes(data ? data->GetSize() : 0);
        bool read = data && data->Read(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0);
        if (data)
            data->Release();
        if (!read || !WriteBelow(folder, components, bytes))
        {
            std::fprintf(stderr, "tavpack: %s was not extracted\n", tav::ToUtf8(name).c_str());
            status = 1;
        }
    }
    return status;
}

int Run(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
    {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string command = args[0];
    args.erase(args.begin());
    if (command == "create")
    {
        int mode = 2; // auto
        if (args.size() >= 2 && args[0] == "--mode")
        {
            const std::string& value = args[1];
            if (value == "store")
                mode = GCore::kModeStore;
            else if (value == "pack")
                mode = GCore::kModePackInvert;
            else if (value == "pack-plain")
                mode = GCore::kModePack;
            else if (value != "auto")
            {
                std::fputs(kUsage, stderr);
                return 2;
            }
            args.erase(args.begin(), args.begin() + 2);
        }
        if (args.size() != 2)
        {
            std::fputs(kUsage, stderr);
            return 2;
        }
        return Create(mode, args[0], args[1]);
    }
    if ((command == "list" && args.size() == 1) || (command == "extract" && args.size() == 2))
    {
        // A package whose entries partly failed still serves the others;
        // they are listed or extracted and the answer says it failed.
        auto* archive = new CArchive::CInstance;
        const bool whole = archive->AddPackage(Wide(Absolute(args[0])).c_str()) != 0;
        if (!whole)
            std::fprintf(stderr, "tavpack: %s could not be read in full\n", args[0].c_str());
        int status = 1;
        if (whole || !archive->GetNames().empty())
        {
            status = command == "list" ? List(*archive) : Extract(*archive, Absolute(args[1]));
            if (!whole)
                status = 1;
        }
        archive->Release();
        return status;
    }
    std::fputs(kUsage, stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    StderrDebug debug;
    DebugOnlyRegistry registry(&debug);
    GCore::BindServices(&registry);
    int status = Run(argc, argv);
    GCore::ReleaseServices();
    return status;
}
