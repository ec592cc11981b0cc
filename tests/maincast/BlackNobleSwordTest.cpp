// The holy sword search: the sites' clues and count, the box from the
// steward, the quest's answers by the princess's status and the chest's
// answer handed back.
#include "tests/common/SceneStage.h"

namespace GTavTest
{
namespace
{

TEST(BlackNobleSword, GalleryRootPlaysOnlyInCollectionMode)
{
    Stage game;
    game.Play(u"Scr0542HolySwordSearch");
    EXPECT_TRUE(game.drama.Presentation().empty());

    Stage replay;
    replay.Replay();
    replay.SetLife(11, 1);
    replay.Variable(GTav::VarSearchScenes3) = 0;
    replay.Play(u"Scr0542HolySwordSearch");
    EXPECT_EQ(replay.Pages(), 8 + 4 + 4);
    EXPECT_EQ(replay.Variable(GTav::VarSearchScenes3), 0);
}

struct SiteRow
{
    const char16_t* scene;
    bool replay;
    int lifeOf11, lifeOf12;
    int pages;
    int count806;
    bool box;
};

TEST(BlackNobleSword, SitesByModeAndLords)
{
    const SiteRow rows[] = {
        { u"Scr0542HolySwordSearchSiteA", false, 1, 1, 8, 1, false },
        { u"Scr0542HolySwordSearchSiteA", false, 2, 1, 4, 1, false },
        { u"Scr0542HolySwordSearchSiteA", true, 1, 1, 8, 0, false },
        { u"Scr0542HolySwordSearchSiteC", false, 1, 1, 4, 1, false },
        { u"Scr0542HolySwordSearchSiteC", true, 1, 1, 4, 0, false },
        { u"Scr0542HolySwordSearchSiteB", false, 1, 1, 4, 1, false },
        { u"Scr0542HolySwordSearchSiteB", false, 1, 0, 4 + 8 + 5 + 1 + 3 + 3 + 6, 1, true },
        { u"Scr0542HolySwordSearchSiteB", true, 1, 0, 4, 0, false },
    };
    for (const SiteRow& row : rows)
    {
        Stage stage;
        if (row.replay)
            stage.Replay();
        stage.SetLife(11, row.lifeOf11);
        stage.SetLife(12, row.lifeOf12);
        stage.Variable(GTav::VarSearchScenes3) = 0;
        stage.script->SceneChoice() = -1;
        stage.Play(row.scene);
        const std::string name = RecordingDrama::Text(row.scene) + " " + std::to_string(row.replay);
        EXPECT_EQ(stage.Pages(), row.pages) << name;
        EXPECT_EQ(stage.Variable(GTav::VarSearchScenes3), row.count806) << name;
        EXPECT_EQ(stage.script->SceneChoice(), row.box ? 0 : -1) << name;
        EXPECT_TRUE(stage.Reports().empty()) << name;
    }
}

struct QuestRow
{
    bool replay;
    int status3;
    std::vector<int> choices;
    std::string offer; // the answers to lord 12's request
    int trace10;
    bool daggers;
};

TEST(BlackNobleSword, QuestAnswersByStatusAndTheChest)
{
    const std::string three = "SelectChoice([叱りつける|抱きしめてあげる|平手打ちする])";
    const std::string two = "SelectChoice([叱りつける|抱きしめてあげる])";
    const QuestRow rows[] = {
        { false, 2, { 0, 0, 0, 0 }, two, 0, true },
        { false, 3, { 2, 0, 2, 1 }, three, 0, true },
        { true, 0, { 1, 0, 1, 2 }, three, 0, true },
        { false, 9999, { 1, 1 }, three, 1, false },
    };
    for (const QuestRow& row : rows)
    {
        Stage stage;
        if (row.replay)
            stage.Replay();
        stage.data.block.units[1].status[3] = row.status3;
        stage.drama.choices.assign(row.choices.begin(), row.choices.end());
        stage.Play(u"Scr0542TwinDaggersQuest");
        const std::string name = std::to_string(row.replay) + " " + std::to_string(row.status3);
        ASSERT_FALSE(stage.Only("SelectChoice").empty()) << name;
        EXPECT_EQ(stage.Only("SelectChoice")[0], row.offer) << name;
        EXPECT_EQ(stage.script->SceneChoice(), row.trace10) << name;
        EXPECT_EQ(stage.Shown(Stage::Voice(u"reg", 542, 38, 1)), row.daggers) << name;
        EXPECT_TRUE(stage.Reports().empty()) << name;
    }
}

} // namespace
} // namespace GTavTest
