// Sets up an area of a test world as an active one held by its own lord.
#pragma once

#include "interfaces/GTavState.h"
#include "interfaces/IGTavData.h"

#include <initializer_list>

namespace TavTest
{

// The area active with the lord of the same id (for a seat of kind 1 or 2
// also its faction head; else the given faction), its neighbours, every
// statistic at 2500 and 5000 in funds.
inline void SetUpActiveArea(
    GTav::IGTavData::IArea& area, int id, int kind, int faction, std::initializer_list<int> neighbors)
{
    area.SetKind(kind);
    area.SetStatus(1);
    area.SetLord(id);
    area.SetFaction(kind != 0 ? id : faction);
    area.SetNeighborCount(static_cast<int>(neighbors.size()));
    int i = 0;
    for (int n : neighbors)
        area.SetNeighbor(i++, n);
    for (int s = 0; s < GTav::kStatCount; ++s)
        area.SetStat(s, 2500);
    area.SetFunds(5000);
}

} // namespace TavTest
