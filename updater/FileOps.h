#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <vector>

namespace Updater
{

// Folder handle that stands for the working folder; absolute names ignore the folder handle anyway.
constexpr int kWorkingFolder = AT_FDCWD;

enum class FileKind
{
    Regular,
    Folder,
    Link,
    Other
};

struct FileStatus
{
    FileKind kind = FileKind::Other;
    uint32_t mode = 0; // permission bits (07777)
    uint64_t size = 0;
    // Together they name the file, whatever path leads to it.
    uint64_t device = 0;
    uint64_t inode = 0;
    timespec accessTime {};
    timespec modifyTime {};
};

// The file operations of the update copy. Every call answers 0 or an errno value; handles are file
// descriptors, and names are looked up relative to a folder handle, so a copy walks its folders by
// handle and never resolves a path twice. Tests wrap the real operations to inject failures.
// The start of every temporary file's name. A temporary file is held (locked) by its update from its
// creation until it is closed, so another update tells a live one from one left by an update that was
// killed, and removes only the latter.
inline constexpr const char* kTemporaryPrefix = ".quirelle-update-";

class IFileOps
{
public:
    virtual ~IFileOps() = default;

    // Opens a folder for lookups below it. Without followLink a link in the last component is refused.
    virtual int OpenFolder(int at, const std::string& name, bool followLink, int& folder) = 0;
    // The names in a folder, "." and ".." included when the system lists them.
    virtual int ListFolder(int folder, std::vector<std::string>& names) = 0;
    // Status of a name; a link answers FileKind::Link and is never followed.
    virtual int Status(int at, const std::string& name, FileStatus& status) = 0;
    virtual int MakeFolder(int at, const std::string& name) = 0;
    // Opens a file for reading; a link is refused.
    virtual int OpenForRead(int at, const std::string& name, int& file) = 0;
    virtual int StatusOf(int file, FileStatus& status) = 0;
    // Creates a new private file in the folder, held while it is open. Where the file system allows, the
    // file has no name until LinkTemporary gives it one (name answers empty), so an update killed while
    // writing it leaves nothing behind; elsewhere it is created under a fresh name, which is answered.
    // Every such name begins with kTemporaryPrefix.
    virtual int CreateTemporary(int at, std::string& name, int& file) = 0;
    // Gives a temporary file that has no name yet a fresh one in the folder and answers it.
    virtual int LinkTemporary(int at, int file, std::string& name) = 0;
    // Removes the temporary file of that name when no running update holds it; answers EWOULDBLOCK and
    // keeps it while one does.
    virtual int RemoveStaleTemporary(int at, const std::string& name) = 0;
    virtual int Read(int file, std::byte* buffer, size_t size, size_t& count) = 0;
    virtual int Write(int file, const std::byte* data, size_t size, size_t& count) = 0;
    // Forces the file's data to the disk.
    virtual int Flush(int file) = 0;
    virtual int SetPermissions(int file, uint32_t mode) = 0;
    virtual int SetTimes(int file, const timespec& accessTime, const timespec& modifyTime) = 0;
    virtual int Close(int handle) = 0;
    // Renames from over to within one folder, replacing what was there (a link itself, never its target).
    virtual int Replace(int at, const std::string& from, const std::string& to) = 0;
    virtual int Remove(int at, const std::string& name) = 0;
};

// The operations on the real file system.
class PosixFileOps : public IFileOps
{
public:
    int OpenFolder(int at, const std::string& name, bool followLink, int& folder) override;
    int ListFolder(int folder, std::vector<std::string>& names) override;
    int Status(int at, const std::string& name, FileStatus& status) override;
    int MakeFolder(int at, const std::string& name) override;
    int OpenForRead(int at, const std::string& name, int& file) override;
    int StatusOf(int file, FileStatus& status) override;
    int CreateTemporary(int at, std::string& name, int& file) override;
    int LinkTemporary(int at, int file, std::string& name) override;
    int RemoveStaleTemporary(int at, const std::string& name) override;
    int Read(int file, std::byte* buffer, size_t size, size_t& count) override;
    int Write(int file, const std::byte* data, size_t size, size_t& count) override;
    int Flush(int file) override;
    int SetPermissions(int file, uint32_t mode) override;
    int SetTimes(int file, const timespec& accessTime, const timespec& modifyTime) override;
    int Close(int handle) override;
    int Replace(int at, const std::string& from, const std::string& to) override;
    int Remove(int at, const std::string& name) override;

    // CreateTemporary on a file system that cannot make a file without a name: the file is named at once.
    int CreateNamedTemporary(int at, std::string& name, int& file);

private:
    std::string NextTemporaryName();

    unsigned _temporaryCount = 0;
};

} // namespace Updater
