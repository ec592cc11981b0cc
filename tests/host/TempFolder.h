// A folder of its own for a test, removed with everything in it at the end.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

class TempFolder
{
public:
    TempFolder()
    {
        // mkdtemp fills in the trailing XXXXXX in place, so it needs the writable buffer of
        // pattern, and that filled-in string becomes the folder's path.
        std::string pattern = (std::filesystem::temp_directory_path() / "tav-host-XXXXXX").string();
        // If mkdtemp fails, the path is left empty instead of throwing.
        _path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(_path, ignored);
    }
    // Copying is deleted so that only one object ever removes the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string operator/(const std::string& relative) const { return _path + "/" + relative; }

    void Write(const std::string& relative, const std::string& text) const
    {
        std::filesystem::path file = _path + "/" + relative;
        // relative may name subfolders, and they are created first so the stream below can open
        // the file.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk when
        // Write returns, with line endings unchanged.
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string Read(const std::string& relative) const
    {
        std::ifstream in(_path + "/" + relative, std::ios::binary);
        // Reads the whole file byte for byte; a file that cannot be opened gives an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names in the folder (not recursive).
    std::vector<std::string> Names(const std::string& relative = "") const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path + "/" + relative))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives no fixed order, so the names are sorted to let tests compare
        // them against fixed lists.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string _path;
};
