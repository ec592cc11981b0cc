/*
 * Implements the built-in id-0 driver and the reader of its entries. CreateItem reads each 16-byte
 * record from the cursor, checks it against the package's file size and wraps it in a CBlockItem.
 * Open on that item makes a CData, which holds a non-null package from construction to
 * destruction. Copy reads the stored bytes through the package's handle or the reader's own
 * handle, then un-inverts or decodes them.
 */
#include "core/package/Archive.h"

#include "core/Services.h"

#include <cstring>
#include <new>

namespace CArchive
{

namespace
{

std::uint32_t ReadWord(const std::uint8_t* bytes)
{
    std::uint32_t value;
    std::memcpy(&value, bytes, 4);
    return value; // the file is little-endian, like every machine we build for
}

// One item of the built-in driver: opens a reader of its entry.
class CBlockItem final : public IItem
{
public:
    explicit CBlockItem(const EntryRecord& record)
        : _record(record)
    {
    }

    void Destroy() override { delete this; }
    GCore::IGFile::ILoad::IData* Open() override { return new (std::nothrow) CData(_record); }

private:
    ~CBlockItem() = default;

    EntryRecord _record;
};

// The driver of id 0. Its data holds, for each name in order, 16 bytes:
// the offset of the entry's stored bytes in the package file and the
// entry's block header.
class CBlockDriver final : public IDriver
{
public:
    void Destroy() override { delete this; }
    std::uint32_t GetId() override { return kBlockDriverId; }
    int GetVersion() override { return 0; }
    void* GetModule() override { return nullptr; }

    void* BeginEntry(IPackage* package, Cursor*) override { return package; }

    IItem* CreateItem(void* context, Cursor* cursor) override
    {
        auto* package = static_cast<IPackage*>(context);
        // A cursor with fewer than 16 bytes left is not advanced.
        if (!package || !cursor || !cursor->position || cursor->Remaining() < 16)
            return nullptr;
        EntryRecord record;
        record.package = package;
        record.offset = ReadWord(cursor->position);
        record.header = GCore::ReadBlockHeader(cursor->position + 4);
        // 4 bytes of offset plus the 12-byte block header. The cursor moves on even when the
        // record is rejected below, so the following names still line up with their records.
        cursor->position += 16;
        // The stored bytes must lie inside the package file, and the
        // unpacked size must be one the stored bytes can give.
        if (!GCore::IsValidBlockHeader(record.header)
            || record.offset + (record.header.storedSize - GCore::kBlockHeaderSize) > package->GetFileSize())
        {
            GCore::TagBuffer tag;
            GCore::ReportWarning(GCore::BuildTag(tag, u"CArchive", u"CDriver", u"CreateItem"), u"%s: (%s) %s", u"Error",
                package->GetPath(), u"data");
            return nullptr;
        }
        return new (std::nothrow) CBlockItem(record);
    }

    void EndEntry(void*, Cursor*) override { }

private:
    ~CBlockDriver() = default;
};

} // namespace

// For example, 0x00420041 gives u"AB". A zero low half gives empty text even when the high half is
// set.
std::u16string DriverIdText(std::uint32_t id)
{
    std::u16string text;
    char16_t low = static_cast<char16_t>(id & 0xFFFF);
    char16_t high = static_cast<char16_t>(id >> 16);
    if (low)
    {
        text.push_back(low);
        if (high)
            text.push_back(high);
    }
    return text;
}

IDriver* CreateBlockDriver()
{
    return new (std::nothrow) CBlockDriver;
}

CData::CData(const EntryRecord& record)
    : _record(record)
{
    if (_record.package)
        _record.package->Hold();
}

CData::~CData()
{
    // The reader's own handle is closed before the package hold is dropped.
    _ownHandle.Close();
    if (_record.package)
        _record.package->Drop();
}

std::uint32_t CData::GetSize()
{
    return _record.header.unpackedSize;
}

const std::uint8_t* CData::GetBuffer()
{
    return nullptr;
}

int CData::Read(void* buffer, std::uint32_t size, std::uint32_t offset)
{
    return Copy(buffer, size, offset);
}

GCore::IGFile::ILoad::IData* CData::Clone()
{
    // The clone holds the package again and opens its own handle only when it needs one.
    return new (std::nothrow) CData(_record);
}

tav::File* CData::Handle()
{
    IPackage* package = _record.package;
    if (!package)
        return nullptr;
    if (package->IsOwnerThread())
        return package->GetHandle();
    // Another thread reads through a handle of its own.
    if (!_ownHandle.IsOpen() && !_ownHandle.OpenRead(tav::ResolveDataPath(package->GetPath())))
        return nullptr;
    return &_ownHandle;
}

int CData::Copy(void* buffer, std::uint32_t size, std::uint32_t offset)
{
    const GCore::BlockHeader& header = _record.header;
    // The sum is widened so that, for example, offset 0xFFFFFFF0 with size 0x20 is rejected
    // instead of wrapping.
    if (static_cast<std::uint64_t>(offset) + size > header.unpackedSize)
        return 0;
    tav::File* file = Handle();
    if (!file)
        return 0;
    if (!(header.flags & GCore::kBlockCompressed))
    {
        // A stored entry must carry exactly the inverted flag. Its bytes map one to one onto the
        // unpacked bytes, so any slice is read directly at its offset and inverted back.
        if (header.flags != GCore::kBlockInverted || (size && !buffer))
            return 0;
        if (!file->ReadAt(buffer, size, _record.offset + offset))
            return 0;
        GCore::InvertBytes(static_cast<std::uint8_t*>(buffer), size);
        return 1;
    }

    std::size_t storedBytes = header.storedSize - GCore::kBlockHeaderSize;
    // At least one byte is allocated, so an empty stored part still has a buffer to pass.
    std::unique_ptr<std::uint8_t[]> stored(new (std::nothrow) std::uint8_t[storedBytes ? storedBytes : 1]);
    if (!stored || !file->ReadAt(stored.get(), storedBytes, _record.offset))
        return 0;
    // A whole-entry read decodes straight into the caller's buffer. DecodeBlock inverts the stored
    // copy in place first when flagged.
    if (offset == 0 && size == header.unpackedSize)
    {
        // An empty entry decodes to nothing, whatever its flags.
        if (!buffer && size)
            return 0;
        return GCore::DecodeBlock(stored.get(), static_cast<std::uint8_t*>(buffer), header);
    }
    GCore::TagBuffer tag;
    // A partial read of a compressed entry decodes the whole entry into a temporary buffer and
    // copies out only the slice, so every such read pays the full decode.
    GCore::ReportWarning(GCore::BuildTag(tag, u"CArchive", u"CData", u"Copy"), u"%s: %s", u"Warning", u"Compressed");
    std::unique_ptr<std::uint8_t[]> whole(
        new (std::nothrow) std::uint8_t[header.unpackedSize ? header.unpackedSize : 1]);
    if (!whole || !GCore::DecodeBlock(stored.get(), whole.get(), header))
        return 0;
    if (size && buffer)
        std::memcpy(buffer, whole.get() + offset, size);
    return 1;
}

} // namespace CArchive
