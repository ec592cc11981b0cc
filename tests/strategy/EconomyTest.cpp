// The area economy on one area: the computer's budget plan, the budget
// payment, stat growth, and a whole week of growth, tax, prices, unrest,
// riots, revenue, month settlement and the lord's honour.
#include "strategy/steps/Economy.h"

#include "StrategyFixture.h"

namespace StrategyTest
{
namespace
{

using namespace GTav::Steps;

class EconomyTest : public StrategyFixture
{
protected:
    static constexpr int kArea = 5;

    EconomyTest() { AddArea(kArea); }

    void SetStats(const int (&stats)[7])
    {
        for (int i = 0; i < 7; ++i)
            A(kArea).SetStat(i, stats[i]);
    }
    void SetBudget(const int (&levels)[5])
    {
        for (int i = 0; i < 5; ++i)
            A(kArea).SetBudget(i, levels[i]);
    }
    std::vector<int> Budget()
    {
        std::vector<int> levels;
        for (int i = 0; i < 5; ++i)
            levels.push_back(A(kArea).GetBudget(i));
        return levels;
    }
};

TEST(GrowStat, MovesTowardTheBudgetLevelFasterForAHigherTarget)
{
    struct Row
    {
        int target, level, current, expected;
    };
    const Row rows[] = {
        { 40, 5, 1600, 1660 }, // target at the stat's own root: speed 0.025
        { 50, 5, 2500, 2500 }, // already at 100 x 5 x 5
        { 47, 3, 900, 900 },
        { 47, 3, 2500, 2425 }, // above the level's value: falls
        { 47, 3, 3600, 3507 },
        { 50, 9, 1600, 1840 }, // target above the root: faster
        { 50, 8, 1600, 1805 },
    };
    for (const Row& row : rows)
        EXPECT_EQ(GrowStat(row.target, row.level, row.current), row.expected)
            << row.target << " " << row.level << " " << row.current;
}

TEST_F(EconomyTest, ComputerPlanRaisesWishedLevelsWhileTheFundsLast)
{
    // Wishes from the lord's abilities 2 to 6 and the stats: 4, 5, 6, 7, 4.
    const int abilities[] = { 0, 1600, 4900, 9999, 100 };
    for (int i = 0; i < 5; ++i)
        U(kArea).SetAbility(i + 2, abilities[i]);

    struct Row
    {
        int funds, riot, answer;
        std::vector<int> levels;
        int fundsAfter, tax;
    };
    const Row rows[] = {
        { 5000, 0, 1, { 4, 5, 6, 7, 4 }, 5000, 1 },
        // 650 at level 5, 770 at level 6: sector 3 stays at 5 though it
        // wishes 7, and no cheaper sector rises past that stop.
        { 700, 2, 1, { 4, 5, 5, 5, 4 }, 700, 0 }, { 50, 0, 1, { 1, 1, 1, 1, 1 }, 50, 1 },
        { 49, 0, 0, { 1, 1, 1, 1, 1 }, 0, 1 }, // not even the lowest plan
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.funds);
        A(kArea).SetFunds(row.funds);
        A(kArea).SetRiotLevel(row.riot);
        SetBudget({ 9, 9, 9, 9, 9 });
        EXPECT_EQ(PlanComputerFinance(ctx, kArea), row.answer);
        EXPECT_EQ(Budget(), row.levels);
        EXPECT_EQ(A(kArea).GetFunds(), row.fundsAfter);
        EXPECT_EQ(A(kArea).GetTaxPolicy(), row.tax);
    }

