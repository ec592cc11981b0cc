#pragma once

#include "updater/CopyTree.h"
#include "updater/FileOps.h"
#include "updater/UpdaterUi.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace Updater
{

// The update folder shipped beside the updater.
inline constexpr const char* kUpdateFolderName = "Quirelle";

// Exit status of the program: 0 when the update completed, the copy result 1 to 6 when it failed
// (2, "cancelled by the user", when the dialog was cancelled), 7 when the game is not installed and
// there is no one to ask again, 64 for a wrong command line.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitCancelled = static_cast<int>(CopyResult::Cancelled);
inline constexpr int kExitNotInstalled = 7;
inline constexpr int kExitUsage = 64;

// The installation folder from the "EXECUTE" value: the path as written without its file name ("." for a
// bare name). The value, absolute or relative to the working folder, must name a regular file, and its
// folder (links resolved) must not be the root. Answers false when the game is not installed. The dialog
// takes a relative value from the folder the update folder lies in (it works there while it updates).
bool ResolveGameFolder(const std::string& executePath, std::string& gameFolder);

// The update folder beside the given executable.
std::string UpdateFolderBeside(const std::string& executablePath);

// The confirmation dialog: asks, and on OK runs the update.
class UpdaterDialog
{
public:
    UpdaterDialog(IFileOps& ops, IUpdaterUi& ui, std::string settingsPath, std::string updateFolder);

    // Runs until the dialog closes and answers the exit status. With assumeYes the dialog is confirmed
    // at once and closes after the one attempt.
    int DoModal(bool assumeYes);
    // The OK button: runs the update. Answers true when the dialog closes, with the exit status; a game
    // that is not installed leaves the dialog open for another try.
    bool OnOK(int& status);

private:
    IFileOps& _ops;
    IUpdaterUi& _ui;
    std::string _settingsPath;
    std::string _updateFolder;
};

struct UpdaterOptions
{
    std::string settingsPath;
    bool assumeYes = false;
    bool help = false;
};

// Reads "--settings FILE" (or "--settings=FILE"), "--yes" ("-y") and "--help" ("-h"); the settings
// path falls back on the environment value and then the default. Answers false with an error text.
bool ParseArguments(const std::vector<std::string>& arguments, const char* environmentSettings, UpdaterOptions& options,
    std::string& error);

// The program: reads the command line, runs the dialog on the terminal and answers the exit status.
class UpdaterApp
{
public:
    UpdaterApp(std::istream& input, std::ostream& output, std::ostream& errors);

    // arguments excludes the program name; executablePath is the updater's own file.
    int InitInstance(
        const std::vector<std::string>& arguments, const char* environmentSettings, const std::string& executablePath);

private:
    std::istream& _input;
    std::ostream& _output;
    std::ostream& _errors;
};

} // namespace Updater
