// CSV tables in text and binary form, text decoding and the number readers.

#include "core/csv/Csv.h"

#include "Support.h"

#include <cstring>
#include <gtest/gtest.h>

namespace
{

using filestest::Bytes;

Bytes Utf16WithMark(std::u16string_view text)
{
    // FF FE is the UTF-16 little-endian byte-order mark.
    Bytes bytes { 0xFF, 0xFE };
    filestest::PutText(bytes, text, false);
    return bytes;
}

CFileLoad::CStcM* Block(const Bytes& bytes)
{
    // The block is sized exactly to the bytes; the copy is skipped for empty input, and the block
    // is left with the caller.
    CFileLoad::CStcM* block = CFileLoad::CStcM::Create(static_cast<std::uint32_t>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(block->Data(), bytes.data(), bytes.size());
    return block;
}

// The table as text: rows on lines, cells joined by '|'.
std::string Dump(const CCsv& table)
{
    std::string dump;
    for (const CCsv::Row& row : table.GetRows())
    {
        for (std::size_t i = 0; i < row.size(); ++i)
        {
            if (i)
                dump += "|";
            EXPECT_EQ(tav::StrLen(row[i].text), row[i].length); // terminated where the length says
            dump += tav::ToUtf8(std::u16string_view(row[i].text, row[i].length));
        }
        dump += "\n";
    }
    return dump;
}

std::string LoadText(const Bytes& bytes)
{
    CCsv table;
    CFileLoad::CStcM* block = Block(bytes);
    EXPECT_EQ(table.Load(block), 1);
    return Dump(table);
}

TEST(Csv, MarkedUtf16Example)
{
    filestest::TempDir dir;
    // The ';' line is dropped, and the quoted comma does not split its cell, whose quotes stay in
    // the text.
    std::u16string path = dir.Write("btn.csv", Utf16WithMark(u";comment\r\n#BTNDEF\r\na,\"b,c\",d\r\n"));
    CCsv table;
    ASSERT_EQ(table.Load(path.c_str()), 1);
    EXPECT_EQ(Dump(table), "#BTNDEF\na|\"b,c\"|d\n");
    // FindMark returns the first row from the start index that begins with '#'; when none is
    // found, including from start 5 beyond the two rows, it returns the row count, 2.
    EXPECT_EQ(CCsv::FindMark(table, 0), 0u);
    EXPECT_EQ(CCsv::FindMark(table, 1), 2u);
    EXPECT_EQ(CCsv::FindMark(table, 5), 2u);
    EXPECT_EQ(tav::ToUtf8(table.GetText(1, 2)), "d");
    // GetText returns null for a column or row past the end.
    EXPECT_EQ(table.GetText(1, 3), nullptr);
    EXPECT_EQ(table.GetText(2, 0), nullptr);
}

TEST(Csv, LinesAndCells)
{
    struct Row
    {
        const char16_t* text;
        const char* dump;
    };
    // A trailing comma adds no empty cell while a middle one does; a CR alone or CR LF ends a
    // line, empty lines and ';' lines are dropped, and empty input gives no rows.
    const Row rows[] = {
        { u"a,b,", "a|b\n" },
        { u"a,,b", "a||b\n" },
        { u",", "\n" },
        { u"a\nb\nc", "a\nb\nc\n" }, // line feeds alone do not break lines
        { u"a\r\rb\r\n\r\n;c\rd", "a\nb\nd\n" },
        { u"\"a,b\"c,d", "\"a,b\"c|d\n" }, // quotes stay in the cell
        { u"\"x,\"y\",z\"", "\"x,\"y\",z\"\n" }, // every quote switches
        { u"姫,騎士\r\n", "姫|騎士\n" },
        { u"last", "last\n" },
        { u"", "" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(LoadText(Utf16WithMark(row.text)), row.dump) << tav::ToUtf8(row.text);
}

TEST(Csv, Cp932TextIsConverted)
{
    // 93 FA 96 7B is 日本 in code page 932.
    EXPECT_EQ(LoadText({ 0x93, 0xFA, 0x96, 0x7B, ',', 'a', '\r', '\n', 'b' }), "日本|a\nb\n");

    CFileLoad::CStcM* block = Block({ 'a', 'b', 'c', 'd', 'e' });
    std::uint32_t size = block->GetSize();
    // Unmarked bytes are replaced by their UTF-16 text, so 5 bytes become 10, and the size
    // argument is updated to match.
    char16_t* text = GCore::DecodeText(block, size);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(block->GetSize(), 10u);
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(tav::ToUtf8(text), "abcde");
    block->Release();
}

TEST(Csv, DecodeTextKeepsMarkedBlocks)
{
    // A marked block is decoded in place, keeping the same block; the size becomes 4, the two
    // characters A and B without the mark, and the lone last byte is dropped.
    CFileLoad::CStcM* block = Block({ 0xFF, 0xFE, 'A', 0, 'B', 0, 'C' }); // a lone last byte
    CFileLoad::CStcM* original = block;
    std::uint32_t size = block->GetSize();
    char16_t* text = GCore::DecodeText(block, size);
    EXPECT_EQ(block, original);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(tav::ToUtf8(text), "AB");
    block->Release();

    CFileLoad::CStcM* none = nullptr;
    // A null block gives null and sets the size to 0.
    size = 5;
    EXPECT_EQ(GCore::DecodeText(none, size), nullptr);
    EXPECT_EQ(size, 0u);
}

// A binary table: rows of cells.
Bytes Binary(const std::vector<std::vector<std::u16string>>& rows, std::uint32_t version = 0)
{
    // Words in order: magic at offset 0, version at 4, row count at 8, then for each row its cell
    // count (the first at 12) and for each cell its length (the first at 16) followed by its text.
    Bytes bytes;
    filestest::PutWord(bytes, CCsv::kBinaryMagic);
    filestest::PutWord(bytes, version);
    filestest::PutWord(bytes, static_cast<std::uint32_t>(rows.size()));
    for (const auto& row : rows)
    {
        filestest::PutWord(bytes, static_cast<std::uint32_t>(row.size()));
        for (const std::u16string& cell : row)
        {
            filestest::PutWord(bytes, static_cast<std::uint32_t>(cell.size()));
            filestest::PutText(bytes, cell);
        }
    }
    return bytes;
}

TEST(Csv, BinaryTable)
{
    EXPECT_EQ(LoadText(Binary({ { u"#MARK" }, { u"a", u"", u"日本" } })), "#MARK\na||日本\n");
    EXPECT_EQ(LoadText(Binary({})), "");
}

TEST(Csv, DamagedBinaryTablesAreRefused)
{
    const Bytes good = Binary({ { u"#MARK", u"x" }, { u"abc" } });
    struct Row
    {
        const char* name;
        Bytes bytes;
        const char* report;
    };
    auto with = [&](std::size_t offset, std::uint32_t value)
    {
        Bytes bytes = good;
        filestest::SetWord(bytes, offset, value);
        return bytes;
    };
    auto cut = [&](std::size_t size) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)); };
    // A row count of 3 with only two rows, lengths too big for the block, or a block cut inside a
    // cell or inside the count at offset 12 all report a size error; giving "#MARK" a length of 4
    // makes the reader miss the terminator it expects.
    const Row rows[] = {
        { "version", with(4, 1), "Error: version" },
        { "row count", with(8, 3), "Error: size" },
        { "huge row count", with(8, 0xFFFFFFFF), "Error: size" },
        { "cell count", with(12, 0x7FFFFFFF), "Error: size" },
        { "cell length", with(16, 0x7FFFFFFF), "Error: size" },
        { "no terminator", with(16, 4), "Error: data" },
        { "cut in a cell", cut(good.size() - 1), "Error: size" },
        { "cut in a count", cut(14), "Error: size" },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        filestest::ServiceScope services;
        CCsv table;
        CFileLoad::CStcM* block = Block(row.bytes);
        // Each damaged table is refused with no rows and exactly one warning line.
        EXPECT_EQ(table.Load(block), 0);
        EXPECT_EQ(table.GetRowCount(), 0u);
        EXPECT_EQ(services.debug.All(), std::string("warning [CCsv::Load] ") + row.report + "\n");
        block->Release(); // a refused block stays the caller's
    }
}

TEST(Csv, MissingFileIsReported)
{
    filestest::TempDir dir;
    filestest::ServiceScope services;
    CCsv table;
    std::u16string path = dir.Wide("none.csv");
    EXPECT_EQ(table.Load(path.c_str()), 0);
    EXPECT_EQ(services.debug.All(), "warning [CCsv::Load] NotFound: (" + dir.Path("none.csv") + ")\n");
}

TEST(Csv, IsEqualText)
{
    const char16_t* text = u"#BTNDEF";
    // Comparison is case-sensitive, a prefix is not equal, and null equals only null.
    EXPECT_TRUE(GCore::IsEqualText(text, text));
    EXPECT_TRUE(GCore::IsEqualText(u"#BTNDEF", u"#BTNDEF"));
    EXPECT_FALSE(GCore::IsEqualText(u"#BTNDEF", u"#btndef"));
    EXPECT_FALSE(GCore::IsEqualText(u"#BTN", u"#BTNDEF"));
    EXPECT_FALSE(GCore::IsEqualText(nullptr, u""));
    EXPECT_TRUE(GCore::IsEqualText(nullptr, nullptr));
}

TEST(Csv, NumberReaders)
{
    struct Row
    {
        const char16_t* text;
        std::int32_t value;
        std::size_t used;
    };
    // A 0x prefix means hex and a leading 0 means octal (017 is 15); "09" and "0xg" stop after the
    // 0; spaces and sign count as used; overflow saturates to the int32 limits after consuming
    // every digit; no digits means 0 used.
    const Row ints[] = {
        { u"123,x", 123, 3 },
        { u"  -42", -42, 5 },
        { u"0x1F", 31, 4 },
        { u"0X1fz", 31, 4 },
        { u"017", 15, 3 },
        { u"09", 0, 1 },
        { u"0xg", 0, 1 },
        { u"+7", 7, 2 },
        { u"99999999999", INT32_MAX, 11 },
        { u"-2147483648", INT32_MIN, 11 },
        { u"-99999999999", INT32_MIN, 12 },
        { u"abc", 0, 0 },
        { u"", 0, 0 },
    };
    for (const Row& row : ints)
    {
        const char16_t* end = nullptr;
        EXPECT_EQ(GCore::ReadInt(row.text, &end), row.value) << tav::ToUtf8(row.text);
        EXPECT_EQ(static_cast<std::size_t>(end - row.text), row.used) << tav::ToUtf8(row.text);
    }
    // The base is given; 16 accepts a 0x prefix, overflow and "-1" both give 0xFFFFFFFF, base 2
    // stops at the '2' (101 is 5), and base 1 gives 0.
    EXPECT_EQ(GCore::ReadUInt(u"FF", 16), 0xFFu);
    EXPECT_EQ(GCore::ReadUInt(u"0xFFFFFFFF", 16), 0xFFFFFFFFu);
    EXPECT_EQ(GCore::ReadUInt(u"100000000", 16), 0xFFFFFFFFu);
    EXPECT_EQ(GCore::ReadUInt(u"-1", 10), 0xFFFFFFFFu);
    EXPECT_EQ(GCore::ReadUInt(u"1012", 2), 5u);
    EXPECT_EQ(GCore::ReadUInt(u"12", 1), 0u);
    EXPECT_EQ(GCore::ReadInt(nullptr), 0);
}

} // namespace
