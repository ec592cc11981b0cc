/*
 * Answers the scenario's queries about units and areas by looking them up through s.Data by
 * number. A selector is either matched to a single getter in a switch or mapped by range to an
 * indexed getter. The event-fired marks live in the item flags of s.Fun, while affinities and the
 * home area's stats are changed by reading the current value, adding the delta and writing it
 * back. GetStatBand reports through the frame's Result and Band slots rather than through a return
 * value.
 */
#include "script/query/Queries.h"

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

// Lower bounds of band 3 and band 2; anything below kBandMiddle is band 1.
constexpr int kBandHigh = 6400;
constexpr int kBandMiddle = 3600;
// The area whose stats 0 and 1 are changed by AddHomeAreaValue0 and AddHomeAreaValue1.
constexpr int kHomeArea = 1;

// The int id is cast to unsigned as the data object's lookup takes it.
IGTavData::IUnit* UnitOf(CGTavScr& s, int unit)
{
    return s.Data->Unit(static_cast<unsigned>(unit));
}

IGTavData::IArea* AreaOf(CGTavScr& s, int area)
{
    return s.Data->Area(static_cast<unsigned>(area));
}

void AddHomeAreaStat(CGTavScr& s, int index, int delta)
{
    IGTavData::IArea* area = AreaOf(s, kHomeArea);
    area->SetStat(index, area->GetStat(index) + delta);
}

} // namespace

int TestAndSetEventFired(CGTavScr& s, int id, int mode)
{
    // Negative ids would index before the shop's table: they are outside
    // it just like ids of 2000 and more.
    if (id < 0 || id >= kEventIdCount)
        return kEventIdOutside;
    // A read in any mode other than 1 returns the stored flag as it is, without changing it.
    int value = s.Fun->GetItemFlag(id);
    if (mode != 1)
        return value;
    // Only the value 1 counts as already fired. A stored 0, or any other value, is overwritten
    // with 1 and answers 1.
    if (value == 1)
        return 2;
    s.Fun->SetItemFlag(id, 1);
    return 1;
}

int GetUnitField(CGTavScr& s, int unit, int selector)
{
    const IGTavData::IUnit* u = UnitOf(s, unit);
    switch (selector)
    {
    case kUnitClass:
        // Leader is tested before lord, so a unit that is both reports 0. Likewise, in the next
        // case, absent is tested before alive.
        return u->IsLeader() ? 0 : u->IsLord() ? 1 : 2;
    case kUnitLife:
        return u->IsAbsent() ? 0 : u->IsAlive() ? 1 : 2;
    case kUnitCondition:
        return u->GetCondition();
    case kUnitWounded:
        return u->IsWounded() ? 1 : 0;
    case kUnitMaster:
        return u->GetMaster();
    case kUnitCommand:
        return u->GetCommand();
    case kUnitPartner:
        return u->GetPartner();
    case kUnitLocation:
        return u->GetLocation();
    case kUnitTurnsHere:
        return u->GetTurnsHere();
    case kUnitDestination:
        return u->GetDestination();
    case kUnitStamina:
        return u->GetStamina();
    default:
        break;
    }
    // kUnitProwess (9) is not a case in the switch and arrives here, mapping to GetStatus(3).
    // Selectors 0, 1 and 25 or more match nothing and return 0.
    if (selector >= kUnitStatus0 && selector < kUnitStatus0 + 5)
        return u->GetStatus(selector - kUnitStatus0);
    if (selector >= kUnitAbility0 && selector < kUnitAbility0 + 7)
        return u->GetAbility(selector - kUnitAbility0);
    return 0;
}

int GetAreaField(CGTavScr& s, int selector, int area)
{
    const IGTavData::IArea* a = AreaOf(s, area);
    switch (selector)
    {
    case kAreaLord:
        return a->GetLord();
    case kAreaFaction:
        return a->GetFaction();
    case kAreaNeighborCount:
        return a->GetNeighborCount();
    case kAreaUnrest:
        return a->GetUnrest();
    case kAreaFunds:
        return a->GetFunds();
    case kAreaRevenue:
        return a->GetRevenue();
    case kAreaRiotLevel:
        return a->GetRiotLevel();
    default:
        break;
    }
    // The three ranges are contiguous from 3 to 18. For example, selector 16 gives GetBudget(2),
    // and selector 10 gives GetStat(3).
    if (selector >= kAreaNeighbor0 && selector < kAreaNeighbor0 + 4)
        return a->GetNeighbor(selector - kAreaNeighbor0);
    if (selector >= kAreaStat0 && selector < kAreaStat0 + 7)
        return a->GetStat(selector - kAreaStat0);
    if (selector >= kAreaBudget0 && selector < kAreaBudget0 + 5)
        return a->GetBudget(selector - kAreaBudget0);
    return 0;
}

int GetUnitStat(CGTavScr& s, int unit, int other)
{
    return UnitOf(s, unit)->GetAffinity(other);
}

void AddUnitStat(CGTavScr& s, int unit, int other, int delta)
{
    IGTavData::IUnit* u = UnitOf(s, unit);
    u->SetAffinity(other, u->GetAffinity(other) + delta);
}

void GetStatBand(CGTavScr& s)
{
    const IGTavData::IUnit* subject = UnitOf(s, s.Subject);
    int master = subject->GetMaster();
    int value = subject->GetAffinity(master);
    s.Result() = value;
    // Worked example: an affinity of 5000 is below 6400 but at least 3600, so the band is 2, and 3
    // if the master is unit 1. The band therefore runs from 1 to 4.
    s.Band() = value >= kBandHigh ? 3 : value >= kBandMiddle ? 2 : 1;
    if (master == 1)
        s.Band() += 1;
}

void AddUnit1Value(CGTavScr& s, int delta)
{
    IGTavData::IUnit* princess = UnitOf(s, 1);
    // Adds to the honour ceiling as it stands; no bound is applied here.
    princess->SetHonorMax(princess->GetHonorMax() + delta);
}

void AddHomeAreaValue0(CGTavScr& s, int delta)
{
    AddHomeAreaStat(s, 0, delta);
}

void AddHomeAreaValue1(CGTavScr& s, int delta)
{
    AddHomeAreaStat(s, 1, delta);
}

int IsPlayerSeatArea(CGTavScr& s, int area)
{
    // Area 0 is answered without a lookup.
    if (area == 0)
        return 0;
    return AreaOf(s, area)->IsPlayerSeat() ? 1 : 0;
}

int ConcernsPlayer(CGTavScr& s, int unit)
{
    // Unit 0 is answered without a lookup.
    if (unit == 0)
        return 0;
    const IGTavData::IUnit* u = UnitOf(s, unit);
    int where;
    // A knight is judged by its master's location, not its own, so a knight travelling away still
    // counts for its master's seat.
    if (u->IsKnight())
    {
        int master = u->GetMaster();
        if (master == 0)
            return 0;
        where = UnitOf(s, master)->GetLocation();
    }
    else
    {
        where = u->GetLocation();
    }
    return AreaOf(s, where)->IsPlayerSeat() ? 1 : 0;
}

} // namespace GTav
