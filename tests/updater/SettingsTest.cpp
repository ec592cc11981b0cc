/*
 * Tests the reading of one value from a sectioned settings file, the byte counting that limits its
 * length, the choice of settings path, and how the updater dialog behaves when the value does not
 * name a usable program. The table-driven cases write a file into a TemporaryFolder and compare
 * the answer of Updater::ReadRegistryString with the expected text. The dialog tests use
 * UpdaterFixture with a scripted RecordingUi. They check which messages are shown, how many
 * questions are asked, the exit status, and that the game folder is left unchanged.
 */
#include "updater/Settings.h"

#include "UpdaterTestSupport.h"
#include "updater/UpdaterTexts.h"

#include <dirent.h>

namespace UpdaterTest
{
namespace
{

// Key line put in front of most cases so the value falls under the key that is searched;
// ValueUnderOtherKey differs only in the last name of the key.
const std::string kSection = "[Software\\Vorhalt\\Quirelle]\n";

// One row of the parameterized test: the file contents to write and the answer expected when
// asking for EXECUTE.
struct SettingsCase
{
    const char* name;
    std::string contents;
    std::string expected; // "<default>" when the default is answered
};

// Lets gtest print a row by its name in failure output instead of dumping the long contents.
std::ostream& operator<<(std::ostream& out, const SettingsCase& row)
{
    return out << row.name;
}

class ReadRegistryStringTest : public ::testing::TestWithParam<SettingsCase>
{
};

// Every row gets a fresh file, and "<default>" is passed as the default, so an answer equal to it
// means the value was absent or rejected.
TEST_P(ReadRegistryStringTest, AnswersTheValueOrTheDefault)
{
    TemporaryFolder folder;
    const fs::path path = folder.Path() / "quirelle.conf";
    WriteFile(path, GetParam().contents);
    EXPECT_EQ(Updater::ReadRegistryString(path.string(), "EXECUTE", "<default>"), GetParam().expected);
}

// Builds the long values for the length limit cases; a count of 0 gives an empty string.
std::string Repeat(const std::string& text, size_t count)
{
    std::string result;
    for (size_t i = 0; i < count; ++i)
        result += text;
    return result;
}

// clang-format off
    // name, file contents, answer
    const SettingsCase kSettingsCases[] = {
        { "Plain", kSection + "EXECUTE=/opt/game/tav\n", "/opt/game/tav" },
        { "NamesIgnoreCase", "[software\\VORHALT\\quirelle]\nexecute = /opt/game/tav\n", "/opt/game/tav" },
        { "BomCrlfCommentsAndSpaces",
          "\xEF\xBB\xBF# installed by the setup\r\n" + kSection + "; the game\r\n  EXECUTE  =  /opt/ゲーム/tav  \r\n",
          "/opt/ゲーム/tav" },
        { "LaterLineHolds", kSection + "EXECUTE=/old/tav\nEXECUTE=/new/tav\n", "/new/tav" },
        { "OtherValuesIgnored", kSection + "VERSION=1.0\nEXECUTE=/opt/game/tav\nPATH=/x\n", "/opt/game/tav" },
        { "ValueOutsideTheKey", "EXECUTE=/opt/game/tav\n" + kSection, "<default>" },
        { "ValueUnderOtherKey", "[Software\\Vorhalt\\Other]\nEXECUTE=/opt/game/tav\n", "<default>" },
        { "ValueMissing", kSection + "VERSION=1.0\n", "<default>" },
        { "EmptyFile", "", "<default>" },
        { "NotUtf8", kSection + "EXECUTE=/opt/\xFF/tav\n", "<default>" },
        // 260 bytes of the Japanese code page, the terminator included.
        { "Fits259Bytes", kSection + "EXECUTE=/" + Repeat("a", 258) + "\n", "/" + Repeat("a", 258) },
        { "Over259Bytes", kSection + "EXECUTE=/" + Repeat("a", 259) + "\n", "<default>" },
        { "KanaTakesTwoBytes", kSection + "EXECUTE=/" + Repeat("ア", 129) + "\n", "/" + Repeat("ア", 129) },
        { "KanaOver259Bytes", kSection + "EXECUTE=/" + Repeat("ア", 129) + "a\n", "<default>" },
        { "HalfWidthKanaTakesOneByte", kSection + "EXECUTE=/" + Repeat("ｱ", 258) + "\n", "/" + Repeat("ｱ", 258) },
    };
// clang-format on

INSTANTIATE_TEST_SUITE_P(Updater, ReadRegistryStringTest, ::testing::ValuesIn(kSettingsCases),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

// The three paths are a name that does not exist, a folder, and a file too large; the large file
// holds a correct value, so only its size makes the default come back.
TEST(ReadRegistryStringFileTest, MissingOrUnusableFileAnswersTheDefault)
{
    TemporaryFolder folder;
    EXPECT_EQ(Updater::ReadRegistryString((folder.Path() / "none.conf").string(), "EXECUTE", "d"), "d");
    EXPECT_EQ(Updater::ReadRegistryString(folder.Path().string(), "EXECUTE", "d"), "d");
    const fs::path big = folder.Path() / "big.conf";
    // The file's size is kMaxSettingsSize plus the key line and the EXECUTE line, so it is over
    // the limit by exactly those bytes.
    WriteFile(big, kSection + "EXECUTE=/opt/game/tav\n" + std::string(Updater::kMaxSettingsSize, '#'));
    EXPECT_EQ(Updater::ReadRegistryString(big.string(), "EXECUTE", "d"), "d");
}

// The rows show what the counts are: ASCII takes 1 byte, "é" and full-width katakana take 2, and
// half-width katakana take 1. Cut-short, overlong and surrogate sequences, and an embedded NUL,
// are refused with length 0.
TEST(Cp932LengthTest, CountsBytesOfTheCodePageAndRefusesBadText)
{
    struct Row
    {
        std::string text;
        bool valid;
        size_t length;
    };
    // clang-format off
        const Row rows[] = {
            { "abc", true, 3 },
            { "クワイエル", true, 10 },
            { "ｸﾜｲｴﾙ", true, 5 },
            { "é", true, 2 },
            { "\xC3", false, 0 },             // cut short
            { "\xC0\xAF", false, 0 },         // overlong "/"
            { "\xED\xA0\x80", false, 0 },     // surrogate
            { std::string("a\0b", 3), false, 0 },
        };
    // clang-format on
    for (const Row& row : rows)
    {
        // The flag starts opposite to the expected result, so the check only passes if Cp932Length
        // itself sets it, in both directions.
        bool valid = !row.valid;
        EXPECT_EQ(Updater::Cp932Length(row.text, valid), row.length) << row.text;
        EXPECT_EQ(valid, row.valid) << row.text;
    }
}

// Precedence: an option wins, then the environment value unless it is null or empty, then the
// built-in default; the default must lie under /etc/.
TEST(SettingsPathTest, OptionThenEnvironmentThenDefault)
{
    EXPECT_EQ(Updater::SettingsPath("/opt.conf", "/env.conf"), "/opt.conf");
    EXPECT_EQ(Updater::SettingsPath(nullptr, "/env.conf"), "/env.conf");
    EXPECT_EQ(Updater::SettingsPath(nullptr, ""), Updater::kDefaultSettingsPath);
    EXPECT_EQ(Updater::SettingsPath(nullptr, nullptr), Updater::kDefaultSettingsPath);
    // rfind with position 0 only matches at the start, so this is a prefix test.
    EXPECT_EQ(std::string(Updater::kDefaultSettingsPath).rfind("/etc/", 0), 0u);
}

// A regular file directly in the root folder, or empty when there is none.
std::string FileInRoot()
{
    // Finds a real regular file in "/" for the two root rows; an empty answer means those rows are
    // not added.
    std::string found;
    if (DIR* root = opendir("/"))
    {
        while (const dirent* entry = readdir(root))
        {
            // The error_code overloads below make entries that cannot be examined count as not
            // regular instead of throwing.
            const fs::path path = fs::path("/") / entry->d_name;
            std::error_code error;
            // is_regular_file follows links, so symlinks are skipped first to make sure the chosen
            // entry is itself a regular file.
            if (!fs::is_symlink(path, error) && fs::is_regular_file(path, error))
            {
                found = path.string();
                break;
            }
        }
        closedir(root);
    }
    return found;
}

using NotInstalledTest = UpdaterFixture;

// Interactive runs answer OK, get the not-installed error, are asked again, and Cancel (two
// questions, kExitCancelled). Script runs (DoModal(true)) ask nothing and end with
// kExitNotInstalled.
TEST_F(NotInstalledTest, UnusableExecuteValuesShowTheNotInstalledMessageAndCopyNothing)
{
    WriteFile(_update / "new.txt", "new");
    // A link to "/" inside the test folder; joining it with a root file's absolute path reaches
    // the same file through the link.
    fs::create_directory_symlink("/", _root.Path() / "root-link");
    const std::string rootFile = FileInRoot();
    struct Row
    {
        const char* name;
        std::string settings;
    };
    const std::string game = (_game / "tav").string();
    std::vector<Row> rows = {
        { "no settings file", "" },
        { "no value", kSection },
        { "empty value", kSection + "EXECUTE=\n" },
        { "relative path to no file", kSection + "EXECUTE=no/such/tav\n" },
        { "missing file", kSection + "EXECUTE=" + (_game / "gone").string() + "\n" },
        { "a folder", kSection + "EXECUTE=" + _game.string() + "\n" },
        { "the root folder", kSection + "EXECUTE=/\n" },
    };
    if (!rootFile.empty())
    {
        rows.push_back({ "a file in the root", kSection + "EXECUTE=" + rootFile + "\n" });
        rows.push_back({ "a file in the root through a link",
            kSection + "EXECUTE=" + (_root.Path() / "root-link").string() + rootFile + "\n" });
    }
    for (const Row& row : rows)
    {
        // An empty settings string stands for the "no settings file" row, so the file is deleted
        // rather than written empty.
        if (row.settings.empty())
            fs::remove(_settings);
        else
            WriteSettings(row.settings);
        // Asked again after the message; the second answer is Cancel.
        _ui = RecordingUi();
        _ui.answers = { true, false };
        Updater::UpdaterDialog dialog(_ops, _ui, _settings.string(), _update.string());
        EXPECT_EQ(dialog.DoModal(false), Updater::kExitCancelled) << row.name;
        EXPECT_EQ(_ui.questions, 2) << row.name;
        EXPECT_EQ(_ui.messages, std::vector<std::string>({ std::string("error: ") + Updater::kNotInstalledText }))
            << row.name;

        // A fresh RecordingUi has no answers, so any question would be Cancel; a count of 0 shows
        // script mode never asks.
        _ui = RecordingUi();
        Updater::UpdaterDialog script(_ops, _ui, _settings.string(), _update.string());
        EXPECT_EQ(script.DoModal(true), Updater::kExitNotInstalled) << row.name;
        EXPECT_EQ(_ui.questions, 0) << row.name;
    }
    fs::remove(_settings);
    // The game folder must still hold only the original program, so new.txt was never copied by
    // any row.
    EXPECT_EQ(Snapshot(_game), (std::map<std::string, std::string> { { "tav", "file:game program" } }));
}

// Cancel at the first question ends with kExitCancelled and shows no message at all.
TEST_F(NotInstalledTest, DecliningThePromptCopiesNothing)
{
    WriteFile(_update / "new.txt", "new");
    _ui.answers = { false };
    Updater::UpdaterDialog dialog(_ops, _ui, _settings.string(), _update.string());
    EXPECT_EQ(dialog.DoModal(false), Updater::kExitCancelled);
    EXPECT_TRUE(_ui.messages.empty());
    EXPECT_EQ(Snapshot(_game), (std::map<std::string, std::string> { { "tav", "file:game program" } }));
}

// The hook writes a usable value while the second question is showing (question 1). The second OK
// then finds the game, copies new.txt and exits with 0, after one not-installed error and one
// success message.
TEST_F(NotInstalledTest, DialogStaysOpenAndFindsAGameInstalledMeanwhile)
{
    WriteFile(_update / "new.txt", "new");
    const std::string valid = kSection + "EXECUTE=" + (_game / "tav").string() + "\n";
    WriteSettings(kSection);
    _ui.answers = { true, true };
    _ui.onConfirm = [&](int question)
    {
        if (question == 1)
            WriteSettings(valid);
    };
    Updater::UpdaterDialog dialog(_ops, _ui, _settings.string(), _update.string());
    EXPECT_EQ(dialog.DoModal(false), 0);
    EXPECT_EQ(_ui.messages,
        std::vector<std::string>(
            { std::string("error: ") + Updater::kNotInstalledText, std::string("info: ") + Updater::kSuccessText }));
    EXPECT_EQ(ReadFile(_game / "new.txt"), "new");
}

} // namespace
} // namespace UpdaterTest
