// The computer's planning of an area in its area turn: an estimate of what
// the area can spend, the seat's plan for its knights, and the lord's own
// command. Nothing is paid or shown here; the choices go into the unit
// records and the bookings and are carried out later in the turn.
#pragma once

#include "strategy/steps/StepContext.h"

namespace GTav::Steps
{

// The computer's area turn. Answers 1.
int PlanComputerArea(StepContext& ctx, int areaId);
// The lord's own command, by the first rule that gives one. The budget is
// the planning estimate; the renewal knight (0 none) is the retainer whose
// contract a faction head renews this turn. Answers 1.
int PlanLordCommand(StepContext& ctx, int areaId, std::int32_t& budget, std::uint32_t renewalKnight);
// Where a seat's knights go and what some of them do. It may lower the
// budget and set the renewal knight. Answers 1.
int PlanSeatKnights(StepContext& ctx, int areaId, std::int32_t& budget, std::uint32_t& renewalKnight);

} // namespace GTav::Steps
