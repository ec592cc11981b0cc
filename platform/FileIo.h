// Plain files over POSIX descriptors, and the resolution of data names
// (UTF-16, '\' or '/' separators) to paths of the operating system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tav
{

// One open file. Positioned reads and writes (pread/pwrite) never move a
// shared position, so one descriptor may serve several readers; Write
// appends at the descriptor's own position. Closed on destruction.
class File
{
public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;

    // Opens an existing file for reading (native path); its size into size
    // when given.
    bool OpenRead(const std::string& nativePath, std::uint64_t* size = nullptr);
    // Creates or truncates a file for writing (mode 0644 before the umask).
    bool CreateWrite(const std::string& nativePath);
    // Adopts a descriptor that is already open.
    void Adopt(int descriptor);
    void Close();

    bool IsOpen() const { return _fd >= 0; }
    int Descriptor() const { return _fd; }

    // The current size; false when it cannot be read.
    bool Size(std::uint64_t& size) const;
    // Reads exactly size bytes at offset; false on failure or a short read.
    bool ReadAt(void* buffer, std::size_t size, std::uint64_t offset) const;
    // Writes exactly size bytes at offset.
    bool WriteAt(const void* buffer, std::size_t size, std::uint64_t offset);
    // Writes exactly size bytes at the current position.
    bool Write(const void* buffer, std::size_t size);
    bool Truncate(std::uint64_t size);
    bool Sync();

private:
    int _fd = -1;
};

// The folder that relative data names are resolved under; empty (the
// default) means the current working folder.
void SetDataRoot(std::u16string_view root);
std::u16string GetDataRoot();

// The native (UTF-8, '/') path of a data name: separators unified and a
// relative name placed under the data root. When the exact path does not
// exist, a relative name is matched component by component without regard
// to ASCII letter case (directory listings are cached and re-read when a
// folder changes). Without a match the exact path is answered.
std::string ResolveDataPath(std::u16string_view path);

// Opens the file of a data name for reading: the exact path first, and the
// name resolved as ResolveDataPath does only when that is missing, so a file
// under its own spelling costs one open and no stat. False as OpenRead.
bool OpenDataFile(std::u16string_view path, File& file, std::uint64_t* size = nullptr);

// Forgets every cached directory listing.
void ClearPathCache();

// True when the data name names an existing file or folder.
bool PathExists(std::u16string_view path);

// Native-path helpers for tools and the package writer.
struct DirEntry
{
    std::string name;
    bool isDirectory;
};
// The entries of a folder without "." and "..", sorted by name; symbolic
// links are reported as what they point to. False when it cannot be read.
bool ListDirectory(const std::string& nativeFolder, std::vector<DirEntry>& entries);
bool IsDirectory(const std::string& nativePath);
// Creates the folder and any missing parents (mode 0755 before the umask).
bool MakeDirectories(const std::string& nativeFolder);
bool RemoveFile(const std::string& nativePath);

} // namespace tav
