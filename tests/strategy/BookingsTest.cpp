// Command bookings and the availability table: training pairs, one knight
// of a master per command and area, the tests of every command, passing
// between areas, re-validation and the shared unit formulas.
#include "strategy/steps/Bookings.h"

#include "StrategyFixture.h"

namespace StrategyTest
{
namespace
{

using namespace GTav::Steps;

// Area 1 the player's seat (faction head 1); area 2 a territory of faction
// 1 (lord 2); area 3 a neutral territory in a riot (lord 3); area 4 a
// territory whose lord rests after overwork; area 5 vacant; area 6 out of
// play. Knights 21 and 22 serve unit 1, knight 24 serves lord 2, knight 25
// is free.
class BookingsTest : public StrategyFixture
{
protected:
    BookingsTest()
    {
        AddArea(1, 1, 0, { 2, 3 });
        AddArea(2, 0, 1, { 1, 3, 5, 6 });
        AddArea(3, 0, 0, { 1, 2 }).SetRiotLevel(2);
        AddArea(4, 0, 2, { 3 });
        U(4).SetCommand(CmdExhausted);
        A(6).SetStatus(2);
        AddUnit(21, { 2, 1, 1 });
        AddUnit(22, { 2, 1, 1 });
        AddUnit(24, { 2, 2, 2 });
        AddUnit(25, { 2, 2, 0 });
        data->SetTurn(40);
    }

