// Package files: the writer's layout, the archive service's lookup and
// replacement rules, outside drivers, and refusal of damaged packages.

#include "Support.h"
#include "core/files/FileLoad.h"
#include "core/package/PackageFileService.h"
#include "core/package/Packer.h"

#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace
{

using filestest::Bytes;

// Builds package files by hand, so fixtures can hold what the writer never
// writes: several driver entries, foreign driver ids, damaged fields.
class PackageBuilder
{
public:
    // Adds a name to the directory pool; answers its byte offset.
    std::uint32_t Name(std::u16string_view name)
    {
        // The offset is the pool's size before the append. By the layout comment further down,
        // each name takes its characters plus a terminator, two bytes each, so good.txt takes 18
        // bytes.
        auto offset = static_cast<std::uint32_t>(_pool.size());
        filestest::PutText(_pool, name);
        return offset;
    }

    // An id-0 entry whose names are stored inverted (flags 1).
    void BlockEntry(const std::vector<std::pair<std::u16string, std::string>>& files)
    {
        // Each file's text becomes one blob. The entry keeps the blob's index so Build can turn it
        // into an absolute offset; the blob bytes are written inverted after the table.
        Entry entry { 0, {}, {}, {} };
        for (const auto& [name, text] : files)
        {
            entry.names.push_back(Name(name));
            entry.blobs.push_back(_blobs.size());
            _blobs.emplace_back(text.begin(), text.end());
        }
        _entries.push_back(entry);
    }

    // An entry of another driver with its own data.
    void DriverEntry(std::uint32_t id, const std::vector<std::u16string>& names, const Bytes& data)
    {
        // The data is written verbatim after the name offsets, and no records are made for it.
        Entry entry { id, {}, {}, data };
        for (const std::u16string& name : names)
            entry.names.push_back(Name(name));
        _entries.push_back(entry);
    }

    // Applied to the decoded table before it is stored.
    std::function<void(Bytes&)> tamperTable;

    // Lays out a 16-byte header (magic, version 0, total size, base), then the inverted name pool
    // and the inverted driver table, each behind a 12-byte block head, then the inverted blobs.
    // The table's size is needed first because base, the offset where the blobs begin, goes into
    // every id-0 record. For GoodPackage the pool is 40 bytes and the table 4 + 2 × 36 = 76, so
    // base is 16 + 12 + 40 + 12 + 76 = 156.
    Bytes Build() const
    {
        // The table has four bytes for the entry count. Each entry then has a 16-byte head (id, a
        // zero word, name count, size), four bytes per name and its driver data. The size of
        // DriverData does not depend on base, so 0 serves here.
        std::size_t tableSize = 4;
        for (const Entry& entry : _entries)
            tableSize += 16 + 4 * entry.names.size() + DriverData(entry, 0).size();
        const std::uint32_t base = static_cast<std::uint32_t>(16 + 12 + _pool.size() + 12 + tableSize);

        Bytes table;
        filestest::PutWord(table, static_cast<std::uint32_t>(_entries.size()));
        for (const Entry& entry : _entries)
        {
            Bytes data = DriverData(entry, base);
            filestest::PutWord(table, entry.id);
            filestest::PutWord(table, 0);
            filestest::PutWord(table, static_cast<std::uint32_t>(entry.names.size()));
            filestest::PutWord(table, static_cast<std::uint32_t>(4 * entry.names.size() + data.size()));
            for (std::uint32_t offset : entry.names)
                filestest::PutWord(table, offset);
            table.insert(table.end(), data.begin(), data.end());
        }
        // Tampering sees the plain table after base is fixed and before inversion, so a row can
        // change decoded words without moving any offset.
        if (tamperTable)
            tamperTable(table);

        Bytes file;
        filestest::PutWord(file, CArchive::kPackageMagic);
        filestest::PutWord(file, 0);
        filestest::PutWord(file, 0); // total, set below
        filestest::PutWord(file, base);
        AppendInverted(file, _pool);
        AppendInverted(file, table);
        for (const Bytes& blob : _blobs)
            for (std::uint8_t byte : blob)
                file.push_back(static_cast<std::uint8_t>(~byte));
        // The total is written last, once the file's length is known.
        filestest::SetWord(file, 8, static_cast<std::uint32_t>(file.size()));
        return file;
    }

private:
    struct Entry
    {
        std::uint32_t id;
        std::vector<std::uint32_t> names;
        std::vector<std::size_t> blobs;
        Bytes data;
    };

    // Flags 1 mean stored inverted, not packed. The stored size is therefore the 12-byte head plus
    // the bytes, and the unpacked size equals the byte count.
    static void AppendInverted(Bytes& file, const Bytes& raw)
    {
        filestest::PutWord(file, static_cast<std::uint32_t>(12 + raw.size()));
        filestest::PutWord(file, 1);
        filestest::PutWord(file, static_cast<std::uint32_t>(raw.size()));
        for (std::uint8_t byte : raw)
            file.push_back(static_cast<std::uint8_t>(~byte));
    }

    // An id-0 entry gets one 16-byte record per file. The record holds the blob's absolute offset
    // (base plus the sizes of all earlier blobs), then a block head: stored size 12 plus the
    // length, flags 1, and the length. The first blob of the first entry therefore sits at base
    // itself. Other ids return their data unchanged.
    Bytes DriverData(const Entry& entry, std::uint32_t base) const
    {
        if (entry.id != 0)
            return entry.data;
        Bytes data;
        for (std::size_t blob : entry.blobs)
        {
            std::uint32_t offset = base;
            for (std::size_t i = 0; i < blob; ++i)
                offset += static_cast<std::uint32_t>(_blobs[i].size());
            auto size = static_cast<std::uint32_t>(_blobs[blob].size());
            filestest::PutWord(data, offset);
            filestest::PutWord(data, 12 + size);
            filestest::PutWord(data, 1);
            filestest::PutWord(data, size);
        }
        return data;
    }

    // The pool holds every name of every entry. _blobs holds file contents from all entries, in
    // the order they were added.
    Bytes _pool;
    std::vector<Entry> _entries;
    std::vector<Bytes> _blobs;
};

// A service for one test; Release at the end gives everything back.
struct Archive
{
    // The service is created here and released by the destructor, so each test ends with its
    // packages given back.
    Archive()
        : service(new CArchive::CInstance)
    {
    }
    ~Archive() { service->Release(); }

    std::string Text(const char16_t* name) const
    {
        GCore::IGFile::ILoad::IData* data = service->Load(name);
        if (!data)
            return "<none>";
        std::string text(data->GetSize(), '\0');
        int read = data->Read(text.data(), data->GetSize(), 0);
        data->Release();
        return read ? text : "<unread>";
    }

    CArchive::CInstance* service;
};

// Answers empty bytes when the name is missing. The result of Read is not checked.
Bytes DataOf(const char16_t* name, CArchive::CInstance& service)
{
    GCore::IGFile::ILoad::IData* data = service.Load(name);
    if (!data)
        return {};
    Bytes bytes(data->GetSize());
    data->Read(bytes.data(), data->GetSize(), 0);
    data->Release();
    return bytes;
}

// The second argument to Insert lands in the table as the name offset. Each entry's offset is the
// running total of the earlier entries' stored bytes: 0, then 100.
TEST(Packer, OffsetsAndTableOfTwoEntries)
{
    filestest::TempDir dir;
    filestest::ServiceScope services;
    std::u16string first = dir.Write("first.bin", Bytes(100, 1));
    std::u16string second = dir.Write("second.bin", Bytes(50, 2));
    CArchiver::CPacker packer;
    ASSERT_EQ(packer.Insert(first.c_str(), 7, GCore::kModeStore), 1);
    ASSERT_EQ(packer.Insert(second.c_str(), 9, GCore::kModeStore), 1);
    EXPECT_EQ(packer.GetTotal(), 150u);
    ASSERT_EQ(packer.GetEntries().size(), 2u);
    EXPECT_EQ(packer.GetEntries()[0].offset, 0u);
    EXPECT_EQ(packer.GetEntries()[1].offset, 100u);

    // Update sets base to 1000. The 56-byte table has no leading count. It holds id 0, a zero
    // word, 2 names and size 40 (two name words plus two 16-byte records), then name offsets 7 and
    // 9. Each file then gets its offset, stored size, flags and length: 1000, 12 + 100 = 112, 1,
    // 100, then 1000 + 100 = 1100, 62, 1, 50.
    ASSERT_EQ(packer.Update(1000), 1);
    EXPECT_EQ(packer.GetTableSize(), 56u);
    Bytes table(56);
    ASSERT_EQ(packer.WriteTable(table.data(), table.size()), 56u);
    const std::uint32_t expected[] = { 0, 0, 2, 40, 7, 9, 1000, 112, 1, 100, 1100, 62, 1, 50 };
    for (std::size_t i = 0; i < 14; ++i)
        EXPECT_EQ(filestest::WordAt(table, 4 * i), expected[i]) << "word " << i;
    // A buffer one byte short answers 0.
    EXPECT_EQ(packer.WriteTable(table.data(), 55), 0u);

    // A second Update answers 0, reports an error and leaves the offsets set by the first.
    EXPECT_EQ(packer.Update(2000), 0);
    EXPECT_EQ(packer.GetEntries()[0].offset, 1000u);
    EXPECT_NE(services.debug.All().find("warning [CArchiver::CPacker::Update] Error"), std::string::npos);

    // The staged bytes are the inverted inputs.
    filestest::TempDir out;
    tav::File file;
    ASSERT_TRUE(file.CreateWrite(out.Path("staged")));
    EXPECT_EQ(packer.CopyData(file), 150u);
    file.Close();
    Bytes staged = filestest::ReadAll(out.Path("staged"));
    ASSERT_EQ(staged.size(), 150u);
    // Store mode stages the bytes inverted, so 1 becomes 0xFE and 2 becomes 0xFD.
    EXPECT_EQ(staged[0], 0xFE);
    EXPECT_EQ(staged[149], 0xFD);
}

// An empty input is taken with a 12-byte stored size and flags 1, even in pack-invert mode. A
// missing input answers 0 with a NotFound report naming the path, and neither the entries nor the
// total change.
TEST(Packer, MissingInputIsReportedAndChangesNothing)
{
    filestest::TempDir dir;
    filestest::ServiceScope services;
    CArchiver::CPacker packer;
    std::u16string empty = dir.Write("empty.bin", "");
    ASSERT_EQ(packer.Insert(empty.c_str(), 0, GCore::kModePackInvert), 1);
    const CArchiver::Entry& entry = packer.GetEntries()[0];
    EXPECT_EQ(entry.header.storedSize, 12u);
    EXPECT_EQ(entry.header.flags, 1u);
    EXPECT_EQ(entry.header.unpackedSize, 0u);

    std::u16string missing = dir.Wide("missing.bin");
    EXPECT_EQ(packer.Insert(missing.c_str(), 1, GCore::kModeStore), 0);
    EXPECT_EQ(packer.GetEntries().size(), 1u);
    EXPECT_EQ(packer.GetTotal(), 0u);
    EXPECT_EQ(
        services.debug.reports.back(), "warning [CArchiver::CPacker::Insert] NotFound: (" + tav::ToUtf8(missing) + ")");
}

// Reset drops the entries and empties the staging file. The file is removed once the packer is
// destroyed.
TEST(Packer, TemporaryFileIsRemoved)
{
    filestest::TempDir dir;
    std::u16string input = dir.Write("input.txt", "some text");
    std::string staging;
    {
        CArchiver::CPacker packer;
        ASSERT_EQ(packer.Insert(input.c_str(), 0, GCore::kModeStore), 1);
        staging = packer.GetTempFile().GetPath();
        EXPECT_TRUE(std::filesystem::exists(staging));
        packer.Reset();
        EXPECT_EQ(packer.GetEntries().size(), 0u);
        EXPECT_EQ(std::filesystem::file_size(staging), 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(staging));
}

// Writes one input per mode, plus random bytes that do not shrink and an empty file. Each is read
// back through AddPackage and Load.
TEST(Package, WriterAndReaderAgreeForEveryMode)
{
    filestest::TempDir dir;
    filestest::ServiceScope services;
    const Bytes text = filestest::TextLike(20000);
    const Bytes random = filestest::RandomBytes(5000, 4);
    std::vector<CArchiver::PackageInput> inputs {
        { u"tav/store.txt", dir.Write("in/store.txt", text), GCore::kModeStore },
        { u"tav/pack-invert.txt", dir.Write("in/pi.txt", text), GCore::kModePackInvert },
        { u"tav/pack.txt", dir.Write("in/p.txt", text), GCore::kModePack },
        { u"tav/random.bin", dir.Write("in/random.bin", random), GCore::kModePackInvert },
        { u"tav/empty.txt", dir.Write("in/empty.txt", ""), GCore::kModePack },
    };
    std::u16string package = dir.Wide("all.pak");
    ASSERT_EQ(CArchiver::WritePackage(package.c_str(), inputs), 1);

    Archive archive;
    ASSERT_EQ(archive.service->AddPackage(package.c_str()), 1) << services.debug.All();
    EXPECT_EQ(DataOf(u"tav/store.txt", *archive.service), text);
    EXPECT_EQ(DataOf(u"tav/pack-invert.txt", *archive.service), text);
    EXPECT_EQ(DataOf(u"tav/pack.txt", *archive.service), text);
    EXPECT_EQ(DataOf(u"tav/random.bin", *archive.service), random);
    GCore::IGFile::ILoad::IData* empty = archive.service->Load(u"tav/empty.txt");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetSize(), 0u);
    empty->Release();
    EXPECT_EQ(archive.service->GetNames().size(), 5u);

    // The header: magic, version, total = file size, base = where the
    // staged bytes begin; each entry's flags follow its mode.
    Bytes file = filestest::ReadAll(dir.Path("all.pak"));
    EXPECT_EQ(filestest::WordAt(file, 0), CArchive::kPackageMagic);
    EXPECT_EQ(filestest::WordAt(file, 4), 0u);
    EXPECT_EQ(filestest::WordAt(file, 8), file.size());
    // The table block starts after the header and the directory block, whose stored size is the
    // word at 16.
    std::size_t table = 16 + filestest::WordAt(file, 16);
    EXPECT_EQ(filestest::WordAt(file, table + 4), 1u); // the table is stored inverted
    Bytes decoded(file.begin() + static_cast<std::ptrdiff_t>(table + 12), file.end());
    for (std::uint8_t& byte : decoded)
        byte = static_cast<std::uint8_t>(~byte);
    EXPECT_EQ(filestest::WordAt(decoded, 0), 1u); // one driver entry
    EXPECT_EQ(filestest::WordAt(decoded, 4 + 8), 5u); // five names
    const std::uint32_t flags[] = { 1, 3, 2, 1, 1 };
    // In the decoded table, the count, the entry's 16-byte head and five name words come before
    // the records. The first record's offset equals base, and each record's flags sit 8 bytes into
    // it. Store gives 1, pack-invert 3 and pack 2, while the random bytes and the empty file fall
    // back to 1.
    std::size_t records = 4 + 16 + 4 * 5;
    EXPECT_EQ(filestest::WordAt(decoded, records), filestest::WordAt(file, 12));
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(filestest::WordAt(decoded, records + 16 * i + 8), flags[i]) << "entry " << i;
}

// Names are canonicalised and compared without regard to case or slash direction. A name lacking
// the extension, an empty name and null all find nothing.
TEST(Package, LookupCanonicalisesAndIgnoresCase)
{
    filestest::TempDir dir;
    PackageBuilder builder;
    builder.BlockEntry({ { u"a/c.txt", "c" }, { u"tav/btn/top.btn", "top" } });
    std::u16string package = dir.Write("p.pak", builder.Build());
    Archive archive;
    ASSERT_EQ(archive.service->AddPackage(package.c_str()), 1);
    EXPECT_EQ(archive.Text(u"A/./b/../C.TXT"), "c");
    EXPECT_EQ(archive.Text(u"a/c.txt"), "c");
    EXPECT_EQ(archive.Text(u"TAV\\BTN\\TOP.BTN"), "top");
    EXPECT_EQ(archive.Text(u"./tav/spr/../btn/top.btn"), "top");
    EXPECT_EQ(archive.Text(u"tav/btn/top"), "<none>");
    EXPECT_EQ(archive.service->Load(u""), nullptr);
    EXPECT_EQ(archive.service->Load(nullptr), nullptr);
}

// Within one package, the later of two names that differ only in case wins, so dup.txt gives two.
// A second package replaces keep.txt. GetNames counts 2, so case variants share one name.
TEST(Package, LaterNamesReplaceEarlierOnesInAnyCase)
{
    filestest::TempDir dir;
    filestest::ServiceScope services;
    PackageBuilder first;
    first.BlockEntry({ { u"dup.txt", "one" }, { u"DUP.TXT", "two" }, { u"keep.txt", "kept" } });
    PackageBuilder second;
    second.BlockEntry({ { u"Keep.Txt", "replaced" } });
    std::u16string firstPath = dir.Write("first.pak", first.Build());
    std::u16string secondPath = dir.Write("second.pak", second.Build());

    Archive archive;
    ASSERT_EQ(archive.service->AddPackage(firstPath.c_str()), 1);
    EXPECT_EQ(archive.Text(u"dup.txt"), "two");
    EXPECT_EQ(archive.Text(u"keep.txt"), "kept");
    ASSERT_EQ(archive.service->AddPackage(secondPath.c_str()), 1);
    EXPECT_EQ(archive.Text(u"keep.txt"), "replaced");
    EXPECT_EQ(archive.service->GetNames().size(), 2u);

    // The same package again, in another case, is refused and changes nothing.
    std::u16string upper = firstPath;
    // Uppercases only the ASCII letters of the path.
    for (char16_t& c : upper)
        c = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    EXPECT_EQ(archive.service->AddPackage(firstPath.c_str()), 0);
    EXPECT_EQ(archive.service->AddPackage(upper.c_str()), 0);
    EXPECT_EQ(archive.Text(u"keep.txt"), "replaced");
    // Refusing a package that was already added gives no report.
    EXPECT_TRUE(services.debug.reports.empty()) << services.debug.All();
}

// The middle entry's id matches no driver. AddPackage answers 0 with exactly one FindDriver
// report, yet the entries before and after it are served.
TEST(Package, UnknownDriverLosesOnlyItsOwnNames)
{
    filestest::TempDir dir;
    filestest::ServiceScope services;
    PackageBuilder builder;
    builder.BlockEntry({ { u"a.txt", "a" } });
    builder.DriverEntry(0x005A005A, { u"b.txt" }, Bytes(8, 0));
    builder.BlockEntry({ { u"c.txt", "c" } });
    std::u16string package = dir.Write("p.pak", builder.Build());
    Archive archive;
    EXPECT_EQ(archive.service->AddPackage(package.c_str()), 0);
    EXPECT_EQ(archive.Text(u"a.txt"), "a");
    EXPECT_EQ(archive.Text(u"b.txt"), "<none>");
    EXPECT_EQ(archive.Text(u"c.txt"), "c");
    EXPECT_EQ(services.debug.All(), "warning [CArchive::CInstance::FindDriver] NotFound: (ZZ)\n");
    // The package stays registered.
    EXPECT_EQ(archive.service->AddPackage(package.c_str()), 0);
    // The second AddPackage answers 0 without a new report, so the report count stays at one.
    EXPECT_EQ(services.debug.reports.size(), 1u);
}

// The driver comes from a library built for the tests and claims id 0x0054005A. Its entry's data
// here is a length word and five bytes, and reading its name answers hello, next to an ordinary
// id-0 entry.
TEST(Package, OutsideDriverFromALibrary)
{
    filestest::TempDir dir;
    filestest::ServiceScope services;
    Bytes data;
    filestest::PutWord(data, 5);
    data.insert(data.end(), { 'h', 'e', 'l', 'l', 'o' });
    PackageBuilder builder;
    builder.DriverEntry(0x0054005A, { u"zt/hello.txt" }, data);
    builder.BlockEntry({ { u"plain.txt", "plain" } });
    std::u16string package = dir.Write("p.pak", builder.Build());

    Archive archive;
    ASSERT_EQ(archive.service->AddDriver(tav::FromUtf8(TEST_DRIVER_PATH).c_str()), 1) << services.debug.All();
    ASSERT_NE(archive.service->FindDriver(0x0054005A), nullptr);
    ASSERT_EQ(archive.service->AddPackage(package.c_str()), 1) << services.debug.All();
    EXPECT_EQ(archive.Text(u"zt/hello.txt"), "hello");
    EXPECT_EQ(archive.Text(u"plain.txt"), "plain");

    std::u16string driver = tav::FromUtf8(TEST_DRIVER_PATH);
    // Each failing AddDriver answers 0 and leaves its own report: a library whose id is already
    // present, a library without the entry point, a missing library and a null path. The
    // missing-library report is checked only as a prefix.
    EXPECT_EQ(archive.service->AddDriver(driver.c_str()), 0);
    EXPECT_EQ(services.debug.reports.back(),
        "warning [CArchive::CInstance::AddDriver] Error: (" TEST_DRIVER_PATH ") duplicated (ZT)");
    EXPECT_EQ(archive.service->AddDriver(tav::FromUtf8(TEST_NODRIVER_PATH).c_str()), 0);
    EXPECT_EQ(services.debug.reports.back(),
        "warning [CArchive::CInstance::AddDriver] Failed: (" TEST_NODRIVER_PATH ") GetProcAddress");
    std::u16string missing = dir.Wide("none.so");
    EXPECT_EQ(archive.service->AddDriver(missing.c_str()), 0);
    EXPECT_EQ(services.debug.reports.back().rfind(
                  "warning [CArchive::CInstance::AddDriver] Failed: (" + dir.Path("none.so") + ") LoadLibrary", 0),
        0u);
    EXPECT_EQ(archive.service->AddDriver(static_cast<const char16_t*>(nullptr)), 0);
    EXPECT_EQ(services.debug.reports.back(), "warning [CArchive::CInstance::AddDriver] Null");

    // A second block driver is refused because id 0 is taken. The refused object stays with the
    // caller, which destroys it.
    CArchive::IDriver* second = CArchive::CreateBlockDriver();
    EXPECT_EQ(archive.service->AddDriver(second), 0); // id 0 is taken: the object stays ours
    EXPECT_EQ(services.debug.reports.back(), "warning [CArchive::CInstance::AddDriver] Error: duplicated ()");
    second->Destroy();
}

// An empty file stored with the compressed flags (2, or 3 with inversion)
// reads like the same empty file stored plain: an empty decode is valid.
TEST(Package, EmptyEntriesReadWhateverTheirFlags)
{
    // Three empty files are written in store mode. SetEntryFlags then rewrites the flags of the
    // second and third entries to compressed, and to compressed plus inverted. Each must still
    // read as empty, with Read of nothing answering 1 and no report.
    filestest::TempDir dir;
    filestest::ServiceScope services;
    std::u16string package = dir.Wide("e.pak");
    ASSERT_EQ(CArchiver::WritePackage(package.c_str(),
                  { { u"plain.txt", dir.Write("plain.txt", ""), GCore::kModeStore },
                      { u"packed.txt", dir.Write("packed.txt", ""), GCore::kModeStore },
                      { u"inverted.txt", dir.Write("inverted.txt", ""), GCore::kModeStore } }),
        1);
    filestest::SetEntryFlags(dir, "e.pak", 3, 1, GCore::kBlockCompressed);
    filestest::SetEntryFlags(dir, "e.pak", 3, 2, GCore::kBlockCompressed | GCore::kBlockInverted);

    Archive archive;
    ASSERT_EQ(archive.service->AddPackage(package.c_str()), 1) << services.debug.All();
    for (const char16_t* name : { u"plain.txt", u"packed.txt", u"inverted.txt" })
    {
        GCore::IGFile::ILoad::IData* data = archive.service->Load(name);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->GetSize(), 0u);
        EXPECT_EQ(data->Read(nullptr, 0, 0), 1) << tav::ToUtf8(name);
        data->Release();
    }
    EXPECT_EQ(services.debug.All(), "");
}

