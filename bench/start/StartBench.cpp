// The game's start: tavrun --frames 1 (the engine and the scenario library
// loaded, the title's first frame drawn) on the shipped data, run as a
// child process of its own each time; its peak resident memory and its CPU
// time (user and system) as the kernel counts them for the child.
// BM_StartToTitle runs this build's tavrun, and beside it those named in
// TAV_START_BENCH_BUILDS ("label=/path/to/bin/tavrun", separated by ':' or
// ','): the builds take turns within each iteration, so a load on the
// machine falls on all of them alike. Counters per build: <label>_rss_kb and
// <label>_cpu_ms as medians with min and max. It fails unless every run
// ended with Main answering 0 after one frame.
#include "bench/BenchKit.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

namespace fs = std::filesystem;

struct Build
{
    std::string label;
    std::string tavrun;
};

std::vector<Build> Builds()
{
    std::vector<Build> builds { { "this", TAVRUN_PATH } };
    const char* others = std::getenv("TAV_START_BENCH_BUILDS");
    std::stringstream list(others ? others : "");
    std::string entry;
    while (std::getline(list, entry, others && std::string(others).find(',') != std::string::npos ? ',' : ':'))
    {
        const std::size_t equals = entry.find('=');
        if (equals != std::string::npos)
            builds.push_back({ entry.substr(0, equals), entry.substr(equals + 1) });
    }
    return builds;
}

struct StartRun
{
    bool ended = false;
    long peakKb = 0;
    double cpuMs = 0;
};

// One start on a fresh save folder and configuration.
StartRun RunStart(const Build& build, int number)
{
    const fs::path folder = tavbench::RunFolder() / (build.label + "-" + std::to_string(number));
    fs::create_directories(folder / "saves");
    fs::copy_file(fs::path(TAV_SOURCE_DIR) / "data" / "tav.ini", folder / "tav.ini");
    const std::string data = (fs::path(TAV_SOURCE_DIR) / "data").string();
    const std::string config = (folder / "tav.ini").string();
    const std::string saves = (folder / "saves").string();
    const std::string log = (folder / "log").string();
    StartRun run;
    const pid_t child = ::fork();
    if (child == 0)
    {
        std::freopen(log.c_str(), "w", stdout);
        std::freopen(log.c_str(), "a", stderr);
        ::execl(build.tavrun.c_str(), build.tavrun.c_str(), "--quiet", "--data", data.c_str(), "--config",
            config.c_str(), "--saves", saves.c_str(), "--frames", "1", static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    rusage usage {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child)
        return run;
    std::ifstream printed(log);
    std::stringstream text;
    text << printed.rdbuf();
    run.ended = WIFEXITED(status) && WEXITSTATUS(status) == 0
        && text.str().find("Main answered 0 after 1 frames") != std::string::npos;
    run.peakKb = usage.ru_maxrss;
    run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
    fs::remove_all(folder);
    return run;
}

void BM_StartToTitle(benchmark::State& state)
{
    const std::vector<Build> builds = Builds();
    std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> samples;
    int number = 0;
    for (auto _ : state)
    {
        // Each iteration starts the builds in turn, the first one changing.
        for (std::size_t i = 0; i < builds.size(); ++i)
        {
            const Build& build = builds[(i + static_cast<std::size_t>(number)) % builds.size()];
            const StartRun run = RunStart(build, number);
            if (!run.ended)
            {
                state.SkipWithError(
                    (build.label + ": tavrun --frames 1 did not end with Main answering 0 (" + build.tavrun + ")")
                        .c_str());
                return;
            }
            samples[build.label].first.push_back(static_cast<double>(run.peakKb));
            samples[build.label].second.push_back(run.cpuMs);
        }
        ++number;
    }
    for (const auto& [label, values] : samples)
    {
        tavbench::ReportSpread(state, label + "_rss_kb", values.first);
        tavbench::ReportSpread(state, label + "_cpu_ms", values.second);
    }
}
BENCHMARK(BM_StartToTitle)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
