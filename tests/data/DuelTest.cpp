// The duel computation against a recording script: tactics and damages,
// miracles, the winner, and the script calls in their order.
#include "Fakes.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using namespace GTav;
using DataTest::DataFixture;
using DataTest::Log;

// The rows show that outcome 2 is a win, 1 a draw and 0 a loss for each pair.
TEST(Duel, JudgeTactics)
{
    DataFixture f;
    struct Row
    {
        int tacticA, tacticB, outcomeA, outcomeB;
    };
    // 0 beats 1, 1 beats 2, 2 beats 0; a damaged tactic neither beats nor
    // is beaten.
    const Row rows[] = { { 0, 1, 2, 0 }, { 1, 2, 2, 0 }, { 2, 0, 2, 0 }, { 1, 0, 0, 2 }, { 2, 1, 0, 2 }, { 0, 2, 0, 2 },
        { 0, 0, 1, 1 }, { 2, 2, 1, 1 }, { 5, 0, 1, 1 }, { 1, -1, 1, 1 } };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.tacticA << " vs " << row.tacticB);
        int outcomeA = -1, outcomeB = -1;
        // Both outputs start at -1, so each row also shows that both are written.
        f.data->JudgeTactics(outcomeA, row.tacticA, outcomeB, row.tacticB);
        EXPECT_EQ(outcomeA, row.outcomeA);
        EXPECT_EQ(outcomeB, row.outcomeB);
    }
}

TEST(Duel, LookupDamage)
{
    DataFixture f;
    struct Row
    {
        int levelA, outcomeA, levelB, outcomeB, damageA, damageB;
    };
    // clang-format off
    const Row rows[] = {
        { 3, 2, 7, 0,   1, 0 },   // the higher side lost, row 4: (1, 0)
        { 7, 0, 3, 2,   0, 1 },   // the same, sides exchanged
        { 4, 1, 4, 1,   1, 1 },
        { 4, 2, 4, 0,   1, 2 },
        { 4, 0, 4, 2,   2, 1 },
        { 6, 2, 5, 0,   0, 2 },
        { 5, 1, 2, 1,   0, 2 },   // row 3, even: (2, 0)
        { 9, 2, 0, 0,   0, 8 },
        { 0, 0, 9, 2,   8, 0 },
        { 20, 2, 0, 0,  11, 19 }, // beyond row 9: d - 9 more for both
        { 4, 3, 4, 1,   0, 0 },   // no such outcome
        { 2, 1, 4, -1,  0, 0 },
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(
            testing::Message() << row.levelA << "/" << row.outcomeA << " vs " << row.levelB << "/" << row.outcomeB);
        int damageA = -1, damageB = -1;
        // The lookup uses the level gap as its row and answers each side's damage from both
        // outcomes. Beyond row 9, 20 against 0 adds 20 - 9 = 11 to row 9's (0, 8), giving 11 and
        // 19. An outcome outside 0..2 gives 0 to both sides, and the -1 presets show that both
        // outputs are written.
        f.data->LookupDamage(damageA, row.levelA, row.outcomeA, damageB, row.levelB, row.outcomeB);
        EXPECT_EQ(damageA, row.damageA);
        EXPECT_EQ(damageB, row.damageB);
    }
}

// Describes one knight as Place sets it up; master is used both as a unit id and as an area id.
struct Side
{
    int id;
    int unitClass;
    int master; // standing in the area of the same id
    int prowess;
    int stamina;
    std::vector<int> tactics;
    bool bond; // affinity 9000 both ways with the master
    int wounded;
};

struct DuelRow
{
    const char* name;
    Side a;
    Side b;
    int playerSeat; // the area that is the player's seat, 0 none
    int miracleTactic; // what the player picks
    bool endedBefore;
    bool endAfterFirstRound;
    // Lists the script calls in order; each line starts with the call's name and the duel's area.
    Log expected;
    // Holds 0 when nobody wins.
    int winner;
    int markedArea; // an area whose condition becomes 3, 0 none
};

// Passed through unchanged as the area in every script call.
constexpr int kArea = 11;

