// The advanced rules talk: the road each answer takes through the item
// menu (heard as the scenes it plays), items heard inside the menu, the
// sixth item and the closing handed over to, and the office stage the
// closing leaves.
#include "tests/freetime/FreeTimeFixture.h"

#include <string>
#include <vector>

namespace GTavTest
{
namespace
{

class SceneLog
{
public:
    SceneLog() { GTav::SetNestedSceneListener(&Hear, this); }
    ~SceneLog() { GTav::SetNestedSceneListener(nullptr, nullptr); }
    SceneLog(const SceneLog&) = delete;
    SceneLog& operator=(const SceneLog&) = delete;

    std::vector<std::string> names;

private:
    static void Hear(const GTav::SceneDef& scene, void* self)
    {
        static_cast<SceneLog*>(self)->names.push_back(Utf8(scene.name).substr(std::string("Scr8051Advanced").size()));
    }
};

struct Road
{
    const char16_t* entry;
    std::vector<int> answers;
    std::vector<std::string> scenes; // "Scr8051Advanced" left out
    int offers; // the regent's offers of an item (pages naming an item with お聞きになりますか)
    const char* report;
};

TEST(AdvancedRules, EachAnswerLeadsWhereTheMenuSays)
{
    const Road roads[] = {
        // Enough at once.
        { u"Scr8051AdvancedIntro", { 2 }, { "Intro", "Menu", "Closing" }, 1, nullptr },
        // Declining all six comes round to item 1 after a musing page.
        { u"Scr8051AdvancedMenu", { 0, 0, 0, 0, 0, 0, 2 }, { "Menu", "Closing" }, 7, nullptr },
        // Item 3 heard and understood: item 4's choice follows with no offer between.
        { u"Scr8051AdvancedMenu", { 0, 0, 1, 0, 2 }, { "Menu", "Riots", "Closing" }, 3, nullptr },
        // An item heard again from its first page, as often as chosen.
        { u"Scr8051AdvancedMenu", { 1, 1, 1, 0, 2 }, { "Menu", "Information", "Information", "Information", "Closing" },
            1, nullptr },
        // Item 6 heard and understood: the menu starts again at its first page.
        { u"Scr8051AdvancedMenu", { 0, 0, 0, 0, 0, 1, 0, 2 }, { "Menu", "Duels", "Menu", "Closing" }, 7, nullptr },
        // An index outside the options: items 1 to 5 go on, item 6 ends the talk.
        { u"Scr8051AdvancedMenu", { 4, 2 }, { "Menu", "Closing" }, 1, "ReportScriptError(scr/8051.txt(4589))" },
        { u"Scr8051AdvancedMenu", { 0, 0, 0, 0, 0, 9 }, { "Menu" }, 6, "ReportScriptError(scr/8051.txt(4939))" },
        { u"Scr8051AdvancedHonour", { 3 }, { "Honour" }, 0, "ReportScriptError(scr/8051.txt(5681))" },
    };
    for (const Road& road : roads)
    {
        GameState setup;
        setup.choices.assign(road.answers.begin(), road.answers.end());
        FreeTimeStage stage(setup);
        SceneLog log;
        ASSERT_TRUE(stage.Play(road.entry));
        const std::string title = Utf8(road.entry) + " answers " + std::to_string(road.answers.size());
        EXPECT_EQ(log.names, road.scenes) << title;
        int offers = 0;
        for (const std::string& call : stage.drama.calls)
            offers += call.rfind("SetTextLines(1,[", 0) == 0 && call.find("お聞きになりますか？]") != std::string::npos;
        EXPECT_EQ(offers, road.offers) << title;
        EXPECT_EQ(stage.Only("ReportScriptError"),
            road.report ? std::vector<std::string> { road.report } : std::vector<std::string> {})
            << title;
        EXPECT_TRUE(stage.drama.choices.empty()) << title << ": answers left over";
    }
}

// The closing: four pages, the maid in her two further poses, and the
// office stage for the office talk's next page.
TEST(AdvancedRules, ClosingLeavesTheOfficeStage)
{
    FreeTimeStage stage;
    ASSERT_TRUE(stage.Play(u"Scr8051AdvancedClosing"));
    EXPECT_EQ(stage.Pages(), 4);
    EXPECT_TRUE(stage.Has("SetSprite(1,tav/spr/cha/ca010421.spr)"));
    EXPECT_TRUE(stage.Has("SetSprite(1,tav/spr/cha/ca010221.spr)"));
    const Calls tail(stage.drama.calls.end() - 5, stage.drama.calls.end());
    const Calls office = { "SetSprite(0,tav/spr/bac/ha080000.spr)", "SetSprite(1,tav/spr/cha/ca020031.spr)",
        "SetSprite(11,tav/spr/cha/ca000001.spr)", "SetSprite(10,tav/spr/txt.spr)", "SetTransition(0,null,0)" };
    EXPECT_EQ(tail, office);
}

} // namespace
} // namespace GTavTest
