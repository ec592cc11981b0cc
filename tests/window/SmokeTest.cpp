// The whole game in the window host: libtav.so on the data folder of this
// checkout, up to the title screen; a screenshot of the title; a click on
// its exit button; a normal end.
#include "host/common/Image.h"
#include "host/window/Player.h"
#include "platform/Utf16.h"
#include "tests/window/WindowTestKit.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace
{

constexpr int kFrameCap = 3000; // the test gives up (and stops the host) after this many frames

// The exit button's rectangle (button 0) in the title's button table.
bool FindExitButton(const std::string& table, GRect& rect)
{
    std::ifstream in(table, std::ios::binary);
    std::string line;
    while (std::getline(in, line))
    {
        std::vector<int> cells;
        std::stringstream row(line);
        std::string cell;
        while (std::getline(row, cell, ','))
            cells.push_back(std::atoi(cell.c_str()));
        if (cells.size() >= 5 && !line.empty() && line[0] == '0')
        {
            rect = GRect { cells[1], cells[2], cells[3], cells[4] };
            return true;
        }
    }
    return false;
}

TEST(Smoke, TheGameShowsItsTitleAndLeavesByTheExitButton)
{
    TempFolder folder;
    std::string data = std::string(TAV_SOURCE_DIR) + "/data";
    GRect exit;
    ASSERT_TRUE(FindExitButton(data + "/tav/btn/title.btn", exit));

    // The player's folders come from the XDG variables, as for a player.
    GHost::Environment environment { { "HOME", folder / "home" }, { "XDG_CONFIG_HOME", folder / "config" },
        { "XDG_DATA_HOME", folder / "share" }, { "XDG_STATE_HOME", folder / "state" } };
    GHost::PlayerSettings settings;
    std::string error;
    ASSERT_TRUE(GHost::ParseCommandLine(
        { "--data", data, "--windowed" }, environment, folder.Path(), TAV_BIN_DIR, settings, error))
        << error;

    GHost::Image screenshot;
    int titleFrame = -1;
    int seeThroughAtTitle = -1;
    bool windowShown = false;
    GHost::PlayerHooks hooks;
    hooks.library = tav::FromUtf8(TAV_BIN_DIR) + u"/libtav.so";
    hooks.realTime = false;
    hooks.messageBoxes = false;
    hooks.onFrame = [&](GHost::WindowHost& host)
    {
        int frame = host.Frame();
        windowShown = windowShown || host.IsWindowShown();
        if (titleFrame < 0)
        {
            // The title is up once the engine has presented pictures for a
            // while (its cross-fade is over) and the exit button is drawn.
            const GHost::Image& screen = host.BackBufferImage();
            int x = (exit.left + exit.right) / 2;
            int y = exit.top + 3;
            if (host.PresentCount() > 60 && (screen.At(x, y) & 0xFFFFFF) != 0)
            {
                titleFrame = frame;
                screenshot = screen;
                seeThroughAtTitle = host.SeeThroughCopies();
                WindowTest::PushMouseMove(x, (exit.top + exit.bottom) / 2);
            }
        }
        else if (frame == titleFrame + 1)
            WindowTest::PushMouseButton(SDL_BUTTON_LEFT, true, (exit.left + exit.right) / 2, exit.top + 10);
        else if (frame == titleFrame + 2)
            WindowTest::PushMouseButton(SDL_BUTTON_LEFT, false, (exit.left + exit.right) / 2, exit.top + 10);
        if (frame > kFrameCap)
            host.Stop();
    };
    int presents = 0;
    hooks.onEnd = [&](GHost::WindowHost& host) { presents = host.PresentCount(); };

    std::ostringstream err;
    int status = GHost::RunPlayer(settings, hooks, err);
    EXPECT_TRUE(windowShown);
    ASSERT_GE(titleFrame, 0) << "no title screen within " << kFrameCap << " frames\n" << err.str();
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_GT(presents, 60);
    // No effect lies over the title's backdrop card: its see-through look
    // (a screen-sized picture) is never made.
    EXPECT_EQ(seeThroughAtTitle, 0);

    // The screenshot is a picture, not an empty screen.
    ASSERT_TRUE(GHost::SavePngFile(folder / "title.png", screenshot));
    std::set<std::uint32_t> colours;
    for (std::uint32_t pixel : screenshot.pixels)
        colours.insert(pixel & 0xFFFFFF);
    EXPECT_GE(colours.size(), 8u);

    // The game wrote its global save into the XDG data folder, and its
    // switches and the host's settings into the player's file.
    int saves = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "share/tav"))
        saves += entry.is_regular_file() ? 1 : 0;
    EXPECT_GE(saves, 1);
    std::string config = folder.Read("config/tav/tav.ini");
    EXPECT_NE(config.find("CfgIfx="), std::string::npos) << config;
    EXPECT_NE(config.find("FullScreen=0"), std::string::npos) << config;

    // The log is where --help says, and its first line tells the version,
    // the data folder and the drivers.
    EXPECT_NE(std::string(GHost::UsageText()).find("$XDG_STATE_HOME/tav/tav.log"), std::string::npos);
    const std::string log = folder.Read("state/tav/tav.log");
    ASSERT_GE(log.size(), 2u) << "no log";
    std::u16string text;
    for (std::size_t i = 2; i + 1 < log.size(); i += 2)
        text.push_back(
            static_cast<char16_t>(static_cast<unsigned char>(log[i]) | static_cast<unsigned char>(log[i + 1]) << 8));
    const std::string first = tav::ToUtf8(text.substr(0, text.find(u'\n')));
    EXPECT_EQ(first.rfind("tav ", 0), 0u) << first;
    for (const std::string& part :
        { "data " + settings.dataRoot + ",", std::string("video dummy"), std::string("audio ") })
        EXPECT_NE(first.find(part), std::string::npos) << part << " in " << first;
}

} // namespace
