/*
 * Builds package files in the layout AddPackage reads. CFileTmp is a scratch file with its own
 * read and write position; CPacker encodes each input into a block, appends only its stored bytes
 * to that file at _total, and keeps the block header and offset in an Entry. WritePackage fixes
 * the order: Insert for every input while the pool of names grows, then the directory block,
 * Update with the file position the staged bytes will get, the table block from WriteTable, and
 * last the header, both blocks and CopyData written in one pass.
 */
#include "core/package/Packer.h"

#include "core/Services.h"
#include "core/files/FileLoad.h"
#include "core/package/Archive.h"

#include <cstring>
#include <memory>
#include <new>

namespace CArchiver
{

namespace
{

// 4 MiB, the most Copy holds in memory at once.
constexpr std::size_t kCopyChunk = 4194304;

void Warn(const char16_t* className, const char16_t* method)
{
    GCore::TagBuffer tag;
    GCore::ReportWarning(GCore::BuildTag(tag, u"CArchiver", className, method), u"%s", u"Error");
}

// Little-endian whatever the host's byte order.
void PutWord(std::uint8_t* bytes, std::uint32_t value)
{
    bytes[0] = static_cast<std::uint8_t>(value);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
    bytes[2] = static_cast<std::uint8_t>(value >> 16);
    bytes[3] = static_cast<std::uint8_t>(value >> 24);
}

} // namespace

int CFileTmp::Open()
{
    // Opening again removes the previous temporary file first, so its staged bytes are lost.
    Close();
    GCore::TagBuffer tag;
    GCore::BuildTag(tag, u"CArchiver", u"CFileTmp", u"Open");
    switch (_file.Create("arc"))
    {
    case tav::TempFile::Status::Ok:
        _position = 0;
        return 1;
    case tav::TempFile::Status::NoFolder:
        GCore::ReportWarning(tag, u"%s: %s", u"Failed", u"GetTempPath");
        return 0;
    case tav::TempFile::Status::NotCreated:
        break;
    }
    GCore::ReportWarning(tag, u"%s: %s", u"Failed", u"GetTempFileName");
    return 0;
}

void CFileTmp::Close()
{
    _file.Remove();
    _position = 0;
}

int CFileTmp::Set(const void* bytes, std::size_t count)
{
    // The write goes to _position, not to the file's own offset; _position only moves on success.
    if (!_file.GetFile().WriteAt(bytes, count, _position))
    {
        Warn(u"CFileTmp", u"Set");
        return 0;
    }
    _position += count;
    return 1;
}

int CFileTmp::Get(void* bytes, std::size_t count)
{
    if (!_file.GetFile().ReadAt(bytes, count, _position))
    {
        Warn(u"CFileTmp", u"Get");
        return 0;
    }
    _position += count;
    return 1;
}

int CFileTmp::Seek(std::uint64_t position)
{
    if (!_file.IsOpen())
    {
        Warn(u"CFileTmp", u"Seek");
        return 0;
    }
    _position = position;
    return 1;
}

int CFileTmp::Copy(tav::File& destination, std::uint64_t count)
{
    if (count == 0)
        return 1;
    // The buffer is no larger than the copy: 1000 bytes take one 1000-byte buffer, while 10 MiB go
    // as 4 MiB, 4 MiB and 2 MiB.
    std::size_t chunk = count < kCopyChunk ? static_cast<std::size_t>(count) : kCopyChunk;
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[chunk]);
    if (!buffer)
    {
        Warn(u"CFileTmp", u"Get");
        return 0;
    }
    while (count)
    {
        std::size_t part = count < chunk ? static_cast<std::size_t>(count) : chunk;
        if (!_file.GetFile().ReadAt(buffer.get(), part, _position))
        {
            Warn(u"CFileTmp", u"Get");
            return 0;
        }
        _position += part;
        // The destination is written at its own position, so successive parts follow one another.
        if (!destination.Write(buffer.get(), part))
        {
            Warn(u"CFileTmp", u"Copy");
            return 0;
        }
        count -= part;
    }
    return 1;
}

int CFileTmp::Rewind()
{
    if (!_file.IsOpen())
        return 0;
    _position = 0;
    // Cuts the file so its size again matches the empty packer.
    return _file.GetFile().Truncate(0) ? 1 : 0;
}

