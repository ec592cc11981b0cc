// The program a player starts, on a display of its own: a private X server
// (Xvfb) started by the test, the real tavplay on it with the shipped data
// and folders of the test's own. The display then really goes: the server
// ends, or another client kills the game's connection (xkill, as a
// force-quit does). The game must leave as on SIGTERM: global save written,
// the same bytes as SIGTERM's, a normal exit; and whatever then hangs on its
// way out, the process ends within its bound. However it ends, even with
// its message box up, no process keeps the save folder's lock after it.
#include "host/common/SaveFolderLock.h"
#include "host/text/FontLookup.h"
#include "host/text/TextRenderer.h"
#include "host/window/MessageBox.h"
#include "host/window/ShutdownWatchdog.h"
#include "platform/Utf16.h"
#include "tests/host/TempFolder.h"
#include "tests/window/WindowTestKit.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Generous: the machine may be busy with many builds and tests at once (a
// game built with the sanitizers took over a minute to show its window
// beside 16 busy loops and a few builds).
constexpr auto kStartLimit = std::chrono::seconds(180);
constexpr auto kExitLimit = std::chrono::seconds(60);

std::optional<std::string> FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');)
    {
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// This process's environment with some variables set (an empty value
// removes the variable).
std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, std::string>>& changes)
{
    std::vector<std::string> entries;
    for (char** entry = environ; entry && *entry; ++entry)
    {
        const std::string text(*entry);
        const std::string name = text.substr(0, text.find('='));
        bool changed = false;
        for (const auto& change : changes)
            changed = changed || change.first == name;
        if (!changed)
            entries.push_back(text);
    }
    for (const auto& [name, value] : changes)
    {
        if (!value.empty())
            entries.push_back(name + "=" + value);
    }
    return entries;
}

// Starts a program; its output (both streams) goes to the file, or to the
// pipe end when one is given (then kept open as descriptor keep in the
// child).
pid_t Start(const std::vector<std::string>& args, const std::vector<std::string>& environment, const fs::path& output,
    int keep = -1)
{
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (out < 0 || in < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0)
        ::_exit(127);
    if (keep >= 0)
        ::fcntl(keep, F_SETFD, 0);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
}

