// The IGTavScript person operations, run with the game's services.
#include "script/CGTavScr.h"
#include "script/commands/Commands.h"
#include "script/support/ScriptServices.h"

namespace GTav
{

int CGTavScr::RunPersonEvents(int unit)
{
    return GTav::RunPersonEvents(*this, unit, GameScriptServices());
}

int CGTavScr::StartPersonTurn(int unit)
{
    return GTav::StartPersonTurn(*this, unit, GameScriptServices());
}

} // namespace GTav
