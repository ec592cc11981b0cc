// The in-game top menu: the free-time screen of the princess's room with
// its button menu, the maid's hint for the button under the pointer, and
// what the player picks (options, load, save, the castle stroll, the
// collection, the shop, the return to the title or the next turn).
#pragma once

namespace GTav
{

class CGTavScr;
class TurnServices;
struct IGTavStrategy;

// Menu buttons.
enum TopMenuButton : int
{
    kMenuReturnToTitle = 0,
    kMenuOptions = 1,
    kMenuLoad = 2,
    kMenuSave = 3,
    kMenuNextTurn = 10,
    kMenuStroll = 11,
    kMenuCollection = 12,
    kMenuShop = 13,
};

inline constexpr const char16_t* kTopMenuButtons = u"tav/btn/top.btn";
inline constexpr const char16_t* kMenuMusic = u"tav/mus/mus08.mlf";

// 1 when the next turn is to run; 0 after a load, a return to the title
// or when the game stops.
int RunMainMenu(CGTavScr& s, IGTavStrategy* strategy, const TurnServices& services);

// Runs the button screen once; answers the chosen button id, or -1 when the
// table cannot be loaded or the game stops while the menu is open.
int ShowTopMenu(CGTavScr& s, const TurnServices& services);

// The room picture and the maid's greeting under the buttons.
void ShowFreeTimeScreen(CGTavScr& s, const TurnServices& services);

// The maid's hint page for a button (the greeting for any other id).
void ShowMenuHint(CGTavScr& s, int button, const TurnServices& services);

// 1 when the next turn may start.
int ConfirmNextTurn(CGTavScr& s, const TurnServices& services);

// Ends the game unless the player declines the return to the title.
void ConfirmReturnToTitle(CGTavScr& s, const TurnServices& services);

void FadeToMenuMusic(CGTavScr& s);

} // namespace GTav
