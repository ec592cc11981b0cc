// The engine's own steps of a turn that the turn driver calls in its fixed
// order: finance and area economy, command bookings, the computer's
// planning, command handlers, challenge, duel and riot steps, unit updates
// and area closing, route search (strategy/steps, strategy/planning,
// strategy/route), and the player's screens (tax and finance, strategy map,
// employment; strategy/screens).
#include "strategy/CGTavStrategy.h"
#include "strategy/planning/Planning.h"
#include "strategy/screens/EmploymentScreen.h"
#include "strategy/screens/FinanceScreens.h"
#include "strategy/screens/MapScreen.h"
#include "strategy/steps/Bookings.h"
#include "strategy/steps/Closing.h"
#include "strategy/steps/Commands.h"
#include "strategy/steps/Contests.h"
#include "strategy/steps/Economy.h"
#include "strategy/steps/NextHops.h"

namespace GTav
{

void CGTavStrategy::RevalidateBookings(int areaId)
{
    Steps::RevalidateBookings(_steps, areaId);
}

void CGTavStrategy::BuildRoutes()
{
    Steps::BuildNextHops(_steps);
}

int CGTavStrategy::PlanComputerFinance(int areaId)
{
    return Steps::PlanComputerFinance(_steps, areaId);
}

int CGTavStrategy::RunPlayerFinance(int areaId)
{
    return Screens::HumanPlanFinance(this, areaId);
}

int CGTavStrategy::PayBudget(int areaId)
{
    return Steps::PayBudget(_steps, areaId);
}

int CGTavStrategy::PlanComputerArea(int areaId)
{
    return Steps::PlanComputerArea(_steps, areaId);
}

int CGTavStrategy::RunPlayerArea(int areaId)
{
    return Screens::RunPlayerArea(_steps, areaId, KeptMapArt());
}

int CGTavStrategy::RunEmploymentScreen(int areaId)
{
    return Screens::RunEmploymentScreen(this, areaId);
}

void CGTavStrategy::PairTraining(int unitId)
{
    Steps::PairTraining(_steps, unitId);
}

int CGTavStrategy::RunCommand(int unitId)
{
    return Steps::RunCommand(_steps, unitId);
}

int CGTavStrategy::RunDuelStep(int areaId)
{
    return Steps::RunDuelStep(_steps, areaId);
}

int CGTavStrategy::RunChallengeStep(int areaId)
{
    return Steps::RunChallengeStep(_steps, areaId);
}

int CGTavStrategy::RunRiotStep(int areaId)
{
    return Steps::RunRiotStep(_steps, areaId);
}

int CGTavStrategy::RunAreaEconomy(int areaId)
{
    return Steps::RunAreaEconomy(_steps, areaId);
}

int CGTavStrategy::UpdateUnit(int unitId)
{
    return Steps::UpdateUnit(_steps, unitId);
}

int CGTavStrategy::CloseArea(int areaId)
{
    return Steps::CloseArea(_steps, areaId);
}

} // namespace GTav
