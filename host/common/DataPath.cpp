/*
 * Maps the game's relative data paths onto files under a root folder. ToRelativePath normalises a
 * path and refuses one that would leave the root; DataFileFinder then resolves it, first by its
 * exact name and then part by part without regard to ASCII case. The finder caches each answer by
 * normalised path, each folder listing by folder path, and a count of lookups per parent folder.
 * Once a folder has been asked for more than 32 times, its cached listing is tried before a stat.
 * FindDataFile does one lookup with a fresh finder, so it keeps nothing.
 */
#include "host/common/DataPath.h"

#include "platform/Utf16.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace GHost
{

namespace
{

bool IsRegularFile(const std::string& path)
{
    struct stat info;
    // stat follows links, so a link to a regular file counts as one.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Only A to Z is lowered; the bytes of non-ASCII UTF-8 characters pass unchanged, so their case is
// not folded.
std::string LowerAscii(std::string text)
{
    for (char& c : text)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

} // namespace

bool ToRelativePath(std::u16string_view path, std::string& out)
{
    out.clear();
    if (path.empty() || path.front() == u'/' || path.front() == u'\\')
        return false;
    if (path.size() >= 2 && path[1] == u':')
        return false; // a drive letter
    std::u16string part;
    std::vector<std::u16string> parts;
    // The loop runs one past the end with a virtual '/', so the last part is handled like the
    // others: "a\.\b\..\c" keeps a, skips ".", adds b, drops it again and ends as "a/c".
    for (std::size_t i = 0; i <= path.size(); ++i)
    {
        char16_t c = i < path.size() ? path[i] : u'/';
        if (c == 0)
            return false;
        if (c != u'/' && c != u'\\')
        {
            part.push_back(c);
            continue;
        }
        if (part == u"..")
        {
            // Climbing stays allowed inside the folder, never above it.
            if (parts.empty())
                return false;
            parts.pop_back();
        }
        else if (!part.empty() && part != u".")
            parts.push_back(part);
        part.clear();
    }
    // Paths that reduce to nothing, such as "." or "a/..", are refused.
    if (parts.empty())
        return false;
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        if (i)
            out.push_back('/');
        out += tav::ToUtf8(parts[i]);
    }
    return true;
}

bool FindDataFile(const std::string& root, std::u16string_view path, std::string& out)
{
    // A finder for this one lookup: the same walk, nothing kept after it.
    DataFileFinder finder(root);
    return finder.Find(path, out);
}

bool DataFileFinder::Find(std::u16string_view path, std::string& out)
{
    std::string relative;
    // Answers are keyed by the normalised path, so "A\b" and "A/b" share one entry.
    if (!ToRelativePath(path, relative))
        return false;
    auto known = _answers.find(relative);
    if (known == _answers.end())
    {
        std::string file;
        std::optional<std::string> answer;
        // A miss is cached too, as an empty optional, so a missing file is not searched for again.
        if (Resolve(relative, file))
            answer = std::move(file);
        known = _answers.emplace(relative, std::move(answer)).first;
    }
    if (!known->second)
        return false;
    out = *known->second;
    return true;
}

// True when every part of the path is listed under its exact name, the
// last as a plain file. Saves a stat for each file read from the folder:
// every folder on the way is listed once. Anything else (a link, a kind the file
// system does not tell, a name not listed) is left to a stat of the path.
bool DataFileFinder::IsListedFile(const std::string& relative)
{
    std::string folder = _root;
    std::size_t start = 0;
    for (;;)
    {
        // Each part is found by its exact name in the folder's sorted listing. A link, or an entry
        // whose kind readdir did not give, returns false and leaves the caller to stat the path.
        const std::size_t slash = relative.find('/', start);
        const std::string part = relative.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Listing::Entry* entry = ListFolder(folder).Find(part);
        if (!entry)
            return false;
        if (slash == std::string::npos)
            return entry->kind == DT_REG;
        if (entry->kind != DT_DIR)
            return false;
        folder = JoinPath(folder, part);
        start = slash + 1;
    }
}

bool DataFileFinder::Resolve(const std::string& relative, std::string& out)
{
    // A folder asked for often is listed once and its files found in the
    // listing; until then each file costs a stat, as a listing of the
    // largest folder costs about as much as 200 stats.
    constexpr int kListedAfter = 32;
    const std::size_t slash = relative.rfind('/');
    // Lookups are counted per parent folder, with the empty string standing for the root itself.
    // From the 33rd lookup in a folder, its listing is tried before the stat, and a false from the
    // listing still falls through to the stat.
    int& asked = _asked[slash == std::string::npos ? std::string() : relative.substr(0, slash)];
    ++asked;
    std::string exact = JoinPath(_root, relative);
    if ((asked > kListedAfter && IsListedFile(relative)) || IsRegularFile(exact))
    {
        out = exact;
        return true;
    }
    std::string folder = _root;
    std::size_t start = 0;
    while (start <= relative.size())
    {
        std::size_t slash = relative.find('/', start);
        std::string part = relative.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // In the case-blind walk, each part is matched by its lower-case form and replaced by the
        // name on disk: if the disk holds tav/spr/A.bmp, then "Tav/SPR/a.bmp" becomes that.
        const auto& listing = ListFolder(folder).Folded();
        auto entry = listing.find(LowerAscii(part));
        if (entry == listing.end())
            return false;
        folder = JoinPath(folder, entry->second);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    // The last match may be a folder or something else, so the result is checked as a regular
    // file.
    if (!IsRegularFile(folder))
        return false;
    out = folder;
    return true;
}

const DataFileFinder::Listing::Entry* DataFileFinder::Listing::Find(std::string_view name) const
{
    // Binary search over byName, which ListFolder sorted with the same name comparison.
    auto at = std::lower_bound(byName.begin(), byName.end(), name,
        [&](std::uint32_t index, std::string_view wanted) { return Name(entries[index]) < wanted; });
    return at != byName.end() && Name(entries[*at]) == name ? &entries[*at] : nullptr;
}

const std::unordered_map<std::string, std::string>& DataFileFinder::Listing::Folded()
{
    // Built on first use only, since only case-blind walks need it.
    if (!foldedMade)
    {
        foldedMade = true;
        for (const Entry& entry : entries)
        {
            const std::string name(Name(entry));
            // emplace keeps the first entry, so of two names that differ only in case, the one
            // readdir gave first wins.
            folded.emplace(LowerAscii(name), name);
        }
    }
    return folded;
}

DataFileFinder::Listing& DataFileFinder::ListFolder(const std::string& folder)
{
    auto known = _folders.find(folder);
    if (known != _folders.end())
        return known->second;
    Listing listing;
    // An empty folder means the current directory. A folder that cannot be opened is cached as an
    // empty listing, so every lookup in it fails for the finder's life.
    if (DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str()))
    {
        while (dirent* entry = ::readdir(dir))
        {
            const std::string_view name(entry->d_name);
            // Names are appended to one string, and each entry keeps its offset and length, which
            // avoids a string per file.
            listing.entries.push_back({ static_cast<std::uint32_t>(listing.names.size()),
                static_cast<std::uint32_t>(name.size()), entry->d_type });
            listing.names += name;
        }
        ::closedir(dir);
    }
    listing.byName.resize(listing.entries.size());
    for (std::uint32_t i = 0; i < listing.byName.size(); ++i)
        listing.byName[i] = i;
    std::sort(listing.byName.begin(), listing.byName.end(),
        [&](std::uint32_t a, std::uint32_t b)
        { return listing.Name(listing.entries[a]) < listing.Name(listing.entries[b]); });
    return _folders.emplace(folder, std::move(listing)).first->second;
}

std::string JoinPath(const std::string& root, const std::string& relative)
{
    if (root.empty())
        return relative;
    // A root that already ends in '/' gets no second one.
    if (root.back() == '/')
        return root + relative;
    return root + "/" + relative;
}

std::string FolderOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::u16string FolderOfData(std::u16string_view path)
{
    // Either separator counts, and the separator is kept: "tav\spr\a.bmp" gives "tav\spr\".
    std::size_t slash = path.find_last_of(u"/\\");
    return slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, slash + 1));
}

} // namespace GHost
