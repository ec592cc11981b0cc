// The whole trial, headless, through Main: the title, a new game with the
// opening's questions, "next turn" at every top menu until the trial ends,
// a save through the save screen on the way, the ending, the title, a load
// of that save and the turns from there again, the title (and, when the
// replay asks, a second new game that must match the first), leave. One
// digest line per turn is compared with a replay file; every file
// tests/data/wholegame*.replay is one case (its name after "wholegame" names
// the case). The main replay's events are also tavrun's whole-trial input,
// tools/tavrun/wholegame.input, compared whole. With TAV_REPLAY_UPDATE=1
// the expected lines (and that input) are rewritten instead and the case
// fails, naming the files (review the diff); TAV_REPLAY_VERBOSE=1
// prints every answer given and every distinct warning. Each case prints how
// many registered scenes it played, and the run how many distinct ones all
// its cases played together; TAV_REPLAY_SCENES=<file> lists them there.
// TAV_REPLAY_FOLDER=<folder> plays the replay files of another folder.
//
// A replay that says "split" is played as two cases, each a game's worth:
// <case>FirstGame plays the title, the new game and its saves and leaves,
// leaving those saves and the course so far (Driver::Course) in the build
// folder; <case>AfterFirstGame starts from them at the title and plays the
// rest, the reloaded games, the "again" game (whose process has played a
// game before it, as in one run) and the collection. CTest runs the first
// before the second (a fixture); run by hand, the second fails without the
// first's files.
#include "host/headless/HeadlessSystem.h"
#include "platform/Module.h"
#include "platform/Utf16.h"
#include "tests/wholegame/DrivenHost.h"
#include "tests/wholegame/Driver.h"
#include "tests/wholegame/GameObjects.h"
#include "tests/wholegame/Replay.h"
#include "tests/wholegame/TavrunInput.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;
using namespace WholeGame;

// A cap on the whole run's frames; a normal run stays far below it.
constexpr int kFrameCap = 60000;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool UpdateRequested()
{
    const char* value = std::getenv("TAV_REPLAY_UPDATE");
    return value && std::string(value) == "1";
}

std::vector<int> NumbersOf(const char16_t* text)
{
    std::vector<int> numbers;
    std::istringstream in(text ? tav::ToUtf8(text) : std::string());
    std::string cell;
    while (std::getline(in, cell, ','))
        numbers.push_back(std::atoi(cell.c_str()));
    return numbers;
}

// How much of its course a case plays.
enum class Stage
{
    Whole,
    FirstGame, // a split course's first game
    AfterFirstGame, // the rest of a split course, from the first game's saves
};

struct Course
{
    std::string file;
    Stage stage = Stage::Whole;
};

void PrintTo(const Course& course, std::ostream* out)
{
    *out << course.file;
}

// The replay files, in name order: the project's, or those of the folder
// TAV_REPLAY_FOLDER names (for recording a new course beside them).
std::vector<std::string> ReplayFiles()
{
    const char* folder = std::getenv("TAV_REPLAY_FOLDER");
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder ? folder : TAV_REPLAY_FOLDER))
    {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("wholegame") && entry.path().extension() == ".replay")
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Every replay file's course, a split one as its two cases.
std::vector<Course> Courses()
{
    std::vector<Course> courses;
    for (const std::string& file : ReplayFiles())
    {
        Replay replay;
        if (!replay.Parse(ReadText(file), nullptr) || !replay.split)
            courses.push_back({ file, Stage::Whole });
        else
        {
            courses.push_back({ file, Stage::FirstGame });
            courses.push_back({ file, Stage::AfterFirstGame });
        }
    }
    return courses;
}

// The course's name: the replay file's name after "wholegame".
std::string CourseName(const std::string& file)
{
    std::string name = fs::path(file).stem().string().substr(std::string("wholegame").size());
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name.empty() ? std::string("Main") : name;
}

std::string CaseName(const ::testing::TestParamInfo<Course>& info)
{
    const char* kStageNames[] = { "", "FirstGame", "AfterFirstGame" };
    return CourseName(info.param.file) + kStageNames[static_cast<int>(info.param.stage)];
}

