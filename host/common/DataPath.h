// Data and save paths of the game are relative, with '\' or '/' between
// parts. The host keeps them inside its folders: a path that is absolute or
// that climbs above its folder with ".." is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GHost
{

// The path in UTF-8 with '/' separators, empty parts and "." dropped and
// ".." taken back; false when it is empty, absolute, holds a NUL or climbs
// above its folder.
bool ToRelativePath(std::u16string_view path, std::string& out);

// The file under root that the data path names: the exact name first, then
// each part matched without regard to ASCII case. False when the path is
// refused or no such regular file exists.
bool FindDataFile(const std::string& root, std::u16string_view path, std::string& out);

// FindDataFile under one root that remembers every answer, found or not,
// and every folder it listed to match a part without regard to case, for
// its own life: the game's data does not change while the game runs, so a
// path costs the file system once however often it is asked for.
class DataFileFinder
{
public:
    explicit DataFileFinder(std::string root)
        : _root(std::move(root))
    {
    }

    // As FindDataFile; the answer is remembered by the relative path.
    bool Find(std::u16string_view path, std::string& out);
    const std::string& Root() const { return _root; }

private:
    // A folder's names as read, in one block (the largest folder holds
    // nearly two thousand files, read at every start).
    struct Listing
    {
        struct Entry
        {
            std::uint32_t at = 0;
            std::uint32_t size = 0;
            unsigned char kind = 0; // DT_REG, DT_DIR, ...
        };
        std::string names;
        std::vector<Entry> entries; // in the order the folder gave them
        std::vector<std::uint32_t> byName; // entries sorted by name
        std::unordered_map<std::string, std::string> folded; // lower-case name -> first name on disk
        bool foldedMade = false;

        std::string_view Name(const Entry& entry) const { return { names.data() + entry.at, entry.size }; }
        const Entry* Find(std::string_view name) const;
        const std::unordered_map<std::string, std::string>& Folded();
    };

    bool Resolve(const std::string& relative, std::string& out);
    bool IsListedFile(const std::string& relative);
    Listing& ListFolder(const std::string& folder);

    std::string _root;
    std::unordered_map<std::string, std::optional<std::string>> _answers; // by relative path
    std::unordered_map<std::string, Listing> _folders;
    std::unordered_map<std::string, int> _asked; // paths resolved, by folder
};

// root + "/" + relative, or relative alone when root is empty.
std::string JoinPath(const std::string& root, const std::string& relative);

// The folder part of a path (without trailing '/'), empty when none.
std::string FolderOf(const std::string& path);

// The folder part of a data path, with its separator ("tav/spr/"); empty
// when none.
std::u16string FolderOfData(std::u16string_view path);

} // namespace GHost
