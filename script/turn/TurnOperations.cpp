// The operations of the script object that frame a turn and answer the
// engine's questions outside the character calls.
#include "script/CGTavScr.h"
#include "script/turn/Questions.h"
#include "script/turn/TurnHead.h"
#include "script/turn/TurnServices.h"

namespace GTav
{

void CGTavScr::InitTurnHead()
{
    RunTurnHead(*this, GameTurnServices());
}

int CGTavScr::EndTurn()
{
    return RunEndOfTurn(*this, GameTurnServices());
}

void CGTavScr::ReportPriceChange(int area, float factor, int sharp)
{
    GTav::ReportPriceChange(*this, area, factor, sharp);
}

int CGTavScr::AskContractCancel(int, int unit)
{
    return GTav::AskContractCancel(*this, unit);
}

int CGTavScr::AskChallengeAccept(int area, int challenger)
{
    return GTav::AskChallengeAccept(*this, area, challenger, GameTurnServices());
}

int CGTavScr::GetStatusText(char16_t* buffer, int capacity, int area)
{
    return FormatStatusText(*this, buffer, capacity, area);
}

} // namespace GTav
