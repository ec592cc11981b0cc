// The main of every benchmark program: Google Benchmark's, except that a run
// in which any benchmark reported an error (State::SkipWithError: a decoder
// whose bytes differ, a trial that left its course) ends with status 1, so
// a failing check is not lost among the figures.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <vector>

namespace
{

// The console's report, counting the runs that reported an error.
class ErrorCountingReporter : public benchmark::ConsoleReporter
{
public:
    // In colour on a terminal only, as the library's own report.
    ErrorCountingReporter()
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            errors += run.error_occurred ? 1 : 0;
        ConsoleReporter::ReportRuns(runs);
    }

    int errors = 0;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ErrorCountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.errors > 0 ? 1 : 0;
}
