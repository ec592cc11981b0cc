// The opener of a character-call scene set in an area. Scenes of the calls
// and the talk command share it; the backdrop of each area is the domain
// backdrop of script/scene/Pictures.h.
#pragma once

#include "script/scene/Pictures.h"

namespace GTav
{

class CGTavScr;

// Clears the screen onto the plain backdrop with a 10-frame transition,
// starts the common scene music (fade 30), keeps the id in Result and puts
// the area's backdrop on layer 0. Records only: the caller's next wait
// shows it.
void OpenAreaScene(CGTavScr& s, int area);

} // namespace GTav
