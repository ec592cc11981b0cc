// Entry points of the shop library.
#include "interfaces/Export.h"
#include "shop/CGTavFun.h"

#include <new>

// Nonzero exactly for the interface version 20.
TAV_EXPORT int TavVerify(int version)
{
    return version == 20 ? 1 : 0;
}

// A new shop object holding the data object and the drama facade (neither
// counted); the caller holds its one reference. Null when memory runs out.
TAV_EXPORT GTav::IGTavFun* TavCreateFun(GTav::IGTavData* data, GTav::IGTavDrama* drama)
{
    try
    {
        return new GTav::CGTavFun(data, drama);
    }
    catch (...)
    {
        return nullptr;
    }
}

// The shop library makes no strategy object.
TAV_EXPORT void* TavCreateStrategy()
{
    return nullptr;
}
