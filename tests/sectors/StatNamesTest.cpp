// The two ways of the princess's rule (area stats 0 and 1: the way of might
// and the royal way) and a knight's two abilities (prowess and wisdom) are
// named one way wherever a player reads them: the strategy map's legends
// give the names, and the regent's talks that explain the figures, the
// information topic on training and the books said to raise an ability say
// the legend's word. A text that names a figure otherwise fails, naming the
// text and the word it lacks.
#include "script/goods/GoodsTables.h"
#include "tests/common/ShippedText.h"
#include "tests/sectors/LegendNames.h"
#include "tests/sectors/ScenePages.h"

#include <cstdio>

namespace SectorNamesTest
{
namespace
{

enum class Figure
{
    Might,
    RoyalWay,
    Prowess,
    Wisdom
};

// The legend line of each figure: area legend lines 0 and 1, unit legend
// lines 13 and 14 (the unit's statuses 3 and 4).
unsigned LegendLineOf(Figure figure)
{
    switch (figure)
    {
    case Figure::Might:
        return 0;
    case Figure::RoyalWay:
        return 1;
    case Figure::Prowess:
        return 13;
    case Figure::Wisdom:
        return 14;
    }
    return 0;
}

std::string LegendWord(Figure figure)
{
    return Utf8(LegendLine(LegendLineOf(figure)));
}

// A shipped description file (UTF-16 with a byte-order mark) as UTF-8.
std::string DescriptionText(int id)
{
    char name[32];
    std::snprintf(name, sizeof name, "goo%04d.txt", id);
    const std::string path = std::string(TAV_SOURCE_DIR) + "/data/tav/txt/goo/" + name;
    const TavTest::ShippedText file = TavTest::ReadShippedText(path);
    EXPECT_TRUE(file.utf16) << path;
    return Utf8(file.text);
}

std::string TopicName(int id)
{
    for (const GTav::GoodsRow& row : GTav::InfoTopicRows())
        if (row.id == id)
            return Utf8(row.name);
    return {};
}

TEST(StatNames, TheTalksThatExplainAFigureUseTheLegendsWord)
{
    struct Case
    {
        std::u16string_view scene;
        std::vector<Figure> figures;
        const char* why;
    };
    const Case cases[] = {
        { u"Scr8051AdvancedIntro", { Figure::Might, Figure::RoyalWay }, "the list of the six items" },
        { u"Scr8051AdvancedMightAndVirtue", { Figure::Might, Figure::RoyalWay, Figure::Prowess, Figure::Wisdom },
            "the item on the two ways, raised by the two abilities" },
        { u"Scr8051AdvancedDuels", { Figure::Wisdom }, "a challenge put off by the higher wisdom" },
        { u"Scr8051RulesKnightActions", { Figure::Prowess, Figure::Wisdom }, "duels and lobbying" },
    };
    for (const Case& c : cases)
    {
        const std::string pages = PagesOf(PlayToFirstChoice(c.scene));
        for (Figure figure : c.figures)
            EXPECT_NE(pages.find(LegendWord(figure)), std::string::npos)
                << Utf8(std::u16string(c.scene)) << " (" << c.why << ") does not say " << LegendWord(figure) << ":\n"
                << pages;
    }
}

TEST(StatNames, TheTopicsAndBooksThatNameAFigureUseTheLegendsWord)
{
    struct Case
    {
        int id; // goods id: its description file, and its name for a topic
        Figure figure;
        bool topic;
        const char* why;
    };
    const Case cases[] = {
        { 27, Figure::Prowess, true, "the topic on training" },
        { 1265, Figure::Prowess, false, "a book said to raise prowess" },
        { 1273, Figure::Prowess, false, "a book said to raise prowess" },
        { 1264, Figure::Wisdom, false, "a book said to raise wisdom" },
        { 1275, Figure::Wisdom, false, "a book said to raise wisdom" },
        { 1276, Figure::Wisdom, false, "a book said to raise wisdom" },
    };
    for (const Case& c : cases)
    {
        const std::string word = LegendWord(c.figure);
        const std::string text = DescriptionText(c.id);
        EXPECT_NE(text.find(word), std::string::npos)
            << "goods " << c.id << " (" << c.why << ") does not say " << word << ": 「" << text << "」";
        if (c.topic)
        {
            EXPECT_NE(TopicName(c.id).find(word), std::string::npos)
                << "topic " << c.id << " is called 「" << TopicName(c.id) << "」, not by " << word;
        }
    }
}

} // namespace
} // namespace SectorNamesTest