// A compressed entry has no buffer. Reading 100 bytes at offset 5000 answers 1 with the right
// bytes and a single Compressed warning from CData::Copy. A read at 9901 would end at 10001, past
// the 10000 bytes, so it answers 0.
TEST(Package, PartialReadOfACompressedEntryDecodesTheWhole)
{
    filestest::TempDir dir;
    filestest::ServiceScope services;
    const Bytes text = filestest::TextLike(10000);
    std::u16string package = dir.Wide("p.pak");
    ASSERT_EQ(
        CArchiver::WritePackage(package.c_str(), { { u"t.txt", dir.Write("t.txt", text), GCore::kModePackInvert } }),
        1);
    Archive archive;
    ASSERT_EQ(archive.service->AddPackage(package.c_str()), 1);
    GCore::IGFile::ILoad::IData* data = archive.service->Load(u"t.txt");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetBuffer(), nullptr);
    Bytes part(100);
    ASSERT_EQ(data->Read(part.data(), 100, 5000), 1);
    EXPECT_TRUE(std::equal(part.begin(), part.end(), text.begin() + 5000));
    EXPECT_EQ(services.debug.All(), "warning [CArchive::CData::Copy] Warning: Compressed\n");
    EXPECT_EQ(data->Read(part.data(), 100, 9901), 0);
    data->Release();
}

