// The wide formatter and the check of formats read from configuration.
#include "platform/Format.h"

#include "platform/Utf16.h"

#include <gtest/gtest.h>

namespace
{

using GCore::FormatArg;

struct FormatRow
{
    const char16_t* format;
    std::vector<FormatArg> args;
    const char16_t* expected;
};

// Fills the buffer with '#' so a missing terminator would show up as extra characters, then checks
// that the count FormatV returns equals the length up to the first null. For example, "%s-%d" with
// capacity 5 gives "abcd" and a count of 4.
std::u16string Formatted(const FormatRow& row, std::size_t capacity = 256)
{
    std::vector<char16_t> buffer(capacity, u'#');
    GCore::FormatArgs args { row.format, row.args.data(), row.args.size() };
    const std::size_t written = tav::FormatV(buffer.data(), capacity, args);
    std::u16string out(buffer.data());
    EXPECT_EQ(written, out.size());
    return out;
}

TEST(Format, ConversionsFlagsWidthAndPrecision)
{
    // A typed null pointer makes the argument a null string, which %s prints as "(null)".
    const char16_t* nullText = nullptr;
    const std::u16string word = u"語";
    // Integers are cut to the conversion's size: %d of 0x100000001 keeps the low 32 bits (1), %hd
    // of 70000 gives 70000-65536=4464, and %hhu of 300 gives 300-256=44. Star widths and
    // precisions take their own argument first, so "%.*s" with 1 and "xyz" prints "x".
    const FormatRow rows[] = {
        { u"%d|%i|%u", { -42, 7, 3u }, u"-42|7|3" },
        { u"[%5d][%-5d][%05d]", { 42, 42, -42 }, u"[   42][42   ][-0042]" },
        { u"%+d % d %+d", { 5, 5, -5 }, u"+5  5 -5" },
        { u"%x %X %#x %#X %o", { 255, 255, 255, 0, 8 }, u"ff FF 0xff 0 10" },
        { u"%02u/%03d", { 7u, 5 }, u"07/005" },
        { u"%.3d|%.0d|%8.3d", { 5, 0, -7 }, u"005||    -007" },
        { u"%u", { -1 }, u"4294967295" }, // read at 32 bits as the Windows formatter does
        { u"%d", { 0x100000001LL }, u"1" },
        { u"%lld %I64u", { -5000000000LL, 5000000000ULL }, u"-5000000000 5000000000" },
        { u"%hd %hhu", { 70000, 300 }, u"4464 44" },
        { u"%s and %s", { u"日本", word }, u"日本 and 語" },
        { u"[%4s][%-4s][%.2s]", { u"ab", u"ab", u"abcd" }, u"[  ab][ab  ][ab]" },
        { u"%s", { nullText }, u"(null)" },
        { u"%c%c%3c", { char16_t(u'あ'), 0x41, char16_t(u'b') }, u"あA  b" },
        { u"%*d|%-*d|%.*s", { 4, 1, 3, 2, 1, u"xyz" }, u"   1|2  |x" },
        { u"100%%", {}, u"100%" },
        // %n and unknown conversions write nothing and take no argument.
        { u"a%nb%dc", { 9 }, u"ab9c" },
        { u"%q%d", { 3 }, u"3" },
        // A wrong kind or a missing argument writes nothing for that conversion.
        { u"<%d><%s>", { u"text", 3 }, u"<><>" },
        { u"%d %d", { 1 }, u"1 " },
        { u"cut%", {}, u"cut" },
    };
    for (const FormatRow& row : rows)
        EXPECT_EQ(Formatted(row), row.expected) << tav::ToUtf8(row.format);
}

// At most capacity-1 units are written before the terminator: capacity 9 keeps the 8 units
// "abcdef-1", and capacity 1 leaves only the terminator.
TEST(Format, CutsAtCapacityMinusOneAndAlwaysTerminates)
{
    const FormatRow row { u"%s-%d", { u"abcdef", 12345 }, nullptr };
    EXPECT_EQ(Formatted(row, 5), u"abcd");
    EXPECT_EQ(Formatted(row, 9), u"abcdef-1");
    EXPECT_EQ(Formatted(row, 1), u"");
    EXPECT_EQ(tav::FormatV(nullptr, 0, GCore::FormatArgs {}), 0u);

    char16_t buffer[4] = { u'x', u'x', u'x', u'x' };
    EXPECT_EQ(tav::FormatText(buffer, 4, nullptr), 0u); // a null format writes the empty text
    EXPECT_EQ(buffer[0], 0);

    EXPECT_EQ(tav::Format(u"%s%d", u"n", 1), u"n1");
    GCore::FormatPack<int> pack(u"%05d", 42);
    // With a limit of 3, only the first three units of "00042" come back.
    EXPECT_EQ(tav::FormatString(pack.args, 3), u"000");
}

// IsIntegerFormat takes a format and the most conversions it may hold. "%%" is not counted, so the
// five-conversion row passes with 5. Two %d with a limit of 1, string, pointer, %n, star or open
// conversions, and a null format are all refused.
TEST(Format, ConfigurationFormatsHoldIntegerConversionsOnly)
{
    struct Row
    {
        const char16_t* format;
        int most;
        bool accepted;
    };
    const Row rows[] = {
        { u"tav/sav/%02d.sav", 1, true },
        { u"%d-%u %x%X%c %%", 5, true },
        { u"%-3i %+05d %#x %ld", 4, true },
        { u"%d%d", 1, false },
        { u"%s", 1, false },
        { u"%n", 1, false },
        { u"%d%n", 2, false },
        { u"%*d", 2, false },
        { u"%p", 1, false },
        { u"open%", 1, false },
        { u"plain", 0, true },
        { nullptr, 1, false },
    };
    for (const Row& row : rows)
        EXPECT_EQ(tav::IsIntegerFormat(row.format, row.most), row.accepted)
            << (row.format ? tav::ToUtf8(row.format) : "null");
}

} // namespace
