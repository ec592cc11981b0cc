/*
 * Collects bytes in a chain of growing blocks, so appends never move earlier data, and Image
 * flattens them into one vector. Append fills the last block's free space and asks Room for a new
 * block for the rest. _size counts every stored byte. _sound turns false after a failed
 * allocation, and after that nothing is stored until Clear.
 */
#include "core/memory/BlockImage.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace GCore
{

namespace
{

constexpr std::size_t kFirstBlock = 64 * 1024;

} // namespace

void BlockImage::Clear()
{
    // The first block is kept for reuse, so a cleared image refills it before allocating again.
    if (_blocks.size() > 1)
        _blocks.resize(1);
    if (!_blocks.empty())
        _blocks.front().used = 0;
    _size = 0;
    _sound = true;
}

std::uint8_t* BlockImage::Room(std::size_t count)
{
    if (!_sound)
        return nullptr;
    if (_blocks.empty() || _blocks.back().capacity - _blocks.back().used < count)
    {
        // The new capacity doubles the last block's or takes count when count is larger: after a
        // 64 KiB block, 200000 bytes get one block of 200000.
        const std::size_t capacity = std::max(_blocks.empty() ? kFirstBlock : _blocks.back().capacity * 2, count);
        Block block;
        block.bytes.reset(new (std::nothrow) std::uint8_t[capacity]);
        if (!block.bytes)
        {
            _sound = false;
            return nullptr;
        }
        block.capacity = capacity;
        _blocks.push_back(std::move(block));
    }
    Block& block = _blocks.back();
    std::uint8_t* room = block.bytes.get() + block.used;
    block.used += count;
    _size += count;
    return room;
}

void BlockImage::Append(const void* bytes, std::size_t count)
{
    if (!bytes || count == 0 || !_sound)
        return;
    const auto* from = static_cast<const std::uint8_t*>(bytes);
    if (!_blocks.empty())
    {
        Block& last = _blocks.back();
        // Bytes that fit go into the last block first, so one Append can span two blocks; the
        // remainder gets one contiguous new block.
        const std::size_t part = std::min(count, last.capacity - last.used);
        std::memcpy(last.bytes.get() + last.used, from, part);
        last.used += part;
        _size += part;
        from += part;
        count -= part;
    }
    if (count == 0)
        return;
    if (std::uint8_t* room = Room(count))
        std::memcpy(room, from, count);
}

std::vector<std::uint8_t> BlockImage::Image() const
{
    std::vector<std::uint8_t> image;
    image.reserve(_size);
    for (const Block& block : _blocks)
        image.insert(image.end(), block.bytes.get(), block.bytes.get() + block.used);
    return image;
}

} // namespace GCore
