/*
 * Builds the helpers the window tests share. A static object points SDL at its dummy drivers at
 * program start. The Push functions build zeroed SDL events and put them on SDL's queue, where the
 * host's next timer wait finds them. MakeWav builds a RIFF WAVE file in memory. FoldersIn lays out
 * the data, save, config and log paths under a temporary folder, and MakeHost, MakeShippedHost and
 * RunPlayerOn pass those paths on. The last two functions read /proc to find who holds the save
 * folder's lock and which processes are a parent's children.
 */
#include "tests/window/WindowTestKit.h"

#include "host/common/SaveFolderLock.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace WindowTest
{

namespace
{

// Set before any test makes a host.
struct DummyDrivers
{
    // Built while this file's statics are initialised, before main runs any test, so the variables
    // are already set when a host first starts SDL.
    DummyDrivers() { UseDummyDrivers(); }
} dummyDrivers;

void Push(SDL_Event& event)
{
    SDL_PushEvent(&event);
}

// Writes the lowest `bytes` bytes, low byte first; for example, 0x0400 with 2 bytes gives 0x00
// then 0x04.
void PutLittle(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

void UseDummyDrivers()
{
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void PushKey(SDL_Keycode key, bool down, std::uint16_t modifiers)
{
    // Zero-initialising leaves every field not set below at 0.
    SDL_Event event {};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    Push(event);
}

void PushMouseMove(int x, int y)
{
    SDL_Event event {};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
}

void PushMouseButton(std::uint8_t button, bool down, int x, int y)
{
    SDL_Event event {};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    Push(event);
}

void PushWheel(int notches)
{
    SDL_Event event {};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(event);
}

void PushWindowEvent(std::uint8_t what)
{
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    Push(event);
}

std::string MakeWav(int milliseconds)
{
    constexpr std::uint32_t kRate = 22050;
    // For example, 5000 ms gives 22050 × 5000 / 1000 = 110250 samples.
    std::uint32_t samples = kRate * static_cast<std::uint32_t>(milliseconds) / 1000;
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i)
        PutLittle(data, (i / 25) % 2 ? 0x0400u : 0xFC00u, 2);
    std::string wav = "RIFF";
    // 36 counts the "WAVE" tag (4), the fmt chunk header (8), its 16 bytes of format and the data
    // chunk header (8).
    PutLittle(wav, 36 + static_cast<std::uint32_t>(data.size()), 4);
    wav += "WAVEfmt ";
    PutLittle(wav, 16, 4);
    PutLittle(wav, 1, 2); // PCM
    PutLittle(wav, 1, 2); // mono
    PutLittle(wav, kRate, 4);
    // Byte rate is the rate times 2 bytes per mono 16-bit sample; block align is 2 and bits per
    // sample is 16.
    PutLittle(wav, kRate * 2, 4);
    PutLittle(wav, 2, 2);
    PutLittle(wav, 16, 2);
    wav += "data";
    PutLittle(wav, static_cast<std::uint32_t>(data.size()), 4);
    return wav + data;
}

HostFolders FoldersIn(const TempFolder& folder)
{
    HostFolders folders;
    folders.data = folder / "data";
    folders.save = folder / "save";
    folders.config = folder / "config/tav.ini";
    folders.log = folder / "state/tav.log";
    // Only the data folder is created; the save, config and log paths are left for the host to
    // make.
    std::filesystem::create_directories(folders.data);
    return folders;
}

PlayerRun RunPlayerOn(const HostFolders& folders)
{
    GHost::PlayerSettings settings;
    settings.dataRoot = folders.data;
    settings.configPath = folders.config;
    settings.saveRoot = folders.save;
    settings.logPath = folders.log;
    GHost::PlayerHooks hooks;
    hooks.realTime = false;
    hooks.messageBoxes = false;
    PlayerRun run;
    // `opened` becomes true only if RunPlayer calls the frame hook at least once.
    hooks.onFrame = [&run](GHost::WindowHost&) { run.opened = true; };
    std::ostringstream err;
    run.status = GHost::RunPlayer(settings, hooks, err);
    run.err = err.str();
    return run;
}

std::unique_ptr<GHost::WindowHost> MakeHost(const HostFolders& folders, std::string* error, bool realTime)
{
    GHost::WindowHostOptions options;
    options.dataRoot = folders.data;
    options.configPath = folders.config;
    options.saveRoot = folders.save;
    options.logPath = folders.log;
    options.realTime = realTime;
    options.messageBoxes = false;
    std::string reason;
    if (!GHost::FindJapaneseFont(options.font))
        reason = "no Japanese font";
    // Without a Japanese font, Create is never called and the error reports the missing font;
    // otherwise `reason` is whatever Create leaves in it.
    std::unique_ptr<GHost::WindowHost> host = reason.empty() ? GHost::WindowHost::Create(options, reason) : nullptr;
    if (error)
        *error = reason;
    return host;
}

std::unique_ptr<GHost::WindowHost> MakeShippedHost(const TempFolder& folder, std::string* error)
{
    HostFolders folders = FoldersIn(folder);
    // Only the data root moves to the source tree; saves, config and log stay in the temporary
    // folder.
    folders.data = TAV_SOURCE_DIR "/data";
    return MakeHost(folders, error, true);
}

std::vector<pid_t> SaveFolderLockHolders(const std::string& folder)
{
    struct stat info;
    if (::stat((folder + "/" + GHost::kSaveFolderLockFile).c_str(), &info) != 0)
        return {};
    char file[64];
    // Matches the id column of /proc/locks: major and minor as two-digit hex, then the inode in
    // decimal, as in "08:01:1234".
    std::snprintf(file, sizeof file, "%02x:%02x:%llu", ::major(info.st_dev), ::minor(info.st_dev),
        static_cast<unsigned long long>(info.st_ino));
    // "1: POSIX  ADVISORY  WRITE 4242 08:01:1234 0 EOF"; a lock others
    // wait for is listed again after "->", with the waiter.
    std::vector<pid_t> holders;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
    {
        std::istringstream words(line);
        std::string number, kind, advisory, access, id;
        long pid = 0;
        // A waiter's line has "->" as its second word, so the check skips it and only the holders
        // are kept.
        if (words >> number >> kind >> advisory >> access >> pid >> id && kind != "->" && id == file)
            holders.push_back(static_cast<pid_t>(pid));
    }
    return holders;
}

std::vector<pid_t> ChildrenOf(pid_t parent)
{
    std::vector<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc"))
    {
        const std::string name = entry.path().filename().string();
        // Skips entries such as "self" that are not process numbers.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // A process may end while it is read: its file then reads as none.
        std::ifstream stat(entry.path() / "stat");
        std::string text;
        std::getline(stat, text);
        // "pid (name) state ppid ...": the name may hold spaces and brackets.
        const std::size_t close = text.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream rest(text.substr(close + 1));
        std::string state;
        long ppid = 0;
        if (rest >> state >> ppid && ppid == parent)
            children.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return children;
}

} // namespace WindowTest
