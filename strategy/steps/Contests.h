// Challenges, duels and riots, area by area: knights challenging the lord of
// the area they stand in, the booked duel of the next turn with the lord or a
// stronger knight in its place, and knights putting down riots.
#pragma once

#include "strategy/steps/StepContext.h"

#include <vector>

namespace GTav::Steps
{

// 0 when the area takes no challenges this turn, else 1.
int RunChallengeStep(StepContext& ctx, int areaId);
// 0 when no duel is due (or it waits for a riot to end), else 1.
int RunDuelStep(StepContext& ctx, int areaId);
// Always 1.
int RunRiotStep(StepContext& ctx, int areaId);

// The knights that may fight in the lord's place, ascending ids.
std::vector<int> CollectProxies(StepContext& ctx, int areaId);
// The computer's defender: the lord or a strictly stronger proxy.
int ChooseDefender(StepContext& ctx, int areaId);
// The player's defender, picked through the script among the lord and its
// proxies. An answer outside that list (nothing picked) leaves the lord.
int ChoosePlayerDefender(StepContext& ctx, int areaId);
// Whether the area's lord would rather fight than refuse.
int PrefersDuel(StepContext& ctx, int areaId);

} // namespace GTav::Steps