// A data object read on another thread gives the whole content. A data object obtained before the
// service was released still reads afterwards.
TEST(Package, ReadersOnOtherThreadsAndAfterTheServiceIsGone)
{
    filestest::TempDir dir;
    const Bytes text = filestest::TextLike(3000);
    std::u16string package = dir.Wide("p.pak");
    ASSERT_EQ(CArchiver::WritePackage(package.c_str(),
                  { { u"s.txt", dir.Write("s.txt", text), GCore::kModeStore },
                      { u"c.txt", dir.Write("c.txt", text), GCore::kModePack } }),
        1);
    auto* service = new CArchive::CInstance;
    ASSERT_EQ(service->AddPackage(package.c_str()), 1);
    GCore::IGFile::ILoad::IData* stored = service->Load(u"s.txt");
    GCore::IGFile::ILoad::IData* packed = service->Load(u"c.txt");
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(packed, nullptr);

    Bytes fromThread(text.size());
    int read = 0;
    // The read runs on its own thread and is joined before the bytes are checked.
    std::thread reader([&] { read = stored->Read(fromThread.data(), static_cast<std::uint32_t>(text.size()), 0); });
    reader.join();
    EXPECT_EQ(read, 1);
    EXPECT_EQ(fromThread, text);

    // The readers keep the package file open after everything is given back.
    service->Release();
    Bytes after(text.size());
    EXPECT_EQ(packed->Read(after.data(), static_cast<std::uint32_t>(after.size()), 0), 1);
    EXPECT_EQ(after, text);
    stored->Release();
    packed->Release();
}

