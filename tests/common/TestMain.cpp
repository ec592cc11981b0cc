// The main of every test program: GoogleTest's own, with skips that show.
// - Every skipped test is printed at the end of the run with its reason,
//   and written to the file TAV_SKIP_LIST names (tav_gtest_entry gives each
//   CTest entry its own under the build's skips/ folder; CTest prints the
//   collected list after its summary, see tests/CMakeLists.txt).
// - With CI=true a skip not in kExpectedSkips fails the run, naming the test
//   and its reason: a machine without Xvfb or the fonts turns red.
// - A run whose every test skipped (an update switch set, a writer not asked
//   for) ends with kSkippedExitCode, which CTest shows as skipped rather than
//   passed (tav_gtest_entry gives the entries SKIP_RETURN_CODE).
#include <cstdlib>
#include <filesystem>
#include <fnmatch.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

constexpr int kSkippedExitCode = 77;

// The only skips a CI run may have, by full test name ('*' stands for a
// parameter's name): the scene-play file's writer, which writes only when
// an update switch or a dump asks for it, and the checks of that file,
// which its update run leaves out. A missing program, font or display is
// never expected.
// clang-format off
constexpr const char* kExpectedSkips[] = {
    "ScenePlayFile.WrittenOnRequest",
    "ScenePlayFile.NamesEachRegisteredScenePathOnce",
    "Registry/ScenePlay.EveryPathPlaysAsRecorded/*",
};
// clang-format on

struct Skip
{
    std::string name;
    std::string reason;
};

bool IsExpected(const std::string& name)
{
    for (const char* expected : kExpectedSkips)
        if (::fnmatch(expected, name.c_str(), 0) == 0)
            return true;
    return false;
}

// The message of the result's skip, on one line.
std::string SkipMessage(const testing::TestResult& result)
{
    for (int i = 0; i < result.total_part_count(); ++i)
    {
        const testing::TestPartResult& part = result.GetTestPartResult(i);
        if (!part.skipped())
            continue;
        std::string message = part.message();
        for (char& c : message)
            c = c == '\n' ? ' ' : c;
        return message.empty() ? "(no reason given)" : message;
    }
    return "(no reason given)";
}

// Notes every test that ended skipped, with the reason it gave.
class SkipNotes : public testing::EmptyTestEventListener
{
public:
    explicit SkipNotes(std::vector<Skip>& skips)
        : _skips(skips)
    {
    }

    void OnTestEnd(const testing::TestInfo& test) override
    {
        if (test.result()->Skipped())
            _skips.push_back({ std::string(test.test_suite_name()) + "." + test.name(), SkipMessage(*test.result()) });
    }

private:
    std::vector<Skip>& _skips;
};

// The list, printed and written where TAV_SKIP_LIST says (the file removed
// when nothing skipped, so no earlier run's list stays behind).
void ReportSkips(const std::vector<Skip>& skips)
{
    if (!skips.empty())
        std::cout << "Skipped, with their reasons:\n";
    for (const Skip& skip : skips)
        std::cout << "  " << skip.name << ": " << skip.reason << '\n';
    const char* listPath = std::getenv("TAV_SKIP_LIST");
    if (!listPath || !*listPath)
        return;
    const std::filesystem::path path(listPath);
    std::error_code ignored;
    if (skips.empty())
    {
        std::filesystem::remove(path, ignored);
        return;
    }
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream list(path, std::ios::trunc);
    for (const Skip& skip : skips)
        list << skip.name << ": " << skip.reason << (IsExpected(skip.name) ? "" : " [not expected in CI]") << '\n';
    if (!list)
        std::cerr << "cannot write the list of skipped tests to " << path << '\n';
}

bool InCi()
{
    const char* ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

// In CI, the skips no entry of kExpectedSkips names, each reported; answers
// how many there were.
int UnexpectedSkipsInCi(const std::vector<Skip>& skips)
{
    if (!InCi())
        return 0;
    int unexpected = 0;
    for (const Skip& skip : skips)
    {
        if (IsExpected(skip.name))
            continue;
        std::cerr << "CI=true: " << skip.name << " skipped, which no CI run may: " << skip.reason << '\n';
        ++unexpected;
    }
    return unexpected;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::vector<Skip> skips;
    testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    unit.listeners().Append(new SkipNotes(skips));
    const int result = RUN_ALL_TESTS();
    ReportSkips(skips);
    if (UnexpectedSkipsInCi(skips) > 0)
        return 1;
    if (result == 0 && unit.test_to_run_count() > 0 && unit.skipped_test_count() == unit.test_to_run_count())
        return kSkippedExitCode;
    return result;
}
