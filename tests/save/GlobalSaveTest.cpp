// The global save: no path configured, no file yet, the layout and round
// trip, and an unreadable file kept aside before it is first overwritten.
#include "tests/save/SaveFixture.h"

#include <functional>
#include <sys/stat.h>

namespace
{

using namespace SaveTest;

constexpr std::size_t kFlagChunk = 4 + 4 * 4; // the fake drama's four flags
constexpr std::size_t kAcquiredChunk = 4 + 4 * 1500; // the fake shop's acquired goods

class GlobalSave : public SaveFixture
{
protected:
    void SetUp() override
    {
        SaveFixture::SetUp();
        host->Config().SetText("[Tav]\nSavGbl=save/global.sav\n");
    }

    std::size_t SaveLoads() const
    {
        std::size_t count = 0;
        for (const auto& load : host->Recorded().loads)
            count += load.kind == GHost::LoadKind::Save ? 1 : 0;
        return count;
    }
};

TEST_F(GlobalSave, WithoutAPathNothingIsReadOrWritten)
{
    host->Config().SetText("[Tav]\n");
    EXPECT_EQ(data->GlobalLoad(), 1);
    EXPECT_EQ(data->GlobalSave(), 1);
    EXPECT_TRUE(host->Recorded().saves.empty());
    EXPECT_EQ(SaveLoads(), 0u);
    EXPECT_TRUE(std::filesystem::is_empty(root));
}

TEST_F(GlobalSave, AMissingFileIsNoErrorAndTheFirstSaveMakesIt)
{
    EXPECT_EQ(data->GlobalLoad(), 1);
    EXPECT_TRUE(debug.reports.empty());
    EXPECT_FALSE(Exists("save/global.sav"));

    ASSERT_EQ(data->GlobalSave(), 1);
    const Bytes file = ReadFile("save/global.sav");
    std::size_t at = 36;
    EXPECT_EQ(Slice(file, 0, 16), Mark(u"TAVGSAV", 16));
    EXPECT_EQ(U32At(file, 16), 0u);
    EXPECT_EQ(Slice(file, 20, 8), Mark(u"DAT", 8)); // no body
    EXPECT_EQ(Slice(file, 28, 8), Mark(u"DRM", 8));
    EXPECT_EQ(Slice(file, at, kFlagChunk), TableChunk(drama.flags));
    at += kFlagChunk;
    EXPECT_EQ(Slice(file, at, 8), Mark(u"FUN", 8));
    EXPECT_EQ(Slice(file, at + 8, kAcquiredChunk), TableChunk(fun.acquired));
    at += 8 + kAcquiredChunk;
    EXPECT_EQ(Slice(file, at, 8), Mark(u"SCR", 8));
    EXPECT_EQ(Slice(file, at + 8, 8), Mark(u"STG", 8));
    EXPECT_EQ(file.size(), at + 16);
    EXPECT_FALSE(Exists("save/global.sav.bak"));
    EXPECT_TRUE(debug.reports.empty());
}

TEST_F(GlobalSave, RoundTripBringsBackFlagsAndAcquiredGoods)
{
    ASSERT_EQ(data->GlobalSave(), 1);
    const GameImage saved = Image();
    FillGame(2);
    ASSERT_EQ(data->GlobalLoad(), 1);
    EXPECT_EQ(drama.flags, saved.flags);
    EXPECT_EQ(fun.acquired, saved.acquired);
    EXPECT_NE(drama.variables, saved.variables); // the slot's part is not in it
    EXPECT_TRUE(debug.reports.empty());
}

struct DamagedGlobal
{
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* report; // "" when the refusing owner reports for itself
};

std::ostream& operator<<(std::ostream& out, const DamagedGlobal& row)
{
    return out << row.name;
}

// clang-format off
const DamagedGlobal kDamagedGlobals[] = {
    // name            damage                                            report
    { "Magic",         [](Bytes& f) { f[0] = 'X'; },                      " sign" },
    { "Version",       [](Bytes& f) { PutU32At(f, 16, 7); },              " version" },
    { "DataTag",       [](Bytes& f) { f[20] = 'X'; },                     " DAT sign" },
    { "DramaTag",      [](Bytes& f) { f[28] = 'X'; },                     " DRM sign" },
    { "FlagsRefused",  [](Bytes& f) { PutU32At(f, 36, 3); },              "" },
    { "FunTag",        [](Bytes& f) { f[36 + kFlagChunk] = 'X'; },        " FUN sign" },
    { "AcquiredShort", [](Bytes& f) { f.resize(36 + kFlagChunk + 5000); }, "" },
    { "StrategyTag",   [](Bytes& f) { f.resize(f.size() - 2); },          " STG sign" },
    { "TrailingBytes", [](Bytes& f) { f.push_back(0); f.push_back(0); },  " size" },
};
// clang-format on

class UnreadableGlobal : public GlobalSave, public ::testing::WithParamInterface<DamagedGlobal>
{
};

TEST_P(UnreadableGlobal, IsReportedKeptAsBakAndThenReplaced)
{
    const DamagedGlobal& row = GetParam();
    ASSERT_EQ(data->GlobalSave(), 1);
    Bytes old = ReadFile("save/global.sav");
    row.damage(old);
    WriteFile("save/global.sav", old);
    FillGame(2);
    const GameImage running = Image();

    // The load is refused and changes nothing; the player is told.
    EXPECT_EQ(data->GlobalLoad(), 0);
    EXPECT_EQ(Image(), running);
    ASSERT_EQ(debug.boxes.size(), 1u);
    EXPECT_NE(debug.boxes[0].find("save/global.sav"), std::string::npos) << debug.boxes[0];
    if (std::string(row.report).empty())
    {
        EXPECT_EQ(Reports(), std::vector<std::string> {});
    }
    else
    {
        EXPECT_EQ(Reports(),
            std::vector<std::string> {
                "error CGTavData::GlobalLoad: Error: (save/global.sav)" + std::string(row.report) });
    }
    debug.reports.clear();

    // The first save keeps the old file whole beside the new one.
    ASSERT_EQ(data->GlobalSave(), 1);
    EXPECT_EQ(ReadFile("save/global.sav.bak"), old);
    EXPECT_EQ(Reports(),
        std::vector<std::string> { "warning CGTavData::GlobalSave: Unreadable: (save/global.sav) "
                                   "kept as (save/global.sav.bak)" });
    FillGame(3);
    ASSERT_EQ(data->GlobalLoad(), 1);
    EXPECT_EQ(drama.flags, running.flags);

    // Later saves leave the copy alone.
    FillGame(4);
    ASSERT_EQ(data->GlobalSave(), 1);
    EXPECT_EQ(ReadFile("save/global.sav.bak"), old);
    EXPECT_EQ(debug.reports.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Words, UnreadableGlobal, ::testing::ValuesIn(kDamagedGlobals),
    [](const ::testing::TestParamInfo<DamagedGlobal>& info) { return info.param.name; });

// A folder standing at the global save's path can be neither read, kept
// aside nor replaced: the boxes say so (no backup is promised) and name
// where it lies, so that the player can find and move it.
TEST_F(GlobalSave, AFolderAtItsPathIsToldAsAFolderWhereItLies)
{
    std::filesystem::create_directories(PathOf("save/global.sav/inside"));
    const std::string place = std::filesystem::canonical(PathOf("save/global.sav")).string();

    EXPECT_EQ(data->GlobalLoad(), 0);
    ASSERT_EQ(debug.boxes.size(), 1u);
    EXPECT_NE(
        debug.boxes[0].find("（" + place + "）の場所にフォルダがあるため、読み込めませんでした。"), std::string::npos)
        << debug.boxes[0];
    EXPECT_EQ(debug.boxes[0].find(".bak"), std::string::npos) << "a folder cannot be kept aside: " << debug.boxes[0];

    EXPECT_EQ(data->GlobalSave(), 0);
    ASSERT_EQ(debug.boxes.size(), 2u);
    EXPECT_NE(debug.boxes[1].find("（" + place + "）の場所に、ゲームが読み書きできないもの"), std::string::npos)
        << debug.boxes[1];
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("save/global.sav/inside")));
    EXPECT_EQ(FilesIn("save"), std::vector<std::string> { "global.sav" });
}

