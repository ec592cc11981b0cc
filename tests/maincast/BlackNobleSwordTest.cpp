// The holy sword search: the sites' clues and count, the box from the
// steward, the quest's answers by the princess's status and the chest's
// answer handed back, and lines that hold on every path that shows them.
#include "tests/maincast/CourtFixture.h"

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

// A line that rests on what an earlier page of the same path said: shared
// pages (the hug, the scolding, the spirit's farewell, the castle) are
// reached both before and after the chest opens, and after any answer.
struct RestsOn
{
    const char* speaker;
    const char* says;
    const char* earlierSpeaker;
    const char* earlier;
    bool onlyAfter; // true: shown only after the earlier page; false: never after it
    const char* why;
};

// clang-format off
const RestsOn kRestsOn[] = {
    { "ピエール", "見せて", "ピエール", "開いた", false, "he offers to show the daggers she already holds" },
    { "ピエール", "もう一回", "ピエール", "いい匂い", true, "he asks for another hug she never gave" },
    { "侍女", "ピエール様のおっしゃった", "ピエール", "熱い", true, "the maid quotes words he never said" },
    { "ピエール", "従者", "古の聖騎士", "我が従者", true, "his house served the knight: the spirit tells it first" },
    { "リュシエンヌ", "聖騎士の末裔", "古の聖騎士", "我が従者", false, "she calls him the knight's heir after the spirit named his forebear a squire" },
    { "古の聖騎士", "あの魔王を討つ", "リュシエンヌ", "魔王は倒されました", false, "he sends her after a demon lord she told him was dead" },
};
// clang-format on

using BlackNobleSwordLines = CourtFixture;

TEST_F(BlackNobleSwordLines, EveryLineHoldsOnEveryPathThatShowsIt)
{
    data.block.units[1].status[3] = 3; // lord 12's request offers all three answers
    int paths = 0;
    for (const char16_t* root : { u"Scr0542TwinDaggersQuest", u"Scr0542HolySwordSearchSiteAV2" })
        ForEachPath(root,
            [&](const std::vector<int>& path)
            {
                ++paths;
                const std::vector<ShownPage> pages = ShownPages();
                for (const RestsOn& rule : kRestsOn)
                {
                    bool earlierShown = false;
                    for (const ShownPage& page : pages)
                    {
                        if (page.speaker == rule.speaker && page.text.find(rule.says) != std::string::npos)
                        {
                            EXPECT_EQ(earlierShown, rule.onlyAfter)
                                << RecordingDrama::Text(root) << " " << PathText(path) << ": " << page.text << " ("
                                << rule.why << ")";
                        }
                        earlierShown = earlierShown
                            || (page.speaker == rule.earlierSpeaker
                                && page.text.find(rule.earlier) != std::string::npos);
                    }
                }
            });
    // The quest's three answers, two at the chest, three at the spirit, and
    // at the daggers three, the lend path three more; the steward's box two,
    // then three.
    EXPECT_EQ(paths, 3 * (1 + 3 * (2 + 3)) + (1 + 3));
}

} // namespace
} // namespace GTavTest
