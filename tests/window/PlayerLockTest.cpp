// The program a player starts, on a save folder that another running game
// holds.
#include "host/common/SaveFolderLock.h"
#include "tests/window/WindowTestKit.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{

// The second copy tells the player (on err, in the log and, for a player,
// in a message box) and changes nothing: the window never opens, no setting
// or save is written.
TEST(Player, ASecondCopyOnTheSameSaveFolderIsToldAndChangesNothing)
{
    TempFolder folder;
    WindowTest::HostFolders folders = WindowTest::FoldersIn(folder);
    std::filesystem::create_directories(folders.save);
    GHost::SaveFolderLock first;
    ASSERT_EQ(first.Take(folders.save), GHost::SaveFolderLock::Outcome::Taken);

    const WindowTest::PlayerRun run = WindowTest::RunPlayerOn(folders);
    EXPECT_EQ(run.status, 3);
    EXPECT_FALSE(run.opened);
    EXPECT_NE(run.err.find("すでにゲームが起動しています"), std::string::npos) << run.err;
    std::ifstream log(folders.log);
    const std::string logged((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(logged.find("すでにゲームが起動しています"), std::string::npos) << logged;
    EXPECT_TRUE(std::filesystem::is_empty(folders.save));
    EXPECT_FALSE(std::filesystem::exists(folders.config));
}

} // namespace
