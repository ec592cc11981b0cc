// The wandering tales: both end the date; the holy-knight tale is marked
// for the date rule and replays with the date's opening.
#include "tests/common/SceneStage.h"

namespace GTavTest
{
namespace
{

TEST(BlackNobleTales, HolyKnightTaleInTheGameAndInReplay)
{
    for (bool replay : { false, true })
    {
        Stage stage;
        if (replay)
            stage.Replay();
        stage.Variable(GTav::VarProgress3) = 5;
        stage.Play(u"Scr0553WanderingTaleHolyKnight");
        // 2, 3 of the first answer, 7, 2 of the second answer, 4, the farewell, the council; in replay V4's 4 pages and
        // the question.
        EXPECT_EQ(stage.Pages(), 2 + 3 + 7 + 2 + 4 + 1 + 13 + (replay ? 5 : 0)) << replay;
        EXPECT_EQ(stage.script->Result(), 1);
        EXPECT_EQ(stage.Variable(GTav::VarProgress3), 5); // the rule raises the progress, not the scene
        EXPECT_EQ(stage.Shown(u"tav/mus/mus12.mlf"), replay);
        EXPECT_TRUE(stage.Reports().empty());
    }
}

TEST(BlackNobleTales, DispatcherMarksTheHolyKnightTale)
{
    Stage stage;
    stage.Variable(GTav::VarDateTopics3) = 0x3FFF & ~((1 << 8) | (1 << 9) | (1 << 10));
    stage.Play(u"Scr0553DateTopicChoice");
    EXPECT_EQ(stage.script->SceneChoice(), 1);
    EXPECT_EQ(stage.Variable(GTav::VarDateTopics3), 0x3FFF & ~((1 << 9) | (1 << 10)));
}

TEST(BlackNobleTales, WarTaleEndsTheSceneTwiceBeforeTheCouncil)
{
    for (int answer : { 0, 1, 2 })
    {
        Stage stage;
        stage.Choose({ answer });
        stage.Play(u"Scr0553TopicOldBattles");
        EXPECT_EQ(stage.script->Result(), 1);
        EXPECT_EQ(stage.Count("SetSprite(0,tav/spr/bac/hb000100.spr)"), 2 + 1 + 1 + 1) << answer;
        EXPECT_EQ(stage.Pages(), 2 + 3 + 2 + 3 + 5 + 4 + (answer < 2 ? 4 : 0) + 1 + 9) << answer;
        EXPECT_EQ(stage.Reports().size(), answer == 2 ? 1u : 0u);
    }
}

} // namespace
} // namespace GTavTest
