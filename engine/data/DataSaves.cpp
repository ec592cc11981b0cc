// The save and load screens and the global save of the data object. Until
// the save files are in place the game runs without them: no screen opens,
// nothing is loaded, and the global save is kept as an unconfigured one
// (nothing read or written, reported as done).
#include "engine/data/CGTavData.h"

namespace GTav
{

int CGTavData::OpenSaveScreen()
{
    return 0;
}

int CGTavData::OpenLoadScreen()
{
    return 0;
}

int CGTavData::GlobalSave()
{
    return 1;
}

int CGTavData::GlobalLoad()
{
    return 1;
}

} // namespace GTav
