#include "TempFolder.h"
#include "host/headless/HeadlessSystem.h"
#include "platform/Utf16.h"

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using GHost::HeadlessOptions;
using GHost::HeadlessSystem;
using GHost::WriteStep;

class StorageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HeadlessOptions options;
        options.saveRoot = _saves.Path();
        _host = std::make_unique<HeadlessSystem>(options);
    }

    int SaveText(const char16_t* path, const std::string& text)
    {
        IGSystem::IWriter* writer = _host->GetWriter();
        writer->Clear();
        writer->Write(text.data(), text.size());
        return writer->Save(path);
    }

    bool Logged(const std::u16string& text) const
    {
        for (const auto& log : _host->Recorded().logs)
        {
            if (log.text == text)
                return true;
        }
        return false;
    }

    TempFolder _saves;
    std::unique_ptr<HeadlessSystem> _host;
};

// Bytes this process has read through system calls so far.
std::uint64_t BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
    {
        if (key == "rchar:")
            return value;
    }
    return 0;
}

void MakeOld(const std::string& path)
{
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2));
}

TEST_F(StorageFixture, SavesLandWholeWithNoTemporaryFileLeft)
{
    EXPECT_EQ(SaveText(u"save\\slot01.sav", "TAVLSAV first"), 1);
    EXPECT_EQ(SaveText(u"save/slot01.sav", "TAVLSAV second"), 1);
    EXPECT_EQ(_saves.Read("save/slot01.sav"), "TAVLSAV second");
    EXPECT_EQ(_saves.Names("save"), std::vector<std::string> { "slot01.sav" });

    const auto& saves = _host->Recorded().saves;
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].path, u"save\\slot01.sav");
    EXPECT_EQ(std::string(saves[1].bytes.begin(), saves[1].bytes.end()), "TAVLSAV second");
    EXPECT_TRUE(saves[1].ok);
}

TEST_F(StorageFixture, AFailingStepLeavesTheOldFileAndNoTemporary)
{
    ASSERT_EQ(SaveText(u"global.sav", "old"), 1);
    for (WriteStep step : { WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename })
    {
        SCOPED_TRACE(static_cast<int>(step));
        _host->FailNextSave(step);
        EXPECT_EQ(SaveText(u"global.sav", "new"), 0);
        EXPECT_EQ(_saves.Read("global.sav"), "old");
        EXPECT_EQ(_saves.Names(), std::vector<std::string> { "global.sav" });
        EXPECT_FALSE(_host->Recorded().saves.back().ok);
    }
    EXPECT_TRUE(Logged(u"Error: (global.sav) write (No space left on device)")) << "the log names the cause";
    EXPECT_EQ(SaveText(u"global.sav", "new"), 1) << "a fault lasts one save";
    EXPECT_EQ(_saves.Read("global.sav"), "new");
}

