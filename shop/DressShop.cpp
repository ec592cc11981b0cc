// The dress buy screen: dresses tried on the princess's figure slot by
// slot, the price of what is tried on and not owned, and the whole outfit
// bought at once; leaving without buying takes the outfit off again.
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavScript.h"
#include "platform/Format.h"
#include "shop/CGTavFun.h"

#include <algorithm>
#include <climits>

namespace GTav
{

namespace
{

// The group the shop's goods set is built from. DressUp.cpp has its own constant with the same
// value, which FillDressLists uses to turn ids into slots, so changing one without the other would
// sort these goods into other slots.
constexpr int kDressGroup = 70;

// Where the money and the total stand, and the gap between a caption and
// its amount.
constexpr int kMoneyX = 74;
constexpr int kTotalX = 265;
constexpr int kAmountY = 16;
constexpr int kCaptionGap = 4;

// A caption ends just left of its amount.
void DrawCaptionBefore(const std::unique_ptr<CGSurface>& caption, int x, int y)
{
    // The captions exist only when the background picture failed to load, so usually nothing is
    // drawn. Example: a 60-pixel caption before the money at x 74 starts at 74 - 4 - 60 = 10.
    if (caption)
        DrawAt(caption, x - kCaptionGap - caption->GetWidth(), y);
}

} // namespace

// Prices only the slots whose current dress differs from the saved outfit and is not already
// owned. For each such slot the slot's list is scanned for the goods item with that id. The first
// one with a positive value adds PriceOf(value, factor). A dress missing from the list or priced
// at zero adds nothing.
void CGTavFun::DressShopTotal()
{
    DressScreen& screen = *_dressUp;
    const float factor = MoneyFactor();
    long long total = 0;
    for (int s = 0; s < kDressSlots; ++s)
    {
        const int id = _dress[s];
        // IsId guards the _items lookup. An unchanged slot or an owned dress costs nothing.
        if (id == screen.SavedDress[s] || (IsId(id) && _items[id].Flag != 0))
            continue;
        for (std::size_t k = 0; k < screen.Lists[s].size(); ++k)
        {
            IGTavScript::IGoodsSet::IItem* item = DressItem(s, static_cast<int>(k));
            if (item && item->GetId() == id && item->GetValue() > 0)
            {
                total += PriceOf(item->GetValue(), factor);
                break;
            }
        }
    }
    // Summed in long long and capped at INT_MAX before narrowing to the 32-bit Total.
    screen.Total = static_cast<std::int32_t>(std::min<long long>(total, INT_MAX));
}

int CGTavFun::DressShop(IGTavScript* script)
{
    IGSystem* host = GetHost();
    DressScreen& screen = *_dressUp;
    // Anything left from an earlier visit is freed first. ListPanel must be made after this call,
    // since Unload resets it.
    screen.Unload();
    screen.ListPanel = std::make_unique<CGSurface>(host);
    screen.ListPanel->Create(DressScreen::kPanelWidth, DressScreen::kPanelHeight, 1);
    screen.Script = script;
    // The outfit worn on entry. Clear and taking a dress off restore from it, and the total skips
    // slots that still match it. Leaving copies it back over _dress.
    screen.SavedDress = _dress;
    screen.Changed = 0;
    screen.Background.Load(u"tav\\spr\\fun\\buy\\buydre.dds");
    LoadDressButtons(true);
    LoadFigureSprites();
    screen.Text.Reset(host ? host->CreateText() : nullptr);
    if (screen.Text)
        screen.Text->LoadStyle(kDescriptionStyle);
    screen.MoneyText = MoneyLabel(host, GetMoney());
    screen.Total = 0;
    screen.TotalText = MoneyLabel(host, 0);
    // The captions become drawn text only when the background, which otherwise carries them, is
    // missing.
    if (!screen.Background.GetSurface())
    {
        screen.MoneyCaption = CaptionLabel(host, kMoneyCaption);
        screen.TotalCaption = CaptionLabel(host, kTotalCaption);
    }
    screen.Goods.Reset(script ? script->BuildGoodsSet(kDressGroup, 1) : nullptr);
    FillDressLists();
    // The tab survives from the last visit to either screen, so it is clamped into range. The page
    // is reset to 0 just after rendering.
    screen.Tab = std::clamp(screen.Tab, 0, DressScreen::kSlotCount - 1);

    // Mode 1 writes every entry of the slot's list, up to 20 rows, into the panel. The page only
    // chooses which ten are shown, so a page change needs no re-render.
    RenderDressList(1);
    screen.Page = 0;
    // The opening frame draws without presenting or reading clicks.
    OpenWithFade([this] { DressShopFrame(1); });

    screen.Running = 1;
    while (screen.Running == 1 && !IsEnded())
    {
        const int answer = DressShopFrame(0);
        // DressShopFrame answers 0 when there is nothing to redraw, 1 after a tab change and 2
        // after a purchase. A purchase rebuilds the goods set and lists from the script. Any
        // nonzero answer redraws the panel, so newly owned names take kOwnedColour.
        if (answer == 2)
        {
            screen.Goods.Reset(script ? script->BuildGoodsSet(kDressGroup, 1) : nullptr);
            FillDressLists();
        }
        if (answer != 0)
            RenderDressList(1);
    }
    screen.Unload();
    // Unload leaves the background, so it is released here.
    screen.Background.Release();
    // What was tried on and not bought is taken off again.
    _dress = screen.SavedDress;
    return 1;
}

// Clear needs any change from the saved outfit. Buy also needs a nonzero total that the money
// covers. Example: trying on only owned dresses gives Changed 1 and Total 0, so clear is enabled
// and buy is not. A total of 300 with 250 money also disables buy.
bool CGTavFun::DressShopEnabled(int code)
{
    const DressScreen& screen = *_dressUp;
    if (code == DressScreen::kBuy)
        return screen.Changed == 1 && screen.Total != 0 && GetMoney() >= screen.Total;
    return screen.Changed == 1;
}

// Later tests override earlier ones: the tab, page and exit buttons first, then the list, then buy
// and clear, whose hit test is also told whether they are enabled. A list row counts only when it
// holds an entry. On page 1 with 14 entries, rows 0 to 3 hit, while row 4 falls back to the button
// result.
ScreenTarget CGTavFun::DressShopTargetAt(int x, int y)
{
    const DressScreen& screen = *_dressUp;
    ScreenTarget target { DressButtonAt(x, y), kNoHover };
    const int count = static_cast<int>(screen.Lists[screen.Tab].size());
    if (Contains(DressScreen::kListRect, x, y))
    {
        // Example: y 125 gives (125 - 40) / 40 = row 2.
        const int row = (y - DressScreen::kListRect.top) / DressScreen::kRowHeight;
        if (DressScreen::kRows * screen.Page + row < count)
            target = { DressScreen::kList, row };
    }
    for (int code : { DressScreen::kBuy, DressScreen::kClear })
    {
        if (PointsAtMasked(*screen.Buttons[code], DressShopEnabled(code), x, y))
            target = { code, kNoHover };
    }
    return target;
}

// Draws one frame and, unless opening, presents it and handles one click. Returns 1 when the tab
// changed and 2 after a purchase, so DressShop can re-render. Every other path returns 0.
int CGTavFun::DressShopFrame(int opening)
{
    IGSystem* host = GetHost();
    DressScreen& screen = *_dressUp;
    const ScreenInput pointer = ReadInput(host);
    const int x = pointer.x;
    const int y = pointer.y;
    const int count = static_cast<int>(screen.Lists[screen.Tab].size());
    const ScreenTarget pointed = DressShopTargetAt(x, y);
    const int hovered = pointed.element;
    const int row = pointed.row;

    DrawBackground(host, screen.Background);
    DrawAt(screen.MoneyText, kMoneyX, kAmountY);
    DrawAt(screen.TotalText, kTotalX, kAmountY);
    DrawCaptionBefore(screen.MoneyCaption, kMoneyX, kAmountY);
    DrawCaptionBefore(screen.TotalCaption, kTotalX, kAmountY);
    DrawDressButtons(hovered);

    const int first = DressScreen::kRows * screen.Page;
    const int worn = _dress[screen.Tab];
    // The mark shows the tried-on dress. It is drawn only while the slot differs from the saved
    // outfit, on the visible row whose item has the worn id.
    if (worn != screen.SavedDress[screen.Tab] && screen.ChosenMark)
    {
        for (int position = first; position < std::min(count, first + DressScreen::kRows); ++position)
        {
            IGTavScript::IGoodsSet::IItem* item = DressItem(screen.Tab, position);
            if (item && item->GetId() == worn)
                screen.ChosenMark->Draw(400, 40 + DressScreen::kRowHeight * (position - first));
        }
    }
    // HoverRow follows the pointer over the whole list area, even over empty rows.
    if (Contains(DressScreen::kListRect, x, y))
        screen.HoverRow = (y - DressScreen::kListRect.top) / DressScreen::kRowHeight;
    if (hovered == DressScreen::kList)
    {
        IGTavScript::IGoodsSet::IItem* item = DressItem(screen.Tab, first + row);
        const auto& line = item && item->GetId() == worn ? screen.HoverChosen : screen.HoverFrame;
        DrawAt(line, 400, 40 + DressScreen::kRowHeight * row);
    }

    // Read before the click is handled. The buy case subtracts the total from this value.
    const int money = GetMoney();
    for (int code : { DressScreen::kBuy, DressScreen::kClear })
        DrawMaskedButton(*screen.Buttons[code], DressShopEnabled(code), hovered == code);
    DrawDressListAndFigure();

    // The hovered dress's description, with its price while it has one. The
    // price shows even when the description file is missing.
    if (screen.Text)
    {
        screen.Text->Clear();
        IGTavScript::IGoodsSet::IItem* item
            = hovered == DressScreen::kList ? DressItem(screen.Tab, first + row) : nullptr;
        const int id = item ? item->GetId() : -1;
        // Descriptions show only for owned or offered dresses. ShownId caches the text so the file
        // is read once per newly hovered id. Unload resets it to -1, so each visit reads afresh.
        if (IsId(id) && (_items[id].Flag != 0 || IsOffered(item)))
        {
            if (id != screen.ShownId)
            {
                screen.ShownId = id;
                screen.ShownText = ReadDescription(host, tav::Format(u"tav\\txt\\goo\\goo%04d.txt", id));
            }
            std::u16string text = screen.ShownText;
            if (item->GetValue() > 0)
                text += tav::Format(u" %dG", PriceOf(item->GetValue(), MoneyFactor()));
            if (!text.empty())
                screen.Text->Append(text.c_str());
        }
        screen.Text->Draw();
    }

    if (opening)
    {
        screen.LastHover = kNoHover;
        screen.LastSub = kNoHover;
        return 0;
    }
    PresentFrame();
    // The cursor sound plays on moving onto a new element, or onto another row within the list.
    if ((hovered != screen.LastHover && hovered != kNoHover)
        || (hovered == DressScreen::kList && row != screen.LastSub))
        PlaySound(kSoundCursor);
    screen.LastHover = hovered;
    screen.LastSub = row;

    const ScreenTarget clicked = ClickedTarget(
        host, [this](int atX, int atY) { return DressShopTargetAt(atX, atY); }, DressScreen::kExit);
    const int target = clicked.element;
    if (target == kNoHover)
        return 0;

    // Reloads every slot layer and the companion layer, whose picture is slot 0's id plus
    // kCompanionOffset.
    const auto reloadOutfit = [this, &screen]
    {
        for (int s = 0; s < kDressSlots; ++s)
            ReplaceFigure(s, _dress[s]);
        ReplaceFigure(DressScreen::kCompanion, _dress[0] + DressScreen::kCompanionOffset);
    };
    if (target == DressScreen::kList)
    {
        IGTavScript::IGoodsSet::IItem* item = DressItem(screen.Tab, first + clicked.row);
        const int id = item ? item->GetId() : -1;
        // A dress that is neither owned nor offered ignores the click and makes no sound.
        if (!IsId(id) || !(_items[id].Flag != 0 || IsOffered(item)))
            return 0;
        PlaySound(kSoundDecide);
        if (id == _dress[screen.Tab])
        {
            // Taking it off puts back this slot only.
            _dress[screen.Tab] = screen.SavedDress[screen.Tab];
            ReplaceFigure(screen.Tab, _dress[screen.Tab]);
            if (screen.Tab == 0)
                ReplaceFigure(DressScreen::kCompanion, _dress[0] + DressScreen::kCompanionOffset);
            // Recomputed over the whole outfit, since other slots may still differ from the saved
            // one.
            screen.Changed = _dress != screen.SavedDress ? 1 : 0;
        }
        else
        {
            // WearDress may also put the one-piece, or the top and bottom, back to their empty
            // dress. The total below covers every slot.
            WearDress(screen.Tab, id);
            screen.Changed = 1;
        }
        // The total and its label are rebuilt after every try-on or take-off.
        DressShopTotal();
        screen.TotalText = MoneyLabel(host, screen.Total);
        return 0;
    }
    if (target >= 0 && target < DressScreen::kSlotCount)
    {
        PlaySound(kSoundDecide);
        screen.Tab = target;
        const int slotCount = static_cast<int>(screen.Lists[target].size());
        // Keeps the page within the new slot's pages. With 14 entries the last page is (14 - 1) /
        // 10 = 1. An empty list gives -1 / 10 = 0 by truncation. Returning 1 makes DressShop
        // re-render the panel.
        screen.Page = std::max(0, std::min(screen.Page, (slotCount - 1) / DressScreen::kRows));
        return 1;
    }
    switch (target)
    {
    case DressScreen::kFirstPage:
    case DressScreen::kFirstPage + 1:
        PlaySound(kSoundDecide);
        screen.Page = target - DressScreen::kFirstPage;
        return 0;
    case DressScreen::kExit:
        PlaySound(kSoundCancel);
        screen.Running = 0;
        return 0;
    // Money and its label drop by the total. The saved outfit becomes the current one, so leaving
    // keeps it, and each slot's dress is flagged owned, including dresses already owned. Returning
    // 2 rebuilds the goods set.
    case DressScreen::kBuy:
        PlaySound(kSoundDecide);
        SetMoney(money - screen.Total);
        screen.MoneyText = MoneyLabel(host, GetMoney());
        screen.Total = 0;
        screen.TotalText = MoneyLabel(host, 0);
        for (int s = 0; s < kDressSlots; ++s)
        {
            screen.SavedDress[s] = _dress[s];
            SetItemFlag(_dress[s], 1);
        }
        screen.Changed = 0;
        return 2;
    case DressScreen::kClear:
        PlaySound(kSoundCancel);
        // Restores the saved outfit in every slot and reloads all figure layers.
        _dress = screen.SavedDress;
        reloadOutfit();
        screen.Total = 0;
        screen.TotalText = MoneyLabel(host, 0);
        screen.Changed = 0;
        return 0;
    default:
        return 0;
    }
}

} // namespace GTav
