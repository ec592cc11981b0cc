/*
 * Drives the updater's folder copy over real folders from the fixture: _update holds the new
 * files, _game the installed game, _ops the file operations with injectable faults and _ui the
 * recorded messages. Most tests go through RunConfirmed, which reads the installation path from
 * settings and returns a status whose error codes index the copy error texts, while a few call
 * CopyTree directly to see its bare result. Cases cover a full copy with times and modes, each
 * fault and the code it yields, links on both sides, names leading upward, relative installation
 * paths, a game nested in its update, a copy without recursion, and temporary files left by
 * earlier or killed runs.
 */
#include "updater/CopyTree.h"

#include "UpdaterTestSupport.h"
#include "updater/UpdaterTexts.h"

#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace UpdaterTest
{
namespace
{

// Two distinct times with non-zero nanoseconds, so a copy that keeps only whole seconds fails the
// check.
constexpr timespec kOldTime = { 1000000000, 123456789 };
constexpr timespec kOlderTime = { 900000000, 5 };

// Sets access and modification time to the same value; AT_SYMLINK_NOFOLLOW sets a link's own time
// rather than its target's.
void SetTimes(const fs::path& path, const timespec& time)
{
    const timespec times[2] = { time, time };
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Compares the modification time down to the nanosecond; stat follows links.
void ExpectSameTime(const fs::path& path, const timespec& time)
{
    struct stat info
    {
    };
    ASSERT_EQ(stat(path.c_str(), &info), 0) << path;
    EXPECT_EQ(info.st_mtim.tv_sec, time.tv_sec) << path;
    EXPECT_EQ(info.st_mtim.tv_nsec, time.tv_nsec) << path;
}

// Masks with 07777 so only permission, setuid, setgid and sticky bits remain and the file type
// bits drop out.
mode_t ModeOf(const fs::path& path)
{
    struct stat info
    {
    };
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// These prefixes build the lines in the same form the recording UI stores each message kind.
std::string Info(const std::string& text)
{
    return "info: " + text;
}
std::string Warning(const std::string& text)
{
    return "warning: " + text;
}
std::string Error(const std::string& text)
{
    return "error: " + text;
}
// Codes start at 1 and the text table at 0, so code 6 reads entry 5; the code must be at least 1.
std::string CopyError(int code)
{
    return Error(Updater::kCopyErrorTexts[code - 1]);
}

using CopyTreeTest = UpdaterFixture;

// Covers hidden and empty files, nested new folders, a multi-chunk file, a FIFO and read-only
// sources, all over existing game files.
TEST_F(CopyTreeTest, NestedTreeIsCopiedOverTheGameWithTimesAndWritableCopies)
{
    // 50000 bytes is three full 16384-byte chunks (49152) plus 848 bytes.
    const std::string big = Pattern(50000, 1); // several 16 KB chunks and a partial one
    // The source is read-only (0444); the game copy must end up 0644.
    WriteFile(_update / "readme.txt", "new readme", fs::perms(0444));
    WriteFile(_update / "empty.dat", "");
    WriteFile(_update / ".hidden", "hidden files are copied");
    WriteFile(_update / "bin" / "tool", "#!/bin/sh\n", fs::perms(0755));
    WriteFile(_update / "data" / "deep" / "new" / "x.bin", big);
    // The FIFO is not a regular file and must not appear in the game.
    ASSERT_EQ(mkfifo((_update / "pipe").c_str(), 0644), 0); // not a file: skipped
    // Only these four get the old time; .hidden keeps its fresh one and is not checked.
    for (const char* name : { "readme.txt", "empty.dat", "bin/tool", "data/deep/new/x.bin" })
        SetTimes(_update / name, kOldTime);

    // The old readme is longer than the new one, so leftover bytes would show if the file were
    // written in place without truncation.
    WriteFile(_game / "readme.txt", "old readme, longer than the new one");
    // A file only the game has must survive the copy.
    WriteFile(_game / "data" / "keep.dat", "untouched");
    WriteFile(_game / "bin" / "tool", "old tool", fs::perms(0755));

    EXPECT_EQ(RunConfirmed(), 0);
    EXPECT_EQ(_ui.messages, std::vector<std::string>({ Info(Updater::kSuccessText) }));

    const std::map<std::string, std::string> expected = {
        { ".hidden", "file:hidden files are copied" },
        { "bin", "dir" },
        { "bin/tool", "file:#!/bin/sh\n" },
        { "data", "dir" },
        { "data/deep", "dir" },
        { "data/deep/new", "dir" },
        { "data/deep/new/x.bin", "file:" + big },
        { "data/keep.dat", "file:untouched" },
        { "empty.dat", "file:" },
        { "readme.txt", "file:new readme" },
        { "tav", "file:game program" },
    };
    // Snapshot maps each relative path to "dir" or "file:" plus its content, so any leftover
    // temporary or the FIFO would make it differ.
    EXPECT_EQ(Snapshot(_game), expected); // also: no temporary file is left behind
    for (const char* name : { "readme.txt", "empty.dat", "bin/tool", "data/deep/new/x.bin" })
        ExpectSameTime(_game / name, kOldTime);
    EXPECT_EQ(ModeOf(_game / "readme.txt"), 0644u) << "the read-only copy is left writable";
    EXPECT_EQ(ModeOf(_game / "bin" / "tool"), 0755u);
}

// One failing copy: a name, an optional change to the folders, the faults to inject into _ops, the
// status expected from RunConfirmed, the messages in order, and the update files that must land in
// the game.
struct FailureCase
{
    const char* name;
    std::function<void(const fs::path& update, const fs::path& game)> setup;
    std::vector<Fault> faults;
    int expectedCode;
    // "{game}" and "{update}" stand for the folders.
    std::vector<std::string> expectedMessages;
    // Files of the update that end up in the game; everything else is as it was.
    std::vector<std::string> copied;
};

// Gives gtest a readable name when it prints a failing parameter.
std::ostream& operator<<(std::ostream& out, const FailureCase& row)
{
    return out << row.name;
}

// Replaces every occurrence of each placeholder, searching again from the start after each
// replacement.
std::string Expand(std::string text, const fs::path& update, const fs::path& game)
{
    for (auto [key, value] : { std::pair<std::string, std::string> { "{game}", game.string() },
             std::pair<std::string, std::string> { "{update}", update.string() } })
    {
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key))
            text.replace(at, key.size(), value);
    }
    return text;
}

// The update is a.txt and sub/b.txt (three chunks); the game has older copies of both. Faults hit
// b.txt, so a.txt shows that what was copied before an error stays copied.
class CopyFailureTest : public UpdaterFixture, public ::testing::WithParamInterface<FailureCase>
{
};

// kNewB is 40000 bytes: two full 16384-byte chunks and 7232 more, the three chunks the fixture
// comment names.
const std::string kNewA = "new a";
const std::string kNewB = Pattern(40000, 2);

// The expected game is the snapshot taken after the row's setup with only the listed files
// replaced by their update content, so the failed b.txt must keep its old content and everything
// else its setup state.
TEST_P(CopyFailureTest, StopsWithItsCodeAndLeavesTheFailedFileIntact)
{
    const FailureCase& row = GetParam();
    WriteFile(_update / "a.txt", kNewA);
    WriteFile(_update / "sub" / "b.txt", kNewB);
    WriteFile(_game / "a.txt", "old a");
    WriteFile(_game / "sub" / "b.txt", "old b");
    if (row.setup)
        row.setup(_update, _game);
    std::map<std::string, std::string> expected = Snapshot(_game);
    for (const std::string& name : row.copied)
        expected[name] = "file:" + ReadFile(_update / name);
    // Faults are installed only after the folders are built and snapshotted, so they hit the run
    // alone.
    _ops.faults = row.faults;

    EXPECT_EQ(RunConfirmed(), row.expectedCode);
    std::vector<std::string> messages;
    for (const std::string& message : row.expectedMessages)
        messages.push_back(Expand(message, _update, _game));
    EXPECT_EQ(_ui.messages, messages);
    EXPECT_EQ(Snapshot(_game), expected);
}

// The attributes warning names the source path of b.txt, not its path in the game.
const std::string kAttributesWarning = Warning(std::string(Updater::kAttributesFailedText) + "{update}/sub/b.txt");

// clang-format off
    // name, setup of the folders, injected faults, code, messages, files copied
    const FailureCase kFailureCases[] = {
        { "SourceMissing", [](const fs::path& update, const fs::path&) { fs::remove_all(update); },
          {}, 6, { CopyError(6) }, {} },
        { "SubfolderNotCreatable", nullptr, { { FileOp::MakeFolder, "sub", EACCES } },
          5, { Error("Sub Folder : Create failed.<" + std::to_string(EACCES) + "><{game}/sub>"), CopyError(5) },
          { "a.txt" } },
        { "SubfolderIsAFile",
          [](const fs::path&, const fs::path& game) { fs::remove_all(game / "sub"); WriteFile(game / "sub", "a file"); },
          {}, 5, { Error("Sub Folder : Create failed.<" + std::to_string(ENOTDIR) + "><{game}/sub>"), CopyError(5) },
          { "a.txt" } },
        { "DestinationReadOnly",
          [](const fs::path&, const fs::path& game) { fs::permissions(game / "sub" / "b.txt", fs::perms(0444)); },
          {}, 1, { CopyError(1) }, { "a.txt" } },
        { "DestinationIsAFolder",
          [](const fs::path&, const fs::path& game) { fs::remove(game / "sub" / "b.txt"); fs::create_directory(game / "sub" / "b.txt"); },
          {}, 1, { CopyError(1) }, { "a.txt" } },
        { "DestinationNotWritable", nullptr, { { FileOp::CreateTemporary, "b.txt", EACCES } },
          1, { CopyError(1) }, { "a.txt" } },
        { "SourceNotReadable", nullptr, { { FileOp::OpenForRead, "b.txt", EACCES } },
          1, { Error(std::string(Updater::kSourceOpenFailedText) + "{update}/sub/b.txt"), CopyError(1) }, { "a.txt" } },
        { "DiskFullMidFile", nullptr, { { FileOp::Write, "b.txt", ENOSPC, 1 } }, 3, { CopyError(3) }, { "a.txt" } },
        { "QuotaFull", nullptr, { { FileOp::Write, "b.txt", EDQUOT } }, 3, { CopyError(3) }, { "a.txt" } },
        { "DiskFullOnFlush", nullptr, { { FileOp::Flush, "b.txt", ENOSPC } }, 3, { CopyError(3) }, { "a.txt" } },
        { "WriteError", nullptr, { { FileOp::Write, "b.txt", EIO, 1 } }, 4, { CopyError(4) }, { "a.txt" } },
        { "FlushError", nullptr, { { FileOp::Flush, "b.txt", EIO } }, 4, { CopyError(4) }, { "a.txt" } },
        { "ReadError", nullptr, { { FileOp::Read, "b.txt", EIO, 1 } }, 4, { CopyError(4) }, { "a.txt" } },
        { "ShortRead", nullptr, { { FileOp::ShortRead, "b.txt", 0, 2 } }, 4, { CopyError(4) }, { "a.txt" } },
        { "ReplaceError", nullptr, { { FileOp::Replace, "b.txt", EIO } }, 4, { CopyError(4) }, { "a.txt" } },
        { "TimesNotSet", nullptr, { { FileOp::SetTimes, "b.txt", EPERM } },
          0, { kAttributesWarning, Info(Updater::kSuccessText) }, { "a.txt", "sub/b.txt" } },
        { "PermissionsNotSet", nullptr, { { FileOp::SetPermissions, "b.txt", EPERM } },
          0, { kAttributesWarning, Info(Updater::kSuccessText) }, { "a.txt", "sub/b.txt" } },
    };
// clang-format on

INSTANTIATE_TEST_SUITE_P(Updater, CopyFailureTest, ::testing::ValuesIn(kFailureCases),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Each link in the update yields one warning, the file link before the folder link, and nothing
// from outside the update reaches the game.
TEST_F(CopyTreeTest, LinksInTheUpdateAreSkippedAndNeverFollowed)
{
    const fs::path outside = _root.Path() / "outside";
    WriteFile(outside / "secret.txt", "secret");
    WriteFile(outside / "folder" / "inner.txt", "inner");
    fs::create_symlink(outside / "secret.txt", _update / "file-link");
    fs::create_directory_symlink(outside / "folder", _update / "folder-link");
    WriteFile(_update / "real.txt", "real");

    EXPECT_EQ(RunConfirmed(), 0);
    EXPECT_EQ(_ui.messages,
        std::vector<std::string>({
            Warning(std::string(Updater::kLinkSkippedText) + (_update / "file-link").string()),
            Warning(std::string(Updater::kLinkSkippedText) + (_update / "folder-link").string()),
            Info(Updater::kSuccessText),
        }));
    const std::map<std::string, std::string> expected = {
        { "real.txt", "file:real" },
        { "tav", "file:game program" },
    };
    EXPECT_EQ(Snapshot(_game), expected);
}

// A file link in the game is replaced by a regular file, while a folder link cannot serve as the
// sub folder, giving ENOTDIR and status 5; the link targets outside stay byte for byte the same.
TEST_F(CopyTreeTest, NothingIsWrittenThroughLinksInTheGameFolder)
{
    const fs::path outside = _root.Path() / "outside";
    WriteFile(outside / "config.txt", "outside config");
    fs::create_directories(outside / "saves");
    fs::create_symlink(outside / "config.txt", _game / "config.txt");
    fs::create_directory_symlink(outside / "saves", _game / "saves");
    WriteFile(_update / "config.txt", "new config");
    WriteFile(_update / "saves" / "slot.dat", "new slot");
    const auto outsideBefore = Snapshot(outside);

    // The file link is replaced by the new file; the folder link cannot be used as a folder.
    EXPECT_EQ(RunConfirmed(), 5);
    EXPECT_EQ(_ui.messages,
        std::vector<std::string>({
            Error("Sub Folder : Create failed.<" + std::to_string(ENOTDIR) + "><" + (_game / "saves").string() + ">"),
            CopyError(5),
        }));
    EXPECT_EQ(Snapshot(outside), outsideBefore);
    EXPECT_EQ(ReadFile(_game / "config.txt"), "new config");
    EXPECT_FALSE(fs::is_symlink(_game / "config.txt"));
    EXPECT_TRUE(fs::is_symlink(_game / "saves"));
}

// The injected listing adds "../evil.txt" to the entries read from _update; it is refused with the
// upward warning plus the joined path, and the run still reports success.
TEST_F(CopyTreeTest, NamesLeadingOutOfTheirFolderAreRefusedWithTheUpwardWarning)
{
    // Taken as it stands, "../evil.txt" would copy ship/evil.txt to the folder above the game.
    WriteFile(_update / "ok.txt", "ok");
    // A real file sits where the upward name resolves, so following it would have found something
    // to copy.
    WriteFile(_update.parent_path() / "evil.txt", "evil");
    _ops.extraNamesIn = _update;
    _ops.extraNames = { "../evil.txt" };

    EXPECT_EQ(RunConfirmed(), 0);
    EXPECT_EQ(_ui.messages,
        std::vector<std::string>({
            Warning(std::string(Updater::kUpwardPathText) + "\n" + _update.string() + "/../evil.txt"),
            Info(Updater::kSuccessText),
        }));
    EXPECT_FALSE(fs::exists(_root.Path() / "evil.txt"));
    const std::map<std::string, std::string> expected = {
        { "ok.txt", "file:ok" },
        { "tav", "file:game program" },
    };
    EXPECT_EQ(Snapshot(_game), expected);
}

// Changes the working folder for its lifetime.
class WorkingFolder
{
public:
    // The previous folder is captured before the change so the destructor can restore it; copies
    // are deleted so only one object restores it.
    explicit WorkingFolder(const fs::path& folder)
        : _previous(fs::current_path())
    {
        fs::current_path(folder);
    }
    ~WorkingFolder() { fs::current_path(_previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    fs::path _previous;
};

// An installation path relative to the update's own folder is taken, whatever the working folder the
// updater was started from; one that names a game only as seen from the working folder is refused (it
// used to update whatever folder there held a file of that name, and report success). When the first
// segment is "..", the upward-path warning is shown once for each file copied; a ".." further on shows
// nothing.
TEST_F(CopyTreeTest, RelativeInstallationPathsAreTakenFromTheUpdatesFolder)
{
    // a.txt and sub/b.txt make two copied files, the count behind each "2" in the rows.
    WriteFile(_update / "a.txt", "new a");
    WriteFile(_update / "sub" / "b.txt", "new b");
    // A second game at elsewhere/game/tav, so a path resolved from the working folder instead of
    // the update's folder would find a game there.
    WriteFile(_root.Path() / "elsewhere" / "game" / "tav", "another game");
    struct Row
    {
        const char* working; // below the test's root
        const char* execute;
        int warnings; // -1: refused as not installed
    };
    // "./../game/tav" has ".." only as its second segment and shows no warning;
    // "../ship/../game/tav" starts with ".." and warns once per copied file.
    const Row rows[] = {
        { "ship", "../game/tav", 2 },
        { "ship/Quirelle/sub", "../game/tav", 2 },
        { "elsewhere", "../game/tav", 2 },
        { ".", "./../game/tav", 0 },
        { ".", "../ship/../game/tav", 2 },
        { "elsewhere", "game/tav", -1 },
        { ".", "game/tav", -1 },
        { "game", "tav", -1 },
    };
    for (const Row& row : rows)
    {
        // Each row starts without the copied files, so their presence afterwards comes from this
        // row's run.
        fs::remove(_game / "a.txt");
        fs::remove_all(_game / "sub");
        WriteSettings("[Software\\Vorhalt\\Quirelle]\nEXECUTE=" + std::string(row.execute) + "\n");
        // Messages are cleared per row so each row's list is compared alone.
        _ui = RecordingUi();
        // Scoped to the loop body, so the working folder is restored before the next row.
        WorkingFolder working(_root.Path() / row.working);
        const int status = RunConfirmed();
        // The run must leave the working folder where this row set it.
        EXPECT_TRUE(fs::equivalent(fs::current_path(), _root.Path() / row.working))
            << "the working folder is given back";
        if (row.warnings < 0)
        {
            EXPECT_NE(status, 0) << row.execute;
            EXPECT_EQ(_ui.messages, std::vector<std::string> { Error(Updater::kNotInstalledText) }) << row.execute;
            EXPECT_FALSE(fs::exists(_game / "a.txt")) << row.execute;
            EXPECT_FALSE(fs::exists(_root.Path() / "elsewhere" / "game" / "a.txt")) << row.execute;
            continue;
        }
        EXPECT_EQ(status, 0) << row.execute;
        // In this case the upward warning carries the bare text, with no path after it.
        std::vector<std::string> expected(row.warnings, Warning(Updater::kUpwardPathText));
        expected.push_back(Info(Updater::kSuccessText));
        EXPECT_EQ(_ui.messages, expected) << row.execute;
        EXPECT_EQ(ReadFile(_game / "a.txt"), "new a") << row.execute;
        EXPECT_EQ(ReadFile(_game / "sub" / "b.txt"), "new b") << row.execute;
    }
}

// The update holds the game at inner/game; the copy creates inner in the game but must not copy
// the game folder into itself.
TEST_F(CopyTreeTest, GameInsideItsUpdateFolderIsNotCopiedIntoItself)
{
    const fs::path game = _update / "inner" / "game";
    WriteFile(game / "tav", "game program", fs::perms(0755));
    WriteFile(_update / "top.txt", "top");
    WriteSettings("[Software\\Vorhalt\\Quirelle]\nEXECUTE=" + (game / "tav").string() + "\n");

    EXPECT_EQ(RunConfirmed(), 0);
    const std::map<std::string, std::string> expected = {
        { "inner", "dir" },
        { "tav", "file:game program" },
        { "top.txt", "file:top" },
    };
    EXPECT_EQ(Snapshot(game), expected);
}

// Calls CopyTree directly with recursion off: only top.txt is copied with its time, sub is never
// created, and no message is shown, the success text coming only from RunConfirmed.
TEST_F(CopyTreeTest, WithoutRecurseOnlyTopLevelFilesAreCopied)
{
    WriteFile(_update / "top.txt", "top");
    WriteFile(_update / "sub" / "inner.txt", "inner");
    SetTimes(_update / "top.txt", kOlderTime);
    EXPECT_EQ(Updater::CopyTree(_ops, _ui, _update.string(), _game.string(), false), Updater::CopyResult::Success);
    EXPECT_TRUE(_ui.messages.empty());
    const std::map<std::string, std::string> expected = {
        { "tav", "file:game program" },
        { "top.txt", "file:top" },
    };
    EXPECT_EQ(Snapshot(_game), expected);
    ExpectSameTime(_game / "top.txt", kOlderTime);
}

// A temporary file held open by a running update, made the way the given update makes its own, or held by a
// lock the test takes (as every update holds its temporaries).
class LiveTemporary
{
public:
    // Without an update object it creates a fixed-name file and takes an exclusive flock; with one
    // it uses that object's CreateTemporary, and when the file comes back without a name,
    // LinkTemporary gives it one so the test has a path to check.
    LiveTemporary(const fs::path& folder, Updater::PosixFileOps* update)
    {
        int at = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (!update)
        {
            name = ".quirelle-update-77-0";
            _file = openat(at, name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            // The lock lasts as long as _file stays open.
            EXPECT_EQ(flock(_file, LOCK_EX), 0);
        }
        else if (update->CreateTemporary(at, name, _file) == 0 && name.empty())
        {
            // Named just before it replaces the old file.
            EXPECT_EQ(update->LinkTemporary(at, _file, name), 0);
        }
        // Only the folder handle is closed; the temporary stays open and held.
        close(at);
        EXPECT_GE(_file, 0);
        path = folder / name;
    }
    ~LiveTemporary() { Release(); }
    LiveTemporary(const LiveTemporary&) = delete;
    LiveTemporary& operator=(const LiveTemporary&) = delete;

    // Closing the file drops any lock and stands for its update ending; setting -1 makes a second
    // call do nothing.
    void Release()
    {
        if (_file >= 0)
            close(_file);
        _file = -1;
    }

    std::string name;
    fs::path path;

private:
    int _file = -1;
};

// Temporaries left by earlier updates are removed wherever they are in the game, also from folders this
// update does not copy into; one still held by a running update is kept until that update lets it go.
// Links and folders of that name are left alone.
TEST_F(CopyTreeTest, StaleTemporariesAreRemovedEverywhereAndLiveOnesKept)
{
    // The update copies only top.txt and sub, so the stale temporary in old/deep lies in a folder
    // this run never writes to.
    WriteFile(_update / "top.txt", "top");
    WriteFile(_update / "sub" / "inner.txt", "inner");
    const fs::path stale[] = {
        _game / ".quirelle-update-4242-0",
        _game / "sub" / ".quirelle-update-4242-7",
        _game / "old" / "deep" / ".quirelle-update-4242-9",
    };
    for (const fs::path& path : stale)
        WriteFile(path, "half a file");
    // A folder and a link carry the temporary prefix but are not regular files and must be left
    // alone.
    fs::create_directories(_game / ".quirelle-update-folder");
    fs::create_symlink(_game / "tav", _game / ".quirelle-update-link");
    // Each object stands for a separate update that holds its own temporary.
    Updater::PosixFileOps otherUpdate;
    Updater::PosixFileOps namingUpdate;
    std::vector<std::unique_ptr<LiveTemporary>> live;
    live.push_back(std::make_unique<LiveTemporary>(_game, nullptr));
    live.push_back(std::make_unique<LiveTemporary>(_game / "old", &otherUpdate));
    std::string named;
    // Kept open through the first run and closed before the second.
    int namedFile = -1;
    {
        int at = open((_game / "sub").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(namingUpdate.CreateNamedTemporary(at, named, namedFile), 0);
        close(at);
    }

    // The first run must clear the three stale files yet keep every held one.
    EXPECT_EQ(Updater::CopyTree(_ops, _ui, _update.string(), _game.string(), true), Updater::CopyResult::Success);
    for (const fs::path& path : stale)
        EXPECT_FALSE(fs::exists(path)) << path;
    for (const auto& temporary : live)
        EXPECT_TRUE(fs::is_regular_file(temporary->path)) << temporary->path;
    EXPECT_TRUE(fs::is_regular_file(_game / "sub" / named)) << named;
    EXPECT_TRUE(fs::is_directory(_game / ".quirelle-update-folder"));
    EXPECT_TRUE(fs::is_symlink(_game / ".quirelle-update-link"));
    EXPECT_EQ(ReadFile(_game / "sub" / "inner.txt"), "inner");

    // Their updates gone, the next run removes them.
    for (const auto& temporary : live)
        temporary->Release();
    close(namedFile);
    EXPECT_EQ(Updater::CopyTree(_ops, _ui, _update.string(), _game.string(), true), Updater::CopyResult::Success);
    for (const auto& temporary : live)
        EXPECT_FALSE(fs::exists(temporary->path)) << temporary->path;
    EXPECT_FALSE(fs::exists(_game / "sub" / named)) << named;
}

// True only when the folder accepts an O_TMPFILE file and /proc/self/fd exists; otherwise the
// killed-update test skips its no-leftover check.
bool FileSystemMakesUnnamedFiles(const fs::path& folder)
{
    int file = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    close(file);
    return fs::exists("/proc/self/fd");
}

// An update killed while it writes a file leaves the old file, and no temporary file beside it where the
// file system can make files without a name; elsewhere the next run removes what was left.
TEST_F(CopyTreeTest, AnUpdateKilledWhileWritingLeavesNoTemporaryBehind)
{
    const std::string big = Pattern(40000, 3);
    WriteFile(_update / "sub" / "big.bin", big);
    WriteFile(_game / "sub" / "big.bin", "old");
    // The child runs the copy with killAtWrite set for big.bin; reaching _exit means it was not
    // killed, which the parent's SIGKILL check reports as a failure.
    const pid_t child = fork();
    if (child == 0)
    {
        _ops.killAtWrite = "big.bin";
        Updater::CopyTree(_ops, _ui, _update.string(), _game.string(), true);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Only death by SIGKILL counts; a normal exit or another signal fails here.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(ReadFile(_game / "sub" / "big.bin"), "old");
    // Without unnamed files a named temporary may remain, so the exact snapshot is checked only
    // where unnamed files can be made.
    if (FileSystemMakesUnnamedFiles(_game))
    {
        const std::map<std::string, std::string> left = {
            { "sub", "dir" },
            { "sub/big.bin", "file:old" },
            { "tav", "file:game program" },
        };
        EXPECT_EQ(Snapshot(_game), left);
    }

    // The next run must succeed and remove any leftover temporary; the snapshot holds only the new
    // big.bin and tav.
    EXPECT_EQ(Updater::CopyTree(_ops, _ui, _update.string(), _game.string(), true), Updater::CopyResult::Success);
    const std::map<std::string, std::string> updated = {
        { "sub", "dir" },
        { "sub/big.bin", "file:" + big },
        { "tav", "file:game program" },
    };
    EXPECT_EQ(Snapshot(_game), updated);
}

} // namespace
} // namespace UpdaterTest
