// A screenshot of the title screen: Main of libtav.so on the headless host
// with the shipped data folder and the game's libraries, the way the
// runner starts the game.
#include "platform/Module.h"
#include "platform/Utf16.h"
#include "tests/screenshots/Screenshot.h"

#include <filesystem>

namespace
{

namespace fs = std::filesystem;

// The frame taken: after the title's fade in.
constexpr int kTakeAt = 90;

TEST(TitleScreen, TheTitle)
{
    const fs::path folder = fs::path(::testing::TempDir()) / "tav_screenshots_title";
    fs::remove_all(folder);
    fs::create_directories(folder / "saves");
    fs::copy_file(fs::path(TAV_SOURCE_DIR) / "data" / "tav.ini", folder / "tav.ini");

    GHost::HeadlessOptions options;
    options.dataRoot = std::string(TAV_SOURCE_DIR) + "/data";
    options.saveRoot = (folder / "saves").string();
    options.configPath = (folder / "tav.ini").string();
    options.textPixels = true;
    options.glyphs = Screens::JapaneseGlyphs();
    ASSERT_TRUE(options.glyphs) << GHost::MissingFontMessage();
    GHost::HeadlessSystem host(options);
    Screens::FrameTaker taker;
    taker.TakeAt(host, kTakeAt);

    std::u16string error;
    tav::ModuleHandle engine = tav::LoadModule(tav::FromUtf8(std::string(TAV_BIN_DIR) + "/libtav.so"), &error);
    ASSERT_NE(engine, nullptr) << tav::ToUtf8(error);
    auto verify = reinterpret_cast<int (*)(int)>(tav::FindSymbol(engine, "Verify"));
    auto run = reinterpret_cast<int (*)(IGSystem*)>(tav::FindSymbol(engine, "Main"));
    ASSERT_TRUE(verify && run && verify(0));
    // The engine reads its data names from the working folder, as in the
    // runner and the window host.
    const fs::path working = fs::current_path();
    fs::current_path(options.dataRoot);
    run(&host);
    fs::current_path(working);
    tav::FreeModule(engine);

    EXPECT_TRUE(Screens::MatchesBlessed(taker.Taken(), "title"));
}

} // namespace
