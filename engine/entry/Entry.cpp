// Entry points of the engine library.
#include "interfaces/Export.h"
#include "interfaces/GSystem.h"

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
    return 1;
}
