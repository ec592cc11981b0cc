// Shared helpers of the data-file tests: a debug service that records every
// report, a scope that binds it (and a file service) for one test, a
// temporary folder, and little-endian byte builders for package fixtures.
#pragma once

#include "core/Services.h"
#include "platform/Format.h"
#include "platform/Utf16.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace filestest
{

using Bytes = std::vector<std::uint8_t>;

// Records "kind [tag] text" for every report, in UTF-8.
class RecordingDebug final : public GCore::IGDebug
{
public:
    int AddRef() override { return ++_count; }
    int Release() override { return --_count; } // owned by the test
    int GetValue() override { return 0; }
    void ErrorTag(const char16_t* tag) override { Record("error", tag, {}); }
    void ErrorV(const char16_t* tag, const GCore::FormatArgs& args) override { Record("error", tag, args); }
    void WarningTag(const char16_t* tag) override { Record("warning", tag, {}); }
    void WarningV(const char16_t* tag, const GCore::FormatArgs& args) override { Record("warning", tag, args); }
    void TraceTag(const char16_t*) override { }
    void TraceV(const char16_t*, const GCore::FormatArgs&) override { }
    void OutputV(const GCore::FormatArgs&) override { }
    void LogV(const GCore::FormatArgs&) override { }
    void ShowBoxV(std::uint32_t, const char16_t*, const GCore::FormatArgs&) override { }

    std::vector<std::string> reports;

    std::string All() const
    {
        std::string all;
        for (const std::string& report : reports)
            all += report + "\n";
        return all;
    }

private:
    void Record(const char* kind, const char16_t* tag, const GCore::FormatArgs& args)
    {
        reports.push_back(std::string(kind) + " [" + (tag ? tav::ToUtf8(tag) : std::string()) + "] "
            + tav::ToUtf8(tav::FormatString(args)));
    }
    int _count = 1;
};

// Binds the recording debug service, and the file service when one is
// given, for the scope's life; everything is given back at its end.
class ServiceScope
{
public:
    explicit ServiceScope(GCore::IGFile::ILoad* files = nullptr)
    {
        Registry registry { &debug, files };
        GCore::BindServices(&registry); // stops at the application service
    }
    ~ServiceScope() { GCore::ReleaseServices(); }

    RecordingDebug debug;

private:
    struct Registry final : IGSystem::IRegistry
    {
        Registry(GCore::IGDebug* d, GCore::IGFile::ILoad* f)
            : debug(d)
            , files(f)
        {
        }
        int Query(const GCore::Guid& guid, void** object) override
        {
            if (guid == GCore::GUID_Check)
                *object = nullptr;
            else if (guid == GCore::GUID_Debug)
                *object = debug;
            else if (guid == GCore::GUID_File && files)
                *object = files;
            else
                return 0;
            return 1;
        }
        GCore::IGDebug* debug;
        GCore::IGFile::ILoad* files;
    };
};

// A fresh folder below the temporary folder, removed with its contents.
class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavfilesXXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        path = ::mkdtemp(name.data());
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string Path(std::string_view name) const { return path + "/" + std::string(name); }
    std::u16string Wide(std::string_view name) const { return tav::FromUtf8(Path(name)); }

    std::u16string Write(std::string_view name, const Bytes& bytes) const
    {
        std::filesystem::path file = Path(name);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return Wide(name);
    }
    std::u16string Write(std::string_view name, std::string_view text) const
    {
        return Write(name, Bytes(text.begin(), text.end()));
    }

    std::string path;
};

inline Bytes ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::uint32_t WordAt(const Bytes& bytes, std::size_t offset);

// Gives entry i of a package written by the packer the flags of its block
// header, in the entry table (which the packer stores inverted).
inline void SetEntryFlags(
    const TempDir& dir, std::string_view package, std::size_t entries, std::size_t entry, std::uint32_t flags)
{
    Bytes file = ReadAll(dir.Path(package));
    const std::size_t table = 16 + WordAt(file, 16) + 12;
    const std::size_t records = 4 + 16 + 4 * entries;
    for (std::size_t i = 0; i < 4; ++i)
        file[table + records + 16 * entry + 8 + i] = static_cast<std::uint8_t>(~(flags >> (8 * i)));
    dir.Write(package, file);
}

inline void PutWord(Bytes& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void PutText(Bytes& bytes, std::u16string_view text, bool terminate = true)
{
    for (char16_t unit : text)
    {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    if (terminate)
        bytes.insert(bytes.end(), { 0, 0 });
}

inline std::uint32_t WordAt(const Bytes& bytes, std::size_t offset)
{
    return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8)
        | (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) | (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

// Overwrites a word the bytes already hold; a fixture that writes past its
// end is a fault of the test, and throws.
inline void SetWord(Bytes& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

// Pseudo-random bytes from a fixed seed (no clock, no global state).
inline Bytes RandomBytes(std::size_t count, std::uint32_t seed)
{
    Bytes bytes(count);
    std::uint32_t state = seed;
    for (std::uint8_t& byte : bytes)
    {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

// Text with many repeats and some variety, like a script or a table.
inline Bytes TextLike(std::size_t count)
{
    static const char* const kWords[] = { "tav/spr/", "button", ",", "100", "\r\n", "#BTNDEF", "姫", "knight", "area",
        "0x1F", ";comment", "\"quoted,text\"" };
    Bytes bytes;
    std::uint32_t state = 7;
    while (bytes.size() < count)
    {
        state = state * 1664525u + 1013904223u;
        std::string_view word = kWords[(state >> 16) % (sizeof kWords / sizeof kWords[0])];
        bytes.insert(bytes.end(), word.begin(), word.end());
    }
    bytes.resize(count);
    return bytes;
}

} // namespace filestest
