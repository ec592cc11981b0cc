// The black noble enters the trial: the reactions of the living, the seen
// flags of the single roots.
#include "tests/common/SceneStage.h"

namespace GTavTest
{
namespace
{

// Units 2, 4, 7, 10, 11 and 28 each have one path that marks their reaction. The marks must follow
// voice reg 520/11/18 in unit order, with the tavern sprite last. In the second row only units 7
// and 11, the two at life 1, react. Units at life 0 or 2 do not. A replay shows no reactions.
TEST(BlackNobleTrial, JoinsPlaysTheReactionsOfTheLiving)
{
    struct Row
    {
        bool replay;
        int lives[6]; // units 2, 4, 7, 10, 11, 28
        std::vector<int> reactions;
    };
    const int units[] = { 2, 4, 7, 10, 11, 28 };
    // The resource that marks each unit's reaction, in the same order as the units.
    const std::u16string marks[] = {
        Stage::Voice(u"god", 520, 12, 1),
        Stage::Voice(u"bal", 520, 13, 1),
        u"tav/spr/bac/ia270000.spr",
        u"tav/spr/cha/cb060431.spr",
        u"tav/spr/cha/cb070431.spr",
        u"tav/spr/cha/cd002031.spr",
    };
    const Row rows[] = {
        { false, { 1, 1, 1, 1, 1, 1 }, { 0, 1, 2, 3, 4, 5 } },
        { false, { 2, 0, 1, 2, 1, 0 }, { 2, 4 } },
        { true, { 1, 1, 1, 1, 1, 1 }, {} },
    };
    for (const Row& row : rows)
    {
        Stage stage;
        if (row.replay)
            stage.Replay();
        for (int i = 0; i < 6; ++i)
            stage.SetLife(units[i], row.lives[i]);
        stage.Play(u"Scr0520BlackNobleJoins");
        // The position that each later reaction must come after. It moves forward with every
        // reaction found.
        int last = stage.At(Stage::Voice(u"reg", 520, 11, 18));
        for (int i = 0; i < 6; ++i)
        {
            bool expected = std::find(row.reactions.begin(), row.reactions.end(), i) != row.reactions.end();
            EXPECT_EQ(stage.Shown(marks[i]), expected) << units[i];
            if (expected)
            {
                EXPECT_GT(stage.At(marks[i]), last) << units[i];
                last = stage.At(marks[i]);
            }
        }
        EXPECT_GT(stage.At(u"tav/spr/cha/ce440001.spr"), last); // the tavern talk comes last
        EXPECT_TRUE(stage.Reports().empty());
    }
}

// Each single root must mark exactly one seen flag, and it must be the third presentation call.
TEST(BlackNobleTrial, SingleRootsMarkTheirSeenFlags)
{
    struct Row
    {
        const char16_t* scene;
        const char* seen;
        int pages;
    };
    const Row rows[] = {
        { u"Scr0510FarSeer", "MarkSeen(269)", 5 },
        { u"Scr0510DeclarationOfWar", "MarkSeen(312)", 6 + 4 + 1 + 3 + 5 + 5 + 4 },
        { u"Scr0500DuelAftermath", "MarkSeen(289)", 35 },
    };
    for (const Row& row : rows)
    {
        Stage stage;
        stage.Play(row.scene);
        EXPECT_EQ(stage.Only("MarkSeen"), std::vector<std::string> { row.seen });
        EXPECT_EQ(stage.Pages(), row.pages) << row.seen;
        EXPECT_EQ(stage.drama.Presentation()[2], row.seen); // the third call
    }
}

} // namespace
} // namespace GTavTest
