// Knight 38's main line: the revival's answers (who is moved, what is left
// for the rule, where the scene ends), and the subjugation order's course by
// the sword, his constitution, honour and wound, in play and in replay.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight38Revival = CourtFixture;

// Each answer is played with unit 38 at location 5 and command 0. Answer 0 moves him to location 1
// with command 1 and closes after 33 pages. Answer 1 ends after 6 pages with no move and no close.
// Answer 2 lies outside the options: it is reported at scr/7020.txt(133), still closes after 31
// pages, and moves no one.
TEST_F(Knight38Revival, RevivalAnswers)
{
    const struct
    {
        int answer;
        int pages;
        bool moved;
        bool closed;
        const char* report;
    } cases[] = {
        { 0, 33, true, true, nullptr },
        { 1, 6, false, false, nullptr },
        { 2, 31, false, true, "ReportScriptError(scr/7020.txt(133))" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.answer);
        Reset();
        // These starting values differ from the moved ones (1 and 1), so a move shows as a change
        // and a stay as no change.
        data.UnitAt(38).r->location = 5;
        data.UnitAt(38).r->command = 0;
        Play(u"Scr7020BlackNobleRevival", { c.answer });
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        // The scene choice keeps the answer as given, even the out-of-range 2.
        EXPECT_EQ(script->SceneChoice(), c.answer);
        EXPECT_EQ(data.UnitAt(38).r->location, c.moved ? 1 : 5);
        EXPECT_EQ(data.UnitAt(38).r->command, c.moved ? 1 : 0);
        EXPECT_EQ(Has("SetMusic(20,null)"), c.closed);
        EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
        EXPECT_TRUE(Only("SetVariable").empty());
    }
}

// In a game without the sword, he falls unless constitution is at least 900, honour at least 4900
// and he is unwounded. Each of the three falling cases misses by one step: 899, 4899 or wounded 1.
// With the sword set he never falls. A replay plays the duel with the sword even when variable 674
// is 0.
TEST_F(Knight38Revival, SubjugationOrder)
{
    const struct
    {
        int state;
        int sword; // variable 674
        int constitution, honor, wounded;
        bool withSword, falls;
    } cases[] = {
        { GTav::kStateNormal, 1, 100, 100, 1, true, false }, // the sword never lets him fall
        { GTav::kStateNormal, 0, 900, 4900, 0, false, false }, { GTav::kStateNormal, 0, 899, 4900, 0, false, true },
        { GTav::kStateNormal, 0, 900, 4899, 0, false, true }, { GTav::kStateNormal, 0, 900, 4900, 1, false, true },
        { GTav::kStateFun, 0, 100, 100, 1, true, false }, // a replay plays the duel with the sword
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.sword << " " << c.constitution << " " << c.honor << " "
                                        << c.wounded);
        Reset();
        data.state = c.state;
        drama.variables[GTav::VarEventKnightKingsSword] = c.sword;
        // Preset to 7 so a fall shows as the change to 1, while a stand leaves 7.
        script->SceneChoice() = 7;
        GTav::UnitRecord& cedric = *data.UnitAt(38).r;
        cedric.status[0] = c.constitution;
        cedric.status[1] = c.honor;
        cedric.wounded = c.wounded;
        // His condition, area 3's condition and item 1238 start at 0, so each mark the scene
        // writes shows against that zero: condition 2 on a fall, area condition 3 in a game, item
        // 1 on a fall.
        cedric.condition = 0;
        data.AreaAt(3).r->condition = 0;
        // In a game the scene raises this 1000 to 2500 (+1500); a replay leaves it at 1000.
        data.UnitAt(1).r->affinity[38] = 1000;
        fun.items[1238] = 0;
        Play(u"Scr70xxBlackNobleSubjugationOrder");
        const bool game = c.state == GTav::kStateNormal;
        // This backdrop sprite is what the test takes as proof that the duel with the sword was
        // played.
        EXPECT_EQ(Has("SetSprite(0,tav/spr/bac/ia040000.spr)"), c.withSword);
        EXPECT_EQ(PagesOf("セレスタン"), game ? 2 : 0);
        EXPECT_EQ(data.AreaAt(3).r->condition, game ? 3 : 0);
        EXPECT_EQ(Has("SetVariable(123,1)"), game);
        EXPECT_EQ(cedric.condition, c.falls ? 2 : 0);
        EXPECT_EQ(Has("SetVariable(114,1)"), c.falls);
        EXPECT_EQ(script->SceneChoice(), c.falls ? 1 : 7);
        EXPECT_EQ(fun.items[1238], c.falls ? 1 : 0);
        EXPECT_EQ(data.UnitAt(1).r->affinity[38], game ? 2500 : 1000);
        // Variable 691 is read only in a replay.
        EXPECT_EQ(Has("GetVariable(691)"), !game);
    }
}

// Each piece is played alone, with no answers, and its page count is checked directly.
TEST_F(Knight38Revival, PagesOfEachPiece)
{
    // Texts set, timed lines and the hidden last line of the sword included.
    const struct
    {
        const char16_t* scene;
        int texts;
    } cases[] = {
        { u"Scr70xxStirring", 15 },
        { u"Scr70xxSubjugationPrelude", 29 },
        { u"Scr70xxSubjugationDuel", 25 },
        { u"Scr70xxSubjugationDuelWithSword", 32 },
        { u"Scr70xxSubjugationVictory", 7 },
        { u"Scr70xxSubjugationHeroFalls", 6 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        Play(c.scene);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.texts);
    }
}

} // namespace
} // namespace GTavTest