int CPacker::Insert(const char16_t* path, std::uint32_t value, int mode)
{
    GCore::TagBuffer tag;
    GCore::BuildTag(tag, u"CArchiver", u"CPacker", u"Insert");
    // The table is fixed once Update has run; an entry added later would
    // be missing from it or carry an offset that was never shifted.
    if (_tableSize != 0 || (mode != GCore::kModeStore && mode != GCore::kModePackInvert && mode != GCore::kModePack))
    {
        GCore::ReportWarning(tag, u"%s: (%s)", u"Error", path ? path : u"");
        return 0;
    }
    // The temporary file opens on the first Insert; _total restarts because a newly opened file is
    // empty.
    if (!_temp.IsOpen())
    {
        if (!_temp.Open())
            return 0;
        _total = 0;
    }
    CFileLoad::CStcM* data = GCore::LoadFile(path);
    if (!data)
    {
        GCore::ReportWarning(tag, u"%s: (%s)", u"NotFound", path ? path : u"");
        return 0;
    }
    GCore::BlockBuffer block;
    // The whole file is loaded and encoded in memory; data is released on both paths before
    // anything else can fail.
    if (!GCore::EncodeBlock(data->GetSize(), block, data->GetBuffer(), mode))
    {
        data->Release();
        GCore::ReportWarning(tag, u"%s: (%s)", u"Error", path);
        return 0;
    }
    data->Release();
    GCore::BlockHeader header = block.Header();
    // Only the stored bytes are staged; the 12-byte header stays in the entry and reaches the file
    // through WriteTable.
    std::uint32_t storedBytes = header.storedSize - GCore::kBlockHeaderSize;
    // Offsets in a package are 32-bit words: the staged bytes must stay
    // below 4 GiB.
    if (static_cast<std::uint64_t>(_total) + storedBytes > 0xFFFFFFFFu)
    {
        GCore::ReportWarning(tag, u"%s: (%s) %s", u"Error", path, u"size");
        return 0;
    }
    // Seeking to _total places the bytes after the last accepted entry even when an earlier failed
    // Set wrote part of a block; an empty stored part writes nothing but still gets an entry.
    if (storedBytes && (!_temp.Seek(_total) || !_temp.Set(block.Stored(), storedBytes)))
        return 0;
    // The entry is added only after staging worked, so a failed Insert leaves no entry behind.
    _entries.push_back({ value, _total, header });
    _total += storedBytes;
    return 1;
}

int CPacker::Update(std::uint32_t base)
{
    GCore::TagBuffer tag;
    GCore::BuildTag(tag, u"CArchiver", u"CPacker", u"Update");
    if (_tableSize != 0)
    {
        GCore::ReportWarning(tag, u"%s", u"Error");
        return 0;
    }
    // Four words of entry head, then per entry a 4-byte name offset and a 16-byte record (offset
    // plus block header): 3 entries give 16 + 60 = 76 bytes.
    std::uint64_t tableSize = 16 + 20ull * _entries.size();
    // Every shifted offset is at most base + _total, so that sum must fit a word.
    if (static_cast<std::uint64_t>(base) + _total > 0xFFFFFFFFu || tableSize > 0xFFFFFFFFu)
    {
        GCore::ReportWarning(tag, u"%s: %s", u"Error", u"size");
        return 0;
    }
    // Offsets change from positions among the staged bytes to file positions; this runs once
    // because _tableSize, at least 16, is now non-zero.
    for (Entry& entry : _entries)
        entry.offset += base;
    _tableSize = static_cast<std::uint32_t>(tableSize);
    return 1;
}

std::uint32_t CPacker::CopyData(tav::File& destination)
{
    // Insert leaves the position at the end of the staged bytes, hence the seek to 0. With no
    // inputs the file was never opened and 0 is answered, which equals a total of 0.
    if (!_temp.IsOpen() || !_temp.Seek(0))
        return 0;
    return _temp.Copy(destination, _total) ? _total : 0;
}

std::uint32_t CPacker::WriteTable(std::uint8_t* buffer, std::size_t capacity) const
{
    if (_tableSize == 0 || !buffer || capacity < _tableSize)
        return 0;
    const auto count = static_cast<std::uint32_t>(_entries.size());
    PutWord(buffer, CArchive::kBlockDriverId);
    PutWord(buffer + 4, 0);
    PutWord(buffer + 8, count);
    // Entry size is 20 per entry, 4 for its name offset and 16 for its record, so the reader's
    // name count times 4 always fits and the records are the driver's own data.
    PutWord(buffer + 12, 20 * count);
    std::uint8_t* values = buffer + 16;
    // All name offsets come first, then all records, both in Insert order, so the k-th record
    // belongs to the k-th name.
    std::uint8_t* records = values + 4 * static_cast<std::size_t>(count);
    for (const Entry& entry : _entries)
    {
        PutWord(values, entry.value);
        values += 4;
        PutWord(records, entry.offset);
        GCore::WriteBlockHeader(records + 4, entry.header);
        records += 16;
    }
    return _tableSize;
}

