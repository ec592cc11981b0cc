// The black noble's dates: the topics offered by the bits of variable 102,
// the final path that ends the game, and the rose given back.
#include "scenario/maincast/BlackNobleCast.h"
#include "script/ScriptIds.h"
#include "tests/common/SceneStage.h"

namespace GTavTest
{
namespace
{

using GTav::BlackNobleCast::kDateTopicLabels;

// Builds the exact SelectChoice text the recording drama logs for a menu of the given topic
// indices, labels from kDateTopicLabels joined by "|" inside "[...]"; Offer({ 1, 2, 3 }) gives
// "SelectChoice([" + label 1 + "|" + label 2 + "|" + label 3 + "])". Each index must lie inside
// kDateTopicLabels.
std::string Offer(std::initializer_list<int> topics)
{
    std::string out = "SelectChoice([";
    bool first = true;
    for (int topic : topics)
    {
        out += (first ? "" : "|") + RecordingDrama::Text(kDateTopicLabels[topic]);
        first = false;
    }
    return out + "])";
}

// The menu lists the three lowest topics whose bits in variable 102 are clear, and choosing one
// sets its bit.
TEST(BlackNobleDate, FirstDateOffersTheFirstUndiscussedTopics)
{
    Stage stage;
    stage.Variable(GTav::VarDateTopics3) = 0;
    stage.Variable(GTav::VarProgress3) = 0;
    stage.Choose({ 1 }); // topic 2, the tea
    stage.Play(u"Scr05xxDateV5");
    // The earlier date marks topic 0 as discussed, so variable 102 holds only bit 0.
    EXPECT_EQ(stage.Variable(GTav::VarDateTopics3), 1);
    stage.Play(u"Scr0553Date");
    std::vector<std::string> offers = stage.Only("SelectChoice");
    ASSERT_GE(offers.size(), 2u);
    // With bit 0 set the menu offers topics 1, 2 and 3; answering index 1 takes topic 2, sets bit
    // 2, and the next menu moves on to 1, 3 and 4.
    EXPECT_EQ(offers[0], Offer({ 1, 2, 3 }));
    EXPECT_EQ(offers[1], Offer({ 1, 3, 4 }));
    EXPECT_TRUE(stage.drama.variables[GTav::VarDateTopics3] & (1 << 2));
}

struct RoundRow
{
    const char* name;
    int topics; // variable 102 before
    std::vector<int> choices;
    std::vector<std::string> offers;
    int topicsAfter;
    // Variable 105 after the round, Stage::kUnset when the round never writes it.
    int gameOver;
    std::vector<std::string> reports;
};

TEST(BlackNobleDate, RoundsByTopicsLeft)
{
    const int unset = Stage::kUnset;
    // 0x0FFF has bits 0 to 11 set, so only topics 12 and 13 are offered; index 1 takes topic 13,
    // 0x0FFF | 0x2000 = 0x2FFF, and the game ends. With 0x1FFF only topic 13 is left and it plays
    // without a menu; with 0x3FFF nothing is left and two reports follow; index 2 of a two-item
    // menu sets no bit and is reported.
    const RoundRow rows[] = {
        { "two left: take me away", 0x0FFF, { 1 }, { Offer({ 12, 13 }) }, 0x2FFF, 1, {} },
        { "one left: carried off", 0x1FFF, {}, {}, 0x1FFF, 1, {} },
        { "none left", 0x3FFF, {}, {}, 0x3FFF, unset,
            { "ReportScriptError(scr/0553.txt(478))", "ReportScriptError(scr/0553.txt(660))" } },
        { "bad index", 0x0FFF, { 2 }, { Offer({ 12, 13 }) }, 0x0FFF, unset,
            { "ReportScriptError(scr/0553.txt(660))" } },
    };
    for (const RoundRow& row : rows)
    {
        Stage stage;
        stage.Variable(GTav::VarDateTopics3) = row.topics;
        stage.drama.choices.assign(row.choices.begin(), row.choices.end());
        stage.Play(u"Scr0553DateTopicChoice");
        EXPECT_EQ(stage.Only("SelectChoice"), row.offers) << row.name;
        EXPECT_EQ(stage.Variable(GTav::VarDateTopics3), row.topicsAfter) << row.name;
        EXPECT_EQ(stage.Variable(GTav::VarGameOver), row.gameOver) << row.name;
        EXPECT_EQ(stage.Reports(), row.reports) << row.name;
        // The end picture appears exactly in the rows whose outcome is game over.
        EXPECT_EQ(stage.Shown(u"tav/spr/bac/ib040000.spr"), row.gameOver == 1) << row.name;
    }
}

// 0x1FFF leaves only the last topic, whose path ends the game, so the date stops on that page and
// never reaches its closing part.
TEST(BlackNobleDate, TalkEndsAtOnceWhenTheGameEnds)
{
    Stage stage;
    stage.Variable(GTav::VarDateTopics3) = 0x1FFF;
    stage.Play(u"Scr0553Date");
    EXPECT_EQ(stage.Variable(GTav::VarGameOver), 1);
    EXPECT_FALSE(stage.Shown(u"tav/spr/cha/ce700001.spr")); // no rose, no farewell
    EXPECT_EQ(stage.drama.Presentation().back(), "WaitClick(180)");
}

// Item 1292 is read, its sound played and the single page shown only outside a replay; both runs
// still end on the plain background.
TEST(BlackNobleDate, DateEndGivesTheRoseBackOnlyInTheGame)
{
    for (bool replay : { false, true })
    {
        Stage stage;
        if (replay)
            stage.Replay();
        stage.fun.items[1292] = 1;
        stage.fun.writes = 0;
        stage.Play(u"Scr0553DateEnd");
        EXPECT_EQ(stage.fun.reads > 0, !replay);
        EXPECT_EQ(stage.Shown(u"tav/snd/snd068.wav"), !replay);
        EXPECT_EQ(stage.Pages(), replay ? 0 : 1);
        EXPECT_TRUE(stage.Has("SetSprite(0,tav/spr/bac/hb000100.spr)"));
    }
}

} // namespace
} // namespace GTavTest
