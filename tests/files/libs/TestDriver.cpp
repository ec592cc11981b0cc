// An archive driver in a library of its own, as an outside driver would
// be: id "ZT"; its data holds, per name, a u32 length and that many bytes.

#include "core/package/Archive.h"

#include <cstring>
#include <vector>

namespace
{

// Reference-counted data that starts with a count of one. Release deletes the object when the
// count reaches zero, and the private destructor means only Release can free it.
class MemoryData final : public GCore::IGFile::ILoad::IData
{
public:
    explicit MemoryData(std::vector<std::uint8_t> bytes)
        : _bytes(std::move(bytes))
    {
    }
    int AddRef() override { return ++_count; }
    int Release() override
    {
        int count = --_count;
        if (count == 0)
            delete this;
        return count;
    }
    std::uint32_t GetSize() override { return static_cast<std::uint32_t>(_bytes.size()); }
    const std::uint8_t* GetBuffer() override { return _bytes.data(); }
    int Read(void* buffer, std::uint32_t size, std::uint32_t offset) override
    {
        // The sum is widened to 64 bits so that a large size plus offset cannot wrap past the
        // check. A range that runs past the end returns 0 and copies nothing.
        if (static_cast<std::uint64_t>(size) + offset > _bytes.size())
            return 0;
        // A null buffer or zero size with a valid range still returns 1, only without copying.
        if (buffer && size)
            std::memcpy(buffer, _bytes.data() + offset, size);
        return 1;
    }
    // The clone gets its own copy of the bytes and its own count of one, so it is released
    // separately from the original.
    IData* Clone() override { return new MemoryData(_bytes); }

private:
    ~MemoryData() override = default;
    std::vector<std::uint8_t> _bytes;
    int _count = 1;
};

// Each Open hands back a new MemoryData built from a copy of the item's bytes, and the caller owns
// its one reference.
class Item final : public CArchive::IItem
{
public:
    explicit Item(std::vector<std::uint8_t> bytes)
        : _bytes(std::move(bytes))
    {
    }
    void Destroy() override { delete this; }
    GCore::IGFile::ILoad::IData* Open() override { return new MemoryData(_bytes); }

private:
    ~Item() = default;
    std::vector<std::uint8_t> _bytes;
};

class Driver final : public CArchive::IDriver
{
public:
    explicit Driver(void* module)
        : _module(module)
    {
    }
    void Destroy() override { delete this; }
    std::uint32_t GetId() override { return 0x0054005A; } // "ZT"
    int GetVersion() override { return 1; }
    void* GetModule() override { return _module; }
    // The package pointer is handed back as the entry handle; CreateItem and EndEntry ignore it.
    void* BeginEntry(CArchive::IPackage* package, CArchive::Cursor*) override { return package; }
    // Reads a u32 length in host byte order and then that many bytes. On a little-endian host, 03
    // 00 00 00 'a' 'b' 'c' gives an item holding "abc", with the cursor advanced by 7. If the body
    // is too short, it returns nullptr after the cursor has already moved past the length field.
    CArchive::IItem* CreateItem(void*, CArchive::Cursor* cursor) override
    {
        if (cursor->Remaining() < 4)
            return nullptr;
        std::uint32_t length;
        std::memcpy(&length, cursor->position, 4);
        cursor->position += 4;
        if (cursor->Remaining() < length)
            return nullptr;
        std::vector<std::uint8_t> bytes(cursor->position, cursor->position + length);
        cursor->position += length;
        return new Item(std::move(bytes));
    }
    void EndEntry(void*, CArchive::Cursor*) override { }

private:
    ~Driver() = default;
    void* _module;
};

} // namespace

extern "C" __attribute__((visibility("default"))) CArchive::IDriver* CreateW(
    void* context, void* module, const char16_t* kind)
{
    // A driver is made only for a null context and a kind exactly equal to "DRIVER_ARC". The kind
    // is read as a terminated string, so it must point to one.
    if (context || std::u16string_view(kind) != u"DRIVER_ARC")
        return nullptr;
    return new Driver(module);
}
