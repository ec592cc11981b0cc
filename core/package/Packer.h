// The writing side of package files. A packer takes data files one by one,
// encodes each into a block, stages the stored bytes in a temporary file and
// keeps a table of entries; WritePackage assembles a whole package file from
// a list of names and source files.
#pragma once

#include "core/package/Lzss.h"
#include "platform/TempFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace CArchiver
{

// A temporary file made with mkstemp; reads and writes go to its own
// position. Closing removes it from the disk.
class CFileTmp
{
public:
    int Open();
    void Close();
    int Set(const void* bytes, std::size_t count); // write at the position
    int Get(void* bytes, std::size_t count); // read at the position
    int Seek(std::uint64_t position);
    // Copies count bytes from the position to the destination's position,
    // 4 MiB at a time.
    int Copy(tav::File& destination, std::uint64_t count);
    // Moves to the start and cuts the file there.
    int Rewind();

    bool IsOpen() const { return _file.IsOpen(); }
    const std::string& GetPath() const { return _file.GetPath(); }

private:
    tav::TempFile _file;
    std::uint64_t _position = 0;
};

struct Entry
{
    std::uint32_t value = 0; // byte offset of the entry's name in the directory pool
    std::uint32_t offset = 0; // of the stored bytes: among the staged bytes, after Update in the file
    GCore::BlockHeader header;
};

class CPacker
{
public:
    // Loads the file (LoadFile: plain file, else the file service), encodes
    // it in the mode (GCore::kModeStore, kModePackInvert, kModePack) and
    // stages it. 1 when done; a failure leaves the entries and the total as
    // they were.
    int Insert(const char16_t* path, std::uint32_t value, int mode);

    // Adds base (the file position the staged bytes will have) to every
    // offset and fixes the table size; runs once.
    int Update(std::uint32_t base);

    // Copies the staged bytes to the destination's position; the number of
    // bytes, 0 on failure.
    std::uint32_t CopyData(tav::File& destination);

    // Writes the entry table (one driver table entry of driver id 0) into
    // buffer; answers the table size, or 0 before Update or when the
    // capacity is too small.
    std::uint32_t WriteTable(std::uint8_t* buffer, std::size_t capacity) const;

    // Back to empty; the temporary file is kept open and cut to nothing.
    void Reset();

    std::uint32_t GetTotal() const { return _total; }
    std::uint32_t GetTableSize() const { return _tableSize; }
    const std::vector<Entry>& GetEntries() const { return _entries; }
    const CFileTmp& GetTempFile() const { return _temp; }

private:
    CFileTmp _temp;
    std::uint32_t _total = 0;
    std::uint32_t _tableSize = 0;
    std::vector<Entry> _entries;
};

// One file of a package: its name in the package ('/' separators) and the
// data name it is read from.
struct PackageInput
{
    std::u16string name;
    std::u16string source;
    int mode = GCore::kModePackInvert;
};

// Writes a whole package file: the header, the directory block (in
// directoryMode), the driver table block (inverted, with the one id-0
// entry that names every input) and the staged bytes. 1 when the file was
// written; on failure nothing is left at the destination.
int WritePackage(
    const char16_t* destination, const std::vector<PackageInput>& inputs, int directoryMode = GCore::kModePackInvert);

} // namespace CArchiver
