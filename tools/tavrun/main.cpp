// tavrun: runs the game headless. Loads libtav.so from the program's folder,
// checks it with Verify(0) and runs Main on the headless host over a data
// folder, with optional scripted input; prints the debug reports and exits
// with Main's answer.
#include "host/common/SaveFolderLock.h"
#include "host/common/StopSignals.h"
#include "host/headless/HeadlessSystem.h"
#include "platform/Module.h"
#include "platform/Utf16.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// Printed to stdout, with exit status 0, only for --help; every command-line error prints a
// one-line message pointing to --help and exits with 2 instead.
constexpr const char* kUsage = R"(usage: tavrun [options]

Runs the game on the headless host: nothing is shown or heard, the clock
advances one frame per timer wait and never sleeps, saves are written.

options:
  --data DIR      the data folder (default: the working folder)
  --config FILE   the configuration (default: DIR/tav.ini); values the game
                  writes back land in this file
  --saves DIR     where saves are written and read (default: DIR)
  --log FILE      the debug service's log file (default: none)
  --package FILE  a package file the file service serves (repeatable; later
                  packages replace entries of earlier ones)
  --input FILE    per-frame key, mouse and window events (below); the run
                  ends --grace frames after the last event
  --grace N       frames to run after the input is used up (default 120)
  --frames N      stop after N frames (default: 3600 without --input,
                  no limit with it)
  --no-pixels     paint nothing: draws still happen, the screen's picture
                  stays blank (faster; the course is the same)
  --quiet         print only errors and warnings
  --help          this text

The exit status is Main's answer (0 after a normal run), 2 for a bad
command line or input file, 3 when the engine cannot be loaded, 4 when
another running game holds the save folder (nothing is read or written).
SIGHUP, SIGINT, SIGTERM and the other signals that would end the run stop
it as a closed window does: the global save is written on the way out.

Input file: one event a line, "FRAME EVENT [ARGUMENTS]", '#' starts a
comment. FRAME is a frame number (events of frame N take effect after the
N-th timer wait) or +N, N frames after the previous line's frame.
  key down|up|tap KEYS       KEYS: prev, prev2, next, next2, confirm,
                             cancel, skip, backlog, skiptoggle or a hex
                             number, joined with '|'
  mouse move X Y             the pointer in screen pixels (800 x 600)
  mouse down|up|tap BUTTONS  left, right, middle or a hex number
  mouse click BUTTONS        pressed at FRAME, released at FRAME + 1
  wheel N                    wheel movement, > 0 up
  extra BITS                 the mouse's extra bits (hex)
  close                      a close request to the main window
  esc                        the Esc key to the main window
  message MSG [WPARAM [LPARAM]]  any window message
  quit                       the host stops running
"tap" presses and releases within one frame. Example:

  30 mouse move 400 300
  +1 mouse click left        # frames 31 and 32
  +60 key tap confirm
  600 close
)";

// The command line as given: an empty string means the option was absent, and main makes each path
// absolute before the working folder changes.
struct Arguments
{
    std::string data;
    std::string config;
    std::string saves;
    std::string log;
    std::string input;
    // Each --package appends; every other repeated option keeps its last value.
    std::vector<std::string> packages;
    int grace = 120;
    // -1 means --frames was not given; main then picks 3600 without --input or no limit with it.
    int frames = -1;
    bool quiet = false;
    bool pixels = true;
};

// Accepts only a whole decimal number that fits in an int and is not negative: "12x" fails because
// parsing stops at 'x', "-5" fails the sign test, and "" fails in from_chars.
bool ReadCount(const char* text, int& out)
{
    std::string_view view(text);
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), out);
    return error == std::errc() && end == view.data() + view.size() && out >= 0;
}

