// The frame of every strategy turn: the turn head resets the call state,
// counts the delegated months and turns and runs the turn-start rules; the
// end of turn runs the turn-end rules, takes fallen units and areas out of
// play, tests the early endings, pays the princess's income, keeps the
// rival seat afloat and closes the trial at the last turn.
#pragma once

namespace GTav
{

class CGTavScr;
class TurnServices;

// The turn at whose end the trial closes.
inline constexpr int kLastTurn = 48;

// The label the turn head leaves in EventName and CallLabel.
inline constexpr const char16_t* kTurnHeadLabel = u"ターン頭各変数初期化";

// Recounts FactionAreas over areas 1 to 12 whose first lord (the unit of the
// same id) is alive: no faction, faction 1, 2 or 3.
void CountFactionAreas(CGTavScr& s);

// 1 when the game is already over, else the EventResult the turn-start
// rules left (0 outside the in-game states, where they do not run).
int RunTurnHead(CGTavScr& s, const TurnServices& services);

// 1 when this end of turn ended the game (the game data's GameEnd was
// called), else 0.
int RunEndOfTurn(CGTavScr& s, const TurnServices& services);

} // namespace GTav
