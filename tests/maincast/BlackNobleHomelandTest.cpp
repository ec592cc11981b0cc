// The homeland noble and the distortion: the gem, the spy, the riot
// answers by area 1's stat 5, the damage of the aftermath and the counsel's
// answers handed back.
#include "tests/common/SceneStage.h"

namespace GTavTest
{
namespace
{

// The first answer gives gem item 1523 only in the game, since a replay with the same answers
// leaves it at 0. The second answer is what the scene choice ends up holding. The fear voice plays
// only in a replay whose second answer is 0.
TEST(BlackNobleHomeland, GemSpyAndReplay)
{
    struct Row
    {
        bool replay;
        std::vector<int> choices;
        int gem;
        // The value the scene choice must hold after the scene, taken from the second answer in
        // each row.
        int trace10;
        bool fear;
    };
    const Row rows[] = {
        { false, { 0, 0 }, 1, 0, false },
        { false, { 1, 1 }, 0, 1, false },
        { true, { 0, 0 }, 0, 0, true },
        { true, { 0, 1 }, 0, 1, false },
    };
    for (const Row& row : rows)
    {
        Stage stage;
        if (row.replay)
            stage.Replay();
        stage.drama.choices.assign(row.choices.begin(), row.choices.end());
        stage.Play(u"Scr0520HomelandNoble");
        EXPECT_EQ(stage.fun.items[1523], row.gem);
        EXPECT_EQ(stage.script->SceneChoice(), row.trace10);
        EXPECT_EQ(stage.Shown(Stage::Voice(u"reg", 520, 35, 1)), row.fear);
        // In the game the scene leaves its last picture to the turn.
        EXPECT_EQ(stage.drama.Presentation().back() == "WaitClick(180)", !row.replay);
        EXPECT_TRUE(stage.Reports().empty());
    }
}

// Area 1's stat 5 is tried at 3599 and 3600, the two values where the riot menu changes. At 3600
// the menu offers the association answer, so answer 2 plays voice cel 520/46/1 with no report. At
// 3599 the same answer 2 gives one report.
TEST(BlackNobleHomeland, RiotAnswersByStatFive)
{
    for (int stat : { 3599, 3600 })
    {
        Stage stage;
        stage.data.block.areas[1].stats[5] = stat;
        stage.Choose({ 2 });
        stage.Play(u"Scr0520KingdomDistortionV2");
        ASSERT_EQ(stage.Only("SelectChoice").size(), 1u);
        EXPECT_EQ(stage.Only("SelectChoice")[0].find("協会に頼みましょう") != std::string::npos, stat == 3600);
        // The scene choice is 2 in both cases, even when the answer was reported.
        EXPECT_EQ(stage.script->SceneChoice(), 2);
        EXPECT_EQ(stage.Reports().size(), stat == 3600 ? 0u : 1u);
        EXPECT_EQ(stage.Shown(Stage::Voice(u"cel", 520, 46, 1)), stat == 3600);
    }
}

// Each plain run must take 100 from stat 4 of the hit areas (2000 to 1900), and each V3 run must
// take 1 from their funds (19 to 18).
TEST(BlackNobleHomeland, AftermathWearsDownActiveAreasButTheBlackNoblesSeat)
{
    for (bool funds : { false, true })
    {
        Stage stage;
        for (int area = 1; area <= 13; ++area)
        {
            stage.data.block.areas[area].status = 1;
            stage.data.block.areas[area].funds = 19;
            stage.data.block.areas[area].stats[4] = 2000;
        }
        // Area 5 is the only area given status 2.
        stage.data.block.areas[5].status = 2;
        stage.Play(funds ? u"Scr0520DistortionAftermathV3" : u"Scr0520DistortionAftermath");
        for (int area = 1; area <= 13; ++area)
        {
            // Area 5 and areas 3 and 13 must keep both values, though 3 and 13 have status 1.
            bool hit = area != 3 && area != 5 && area != 13;
            EXPECT_EQ(stage.data.block.areas[area].funds, funds && hit ? 18 : 19) << area;
            EXPECT_EQ(stage.data.block.areas[area].stats[4], !funds && hit ? 1900 : 2000) << area;
        }
    }
}

// Answer 1 at the first menu ends after 3 pages and sets the first trace to 1. Answer 0 goes on to
// a second menu, whose answer becomes the second trace. Answer 2 there adds 4 pages, for 36 in
// place of 32.
TEST(BlackNobleHomeland, CounselAnswers)
{
    struct Row
    {
        std::vector<int> choices;
        int trace10, trace11;
        int pages;
    };
    const Row rows[] = {
        { { 1 }, 1, 0, 2 + 1 },
        { { 0, 0 }, 0, 0, 2 + 1 + 17 + 8 + 1 + 3 },
        { { 0, 1 }, 0, 1, 2 + 1 + 17 + 8 + 1 + 3 },
        { { 0, 2 }, 0, 2, 2 + 1 + 17 + 8 + 1 + 4 + 3 },
    };
    for (const Row& row : rows)
    {
        Stage stage;
        // Preset to -1, so the first row's expected 0 shows the scene writes the second trace even
        // when the second menu never appears.
        stage.script->SceneChoice2() = -1;
        stage.drama.choices.assign(row.choices.begin(), row.choices.end());
        stage.Play(u"Scr0520DistortionAftermathV2");
        EXPECT_EQ(stage.script->SceneChoice(), row.trace10);
        EXPECT_EQ(stage.script->SceneChoice2(), row.trace11);
        EXPECT_EQ(stage.Pages(), row.pages);
    }
}

} // namespace
} // namespace GTavTest
