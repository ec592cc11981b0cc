// The engine's own steps of a turn that the turn driver calls in its fixed
// order: finance and area economy, command bookings, the computer's
// planning, the player's screens, command handlers, challenge, duel and riot
// steps, unit updates and area closing, route search. Until its code is in
// place a step changes nothing and answers what it answers when it has
// nothing to do, so a turn runs the script's calls in the right order on an
// unchanged map.
#include "strategy/CGTavStrategy.h"

namespace GTav
{

void CGTavStrategy::RevalidateBookings(int) { }

void CGTavStrategy::BuildRoutes()
{
    // No route is known: every next hop reads "none".
    for (int id = kFirstArea; id <= kLastArea; ++id)
    {
        for (std::int32_t& next : _records[id].NextHop)
            next = -1;
    }
}

int CGTavStrategy::PlanComputerFinance(int)
{
    return 1;
}

int CGTavStrategy::RunPlayerFinance(int)
{
    return 1;
}

int CGTavStrategy::PayBudget(int)
{
    return 1;
}

int CGTavStrategy::PlanComputerArea(int)
{
    return 1;
}

int CGTavStrategy::RunPlayerArea(int)
{
    return 1;
}

void CGTavStrategy::PairTraining(int) { }

int CGTavStrategy::RunCommand(int)
{
    return 1;
}

int CGTavStrategy::RunDuelStep(int)
{
    return 0; // no duel due
}

int CGTavStrategy::RunChallengeStep(int)
{
    return 0; // no challenge taken
}

int CGTavStrategy::RunRiotStep(int)
{
    return 1;
}

int CGTavStrategy::RunAreaEconomy(int)
{
    return 1;
}

int CGTavStrategy::UpdateUnit(int)
{
    return 1;
}

int CGTavStrategy::CloseArea(int)
{
    return 1;
}

} // namespace GTav
