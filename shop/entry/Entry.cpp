// Entry points of the shop library.
#include "interfaces/Export.h"

// Nonzero exactly for the interface version 20.
TAV_EXPORT int TavVerify(int version)
{
    return version == 20 ? 1 : 0;
}

// The shop object arrives with the shop core; until then none can be made.
TAV_EXPORT void* TavCreateFun(void*, void*)
{
    return nullptr;
}

// The shop library makes no strategy object.
TAV_EXPORT void* TavCreateStrategy()
{
    return nullptr;
}
