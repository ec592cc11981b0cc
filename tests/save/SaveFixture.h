// A data object with fake partners on the headless host, saving into a
// folder of its own that is removed after the test, on a fixed clock. As in
// the window host, the game's data lie in another folder ("data" inside it).
#pragma once

#include "engine/data/CGTavData.h"
#include "engine/data/StateCodec.h"
#include "host/headless/HeadlessSystem.h"
#include "platform/Clock.h"
#include "platform/FileIo.h"
#include "tests/save/SaveFakes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace SaveTest
{

using Bytes = std::vector<std::uint8_t>;

// 2024-05-01 00:05:07 UTC.
inline tav::WallTime FixedClock()
{
    // SetUp installs this as the clock source and TearDown removes it, so every save a test writes
    // carries this same instant.
    return tav::WallTime { 1714521907, 0 };
}

// Everything a load may change, for comparing before and after.
struct GameImage
{
    int state = 0;
    // The state block as EncodeStateBlock writes it, kStateBlockSize bytes, so the defaulted ==
    // compares the whole block byte for byte.
    Bytes block;
    std::vector<std::int32_t> variables;
    std::vector<std::int32_t> flags;
    std::vector<std::int32_t> goods;
    std::vector<std::int32_t> acquired;
    bool operator==(const GameImage&) const = default;

    // Only what a slot save carries.
    GameImage Slot() const
    {
        // A copy with the global-save parts emptied, so comparing two Slot() images ignores flags
        // and acquired goods whatever they hold.
        GameImage slot = *this;
        slot.flags.clear();
        slot.acquired.clear();
        return slot;
    }
};

// Googletest prints a failed comparison with this; each member shows as a rolling sum instead of
// thousands of values, e.g. {1, 2} gives (0*31+1)*31+2 = 33.
inline void PrintTo(const GameImage& image, std::ostream* out)
{
    auto sum = [](const auto& values)
    {
        std::uint64_t total = 0;
        for (auto value : values)
            total = total * 31 + static_cast<std::uint64_t>(value);
        return total;
    };
    *out << "{state " << image.state << ", block " << sum(image.block) << ", variables " << sum(image.variables)
         << ", flags " << sum(image.flags) << ", goods " << sum(image.goods) << ", acquired " << sum(image.acquired)
         << "}";
}

class SaveFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tav-save-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so the pattern then names the new folder; a null
        // return stops SetUp before any global is changed.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // The data folder is not created here; WriteText makes it on the first file a test writes.
        tav::SetDataRoot(tav::FromUtf8(root + "/data"));
        tav::SetClockSource(&FixedClock);

        GHost::HeadlessOptions options;
        options.dataRoot = root + "/data";
        options.saveRoot = root;
        options.services = false;
        options.pixels = false;
        host = std::make_unique<GHost::HeadlessSystem>(options);
        // Set before Create, so the drama already answers GetHost with this host when the data
        // object is made.
        drama.host = host.get();
        data = GTav::CGTavData::Create(&drama);
        ASSERT_NE(data, nullptr);
        // The partners are linked before FillGame, which fills both the block and the fakes'
        // tables.
        data->Link(&strategy, &script, &fun);
        FillGame(1);
    }

    void TearDown() override
    {
        // The data object is released before the host it was made on goes away.
        if (data)
            data->Release();
        host.reset();
        // The clock source and data root are process-wide, so they are reset for the next test.
        tav::SetClockSource(nullptr);
        tav::SetDataRoot(u"");
        std::error_code ignored;
        // The error_code form, so a folder that cannot be removed does not throw from TearDown.
        std::filesystem::remove_all(root, ignored);
    }

    // A running game whose every part depends on the seed.
    void FillGame(int seed)
    {
        data->SetState(GTav::kStateNormal);
        GTav::StateBlock& block = data->Block();
        // With seed 2: turn 6, unit 3 gets stamina 203 and name letter 'F', area 4 gets funds 2004
        // and moneyValue 1.5, variables[i] becomes 20 + i.
        block.turn = 4 + seed;
        for (int i = 0; i < GTav::kUnitCount; ++i)
        {
            GTav::UnitRecord& unit = block.units[i];
            unit.id = static_cast<std::uint32_t>(i);
            unit.name[0] = static_cast<char16_t>(u'A' + (i + seed) % 26);
            unit.stamina = seed * 100 + i;
            unit.affinity[i] = seed;
            // Wraps at kAreaCount, so every unit sits in a valid area.
            unit.location = (i + seed) % GTav::kAreaCount;
        }
        for (int i = 0; i < GTav::kAreaCount; ++i)
        {
            GTav::AreaRecord& area = block.areas[i];
            area.id = static_cast<std::uint32_t>(i);
            area.funds = seed * 1000 + i;
            area.moneyValue = 1.0f + 0.25f * static_cast<float>(seed);
        }
        for (std::size_t i = 0; i < drama.variables.size(); ++i)
            drama.variables[i] = seed * 10 + static_cast<int>(i);
        for (std::size_t i = 0; i < drama.flags.size(); ++i)
            drama.flags[i] = seed * 20 + static_cast<int>(i);
        for (std::size_t i = 0; i < fun.goods.size(); ++i)
            fun.goods[i] = seed * 30 + static_cast<int>(i);
        for (std::size_t i = 0; i < fun.acquired.size(); ++i)
            fun.acquired[i] = seed * 40 + static_cast<int>(i);
    }

    GameImage Image() const
    {
        GameImage image;
        // The state as the data object reports it, read through StoredState.
        image.state = data->StoredState();
        image.block.resize(GTav::kStateBlockSize);
        GTav::EncodeStateBlock(data->Block(), image.block.data());
        image.variables = drama.variables;
        image.flags = drama.flags;
        image.goods = fun.goods;
        image.acquired = fun.acquired;
        return image;
    }

    std::string PathOf(const std::string& relative) const { return root + "/" + relative; }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(PathOf(relative)); }
    // The names in a folder, sorted.
    std::vector<std::string> FilesIn(const std::string& relative) const
    {
        std::vector<std::string> names;
        // directory_iterator gives no fixed order, hence the sort, so tests can compare with a
        // literal list.
        for (const auto& entry : std::filesystem::directory_iterator(PathOf(relative)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    Bytes ReadFile(const std::string& relative) const
    {
        std::ifstream in(PathOf(relative), std::ios::binary);
        // A missing file leaves the stream failed and gives an empty vector.
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    void WriteFile(const std::string& relative, const Bytes& bytes) const
    {
        std::filesystem::path file = PathOf(relative);
        // Tests write into save/ before the game has made it.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // A file of the game's data.
    void WriteText(const std::string& relative, const std::string& text) const
    {
        WriteFile("data/" + relative, Bytes(text.begin(), text.end()));
    }

    // The reports' texts, "kind tag: text".
    std::vector<std::string> Reports() const
    {
        std::vector<std::string> texts;
        for (const Report& report : debug.reports)
            texts.push_back(report.kind + " " + report.tag + ": " + report.text);
        return texts;
    }

    std::string root;
    RecordingDebug debug;
    // Declared after debug, so the binding is made after it and destroyed before it.
    DebugBinding binding { debug };
    std::unique_ptr<GHost::HeadlessSystem> host;
    FakeDrama drama;
    FakeFun fun;
    FakeScript script;
    FakeStrategy strategy;
    // Declared after the fakes it links to; TearDown releases it while they still exist.
    GTav::CGTavData* data = nullptr;
};

// Little-endian fields of a save image.
inline std::uint32_t U32At(const Bytes& bytes, std::size_t offset)
{
    // at() throws on an offset past the end instead of reading beyond the image; bytes 01 02 00 00
    // give 513.
    return static_cast<std::uint32_t>(bytes.at(offset)) | static_cast<std::uint32_t>(bytes.at(offset + 1)) << 8
        | static_cast<std::uint32_t>(bytes.at(offset + 2)) << 16
        | static_cast<std::uint32_t>(bytes.at(offset + 3)) << 24;
}

inline void PutU32At(Bytes& bytes, std::size_t offset, std::uint32_t value)
{
    // Low byte first, the inverse of U32At: 513 is stored as 01 02 00 00.
    for (int i = 0; i < 4; ++i)
        bytes.at(offset + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
}

// A magic or tag as it stands in a file: the characters, a 0 character and
// zero units up to the width.
inline Bytes Mark(const std::u16string& text, std::size_t width)
{
    Bytes bytes(width, 0);
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // Each UTF-16 unit low byte first; "TAVLIDX" fills bytes 0 to 13 and the zeros from 14 on
        // end it.
        bytes[2 * i] = static_cast<std::uint8_t>(text[i]);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
    }
    return bytes;
}

inline Bytes Slice(const Bytes& bytes, std::size_t offset, std::size_t count)
{
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
        bytes.begin() + static_cast<std::ptrdiff_t>(offset + count));
}

// A table chunk of the fakes: u32 count and the values.
inline Bytes TableChunk(const std::vector<std::int32_t>& table)
{
    // The same layout as WriteTable: {5, -1} gives 02 00 00 00, 05 00 00 00, FF FF FF FF, the cast
    // keeping a negative value's bits.
    Bytes bytes(4 + 4 * table.size());
    PutU32At(bytes, 0, static_cast<std::uint32_t>(table.size()));
    for (std::size_t i = 0; i < table.size(); ++i)
        PutU32At(bytes, 4 + 4 * i, static_cast<std::uint32_t>(table[i]));
    return bytes;
}

} // namespace SaveTest
