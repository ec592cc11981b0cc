// The computer's area turn: the lord's own command rule by rule, the seat's
// plan for its knights, and the same plan from the same state.
#include "strategy/planning/Planning.h"

#include "StrategyFixture.h"
#include "strategy/steps/Bookings.h"
#include "strategy/steps/NextHops.h"

#include <cstring>

namespace StrategyTest
{
namespace
{

using namespace GTav::Steps;

// Seat 2 (faction head 2) plans; territories 5 (faction 2), 6 (neutral) and
// 7 (faction 3) and seat 3 around it. Lord 2 starts cool (1000) toward every
// other lord, so no rule fires by chance.
class LordPlanTest : public StrategyFixture
{
protected:
    LordPlanTest()
    {
        AddArea(2, 2);
        AddArea(3, 2);
        AddArea(5, 0, 2);
        AddArea(6, 0, 0);
        AddArea(7, 0, 3);
        for (int lord : { 3, 5, 6, 7 })
            U(2).SetAffinity(lord, 1000);
    }

    // The rule the lord's plan ends with: its command and partner.
    std::pair<int, int> Plan(std::int32_t budget, std::uint32_t renewal = 0)
    {
        U(2).SetCommand(CmdStandby);
        U(2).SetPartner(0);
        PlanLordCommand(ctx, 2, budget, renewal);
        return { U(2).GetCommand(), U(2).GetPartner() };
    }
    static std::pair<int, int> Command(int command, int partner) { return { command, partner }; }
};

TEST_F(LordPlanTest, FirstRulesRestRenewAndHire)
{
    U(2).SetStamina(1);
    EXPECT_EQ(Plan(5000, 21), Command(CmdStandby, 0)); // worn out: rests before anything
    U(2).SetStamina(5);
    EXPECT_EQ(Plan(0, 21), Command(CmdContract, 21)); // a renewal whatever the budget

    // Hiring: the free knight that came to the seat, scored by what the lord
    // looks for (ability 0 level 1 for prowess, ability 1 level 5 for wisdom).
    U(2).SetAbility(0, 100);
    U(2).SetAbility(1, 2500);
    AddUnit(30, { 2, 2, 0, 1600, 1600, 100 }); // 4 x 1 + 1 x 5 + 5
    AddUnit(31, { 2, 2, 0, 1600, 100, 2500 }); // 1 x 1 + 5 x 5 + 5
    AddUnit(32, { 2, 2, 0, 4900, 8100, 8100 }); // too honourable: root 70 against 50
    AddUnit(33, { 2, 2, 0, 1600, 900, 900 }); // neither level reaches 4
    EXPECT_EQ(Plan(1000), Command(CmdContract, 31));
    EXPECT_EQ(Plan(999), Command(CmdStandby, 0));

    // Not while the seat holds as many retainers as the lord's level (5).
    for (int id = 40; id < 45; ++id)
        AddUnit(id, { 2, 2, 2 });
    EXPECT_EQ(Plan(1000), Command(CmdStandby, 0));

    // A tired lord rests.
    U(2).SetStamina(2);
    EXPECT_EQ(Plan(0), Command(CmdStandby, 0));
}

TEST_F(LordPlanTest, AidAndAssassinationTargets)
{
    // Aid: a rich lord that likes us, the highest bond first.
    U(2).SetAffinity(5, 3000);
    U(2).SetAffinity(6, 3000);
    A(7).SetFunds(1999);
    U(2).SetAffinity(7, 5000);
    EXPECT_EQ(Plan(499), Command(CmdAidRequest, 5));
    EXPECT_EQ(Plan(500), Command(CmdStandby, 0)); // exactly 500 asks nobody

    // Assassination: the lowest bond; 200 or less even in our own faction,
    // 401 to 800 only for another side's lord.
    struct Row
    {
        int bond5, bond6, bond7, target;
    };
    const Row rows[] = {
        { 200, 300, 1000, 5 }, // our own territory at 200
        { 300, 1000, 1000, 0 }, // our own side at 300: no
        { 1000, 300, 1000, 6 }, // a neutral lord at 300
        { 1000, 500, 1000, 0 }, // a neutral lord at 500: no
        { 1000, 1000, 800, 7 }, // another side's lord at 800
        { 1000, 1000, 801, 0 },
    };
    for (const Row& row : rows)
    {
        U(2).SetAffinity(5, row.bond5);
        U(2).SetAffinity(6, row.bond6);
        U(2).SetAffinity(7, row.bond7);
        EXPECT_EQ(Plan(1000), row.target ? Command(CmdAssassination, row.target) : Command(CmdStandby, 0))
            << row.bond5 << " " << row.bond6 << " " << row.bond7;
    }
}

TEST_F(LordPlanTest, SummonFundingAndGiftsTakeTurns)
{
    // The rest value (stamina + turn + id) % 3: 1 summons, 2 gives.
    AddUnit(21, { 2, 2, 2, 3000 }).SetStatus(GTav::kStatusHonor, 2000); // short of 1000
    AddUnit(22, { 2, 2, 2, 3000 }).SetStatus(GTav::kStatusHonor, 2400); // short of 600
    data->SetTurn(0); // 5 + 0 + 2 = 7: 1
    EXPECT_EQ(Plan(0), Command(CmdSummon, 21));
    data->SetTurn(1); // 2: a gift to the knight short of the most honour
    EXPECT_EQ(Plan(1000), Command(CmdGift, 21));
    EXPECT_EQ(Plan(999), Command(CmdStandby, 0));

    // Without such knights a faction head courts territories: neutral ones
    // first, then other factions', then its own.
    U(21).SetStatus(GTav::kStatusHonor, 3000);
    U(22).SetStatus(GTav::kStatusHonor, 3000);
    U(2).SetAffinity(5, 1600);
    U(2).SetAffinity(6, 4899);
    U(2).SetAffinity(7, 1600);
    EXPECT_EQ(Plan(1000), Command(CmdGift, 6));
    U(2).SetAffinity(6, 4900);
    EXPECT_EQ(Plan(1000), Command(CmdGift, 7));

    // Funding from 4000: a poor lord liked at 6400 or more.
    data->SetTurn(2); // 0: neither summon nor gift
    U(2).SetAffinity(6, 6400);
    A(6).SetFunds(999);
    EXPECT_EQ(Plan(4000), Command(CmdFunding, 6));
    EXPECT_EQ(Plan(3999), Command(CmdStandby, 0));
}

// Seat 2 plans its knights over this map (all territories active):
//   9 - 2 - 6 - 7 - 8 - 3
// 6 supports faction 2, 8 faction 3, 7 and 9 none.
class SeatPlanTest : public StrategyFixture
{
protected:
    SeatPlanTest()
    {
        AddArea(2, 2, 0, { 9, 6 });
        AddArea(3, 2, 0, { 8 });
        AddArea(6, 0, 2, { 2, 7 });
        AddArea(7, 0, 0, { 6, 8 });
        AddArea(8, 0, 3, { 7, 3 });
        AddArea(9, 0, 0, { 2 });
    }