// The ending of a child: its exit status, or 128 + the signal that ended
// it; -1 when it did not end within the limit (it is killed then).
int WaitForEnd(pid_t child, Clock::duration limit)
{
    const auto end = Clock::now() + limit;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0)
    {
        if (Clock::now() > end)
        {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Polls until the check answers true or the limit is past.
bool PollUntil(const std::function<bool()>& check, Clock::duration limit)
{
    const auto end = Clock::now() + limit;
    while (!check())
    {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// A private X server; it picks a free display number itself (-displayfd),
// so tests side by side never share one. Its name is given once the server
// answers a client (on a busy machine the number comes before that).
class PrivateDisplay
{
public:
    PrivateDisplay(const std::string& xvfb, const std::string& xdpyinfo, const fs::path& output)
    {
        int numberPipe[2];
        if (::pipe2(numberPipe, O_CLOEXEC) != 0)
            return;
        _pid = Start(
            { xvfb, "-displayfd", std::to_string(numberPipe[1]), "-nolisten", "tcp", "-screen", "0", "1024x768x24" },
            EnvironmentWith({}), output, numberPipe[1]);
        ::close(numberPipe[1]);
        std::string number;
        const auto end = Clock::now() + kStartLimit;
        while (Clock::now() < end && number.find('\n') == std::string::npos)
        {
            pollfd wait { numberPipe[0], POLLIN, 0 };
            if (::poll(&wait, 1, 200) <= 0)
                continue;
            char buffer[16];
            const ssize_t got = ::read(numberPipe[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            number.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(numberPipe[0]);
        if (number.find('\n') == std::string::npos)
            return;
        const std::string name = ":" + number.substr(0, number.find('\n'));
        const fs::path answer = output.string() + ".xdpyinfo";
        if (PollUntil(
                [&]
                {
                    const pid_t ask = Start({ xdpyinfo, "-display", name }, EnvironmentWith({}), answer);
                    return WaitForEnd(ask, kExitLimit) == 0;
                },
                kStartLimit))
            _name = name;
    }
    ~PrivateDisplay() { End(); }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // ":N", or empty when the server did not start or never answered.
    const std::string& Name() const { return _name; }

    void End()
    {
        if (_pid <= 0)
            return;
        ::kill(_pid, SIGTERM);
        WaitForEnd(_pid, kExitLimit);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
    std::string _name;
};

enum class Ending
{
    Terminated, // SIGTERM, the ending the others are measured against
    ServerEnded,
    ConnectionKilled // xkill on the game's window
};

struct EndingCase
{
    Ending ending;
    const char* name;
};

constexpr EndingCase kEndings[] = {
    { Ending::Terminated, "SIGTERM" },
    { Ending::ServerEnded, "the X server ended" },
    { Ending::ConnectionKilled, "the window killed by xkill" },
};

struct RunResult
{
    bool shown = false; // the game showed its window (the run went on to its ending)
    int status = -1;
    bool globalSaveBefore = true;
    std::string globalSave;
    std::string output;
    std::string log; // the game's log, its UTF-16 units taken as bytes (the notes are ASCII)
    Clock::duration afterEnding {}; // from the ending to the end of the process
    bool saveFolderFree = false; // another start may take the save folder now
};

// The message of a run the test had to kill.
std::string StillRunning(const RunResult& run)
{
    return run.status != -1 ? std::string()
                            : "the game was still running " + std::to_string(kExitLimit.count())
            + " s after its ending (killed by the test)\n" + run.output;
}

// Every second byte of a UTF-16LE log.
std::string AsciiOf(const std::string& utf16)
{
    std::string text;
    for (std::size_t i = 0; i < utf16.size(); i += 2)
        text += utf16[i];
    return text;
}

class DisplayLossTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* program : { "Xvfb", "xdpyinfo", "xdotool", "xkill" })
        {
            std::optional<std::string> found = FindProgram(program);
            if (!found)
                GTEST_SKIP() << program << " is not installed (Debian packages xvfb, xdotool, x11-utils)";
            _programs[program] = *found;
        }
        _player = fs::path(TAV_BIN_DIR) / "tavplay";
        ASSERT_TRUE(fs::exists(_player)) << "build tavplay with the tests";
    }

    // The game's environment: the display, folders under home, and the
    // step of its way out that never ends ("" for none; only the test's own
    // build of the player, tavplay_stuck, has such steps).
    static std::vector<std::string> GameEnvironment(
        const std::string& display, const std::string& home, const std::string& stuckStep)
    {
        // The system's D-Bus library, which SDL starts on a real display,
        // keeps memory to the end of the process; the game's own leaks are
        // the in-process window tests' business.
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        const std::string noLeakCheck
            = (sanitizer && *sanitizer ? std::string(sanitizer) + ":" : std::string()) + "detect_leaks=0";
        return EnvironmentWith({ { "ASAN_OPTIONS", noLeakCheck }, { "DISPLAY", display }, { "WAYLAND_DISPLAY", "" },
            { "SDL_VIDEODRIVER", "x11" }, { "SDL_AUDIODRIVER", "dummy" }, { "HOME", home },
            { "XDG_CONFIG_HOME", home + "/config" }, { "XDG_DATA_HOME", home + "/data" },
            { "XDG_STATE_HOME", home + "/state" }, { "TAVPLAY_STUCK_AT", stuckStep } });
    }

    // The game's windows shown on the display (its own, titled "tav", and
    // its message box, "tav — ..."), with their sizes; none while there is
    // none.
    struct ShownWindow
    {
        std::string id;
        int width = 0;
        int height = 0;
    };
    std::vector<ShownWindow> ShownWindows(const std::string& display, const fs::path& output)
    {
        const pid_t search = Start(
            { _programs["xdotool"], "search", "--onlyvisible", "--name", "^tav", "getwindowgeometry", "--shell", "%@" },
            EnvironmentWith({ { "DISPLAY", display } }), output);
        std::vector<ShownWindow> windows;
        if (WaitForEnd(search, kExitLimit) != 0)
            return windows;
        std::istringstream lines(ReadFile(output));
        for (std::string line; std::getline(lines, line);)
        {
            if (line.rfind("WINDOW=", 0) == 0)
                windows.push_back(ShownWindow { line.substr(7) });
            else if (line.rfind("WIDTH=", 0) == 0 && !windows.empty())
                windows.back().width = std::atoi(line.c_str() + 6);
            else if (line.rfind("HEIGHT=", 0) == 0 && !windows.empty())
                windows.back().height = std::atoi(line.c_str() + 7);
        }
        return windows;
    }

    // The message box: the game's window narrower than the game's screen.
    std::optional<ShownWindow> BoxWindow(const std::string& display, const fs::path& output)
    {
        for (const ShownWindow& window : ShownWindows(display, output))
        {
            if (window.width > 0 && window.width < 800)
                return window;
        }
        return std::nullopt;
    }

    // The game's window on the display, found by its title; empty while
    // there is none shown.
    std::string GameWindow(const std::string& display, const fs::path& output)
    {
        const pid_t search = Start({ _programs["xdotool"], "search", "--onlyvisible", "--name", "^tav$" },
            EnvironmentWith({ { "DISPLAY", display } }), output);
        if (WaitForEnd(search, kExitLimit) != 0)
            return std::string();
        std::istringstream found(ReadFile(output));
        std::string id;
        found >> id;
        return id;
    }

    // Starts the game and waits until it shows what is asked (its window,
    // its message box): the game's process, or -1 (with the failure told).
    // SDL on a busy machine may still fail to connect to a server that has
    // just answered: the start is tried once more then.
    pid_t StartUntil(const std::vector<std::string>& environment, const TempFolder& folder,
        const std::function<bool()>& shown, const char* what)
    {
        for (int attempt = 1;; ++attempt)
        {
            const pid_t game
                = Start({ _player.string(), "--data", std::string(TAV_SOURCE_DIR) + "/data", "--windowed" },
                    environment, folder / "tavplay.txt");
            pid_t ended = 0;
            bool seen = false;
            PollUntil(
                [&]
                {
                    seen = shown();
                    ended = ::waitpid(game, nullptr, WNOHANG);
                    return seen || ended != 0;
                },
                kStartLimit);
            if (seen && ended == 0)
                return game;
            if (ended == 0)
            {
                ::kill(game, SIGKILL);
                ::waitpid(game, nullptr, 0);
            }
            const std::string output = ReadFile(folder / "tavplay.txt");
            const bool unconnected = ended != 0 && output.find("no display to open") != std::string::npos;
            if (!unconnected || attempt == 2)
            {
                ADD_FAILURE() << "the game showed no " << what << " (start " << attempt << ", "
                              << (ended ? "it ended" : "none within " + std::to_string(kStartLimit.count()) + " s")
                              << ")\n"
                              << output;
                return -1;
            }
        }
    }

    pid_t StartShown(const std::string& display, const std::vector<std::string>& environment, const TempFolder& folder,
        std::string& window)
    {
        return StartUntil(
            environment, folder,
            [&]
            {
                window = GameWindow(display, folder / "search.txt");
                return !window.empty();
            },
            "window");
    }

    // One run of the game on a display of its own, ended as asked; with a
    // step of its way out that never ends when one is named (see
    // tests/window/stuck/StuckPlayer.cpp).
    RunResult RunAndEnd(Ending ending, const char* stuckStep = "")
    {
        RunResult result;
        TempFolder folder;
        PrivateDisplay display(_programs["Xvfb"], _programs["xdpyinfo"], folder / "xvfb.txt");
        EXPECT_FALSE(display.Name().empty()) << ReadFile(folder / "xvfb.txt");
        if (display.Name().empty())
            return result;

        const std::string home = folder / "home";
        const fs::path globalSave = fs::path(home) / "data/tav/save/global.sav";
        const std::vector<std::string> environment = GameEnvironment(display.Name(), home, stuckStep);
        std::string window;
        const pid_t game = StartShown(display.Name(), environment, folder, window);
        if (game < 0)
            return result;
        result.shown = true;
        // Written only when the player leaves the title or comes back to it:
        // what the ending writes is all there is on disk.
        result.globalSaveBefore = fs::exists(globalSave);

        const Clock::time_point ended = Clock::now();
        switch (ending)
        {
        case Ending::Terminated:
            ::kill(game, SIGTERM);
            break;
        case Ending::ServerEnded:
            display.End();
            break;
        case Ending::ConnectionKilled:
        {
            const pid_t xkill = Start({ _programs["xkill"], "-display", display.Name(), "-id", window },
                EnvironmentWith({}), folder / "xkill.txt");
            EXPECT_EQ(WaitForEnd(xkill, kExitLimit), 0) << ReadFile(folder / "xkill.txt");
            break;
        }
        }
        result.status = WaitForEnd(game, kExitLimit);
        result.afterEnding = Clock::now() - ended;
        result.output = ReadFile(folder / "tavplay.txt");
        result.globalSave = ReadFile(globalSave);
        result.log = AsciiOf(ReadFile(home + "/state/tav/tav.log"));
        GHost::SaveFolderLock lock;
        result.saveFolderFree = lock.Take(home + "/data/tav") == GHost::SaveFolderLock::Outcome::Taken;
        return result;
    }

    std::map<std::string, std::string> _programs;
    fs::path _player;
};

bool IsGlobalSave(const std::string& bytes)
{
    const char16_t magic[8] = u"TAVGSAV";
    return bytes.size() >= 16 && std::memcmp(bytes.data(), magic, 16) == 0;
}

// A lost display used to end the game at once (Xlib's own IO error handler
// exits), and every unlock since the last return to the title was lost.
TEST_F(DisplayLossTest, ALostDisplayWritesTheGlobalSaveAsSigtermDoes)
{
    std::optional<RunResult> terminated;
    for (const EndingCase& row : kEndings)
    {
        SCOPED_TRACE(row.name);
        const RunResult run = RunAndEnd(row.ending);
        if (!run.shown)
            continue;
        EXPECT_EQ(run.status, 0) << StillRunning(run) << run.output;
        EXPECT_FALSE(run.globalSaveBefore);
        EXPECT_TRUE(IsGlobalSave(run.globalSave)) << "no global save written\n" << run.output;
        EXPECT_EQ(run.output.find("X connection"), std::string::npos) << run.output;
        if (!terminated)
            terminated = run;
        else
            EXPECT_EQ(run.globalSave, terminated->globalSave) << "not the global save SIGTERM writes";
    }
}

// A game left running after its display was lost keeps the save folder's
// lock, and the player cannot start it again. Whatever then hangs on the
// way out (here a step that never ends: in the game once its global save is
// written, or in the host's close after the game returned), the process
// ends within its bound, with the global save on disk and a note saying
// why, on stderr and in the log.
struct StuckCase
{
    Ending ending;
    const char* step;
    const char* name;
};

void PrintTo(const StuckCase& row, std::ostream* out)
{
    *out << row.name;
}

class StuckCloseTest : public DisplayLossTest, public ::testing::WithParamInterface<StuckCase>
{
protected:
    void SetUp() override
    {
        DisplayLossTest::SetUp();
        _player = fs::path(TAV_BIN_DIR) / "tavplay_stuck";
        ASSERT_TRUE(fs::exists(_player)) << "build tavplay_stuck with the tests";
    }
};

TEST_P(StuckCloseTest, TheProcessEndsWithinItsBoundAfterTheGlobalSave)
{
    const RunResult run = RunAndEnd(GetParam().ending, GetParam().step);
    ASSERT_TRUE(run.shown);
    ASSERT_NE(run.status, -1) << StillRunning(run);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(IsGlobalSave(run.globalSave)) << "no global save written\n" << run.output;
    EXPECT_TRUE(run.saveFolderFree) << "the player cannot start the game again";
    // The step was reached and never ended: the bound was waited out.
    EXPECT_GE(run.afterEnding, GHost::kShutdownBound);
    const std::string note = "had not closed";
    EXPECT_NE(run.output.find(note), std::string::npos) << run.output;
    EXPECT_NE(run.log.find(note), std::string::npos) << run.log;
}

// clang-format off
// ending, the step that never ends, the case's name
constexpr StuckCase kStuckCases[] = {
    { Ending::ServerEnded,      "global-save", "ServerEndedGameStuckAfterItsGlobalSave" },
    { Ending::ConnectionKilled, "close",       "WindowKilledHostsCloseStuck" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Steps, StuckCloseTest, ::testing::ValuesIn(kStuckCases),
    [](const ::testing::TestParamInfo<StuckCase>& info) { return std::string(info.param.name); });

// The lock that outlived the game: on a save folder whose global save cannot
// be read or written (a folder stands at its place), the game shows its
// message box at the start, and writes (fails to write) the global save on
// its way out. The window library drew that box in a child it forked, which
// inherited the lock and kept it, unseen, after the game had ended: every
// later start was refused. Now the game draws the box itself: while it is
// up the game is the lock's only holder and has no child, and however the
// game ends no process holds the lock after it, and the next start takes it.
//
// A stop signal ends the game at once whatever box is up or about to open:
// the failed-save box on the way out used to wait for a player who was not
// there (a closed terminal, a logout, a script's kill), and every later
// signal was ignored. The failure goes to stderr and the log instead.
//
// A click on the game's window while the box is up used to leave the box
// deaf to the mouse under a window manager (openbox raised the game's window
// over it); on a bare X server the game's window had no keyboard focus
// after the box went. The box takes the focus back after such a click (with
// a window manager) and the click on its OK, and the game's window has the
// focus when the box is gone.
enum class BoxEnding
{
    GameKilled, // SIGKILL while the box is up
    BoxWindowKilled, // xkill on the box
    GameWindowKilledAtTheTitle, // the box answered with Enter, then xkill on the game's window
    SignalWhileItsBoxIsUp, // the signal while the start's box is up; the failed-save box would follow
    SignalAtTheTitle, // the box answered with Enter, then the signal at the title
    ClickOnTheGameThenOk // a click on the game's window, one on the box's OK, then SIGTERM
};

struct BoxEndingCase
{
    BoxEnding ending;
    int signal; // the signal of the endings with one
    bool windowManager; // openbox runs on the display
    int status; // the game's exit status (128 + a signal that ended it)
    const char* name;
};

void PrintTo(const BoxEndingCase& row, std::ostream* out)
{
    *out << row.name;
}

// How long a stop signal may take to end the game: at once, with room for a
// machine near load 40 and a build with the sanitizers (the way out alone
// took 11 to 15 s beside a dozen such games and builds). A box up used to
// keep the game running for good.
constexpr auto kSignalLimit = std::chrono::seconds(30);

// The log's text: UTF-16LE after its byte-order mark, as UTF-8.
std::string LogText(const fs::path& path)
{
    const std::string bytes = ReadFile(path);
    std::u16string text;
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2)
        text += static_cast<char16_t>(
            static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
    return tav::ToUtf8(text);
}

class EndingWithABoxTest : public DisplayLossTest, public ::testing::WithParamInterface<BoxEndingCase>
{
protected:
    // Runs xdotool or xkill on the display; true when it succeeded.
    bool Run(const std::vector<std::string>& args, const std::string& display, const fs::path& output)
    {
        const pid_t tool = Start(args, EnvironmentWith({ { "DISPLAY", display } }), output);
        return WaitForEnd(tool, kExitLimit) == 0;
    }

    // Starts openbox on the display and waits until it manages windows.
    pid_t StartWindowManager(const std::string& display, const TempFolder& folder)
    {
        const std::optional<std::string> openbox = FindProgram("openbox");
        const std::optional<std::string> xprop = FindProgram("xprop");
        if (!openbox || !xprop)
            return -1;
        const pid_t manager = Start({ *openbox }, EnvironmentWith({ { "DISPLAY", display } }), folder / "openbox.txt");
        const bool running = PollUntil(
            [&]
            {
                Run({ *xprop, "-root", "_NET_SUPPORTING_WM_CHECK" }, display, folder / "xprop.txt");
                return ReadFile(folder / "xprop.txt").find("window id") != std::string::npos;
            },
            kStartLimit);
        EXPECT_TRUE(running) << ReadFile(folder / "openbox.txt");
        return manager;
    }

    // The window that has the keyboard focus.
    std::string FocusedWindow(const std::string& display, const fs::path& output)
    {
        if (!Run({ _programs["xdotool"], "getwindowfocus" }, display, output))
            return std::string();
        std::istringstream found(ReadFile(output));
        std::string id;
        found >> id;
        return id;
    }

    // The box's OK button, from the box's bottom edge: where the box draws
    // it whatever its text.
    static std::pair<int, int> OkFromTheBottom()
    {
        GHost::FontFile font;
        GHost::TextRenderer text;
        GHost::MessageBoxPicture picture;
        if (!GHost::FindJapaneseFont(font) || !text.Open(font)
            || !GHost::PaintMessageBox(text, u"本文", false, picture))
            return { 0, 0 };
        const GRect& ok = picture.button;
        return { (ok.left + ok.right) / 2, picture.image.height - (ok.top + ok.bottom) / 2 };
    }

    // Answers the box with Enter and waits until only the game's window is
    // shown; its id, or empty.
    std::string AnswerWithEnter(const std::string& display, const std::string& box, const TempFolder& folder)
    {
        EXPECT_TRUE(Run({ _programs["xdotool"], "mousemove", "--window", box, "20", "20", "key", "Return" }, display,
            folder / "key.txt"))
            << ReadFile(folder / "key.txt");
        return GameWindowAlone(display, box, folder);
    }

    // A property of a window as a window manager reads it: xprop's line
    // ("NAME(TYPE) = value"), or xprop's complaint.
    std::string PropertyOf(
        const std::string& display, const std::string& window, const char* name, const TempFolder& folder)
    {
        const std::optional<std::string> xprop = FindProgram("xprop");
        if (!xprop)
            return "xprop is not installed (Debian package x11-utils)";
        Run({ *xprop, "-id", window, name }, display, folder / "xprop.txt");
        std::string line = ReadFile(folder / "xprop.txt");
        return line.substr(0, line.find('\n'));
    }

    std::string GameWindowAlone(const std::string& display, const std::string& box, const TempFolder& folder)
    {
        std::vector<ShownWindow> shown;
        const bool gone = PollUntil(
            [&]
            {
                shown = ShownWindows(display, folder / "search.txt");
                return shown.size() == 1 && shown.front().id != box;
            },
            kStartLimit);
        EXPECT_TRUE(gone) << "the box did not go";
        return gone ? shown.front().id : std::string();
    }
};

TEST_P(EndingWithABoxTest, NoProcessKeepsTheLockAndTheNextStartTakesIt)
{
    const BoxEndingCase& row = GetParam();
    TempFolder folder;
    PrivateDisplay display(_programs["Xvfb"], _programs["xdpyinfo"], folder / "xvfb.txt");
    ASSERT_FALSE(display.Name().empty()) << ReadFile(folder / "xvfb.txt");
    pid_t manager = -1;
    if (row.windowManager)
    {
        manager = StartWindowManager(display.Name(), folder);
        if (manager < 0)
            GTEST_SKIP() << "openbox or xprop is not installed (Debian packages openbox, x11-utils)";
    }
    const std::string home = folder / "home";
    const std::string saves = home + "/data/tav";
    fs::create_directories(saves + "/save/global.sav");
    std::optional<ShownWindow> box;
    const pid_t game = StartUntil(
        GameEnvironment(display.Name(), home, ""), folder,
        [&]
        {
            box = BoxWindow(display.Name(), folder / "search.txt");
            return box.has_value();
        },
        "message box");
    ASSERT_GT(game, 0);
    EXPECT_EQ(WindowTest::SaveFolderLockHolders(saves), std::vector<pid_t> { game });
    EXPECT_EQ(WindowTest::ChildrenOf(game), std::vector<pid_t> {}) << "the game made a process";
    // The box's title reaches a window manager in UTF-8 whatever the
    // player's locale (here none): it had no _NET_WM_NAME and UTF-8 bytes in
    // a Latin-1 WM_NAME, and openbox drew "tav â".
    for (const char* name : { "_NET_WM_NAME", "WM_NAME" })
        EXPECT_EQ(
            PropertyOf(display.Name(), box->id, name, folder), std::string(name) + "(UTF8_STRING) = \"tav — 警告\"");

    const std::string xkill = _programs["xkill"];
    const std::string xdotool = _programs["xdotool"];
    Clock::time_point signalled = Clock::now();
    switch (row.ending)
    {
    case BoxEnding::GameKilled:
        ::kill(game, SIGKILL);
        break;
    case BoxEnding::BoxWindowKilled:
        EXPECT_TRUE(Run({ xkill, "-display", display.Name(), "-id", box->id }, display.Name(), folder / "xkill.txt"))
            << ReadFile(folder / "xkill.txt");
        break;
    case BoxEnding::GameWindowKilledAtTheTitle:
    {
        const std::string window = AnswerWithEnter(display.Name(), box->id, folder);
        if (!window.empty())
        {
            EXPECT_TRUE(Run({ xkill, "-display", display.Name(), "-id", window }, display.Name(), folder / "xkill.txt"))
                << ReadFile(folder / "xkill.txt");
        }
        break;
    }
    case BoxEnding::SignalWhileItsBoxIsUp:
        signalled = Clock::now();
        ::kill(game, row.signal);
        break;
    case BoxEnding::SignalAtTheTitle:
        AnswerWithEnter(display.Name(), box->id, folder);
        signalled = Clock::now();
        ::kill(game, row.signal);
        break;
    case BoxEnding::ClickOnTheGameThenOk:
    {
        const std::string window = GameWindow(display.Name(), folder / "search.txt");
        const auto [okX, okFromBottom] = OkFromTheBottom();
        EXPECT_TRUE(Run({ xdotool, "mousemove", "--sync", "--window", window, "30", "30", "click", "1" },
            display.Name(), folder / "click.txt"))
            << ReadFile(folder / "click.txt");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (row.windowManager)
        {
            // The window manager gave the clicked game window the focus; the
            // box takes it back, on top (it used to stay behind, deaf).
            std::string focused;
            EXPECT_TRUE(PollUntil(
                [&]
                {
                    focused = FocusedWindow(display.Name(), folder / "focus.txt");
                    return focused == box->id;
                },
                std::chrono::seconds(10)))
                << "the box " << box->id << " has not the focus after a click on the game's window; "
                << "the focus is on " << focused;
        }
        EXPECT_TRUE(Run({ xdotool, "mousemove", "--sync", "--window", box->id, std::to_string(okX),
                            std::to_string(box->height - okFromBottom), "click", "1" },
            display.Name(), folder / "click.txt"))
            << ReadFile(folder / "click.txt");
        const std::string alone = GameWindowAlone(display.Name(), box->id, folder);
        EXPECT_EQ(alone, window);
        std::string focused;
        EXPECT_TRUE(PollUntil(
            [&]
            {
                focused = FocusedWindow(display.Name(), folder / "focus.txt");
                return focused == window;
            },
            std::chrono::seconds(10)))
            << "the game's window " << window << " has no keyboard focus after the box; the focus is on " << focused;
        signalled = Clock::now();
        ::kill(game, SIGTERM);
        break;
    }
    }
    const int status = WaitForEnd(game, kExitLimit);
    const auto afterSignal = Clock::now() - signalled;
    const std::string output = ReadFile(folder / "tavplay.txt");
    if (manager > 0)
    {
        ::kill(manager, SIGTERM);
        WaitForEnd(manager, kExitLimit);
    }
    ASSERT_NE(status, -1) << "the game was still running " << kExitLimit.count() << " s after its ending\n" << output;
    EXPECT_EQ(status, row.status) << output;
    EXPECT_EQ(WindowTest::SaveFolderLockHolders(saves), std::vector<pid_t> {}) << output;
    GHost::SaveFolderLock next;
    EXPECT_EQ(next.Take(saves), GHost::SaveFolderLock::Outcome::Taken) << "the next start is refused\n" << output;
    for (const char* xlib : { "X connection", "X Error" })
        EXPECT_EQ(output.find(xlib), std::string::npos) << output;
    if (row.ending == BoxEnding::SignalWhileItsBoxIsUp || row.ending == BoxEnding::SignalAtTheTitle
        || row.ending == BoxEnding::ClickOnTheGameThenOk)
    {
        EXPECT_LT(afterSignal, kSignalLimit)
            << "the game ended " << std::chrono::duration_cast<std::chrono::milliseconds>(afterSignal).count()
            << " ms after the signal\n"
            << output;
        const std::string failed = "引き継ぎデータ（";
        EXPECT_NE(output.find(failed), output.rfind(failed)) << "the failed save is not on stderr\n" << output;
        const std::string log = LogText(home + "/state/tav/tav.log");
        EXPECT_NE(log.find(failed), std::string::npos) << "the failed save is not in the log\n" << log;
    }
}

// clang-format off
// ending, signal, window manager, exit status, name
constexpr BoxEndingCase kBoxEndings[] = {
    { BoxEnding::GameKilled,                 0,       false, 128 + SIGKILL, "GameKilledWhileItsBoxIsUp" },
    { BoxEnding::BoxWindowKilled,            0,       false, 0,             "BoxWindowKilled" },
    { BoxEnding::GameWindowKilledAtTheTitle, 0,       false, 0,             "GameWindowKilledAtTheTitle" },
    { BoxEnding::SignalWhileItsBoxIsUp,      SIGTERM, false, 0,             "SigtermWhileItsBoxIsUp" },
    { BoxEnding::SignalWhileItsBoxIsUp,      SIGINT,  false, 0,             "SigintWhileItsBoxIsUp" },
    { BoxEnding::SignalAtTheTitle,           SIGHUP,  false, 0,             "SighupAtTheTitleBeforeTheFailedSave" },
    { BoxEnding::ClickOnTheGameThenOk,       0,       false, 0,             "ClickOnTheGameThenOkOnABareServer" },
    { BoxEnding::ClickOnTheGameThenOk,       0,       true,  0,             "ClickOnTheGameThenOkWithAWindowManager" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Endings, EndingWithABoxTest, ::testing::ValuesIn(kBoxEndings),
    [](const ::testing::TestParamInfo<BoxEndingCase>& info) { return std::string(info.param.name); });

// A second stop signal on the game's way out (a terminal closed after a
// kill, a session's end after a Ctrl-C) used to end the process by its
// default once the window host had put the old handlers back: status 129
// instead of the first signal's normal exit. SIGHUP follows SIGTERM every
// 20 ms until the game has ended, so that one lands on each step of the way
// out: the exit is still the first signal's, with the global save written
// and the save folder free.
TEST_F(DisplayLossTest, ASecondSignalOnTheWayOutLeavesTheFirstsEnding)
{
    TempFolder folder;
    PrivateDisplay display(_programs["Xvfb"], _programs["xdpyinfo"], folder / "xvfb.txt");
    ASSERT_FALSE(display.Name().empty()) << ReadFile(folder / "xvfb.txt");
    const std::string home = folder / "home";
    std::string window;
    const pid_t game = StartShown(display.Name(), GameEnvironment(display.Name(), home, ""), folder, window);
    ASSERT_GT(game, 0);
    ASSERT_EQ(::kill(game, SIGTERM), 0);
    // Looked at without reaping: the game's pid stays its own until
    // WaitForEnd, so no signal reaches another process.
    const auto ended = [game]
    {
        siginfo_t info {};
        return ::waitid(P_PID, static_cast<id_t>(game), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
    };
    int hangUps = 0;
    const auto end = Clock::now() + kExitLimit;
    while (!ended() && Clock::now() < end)
    {
        ::kill(game, SIGHUP);
        ++hangUps;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const int status = WaitForEnd(game, std::chrono::seconds(1));
    const std::string output = ReadFile(folder / "tavplay.txt");
    ASSERT_NE(status, -1) << "the game was still running " << kExitLimit.count() << " s after SIGTERM\n" << output;
    EXPECT_EQ(status, 0) << hangUps << " SIGHUPs after SIGTERM\n" << output;
    EXPECT_TRUE(IsGlobalSave(ReadFile(fs::path(home) / "data/tav/save/global.sav"))) << output;
    GHost::SaveFolderLock next;
    EXPECT_EQ(next.Take(home + "/data/tav"), GHost::SaveFolderLock::Outcome::Taken) << output;
}

// The second copy, refused because another game holds the save folder,
// shows its box and exits 3 however the box ends: answered, its window
// killed (xkill), its X server gone, a stop signal (a closed terminal, a
// kill). Without the game's own X handlers there it used to exit 1 with
// Xlib's "X connection to :N broken" or its dump of a failed request, and
// without its own signal handlers a closed terminal ended it with 129.
enum class RefusalEnding
{
    Answered,
    BoxWindowKilled,
    ServerEnded,
    HungUp,
    Terminated
};

struct RefusalCase
{
    RefusalEnding ending;
    const char* name;
};

void PrintTo(const RefusalCase& row, std::ostream* out)
{
    *out << row.name;
}

class RefusedCopyEndings : public DisplayLossTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(RefusedCopyEndings, TheRefusedCopyExitsThreeHoweverItsBoxEnds)
{
    TempFolder folder;
    PrivateDisplay display(_programs["Xvfb"], _programs["xdpyinfo"], folder / "xvfb.txt");
    ASSERT_FALSE(display.Name().empty()) << ReadFile(folder / "xvfb.txt");
    const std::string home = folder / "home";
    const std::string saves = home + "/data/tav";
    fs::create_directories(saves);
    GHost::SaveFolderLock running; // the game that runs already
    ASSERT_EQ(running.Take(saves), GHost::SaveFolderLock::Outcome::Taken);
    std::optional<ShownWindow> box;
    const pid_t copy = StartUntil(
        GameEnvironment(display.Name(), home, ""), folder,
        [&]
        {
            box = BoxWindow(display.Name(), folder / "search.txt");
            return box.has_value();
        },
        "message box");
    ASSERT_GT(copy, 0);
    const auto run = [&](const std::vector<std::string>& args)
    {
        const pid_t tool = Start(args, EnvironmentWith({ { "DISPLAY", display.Name() } }), folder / "tool.txt");
        EXPECT_EQ(WaitForEnd(tool, kExitLimit), 0) << ReadFile(folder / "tool.txt");
    };
    switch (GetParam().ending)
    {
    case RefusalEnding::Answered:
        run({ _programs["xdotool"], "mousemove", "--window", box->id, "20", "20", "key", "Return" });
        break;
    case RefusalEnding::BoxWindowKilled:
        run({ _programs["xkill"], "-display", display.Name(), "-id", box->id });
        break;
    case RefusalEnding::ServerEnded:
        display.End();
        break;
    case RefusalEnding::HungUp:
        ::kill(copy, SIGHUP);
        break;
    case RefusalEnding::Terminated:
        ::kill(copy, SIGTERM);
        break;
    }
    const int status = WaitForEnd(copy, kExitLimit);
    const std::string output = ReadFile(folder / "tavplay.txt");
    EXPECT_EQ(status, 3) << output;
    EXPECT_NE(output.find("すでにゲームが起動しています"), std::string::npos) << output;
    for (const char* xlib : { "X connection", "X Error" })
        EXPECT_EQ(output.find(xlib), std::string::npos) << output;
}

// clang-format off
constexpr RefusalCase kRefusalEndings[] = {
    { RefusalEnding::Answered,        "Answered" },
    { RefusalEnding::BoxWindowKilled, "BoxWindowKilled" },
    { RefusalEnding::ServerEnded,     "ServerEnded" },
    { RefusalEnding::HungUp,          "HungUp" },
    { RefusalEnding::Terminated,      "Terminated" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Endings, RefusedCopyEndings, ::testing::ValuesIn(kRefusalEndings),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// A display lost at any moment of the start, before the game's window
// shows. The X server that ended while the game made its renderer crashed
// the game (Xlib's IO error handler returned, and SDL went on making
// requests on the connection Xlib had given up), and once it hung showing
// its window with the save folder locked. Here the game talks to the X server
// through a proxy of the test's own that counts the game's requests over
// all its connections and cuts every connection after the Nth; N steps over
// the whole start (its requests counted once on an uncut start), one slice
// of it per row. Every cut ends the game with the status the help gives for a
// lost display, leaves the save folder free and the global save as it was,
// with no Xlib message.
class CuttingProxy
{
public:
    // Listens on a display number of its own (":N", N from 700 on) and
    // forwards to the X server's socket; cuts after cutAfter requests.
    CuttingProxy(const std::string& serverDisplay, std::uint64_t cutAfter)
        : _server("/tmp/.X11-unix/X" + serverDisplay.substr(1))
        , _cutAfter(cutAfter)
    {
        for (int number = 700; number < 1000 && _listener < 0; ++number)
            Listen(number);
        if (_listener >= 0 && ::pipe2(_stop, O_CLOEXEC) == 0)
            _thread = std::thread([this] { Forward(); });
    }
    ~CuttingProxy()
    {
        if (_thread.joinable())
        {
            if (::write(_stop[1], "x", 1) < 0)
            {
            }
            _thread.join();
        }
        for (int fd : { _stop[0], _stop[1], _listener })
        {
            if (fd >= 0)
                ::close(fd);
        }
        if (!_lock.empty())
            ::unlink(_lock.c_str());
    }
    CuttingProxy(const CuttingProxy&) = delete;
    CuttingProxy& operator=(const CuttingProxy&) = delete;

    // ":N", or empty when no display number could be had.
    const std::string& Name() const { return _name; }
    std::uint64_t Requests() const { return _requests; }
    // The numbers (counted from 0 over all connections) of the game's
    // QueryExtension and GLX requests: where Mesa's GLX, reading an answer
    // that never came over XCB, crashed the game.
    std::vector<std::uint64_t> ExtensionRequests() const
    {
        std::lock_guard<std::mutex> hold(_mutex);
        return _extensionRequests;
    }
    bool HasCut() const { return _cut; }

private:
    // One connection of the game: its socket, the server's, and the bytes
    // of the game's not yet whole request.
    struct Link
    {
        int game = -1;
        int server = -1;
        bool setUp = false; // the connection setup went through
        bool bigEndian = false;
        std::string pending;
        // The server's side, read for one answer: GLX's request number.
        bool serverSetUp = false;
        std::string fromServer;
        std::uint16_t sequence = 0; // of the game's last request
        std::optional<std::uint16_t> glxAsked; // the sequence of QueryExtension("GLX")
    };

    void Listen(int number)
    {
        // The X servers' own claim on a number: a server started later
        // leaves this one alone.
        const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        const int lockFd = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
        if (lockFd < 0)
            return;
        char pid[16];
        const int length = std::snprintf(pid, sizeof pid, "%10d\n", static_cast<int>(::getpid()));
        const bool written = ::write(lockFd, pid, static_cast<std::size_t>(length)) == length;
        ::close(lockFd);
        // The abstract socket Xlib tries first: nothing on the disk to clean.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        std::memcpy(address.sun_path + 1, path.data(), path.size());
        const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
        if (!written || fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd, 16) != 0)
        {
            if (fd >= 0)
                ::close(fd);
            ::unlink(lock.c_str());
            return;
        }
        _listener = fd;
        _lock = lock;
        _name = ":" + std::to_string(number);
    }

    int ConnectToServer() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, _server.c_str(), sizeof address.sun_path - 1);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            return fd;
        if (fd >= 0)
            ::close(fd);
        return -1;
    }

    static bool SendAll(int fd, const char* data, std::size_t size)
    {
        while (size > 0)
        {
            const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            data += sent;
            size -= static_cast<std::size_t>(sent);
        }
        return true;
    }

    static std::uint32_t Card(const Link& link, std::size_t at, int bytes)
    {
        return Card(link, link.pending, at, bytes);
    }
    static std::uint32_t Card(const Link& link, const std::string& data, std::size_t at, int bytes)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
        {
            const auto byte = static_cast<unsigned char>(data[at + static_cast<std::size_t>(i)]);
            value |= static_cast<std::uint32_t>(byte) << (8 * (link.bigEndian ? bytes - 1 - i : i));
        }
        return value;
    }

    // The size of the whole unit at the start of the pending bytes (the
    // connection setup, then one request each); 0 while it is not known.
    std::size_t UnitSize(const Link& link) const
    {
        const auto Padded = [](std::uint32_t size) { return (size + 3) & ~3u; };
        if (!link.setUp)
            return link.pending.size() < 12 ? 0 : 12 + Padded(Card(link, 6, 2)) + Padded(Card(link, 8, 2));
        if (link.pending.size() < 4)
            return 0;
        if (const std::uint32_t words = Card(link, 2, 2))
            return 4u * words;
        // BIG-REQUESTS: a 32-bit length after the first word.
        return link.pending.size() < 8 ? 0 : 4u * Card(link, 4, 4);
    }

    // Forwards the game's whole units; false once the cut is made.
    bool ForwardFromGame(Link& link)
    {
        char buffer[65536];
        const ssize_t got = ::recv(link.game, buffer, sizeof buffer, 0);
        if (got <= 0)
            return false;
        link.pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t size = UnitSize(link); size > 0 && link.pending.size() >= size; size = UnitSize(link))
        {
            if (!link.setUp)
                link.bigEndian = link.pending[0] == 'B';
            else if (_requests >= _cutAfter)
            {
                _cut = true;
                return false;
            }
            else
                NoteRequest(link);
            if (!SendAll(link.server, link.pending.data(), size))
                return false;
            link.setUp = true;
            link.pending.erase(0, size);
        }
        return true;
    }

    // X_QueryExtension's request number.
    static constexpr unsigned char kQueryExtension = 98;

    void NoteRequest(Link& link)
    {
        ++link.sequence;
        const auto opcode = static_cast<unsigned char>(link.pending[0]);
        if (opcode == kQueryExtension && link.pending.size() >= 11 && Card(link, 4, 2) == 3
            && link.pending.compare(8, 3, "GLX") == 0)
            link.glxAsked = link.sequence;
        std::lock_guard<std::mutex> hold(_mutex);
        if (opcode == kQueryExtension || (_glxOpcode && opcode == *_glxOpcode))
            _extensionRequests.push_back(_requests);
        ++_requests;
    }

    // Reads GLX's request number from the answer to QueryExtension("GLX").
    void ReadFromServer(Link& link, const char* data, std::size_t size)
    {
        link.fromServer.append(data, size);
        for (;;)
        {
            const std::string& bytes = link.fromServer;
            std::size_t unit = 0;
            if (!link.serverSetUp)
                unit = bytes.size() < 8 ? 0 : 8 + 4 * Card(link, bytes, 6, 2);
            else if (bytes.size() >= 32)
            {
                const auto type = static_cast<unsigned char>(bytes[0]);
                // Replies and generic events have a length; others are 32 bytes.
                unit = type == 1 || (type & 0x7f) == 35 ? 32 + 4 * Card(link, bytes, 4, 4) : 32;
                if (type == 1 && link.glxAsked && Card(link, bytes, 2, 2) == *link.glxAsked && bytes[8] != 0)
                {
                    std::lock_guard<std::mutex> hold(_mutex);
                    _glxOpcode = static_cast<unsigned char>(bytes[9]);
                }
            }
            if (unit == 0 || bytes.size() < unit)
                return;
            link.serverSetUp = true;
            link.fromServer.erase(0, unit);
        }
    }

    void Forward()
    {
        std::vector<Link> links;
        for (;;)
        {
            std::vector<pollfd> waits { { _stop[0], POLLIN, 0 }, { _listener, POLLIN, 0 } };
            for (const Link& link : links)
            {
                waits.push_back({ link.game, POLLIN, 0 });
                waits.push_back({ link.server, POLLIN, 0 });
            }
            if (::poll(waits.data(), waits.size(), -1) < 0 && errno != EINTR)
                break;
            if (waits[0].revents)
                break;
            bool cutAll = false;
            for (std::size_t i = 0; i < links.size(); ++i)
            {
                Link& link = links[i];
                const short fromGame = waits[2 + 2 * i].revents;
                const short fromServer = waits[3 + 2 * i].revents;
                bool open = true;
                if (fromServer)
                {
                    char buffer[65536];
                    const ssize_t got = ::recv(link.server, buffer, sizeof buffer, 0);
                    open = got > 0 && SendAll(link.game, buffer, static_cast<std::size_t>(got));
                    if (open)
                        ReadFromServer(link, buffer, static_cast<std::size_t>(got));
                }
                if (open && fromGame)
                    open = ForwardFromGame(link);
                cutAll = cutAll || _cut;
                if (!open)
                    CloseLink(link);
            }
            if (cutAll)
            {
                for (Link& link : links)
                    CloseLink(link);
            }
            std::erase_if(links, [](const Link& link) { return link.game < 0; });
            // A new connection joins after the others are served (their
            // waits are found by index).
            if (waits[1].revents & POLLIN)
            {
                Link link;
                link.game = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
                link.server = _cut ? -1 : ConnectToServer();
                if (link.game >= 0 && link.server >= 0)
                    links.push_back(std::move(link));
                else
                    CloseLink(link);
            }
        }
        for (Link& link : links)
            CloseLink(link);
    }

    static void CloseLink(Link& link)
    {
        for (int* fd : { &link.game, &link.server })
        {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
    }

    std::string _server;
    std::uint64_t _cutAfter;
    std::string _name;
    std::string _lock;
    int _listener = -1;
    int _stop[2] = { -1, -1 };
    std::atomic<std::uint64_t> _requests { 0 };
    std::atomic<bool> _cut { false };
    mutable std::mutex _mutex;
    std::optional<unsigned char> _glxOpcode;
    std::vector<std::uint64_t> _extensionRequests;
    std::thread _thread;
};

constexpr int kStartSlices = TAV_START_SLICES; // one ctest entry each (CMakeLists.txt)
constexpr int kCutsPerSlice = 2;

class StartSlices : public DisplayLossTest, public ::testing::WithParamInterface<int>
{
protected:
    struct MeasuredStart
    {
        std::uint64_t requests = 0; // the game's requests until its window showed
        std::vector<std::uint64_t> extensions; // its QueryExtension and GLX requests among them
        std::string globalSave; // what SIGTERM then wrote
    };

    // This row's cuts: its slice of the start, and every kStartSlices-th of
    // the QueryExtension and GLX requests (a cut at a few of them only used
    // to crash the game).
    static std::vector<std::uint64_t> CutsOfThisRow(const MeasuredStart& start, int row)
    {
        std::vector<std::uint64_t> cuts;
        for (int cut = 0; cut < kCutsPerSlice; ++cut)
            cuts.push_back(start.requests * static_cast<std::uint64_t>(row * kCutsPerSlice + cut)
                / (kStartSlices * kCutsPerSlice));
        for (std::size_t i = static_cast<std::size_t>(row); i < start.extensions.size(); i += kStartSlices)
            cuts.push_back(start.extensions[i]);
        return cuts;
    }

    // A whole start through an uncut proxy, ended by SIGTERM once the
    // window shows.
    std::optional<MeasuredStart> MeasureStart(
        const PrivateDisplay& display, const TempFolder& folder, const std::string& home)
    {
        CuttingProxy proxy(display.Name(), std::numeric_limits<std::uint64_t>::max());
        EXPECT_FALSE(proxy.Name().empty()) << "no display number for the proxy";
        if (proxy.Name().empty())
            return std::nullopt;
        std::string window;
        const pid_t game = StartUntil(
            GameEnvironment(proxy.Name(), home, ""), folder,
            [&]
            {
                window = GameWindow(display.Name(), folder / "search.txt");
                return !window.empty();
            },
            "window");
        if (game < 0)
            return std::nullopt;
        MeasuredStart start { proxy.Requests(), proxy.ExtensionRequests(), "" };
        EXPECT_FALSE(start.extensions.empty()) << "no GLX request seen: the cuts miss the renderer's making";
        ::kill(game, SIGTERM);
        EXPECT_EQ(WaitForEnd(game, kExitLimit), 0) << ReadFile(folder / "tavplay.txt");
        start.globalSave = ReadFile(home + "/data/tav/save/global.sav");
        EXPECT_TRUE(IsGlobalSave(start.globalSave)) << ReadFile(folder / "tavplay.txt");
        return start;
    }
};

TEST_P(StartSlices, EveryCutEndsAsTheHelpSaysWithTheFolderFreeAndNothingWritten)
{
    TempFolder folder;
    PrivateDisplay display(_programs["Xvfb"], _programs["xdpyinfo"], folder / "xvfb.txt");
    ASSERT_FALSE(display.Name().empty()) << ReadFile(folder / "xvfb.txt");
    const std::string home = folder / "home";
    const std::optional<MeasuredStart> start = MeasureStart(display, folder, home);
    ASSERT_TRUE(start.has_value());
    for (const std::uint64_t cutAfter : CutsOfThisRow(*start, GetParam()))
    {
        SCOPED_TRACE("cut after " + std::to_string(cutAfter) + " of the start's " + std::to_string(start->requests)
            + " requests");
        CuttingProxy proxy(display.Name(), cutAfter);
        const pid_t game = Start({ _player.string(), "--data", std::string(TAV_SOURCE_DIR) + "/data", "--windowed" },
            GameEnvironment(proxy.Name(), home, ""), folder / "tavplay.txt");
        const int status = WaitForEnd(game, kExitLimit);
        const std::string output = ReadFile(folder / "tavplay.txt");
        EXPECT_TRUE(proxy.HasCut()) << output;
        EXPECT_EQ(status, 0) << (status == -1 ? "still running, killed by the test\n" : "") << output;
        for (const char* xlib : { "X connection", "X Error" })
            EXPECT_EQ(output.find(xlib), std::string::npos) << output;
        GHost::SaveFolderLock lock;
        EXPECT_EQ(lock.Take(home + "/data/tav"), GHost::SaveFolderLock::Outcome::Taken)
            << "the player cannot start the game again";
        EXPECT_EQ(ReadFile(home + "/data/tav/save/global.sav"), start->globalSave) << "the global save was changed";
    }
}

INSTANTIATE_TEST_SUITE_P(StartSlices, StartSlices, ::testing::Range(0, kStartSlices));

} // namespace
