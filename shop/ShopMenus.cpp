// The shop's three menus (shop, collection, the title's collection mode),
// each a list of the engine's catalog screen, and the steps every screen
// behind them shares.
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavScript.h"
#include "shop/CGTavFun.h"

#include <algorithm>

namespace GTav
{

namespace
{

// Goods-set groups asked for names: 0 to 59 topics, 60 gifts, 70 dresses,
// 80 furniture; the others answer null.
constexpr int kLastGoodsGroup = 89;
// No goods set holds more records than this.
constexpr int kMaxGoodsCount = 200;

// The mode RunMenu passes to every SelectCatalogFile call.
constexpr int kMenuMode = 3;
constexpr const char16_t* kBuyMenu = u"tav\\ctl\\buy.ctl";
constexpr const char16_t* kCollectionMenu = u"tav\\ctl\\col.ctl";
constexpr const char16_t* kMemoryMenu = u"tav\\ctl\\mem.ctl";
// InfoTopicPurchase accepts only choices below this count and ends on any other.
constexpr int kCharacterCount = 60;

constexpr int kFurnitureGroup = 80;
constexpr int kGiftGroup = 60;

} // namespace

// Null without a host, or when the host has no screen.
IGSystem::IScreen* CGTavFun::Screen()
{
    IGSystem* host = GetHost();
    return host ? host->GetScreen() : nullptr;
}

// Ends when there is no data or when the host has stopped running. A null host alone does not end
// it; otherwise the data decides.
int CGTavFun::IsEnded()
{
    IGSystem* host = GetHost();
    if (!_data || (host && !host->IsRunning()))
        return 1;
    return _data->IsEnded() ? 1 : 0;
}

void CGTavFun::PlaySound(int index)
{
    if (_drama)
        _drama->PlayCommonSound(index);
}

// Presents the composed frame, then waits on the host's timer. Either step is skipped when its
// service is missing.
void CGTavFun::PresentFrame()
{
    IGSystem* host = GetHost();
    if (IGSystem::IScreen* screen = Screen())
        screen->Present();
    if (IGSystem::ITimer* timer = host ? host->GetTimer() : nullptr)
        timer->Wait();
}

// The first copy must be taken before draw overwrites the back buffer. The second, blended copy
// holds the new screen, and the transition runs between the two.
void CGTavFun::OpenWithFade(const std::function<void()>& draw)
{
    IGSystem* host = GetHost();
    std::unique_ptr<CGSurface> from = CaptureScreen(host, false);
    draw();
    std::unique_ptr<CGSurface> to = CaptureScreen(host, true);
    ShowTransition(from.get(), to.get());
}

// Area 1's money value. Without data or an area it is 1.0, so PriceOf then charges each goods' own
// value, at least 1.
float CGTavFun::MoneyFactor()
{
    const IGTavData::IArea* area = _data ? _data->Area(1) : nullptr;
    return area ? area->GetMoneyValue() : 1.0f;
}

// Walks both views of every group from 0 to 89, at most 200 records each, skipping empty items and
// ids outside the item table. An id seen again overwrites the earlier name. In memory mode, each
// named item's Flag is copied from _acquired.
void CGTavFun::RefreshNames(IGTavScript* script, bool memory)
{
    if (!script)
        return;
    for (int group = 0; group <= kLastGoodsGroup; ++group)
    {
        for (int view = 0; view <= 1; ++view)
        {
            Owned<IGTavScript::IGoodsSet> set(script->BuildGoodsSet(group, view));
            if (!set)
                continue;
            const int count = std::clamp(set->GetCount(), 0, kMaxGoodsCount);
            for (int k = 0; k < count; ++k)
            {
                IGTavScript::IGoodsSet::IItem* item = set->Item(static_cast<unsigned>(k));
                if (!item || item->IsEmpty())
                    continue;
                const int id = item->GetId();
                if (id < 0 || id >= kItemCount)
                    continue;
                _items[id].Name = BoundedName(item->GetName());
                if (memory)
                    _items[id].Flag = _acquired[id];
            }
        }
    }
}

// Start carries the last chosen entry, so the menu reopens on it. The loop ends on an out-of-range
// choice, a false dispatch, a missing drama or IsEnded.
void CGTavFun::RunMenu(const char16_t* table, int count, const std::function<bool(int)>& dispatch)
{
    int start = 0;
    while (!IsEnded() && _drama)
    {
        const int chosen = _drama->SelectCatalogFile(table, nullptr, nullptr, nullptr, count, kMenuMode, start);
        if (chosen < 0 || chosen >= count || !dispatch(chosen))
            return;
        start = chosen;
    }
}

// Tab is reset to 0 before each catalogue opens, and choice k opens group k + 1. The result is 1
// in every case.
int CGTavFun::InfoTopicPurchase(IGTavScript* script)
{
    int start = 0;
    while (!IsEnded() && _drama)
    {
        const int chosen = SelectInfoGroupEntry(start);
        if (chosen < 0 || chosen >= kCharacterCount)
            break;
        _catalogue->Tab = 0;
        BuyCatalogue(script, chosen + 1);
        start = chosen;
    }
    return 1;
}

// Names are refreshed once, before the menu opens, not after each screen returns.
int CGTavFun::BuyMenu(IGTavScript* script)
{
    RefreshNames(script, false);
    RunMenu(kBuyMenu, 4,
        [&](int entry)
        {
            switch (entry)
            {
            case 0:
                DressShop(script);
                return true;
            case 1:
                _catalogue->Tab = 0;
                BuyCatalogue(script, kFurnitureGroup);
                return true;
            case 2:
                _catalogue->Tab = 0;
                BuyCatalogue(script, kGiftGroup);
                return true;
            case 3:
                InfoTopicPurchase(script);
                return true;
            default:
                return false;
            }
        });
    return 1;
}

namespace
{

// The entries the collection menu and the memory menu share.
bool CollectionEntry(CGTavFun& fun, IGTavScript* script, int entry)
{
    switch (entry)
    {
    case 0:
        fun.HintList();
        return true;
    case 1:
        // Script is set before DressUp runs, so the screen gets this menu's script.
        fun.DressUpScreen().Script = script;
        fun.DressUp();
        return true;
    case 2:
        fun.FurnitureRoom();
        return true;
    case 3:
        fun.PresentList();
        return true;
    case 4:
        fun.InfoLists(script);
        return true;
    default:
        return false;
    }
}

} // namespace

int CGTavFun::CollectionMenu(IGTavScript* script)
{
    RefreshNames(script, false);
    RunMenu(kCollectionMenu, 5, [&](int entry) { return CollectionEntry(*this, script, entry); });
    return 1;
}

// Memory mode copies acquired flags into the named items. Entries 5 and 6 belong to this menu;
// entries 0 to 4 fall through to the shared collection entries.
int CGTavFun::MemoryMenu(IGTavScript* script)
{
    RefreshNames(script, true);
    RunMenu(kMemoryMenu, 7,
        [&](int entry)
        {
            switch (entry)
            {
            case 5:
                SceneReplay(script);
                return true;
            case 6:
                MusicRoom();
                return true;
            default:
                return CollectionEntry(*this, script, entry);
            }
        });
    return 1;
}

} // namespace GTav
