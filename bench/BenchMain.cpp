// The main of every benchmark program: Google Benchmark's, with its own
// flags (--benchmark_format, --benchmark_out, --benchmark_out_format, ...),
// except that
// - a run in which any benchmark reported an error (State::SkipWithError: a
//   decoder whose bytes differ, a trial that left its course) ends with
//   status 1, so a failing check is not lost among the figures;
// - the console shows counters as a table unless
//   --benchmark_counters_tabular says otherwise.
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The library's own display reporter (the one --benchmark_format chose),
// counting the runs that reported an error.
class ErrorCountingReporter : public benchmark::BenchmarkReporter
{
public:
    ErrorCountingReporter()
        : _shown(benchmark::CreateDefaultDisplayReporter())
    {
    }

    bool ReportContext(const Context& context) override { return _shown->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            errors += run.error_occurred ? 1 : 0;
        _shown->ReportRuns(runs);
    }

    void Finalize() override { _shown->Finalize(); }

    int errors = 0;

private:
    std::unique_ptr<benchmark::BenchmarkReporter> _shown;
};

// The arguments with the tabular counters first, so a flag given later
// (the caller's) overrides it.
std::vector<char*> WithTabularCounters(int argc, char** argv)
{
    static std::string tabular = "--benchmark_counters_tabular=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0), tabular.data());
    arguments.push_back(nullptr);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> arguments = WithTabularCounters(argc, argv);
    int count = static_cast<int>(arguments.size()) - 1;
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    ErrorCountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.errors > 0 ? 1 : 0;
}
