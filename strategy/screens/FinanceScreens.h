// The player's monthly finance of the player's seat: the tax screen (the
// area's tax policy, written at each click) and then the finance screen
// (the budget level of each of the five sectors, written when the player
// leaves with a yes).
#pragma once

namespace GTav
{

struct IGTavStrategy;
struct IGTavDrama;
struct IGTavData;

namespace Screens
{

// Runs the tax screen and then the finance screen for the area. Answers 1
// when the finance screen ran to its end (left by the player, or the game
// ended during it); 0 when a button table cannot be loaded, when the funds
// cannot pay the lowest plan, or when the game ended on the tax screen.
int HumanPlanFinance(IGTavStrategy* strategy, int areaId);

// Buttons and text fields of the two screens.
inline constexpr int kFinanceLeave = 0;
inline constexpr int kTaxFirstPolicy = 10; // 10, 11, 12: light, normal, heavy
inline constexpr int kFinanceHintField = 1;
inline constexpr int kFinanceFundsField = 2;
inline constexpr int kFinanceFirstCostField = 3; // 3 to 7: sectors 0 to 4
inline constexpr int kFinanceTotalField = 8;

} // namespace Screens
} // namespace GTav