// The temporary file stays open, so the next Insert does not restart _total itself.
void CPacker::Reset()
{
    _total = 0;
    _tableSize = 0;
    _entries.clear();
    if (_temp.IsOpen())
        _temp.Rewind();
}

int WritePackage(const char16_t* destination, const std::vector<PackageInput>& inputs, int directoryMode)
{
    GCore::TagBuffer tag;
    GCore::BuildTag(tag, u"CArchiver", u"WritePackage");
    if (!destination || !*destination)
    {
        GCore::ReportWarning(tag, u"%s", u"Null");
        return 0;
    }

    // The directory pool: every name with its terminator, addressed by
    // byte offset.
    std::vector<std::uint8_t> pool;
    CPacker packer;
    for (const PackageInput& input : inputs)
    {
        // Tested before the cast below, so each name's offset fits a 32-bit word.
        if (pool.size() > 0xFFFFFFFFu)
        {
            GCore::ReportWarning(tag, u"%s: (%s) %s", u"Error", destination, u"size");
            return 0;
        }
        const auto value = static_cast<std::uint32_t>(pool.size());
        std::size_t at = pool.size();
        // Each name takes 2 bytes per unit plus a 2-byte terminator: "a/b" at offset 0 fills bytes
        // 0 to 7, and the next name starts at 8.
        pool.resize(at + 2 * (input.name.size() + 1));
        std::memcpy(pool.data() + at, input.name.data(), 2 * input.name.size());
        pool[pool.size() - 2] = 0;
        pool[pool.size() - 1] = 0;
        // A failed Insert ends the write before any file is made.
        if (!packer.Insert(input.source.c_str(), value, input.mode))
            return 0;
    }

    GCore::BlockBuffer directory;
    if (!GCore::EncodeBlock(pool.size(), directory, pool.data(), directoryMode))
    {
        GCore::ReportWarning(tag, u"%s: (%s) %s", u"Error", destination, u"size");
        return 0;
    }
    // The driver table block holds a count of 1 and the packer's one id-0
    // entry. It is stored without compression, so its size, and with it the
    // position of the staged bytes, is known before its offsets are.
    const std::uint64_t tableSize = 4 + 16 + 20ull * inputs.size();
    // The staged bytes follow the header, the directory block and the table block (12 header bytes
    // plus tableSize): with 2 inputs and a 40-byte directory block, tableSize is 60 and base is
    // kPackageHeaderSize + 112.
    const std::uint64_t base = CArchive::kPackageHeaderSize + static_cast<std::uint64_t>(directory.size)
        + GCore::kBlockHeaderSize + tableSize;
    if (base + packer.GetTotal() > 0xFFFFFFFFu || !packer.Update(static_cast<std::uint32_t>(base)))
    {
        GCore::ReportWarning(tag, u"%s: (%s) %s", u"Error", destination, u"size");
        return 0;
    }
    // A 4-byte count followed by exactly the packer's table, so WriteTable's capacity test passes.
    std::vector<std::uint8_t> table(4 + packer.GetTableSize());
    PutWord(table.data(), 1);
    packer.WriteTable(table.data() + 4, table.size() - 4);
    GCore::BlockBuffer tableBlock;
    if (!GCore::EncodeBlock(table.size(), tableBlock, table.data(), GCore::kModeStore))
    {
        GCore::ReportWarning(tag, u"%s: (%s) %s", u"Error", destination, u"size");
        return 0;
    }

    std::uint8_t header[CArchive::kPackageHeaderSize];
    PutWord(header, CArchive::kPackageMagic);
    PutWord(header + 4, 0);
    // Word 2 is the total size AddPackage compares with the file size; word 3 is base.
    PutWord(header + 8, static_cast<std::uint32_t>(base + packer.GetTotal()));
    PutWord(header + 12, static_cast<std::uint32_t>(base));

    const std::string native = tav::ResolveDataPath(destination);
    tav::File file;
    if (!file.CreateWrite(native))
    {
        GCore::ReportWarning(tag, u"%s: (%s) %s", u"Failed", destination, u"CreateFile");
        return 0;
    }
    // The parts go out in file order through the file's own position; && stops at the first
    // failing write, and Sync must succeed too.
    bool written = file.Write(header, sizeof header) && file.Write(directory.bytes.get(), directory.size)
        && file.Write(tableBlock.bytes.get(), tableBlock.size) && packer.CopyData(file) == packer.GetTotal()
        && file.Sync();
    file.Close();
    if (!written)
    {
        // A partly written file is removed so no cut-off package remains.
        tav::RemoveFile(native);
        GCore::ReportWarning(tag, u"%s: (%s) %s", u"Failed", destination, u"WriteFile");
        return 0;
    }
    return 1;
}

} // namespace CArchiver
