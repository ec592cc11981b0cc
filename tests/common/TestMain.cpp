// The main of every test program: GoogleTest's own, except that a run whose
// every test skipped (an update switch set, a writer not asked for) ends
// with kSkippedExitCode, which CTest shows as skipped rather than passed
// (tav_gtest_entry gives the entries SKIP_RETURN_CODE).
#include <gtest/gtest.h>

namespace
{

constexpr int kSkippedExitCode = 77;

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    if (result == 0 && unit.test_to_run_count() > 0 && unit.skipped_test_count() == unit.test_to_run_count())
        return kSkippedExitCode;
    return result;
}
