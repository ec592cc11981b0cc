// The chancellor's seat (area 2) hires its first knights from a fixed
// preference list before the first turn. Changes unit and area values
// only; shows nothing.
#pragma once

#include <vector>

namespace GTav
{

class CGTavScr;

// The preference list of the current difficulty, in the order the knights
// are tried.
std::vector<int> RivalPreferences(CGTavScr& s);

void HireRivalKnights(CGTavScr& s);

} // namespace GTav
