// The save chunk of the flag and variable tables: its bytes, reading by
// position and by name, and refusal of every chunk whose sizes lie.
#include "engine/drama/EVariables.h"
#include "tests/drama/DramaFixture.h"
#include "tests/drama/MemoryStore.h"

#include <chrono>
#include <gtest/gtest.h>

namespace
{

using Bytes = std::vector<std::uint8_t>;
constexpr std::int32_t kUnset = IEDrama::kUnsetValue;

Bytes Save(CEVariables& vars, bool flags = false)
{
    fake::MemoryWriter writer;
    EXPECT_EQ(flags ? vars.FlagSave(&writer) : vars.VariableSave(&writer), 1);
    return writer.Bytes();
}

std::uint32_t U32At(const Bytes& bytes, std::size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::vector<std::int32_t> Variables(CEVariables& vars)
{
    std::vector<std::int32_t> out;
    for (int i = 0; i < vars.Count(); ++i)
        out.push_back(vars.GetVariable(i));
    return out;
}

class VariableChunkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fake::BindReports();
        fake::Reports().clear();
    }
    int Load(CEVariables& vars, const Bytes& bytes, bool flags = false)
    {
        fake::MemoryReader reader(bytes);
        int answer = flags ? vars.FlagLoad(&reader) : vars.VariableLoad(&reader);
        lastPosition = reader.Position();
        return answer;
    }
    std::size_t lastPosition = 0;
};

const char16_t* const kNames3[] = { u"a", nullptr, u"bc" };

TEST_F(VariableChunkTest, GoldenBytesOfASmallTable)
{
    CEVariables vars;
    vars.Create(3);
    vars.SetNames(u"S", nullptr, 0, kNames3, 3);
    vars.SetVariable(0, 1);
    vars.SetVariable(1, -1);
    vars.SetVariable(2, 0x01020304);
    // clang-format off
    const Bytes expected = {
        56, 0, 0, 0,                 // Size
        4, 0, 0, 0,                  // SigBytes
        'S', 0, 0, 0,                // the stamp with its 0 unit
        3, 0, 0, 0,                  // Count
        1, 0, 0, 0,  0xFF, 0xFF, 0xFF, 0xFF,  4, 3, 2, 1,
        3, 0, 0, 0,                  // NameCount
        2, 0, 0, 0,  0, 0, 0, 0,  6, 0, 0, 0, // offsets: "a", none, "bc"
        12, 0, 0, 0,                 // TextBytes
        0, 0,  'a', 0, 0, 0,  'b', 0, 'c', 0, 0, 0,
    };
    // clang-format on
    EXPECT_EQ(Save(vars), expected);

    // Without names the chunk ends after NameCount.
    CEVariables bare;
    bare.Create(1);
    Bytes bytes = Save(bare);
    ASSERT_EQ(bytes.size(), 4u + 4 + 2 + 4 + 4 + 4);
    EXPECT_EQ(U32At(bytes, 0), bytes.size() - 4);
    EXPECT_EQ(U32At(bytes, 4), 2u);
    EXPECT_EQ(U32At(bytes, 14), static_cast<std::uint32_t>(kUnset));
    EXPECT_EQ(U32At(bytes, 18), 0u);
}

TEST_F(VariableChunkTest, TheSameBuildReadsByPositionWithoutLookingAtNames)
{
    CEVariables saved;
    saved.Create(3);
    saved.SetNames(u"Thu Jan 18 16:45:35 2007", nullptr, 0, kNames3, 3);
    for (int i = 0; i < 3; ++i)
        saved.SetVariable(i, 10 + i);
    Bytes bytes = Save(saved);

    const char16_t* const renamed[] = { u"x", u"y", u"z" };
    CEVariables loaded;
    loaded.Create(3);
    loaded.SetNames(u"Thu Jan 18 16:45:35 2007", nullptr, 0, renamed, 3);
    EXPECT_EQ(Load(loaded, bytes), 1);
    EXPECT_EQ(Variables(loaded), (std::vector<std::int32_t> { 10, 11, 12 }));
    EXPECT_EQ(lastPosition, bytes.size()); // the whole chunk was taken
    EXPECT_TRUE(fake::Reports().empty());
}