// Where a split course's first game leaves its saves and the course so far.
fs::path CourseFolder(const std::string& file)
{
    return fs::path(TAV_COURSE_FOLDER) / CourseName(file);
}
constexpr const char* kCourseFile = "course.txt";

// The registered scenes played, as "name/unit": by the case running, and by
// every case this run.
std::set<std::string>& ScenesOfThisCase()
{
    static std::set<std::string> scenes;
    return scenes;
}
std::set<std::string>& ScenesOfAllCases()
{
    static std::set<std::string> scenes;
    return scenes;
}
int gRegisteredScenes = 0;

// Notes the scenes the scenario library says played; answers how many are
// registered.
int CollectScenes(tav::ModuleHandle passThrough)
{
    ScenesOfThisCase().clear();
    auto scenes = reinterpret_cast<ScenesFunction>(tav::FindSymbol(passThrough, kScenesExport));
    if (!scenes)
        return 0;
    gRegisteredScenes = scenes(
        [](const char16_t* name, int unit, void*)
        {
            const std::string key = tav::ToUtf8(name) + "/" + std::to_string(unit);
            ScenesOfThisCase().insert(key);
            ScenesOfAllCases().insert(key);
        },
        nullptr);
    return gRegisteredScenes;
}

// At the end of the run: how many distinct registered scenes the courses
// played together (run every case in one process for the whole count).
class SceneCountReport : public ::testing::Environment
{
public:
    void TearDown() override
    {
        if (gRegisteredScenes > 0)
            std::printf("the courses run played %zu distinct scenes of %d registered\n", ScenesOfAllCases().size(),
                gRegisteredScenes);
        if (const char* path = std::getenv("TAV_REPLAY_SCENES"))
        {
            std::ofstream out(path);
            for (const std::string& scene : ScenesOfAllCases())
                out << scene << "\n";
        }
    }
};
const auto* const kSceneCountReport = ::testing::AddGlobalTestEnvironment(new SceneCountReport);

