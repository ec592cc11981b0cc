// The expected files of the scene proofs (tests/script/data/*.txt): one line
// per key, the key's fields and the digest of what they stand for, the digest
// last ("Scr0010Oath 3c2a..." or "Scr0010Oath [0,1] 3c2a..."), then any
// details of the line as "name=value" fields ("... 3c2a... kinds=1a2b.3c4d"),
// which the reader keeps apart from the key and the digest; a line without
// them reads as before. Lines starting with '#' are comments. A key given
// twice is an error, never a silent overwrite: the reader lists it.
//
// An update switch (TAV_SCENE_DUMP_UPDATE=1, TAV_SCENE_PLAY_UPDATE=1)
// rewrites its file from the tree and then fails the test that wrote it, so
// an update run is never green; review the diff of the file in the commit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GTavTest
{

inline std::uint64_t Digest(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (unsigned char c : text)
    {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

inline std::string Hex(std::uint64_t value)
{
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

struct ExpectedDigests
{
    std::map<std::string, std::string> digests; // key -> digest
    std::map<std::string, std::string> details; // key -> its "name=value" fields, as written
    std::vector<std::string> duplicates; // keys given more than once, as often as repeated
    bool found = false; // the file could be read
};

inline ExpectedDigests ReadExpectedDigests(const char* path)
{
    ExpectedDigests expected;
    std::ifstream in(path);
    expected.found = in.is_open();
    for (std::string line; std::getline(in, line);)
    {
        if (line.empty() || line.starts_with("#"))
            continue;
        std::string details;
        for (std::size_t last = line.rfind(' ');
             last != std::string::npos && last > 0 && line.find('=', last) != std::string::npos; last = line.rfind(' '))
        {
            details = line.substr(last + 1) + (details.empty() ? "" : " " + details);
            line.resize(last);
        }
        const std::size_t space = line.rfind(' ');
        if (space == std::string::npos || space == 0)
            continue;
        std::string key = line.substr(0, space);
        if (!expected.digests.emplace(key, line.substr(space + 1)).second)
            expected.duplicates.push_back(key);
        else if (!details.empty())
            expected.details.emplace(key, std::move(details));
    }
    return expected;
}

// The duplicate keys of a file as one message, or empty.
inline std::string DuplicatesMessage(const ExpectedDigests& expected, const char* path)
{
    std::string message;
    for (const std::string& key : expected.duplicates)
        message += "\n  " + key;
    return message.empty() ? message : std::string("keys given more than once in ") + path + ":" + message;
}

inline bool SwitchOn(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && std::string_view(value) == "1";
}

// Writes the file whole (through a neighbour renamed over it, so a reader
// never sees half of it); answers false when it could not.
inline bool WriteExpectedFile(const char* path, const std::string& header, const std::vector<std::string>& lines)
{
    const std::string temporary = std::string(path) + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << header;
        for (const std::string& line : lines)
            out << line << "\n";
        if (!out.good())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

// The file of what each scene plays (ScenePlayTest.cpp). Besides a line per
// path it holds, for each scene that plays others, "<key> plays A,B#3" (or
// "<key> plays[1] A,B#3" for a part of a walk played apart).
inline constexpr const char* kScenePlayFile = TAV_SOURCE_DIR "/tests/script/data/scene_play.txt";
inline constexpr const char* kPlaysField = "plays";

// The scenes played by other scenes, as the play file records them: name
// and unit ("B#3" is B's member for unit 3).
inline std::vector<std::pair<std::string, int>> RecordedPlayedScenes(const ExpectedDigests& expected)
{
    std::vector<std::pair<std::string, int>> played;
    const std::string field = std::string(" ") + kPlaysField;
    for (const auto& [key, list] : expected.digests)
    {
        if (key.find(field) == std::string::npos)
            continue;
        for (std::size_t from = 0; from < list.size();)
        {
            std::size_t to = list.find(',', from);
            if (to == std::string::npos)
                to = list.size();
            const std::string title = list.substr(from, to - from);
            const std::size_t hash = title.find('#');
            played.push_back(
                { title.substr(0, hash), hash == std::string::npos ? 0 : std::atoi(title.c_str() + hash + 1) });
            from = to + 1;
        }
    }
    return played;
}

} // namespace GTavTest