// With the archive bound as the file service, LoadFile reaches the package and matches a name
// written with backslashes and in another case.
TEST(Package, ServesLoadFileAsTheBoundFileService)
{
    filestest::TempDir dir;
    PackageBuilder builder;
    builder.BlockEntry({ { u"tav/txt/hint.txt", "hint" } });
    std::u16string package = dir.Write("p.pak", builder.Build());
    Archive archive;
    ASSERT_EQ(archive.service->AddPackage(package.c_str()), 1);
    filestest::ServiceScope services(archive.service);
    CFileLoad::CStcM* block = GCore::LoadFile(u"tav\\txt\\HINT.txt");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block->GetBuffer()), block->GetSize()), "hint");
    block->Release();
}

// Damaged packages: each row changes one field of a good package and names
// the report it must give. Nothing may be read or allocated out of bounds
// (the sanitizers watch), and a refused package leaves no trace.
struct Damage
{
    const char* name;
    std::function<void(Bytes&)> change; // on the whole file
    std::function<void(Bytes&)> table; // on the decoded driver table
    const char* report; // "" when none is expected
    // The value AddPackage must answer on the first try.
    int answer;
    bool keepsGoodName; // "good.txt" is still served
    bool registered = false; // the package stays added with what could be made
};

// Builds two id-0 entries of one file each, so damage to the first entry can spare the second. The
// tamper function is passed to the builder as given.
Bytes GoodPackage(const std::function<void(Bytes&)>& tamperTable)
{
    PackageBuilder builder;
    builder.BlockEntry({ { u"good.txt", "good" } });
    builder.BlockEntry({ { u"second.txt", "second" } });
    builder.tamperTable = tamperTable;
    return builder.Build();
}