// clang-format off
// Both knights have constitution 900 (stamina maximum 3). Prowess 100 is
// level 1, 400 level 2, 900 level 3, 4900 level 7.
const DuelRow kDuels[] = {
    { "tactics 0 against 1, levels 3 and 7",
      { 21, 2, 2, 900, 1, { 0 }, false, 0 }, { 22, 2, 3, 4900, 5, { 1 }, false, 0 }, 0, 0, false, false,
      { "announce 11 21 22", "round 11 21 2 1 0 22 0 0 0", "result 11 21 22 22" }, 22, 0 },
    { "equal tactics and levels, both down",
      { 21, 2, 2, 400, 2, { 1 }, false, 0 }, { 22, 2, 3, 400, 2, { 1 }, false, 0 }, 0, 0, false, false,
      { "announce 11 21 22", "round 11 21 1 1 0 22 1 1 0", "round 11 21 1 1 0 22 1 1 0", "result 11 21 22 0" }, 0, 0 },
    { "no miracle in the opening exchange",
      { 21, 2, 2, 100, 2, { 0 }, true, 0 }, { 22, 2, 3, 100, 2, { 2 }, false, 0 }, 2, 1, false, false,
      { "announce 11 21 22", "round 11 21 0 2 0 22 2 1 0", "result 11 21 22 22" }, 22, 0 },
    { "computer miracle beats the other tactic",
      { 21, 2, 2, 100, 3, { 0, 0 }, true, 0 }, { 22, 2, 3, 100, 3, { 0, 2 }, false, 0 }, 0, 0, false, false,
      { "announce 11 21 22", "round 11 21 1 1 0 22 1 1 0", "round 11 21 2 1 0 22 0 2 0", "result 11 21 22 21" }, 21, 0 },
    { "player's miracle asks the script",
      { 21, 2, 2, 100, 3, { 0, 0 }, true, 0 }, { 22, 2, 3, 100, 3, { 0, 2 }, false, 0 }, 2, 1, false, false,
      { "announce 11 21 22", "round 11 21 1 1 0 22 1 1 0", "miracle 21", "round 11 21 2 1 0 22 0 2 0",
        "result 11 21 22 21" }, 21, 0 },
    { "player's tactic out of range is clamped, the right used once",
      { 21, 2, 2, 100, 3, { 0, 0 }, true, 0 }, { 22, 2, 3, 100, 3, { 0, 2 }, false, 0 }, 2, 9, false, false,
      { "announce 11 21 22", "round 11 21 1 1 0 22 1 1 0", "miracle 21", "round 11 21 1 1 0 22 1 1 0",
        "round 11 21 1 1 0 22 1 1 0", "result 11 21 22 0" }, 0, 0 },
    { "side B's miracle",
      { 21, 2, 2, 100, 3, { 0, 2 }, false, 0 }, { 22, 2, 3, 100, 3, { 0, 0 }, true, 0 }, 0, 0, false, false,
      { "announce 11 21 22", "round 11 21 1 1 0 22 1 1 0", "round 11 21 0 2 0 22 2 1 0", "result 11 21 22 22" }, 22, 0 },
    { "a killed lord marks its area",
      { 4, 1, 4, 100, 1, { 0 }, false, 1 }, { 22, 2, 3, 100, 3, { 0 }, false, 0 }, 0, 0, false, false,
      { "announce 11 4 22", "round 11 4 1 1 1 22 1 1 0", "result 11 4 22 22" }, 22, 4 },
    { "game ended before the duel",
      { 21, 2, 2, 100, 3, { 0 }, false, 0 }, { 22, 2, 3, 100, 3, { 0 }, false, 0 }, 0, 0, true, false,
      { "announce 11 21 22", "result 11 21 22 0" }, 0, 0 },
    { "game ends during the first round",
      { 21, 2, 2, 100, 3, { 0 }, false, 0 }, { 22, 2, 3, 100, 1, { 1 }, false, 0 }, 0, 0, false, true,
      { "announce 11 21 22", "round 11 21 2 1 0 22 0 2 0", "result 11 21 22 0" }, 0, 0 },
};
// clang-format on

