// Formatting into the scenes' 512-unit buffers and the four-character
// full-width amounts.
#include "script/scene/ScriptText.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace GTavTest
{
namespace
{

struct AmountCase
{
    int value;
    std::u16string text;
};

// gtest calls PrintTo to show a case in failure output; printing only the int keeps the char16_t
// text out of it.
void PrintTo(const AmountCase& c, std::ostream* os)
{
    *os << c.value;
}

class FullWidthAmountTest : public ::testing::TestWithParam<AmountCase>
{
};

TEST_P(FullWidthAmountTest, FourCharactersAndATerminator)
{
    char16_t out[6];
    // Six slots filled with '#' but a capacity of 5 passed, so out[5] staying '#' shows nothing is
    // written past the capacity.
    std::fill(std::begin(out), std::end(out), u'#');
    GTav::FormatFullWidth4(GetParam().value, out, 5);
    EXPECT_EQ(std::u16string(out, 4), GetParam().text);
    EXPECT_EQ(out[4], u'\0');
    EXPECT_EQ(out[5], u'#');
}

// As the cases trace, values under 1000 are padded on the left with ideographic spaces (U+3000),
// 10000 turns all four into full-width question marks, and -5 comes out as zero.
INSTANTIATE_TEST_SUITE_P(Values, FullWidthAmountTest,
    ::testing::Values(AmountCase { 0, u"\u3000\u3000\u3000\uFF10" }, AmountCase { 7, u"\u3000\u3000\u3000\uFF17" },
        AmountCase { 1234, u"\uFF11\uFF12\uFF13\uFF14" }, AmountCase { 9999, u"\uFF19\uFF19\uFF19\uFF19" },
        AmountCase { 10000, u"\uFF1F\uFF1F\uFF1F\uFF1F" }, AmountCase { 30, u"\u3000\u3000\uFF13\uFF10" },
        AmountCase { -5, u"\u3000\u3000\u3000\uFF10" }));

TEST(FullWidthAmountLimitsTest, ShortCapacitiesWriteOnlyWhatFits)
{
    char16_t out[5] = { u'#', u'#', u'#', u'#', u'#' };
    // A capacity of 4 takes the four digits and leaves no room for the terminator; a capacity of 2
    // keeps the leading two digits, not the last two.
    GTav::FormatFullWidth4(1234, out, 4);
    EXPECT_EQ(std::u16string(out, 5), u"\uFF11\uFF12\uFF13\uFF14#"); // no terminator
    char16_t two[3] = { u'#', u'#', u'#' };
    GTav::FormatFullWidth4(1234, two, 2);
    EXPECT_EQ(std::u16string(two, 3), u"\uFF11\uFF12#");
}

TEST(ScriptTextTest, FormatsAndCutsAt511)
{
    GTav::ScriptText text;
    // FormatScriptText returns the buffer it was handed, so the call compares equal to text.
    EXPECT_EQ(GTav::FormatScriptText(text, u"%sで決闘が行われます。%d", u"王都", 3), text);
    EXPECT_EQ(std::u16string(text), u"王都で決闘が行われます。3");
    // The length is the count of characters written: "12/345" is 6.
    EXPECT_EQ(GTav::FormatScriptTextLength(text, u"%d/%d", 12, 345), 6);

    std::u16string long600(600, u'あ');
    // The buffer holds 512 units, so 511 characters plus the terminator fit; the 600 characters
    // are cut to 511 and the length call reports -1 for text that did not fit.
    GTav::FormatScriptText(text, u"%s", long600.c_str());
    EXPECT_EQ(std::u16string(text).size(), 511u);
    EXPECT_EQ(GTav::FormatScriptTextLength(text, u"%s", long600.c_str()), -1);
    EXPECT_EQ(std::u16string(text), std::u16string(511, u'あ'));

    std::u16string exact(511, u'い');
    // Exactly 511 fits and is reported as such, while 512 is one too many and gives -1.
    EXPECT_EQ(GTav::FormatScriptTextLength(text, u"%s", exact.c_str()), 511);
    std::u16string over(512, u'う');
    EXPECT_EQ(GTav::FormatScriptTextLength(text, u"%s", over.c_str()), -1);
}

} // namespace
} // namespace GTavTest
