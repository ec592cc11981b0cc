// Whole turns through the strategy object's turn driver with the steps in
// place: a challenge accepted in one turn is fought in the next.
#include "StrategyFixture.h"
#include "strategy/CGTavStrategy.h"

#include <algorithm>

namespace StrategyTest
{
namespace
{

using namespace GTav::Steps;

bool Has(const Log& log, const std::string& line)
{
    return std::find(log.begin(), log.end(), line) != log.end();
}

// Seats 1 (the player's) and 2, territories 5 (faction 1) and 6 (faction 2)
// in a ring. The lords like each other well enough to leave each other
// alone. Knight 21 of lord 5 stands in area 6 to challenge its lord.
class WholeTurnTest : public StrategyFixture
{
protected:
    WholeTurnTest()
    {
        AddArea(1, 1, 0, { 5, 2 });
        AddArea(2, 2, 0, { 6, 1 });
        AddArea(5, 0, 1, { 1, 6 });
        AddArea(6, 0, 2, { 5, 2 });
        for (int area : { 1, 2, 5, 6 })
        {
            for (int sector = 0; sector < 5; ++sector)
                A(area).SetBudget(sector, 5);
            for (int other : { 1, 2, 5, 6 })
                U(area).SetAffinity(other, 5000);
        }
        U(6).SetAbility(0, 2500); // daring: prefers a duel
        U(6).SetProwess(100);
        IGTavData::IUnit& knight = AddUnit(21, { 2, 6, 5, 3600, 8100 });
        knight.SetContractTerm(20);
        knight.SetCommand(CmdChallenge);
        knight.SetPartner(6);

        strategy = GTav::CGTavStrategy::Create(data, nullptr, nullptr, &script);
    }
    ~WholeTurnTest() override { strategy->Release(); }

    GTav::CGTavStrategy* strategy = nullptr;
};

TEST_F(WholeTurnTest, AChallengeAcceptedInOneTurnIsFoughtInTheNext)
{
    ASSERT_NE(strategy, nullptr);
    EXPECT_EQ(strategy->RunPhase(), 1);
    EXPECT_TRUE(Has(script.log, "ChallengeAccepted 21"));
    EXPECT_EQ(A(6).GetChallenger(), 21);
    EXPECT_EQ(U(6).GetCommand(), CmdDuel);
    EXPECT_EQ(U(6).GetPartner(), 21);
    EXPECT_EQ(U(21).GetCommand(), CmdDuel);
    EXPECT_EQ(data->GetTurn(), 3);

    script.log.clear();
    EXPECT_EQ(strategy->RunPhase(), 1);
    EXPECT_TRUE(Has(script.log, "AnnounceDuel 6 21 6"));
    EXPECT_TRUE(Has(script.log, "DuelResult 6 21 6 21"));
    EXPECT_EQ(A(6).GetChallenger(), 0);
    EXPECT_NE(U(6).GetCommand(), CmdDuel);
    EXPECT_GT(U(21).GetHonorMax(), 3600);
    EXPECT_EQ(data->GetTurn(), 4);
    // The turn's working marks are cleared for the next turn.
    for (int id : { 1, 2, 5, 6, 21 })
        EXPECT_EQ(U(id).HasActed(), 0) << id;
}

TEST_F(WholeTurnTest, TheSetUpBuildsNextHopsAndKeepsValidBookings)
{
    strategy->PrepareTurn();
    const GTav::AreaTurnRecord& record = strategy->Record(6);
    EXPECT_EQ(record.Bookings[5][0], 21); // its challenge booked again
    EXPECT_EQ(U(21).GetCommand(), CmdChallenge);
    // Two routes of two steps each between 1 and 6: through the lower id.
    EXPECT_EQ(record.NextHop[1], 2);
    EXPECT_EQ(strategy->Record(1).NextHop[6], 2);
    EXPECT_EQ(strategy->Record(5).NextHop[6], 6);
    EXPECT_EQ(strategy->Record(1).NextHop[1], -1);

    // A challenge at the lord's own area is no longer open: standby.
    U(5).SetLocation(6);
    strategy->PrepareTurn();
    EXPECT_EQ(U(21).GetCommand(), CmdStandby);
    EXPECT_EQ(U(21).GetPartner(), 0);
}

} // namespace
} // namespace StrategyTest
