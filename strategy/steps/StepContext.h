// What the engine's turn steps work on: the game objects, the strategy
// object's per-area turn records (bookings and next hops), and the player's
// screens that some steps open. The strategy object owns one context and
// passes it to every step; the steps keep nothing of their own.
#pragma once

#include "interfaces/GTavState.h"
#include "interfaces/IGTavData.h"
#include "interfaces/UnitCommand.h"

#include <cstdint>
#include <functional>

namespace GTav
{

struct AreaTurnRecord;
struct IGTavDrama;
struct IGTavFun;
struct IGTavScript;

namespace Steps
{

using enum GTav::UnitCommand;
using GTav::UnitCommand;

using GTav::kFirstArea;
using GTav::kFirstUnit;
using GTav::kLastArea;
using GTav::kLastUnit;
using GTav::kSectorCount;
// The trial lasts this many turns.
inline constexpr int kLastTurn = 48;

struct StepContext
{
    IGTavData* data = nullptr;
    IGTavDrama* drama = nullptr;
    IGTavFun* fun = nullptr;
    IGTavScript* script = nullptr;
    // The strategy object's twenty turn records, indexed by area id.
    AreaTurnRecord* records = nullptr;
    // The employment screen of the player's seat (area id): nonzero when the
    // player made an offer, stored in the area's offer fields. Without it
    // the computer writes the offer.
    std::function<int(int areaId)> runEmploymentScreen;

    // The view of a unit or area; an id outside the tables reads as the
    // empty record 0.
    IGTavData::IUnit& Unit(int id) const { return *data->Unit(static_cast<unsigned>(IsUnitId(id) ? id : 0)); }
    IGTavData::IArea& Area(int id) const { return *data->Area(static_cast<unsigned>(IsAreaId(id) ? id : 0)); }
    // The turn record of an area id, null outside 0 to 19.
    AreaTurnRecord* Record(int areaId) const;

    static bool IsUnitId(int id) { return id >= 0 && id < kUnitCount; }
    static bool IsAreaId(int id) { return id >= 0 && id < kAreaCount; }
};

// The pay factor of a contract grade 0, 1 or 2; an unknown grade counts as
// the lowest.
inline int GradeFactor(int grade)
{
    constexpr int kFactor[] = { 1, 2, 4 };
    return grade >= 0 && grade < 3 ? kFactor[grade] : 1;
}

// A value brought back into 32 bits without wrapping.
inline int Saturate(std::int64_t value)
{
    constexpr std::int64_t kMin = INT32_MIN;
    constexpr std::int64_t kMax = INT32_MAX;
    return static_cast<int>(value < kMin ? kMin : value > kMax ? kMax : value);
}

// The neighbour count of an area as a loop bound: 0 to 4.
inline int NeighborCount(const IGTavData::IArea& area)
{
    const int count = area.GetNeighborCount();
    return count < 0 ? 0 : count > kNeighborMax ? kNeighborMax : count;
}

} // namespace Steps
} // namespace GTav
