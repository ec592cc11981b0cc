/*
 * Holds save bytes in memory: the writer appends to a block image, and the reader hands out
 * successive slices of a vector. The reader remembers any failed read until Close reports it and
 * resets.
 */
#include "engine/save/MemoryImage.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace GTav
{

void CMemoryWriter::Clear()
{
    _image.Clear();
}

void CMemoryWriter::Write(const void* bytes, std::size_t count)
{
    _image.Append(bytes, count);
}

// Reserved room is zeroed so bytes never filled read back as 0; null when memory ran out.
void* CMemoryWriter::Reserve(std::size_t count)
{
    std::uint8_t* room = _image.Room(count);
    if (room)
        std::memset(room, 0, count);
    return room;
}

int CMemoryWriter::Save(const char16_t*)
{
    return 0;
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
    // Compared against the remaining bytes so position plus count cannot overflow: size 10,
    // position 8, count 3 fails.
    if (count > _image.size() - _position)
    {
        _failed = true;
        return nullptr;
    }
    static const std::uint8_t kNothing = 0;
    // Reached only with count 0, and it answers non-null so an empty read still succeeds.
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
