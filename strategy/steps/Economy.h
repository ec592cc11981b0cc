// The area economy: the computer's monthly tax and budget plan, the monthly
// budget payment, and the weekly growth, prices, unrest, riots, revenue,
// month settlement and the lord's honour.
#pragma once

#include "strategy/steps/StepContext.h"

namespace GTav::Steps
{

// Charges the area the monthly cost of its five budget levels. Answers 1.
int PayBudget(StepContext& ctx, int areaId);
// The computer's tax policy and budget levels; 0 when even the lowest plan
// is beyond the funds (levels 1, funds 0), else 1.
int PlanComputerFinance(StepContext& ctx, int areaId);
// One week of the area's economy; 0 (nothing changes) when the area is not
// active or its lord is not alive, else 1.
int RunAreaEconomy(StepContext& ctx, int areaId);
// A stat's value after a week at a budget level, moving toward
// 100 x level x level the faster the higher the target root lies.
int GrowStat(int targetRoot, int budgetLevel, int current);

} // namespace GTav::Steps
