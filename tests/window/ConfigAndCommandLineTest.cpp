/*
 * Tests two parts of the windowed host's start: the layered configuration, where a player file
 * sits over the shipped defaults, and the command line, which turns arguments and environment
 * variables into the data, configuration, save and log paths. Each test works in a TempFolder and
 * writes the files it needs before checking what is read back or resolved. The command-line cases
 * are a table whose expected paths use "@" for the folder's canonical path, expanded before
 * comparison.
 */
#include "host/window/LayeredConfig.h"
#include "host/window/Player.h"
#include "tests/host/TempFolder.h"

#include <gtest/gtest.h>

namespace
{

TEST(LayeredConfig, ThePlayersFileComesFirstAndIsMadeAtTheFirstStart)
{
    TempFolder folder;
    folder.Write("data/tav.ini", "[Tav]\nTitBtn=tav/btn/tit.btn\nTitMus=tav/mus/a.ogg\n[Drama]\nCfgIfx=1\nTrsDur=20\n");
    // None of this path's folders exist yet, so Open must create them and the file itself.
    std::string player = folder / "config/tav/tav.ini";
    {
        GHost::LayeredConfig config;
        ASSERT_TRUE(config.Open(folder / "data/tav.ini", player));
        EXPECT_TRUE(std::filesystem::exists(player));
        EXPECT_EQ(std::u16string(config.GetString(u"Tav", u"TitBtn")), u"tav/btn/tit.btn");
        EXPECT_EQ(config.GetInt(u"Drama", u"TrsDur", 0), 20);
        EXPECT_EQ(config.GetString(u"Tav", u"Missing"), nullptr);
        // Both writes land in the player's layer; the Host key is one the defaults never had.
        config.SetInt(u"Drama", u"CfgIfx", 0);
        config.SetInt(u"Host", u"MusicVolume", 40);
        EXPECT_EQ(config.GetInt(u"Drama", u"CfgIfx", 1), 0);
        config.Flush();
    }
    // The defaults are never written; the player's values are found again.
    EXPECT_EQ(folder.Read("data/tav.ini"),
        "[Tav]\nTitBtn=tav/btn/tit.btn\nTitMus=tav/mus/a.ogg\n[Drama]\nCfgIfx=1\nTrsDur=20\n");
    // Appends an empty TitMus to the player's file, so the second open sees a blank value over a
    // set default.
    folder.Write("config/tav/tav.ini", folder.Read("config/tav/tav.ini") + "[Tav]\nTitMus=\n");
    GHost::LayeredConfig again;
    ASSERT_TRUE(again.Open(folder / "data/tav.ini", player));
    EXPECT_EQ(again.GetInt(u"Drama", u"CfgIfx", 1), 0);
    EXPECT_EQ(again.GetInt(u"Host", u"MusicVolume", 100), 40);
    // TrsDur's text "20" read as hexadecimal gives 0x20, that is 32, not 20.
    EXPECT_EQ(again.GetHex(u"Drama", u"TrsDur", 0), 0x20u);
    // An empty value counts as missing: the default shows through.
    EXPECT_EQ(std::u16string(again.GetString(u"Tav", u"TitMus")), u"tav/mus/a.ogg");
}

TEST(LayeredConfig, AFolderThatCannotBeMadeIsReported)
{
    TempFolder folder;
    // A plain file named blocker makes creating blocker/tav impossible, and the error must name
    // that folder.
    folder.Write("blocker", "a file where a folder should be");
    GHost::LayeredConfig config;
    std::string error;
    EXPECT_FALSE(config.Open("", folder / "blocker/tav/tav.ini", &error));
    EXPECT_NE(error.find("blocker/tav"), std::string::npos) << error;
}

struct LineCase
{
    std::vector<std::string> args;
    GHost::Environment environment;
    bool ok;
    // Expected results, "@" standing for the test's folder.
    std::string data;
    std::string config;
    std::string save;
    std::string log;
    GHost::ScreenMode mode;
};

// Replaces each "@" in turn with the folder; for example "@/game/data" with folder "/tmp/t" gives
// "/tmp/t/game/data".
std::string Expand(const std::string& text, const std::string& folder)
{
    std::string out = text;
    for (std::size_t at; (at = out.find('@')) != std::string::npos;)
        out.replace(at, 1, folder);
    return out;
}

TEST(CommandLine, FoldersComeFromTheArgumentsAndTheXdgVariables)
{
    TempFolder folder;
    // The default data folder and the relative --data target must exist: "--data nowhere" fails
    // where "--data mydata" succeeds.
    std::filesystem::create_directories(folder / "game/data");
    std::filesystem::create_directories(folder / "work/mydata");
    // Canonical, so expected paths match the resolved ones even when the temporary folder is
    // reached through a link.
    std::string root = std::filesystem::canonical(folder.Path()).string();
    using Mode = GHost::ScreenMode;
    const GHost::Environment home { { "HOME", root + "/home" } };
    const GHost::Environment xdg { { "HOME", root + "/home" }, { "XDG_CONFIG_HOME", root + "/cfg" },
        { "XDG_DATA_HOME", root + "/share" }, { "XDG_STATE_HOME", root + "/state" } };
    const GHost::Environment relative { { "HOME", root + "/home" }, { "XDG_DATA_HOME", "share" } };

    // The last row passes no environment at all, so there is no HOME and the parse must fail.
    const LineCase cases[] = {
        // Defaults: the data beside the program, the folders under HOME.
        { {}, home, true, "@/game/data", "@/home/.config/tav/tav.ini", "@/home/.local/share/tav",
            "@/home/.local/state/tav/tav.log", Mode::Saved },
        { { "--windowed" }, xdg, true, "@/game/data", "@/cfg/tav/tav.ini", "@/share/tav", "@/state/tav/tav.log",
            Mode::Windowed },
        { { "--data", "mydata", "--config", "my.ini", "--fullscreen" }, xdg, true, "@/work/mydata", "@/work/my.ini",
            "@/share/tav", "@/state/tav/tav.log", Mode::FullScreen },
        // A relative XDG variable is ignored, as the XDG rules say.
        { {}, relative, true, "@/game/data", "@/home/.config/tav/tav.ini", "@/home/.local/share/tav",
            "@/home/.local/state/tav/tav.log", Mode::Saved },
        { { "--data" }, home, false, "", "", "", "", Mode::Saved },
        { { "--data", "nowhere" }, home, false, "", "", "", "", Mode::Saved },
        { { "--bogus" }, home, false, "", "", "", "", Mode::Saved },
        { {}, {}, false, "", "", "", "", Mode::Saved },
    };
    for (const LineCase& row : cases)
    {
        std::string joined;
        for (const std::string& arg : row.args)
            joined += arg + " ";
        SCOPED_TRACE(joined);
        GHost::PlayerSettings settings;
        std::string error;
        // Relative --data and --config resolve against root/work; the default data folder is the
        // one inside root/game.
        bool ok = GHost::ParseCommandLine(row.args, row.environment, root + "/work", root + "/game", settings, error);
        ASSERT_EQ(ok, row.ok) << error;
        // A failing case must still explain itself; its expected paths are left unchecked.
        if (!ok)
        {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(settings.dataRoot, Expand(row.data, root));
        EXPECT_EQ(settings.configPath, Expand(row.config, root));
        EXPECT_EQ(settings.saveRoot, Expand(row.save, root));
        EXPECT_EQ(settings.logPath, Expand(row.log, root));
        EXPECT_EQ(settings.mode, row.mode);
    }
}

} // namespace
