// Backdrops and character pictures chosen by area, unit and call. Each
// helper records a picture with SetSprite; none waits.
#pragma once

namespace GTav
{

class CGTavScr;

// Backdrop of the time of day: in a game the palace by day, else the
// evening hall.
void SetPeriodBackdrop(CGTavScr& s);
// The backdrop of an area's domain: areas 1 to 14 have their own (several
// share one); any other id gets the common field backdrop.
const char16_t* AreaBackdropTable(int area);
// Backdrop of an area's domain, on layer 0.
void SetDomainBackdrop(CGTavScr& s, int area);
// The ground of a fight: nothing in the labyrinth, the search grounds in an
// exploration, the duel grounds otherwise.
void SetFieldBackdrop(CGTavScr& s, int area);
// Backdrop of a lord's home.
void SetLordHomeBackdrop(CGTavScr& s, int unit);
// Backdrop of SubjectArea; the player's seat also shows the princess.
void SetAreaBackdrop(CGTavScr& s);
// Standing figure of the lord of SubjectArea (pose 30) on layer 1.
void ShowAreaLordFigure(CGTavScr& s);
// Standing figure of the lord in Target (pose 20) on layer 1.
void ShowTargetLordFigure(CGTavScr& s);

// A unit's face (pose 0), portrait (pose 3) or downcast face (pose 5) on
// layer 11. A unit without pictures reports its script position and sets
// nothing.
void UnitFaceSprite(CGTavScr& s, int unit);
void UnitPortraitSprite(CGTavScr& s, int unit);
void UnitDefeatSprite(CGTavScr& s, int unit);

} // namespace GTav