class WholeGameTest : public ::testing::TestWithParam<Course>
{
protected:
    void SetUp() override
    {
        folder = fs::path(::testing::TempDir()) / ("tav_whole_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        const fs::path course = CourseFolder(GetParam().file);
        if (GetParam().stage == Stage::FirstGame)
            fs::remove_all(course); // none of an earlier run's files stays for the rest to start from
        if (GetParam().stage == Stage::AfterFirstGame)
        {
            ASSERT_TRUE(fs::is_regular_file(course / kCourseFile))
                << "no first game to go on from in " << course.string() << ": run the case "
                << CourseName(GetParam().file) << "FirstGame first";
        }
        fs::create_directories(folder / "saves");
        if (GetParam().stage == Stage::AfterFirstGame)
            fs::copy(course / "saves", folder / "saves", fs::copy_options::recursive);
        fs::copy(fs::path(TAV_SOURCE_DIR) / "data", folder / "data", fs::copy_options::recursive);
        // The shipped configuration; the scenario library comes through the
        // pass-through library, which loads the real one.
        std::string config = ReadText(folder / "data" / "tav.ini");
        const std::string from = "TavScript=libtavscr.so";
        const std::size_t at = config.find(from);
        ASSERT_NE(at, std::string::npos);
        config.replace(at, from.size(), std::string("TavScript=") + TAV_WHOLE_SCRIPT);
        std::ofstream(folder / "data" / "tav.ini", std::ios::binary) << config;
    }
    void TearDown() override
    {
        if (!HasFailure())
            fs::remove_all(folder);
    }

    fs::path folder;
};

TEST_P(WholeGameTest, PlaysTheTrialSavesLoadsAndReplays)
{
    const bool update = UpdateRequested();
    const std::string& replayFile = GetParam().file;
    const Stage stage = GetParam().stage;
    Replay replay;
    std::string reason;
    const std::string replayText = ReadText(replayFile);
    ASSERT_FALSE(replayText.empty()) << replayFile;
    ASSERT_TRUE(replay.Parse(replayText, &reason)) << replayFile << ": " << reason;
    ASSERT_FALSE(replay.saveTurns.empty()) << "the replay file names no save turn";

    // The pass-through library, loaded here first so the test can reach its
    // record; the engine's load of the same path shares it.
    std::u16string error;
    tav::ModuleHandle passThrough = tav::LoadModule(tav::FromUtf8(TAV_WHOLE_SCRIPT), &error);
    ASSERT_NE(passThrough, nullptr) << tav::ToUtf8(error);
    auto objects = reinterpret_cast<ObjectsFunction>(tav::FindSymbol(passThrough, kObjectsExport));
    ASSERT_NE(objects, nullptr);

    GHost::HeadlessOptions options;
    options.dataRoot = (folder / "data").string();
    options.saveRoot = (folder / "saves").string();
    options.configPath = (folder / "data" / "tav.ini").string();
    options.pixels = false;
    GHost::HeadlessSystem host(options);
    host.StopAtFrame(kFrameCap);

    Driver::Options drive;
    drive.replay = &replay;
    drive.compare = !update;
    drive.verbose = std::getenv("TAV_REPLAY_VERBOSE") != nullptr;
    drive.variableCount = host.Config().GetInt(u"Drama", u"VarMax", 0);
    drive.firstGameOnly = stage == Stage::FirstGame;
    for (int i = 0;; ++i)
    {
        char16_t key[16];
        const std::u16string name = u"Sel0x0" + std::u16string(1, static_cast<char16_t>(u'0' + i));
        std::copy(name.begin(), name.end(), key);
        key[name.size()] = 0;
        const std::vector<int> cells = NumbersOf(host.Config().GetString(u"Drama", key));
        if (cells.size() < 4 || i > 9)
            break;
        drive.choiceRects.push_back(GRect { cells[0], cells[1], cells[2], cells[3] });
    }
    ASSERT_FALSE(drive.choiceRects.empty());
    Driver driver(host, objects, drive);
    if (stage == Stage::AfterFirstGame)
    {
        std::string why;
        ASSERT_TRUE(driver.ResumeCourse(ReadText(CourseFolder(replayFile) / kCourseFile), &why)) << why;
    }
    InputNotes notes(host);
    DrivenHost driven(host,
        [&]
        {
            driver.BeforeWait();
            notes.BeforeWait();
        });

    tav::ModuleHandle engine = tav::LoadModule(tav::FromUtf8(std::string(TAV_BIN_DIR) + "/libtav.so"), &error);
    ASSERT_NE(engine, nullptr) << tav::ToUtf8(error);
    auto verify = reinterpret_cast<int (*)(int)>(tav::FindSymbol(engine, "Verify"));
    auto run = reinterpret_cast<int (*)(IGSystem*)>(tav::FindSymbol(engine, "Main"));
    ASSERT_TRUE(verify && run && verify(0));
    // The engine reads its data names from the working folder.
    const fs::path working = fs::current_path();
    fs::current_path(options.dataRoot);
    const int answer = run(&driven);
    fs::current_path(working);
    tav::FreeModule(engine);
    const int frames = host.Frame();
    const int registered = CollectScenes(passThrough);
    tav::FreeModule(passThrough);

    std::printf("%zu of %d registered scenes played\n", ScenesOfThisCase().size(), registered);
    std::set<std::string> warnings;
    for (const std::string& warning : driver.Warnings())
        warnings.insert(warning.substr(0, warning.rfind(" @")));
    if (!warnings.empty())
        std::printf("%zu warnings, %zu different\n", driver.Warnings().size(), warnings.size());
    if (std::getenv("TAV_REPLAY_VERBOSE"))
    {
        for (const std::string& warning : warnings)
            std::printf("warning: %s\n", warning.c_str());
        for (const std::string& line : driver.Transcript())
            std::printf("answer: %s\n", line.c_str());
    }

    ASSERT_TRUE(driver.Failure().empty()) << driver.Failure();
    EXPECT_EQ(answer, 0);
    EXPECT_LT(frames, kFrameCap) << "stopped by the frame cap, not by the title's leave button";
    EXPECT_TRUE(driver.Errors().empty()) << ::testing::PrintToString(driver.Errors());
    // The global save written when the title phase ended.
    const char16_t* global = host.Config().GetString(u"Tav", u"SavGbl");
    ASSERT_NE(global, nullptr);
    const std::string globalSave = ReadText(folder / "saves" / tav::ToUtf8(global));
    const char16_t magic[8] = u"TAVGSAV";
    EXPECT_TRUE(globalSave.size() >= sizeof magic && std::memcmp(globalSave.data(), magic, sizeof magic) == 0)
        << "no global save";
    // A split course's first game ends at the title; its saves are loaded
    // in the case after it, which counts on from the first game's saves.
    const bool firstGameOnly = stage == Stage::FirstGame;
    EXPECT_EQ(driver.GamesStarted(), replay.again && !firstGameOnly ? 2 : 1);
    if (replay.again && !firstGameOnly)
    {
        EXPECT_EQ(driver.SecondGame().size(), driver.FirstRun().size()) << "the second game ran a different course";
    }
    const int saves = static_cast<int>(replay.saveTurns.size());
    EXPECT_EQ(driver.SlotSaves(), saves);
    EXPECT_EQ(driver.Loads(), firstGameOnly ? 0 : saves) << "not every save was loaded again";
    ASSERT_FALSE(driver.FirstRun().empty());
    EXPECT_EQ(driver.FirstRun().back().rfind("end ", 0), 0u) << "the game did not come back to the title";
    // Each reloaded game plays the first game's turns from its save's on.
    std::size_t reloadedLines = 0;
    for (const int saveTurn : replay.saveTurns)
        reloadedLines += static_cast<std::size_t>(std::count_if(driver.FirstRun().begin(), driver.FirstRun().end(),
            [&](const std::string& line)
            {
                const std::string label = LabelOf(line);
                return label == "end" || std::stoi(label.substr(5)) >= saveTurn;
            }));
    EXPECT_EQ(driver.Reloaded().size(), firstGameOnly ? 0 : reloadedLines)
        << "the reloaded games did not play the same turns";
    if (firstGameOnly)
    {
        const fs::path course = CourseFolder(replayFile);
        fs::create_directories(course);
        fs::copy(folder / "saves", course / "saves", fs::copy_options::recursive);
        std::ofstream(course / kCourseFile, std::ios::binary) << driver.Course();
    }

    // The main replay's course is also tavrun's whole-trial input: one run.
    const bool mainReplay = fs::path(replayFile).filename() == "wholegame.replay"
        && fs::equivalent(fs::path(replayFile).parent_path(), TAV_REPLAY_FOLDER);
    ASSERT_FALSE(mainReplay && replay.split) << "the main course is tavrun's whole-trial input, played in one run";
    const fs::path inputFile = fs::path(TAV_SOURCE_DIR) / "tools/tavrun/wholegame.input";
    const std::string input
        = mainReplay ? TavrunInput(notes.Lines(), frames, SlotSavesIn(folder / "saves", tav::ToUtf8(global))) : "";
    if (update)
    {
        std::ofstream(replayFile, std::ios::binary) << replay.Render(driver.FirstRun());
        std::string rewrote = replayFile;
        if (mainReplay)
        {
            std::ofstream(inputFile, std::ios::binary) << input;
            rewrote += " and " + inputFile.string();
        }
        // An update run never passes: the rewritten files want a review.
        ADD_FAILURE() << "TAV_REPLAY_UPDATE=1 rewrote " << rewrote << " (" << driver.FirstRun().size() << " lines in "
                      << frames << " frames): review the diff and run again without it";
        return;
    }
    EXPECT_EQ(driver.FirstRun().size(), replay.expected.size()) << "the trial ended after a different number of turns";
    if (mainReplay)
    {
        EXPECT_EQ(ReadText(inputFile), input) << "tavrun's whole-trial input is not this course's any more: rewrite "
                                              << inputFile.string() << " with TAV_REPLAY_UPDATE=1";
    }
}

INSTANTIATE_TEST_SUITE_P(Replays, WholeGameTest, ::testing::ValuesIn(Courses()), CaseName);

} // namespace