// Answers false after printing what was wrong.
bool Parse(int argc, char** argv, Arguments& args, bool& help)
{
    // --help answers at once, so options after it are not checked; "tavrun --help --bogus" still
    // prints the usage.
    for (int i = 1; i < argc; ++i)
    {
        std::string_view option(argv[i]);
        if (option == "--help" || option == "-h")
        {
            help = true;
            return true;
        }
        if (option == "--quiet")
        {
            args.quiet = true;
            continue;
        }
        if (option == "--no-pixels")
        {
            args.pixels = false;
            continue;
        }
        static constexpr std::string_view kValued[]
            = { "--data", "--config", "--saves", "--log", "--package", "--input", "--grace", "--frames" };
        bool known = false;
        for (std::string_view name : kValued)
            known = known || option == name;
        if (!known)
        {
            std::fprintf(stderr, "tavrun: unknown option %s (see --help)\n", argv[i]);
            return false;
        }
        // A valued option as the last argument has nothing to consume.
        if (i + 1 >= argc)
        {
            std::fprintf(stderr, "tavrun: %s needs a value (see --help)\n", argv[i]);
            return false;
        }
        // The value is consumed here, so the loop's ++i resumes after it.
        const char* value = argv[++i];
        if (option == "--data")
            args.data = value;
        else if (option == "--config")
            args.config = value;
        else if (option == "--saves")
            args.saves = value;
        else if (option == "--log")
            args.log = value;
        else if (option == "--input")
            args.input = value;
        else if (option == "--package")
            args.packages.push_back(value);
        else if (option == "--grace" && ReadCount(value, args.grace))
            continue;
        else if (option == "--frames" && ReadCount(value, args.frames))
            continue;
        else
        {
            // i was advanced past the option, so argv[i - 1] is the option's name.
            std::fprintf(stderr, "tavrun: bad option %s %s (see --help)\n", argv[i - 1], value);
            return false;
        }
    }
    return true;
}

