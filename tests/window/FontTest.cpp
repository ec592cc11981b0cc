#include "host/window/FontLookup.h"
#include "host/window/Player.h"
#include "host/window/TextRenderer.h"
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

TEST(Font, TheJapaneseFontIsFoundAndDrawsKana)
{
    GHost::FontFile font;
    ASSERT_TRUE(GHost::FindJapaneseFont(font)) << GHost::MissingFontMessage();
    EXPECT_FALSE(font.path.empty());
    GHost::TextRenderer text;
    std::string error;
    ASSERT_TRUE(text.Open(font, &error)) << error;
    const GHost::TextRenderer::Glyph* glyph = text.GetGlyph(U'あ', 24);
    ASSERT_NE(glyph, nullptr);
    EXPECT_FALSE(glyph->image.IsEmpty());
    EXPECT_EQ(glyph->advance, 24); // a full-width character
    EXPECT_EQ(text.Measure(u"あいう", 24), 72);
    const GHost::TextRenderer::Glyph* blank = text.GetGlyph(U'\u3000', 24);
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->image.IsEmpty());
}

TEST(Font, AMissingFontPackageIsReportedClearly)
{
    TempFolder folder;
    WindowTest::HostFolders folders = WindowTest::FoldersIn(folder);
    NoFonts none(folder);
    GHost::FontFile font;
    EXPECT_FALSE(GHost::FindJapaneseFont(font));

    // The player is told which package to install, and the game does not start.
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
    EXPECT_EQ(GHost::RunPlayer(settings, hooks, err), 2);
    EXPECT_FALSE(opened);
    EXPECT_NE(err.str().find("fonts-ipafont-gothic"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("apt-get install fonts-ipafont-gothic"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("日本語のフォントが見つかりません"), std::string::npos) << err.str();
}

} // namespace
