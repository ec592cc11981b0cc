// Challenges, duels and riots at one area: the challengers' fees and honour
// tests, the lord's answer, the defender and the duel's aftermath, and the
// suppression of a riot by the most honourable knight.
#include "strategy/steps/Contests.h"

#include "StrategyFixture.h"

namespace StrategyTest
{
namespace
{

using namespace GTav::Steps;

// Faction head 1 at its seat 1; lord 2 at the territory 2 (honour 2500,
// root 50), which supports faction 3 (faction head 3 at seat 3).
class ContestsTest : public StrategyFixture
{
protected:
    ContestsTest()
    {
        AddArea(1, 1, 0, { 2 });
        AddArea(2, 0, 3, { 1, 3 });
        AddArea(3, 2, 0, { 2 });
    }

    IGTavData::IUnit& Challenger(int id, int master, int honorMax)
    {
        IGTavData::IUnit& knight = AddUnit(id, { 2, 2, master, honorMax });
        knight.SetCommand(CmdChallenge);
        knight.SetPartner(2);
        return knight;
    }
};

TEST_F(ContestsTest, ChallengersPayTheirWayAndTheBestIsAccepted)
{
    Challenger(21, 1, 3600); // root 60: a candidate
    Challenger(22, 1, 900); // root 30: 30 + 20 is not above 50
    Challenger(23, 3, 1600);
    A(3).SetFunds(100); // below the fee of 400
    Challenger(24, 1, 3600); // ties with 21; the lower id goes first

    EXPECT_EQ(RunChallengeStep(ctx, 2), 1);
    EXPECT_EQ(script.log,
        (Log { "ChallengeNoHonour 22", "ChallengeNoFunds 23", "ChallengeNotice 21", "ChallengeAccepted 21",
            "ChallengeBooked 24" }));

    // The accepted challenger waits for its duel of the next turn.
    EXPECT_EQ(A(2).GetChallenger(), 21);
    EXPECT_EQ(U(21).GetCommand(), CmdDuel);
    EXPECT_EQ(U(21).GetPartner(), 2);
    EXPECT_EQ(U(21).HasActed(), 1);
    EXPECT_EQ(A(1).GetFunds(), 5000 - 400); // its fee against the lord

    // The one rejected for honour: 10 x (50 - 30 + 20) from its master's
    // honour and its bond with the lord, twice that with its master.
    EXPECT_EQ(U(22).GetAffinity(2), 0);
    EXPECT_EQ(U(22).GetStamina(), 4);
    EXPECT_EQ(U(23).GetStamina(), 4);
    EXPECT_EQ(U(3).GetHonorMax(), 2500 - 5 * 40);
    // Unit 1 lost 400, then 5 % as the master of the booked knight 24.
    EXPECT_EQ(U(1).GetHonorMax(), (2500 - 400) * 95 / 100);
    EXPECT_EQ(U(24).GetHonorMax(), 3600 * 95 / 100);
    EXPECT_EQ(U(24).GetCommand(), CmdStandby);
    EXPECT_EQ(U(24).HasActed(), 1);
    // The master's area: stat 1 falls per challenger, stat 0 rises per fee paid.
    EXPECT_EQ(A(1).GetStat(1), 473);
    EXPECT_EQ(A(1).GetStat(0), 2500 + 3 * 50);

    // With a challenger booked the area takes no more challenges.
    script.log.clear();
    Challenger(25, 1, 3600);
    EXPECT_EQ(RunChallengeStep(ctx, 2), 0);
    EXPECT_TRUE(script.log.empty());
}

TEST_F(ContestsTest, TheLordsAnswer)
{
    struct Row
    {
        const char* name;
        int kind; // 1: the player's seat
        int lordWisdom, knightHonor, lordCaution, answer;
        Log log;
        int challenger, lordHonorMax, stat0, stat1;
    };
    const Row rows[] = {
        { "a wise lord avoids it", 1, 4900, 3600, 0, 0,
            { "ChallengeNotice 21", "AskChallengeAccept 2 21", "ChallengeAvoided 21" }, 0, 2536, 2500, 2598 },
        { "an overwhelming challenger is accepted unasked", 1, 2500, 8100, 0, 0,
            { "ChallengeNotice 21", "ChallengeAccepted 21" }, 21, 2500, 2500, 2500 },
        { "the player accepts", 1, 2500, 3600, 0, 1,
            { "ChallengeNotice 21", "AskChallengeAccept 2 21", "ChallengeAccepted 21" }, 21, 2500, 2500, 2500 },
        { "a cautious computer lord refuses", 0, 2500, 3600, 10, 0, { "ChallengeNotice 21", "ChallengeRefused 21" }, 0,
            1400, 2600, 2525 },
        { "a daring computer lord accepts", 0, 2500, 3600, 0, 0, { "ChallengeNotice 21", "ChallengeAccepted 21" }, 21,
            2500, 2500, 2500 },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        AddArea(2, row.kind, 3, { 1, 3 });
        U(2).SetWisdom(row.lordWisdom);
        U(2).SetAbility(1, row.lordCaution);
        Challenger(21, 1, row.knightHonor).SetWisdom(1600);
        A(2).SetChallenger(0);
        script.challengeAnswer = row.answer;
        script.log.clear();

        RunChallengeStep(ctx, 2);
        EXPECT_EQ(script.log, row.log);
        EXPECT_EQ(A(2).GetChallenger(), row.challenger);
        EXPECT_EQ(U(2).GetHonorMax(), row.lordHonorMax);
        EXPECT_EQ(A(2).GetStat(0), row.stat0);
        EXPECT_EQ(A(2).GetStat(1), row.stat1);
        EXPECT_EQ(U(21).GetCommand(), row.challenger ? CmdDuel : CmdStandby);
        EXPECT_EQ(U(21).HasActed(), 1);
    }
}

class DuelTest : public ContestsTest
{
protected:
    DuelTest()
    {
        U(2).SetCommand(CmdDuel);
        U(2).SetPartner(21);
        A(2).SetChallenger(21);
        AddUnit(21, { 2, 2, 1, 3600, 1600 }).SetCommand(CmdDuel);
        U(21).SetPartner(2);
        // Knight 30 of faction 3 stands by in area 2, far stronger than the lord.
        AddUnit(30, { 2, 2, 3, 2500, 8100 });
        // Not proxies: a free knight the lord hardly knows, and one of too
        // little honour.
        AddUnit(31, { 2, 2, 0, 2500, 8100 });
        AddUnit(32, { 2, 2, 3, 900, 8100 });
    }
};

TEST_F(DuelTest, TheStrongestProxyDefendsAndWins)
{
    EXPECT_EQ(CollectProxies(ctx, 2), (std::vector<int> { 30 }));
    EXPECT_EQ(ChooseDefender(ctx, 2), 30);

    EXPECT_EQ(RunDuelStep(ctx, 2), 1);
    ASSERT_EQ(script.log.back(), "DuelResult 2 21 30 30");
    // The defending proxy won: 6 x 50 + 30 from the challenger to the proxy,
    // 3 x 50 + 15 from the challenger's master to the lord.
    EXPECT_EQ(U(21).GetHonorMax(), 3600 - 330);
    EXPECT_EQ(U(30).GetHonorMax(), 2500 + 330);
    EXPECT_EQ(U(1).GetHonorMax(), 2500 - 165);
    EXPECT_EQ(U(2).GetHonorMax(), 2500 + 165);
    EXPECT_EQ(A(1).GetUnrest(), (2500 - 165) / 10);
    EXPECT_EQ(U(30).GetAffinity(2), 300);
    EXPECT_EQ(U(2).GetAffinity(30), 300);
    EXPECT_EQ(A(2).GetChallenger(), 0);
    for (int id : { 2, 30 })
        EXPECT_EQ(U(id).GetCommand(), CmdStandby) << id;
    for (int id : { 2, 21, 30 })
        EXPECT_EQ(U(id).HasActed(), 1) << id;
}

TEST_F(ContestsTest, AFactionHeadBeatenAtItsSeatLosesItsFaction)
{
    U(3).SetCommand(CmdDuel);
    U(3).SetProwess(100);
    U(3).SetAffinity(1, 1000);
    U(3).SetAffinity(2, 5000); // toward the lord of another seat
    A(2).SetKind(2);
    A(3).SetChallenger(21);
    AddUnit(21, { 2, 3, 1, 3600, 8100 }).SetCommand(CmdDuel);
    AddUnit(40, { 2, 3, 3, 100, 100, 100, 2500, -1, 1, 6 }); // too little honour to stand in

    EXPECT_EQ(RunDuelStep(ctx, 3), 1);
    ASSERT_EQ(script.log.back(), "DuelResult 3 21 3 21");
    EXPECT_EQ(U(21).GetHonorMax(), 3600 + 8 * 50 + 40);
    EXPECT_EQ(U(1).GetHonorMax(), 2500 + 4 * 50 + 20);
    EXPECT_EQ(U(3).GetHonorMax(), 2500 - 440); // the lord fought in person: no second loss
    EXPECT_EQ(A(1).GetStat(0), 2500 + 4 * (50 + 50));
    EXPECT_EQ(U(3).GetAffinity(2), 1250); // cools toward the other seats
    EXPECT_EQ(U(3).GetAffinity(1), 3600); // and warms to the winner's side
    EXPECT_EQ(A(3).GetKind(), 0);
    EXPECT_EQ(U(3).GetClass(), 1);
    EXPECT_EQ(A(3).GetFaction(), 1);
    EXPECT_EQ(A(3).GetRetainerCount(), 0);
    EXPECT_EQ(U(40).GetMaster(), 0);
    EXPECT_EQ(U(40).GetContractTerm(), 0);
}

TEST_F(DuelTest, AChallengerWhoLeftLosesByDefaultAgainstThePlayersChoice)
{
    AddArea(2, 1, 0, { 1, 3 }); // now the player's seat, supporting itself
    U(2).SetCommand(CmdDuel);
    AddUnit(33, { 2, 2, 2, 2500, 8100 }); // the seat's own knight may stand in
    U(21).SetLocation(1);
    script.defenderChoice = 33;

    EXPECT_EQ(RunDuelStep(ctx, 2), 1);
    EXPECT_EQ(script.defendersOffered, (std::vector<int> { 2, 33 }));
    EXPECT_EQ(script.log, (Log { "ChooseDuelDefender 2 2", "DuelDefault 2 21 33" }));
    // 2500 / 10 + 10 x 50 from the challenger; bonds shift.
    EXPECT_EQ(U(21).GetHonorMax(), 3600 - 750);
    EXPECT_EQ(U(1).GetHonorMax(), 2500);
    EXPECT_EQ(U(21).GetAffinity(1), 0);
    EXPECT_EQ(U(33).GetAffinity(2), 200);
    EXPECT_EQ(U(2).GetAffinity(33), 200);
    EXPECT_EQ(A(2).GetChallenger(), 0);
}

TEST_F(DuelTest, NothingPickedLeavesTheLordToDefend)
{
    AddArea(2, 1, 3, { 1, 3 });
    U(2).SetCommand(CmdDuel);
    U(21).SetLocation(1);
    script.defenderChoice = 0; // the game ended during the choice
    RunDuelStep(ctx, 2);
    EXPECT_EQ(script.log.back(), "DuelDefault 2 21 2");
}

TEST_F(DuelTest, ARiotKeepsTheDuelWaiting)
{
    A(2).SetRiotLevel(1);
    U(2).SetStamina(1);
    EXPECT_EQ(RunDuelStep(ctx, 2), 0);
    // A territory supporting another seat counts as abroad for its lord.
    EXPECT_EQ(U(2).GetStamina(), 1 + 1);
    EXPECT_EQ(U(2).GetCommand(), CmdDuel);
    EXPECT_EQ(A(2).GetChallenger(), 21);
    EXPECT_TRUE(script.log.empty());

    A(2).SetRiotLevel(0);
    U(2).SetCommand(CmdStandby);
    EXPECT_EQ(RunDuelStep(ctx, 2), 0); // no duel booked for the lord
}

class RiotTest : public ContestsTest
{
protected:
    RiotTest()
    {
        A(2).SetRiotLevel(3);
        A(2).SetUnrest(1000);
    }
    IGTavData::IUnit& Suppressor(int id, int honorMax)
    {
        IGTavData::IUnit& knight = AddUnit(id, { 2, 2, 1, honorMax });
        knight.SetCommand(CmdSuppression);
        return knight;
    }
};

TEST_F(RiotTest, TheMostHonourableKnightGoesInAndTheOtherIsPreempted)
{
    Suppressor(22, 1600);
    Suppressor(21, 2500); // level 5 against riot 3, grade factor 2

    EXPECT_EQ(RunRiotStep(ctx, 2), 1);
    EXPECT_EQ(script.log, (Log { "SuppressionSucceeded 21", "SuppressionPreempted 22" }));
    // d = ((5 - 3) x 2 + 1) / 2 = 2.
    EXPECT_EQ(A(2).GetRiotLevel(), 1);
    EXPECT_EQ(A(2).GetUnrest(), 1000 - 40);
    EXPECT_EQ(U(21).GetHonorMax(), 2500 + 60);
    EXPECT_EQ(U(2).GetAffinity(1), 600); // a territory's lord is grateful
    // Unit 1 gained 15, then lost 2 x its root (its seat is elsewhere).
    EXPECT_EQ(U(1).GetHonorMax(), 2515 - 100);
    EXPECT_EQ(U(22).GetHonorMax(), 1600 - 80);
    EXPECT_EQ(U(21).GetStamina(), 4);
    EXPECT_EQ(U(22).GetStamina(), 4);
    EXPECT_EQ(U(22).HasActed(), 1);
}

TEST_F(RiotTest, AFailedSuppressionCanKillTheKnight)
{
    struct Row
    {
        int riot, honorMax, stamina;
        bool killed;
        int unrest;
    };
    const Row rows[] = {
        { 3, 900, 5, false, 1000 - 50 }, // level 3 against 3: e = 1
        { 6, 400, 0, true, 1000 - 250 }, // level 2 against 6: e = 5, stamina 0 - 5
    };
    for (const Row& row : rows)
    {
        script.log.clear();
        A(2).SetRiotLevel(row.riot);
        A(2).SetUnrest(1000);
        Suppressor(21, row.honorMax).SetStamina(row.stamina);
        RunRiotStep(ctx, 2);
        EXPECT_EQ(script.log, (Log { "SuppressionFailed 21" }));
        EXPECT_EQ(A(2).GetRiotLevel(), row.riot);
        EXPECT_EQ(A(2).GetUnrest(), row.unrest);
        EXPECT_EQ(U(21).IsAlive(), row.killed ? 0 : 1);
        EXPECT_EQ(U(21).GetCondition(), row.killed ? 4 : 0);
    }
}

TEST_F(RiotTest, ALargeLeadNeverLeavesANegativeRiotLevel)
{
    A(2).SetRiotLevel(1);
    Suppressor(21, 9999);
    RunRiotStep(ctx, 2);
    EXPECT_EQ(A(2).GetRiotLevel(), 0);

    // A calm area runs no suppression.
    script.log.clear();
    Suppressor(22, 9999);
    RunRiotStep(ctx, 2);
    EXPECT_TRUE(script.log.empty());
    EXPECT_EQ(U(22).HasActed(), 0);
}

} // namespace
} // namespace StrategyTest
