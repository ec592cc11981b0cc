// The dress-up screen's object, shared with the dress buy screen: the
// current slot tab and page survive between visits (and between the two
// screens); everything else is made on entry and freed on leaving.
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

struct DressScreen
{
    static constexpr int kSlotCount = 7;
    // Button codes: 0 to 6 slot tabs, 7 and 8 pages, 9 exit, 10 the list,
    // 11 buy, 12 clear (the last two on the dress buy screen only).
    static constexpr int kFirstPage = 7;
    static constexpr int kExit = 9;
    static constexpr int kList = 10;
    static constexpr int kBuy = 11;
    static constexpr int kClear = 12;
    static constexpr int kButtonCount = 13;
    static constexpr int kRows = 10;
    static constexpr int kRowHeight = 40;
    static constexpr GRect kListRect { 400, 40, 720, 440 };
    static constexpr int kPanelWidth = 320;
    static constexpr int kPanelHeight = 800;
    // Figure layers: one per slot, then slot 0's companion picture.
    static constexpr int kFigureCount = 8;
    static constexpr int kCompanion = 7;
    static constexpr int kCompanionOffset = 160;

    explicit DressScreen(IGSystem* host)
        : Background(host)
    {
    }

    // Frees the buttons, lists, goods set, figure sprites, pictures and the
    // text object.
    void Unload();

    std::int32_t Running = 1;
    std::int32_t Reserved = 0;
    std::int32_t Tab = 0; // dress slot 0 to 6
    std::int32_t Page = 0;
    std::int32_t HoverRow = 0;
    CGSurface Background;
    Owned<IGSystem::IText> Text; // the hovered dress's description
    Owned<IGTavScript::IGoodsSet> Goods; // the dress buy screen's catalogue view
    std::array<std::vector<int>, kSlotCount> Lists; // per slot, goods-set indexes
    IGTavScript* Script = nullptr; // set by the menus before entry
    std::array<std::unique_ptr<CatalogueButton>, kButtonCount> Buttons;
    std::unique_ptr<CGSurface> ListPanel;
    std::unique_ptr<CGSurface> HoverFrame;
    std::unique_ptr<CGSurface> HoverChosen;
    std::unique_ptr<CGSurface> ChosenMark;
    std::vector<Owned<IGSystem::ISprite>> FigureSprites;

    // The dress buy screen's own state.
    std::array<std::int32_t, kSlotCount> SavedDress {};
    std::int32_t Changed = 0;
    std::int32_t Total = 0;
    std::unique_ptr<CGSurface> MoneyText;
    std::unique_ptr<CGSurface> TotalText;
    // The amounts' captions, written while the screen's picture (which
    // carries them) is missing.
    std::unique_ptr<CGSurface> MoneyCaption;
    std::unique_ptr<CGSurface> TotalCaption;

    // The previous frame's hovered element and sub-element.
    int LastHover = kNoHover;
    int LastSub = kNoHover;
    int ShownId = -1;
    std::u16string ShownText;
    bool ShownFound = false;
};

} // namespace GTav
