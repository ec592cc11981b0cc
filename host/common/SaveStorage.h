// Save images kept as files under the host's save folder: IGSystem's
// writer (one image at a time, written atomically) and reader.
#pragma once

#include "core/memory/BlockImage.h"
#include "host/common/AtomicFile.h"
#include "interfaces/GSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GHost
{

// Resolves a save path given by the game under the save folder ('\' or '/'
// between parts); false when the path is absolute or climbs above the folder.
bool ResolveSavePath(const std::string& root, const char16_t* path, std::string& out);

// The largest save file the reader opens. Nothing the game writes comes
// near it; the game copies any file of this size aside whole.
inline constexpr std::size_t kMaxSaveSize = 64u << 20;

// The image grows in blocks that never move, so room handed out by Reserve
// stays valid while more is written. Save writes the image atomically
// (missing folders on the way are made) and keeps it until Clear. A link
// to a regular file the player owns that holds a save of the same kind
// (the same first 16 bytes) is written through, and stays a link. It never
// replaces a file the reader cannot open (any other link, a FIFO or other
// special file, one over kMaxSaveSize, one it may not read): that file is
// first renamed to the first free "<path>.bak", "<path>.bak2" to
// "<path>.bak99", with a warning, and the save fails when it cannot be
// kept so; a folder at the path is left alone and the save fails. Failures
// are reported with their cause. Each write removes the stale temporaries
// of earlier writes of the same file that were killed before their rename,
// and once stored the record of what the file was about to hold
// ("<path>.new", a regular file only).
class SaveWriter final : public IGSystem::IWriter
{
public:
    using SaveHook = std::function<void(const char16_t* path, const std::vector<std::uint8_t>& image, bool ok)>;

    explicit SaveWriter(std::string root = {});

    void SetRoot(std::string root);
    // Refused paths are reported here (borrowed; may be null).
    void SetDebug(GCore::IGDebug* debug) { _debug = debug; }
    // Told of every save with the image and its result.
    void SetSaveHook(SaveHook hook) { _hook = std::move(hook); }
    // The next save fails at that step, as if the system refused it.
    void FailNextSave(WriteStep step) { _fail = step; }

    void Clear() override;
    void Write(const void* bytes, std::size_t count) override;
    void* Reserve(std::size_t count) override;
    int Save(const char16_t* path) override;
    void DropPending(const char16_t* path) override;

    // The image as it stands.
    std::vector<std::uint8_t> Image() const { return _image.Image(); }
    std::size_t Size() const { return _image.Size(); }

private:
    std::string _root;
    GCore::IGDebug* _debug = nullptr;
    SaveHook _hook;
    GCore::BlockImage _image;
    WriteStep _fail = WriteStep::None;
};

// Opens regular files only, through a link only to a regular file the
// player owns, never waiting on a FIFO; a file that stands there but cannot
// be opened is reported. The file
// is read as the caller asks for its bytes, so a loader that refuses a file
// by its first bytes or by its known length never reads the rest.
class SaveReader final : public IGSystem::IReader
{
public:
    using OpenHook = std::function<void(const char16_t* path, bool opened)>;

    explicit SaveReader(std::string root = {})
        : _root(std::move(root))
    {
    }
    ~SaveReader();
    SaveReader(const SaveReader&) = delete;
    SaveReader& operator=(const SaveReader&) = delete;

    void SetRoot(std::string root) { _root = std::move(root); }
    void SetDebug(GCore::IGDebug* debug) { _debug = debug; }
    void SetOpenHook(OpenHook hook) { _hook = std::move(hook); }

    int Open(const char16_t* path) override;
    int Read(void* destination, std::size_t count) override;
    const void* Get(std::size_t count) override; // null past the end
    // 1 when a file was open and every read found its bytes.
    int Close() override;
    int Exists(const char16_t* path) override;
    // The path under the save folder's real place (links and ".." resolved).
    const char16_t* Locate(const char16_t* path) override;

private:
    bool OpenFile(const std::string& file, const char16_t* path);
    // The next count bytes, read from the file when not read yet; they stay
    // where they are until Close.
    const std::uint8_t* Take(std::size_t count);

    std::string _root;
    GCore::IGDebug* _debug = nullptr;
    OpenHook _hook;
    int _fd = -1;
    std::size_t _size = 0; // of the open file, from its fstat
    std::size_t _position = 0;
    std::vector<std::unique_ptr<std::uint8_t[]>> _read; // every window read so far
    std::size_t _windowStart = 0; // the file offset of the last window
    std::size_t _windowLength = 0;
    bool _open = false;
    bool _failed = false;
    std::u16string _located; // Locate's last answer
};

} // namespace GHost
