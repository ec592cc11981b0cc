// The shop object's records: one per id of the item table and one per
// furniture piece slot of the room.
#pragma once

#include "interfaces/GSystem.h"
#include "interfaces/IGTavFun.h"
#include "shop/CGSurface.h"
#include "shop/Owned.h"

#include <cstdint>
#include <memory>
#include <string>

namespace GTav
{

// The size of the shop's tables.
inline constexpr int kItemCount = IGTavFun::kItemCount;
inline constexpr int kPieceCount = 50;
inline constexpr int kDressSlots = IGTavFun::kDressSlotCount;

// Ids of each kind in the item table.
inline constexpr int kFirstDressId = 1400;
inline constexpr int kDressIdsPerSlot = 20;
inline constexpr int kFirstFurnitureId = 1600;
inline constexpr int kLastFurnitureId = 1799;
inline constexpr int kFirstBackdropId = 1600;
inline constexpr int kLastBackdropId = 1619;

struct ItemRecord
{
    std::u16string Name; // empty until the menus refresh it
    std::int32_t Index = 0; // its own id
    std::int32_t Flag = 0; // 0: not owned, not unlocked, not fired
};

// The six saved fields of a piece slot.
struct PieceBackup
{
    std::int32_t Mirrored = 0;
    std::int32_t X = -1;
    std::int32_t Y = -1;
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;
    std::int32_t Id = 0;

    bool InUse() const { return !(X == -1 && Y == -1); }
};

// One furniture piece slot of the room; X and Y both -1 when not in use.
struct PieceRecord
{
    std::int32_t Mirrored = 0;
    std::int32_t X = -1;
    std::int32_t Y = -1;
    std::int32_t OffsetX = 0; // position minus the pointer where a drag began
    std::int32_t OffsetY = 0;
    std::int32_t Id = 0;
    Owned<IGSystem::ISprite> Sprite;
    std::unique_ptr<CGSurface> Mask; // where the piece can be picked
    GRect Bounds; // the sprite's frame rectangle

    bool InUse() const { return !(X == -1 && Y == -1); }

    PieceBackup Fields() const { return { Mirrored, X, Y, OffsetX, OffsetY, Id }; }
    void SetFields(const PieceBackup& b)
    {
        Mirrored = b.Mirrored;
        X = b.X;
        Y = b.Y;
        OffsetX = b.OffsetX;
        OffsetY = b.OffsetY;
        Id = b.Id;
    }
};

} // namespace GTav
