/*
 * Plays the disappearance epilogue by handing PlayRoot its root scene name, then returns 1.
 */
#include "scenario/maincast/CourtCast.h"

#include "script/registry/SceneCatalog.h"

namespace GTav::CourtCast
{

int PlayDisappearanceEpilogue(CGTavScr& s)
{
    PlayRoot(s, u"Scr00xxDisappearanceEpilogue");
    return 1;
}

} // namespace GTav::CourtCast
