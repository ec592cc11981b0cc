/*
 * Chooses the command of a computer-run area's lord for the turn. PlanComputerArea derives a
 * budget from income, funds and the cost of the budget the lord's abilities call for. Seats first
 * run PlanSeatKnights with that budget and a renewal knight starting at 0, and both then go to
 * PlanLordCommand. That function tries a fixed list of choices: rest, renewal, hiring, aid
 * request, assassination, summons, funding, gift. The first choice that finds a partner assigns
 * its command through AssignCommand; when none does, the lord stands by. Candidates are picked
 * with Best, so on equal keys the first one offered wins.
 */
#include "strategy/planning/Planning.h"
#include "strategy/steps/Bookings.h"

#include <algorithm>

namespace GTav::Steps
{
namespace
{

using Unit = IGTavData::IUnit;
using Area = IGTavData::IArea;

// The best of the candidates offered in ascending id: a strictly better key
// replaces the choice, so ties keep the first one found.
class Best
{
public:
    // True keeps the largest key, false the smallest.
    explicit Best(bool highest)
        : _highest(highest)
    {
    }
    void Offer(std::int64_t key, int id)
    {
        // The first offer is always taken, whatever its key.
        if (!_found || (_highest ? key > _key : key < _key))
        {
            _found = true;
            _key = key;
            _id = id;
        }
    }
    bool Found() const { return _found; }
    int Id() const { return _id; }

private:
    bool _highest;
    bool _found = false;
    std::int64_t _key = 0;
    int _id = 0;
};

// The lord takes a command toward a unit.
void Take(StepContext& ctx, int lordId, int command, int partnerId)
{
    AssignCommand(ctx, lordId, command);
    ctx.Unit(lordId).SetPartner(partnerId);
}

void Standby(StepContext& ctx, int lordId)
{
    AssignCommand(ctx, lordId, CmdStandby);
}

} // namespace

int PlanComputerArea(StepContext& ctx, int areaId)
{
    Area& area = ctx.Area(areaId);
    const Unit& lord = ctx.Unit(area.GetLord());
    const std::int64_t funds = area.GetFunds();
    const std::int64_t income = area.GetIncome();

    // The cost of the budget the lord would like.
    std::int64_t preferred = 0;
    for (int sector = 0; sector < kSectorCount; ++sector)
    {
        // The lord's abilities 2 and up each drive one sector. A reach of 47 gives level 4;
        // reaches from 95 up give 9; reaches below 20 give 1. The levels therefore lie in 1 to 9.
        const int reach = RootOf(lord.GetAbility(sector + 2)) + 5;
        const int level = reach >= 100 ? 9 : reach < 20 ? 1 : reach / 10;
        preferred += area.GetBudgetCost(sector, level);
    }

    // The int64 sum passes through Saturate into 32 bits. With income 300, preferred cost 800 and
    // funds 500, the budget is 1200 - 800 + 500 = 900.
    std::int32_t budget = Saturate(4 * income - preferred + funds);
    std::uint32_t renewal = 0;
    if (area.IsSeat())
        PlanSeatKnights(ctx, areaId, budget, renewal);
    PlanLordCommand(ctx, areaId, budget, renewal);
    return 1;
}

int PlanLordCommand(StepContext& ctx, int areaId, std::int32_t& budget, std::uint32_t renewalKnight)
{
    Area& area = ctx.Area(areaId);
    const int lordId = area.GetLord();
    Unit& lord = ctx.Unit(lordId);
    // Returning without assigning leaves the lord's current command in place.
    if (!area.IsActive() || !lord.IsAlive() || lord.GetCommand() == CmdExhausted || lord.GetCommand() == CmdDuel)
        return 1;

    // Stamina of exactly 1 forces standby only for lords whose maximum stamina exceeds 1.
    if (lord.GetStaminaMax() > 1 && lord.GetStamina() == 1)
    {
        Standby(ctx, lordId);
        return 1;
    }

    const bool leader = lord.IsLeader() != 0;
    if (leader)
    {
        // Renewing a knight comes before every other choice of a leader, including hiring.
        if (renewalKnight != 0)
        {
            Take(ctx, lordId, CmdContract, static_cast<int>(renewalKnight));
            return 1;
        }
        // Hiring needs a budget of at least 1000 and fewer retainers than the lord's level.
        if (budget >= 1000 && area.GetRetainerCount() < area.GetLordLevel())
        {
            // Hiring: a free knight who came to the seat, not far above the
            // lord, strong in what the lord looks for.
            const int lordRoot = RootOf(lord.GetHonorMax());
            const std::int64_t wantProwess = LevelOf(lord.GetAbility(0));
            const std::int64_t wantWisdom = LevelOf(lord.GetAbility(1));
            Best best(true);
            for (int id = kFirstUnit; id <= kLastUnit; ++id)
            {
                const Unit& knight = ctx.Unit(id);
                if (!knight.IsAlive() || !knight.IsKnight() || knight.GetMaster() != 0
                    || knight.GetDestination() != areaId)
                    continue;
                if (RootOf(knight.GetHonorMax()) >= lordRoot + 20)
                    continue;
                const int prowess = LevelOf(knight.GetProwess());
                const int wisdom = LevelOf(knight.GetWisdom());
                if (std::max(prowess, wisdom) < 4)
                    continue;
                // The key weights each of the knight's levels by the lord's matching want, then
                // adds stamina. Levels 5 and 3 against wants 4 and 6 give 20 + 18 + the stamina
                // maximum.
                best.Offer(prowess * wantProwess + wisdom * wantWisdom + knight.GetStaminaMax(), id);
            }
            if (best.Found())
            {
                Take(ctx, lordId, CmdContract, best.Id());
                return 1;
            }
        }
    }

    // Checked after the leader's choices, so a leader can still contract or hire while needing
    // rest.
    if (LordNeedsRest(lord))
    {
        Standby(ctx, lordId);
        return 1;
    }

    const int myFaction = area.GetFaction();
    // The lords of the other active areas, in ascending area id.
    auto forOtherLords = [&](auto&& visit)
    {
        for (int otherId = kFirstArea; otherId <= kLastArea; ++otherId)
        {
            if (otherId == areaId)
                continue;
            const Area& other = ctx.Area(otherId);
            if (other.IsActive())
                visit(otherId, other, other.GetLord());
        }
    };

    // Below 500 the lord asks for aid from the best-liked lord of a rich area. From 500 to 999
    // neither aid nor assassination is tried.
    if (budget < 500)
    {
        Best best(true);
        forOtherLords(
            [&](int, const Area& other, int otherLord)
            {
                const int affinity = lord.GetAffinity(otherLord);
                if (other.GetFunds() >= 2000 && affinity >= 2500)
                    best.Offer(affinity, otherLord);
            });
        if (best.Found())
        {
            Take(ctx, lordId, CmdAidRequest, best.Id());
            return 1;
        }
    }

    if (budget >= 1000)
    {
        Best best(false);
        forOtherLords(
            [&](int, const Area& other, int otherLord)
            {
                const int affinity = lord.GetAffinity(otherLord);
                const int theirs = other.GetFaction();
                bool target;
                // Up to 200 affinity, anyone is a target. From 201 to 400, a target needs us in a
                // faction and them outside it, neutral included. From 401 to 800, both sides need
                // factions and the factions must differ. Above 800, no one is a target. The lowest
                // affinity wins.
                if (affinity <= 200)
                    target = true;
                else if (affinity <= 400)
                    target = myFaction != 0 && theirs != myFaction;
                else if (affinity <= 800)
                    target = myFaction != 0 && theirs != 0 && theirs != myFaction;
                else
                    target = false;
                if (target)
                    best.Offer(affinity, otherLord);
            });
        if (best.Found())
        {
            Take(ctx, lordId, CmdAssassination, best.Id());
            return 1;
        }
    }

    // Summons and gifts take turns with this value.
    const std::uint32_t rhythm
        = (static_cast<std::uint32_t>(lord.GetStamina()) + static_cast<std::uint32_t>(ctx.data->GetTurn())
              + static_cast<std::uint32_t>(lordId))
        % 3;

    if (leader && rhythm == 1)
    {
        Best shortfall(true);
        Best liked(true);
        for (int id = kFirstUnit; id <= kLastUnit; ++id)
        {
            const Unit& knight = ctx.Unit(id);
            if (!knight.IsAlive() || !knight.IsKnight() || knight.GetMaster() != lordId
                || knight.GetDestination() != areaId || knight.GetCommand() != CmdStandby
                || knight.GetStamina() <= knight.GetStaminaMax() / 2)
                continue;
            const std::int64_t missing = static_cast<std::int64_t>(knight.GetHonorMax()) - knight.GetHonor();
            if (knight.GetHonor() < 2500 && missing >= 500)
                shortfall.Offer(missing, id);
            const int affinity = lord.GetAffinity(id);
            // This Best keeps the largest key, so the knight chosen is the one with the highest
            // affinity still below 3600.
            if (affinity < 3600)
                liked.Offer(affinity, id);
        }
        if (shortfall.Found() || liked.Found())
        {
            // A knight short of honor is preferred over one chosen by affinity.
            Take(ctx, lordId, CmdSummon, shortfall.Found() ? shortfall.Id() : liked.Id());
            return 1;
        }
    }

    if (budget >= 4000)
    {
        Best best(true);
        forOtherLords(
            [&](int, const Area& other, int otherLord)
            {
                const int affinity = lord.GetAffinity(otherLord);
                // Funding goes only to poor areas, under 1000 funds, whose lord has affinity of at
                // least 6400; the warmest is chosen.
                if (other.GetFunds() < 1000 && affinity >= 6400)
                    best.Offer(affinity, otherLord);
            });
        if (best.Found())
        {
            Take(ctx, lordId, CmdFunding, best.Id());
            return 1;
        }
    }

    if (budget >= 1000 && rhythm == 2)
    {
        // A leader keeps the largest honor shortfall, while a non-leader's search below replaces
        // this Best with one that keeps the lowest affinity.
        Best best(leader);
        if (leader)
        {
            // Unlike summons, a leader's gift to its own knights ignores where they stand and what
            // command they hold.
            for (int id = kFirstUnit; id <= kLastUnit; ++id)
            {
                const Unit& knight = ctx.Unit(id);
                if (!knight.IsAlive() || !knight.IsKnight() || knight.GetMaster() != lordId)
                    continue;
                const std::int64_t missing = static_cast<std::int64_t>(knight.GetHonorMax()) - knight.GetHonor();
                if (knight.GetHonor() < 2500 && missing >= 500)
                    best.Offer(missing, id);
            }
        }
        if (leader && !best.Found())
        {
            // Courting territories: neutral ones first, then those of other
            // factions, then our own, each the coolest first.
            Best courted(false);
            forOtherLords(
                [&](int, const Area& other, int otherLord)
                {
                    if (other.IsSeat())
                        return;
                    const int affinity = lord.GetAffinity(otherLord);
                    if (affinity < 1600 || affinity > 4899)
                        return;
                    const int theirs = other.GetFaction();
                    const int side = theirs == 0 ? 0 : theirs != myFaction ? 10000 : 20000;
                    // A neutral lord at 4000 keys 4000 and another faction's lord at 1700 keys
                    // 11700, so the neutral one wins.
                    courted.Offer(static_cast<std::int64_t>(affinity) + side, otherLord);
                });
            best = courted;
        }
        if (!leader)
        {
            Best friendly(false);
            forOtherLords(
                [&](int, const Area& other, int otherLord)
                {
                    const int affinity = lord.GetAffinity(otherLord);
                    // With no faction, the lord favors other neutral lords, since both factions
                    // are then 0.
                    if (other.GetFaction() == myFaction && affinity >= 6400)
                        friendly.Offer(affinity, otherLord);
                });
            best = friendly;
        }
        if (best.Found())
        {
            Take(ctx, lordId, CmdGift, best.Id());
            return 1;
        }
    }

    // Standby is the choice whenever every earlier option is ruled out or finds no partner.
    Standby(ctx, lordId);
    return 1;
}

} // namespace GTav::Steps