    GTav::AreaTurnRecord& R(int area) { return records[area]; }
};

TEST_F(BookingsTest, TrainingPairsFormOnTheSecondBookingAndPartOnCancel)
{
    AssignCommand(ctx, 21, CmdTraining);
    EXPECT_EQ(R(1).WaitingTrainee, 21);
    EXPECT_EQ(U(21).GetPartner(), 0);

    AssignCommand(ctx, 22, CmdTraining);
    EXPECT_EQ(R(1).WaitingTrainee, 21);
    EXPECT_EQ(U(21).GetPartner(), 22);
    EXPECT_EQ(U(22).GetPartner(), 21);
    EXPECT_EQ(U(22).GetCommand(), CmdTraining);

    // A third unit of the same master cannot join the pair; its members can.
    AddUnit(23, { 2, 1, 1 });
    EXPECT_EQ(IsCommandAvailable(ctx, 23, CmdTraining), 0);
    EXPECT_EQ(IsCommandAvailable(ctx, 22, CmdTraining), 1);
    // The lord trains with its own knights in its own area.
    EXPECT_EQ(IsCommandAvailable(ctx, 1, CmdTraining), 0);
    R(1).WaitingTrainee = 0;
    EXPECT_EQ(IsCommandAvailable(ctx, 1, CmdTraining), 1);
    R(1).WaitingTrainee = 21;

    CancelCommand(ctx, 21);
    EXPECT_EQ(R(1).WaitingTrainee, 0);
    EXPECT_EQ(U(21).GetCommand(), CmdStandby);
    EXPECT_EQ(U(22).GetCommand(), CmdStandby);
    EXPECT_EQ(U(22).GetPartner(), 0);
}

TEST_F(BookingsTest, OneKnightOfAMasterPerCommandAndArea)
{
    U(21).SetDestination(2);
    U(22).SetDestination(2);
    AssignCommand(ctx, 21, CmdChallenge);
    EXPECT_EQ(R(2).Bookings[1][0], 21);
    EXPECT_EQ(U(21).GetPartner(), 2); // the lord of the destination
    EXPECT_EQ(U(21).GetCommand(), CmdChallenge);

    EXPECT_EQ(IsCommandAvailable(ctx, 22, CmdChallenge), 0);
    EXPECT_EQ(IsCommandAvailable(ctx, 21, CmdChallenge), 1); // its own booking
    EXPECT_EQ(IsCommandAvailable(ctx, 22, CmdExploration), 1);
    // A knight of another master may take the same command there.
    U(25).SetMaster(3);
    EXPECT_EQ(IsCommandAvailable(ctx, 25, CmdChallenge), 1);

    CancelCommand(ctx, 21);
    EXPECT_EQ(R(2).Bookings[1][0], 0);
    EXPECT_EQ(U(21).GetPartner(), 0);
    EXPECT_EQ(IsCommandAvailable(ctx, 22, CmdChallenge), 1);

    // A lord's command is only set.
    U(1).SetDestination(1);
    AssignCommand(ctx, 1, CmdGift);
    EXPECT_EQ(U(1).GetCommand(), CmdGift);
    EXPECT_EQ(R(1).Bookings[1][0], 0);
}

TEST_F(BookingsTest, AvailabilityOfEachCommand)
{
    struct Row
    {
        int unit, destination, command, expected;
        const char* why;
    };
    const Row rows[] = {
        { 21, 1, CmdExhausted, 1, "rest is always open" },
        { 21, 1, CmdStandby, 1, "standby is always open" },
        { 21, 1, CmdDuel, 1, "the duel command is always open" },
        { 21, 1, CmdTraining, 1, "with knight 22 in the master's area" },
        { 21, 2, CmdTraining, 0, "knights train only in their master's area" },
        { 21, 2, CmdChallenge, 1, "a calm foreign area with a ready lord" },
        { 21, 1, CmdChallenge, 0, "not in the master's own area" },
        { 21, 3, CmdChallenge, 0, "not in a rioting area" },
        { 21, 4, CmdChallenge, 0, "not while the lord rests" },
        { 21, 2, CmdConversation, 1, "knights 24 and 25 head there" },
        { 21, 4, CmdConversation, 0, "no knight to talk with" },
        { 21, 2, CmdLobbying, 1, "an active foreign area" },
        { 21, 1, CmdLobbying, 0, "not in the master's own area" },
        { 21, 5, CmdLobbying, 0, "not in a vacant area" },
        { 21, 4, CmdExploration, 1, "always" },
        { 21, 3, CmdSuppression, 1, "a riot to put down" },
        { 21, 2, CmdSuppression, 0, "a calm area" },
        { 21, 2, CmdSummon, 0, "no such knight command" },
        { 1, 1, CmdGift, 1, "lords' commands 4 to 7 are open" },
        { 1, 1, CmdAidRequest, 1, "" },
        { 1, 1, CmdContract, 1, "a standby knight of its own" },
        { 1, 1, CmdSummon, 1, "a standby knight of its own" },
        { 2, 2, CmdContract, 1, "the free knight 25 and room for retainers" },
        { 2, 2, CmdSummon, 1, "its knight 24" },
        { 3, 3, CmdSummon, 0, "no knight of its own" },
        { 1, 1, CmdLabyrinth, 0, "the labyrinth is still closed" },
        { 1, 1, 11, 0, "no such command" },
    };
    for (const Row& row : rows)
    {
        U(row.unit).SetDestination(row.destination);
        EXPECT_EQ(IsCommandAvailable(ctx, row.unit, row.command), row.expected)
            << row.unit << " to " << row.destination << " command " << row.command << ": " << row.why;
    }
}

TEST_F(BookingsTest, LabyrinthAndEngagedUnits)
{
    script.labyrinthOpen = 1;
    EXPECT_EQ(IsCommandAvailable(ctx, 1, CmdLabyrinth), 1);
    U(2).SetDestination(2);
    EXPECT_EQ(IsCommandAvailable(ctx, 2, CmdLabyrinth), 0); // not the player's seat
    data->SetState(GTav::kStateFun);
    EXPECT_EQ(IsCommandAvailable(ctx, 1, CmdLabyrinth), 0); // not in a running game
    data->SetState(GTav::kStateNormal);

    // A knight its master is contracting takes no command at all.
    U(1).SetCommand(CmdContract);
    U(1).SetPartner(22);
    EXPECT_EQ(IsCommandAvailable(ctx, 22, CmdStandby), 0);
    EXPECT_EQ(HasAvailableCommand(ctx, 22), 0);
    EXPECT_EQ(IsCommandAvailable(ctx, 21, CmdStandby), 1);

    // Nor a unit resting after overwork or waiting for its duel.
    U(21).SetCommand(CmdDuel);
    EXPECT_EQ(IsCommandAvailable(ctx, 21, CmdStandby), 0);
    EXPECT_EQ(HasAvailableCommand(ctx, 21), 0);
    EXPECT_EQ(HasAvailableCommand(ctx, 24), 1);
}

TEST_F(BookingsTest, PassingBetweenAreas)
{
    struct Row
    {
        int unit, to, from, expected;
    };
    const Row rows[] = {
        { 21, 2, 1, 1 }, // into an area of its master's faction
        { 21, 3, 2, 1 }, // out of one
        { 21, 3, 4, 0 }, // between two areas of no or another faction
        { 21, 5, 1, 0 }, // never into a vacant area
        { 21, 6, 3, 1 }, // into an area out of play
        { 25, 4, 3, 1 }, // a free knight goes anywhere
        { 1, 2, 1, 0 }, // lords do not walk the map here
    };
    for (const Row& row : rows)
        EXPECT_EQ(CanPass(ctx, row.unit, row.to, row.from), row.expected) << row.unit << " " << row.to;

    U(21).SetCommand(CmdExhausted);
    EXPECT_EQ(CanPass(ctx, 21, 2, 1), 0);
    U(21).SetCommand(CmdStandby);

    // From area 4 the only neighbour is 3: neither 4 nor 3 belongs to
    // faction 1.
    U(21).SetLocation(4);
    EXPECT_EQ(CanPassOnward(ctx, 21), 0);
    U(21).SetLocation(1);
    EXPECT_EQ(CanPassOnward(ctx, 21), 1);
}

TEST_F(BookingsTest, RevalidationBooksAgainOrSendsToStandby)
{
    U(21).SetLocation(2);
    U(21).SetDestination(2);
    U(21).SetCommand(CmdLobbying);
    U(22).SetCommand(CmdChallenge); // in its master's own area: no longer open
    U(22).SetPartner(7);
    RevalidateBookings(ctx, 2);
    RevalidateBookings(ctx, 1);
    EXPECT_EQ(R(2).Bookings[1][2], 21);
    EXPECT_EQ(U(21).GetCommand(), CmdLobbying);
    EXPECT_EQ(U(22).GetCommand(), CmdStandby);
    EXPECT_EQ(U(22).GetPartner(), 0);
    RevalidateBookings(ctx, 2); // the same result again
    EXPECT_EQ(R(2).Bookings[1][2], 21);
}

TEST_F(BookingsTest, UnitFormulas)
{
    struct Row
    {
        int constitution, stamina, lordRest, knightRest;
    };
    const Row rest[] = {
        { 6400, 4, 1, 1 }, // maximum 8
        { 6400, 5, 0, 1 }, { 6400, 6, 0, 0 }, { 2500, 3, 0, 1 }, // maximum 5
        { 2500, 1, 1, 1 }, { 400, 1, 1, 1 }, // maximum 2
        { 400, 2, 0, 0 }, { 100, 0, 0, 0 }, // maximum 1 never needs rest
    };
    for (const Row& row : rest)
    {
        U(21).SetConstitution(row.constitution);
        U(21).SetStamina(row.stamina);
        EXPECT_EQ(LordNeedsRest(U(21)), row.lordRest) << row.constitution << " " << row.stamina;
        EXPECT_EQ(KnightNeedsRest(U(21)), row.knightRest) << row.constitution << " " << row.stamina;
    }

    struct Duel
    {
        int prowess, wisdom, constitution, ready, strength;
    };
    const Duel duels[] = {
        { 1600, 100, 100, 1, 60 }, // level 4: ready whatever else
        { 900, 900, 2500, 1, 200 }, // level 3, stamina 5 above wisdom 3
        { 900, 2500, 2500, 0, 200 }, // wisdom level 5 not below stamina 5
        { 900, 100, 900, 0, 120 }, // stamina maximum 3
        { 400, 100, 9999, 0, 270 },
        { 9999, 100, 9999, 1, 2880 },
    };
    for (const Duel& row : duels)
    {
        U(21).SetProwess(row.prowess);
        U(21).SetWisdom(row.wisdom);
        U(21).SetConstitution(row.constitution);
        EXPECT_EQ(IsDuelReady(U(21)), row.ready) << row.prowess << " " << row.wisdom;
        EXPECT_EQ(DuelStrength(ctx, 21), row.strength) << row.prowess << " " << row.constitution;
    }

    // Recovery: 2 at home faction, 1 abroad, +1 at the unit's home area,
    // +1 for a stamina maximum of 7 or more.
    U(21).SetConstitution(2500);
    data->Block().units[21].homeArea = 9;
    U(21).SetLocation(2); // faction 1, its master's seat
    EXPECT_EQ(RecoveryAmount(ctx, 21), 2);
    U(21).SetLocation(4); // faction 2: foreign
    EXPECT_EQ(RecoveryAmount(ctx, 21), 1);
    data->Block().units[21].homeArea = 4;
    U(21).SetConstitution(4900);
    EXPECT_EQ(RecoveryAmount(ctx, 21), 3);
    U(21).SetLocation(3); // no faction
    EXPECT_EQ(RecoveryAmount(ctx, 21), 3);

    EXPECT_EQ(LevelOf(9999), 9);
    EXPECT_EQ(LevelOf(399), 1);
    EXPECT_EQ(RootOf(9999), 99);
    EXPECT_EQ(RootOf(-5), 0);
}

TEST_F(BookingsTest, ContractOfferTakesTheLongestAffordableTerm)
{
    // Knight 25 (honour level 4) costs 8 a turn at grade 1; lord 2 (level 5)
    // offers at most 24 turns.
    U(2).SetPartner(25);
    struct Row
    {
        int turn, funds, answer, term;
    };
    const Row rows[] = {
        { 40, 5000, 1, 8 }, // the turns left
        { 20, 5000, 1, 24 }, // the lord's longest term
        { 40, 40, 1, 5 }, { 40, 7, 0, 0 }, { 48, 5000, 0, 0 }, // no turn left
    };
    for (const Row& row : rows)
    {
        data->SetTurn(row.turn);
        A(2).SetFunds(row.funds);
        A(2).SetOfferTerm(0);
        A(2).SetOfferGrade(0);
        EXPECT_EQ(ChooseContractOffer(ctx, 2), row.answer) << row.turn << " " << row.funds;
        EXPECT_EQ(A(2).GetOfferTerm(), row.term);
        EXPECT_EQ(A(2).GetOfferGrade(), row.answer);
    }
}

} // namespace
} // namespace StrategyTest
