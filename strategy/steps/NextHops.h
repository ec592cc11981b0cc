// The turn set-up's next-hop tables: for every pair of areas, the next area
// on a shortest route, as the free knights wander by them.
#pragma once

#include "strategy/steps/StepContext.h"

namespace GTav::Steps
{

// Fills NextHop of the records of areas 1 to 19: entry s of area d's record
// is the area to step to from d toward s, -1 when none (and for d = s).
// Routes run between neighbours that are not vacant.
void BuildNextHops(StepContext& ctx);

} // namespace GTav::Steps
