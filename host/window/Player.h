// The program a player starts (tavplay): the command line, the player's
// folders, and one run of the game in the window host.
//
//   tavplay [--data DIR] [--config FILE] [--windowed | --fullscreen]
//
//   --data DIR      the game's data folder (default: "data" beside the
//                   program, else "data" in the working folder)
//   --config FILE   the player's settings file (default:
//                   $XDG_CONFIG_HOME/tav/tav.ini, ~/.config/tav/tav.ini)
//   --windowed, --fullscreen   the screen mode for this start (default: as
//                   the player left it)
//
// Saves go to $XDG_DATA_HOME/tav (~/.local/share/tav), the log to
// $XDG_STATE_HOME/tav/tav.log (~/.local/state/tav/tav.log); the folders are
// made at the first start. The engine library libtav.so is loaded from the
// program's folder; the game reads its data names from the data folder,
// which becomes the working folder while the game runs.
#pragma once

#include "host/window/WindowHost.h"

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace GHost
{

struct PlayerSettings
{
    std::string dataRoot;
    std::string configPath;
    std::string saveRoot;
    std::string logPath;
    ScreenMode mode = ScreenMode::Saved;
    bool help = false;
};

// The environment the folders come from (HOME and the XDG variables).
using Environment = std::map<std::string, std::string>;
Environment ProcessEnvironment();

// Reads the command line (without the program name). Relative paths are
// taken from the working folder; a missing --data looks beside the program
// first. False with a message for the player when something is wrong.
bool ParseCommandLine(const std::vector<std::string>& args, const Environment& environment,
    const std::string& workingFolder, const std::string& programFolder, PlayerSettings& settings, std::string& error);

const char* UsageText();

// What a test changes about a run.
struct PlayerHooks
{
    std::u16string library = u"libtav.so"; // relative: beside the program
    bool realTime = true;
    bool audio = true;
    bool messageBoxes = true; // false: problems go to err only (no dialog waits for a click)
    std::function<void(WindowHost&)> onFrame;
    // Called with the host after the game returned, before it closes.
    std::function<void(WindowHost&)> onEnd;
    // Called once the game has written its global save after a lost display
    // (the process's end is watched from then on).
    std::function<void()> onSavedAfterDisplayLoss;
};

// Makes the folders, finds the font, opens the window host, loads the
// engine and runs the game. Answers the exit status: 0 after a normal run
// (also one ended by a stop signal or a lost display, a display lost while
// the window host opened included: the game read and wrote nothing then),
// 1 when the game could not start or ended with an error, 2 when the
// Japanese font is missing, 3 when another running game holds the save
// folder or its lock cannot be taken (nothing is read or written then). Every problem is told on err (and, for the
// save folder and the missing font, in a message box, MessageBox.h). After a lost display the process ends
// within kShutdownBound (ShutdownWatchdog.h) of the game's global save, or
// of the game's return, whatever the close does.
int RunPlayer(const PlayerSettings& settings, const PlayerHooks& hooks, std::ostream& err);

} // namespace GHost
