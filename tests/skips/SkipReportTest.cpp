// The skip report of every test program, on the fixture program of
// fixture/SkipFixture.cpp run as CTest runs a test program (its list file
// named by TAV_SKIP_LIST): every skipped test is listed with its reason and
// the run passes; with CI=true a skip no CI run expects fails the run,
// naming the test and its reason; a run whose every test skipped shows as
// skipped; and the list CTest prints after the run names each skip under
// its entry.
#include "tests/host/TempFolder.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace
{

constexpr int kSkippedExitCode = 77;

struct Ran
{
    int status = -1;
    std::string output; // stdout and stderr
};

// Runs a shell command, answering its exit status and what it printed.
Ran RunCommand(const std::string& command)
{
    Ran ran;
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return ran;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        ran.output.append(buffer, read);
    const int status = ::pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

// The fixture program run on the tests the filter picks, its skips listed
// in `list`, in CI or not (whatever the environment of this test says).
Ran RunFixture(const std::string& filter, const std::string& list, bool ci)
{
    return RunCommand(std::string("env -u CI -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX") + (ci ? " CI=true" : "")
        + " TAV_SKIP_LIST='" + list + "' '" + TAV_SKIP_FIXTURE + "' --gtest_brief=1 --gtest_filter='" + filter + "'");
}

constexpr const char* kMissingToolLine
    = "SkipFixture.SkipsOnAMissingTool: Xvfb is not installed (Debian package xvfb) [not expected in CI]\n";
constexpr const char* kWriterLine = "ScenePlayFile.WrittenOnRequest: writes only when asked\n";
constexpr const char* kRedInCi = "CI=true: SkipFixture.SkipsOnAMissingTool skipped, which no CI run may: Xvfb is "
                                 "not installed (Debian package xvfb)";

struct SkipCase
{
    const char* what;
    const char* filter;
    bool ci;
    int status;
    std::string list; // the list file's text; empty: no list file is left
    bool redInCi; // the run names the unexpected skip as failing CI
};

// clang-format off
const SkipCase kSkipCases[] = {
    { "one skip among passing tests: listed, the run passes", "*", false, 0,
        std::string(kMissingToolLine) + kWriterLine, false },
    { "the same in CI: the unexpected skip fails the run", "*", true, 1,
        std::string(kMissingToolLine) + kWriterLine, true },
    { "an expected skip in CI: listed, the run passes", "SkipFixture.Passes*:ScenePlayFile.*", true, 0,
        kWriterLine, false },
    { "every test skipped: the run shows as skipped", "*Skips*:ScenePlayFile.*", false, kSkippedExitCode,
        std::string(kMissingToolLine) + kWriterLine, false },
    { "every test skipped in CI, one unexpected: the run fails", "*Skips*", true, 1, kMissingToolLine, true },
    { "every test skipped in CI, all expected: the run shows as skipped", "ScenePlayFile.*", true, kSkippedExitCode,
        kWriterLine, false },
    { "no skip: an earlier run's list goes", "SkipFixture.Passes*", true, 0, "", false },
};
// clang-format on

TEST(SkipReport, EverySkipIsListedAndOnlyExpectedOnesPassInCi)
{
    for (const SkipCase& skipCase : kSkipCases)
    {
        SCOPED_TRACE(skipCase.what);
        TempFolder folder;
        folder.Write("skips/skip_fixture.0.txt", "an earlier run's list\n");
        const std::string list = folder / "skips/skip_fixture.0.txt";
        const Ran ran = RunFixture(skipCase.filter, list, skipCase.ci);
        EXPECT_EQ(ran.status, skipCase.status) << ran.output;
        EXPECT_EQ(folder.Read("skips/skip_fixture.0.txt"), skipCase.list);
        if (skipCase.list.empty())
        {
            EXPECT_TRUE(folder.Names("skips").empty()) << "the list file stays behind";
        }
        EXPECT_EQ(ran.output.find(kRedInCi) != std::string::npos, skipCase.redInCi) << ran.output;
        // The run's own output lists the skips too.
        if (!skipCase.list.empty())
        {
            EXPECT_NE(ran.output.find("Skipped, with their reasons:\n  "), std::string::npos) << ran.output;
        }
    }
}

TEST(SkipReport, TheListPrintedAfterTheRunNamesEachSkipUnderItsEntry)
{
    TempFolder folder;
    // A list of an earlier run, of an entry this run left out, is not shown.
    folder.Write("skips/test_left_out.0.txt", "Earlier.Case: an earlier run's reason\n");
    std::filesystem::last_write_time(
        folder / "skips/test_left_out.0.txt", std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    folder.Write("skips/run-start", "");
    ASSERT_EQ(RunFixture("*", folder / "skips/skip_fixture.0.txt", false).status, 0);
    folder.Write("skips/test_other.2.txt", "Other.Case: a reason\n");
    const Ran printed = RunCommand(std::string("'") + TAV_CMAKE_COMMAND + "' -DFOLDER='" + (folder / "skips")
        + "' -P '" TAV_SOURCE_DIR + "/cmake/PrintSkips.cmake'");
    EXPECT_EQ(printed.status, 0) << printed.output;
    EXPECT_EQ(printed.output,
        std::string("Skipped tests, with their reasons:\n  skip_fixture.0\n    ") + kMissingToolLine + "    "
            + kWriterLine + "  test_other.2\n    Other.Case: a reason\n");

    // Nothing skipped: nothing printed.
    TempFolder empty;
    const Ran none = RunCommand(std::string("'") + TAV_CMAKE_COMMAND + "' -DFOLDER='" + empty.Path()
        + "' -P '" TAV_SOURCE_DIR "/cmake/PrintSkips.cmake'");
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.output, "");
}

} // namespace