// The other boxes name the file where it lies too: a save that fails, and a
// file that cannot be read, which is kept as promised.
TEST_F(GlobalSave, TheBoxesNameTheFileWhereItLies)
{
    std::filesystem::create_directories(PathOf("save"));
    const std::string place = std::filesystem::canonical(PathOf("save")).string() + "/global.sav";
    host->FailNextSave(GHost::WriteStep::Write);
    EXPECT_EQ(data->GlobalSave(), 0);
    ASSERT_EQ(debug.boxes.size(), 1u);
    EXPECT_NE(debug.boxes[0].find("引き継ぎデータ（" + place + "）を保存できませんでした。"), std::string::npos)
        << debug.boxes[0];

    WriteFile("save/global.sav", Bytes { 'X' });
    EXPECT_EQ(data->GlobalLoad(), 0);
    ASSERT_EQ(debug.boxes.size(), 2u);
    EXPECT_NE(debug.boxes[1].find("引き継ぎデータ（" + place + "）を読み込めませんでした。"), std::string::npos)
        << debug.boxes[1];
    EXPECT_NE(debug.boxes[1].find("バックアップ（.bak）として残します"), std::string::npos) << debug.boxes[1];
    ASSERT_EQ(data->GlobalSave(), 1);
    EXPECT_EQ(ReadFile("save/global.sav.bak"), Bytes { 'X' });
}

