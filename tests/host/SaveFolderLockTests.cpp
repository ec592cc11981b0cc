// One running game per save folder: a second process is refused while the
// first holds the folder, and the folder is free again as soon as the first
// process is gone, however it ended (here: killed, so nothing let go of the
// lock but the system).
#include "TempFolder.h"
#include "host/common/SaveFolderLock.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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
    EXPECT_EQ(saves.Names(), std::vector<std::string> {}) << "nothing is made in the folder";
}

// Folder modes as they count for a player: a process of a test run as root
// (CI's containers) gives up the two capabilities that let root read and
// search any folder.
void ActAsPlayer()
{
    if (::geteuid() != 0)
        return;
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    for (unsigned capability : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH })
    {
        data[capability / 32].effective &= ~(1u << (capability % 32));
        data[capability / 32].permitted &= ~(1u << (capability % 32));
    }
    ::syscall(SYS_capset, &header, data);
}

// A process of the player's that takes the lock on the folder and tells
// how it went: 'T' taken, 'H' held by another, 'U' unlocked, 'R' when the
// folder could be read after all (the case is not made). When it is to
// hold on, it keeps the lock until it is killed.
struct LockingProcess
{
    pid_t pid = -1;
    char outcome = 0;
};

LockingProcess TakeInAnotherProcess(const std::string& folder, bool holdOn)
{
    LockingProcess process;
    int ready[2];
    if (::pipe(ready) != 0)
        return process;
    process.pid = ::fork();
    if (process.pid == 0)
    {
        ActAsPlayer();
        char outcome = 'R';
        if (::open(folder.c_str(), O_RDONLY | O_DIRECTORY) < 0)
        {
            static SaveFolderLock lock;
            const SaveFolderLock::Outcome taken = lock.Take(folder);
            outcome = taken == SaveFolderLock::Outcome::Taken ? 'T'
                : taken == SaveFolderLock::Outcome::Held      ? 'H'
                                                              : 'U';
        }
        if (::write(ready[1], &outcome, 1) != 1)
            ::_exit(1);
        if (holdOn)
            ::pause(); // until killed
        ::_exit(0);
    }
    ::close(ready[1]);
    if (process.pid > 0 && ::read(ready[0], &process.outcome, 1) != 1)
        process.outcome = 0;
    ::close(ready[0]);
    return process;
}

// A save folder the player may write in and search but not read (mode
// 0300) cannot be opened to lock it: the lock is taken on a file in it, and
// a second copy is refused as on any folder (both used to run unlocked).
TEST(SaveFolderLock, AFolderThatCannotBeReadIsLockedAllTheSame)
{
    TempFolder saves;
    ASSERT_EQ(::chmod(saves.Path().c_str(), 0300), 0);
    const LockingProcess first = TakeInAnotherProcess(saves.Path(), true);
    ASSERT_GT(first.pid, 0);
    EXPECT_EQ(first.outcome, 'T');
    const LockingProcess second = TakeInAnotherProcess(saves.Path(), false);
    ASSERT_GT(second.pid, 0);
    EXPECT_EQ(second.outcome, 'H');
    int status = 0;
    ::waitpid(second.pid, &status, 0);

    ASSERT_EQ(::kill(first.pid, SIGKILL), 0);
    ASSERT_EQ(::waitpid(first.pid, &status, 0), first.pid);
    const LockingProcess after = TakeInAnotherProcess(saves.Path(), false);
    EXPECT_EQ(after.outcome, 'T');
    ::waitpid(after.pid, &status, 0);
    ASSERT_EQ(::chmod(saves.Path().c_str(), 0700), 0);
    EXPECT_EQ(saves.Names(), std::vector<std::string> { GHost::kSaveFolderLockFile });
}

TEST(SaveFolderLock, AFolderThatIsNotThereIsNoLock)
{
    TempFolder saves;
    SaveFolderLock lock;
    EXPECT_EQ(lock.Take(saves / "none"), SaveFolderLock::Outcome::Unlocked);
    EXPECT_FALSE(lock.IsHeld());
}

} // namespace
