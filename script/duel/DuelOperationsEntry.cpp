// The IGTavScript duel operations, run with the game's services.
#include "script/CGTavScr.h"
#include "script/duel/DuelOperations.h"
#include "script/support/ScriptServices.h"

namespace GTav
{

// Each operation forwards to the free function of the same name with this script, building a
// GameScriptServices object per call; all the presentation logic lives in those functions, so a
// change in behaviour belongs there.
int CGTavScr::ChooseDuelDefender(int area, const int* candidates, int count)
{
    return GTav::ChooseDuelDefender(*this, area, candidates, count, GameScriptServices());
}

int CGTavScr::PlayDuelMiracle(int unit)
{
    return GTav::PlayDuelMiracle(*this, unit, GameScriptServices());
}

// ReportDuelDefault takes no services, so nothing is built for it.
void CGTavScr::ReportDuelDefault(int area, int unitA, int unitB)
{
    GTav::ReportDuelDefault(*this, area, unitA, unitB);
}

void CGTavScr::AnnounceDuel(int area, int unitA, int unitB)
{
    GTav::AnnounceDuel(*this, area, unitA, unitB, GameScriptServices());
}

// The nine duel values pass through unchanged and in the same order.
void CGTavScr::PlayDuelRound(
    int area, int unitA, int outcomeA, int damageA, int downA, int unitB, int outcomeB, int damageB, int downB)
{
    GTav::PlayDuelRound(
        *this, area, unitA, outcomeA, damageA, downA, unitB, outcomeB, damageB, downB, GameScriptServices());
}

void CGTavScr::ReportDuelResult(int area, int unitA, int unitB, int winner)
{
    GTav::ReportDuelResult(*this, area, unitA, unitB, winner, GameScriptServices());
}

} // namespace GTav
