// The person events and the person start of every unit, and the script side
// of each unit's command. A handler that answers 1 tells the strategy phase
// to skip its own handler for the command (gift, assassination, labyrinth);
// every other handler answers 0. The IGTavScript operations of the same
// names call these with the game's services; tests pass recording ones.
#pragma once

#include "interfaces/UnitCommand.h"

namespace GTav
{

class CGTavScr;
class ScriptServices;

int RunPersonEvents(CGTavScr& s, int unit, const ScriptServices& services);
int StartPersonTurn(CGTavScr& s, int unit, const ScriptServices& services);

// The handlers, each for the unit whose command it is.
int RunStandby(CGTavScr& s, int unit, const ScriptServices& services);
int RunExploration(CGTavScr& s, int unit, const ScriptServices& services);
int RunLobbying(CGTavScr& s, int unit, const ScriptServices& services);
int RunSummon(CGTavScr& s, int unit, const ScriptServices& services);
int RunLabyrinth(CGTavScr& s, int unit, const ScriptServices& services);
int RunTalk(CGTavScr& s, int unit, const ScriptServices& services);
int RunTraining(CGTavScr& s, int unit, const ScriptServices& services);
int SendGift(CGTavScr& s, int unit, const ScriptServices& services);
int OrderAssassination(CGTavScr& s, int unit, const ScriptServices& services);

// The unit values a training bout changes before it is shown: the special
// pairs and the princess taking over her partner's tactics.
void ApplyTrainingEffects(CGTavScr& s, int trainee, int partner);

// With VarDebugTrace on, a message naming Subject, BattleKind and Phase of
// the call about to run.
void ShowPairTrace(CGTavScr& s);

} // namespace GTav
