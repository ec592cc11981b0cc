// The goods tables of the scenario: information topics, gifts, dresses and
// furniture, one contiguous run of 2000 records whose index is the id (the
// same ids as the shop's item table and the event-fired table).
//
// Each table is written as rows of named records (GoodsRow); every id
// without a row is an unnamed record (no content, never shown).
#pragma once

#include "script/goods/GoodsRecord.h"

#include <span>

namespace GTav
{

inline constexpr int kGoodsCount = 2000;
inline constexpr int kTopicsPerGroup = 20;
inline constexpr int kInfoGroupCount = 60; // groups 0 to 59: ids 0 to 1199
inline constexpr int kFirstGift = 1200;
inline constexpr int kFirstDress = 1400;
inline constexpr int kFirstFurniture = 1600;
inline constexpr int kGiftGroup = 60;
inline constexpr int kDressGroup = 70;
inline constexpr int kFurnitureGroup = 80;
inline constexpr int kTopicValue = 10; // the price of almost every topic

// A named record: id, name (at most 16 units), value and level.
struct GoodsRow
{
    int id;
    const char16_t* name;
    int value;
    int level;
};

// The rows of each table, in id order.
std::span<const GoodsRow> InfoTopicRows(); // ids 0 to 1199
std::span<const GoodsRow> GiftRows(); // ids 1200 to 1399
std::span<const GoodsRow> DressRows(); // ids 1400 to 1599
std::span<const GoodsRow> FurnitureRows(); // ids 1600 to 1799

// All 2000 records, index = id. Built once from the rows.
std::span<const GoodsRecord> GoodsTable();

} // namespace GTav
