// Entry points of the scenario library.
#include "interfaces/Export.h"

// Nonzero exactly for the interface version 20.
TAV_EXPORT int TavVerify(int version)
{
    return version == 20 ? 1 : 0;
}

// The script object arrives with the script frame; until then no script
// object can be made.
TAV_EXPORT void* TavCreateScript(void*, void*, void*)
{
    return nullptr;
}
