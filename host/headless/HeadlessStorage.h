// Save images of the headless host, kept as files under the save folder.
#pragma once

#include "host/common/AtomicFile.h"
#include "host/headless/World.h"

#include <memory>
#include <vector>

namespace GHost
{

// Resolves a save path given by the game under the save folder; false when
// the path is absolute or leaves the folder.
bool ResolveSavePath(const std::string& root, const char16_t* path, std::string& out);

// The image grows in blocks that never move, so room handed out by Reserve
// stays valid while more is written.
class HeadlessWriter final : public IGSystem::IWriter
{
public:
    explicit HeadlessWriter(std::shared_ptr<World> world)
        : _world(std::move(world))
    {
    }

    void Clear() override;
    void Write(const void* bytes, std::size_t count) override;
    void* Reserve(std::size_t count) override;
    int Save(const char16_t* path) override;

    // The image as it stands.
    std::vector<std::uint8_t> Image() const;
    std::size_t Size() const { return _size; }
    void FailNextSave(WriteStep step) { _fail = step; }

private:
    struct Block
    {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::size_t used = 0;
        std::size_t capacity = 0;
    };
    std::uint8_t* Room(std::size_t count);

    std::shared_ptr<World> _world;
    std::vector<Block> _blocks;
    std::size_t _size = 0;
    WriteStep _fail = WriteStep::None;
};

class HeadlessReader final : public IGSystem::IReader
{
public:
    explicit HeadlessReader(std::shared_ptr<World> world)
        : _world(std::move(world))
    {
    }

    int Open(const char16_t* path) override;
    int Read(void* destination, std::size_t count) override;
    const void* Get(std::size_t count) override;
    // 1 when a file was open and every read found its bytes.
    int Close() override;

private:
    std::shared_ptr<World> _world;
    std::string _bytes;
    std::size_t _position = 0;
    bool _open = false;
    bool _failed = false;
};

} // namespace GHost
