/*
 * Reads package files and serves their entries by name. AddPackage checks the package header,
 * decodes the directory block (a pool of terminated UTF-16 names) and the driver table block that
 * follows it, then hands each table entry to the driver registered for its id, which makes one
 * item per name; PutItem files the items in a map ordered without regard to case. CPackage keeps
 * the open file, the directory pool and a hold count, so items that hold it keep the file open
 * after the instance lets go. Load looks a name up, first as given and then canonicalised, and
 * asks the item to open its data.
 */
#include "core/package/PackageFileService.h"

#include "core/Services.h"
#include "core/files/FFile.h"
#include "platform/Module.h"
#include "platform/Utf16.h"

#include <cstring>
#include <new>

namespace CArchive
{

namespace
{

using Bytes = std::unique_ptr<std::uint8_t[]>;

// Reads in host byte order; memcpy allows a word at any alignment in the buffer.
std::uint32_t ReadWord(const std::uint8_t* bytes)
{
    std::uint32_t value;
    std::memcpy(&value, bytes, 4);
    return value;
}

// The record of one added package file; counted so that readers made from
// it keep the file open while they live.
class CPackage final : public IPackage
{
public:
    // Takes over the open file and the decoded directory pool; the base is word 3 of the package
    // header.
    CPackage(tav::File&& file, std::uint64_t fileSize, std::uint32_t base, const std::u16string& path, Bytes directory,
        std::size_t directorySize)
        : _file(std::move(file))
        , _owner(std::this_thread::get_id())
        , _fileSize(fileSize)
        , _base(base)
        , _path(path)
        , _directory(std::move(directory))
        , _directorySize(directorySize)
    {
    }

    // The pool goes at once, while the file and this object stay until the last Drop.
    void Destroy() override
    {
        _directory.reset();
        Drop();
    }
    // _owner is the thread that constructed the package, the one that ran AddPackage.
    int IsOwnerThread() override { return std::this_thread::get_id() == _owner ? 1 : 0; }
    tav::File* GetHandle() override { return &_file; }
    const char16_t* GetPath() override { return _path.c_str(); }
    std::uint32_t GetBase() override { return _base; }
    std::uint64_t GetFileSize() override { return _fileSize; }
    void Hold() override { ++_holds; }
    void Drop() override
    {
        // The destructor is private, so the last Drop is the only way the object is freed.
        if (--_holds == 0)
            delete this;
    }

    // The terminated name at a byte offset of the directory pool; false when
    // the offset lies outside the pool or the name has no terminator.
    bool NameAt(std::uint32_t offset, std::u16string& name) const
    {
        // Reads 2-byte units from offset on and stops where a whole unit no longer fits: with a
        // 10-byte pool and offset 6 the units at 6 and 8 are read and, with no zero among them,
        // the answer is false. The 64-bit counter keeps at + 2 from wrapping for offsets near 4
        // GiB.
        name.clear();
        for (std::uint64_t at = offset; at + 2 <= _directorySize; at += 2)
        {
            char16_t unit;
            std::memcpy(&unit, _directory.get() + at, 2);
            if (unit == 0)
                return true;
            name.push_back(unit);
        }
        return false;
    }

private:
    ~CPackage() = default;

