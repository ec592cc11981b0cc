// The whole start-to-end run of the engine library on the headless host with
// the shipped data and the stand-in shop and scenario libraries: title, new
// game, one top menu and one strategy turn that ends the game, title again,
// leave. Once in this process the way the runner does it (load libtav.so,
// Verify, Main, unload before the host goes), once through tavrun itself.
#include "host/headless/HeadlessSystem.h"
#include "platform/Module.h"
#include "platform/Utf16.h"
#include "tests/main/Fakes.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;
using namespace MainTest;

// Title buttons of the shipped table: new game and leave.
constexpr const char* kInput = "# new game\n"
                               "40 mouse move 400 312\n"
                               "45 mouse click left\n"
                               "# back on the title after the game: leave\n"
                               "150 mouse move 400 572\n"
                               "155 mouse click left\n";

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class WholeRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::path(::testing::TempDir()) / ("tav_main_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "saves");
        // The shipped configuration with the stand-in libraries.
        std::string config = ReadText(fs::path(TAV_SOURCE_DIR) / "data" / "tav.ini");
        ASSERT_FALSE(config.empty());
        Replace(config, "TavFun=libTavFun.so", "TavFun=libTavTestFun.so");
        Replace(config, "TavScript=libtavscr.so", "TavScript=libTavTestScript.so");
        config += "\n[Test]\nMenu=1\n";
        std::ofstream(folder / "tav.ini", std::ios::binary) << config;
        std::ofstream(folder / "input.txt", std::ios::binary) << kInput;
    }
    void TearDown() override { fs::remove_all(folder); }

    static void Replace(std::string& text, const std::string& from, const std::string& to)
    {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }

    // The global save named by the configuration, under the save folder.
    fs::path GlobalSavePath()
    {
        GHost::HostConfig config;
        EXPECT_TRUE(config.Open((folder / "tav.ini").string()));
        const char16_t* name = config.GetString(u"Tav", u"SavGbl");
        EXPECT_NE(name, nullptr);
        return folder / "saves" / tav::ToUtf8(name ? name : u"");
    }
    void ExpectGlobalSave()
    {
        const std::string bytes = ReadText(GlobalSavePath());
        ASSERT_GE(bytes.size(), 16u);
        const char16_t magic[8] = u"TAVGSAV";
        EXPECT_EQ(std::memcmp(bytes.data(), magic, 16), 0);
    }

    GHost::HeadlessOptions Options()
    {
        GHost::HeadlessOptions options;
        options.dataRoot = std::string(TAV_SOURCE_DIR) + "/data";
        options.saveRoot = (folder / "saves").string();
        options.configPath = (folder / "tav.ini").string();
        options.pixels = false;
        return options;
    }

    static void StartInput(GHost::HeadlessSystem& host, const std::string& input = kInput)
    {
        std::string reason;
        ASSERT_TRUE(host.Input().Parse(input, &reason)) << reason;
        host.StopAtFrame(3000); // a cap: the run leaves long before by the title's leave button
    }

    // Runs Main of libtav.so the way the runner does: load, Verify, Main,
    // unload before the host goes.
    static int RunMain(GHost::HeadlessSystem& host)
    {
        std::u16string error;
        tav::ModuleHandle engine = tav::LoadModule(tav::FromUtf8(std::string(TAV_BIN_DIR) + "/libtav.so"), &error);
        EXPECT_NE(engine, nullptr) << tav::ToUtf8(error);
        if (!engine)
            return -1;
        auto verify = reinterpret_cast<int (*)(int)>(tav::FindSymbol(engine, "Verify"));
        auto run = reinterpret_cast<int (*)(IGSystem*)>(tav::FindSymbol(engine, "Main"));
        EXPECT_TRUE(verify && run && verify(0));
        // The engine reads its data names from the working folder, as in the
        // runner and the window host.
        const fs::path working = fs::current_path();
        fs::current_path(std::string(TAV_SOURCE_DIR) + "/data");
        const int answer = run ? run(&host) : -1;
        fs::current_path(working);
        tav::FreeModule(engine);
        return answer;
    }

    fs::path folder;
};