    // Small stats and abilities wish no more than level 1.
    SetStats({ 100, 100, 100, 100, 100, 100, 100 });
    for (int i = 2; i < 7; ++i)
        U(kArea).SetAbility(i, 0);
    A(kArea).SetFunds(9000);
    PlanComputerFinance(ctx, kArea);
    EXPECT_EQ(Budget(), (std::vector<int> { 1, 1, 1, 1, 1 }));
}

TEST_F(EconomyTest, BudgetPaymentChargesEverySectorAndStopsAtZero)
{
    SetBudget({ 4, 5, 6, 7, 4 }); // 100 + 150 + 210 + 280 + 100
    A(kArea).SetFunds(1000);
    EXPECT_EQ(PayBudget(ctx, kArea), 1);
    EXPECT_EQ(A(kArea).GetFunds(), 160);
    EXPECT_EQ(PayBudget(ctx, kArea), 1);
    EXPECT_EQ(A(kArea).GetFunds(), 0);
}

struct WeekRow
{
    const char* name;
    int stats[7];
    int budget[5];
    int tax, funds, revenue, unrest, riot, condition;
    int wisdom, grade, turn;
    // Expected afterwards.
    int statsAfter[7];
    int fundsAfter, revenueAfter, unrestAfter, riotAfter, conditionAfter;
    float moneyValue;
    int honorMax;
    Log reports;
};

const WeekRow kWeeks[] = {
    { "heavy tax, cheap budget: prices fall sharply, a riot, month end", { 2500, 2500, 2500, 900, 3600, 1600, 2500 },
        { 3, 3, 3, 3, 3 }, 2, 1000, 500, 1000, 0, 0, 3600, 1, 4, { 2500, 2500, 2304, 891, 3435, 1512, 2400 }, 1592, 0,
        2049, 2, 0, 1.0f / 0.9f, 2472, { "PriceChange 5 90 1", "Riot 5 2" } },
    { "light tax, rich budget: prices rise sharply, the riot goes on mid-month",
        { 2500, 2500, 1600, 2500, 1600, 2500, 2500 }, { 9, 9, 8, 9, 9 }, 0, 3000, 200, 3000, 1, 0, 900, 0, 3,
        { 2500, 2500, 1840, 2665, 1793, 2665, 2665 }, 3300, 253, 3120, 2, 0, 1.0f / 1.1f, 2595,
        { "PriceChange 5 110 1", "Riot 5 2" } },
    { "a revolution is reported once; the broke month end then reports nothing",
        { 2500, 2500, 2500, 400, 2500, 2500, 2500 }, { 5, 5, 5, 5, 5 }, 1, 10, 0, 9000, 8, 0, 2500, 1, 8,
        { 2500, 2500, 2500, 508, 2500, 2500, 2500 }, 10, 0, 9000, 16, 5, 1.0f, 2513, { "Revolution 5 16" } },
    { "a calm area that cannot pay the lowest plan goes bankrupt at month end", { 100, 100, 100, 100, 100, 100, 100 },
        { 1, 1, 1, 1, 1 }, 0, 5, 0, 0, 0, 0, 2500, 1, 12, { 100, 100, 101, 100, 102, 100, 100 }, 12, 0, 0, 0, 4, 1.0f,
        2500, { "Bankruptcy 5" } },
};

class EconomyWeekTest : public EconomyTest, public ::testing::WithParamInterface<WeekRow>
{
};

TEST_P(EconomyWeekTest, OneWeekOfTheAreaEconomy)
{
    const WeekRow& row = GetParam();
    SCOPED_TRACE(row.name);
    IGTavData::IArea& area = A(kArea);
    IGTavData::IUnit& lord = U(kArea);
    SetStats(row.stats);
    SetBudget(row.budget);
    area.SetTaxPolicy(row.tax);
    area.SetFunds(row.funds);
    area.SetRevenue(row.revenue);
    area.SetUnrest(row.unrest);
    area.SetRiotLevel(row.riot);
    area.SetCondition(row.condition);
    lord.SetWisdom(row.wisdom);
    lord.SetContract(kArea, row.grade);
    data->SetTurn(row.turn);

    EXPECT_EQ(RunAreaEconomy(ctx, kArea), 1);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(area.GetStat(i), row.statsAfter[i]) << "stat " << i;
    EXPECT_EQ(area.GetFunds(), row.fundsAfter);
    EXPECT_EQ(area.GetRevenue(), row.revenueAfter);
    EXPECT_EQ(area.GetUnrest(), row.unrestAfter);
    EXPECT_EQ(area.GetRiotLevel(), row.riotAfter);
    EXPECT_EQ(area.GetCondition(), row.conditionAfter);
    EXPECT_FLOAT_EQ(area.GetMoneyValue(), row.moneyValue);
    EXPECT_EQ(lord.GetHonorMax(), row.honorMax);
    EXPECT_EQ(script.log, row.reports);
}

INSTANTIATE_TEST_SUITE_P(Weeks, EconomyWeekTest, ::testing::ValuesIn(kWeeks));

TEST_F(EconomyTest, NoEconomyWithoutAnActiveAreaAndALivingLord)
{
    A(kArea).SetFunds(1234);
    U(kArea).SetLife(2);
    EXPECT_EQ(RunAreaEconomy(ctx, kArea), 0);
    U(kArea).SetLife(1);
    A(kArea).SetStatus(2);
    EXPECT_EQ(RunAreaEconomy(ctx, kArea), 0);
    EXPECT_EQ(A(kArea).GetFunds(), 1234);
    EXPECT_EQ(A(kArea).GetStat(2), 2500);
    EXPECT_TRUE(script.log.empty());
}

TEST_F(EconomyTest, PriceThresholds)
{
    // Spending against the economy: E = 2 x (sum of levels) - D, D the root
    // of the mean of stats 2 and 4 (50 for 2500, 51 for 2601). Calm, order
    // high, no month end.
    struct Row
    {
        int economy; // stats 2 and 4
        int levels[5];
        const char* report; // null: no price change
    };
    const Row rows[] = {
        { 2601, { 6, 6, 6, 5, 5 }, nullptr }, // E = 5
        { 2500, { 6, 6, 6, 5, 5 }, "PriceChange 5 101 0" }, // E = 6
        { 2500, { 6, 6, 6, 6, 6 }, "PriceChange 5 105 0" }, // E = 10
        { 2601, { 7, 6, 6, 6, 6 }, "PriceChange 5 106 1" }, // E = 11, the first sharp rise
        { 2601, { 5, 5, 5, 4, 4 }, nullptr }, // E = -5
        { 2500, { 5, 5, 4, 4, 4 }, "PriceChange 5 99 0" }, // E = -6
        { 2601, { 4, 4, 4, 4, 4 }, "PriceChange 5 94 1" }, // E = -11, a sharp fall
    };
    for (const Row& row : rows)
    {
        script.log.clear();
        SetStats({ 2500, 2500, row.economy, 2500, row.economy, 2500, 2500 });
        SetBudget(row.levels);
        A(kArea).SetUnrest(0);
        A(kArea).SetRiotLevel(0);
        RunAreaEconomy(ctx, kArea);
        const Log expected = row.report ? Log { row.report } : Log {};
        EXPECT_EQ(script.log, expected) << row.economy << " " << row.levels[0];
    }
}

} // namespace
} // namespace StrategyTest
