#include "host/text/FontLookup.h"
#include "host/window/Player.h"
#include "tests/window/WindowTestKit.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace
{

// Points fontconfig at a configuration without fonts while it lives.
class NoFonts
{
public:
    explicit NoFonts(const TempFolder& folder)
    {
        folder.Write("fonts.conf",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
            "  <cachedir>"
                + folder / "cache" + "</cachedir>\n</fontconfig>\n");
        const char* old = std::getenv("FONTCONFIG_FILE");
        _had = old != nullptr;
        if (old)
            _old = old;
        ::setenv("FONTCONFIG_FILE", (folder / "fonts.conf").c_str(), 1);
    }
    ~NoFonts()
    {
        if (_had)
            ::setenv("FONTCONFIG_FILE", _old.c_str(), 1);
        else
            ::unsetenv("FONTCONFIG_FILE");
    }

private:
    bool _had = false;
    std::string _old;
};

TEST(Font, AMissingFontPackageIsReportedClearly)
{
    TempFolder folder;
    WindowTest::HostFolders folders = WindowTest::FoldersIn(folder);
    NoFonts none(folder);
    GHost::FontFile font;
    EXPECT_FALSE(GHost::FindJapaneseFont(font));

    // The player is told which package to install, and the game does not start.
    const WindowTest::PlayerRun run = WindowTest::RunPlayerOn(folders);
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(run.opened);
    EXPECT_NE(run.err.find("fonts-ipafont-gothic"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("apt-get install fonts-ipafont-gothic"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("日本語のフォントが見つかりません"), std::string::npos) << run.err;
}

} // namespace