// Stale temporaries of a save killed before its rename are removed by the
// next save of that same file; nothing else is: not another file's, not
// another folder's, not a player's file that looks like one, not a link of
// that name. Neither are the temporaries of another running write: one it
// holds (locked) and one made a moment ago. Starting the host removes
// nothing.
TEST(SaveTemporaries, OnlyTheSameFilesStaleOnesAreRemovedByItsNextSave)
{
    TempFolder saves;
    saves.Write("save/slot01.sav.tmp.a1B2c3", "half a save");
    saves.Write("global.sav.tmp.ZZZZZZ", "half a global save");
    saves.Write("save/slot01.sav", "whole");
    saves.Write("save/notes.tmp.txt", "not ours");
    saves.Write("save/slot01.sav.tmp.abc", "not ours either");
    saves.Write("save/photos/slot01.sav.tmp.Qw3rty", "a player's file in another folder");
    saves.Write("save/slot01.sav.tmp.Live01", "being written");
    saves.Write("save/slot01.sav.tmp.Fresh1", "just made");
    std::filesystem::create_symlink(saves / "save/slot01.sav", saves / "save/slot01.sav.tmp.Q1w2E3");
    for (const char* old : { "save/slot01.sav.tmp.a1B2c3", "global.sav.tmp.ZZZZZZ", "save/slot01.sav.tmp.Live01",
             "save/notes.tmp.txt", "save/slot01.sav.tmp.abc", "save/photos/slot01.sav.tmp.Qw3rty" })
        MakeOld(saves / old);
    const int live = ::open((saves / "save/slot01.sav.tmp.Live01").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    HeadlessOptions options;
    options.saveRoot = saves.Path();
    HeadlessSystem host(options);
    const std::vector<std::string> before = saves.Names("save");
    EXPECT_EQ(before.size(), 8u);

    IGSystem::IWriter* writer = host.GetWriter();
    writer->Clear();
    writer->Write("TAVLSAV", 7);
    ASSERT_EQ(writer->Save(u"save/slot01.sav"), 1);
    ::close(live);
    EXPECT_EQ(saves.Names("save"),
        (std::vector<std::string> { "notes.tmp.txt", "photos", "slot01.sav", "slot01.sav.tmp.Fresh1",
            "slot01.sav.tmp.Live01", "slot01.sav.tmp.Q1w2E3", "slot01.sav.tmp.abc" }));
    EXPECT_EQ(saves.Names("save/photos"), std::vector<std::string> { "slot01.sav.tmp.Qw3rty" });
    EXPECT_EQ(saves.Names(), (std::vector<std::string> { "global.sav.tmp.ZZZZZZ", "save" }));
}

// What stands at a save's path but is no file the reader opens: the reader
// refuses it at once with a report (a FIFO never holds it up), and a save
// to that path first keeps it aside under the first free backup name. A
// folder there is left alone and the save fails with its cause.
struct OddFile
{
    const char* name;
    std::function<void(const TempFolder&)> make;
    const char16_t* word;
};

std::ostream& operator<<(std::ostream& out, const OddFile& row)
{
    return out << row.name;
}

const OddFile kOddFiles[] = {
    { "Fifo", [](const TempFolder& f) { ASSERT_EQ(::mkfifo((f / "save/odd.sav").c_str(), 0644), 0); }, u"type" },
    { "Link", [](const TempFolder& f) { std::filesystem::create_symlink(f / "save/none.sav", f / "save/odd.sav"); },
        u"link" },
    { "LinkToAFolder", [](const TempFolder& f) { std::filesystem::create_symlink(f / "save", f / "save/odd.sav"); },
        u"link" },
    { "TooLarge",
        [](const TempFolder& f)
        {
            f.Write("save/odd.sav", "x");
            std::filesystem::resize_file(f / "save/odd.sav", (64u << 20) + 1);
        },
        u"size" },
};

class OddSaveFile : public StorageFixture, public ::testing::WithParamInterface<OddFile>
{
};

TEST_P(OddSaveFile, IsRefusedAndKeptAsideBeforeASave)
{
    _saves.Write("save/other.sav", "other");
    _saves.Write("save/odd.sav.bak", "an older backup");
    GetParam().make(_saves);
    IGSystem::IReader* reader = _host->GetReader();
    EXPECT_EQ(reader->Open(u"save/odd.sav"), 0);
    reader->Close();
    EXPECT_EQ(reader->Exists(u"save/odd.sav"), 1);
    EXPECT_EQ(reader->Exists(u"save/none.sav"), 0);
    EXPECT_TRUE(Logged(u"Error: (save/odd.sav) " + std::u16string(GetParam().word)));

    ASSERT_EQ(SaveText(u"save/odd.sav", "new"), 1);
    EXPECT_EQ(_saves.Read("save/odd.sav"), "new");
    EXPECT_EQ(_saves.Read("save/odd.sav.bak"), "an older backup");
    EXPECT_EQ(_saves.Read("save/other.sav"), "other");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(_saves / "save/odd.sav.bak2")));
    EXPECT_TRUE(Logged(u"Unreadable: (save/odd.sav) kept as (save/odd.sav.bak2)"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddSaveFile, ::testing::ValuesIn(kOddFiles),
    [](const ::testing::TestParamInfo<OddFile>& info) { return info.param.name; });

// Dotfile and sync tools keep a save as a link to a regular file the player
// owns: it is read through the link, and a save of the same kind (the same
// first bytes) is written to the file the link leads to; the link stays. A
// link to a file that holds something else is kept aside, and the file it
// leads to keeps its bytes.
TEST_F(StorageFixture, ALinkToThePlayersOwnFileIsFollowed)
{
    struct Row
    {
        const char* name;
        const char* target; // what the linked file holds
        bool throughTheLink;
    };
    const Row rows[] = {
        { "SameKind", "TAVGSAV-sixteen! old", true },
        { "OtherContent", "my notes", false },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(_saves / "save");
        _saves.Write("synced/global.sav", row.target);
        std::filesystem::create_directories(_saves / "save");
        std::filesystem::create_symlink(_saves / "synced/global.sav", _saves / "save/global.sav");

        IGSystem::IReader* reader = _host->GetReader();
        ASSERT_EQ(reader->Open(u"save/global.sav"), 1);
        const void* bytes = reader->Get(std::strlen(row.target));
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(std::memcmp(bytes, row.target, std::strlen(row.target)), 0);
        EXPECT_EQ(reader->Close(), 1);

        ASSERT_EQ(SaveText(u"save/global.sav", "TAVGSAV-sixteen! new"), 1);
        if (row.throughTheLink)
        {
            EXPECT_TRUE(std::filesystem::is_symlink(_saves / "save/global.sav"));
            EXPECT_EQ(_saves.Read("synced/global.sav"), "TAVGSAV-sixteen! new");
            EXPECT_EQ(_saves.Names("save"), std::vector<std::string> { "global.sav" });
        }
        else
        {
            EXPECT_FALSE(std::filesystem::is_symlink(_saves / "save/global.sav"));
            EXPECT_EQ(_saves.Read("save/global.sav"), "TAVGSAV-sixteen! new");
            EXPECT_TRUE(std::filesystem::is_symlink(_saves / "save/global.sav.bak"));
            EXPECT_EQ(_saves.Read("synced/global.sav"), row.target);
        }
        EXPECT_EQ(_saves.Names("synced"), std::vector<std::string> { "global.sav" }) << "no temporary left";
    }
}

TEST_F(StorageFixture, AFolderAtASavesPathStaysAndTheSaveFailsWithItsCause)
{
    std::filesystem::create_directories(_saves / "save/slot01.sav/inside");
    EXPECT_EQ(SaveText(u"save/slot01.sav", "new"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(_saves / "save/slot01.sav/inside"));
    EXPECT_EQ(_saves.Names("save"), std::vector<std::string> { "slot01.sav" });
    EXPECT_TRUE(Logged(u"Error: (save/slot01.sav) rename (Is a directory)"));
}

// The record a game leaves beside a file of what the file is about to hold
// ("<file>.new") is removed once a save of the file stored it; a failed
// save leaves it for the game to find, and a folder or a link of that name
// is never the game's record.
TEST_F(StorageFixture, AStoredSaveRetiresTheRecordBesideIt)
{
    struct Row
    {
        const char* what;
        std::function<void(const TempFolder&)> make;
        WriteStep fault;
        bool retired;
    };
    const Row rows[] = {
        { "a record", [](const TempFolder& f) { f.Write("save/slot01.idx.new", "record"); }, WriteStep::None, true },
        { "a record and a failed save", [](const TempFolder& f) { f.Write("save/slot01.idx.new", "record"); },
            WriteStep::Rename, false },
        { "a folder", [](const TempFolder& f) { std::filesystem::create_directories(f / "save/slot01.idx.new"); },
            WriteStep::None, false },
        { "a link",
            [](const TempFolder& f)
            {
                f.Write("save/record", "record");
                std::filesystem::create_symlink(f / "save/record", f / "save/slot01.idx.new");
            },
            WriteStep::None, false },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::filesystem::remove_all(_saves / "save");
        row.make(_saves);
        _saves.Write("save/slot01.idx.new.new", "another file's record");
        _host->FailNextSave(row.fault);
        EXPECT_EQ(SaveText(u"save/slot01.idx", "TAVLIDX index"), row.fault == WriteStep::None ? 1 : 0);
        EXPECT_EQ(
            std::filesystem::exists(std::filesystem::symlink_status(_saves / "save/slot01.idx.new")), !row.retired);
        EXPECT_EQ(_saves.Read("save/slot01.idx.new.new"), "another file's record");
    }
}

// The reader tells a folder, which no save replaces and none keeps aside,
// from anything else that stands at a path.
TEST_F(StorageFixture, TheReaderTellsAFolderFromOtherThings)
{
    std::filesystem::create_directories(_saves / "save/folder.sav");
    _saves.Write("save/file.sav", "TAVLSAV");
    std::filesystem::create_symlink(_saves / "save/folder.sav", _saves / "save/link.sav");
    IGSystem::IReader* reader = _host->GetReader();
    EXPECT_EQ(reader->Exists(u"save/folder.sav"), IGSystem::IReader::kFolder);
    EXPECT_EQ(reader->Exists(u"save/file.sav"), 1);
    EXPECT_EQ(reader->Exists(u"save/link.sav"), 1) << "a link to a folder is kept aside like any link";
    EXPECT_EQ(reader->Exists(u"save/none.sav"), 0);
}

// The reader says where a path lies, for the player to find it: under the
// save folder's real place, a link and ".." in the folder's name resolved;
// a path above the folder lies nowhere.
TEST(SaveReaderPlaces, APathIsLocatedWhereItLies)
{
    TempFolder saves;
    std::filesystem::create_directories(saves / "real/save");
    std::filesystem::create_symlink(saves / "real", saves / "linked");
    HeadlessOptions options;
    options.saveRoot = saves / "linked/save/..";
    HeadlessSystem host(options);
    IGSystem::IReader* reader = host.GetReader();

    const std::string real = std::filesystem::canonical(saves / "real").string();
    const char16_t* place = reader->Locate(u"save\\global.sav");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(tav::ToUtf8(place), real + "/save/global.sav");
    EXPECT_EQ(reader->Locate(u"../outside.sav"), nullptr);
}

// A loader that knows its format's length refuses a file by its first bytes:
// the rest of a huge file is never read.
TEST_F(StorageFixture, TheReaderReadsOnlyWhatIsAskedFor)
{
    _saves.Write("save/slot01.idx", "TAVLIDX");
    std::filesystem::resize_file(_saves / "save/slot01.idx", 60u << 20); // sparse
    IGSystem::IReader* reader = _host->GetReader();
    const std::uint64_t before = BytesReadSoFar();
    ASSERT_EQ(reader->Open(u"save/slot01.idx"), 1);
    const void* head = reader->Get(597);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(std::memcmp(head, "TAVLIDX", 7), 0);
    EXPECT_NE(reader->Get(1), nullptr);
    reader->Close();
    EXPECT_LT(BytesReadSoFar() - before, 1u << 20);
}

TEST_F(StorageFixture, PathsOutsideTheSaveFolderAreRefusedAndReported)
{
    for (const char16_t* path : { u"../outside.sav", u"/tmp/abs.sav", u"save/../../x.sav", u"", u"C:\\x.sav" })
    {
        EXPECT_EQ(SaveText(path, "data"), 0);
        EXPECT_EQ(_host->GetReader()->Open(path), 0);
    }
    EXPECT_EQ(SaveText(nullptr, "data"), 0);
    EXPECT_TRUE(_saves.Names().empty());
    int errors = 0;
    for (const auto& log : _host->Recorded().logs)
        errors += log.level == GHost::LogLevel::Error && log.text == u"Error: (../outside.sav) path";
    EXPECT_EQ(errors, 2) << "the writer and the reader each report";
}

TEST_F(StorageFixture, ReservedRoomStaysValidWhileTheImageGrows)
{
    IGSystem::IWriter* writer = _host->GetWriter();
    writer->Clear();
    writer->Write("HEAD", 4);
    auto* count = static_cast<std::uint8_t*>(writer->Reserve(4));
    ASSERT_NE(count, nullptr);
    std::vector<std::uint8_t> block(300000, 0xAB);
    for (int i = 0; i < 10; ++i)
        writer->Write(block.data(), block.size()); // several new blocks
    auto* tail = static_cast<std::uint8_t*>(writer->Reserve(2));
    std::uint32_t value = 0x01020304;
    std::memcpy(count, &value, 4); // filled in after the growth
    tail[0] = 'E';
    tail[1] = 'N';
    ASSERT_EQ(writer->Save(u"big.sav"), 1);

    std::string file = _saves.Read("big.sav");
    ASSERT_EQ(file.size(), 4u + 4u + 3000000u + 2u);
    EXPECT_EQ(file.substr(0, 4), "HEAD");
    EXPECT_EQ(file.substr(4, 4), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(static_cast<unsigned char>(file[8]), 0xAB);
    EXPECT_EQ(static_cast<unsigned char>(file[file.size() - 3]), 0xAB);
    EXPECT_EQ(file.substr(file.size() - 2), "EN");

    writer->Clear();
    writer->Write("x", 1);
    ASSERT_EQ(writer->Save(u"small.sav"), 1);
    EXPECT_EQ(_saves.Read("small.sav"), "x") << "Clear starts a new image";
}

TEST_F(StorageFixture, TheReaderAnswersForACompleteLoad)
{
    _saves.Write("slot.sav", "ABCDEFGH");
    IGSystem::IReader* reader = _host->GetReader();

    ASSERT_EQ(reader->Open(u"slot.sav"), 1);
    char head[3] = {};
    EXPECT_EQ(reader->Read(head, 3), 1);
    EXPECT_EQ(std::string(head, 3), "ABC");
    const void* next = reader->Get(4);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(std::memcmp(next, "DEFG", 4), 0);
    EXPECT_EQ(reader->Close(), 1);

    ASSERT_EQ(reader->Open(u"slot.sav"), 1);
    char all[9] = {};
    EXPECT_EQ(reader->Read(all, 9), 0) << "past the end";
    EXPECT_NE(reader->Get(8), nullptr) << "a failed read moves nothing";
    EXPECT_EQ(reader->Close(), 0) << "a read failed: the load failed";

    EXPECT_EQ(reader->Open(u"missing.sav"), 0);
    EXPECT_EQ(reader->Read(all, 1), 0);
    EXPECT_EQ(reader->Get(1), nullptr);
    EXPECT_EQ(reader->Close(), 0);
}

} // namespace
