// The buy catalogue's screen object.
#pragma once

#include "interfaces/GSystem.h"
#include "shop/CGSurface.h"

#include <cstdint>

namespace GTav
{

struct CatalogueScreen
{
    explicit CatalogueScreen(IGSystem* host)
        : Background(host)
    {
    }

    std::int32_t Running = 1;
    std::int32_t Group = 0;
    std::int32_t Tab = 0;
    std::int32_t Page = 0;
    std::int32_t HoverRow = 0;
    CGSurface Background;
};

} // namespace GTav
