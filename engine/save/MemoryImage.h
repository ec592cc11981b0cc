// A save image kept in memory: a writer whose reserved room stays put while
// the image grows, and a reader over a finished image. A load takes a
// snapshot of every partner's chunk through these before it touches
// anything, so a load that fails part-way can put each partner back.
#pragma once

#include "core/memory/BlockImage.h"
#include "interfaces/GSystem.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace GTav
{

class CMemoryWriter final : public IGSystem::IWriter
{
public:
    void Clear() override;
    void Write(const void* bytes, std::size_t count) override;
    void* Reserve(std::size_t count) override;
    // An image in memory is not stored anywhere: answers 0.
    int Save(const char16_t* path) override;

    std::size_t Size() const { return _image.Size(); }
    // The whole image in one piece.
    std::vector<std::uint8_t> Image() const { return _image.Image(); }
    // False once memory ran out; the image is then incomplete.
    bool IsSound() const { return _image.IsSound(); }

private:
    GCore::BlockImage _image;
};

class CMemoryReader final : public IGSystem::IReader
{
public:
    explicit CMemoryReader(std::vector<std::uint8_t> image)
        : _image(std::move(image))
    {
    }

    // Starts again at the image's first byte; the path is not used.
    int Open(const char16_t* path) override;
    int Read(void* destination, std::size_t count) override;
    const void* Get(std::size_t count) override;
    // 1 when every read found its bytes.
    int Close() override;
    // An image stands at no path.
    int Exists(const char16_t*) override { return 0; }

    std::size_t Position() const { return _position; }

private:
    std::vector<std::uint8_t> _image;
    std::size_t _position = 0;
    bool _failed = false;
};

} // namespace GTav
