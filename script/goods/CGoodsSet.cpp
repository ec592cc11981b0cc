/*
 * Copies up to 200 goods records into the set's own array and points one item at each copy. Each
 * item also keeps its own terminated copy of the name, so an item must be re-pointed whenever its
 * record changes. Indexes past the count get a separate item pointing at a default record.
 */
#include "script/goods/CGoodsSet.h"

#include "interfaces/IGTavDrama.h"
#include "script/scene/ScriptText.h"

#include <new>

namespace GTav
{

CGoodsSet* CGoodsSet::Create(std::span<const GoodsRecord> records, IGTavDrama* drama)
{
    // Rejected before allocating; zero records gives an empty set.
    if (records.size() > static_cast<std::size_t>(kCapacity))
        return nullptr;
    CGoodsSet* set = new (std::nothrow) CGoodsSet();
    if (!set)
        return nullptr;
    set->_drama = drama;
    set->_count = static_cast<int>(records.size());
    for (int i = 0; i < set->_count; ++i)
    {
        set->_records[i] = records[static_cast<std::size_t>(i)];
        set->_items[i].Point(&set->_records[i]);
    }
    set->_outside.Point(&set->_noRecord);
    return set;
}

void CGoodsSet::Blank(int index)
{
    if (index < 0 || index >= _count)
        return;
    for (char16_t& c : _records[index].name)
        c = 0;
    // Re-points so the item's name copy picks up the blank; IsEmpty then answers 1.
    _items[index].Point(&_records[index]);
}

int CGoodsSet::GetCount()
{
    return _count;
}

// Items beyond the count point at no record; reading one would crash the
// shop, so any index outside the copies answers an empty entry instead.
IGTavScript::IGoodsSet::IItem* CGoodsSet::GetItem(int index)
{
    return index >= 0 && index < _count ? &_items[index] : &_outside;
}

IGTavScript::IGoodsSet::IItem* CGoodsSet::Item(unsigned index)
{
    // The unsigned compare also rejects values that were negative before the cast.
    if (index >= static_cast<unsigned>(_count))
    {
        if (_drama)
        {
            ScriptText text;
            FormatScriptText(text, u"%s\r\n %s = %u , %s = %u", u"CGTavScr::CGoodsSet::Item", u"uItem", index,
                u"uItemMax", static_cast<unsigned>(_count));
            _drama->ReportScriptError(text);
        }
        return &_outside;
    }
    return &_items[index];
}

void CGoodsSet::CItem::Point(const GoodsRecord* at)
{
    record = at;
    // Copies exactly kNameLength units and terminates at the end, whatever the record holds.
    for (int i = 0; i < GoodsRecord::kNameLength; ++i)
        name[i] = at->name[i];
    name[GoodsRecord::kNameLength] = 0;
}

int CGoodsSet::CItem::IsEmpty()
{
    return name[0] == 0 ? 1 : 0;
}

int CGoodsSet::CItem::GetId()
{
    return record->id;
}

const char16_t* CGoodsSet::CItem::GetName()
{
    return name;
}

int CGoodsSet::CItem::GetValue()
{
    return record->value;
}

} // namespace GTav
