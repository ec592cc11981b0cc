// The way out after a lost display always ends. Once the display is known
// lost and the game's global save is written, or the game has returned
// after a lost display, nothing is left for the process to do but close
// down; a call into SDL or Xlib on the dead connection (or a library
// waiting on it) could still block that for good, and a game left running
// keeps the save folder's lock, so the player could not start it again.
// The watchdog then ends the process (_exit) after a bounded wait, with a
// note on stderr and in the log (both written unbuffered). The save folder's
// lock goes with the process.
#pragma once

#include <chrono>
#include <string>

namespace GHost
{

// How long the orderly close may take after the watch starts.
inline constexpr std::chrono::seconds kShutdownBound { 5 };

// Starts the watch once per process: the process ends with the status
// unless it has ended by itself within the bound. A later call changes only
// the status it ends with. The log path may be empty (no log).
void ArmShutdownWatchdog(int status, const std::string& logPath, std::chrono::milliseconds bound = kShutdownBound);

} // namespace GHost
