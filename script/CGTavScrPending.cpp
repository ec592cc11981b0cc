// Operations whose menus, reports, questions and scenes are not in the game
// yet. Until they are, each answers as a game without that feature does:
// nothing is shown, every question is declined, and the strategy phase
// carries on with its own steps.
#include "script/CGTavScr.h"

namespace GTav
{

// Without a top menu the game goes straight to government each turn.
int CGTavScr::MainMenu(IGTavStrategy*)
{
    return Data->IsEnded() ? 0 : 1;
}

void CGTavScr::InitTurnHead() { }

int CGTavScr::AskContractCancel(int, int)
{
    return 0;
}

int CGTavScr::AskChallengeAccept(int, int)
{
    return 0;
}

void CGTavScr::ReportPriceChange(int, float, int) { }

int CGTavScr::EndTurn()
{
    return 0;
}

// No goods tables yet: no group has a set, and no information group has
// entries.
IGTavScript::IGoodsSet* CGTavScr::BuildGoodsSet(int, int)
{
    return nullptr;
}

int CGTavScr::CountInfoEntries(int)
{
    return 0;
}

// No status text yet: the save index shows an empty caption.
int CGTavScr::GetStatusText(char16_t* buffer, int capacity, int)
{
    if (buffer && capacity > 0)
        buffer[0] = 0;
    return 0;
}

} // namespace GTav
