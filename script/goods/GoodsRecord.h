// The record of the goods tables and of the copies a goods set hands out:
// id, display name, value and level, 44 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace GTav
{

struct GoodsRecord
{
    static constexpr int kNameLength = 16;

    std::int32_t id = 0; // the goods or topic id, equal to its place in the tables
    char16_t name[kNameLength] = {}; // NUL-padded; empty: no entry, or one a view blanks
    std::int32_t value = 0; // the price in the shop's money (topics: 10); 0 not for sale
    std::int32_t attr = 0; // the level (2 to 9) from which the catalogue view shows the entry
};

static_assert(sizeof(GoodsRecord) == 44);
static_assert(offsetof(GoodsRecord, id) == 0);
static_assert(offsetof(GoodsRecord, name) == 4);
static_assert(offsetof(GoodsRecord, value) == 36);
static_assert(offsetof(GoodsRecord, attr) == 40);

} // namespace GTav
