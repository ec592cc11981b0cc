/*
 * Keeps per-area bookings, which pair training units and give each master's knight one slot per
 * booked command, and answers which commands and partners a unit may take. AssignCommand and
 * CancelCommand write those records. IsCommandAvailable reads them and calls CollectPartners,
 * which runs IsPartnerCandidate over every unit id. HasAvailableCommand and RevalidateBookings are
 * built on IsCommandAvailable. The rest are formulas on a unit's stamina, prowess and location,
 * plus the contract offer an area's lord makes.
 */
#include "strategy/steps/Bookings.h"

#include "interfaces/IGTavScript.h"
#include "strategy/CGTavStrategy.h"

#include <algorithm>
#include <cmath>

namespace GTav::Steps
{
namespace
{

// Commands from this number up use a booking slot whose index is the command minus this, so
// command 4 takes slot 0 and command 6 takes slot 2.
constexpr int kFirstBookedCommand = 4;
constexpr int kBookedCommands = AreaTurnRecord::kBookedCommandCount;

// The booking slot of a master's knight for a command 4 to 8 in a record,
// null when the master or the command has no slot.
std::int32_t* BookingSlot(AreaTurnRecord* record, int master, int command)
{
    const int index = command - kFirstBookedCommand;
    // A master or command out of range gives null, and every caller then skips the booking without
    // failing.
    if (!record || master < 0 || master >= AreaTurnRecord::kMasterCount || index < 0 || index >= kBookedCommands)
        return nullptr;
    return &record->Bookings[master][index];
}

// A unit holding either of these is offered no command at all, and CanPass refuses to move it.
bool IsFixedCommand(int command)
{
    return command == CmdExhausted || command == CmdDuel;
}

// Whether the unit takes the command on the rest of the turn without a
// booking.
bool IsFreeCommand(int command)
{
    // Standby also counts as free, so IsCommandAvailable grants all three without further checks
    // and RevalidateBookings leaves them as they are.
    return command == CmdExhausted || command == CmdStandby || command == CmdDuel;
}

} // namespace

int LevelOf(int value)
{
    // Divides before the root, so 399 gives the root of 3, which is 1, while 400 gives the root of
    // 4, which is 2.
    return RootOf(value / 100);
}

int RootOf(int value)
{
    // Keeps negative input away from the square root, whose result could not be cast to int.
    if (value <= 0)
        return 0;
    // Truncates toward zero; 9999 gives 99.99 and so 99.
    return static_cast<int>(std::sqrt(static_cast<float>(value)));
}

void AssignCommand(StepContext& ctx, int unitId, int command)
{
    IGTavData::IUnit& unit = ctx.Unit(unitId);
    // The record is the destination's, not the current location's, so a booking belongs to the
    // area where the unit will act.
    AreaTurnRecord* record = ctx.Record(unit.GetDestination());
    if (command == CmdTraining)
    {
        if (record)
        {
            // The first trainee is recorded as waiting. A later one is paired with the waiter in
            // both directions, and the waiter's id stays in the record, which CancelCommand reads
            // as the sign of a pair.
            if (record->WaitingTrainee == 0)
                record->WaitingTrainee = unitId;
            else
            {
                const int waiting = record->WaitingTrainee;
                ctx.Unit(waiting).SetPartner(unitId);
                unit.SetPartner(waiting);
            }
        }
    }
    else if (command >= kFirstBookedCommand && unit.IsKnight())
    {
        // A challenge takes the destination's lord as its partner.
        if (command == CmdChallenge)
            unit.SetPartner(ctx.Area(unit.GetDestination()).GetLord());
        if (std::int32_t* slot = BookingSlot(record, unit.GetMaster(), command))
            *slot = unitId;
    }
    // The command is set even when BookingSlot gave null and nothing was booked.
    unit.SetCommand(command);
}

void CancelCommand(StepContext& ctx, int unitId)
{
    IGTavData::IUnit& unit = ctx.Unit(unitId);
    AreaTurnRecord* record = ctx.Record(unit.GetDestination());
    // Read before anything is reset, because it decides which booking is undone.
    const int command = unit.GetCommand();
    if (command == CmdTraining)
    {
        // Cancelling a training unit while the mark is set sends its partner, if any, back to
        // standby and empties the mark, so the area can take a new first trainee.
        if (record && record->WaitingTrainee != 0)
        {
            if (const int partner = unit.GetPartner())
            {
                IGTavData::IUnit& other = ctx.Unit(partner);
                other.SetCommand(CmdStandby);
                other.SetPartner(0);
            }
            record->WaitingTrainee = 0;
        }
    }
    else if (unit.IsKnight() && command >= kFirstBookedCommand)
    {
        if (std::int32_t* slot = BookingSlot(record, unit.GetMaster(), command))
            *slot = 0;
    }
    // Every cancellation ends in standby with no partner, whatever the command was.
    unit.SetCommand(CmdStandby);
    unit.SetPartner(0);
}

// Answers 1 or 0. The checks run in this order: a fixed current command blocks everything, then a
// master contracting or summoning this unit, then free commands pass, then training, then the
// booked commands, split between knights and lords.
int IsCommandAvailable(StepContext& ctx, int unitId, int command)
{
    IGTavData::IUnit& unit = ctx.Unit(unitId);
    const int destination = unit.GetDestination();
    const int masterId = unit.GetMaster();
    IGTavData::IUnit& master = ctx.Unit(masterId);
    const int masterArea = master.GetLocation();
    AreaTurnRecord* record = ctx.Record(destination);

    if (IsFixedCommand(unit.GetCommand()))
        return 0;
    // The master is contracting or summoning this very unit.
    const int masterCommand = master.GetCommand();
    if ((masterCommand == CmdContract || masterCommand == CmdSummon) && master.GetPartner() == unitId)
        return 0;
    if (IsFreeCommand(command))
        return 1;

    IGTavData::IArea& area = ctx.Area(destination);
    if (command == CmdTraining)
    {
        // Knights train only in their master's own area.
        if (unit.IsKnight() && area.GetLord() != masterId)
            return 0;
        // Once a unit waits in the area, only the waiter itself or the unit stored as the waiter's
        // partner passes this check.
        const int waiting = record ? record->WaitingTrainee : 0;
        if (waiting != 0 && waiting != unitId && ctx.Unit(waiting).GetPartner() != unitId)
            return 0;
        // At least one candidate is needed. CollectPartners scans every unit id, so each such
        // check costs one full pass.
        return CollectPartners(ctx, unitId, CmdTraining).empty() ? 0 : 1;
    }
    // A command below the first booked one that is neither free nor training is never available.
    if (command < kFirstBookedCommand)
        return 0;

    if (unit.IsKnight())
    {
        // A knight needs its master's slot for the command in the destination to exist and to be
        // empty or its own, so each master gets one knight per command per area.
        const std::int32_t* slot = BookingSlot(record, masterId, command);
        if (!slot)
            return 0;
        if (*slot != 0 && *slot != unitId)
            return 0;
        switch (command)
        {
        case CmdChallenge:
        {
            const int lordCommand = ctx.Unit(area.GetLord()).GetCommand();
            // A challenge needs an active area with no riot, not the master's own area, and a lord
            // that is neither exhausted nor duelling.
            return area.IsActive() && destination != masterArea && area.GetRiotLevel() == 0
                    && !IsFixedCommand(lordCommand)
                ? 1
                : 0;
        }
        case CmdConversation:
            return CollectPartners(ctx, unitId, CmdConversation).empty() ? 0 : 1;
        case CmdLobbying:
            return area.IsActive() && destination != masterArea ? 1 : 0;
        case CmdExploration:
            return 1;
        case CmdSuppression:
            return area.IsActive() && area.GetRiotLevel() > 0 ? 1 : 0;
        default:
            return 0;
        }
    }

    // Lords use no slots: these four pass at once, while contract and summon need a candidate
    // partner.
    switch (command)
    {
    case CmdGift:
    case CmdAssassination:
    case CmdFunding:
    case CmdAidRequest:
        return 1;
    case CmdContract:
    case CmdSummon:
        return CollectPartners(ctx, unitId, command).empty() ? 0 : 1;
    case CmdLabyrinth:
        // Needs the game running, the player's seat and an open labyrinth. Without a script the
        // labyrinth is refused.
        return ctx.data->IsInGame() && area.IsPlayerSeat() && ctx.script && ctx.script->IsLabyrinthOpen() ? 1 : 0;
    default:
        return 0;
    }
}

int IsPartnerCandidate(StepContext& ctx, int unitId, int command, int otherId)
{
    // Answers 1 or 0. A unit is never its own partner, and the other must be alive and share the
    // unit's destination.
    if (otherId == unitId)
        return 0;
    IGTavData::IUnit& unit = ctx.Unit(unitId);
    IGTavData::IUnit& other = ctx.Unit(otherId);
    if (!other.IsAlive() || other.GetDestination() != unit.GetDestination())
        return 0;

    IGTavData::IArea& area = ctx.Area(unit.GetDestination());
    if (command == CmdTraining)
    {
        const int lordPartner = ctx.Unit(area.GetLord()).GetPartner();
        const int otherCommand = other.GetCommand();
        // A training partner shares the unit's master, is not the partner of the area's lord, and
        // is idle or already training.
        return other.GetMaster() == unit.GetMaster() && otherId != lordPartner
                && (otherCommand == CmdStandby || otherCommand == CmdTraining)
            ? 1
            : 0;
    }
    // The only partnered knight command is conversation, and it needs another knight.
    if (unit.IsKnight())
        return command == CmdConversation && other.IsKnight() ? 1 : 0;
    if (command == CmdContract)
    {
        if (!other.IsKnight())
            return 0;
        // Qualifies: the lord's own idle knight, or a masterless knight while the area has fewer
        // retainers than its lord's level. For example, level 3 with 3 retainers turns free
        // knights away.
        if (other.GetMaster() == unitId && other.GetCommand() == CmdStandby)
            return 1;
        return other.GetMaster() == 0 && area.GetRetainerCount() < area.GetLordLevel() ? 1 : 0;
    }
    if (command == CmdSummon)
        return other.GetMaster() == unitId && other.GetCommand() == CmdStandby ? 1 : 0;
    return 0;
}

std::vector<int> CollectPartners(StepContext& ctx, int unitId, int command)
{
    std::vector<int> partners;
    // Ascending ids from kFirstUnit to kLastUnit, with one IsPartnerCandidate call for each.
    for (int id = kFirstUnit; id <= kLastUnit; ++id)
    {
        if (IsPartnerCandidate(ctx, unitId, command, id))
            partners.push_back(id);
    }
    return partners;
}

int CanPass(StepContext& ctx, int unitId, int toArea, int fromArea)
{
    IGTavData::IUnit& unit = ctx.Unit(unitId);
    // Answers 1 or 0. Lords and units with a fixed command never pass, and neither does anyone
    // entering a vacant area.
    if (!unit.IsKnight() || IsFixedCommand(unit.GetCommand()))
        return 0;
    IGTavData::IArea& to = ctx.Area(toArea);
    IGTavData::IArea& from = ctx.Area(fromArea);
    if (to.IsVacant())
        return 0;
    const int master = unit.GetMaster();
    // An out-of-play area on either side, or a knight with no master, passes freely. Otherwise one
    // of the two areas must be in the master's faction.
    if (to.IsOutOfPlay() || from.IsOutOfPlay() || master == 0)
        return 1;
    // Faction values are seat area ids, which equal the faction heads' ids.
    return master == from.GetFaction() || master == to.GetFaction() ? 1 : 0;
}

int CanPassOnward(StepContext& ctx, int unitId)
{
    const int location = ctx.Unit(unitId).GetLocation();
    IGTavData::IArea& here = ctx.Area(location);
    // Answers 1 as soon as any neighbour of the current location can be entered.
    const int count = NeighborCount(here);
    for (int i = 0; i < count; ++i)
    {
        if (CanPass(ctx, unitId, here.GetNeighbor(i), location))
            return 1;
    }
    return 0;
}

int HasAvailableCommand(StepContext& ctx, int unitId)
{
    IGTavData::IUnit& unit = ctx.Unit(unitId);
    if (IsFixedCommand(unit.GetCommand()))
        return 0;
    // Tries the listed command numbers in order and stops at the first that is available.
    static constexpr int kKnightCommands[] = { 2, 4, 5, 6, 7 };
    static constexpr int kLordCommands[] = { 2, 4, 5, 6, 7, 8, 9, 10 };
    if (unit.IsKnight())
        return std::any_of(std::begin(kKnightCommands), std::end(kKnightCommands),
                   [&](int command) { return IsCommandAvailable(ctx, unitId, command) != 0; })
            ? 1
            : 0;
    return std::any_of(std::begin(kLordCommands), std::end(kLordCommands),
               [&](int command) { return IsCommandAvailable(ctx, unitId, command) != 0; })
        ? 1
        : 0;
}

void RevalidateBookings(StepContext& ctx, int areaId)
{
    for (int id = kFirstUnit; id <= kLastUnit; ++id)
    {
        IGTavData::IUnit& knight = ctx.Unit(id);
        // Only living knights standing in the area are checked, and only those whose master's
        // location is not 0.
        if (knight.GetLocation() != areaId || !knight.IsAlive() || !knight.IsKnight())
            continue;
        if (ctx.Unit(knight.GetMaster()).GetLocation() == 0)
            continue;
        const int command = knight.GetCommand();
        if (IsFreeCommand(command))
            continue;
        // A command that is still valid is cancelled and assigned again, so its slot and partner
        // are rewritten under the current state. For example, a challenge picks up the area's
        // current lord.
        if (IsCommandAvailable(ctx, id, command))
        {
            CancelCommand(ctx, id);
            AssignCommand(ctx, id, command);
        }
        else
        {
            // An invalid command drops straight to standby without CancelCommand, so the record is
            // left as it is.
            knight.SetCommand(CmdStandby);
            knight.SetPartner(0);
        }
    }
}

namespace
{

// Answers 1 when stamina is below 2 or the shortfall reaches the threshold, with the larger
// threshold from a maximum of 7 up. For example, max 5 and stamina 3 give a shortfall of 2: 0 for
// a lord, whose threshold is 3, and 1 for a knight, whose threshold is 2. At max 2 the unit rests
// at stamina 1 or less; below max 2 it never rests.
int NeedsRest(const IGTavData::IUnit& unit, int bigShortfall, int smallShortfall)
{
    const int stamina = unit.GetStamina();
    const int max = unit.GetStaminaMax();
    if (max >= 3)
    {
        // The subtraction is done in 64 bits so an extreme stamina value cannot overflow it.
        const std::int64_t shortfall = static_cast<std::int64_t>(max) - stamina;
        return stamina < 2 || shortfall >= (max >= 7 ? bigShortfall : smallShortfall) ? 1 : 0;
    }
    if (max == 2)
        return stamina <= 1 ? 1 : 0;
    return 0;
}

} // namespace

int LordNeedsRest(const IGTavData::IUnit& unit)
{
    return NeedsRest(unit, 4, 3);
}

int KnightNeedsRest(const IGTavData::IUnit& unit)
{
    return NeedsRest(unit, 3, 2);
}

int IsDuelReady(const IGTavData::IUnit& unit)
{
    // Prowess level 4 or more is always ready. Level 3 also needs a stamina max of at least 4 that
    // exceeds the wisdom level. For example, prowess 900, wisdom 400 and max 4 give levels 3 and
    // 2, so the unit is ready.
    const int prowess = LevelOf(unit.GetProwess());
    if (prowess >= 4)
        return 1;
    if (prowess == 3)
    {
        const int max = unit.GetStaminaMax();
        return max >= 4 && LevelOf(unit.GetWisdom()) < max ? 1 : 0;
    }
    return 0;
}

int DuelStrength(StepContext& ctx, int unitId)
{
    static constexpr int kWeight[] = { 0, 20, 30, 40, 60, 80, 120, 160, 240, 320 };
    const IGTavData::IUnit& unit = ctx.Unit(unitId);
    // Prowess beyond 9999 (a damaged save) counts as the top level.
    const int level = std::min(LevelOf(unit.GetProwess()), static_cast<int>(std::size(kWeight)) - 1);
    // Stamina max times the weight of the prowess level. For example, level 5 with max 6 gives 6 ×
    // 80 = 480.
    return Saturate(static_cast<std::int64_t>(unit.GetStaminaMax()) * kWeight[level]);
}

int RecoveryAmount(StepContext& ctx, int unitId)
{
    const IGTavData::IUnit& unit = ctx.Unit(unitId);
    const int location = unit.GetLocation();
    const IGTavData::IArea& area = ctx.Area(location);
    const int master = unit.GetMaster();
    const int faction = area.GetFaction();
    // Rest in a foreign area is slower.
    const bool foreign
        = !area.IsOutOfPlay() && master != 0 && faction != 0 && faction != ctx.Unit(master).GetLocation();
    // Base 2, or 1 when the area's faction differs from the master's location; plus 1 at home and
    // plus 1 for a stamina max of 7 or more. For example, foreign, away from home, with max 8
    // gives 2.
    int amount = foreign ? 1 : 2;
    if (unit.GetHomeArea() == location)
        ++amount;
    if (unit.GetStaminaMax() >= 7)
        ++amount;
    return amount;
}

int ChooseContractOffer(StepContext& ctx, int areaId)
{
    IGTavData::IArea& area = ctx.Area(areaId);
    // The offer concerns whichever knight the area's lord holds as partner.
    const int knight = ctx.Unit(area.GetLord()).GetPartner();
    std::int64_t term
        = std::min<std::int64_t>(static_cast<std::int64_t>(kLastTurn) - ctx.data->GetTurn(), area.GetMaxTerm());
    // Counts down from the shorter of the turns left and the area's maximum, and keeps the first
    // term the funds cover. For example, with 5 turns left, max 8 and only 3 affordable, the offer
    // is term 3 at grade 1.
    for (; term > 0; --term)
    {
        if (area.GetHireCost(knight, 1, static_cast<int>(term)) <= area.GetFunds())
        {
            area.SetOfferTerm(static_cast<int>(term));
            area.SetOfferGrade(1);
            return 1;
        }
    }
    return 0;
}

} // namespace GTav::Steps
