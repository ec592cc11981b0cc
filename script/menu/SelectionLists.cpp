#include "script/menu/SelectionLists.h"

#include "script/CGTavScr.h"
#include "script/scene/ScriptText.h"
#include "script/turn/NameText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace GTav
{

namespace
{

constexpr const char16_t* kUnitPicture = u"tav/spr/sel/uni%02u.spr";
constexpr const char16_t* kUnitText = u"tav/txt/sel/uni%02u.txt";
constexpr const char16_t* kGiftPicture = u"tav/spr/goo/goo%04u.spr";
constexpr const char16_t* kGiftText = u"tav/txt/goo/goo%04u.txt";

// The lists' headings.
constexpr const char16_t* kDefenderTitle = u"決闘の相手";
constexpr const char16_t* kReceiverTitle = u"贈り物の送り先";
constexpr const char16_t* kGiftTitle = u"贈り物";

// The rows of a list: labels, pictures and texts, kept until the catalog
// screen has answered.
class ListRows
{
public:
    explicit ListRows(int capacity)
    {
        _names.reserve(static_cast<std::size_t>(capacity));
        _pictures.resize(static_cast<std::size_t>(capacity));
        _texts.resize(static_cast<std::size_t>(capacity));
    }

    void AddUnit(CGTavScr& s, int unit)
    {
        _names.push_back(UnitNameText(s, unit));
        Add(_names.back().text, kUnitPicture, kUnitText, static_cast<unsigned>(unit));
    }

    void AddGift(const char16_t* name, int id, int mark)
    {
        _marks.push_back(mark);
        Add(name ? name : u"", kGiftPicture, kGiftText, static_cast<unsigned>(id));
    }

    int Count() const { return static_cast<int>(_labels.size()); }

    // The list screen under the given heading (null: none).
    int Select(CGTavScr& s, int mode, const char16_t* title)
    {
        s.Drama->SetText(kListTitleField, title);
        // Unit labels point into _names; take them again now that it no
        // longer grows.
        for (std::size_t i = 0; i < _names.size(); ++i)
            _labels[i] = _names[i].text;
        std::vector<const char16_t*> pictures;
        std::vector<const char16_t*> texts;
        for (int i = 0; i < Count(); ++i)
        {
            pictures.push_back(_pictures[static_cast<std::size_t>(i)].data());
            texts.push_back(_texts[static_cast<std::size_t>(i)].data());
        }
        return s.Drama->SelectCatalog(_marks.empty() ? nullptr : _marks.data(), _labels.data(), nullptr,
            pictures.data(), texts.data(), Count(), nullptr, kCatalogStyle, mode, 0);
    }

private:
    using Path = std::array<char16_t, kScriptTextSize>;

    void Add(const char16_t* label, const char16_t* pictureFormat, const char16_t* textFormat, unsigned id)
    {
        const std::size_t row = _labels.size();
        _labels.push_back(label);
        Format(_pictures[row], pictureFormat, id);
        Format(_texts[row], textFormat, id);
    }

    static void Format(Path& path, const char16_t* format, unsigned id)
    {
        ScriptText text;
        FormatScriptTextLength(text, format, id);
        std::copy(std::begin(text), std::end(text), path.begin());
    }

    std::vector<NameText> _names;
    std::vector<const char16_t*> _labels;
    std::vector<int> _marks;
    std::vector<Path> _pictures;
    std::vector<Path> _texts;
};

// The unit of the chosen row, or 0 for no choice, a row outside the list
// or a game that ended while the list was open.
int ChosenUnit(CGTavScr& s, int row, const std::vector<int>& units)
{
    if (row < 0 || row >= static_cast<int>(units.size()) || s.Data->IsEnded())
        return 0;
    return units[static_cast<std::size_t>(row)];
}

} // namespace

int ChooseUnitFromList(CGTavScr& s, int count, const int* units)
{
    const int n = units ? std::clamp(count, 0, kUnitListMax) : 0;
    std::vector<int> ids(units, units + n);
    ListRows rows(n);
    for (int id : ids)
        rows.AddUnit(s, id);
    return ChosenUnit(s, rows.Select(s, kCatalogNoWayBack, kDefenderTitle), ids);
}

int ChooseOtherLivingUnit(CGTavScr& s, int unit)
{
    std::vector<int> ids;
    for (int id = 0; id < kUnitCount; ++id)
        if (id != unit && s.Data->Unit(static_cast<unsigned>(id))->IsAlive())
            ids.push_back(id);
    ListRows rows(static_cast<int>(ids.size()));
    for (int id : ids)
        rows.AddUnit(s, id);
    return ChosenUnit(s, rows.Select(s, kCatalogChooseOrLeave, kReceiverTitle), ids);
}

int ChooseOwnedGift(CGTavScr& s)
{
    return ChooseGiftFrom(s, s.BuildGoodsSet(kGiftGroup, 0));
}

// Only the presents the player owns are listed, packed from the first row,
// so the list opens on a page with entries and its pages follow without
// gaps; each row remembers its present's goods id.
int ChooseGiftFrom(CGTavScr& s, IGTavScript::IGoodsSet* set)
{
    if (!set)
        return 0;
    const int count = std::clamp(set->GetCount(), 0, kGiftListMax);
    std::vector<int> gifts;
    ListRows rows(count);
    for (int row = 0; row < count; ++row)
    {
        IGTavScript::IGoodsSet::IItem* item = set->GetItem(row);
        if (!item || item->IsEmpty())
            continue;
        gifts.push_back(kFirstGiftId + row);
        rows.AddGift(item->GetName(), gifts.back(), 1);
    }
    const int chosen = rows.Select(s, kCatalogChooseOrLeave, kGiftTitle);
    set->Release();
    return chosen >= 0 && chosen < static_cast<int>(gifts.size()) ? gifts[static_cast<std::size_t>(chosen)] : 0;
}

} // namespace GTav
