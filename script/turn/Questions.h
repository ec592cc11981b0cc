// What the engine asks and reports outside the character calls: a price
// change in the player's territory, the question before a contract is
// broken, the question when a challenge reaches one of the player's areas,
// and the status text the save index keeps with each slot save.
#pragma once

namespace GTav
{

class CGTavScr;
class TurnServices;

// The price report of the player's seat; other areas show nothing.
void ReportPriceChange(CGTavScr& s, int area, float factor, int sharp);

// 1 when the player breaks the contract with the knight, else 0.
int AskContractCancel(CGTavScr& s, int knight);

// 1 when the player accepts the challenge, else 0.
int AskChallengeAccept(CGTavScr& s, int area, int challenger, const TurnServices& services);

// Month, week, leader, supporters and followers of the faction seat,
// formatted into the buffer. Answers the length, or the length + 1 with
// nothing copied when the buffer cannot hold the text and its terminator.
int FormatStatusText(CGTavScr& s, char16_t* buffer, int capacity, int area);

} // namespace GTav
