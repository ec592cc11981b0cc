// The dress-up screen: which owned dress the princess wears in each of the
// seven dress slots, and the parts of its object that the dress buy screen
// shares (buttons, figure, list renderer).
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavScript.h"
#include "platform/Format.h"
#include "shop/CGTavFun.h"

#include <algorithm>

namespace GTav
{

namespace
{

// Same value as DressShop.cpp's constant. FillDressLists subtracts it from id / kDressIdsPerSlot
// to get the slot.
constexpr int kDressGroup = 70;
// At most this many goods-set entries are scanned.
constexpr int kMaxGoodsCount = 200;
// Left margin of the names in the panel. A name may take the panel width minus this, 320 - 64 =
// 256 pixels.
constexpr int kListNameX = 64;

// Slots 1 (one-piece) and 2, 3 (two-piece top and bottom) exclude each
// other: wearing one puts the others back to their empty dress.
constexpr int kOnePieceSlot = 1;
constexpr int kTopSlot = 2;
constexpr int kBottomSlot = 3;

// A dress's figure picture by id. The companion layer uses slot 0's id plus kCompanionOffset.
std::u16string FigurePath(int id)
{
    return tav::Format(u"tav\\spr\\fun\\dre\\dre%04d.spr", id);
}

// The first id of a slot's block of kDressIdsPerSlot ids. It is also the dress the exclusive slots
// are reset to.
int FirstIdOf(int slot)
{
    return kFirstDressId + kDressIdsPerSlot * slot;
}

} // namespace

// Tests the tabs, then the two page buttons, then exit, and a later hit replaces an earlier one.
// PointsAtChoice is told whether the button is the current tab or page. Gives kNoHover when
// nothing is hit.
int CGTavFun::DressButtonAt(int x, int y)
{
    const DressScreen& screen = *_dressUp;
    int element = kNoHover;
    for (int i = 0; i < DressScreen::kSlotCount; ++i)
    {
        if (PointsAtChoice(*screen.Buttons[i], i == screen.Tab, x, y))
            element = i;
    }
    for (int code = DressScreen::kFirstPage; code < DressScreen::kFirstPage + 2; ++code)
    {
        // Page 1 is the selected choice when code is 7 + 1 = 8.
        if (PointsAtChoice(*screen.Buttons[code], screen.Page + DressScreen::kFirstPage == code, x, y))
            element = code;
    }
    if (Contains(screen.Buttons[DressScreen::kExit]->Bounds, x, y))
        element = DressScreen::kExit;
    return element;
}

void CGTavFun::DrawDressButtons(int hovered)
{
    DressScreen& screen = *_dressUp;
    for (int i = 0; i < DressScreen::kSlotCount; ++i)
        DrawChoiceButton(*screen.Buttons[i], i == screen.Tab, hovered == i);
    for (int code = DressScreen::kFirstPage; code < DressScreen::kFirstPage + 2; ++code)
        DrawChoiceButton(*screen.Buttons[code], screen.Page + DressScreen::kFirstPage == code, hovered == code);
    DrawExit(*screen.Buttons[DressScreen::kExit], hovered == DressScreen::kExit);
}

// The panel holds 20 rows, and the page picks a 400-pixel band of it. Page 1 copies y 400 to 800
// to (400, 40). Figure layers are drawn from the last, the companion, down to slot 0.
void CGTavFun::DrawDressListAndFigure()
{
    DressScreen& screen = *_dressUp;
    if (screen.ListPanel)
    {
        const int height = DressScreen::kRows * DressScreen::kRowHeight;
        screen.ListPanel->DrawPart(
            400, 40, GRect { 0, height * screen.Page, DressScreen::kPanelWidth, height * screen.Page + height });
    }
    for (int layer = static_cast<int>(screen.FigureSprites.size()) - 1; layer >= 0; --layer)
        DrawSprite(screen.FigureSprites[layer].Get());
}

// Tab, Page, SavedDress, Script and the background are left alone, so they survive to the next
// visit of either screen. ShownId goes back to -1 so descriptions are read again.
void DressScreen::Unload()
{
    for (auto& button : Buttons)
        button.reset();
    for (auto& list : Lists)
        list.clear();
    Goods.Reset();
    FigureSprites.clear();
    ListPanel.reset();
    HoverFrame.reset();
    HoverChosen.reset();
    ChosenMark.reset();
    MoneyText.reset();
    TotalText.reset();
    MoneyCaption.reset();
    TotalCaption.reset();
    Text.Reset();
    ShownId = -1;
    ShownText.clear();
    ShownFound = false;
}

void CGTavFun::LoadDressButtons(bool shop)
{
    IGSystem* host = GetHost();
    DressScreen& screen = *_dressUp;
    const auto stateButton = [host](const std::u16string& stem)
    { return LoadStateButton(host, stem + u"n.spr", stem + u"c.spr", stem + u"f.spr"); };
    for (int i = 0; i < DressScreen::kSlotCount; ++i)
        screen.Buttons[i] = stateButton(tav::Format(u"tav\\spr\\fun\\dre\\dre_tab%02d", i));
    for (int j = 0; j < 2; ++j)
        screen.Buttons[DressScreen::kFirstPage + j] = stateButton(tav::Format(u"tav\\spr\\fun\\dre\\dre_page%02d", j));
    screen.Buttons[DressScreen::kExit] = LoadExitButton(host);
    screen.Buttons[DressScreen::kList] = AreaButton(DressScreen::kListRect);
    // Buy and clear are loaded only for the shop. On the dress-up screen those entries stay empty
    // after Unload, and its code never reads them.
    if (shop)
    {
        for (int i = 0; i < 2; ++i)
            screen.Buttons[DressScreen::kBuy + i] = LoadBuyButton(host, i);
    }
    LoadCatalogueLines(host, screen.HoverFrame, screen.HoverChosen, screen.ChosenMark);
}

// One layer per slot, indexed by slot, from the current outfit, then the companion layer appended
// last.
void CGTavFun::LoadFigureSprites()
{
    IGSystem* host = GetHost();
    DressScreen& screen = *_dressUp;
    screen.FigureSprites.clear();
    for (int s = 0; s < kDressSlots; ++s)
        screen.FigureSprites.push_back(LoadSprite(host, FigurePath(_dress[s])));
    screen.FigureSprites.push_back(LoadSprite(host, FigurePath(_dress[0] + DressScreen::kCompanionOffset)));
}

void CGTavFun::ReplaceFigure(int layer, int id)
{
    DressScreen& screen = *_dressUp;
    // A layer outside the vector, as before LoadFigureSprites has run, is ignored.
    if (layer >= 0 && layer < static_cast<int>(screen.FigureSprites.size()))
        screen.FigureSprites[layer] = LoadSprite(GetHost(), FigurePath(id));
}

// Puts id on the slot and keeps the figure in step. Slot 0 also swaps the companion picture. A
// one-piece puts top and bottom back to their slots' first ids, and a top or bottom does the same
// for the one-piece. A slot rejected by IsSlot changes nothing.
void CGTavFun::WearDress(int slot, int id)
{
    if (!IsSlot(slot))
        return;
    _dress[slot] = id;
    ReplaceFigure(slot, id);
    switch (slot)
    {
    case 0:
        ReplaceFigure(DressScreen::kCompanion, id + DressScreen::kCompanionOffset);
        break;
    case kOnePieceSlot:
        _dress[kTopSlot] = FirstIdOf(kTopSlot);
        _dress[kBottomSlot] = FirstIdOf(kBottomSlot);
        ReplaceFigure(kTopSlot, _dress[kTopSlot]);
        ReplaceFigure(kBottomSlot, _dress[kBottomSlot]);
        break;
    case kTopSlot:
    case kBottomSlot:
        _dress[kOnePieceSlot] = FirstIdOf(kOnePieceSlot);
        ReplaceFigure(kOnePieceSlot, _dress[kOnePieceSlot]);
        break;
    default:
        break;
    }
}

// Each slot's list holds goods-set indexes, not ids, in the goods set's order. Empty items and ids
// below kFirstDressId are skipped. An id from (70 + s) x kDressIdsPerSlot up to one block further
// lands in slot s, and ids outside slots 0 to 6 are dropped.
void CGTavFun::FillDressLists()
{
    DressScreen& screen = *_dressUp;
    for (auto& list : screen.Lists)
        list.clear();
    const int count = screen.Goods ? std::clamp(screen.Goods->GetCount(), 0, kMaxGoodsCount) : 0;
    for (int k = 0; k < count; ++k)
    {
        IGTavScript::IGoodsSet::IItem* item = screen.Goods->Item(static_cast<unsigned>(k));
        if (!item || item->IsEmpty())
            continue;
        const int id = item->GetId();
        if (id < kFirstDressId)
            continue;
        const int slot = id / kDressIdsPerSlot - kDressGroup;
        if (slot >= 0 && slot < DressScreen::kSlotCount)
            screen.Lists[slot].push_back(k);
    }
}

// Maps a slot's list position to its goods item. A missing set, a slot out of range or a position
// outside the list gives nullptr.
IGTavScript::IGoodsSet::IItem* CGTavFun::DressItem(int slot, int position)
{
    DressScreen& screen = *_dressUp;
    if (!screen.Goods || slot < 0 || slot >= DressScreen::kSlotCount || position < 0
        || position >= static_cast<int>(screen.Lists[slot].size()))
        return nullptr;
    return screen.Goods->Item(static_cast<unsigned>(screen.Lists[slot][position]));
}

void CGTavFun::RenderDressList(int mode)
{
    IGSystem* host = GetHost();
    DressScreen& screen = *_dressUp;
    if (!screen.ListPanel)
        return;
    // Cleared first so rows from another tab do not remain.
    ClearSurface(*screen.ListPanel);
    // 800 / 40 = 20 rows, both pages.
    const int rows = DressScreen::kPanelHeight / DressScreen::kRowHeight;
    const auto put = [&](int row, const std::u16string& text, std::uint32_t colour)
    {
        std::unique_ptr<CGSurface> line
            = FittingTextSurface(host, text, 24, 2, colour, kBlack, DressScreen::kPanelWidth - kListNameX);
        // Text sits 4 pixels into its row, so row 3 starts at 124.
        const int top = 4 + DressScreen::kRowHeight * row;
        screen.ListPanel->Blit(*line, kListNameX, top, GRect {});
    };
    // Mode 0, the dress-up screen, lists by id: row i is FirstIdOf(Tab) + i. There are as many
    // rows as the script counts for group 70 + Tab, clamped to one slot's block. With no Script
    // the count is zero and the panel stays blank.
    if (mode == 0)
    {
        // The rows up to the last named dress of the slot.
        const int count = screen.Script
            ? std::clamp(screen.Script->CountInfoEntries(kDressGroup + screen.Tab), 0, kDressIdsPerSlot)
            : 0;
        for (int i = 0; i < count; ++i)
        {
            const ItemRecord& record = _items[FirstIdOf(screen.Tab) + i];
            put(i, record.Flag != 0 ? record.Name : std::u16string(kUnknownName), kWhite);
        }
        return;
    }
    // Other modes follow the slot's list order. Owned dresses use kOwnedColour, offered ones show
    // their name, and the rest show the unknown name.
    const int count = std::min(static_cast<int>(screen.Lists[screen.Tab].size()), rows);
    for (int j = 0; j < count; ++j)
    {
        IGTavScript::IGoodsSet::IItem* item = DressItem(screen.Tab, j);
        const int id = item ? item->GetId() : -1;
        if (!IsId(id))
            continue;
        const ItemRecord& record = _items[id];
        if (record.Flag != 0)
            put(j, record.Name, kOwnedColour);
        else
            put(j, IsOffered(item) ? record.Name : std::u16string(kUnknownName), kWhite);
    }
}

int CGTavFun::DressUp()
{
    IGSystem* host = GetHost();
    DressScreen& screen = *_dressUp;
    // Unload runs before the panel is made, so the new panel is not freed by it.
    screen.Unload();
    screen.Reserved = 0;
    screen.ListPanel = std::make_unique<CGSurface>(host);
    screen.ListPanel->Create(DressScreen::kPanelWidth, DressScreen::kPanelHeight, 1);
    screen.Background.Load(u"tav\\spr\\fun\\dre\\dre.dds");
    LoadDressButtons(false);
    LoadFigureSprites();
    screen.Text.Reset(host ? host->CreateText() : nullptr);
    if (screen.Text)
        screen.Text->LoadStyle(kDescriptionStyle);
    screen.Tab = std::clamp(screen.Tab, 0, DressScreen::kSlotCount - 1);
    // Tab and Page survive between visits, so both are clamped. The panel holds both pages.
    screen.Page = std::clamp(screen.Page, 0, 1);
    RenderDressList(0);

    OpenWithFade([this] { DressFrame(1); });
    screen.Running = 1;
    while (screen.Running != 0 && !IsEnded())
        DressFrame(0);
    // Unlike the shop, the background stays loaded after leaving.
    screen.Unload();
    return 1;
}

ScreenTarget CGTavFun::DressUpTargetAt(int x, int y)
{
    // The list area wins over every button, and any of its ten rows counts, since rows here stand
    // for ids rather than list entries.
    if (Contains(DressScreen::kListRect, x, y))
        return { DressScreen::kList, (y - DressScreen::kListRect.top) / DressScreen::kRowHeight };
    return { DressButtonAt(x, y), kNoHover };
}

void CGTavFun::DressFrame(int opening)
{
    IGSystem* host = GetHost();
    DressScreen& screen = *_dressUp;
    const ScreenInput pointer = ReadInput(host);
    const ScreenTarget pointed = DressUpTargetAt(pointer.x, pointer.y);
    const int hovered = pointed.element;
    // The id on the visible page's first row. Page 1, row 3 is FirstIdOf(Tab) + 13.
    const int first = FirstIdOf(screen.Tab) + DressScreen::kRows * screen.Page;
    // The list's element is the dress id of the row.
    const auto dressOf = [first](const ScreenTarget& target)
    { return target.element == DressScreen::kList ? first + target.row : kNoHover; };
    const int sub = dressOf(pointed);

    DrawBackground(host, screen.Background);
    DrawDressButtons(hovered);

    const int worn = _dress[screen.Tab];
    // The worn dress is marked only if its id falls on the visible page.
    if (worn >= first && worn < first + DressScreen::kRows && screen.ChosenMark)
        screen.ChosenMark->Draw(400, 40 + DressScreen::kRowHeight * (worn - first));
    if (hovered == DressScreen::kList)
    {
        screen.HoverRow = pointed.row;
        const auto& line = sub == worn ? screen.HoverChosen : screen.HoverFrame;
        if (line)
            line->Draw(400, 40 + DressScreen::kRowHeight * screen.HoverRow);
    }
    DrawDressListAndFigure();

    if (screen.Text)
    {
        screen.Text->Clear();
        // Only owned dresses show a description, read once per id as in the shop.
        if (hovered == DressScreen::kList && IsId(sub) && _items[sub].Flag != 0)
        {
            if (sub != screen.ShownId)
            {
                screen.ShownId = sub;
                screen.ShownText = ReadDescription(host, tav::Format(u"tav\\txt\\goo\\goo%04d.txt", sub));
            }
            if (!screen.ShownText.empty())
                screen.Text->Append(screen.ShownText.c_str());
        }
        screen.Text->Draw();
    }

    if (opening)
    {
        screen.LastHover = kNoHover;
        screen.LastSub = kNoHover;
        return;
    }
    PresentFrame();
    if ((hovered != screen.LastHover && hovered != kNoHover)
        || (hovered == DressScreen::kList && sub != screen.LastSub && sub != kNoHover))
        PlaySound(kSoundCursor);
    screen.LastHover = hovered;
    screen.LastSub = sub;

    const ScreenTarget clicked = ClickedTarget(
        host, [this](int atX, int atY) { return DressUpTargetAt(atX, atY); }, DressScreen::kExit);
    const int target = clicked.element;
    if (target == kNoHover)
        return;

    if (target >= 0 && target < DressScreen::kSlotCount)
    {
        PlaySound(kSoundDecide);
        screen.Tab = target;
        // A tab change re-renders the panel. The page is kept as it is.
        RenderDressList(0);
    }
    else if (target == DressScreen::kFirstPage || target == DressScreen::kFirstPage + 1)
    {
        PlaySound(kSoundDecide);
        // No re-render is needed, because the panel already holds both pages.
        screen.Page = target - DressScreen::kFirstPage;
    }
    else if (target == DressScreen::kExit)
    {
        PlaySound(kSoundCancel);
        screen.Running = 0;
    }
    else if (target == DressScreen::kList && IsId(dressOf(clicked)) && _items[dressOf(clicked)].Flag != 0)
    {
        PlaySound(kSoundDecide);
        WearDress(screen.Tab, dressOf(clicked));
    }
}

} // namespace GTav
