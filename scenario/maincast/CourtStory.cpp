/*
 * Plays the disappearance epilogue by passing PlayRoot the same name kDisappearanceEpilogue is
 * registered under, then returns 1.
 */
#include "scenario/maincast/CourtStory.h"

#include "script/registry/SceneCatalog.h"

namespace GTav::CourtStory
{

int PlayDisappearanceEpilogue(SceneScript& s)
{
    PlayRoot(s, u"Scr00xxDisappearanceEpilogue");
    return 1;
}

} // namespace GTav::CourtStory