void PrintReport(const GHost::LogRecord& record, bool quiet)
{
    // Box reports count as important, so --quiet still shows them beside errors and warnings.
    bool important = record.level == GHost::LogLevel::Error || record.level == GHost::LogLevel::Warning
        || record.level == GHost::LogLevel::Box;
    if (quiet && !important)
        return;
    std::string tag = tav::ToUtf8(record.tag);
    std::string text = tav::ToUtf8(record.text);
    // Two lines per report: "[tag] level @at", then the text.
    std::fprintf(stderr, "[%s] %s @%d\n%s\n", tag.c_str(), GHost::ToString(record.level), record.at, text.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    Arguments args;
    bool help = false;
    if (!Parse(argc, argv, args, help))
        return 2;
    if (help)
    {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // From here to the process's end a signal stops the run as a closed
    // window does; a second one on the way out changes nothing.
    GHost::StopSignals::HoldUntilExit();

    // The engine opens data files relative to the working folder, so the
    // run takes place in the data folder; every other path given is made
    // absolute first.
    auto absolute = [](const std::string& path)
    { return path.empty() ? path : std::filesystem::absolute(path).lexically_normal().string(); };
    GHost::HeadlessOptions options;
    // An absent --data becomes the absolute working folder, so the later folder change and the
    // default config path both rest on a fixed path.
    options.dataRoot = absolute(args.data.empty() ? "." : args.data);
    // An empty --saves stays empty because the lambda passes empty paths through; the save lock
    // later falls back to the data folder.
    options.saveRoot = absolute(args.saves);
    options.configPath = args.config.empty() ? options.dataRoot + "/tav.ini" : absolute(args.config);
    options.logPath = absolute(args.log);
    options.pixels = args.pixels;
    for (const std::string& package : args.packages)
        options.packages.push_back(absolute(package));
    // Made absolute now because, once the working folder is the data folder, a relative input path
    // would be looked up there.
    std::string inputPath = absolute(args.input);
    std::error_code failed;
    // The error_code overload reports failure in failed instead of throwing.
    std::filesystem::current_path(options.dataRoot, failed);
    if (failed)
    {
        std::fprintf(stderr, "tavrun: cannot enter the data folder %s\n", options.dataRoot.c_str());
        return 2;
    }

    // The whole file is read in binary mode. An empty file leaves script empty, so Parse is
    // skipped, but StopWhenInputEnds is still set because --input was given.
    std::string script;
    if (!args.input.empty())
    {
        std::FILE* file = std::fopen(inputPath.c_str(), "rb");
        if (!file)
        {
            std::fprintf(stderr, "tavrun: cannot read the input file %s\n", args.input.c_str());
            return 2;
        }
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            script.append(buffer, got);
        std::fclose(file);
    }

    std::u16string error;
    tav::ModuleHandle engine = tav::LoadModule(u"libtav.so", &error);
    if (!engine)
    {
        std::fprintf(stderr, "tavrun: cannot load libtav.so: %s\n", tav::ToUtf8(error).c_str());
        return 3;
    }
    // Both symbols must exist and Verify(0) must answer nonzero; otherwise the module is unloaded
    // and the status is 3.
    auto verify = reinterpret_cast<int (*)(int)>(tav::FindSymbol(engine, "Verify"));
    auto run = reinterpret_cast<int (*)(IGSystem*)>(tav::FindSymbol(engine, "Main"));
    if (!verify || !run || !verify(0))
    {
        std::fprintf(stderr, "tavrun: libtav.so is not the engine this runner was built for\n");
        tav::FreeModule(engine);
        return 3;
    }

    int answer = 1;
    {
        // The host lives in this block so that it is destroyed only after the engine is unloaded
        // at the block's end.
        GHost::HeadlessSystem host(options);
        host.SetRecording(false); // a long run keeps no records; reports are printed
        // quiet is captured by value, so the listener does not depend on args staying alive.
        host.SetLogListener([quiet = args.quiet](const GHost::LogRecord& record) { PrintReport(record, quiet); });
        if (!script.empty())
        {
            std::string reason;
            // A script error exits with 2 before the save lock is taken or Main runs.
            if (!host.Input().Parse(script, &reason))
            {
                std::fprintf(stderr, "tavrun: %s: %s\n", args.input.c_str(), reason.c_str());
                tav::FreeModule(engine);
                return 2;
            }
        }
        // Two games on one save folder would undo each other's global save.
        const std::string saveFolder = options.saveRoot.empty() ? options.dataRoot : options.saveRoot;
        // Any error is only stored in failed and does not stop the run here.
        std::filesystem::create_directories(saveFolder, failed);
        GHost::SaveFolderLock lock;
        // Held means another game has the folder and gets the busy message; any other outcome than
        // Taken gets the lock's own message. Both exit with 4 before Main runs.
        if (const GHost::SaveFolderLock::Outcome locked = lock.Take(saveFolder);
            locked != GHost::SaveFolderLock::Outcome::Taken)
        {
            const std::string message = locked == GHost::SaveFolderLock::Outcome::Held
                ? GHost::SaveFolderBusyMessage(saveFolder)
                : lock.RefusedMessage(saveFolder);
            std::fprintf(stderr, "tavrun: %s\n", message.c_str());
            tav::FreeModule(engine);
            return 4;
        }
        if (!args.input.empty())
            host.StopWhenInputEnds(args.grace);
        // An explicit --frames wins, even 0. Otherwise it is 3600 without --input and -1 (no
        // limit) with it; for example, --input with no --frames gives -1 and StopAtFrame is never
        // called.
        int frames = args.frames >= 0 ? args.frames : (args.input.empty() ? 3600 : -1);
        if (frames >= 0)
            host.StopAtFrame(frames);
        // The check runs after every frame; the IsRunning guard clears running once, and later
        // frames with the signal still caught change nothing.
        host.SetFrameEnd(
            [&host](int)
            {
                if (GHost::StopSignals::Caught() && host.IsRunning())
                    host.SetRunning(false);
            });

        // Main drives the whole run through the host, returning when the host stops running:
        // closed, quit, input ended, frame limit or signal.
        answer = run(&host);
        // The engine keeps the host's services until it is unloaded, so it
        // goes before the host.
        tav::FreeModule(engine);
        // Caught answers the signal's number, or 0 when none arrived.
        if (int signal = GHost::StopSignals::Caught())
            std::fprintf(stderr, "tavrun: stopped by signal %d\n", signal);
        // Frame is read here while the host still exists, just before the block ends.
        std::fprintf(stderr, "tavrun: Main answered %d after %d frames\n", answer, host.Frame());
    }
    // Main's answer becomes the exit status unchanged.
    return answer;
}
