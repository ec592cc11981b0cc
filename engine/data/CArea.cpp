/*
 * Implements the area view's checked accessors and economy rules over one AreaRecord. Index-taking
 * getters answer 0 and setters do nothing when InRange rejects the index, and Lookup treats the
 * per-level tables the same way. The retainer list is kept sorted by id taken as unsigned, which
 * lets FindRetainer stop early and AddRetainer insert in place. HirePartner ties that list, the
 * area's funds and the knight's contract together, using the offer grade and term stored on the
 * record.
 */
#include "engine/data/CArea.h"

#include "engine/data/DataMath.h"

#include <algorithm>
#include <iterator>

namespace GTav
{
namespace
{

// Floor for stored stats: SetStat never stores less than this.
constexpr int kMinStat = 100;
// Stat slot whose value drives GetIncome.
constexpr int kIncomeStat = 4;

// Income divisor by tax policy: light, normal, heavy.
constexpr int kTaxDivisor[] = { 80, 40, 20 };
// Monthly cost of a budget sector by its level 0 to 9.
constexpr int kBudgetCost[] = { 0, 10, 30, 60, 100, 150, 210, 280, 360, 450 };
// The longest contract a lord can offer by the level of its honour ceiling.
constexpr int kMaxTerm[] = { 4, 6, 8, 12, 16, 24, 32, 48, 64, 96 };
// Pay factor by contract grade.
constexpr int kGradeFactor[] = { 1, 2, 4 };

// Table read that answers 0 for any index InRange rejects, so a level, grade or policy from a
// damaged record costs or earns nothing instead of reading outside the table.
template <std::size_t N> int Lookup(const int (&table)[N], int index)
{
    return InRange(index, static_cast<int>(N)) ? table[index] : 0;
}

} // namespace

void CGTavData::CArea::SetNeighborCount(int count)
{
    // Counts 0 to 3 are stored as given. Anything else is stored as kNeighborMax, negatives
    // included, since -1 casts to a huge unsigned.
    _record->neighborCount = static_cast<unsigned>(count) <= 3u ? count : kNeighborMax;
}

int CGTavData::CArea::GetNeighbor(int index) const
{
    return InRange(index, kNeighborMax) ? _record->neighbors[index] : 0;
}

void CGTavData::CArea::SetNeighbor(int index, int areaId)
{
    if (InRange(index, kNeighborMax))
        _record->neighbors[index] = areaId;
}

int CGTavData::CArea::GetStat(int index) const
{
    return InRange(index, kStatCount) ? _record->stats[index] : 0;
}

int CGTavData::CArea::SetStat(int index, int value)
{
    if (!InRange(index, kStatCount))
        return 0;
    const int clamped = ClampValue(value);
    // The stored stat never drops below kMinStat, but the return value is the clamped input before
    // that floor. Asking for 50 stores 100 and answers the clamped 50.
    _record->stats[index] = std::max(clamped, kMinStat);
    return clamped;
}

void CGTavData::CArea::SetUnrest(int value)
{
    _record->unrest = ClampValue(value);
}

void CGTavData::CArea::SetFunds(int value)
{
    _record->funds = ClampValue(value);
}

void CGTavData::CArea::SetRevenue(int value)
{
    _record->revenue = ClampValue(value);
}

int CGTavData::CArea::GetIncome() const
{
    // A tax policy outside the three known ones (a damaged save) yields no
    // income rather than reading past the divisor table.
    const int divisor = Lookup(kTaxDivisor, _record->taxPolicy);
    const std::int64_t stat = _record->stats[kIncomeStat];
    // Income is 30 times the stat's root plus 3 times the stat, over the divisor, worked in 64-bit
    // because stat is widened. Policy 1 divides by 40 and policy 2 by 20, so heavy tax doubles
    // normal income.
    return Saturate(DivideOrZero(30 * RootOf(_record->stats[kIncomeStat]) + 3 * stat, divisor));
}

int CGTavData::CArea::GetBudget(int sector) const
{
    return InRange(sector, kSectorCount) ? _record->budget[sector] : 0;
}

void CGTavData::CArea::SetBudget(int sector, int level)
{
    if (InRange(sector, kSectorCount))
        _record->budget[sector] = level;
}

int CGTavData::CArea::GetBudgetCost(int, int level) const
{
    // The sector is ignored and the cost depends only on level, e.g. level 4 costs 100. A level
    // outside 0 to 9, negatives included through the unsigned cast, answers the largest 32-bit
    // value.
    if (static_cast<unsigned>(level) >= std::size(kBudgetCost))
        return std::numeric_limits<std::int32_t>::max();
    return kBudgetCost[level];
}

int CGTavData::CArea::GetLordLevel() const
{
    // The lord id goes through CGTavData::Unit, which reports an out-of-range id and falls back to
    // unit 0.
    return LevelOf(_data->Unit(static_cast<unsigned>(_record->lord))->GetHonorMax());
}

int CGTavData::CArea::GetRetainerCount() const
{
    // A count from a damaged save reads as an empty list, so no walk goes
    // past the twenty entries.
    const int count = _record->retainerCount;
    return count >= 0 && count <= kRetainerMax ? count : 0;
}

int CGTavData::CArea::GetRetainer(int index) const
{
    return InRange(index, kRetainerMax) ? _record->retainers[index] : 0;
}

void CGTavData::CArea::ClearRetainers()
{
    std::fill(std::begin(_record->retainers), std::end(_record->retainers), 0);
    _record->retainerCount = 0;
}

int CGTavData::CArea::AddRetainer(int unitId)
{
    const int count = GetRetainerCount();
    // A full list refuses with 0, and HirePartner then skips the charge.
    if (count >= kRetainerMax)
        return 0;
    // Ids are compared as unsigned so the order matches FindRetainer; a negative id sorts after
    // every nonnegative one.
    const unsigned id = static_cast<unsigned>(unitId);
    std::int32_t* list = _record->retainers;
    int at = 0;
    while (at < count && static_cast<unsigned>(list[at]) < id)
        ++at;
    // An id already listed answers 1 with nothing changed, the same answer as a fresh insert.
    if (at < count && static_cast<unsigned>(list[at]) == id)
        return 1;
    // Example: list 3,7,9 and id 5 stops at slot 1. copy_backward, which handles the rightward
    // overlap, moves 7 and 9 to slots 2 and 3, and 5 goes in slot 1 for a count of 4.
    std::copy_backward(list + at, list + count, list + count + 1);
    list[at] = unitId;
    _record->retainerCount = count + 1;
    return 1;
}

int CGTavData::CArea::RemoveRetainer(int unitId)
{
    const int at = FindRetainer(unitId);
    if (at < 0)
        return 0;
    const int count = GetRetainerCount();
    std::int32_t* list = _record->retainers;
    std::copy(list + at + 1, list + count, list + at);
    // The freed last slot is zeroed so slots past the count stay 0, as ClearRetainers leaves them.
    list[count - 1] = 0;
    _record->retainerCount = count - 1;
    return 1;
}

int CGTavData::CArea::FindRetainer(int unitId) const
{
    const unsigned id = static_cast<unsigned>(unitId);
    const int count = GetRetainerCount();
    for (int at = 0; at < count; ++at)
    {
        const unsigned entry = static_cast<unsigned>(_record->retainers[at]);
        // Because the list is sorted, the first entry not below the id decides: an equal entry
        // gives its slot, a greater one means the id is absent.
        if (entry >= id)
            return entry == id ? at : -1;
    }
    return -1;
}

int CGTavData::CArea::HirePartner()
{
    const int knightId = _data->Unit(static_cast<unsigned>(_record->lord))->GetPartner();
    // Nothing is charged or contracted when the list refuses the knight.
    if (!AddRetainer(knightId))
        return 0;
    const int grade = _record->offerGrade;
    const int term = _record->offerTerm;
    // Funds drop by the hire cost in 64-bit before clamping, so a large cost cannot wrap.
    _record->funds = ClampValue(static_cast<std::int64_t>(_record->funds) - GetHireCost(knightId, grade, term));
    IUnit* knight = _data->Unit(static_cast<unsigned>(knightId));
    knight->SetMaster(_record->lord);
    // The stored term is the offered term plus one.
    knight->SetContractTerm(Saturate(static_cast<std::int64_t>(term) + 1));
    knight->SetContract(GetId(), grade);
    return 1;
}

int CGTavData::CArea::GetMaxTerm() const
{
    return Lookup(kMaxTerm, GetLordLevel());
}

int CGTavData::CArea::GetHireCost(int knightId, int grade, int term) const
{
    // Cost is setting times grade factor times honour level times term. Grade 1, level 3 and term
    // 6 cost 2*3*6 = 36, doubled to 72 in the hard state; an unknown grade costs 0.
    const std::int64_t setting = _data->IsState24() ? 2 : 1;
    const std::int64_t level = LevelOf(_data->Unit(static_cast<unsigned>(knightId))->GetHonorMax());
    return Saturate(setting * Lookup(kGradeFactor, grade) * level * term);
}

int CGTavData::CArea::ScoreTarget(int areaId) const
{
    // An area that is not active scores a flat 50; otherwise its lord's unit scores the target.
    if (!IsActive())
        return 50;
    return _data->Unit(static_cast<unsigned>(_record->lord))->ScoreTarget(areaId);
}

} // namespace GTav
