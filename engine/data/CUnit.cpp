/*
 * Implements the unit view's rules over one UnitRecord: status setters that keep a floor of 100,
 * the links between constitution and stamina and between honour and its maximum, the effects of a
 * hit, action costs, the tactic cycle, itinerary moves and the scores used to rank targets. Most
 * scores blend a plain 50 or an affinity against an ability-weighted mean, using the root of
 * ability 7 as the weight out of 100. When a hit fells a unit, TakeHit sets its life to 2 and
 * removes it from its master's area's retainer list.
 */
#include "engine/data/CUnit.h"

#include "engine/data/DataMath.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace GTav
{
namespace
{

// Floor for constitution, honour maximum, prowess and wisdom; honour itself may go lower.
constexpr int kMinStatus = 100;
constexpr int kChallengeKind = 4;
constexpr int kSummonKind = 5;
constexpr int kCostlyKind = 6;

// A knight's challenge by the higher honour level of the two sides.
constexpr int kChallengeCost[] = { 200, 200, 200, 200, 400, 400, 400, 600, 600, 600 };

// The honour lost to a hit of d points, times the factor. Kept finite for
// any d so that a wild damage value empties the honour instead of wrapping.
std::int64_t HitPenalty(int factor, int damage)
{
    // The absolute damage is capped at a million, so factor times its square, at most 80 times 10
    // to the 12th, fits in 64 bits.
    const std::int64_t d = std::min<std::int64_t>(std::abs(static_cast<std::int64_t>(damage)), 1000000);
    return factor * d * d;
}

} // namespace

void CGTavData::CUnit::SetConstitution(int value)
{
    const int oldConstitution = GetConstitution();
    const int oldStamina = _record->stamina;
    const int oldMax = LevelOf(oldConstitution);
    _record->status[kStatusConstitution] = ClampValue(std::max(value, kMinStatus));
    // Only a value below the old one touches stamina; the comparison uses the raw value, not the
    // floored one.
    if (value >= oldConstitution)
        return;
    const int newMax = GetStaminaMax();
    if (oldMax > 0 && newMax > 0)
    {
        // Stamina scales by the ratio of the maxima: a max falling from 8 to 4 with stamina 6
        // gives 4*6/8 = 3. A lower value that leaves the max unchanged keeps stamina as it is.
        if (newMax < oldMax)
            _record->stamina = Saturate(static_cast<std::int64_t>(newMax) * oldStamina / oldMax);
        return;
    }
    // When either maximum is zero, constitution is forced back to the floor and stamina is cut to
    // 1 if it was 2 or more.
    _record->status[kStatusConstitution] = kMinStatus;
    if (oldStamina >= 2)
        _record->stamina = 1;
}

void CGTavData::CUnit::SetHonor(int value)
{
    const int honor = GetHonor();
    if (value == honor)
        return;
    if (value < honor)
    {
        _record->status[kStatusHonor] = ClampValue(value);
        // The unclamped value is compared, so asking for a negative honour also flags condition 2,
        // but only for a unit whose condition is 0.
        if (value < kMinStatus && _record->condition == 0)
            _record->condition = 2;
        return;
    }
    // A rise stops at the honour maximum.
    _record->status[kStatusHonor] = ClampValue(std::min(value, GetHonorMax()));
}

void CGTavData::CUnit::SetHonorMax(int value)
{
    const int oldMax = GetHonorMax();
    if (value == oldMax)
        return;
    // Example: max 500, honour 400, asked 50. The max stores 100 and honour is asked for 400 + 50
    // - 500 = -50, which takes SetHonor's lowering path.
    _record->status[kStatusHonorMax] = ClampValue(std::max(value, kMinStatus));
    // Honour moves by the change asked for, not by the change stored.
    SetHonor(Saturate(static_cast<std::int64_t>(GetHonor()) + value - oldMax));
}

void CGTavData::CUnit::SetProwess(int value)
{
    _record->status[kStatusProwess] = ClampValue(std::max(value, kMinStatus));
}

void CGTavData::CUnit::SetWisdom(int value)
{
    _record->status[kStatusWisdom] = ClampValue(std::max(value, kMinStatus));
}

int CGTavData::CUnit::TakeHit(int damage)
{
    _record->stamina = Saturate(static_cast<std::int64_t>(_record->stamina) - damage);
    // A hit the unit stands through costs 20 times the squared damage in honour, and sets
    // condition 3 once honour's level is below 1.
    if (_record->stamina >= 1)
    {
        _record->status[kStatusHonor] = ClampValue(GetHonor() - HitPenalty(20, damage));
        if (LevelOf(GetHonor()) < 1)
            _record->condition = 3;
        return 0;
    }

    _record->status[kStatusHonor] = ClampValue(GetHonor() - HitPenalty(80, damage));
    // A downed unit not already wounded survives when its stamina deficit is smaller than its
    // maximum. With max 6 and stamina 5, a hit of 8 leaves -3 and the unit survives with command
    // 0; a hit of 12 leaves -7 and it falls.
    if (!_record->wounded && -static_cast<std::int64_t>(_record->stamina) < GetStaminaMax())
    {
        if (GetHonor() < kMinStatus)
            _record->condition = 3;
        _record->command = 0;
        return 0;
    }

    // A fall sets condition 3 and life 2 and answers 1.
    _record->condition = 3;
    _record->life = 2;
    // A unit with master 0 has no list to leave; otherwise it is removed from the retainers of the
    // area where its master stands.
    if (_record->master != 0)
    {
        const int masterArea = _data->Unit(static_cast<unsigned>(_record->master))->GetLocation();
        _data->Area(static_cast<unsigned>(masterArea))->RemoveRetainer(GetId());
    }
    return 1;
}

void CGTavData::CUnit::LoseHonor(int amount)
{
    _record->status[kStatusHonor] = ClampValue(static_cast<std::int64_t>(GetHonor()) - amount);
    // A wounded unit gets condition 1 whatever the size of the loss.
    if (_record->wounded || GetHonor() < kMinStatus)
        _record->condition = 1;
}

int CGTavData::CUnit::SpendStamina(int amount)
{
    // Stamina may go negative here. The answer says only whether the amount was positive, not
    // whether the unit had enough.
    _record->stamina = Saturate(static_cast<std::int64_t>(_record->stamina) - amount);
    return amount > 0;
}

int CGTavData::CUnit::RestoreStamina(int amount)
{
    const int max = GetStaminaMax();
    // At or above the maximum nothing changes and 0 is answered.
    if (_record->stamina >= max)
        return 0;
    _record->stamina
        = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(_record->stamina) + amount, max));
    return amount > 0;
}