    tav::File _file;
    std::thread::id _owner;
    std::uint64_t _fileSize;
    std::uint32_t _base;
    std::u16string _path;
    Bytes _directory;
    std::size_t _directorySize;
    // Starts at 1, the hold that the instance's _packages map owns and gives back through Destroy.
    int _holds = 1;
};

// A decoded block of the package file.
struct BlockRead
{
    Bytes bytes;
    std::size_t size = 0;
    // Header included, so it is the distance from this block's start to the next block.
    std::uint32_t storedSize = 0;
};

} // namespace

// Because NoCaseLess is transparent, the maps can be searched with a string_view without building
// a u16string.
bool NoCaseLess::operator()(std::u16string_view a, std::u16string_view b) const
{
    return tav::CompareNoCase(a, b) < 0;
}

CInstance::CInstance()
{
    // Registering the built-in driver here means a library driver that claims the same id is later
    // refused as a duplicate.
    AddDriver(CreateBlockDriver());
}

CInstance::~CInstance()
{
    RemoveAll();
}

GCore::IGFile::ILoad::IData* CInstance::Load(const char16_t* path)
{
    // With no items there is nothing to find, so canonicalising is skipped; a null or empty path
    // answers null.
    if (!path || !*path || _items.empty())
        return nullptr;
    if (IData* data = Open(path))
        return data;
    // The canonical form is built only after the exact name missed, so a path already in the
    // stored form costs one lookup.
    std::u16string canonical;
    FFile::PathCanonicalize(path, canonical);
    FFile::ToSlashPath(canonical);
    return Open(canonical);
}

GCore::IGFile::ILoad::IData* CInstance::Open(std::u16string_view name)
{
    auto found = _items.find(name);
    if (found == _items.end() || !found->second)
        return nullptr;
    return found->second->Open();
}

void CInstance::PutItem(const std::u16string& name, IItem* item)
{
    // An existing name loses its old item first, so the package added last wins; a null item still
    // removes the old one and leaves the name absent, so Load then misses it.
    auto found = _items.find(name);
    if (found != _items.end())
    {
        if (found->second)
            found->second->Destroy();
        _items.erase(found);
    }
    if (item)
        _items.emplace(name, item);
}

int CInstance::AddPackage(const char16_t* path)
{
    if (!path)
        return 0;
    const std::u16string key(path);
    // The path is claimed with a null package before anything is read, so adding the same path
    // twice is refused; every failure goes through fail, which erases the claim.
    if (!_packages.emplace(key, nullptr).second)
        return 0;

    GCore::TagBuffer tag;
    GCore::BuildTag(tag, u"CArchive", u"CInstance", u"AddPackage");
    // Destroys a package already made, dropping the instance's hold, and frees the claimed path;
    // it answers 0 so each failure can return it.
    auto fail = [&](CPackage* package)
    {
        if (package)
            package->Destroy();
        _packages.erase(key);
        return 0;
    };
    auto refuse = [&](const char16_t* word, const char16_t* detail)
    { GCore::ReportWarning(tag, u"%s: (%s) %s %s", u"Error", path, word, detail); };

    tav::File file;
    if (!file.OpenRead(tav::ResolveDataPath(path)))
    {
        GCore::ReportWarning(tag, u"%s: (%s)", u"NotFound", path);
        return fail(nullptr);
    }
    std::uint64_t fileSize = 0;
    if (!file.Size(fileSize) || fileSize < kPackageHeaderSize)
    {
        refuse(u"size", u"0");
        return fail(nullptr);
    }
    std::uint8_t header[kPackageHeaderSize];
    if (!file.ReadAt(header, sizeof header, 0))
    {
        GCore::ReportWarning(tag, u"%s: (%s) %s %s", u"Failed", path, u"copy", u"0");
        return fail(nullptr);
    }
    if (ReadWord(header) != kPackageMagic)
    {
        GCore::ReportWarning(tag, u"%s: (%s) %s", u"Error", path, u"identifer");
        return fail(nullptr);
    }
    if (ReadWord(header + 4) != 0)
    {
        GCore::ReportWarning(tag, u"%s: (%s) %s", u"Error", path, u"version");
        return fail(nullptr);
    }
    // Word 2 is the total size the writer recorded; a shorter file is cut off and refused, while
    // bytes after it are allowed.
    if (fileSize < ReadWord(header + 8))
    {
        refuse(u"size", u"1");
        return fail(nullptr);
    }

    // Reads and decodes the block at position. The copy words name the
    // header read and the stored bytes read; a header that cannot describe
    // a block inside the file is refused with "size", a block that does not
    // decode with "data".
    auto readBlock = [&](tav::File& from, std::uint64_t position, const char16_t* headerCopy, const char16_t* bytesCopy,
                         const char16_t* which, BlockRead& block) -> bool
    {
        std::uint8_t raw[GCore::kBlockHeaderSize];
        // Both bounds tests work in 64 bits against the file size, so a stored size near 4 GiB at
        // a late position is caught without wrapping.
        if (position + sizeof raw > fileSize || !from.ReadAt(raw, sizeof raw, position))
        {
            GCore::ReportWarning(tag, u"%s: (%s) %s %s", u"Failed", path, u"copy", headerCopy);
            return false;
        }
        GCore::BlockHeader blockHeader = GCore::ReadBlockHeader(raw);
        // A block running past the end is reported as size and refused before IsValidBlockHeader,
        // so nothing is allocated for it.
        if (blockHeader.storedSize < GCore::kBlockHeaderSize || position + blockHeader.storedSize > fileSize)
        {
            refuse(u"size", which);
            return false;
        }
        if (!GCore::IsValidBlockHeader(blockHeader))
        {
            refuse(u"data", which);
            return false;
        }
        std::size_t storedBytes = blockHeader.storedSize - GCore::kBlockHeaderSize;
        // At least one byte is asked for, so an empty stored part still gets a buffer; null then
        // only means the allocation failed.
        Bytes stored(new (std::nothrow) std::uint8_t[storedBytes ? storedBytes : 1]);
        if (!stored || !from.ReadAt(stored.get(), storedBytes, position + sizeof raw))
        {
            GCore::ReportWarning(tag, u"%s: (%s) %s %s", u"Failed", path, u"copy", bytesCopy);
            return false;
        }
        block.size = blockHeader.unpackedSize;
        block.storedSize = blockHeader.storedSize;
        block.bytes.reset(new (std::nothrow) std::uint8_t[block.size ? block.size : 1]);
        // The stored copy is freed when the lambda returns; only the unpacked bytes and the sizes
        // reach the caller.
        if (!block.bytes || !GCore::DecodeBlock(stored.get(), block.bytes.get(), blockHeader))
        {
            refuse(u"data", which);
            return false;
        }
        return true;
    };

    BlockRead directory;
    // The directory block starts right after the package header; the copy words 1 and 2 and the
    // refuse word 2 tell it apart from the table block in warnings.
    if (!readBlock(file, kPackageHeaderSize, u"1", u"2", u"2", directory))
        return fail(nullptr);
    // The file moves into the package, so the table is read through the package's handle from here
    // on.
    auto* package = new (std::nothrow)
        CPackage(std::move(file), fileSize, ReadWord(header + 12), key, std::move(directory.bytes), directory.size);
    if (!package)
        return fail(nullptr);
    _packages[key] = package;

    BlockRead table;
    // The table block follows the directory block: with a directory of 12 header bytes plus 300
    // stored bytes it starts at kPackageHeaderSize + 312. directory.storedSize stays valid after
    // directory.bytes was moved.
    if (!readBlock(*package->GetHandle(), static_cast<std::uint64_t>(kPackageHeaderSize) + directory.storedSize, u"3",
            u"4", u"3", table))
        return fail(package);

    // The driver table: a count, then entries of four words (driver id, a
    // word not read, name count k, size s of what follows), k name offsets
    // and s - 4k bytes of the driver's own data.
    int result = 1;
    const std::uint8_t* bytes = table.bytes.get();
    // A table under 4 bytes gives count 0, so the loop is skipped and only result records the
    // fault.
    std::uint64_t entryCount = table.size >= 4 ? ReadWord(bytes) : 0;
    if (table.size < 4)
    {
        refuse(u"data", u"4");
        result = 0;
    }
    std::uint64_t position = 4;
    std::vector<std::u16string> names;
    for (std::uint64_t entry = 0; entry < entryCount; ++entry)
    {
        // Each entry needs its 16-byte head inside the table before any word is read; a cut-off
        // head ends the walk, since no later position can be found.
        if (position + 16 > table.size)
        {
            refuse(u"data", u"4");
            result = 0;
            break;
        }
        const std::uint8_t* head = bytes + position;
        std::uint32_t driverId = ReadWord(head);
        std::uint64_t nameCount = ReadWord(head + 8);
        std::uint64_t entrySize = ReadWord(head + 12);
        // The entry must fit the table and hold its name offsets: with 3 names and entrySize 20,
        // 12 bytes are offsets, 8 are driver data and the next entry starts 36 bytes on; 6 names
        // with entrySize 20 are refused. The sums are 64-bit, so the 32-bit words cannot wrap
        // them.
        if (position + 16 + entrySize > table.size || nameCount * 4 > entrySize)
        {
            refuse(u"data", u"4");
            result = 0;
            break;
        }
        const std::uint64_t next = position + 16 + entrySize;

        // Every name must lie in the directory pool with its terminator.
        names.clear();
        bool namesValid = true;
        for (std::uint64_t i = 0; i < nameCount && namesValid; ++i)
        {
            std::u16string name;
            namesValid = package->NameAt(ReadWord(head + 16 + 4 * i), name);
            names.push_back(std::move(name));
        }
        // Bad names skip only this entry: next is already known, so the walk goes on and result
        // records the fault.
        if (!namesValid)
        {
            refuse(u"data", u"5");
            result = 0;
            position = next;
            continue;
        }

        IDriver* driver = FindDriver(driverId);
        // FindDriver has already warned about the unknown id; the entry is skipped with result 0.
        if (!driver)
        {
            result = 0;
            position = next;
            continue;
        }
        // The cursor spans the driver's own data, from after the name offsets to the entry's end;
        // BeginEntry, CreateItem and EndEntry read through it in turn.
        Cursor cursor { head + 16 + 4 * nameCount, bytes + next };
        void* context = driver->BeginEntry(package, &cursor);
        // A null context skips the entry's names without marking result.
        if (!context)
        {
            position = next;
            continue;
        }
        for (const std::u16string& name : names)
        {
            // One item per name, in table order; a null item still goes through PutItem, so it
            // removes any earlier item of that name.
            IItem* item = driver->CreateItem(context, &cursor);
            PutItem(name, item);
            if (!item)
                result = 0;
        }
        driver->EndEntry(context, &cursor);
        position = next;
    }
    return result;
}

// Each failure after LoadModule frees the module again, so only a registered driver keeps its
// library loaded; create gets the module handle, and RemoveAll frees whatever GetModule answers.
int CInstance::AddDriver(const char16_t* libraryPath)
{
    GCore::TagBuffer tag;
    GCore::BuildTag(tag, u"CArchive", u"CInstance", u"AddDriver");
    if (!libraryPath)
    {
        GCore::ReportWarning(tag, u"%s", u"Null");
        return 0;
    }
    std::u16string error;
    tav::ModuleHandle module = tav::LoadModule(libraryPath, &error);
    if (!module)
    {
        GCore::ReportWarning(tag, u"%s: (%s) %s (%s)", u"Failed", libraryPath, u"LoadLibrary", error);
        return 0;
    }
    using CreateProc = IDriver* (*)(void* context, void* module, const char16_t* kind);
    auto create = reinterpret_cast<CreateProc>(tav::FindSymbol(module, "CreateW"));
    if (!create)
    {
        GCore::ReportWarning(tag, u"%s: (%s) %s", u"Failed", libraryPath, u"GetProcAddress");
        tav::FreeModule(module);
        return 0;
    }
    IDriver* driver = create(nullptr, module, u"DRIVER_ARC");
    if (!driver)
    {
        GCore::ReportWarning(tag, u"%s: (%s) %s", u"Failed", libraryPath, u"create");
        tav::FreeModule(module);
        return 0;
    }
    std::uint32_t id = driver->GetId();
    // The first driver registered for an id keeps it, the built-in one included.
    if (_drivers.count(id))
    {
        GCore::ReportWarning(tag, u"%s: (%s) %s (%s)", u"Error", libraryPath, u"duplicated", DriverIdText(id));
        driver->Destroy();
        tav::FreeModule(module);
        return 0;
    }
    _drivers.emplace(id, driver);
    return 1;
}

// Unlike the library form, a refused duplicate is neither destroyed nor unloaded here.
int CInstance::AddDriver(IDriver* driver)
{
    if (!driver)
        return 0;
    std::uint32_t id = driver->GetId();
    if (_drivers.count(id))
    {
        GCore::TagBuffer tag;
        GCore::ReportWarning(GCore::BuildTag(tag, u"CArchive", u"CInstance", u"AddDriver"), u"%s: %s (%s)", u"Error",
            u"duplicated", DriverIdText(id));
        return 0;
    }
    _drivers.emplace(id, driver);
    return 1;
}

IDriver* CInstance::FindDriver(std::uint32_t id)
{
    auto found = _drivers.find(id);
    if (found != _drivers.end())
        return found->second;
    GCore::TagBuffer tag;
    // Warns on every miss, so AddPackage's unknown-id case needs no warning of its own.
    GCore::ReportWarning(
        GCore::BuildTag(tag, u"CArchive", u"CInstance", u"FindDriver"), u"%s: (%s)", u"NotFound", DriverIdText(id));
    return nullptr;
}

void CInstance::RemoveAll()
{
    // Items go first because drivers made them and they are destroyed while driver code is still
    // loaded; packages next, dropping the instance's holds; drivers last. GetModule is asked
    // before Destroy, since the driver cannot be asked afterward.
    for (auto& [name, item] : _items)
    {
        if (item)
            item->Destroy();
    }
    _items.clear();
    for (auto& [path, package] : _packages)
    {
        if (package)
            package->Destroy();
    }
    _packages.clear();
    for (auto& [id, driver] : _drivers)
    {
        void* module = driver->GetModule();
        driver->Destroy();
        if (module)
            tav::FreeModule(module);
    }
    _drivers.clear();
}

std::vector<std::u16string> CInstance::GetNames() const
{
    std::vector<std::u16string> names;
    names.reserve(_items.size());
    for (const auto& [name, item] : _items)
        names.push_back(name);
    return names;
}

} // namespace CArchive
