// The acquisition notice of goods: the category label of a goods id by its
// range, and the goods' name from the goods tables.
#pragma once

namespace GTav
{

// The label of the id's category ("贈物", "衣装：頭部", ..., "家具：寝台"),
// or null for an id outside every goods range (below 1200, 1300 to 1399,
// 1540 to 1599, from 1760 up).
const char16_t* GoodsCategoryLabel(int id);

// The goods' name as the goods tables hold it (at most 16 units, always
// terminated); empty for an id without a record.
using GoodsNameText = char16_t[17];
const char16_t* GoodsName(int id, GoodsNameText& out);

} // namespace GTav