int CGTavData::CUnit::GetAbility(int index) const
{
    return InRange(index, kAbilityCount) ? _record->ability[index] : 0;
}

void CGTavData::CUnit::SetAbility(int index, int value)
{
    if (InRange(index, kAbilityCount))
        _record->ability[index] = ClampValue(value);
}

int CGTavData::CUnit::GetStaminaMax() const
{
    return LevelOf(GetConstitution());
}

int CGTavData::CUnit::GetStatus(int index) const
{
    return InRange(index, kStatusCount) ? _record->status[index] : 0;
}

void CGTavData::CUnit::SetStatus(int index, int value)
{
    if (InRange(index, kStatusCount))
        _record->status[index] = ClampValue(value);
}

int CGTavData::CUnit::GetAffinity(int unitId) const
{
    return InRange(unitId, kUnitCount) ? _record->affinity[unitId] : 0;
}

void CGTavData::CUnit::SetAffinity(int unitId, int value)
{
    if (InRange(unitId, kUnitCount))
        _record->affinity[unitId] = ClampValue(value);
}

int CGTavData::CUnit::GetContract(int areaId) const
{
    return InRange(areaId, kAreaCount) ? _record->contract[areaId] : 0;
}

void CGTavData::CUnit::SetContract(int areaId, int grade)
{
    if (InRange(areaId, kAreaCount))
        _record->contract[areaId] = grade;
}

void CGTavData::CUnit::SetAssessment(int value)
{
    _record->assessment = ClampValue(value);
}

int CGTavData::CUnit::GetActionCost(int kind, int otherId) const
{
    // Knights pay only for a challenge, priced by the higher honour level of the two sides. Levels
    // 3 and 5 cost kChallengeCost[5] = 400; a level outside the table costs 0.
    if (IsKnight())
    {
        if (kind != kChallengeKind)
            return 0;
        const IUnit* other = _data->Unit(static_cast<unsigned>(otherId));
        const int level = std::max(LevelOf(GetHonorMax()), LevelOf(other->GetHonorMax()));
        return InRange(level, static_cast<int>(std::size(kChallengeCost))) ? kChallengeCost[level] : 0;
    }
    if (kind == kSummonKind)
    {
        const IUnit* other = _data->Unit(static_cast<unsigned>(otherId));
        // Summoning costs 800 for a leader, 400 for a lord and 200 otherwise; kind 6 costs 1000
        // and any other kind 100.
        return other->IsLeader() ? 800 : other->IsLord() ? 400 : 200;
    }
    return kind == kCostlyKind ? 1000 : 100;
}