void Place(DataFixture& f, const Side& side)
{
    UnitRecord& unit = f.UnitAt(side.id);
    unit.id = static_cast<std::uint32_t>(side.id);
    unit.unitClass = side.unitClass;
    unit.life = 1;
    unit.master = side.master;
    // A knight whose master is itself stands in its own area; any other knight is placed at
    // location 9.
    unit.location = side.id == side.master ? side.id : 9;
    unit.status[kStatusConstitution] = 900;
    unit.status[kStatusProwess] = side.prowess;
    unit.status[kStatusHonor] = 5000;
    unit.status[kStatusHonorMax] = 5000;
    unit.stamina = side.stamina;
    unit.wounded = side.wounded;
    unit.tacticCount = static_cast<int>(side.tactics.size());
    for (std::size_t i = 0; i < side.tactics.size(); ++i)
        unit.tactics[i] = side.tactics[i];
    // The master's unit and area get their own id and location, so the master exists in the data.
    f.UnitAt(side.master).location = side.master;
    f.AreaAt(side.master).id = static_cast<std::uint32_t>(side.master);
    // A bond sets affinity 9000 in both directions.
    if (side.bond)
    {
        unit.affinity[side.master] = 9000;
        f.UnitAt(side.master).affinity[side.id] = 9000;
    }
}

TEST(Duel, RoundsMiraclesAndTheWinner)
{
    // Each row gets a fresh fixture, so records, log and state never carry over from one row to
    // the next.
    for (const DuelRow& row : kDuels)
    {
        SCOPED_TRACE(row.name);
        DataFixture f;
        Place(f, row.a);
        Place(f, row.b);
        // Marking the master's area as kind 1 makes it the player's seat. In the miracle rows that
        // turns the miracle into a script call ("miracle 21") that uses the tactic the fake script
        // returns.
        if (row.playerSeat)
            f.AreaAt(row.playerSeat).kind = 1;
        // With a tactic of 9 from the script, the second round is not won: it and the third round
        // are draws, and nobody wins.
        f.script.miracleTactic = row.miracleTactic;
        f.data->SetState(row.endedBefore ? kStateNone : kStateNormal);
        // The fake script runs this after a round, so the first round completes and the duel then
        // ends with winner 0 and no further rounds.
        if (row.endAfterFirstRound)
            f.script.afterRound = [&f] { f.data->SetState(kStateNone); };

        // In the first row, the round numbers after 21 and 22 open with the outcomes 2 and 0 and
        // the damages 1 and 0, which is the LookupDamage answer for levels 3 and 7. 21 has stamina
        // 1 and goes down, so 22 wins.
        EXPECT_EQ(f.data->Duel(kArea, row.a.id, row.b.id, &f.script), row.winner);
        EXPECT_EQ(f.log, row.expected);
        // Only a killed lord's area gets condition 3; area 0 is never expected to change, since
        // markedArea 0 stands for none.
        for (int area = 0; area < kAreaCount; ++area)
            EXPECT_EQ(f.AreaAt(area).condition, area == row.markedArea && area != 0 ? 3 : 0) << "area " << area;
        // No row may produce a debug report.
        EXPECT_TRUE(f.debug.reports.empty());
    }
}

TEST(Duel, HitsLandOnTheUnits)
{
    DataFixture f;
    Place(f, { 21, 2, 2, 100, 3, { 0 }, false, 0 });
    Place(f, { 22, 2, 3, 4900, 9, { 1 }, false, 0 });
    f.data->SetState(kStateNormal);
    // Level 1 against 7 (row 6): whatever the tactics, 21 takes 3 or more
    // and 22 nothing; 21 is down in the first exchange.
    EXPECT_EQ(f.data->Duel(kArea, 21, 22, &f.script), 22);
    EXPECT_EQ(f.UnitAt(22).stamina, 9);
    // 21 takes at least 3, leaving stamina 0, and loses 720 honor (5000 down to 4280).
    EXPECT_EQ(f.UnitAt(21).stamina, 0);
    EXPECT_EQ(f.UnitAt(21).command, 0); // down, not killed
    EXPECT_EQ(f.UnitAt(21).life, 1);
    EXPECT_EQ(f.UnitAt(21).status[kStatusHonor], 5000 - 80 * 3 * 3);

    // Without a script the duel is still fought.
    f.log.clear();
    f.UnitAt(21).stamina = 3;
    // With stamina restored, the same fight repeats. A null script leaves the log empty and still
    // gives winner 22.
    EXPECT_EQ(f.data->Duel(kArea, 21, 22, nullptr), 22);
    EXPECT_TRUE(f.log.empty());
}

} // namespace