TEST_F(GlobalSave, WhenTheCopyCannotBeMadeTheOldFileIsNotOverwritten)
{
    ASSERT_EQ(data->GlobalSave(), 1);
    Bytes old = ReadFile("save/global.sav");
    old[0] = 'X';
    WriteFile("save/global.sav", old);
    ASSERT_EQ(data->GlobalLoad(), 0);
    debug.reports.clear();

    host->FailNextSave(GHost::WriteStep::Rename); // the copy's write
    EXPECT_EQ(data->GlobalSave(), 0);
    EXPECT_EQ(ReadFile("save/global.sav"), old);
    EXPECT_FALSE(Exists("save/global.sav.bak"));
    EXPECT_EQ(Reports(), std::vector<std::string> { "error CGTavData::GlobalSave: Error: (save/global.sav) backup" });
    EXPECT_EQ(debug.boxes.size(), 2u) << "the refused load and the refused save are shown";

    // The next save tries again.
    ASSERT_EQ(data->GlobalSave(), 1);
    EXPECT_EQ(ReadFile("save/global.sav.bak"), old);
}

// A second unreadable global save is kept beside the first copy.
TEST_F(GlobalSave, EveryUnreadableFileGetsACopyOfItsOwn)
{
    std::vector<Bytes> olds;
    for (int round = 0; round < 2; ++round)
    {
        FillGame(round + 2);
        ASSERT_EQ(data->GlobalSave(), 1);
        Bytes old = ReadFile("save/global.sav");
        old[0] = 'X';
        old[1] = static_cast<std::uint8_t>('0' + round);
        WriteFile("save/global.sav", old);
        olds.push_back(old);
        ASSERT_EQ(data->GlobalLoad(), 0);
        debug.reports.clear();
        ASSERT_EQ(data->GlobalSave(), 1);
    }
    EXPECT_EQ(ReadFile("save/global.sav.bak"), olds[0]);
    EXPECT_EQ(ReadFile("save/global.sav.bak2"), olds[1]);
    EXPECT_EQ(Reports(),
        std::vector<std::string> { "warning CGTavData::GlobalSave: Unreadable: (save/global.sav) "
                                   "kept as (save/global.sav.bak2)" });
}

// A folder named like the first backup: the copy goes under the next name
// and global progress is saved.
TEST_F(GlobalSave, AFolderNamedLikeTheBackupIsPassedOver)
{
    ASSERT_EQ(data->GlobalSave(), 1);
    Bytes old = ReadFile("save/global.sav");
    old[0] = 'X';
    WriteFile("save/global.sav", old);
    std::filesystem::create_directories(PathOf("save/global.sav.bak"));
    ASSERT_EQ(data->GlobalLoad(), 0);
    debug.reports.clear();

    ASSERT_EQ(data->GlobalSave(), 1);
    EXPECT_EQ(ReadFile("save/global.sav.bak2"), old);
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("save/global.sav.bak")));
    EXPECT_EQ(Reports(),
        std::vector<std::string> { "warning CGTavData::GlobalSave: Unreadable: (save/global.sav) "
                                   "kept as (save/global.sav.bak2)" });
}

// What stands at the global save's path but cannot be read at all is told
// from "no global save yet": the load reports it at once (never waiting on a
// FIFO), and the first save keeps it aside untouched before writing.
struct OddGlobal
{
    const char* name;
    std::function<void(const std::string& path)> make;
    std::filesystem::file_type type; // of what is kept aside
};

