// Unit and area queries by selector, affinities, the band, and the
// event-fired table in the shop's item table.
#include "script/query/Queries.h"

#include "tests/script/ScriptFixture.h"

namespace GTavTest
{
namespace
{

class QueriesTest : public ScriptFixture
{
};

TEST_F(QueriesTest, EventFiredTableMarksOnceAndRefusesIdsOutsideIt)
{
    // Unset id 1999 reads 0 in mode 0. Mode 1 then stores 1 in the shop's item table and returns
    // 1, and a second mode 1 returns 2 without writing. So writes ends at one.
    EXPECT_EQ(GTav::TestAndSetEventFired(*script, 1999, 0), 0);
    EXPECT_EQ(GTav::TestAndSetEventFired(*script, 1999, 1), 1);
    EXPECT_EQ(fun.items[1999], 1);
    EXPECT_EQ(GTav::TestAndSetEventFired(*script, 1999, 1), 2);
    EXPECT_EQ(GTav::TestAndSetEventFired(*script, 1999, 0), 1);
    EXPECT_EQ(fun.writes, 1);

    // The read count is taken first to show that ids outside 0 to 1999 return -2 without reading
    // the table, in either mode.
    int reads = fun.reads;
    for (int id : { 2000, 2001, -1, -2000 })
        for (int mode : { 0, 1 })
            EXPECT_EQ(GTav::TestAndSetEventFired(*script, id, mode), -2) << id;
    EXPECT_EQ(fun.reads, reads);
    EXPECT_EQ(fun.writes, 1);

    // A mode other than 1 only reads.
    EXPECT_EQ(GTav::TestAndSetEventFired(*script, 0, 2), 0);
    EXPECT_EQ(fun.items[0], 0);
}

struct BandCase
{
    int affinity;
    int master;
    int band;
};

TEST_F(QueriesTest, StatBandBoundaries)
{
    // With master 5 the bands are 0 to 3599 for 1, 3600 to 6399 for 2 and 6400 on for 3. With
    // master 1 the same affinity lands one band higher: 3599 gives 2 and 6400 gives 4.
    const BandCase cases[] = {
        { 0, 5, 1 },
        { 3599, 5, 1 },
        { 3600, 5, 2 },
        { 6399, 5, 2 },
        { 6400, 5, 3 },
        { 9999, 5, 3 },
        { 3599, 1, 2 },
        { 3600, 1, 3 },
        { 6400, 1, 4 },
    };
    script->Subject = 30;
    for (const BandCase& c : cases)
    {
        data.block.units[30].master = c.master;
        // The affinity is stored under the master's index, since the band is read from the
        // affinity toward the unit's current master and Result returns that value.
        data.block.units[30].affinity[c.master] = c.affinity;
        GTav::GetStatBand(*script);
        EXPECT_EQ(script->Result(), c.affinity);
        EXPECT_EQ(script->Band(), c.band) << c.affinity << " toward " << c.master;
    }
}

TEST_F(QueriesTest, UnitSelectors)
{
    GTav::UnitRecord& u = data.block.units[22];
    u.unitClass = 2;
    u.life = 1;
    u.condition = 3;
    u.wounded = 5;
    for (int i = 0; i < 5; ++i)
        u.status[i] = 100 * (i + 1);
    u.master = 1;
    u.command = 6;
    u.partner = 4;
    u.location = 11;
    u.turnsHere = 2;
    u.destination = 7;
    for (int i = 0; i < 8; ++i)
        u.ability[i] = 1000 + i;
    u.stamina = 3;
    // Selectors 0 and 1 give 0 whatever the record holds, and selector 5 gives 1 with wounded at
    // 5. Selectors 17 to 23 give abilities 0 to 6, 24 the stamina, and 25 gives 0.
    const int expected[] = { 0, 0, 2, 1, 3, 1, 100, 200, 300, 400, 500, 1, 6, 4, 11, 2, 7, 1000, 1001, 1002, 1003, 1004,
        1005, 1006, 3, 0 };
    for (int selector = 0; selector < 26; ++selector)
        EXPECT_EQ(GTav::GetUnitField(*script, 22, selector), expected[selector]) << selector;

    // Selector 3 passes the life value through: 1, 2 and 0 come back as they are.
    u.life = 2;
    EXPECT_EQ(GTav::GetUnitField(*script, 22, 3), 2); // dead
    u.life = 0;
    EXPECT_EQ(GTav::GetUnitField(*script, 22, 3), 0); // not in play
    u.unitClass = 0;
    EXPECT_EQ(GTav::GetUnitField(*script, 22, 2), 0);
    u.unitClass = 1;
    EXPECT_EQ(GTav::GetUnitField(*script, 22, 2), 1);
}

TEST_F(QueriesTest, AreaSelectors)
{
    GTav::AreaRecord& a = data.block.areas[8];
    a.lord = 8;
    a.faction = 2;
    a.neighborCount = 4;
    const int neighbors[] = { 4, 6, 9, 10 };
    for (int i = 0; i < 4; ++i)
        a.neighbors[i] = neighbors[i];
    for (int i = 0; i < 7; ++i)
        a.stats[i] = 500 + i;
    for (int i = 0; i < 5; ++i)
        a.budget[i] = i + 1;
    a.unrest = 40;
    a.funds = 4800;
    a.revenue = 90;
    a.riotLevel = 2;
    // Order: lord, faction, neighbor count, four neighbors, seven stats, five budget entries,
    // unrest, funds, revenue, riot level; 23 gives 0. Note that the selector comes before the area
    // here, unlike GetUnitField.
    const int expected[]
        = { 8, 2, 4, 4, 6, 9, 10, 500, 501, 502, 503, 504, 505, 506, 1, 2, 3, 4, 5, 40, 4800, 90, 2, 0 };
    for (int selector = 0; selector < 24; ++selector)
        EXPECT_EQ(GTav::GetAreaField(*script, selector, 8), expected[selector]) << selector;
    EXPECT_EQ(GTav::GetAreaField(*script, -1, 8), 0);
}

TEST_F(QueriesTest, AffinityAndHomeValues)
{
    data.block.units[3].affinity[1] = 9990;
    // Unit 3's stat 1 reads the affinity[1] set above, so 9990 + 100 stops at 9999 and subtracting
    // 20000 stops at 0.
    GTav::AddUnitStat(*script, 3, 1, 100);
    EXPECT_EQ(GTav::GetUnitStat(*script, 3, 1), 9999); // clamped by the data object
    GTav::AddUnitStat(*script, 3, 1, -20000);
    EXPECT_EQ(GTav::GetUnitStat(*script, 3, 1), 0);

    data.block.units[1].status[1] = 400;
    data.block.units[1].status[2] = 500;
    // The amount lands on unit 1's status[2]: 500 + 200 = 700.
    GTav::AddUnit1Value(*script, 200);
    EXPECT_EQ(data.block.units[1].status[2], 700);

    data.block.areas[1].stats[0] = 1000;
    data.block.areas[1].stats[1] = 150;
    // These change area 1's stats[0] and stats[1]. 150 - 100 = 100 sits exactly at the floor the
    // area keeps.
    GTav::AddHomeAreaValue0(*script, 250);
    GTav::AddHomeAreaValue1(*script, -100);
    EXPECT_EQ(data.block.areas[1].stats[0], 1250);
    EXPECT_EQ(data.block.areas[1].stats[1], 100); // the area keeps 100 to 9999
}

TEST_F(QueriesTest, PlayerSideByMasterOrOwnLocation)
{
    // Area 1 is the only one set to kind 1, so a unit in area 1 stands in the player's seat.
    data.block.areas[1].kind = 1; // the player's seat
    data.block.areas[4].kind = 0;
    data.block.units[1].location = 1;
    data.block.units[4].unitClass = 1;
    data.block.units[4].location = 4;
    data.block.units[5].unitClass = 1;
    data.block.units[5].location = 1;

    GTav::UnitRecord& knight = data.block.units[30];
    knight.unitClass = 2;
    knight.location = 1; // a free knight in the seat still does not count
    knight.master = 0;
    // A knight counts only through its master's location, never its own. Master 4 stands in area 4
    // of kind 0, and master 1 stands in area 1, so the knight counts even at location 9.
    EXPECT_EQ(GTav::ConcernsPlayer(*script, 30), 0);
    knight.master = 4; // judged by where the master stands
    EXPECT_EQ(GTav::ConcernsPlayer(*script, 30), 0);
    knight.master = 1;
    knight.location = 9;
    EXPECT_EQ(GTav::ConcernsPlayer(*script, 30), 1);

    // Unit 0 never counts. Units 4 and 5 share class 1 and differ only in location, so only unit
    // 5, in area 1, counts.
    EXPECT_EQ(GTav::ConcernsPlayer(*script, 0), 0);
    EXPECT_EQ(GTav::ConcernsPlayer(*script, 4), 0);
    EXPECT_EQ(GTav::ConcernsPlayer(*script, 5), 1);

    EXPECT_EQ(GTav::IsPlayerSeatArea(*script, 0), 0);
    EXPECT_EQ(GTav::IsPlayerSeatArea(*script, 1), 1);
    EXPECT_EQ(GTav::IsPlayerSeatArea(*script, 4), 0);
}

} // namespace
} // namespace GTavTest