TEST_F(VariableChunkTest, ALargerTableReadsByNameAndUnknownNamesTakeTheUnsetValueWithOneWarning)
{
    const char16_t* const oldNames[] = { u"Route", u"Met", nullptr, u"Met", u"Gone" };
    CEVariables saved;
    saved.Create(5);
    saved.SetNames(u"stamp", nullptr, 0, oldNames, 5);
    for (int i = 0; i < 5; ++i)
        saved.SetVariable(i, 100 + i);
    Bytes bytes = Save(saved);

    // A rebuilt scenario: more entries, names moved, one new name, one index
    // without a name; the entry beyond the names keeps its value.
    const char16_t* const newNames[] = { u"Met", u"New", u"Route", nullptr, u"route" };
    CEVariables loaded;
    loaded.Create(6);
    loaded.SetNames(u"stamp", nullptr, 0, newNames, 5);
    loaded.SetVariable(5, 77);
    EXPECT_EQ(Load(loaded, bytes), 1);
    // "Met" twice: the later one counts; names compare with case.
    EXPECT_EQ(Variables(loaded), (std::vector<std::int32_t> { 103, kUnset, 100, kUnset, kUnset, 77 }));
    ASSERT_EQ(fake::Reports().size(), 1u);
    EXPECT_EQ(
        fake::Reports()[0], "W CGDrama::VariableLoad: Unknown: variable #00000001(New) #00000003() #00000004(route)");
}

// A crafted chunk of another build whose many name offsets all point into
// one long name, each a suffix of the one before: reading it by name must
// not copy or compare every suffix whole (that took seconds and hundreds of
// megabytes for a global save of a few hundred kilobytes, read before the
// title).
TEST_F(VariableChunkTest, OverlappingLongNamesAreReadInLinearTime)
{
    constexpr std::uint32_t kNames = 40000;
    const std::uint32_t textBytes = 2 + 2 * kNames + 2; // a 0 unit, the long name, its 0 unit
    Bytes chunk;
    auto u32 = [&chunk](std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            chunk.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    u32(0); // Size, filled below
    u32(4);
    chunk.insert(chunk.end(), { 'X', 0, 0, 0 });
    u32(kNames);
    for (std::uint32_t i = 0; i < kNames; ++i)
        u32(i);
    u32(kNames);
    for (std::uint32_t i = 0; i < kNames; ++i)
        u32(2 + 2 * i); // name i: the last kNames - i units of the long name
    u32(textBytes);
    chunk.insert(chunk.end(), { 0, 0 });
    for (std::uint32_t i = 0; i < kNames; ++i)
        chunk.insert(chunk.end(), { 'a', 0 });
    chunk.insert(chunk.end(), { 0, 0 });
    PutU32(chunk, 0, static_cast<std::uint32_t>(chunk.size() - 4));

    const char16_t* const names[] = { u"a", u"aa", u"b" };
    CEVariables vars;
    vars.Create(3);
    vars.SetNames(u"Y", nullptr, 0, names, 3);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Load(vars, chunk), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(Variables(vars), (std::vector<std::int32_t> { kNames - 1, kNames - 2, kUnset }));
    EXPECT_EQ(lastPosition, chunk.size());
}

TEST_F(VariableChunkTest, AnotherStampWithoutNamesUnsetsEveryNamedIndexAndFlagsWarnAsVariables)
{
    CEVariables saved;
    saved.Create(3);
    saved.SetFlag(0, 1);
    Bytes bytes = Save(saved, true);

    CEVariables loaded;
    loaded.Create(3);
    loaded.SetNames(u"new", kNames3, 2, nullptr, 0);
    loaded.SetFlag(0, 5);
    loaded.SetFlag(2, 9);
    EXPECT_EQ(Load(loaded, bytes, true), 1);
    EXPECT_EQ(loaded.GetFlag(0), kUnset);
    EXPECT_EQ(loaded.GetFlag(1), kUnset);
    EXPECT_EQ(loaded.GetFlag(2), 9); // beyond the registered names
    ASSERT_EQ(fake::Reports().size(), 1u);
    EXPECT_EQ(fake::Reports()[0], "W CGDrama::VariableLoad: Unknown: variable #00000000(a) #00000001()");
}

// Every length the chunk's Size could claim short of the whole: the reader
// supplies exactly that body, and the first check the body fails names the
// code. The table never changes.
TEST_F(VariableChunkTest, EveryTruncationIsRefusedWithItsCodeAndTheTableUntouched)
{
    const char16_t* const names[] = { u"ab", nullptr, u"c" };
    CEVariables saved;
    saved.Create(3);
    saved.SetNames(u"old", nullptr, 0, names, 3);
    Bytes full = Save(saved);
    const std::uint32_t size = U32At(full, 0);
    // Body offsets of each field's end: S = 8, C = 3, N = 3, text 2 + 6 + 4.
    const std::uint32_t ends[] = { 4, 12, 16, 28, 32, 44, 48, 60 };
    ASSERT_EQ(size, ends[7]);

    for (std::uint32_t length = 0; length < size; ++length)
    {
        SCOPED_TRACE(length);
        unsigned code = 1;
        while (length >= ends[code - 1])
            ++code;
        Bytes cut(full.begin(), full.begin() + 4 + length);
        PutU32(cut, 0, length);

        CEVariables loaded;
        loaded.Create(3);
        loaded.SetNames(u"new", nullptr, 0, names, 3);
        loaded.SetVariable(1, 42);
        fake::Reports().clear();
        EXPECT_EQ(Load(loaded, cut), 0);
        EXPECT_EQ(Variables(loaded), (std::vector<std::int32_t> { kUnset, 42, kUnset }));
        ASSERT_EQ(fake::Reports().size(), 1u);
        EXPECT_EQ(fake::Reports()[0], "E CGDrama::VariableLoad: Error: size #" + std::to_string(code));
    }

    // A Size the file cannot supply, and no Size at all: code 0.
    for (std::size_t keep : { std::size_t(0), std::size_t(3), full.size() - 1 })
    {
        CEVariables loaded;
        loaded.Create(3);
        fake::Reports().clear();
        EXPECT_EQ(Load(loaded, Bytes(full.begin(), full.begin() + static_cast<long>(keep))), 0);
        ASSERT_EQ(fake::Reports().size(), 1u);
        EXPECT_EQ(fake::Reports()[0], "E CGDrama::VariableLoad: Error: size #0");
    }
}

struct LyingField
{
    const char* what;
    std::size_t at; // offset in the chunk
    std::uint32_t value;
    unsigned code;
};

class LyingChunkTest : public VariableChunkTest, public ::testing::WithParamInterface<LyingField>
{
};

// Fields that claim more than the chunk holds are refused before anything
// is read through them.
TEST_P(LyingChunkTest, IsRefused)
{
    const char16_t* const names[] = { u"ab", nullptr, u"c" };
    CEVariables saved;
    saved.Create(3);
    saved.SetNames(u"old", nullptr, 0, names, 3);
    Bytes bytes = Save(saved);
    PutU32(bytes, GetParam().at, GetParam().value);

    CEVariables loaded;
    loaded.Create(3);
    loaded.SetNames(u"new", nullptr, 0, names, 3);
    loaded.SetVariable(0, 5);
    EXPECT_EQ(Load(loaded, bytes), 0);
    EXPECT_EQ(loaded.GetVariable(0), 5);
    ASSERT_EQ(fake::Reports().size(), 1u);
    EXPECT_EQ(fake::Reports()[0], "E CGDrama::VariableLoad: Error: size #" + std::to_string(GetParam().code));
}

// clang-format off
// field, offset in the chunk, value, code
INSTANTIATE_TEST_SUITE_P(Fields, LyingChunkTest, ::testing::Values(
    LyingField { "SigBytes",           4,  0xFFFFFFF0u, 2 },
    LyingField { "Count",              16, 0x40000000u, 4 },
    LyingField { "NameCount",          32, 0x40000000u, 6 },
    LyingField { "TextBytes",          48, 0xFFFFFFFFu, 8 },
    LyingField { "offset past text",   36, 12,          8 },
    LyingField { "offset far away",    44, 0x7FFFFFFFu, 8 },
    LyingField { "name without end",   48, 10,          8 }),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });
