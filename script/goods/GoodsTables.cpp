#include "script/goods/GoodsTables.h"

#include <array>

namespace GTav
{

namespace
{

using Table = std::array<GoodsRecord, kGoodsCount>;

void Fill(Table& table, std::span<const GoodsRow> rows)
{
    for (const GoodsRow& row : rows)
    {
        // The rows are checked by the tests; a row outside the tables is
        // left out rather than written past them.
        if (row.id < 0 || row.id >= kGoodsCount)
            continue;
        GoodsRecord& record = table[static_cast<std::size_t>(row.id)];
        int i = 0;
        for (; row.name && row.name[i] && i < GoodsRecord::kNameLength; ++i)
            record.name[i] = row.name[i];
        for (; i < GoodsRecord::kNameLength; ++i)
            record.name[i] = 0;
        record.value = row.value;
        record.attr = row.level;
    }
}

Table Build()
{
    Table table {};
    for (int id = 0; id < kGoodsCount; ++id)
        table[static_cast<std::size_t>(id)].id = id;
    Fill(table, InfoTopicRows());
    Fill(table, GiftRows());
    Fill(table, DressRows());
    Fill(table, FurnitureRows());
    return table;
}

} // namespace

std::span<const GoodsRecord> GoodsTable()
{
    static const Table table = Build();
    return table;
}

} // namespace GTav
