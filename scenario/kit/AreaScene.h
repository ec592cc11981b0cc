// The opener of a character-call scene set in an area, and the backdrop of
// each area. Scenes of the calls and the talk command share them.
#pragma once

namespace GTav
{

class CGTavScr;

// The backdrop of an area: areas 1 to 14 have their own (several share
// one); any other id gets the common field backdrop.
const char16_t* AreaBackdropTable(int area);

// Clears the screen onto the plain backdrop with a 10-frame transition,
// starts the common scene music (fade 30), keeps the id in Result and puts
// the area's backdrop on layer 0. Records only: the caller's next wait
// shows it.
void OpenAreaScene(CGTavScr& s, int area);

} // namespace GTav
