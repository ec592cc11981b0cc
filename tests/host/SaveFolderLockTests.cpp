// One running game per save folder: a second process is refused while the
// first holds the folder, and the folder is free again as soon as the first
// process is gone, however it ended (here: killed, so nothing let go of the
// lock but the system).
#include "TempFolder.h"
#include "host/common/SaveFolderLock.h"
#include "tests/host/PlayerProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using GHost::SaveFolderLock;

TEST(SaveFolderLock, ASecondProcessIsRefusedUntilTheFirstIsGone)
{
    TempFolder saves;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0)
    {
        SaveFolderLock lock;
        const char taken = lock.Take(saves.Path()) == SaveFolderLock::Outcome::Taken ? 'y' : 'n';
        if (::write(ready[1], &taken, 1) != 1)
            ::_exit(1);
        ::pause(); // until killed
        ::_exit(0);
    }
    ::close(ready[1]);
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(taken, 'y');

    {
        SaveFolderLock second;
        EXPECT_EQ(second.Take(saves.Path()), SaveFolderLock::Outcome::Held);
        EXPECT_FALSE(second.IsHeld());
        // Another folder is free.
        TempFolder other;
        SaveFolderLock elsewhere;
        EXPECT_EQ(elsewhere.Take(other.Path()), SaveFolderLock::Outcome::Taken);
    }

    ASSERT_EQ(::kill(first, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    SaveFolderLock after;
    EXPECT_EQ(after.Take(saves.Path()), SaveFolderLock::Outcome::Taken);
    EXPECT_TRUE(after.IsHeld());
    EXPECT_EQ(saves.Names(), std::vector<std::string> { GHost::kSaveFolderLockFile }) << "only the lock file is made";
}

// A copy of the game's start in a process of the player's: 'T' when it
// took the lock, 'H' when another copy holds it, 'R' when it was refused;
// 'X' when the folder's mode does not count for the process (the case is
// not made). With holdOn it keeps the lock until it is ended.
PlayerProcess::Child StartCopy(const std::string& folder, bool holdOn)
{
    return PlayerProcess::Start(
        [folder]
        {
            struct stat info;
            const bool readable = ::stat(folder.c_str(), &info) == 0 && (info.st_mode & S_IRUSR) != 0;
            const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
            if (fd >= 0)
                ::close(fd);
            if (!readable && fd >= 0)
                return std::string("X");
            static SaveFolderLock lock;
            const SaveFolderLock::Outcome taken = lock.Take(folder);
            return std::string(taken == SaveFolderLock::Outcome::Taken ? "T"
                    : taken == SaveFolderLock::Outcome::Held           ? "H"
                                                                       : "R");
        },
        holdOn);
}

// A save folder the player may write in and search but not read (mode
// 0300) is locked as any folder: a second copy is refused.
TEST(SaveFolderLock, AFolderThatCannotBeReadIsLockedAllTheSame)
{
    TempFolder saves;
    ASSERT_EQ(::chmod(saves.Path().c_str(), 0300), 0);
    PlayerProcess::Child first = StartCopy(saves.Path(), true);
    EXPECT_EQ(first.told, "T");
    PlayerProcess::Child second = StartCopy(saves.Path(), false);
    EXPECT_EQ(second.told, "H");
    PlayerProcess::End(second);

    PlayerProcess::End(first);
    PlayerProcess::Child after = StartCopy(saves.Path(), false);
    EXPECT_EQ(after.told, "T");
    PlayerProcess::End(after);
    ASSERT_EQ(::chmod(saves.Path().c_str(), 0700), 0);
    EXPECT_EQ(saves.Names(), std::vector<std::string> { GHost::kSaveFolderLockFile });
}

// The folder's mode changed between two starts (the player, a backup tool
// or a sync client set it): the second copy is refused all the same, and
// once the first is gone a copy starts again.
struct ModeChange
{
    const char* name;
    bool playedBefore; // a game ran on the folder before: its lock file is there
    mode_t first;
    mode_t second;
};

void PrintTo(const ModeChange& row, std::ostream* out)
{
    *out << row.name;
}

// clang-format off
const ModeChange kModeChanges[] = {
    // name                      played before  first   second
    { "ReadableThenWriteOnly",   false,         0700,   0300 },
    { "WriteOnlyThenReadable",   false,         0300,   0700 },
    { "ReadableThenSearchOnly",  false,         0700,   0100 },
    { "SearchOnlyThenReadable",  true,          0100,   0700 },
    { "SearchOnlyThenWriteOnly", true,          0100,   0300 },
};
// clang-format on

class SaveFolderModeChange : public ::testing::TestWithParam<ModeChange>
{
};

TEST_P(SaveFolderModeChange, TwoCopiesNeverBothRun)
{
    const ModeChange& row = GetParam();
    TempFolder saves;
    if (row.playedBefore)
    {
        SaveFolderLock earlier;
        ASSERT_EQ(earlier.Take(saves.Path()), SaveFolderLock::Outcome::Taken);
    }
    ASSERT_EQ(::chmod(saves.Path().c_str(), row.first), 0);
    PlayerProcess::Child first = StartCopy(saves.Path(), true);
    EXPECT_EQ(first.told, "T");
    ASSERT_EQ(::chmod(saves.Path().c_str(), row.second), 0);
    PlayerProcess::Child second = StartCopy(saves.Path(), false);
    EXPECT_EQ(second.told, "H") << "both copies run";
    PlayerProcess::End(second);

    PlayerProcess::End(first);
    PlayerProcess::Child after = StartCopy(saves.Path(), false);
    EXPECT_EQ(after.told, "T");
    PlayerProcess::End(after);
    ::chmod(saves.Path().c_str(), 0700);
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveFolderModeChange, ::testing::ValuesIn(kModeChanges),
    [](const ::testing::TestParamInfo<ModeChange>& info) { return info.param.name; });

// Where the lock cannot be taken the copy is refused (it does not run
// unlocked), with the system's cause for the player's message: a folder
// that is not there, a folder the player may only search where no game
// made the lock file yet.
TEST(SaveFolderLock, WhereTheLockCannotBeTakenTheCopyIsRefusedWithTheCause)
{
    TempFolder saves;
    SaveFolderLock missing;
    EXPECT_EQ(missing.Take(saves / "none"), SaveFolderLock::Outcome::Refused);
    EXPECT_FALSE(missing.IsHeld());
    EXPECT_EQ(missing.Reason(), std::strerror(ENOENT));

    ASSERT_EQ(::chmod(saves.Path().c_str(), 0100), 0);
    PlayerProcess::Child searchOnly = PlayerProcess::Start(
        [&saves]
        {
            SaveFolderLock lock;
            return lock.Take(saves.Path()) == SaveFolderLock::Outcome::Refused ? lock.Reason() : "taken";
        },
        false);
    PlayerProcess::End(searchOnly);
    EXPECT_EQ(searchOnly.told, std::strerror(EACCES));
    ASSERT_EQ(::chmod(saves.Path().c_str(), 0700), 0);

    const std::string message = GHost::SaveFolderRefusedMessage("/home/m/.local/share/tav", "Permission denied");
    EXPECT_NE(message.find("ゲームを起動できません"), std::string::npos) << message;
    EXPECT_NE(message.find("/home/m/.local/share/tav (Permission denied)"), std::string::npos) << message;
}

// A lock file the player may not write (mode 0400) in a folder that is
// fine used to be refused with the words for a folder that cannot be
// written: the player is told to fix the file tav.lock, and how.
TEST(SaveFolderLock, ALockFileThePlayerMayNotWriteIsNamedInTheRefusal)
{
    TempFolder saves;
    const std::string file = saves / GHost::kSaveFolderLockFile;
    {
        SaveFolderLock first;
        ASSERT_EQ(first.Take(saves.Path()), SaveFolderLock::Outcome::Taken);
    }
    ASSERT_EQ(::chmod(file.c_str(), 0400), 0);
    PlayerProcess::Child player = PlayerProcess::Start(
        [&saves]
        {
            SaveFolderLock lock;
            return lock.Take(saves.Path()) == SaveFolderLock::Outcome::Refused ? lock.RefusedMessage(saves.Path())
                                                                               : "taken";
        },
        false);
    PlayerProcess::End(player);
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    EXPECT_NE(player.told.find("ロックファイル（tav.lock）に書き込みができない"), std::string::npos) << player.told;
    EXPECT_NE(player.told.find("chmod u+w " + file), std::string::npos) << player.told;
    EXPECT_NE(player.told.find(file + " (" + std::strerror(EACCES) + ")"), std::string::npos) << player.told;
    EXPECT_EQ(player.told.find("セーブフォルダがあり、書き込みができることを確かめてください"), std::string::npos)
        << player.told;

    // A folder the player may only search, with no lock file yet: the
    // folder's words.
    ASSERT_EQ(::unlink(file.c_str()), 0);
    ASSERT_EQ(::chmod(saves.Path().c_str(), 0100), 0);
    PlayerProcess::Child searchOnly = PlayerProcess::Start(
        [&saves]
        {
            SaveFolderLock lock;
            return lock.Take(saves.Path()) == SaveFolderLock::Outcome::Refused ? lock.RefusedMessage(saves.Path())
                                                                               : "taken";
        },
        false);
    PlayerProcess::End(searchOnly);
    ASSERT_EQ(::chmod(saves.Path().c_str(), 0700), 0);
    EXPECT_EQ(searchOnly.told, GHost::SaveFolderRefusedMessage(saves.Path(), std::strerror(EACCES)));
}

} // namespace
