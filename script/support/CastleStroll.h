// The castle stroll of the in-game top menu: a picture catalogue of the
// castle's rooms; the chosen room's scene plays and the catalogue comes
// back until the player leaves. The office is a sub-menu of its own from
// which the strategy map of area 1 can be viewed.
#pragma once

namespace GTav
{

class CGTavScr;
class CallServices;
struct IGTavStrategy;

// Answers 1. The strategy object views the map from the office.
int ShowCastleStroll(CGTavScr& s, IGTavStrategy* strategy);
int ShowCastleStroll(CGTavScr& s, IGTavStrategy* strategy, const CallServices& services);

} // namespace GTav
