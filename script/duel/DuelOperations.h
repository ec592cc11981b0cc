// The presentation of a duel that the data object's duel computation
// decides: the announcement with the herald's ceremony, each exchange's cut-ins
// and damage reactions, the miracle, the result, and the strategy phase's
// choice of a defender and its duel won by default. Only duels that concern
// the player are shown in full; another side's duel gets the association's
// report afterwards. The IGTavScript operations of the same names call
// these with the game's services; tests pass recording ones.
#pragma once

namespace GTav
{

class CGTavScr;
class CallServices;

// 1 when the duel at the area is shown: the game goes on and the area id
// is 20 or more, or the area's own unit, A or B is on the player's side.
int ShowsDuel(CGTavScr& s, int area, int unitA, int unitB);

int ChooseDuelDefender(CGTavScr& s, int area, const int* candidates, int count, const CallServices& services);
int PlayDuelMiracle(CGTavScr& s, int unit, const CallServices& services);
void ReportDuelDefault(CGTavScr& s, int area, int unitA, int unitB);
void AnnounceDuel(CGTavScr& s, int area, int unitA, int unitB, const CallServices& services);
void PlayDuelRound(CGTavScr& s, int area, int unitA, int outcomeA, int damageA, int downA, int unitB, int outcomeB,
    int damageB, int downB, const CallServices& services);
void ReportDuelResult(CGTavScr& s, int area, int unitA, int unitB, int winner, const CallServices& services);

} // namespace GTav
