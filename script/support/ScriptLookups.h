// Small lookups the report, command and duel operations share: the game-over
// test, unit and area views that never index outside the data object's
// arrays, their names, and the system message shown on the message screen.
#pragma once

#include "interfaces/IGTavData.h"

namespace GTav
{

class CGTavScr;

// Reads VarGameOver into Result; true when it is 1.
bool ReadGameOver(CGTavScr& s);

// The view of a unit or area; an id outside the arrays gives the view of id
// 0 (which takes part in nothing).
IGTavData::IUnit& UnitView(CGTavScr& s, int id);
IGTavData::IArea& AreaView(CGTavScr& s, int id);

// Names, never null.
const char16_t* UnitName(CGTavScr& s, int id);
const char16_t* AreaName(CGTavScr& s, int id);

// The area where a unit stands, and the lord an area names.
int UnitArea(CGTavScr& s, int id);
int AreaLord(CGTavScr& s, int id);

// Empties both text fields.
void ClearText(CGTavScr& s);

// Clears the text, opens the message screen and shows the message; answers
// CanContinue after its wait.
int ShowSystemMessage(CGTavScr& s, const char16_t* text);

// Shows the message in the text window as it stands; answers CanContinue
// after its wait.
int ShowMessageAndCheck(CGTavScr& s, const char16_t* text);

// Puts a question in the message field and lets the player answer "はい"
// (0) or "いいえ" (1); -1 when the choice ended because the host stopped.
int AskYesNo(CGTavScr& s, const char16_t* question);

// The question asked after a list screen: the text cleared and the message
// screen (backdrop and text window) opened first, so the question stands
// on its panel instead of over the list's last picture. Answers as
// AskYesNo.
int AskAfterList(CGTavScr& s, const char16_t* question);

} // namespace GTav
