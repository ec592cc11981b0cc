// Shared pieces of the window host's tests: SDL's dummy drivers, a folder
// of the test's own, events pushed as the window system would send them,
// and a host made on a small data folder.
#pragma once

#include "host/text/FontLookup.h"
#include "host/window/Player.h"
#include "host/window/WindowHost.h"
#include "tests/host/TempFolder.h"

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace WindowTest
{

// Points SDL at its dummy video and audio drivers (no display, no sound
// card, nothing left behind at exit) for every test of this program.
void UseDummyDrivers();

void PushKey(SDL_Keycode key, bool down, std::uint16_t modifiers = 0);
void PushMouseMove(int x, int y);
void PushMouseButton(std::uint8_t button, bool down, int x, int y);
void PushWheel(int notches);
void PushWindowEvent(std::uint8_t what);

// A mono 16-bit WAV file of the given length (a quiet tone).
std::string MakeWav(int milliseconds);

// The host on data under folder/data, saves under folder/save, the
// player's settings in folder/config/tav.ini.
struct HostFolders
{
    std::string data;
    std::string save;
    std::string config;
    std::string log;
};
HostFolders FoldersIn(const TempFolder& folder);

// One run of the player's program on the folders, not in real time and with
// no message box: its exit status, what it told on err, and whether the
// window host opened.
struct PlayerRun
{
    int status = -1;
    std::string err;
    bool opened = false;
};
PlayerRun RunPlayerOn(const HostFolders& folders);
// Not in real time unless asked: every draw goes into the picture at once.
std::unique_ptr<GHost::WindowHost> MakeHost(
    const HostFolders& folders, std::string* error = nullptr, bool realTime = false);
// A host in real time on the shipped data folder (read only: the host
// writes under the folder given), as the game runs: frames are composed.
std::unique_ptr<GHost::WindowHost> MakeShippedHost(const TempFolder& folder, std::string* error = nullptr);

// The processes the system's table of locks names as holding a lock on the
// save folder's lock file, of any kind (a record lock names its process, a
// flock lock the process that took it, an open-file lock -1); empty when
// none, or when the file is not there.
std::vector<pid_t> SaveFolderLockHolders(const std::string& folder);
// The processes whose parent is the process.
std::vector<pid_t> ChildrenOf(pid_t parent);

} // namespace WindowTest
