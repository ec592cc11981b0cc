/*
 * Runs the update installer. UpdaterApp parses the command line, then builds an UpdaterDialog over
 * the POSIX file operations and the terminal UI, with the update folder found beside the updater.
 * On OK the dialog reads the "EXECUTE" value, resolves the game folder and copies the update
 * folder over it with CopyTree. For a relative value, the working folder is moved to the update
 * folder's parent for one attempt.
 */
#include "updater/Updater.h"

#include "updater/Settings.h"
#include "updater/UpdaterTexts.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Updater
{

namespace
{

constexpr const char* kUsageText = "使い方: updater [--settings ファイル] [--yes]\n"
                                   "  --settings ファイル  インストール情報の設定ファイル（既定は環境変数 "
                                   "QUIRELLE_SETTINGS、なければ /etc/vorhalt/quirelle.conf）\n"
                                   "  --yes, -y            確認せずに更新します\n"
                                   "  --help, -h           この説明を表示します\n"
                                   "確認には OK（Enter）または キャンセル を入力してください。";

// FolderOf gives the part before the last slash: "/opt/q/tav" gives "/opt/q", "/tav" gives "/",
// and a name without a slash gives empty.
std::string FolderOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// While it lives, the working folder is the one the update lies in, so that
// a relative "EXECUTE" value names the game as seen from the update (as
// when the updater is started from its own folder), never whatever the
// folder the updater happened to be started from holds under that name.
class UpdateWorkingFolder
{
public:
    // The current folder is opened before moving, so the destructor can return to it by
    // descriptor. Entered stays false, and the working folder is unchanged, when no folder is
    // given, the open fails or chdir fails.
    explicit UpdateWorkingFolder(const std::string& folder)
        : _previous(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        _entered = !folder.empty() && _previous >= 0 && ::chdir(folder.c_str()) == 0;
    }
    ~UpdateWorkingFolder()
    {
        if (_entered && ::fchdir(_previous) != 0)
            _entered = false;
        if (_previous >= 0)
            ::close(_previous);
    }
    UpdateWorkingFolder(const UpdateWorkingFolder&) = delete;
    UpdateWorkingFolder& operator=(const UpdateWorkingFolder&) = delete;

    bool Entered() const { return _entered; }

private:
    int _previous;
    bool _entered = false;
};

} // namespace

bool ResolveGameFolder(const std::string& executePath, std::string& gameFolder)
{
    gameFolder.clear();
    if (executePath.empty())
        return false;
    struct stat info
    {
    };
    if (stat(executePath.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // A bare file name lies in the working folder.
    std::string folder = FolderOf(executePath);
    if (folder.empty())
        folder.assign(1, '.'); // not = ".": GCC 12 warns falsely (-Wrestrict) there
    // Resolving links refuses a folder that reaches the root only through links or "..", such as
    // "/opt/..". The game folder keeps the path as written, not the resolved one.
    char* resolved = realpath(folder.c_str(), nullptr);
    if (!resolved)
        return false;
    const bool isRoot = std::string(resolved) == "/";
    free(resolved);
    if (isRoot)
        return false;
    gameFolder = folder;
    return true;
}

std::string UpdateFolderBeside(const std::string& executablePath)
{
    const std::string folder = FolderOf(executablePath);
    if (folder.empty())
        return {};
    // The root case avoids a double slash, so "/updater" gives "/Quirelle". An executable path
    // without a slash, including an empty one, gives no update folder.
    return folder == "/" ? std::string("/") + kUpdateFolderName : folder + "/" + kUpdateFolderName;
}

UpdaterDialog::UpdaterDialog(IFileOps& ops, IUpdaterUi& ui, std::string settingsPath, std::string updateFolder)
    : _ops(ops)
    , _ui(ui)
    , _settingsPath(std::move(settingsPath))
    , _updateFolder(std::move(updateFolder))
{
}

int UpdaterDialog::DoModal(bool assumeYes)
{
    // With assumeYes there is no one to ask again, so the single attempt's status is returned even
    // when OnOK would leave the dialog open, giving 7 when the game is not installed.
    if (assumeYes)
    {
        int status = kExitNotInstalled;
        OnOK(status);
        return status;
    }
    for (;;)
    {
        if (!_ui.Confirm())
            return kExitCancelled;
        int status = kExitSuccess;
        if (OnOK(status))
            return status;
    }
}

bool UpdaterDialog::OnOK(int& status)
{
    // The value is read on every try, so a game installed meanwhile is found.
    const std::string execute = ReadRegistryString(_settingsPath, kExecuteValue, "");
    // A relative value counts from the update's own folder; without one it
    // is refused.
    const bool relative = !execute.empty() && execute.front() != '/';
    std::string updateFolder = _updateFolder;
    // A relative update folder is made absolute before the working folder moves. For example, from
    // /home/u, "bin/Quirelle" becomes /home/u/bin/Quirelle, the working folder becomes
    // /home/u/bin, and "game/tav" names /home/u/bin/game/tav. If realpath fails, the folder is
    // empty and the game counts as not installed.
    if (relative && !updateFolder.empty() && updateFolder.front() != '/')
    {
        char* absolute = realpath(updateFolder.c_str(), nullptr);
        updateFolder = absolute ? absolute : "";
        free(absolute);
    }
    UpdateWorkingFolder working(relative ? FolderOf(updateFolder) : std::string());
    std::string gameFolder;
    // A relative value with no usable update folder is refused here, so it is never resolved
    // against the folder the updater was started from.
    if ((relative && !working.Entered()) || !ResolveGameFolder(execute, gameFolder))
    {
        _ui.ShowMessage(MessageKind::Error, kNotInstalledText);
        status = kExitNotInstalled;
        return false;
    }
    // The copy runs while working is still alive, so a relative game folder such as "game"
    // resolves inside the update's parent folder.
    const CopyResult result = CopyTree(_ops, _ui, relative ? updateFolder : _updateFolder, gameFolder, true);
    if (result != CopyResult::Success)
        ShowCopyError(_ui, result);
    else
        _ui.ShowMessage(MessageKind::Information, kSuccessText);
    // The copy result becomes the exit status as it stands, and the dialog closes whether or not
    // the copy succeeded.
    status = static_cast<int>(result);
    return true;
}

bool ParseArguments(const std::vector<std::string>& arguments, const char* environmentSettings, UpdaterOptions& options,
    std::string& error)
{
    options = {};
    error.clear();
    const std::string settingsOption = "--settings";
    bool haveSettings = false;
    std::string settings;
    // Options may come in any order. A repeated --settings keeps the last file, and --help does
    // not stop the scan, so an unknown option after it still fails.
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        if (argument == "--yes" || argument == "-y")
            options.assumeYes = true;
        else if (argument == "--help" || argument == "-h")
            options.help = true;
        else if (argument == settingsOption || argument.rfind(settingsOption + "=", 0) == 0)
        {
            if (argument == settingsOption)
            {
                if (i + 1 >= arguments.size())
                {
                    error = "--settings にファイルが指定されていません";
                    return false;
                }
                // The next argument is taken as the file whatever it looks like, so "--settings
                // --yes" names a file called "--yes".
                settings = arguments[++i];
            }
            else
                settings = argument.substr(settingsOption.size() + 1);
            if (settings.empty())
            {
                error = "--settings にファイルが指定されていません";
                return false;
            }
            haveSettings = true;
        }
        else
        {
            error = "不明なオプションです: " + argument;
            return false;
        }
    }
    options.settingsPath = SettingsPath(haveSettings ? settings.c_str() : nullptr, environmentSettings);
    return true;
}

UpdaterApp::UpdaterApp(std::istream& input, std::ostream& output, std::ostream& errors)
    : _input(input)
    , _output(output)
    , _errors(errors)
{
}

int UpdaterApp::InitInstance(
    const std::vector<std::string>& arguments, const char* environmentSettings, const std::string& executablePath)
{
    UpdaterOptions options;
    std::string error;
    if (!ParseArguments(arguments, environmentSettings, options, error))
    {
        _errors << error << '\n' << kUsageText << '\n';
        return kExitUsage;
    }
    // Help wins over --yes: the usage is printed and nothing is updated.
    if (options.help)
    {
        _output << kUsageText << '\n';
        return kExitSuccess;
    }
    PosixFileOps ops;
    TerminalUi ui(_input, _output, _errors);
    UpdaterDialog dialog(ops, ui, options.settingsPath, UpdateFolderBeside(executablePath));
    return dialog.DoModal(options.assumeYes);
}

} // namespace Updater
