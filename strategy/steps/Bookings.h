// Commands and their bookings: who waits for a training partner and which
// knight of which master took which command in which area, the tests that
// tell planners and the map screen which commands a unit may take, and the
// small unit formulas that planners and handlers share.
#pragma once

#include "strategy/steps/StepContext.h"

#include <vector>

namespace GTav::Steps
{

// Integer roots in single precision, truncated; 0 for a value below 0.
int LevelOf(int value); // root of value / 100 (whole division first): 0 to 9 for 0 to 9999
int RootOf(int value); // 0 to 99 for 0 to 9999

// Books the unit in its destination's record and sets the command.
void AssignCommand(StepContext& ctx, int unitId, int command);
// Removes the unit's booking; command 1 (standby), no partner.
void CancelCommand(StepContext& ctx, int unitId);

int IsCommandAvailable(StepContext& ctx, int unitId, int command);
int IsPartnerCandidate(StepContext& ctx, int unitId, int command, int otherId);
// Every unit 1 to 59 that may be the unit's partner for the command, ascending.
std::vector<int> CollectPartners(StepContext& ctx, int unitId, int command);
// Whether the knight may step from one area into another.
int CanPass(StepContext& ctx, int unitId, int toArea, int fromArea);
int CanPassOnward(StepContext& ctx, int unitId);
// Whether the unit may take any command (the map screen opens its menu).
int HasAvailableCommand(StepContext& ctx, int unitId);
// Books again, or sends to standby, the knights standing in the area.
void RevalidateBookings(StepContext& ctx, int areaId);

int LordNeedsRest(const IGTavData::IUnit& unit);
int KnightNeedsRest(const IGTavData::IUnit& unit);
int IsDuelReady(const IGTavData::IUnit& unit);
int DuelStrength(StepContext& ctx, int unitId);
// Stamina a unit regains by a turn of rest: 1 to 4.
int RecoveryAmount(StepContext& ctx, int unitId);
// Writes the longest affordable grade-1 offer of the area to its lord's
// partner knight; 0 when no term fits.
int ChooseContractOffer(StepContext& ctx, int areaId);

} // namespace GTav::Steps
