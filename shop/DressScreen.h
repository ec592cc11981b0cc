// The dress-up screen's object, shared with the dress buy screen.
#pragma once

#include "interfaces/GSystem.h"
#include "shop/CGSurface.h"
#include "shop/Owned.h"

#include <cstdint>
#include <vector>

namespace GTav
{

struct DressScreen
{
    explicit DressScreen(IGSystem* host)
        : Background(host)
    {
    }

    std::int32_t Running = 1;
    std::int32_t Reserved = 0;
    std::int32_t Tab = 0; // dress slot 0 to 6
    std::int32_t Page = 0;
    std::int32_t HoverRow = 0;
    CGSurface Background;
    std::vector<Owned<IGSystem::ISprite>> FigureSprites;
};

} // namespace GTav
