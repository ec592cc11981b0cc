// The engine's side of each unit's command in its person turn: what a
// command does to units and areas after the script played its scene.
// Challenges, booked duels and riot suppression are carried out by their
// own steps later in the turn.
#pragma once

#include "strategy/steps/StepContext.h"

namespace GTav::Steps
{

// The handler of the unit's command; nothing for a unit that has acted.
// Answers 1.
int RunCommand(StepContext& ctx, int unitId);
// Of a training pair, the one with the lower honour ceiling is marked as
// having acted; the other runs the pair's training.
void PairTraining(StepContext& ctx, int unitId);
// Both units gain in the trainer's best status, the one far above the
// other excepted.
void TrainPair(StepContext& ctx, int trainerId, int partnerId, int amount);

} // namespace GTav::Steps
