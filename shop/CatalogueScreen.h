// The buy catalogue's screen object: kept by the shop object between
// visits (its base picture stays loaded); everything else is made when the
// screen opens and freed when it is left.
#pragma once

#include "interfaces/GSystem.h"
#include "interfaces/IGTavScript.h"
#include "shop/CGSurface.h"
#include "shop/Owned.h"
#include "shop/ScreenKit.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GTav
{

struct CatalogueScreen
{
    // Furniture comes in eight tabs of 20 ids; every other group in one.
    static constexpr int kTabCount = 8;
    // Target codes of the buttons: 0 to 7 tabs, 8 to 12 pages (13 to 17
    // hold no button), 18 exit, 19 the list, 20 buy, 21 clear.
    static constexpr int kFirstPage = 8;
    static constexpr int kPageCount = 5;
    static constexpr int kExit = 18;
    static constexpr int kList = 19;
    static constexpr int kBuy = 20;
    static constexpr int kClear = 21;
    static constexpr int kButtonCount = 22;
    // The list: ten rows of 40 pixels from (400, 40); the rendered names sit
    // in a picture of room for 50 entries.
    static constexpr int kRows = 10;
    static constexpr int kRowHeight = 40;
    static constexpr GRect kListRect { 400, 40, 720, 440 };
    static constexpr int kListWidth = 320;
    static constexpr int kListHeight = 2000;

    explicit CatalogueScreen(IGSystem* host)
        : Background(host)
    {
    }

    // Frees what the screen made on opening; the base picture stays.
    void Unload();

    std::int32_t Running = 1;
    std::int32_t Group = 0;
    std::int32_t Tab = 0;
    std::int32_t Page = 0;
    std::int32_t HoverRow = 0;
    Owned<IGTavScript::IGoodsSet> Goods; // the catalogue view of the group
    std::array<std::vector<int>, kTabCount> Lists; // per tab, goods-set indexes offered
    std::array<std::unique_ptr<CatalogueButton>, kButtonCount> Buttons;
    Owned<IGSystem::IText> Text; // the hovered entry's description
    CGSurface Background;
    std::unique_ptr<CGSurface> ListSurface;
    std::unique_ptr<CGSurface> HoverFrame;
    std::unique_ptr<CGSurface> HoverChosen;
    std::unique_ptr<CGSurface> ChosenMark;
    std::unique_ptr<CGSurface> MoneyTag;
    std::unique_ptr<CGSurface> MoneyText;
    std::unique_ptr<CGSurface> TotalTag;
    std::unique_ptr<CGSurface> TotalText;
    Owned<IGSystem::ISprite> ItemPicture;
    std::array<std::vector<std::uint8_t>, kTabCount> Chosen; // per list entry: chosen for buying
    std::int32_t Total = 0; // the summed price of the chosen entries

    // The previous frame's hovered target and list row, for the cursor sound.
    int LastHover = kNoHover;
    int LastRow = kNoHover;
    // The hovered entry's description and picture, read once per entry.
    int ShownId = -1;
    std::u16string ShownText;
};

} // namespace GTav
