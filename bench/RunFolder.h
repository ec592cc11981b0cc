// The folder a benchmark run writes in: made fresh by mkdtemp under the
// temporary folder on first use (the program's name and six random
// characters) and removed with everything in it when the program ends, so
// runs side by side on one machine never share or remove each other's files.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tavbench
{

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

} // namespace tavbench
