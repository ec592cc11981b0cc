// The cast table as the scenes meet it: every plate and key names one row,
// the plates the scenes write for the court find their rows, and the rows'
// first-person words are words the voice check knows.
#include "cast/Cast.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

namespace GTavTest
{
namespace
{

std::string Utf8(std::u16string_view text)
{
    std::string out;
    for (char16_t c : text)
    {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
        {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

TEST(CourtCastTest, EveryPlateAndKeyNamesOneRow)
{
    std::set<std::u16string> plates;
    std::set<std::u16string> keys;
    for (const GTav::CastMember* row : GTav::Cast::AllCast())
    {
        ASSERT_NE(row->plate, nullptr);
        ASSERT_NE(row->key, nullptr);
        EXPECT_TRUE(plates.insert(row->plate).second) << "plate twice: " << Utf8(row->plate);
        EXPECT_TRUE(keys.insert(row->key).second) << "key twice: " << Utf8(row->key);
    }
}

TEST(CourtCastTest, ThePlatesTheScenesWriteFindTheirRows)
{
    // clang-format off
    // Columns: the plate a scene writes, the row it must find.
    const struct { const char16_t* plate; const GTav::CastMember* row; } cases[] = {
        { GTav::Cast::kPrincess.plate, &GTav::Cast::kPrincess },
        { GTav::Cast::kMaid.plate, &GTav::Cast::kMaid },
        { GTav::Cast::kRegent.plate, &GTav::Cast::kRegent },
        { GTav::Cast::kNarration.plate, &GTav::Cast::kNarration },
        { GTav::Cast::kHerald.plate, &GTav::Cast::kHerald },
        { GTav::Cast::kBook.plate, &GTav::Cast::kBook },
        { GTav::Cast::kElise.plate, &GTav::Cast::kElise },
        { GTav::Cast::kLuca.plate, &GTav::Cast::kLuca },
        { GTav::Cast::kStranger.plate, &GTav::Cast::kStranger },
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(GTav::Cast::FindByPlate(c.plate), c.row) << Utf8(c.plate);
    EXPECT_EQ(GTav::Cast::FindByUnit(1), &GTav::Cast::kPrincess); // not one of her guises
    EXPECT_EQ(GTav::Cast::FindByPlate(u"侍女エリーズ"), nullptr); // she is his bride, not a servant
}

TEST(CourtCastTest, FirstPersonWordsAreOnesTheVoiceCheckKnows)
{
    const std::set<std::u16string_view> known = { u"私", u"わたし", u"わたくし", u"あたし", u"あたい", u"僕", u"ぼく",
        u"俺", u"おれ", u"オレ", u"儂", u"わし", u"拙者", u"某", u"我", u"吾輩", u"余", u"自分", u"うち", u"おいら",
        u"あっし", u"小生", u"妾", u"わらわ", u"朕", u"手前", u"我輩" };
    for (const GTav::CastMember* row : GTav::Cast::kCourtCast)
        for (const char16_t* word : row->firstPerson)
            EXPECT_TRUE(known.contains(word)) << Utf8(row->plate) << ": " << Utf8(word);
}

} // namespace
} // namespace GTavTest
