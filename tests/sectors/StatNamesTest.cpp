// The two ways of the princess's rule (area stats 0 and 1: the way of might
// and the royal way) and a knight's two abilities (prowess and wisdom) are
// named one way wherever a player reads them: the strategy map's legends
// give the names, and the regent's talks that explain the figures, the
// information topic on training and the books said to raise an ability say
// the legend's word. A text that names a figure otherwise fails, naming the
// text and the word it lacks.
//
// The knights' orders are named one way too: the command menus and the unit
// list show the words of the game's own messages and captions for training
// and lobbying (特訓, 工作), and the talks, hints and topics that teach an
// order say the menu's word, never the other one (訓練, 遊説).
#include "script/ScriptIds.h"
#include "script/commands/CommandTexts.h"
#include "script/dispatch/DispatchCharaCall.h"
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

// A shipped text file under data/tav (UTF-16 with a byte-order mark) as
// UTF-8.
std::string ShippedFile(const std::string& name)
{
    const std::string path = std::string(TAV_SOURCE_DIR) + "/data/tav/" + name;
    const TavTest::ShippedText file = TavTest::ReadShippedText(path);
    EXPECT_TRUE(file.utf16) << path;
    return Utf8(file.text);
}

// A shipped description file as UTF-8.
std::string DescriptionText(int id)
{
    char name[32];
    std::snprintf(name, sizeof name, "goo%04d.txt", id);
    return ShippedFile("txt/goo/" + std::string(name));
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

// The orders whose words were written two ways: the menu label that names
// each, and the word it must never be called by.
enum class Order
{
    LordTraining,
    KnightTraining,
    Lobbying
};

struct OrderWords
{
    unsigned label; // StrAct<label>
    const char* other;
};

OrderWords WordsOf(Order order)
{
    switch (order)
    {
    case Order::LordTraining:
        return { 2, "訓練" };
    case Order::KnightTraining:
        return { 22, "訓練" };
    case Order::Lobbying:
        return { 26, "遊説" };
    }
    return {};
}

std::string MenuWord(Order order)
{
    return Utf8(CommandLabel(WordsOf(order).label));
}

// The captions the dispatcher shows for a kind of call.
std::vector<std::string> CaptionsOf(int kind)
{
    std::vector<std::string> captions;
    for (const GTav::DispatchRow& row : GTav::DispatchRows())
        if (row.kind == kind && row.label)
            captions.push_back(Utf8(row.label));
    return captions;
}

TEST(ActionNames, TheMenusSayTheWordOfTheGamesOwnMessagesAndCaptions)
{
    using namespace GTav::CommandText;
    std::vector<std::string> training = CaptionsOf(GTav::CallTraining);
    for (const char16_t* message : { kTrainingPartnerGone, kTrainingPartnerAway, kTrainingOverworked, kTrained })
        training.push_back(Utf8(message));
    const std::vector<std::string> lobbying = CaptionsOf(GTav::CallLobbying);
    ASSERT_FALSE(lobbying.empty());
    const std::pair<Order, const std::vector<std::string>*> cases[] = {
        { Order::LordTraining, &training },
        { Order::KnightTraining, &training },
        { Order::Lobbying, &lobbying },
    };
    for (const auto& [order, texts] : cases)
        for (const std::string& text : *texts)
            EXPECT_NE(text.find(MenuWord(order)), std::string::npos)
                << "the menu's StrAct" << WordsOf(order).label << " 「" << MenuWord(order)
                << "」 is not the word of the game's 「" << text << "」";
}

TEST(ActionNames, TheTalksHintsAndTopicsThatTeachAnOrderSayTheMenusWord)
{
    struct Case
    {
        std::string what;
        std::string text;
        std::vector<Order> orders;
    };
    auto scene = [](std::u16string_view name) { return PagesOf(PlayToFirstChoice(name)); };
    const Case cases[] = {
        { "Scr8051RulesLordActions", scene(u"Scr8051RulesLordActions"), { Order::LordTraining } },
        { "Scr8051RulesKnightActions", scene(u"Scr8051RulesKnightActions"),
            { Order::KnightTraining, Order::Lobbying } },
        { "Scr8051AdvancedMightAndVirtue", scene(u"Scr8051AdvancedMightAndVirtue"), { Order::Lobbying } },
        { "the map's hint on the lords' training", ShippedFile("txt/str/map02.txt"), { Order::LordTraining } },
        { "the map's hint on the knights' training", ShippedFile("txt/str/map22.txt"), { Order::KnightTraining } },
        { "the hint on the knights' orders", ShippedFile("txt/hin/hin05.txt"),
            { Order::KnightTraining, Order::Lobbying } },
        { "the hint on training", ShippedFile("txt/hin/hin06.txt"), { Order::KnightTraining } },
        { "the hint list's titles", ShippedFile("ctl/hin.ctl"), { Order::KnightTraining } },
        { "the topic on the knights' orders", DescriptionText(26), { Order::KnightTraining, Order::Lobbying } },
        { "the topic on training", DescriptionText(27) + " " + TopicName(27), { Order::KnightTraining } },
    };
    for (const Case& c : cases)
        for (Order order : c.orders)
        {
            EXPECT_NE(c.text.find(MenuWord(order)), std::string::npos)
                << c.what << " does not say the menu's " << MenuWord(order) << ":\n"
                << c.text;
            EXPECT_EQ(c.text.find(WordsOf(order).other), std::string::npos)
                << c.what << " says " << WordsOf(order).other << " for the menu's " << MenuWord(order) << ":\n"
                << c.text;
        }
}

} // namespace
} // namespace SectorNamesTest
