// One running game per save folder: a second process is refused while the
// first holds the folder, and the folder is free again as soon as the first
// process is gone, however it ended (here: killed, so nothing let go of the
// lock but the system).
#include "TempFolder.h"
#include "host/common/SaveFolderLock.h"

#include <csignal>
#include <gtest/gtest.h>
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

TEST(SaveFolderLock, AFolderThatIsNotThereIsNoLock)
{
    TempFolder saves;
    SaveFolderLock lock;
    EXPECT_EQ(lock.Take(saves / "none"), SaveFolderLock::Outcome::Unlocked);
    EXPECT_FALSE(lock.IsHeld());
}

} // namespace
