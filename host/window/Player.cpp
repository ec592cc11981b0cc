#include "host/window/Player.h"

#include "host/common/DataPath.h"
#include "host/common/SaveFolderLock.h"
#include "host/common/StopSignals.h"
#include "host/text/TextRenderer.h"
#include "host/window/DisplayWatch.h"
#include "host/window/MessageBox.h"
#include "host/window/ShutdownWatchdog.h"
#include "platform/LogFile.h"
#include "platform/Module.h"
#include "platform/Utf16.h"

#include <SDL.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace GHost
{

namespace
{

using VerifyFunction = int (*)(int);
using MainFunction = int (*)(IGSystem*);

bool IsFolder(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Absolute(const std::string& path, const std::string& workingFolder)
{
    if (path.empty() || path.front() == '/')
        return path;
    return JoinPath(workingFolder, path);
}

// The canonical form of an existing folder; empty when it is not one.
std::string RealFolder(const std::string& path)
{
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved) || !IsFolder(resolved))
        return std::string();
    return resolved;
}

// An XDG base folder: the variable when it holds an absolute path (the
// XDG rules say to ignore relative ones), else the fallback under HOME.
std::string BaseFolder(const Environment& environment, const char* variable, const char* fallback)
{
    auto found = environment.find(variable);
    if (found != environment.end() && !found->second.empty() && found->second.front() == '/')
        return found->second;
    auto home = environment.find("HOME");
    if (home == environment.end() || home->second.empty() || home->second.front() != '/')
        return std::string();
    return JoinPath(home->second, fallback);
}

// Makes a folder and its missing parents, private to the player.
bool MakeFolders(const std::string& folder)
{
    for (std::size_t pos = 1; pos <= folder.size(); ++pos)
    {
        if (pos != folder.size() && folder[pos] != '/')
            continue;
        std::string part = folder.substr(0, pos);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return IsFolder(folder);
}

// Puts the working folder back when the run ends.
class WorkingFolder
{
public:
    WorkingFolder()
        : _fd(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~WorkingFolder()
    {
        if (_fd >= 0)
        {
            if (::fchdir(_fd) != 0)
            {
            }
            ::close(_fd);
        }
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    int _fd;
};

// A note of the program in the game's log, in the log's own encoding
// (UTF-16LE, lines ended by CR LF): a running copy's log read as UTF-8
// bytes would be shifted by an odd count and read as garbage after it.
void LogNote(const std::string& logPath, const std::string& message)
{
    std::u16string line;
    for (char16_t unit : tav::FromUtf8("tavplay: " + message + "\n"))
    {
        if (unit == u'\n')
            line += u'\r';
        line += unit;
    }
    tav::AppendUtf16Le(logPath.c_str(), line.data(), line.size());
}

// The lines of the text that hold only ASCII; all of it when none do.
std::string EnglishLines(const std::string& text)
{
    std::string english;
    std::size_t start = 0;
    while (start < text.size())
    {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        if (std::all_of(line.begin(), line.end(), [](char c) { return (c & 0x80) == 0; }))
            english += (english.empty() ? "" : "\n") + line;
        start = end + 1;
    }
    return english.empty() ? text : english;
}

// A problem told before the window host opens (told on err already), in
// the game's own message box drawn with its font; nothing more where no
// display is there.
void ShowProblem(const std::string& text)
{
    FontFile font;
    TextRenderer renderer;
    if (FindJapaneseFont(font) && renderer.Open(font))
    {
        TalkToDisplay(
            [&] { ShowMessageBox(renderer, MessageBoxTitle(GCore::MB_ICONHAND), tav::FromUtf8(text), nullptr); });
        return;
    }
    // Without the game's font (the missing font's own message, or a font
    // file that cannot be read) nothing here draws Japanese: the window
    // library's box shows the English lines, which its X core fonts draw on
    // any server. It forks a child to draw itself; the save folder's lock is
    // a record lock, which that child never holds (SaveFolderLock.h).
    TalkToDisplay(
        [&]
        {
            SDL_ShowSimpleMessageBox(
                SDL_MESSAGEBOX_ERROR, MessageBoxTitle(GCore::MB_ICONHAND).c_str(), EnglishLines(text).c_str(), nullptr);
        });
}

} // namespace

Environment ProcessEnvironment()
{
    Environment environment;
    for (char** entry = environ; entry && *entry; ++entry)
    {
        std::string text(*entry);
        std::size_t equals = text.find('=');
        if (equals != std::string::npos)
            environment[text.substr(0, equals)] = text.substr(equals + 1);
    }
    return environment;
}

const char* UsageText()
{
    return "Usage: tavplay [--data DIR] [--config FILE] [--windowed | --fullscreen]\n"
           "  --data DIR      the game's data folder\n"
           "  --config FILE   your settings file (default $XDG_CONFIG_HOME/tav/tav.ini)\n"
           "  --windowed      start in a window\n"
           "  --fullscreen    start in full screen\n"
           "Saves are kept in $XDG_DATA_HOME/tav, the log in $XDG_STATE_HOME/tav/tav.log\n"
           "(~/.local/share/tav and ~/.local/state/tav/tav.log when those are not set).\n"
           "\n"
           "The title, the menu between turns and the other screens with buttons are played\n"
           "with the mouse: a left click on a button chooses it. In the story:\n"
           "  Enter or Space          next page; in a choice, take the marked answer\n"
           "  arrow keys              in a choice, mark the previous or next answer\n"
           "  right button            hide the text window (a click, Enter or Space shows it)\n"
           "  Ctrl held               skip\n"
           "  Tab or Page Down        skip until a click or Enter\n"
           "  Page Up or wheel up     open the backlog (the right button closes it)\n"
           "A yes/no question takes Enter for yes and Esc for no.\n"
           "Anywhere: Esc in a game asks whether to return to the title; F11 or Alt+Enter\n"
           "switch between window and full screen; closing the window asks before the game\n"
           "ends. Ctrl-C, a TERM or HUP signal (a closed terminal), logging out or a lost\n"
           "display end it at once without asking: the collection is kept, a game not\n"
           "saved is lost. One game runs on a save folder at a time.\n"
           "\n"
           "Exit status:\n"
           "  0  the game ended: by the player, by a signal, or by a lost display (also one\n"
           "     lost while the game was starting)\n"
           "  1  the game could not start or ended with an error (see the log)\n"
           "  2  the Japanese font is missing\n"
           "  3  another running game holds the save folder, or its lock cannot be taken\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, const Environment& environment,
    const std::string& workingFolder, const std::string& programFolder, PlayerSettings& settings, std::string& error)
{
    std::string data;
    std::string config;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) -> bool
        {
            if (i + 1 >= args.size() || args[i + 1].empty())
            {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (arg == "--data")
        {
            if (!value(data))
                return false;
        }
        else if (arg == "--config")
        {
            if (!value(config))
                return false;
        }
        else if (arg == "--windowed")
            settings.mode = ScreenMode::Windowed;
        else if (arg == "--fullscreen")
            settings.mode = ScreenMode::FullScreen;
        else if (arg == "--help" || arg == "-h")
            settings.help = true;
        else
        {
            error = "unknown argument: " + arg;
            return false;
        }
    }
    if (settings.help)
        return true;

    if (data.empty())
    {
        for (const std::string& base : { programFolder, workingFolder })
        {
            if (!base.empty() && IsFolder(JoinPath(base, "data")))
            {
                data = JoinPath(base, "data");
                break;
            }
        }
        if (data.empty())
        {
            error = "no data folder found; give it with --data DIR";
            return false;
        }
    }
    settings.dataRoot = RealFolder(Absolute(data, workingFolder));
    if (settings.dataRoot.empty())
    {
        error = "the data folder " + data + " is not a folder";
        return false;
    }

    std::string configHome = BaseFolder(environment, "XDG_CONFIG_HOME", ".config");
    std::string dataHome = BaseFolder(environment, "XDG_DATA_HOME", ".local/share");
    std::string stateHome = BaseFolder(environment, "XDG_STATE_HOME", ".local/state");
    if (dataHome.empty() || stateHome.empty() || (config.empty() && configHome.empty()))
    {
        error = "HOME is not set, nor XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_STATE_HOME";
        return false;
    }
    settings.configPath = config.empty() ? JoinPath(configHome, "tav/tav.ini") : Absolute(config, workingFolder);
    settings.saveRoot = JoinPath(dataHome, "tav");
    settings.logPath = JoinPath(stateHome, "tav/tav.log");
    return true;
}

int RunPlayer(const PlayerSettings& settings, const PlayerHooks& hooks, std::ostream& err)
{
    // A stop signal is caught from before the lock is taken to the end of
    // the run (tavplay holds the handlers to the process's end): the refused
    // copy had none, and a closed terminal ended it with 129 while its box
    // was up; its box now closes on any of them and the copy answers 3.
    StopSignals signals;
    for (const std::string& folder : { FolderOf(settings.configPath), settings.saveRoot, FolderOf(settings.logPath) })
    {
        if (!folder.empty() && !MakeFolders(folder))
        {
            err << "tavplay: cannot make the folder " << folder << ": " << std::strerror(errno) << "\n";
            return 1;
        }
    }

    // A second copy on the same save folder would undo the first one's
    // global progress: a copy that does not hold the folder (another holds
    // it, or the lock cannot be taken) tells the player and changes nothing.
    SaveFolderLock lock;
    const SaveFolderLock::Outcome locked = lock.Take(settings.saveRoot);
    if (locked != SaveFolderLock::Outcome::Taken)
    {
        const std::string message = locked == SaveFolderLock::Outcome::Held ? SaveFolderBusyMessage(settings.saveRoot)
                                                                            : lock.RefusedMessage(settings.saveRoot);
        err << "tavplay: " << message << "\n";
        LogNote(settings.logPath, message);
        if (hooks.messageBoxes)
            ShowProblem(message);
        return 3;
    }

    struct stat info;
    if (::stat(JoinPath(settings.dataRoot, "tav.ini").c_str(), &info) != 0)
        err << "tavplay: " << settings.dataRoot << " has no tav.ini; is it the game's data folder?\n";

    WindowHostOptions options;
    if (!FindJapaneseFont(options.font))
    {
        err << "tavplay: " << MissingFontMessage() << "\n";
        if (hooks.messageBoxes)
            ShowProblem(MissingFontMessage());
        return 2;
    }
    options.dataRoot = settings.dataRoot;
    options.configPath = settings.configPath;
    options.saveRoot = settings.saveRoot;
    options.logPath = settings.logPath;
    options.mode = settings.mode;
    options.audio = hooks.audio;
    options.messageBoxes = hooks.messageBoxes;
    options.realTime = hooks.realTime;
    options.onFrame = hooks.onFrame;
    options.onSavedAfterDisplayLoss = [logPath = settings.logPath, after = hooks.onSavedAfterDisplayLoss]
    {
        ArmShutdownWatchdog(0, logPath);
        if (after)
            after();
    };

    // The engine reads its data names from the working folder.
    WorkingFolder restore;
    if (::chdir(settings.dataRoot.c_str()) != 0)
    {
        err << "tavplay: cannot enter the data folder " << settings.dataRoot << ": " << std::strerror(errno) << "\n";
        return 1;
    }

    std::string error;
    std::unique_ptr<WindowHost> host = WindowHost::Create(options, error);
    if (!host && WindowHost::IsDisplayLost())
    {
        // Lost before the game ran: it read and wrote nothing, and there is
        // nothing to keep. The same ending as a loss later on, not a game
        // that could not start.
        ArmShutdownWatchdog(0, settings.logPath);
        err << "tavplay: " << error << "; the game ends without having started\n";
        LogNote(settings.logPath, error);
        return 0;
    }
    if (!host)
    {
        err << "tavplay: " << error << "\n";
        return 1;
    }
    if (hooks.audio && !host->AudioProblem().empty())
        err << "tavplay: playing without sound: " << host->AudioProblem() << "\n";

    std::u16string why;
    tav::ModuleHandle engine = tav::LoadModule(hooks.library, &why);
    if (!engine)
    {
        err << "tavplay: cannot load " << tav::ToUtf8(hooks.library) << ": " << tav::ToUtf8(why) << "\n";
        return 1;
    }
    auto verify = reinterpret_cast<VerifyFunction>(tav::FindSymbol(engine, "Verify"));
    auto run = reinterpret_cast<MainFunction>(tav::FindSymbol(engine, "Main"));
    int answer = 1;
    if (!verify || !run)
        err << "tavplay: " << tav::ToUtf8(hooks.library) << " lacks Verify or Main\n";
    else if (!verify(0))
        err << "tavplay: " << tav::ToUtf8(hooks.library) << " is not the engine this program was built for\n";
    else
        answer = run(host.get());
    const int status = answer == 0 ? 0 : 1;
    const bool displayLost = WindowHost::IsDisplayLost();
    if (displayLost)
        ArmShutdownWatchdog(status, settings.logPath);
    // The engine lets go of the host's services when it is unloaded; only
    // then may the services go.
    tav::FreeModule(engine);
    if (hooks.onEnd)
        hooks.onEnd(*host);
    host.reset();

    if (answer != 0)
        err << "tavplay: the game could not start or ended with an error (" << answer << "); see " << settings.logPath
            << "\n";
    return status;
}

} // namespace GHost
