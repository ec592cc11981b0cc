// Entry points of the scenario library, and the place where the script and
// the scenes meet: the script's registry gets the scene groups here.
#include "interfaces/Export.h"
#include "scenario/SceneGroups.h"
#include "script/CGTavScr.h"

// Nonzero exactly for the interface version 20.
TAV_EXPORT int TavVerify(int version)
{
    return version == 20 ? 1 : 0;
}

// A new script object over the engine's data object, drama facade and shop
// object (none of them counted); the caller holds its one reference. Null
// when its initialisation fails.
TAV_EXPORT GTav::IGTavScript* TavCreateScript(GTav::IGTavData* data, GTav::IGTavDrama* drama, GTav::IGTavFun* fun)
{
    GTav::InstallScenarioScenes();
    return GTav::CGTavScr::Create(data, drama, fun);
}