    void PlanSeat(std::int32_t& budget, std::uint32_t& renewal) { PlanSeatKnights(ctx, 2, budget, renewal); }
};

TEST_F(SeatPlanTest, TheTurnsNextHopsWalkShortestRoutesAroundVacantAreas)
{
    BuildNextHops(ctx);
    struct Row
    {
        int from, toward, next;
    };
    const Row rows[] = {
        { 9, 3, 2 }, { 2, 3, 6 }, { 8, 3, 3 }, { 3, 9, 8 }, { 7, 7, -1 }, // standing there
        { 4, 2, -1 }, // an area off the map
    };
    for (const Row& row : rows)
        EXPECT_EQ(records[row.from].NextHop[row.toward], row.next) << row.from << " toward " << row.toward;

    A(8).SetStatus(0); // vacant: no route leads through it
    BuildNextHops(ctx);
    EXPECT_EQ(records[7].NextHop[3], -1);
    EXPECT_EQ(records[2].NextHop[7], 6);
}

TEST_F(SeatPlanTest, KnightsComeHomeBeforeTheirContractsEnd)
{
    AddUnit(21, { 2, 6, 2 }).SetContractTerm(3); // 1 step from home, 2 retainers: 3 <= 1 + 2
    AddUnit(22, { 2, 6, 2 }).SetContractTerm(4);
    std::int32_t budget = 5000;
    std::uint32_t renewal = 0;
    PlanSeat(budget, renewal);
    EXPECT_EQ(U(21).GetDestination(), 2);
    EXPECT_EQ(renewal, 0u);
    EXPECT_EQ(budget, 5000);
    // Knight 22 is dealt out: the nearest target is area 9 (key 4 x 1 - 1),
    // reached from 6 by way of the seat.
    EXPECT_EQ(U(22).GetDestination(), 2);
}

TEST_F(SeatPlanTest, TheShortestTermAtHomeIsRenewed)
{
    AddUnit(21, { 2, 2, 2 }).SetContractTerm(2);
    AddUnit(22, { 2, 2, 2 }).SetContractTerm(2);
    AddUnit(23, { 2, 2, 2 }).SetContractTerm(9999); // sworn for life: never called home
    std::int32_t budget = 5000;
    std::uint32_t renewal = 0;
    PlanSeat(budget, renewal);
    EXPECT_EQ(renewal, 21u);
    EXPECT_EQ(budget, 4000);
    EXPECT_EQ(U(21).GetCommand(), CmdStandby);
    EXPECT_EQ(U(22).GetDestination(), 2);
    // Knight 23 goes out to the nearest area that is not the seat's own.
    EXPECT_EQ(U(23).GetDestination(), 9);

    // The lord then offers knight 21 its contract.
    U(2).SetCommand(CmdStandby);
    PlanLordCommand(ctx, 2, budget, renewal);
    EXPECT_EQ(U(2).GetCommand(), CmdContract);
    EXPECT_EQ(U(2).GetPartner(), 21);
}

TEST_F(SeatPlanTest, TerritoriesOfTheFactionWaitForTheFourthWalk)
{
    // Three knights at home, long contracts: the targets are 9 (key 3),
    // 7 (key 2 x 4 - 2 = 6), then the seat itself and 6 (own faction, 78).
    for (int id : { 21, 22, 23 })
        AddUnit(id, { 2, 2, 2 }).SetContractTerm(9999);
    std::int32_t budget = 0;
    std::uint32_t renewal = 0;
    PlanSeat(budget, renewal);
    EXPECT_EQ(U(21).GetDestination(), 9);
    EXPECT_EQ(U(22).GetDestination(), 6); // first step toward 7
    EXPECT_EQ(U(23).GetDestination(), 9); // the second walk begins at 9 again
}

TEST_F(SeatPlanTest, ABoldLordSendsAKnightToChallengeWhileTheBudgetLasts)
{
    // Lord 2 is bold (ability 0 level 5) and as strong as its knights, so
    // none is kept home as champion. Knights 21 and 22 stand in territory 7,
    // whose lord is weak: 21 is dealt toward area 9, 22 stays in 7 and
    // challenges there at a cost of 400.
    U(2).SetAbility(0, 2500);
    U(2).SetProwess(9999);
    U(7).SetProwess(100);
    struct Row
    {
        std::int32_t budget;
        bool slotTaken;
        std::int32_t budgetAfter;
        int command;
    };
    const Row rows[] = {
        { 1000, false, 600, CmdChallenge }, { 999, false, 999, CmdStandby }, // the block does not start below 1000
        { 1000, true, 600, CmdStandby }, // the cost counts even when it cannot be booked
    };
    for (const Row& row : rows)
    {
        AddUnit(21, { 2, 7, 2, 2500, 8100 }).SetContractTerm(9999);
        AddUnit(22, { 2, 7, 2, 2500, 8100 }).SetContractTerm(9999);
        records[7].Bookings[2][0] = row.slotTaken ? 30 : 0;
        std::int32_t budget = row.budget;
        std::uint32_t renewal = 0;
        PlanSeat(budget, renewal);
        EXPECT_EQ(U(21).GetDestination(), 6);
        EXPECT_EQ(U(22).GetDestination(), 7);
        EXPECT_EQ(budget, row.budgetAfter) << row.budget;
        EXPECT_EQ(U(22).GetCommand(), row.command) << row.budget;
        EXPECT_EQ(U(22).GetPartner(), row.command == CmdChallenge ? 7 : 0);
        EXPECT_EQ(U(21).GetCommand(), CmdStandby);
    }
}

// A larger map for the whole computer turn: three seats and territories in
// a ring, knights everywhere with varied strength, terms and bonds.
class AreaTurnTest : public StrategyFixture
{
protected:
    AreaTurnTest()
    {
        AddArea(1, 2, 0, { 4, 5, 10 });
        AddArea(2, 2, 0, { 5, 6, 7 });
        AddArea(3, 2, 0, { 7, 8, 9 });
        AddArea(4, 0, 1, { 1, 10, 11 });
        AddArea(5, 0, 1, { 1, 2 });
        AddArea(6, 0, 2, { 2, 11 });
        AddArea(7, 0, 0, { 2, 3 }).SetRiotLevel(2);
        AddArea(8, 0, 3, { 3, 9 });
        AddArea(9, 0, 3, { 3, 8, 10 });
        AddArea(10, 0, 0, { 1, 4, 9 });
        AddArea(11, 0, 2, { 4, 6 });
        int knight = 21;
        for (int seat = 1; seat <= 3; ++seat)
        {
            U(seat).SetAbility(0, 900 * seat + 400);
            U(seat).SetAbility(1, 3600 - 800 * seat);
            for (int i = 0; i < 5; ++i, ++knight)
            {
                const int where = 1 + (knight * 7) % 11;
                AddUnit(knight,
                    { 2, where, seat, 900 + 300 * i, 1600 + 700 * ((knight + i) % 5), 400 + 500 * (knight % 4),
                        2500 + 900 * (i % 3), 1 + knight % 5, 1, 1 + (knight * 3) % 9 });
            }
        }
        for (; knight < 40; ++knight)
            AddUnit(knight, { 2, 1 + (knight * 5) % 11, 0, 1600, 2500, 1600 });
        for (int a = 1; a < 40; ++a)
        {
            for (int b = 1; b < 40; ++b)
                U(a).SetAffinity(b, (a * 97 + b * 31) % 9000);
        }
        A(2).SetFunds(9000);
        A(11).SetFunds(500);
        data->SetTurn(13);
    }

