// The state block a new game starts from.
#include "script/state/InitialState.h"

#include "tests/script/ScriptFixture.h"

#include <cstring>

namespace GTavTest
{
namespace
{

// Copies the script's initial image into a StateBlock, so the tests below read its fields by name.
class InitialStateTest : public ScriptFixture
{
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        const std::uint8_t* image = script->GetInitialState();
        ASSERT_NE(image, nullptr);
        // Copies sizeof block bytes, so the image must be at least that long. HeaderAndTurn checks
        // the size field this copy relies on.
        std::memcpy(&block, image, sizeof block);
    }

    GTav::StateBlock block;
};

TEST_F(InitialStateTest, HeaderAndTurn)
{
    std::uint32_t size = 0;
    // Reads the size field straight from the first bytes of the raw image, independently of the
    // struct copy.
    std::memcpy(&size, script->GetInitialState(), sizeof size);
    EXPECT_EQ(size, 46652u);
    EXPECT_EQ(block.reserved, 0u);
    EXPECT_EQ(block.turn, 1);
    // Two calls must answer the same pointer, so the image is built once and never rebuilt per
    // call.
    EXPECT_EQ(script->GetInitialState(), script->GetInitialState()); // one constant block
}

TEST_F(InitialStateTest, AreasActiveVacantAndOutOfPlay)
{
    for (int id = 0; id < 20; ++id)
    {
        const GTav::AreaRecord& a = block.areas[id];
        // Areas 0, 3 and 14 to 19 start vacant, area 13 out of play, and the rest active. For
        // example, id 3 gives 0, id 13 gives 2 and id 7 gives 1.
        int status = id == 0 || id == 3 || id >= 14 ? 0 : id == 13 ? 2 : 1;
        EXPECT_EQ(a.status, status) << id;
        if (id == 0)
        {
            EXPECT_EQ(a.id, 0u);
            EXPECT_EQ(a.lord, 0);
            continue;
        }
        EXPECT_EQ(a.id, static_cast<std::uint32_t>(id));
        EXPECT_EQ(a.lord, id);
        EXPECT_EQ(a.taxPolicy, 2);
        EXPECT_EQ(a.offerGrade, 2);
        EXPECT_EQ(a.offerTerm, 0);
        EXPECT_EQ(a.unrest, 0);
        EXPECT_EQ(a.riotLevel, 0);
        EXPECT_EQ(a.retainerCount, 0);
        EXPECT_EQ(a.moneyValue, 0.0f);
        EXPECT_EQ(a.revenue, id >= 14 ? 1000 : 0);
        // Only areas 1 to 13 are named; areas 14 to 19 carry funds and revenue but have no
        // neighbours.
        EXPECT_EQ(a.name[0] != 0, id <= 13) << id;
        if (id >= 14)
        {
            EXPECT_EQ(a.funds, 1000);
            EXPECT_EQ(a.neighborCount, 0);
            EXPECT_EQ(a.stats[6], 0);
        }
    }
    EXPECT_EQ(block.areas[1].kind, 1);
    EXPECT_EQ(block.areas[2].kind, 2);
    EXPECT_EQ(block.areas[3].kind, 2);
    EXPECT_EQ(block.areas[4].kind, 0);
    EXPECT_EQ(block.areas[2].funds, 7000);
    EXPECT_EQ(block.areas[13].stats[5], 8100);
    EXPECT_EQ(block.areas[6].faction, 0);
}

TEST_F(InitialStateTest, NeighboursFormTheUndirectedGraph)
{
    const int edges[][2] = { { 1, 4 }, { 1, 10 }, { 1, 13 }, { 2, 5 }, { 2, 9 }, { 3, 11 }, { 4, 7 }, { 4, 8 },
        { 4, 12 }, { 5, 6 }, { 6, 8 }, { 7, 11 }, { 8, 9 }, { 8, 10 }, { 11, 12 } };
    // Looks only at the first neighborCount slots, so stale entries beyond the count do not count
    // as links.
    auto linked = [&](int a, int b)
    {
        const GTav::AreaRecord& r = block.areas[a];
        for (int i = 0; i < r.neighborCount; ++i)
            if (r.neighbors[i] == b)
                return true;
        return false;
    };
    int links = 0;
    for (int a = 1; a <= 13; ++a)
        links += block.areas[a].neighborCount;
    // The links total twice the 15 edges. Together with the check of both directions of every edge
    // below, this rules out any extra link among areas 1 to 13.
    EXPECT_EQ(links, 2 * 15);
    for (const auto& e : edges)
    {
        EXPECT_TRUE(linked(e[0], e[1])) << e[0] << "-" << e[1];
        EXPECT_TRUE(linked(e[1], e[0])) << e[1] << "-" << e[0];
    }
}

TEST_F(InitialStateTest, UnitsInPlayAndAbsent)
{
    for (int id = 1; id <= 45; ++id)
    {
        // Units 14 to 20 are reserve lords and are checked in ReserveUnitsAndKnightTerms instead.
        if (id >= 14 && id <= 20)
            continue;
        // Units 3, 13, 36 and 40 to 45 start absent, with life 0; every other unit checked here
        // starts alive.
        bool absent = id == 3 || id == 13 || id == 36 || id >= 40;
        EXPECT_EQ(block.units[id].life, absent ? 0 : 1) << id;
        EXPECT_EQ(block.units[id].id, static_cast<std::uint32_t>(id));
        EXPECT_NE(block.units[id].name[0], 0) << id;
        EXPECT_EQ(block.units[id].master, 0) << id;
        EXPECT_EQ(block.units[id].command, 0) << id;
        EXPECT_EQ(block.units[id].partner, 0) << id;
        EXPECT_EQ(block.units[id].goal, 0) << id;
        EXPECT_EQ(block.units[id].condition, 0) << id;
        EXPECT_EQ(block.units[id].contractTerm, 0) << id;
        EXPECT_GE(block.units[id].tacticCount, 1) << id;
    }
    EXPECT_EQ(block.units[13].location, 0); // the bishop is nowhere at the start
    EXPECT_EQ(block.units[13].homeArea, 13);
    EXPECT_EQ(block.units[1].affinity[1], 9999);
    EXPECT_EQ(block.units[4].affinity[1], 8000);
    EXPECT_EQ(block.units[22].location, 11);
    EXPECT_EQ(block.units[22].homeArea, 3);
    const int unit1Abilities[] = { 5000, 5000, 3600, 3600, 5000, 3600, 3600, 2500 };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(block.units[1].ability[i], unit1Abilities[i]) << i;
    EXPECT_EQ(block.units[13].ability[5], 9999);
    EXPECT_EQ(block.units[41].ability[5], 9999);
    EXPECT_EQ(block.units[41].ability[7], 2500);
    EXPECT_EQ(block.units[41].ability[0], 100);
    const int unit3Tactics[] = { 2, 2, 2, 0, 1, 0 };
    EXPECT_EQ(block.units[3].tacticCount, 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(block.units[3].tactics[i], unit3Tactics[i]);
    EXPECT_EQ(block.units[0].name[0], 0);
    EXPECT_EQ(block.units[0].unitClass, 0);
}

TEST_F(InitialStateTest, ReserveUnitsAndKnightTerms)
{
    for (int id = 14; id <= 20; ++id)
    {
        const GTav::UnitRecord& u = block.units[id];
        EXPECT_EQ(u.unitClass, 1);
        EXPECT_EQ(u.life, 0);
        EXPECT_EQ(u.location, 0);
        EXPECT_EQ(u.status[0], 100);
        EXPECT_EQ(u.ability[3], 2000);
        EXPECT_EQ(u.stamina, 1);
        EXPECT_EQ(u.tacticCount, 1);
    }
    for (int id = 46; id <= 59; ++id)
    {
        const GTav::UnitRecord& u = block.units[id];
        EXPECT_EQ(u.unitClass, 2);
        EXPECT_EQ(u.life, 0);
        EXPECT_EQ(u.status[4], 400);
        EXPECT_EQ(u.stamina, 2);
        EXPECT_GE(u.homeArea, 2);
        EXPECT_LE(u.homeArea, 13);
    }
    for (int id = 21; id <= 59; ++id)
    {
        const GTav::UnitRecord& u = block.units[id];
        EXPECT_EQ(u.contract[0], 0) << id;
        // Units 21 to 59 hold contract grade 2 with every area from 1 to 19, and grade 0 with area
        // 0.
        for (int area = 1; area <= 19; ++area)
            EXPECT_EQ(u.contract[area], 2) << id << " with " << area;
        for (int area = 1; area <= 13; ++area)
        {
            EXPECT_GE(u.itinerary[area].stay, 1) << id;
            // Each itinerary step must lead to a neighbour of its area, so following an itinerary
            // only ever crosses edges of the graph.
            int next = u.itinerary[area].next;
            const GTav::AreaRecord& from = block.areas[area];
            bool neighbour = false;
            for (int i = 0; i < from.neighborCount; ++i)
                neighbour |= from.neighbors[i] == next;
            EXPECT_TRUE(neighbour) << id << " from " << area << " to " << next;
        }
    }
    // All 59 units start with a positive affinity toward every unit, themselves included.
    for (int id = 1; id <= 59; ++id)
        for (int other = 1; other <= 59; ++other)
            EXPECT_GT(block.units[id].affinity[other], 0) << id << " toward " << other;
}

} // namespace
} // namespace GTavTest