std::ostream& operator<<(std::ostream& out, const OddGlobal& row)
{
    return out << row.name;
}

const OddGlobal kOddGlobals[] = {
    { "Fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
        std::filesystem::file_type::fifo },
    { "DanglingLink",
        [](const std::string& path)
        { std::filesystem::create_symlink(std::filesystem::path(path).parent_path() / "none.sav", path); },
        std::filesystem::file_type::symlink },
    { "TooLarge",
        [](const std::string& path)
        {
            std::ofstream(path) << "TAVGSAV";
            std::filesystem::resize_file(path, (64u << 20) + 1); // sparse: nothing is written
        },
        std::filesystem::file_type::regular },
};

class UnopenableGlobal : public GlobalSave, public ::testing::WithParamInterface<OddGlobal>
{
};

TEST_P(UnopenableGlobal, IsReportedAndKeptAsideByTheFirstSave)
{
    const OddGlobal& row = GetParam();
    WriteFile("save/slot01.sav", Bytes { 'k', 'e', 'e', 'p' });
    row.make(PathOf("save/global.sav"));

    EXPECT_EQ(data->GlobalLoad(), 0);
    EXPECT_EQ(Reports(), std::vector<std::string> { "error CGTavData::GlobalLoad: Error: (save/global.sav)" });

    ASSERT_EQ(data->GlobalSave(), 1);
    EXPECT_EQ(std::filesystem::symlink_status(PathOf("save/global.sav.bak")).type(), row.type);
    EXPECT_EQ(ReadFile("save/slot01.sav"), (Bytes { 'k', 'e', 'e', 'p' }));
    const GameImage saved = Image();
    FillGame(5);
    ASSERT_EQ(data->GlobalLoad(), 1);
    EXPECT_EQ(drama.flags, saved.flags);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnopenableGlobal, ::testing::ValuesIn(kOddGlobals),
    [](const ::testing::TestParamInfo<OddGlobal>& info) { return info.param.name; });

// A global save kept as a link to the player's own file (dotfile and sync
// tools do this) is read through the link and written through it; the link
// stays. A link to a file of the player's that is no global save is kept
// aside with the file's bytes copied, and the file itself keeps them.
TEST_F(GlobalSave, ALinkToThePlayersOwnFileIsFollowed)
{
    ASSERT_EQ(data->GlobalSave(), 1);
    const GameImage saved = Image();
    std::filesystem::create_directories(PathOf("synced"));
    std::filesystem::rename(PathOf("save/global.sav"), PathOf("synced/global.sav"));
    std::filesystem::create_symlink(PathOf("synced/global.sav"), PathOf("save/global.sav"));
    FillGame(2);
    ASSERT_EQ(data->GlobalLoad(), 1);
    EXPECT_EQ(drama.flags, saved.flags);
    EXPECT_EQ(fun.acquired, saved.acquired);

    FillGame(3);
    const GameImage later = Image();
    ASSERT_EQ(data->GlobalSave(), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("save/global.sav")));
    FillGame(4);
    ASSERT_EQ(data->GlobalLoad(), 1);
    EXPECT_EQ(drama.flags, later.flags);
    EXPECT_TRUE(debug.reports.empty()) << ::testing::PrintToString(Reports());
    EXPECT_TRUE(debug.boxes.empty());

    // A link to something else of the player's.
    std::filesystem::remove(PathOf("save/global.sav"));
    WriteFile("notes.txt", Bytes { 'm', 'i', 'n', 'e' });
    std::filesystem::create_symlink(PathOf("notes.txt"), PathOf("save/global.sav"));
    EXPECT_EQ(data->GlobalLoad(), 0);
    ASSERT_EQ(data->GlobalSave(), 1);
    EXPECT_EQ(ReadFile("notes.txt"), (Bytes { 'm', 'i', 'n', 'e' }));
    EXPECT_EQ(ReadFile("save/global.sav.bak"), (Bytes { 'm', 'i', 'n', 'e' }));
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("save/global.sav.bak2")));
    EXPECT_FALSE(std::filesystem::is_symlink(PathOf("save/global.sav")));
    FillGame(5);
    EXPECT_EQ(data->GlobalLoad(), 1);
}

