// Want to be friends: the pages each answer adds, the rose given only in
// the game, and bad answers skipping their pages.
#include "tests/common/SceneStage.h"

namespace GTavTest
{
namespace
{

TEST(BlackNobleFriends, AnswersAndTheRose)
{
    struct Row
    {
        bool replay;
        std::vector<int> choices;
        int answerPages; // the answers' pages, labels included
        int rose;
        int reports;
    };
    const int common = 9 + 2 + 9 + 7 + 4 + 8 + 5 + 28;
    const Row rows[] = {
        { false, { 0, 0, 0, 0 }, 3 + 3 + 2 + 5, 1, 0 },
        { false, { 1, 1, 1, 1 }, 2 + 5 + 2 + 6, 1, 0 },
        { false, { 2, 2, 2, 2 }, 3 + 8 + 2 + 4, 1, 0 },
        { true, { 2, 2, 2, 2 }, 3 + 8 + 2 + 4, 0, 0 },
        { false, { 5, 5, 5, 5 }, 0, 1, 4 },
    };
    for (const Row& row : rows)
    {
        Stage stage;
        if (row.replay)
            stage.Replay();
        stage.drama.choices.assign(row.choices.begin(), row.choices.end());
        stage.Play(u"Scr0520WantToBeFriends");
        const std::string name = std::to_string(row.replay) + " " + std::to_string(row.choices[0]);
        EXPECT_EQ(stage.Pages(), common + row.answerPages + row.rose) << name;
        EXPECT_EQ(stage.fun.items[1292], row.rose) << name;
        EXPECT_EQ(static_cast<int>(stage.Reports().size()), row.reports) << name;
    }
}

} // namespace
} // namespace GTavTest