int CGTavData::CUnit::GetTacticCount() const
{
    // A count from a damaged save reads as an empty list, so the tactics
    // are never read past their eight entries.
    const int count = _record->tacticCount;
    return count >= 0 && count <= kTacticMax ? count : 0;
}

int CGTavData::CUnit::GetTactic(int round) const
{
    const unsigned count = static_cast<unsigned>(GetTacticCount());
    if (count == 0)
        return 0;
    // Rounds cycle through the list: count 3 and round 7 read slot 1. A negative round wraps
    // through the unsigned cast.
    return _record->tactics[static_cast<unsigned>(round) % count];
}

void CGTavData::CUnit::SetTactic(int index, int tactic)
{
    // Only slots within the current count can be set; the list cannot grow here.
    if (static_cast<unsigned>(index) < static_cast<unsigned>(GetTacticCount()))
        _record->tactics[index] = tactic;
}

void CGTavData::CUnit::PlanMove()
{
    const int here = _record->location;
    if (!InRange(here, kAreaCount))
        return;
    // Once the unit has stayed the itinerary's turns at its location, the destination becomes that
    // stop's next area; Move then carries it out.
    if (_record->turnsHere >= _record->itinerary[here].stay)
        _record->destination = _record->itinerary[here].next;
}

int CGTavData::CUnit::GetItineraryStay(int areaId) const
{
    return InRange(areaId, kAreaCount) ? _record->itinerary[areaId].stay : 0;
}

int CGTavData::CUnit::GetItineraryNext(int areaId) const
{
    return InRange(areaId, kAreaCount) ? _record->itinerary[areaId].next : 0;
}

void CGTavData::CUnit::SetItineraryStay(int areaId, int turns)
{
    if (InRange(areaId, kAreaCount))
        _record->itinerary[areaId].stay = turns;
}

void CGTavData::CUnit::SetItineraryNext(int areaId, int next)
{
    if (InRange(areaId, kAreaCount))
        _record->itinerary[areaId].next = next;
}

int CGTavData::CUnit::Move()
{
    if (_record->destination == _record->location)
    {
        // Turns here stop counting at the 32-bit maximum instead of overflowing.
        if (_record->turnsHere < std::numeric_limits<std::int32_t>::max())
            ++_record->turnsHere;
        return 0;
    }
    _record->location = _record->destination;
    // Arriving resets the stay count that PlanMove compares.
    _record->turnsHere = 0;
    return 1;
}

int CGTavData::CUnit::RootOfAbility(int index) const
{
    return RootOf(_record->ability[index]);
}

int CGTavData::CUnit::AreaEconomy(int areaId) const
{
    // An area's economy is the root of its stat 6, looked up through the checked Area.
    return RootOf(_data->Area(static_cast<unsigned>(areaId))->GetStat(6));
}

int CGTavData::CUnit::ScoreBasic() const
{
    const std::int64_t w = RootOfAbility(7);
    std::int64_t sum = 0;
    std::int64_t squares = 0;
    for (int i = 0; i < 3; ++i)
    {
        const std::int64_t r = RootOfAbility(i);
        sum += r;
        squares += r * r;
    }
    // w, the root of ability 7, weighs 50 against the sum of squares over the sum of the first
    // three roots, which leans toward the larger roots: roots 2, 4 and 6 give 56/12 = 4. The
    // result is not divided by 100.
    return Saturate(50 * w + DivideOrZero(squares, sum) * (100 - w));
}

int CGTavData::CUnit::ScoreSelf() const
{
    const std::int64_t w = RootOfAbility(7);
    std::int64_t s1 = 0, q1 = 0, s2 = 0, q2 = 0;
    for (int i = 0; i < 7; ++i)
    {
        const std::int64_t r = RootOfAbility(i);
        (i < 2 ? s1 : s2) += r;
        (i < 2 ? q1 : q2) += r * r;
    }
    // Abilities 0 and 1 weigh 5 and abilities 2 to 6 weigh 2 in the self-weighted mean; the blend
    // is divided by 100.
    return Saturate((50 * w + DivideOrZero(5 * q1 + 2 * q2, 5 * s1 + 2 * s2) * (100 - w)) / 100);
}