// With every backup name taken, a global save refused by its content is
// still kept and written: when a backup already holds its bytes nothing more
// is copied; else a backup that repeats another is written over; else the
// last name takes it. Only when no backup name can be written at all is the
// save refused, and then the player is shown it, not only the log.
struct FullBackups
{
    const char* name;
    int sameAsOld; // the backup that already holds the old file; 0 none
    int repeats; // a backup with the same bytes as .bak3; 0 none
    bool folders; // every name is a folder
    int written; // the backup that takes the copy; 0 none; -1 the save is refused
};

std::ostream& operator<<(std::ostream& out, const FullBackups& row)
{
    return out << row.name;
}

const FullBackups kFullBackups[] = {
    { "AlreadyKept", 50, 0, false, 0 },
    { "ARepeatIsWrittenOver", 0, 7, false, 7 },
    { "TheLastNameTakesIt", 0, 0, false, 99 },
    { "NoNameCanBeWritten", 0, 0, true, -1 },
};

class FullBackupNames : public GlobalSave, public ::testing::WithParamInterface<FullBackups>
{
};

TEST_P(FullBackupNames, StillKeepTheOldFileAndSave)
{
    const FullBackups& row = GetParam();
    ASSERT_EQ(data->GlobalSave(), 1);
    Bytes old = ReadFile("save/global.sav");
    old[0] = 'X';
    WriteFile("save/global.sav", old);
    auto name = [](int number)
    { return number > 1 ? "save/global.sav.bak" + std::to_string(number) : std::string("save/global.sav.bak"); };
    auto backup = [&](int number)
    {
        if (number == row.sameAsOld)
            return old;
        const int distinct = number == row.repeats ? 3 : number;
        return Bytes { 'b', static_cast<std::uint8_t>(distinct), static_cast<std::uint8_t>(distinct >> 8) };
    };
    for (int number = 1; number <= 99; ++number)
    {
        if (row.folders)
            std::filesystem::create_directories(PathOf(name(number)));
        else
            WriteFile(name(number), backup(number));
    }
    ASSERT_EQ(data->GlobalLoad(), 0);
    debug.reports.clear();
    debug.boxes.clear();
    FillGame(2);
    const GameImage running = Image();

    if (row.written < 0)
    {
        EXPECT_EQ(data->GlobalSave(), 0);
        EXPECT_EQ(ReadFile("save/global.sav"), old);
        EXPECT_EQ(
            Reports(), std::vector<std::string> { "error CGTavData::GlobalSave: Error: (save/global.sav) backup" });
        ASSERT_EQ(debug.boxes.size(), 1u);
        EXPECT_NE(debug.boxes[0].find("save/global.sav"), std::string::npos);
        return;
    }
    ASSERT_EQ(data->GlobalSave(), 1);
    EXPECT_TRUE(debug.boxes.empty());
    const int keptIn = row.written ? row.written : row.sameAsOld;
    EXPECT_EQ(Reports(),
        std::vector<std::string> {
            "warning CGTavData::GlobalSave: Unreadable: (save/global.sav) kept as (" + name(keptIn) + ")" });
    for (int number = 1; number <= 99; ++number)
        EXPECT_EQ(ReadFile(name(number)), number == row.written ? old : backup(number)) << name(number);
    FillGame(3);
    ASSERT_EQ(data->GlobalLoad(), 1);
    EXPECT_EQ(drama.flags, running.flags);
}

INSTANTIATE_TEST_SUITE_P(Rows, FullBackupNames, ::testing::ValuesIn(kFullBackups),
    [](const ::testing::TestParamInfo<FullBackups>& info) { return info.param.name; });

// A folder named like the global save cannot be written over: every save
// fails, and the player is shown what stands in the way and what to do. Once
// it is gone, the next save writes.
TEST_F(GlobalSave, AFolderNamedLikeTheGlobalSaveIsShownToThePlayer)
{
    std::filesystem::create_directories(PathOf("save/global.sav/inside"));
    EXPECT_EQ(data->GlobalLoad(), 0);
    debug.boxes.clear();
    EXPECT_EQ(data->GlobalSave(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("save/global.sav/inside")));
    ASSERT_EQ(debug.boxes.size(), 1u);
    EXPECT_NE(debug.boxes[0].find("フォルダ"), std::string::npos) << debug.boxes[0];
    EXPECT_NE(debug.boxes[0].find("save/global.sav"), std::string::npos) << debug.boxes[0];

    std::filesystem::remove_all(PathOf("save/global.sav"));
    EXPECT_EQ(data->GlobalSave(), 1);
    EXPECT_EQ(debug.boxes.size(), 1u);
}

} // namespace