// clang-format on

// Through the engine: the flags travel with the flag names, the variables
// with the variable names, and a rebuilt table finds both again.
TEST_F(VariableChunkTest, TheEngineSavesFlagsAndVariablesWithTheirOwnNames)
{
    const char16_t* const flagNames[] = { u"SeenOpening", u"EndingA" };
    const char16_t* const variableNames[] = { u"Chapter", u"Gold" };
    fake::Host host;
    host.config["Drama/VarMax"] = u"4";
    CEDrama* first = CEDrama::Create(&host);
    ASSERT_NE(first, nullptr);
    first->InitVariables(u"one", flagNames, 2, variableNames, 2);
    first->SetFlag(1, 1);
    first->SetVariable(0, 3);
    first->SetVariable(1, 250);
    fake::MemoryWriter flagWriter;
    fake::MemoryWriter variableWriter;
    EXPECT_EQ(first->FlagSave(&flagWriter), 1);
    EXPECT_EQ(first->VariableSave(&variableWriter), 1);
    first->Release();

    host.config["Drama/VarMax"] = u"6";
    CEDrama* second = CEDrama::Create(&host);
    ASSERT_NE(second, nullptr);
    const char16_t* const newVariableNames[] = { u"Gold", u"Chapter", u"Rain" };
    second->InitVariables(u"two", flagNames, 2, newVariableNames, 3);
    fake::MemoryReader flagReader(flagWriter.Bytes());
    fake::MemoryReader variableReader(variableWriter.Bytes());
    EXPECT_EQ(second->FlagLoad(&flagReader), 1);
    EXPECT_EQ(second->VariableLoad(&variableReader), 1);
    EXPECT_EQ(second->GetFlag(1), 1);
    EXPECT_EQ(second->GetVariable(0), 250);
    EXPECT_EQ(second->GetVariable(1), 3);
    EXPECT_EQ(second->GetVariable(2), kUnset);
    second->Release();
    EXPECT_EQ(host.live, 0);
}

} // namespace
