/*
 * Runs an area's economy. PlanComputerFinance sets the tax policy and five budget levels from the
 * lord's abilities and the area stats. PayBudget charges those levels against the funds.
 * RunAreaEconomy advances one week. The weekly run copies stats 2 to 6 first and reads that copy
 * for tax, prices, unrest and riots, so those steps do not build on the same week's growth. Stat,
 * funds and unrest updates go through 64-bit sums and Saturate, so they stop at the 32-bit limits
 * instead of wrapping. A null script only skips the reports.
 */
#include "strategy/steps/Economy.h"

#include "interfaces/IGTavScript.h"
#include "strategy/steps/Bookings.h"

#include <algorithm>
#include <cmath>

namespace GTav::Steps
{
namespace
{

constexpr int kBudgetStat = 2; // sector i is stat i + 2
constexpr int kTaxLight = 0;
constexpr int kTaxNormal = 1;
constexpr int kTaxHeavy = 2;
// Conditions are set below only while the area's condition is still 0, so an area already bankrupt
// or in revolution keeps its first condition.
constexpr int kConditionBankrupt = 4;
constexpr int kConditionRevolution = 5;
// A riot level at or above this starts a revolution instead of the ordinary riot losses.
constexpr int kRevolutionLevel = 9;

// A single-precision result truncated toward zero; NaN counts 0 and a value
// beyond the 32-bit range stops at its end.
int Truncate(float value)
{
    // The range checks come before the cast because converting a float outside the int range is
    // undefined behaviour in C++; 2147483648.0f is exactly 2^31 in single precision.
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0f)
        return INT32_MAX;
    if (value <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int>(value);
}

float SquareRoot(std::int64_t value)
{
    // Zero and negative inputs give 0, which GrowStat relies on when the gap or the current value
    // is not positive; the value becomes a float before the root, so very large values lose
    // precision.
    return value > 0 ? std::sqrt(static_cast<float>(value)) : 0.0f;
}

std::int64_t SectorCost(const IGTavData::IArea& area, int sector, int level)
{
    return area.GetBudgetCost(sector, level);
}

void AddStat(IGTavData::IArea& area, int index, std::int64_t change)
{
    // The sum is formed in 64 bits before Saturate, so a large change stops at INT32_MAX or
    // INT32_MIN instead of wrapping.
    area.SetStat(index, Saturate(area.GetStat(index) + change));
}

void AddUnrest(IGTavData::IArea& area, std::int64_t change)
{
    area.SetUnrest(Saturate(area.GetUnrest() + change));
}

} // namespace

int PayBudget(StepContext& ctx, int areaId)
{
    IGTavData::IArea& area = ctx.Area(areaId);
    std::int64_t cost = 0;
    for (int sector = 0; sector < kSectorCount; ++sector)
        cost += SectorCost(area, sector, area.GetBudget(sector));
    // Funds may go negative here; nothing clamps them at 0, and a short treasury only becomes
    // bankruptcy at the month settlement.
    area.SetFunds(Saturate(area.GetFunds() - cost));
    return 1;
}

int PlanComputerFinance(StepContext& ctx, int areaId)
{
    IGTavData::IArea& area = ctx.Area(areaId);
    const IGTavData::IUnit& lord = ctx.Unit(area.GetLord());

    // Only light or normal tax is planned: light while any riot is on, normal otherwise; heavy is
    // never chosen here.
    area.SetTaxPolicy(area.GetRiotLevel() > 0 ? kTaxLight : kTaxNormal);

    const std::int64_t funds = area.GetFunds();
    // Halving before doubling drops an odd remainder: stats 4 and 2 of 7 and 4 give 11 / 2 * 2 =
    // 10.
    const std::int64_t base = ((static_cast<std::int64_t>(area.GetStat(4)) + area.GetStat(2)) / 2) * 2;
    int wish[kSectorCount];
    std::int64_t lowest = 0;
    for (int sector = 0; sector < kSectorCount; ++sector)
    {
        // Each sector's mean adds the lord's ability for that sector (ability index sector + 2),
        // the shared base and the sector's own stat, then divides by 4.
        const std::int64_t mean = (lord.GetAbility(sector + 2) + base + area.GetStat(sector + kBudgetStat)) / 4;
        const int root = RootOf(Saturate(mean));
        // Wish 1 below root 15, otherwise the tens of root + 5 capped at 99: root 14 wishes 1,
        // root 15 wishes 2, root 30 wishes 3, root 94 and above wish 9.
        wish[sector] = root + 5 < 20 ? 1 : std::min(root + 5, 99) / 10;
        // Every budget starts at 1, and lowest sums the cost of this all-ones plan.
        area.SetBudget(sector, 1);
        lowest += SectorCost(area, sector, 1);
    }
    if (lowest > funds)
    {
        // When even the all-ones plan exceeds the funds, the funds are zeroed and every level
        // stays at 1.
        area.SetFunds(0);
        return 0;
    }

    // Raise every sector that still wishes more, one level at a time, while
    // the whole plan stays within the funds.
    for (int level = 2; level <= 9; ++level)
    {
        // Sectors whose wish is below this level are priced at their wish, which earlier rounds
        // already reached. Example wishes 3, 1, 2, 3, 1: level 2 prices them at 2, 1, 2, 2, 1;
        // level 3 at 3, 1, 2, 3, 1; at level 4 all five are satisfied and the loop stops.
        std::int64_t cost = 0;
        int satisfied = 0;
        for (int sector = 0; sector < kSectorCount; ++sector)
        {
            if (wish[sector] >= level)
                cost += SectorCost(area, sector, level);
            else
            {
                cost += SectorCost(area, sector, wish[sector]);
                ++satisfied;
            }
        }
        // The first unaffordable level ends the raising for all sectors at once; when every wish
        // is below the level there is nothing left to raise.
        if (cost > funds || satisfied == kSectorCount)
            break;
        for (int sector = 0; sector < kSectorCount; ++sector)
        {
            if (wish[sector] >= level)
                area.SetBudget(sector, level);
        }
    }
    // Also 1 when the levels stop below the wishes for lack of funds.
    return 1;
}

int GrowStat(int targetRoot, int budgetLevel, int current)
{
    const int root = RootOf(current);
    float speed = 0.025f;
    // A target root above the stat's root speeds the move and one below slows it: ten roots above
    // gives 0.025 x 1.2^2 = 0.036, ten below gives 0.025 x 0.8^2 = 0.016.
    if (targetRoot > root)
        speed = 0.025f * std::pow(1.2f, static_cast<float>(static_cast<std::int64_t>(targetRoot) - root + 10) * 0.1f);
    else if (targetRoot < root)
        speed = 0.025f * std::pow(0.8f, static_cast<float>(static_cast<std::int64_t>(root) - targetRoot + 10) * 0.1f);

    // The stat aims at 100 x level squared (900 at level 3). It moves in square-root space by
    // speed times the root of its distance, so it closes in fast when far and slowly when near,
    // and it shrinks when above the aim.
    const std::int64_t gap
        = 100 * static_cast<std::int64_t>(budgetLevel) * static_cast<std::int64_t>(budgetLevel) - current;
    const float step = gap >= 0 ? speed * SquareRoot(gap) : -speed * SquareRoot(-gap);
    const float moved = SquareRoot(current) + step;
    // Example: level 3, current 400, speed 0.025: gap 500, step 0.025 x 22.36 = 0.559, (20 +
    // 0.559)^2 = 422.7, stored as 422.
    return Truncate(moved * moved);
}

int RunAreaEconomy(StepContext& ctx, int areaId)
{
    IGTavData::IArea& area = ctx.Area(areaId);
    // An inactive area or a dead lord returns 0 before anything is written.
    if (!area.IsActive())
        return 0;
    IGTavData::IUnit& lord = ctx.Unit(area.GetLord());
    if (!lord.IsAlive())
        return 0;
    IGTavScript* script = ctx.script;

    const int grade = GradeFactor(lord.GetContract(areaId));
    // Stats 2 to 6 are copied before any change; entries 0 and 1 stay 0 and are not read.
    std::int64_t old[7] = {};
    for (int index = 2; index <= 6; ++index)
        old[index] = area.GetStat(index);
    const int baseRoot = RootOf(Saturate(old[5]));
    const int wisdomRoot = RootOf(lord.GetWisdom());
    // Wisdom root 32 is neutral. Each root above or below moves the target by grade / 8, truncated
    // toward zero: wisdom root 40 at grade factor 4 adds 8 x 4 / 8 = 4 roots, and at factor 1 it
    // adds 1.
    const int target = Saturate(baseRoot + (static_cast<std::int64_t>(wisdomRoot) - 32) * grade / 8);

    // Growth of the five sectors toward their budget levels.
    std::int64_t levels = 0;
    for (int sector = 0; sector < kSectorCount; ++sector)
    {
        const int level = area.GetBudget(sector);
        area.SetStat(sector + kBudgetStat, GrowStat(target, level, area.GetStat(sector + kBudgetStat)));
        // The sum of the budget levels drives the price step below.
        levels += level;
    }

    // Tax policy, by the share of the old values.
    const int policy = area.GetTaxPolicy();
    // Light adds 2% of old stat 4 and 1% of old stat 2 and takes 200 off unrest; heavy takes 1%
    // and 2% and adds 400 unrest; any other policy changes nothing here.
    if (policy == kTaxLight)
    {
        AddStat(area, 4, (2 * old[4]) / 100);
        AddStat(area, 2, old[2] / 100);
        AddUnrest(area, -200);
    }
    else if (policy == kTaxHeavy)
    {
        AddStat(area, 4, -(old[4] / 100));
        AddStat(area, 2, -((2 * old[2]) / 100));
        AddUnrest(area, 400);
    }

    // Prices follow the spending against the size of the economy.
    const int economy = RootOf(Saturate((old[2] + old[4]) / 2));
    // Spending above the economy inflates and spending below it deflates; within plus or minus 5
    // the factor stays 0 and prices do not move.
    const std::int64_t excess = 2 * levels - economy;
    float factor = 0.0f;
    int sharp = 0;
    if (excess > 5)
    {
        // Example excess 20: shifted 115, factor 1.10 after the cap. It is sharp because 115 >
        // 105, with k = 2 x 115 - 110 = 120, so stat 4 loses 1.2% of old stat 2 and unrest rises
        // by 240; k runs from 102 to 200.
        const std::int64_t shifted = excess + 95;
        factor = static_cast<float>(std::min<std::int64_t>(shifted, 110)) * 0.01f;
        if (shifted > 105)
        {
            sharp = 1;
            const std::int64_t k = 2 * std::min<std::int64_t>(shifted, 155) - 110;
            AddStat(area, 4, -((k * old[2]) / 10000));
            AddUnrest(area, 2 * k);
        }
    }
    else if (excess < -5)
    {
        // Example excess -20: shifted 85, factor 0.90 after the floor. It is sharp because 85 <
        // 95, with k = 2 x (145 - 85) = 120, so stat 2 loses 1.2% of old stat 4 and unrest rises
        // by 480.
        const std::int64_t shifted = excess + 105;
        factor = static_cast<float>(std::max<std::int64_t>(shifted, 90)) * 0.01f;
        if (shifted < 95)
        {
            sharp = 1;
            const std::int64_t k = 2 * (145 - std::max<std::int64_t>(shifted, 45));
            AddStat(area, 2, -((k * old[4]) / 10000));
            AddUnrest(area, 4 * k);
        }
    }
    // The report goes out before the values change; money value is divided by the factor while
    // funds and revenue are multiplied by it and truncated.
    if (factor != 0.0f)
    {
        if (script)
            script->ReportPriceChange(areaId, factor, sharp);
        area.SetMoneyValue(area.GetMoneyValue() / factor);
        area.SetFunds(Truncate(static_cast<float>(area.GetFunds()) * factor));
        area.SetRevenue(Truncate(static_cast<float>(area.GetRevenue()) * factor));
    }

    // Unrest: order (stat 3) holds against a gap between economy and growth.
    const int order = RootOf(Saturate(old[3]));
    // When order is under 30 and under the root of old stat 5, that root stands in for order.
    // Beyond a dead zone of plus or minus 10, each point of diff moves unrest by 10: diff -15
    // gives -50, diff 15 gives +50.
    const std::int64_t diff = order < 30 && order < baseRoot ? economy - baseRoot : economy - order;
    if (diff < -10)
        AddUnrest(area, 10 * diff + 100);
    else if (diff > 10)
        AddUnrest(area, 10 * diff - 100);

    // Riot level.
    const int unrestRoot = RootOf(area.GetUnrest());
    std::int64_t level = area.GetRiotLevel();
    // Unrest above order raises the level by the difference in tens, rounded up: 1 to 10 adds 1,
    // 11 adds 2.
    if (unrestRoot > order)
        level += (unrestRoot - order + 9) / 10;
    // A diff under -10 lowers the level by diff / 10, truncated toward zero, so -15 lowers it by
    // 1; the level never drops below 0.
    if (diff < -10)
        level += diff / 10;
    level = std::max<std::int64_t>(level, 0);
    const int riot = Saturate(level);
    // Income is read before the new riot level is stored.
    const std::int64_t income = area.GetIncome();
    area.SetRiotLevel(riot);

    if (riot == 0)
        area.SetRevenue(Saturate(area.GetRevenue() + income));
    else if (riot < kRevolutionLevel)
    {
        // Shares are tenths of income: riot 1 keeps 8, riot 2 keeps 4, riot 3 keeps 2, and levels
        // 4 to 8 keep nothing; index 0 is not reached in this branch.
        static constexpr int kRiotShare[] = { 10, 8, 4, 2 };
        const int share = riot < 4 ? kRiotShare[riot] : 0;
        area.SetRevenue(Saturate(area.GetRevenue() + (share * income) / 10));
        if (script)
            script->ReportRiot(areaId, riot);
        // Each stat from 2 to 6 loses riot / 200 of its old value (1% at riot 2), and unrest
        // shrinks by the same fraction.
        for (int index = 2; index <= 6; ++index)
            AddStat(area, index, -((riot * old[index]) / 200));
        area.SetUnrest(Saturate(static_cast<std::int64_t>(area.GetUnrest()) * (200 - riot) / 200));
    }
    else if (area.GetCondition() == 0)
    {
        // At riot 9 or more no revenue is added. Only an area with condition 0 reports and enters
        // revolution, so the report does not repeat while the condition stays set.
        if (script)
            script->ReportRevolution(areaId, riot);
        area.SetCondition(kConditionRevolution);
    }

    // The last week of a month settles the revenue into the funds.
    if (ctx.data->GetTurn() % 4 == 0)
    {
        std::int64_t lowestPlan = 0;
        for (int sector = 0; sector < kSectorCount; ++sector)
            lowestPlan += SectorCost(area, sector, 1);
        // Bankruptcy is judged on the unsaturated sum of revenue and funds against the cost of the
        // all-ones plan, and only for an area still at condition 0.
        const std::int64_t treasury = static_cast<std::int64_t>(area.GetRevenue()) + area.GetFunds();
        area.SetRevenue(0);
        area.SetFunds(Saturate(treasury));
        if (treasury < lowestPlan && area.GetCondition() == 0)
        {
            if (script)
                script->ReportBankruptcy(areaId);
            area.SetCondition(kConditionBankrupt);
        }
    }

    // The lord's honour follows the growth of the area.
    std::int64_t growth = 0;
    // Only stats 2 to 5 count toward growth, so stat 6 is left out. Gains add growth / 8 to the
    // honour ceiling and losses growth / 16, both truncated toward zero, so a loss of 15 changes
    // nothing.
    for (int index = 2; index <= 5; ++index)
        growth += static_cast<std::int64_t>(area.GetStat(index)) - old[index];
    if (growth > 0)
        lord.SetHonorMax(Saturate(lord.GetHonorMax() + growth / 8));
    else if (growth < 0)
        lord.SetHonorMax(Saturate(lord.GetHonorMax() + growth / 16));
    return 1;
}

} // namespace GTav::Steps
