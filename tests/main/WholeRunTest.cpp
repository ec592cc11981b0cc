// The whole start-to-end run of the engine library on the headless host with
// the shipped data and the stand-in shop and scenario libraries: title, new
// game, one top menu and one strategy turn that ends the game, title again,
// leave. Once in this process the way the runner does it (load libtav.so,
// Verify, Main, unload before the host goes), once through tavrun itself.
#include "host/common/SaveFolderLock.h"
#include "host/headless/HeadlessSystem.h"
#include "platform/Module.h"
#include "platform/Utf16.h"
#include "tests/host/PlayerProcess.h"
#include "tests/main/Fakes.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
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

// Gives up, for this process and every program it starts, the two
// capabilities that let root write and search any folder: folder and file
// modes count for the runner as they do for a player.
void ActAsPlayerAcrossExec()
{
    for (int capability : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH })
        ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    PlayerProcess::ActAsPlayer();
}

// tavrun started with its output in a file; the pid.
pid_t StartRunner(const std::vector<std::string>& args, const fs::path& output, bool asPlayer = false)
{
    const std::string runner = (fs::path(TAV_BIN_DIR) / "tavrun").string();
    std::vector<char*> argv { const_cast<char*>(runner.c_str()) };
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0)
    {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0)
            ::_exit(127);
        if (asPlayer)
            ActAsPlayerAcrossExec();
        ::execv(runner.c_str(), argv.data());
        ::_exit(127);
    }
    return child;
}

