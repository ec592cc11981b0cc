// What every benchmark program shares: the folder a run writes in, and
// counters given as a median with the smallest and largest value.
#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace tavbench
{

// Made fresh by mkdtemp under the temporary folder on first use (the
// program's name and six random characters) and removed with everything in
// it when the program ends, so runs side by side on one machine never share
// or remove each other's files.
inline const std::filesystem::path& RunFolder()
{
    // Kept until the very end: the removal at exit still reads it.
    static const std::filesystem::path* const folder = []
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / (std::string(program_invocation_short_name) + "_XXXXXX"))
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
