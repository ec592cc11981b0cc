// What every benchmark program shares: the folder a run writes in, and
// counters given as a median with the smallest and largest value. Every
// program's main (bench/BenchMain.cpp) ends with status 1 when a benchmark
// reported an error (State::SkipWithError: wrong bytes, a trial that left
// its course).
#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace tavbench
{

// Every run folder's name begins with this prefix and the program's name
// and process id ("tavbench_bench_trial_4242_Ab3xYz"), so that a later run
// can tell the folders of runs that are gone.
inline constexpr std::string_view kRunFolderPrefix = "tavbench_";

// The folders under `temporary` of runs whose process is gone (killed before
// it could remove its folder: bench_trial's holds a copy of data/), removed.
inline void RemoveStaleRunFolders(const std::filesystem::path& temporary)
{
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(temporary, error))
    {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kRunFolderPrefix) || !entry.is_directory(error))
            continue;
        // The id stands between the last two underscores.
        const std::size_t end = name.rfind('_');
        const std::size_t begin = end == std::string::npos || end == 0 ? std::string::npos : name.rfind('_', end - 1);
        if (begin == std::string::npos)
            continue;
        const pid_t owner = static_cast<pid_t>(std::atol(name.c_str() + begin + 1));
        if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), error);
    }
}

// Made fresh by mkdtemp under the temporary folder on first use (the
// prefix, the program's name, its process id and six random characters) and
// removed with everything in it when the program ends, so runs side by side
// on one machine never share or remove each other's files; the folders of
// runs that were killed are removed first.
inline const std::filesystem::path& RunFolder()
{
    // Kept until the very end: the removal at exit still reads it.
    static const std::filesystem::path* const folder = []
    {
        const std::filesystem::path temporary = std::filesystem::temp_directory_path();
        RemoveStaleRunFolders(temporary);
        std::string pattern = (temporary
            / (std::string(kRunFolderPrefix) + program_invocation_short_name + "_" + std::to_string(::getpid())
                + "_XXXXXX"))
                                  .string();
        if (!::mkdtemp(pattern.data()))
        {
            std::perror(("cannot make a folder " + pattern).c_str());
            std::exit(1);
        }
        auto* made = new std::filesystem::path(pattern);
        std::atexit(
            []
            {
                std::error_code ignored;
                std::filesystem::remove_all(RunFolder(), ignored);
            });
        return made;
    }();
    return *folder;
}

// The median of the values (of the middle two for an even count) with
// their smallest and largest, as counters name, name_min and name_max.
inline void ReportSpread(benchmark::State& state, const std::string& name, std::vector<double> values)
{
    if (values.empty())
        return;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    state.counters[name] = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    state.counters[name + "_min"] = values.front();
    state.counters[name + "_max"] = values.back();
}

} // namespace tavbench
