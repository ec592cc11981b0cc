// The program a player starts, on a save folder that another running game
// holds.
#include "host/common/SaveFolderLock.h"
#include "host/window/Player.h"
#include "tests/window/WindowTestKit.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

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

    GHost::PlayerSettings settings;
    settings.dataRoot = folders.data;
    settings.configPath = folders.config;
    settings.saveRoot = folders.save;
    settings.logPath = folders.log;
    GHost::PlayerHooks hooks;
    hooks.realTime = false;
    hooks.messageBoxes = false;
    bool opened = false;
    hooks.onFrame = [&](GHost::WindowHost&) { opened = true; };
    std::ostringstream err;
    EXPECT_EQ(GHost::RunPlayer(settings, hooks, err), 3);
    EXPECT_FALSE(opened);
    EXPECT_NE(err.str().find("すでにゲームが起動しています"), std::string::npos) << err.str();
    std::ifstream log(folders.log);
    const std::string logged((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(logged.find("すでにゲームが起動しています"), std::string::npos) << logged;
    EXPECT_TRUE(std::filesystem::is_empty(folders.save));
    EXPECT_FALSE(std::filesystem::exists(folders.config));
}

} // namespace
