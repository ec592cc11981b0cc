// The furniture room's screen object: the room's base picture and the
// state of its frame loop, kept between visits.
#pragma once

#include "interfaces/GSystem.h"
#include "shop/Owned.h"

#include <cstdint>

namespace GTav
{

struct RoomScreen
{
    std::int32_t Backdrop = 1600; // furniture id 1600 to 1619 of the room picture
    std::int32_t Running = 1;
    std::int32_t Carried = -1; // piece being carried, -1 none
    std::int32_t PressX = 0;
    std::int32_t PressY = 0;
    std::int32_t FromList = 0;
    std::int32_t MenuPiece = -1; // piece whose context menu is open, -1 closed
    std::int32_t MenuX = 0;
    std::int32_t MenuY = 0;
    std::int32_t Tab = 0;
    std::int32_t Scroll = 0;
    std::int32_t HoverRow = 0;
    Owned<IGSystem::ISprite> BackdropSprite;
};

} // namespace GTav