// Offsets in the good package: directory block at 16, its stored size
// 12 + 2 * (9 + 11) = 52, so the table block starts at 68; its decoded bytes
// at 80: count, then entry 1 (16 + 4 + 16 bytes), then entry 2.
constexpr std::size_t kTable = 68;

// When the total word survives the cut, it is set to the new length. The row then fails at the
// step it names rather than at the total check.
void Truncate(Bytes& file, std::size_t size)
{
    file.resize(size);
    if (size >= 12)
        filestest::SetWord(file, 8, static_cast<std::uint32_t>(size));
}

class DamagedPackage : public testing::TestWithParam<Damage>
{
};

TEST_P(DamagedPackage, IsRefusedWithItsReport)
{
    const Damage& row = GetParam();
    filestest::TempDir dir;
    filestest::ServiceScope services;
    Bytes file = GoodPackage(row.table);
    // Guards the fixed offsets: the table block's stored size must be its 12-byte head plus the
    // count and two 36-byte entries, 88 bytes.
    ASSERT_EQ(filestest::WordAt(file, kTable), 12u + 4u + 2 * 36u);
    if (row.change)
        row.change(file);
    std::u16string path = dir.Write("bad.pak", file);
    Archive archive;
    EXPECT_EQ(archive.service->AddPackage(path.c_str()), row.answer);
    std::string expected = row.report;
    // Reports name the package path, which exists only once the folder is made, so rows write PATH
    // in its place.
    std::size_t at = expected.find("PATH");
    if (at != std::string::npos)
        expected.replace(at, 4, dir.Path("bad.pak"));
    if (expected.empty())
        EXPECT_TRUE(services.debug.reports.empty()) << services.debug.All();
    else
        EXPECT_NE(services.debug.All().find(expected), std::string::npos) << services.debug.All();
    // good.txt stays served only where the damage leaves the first entry whole.
    EXPECT_EQ(archive.Text(u"good.txt"), row.keepsGoodName ? "good" : "<none>");
    // A refused package leaves no trace: the path can be added again (and
    // is refused again with its report). A package that was taken in with
    // failed entries stays: adding it again answers 0 at once.
    std::size_t before = services.debug.reports.size();
    EXPECT_EQ(archive.service->AddPackage(path.c_str()), 0);
    // More reports after the second try mean the package was refused again; no new report means it
    // stayed registered.
    EXPECT_EQ(services.debug.reports.size() > before, !row.registered);
}