TEST_F(WholeRunTest, TitleNewGameTurnEndsTheGameTitleLeave)
{
    GHost::HeadlessSystem host(Options());
    StartInput(host);
    EXPECT_EQ(RunMain(host), 0);
    EXPECT_TRUE(host.IsRunning()) << "left at frame " << host.Frame() << " by the cap, not by the leave button";
    EXPECT_TRUE(Errors(host).empty()) << ::testing::PrintToString(Errors(host));

    std::vector<std::string> notes = Notes(host);
    std::erase_if(notes, [](const std::string& note) { return note.find(".proc ") != std::string::npos; });
    EXPECT_EQ(notes,
        (std::vector<std::string> { "fun.create", "script.create", "script.menu 1", "script.turnhead", "script.endturn",
            "fun.end", "script.end", "script.release", "fun.release", "script.unload", "fun.unload" }));
    ExpectGlobalSave();
}

// The title's buttons take a press and release within one frame (a
// touchpad tap) as a click: the same run with taps.
TEST_F(WholeRunTest, TheTitleTakesTapsWithinOneFrame)
{
    std::string taps = kInput;
    for (std::size_t at; (at = taps.find("mouse click")) != std::string::npos;)
        taps.replace(at, std::string("mouse click").size(), "mouse tap");
    GHost::HeadlessSystem host(Options());
    StartInput(host, taps);
    EXPECT_EQ(RunMain(host), 0);
    EXPECT_TRUE(host.IsRunning()) << "left at frame " << host.Frame() << " by the cap, not by the leave button";
    std::vector<std::string> notes = Notes(host);
    EXPECT_NE(std::find(notes.begin(), notes.end(), "script.menu 1"), notes.end()) << "no new game";
}

// The host stopping in a game (SIGTERM, SIGINT or the end of the desktop
// session in the window host) ends the game and the title phase without
// the quit question, and the global save is written on the way out.
TEST_F(WholeRunTest, StoppedInAGameItLeavesWithTheGlobalSaveAndAsksNothing)
{
    GHost::HeadlessSystem host(Options());
    StartInput(host, "40 mouse move 400 312\n45 mouse click left\n60 quit\n");
    EXPECT_EQ(RunMain(host), 0);
    EXPECT_FALSE(host.IsRunning());
    EXPECT_LT(host.Frame(), 100);
    std::vector<std::string> notes = Notes(host);
    EXPECT_NE(std::find(notes.begin(), notes.end(), "script.menu 1"), notes.end()) << "no game";
    for (const GHost::DrawRecord& draw : host.Recorded().draws)
        EXPECT_EQ(draw.what.find(u"よろしいですか"), std::u16string::npos) << tav::ToUtf8(draw.what);
    ExpectGlobalSave();
}

// A game that has ended leaves what it earned on disk as soon as the title is
// back: a process killed there (here: looked at on the frame before the leave
// click) loses nothing. A write that fails then is tried again on leaving.
TEST_F(WholeRunTest, TheGlobalSaveIsOnDiskOnceTheTitleIsBack)
{
    for (bool failFirst : { false, true })
    {
        SCOPED_TRACE(failFirst ? "first write fails" : "first write succeeds");
        fs::remove_all(folder / "saves");
        fs::create_directories(folder / "saves");
        GHost::HeadlessSystem host(Options());
        StartInput(host);
        if (failFirst)
            host.FailNextSave(GHost::WriteStep::Write);
        bool onDiskBeforeLeaving = false;
        host.SetFrameDue(
            [&](int frame)
            {
                if (frame == 149)
                    onDiskBeforeLeaving = fs::exists(GlobalSavePath());
                return true;
            });
        EXPECT_EQ(RunMain(host), 0);
        EXPECT_TRUE(host.IsRunning());
        EXPECT_EQ(onDiskBeforeLeaving, !failFirst);
        EXPECT_EQ(Errors(host).empty(), !failFirst) << ::testing::PrintToString(Errors(host));
        ExpectGlobalSave();
    }
}

TEST_F(WholeRunTest, ThroughTheRunner)
{
    const fs::path runner = fs::path(TAV_BIN_DIR) / "tavrun";
    ASSERT_TRUE(fs::exists(runner)) << "build tavrun with the tests";
    const std::string command = runner.string() + " --data " + TAV_SOURCE_DIR + "/data --config "
        + (folder / "tav.ini").string() + " --saves " + (folder / "saves").string() + " --input "
        + (folder / "input.txt").string() + " --grace 2000 --quiet 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_EQ(output.find("] Error @"), std::string::npos) << output;
    // Left by the leave button, long before the input's grace ran out.
    int frames = -1;
    const std::size_t at = output.find("Main answered 0 after ");
    ASSERT_NE(at, std::string::npos) << output;
    std::sscanf(output.c_str() + at, "Main answered 0 after %d frames", &frames);
    EXPECT_GT(frames, 155);
    EXPECT_LT(frames, 1000);
    ExpectGlobalSave();
}

} // namespace