    // Every area's computer turn in area order, as the turn driver runs it
    // after its set-up.
    void PlanAll()
    {
        for (GTav::AreaTurnRecord& record : records)
            record = GTav::AreaTurnRecord {};
        for (int id = 1; id < GTav::kUnitCount; ++id)
            U(id).SetDestination(U(id).GetLocation());
        BuildNextHops(ctx);
        for (int area = 1; area <= 11; ++area)
            PlanComputerArea(ctx, area);
    }
};

TEST_F(AreaTurnTest, TheSamePlanFromTheSameState)
{
    const GTav::StateBlock before = data->Block();
    PlanAll();
    const GTav::StateBlock first = data->Block();
    GTav::AreaTurnRecord firstRecords[GTav::kAreaCount];
    std::memcpy(firstRecords, records, sizeof records);

    data->Block() = before;
    PlanAll();
    EXPECT_EQ(std::memcmp(&first, &data->Block(), sizeof first), 0);
    EXPECT_EQ(std::memcmp(firstRecords, records, sizeof records), 0);

    // The plan did something: commands and destinations changed.
    int commanded = 0;
    int moving = 0;
    for (int id = 1; id < 40; ++id)
    {
        commanded += first.units[id].command != before.units[id].command;
        moving += first.units[id].destination != first.units[id].location;
    }
    EXPECT_GT(commanded, 0);
    EXPECT_GT(moving, 0);
    // No unit is sent outside the map.
    for (int id = 1; id < 40; ++id)
    {
        EXPECT_GE(first.units[id].destination, 0) << id;
        EXPECT_LT(first.units[id].destination, GTav::kAreaCount) << id;
    }
}

} // namespace
} // namespace StrategyTest
