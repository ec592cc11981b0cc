// Bytes kept in blocks that never move: room handed out stays valid while
// the image grows, as the save writers need for the counts they fill in
// after writing what follows. Each new block doubles the last (at least
// 64 KiB, at least what is asked); Clear keeps the first block for the next
// image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace GCore
{

class BlockImage
{
public:
    void Clear();
    // count bytes of room at the end, in one piece; null when memory ran
    // out (the image is then incomplete and stays so until Clear).
    std::uint8_t* Room(std::size_t count);
    // Appends the bytes, filling what is left of the last block first.
    void Append(const void* bytes, std::size_t count);

    std::size_t Size() const { return _size; }
    // False once memory ran out.
    bool IsSound() const { return _sound; }
    // The whole image in one piece.
    std::vector<std::uint8_t> Image() const;

private:
    struct Block
    {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::size_t used = 0;
        std::size_t capacity = 0;
    };

    std::vector<Block> _blocks;
    std::size_t _size = 0;
    bool _sound = true;
};

} // namespace GCore
