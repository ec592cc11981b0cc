/*
 * Tests the terminal front end of the updater. This covers how TerminalUi maps typed answers to OK
 * or Cancel and where it writes messages, how ParseArguments combines options with the environment
 * variable, and where the update folder is expected. The last test forks the built updater program
 * with a chosen working folder, environment value and /dev/null as input. It captures the output
 * and error streams in files and compares them and the exit status with each row.
 */
#include "UpdaterTestSupport.h"
#include "updater/Settings.h"
#include "updater/Updater.h"
#include "updater/UpdaterTexts.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace UpdaterTest
{
namespace
{

// Confirm writes the dialog text and a line break, then the prompt once for each attempt. "OK",
// "y" and an empty line count as OK, and the cancel words and "n" count as Cancel, with case,
// spaces and CR ignored. An unknown answer prompts again, and input that ends without an answer
// counts as Cancel. For "maybe\n", the second prompt meets the end of input, so it takes 2
// prompts.
TEST(TerminalUiTest, PromptAnswersMapToOkAndCancel)
{
    struct Row
    {
        std::string input;
        bool ok;
        int prompts;
    };
    // clang-format off
        const Row rows[] = {
            { "\n", true, 1 },              // Enter presses the default button
            { "OK\n", true, 1 },
            { "  ok \r\n", true, 1 },
            { "y\n", true, 1 },
            { "キャンセル\n", false, 1 },
            { "ｷｬﾝｾﾙ\n", false, 1 },
            { "Cancel\n", false, 1 },
            { "n\n", false, 1 },
            { "", false, 1 },               // input closed: the dialog was closed
            { "maybe\nwhat\nc\n", false, 3 },
            { "maybe\n", false, 2 },
        };
    // clang-format on
    const std::string dialog = std::string(Updater::kDialogText) + "\n";
    const std::string prompt = "OK / キャンセル: ";
    for (const Row& row : rows)
    {
        std::istringstream input(row.input);
        std::ostringstream output;
        std::ostringstream errors;
        Updater::TerminalUi ui(input, output, errors);
        EXPECT_EQ(ui.Confirm(), row.ok) << row.input;
        std::string expected = dialog;
        for (int i = 0; i < row.prompts; ++i)
            expected += prompt;
        // A line break follows the last prompt only when reading hit the end with nothing read.
        // This covers "" and "maybe\n"; "maybe\nwhat\nc\n" ends on a real answer and gets none.
        if (input.eof() && input.fail())
            expected += "\n";
        EXPECT_EQ(output.str(), expected) << row.input;
        EXPECT_EQ(errors.str(), "") << row.input;
    }
}

// Information goes to the output stream; Warning and Error go to the error stream; each message
// ends with a line break.
TEST(TerminalUiTest, InformationGoesToTheOutputAndProblemsToTheErrorStream)
{
    std::istringstream input;
    std::ostringstream output;
    std::ostringstream errors;
    Updater::TerminalUi ui(input, output, errors);
    ui.ShowMessage(Updater::MessageKind::Information, Updater::kSuccessText);
    ui.ShowMessage(Updater::MessageKind::Warning, "w");
    ui.ShowMessage(Updater::MessageKind::Error, Updater::kNotInstalledText);
    EXPECT_EQ(output.str(), std::string(Updater::kSuccessText) + "\n");
    EXPECT_EQ(errors.str(), "w\n" + std::string(Updater::kNotInstalledText) + "\n");
}

// An explicit --settings beats the environment value. --settings with no value, or with an empty
// value after "=", is refused, as are unknown options and bare words. An error text is set exactly
// when parsing fails.
TEST(ParseArgumentsTest, OptionsAndTheSettingsFallback)
{
    struct Row
    {
        std::vector<std::string> arguments;
        const char* environment;
        bool ok;
        std::string settings;
        bool yes;
        bool help;
    };
    const std::string fallback = Updater::kDefaultSettingsPath;
    // clang-format off
        const Row rows[] = {
            { {}, nullptr, true, fallback, false, false },
            { {}, "/env.conf", true, "/env.conf", false, false },
            { { "--settings", "/a.conf" }, "/env.conf", true, "/a.conf", false, false },
            { { "--settings=/b.conf", "--yes" }, nullptr, true, "/b.conf", true, false },
            { { "-y", "-h" }, nullptr, true, fallback, true, true },
            { { "--settings" }, nullptr, false, "", false, false },
            { { "--settings=" }, nullptr, false, "", false, false },
            { { "--force" }, nullptr, false, "", false, false },
            { { "Quirelle" }, nullptr, false, "", false, false },
        };
    // clang-format on
    for (const Row& row : rows)
    {
        Updater::UpdaterOptions options;
        std::string error;
        // Prints the argument list so a failing row is named in the output.
        const std::string name = ::testing::PrintToString(row.arguments);
        ASSERT_EQ(Updater::ParseArguments(row.arguments, row.environment, options, error), row.ok) << name;
        EXPECT_EQ(error.empty(), row.ok) << name;
        if (!row.ok)
            continue;
        EXPECT_EQ(options.settingsPath, row.settings) << name;
        EXPECT_EQ(options.assumeYes, row.yes) << name;
        EXPECT_EQ(options.help, row.help) << name;
    }
}

// The last path component is replaced by "Quirelle"; an empty path gives an empty answer.
TEST(UpdateFolderTest, IsBesideTheExecutable)
{
    EXPECT_EQ(Updater::UpdateFolderBeside("/opt/update/updater"), "/opt/update/Quirelle");
    EXPECT_EQ(Updater::UpdateFolderBeside("/updater"), "/Quirelle");
    EXPECT_EQ(Updater::UpdateFolderBeside(""), "");
}

struct ProgramResult
{
    // Stays -1 unless the child exited normally, so a signal or a failed fork never matches an
    // expected status.
    int status = -1;
    std::string output;
    std::string errors;
};

// Runs a program in a working folder with its own environment value, input from /dev/null.
ProgramResult RunProgram(const fs::path& program, const std::vector<std::string>& arguments,
    const fs::path& workingFolder, const char* settingsVariable, const fs::path& outputFolder)
{
    const fs::path outputPath = outputFolder / "stdout.txt";
    const fs::path errorsPath = outputFolder / "stderr.txt";
    // The child redirects its standard streams, changes folder and sets the variable before execv,
    // so none of this affects the test process.
    pid_t child = fork();
    if (child == 0)
    {
        int input = open("/dev/null", O_RDONLY);
        int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int errors = open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Status 126 marks a setup failure and 127 a failed execv; both differ from every status
        // the test expects.
        if (input < 0 || output < 0 || errors < 0 || dup2(input, 0) < 0 || dup2(output, 1) < 0 || dup2(errors, 2) < 0
            || chdir(workingFolder.c_str()) != 0)
            _exit(126);
        // Null unsets the variable, so a value inherited from the test's own environment cannot
        // change the result.
        if (settingsVariable)
            setenv(Updater::kSettingsVariable, settingsVariable, 1);
        else
            unsetenv(Updater::kSettingsVariable);
        std::vector<char*> argv;
        std::string name = program.string();
        argv.push_back(name.data());
        // execv needs non-const char pointers; the copies and name stay alive until execv replaces
        // the process.
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(name.c_str(), argv.data());
        _exit(127);
    }
    ProgramResult result;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    result.output = ReadFile(outputPath);
    result.errors = ReadFile(errorsPath);
    return result;
}

// The program is copied into ship/, so its update folder is ship/Quirelle. It runs from
// elsewhere/, which holds a decoy Quirelle folder, so the update must be found beside the
// executable and not in the working folder. Rows, in order: a missing --settings path overrides a
// valid environment value (7); a missing environment path (7); no --yes, with input closed, shows
// the dialog and cancels (2); --yes copies and succeeds (0).
TEST(UpdaterProgramTest, FindsItsUpdateFolderAndReportsThroughTheExitStatus)
{
    TemporaryFolder root;
    const fs::path ship = root.Path() / "ship";
    const fs::path program = ship / "updater";
    fs::create_directories(ship);
    fs::copy_file(fs::path(TAV_BIN_DIR) / "updater", program);
    fs::permissions(program, fs::perms(0755));
    WriteFile(ship / "Quirelle" / "data" / "new.dat", "new data");
    WriteFile(root.Path() / "game" / "tav", "game program", fs::perms(0755));
    const fs::path settings = root.Path() / "quirelle.conf";
    WriteFile(settings, "[Software\\Vorhalt\\Quirelle]\nEXECUTE=" + (root.Path() / "game" / "tav").string() + "\n");
    const fs::path elsewhere = root.Path() / "elsewhere";
    WriteFile(elsewhere / "Quirelle" / "decoy.dat", "must not be copied");
    const fs::path missing = root.Path() / "missing.conf";

    const std::string success = std::string(Updater::kSuccessText) + "\n";
    const std::string notInstalled = std::string(Updater::kNotInstalledText) + "\n";
    // The trailing line break comes from TerminalUi reaching the end of /dev/null after the
    // prompt.
    const std::string dialog = std::string(Updater::kDialogText) + "\nOK / キャンセル: \n";
    struct Row
    {
        std::vector<std::string> arguments;
        const char* environment;
        int status;
        std::string output;
        std::string errors;
    };
    // clang-format off
        const Row rows[] = {
            { { "--yes", "--settings", missing.string() }, settings.c_str(), 7, "", notInstalled },
            { { "--yes" }, missing.c_str(), 7, "", notInstalled },
            { {}, settings.c_str(), 2, dialog, "" },     // no answer: cancelled, nothing copied
            { { "--yes" }, settings.c_str(), 0, success, "" },
        };
    // clang-format on
    for (const Row& row : rows)
    {
        const std::string name = ::testing::PrintToString(row.arguments);
        // Checked before each row, so the earlier rows are proven to have copied nothing; only the
        // last row copies.
        const bool copiedBefore = fs::exists(root.Path() / "game" / "data" / "new.dat");
        EXPECT_FALSE(copiedBefore) << name;
        ProgramResult result = RunProgram(program, row.arguments, elsewhere, row.environment, root.Path());
        EXPECT_EQ(result.status, row.status) << name;
        EXPECT_EQ(result.output, row.output) << name;
        EXPECT_EQ(result.errors, row.errors) << name;
    }
    EXPECT_EQ(ReadFile(root.Path() / "game" / "data" / "new.dat"), "new data");
    EXPECT_FALSE(fs::exists(root.Path() / "game" / "decoy.dat"));

    // Run without the variable; an unknown option gives kExitUsage and is named in the error
    // output.
    ProgramResult usage = RunProgram(program, { "--bogus" }, elsewhere, nullptr, root.Path());
    EXPECT_EQ(usage.status, Updater::kExitUsage);
    EXPECT_NE(usage.errors.find("--bogus"), std::string::npos);
}

} // namespace
} // namespace UpdaterTest
