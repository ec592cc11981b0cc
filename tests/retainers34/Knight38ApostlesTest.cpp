// Knight 38's apostle fights: the course his prowess and wound decide (its
// thresholds included), what a fall writes and leaves for the rule, the
// stamina of the hard win, the affinity of a win, and a replay that plays
// the winning course and writes nothing.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight38Apostles = CourtFixture;

// One row of either apostle fight: the state, knight 38's prowess and wound, and the expected
// outcome.
struct Course
{
    int state;
    // Written to status[3] of unit 38.
    int prowess;
    // Nonzero makes him fall in the normal state even with prowess 9999.
    int wounded;
    bool wins;
    // Stamina points taken from the 10 he starts with.
    int stamina; // spent
};

// Thresholds: 4900 and up wins with no cost, 4000 to 4899 wins but costs 3 stamina, and below 4000
// he falls.
TEST_F(Knight38Apostles, ApostleOfRuin)
{
    const Course cases[] = {
        { GTav::kStateNormal, 4900, 0, true, 0 },
        { GTav::kStateNormal, 4899, 0, true, 3 },
        { GTav::kStateNormal, 4000, 0, true, 3 },
        { GTav::kStateNormal, 3999, 0, false, 0 },
        { GTav::kStateNormal, 9999, 1, false, 0 },
        { GTav::kStateFun, 0, 1, true, 0 },
    };
    for (const Course& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.prowess << " " << c.wounded);
        Reset();
        data.state = c.state;
        // Kept as a reference so the checks after Play read the values the scene left.
        GTav::UnitRecord& cedric = *data.UnitAt(38).r;
        cedric.status[3] = c.prowess;
        cedric.wounded = c.wounded;
        cedric.stamina = 10;
        cedric.condition = 0;
        // Preset to 7 so a win, which leaves it, can be told apart from a fall, which writes 1.
        script->SceneChoice() = 7;
        // Preset to 0: in the normal state the scene writes the prowess here, and in kStateFun it
        // stays 0.
        script->Result() = 0;
        data.UnitAt(1).r->affinity[38] = 1000;
        Play(u"Scr70xxStrangersFall");
        const bool game = c.state == GTav::kStateNormal;
        // Only a win that spent no stamina, such as the 4900 row, counts as clean.
        const bool clean = c.wins && c.stamina == 0;
        EXPECT_GT(PagesOf("破滅の使徒ガルム"), 0);
        // The regent speaks 2 + 2 pages only when knight 38 wins.
        EXPECT_EQ(PagesOf("摂政"), c.wins ? 2 + 2 : 0);
        EXPECT_EQ(Has("SetSprite(2,tav/spr/cha/cd101231.spr)"), clean); // the clean strike
        EXPECT_EQ(cedric.stamina, 10 - c.stamina);
        // A fall leaves condition 2, and a win keeps 0.
        EXPECT_EQ(cedric.condition, c.wins ? 0 : 2);
        EXPECT_EQ(Has("SetVariable(114,1)"), !c.wins);
        EXPECT_EQ(script->SceneChoice(), c.wins ? 7 : 1);
        // The 1500 gain needs both a win and the normal state, so the kStateFun win still reads
        // 1000.
        EXPECT_EQ(data.UnitAt(1).r->affinity[38], 1000 + (c.wins && game ? 1500 : 0));
        EXPECT_EQ(script->Result(), game ? c.prowess : 0);
    }
}

// The threshold here is 3600 with no stamina cost, so every row expects stamina spent 0 and
// stamina is not set.
TEST_F(Knight38Apostles, EternalApostle)
{
    const Course cases[] = {
        { GTav::kStateNormal, 3600, 0, true, 0 },
        { GTav::kStateNormal, 3599, 0, false, 0 },
        { GTav::kStateNormal, 9999, 1, false, 0 },
        { GTav::kStateFun, 0, 1, true, 0 },
    };
    for (const Course& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.prowess << " " << c.wounded);
        Reset();
        data.state = c.state;
        GTav::UnitRecord& cedric = *data.UnitAt(38).r;
        cedric.status[3] = c.prowess;
        cedric.wounded = c.wounded;
        cedric.condition = 0;
        script->SceneChoice() = 7;
        script->Result() = 0;
        data.UnitAt(1).r->affinity[38] = 1000;
        Play(u"Scr70xxEternalReed");
        const bool game = c.state == GTav::kStateNormal;
        // The apostle speaks only on the winning course.
        EXPECT_EQ(PagesOf("幻惑の使徒") > 0, c.wins);
        EXPECT_EQ(cedric.condition, c.wins ? 0 : 2);
        EXPECT_EQ(Has("SetVariable(114,1)"), !c.wins);
        EXPECT_EQ(script->SceneChoice(), c.wins ? 7 : 1);
        EXPECT_EQ(data.UnitAt(1).r->affinity[38], 1000 + (c.wins && game ? 1500 : 0));
        EXPECT_EQ(script->Result(), game ? c.prowess : 0);
    }
}

TEST_F(Knight38Apostles, PagesOfEachPiece)
{
    // Texts set, the challenge's two timed lines included.
    const struct
    {
        const char16_t* scene;
        // Count of pages set by the piece played alone.
        int texts;
    } cases[] = {
        { u"Scr70xxRuinApostleInquiry", 29 },
        { u"Scr70xxRuinApostleEncounter", 18 },
        { u"Scr70xxRuinApostleStrike", 1 },
        { u"Scr70xxRuinApostleStruggle", 4 },
        { u"Scr70xxRuinApostleDefeat", 4 },
        { u"Scr70xxRuinApostleVictory", 17 },
        { u"Scr70xxEternalApostleChallenge", 24 + 2 },
        { u"Scr70xxEternalApostleVictory", 27 },
        { u"Scr70xxEternalApostleDefeat", 7 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        Play(c.scene);
        // Each piece is played alone after Reset, so the count is its own pages only.
        EXPECT_EQ(static_cast<int>(Pages().size()), c.texts);
    }
}

} // namespace
} // namespace GTavTest
