// The buy catalogue: the goods the scenario offers and the player does not
// own yet, chosen row by row while the shop money covers the sum, and
// bought all at once.
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "platform/Format.h"
#include "shop/CGTavFun.h"

#include <algorithm>
#include <climits>

namespace GTav
{

namespace
{

// In this group the tab of an entry is its id divided by 20, less 80: id 1600 falls on tab 0 and
// id 1625 on tab 1.
constexpr int kFurnitureGroup = 80;
constexpr int kFirstGoodsGroup = 60; // below: information topics
// The furniture group shows at most this many page buttons; other groups may show up to
// kPageCount.
constexpr int kFurniturePages = 2;
// Only this many goods-set entries are read, however many the set reports.
constexpr int kMaxGoodsCount = 200;
constexpr int kPageX = 760;
constexpr int kListNameX = 80;
constexpr int kListNameWidth = 240;
constexpr GRect kWhole { 0, 0, 0, 0 };

} // namespace

// Drops every picture, button and list, zeroes the total and sets the shown id to -1, so the first
// hover after the next load reads its description again; it runs before and after each visit.
void CatalogueScreen::Unload()
{
    for (auto& button : Buttons)
        button.reset();
    for (auto& list : Lists)
        list.clear();
    for (auto& chosen : Chosen)
        chosen.clear();
    ListSurface.reset();
    HoverFrame.reset();
    HoverChosen.reset();
    ChosenMark.reset();
    MoneyTag.reset();
    MoneyText.reset();
    TotalTag.reset();
    TotalText.reset();
    ItemPicture.Reset();
    Text.Reset();
    Goods.Reset();
    Total = 0;
    ShownId = -1;
    ShownText.clear();
}

// Fills the button slots in a fixed order: one per tab from 0, the page buttons from kFirstPage,
// the exit, the list area over kListRect, and two buttons from kBuy onward; CatalogueTargetAt and
// CatalogueFrame index them by these codes.
void CGTavFun::LoadCatalogueButtons()
{
    IGSystem* host = GetHost();
    CatalogueScreen& screen = *_catalogue;
    for (int i = 0; i < CatalogueScreen::kTabCount; ++i)
    {
        const auto path
            = [i](const char16_t* state) { return tav::Format(u"tav\\spr\\fun\\buy\\bot%02d%s.spr", i, state); };
        screen.Buttons[i] = LoadStateButton(host, path(u"a"), path(u"c"), path(u"b"));
    }
    for (int p = 0; p < CatalogueScreen::kPageCount; ++p)
    {
        const auto path
            = [p](const char16_t* state) { return tav::Format(u"tav\\spr\\cat\\cat_page%02d%s.spr", p, state); };
        std::unique_ptr<CatalogueButton> button = LoadStateButton(host, path(u"n"), path(u"c"), path(u"f"));
        // The page buttons stand in a column at the right of the list; the
        // hit rectangle is the hover frame where the sprite is placed.
        const int x = kPageX;
        // Page p stands one row height below page p - 1, starting at the top of the list.
        const int y = CatalogueScreen::kListRect.top + CatalogueScreen::kRowHeight * p;
        for (IGSystem::ISprite* sprite : { button->Normal.Get(), button->Selected.Get(), button->Hover.Get() })
            if (sprite)
                sprite->SetPosition(x, y);
        // The hit rectangle is the hover sprite's bounds moved by the same offset as the sprites.
        const GRect frame = SpriteBounds(button->Hover.Get());
        button->Bounds = { frame.left + x, frame.top + y, frame.right + x, frame.bottom + y };
        screen.Buttons[CatalogueScreen::kFirstPage + p] = std::move(button);
    }
    screen.Buttons[CatalogueScreen::kExit] = LoadExitButton(host);
    screen.Buttons[CatalogueScreen::kList] = AreaButton(CatalogueScreen::kListRect);
    for (int i = 0; i < 2; ++i)
        screen.Buttons[CatalogueScreen::kBuy + i] = LoadBuyButton(host, i);
}

// An entry of value 0 or below is not offered, nor is an empty or missing one.
bool CGTavFun::IsOffered(IGTavScript::IGoodsSet::IItem* item)
{
    return item && !item->IsEmpty() && item->GetValue() > 0;
}

// Lists hold goods-set indices, not ids; this turns a tab and position into the entry, or null
// when there is no goods set or either index is out of range.
IGTavScript::IGoodsSet::IItem* CGTavFun::CatalogueItem(int tab, int position)
{
    CatalogueScreen& screen = *_catalogue;
    if (!screen.Goods || tab < 0 || tab >= CatalogueScreen::kTabCount || position < 0
        || position >= static_cast<int>(screen.Lists[tab].size()))
        return nullptr;
    return screen.Goods->Item(static_cast<unsigned>(screen.Lists[tab][position]));
}

// Sums the charged price of every chosen entry across all tabs in 64 bits, then caps it at INT_MAX
// before storing it and rebuilding the total label.
void CGTavFun::UpdateCatalogueTotal()
{
    CatalogueScreen& screen = *_catalogue;
    const float factor = MoneyFactor();
    long long total = 0;
    for (int tab = 0; tab < CatalogueScreen::kTabCount; ++tab)
    {
        for (std::size_t k = 0; k < screen.Chosen[tab].size(); ++k)
        {
            if (!screen.Chosen[tab][k])
                continue;
            if (IGTavScript::IGoodsSet::IItem* item = CatalogueItem(tab, static_cast<int>(k)))
                total += PriceOf(item->GetValue(), factor);
        }
    }
    screen.Total = static_cast<std::int32_t>(std::min<long long>(total, INT_MAX));
    screen.TotalText = MoneyLabel(GetHost(), screen.Total);
}

// Rebuilds the whole screen for the group, fills the tab lists, then runs frames until the exit
// sets Running to 0 or the game ends. The list surface must exist before RenderCatalogueList, and
// Lists must be filled before Chosen is sized from them.
void CGTavFun::BuyCatalogue(IGTavScript* script, int group)
{
    IGSystem* host = GetHost();
    CatalogueScreen& screen = *_catalogue;
    screen.Unload();
    screen.Group = group;
    // Without a script there is no goods set: every list stays empty and only the exit does
    // anything.
    screen.Goods.Reset(script ? script->BuildGoodsSet(group, 1) : nullptr);

    screen.ListSurface = std::make_unique<CGSurface>(host);
    screen.ListSurface->Create(CatalogueScreen::kListWidth, CatalogueScreen::kListHeight, 1);
    LoadCatalogueButtons();
    LoadCatalogueLines(host, screen.HoverFrame, screen.HoverChosen, screen.ChosenMark);
    screen.Text.Reset(host ? host->CreateText() : nullptr);
    if (screen.Text)
        screen.Text->LoadStyle(kDescriptionStyle);
    // The tags carry the captions of the amounts; without their pictures
    // the captions are written in their place.
    screen.MoneyTag = LoadPicture(host, u"tav\\spr\\fun\\buy\\buytag.dds");
    // A tag whose picture did not load is replaced by its caption written as text.
    if (!screen.MoneyTag->GetSurface())
        screen.MoneyTag = CaptionLabel(host, kMoneyCaption);
    screen.TotalTag = LoadPicture(host, u"tav\\spr\\fun\\buy\\buytag2.dds");
    if (!screen.TotalTag->GetSurface())
        screen.TotalTag = CaptionLabel(host, kTotalCaption);
    screen.MoneyText = MoneyLabel(host, GetMoney());
    screen.Total = 0;
    screen.TotalText = MoneyLabel(host, 0);

    // The offered entries not owned yet: furniture by its tab of 20 ids,
    // everything else in one list.
    const int count = screen.Goods ? std::clamp(screen.Goods->GetCount(), 0, kMaxGoodsCount) : 0;
    for (int k = 0; k < count; ++k)
    {
        IGTavScript::IGoodsSet::IItem* item = screen.Goods->Item(static_cast<unsigned>(k));
        if (!IsOffered(item) || BoundedName(item->GetName()).empty())
            continue;
        const int id = item->GetId();
        // Entries already owned (a nonzero Flag) and ids outside the item table never enter a
        // list.
        if (!IsId(id) || _items[id].Flag != 0)
            continue;
        // Every other group puts all entries on tab 0; a furniture id whose tab falls outside the
        // tab range is dropped.
        const int tab = group == kFurnitureGroup ? id / 20 - kFurnitureGroup : 0;
        if (tab < 0 || tab >= CatalogueScreen::kTabCount)
            continue;
        screen.Lists[tab].push_back(k);
    }
    for (int tab = 0; tab < CatalogueScreen::kTabCount; ++tab)
        screen.Chosen[tab].assign(screen.Lists[tab].size(), 0);
    // The furniture screen keeps the tab of its last visit while it is in range; every other case
    // starts on tab 0.
    if (group != kFurnitureGroup || screen.Tab < 0 || screen.Tab >= CatalogueScreen::kTabCount)
        screen.Tab = 0;

    RenderCatalogueList();
    screen.Page = 0;
    // The opening pass draws a frame without presenting it or reading clicks, so that the fade
    // opens on the finished screen.
    OpenWithFade([this] { CatalogueFrame(1); });

    screen.Running = 1;
    // A frame answers 1 after a tab change, a purchase or a clear, and the list is then written
    // anew.
    while (screen.Running == 1 && !IsEnded())
    {
        if (CatalogueFrame(0) == 1)
            RenderCatalogueList();
    }
    screen.Unload();
}

// Writes the names of the current tab into the list surface, one row height apart, with every page
// stacked below the last; CatalogueFrame shows only the slice of the current page. An owned entry
// that is still offered is drawn in the owned colour, and an unowned entry that is not offered
// shows the unknown name.
void CGTavFun::RenderCatalogueList()
{
    IGSystem* host = GetHost();
    CatalogueScreen& screen = *_catalogue;
    if (!screen.ListSurface)
        return;
    ClearSurface(*screen.ListSurface);
    const int rows = CatalogueScreen::kListHeight / CatalogueScreen::kRowHeight;
    const int count = std::min(static_cast<int>(screen.Lists[screen.Tab].size()), rows);
    for (int k = 0; k < count; ++k)
    {
        IGTavScript::IGoodsSet::IItem* item = CatalogueItem(screen.Tab, k);
        const int id = item ? item->GetId() : -1;
        if (!IsId(id))
            continue;
        const ItemRecord& record = _items[id];
        const bool offered = IsOffered(item);
        std::u16string text = record.Name;
        std::uint32_t colour = kWhite;
        if (record.Flag != 0)
            colour = offered ? kOwnedColour : kWhite;
        else if (!offered)
            text = kUnknownName;
        std::unique_ptr<CGSurface> line = FittingTextSurface(host, text, 24, 2, colour, kBlack, kListNameWidth);
        const int top = 4 + CatalogueScreen::kRowHeight * k;
        screen.ListSurface->Blit(*line, kListNameX, top, GRect { 0, 0, kListNameWidth, line->GetHeight() });
    }
}

// Later tests override earlier ones: a list row wins over a tab, page or exit button, and the buy
// and clear buttons win over everything. Tab buttons are tested only in the furniture group, and a
// list row counts only when the page holds an entry there.
ScreenTarget CGTavFun::CatalogueTargetAt(int x, int y)
{
    const CatalogueScreen& screen = *_catalogue;
    const int count = static_cast<int>(screen.Lists[screen.Tab].size());
    const bool furniture = screen.Group == kFurnitureGroup;
    ScreenTarget target;
    if (furniture)
    {
        for (int i = 0; i < CatalogueScreen::kTabCount; ++i)
        {
            if (PointsAtChoice(*screen.Buttons[i], i == screen.Tab, x, y))
                target.element = i;
        }
    }
    for (int p = 0; p < CataloguePages(); ++p)
    {
        if (PointsAtChoice(*screen.Buttons[CatalogueScreen::kFirstPage + p], p == screen.Page, x, y))
            target.element = CatalogueScreen::kFirstPage + p;
    }
    if (Contains(screen.Buttons[CatalogueScreen::kExit]->Bounds, x, y))
        target.element = CatalogueScreen::kExit;
    if (Contains(CatalogueScreen::kListRect, x, y))
    {
        const int row = (y - CatalogueScreen::kListRect.top) / CatalogueScreen::kRowHeight;
        // The row is counted from the start of the current page: with page 1, row 2 stands for
        // entry kRows + 2.
        if (CatalogueScreen::kRows * screen.Page + row < count)
            target = { CatalogueScreen::kList, row };
    }
    for (int code : { CatalogueScreen::kBuy, CatalogueScreen::kClear })
    {
        // These two are tested with whether any entry is chosen, the same flag their drawing uses.
        if (PointsAtMasked(*screen.Buttons[code], AnyCatalogueChoice(), x, y))
            target = { code, kNoHover };
    }
    return target;
}

// An empty tab gives (0 - 1) / kRows + 1, which is 1 because the division truncates toward zero;
// kRows + 1 entries give 2 pages, capped by the group's page limit.
int CGTavFun::CataloguePages()
{
    const CatalogueScreen& screen = *_catalogue;
    const int count = static_cast<int>(screen.Lists[screen.Tab].size());
    const int pages = screen.Group == kFurnitureGroup ? kFurniturePages : CatalogueScreen::kPageCount;
    // Page 0 always shows; a later page while the list reaches it.
    return std::min(pages, (count - 1) / CatalogueScreen::kRows + 1);
}

// True when any mark on any tab is set, not only on the current tab.
bool CGTavFun::AnyCatalogueChoice()
{
    const CatalogueScreen& screen = *_catalogue;
    return std::any_of(screen.Chosen.begin(), screen.Chosen.end(),
        [](const auto& list) { return std::any_of(list.begin(), list.end(), [](std::uint8_t c) { return c != 0; }); });
}

// Draws one frame of the catalogue. Unless it is opening, it also presents the frame, plays the
// cursor sound and handles one click. Answers 1 when the list surface must be written again, else
// 0.
int CGTavFun::CatalogueFrame(int opening)
{
    IGSystem* host = GetHost();
    CatalogueScreen& screen = *_catalogue;
    const ScreenInput pointer = ReadInput(host);
    const int x = pointer.x;
    const int y = pointer.y;
    const int count = static_cast<int>(screen.Lists[screen.Tab].size());
    const ScreenTarget pointed = CatalogueTargetAt(x, y);
    const int hovered = pointed.element;
    const int row = pointed.row;

    DrawBackground(host, screen.Background);
    if (screen.Group == kFurnitureGroup)
    {
        for (int i = 0; i < CatalogueScreen::kTabCount; ++i)
            DrawChoiceButton(*screen.Buttons[i], i == screen.Tab, hovered == i);
    }
    for (int p = 0; p < CataloguePages(); ++p)
    {
        const int code = CatalogueScreen::kFirstPage + p;
        DrawChoiceButton(*screen.Buttons[code], p == screen.Page, hovered == code);
    }
    DrawExit(*screen.Buttons[CatalogueScreen::kExit], hovered == CatalogueScreen::kExit);

    const int first = CatalogueScreen::kRows * screen.Page;
    const std::vector<std::uint8_t>& chosen = screen.Chosen[screen.Tab];
    // Marks are drawn only for the rows of the current page.
    for (int position = first; position < std::min(count, first + CatalogueScreen::kRows); ++position)
    {
        if (chosen[position] && screen.ChosenMark)
            screen.ChosenMark->Draw(400, 40 + CatalogueScreen::kRowHeight * (position - first));
    }
    if (Contains(CatalogueScreen::kListRect, x, y))
        screen.HoverRow = (y - CatalogueScreen::kListRect.top) / CatalogueScreen::kRowHeight;
    if (hovered == CatalogueScreen::kList)
    {
        // The row of a hovered list is valid here, because CatalogueTargetAt names the list only
        // when first + row is below the count.
        const auto& line = chosen[first + row] ? screen.HoverChosen : screen.HoverFrame;
        DrawAt(line, 400, 40 + CatalogueScreen::kRowHeight * row);
    }

    const bool anyChosen = AnyCatalogueChoice();
    for (int code : { CatalogueScreen::kBuy, CatalogueScreen::kClear })
        DrawMaskedButton(*screen.Buttons[code], anyChosen, hovered == code);
    if (screen.ListSurface)
    {
        // The slice for page p starts p list-heights down the list surface, matching the stacked
        // pages that RenderCatalogueList writes.
        const int top = CatalogueScreen::kListRect.bottom - CatalogueScreen::kListRect.top;
        screen.ListSurface->DrawPart(
            400, 40, GRect { 0, top * screen.Page, CatalogueScreen::kListWidth, top * screen.Page + top });
    }

    // The hovered entry's description, with its price while it can be bought.
    if (screen.Text)
        screen.Text->Clear();
    if (hovered == CatalogueScreen::kList)
    {
        IGTavScript::IGoodsSet::IItem* item = CatalogueItem(screen.Tab, first + row);
        const int id = item ? item->GetId() : -1;
        if (IsId(id))
        {
            // The description file and picture are read only when the hovered id changes, not on
            // every frame.
            if (id != screen.ShownId)
            {
                screen.ShownId = id;
                screen.ShownText = ReadDescription(host, tav::Format(u"tav\\txt\\goo\\goo%04d.txt", id));
                // Groups below kFirstGoodsGroup all show picture 0.
                const int picture = screen.Group < kFirstGoodsGroup ? 0 : id;
                screen.ItemPicture = LoadSprite(host, tav::Format(u"tav\\spr\\goo\\goo%04d.spr", picture));
            }
            std::u16string text = screen.ShownText;
            // The price follows the description only for an entry that is not owned, not empty and
            // of nonzero value.
            if (!item->IsEmpty() && item->GetValue() != 0 && _items[id].Flag == 0)
                text += tav::Format(u" %dG", PriceOf(item->GetValue(), MoneyFactor()));
            if (screen.Text && !text.empty())
                screen.Text->Append(text.c_str());
            DrawSprite(screen.ItemPicture.Get());
        }
    }
    if (screen.Text)
        screen.Text->Draw();
    DrawAt(screen.TotalTag, 114, 361);
    DrawAt(screen.TotalText, 184, 389);
    DrawAt(screen.MoneyTag, 114, 444);
    DrawAt(screen.MoneyText, 184, 472);

    // The opening pass clears the last hover, so that the first real hover plays the cursor sound,
    // and it returns before presenting or reading a click.
    if (opening)
    {
        screen.LastHover = kNoHover;
        screen.LastRow = kNoHover;
        return 0;
    }
    PresentFrame();
    // The cursor sound plays when the pointer moves onto a new element, or onto another row of the
    // list.
    if ((hovered != screen.LastHover && hovered != kNoHover)
        || (hovered == CatalogueScreen::kList && row != screen.LastRow))
        PlaySound(kSoundCursor);
    screen.LastHover = hovered;
    screen.LastRow = row;

    // A click is resolved through the same targeting as the hover.
    const ScreenTarget clicked = ClickedTarget(
        host, [this](int atX, int atY) { return CatalogueTargetAt(atX, atY); }, CatalogueScreen::kExit);
    const int target = clicked.element;
    if (target == kNoHover)
        return 0;

    if (target == CatalogueScreen::kList)
    {
        const int position = first + clicked.row;
        IGTavScript::IGoodsSet::IItem* item = CatalogueItem(screen.Tab, position);
        const int id = item ? item->GetId() : -1;
        // A click on an entry that is owned or not offered changes nothing.
        if (!IsOffered(item) || !IsId(id) || _items[id].Flag != 0)
            return 0;
        std::uint8_t& mark = screen.Chosen[screen.Tab][position];
        if (mark)
        {
            PlaySound(kSoundDecide);
            mark = 0;
        }
        else
        {
            // The money must cover the exact price on top of the total, and
            // the price as it is charged (never below 1), so that it can
            // never go below 0.
            const double money = GetMoney();
            const float factor = MoneyFactor();
            // Both tests must hold: with Total 100 and a value of 10 at factor 1.5, the money must
            // reach 115 exactly and also reach 100 plus the rounded charged price.
            const double exact = static_cast<double>(item->GetValue()) * factor + screen.Total;
            const long long charged = static_cast<long long>(screen.Total) + PriceOf(item->GetValue(), factor);
            if (money >= exact && GetMoney() >= charged)
            {
                PlaySound(kSoundDecide);
                mark = 1;
            }
        }
        // The total is rebuilt after every click on an entry, even a refused one.
        UpdateCatalogueTotal();
        return 0;
    }
    if (target >= 0 && target < CatalogueScreen::kTabCount)
    {
        PlaySound(kSoundDecide);
        screen.Tab = target;
        const int tabCount = static_cast<int>(screen.Lists[target].size());
        // The page is kept if the new tab reaches it, else moved to the tab's last page; an empty
        // tab gives (-1) / kRows, which is 0, so page 0.
        screen.Page = std::max(0, std::min(screen.Page, (tabCount - 1) / CatalogueScreen::kRows));
        return 1;
    }
    if (target >= CatalogueScreen::kFirstPage && target < CatalogueScreen::kFirstPage + CatalogueScreen::kPageCount)
    {
        PlaySound(kSoundDecide);
        // Switching pages needs no new render, because the list surface already holds every page.
        screen.Page = target - CatalogueScreen::kFirstPage;
        return 0;
    }
    const auto unchooseAll = [&screen]
    {
        for (auto& list : screen.Chosen)
            std::fill(list.begin(), list.end(), 0);
    };
    switch (target)
    {
    case CatalogueScreen::kExit:
        PlaySound(kSoundCancel);
        // Leaving drops every choice without charging anything.
        unchooseAll();
        screen.Running = 0;
        return 0;
    case CatalogueScreen::kBuy:
        PlaySound(kSoundDecide);
        // The whole total is charged at once, and each chosen entry is flagged as owned. The
        // entries stay in their lists, so the new render shows them in the owned colour and
        // further clicks on them are refused.
        SetMoney(GetMoney() - screen.Total);
        screen.MoneyText = MoneyLabel(host, GetMoney());
        screen.Total = 0;
        screen.TotalText = MoneyLabel(host, 0);
        for (int tab = 0; tab < CatalogueScreen::kTabCount; ++tab)
        {
            for (std::size_t k = 0; k < screen.Chosen[tab].size(); ++k)
            {
                if (!screen.Chosen[tab][k])
                    continue;
                screen.Chosen[tab][k] = 0;
                IGTavScript::IGoodsSet::IItem* item = CatalogueItem(tab, static_cast<int>(k));
                if (item)
                    SetItemFlag(item->GetId(), 1);
            }
        }
        return 1;
    case CatalogueScreen::kClear:
        PlaySound(kSoundDecide);
        // The money label is refreshed and the total zeroed while every choice is dropped; no
        // money changes hands.
        screen.MoneyText = MoneyLabel(host, GetMoney());
        screen.Total = 0;
        screen.TotalText = MoneyLabel(host, 0);
        unchooseAll();
        return 1;
    default:
        return 0;
    }
}

} // namespace GTav