// The prefix shared by the reports of AddPackage.
const char* const kAdd = "warning [CArchive::CInstance::AddPackage] ";

std::string Add(const char* text)
{
    return std::string(kAdd) + text;
}

// Words of the table that rows change (offsets into the decoded table).
constexpr std::size_t kCount = 0;
// The first entry starts at 4, after the count. Its name count is at 4 + 8, its size at 4 + 12,
// its single name word at 4 + 16 and its 16-byte record at 4 + 20. The record's flags are 8 bytes
// further on.
constexpr std::size_t kFirstSize = 4 + 12;
constexpr std::size_t kFirstNameCount = 4 + 8;
constexpr std::size_t kFirstName = 4 + 16;
constexpr std::size_t kFirstRecord = 4 + 20;

std::vector<Damage> Damages()
{
    // Damage holds only a pointer for its report, so composed strings are stored here for the rest
    // of the run.
    static std::vector<std::string> keep; // storage for the composed reports
    auto text = [](std::string value)
    {
        keep.push_back(std::move(value));
        return keep.back().c_str();
    };
    // The report's step follows where the damage lies: size 0 and 1 for the header length and
    // total; identifer and version for those words; copy, size and data 2 for the directory block,
    // and the same with 3 for the table block; data 4 for the table's counts and sizes; data 5 for
    // names; CreateItem for a record. Damage inside the table leaves the package registered. An
    // odd name offset gives answer 1 and no report, but loses good.txt.
    return {
        { "FifteenBytes", [](Bytes& f) { Truncate(f, 15); }, nullptr, text(Add("Error: (PATH) size 0")), 0, false },
        { "TotalBeyondFile", [](Bytes& f) { filestest::SetWord(f, 8, static_cast<std::uint32_t>(f.size() + 1)); },
            nullptr, text(Add("Error: (PATH) size 1")), 0, false },
        { "Magic", [](Bytes& f) { filestest::SetWord(f, 0, 0xA8BCADBF); }, nullptr,
            text(Add("Error: (PATH) identifer")), 0, false },
        { "Version", [](Bytes& f) { filestest::SetWord(f, 4, 1); }, nullptr, text(Add("Error: (PATH) version")), 0,
            false },
        { "DirectoryHeaderCut", [](Bytes& f) { Truncate(f, 20); }, nullptr, text(Add("Failed: (PATH) copy 1")), 0,
            false },
        { "DirectoryBeyondFile", [](Bytes& f) { filestest::SetWord(f, 16, 0xFFFFFFF0); }, nullptr,
            text(Add("Error: (PATH) size 2")), 0, false },
        { "DirectoryUnderHeader", [](Bytes& f) { filestest::SetWord(f, 16, 11); }, nullptr,
            text(Add("Error: (PATH) size 2")), 0, false },
        { "DirectoryFlagsZero", [](Bytes& f) { filestest::SetWord(f, 20, 0); }, nullptr,
            text(Add("Error: (PATH) data 2")), 0, false },
        { "DirectoryFlagsFour", [](Bytes& f) { filestest::SetWord(f, 20, 4); }, nullptr,
            text(Add("Error: (PATH) data 2")), 0, false },
        { "DirectoryHugeUnpacked",
            [](Bytes& f)
            {
                // Flags 3 with an unpacked size near the top of the range must be refused as
                // directory data.
                filestest::SetWord(f, 20, 3);
                filestest::SetWord(f, 24, 0xFFFFFFF0);
            },
            nullptr, text(Add("Error: (PATH) data 2")), 0, false },
        { "DirectoryStreamEndsEarly",
            [](Bytes& f)
            {
                filestest::SetWord(f, 20, 3); // the inverted bytes now read as an LZSS stream
                filestest::SetWord(f, 24, 300);
            },
            nullptr, text(Add("Error: (PATH) data 2")), 0, false },
        { "TableHeaderCut", [](Bytes& f) { Truncate(f, kTable + 4); }, nullptr, text(Add("Failed: (PATH) copy 3")), 0,
            false },
        { "TableBeyondFile", [](Bytes& f) { filestest::SetWord(f, kTable, 0x7FFFFFFF); }, nullptr,
            text(Add("Error: (PATH) size 3")), 0, false },
        { "TableFlagsZero", [](Bytes& f) { filestest::SetWord(f, kTable + 4, 0); }, nullptr,
            text(Add("Error: (PATH) data 3")), 0, false },
        { "TableCountBeyondEntries", nullptr, [](Bytes& t) { filestest::SetWord(t, kCount, 0xFFFFFFFF); },
            text(Add("Error: (PATH) data 4")), 0, true, true },
        { "EntrySizeBeyondTable", nullptr, [](Bytes& t) { filestest::SetWord(t, kFirstSize, 0xFFFFFFF0); },
            text(Add("Error: (PATH) data 4")), 0, false, true },
        { "NameCountBeyondEntry", nullptr, [](Bytes& t) { filestest::SetWord(t, kFirstNameCount, 0x40000000); },
            text(Add("Error: (PATH) data 4")), 0, false, true },
        { "NameOffsetOutsidePool", nullptr, [](Bytes& t) { filestest::SetWord(t, kFirstName, 40); },
            text(Add("Error: (PATH) data 5")), 0, false, true },
        { "NameWithoutTerminator", nullptr, [](Bytes& t) { filestest::SetWord(t, kFirstName, 39); },
            text(Add("Error: (PATH) data 5")), 0, false, true },
        { "NameOffsetOdd", nullptr, [](Bytes& t) { filestest::SetWord(t, kFirstName, 1); }, "", 1, false, true },
        { "RecordBeyondFile", nullptr, [](Bytes& t) { filestest::SetWord(t, kFirstRecord, 0xFFFFFF00); },
            text("warning [CArchive::CDriver::CreateItem] Error: (PATH) data"), 0, false, true },
        { "RecordFlagsZero", nullptr, [](Bytes& t) { filestest::SetWord(t, kFirstRecord + 8, 0); },
            text("warning [CArchive::CDriver::CreateItem] Error: (PATH) data"), 0, false, true },
        { "RecordCut", nullptr, [](Bytes& t) { filestest::SetWord(t, kFirstSize, 4 + 15); },
            text(Add("Error: (PATH) data 4")), 0, false, true },
    };
}

// Each instance is named after its row.
INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedPackage, testing::ValuesIn(Damages()),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A missing package is reported as NotFound with its path, and a null path answers 0.
TEST(Package, MissingFileIsReported)
{
    filestest::TempDir dir;
    filestest::ServiceScope services;
    Archive archive;
    std::u16string path = dir.Wide("none.pak");
    EXPECT_EQ(archive.service->AddPackage(path.c_str()), 0);
    EXPECT_EQ(services.debug.All(), Add("NotFound: (") + dir.Path("none.pak") + ")\n");
    EXPECT_EQ(archive.service->AddPackage(nullptr), 0);
}

} // namespace
