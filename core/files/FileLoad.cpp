/*
 * Provides the counted data objects behind GCore's file interface and the two loaders built on
 * them. CStmF reads a disk file on demand, CStcM owns a heap copy with two zero bytes behind it,
 * and CEmpty is a shared object that ignores counting. OpenFile and LoadFile try the plain file
 * through the platform layer first and fall back to the bound file service.
 */
#include "core/files/FileLoad.h"

#include "core/Services.h"

#include <cstring>
#include <new>

namespace CFileLoad
{

namespace
{

// Sizes above this are refused, so a size plus the block's two trailing bytes still fits in 32
// bits: 0xFFFFFFFD + 2 = 0xFFFFFFFF.
constexpr std::uint64_t kMaxFileSize = 0xFFFFFFFFu - 2u;

// Opens the plain file of a data name; false when there is none.
bool OpenPlain(const char16_t* path, tav::File& file, std::uint64_t* size = nullptr)
{
    if (!path || !*path)
        return false;
    return tav::OpenDataFile(path, file, size);
}

bool InRange(std::uint32_t size, std::uint32_t offset, std::uint32_t total)
{
    // Summing in 64 bits keeps a large offset from wrapping: size 16 at offset 0xFFFFFFF8 sums to
    // 0x100000008 and fails.
    return static_cast<std::uint64_t>(size) + offset <= total;
}

} // namespace

std::uint32_t CBase::GetSize()
{
    return _size;
}

CStmF::CStmF(tav::File&& file, std::uint32_t size, std::u16string path)
    : CBase(size)
    , _file(std::move(file))
    , _path(std::move(path))
{
}

CStmF* CStmF::Open(const char16_t* path)
{
    tav::File file;
    std::uint64_t size = 0;
    if (!OpenPlain(path, file, &size))
        return nullptr;
    if (size > kMaxFileSize)
        return nullptr;
    return new (std::nothrow) CStmF(std::move(file), static_cast<std::uint32_t>(size), path);
}

const std::uint8_t* CStmF::GetBuffer()
{
    return nullptr;
}

int CStmF::Read(void* buffer, std::uint32_t size, std::uint32_t offset)
{
    if (!buffer || !InRange(size, offset, _size))
        return 0;
    return _file.ReadAt(buffer, size, offset) ? 1 : 0;
}

IData* CStmF::Clone()
{
    // The result is a new handle with its own count, or null when the file can no longer be
    // opened.
    return Open(_path.c_str());
}

CStcM::CStcM(std::uint8_t* bytes, std::uint32_t size)
    : CBase(size)
    , _bytes(bytes)
{
}

CStcM::~CStcM()
{
    delete[] _bytes;
}

CStcM* CStcM::Create(std::uint32_t size)
{
    auto* bytes = new (std::nothrow) std::uint8_t[static_cast<std::size_t>(size) + 2];
    if (!bytes)
        return nullptr;
    // These two zeros stay behind the contents whatever is later written into the size bytes.
    bytes[size] = 0;
    bytes[static_cast<std::size_t>(size) + 1] = 0;
    auto* block = new (std::nothrow) CStcM(bytes, size);
    if (!block)
        delete[] bytes;
    return block;
}

const std::uint8_t* CStcM::GetBuffer()
{
    return _bytes;
}

int CStcM::Read(void* buffer, std::uint32_t size, std::uint32_t offset)
{
    if (!InRange(size, offset, _size))
        return 0;
    // A null buffer or a zero size only checks the range, and the call still answers 1 when the
    // range fits.
    if (buffer && size)
        std::memcpy(buffer, _bytes + offset, size);
    return 1;
}

IData* CStcM::Clone()
{
    // Clones share the bytes; each Release of a clone drops one of the shared references.
    AddRef();
    return this;
}

CEmpty* CEmpty::Instance()
{
    static CEmpty empty;
    return &empty;
}

} // namespace CFileLoad

namespace GCore
{

IGFile::ILoad::IData* OpenFile(const char16_t* path)
{
    if (!path)
        return nullptr;
    // A plain file on disk shadows any package entry of the same name.
    if (CFileLoad::CStmF* stream = CFileLoad::CStmF::Open(path))
        return stream;
    if (IGFile::ILoad* service = FileService())
        return service->Load(path);
    return nullptr;
}

int CanOpenFile(const char16_t* path)
{
    IGFile::ILoad::IData* data = OpenFile(path);
    if (!data)
        return 0;
    data->Release();
    return 1;
}

CFileLoad::CStcM* LoadFile(const char16_t* path)
{
    if (!path)
        return nullptr;
    tav::File file;
    std::uint64_t size = 0;
    if (CFileLoad::OpenPlain(path, file, &size))
    {
        // An oversized plain file also gives null without trying the service.
        if (size > CFileLoad::kMaxFileSize)
            return nullptr;
        CFileLoad::CStcM* block = CFileLoad::CStcM::Create(static_cast<std::uint32_t>(size));
        if (!block)
            return nullptr;
        if (!file.ReadAt(block->Data(), static_cast<std::size_t>(size), 0))
        {
            block->Release();
            return nullptr;
        }
        return block;
    }

    IGFile::ILoad* service = FileService();
    if (!service)
        return nullptr;
    IGFile::ILoad::IData* data = service->Load(path);
    if (!data)
        return nullptr;
    CFileLoad::CStcM* block = CFileLoad::CStcM::Create(data->GetSize());
    // A failed block allocation leaves block null; either way, the service's data is released
    // below.
    if (block && !data->Read(block->Data(), block->GetSize(), 0))
    {
        block->Release();
        block = nullptr;
    }
    data->Release();
    return block;
}

} // namespace GCore
