// A goods set: a reference-counted copy of one group's goods records, with
// the names blanked where the view hides an entry. The shop lists the set's
// items and releases the set when it is done.
#pragma once

#include "interfaces/IGTavScript.h"
#include "interfaces/RefCounted.h"
#include "script/goods/GoodsRecord.h"

#include <atomic>
#include <span>

namespace GTav
{

struct IGTavDrama;

class CGoodsSet final : public RefCounted<IGTavScript::IGoodsSet>
{
public:
    static constexpr int kCapacity = 200;

    // A new set (count 1, owned by the caller) holding copies of the
    // records, or null when it cannot be allocated or the records do not
    // fit. An index asked beyond the count is reported through the drama.
    static CGoodsSet* Create(std::span<const GoodsRecord> records, IGTavDrama* drama);

    // Empties an entry's name; the record stays in place.
    void Blank(int index);

    // The copy at index (0 to count - 1).
    const GoodsRecord& Record(int index) const { return _records[index]; }
    int GetCount() override;
    IItem* GetItem(int index) override;
    IItem* Item(unsigned index) override;

private:
    class CItem final : public IItem
    {
    public:
        int IsEmpty() override;
        int GetId() override;
        const char16_t* GetName() override;
        int GetValue() override;

        void Point(const GoodsRecord* at);

        const GoodsRecord* record = nullptr;
        char16_t name[GoodsRecord::kNameLength + 1] = {}; // the record's name, always terminated
    };

    CGoodsSet() = default;
    ~CGoodsSet() override = default;

    GoodsRecord _records[kCapacity];
    CItem _items[kCapacity];
    GoodsRecord _noRecord; // what an index outside the copies answers: an empty entry
    CItem _outside;
    int _count = 0;
    IGTavDrama* _drama = nullptr;
};

} // namespace GTav
