// Entry points of the engine library and its load and unload hooks.
#include "core/Module.h"
#include "core/Services.h"
#include "engine/button/TableFiles.h"
#include "engine/entry/GameParts.h"
#include "engine/main/CGTav.h"
#include "interfaces/Export.h"
#include "interfaces/GSystem.h"

namespace
{

// Run when the library is loaded and unloaded, in the order the module
// record, the allocation-failure handler and the bound services need.
__attribute__((constructor)) void OnLibraryLoad()
{
    GCore::OnProcessAttach(tav::ModuleOf(reinterpret_cast<const void*>(&OnLibraryLoad)));
}

__attribute__((destructor)) void OnLibraryUnload()
{
    GCore::OnProcessDetach();
}

} // namespace

// Nonzero exactly for 0: the host's check that it loaded the engine it
// was built against.
TAV_EXPORT int Verify(int version)
{
    return version == 0 ? 1 : 0;
}

TAV_EXPORT int Main(IGSystem* host)
{
    if (!host)
        return 1;
    if (!GCore::BindServices(host->GetRegistry()))
        return 1;
    // Tables and data files looked up during the run are kept for it.
    tav::CTableCache tables;
    // The main object's destructor releases every object it made, then frees
    // the scenario library and then the shop library.
    GTav::CGTavGameParts parts;
    GTav::CGTav tav(host, &parts);
    return tav.Run();
}
