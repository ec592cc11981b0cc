// The top menu as the game loop calls it.
#include "script/CGTavScr.h"
#include "script/menu/TopMenu.h"
#include "script/turn/TurnServices.h"

namespace GTav
{

int CGTavScr::MainMenu(IGTavStrategy* strategy)
{
    return RunMainMenu(*this, strategy, GameTurnServices());
}

} // namespace GTav