// The exit status of a child, -1 when it did not exit by itself within the
// time (it is killed then).
int WaitForExit(pid_t child, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > end)
        {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Waits until the process holds its lock on the save folder (on the
// folder's lock file, which the process may still have to make), looked up
// in the system's table of locks (taking the lock to try would race with
// it).
bool WaitUntilHeld(pid_t holder, const fs::path& folder, std::chrono::seconds limit)
{
    const fs::path lockFile = folder / GHost::kSaveFolderLockFile;
    const std::string owner = " " + std::to_string(holder) + " ";
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end)
    {
        struct stat info;
        if (::stat(lockFile.c_str(), &info) != 0)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        const std::string inode = ":" + std::to_string(info.st_ino) + " ";
        std::ifstream locks("/proc/locks");
        for (std::string line; std::getline(locks, line);)
        {
            if (line.find(owner) != std::string::npos && line.find(inode) != std::string::npos)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The runner's arguments for a run on the test's folders that lasts until
// it is stopped.
std::vector<std::string> EndlessRun(const fs::path& folder)
{
    return { "--data", std::string(TAV_SOURCE_DIR) + "/data", "--config", (folder / "tav.ini").string(), "--saves",
        (folder / "saves").string(), "--frames", "100000000", "--quiet" };
}

std::vector<std::string> Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Two real runner processes on one save folder: the second is told the game
// runs there and changes nothing. A closed terminal (SIGHUP) then stops the
// first as a closed window does: it leaves normally with its global save.
TEST_F(WholeRunTest, OneGamePerSaveFolderAndAHangUpWritesTheGlobalSave)
{
    const pid_t first = StartRunner(EndlessRun(folder), folder / "first.txt");
    ASSERT_GT(first, 0);
    ASSERT_TRUE(WaitUntilHeld(first, folder / "saves", std::chrono::seconds(20))) << ReadText(folder / "first.txt");

    const std::vector<std::string> before = Listing(folder / "saves");
    const pid_t second = StartRunner(EndlessRun(folder), folder / "second.txt");
    ASSERT_GT(second, 0);
    EXPECT_EQ(WaitForExit(second, std::chrono::seconds(20)), 4);
    const std::string told = ReadText(folder / "second.txt");
    EXPECT_NE(told.find("すでにゲームが起動しています"), std::string::npos) << told;
    EXPECT_NE(told.find((folder / "saves").string()), std::string::npos) << told;
    EXPECT_EQ(Listing(folder / "saves"), before);

    ASSERT_EQ(::kill(first, SIGHUP), 0);
    EXPECT_EQ(WaitForExit(first, std::chrono::seconds(20)), 0) << ReadText(folder / "first.txt");
    EXPECT_NE(ReadText(folder / "first.txt").find("stopped by signal"), std::string::npos);
    ExpectGlobalSave();
}

// A lock file the player may not write (its mode changed to 0400) is
// refused with the lock file's own words, as tavplay does: the runner used
// to tell the player to check the folder, which was fine.
TEST_F(WholeRunTest, ALockFileThePlayerMayNotWriteIsNamedInTheRefusal)
{
    const fs::path lockFile = folder / "saves" / GHost::kSaveFolderLockFile;
    std::ofstream(lockFile).close();
    fs::permissions(lockFile, fs::perms::owner_read);
    const pid_t run = StartRunner(EndlessRun(folder), folder / "run.txt", true);
    ASSERT_GT(run, 0);
    EXPECT_EQ(WaitForExit(run, std::chrono::seconds(20)), 4);
    const std::string told = ReadText(folder / "run.txt");
    EXPECT_NE(told.find("ロックファイル（tav.lock）に書き込みができない"), std::string::npos) << told;
    EXPECT_NE(told.find("chmod u+w " + lockFile.string()), std::string::npos) << told;
    EXPECT_EQ(told.find("セーブフォルダがあり、書き込みができることを確かめてください"), std::string::npos) << told;
}

// The other endings a session brings (kill, Ctrl-C, Ctrl-\) do the same.
TEST_F(WholeRunTest, EverySignalThatWouldEndTheRunWritesTheGlobalSave)
{
    for (int signal : { SIGTERM, SIGINT, SIGQUIT })
    {
        SCOPED_TRACE(::strsignal(signal));
        fs::remove_all(folder / "saves");
        fs::create_directories(folder / "saves");
        const pid_t run = StartRunner(EndlessRun(folder), folder / "run.txt");
        ASSERT_GT(run, 0);
        ASSERT_TRUE(WaitUntilHeld(run, folder / "saves", std::chrono::seconds(20))) << ReadText(folder / "run.txt");
        ASSERT_EQ(::kill(run, signal), 0);
        EXPECT_EQ(WaitForExit(run, std::chrono::seconds(20)), 0) << ReadText(folder / "run.txt");
        ExpectGlobalSave();
    }
}

// Esc inside the save screen's question answers nothing over it: the main
// object's return-to-title question is not asked, the save question stays
// the only one, and after it is answered yes the slot is saved and the game
// goes on (it used to stack the two questions, and the save then failed).
TEST_F(WholeRunTest, EscInsideTheSaveQuestionAsksNothingMore)
{
    std::string config = ReadText(folder / "tav.ini");
    Replace(config, "[Test]\nMenu=1\n", "[Test]\nMenu=5,1\n");
    std::ofstream(folder / "tav.ini", std::ios::binary) << config;
    GHost::HeadlessSystem host(Options());
    // New game; in the save screen the first row, its question, Esc (the
    // window host sends the key as the cancel bit too, which answers it no),
    // then the row again and yes; back to the menu.
    const std::string input = "40 mouse move 400 312\n45 mouse click left\n"
                              "120 mouse move 400 120\n125 mouse click left\n"
                              "160 esc\n161 key tap cancel\n"
                              "200 mouse move 400 120\n205 mouse click left\n"
                              "240 mouse move 310 340\n245 mouse click left\n"
                              "280 mouse move 720 560\n285 mouse click left\n"
                              "400 mouse move 400 572\n405 mouse click left\n";
    StartInput(host, input);
    EXPECT_EQ(RunMain(host), 0);
    int saveQuestions = 0;
    int titleQuestions = 0;
    for (const GHost::DrawRecord& draw : host.Recorded().draws)
    {
        saveQuestions += draw.what.find(u"このスロットにセーブします") != std::u16string::npos ? 1 : 0;
        titleQuestions += draw.what.find(u"タイトルに戻ります") != std::u16string::npos ? 1 : 0;
    }
    EXPECT_GT(saveQuestions, 0);
    EXPECT_EQ(titleQuestions, 0);
    EXPECT_TRUE(Errors(host).empty()) << ::testing::PrintToString(Errors(host));
    EXPECT_TRUE(fs::exists(folder / "saves" / "save" / "tav00.sav"));
    std::vector<std::string> notes = Notes(host);
    std::erase_if(notes, [](const std::string& note) { return note.find(".proc ") != std::string::npos; });
    EXPECT_EQ(notes,
        (std::vector<std::string> { "fun.create", "script.create", "script.menu 5", "script.savescreen",
            "script.menu 1", "script.turnhead", "script.endturn", "fun.end", "script.end", "script.release",
            "fun.release", "script.unload", "fun.unload" }));
}

} // namespace
