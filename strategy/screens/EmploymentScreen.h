// The employment screen: the player writes the contract offer of the
// player's seat to the knight who is its lord's partner (the pay grade, or
// no offer, and the term in turns), and every choice stays payable.
#pragma once

namespace GTav
{

struct IGTavStrategy;

namespace Screens
{

// Runs the screen for the area's lord and its partner. Answers 1 after
// storing the offer grade and term in the area when the player left with a
// yes and a grade chosen; 0 when the button table cannot be loaded, when
// the game ended during the screen, or when "no offer" was chosen (the
// offer fields then keep their values).
int RunEmploymentScreen(IGTavStrategy* strategy, int areaId);

// Buttons and text fields of the screen.
inline constexpr int kEmpLeave = 0;
inline constexpr int kEmpNoOffer = 1;
inline constexpr int kEmpFirstGrade = 2; // 2, 3, 4: grades 0, 1, 2
inline constexpr int kEmpTermUp = 10; // + 1
inline constexpr int kEmpTermUpTen = 11; // + 10, kept payable
inline constexpr int kEmpTermLongest = 12; // the longest payable term
inline constexpr int kEmpTermDown = 20; // - 1
inline constexpr int kEmpTermDownTen = 21; // - 10, not below 1
inline constexpr int kEmpTermShortest = 22; // 1
inline constexpr int kEmpHintField = 1;
inline constexpr int kEmpFundsField = 2;
inline constexpr int kEmpFirstPriceField = 3; // 3, 4, 5: one turn at grades 0, 1, 2
inline constexpr int kEmpTermField = 6;
inline constexpr int kEmpOfferField = 7;

} // namespace Screens
} // namespace GTav
