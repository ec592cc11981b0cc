// The date outings: the drink decides whether the date goes on; each
// secret heard to its end counts once in variable 748.
#include "tests/common/SceneStage.h"

namespace GTavTest
{
namespace
{

// One walk case: the answers, the Result value expected afterwards, the page count, and whether
// mus08 plays.
struct WalkRow
{
    std::vector<int> choices;
    int result;
    int pages;
    bool morningAfter;
};

// All rows share a first stretch of 23 pages. Answers 0 and 1 end the date with Result 0, after 38
// and 35 pages in all. Answer 2 opens a further menu and sets Result 1.
TEST(BlackNobleOutings, DrinkDecidesTheRestOfTheDate)
{
    const WalkRow rows[] = {
        { { 0 }, 0, 1 + 4 + 1 + 6 + 6 + 4 + 1 + 15, false },
        { { 1 }, 0, 1 + 4 + 1 + 6 + 6 + 4 + 1 + 12, false },
        { { 2, 0, 1 }, 1, 1 + 4 + 1 + 6 + 6 + 4 + 1 + 8 + 1 + 2 + 1 + 1 + 4, false },
        { { 2, 1 }, 1, 1 + 4 + 1 + 6 + 6 + 4 + 1 + 8 + 1 + 6, true },
    };
    for (const WalkRow& row : rows)
    {
        Stage stage;
        stage.drama.choices.assign(row.choices.begin(), row.choices.end());
        stage.Play(u"Scr0553TopicWalk");
        const std::string name = std::to_string(row.choices[0]) + "/" + std::to_string(row.choices.back());
        EXPECT_EQ(stage.script->Result(), row.result) << name;
        EXPECT_EQ(stage.Pages(), row.pages) << name;
        // Only the {2, 1} path plays the morning-after music.
        EXPECT_EQ(stage.Shown(u"tav/mus/mus08.mlf"), row.morningAfter) << name;
        EXPECT_TRUE(stage.Reports().empty()) << name;
    }
}

// Each topic heard to its end adds one to variable 748 and sets Result to 1.
TEST(BlackNobleOutings, SecretsCountOnlyWhenHeardToTheEnd)
{
    Stage stage;
    stage.Variable(GTav::VarSecrets3) = 0;
    stage.Play(u"Scr0553TopicFavouritePlace");
    EXPECT_EQ(stage.Variable(GTav::VarSecrets3), 1);
    EXPECT_EQ(stage.script->Result(), 1);
    // Cleared here, so the 1 seen after the second scene must have been written by that scene.
    stage.script->Result() = 0;
    stage.Play(u"Scr0553TopicOldFriend");
    EXPECT_EQ(stage.Variable(GTav::VarSecrets3), 2);
    EXPECT_EQ(stage.script->Result(), 1);

    Stage stopped;
    stopped.Variable(GTav::VarSecrets3) = 0;
    // Stopping at the tenth wait ends the scene early, so neither the count nor Result may change.
    stopped.drama.stopAtWait = 10;
    stopped.Play(u"Scr0553TopicOldFriend");
    EXPECT_EQ(stopped.Variable(GTav::VarSecrets3), 0);
    EXPECT_EQ(stopped.script->Result(), 0);
}

} // namespace
} // namespace GTavTest
