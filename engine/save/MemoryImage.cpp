#include "engine/save/MemoryImage.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace GTav
{

namespace
{

constexpr std::size_t kFirstBlock = 64 * 1024;

} // namespace

void CMemoryWriter::Clear()
{
    if (_blocks.size() > 1)
        _blocks.resize(1);
    if (!_blocks.empty())
        _blocks.front().used = 0;
    _size = 0;
    _sound = true;
}

std::uint8_t* CMemoryWriter::Room(std::size_t count)
{
    if (_blocks.empty() || _blocks.back().capacity - _blocks.back().used < count)
    {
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

void CMemoryWriter::Write(const void* bytes, std::size_t count)
{
    if (!bytes || count == 0)
        return;
    if (std::uint8_t* room = Room(count))
        std::memcpy(room, bytes, count);
}

void* CMemoryWriter::Reserve(std::size_t count)
{
    std::uint8_t* room = Room(count);
    if (room)
        std::memset(room, 0, count);
    return room;
}

int CMemoryWriter::Save(const char16_t*)
{
    return 0;
}

std::vector<std::uint8_t> CMemoryWriter::Image() const
{
    std::vector<std::uint8_t> image;
    image.reserve(_size);
    for (const Block& block : _blocks)
        image.insert(image.end(), block.bytes.get(), block.bytes.get() + block.used);
    return image;
}

int CMemoryReader::Open(const char16_t*)
{
    _position = 0;
    _failed = false;
    return 1;
}

int CMemoryReader::Read(void* destination, std::size_t count)
{
    const void* from = Get(count);
    if (!from || (!destination && count))
    {
        _failed = true;
        return 0;
    }
    if (count)
        std::memcpy(destination, from, count);
    return 1;
}

const void* CMemoryReader::Get(std::size_t count)
{
    if (count > _image.size() - _position)
    {
        _failed = true;
        return nullptr;
    }
    static const std::uint8_t kNothing = 0;
    if (_image.empty())
        return &kNothing;
    const void* at = _image.data() + _position;
    _position += count;
    return at;
}

int CMemoryReader::Close()
{
    const int result = _failed ? 0 : 1;
    _position = 0;
    _failed = false;
    return result;
}

} // namespace GTav
