// The end of a turn: unit losses and overwork reported to the script,
// contracts running out, commands kept or cleared for the next turn, areas
// taken out of play, booked duels, seat retainer lists and the faction a
// territory's lord chooses.
#include "strategy/steps/Closing.h"

#include "StrategyFixture.h"
#include "strategy/steps/Bookings.h"

namespace StrategyTest
{
namespace
{

using namespace GTav::Steps;

// Seats 1 to 3 (faction heads 1 to 3); territory 5 (lord 5) supports seat 1.
// Knights 21 and 22 serve unit 1, knight 24 serves unit 5.
class ClosingTest : public StrategyFixture
{
protected:
    ClosingTest()
    {
        AddArea(1, 1);
        AddArea(2, 2);
        AddArea(3, 2);
        AddArea(5, 0, 1);
        AddUnit(21, { 2, 1, 1 }).SetContractTerm(5);
        AddUnit(22, { 2, 1, 1 }).SetContractTerm(5);
        AddUnit(24, { 2, 5, 5 }).SetContractTerm(5);
    }
};

TEST_F(ClosingTest, AFallenLordTakesItsAreaOutOfPlayWithItsKnights)
{
    U(5).SetCondition(3); // killed in a duel
    U(24).SetCommand(CmdChallenge);
    U(24).SetPartner(2);

    EXPECT_EQ(UpdateUnit(ctx, 5), 1);
    EXPECT_EQ(U(5).GetLife(), 2);
    EXPECT_EQ(A(5).GetCondition(), 3);
    EXPECT_EQ(CloseArea(ctx, 5), 1);
    EXPECT_EQ(script.log, (Log { "UnitLoss 5", "Annexed 5" }));
    EXPECT_EQ(A(5).GetStatus(), 2);
    EXPECT_EQ(A(5).GetLord(), 0);
    EXPECT_EQ(A(5).GetFaction(), 0);
    EXPECT_EQ(A(5).GetRetainerCount(), 0);
    EXPECT_EQ(U(5).GetCondition(), 3);
    EXPECT_EQ(U(24).GetMaster(), 0);
    EXPECT_EQ(U(24).GetContractTerm(), 0);
    EXPECT_EQ(U(24).GetCommand(), CmdStandby);
    EXPECT_EQ(U(24).GetPartner(), 0);
}

TEST_F(ClosingTest, ALostKnightLeavesItsMastersList)
{
    U(21).SetCondition(1);
    UpdateUnit(ctx, 21);
    EXPECT_EQ(script.log, (Log { "UnitLoss 21" }));
    EXPECT_EQ(U(21).GetLife(), 2);
    EXPECT_EQ(U(21).GetMaster(), 0);
    EXPECT_EQ(A(1).FindRetainer(21), -1);
    EXPECT_EQ(A(1).FindRetainer(22), 0);

    // A scene that brings the unit back lets the update go on.
    script.afterUnitLoss = [this](int id) { U(id).SetLife(1); };
    U(22).SetCondition(2);
    U(22).SetCommand(CmdExploration);
    UpdateUnit(ctx, 22);
    EXPECT_EQ(U(22).IsAlive(), 1);
    EXPECT_EQ(U(22).GetMaster(), 1);
    EXPECT_EQ(U(22).GetContractTerm(), 4);
    EXPECT_EQ(U(22).GetCommand(), CmdStandby);

    // A scene that keeps an annexed area in play lets its closing go on.
    script.afterAnnexed = [this](int id) { A(id).SetStatus(1); };
    A(5).SetCondition(4);
    CloseArea(ctx, 5);
    EXPECT_EQ(A(5).IsActive(), 1);
    EXPECT_EQ(A(5).GetLord(), 5);
    EXPECT_EQ(U(24).GetMaster(), 5);
}

TEST_F(ClosingTest, OverworkAndRest)
{
    U(21).SetDestination(3);
    AssignCommand(ctx, 21, CmdLobbying);
    U(21).SetStamina(0);
    UpdateUnit(ctx, 21);
    EXPECT_EQ(script.log, (Log { "Overwork 21" }));
    EXPECT_EQ(U(21).GetCommand(), CmdExhausted);
    EXPECT_EQ(records[3].Bookings[1][2], 0);

    // Stamina back above 0: standby again, without a report.
    script.log.clear();
    U(21).SetStamina(1);
    UpdateUnit(ctx, 21);
    EXPECT_EQ(U(21).GetCommand(), CmdStandby);
    EXPECT_TRUE(script.log.empty());
}

TEST_F(ClosingTest, ContractsRunDown)
{
    struct Row
    {
        int term, termAfter, master;
    };
    const Row rows[] = {
        { 2, 1, 1 }, // serves one more turn
        { 1, 0, 0 }, // leaves now
        { 9999, 9998, 1 }, // sworn for life
    };
    for (const Row& row : rows)
    {
        AddUnit(21, { 2, 1, 1 }).SetContractTerm(row.term);
        UpdateUnit(ctx, 21);
        EXPECT_EQ(U(21).GetContractTerm(), row.termAfter) << row.term;
        EXPECT_EQ(U(21).GetMaster(), row.master) << row.term;
        EXPECT_EQ(A(1).FindRetainer(21) >= 0, row.master != 0) << row.term;
    }
}

TEST_F(ClosingTest, CommandsForTheNextTurn)
{
    // A training pair parts; one-turn commands are cancelled.
    U(21).SetCommand(CmdTraining);
    U(21).SetPartner(22);
    U(22).SetCommand(CmdTraining);
    U(22).SetPartner(21);
    U(21).SetActed(1);
    UpdateUnit(ctx, 21);
    EXPECT_EQ(U(21).GetCommand(), CmdStandby);
    EXPECT_EQ(U(22).GetCommand(), CmdStandby);
    EXPECT_EQ(U(22).GetPartner(), 0);
    EXPECT_EQ(U(21).HasActed(), 0);

    U(2).SetCommand(CmdSummon);
    U(2).SetPartner(30);
    UpdateUnit(ctx, 2);
    EXPECT_EQ(U(2).GetCommand(), CmdStandby);
    EXPECT_EQ(U(2).GetPartner(), 0);

    // A lord's duel stands while its challenger is alive and serves.
    U(5).SetCommand(CmdDuel);
    U(5).SetPartner(21);
    UpdateUnit(ctx, 5);
    EXPECT_EQ(U(5).GetCommand(), CmdDuel);
    U(21).SetMaster(0);
    UpdateUnit(ctx, 5);
    EXPECT_EQ(U(5).GetCommand(), CmdStandby);
    EXPECT_EQ(U(5).GetPartner(), 0);
}

TEST_F(ClosingTest, ABookedChallengeBecomesTheLordsDuel)
{
    A(5).SetChallenger(21);
    U(5).SetCommand(CmdGift);
    CloseArea(ctx, 5);
    EXPECT_EQ(U(5).GetCommand(), CmdDuel);
    EXPECT_EQ(U(5).GetPartner(), 21);
    EXPECT_EQ(A(5).GetChallenger(), 21);

    // An exhausted lord or a dead challenger drops it.
    U(5).SetCommand(CmdExhausted);
    CloseArea(ctx, 5);
    EXPECT_EQ(A(5).GetChallenger(), 0);
    EXPECT_EQ(U(5).GetCommand(), CmdExhausted);
}

TEST_F(ClosingTest, ASeatDropsRetainersThatAreGoneOrServeElsewhere)
{
    U(21).SetLife(2);
    U(22).SetMaster(3);
    AddUnit(23, { 2, 1, 1 });
    CloseArea(ctx, 1);
    EXPECT_EQ(A(1).GetRetainerCount(), 1);
    EXPECT_EQ(A(1).GetRetainer(0), 23);
}

TEST_F(ClosingTest, ATerritorysLordChoosesItsFaction)
{
    // The lord weighs only ability 0 (root 10): its own score is 10 and a
    // seat's score is the root of that seat's stat 0.
    for (int i = 0; i < 8; ++i)
        U(5).SetAbility(i, i == 0 ? 100 : 0);
    A(4).SetKind(2); // a seat not in play

    struct Row
    {
        const char* name;
        int faction;
        int seatStat0[3]; // seats 1 to 3
        int factionAfter;
    };
    const Row rows[] = {
        { "a seat at least as good as the current one plus 10 wins", 1, { 400, 900, 100 }, 2 },
        { "the current seat stays when no other reaches it", 1, { 400, 841, 100 }, 1 },
        { "two best seats within 10 of each other: neutral", 1, { 400, 900, 625 }, 0 },
        { "a neutral lord joins a seat 10 above its own score", 0, { 400, 100, 100 }, 1 },
        { "and stays neutral below that", 0, { 361, 100, 100 }, 0 },
        { "a faction whose seat is gone counts as none", 4, { 400, 100, 100 }, 1 },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        script.log.clear();
        A(5).SetFaction(row.faction);
        for (int seat = 1; seat <= 3; ++seat)
            A(seat).SetStat(0, row.seatStat0[seat - 1]);
        CloseArea(ctx, 5);
        EXPECT_EQ(A(5).GetFaction(), row.factionAfter);
        const Log expected
            = row.factionAfter == row.faction ? Log {} : Log { Line("Support", 5, row.faction, row.factionAfter) };
        EXPECT_EQ(script.log, expected);
    }
}

} // namespace
} // namespace StrategyTest