int CGTavData::CUnit::ScoreUnit(int unitId) const
{
    const IUnit* other = _data->Unit(static_cast<unsigned>(unitId));
    const std::int64_t w = RootOfAbility(7);
    const std::int64_t r0 = RootOfAbility(0);
    const std::int64_t r1 = RootOfAbility(1);
    const std::int64_t r2 = RootOfAbility(2);
    const std::int64_t weighted
        = r0 * RootOf(other->GetProwess()) + r1 * RootOf(other->GetWisdom()) + r2 * RootOf(other->GetHonorMax());
    // The unit's own roots of abilities 0 to 2 weigh the other unit's prowess, wisdom and honour
    // maximum, and w weighs the root of affinity toward that unit. The result is not divided by
    // 100.
    return Saturate(w * RootOf(GetAffinity(unitId)) + DivideOrZero(weighted, r0 + r1 + r2) * (100 - w));
}

int CGTavData::CUnit::ScoreForArea(int areaId) const
{
    const IArea* area = _data->Area(static_cast<unsigned>(areaId));
    const std::int64_t w = RootOfAbility(7);
    std::int64_t s1 = 0, p1 = 0, s2 = 0, p2 = 0;
    for (int i = 0; i < 7; ++i)
    {
        const std::int64_t r = RootOfAbility(i);
        (i < 2 ? s1 : s2) += r;
        (i < 2 ? p1 : p2) += r * RootOf(area->GetStat(i));
    }
    const std::int64_t bond = w * RootOf(GetAffinity(area->GetLord()));
    // Each of abilities 0 to 6 weighs the root of the area stat with the same index, 5 for the
    // first two and 2 for the rest. w weighs affinity toward the area's lord, and the sum is
    // divided by 100.
    return Saturate((bond + DivideOrZero(5 * p1 + 2 * p2, 5 * s1 + 2 * s2) * (100 - w)) / 100);
}

int CGTavData::CUnit::ScoreTarget(int areaId) const
{
    const int here = _record->location;
    const int hereEconomy = AreaEconomy(here);

    if (IsKnight())
    {
        const IArea* target = _data->Area(static_cast<unsigned>(areaId));
        const int master = _record->master;
        const int masterArea = _data->Unit(static_cast<unsigned>(master))->GetLocation();
        int score;
        // A knight starts at 45 with no master and 40 when the target is held by its master.
        // Otherwise it starts at 50, plus one point per 8 of the master's area economy above 30.
        if (master == 0)
            score = 45;
        else if (target->GetLord() == master)
            score = 40;
        else
        {
            score = 50;
            const int masterEconomy = AreaEconomy(masterArea);
            if (masterEconomy > 30)
                score += (masterEconomy - 30) / 8;
        }
        const int faction = _data->Area(static_cast<unsigned>(here))->GetFaction();
        // The faction is read from the area the knight stands in. No faction adds 5, and a target
        // equal to the faction adds nothing. Otherwise the knight gets 5 more, and only when the
        // master stands at the faction area does it add 5 for standing there too, plus a point per
        // 8 of local economy above 30.
        if (faction == 0)
            return score + 5;
        if (areaId == faction)
            return score;
        score += 5;
        if (masterArea != faction)
            return score;
        if (masterArea == here)
            score += 5;
        return hereEconomy > 30 ? score + (hereEconomy - 30) / 8 : score;
    }

    if (IsLord())
    {
        const int faction = _data->Area(static_cast<unsigned>(here))->GetFaction();
        // A lord in an area with no faction scores 50 plus a point per 4 of economy above 30, so
        // economy 46 gives 54.
        if (faction == 0)
            return hereEconomy > 30 ? 50 + (hereEconomy - 30) / 4 : 50;
        if (areaId == faction)
            return 45;
        const int seatEconomy = AreaEconomy(faction);
        // Otherwise a lord scores 45 for its own faction area and 55 plus a bonus for any other.
        // The bonus comes from local economy when that is at least the seat's, else from a quarter
        // of the two economies' sum.
        if (hereEconomy >= seatEconomy)
            return hereEconomy > 30 ? 55 + (hereEconomy - 30) / 4 : 55;
        const int mean = (hereEconomy + seatEconomy) / 4;
        return mean > 30 ? 55 + (mean - 30) / 4 : 55;
    }

    // Any other unit scores 45 for an area it is lord of, else 60 plus a point per 4 of local
    // economy above 30.
    if (_data->Area(static_cast<unsigned>(areaId))->GetLord() == GetId())
        return 45;
    return hereEconomy > 30 ? 60 + (hereEconomy - 30) / 4 : 60;
}

} // namespace GTav
