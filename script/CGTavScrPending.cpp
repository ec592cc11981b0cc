// Operations whose menus, reports, questions and scenes are not in the game
// yet. Until they are, each answers as a game without that feature does:
// nothing is shown, every question is declined, and the strategy phase
// carries on with its own steps.
#include "script/CGTavScr.h"

namespace GTav
{

} // namespace GTav
