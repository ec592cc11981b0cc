// Opened data files: a file stream, a memory block or the empty object,
// each a counted GCore::IGFile::ILoad::IData. OpenFile and LoadFile take the
// plain file on disk first and otherwise ask the bound file service, which
// serves the contents of package files.
#pragma once

#include "interfaces/GCore.h"
#include "interfaces/RefCounted.h"
#include "platform/FileIo.h"

#include <cstdint>
#include <string>

namespace CFileLoad
{

using IData = GCore::IGFile::ILoad::IData;

// The reference count (1 at creation) and the size.
class CBase : public RefCounted<IData>
{
public:
    std::uint32_t GetSize() override;

protected:
    explicit CBase(std::uint32_t size)
        : _size(size)
    {
    }
    ~CBase() override = default;

    std::uint32_t _size;

private:
};

// A file stream: reads go to the file on disk at the asked offset.
class CStmF final : public CBase
{
public:
    // Opens the data name for reading; null when it cannot be opened or is
    // 4 GiB or larger.
    static CStmF* Open(const char16_t* path);

    const std::uint8_t* GetBuffer() override; // null: no memory image
    int Read(void* buffer, std::uint32_t size, std::uint32_t offset) override;
    IData* Clone() override; // the same path opened again

    const std::u16string& GetPath() const { return _path; }

private:
    CStmF(tav::File&& file, std::uint32_t size, std::u16string path);
    ~CStmF() override = default;

    tav::File _file;
    std::u16string _path;
};

// A memory block of size bytes followed by two zero bytes, so a block that
// holds UTF-16 text is always terminated.
class CStcM final : public CBase
{
public:
    // A new block of size bytes (not cleared, the two trailing bytes zero);
    // null when the memory cannot be had.
    static CStcM* Create(std::uint32_t size);

    const std::uint8_t* GetBuffer() override;
    int Read(void* buffer, std::uint32_t size, std::uint32_t offset) override;
    IData* Clone() override; // the block itself with one more reference

    std::uint8_t* Data() { return _bytes; }

private:
    CStcM(std::uint8_t* bytes, std::uint32_t size);
    ~CStcM() override;

    std::uint8_t* _bytes;
};

// The one empty object: counting does nothing, the size is 0, reads fail
// and clones are null.
class CEmpty final : public IData
{
public:
    static CEmpty* Instance();

    int AddRef() override { return 0; }
    int Release() override { return 0; }
    std::uint32_t GetSize() override { return 0; }
    const std::uint8_t* GetBuffer() override { return nullptr; }
    int Read(void*, std::uint32_t, std::uint32_t) override { return 0; }
    IData* Clone() override { return nullptr; }
};

} // namespace CFileLoad

namespace GCore
{

// The plain file as a stream when it can be opened, otherwise the file
// service's answer, otherwise null. The caller owns one reference.
IGFile::ILoad::IData* OpenFile(const char16_t* path);

// 1 when OpenFile can open the path.
int CanOpenFile(const char16_t* path);

// The whole file in a memory block; null on failure. A plain file that
// exists but cannot be read in full gives null without asking the file
// service.
CFileLoad::CStcM* LoadFile(const char16_t* path);

} // namespace GCore
