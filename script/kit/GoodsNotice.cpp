/*
 * Builds the two parts of an acquisition notice. A linear scan of fixed id ranges gives the
 * category label, and a bounded copy out of GoodsTable gives the name.
 */
#include "script/kit/GoodsNotice.h"

#include "script/goods/GoodsTables.h"

namespace GTav
{

namespace
{

// An inclusive id range and its label. The ranges do not overlap, so the first match in the scan
// is the only one.
struct CategoryRange
{
    int first;
    int last;
    const char16_t* label;
};

// clang-format off
constexpr CategoryRange kCategories[] = {
    {1200, 1299, u"贈物"},
    {1400, 1419, u"衣装：頭部"},
    {1420, 1439, u"衣装：ワンピース"},
    {1440, 1459, u"衣装：ツーピース上"},
    {1460, 1479, u"衣装：ツーピース下"},
    {1480, 1499, u"衣装：腕部"},
    {1500, 1519, u"衣装：靴"},
    {1520, 1539, u"衣装：アクセサリ"},
    {1600, 1619, u"家具：内装"},
    {1620, 1639, u"家具：椅子"},
    {1640, 1659, u"家具：机"},
    {1660, 1679, u"家具：チェスト"},
    {1680, 1699, u"家具：壁飾り"},
    {1700, 1719, u"家具：小物"},
    {1720, 1739, u"家具：照明"},
    {1740, 1759, u"家具：寝台"},
};
// clang-format on

} // namespace

const char16_t* GoodsCategoryLabel(int id)
{
    for (const CategoryRange& range : kCategories)
        if (id >= range.first && id <= range.last)
            return range.label;
    return nullptr;
}

const char16_t* GoodsName(int id, GoodsNameText& out)
{
    // The buffer is emptied first, so an id outside the tables returns an empty string in out.
    out[0] = 0;
    if (id < 0 || id >= kGoodsCount)
        return out;
    const GoodsRecord& record = GoodsTable()[static_cast<std::size_t>(id)];
    int i = 0;
    for (; i < GoodsRecord::kNameLength && record.name[i]; ++i)
        out[i] = record.name[i];
    // i stops at 16 at most and GoodsNameText holds 17 units, so the terminator always fits. For
    // example, a 16-unit name fills out[0..15] and ends at out[16].
    out[i] = 0;
    return out;
}

} // namespace GTav
