// The furniture room's screen object: the room's base picture and the
// state of its frame loop, kept between visits; the buttons and pictures
// are made on entry and freed on leaving.
#pragma once

#include "interfaces/GSystem.h"
#include "shop/CGSurface.h"
#include "shop/Owned.h"
#include "shop/ScreenKit.h"

#include <array>
#include <cstdint>
#include <memory>

namespace GTav
{

// A button of the room: its hit rectangle and a sprite per state.
struct RoomButton
{
    GRect Bounds {};
    Owned<IGSystem::ISprite> Normal;
    Owned<IGSystem::ISprite> Selected;
    Owned<IGSystem::ISprite> Hover;
};

struct RoomScreen
{
    // Buttons 0 to 7 tabs, 8 puts every piece away, 9 and 10 scroll the
    // list up and down, 11 leaves; hovered element 12 is a list row and 13
    // a row of the context menu.
    static constexpr int kTabCount = 8;
    static constexpr int kPutAll = 8;
    static constexpr int kScrollUp = 9;
    static constexpr int kScrollDown = 10;
    static constexpr int kExit = 11;
    static constexpr int kListRow = 12;
    static constexpr int kMenuRow = 13;
    static constexpr int kButtonCount = 12;
    static constexpr int kRows = 10;
    static constexpr int kRowHeight = 30;
    static constexpr int kMaxScroll = 10;
    static constexpr int kMenuRows = 6;
    static constexpr int kMenuRowHeight = 24;
    // Pointers at or right of this x are over the panel.
    static constexpr int kPanelX = 550;

    // Releases the buttons' sprites and the pictures.
    void Unload();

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
    std::array<RoomButton, kButtonCount> Buttons;
    GRect ListRect { 574, 122, 774, 422 };
    GRect MenuRect { 0, 0, 180, 144 };
    std::unique_ptr<CGSurface> MenuPicture;
    std::unique_ptr<CGSurface> MenuLabels;
    std::unique_ptr<CGSurface> MenuHighlight;
    std::unique_ptr<CGSurface> ListPanel;
    std::unique_ptr<CGSurface> RowHighlight;
    std::unique_ptr<CGSurface> Preview;

    // The previous frame's hovered element and sub-element.
    int LastHover = kNoHover;
    int LastSub = kNoHover;
    // The id whose description Preview holds (-1 none).
    int PreviewId = -1;
};

} // namespace GTav
