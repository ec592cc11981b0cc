// What the strategy screens share: numbers in four full-width characters,
// hint files read whole in either encoding, the arrow directions, and
// configuration path patterns that must hold one integer conversion.
#include "strategy/screens/ScreenCommon.h"

#include "strategy/screens/MapScreen.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{

using GTav::CGTavStrategy;
using Screen = GTav::CGTavStrategy::CMapScreen;

// One expected conversion: the integer passed to FormatWideNumber and the exact four-character
// UTF-16 text it must return.
struct WideCase
{
    int value;
    std::u16string text;
};

class WideNumber : public ::testing::TestWithParam<WideCase>
{
};

TEST_P(WideNumber, IsFourFullWidthCharactersWithBlanksInFront)
{
    EXPECT_EQ(CGTavStrategy::FormatWideNumber(GetParam().value), GetParam().text);
}

// The cases trace the rule: a negative value prints like zero (-5 gives the same text as 0). One
// to four digits are right-aligned behind ideographic spaces. From 10000 up, through the largest
// int, the field is four full-width question marks instead of a cut-off number.
INSTANTIATE_TEST_SUITE_P(Values, WideNumber,
    ::testing::Values(WideCase { 0, u"　　　０" }, WideCase { -5, u"　　　０" }, WideCase { 7, u"　　　７" },
        WideCase { 10, u"　　１０" }, WideCase { 99, u"　　９９" }, WideCase { 100, u"　１００" },
        WideCase { 1000, u"１０００" }, WideCase { 9999, u"９９９９" }, WideCase { 10000, u"？？？？" },
        WideCase { 2147483647, u"？？？？" }));

TEST(ScreenText, TheLastTwoCharactersMakeTheTwoDigitFields)
{
    // LastTwo keeps the final two characters. So 7 gives a blank and its digit, and an overflowing
    // value gives two question marks rather than two of its digits.
    EXPECT_EQ(GTav::Screens::LastTwo(CGTavStrategy::FormatWideNumber(7)), u"　７");
    EXPECT_EQ(GTav::Screens::LastTwo(CGTavStrategy::FormatWideNumber(10000)), u"？？");
}

struct ArrowCase
{
    int dx;
    int dy;
    int index;
};

class ArrowDirection : public ::testing::TestWithParam<ArrowCase>
{
};

// Offsets are in screen terms, with y growing downward: (0,-10) points up and gives 0, and (0,10)
// points down and gives 8.
TEST_P(ArrowDirection, IsInSixteenthsOfATurnClockwiseFromUp)
{
    EXPECT_EQ(Screen::ArrowIndex(GetParam().dx, GetParam().dy), GetParam().index);
}

// Each diagonal lands two steps from its neighbours. (4,-10) leans about 22 degrees right of up
// and rounds to 1; its mirror gives 15. The two near-vertical cases (±1,100) both give 8, so a
// tiny dx of either sign does not tip the result.
INSTANTIATE_TEST_SUITE_P(Steps, ArrowDirection,
    ::testing::Values(ArrowCase { 0, -10, 0 }, ArrowCase { 10, -10, 2 }, ArrowCase { 10, 0, 4 },
        ArrowCase { 10, 10, 6 }, ArrowCase { 0, 10, 8 }, ArrowCase { -10, 10, 10 }, ArrowCase { -10, 0, 12 },
        ArrowCase { -10, -10, 14 }, ArrowCase { 4, -10, 1 }, ArrowCase { -4, -10, 15 }, ArrowCase { -1, 100, 8 },
        ArrowCase { 1, 100, 8 }));

// A hint file: UTF-16 after a byte-order mark, code page 932 without one,
// nothing at all when it is missing.
class HintFile : public ::testing::Test
{
protected:
    std::u16string Read(const std::string& bytes)
    {
        const std::string path = ::testing::TempDir() + "tav_hint_file.txt";
        {
            // The inner block closes the stream, so the bytes are on disk before ReadTextFile
            // opens the file.
            std::ofstream out(path, std::ios::binary);
            out << bytes;
        }
        // Copies each byte into a char16_t, which keeps an ASCII path unchanged.
        const std::u16string wide(path.begin(), path.end());
        // Starts non-empty so the checks show ReadTextFile replaces the text, rather than
        // appending to it or leaving it.
        std::u16string text = u"old";
        GTav::ReadTextFile(wide.c_str(), text);
        std::remove(path.c_str());
        return text;
    }
};

TEST_F(HintFile, IsReadWholeInEitherEncoding)
{
    // The length is given explicitly because the bytes contain NULs, which would end a string
    // built from a plain char pointer.
    EXPECT_EQ(Read(std::string("\xFF\xFE\x01\x4E\x4B\x30\x0A\x00\x42\x00", 10)), u"丁か\nB");
    EXPECT_EQ(Read("\x92\x9A\x82\xA9"), u"丁か"); // code page 932
    EXPECT_EQ(Read(""), u"");
}

TEST_F(HintFile, AMissingFileOrNoPathLeavesTheTextEmpty)
{
    std::u16string text = u"old";
    // A missing file or a null path clears the text instead of keeping the old value.
    GTav::ReadTextFile(u"/no/such/folder/hint.txt", text);
    EXPECT_EQ(text, u"");
    text = u"old";
    GTav::ReadTextFile(nullptr, text);
    EXPECT_EQ(text, u"");
}

TEST(PathPattern, HoldsOneIntegerConversionOrGivesNoPath)
{
    // Both %02u and %d are accepted and filled in. A %s conversion, a second conversion or a null
    // pattern each give an empty path.
    EXPECT_EQ(GTav::Screens::FormatPattern(u"tav/txt/str/map%02u.txt", 7), u"tav/txt/str/map07.txt");
    EXPECT_EQ(GTav::Screens::FormatPattern(u"tav/tsf/str/fin%d.tsf", 3), u"tav/tsf/str/fin3.tsf");
    EXPECT_EQ(GTav::Screens::FormatPattern(u"tav/%s/x%d.txt", 3), u"");
    EXPECT_EQ(GTav::Screens::FormatPattern(u"tav/x%d%d.txt", 3), u"");
    EXPECT_EQ(GTav::Screens::FormatPattern(nullptr, 3), u"");
}

} // namespace
