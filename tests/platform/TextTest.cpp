// UTF-16 helpers, code page 932 decoding and full-width conversion.
#include "platform/Cp932.h"
#include "platform/FullWidth.h"
#include "platform/Utf16.h"

#include <gtest/gtest.h>

namespace
{

TEST(Utf16, ConvertsBothWaysAndReplacesBrokenSequences)
{
    const std::u16string text = u"A日本\U0001F600";
    EXPECT_EQ(tav::ToUtf8(text), "A\xE6\x97\xA5\xE6\x9C\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(tav::FromUtf8(tav::ToUtf8(text)), text);

    // An unpaired surrogate, a cut sequence, an overlong form and a stray
    // continuation byte each become one U+FFFD.
    EXPECT_EQ(tav::ToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(tav::FromUtf8("\xE6\x97"), u"\uFFFD");
    EXPECT_EQ(tav::FromUtf8("\xC0\xAF!"), u"\uFFFD\uFFFD!");
    EXPECT_EQ(tav::FromUtf8("\x80z"), u"\uFFFDz");
}

TEST(Utf16, ComparesFoldingAsciiOnlyAndCopiesWithinCapacity)
{
    EXPECT_EQ(tav::CompareNoCase(u"Tav/SPR", u"tav/spr"), 0);
    EXPECT_LT(tav::CompareNoCase(u"abc", u"ABD"), 0);
    EXPECT_GT(tav::CompareNoCase(u"abcd", u"ABC"), 0);
    EXPECT_FALSE(tav::EqualsNoCase(u"Ａ", u"ａ")); // full-width letters are not folded
    EXPECT_EQ(tav::ToLowerAscii(u"AbC日"), u"abc日");
    EXPECT_EQ(tav::StrLen(nullptr), 0u);

    char16_t buffer[4] = { 9, 9, 9, 9 };
    EXPECT_EQ(tav::CopyTruncated(buffer, 4, u"abcdef"), 3u);
    EXPECT_EQ(std::u16string(buffer), u"abc");
}

TEST(Cp932, DecodesDoubleByteTextAndMarksBadBytes)
{
    std::u16string out;
    const std::uint8_t nihon[] = { 0x93, 0xFA, 0x96, 0x7B, 'A', 0xB1 };
    EXPECT_TRUE(tav::DecodeCp932(nihon, sizeof(nihon), out));
    EXPECT_EQ(out, u"日本A\uFF71");

    // A lead byte with a trail byte that cannot follow it: one mark, and
    // the plain character after it survives. A lead byte at the end: a mark.
    const std::uint8_t broken[] = { 'x', 0x81, 0x20, 'y', 0x93 };
    EXPECT_FALSE(tav::DecodeCp932(broken, sizeof(broken), out));
    EXPECT_EQ(out, u"x\u30FB y\u30FB");
}

TEST(Cp932, TellsDoubleByteCharacters)
{
    struct Row
    {
        char16_t c;
        bool twoBytes;
    };
    const Row rows[] = {
        { u'A', false }, { u'あ', true }, { u'日', true }, { u'　', true }, { u'Ａ', true },
        { 0xFF71, false }, // half-width katakana is one byte
        { 0x00E9, false }, // not in the code page at all
        { 0x2460, true }, // circled digit one, an extension row
    };
    for (const Row& row : rows)
        EXPECT_EQ(tav::IsCp932DoubleByte(row.c), row.twoBytes) << std::hex << unsigned(row.c);
}

TEST(FullWidth, ConvertsAsciiSpaceAndHalfWidthKana)
{
    EXPECT_EQ(tav::ToFullWidth(u"A1 ~!"), u"Ａ１　～！");
    // Voiced and semi-voiced marks join the kana before them; a mark after
    // a kana that cannot take it stays a mark of its own.
    EXPECT_EQ(tav::ToFullWidth(u"\uFF76\uFF9E\uFF8A\uFF9F\uFF73\uFF9E\uFF71\uFF9E"), u"ガパヴア゛");
    EXPECT_EQ(tav::ToFullWidth(u"\uFF61\uFF70日"), u"。ー日");
}

} // namespace
