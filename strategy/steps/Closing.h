// The end of a turn: every unit's update (losses, overwork, contracts, the
// command for the next turn) and every area's closing (areas taken out of
// play, the booked duel, the seat's retainer list, a territory's faction).
#pragma once

#include "strategy/steps/StepContext.h"

namespace GTav::Steps
{

// Answers 1.
int UpdateUnit(StepContext& ctx, int unitId);
// Answers 1.
int CloseArea(StepContext& ctx, int areaId);

} // namespace GTav::Steps
