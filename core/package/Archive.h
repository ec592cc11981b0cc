// Package files and archive drivers.
//
// A package file (little-endian words) holds a 16-byte header (magic
// 0xA8BCADBE, version 0, total size, base), a directory block (a pool of
// UTF-16 names, each terminated, addressed by byte offset) and a driver
// table block. Each driver table entry names its driver id, the entry's
// names (offsets into the pool) and the driver's own data; the driver turns
// each name into an item that can be opened. The driver with id 0 is built
// in: its data holds, per name, the offset of the entry's stored bytes in
// the package file and the entry's block header (see Lzss.h).
//
// Outside drivers live in libraries that export
//     extern "C" CArchive::IDriver* CreateW(void* context, void* module, const char16_t* kind);
// called with a null context, the library's handle and u"DRIVER_ARC".
#pragma once

#include "core/package/Lzss.h"
#include "interfaces/GCore.h"
#include "interfaces/RefCounted.h"
#include "platform/FileIo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace CArchive
{

inline constexpr std::uint32_t kPackageMagic = 0xA8BCADBE;
inline constexpr std::uint32_t kPackageHeaderSize = 16;
inline constexpr std::uint32_t kBlockDriverId = 0;

// Where a driver reads its data: position moves on as the driver reads and
// must stay at or before end. A driver that sees too few bytes answers null.
struct Cursor
{
    const std::uint8_t* position;
    const std::uint8_t* end;

    std::size_t Remaining() const { return static_cast<std::size_t>(end - position); }
};

// One added package file.
struct IPackage
{
    virtual void Destroy() = 0; // 0: closes the file and deletes the record
    virtual int IsOwnerThread() = 0; // 1: the calling thread added the package
    virtual tav::File* GetHandle() = 0; // 2
    virtual const char16_t* GetPath() = 0; // 3
    virtual std::uint32_t GetBase() = 0; // 4: the header's fourth word
    virtual std::uint64_t GetFileSize() = 0; // 5: the size when it was added
    // 6, 7: readers hold the record, so a reader that outlives the service's
    // packages still reads an open file; Destroy drops the service's hold.
    virtual void Hold() = 0;
    virtual void Drop() = 0;

protected:
    ~IPackage() = default;
};

// One name of a package: opens a new reader of the entry's bytes.
struct IItem
{
    virtual void Destroy() = 0; // 0
    virtual GCore::IGFile::ILoad::IData* Open() = 0; // 1: one reference for the caller, or null

protected:
    ~IItem() = default;
};

// Turns driver table entries into items: BeginEntry once per entry, then
// CreateItem once per name in order, then EndEntry.
struct IDriver
{
    virtual void Destroy() = 0; // 0
    virtual std::uint32_t GetId() = 0; // 1: unique among the registered drivers
    virtual int GetVersion() = 0; // 2: not used by the service
    virtual void* GetModule() = 0; // 3: the driver's library, null when built in
    virtual void* BeginEntry(IPackage* package, Cursor* cursor) = 0; // 4: context, or null to skip the entry
    virtual IItem* CreateItem(void* context, Cursor* cursor) = 0; // 5
    virtual void EndEntry(void* context, Cursor* cursor) = 0; // 6

protected:
    ~IDriver() = default;
};

// The id-0 record of one entry: where its stored bytes lie and its block
// header.
struct EntryRecord
{
    IPackage* package = nullptr;
    std::uint64_t offset = 0;
    GCore::BlockHeader header;
};

// Reader of one entry of a package (driver id 0).
class CData final : public RefCounted<GCore::IGFile::ILoad::IData>
{
public:
    explicit CData(const EntryRecord& record);
    std::uint32_t GetSize() override; // the unpacked size
    const std::uint8_t* GetBuffer() override; // null: a stream
    int Read(void* buffer, std::uint32_t size, std::uint32_t offset) override; // Copy
    IData* Clone() override;

    // Copies size bytes from offset of the unpacked entry; 1 when done.
    int Copy(void* buffer, std::uint32_t size, std::uint32_t offset);

private:
    ~CData() override;
    tav::File* Handle();

    EntryRecord _record;
    tav::File _ownHandle; // for a thread that did not add the package
};

// The built-in driver for id 0, as the package writer produces it. The
// caller owns the object until it is registered.
IDriver* CreateBlockDriver();

// The id of a driver as report text: its two UTF-16 units, low half first.
std::u16string DriverIdText(std::uint32_t id);

} // namespace CArchive
