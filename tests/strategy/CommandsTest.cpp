// The engine's side of the commands: training pairs and gains, talks,
// assassinations, funding and aid between lords, and contracts.
#include "strategy/steps/Commands.h"

#include "StrategyFixture.h"

namespace StrategyTest
{
namespace
{

using namespace GTav::Steps;

// The player's seat 1 (faction head 1), a rival seat 2 (faction head 2),
// territory 5 (lord 5) supporting seat 1. Knights 21 and 22 serve unit 1.
class CommandsTest : public StrategyFixture
{
protected:
    CommandsTest()
    {
        AddArea(1, 1);
        AddArea(2, 2);
        AddArea(5, 0, 1);
        AddUnit(21, { 2, 1, 1, 2500, 2500, 1600 });
        AddUnit(22, { 2, 1, 1, 2500, 1600, 1600 });
        data->SetTurn(40);
    }

    void Pair(int a, int b, int bond)
    {
        for (int id : { a, b })
        {
            U(id).SetCommand(CmdTraining);
            U(id).SetAffinity(id == a ? b : a, bond);
        }
        U(a).SetPartner(b);
        U(b).SetPartner(a);
    }
};

TEST_F(CommandsTest, TrainingPairs)
{
    struct Row
    {
        const char* name;
        int state, bond, prowess21, prowess22, constitution;
    };
    const Row rows[] = {
        // 21 trains its prowess (2500 ties with its constitution: prowess
        // first) with 9, then 22 its constitution with 6.
        { "the player's seat on normal difficulty", GTav::kStateNormal, 2500, 2635, 1735, 2600 },
        // Grade 1 contracts: 3 x 2 and 2 x 2.
        { "hard difficulty", GTav::kStateHard, 3000, 2590, 1690, 2566 },
        { "strangers only get to know each other", GTav::kStateNormal, 2499, 2500, 1600, 2500 },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        AddUnit(21, { 2, 1, 1, 2500, 2500, 1600 });
        AddUnit(22, { 2, 1, 1, 2500, 1600, 1600 });
        data->SetState(row.state);
        Pair(21, 22, row.bond);

        // Equal honour: the partner waits, unit 21 runs the training.
        PairTraining(ctx, 21);
        EXPECT_EQ(U(22).HasActed(), 1);
        RunCommand(ctx, 22); // has acted: nothing
        EXPECT_EQ(U(22).GetStamina(), 5);
        RunCommand(ctx, 21);

        EXPECT_EQ(U(21).GetProwess(), row.prowess21);
        EXPECT_EQ(U(22).GetProwess(), row.prowess22);
        EXPECT_EQ(U(21).GetConstitution(), row.constitution);
        EXPECT_EQ(U(22).GetConstitution(), row.constitution);
        const int bondAfter = row.bond >= 2500 ? row.bond + 200 : row.bond + 600;
        EXPECT_EQ(U(21).GetAffinity(22), bondAfter);
        EXPECT_EQ(U(22).GetAffinity(21), bondAfter);
        EXPECT_EQ(U(21).GetStamina(), 4);
        EXPECT_EQ(U(22).GetStamina(), 4);
        EXPECT_EQ(U(21).HasActed(), 1);
    }
}

TEST_F(CommandsTest, AUnitFarAboveItsPartnerGainsNothing)
{
    U(21).SetProwess(8100);
    TrainPair(ctx, 21, 22, 9);
    EXPECT_EQ(U(21).GetProwess(), 8100);
    EXPECT_EQ(U(22).GetProwess(), 1600 + 9 * (40 + 60) / 6);

    // The lower honour ceiling waits in a pair.
    U(21).SetHonorMax(2400);
    U(21).SetPartner(22);
    PairTraining(ctx, 21);
    EXPECT_EQ(U(21).HasActed(), 1);
    EXPECT_EQ(U(22).HasActed(), 0);
}

TEST_F(CommandsTest, RestStandbyAndExploration)
{
    U(21).SetCommand(CmdExhausted);
    U(21).SetStamina(-1);
    RunCommand(ctx, 21);
    EXPECT_EQ(U(21).GetStamina(), 0);
    EXPECT_EQ(U(21).GetCommand(), CmdExhausted);
    U(21).SetActed(0);
    U(21).SetStamina(0);
    RunCommand(ctx, 21);
    EXPECT_EQ(U(21).GetCommand(), CmdStandby);

    U(21).SetActed(0);
    RunCommand(ctx, 21); // standby at its master's seat: 2
    EXPECT_EQ(U(21).GetStamina(), 3);

    U(22).SetCommand(CmdExploration);
    RunCommand(ctx, 22);
    EXPECT_EQ(U(22).GetHonorMax(), 2550);
    EXPECT_EQ(U(22).GetAffinity(1), 100);
    EXPECT_EQ(U(1).GetAffinity(22), 100);
    EXPECT_EQ(U(22).GetStamina(), 4);
}

TEST_F(CommandsTest, ATalkWithAKnightWhoIsElsewhereOnlyCostsStamina)
{
    AddUnit(30, { 2, 5, 0 });
    U(21).SetCommand(CmdConversation);
    U(21).SetPartner(30);
    RunCommand(ctx, 21);
    EXPECT_EQ(U(21).GetStamina(), 4);
    EXPECT_EQ(U(21).GetHonorMax(), 2500);
    EXPECT_EQ(U(30).GetAffinity(21), 0);

    U(30).SetLocation(1);
    U(21).SetActed(0);
    RunCommand(ctx, 21);
    EXPECT_EQ(U(21).GetHonorMax(), 2550);
    EXPECT_EQ(U(30).GetAffinity(21), 100); // 50 x the grade factor 2
    EXPECT_EQ(U(21).GetAffinity(30), 100);
    EXPECT_EQ(U(1).GetAffinity(21), 100);
}

TEST_F(CommandsTest, AssassinationReach)
{
    AddUnit(24, { 2, 1, 5 });
    AddArea(3, 2);
    struct Row
    {
        const char* name;
        int attack, target, honorAfter, condition, funds, targetBond;
    };
    const Row rows[] = {
        // Levels 9 against 1, +1 not a faction head, +1 its area supports
        // the orderer's: e = 11.
        { "a lord in a territory of ours", 8100, 5, 0, 1, 5000 - 400, 3000 },
        // Defence (100 + 0) / 2, target standing here: e = 13.
        { "a knight standing in the orderer's area", 8100, 24, 0, 1, 5000 - 200, 3000 },
        // Levels 1 against 9: e = -7, nothing but the cost; the target saw it.
        { "a faction head behind its walls", 100, 3, 2500, 0, 5000 - 800, 1500 },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        A(1).SetFunds(5000);
        A(1).SetStat(6, row.attack);
        A(3).SetStat(6, 8100);
        A(5).SetStat(6, 100);
        U(row.target).SetStatus(GTav::kStatusHonor, 2500);
        U(row.target).SetCondition(0);
        U(row.target).SetAffinity(1, 3000);
        U(1).SetAffinity(row.target, 3000);
        U(1).SetCommand(CmdAssassination);
        U(1).SetPartner(row.target);
        U(1).SetActed(0);

        RunCommand(ctx, 1);
        EXPECT_EQ(U(row.target).GetHonor(), row.honorAfter);
        EXPECT_EQ(U(row.target).GetCondition(), row.condition);
        EXPECT_EQ(A(1).GetFunds(), row.funds);
        EXPECT_EQ(U(1).GetAffinity(row.target), 1500);
        EXPECT_EQ(U(row.target).GetAffinity(1), row.targetBond);
    }
}

TEST_F(CommandsTest, FundingAndAidBetweenLords)
{
    U(5).SetAffinity(2, 1600);
    U(2).SetCommand(CmdFunding);
    U(2).SetPartner(5);
    A(5).SetFunds(3000); // rich enough to refuse whatever the bond
    RunCommand(ctx, 2);
    EXPECT_EQ(script.log, (Log { "FundingRefused 2" }));
    EXPECT_EQ(A(5).GetFunds(), 3000);

    script.log.clear();
    A(5).SetFunds(2999);
    U(2).SetActed(0);
    RunCommand(ctx, 2);
    EXPECT_EQ(script.log, (Log { "FundingAccepted 2" }));
    EXPECT_EQ(A(5).GetFunds(), 3999);
    EXPECT_EQ(A(2).GetFunds(), 4000);
    EXPECT_EQ(U(5).GetAffinity(2), 1800);
    EXPECT_EQ(U(2).GetHonorMax(), 2600);

    // The player's seat is asked.
    script.log.clear();
    U(2).SetPartner(1);
    U(2).SetActed(0);
    script.fundingAnswer = 0;
    RunCommand(ctx, 2);
    EXPECT_EQ(script.log, (Log { "AskFundingOffer 1 2 1000", "FundingRefused 2" }));

    // Aid to a lord of its own faction needs a bond of 2500 and funds for
    // 3/2 of (the budget at the level of stat 4, here 5 x 150, + 1000).
    script.log.clear();
    U(1).SetAffinity(5, 2500);
    U(5).SetCommand(CmdAidRequest);
    U(5).SetPartner(1);
    script.aidAnswer = 1;
    A(5).SetFunds(100);
    RunCommand(ctx, 5);
    EXPECT_EQ(script.log, (Log { "AskAidRequest 1 5 1000", "AidAccepted 5" }));
    EXPECT_EQ(A(5).GetFunds(), 1100);
    EXPECT_EQ(A(1).GetFunds(), 4000);
    EXPECT_EQ(U(5).GetHonorMax(), 2500 * 95 / 100);

    // A territory asked by the seat it supports needs a bond of 2500.
    script.log.clear();
    U(5).SetAffinity(1, 2500);
    U(1).SetCommand(CmdAidRequest);
    U(1).SetPartner(5);
    A(5).SetFunds(2625); // 3 x (750 + 1000) / 2
    RunCommand(ctx, 1);
    EXPECT_EQ(script.log, (Log { "AidAccepted 1" }));
    EXPECT_EQ(A(5).GetFunds(), 1625);
    script.log.clear();
    U(1).SetActed(0);
    A(5).SetFunds(2624);
    RunCommand(ctx, 1);
    EXPECT_EQ(script.log, (Log { "AidRefused 1" }));
}

class ContractTest : public CommandsTest
{
protected:
    ContractTest()
    {
        AddUnit(25, { 2, 1, 0, 1600 }); // honour level 4: 8 a turn at grade 1
        U(1).SetCommand(CmdContract);
        U(1).SetPartner(25);
    }
};

TEST_F(ContractTest, ThePlayerHiresForLifeOnNormalDifficulty)
{
    RunCommand(ctx, 1);
    EXPECT_EQ(script.log, (Log { "ContractMade 1 25" }));
    EXPECT_EQ(U(25).GetMaster(), 1);
    EXPECT_EQ(U(25).GetContractTerm(), 9999);
    EXPECT_EQ(U(25).GetContract(1), 1);
    EXPECT_EQ(A(1).FindRetainer(25), 2);
    EXPECT_EQ(A(1).GetFunds(), 5000 - 8 * 8); // eight turns left
    EXPECT_EQ(A(1).GetOfferTerm(), 0);
    EXPECT_EQ(U(1).GetPartner(), 0);
    EXPECT_EQ(U(1).GetHonorMax(), 2500 + 40 * 8 / 10);
    EXPECT_EQ(U(25).GetHonorMax(), 1600 + 2 * 50 * 8 / 10);
    EXPECT_EQ(U(1).GetStamina(), 4);
}

TEST_F(ContractTest, AComputerLordHiresForTheOfferedTerm)
{
    U(25).SetLocation(2);
    U(2).SetCommand(CmdContract);
    U(2).SetPartner(25);
    RunCommand(ctx, 2);
    EXPECT_EQ(script.log, (Log { "ContractMade 2 25" }));
    EXPECT_EQ(U(25).GetMaster(), 2);
    EXPECT_EQ(U(25).GetContractTerm(), 9);
}

TEST_F(ContractTest, OtherOutcomes)
{
    // The knight is not where the lord stands.
    U(25).SetLocation(5);
    RunCommand(ctx, 1);
    EXPECT_EQ(script.log, (Log { "ContractUnreachable 1 25" }));
    EXPECT_EQ(U(1).GetPartner(), 0);
    EXPECT_EQ(U(1).GetStamina(), 4);

    // A knight far above the lord refuses.
    script.log.clear();
    U(25).SetLocation(1);
    U(25).SetHonorMax(4900); // root 70 against the lord's 50
    U(25).SetAffinity(1, 1000);
    U(1).SetPartner(25);
    U(1).SetActed(0);
    U(1).SetAffinity(25, 1600);
    RunCommand(ctx, 1);
    EXPECT_EQ(script.log, (Log { "ContractFailed 1 25" }));
    EXPECT_EQ(U(25).GetAffinity(1), 1200);
    EXPECT_EQ(U(1).GetAffinity(25), 1200);
    EXPECT_EQ(U(25).GetMaster(), 0);

    // The player's own knight: the contract may be broken.
    script.log.clear();
    U(21).SetAffinity(1, 2500);
    U(1).SetPartner(21);
    U(1).SetActed(0);
    script.cancelAnswer = 1;
    RunCommand(ctx, 1);
    EXPECT_EQ(script.log, (Log { "AskContractCancel 1 21", "ContractCancelled 1 21" }));
    EXPECT_EQ(U(21).GetMaster(), 0);
    EXPECT_EQ(A(1).FindRetainer(21), -1);
    EXPECT_EQ(U(21).GetAffinity(1), 500);

    // Hard difficulty: the terms come from the employment screen.
    script.log.clear();
    data->SetState(GTav::kStateHard);
    int screens = 0;
    ctx.runEmploymentScreen = [&](int area)
    {
        ++screens;
        EXPECT_EQ(area, 1);
        return 0; // no offer
    };
    U(25).SetHonorMax(1600);
    U(1).SetPartner(25);
    U(1).SetActed(0);
    RunCommand(ctx, 1);
    EXPECT_EQ(screens, 1);
    EXPECT_EQ(script.log, (Log { "ContractTerms 1 25" }));
    EXPECT_EQ(U(1).GetPartner(), 0);
    EXPECT_EQ(U(25).GetMaster(), 0);
}

} // namespace
} // namespace StrategyTest
