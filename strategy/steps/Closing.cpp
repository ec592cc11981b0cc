/*
 * Runs the end-of-turn bookkeeping for one unit and for one area. UpdateUnit turns a pending
 * condition into death, moves units in and out of exhaustion, counts contracts down, and clears or
 * keeps the command for the next turn. CloseArea takes an area with a condition out of play, makes
 * an accepted challenge the lord's duel, prunes a seat's retainers and lets a territory's lord
 * pick the seat it supports. Both read life or activity back after the script's report and go on
 * only if it still holds.
 */
#include "strategy/steps/Closing.h"

#include "interfaces/IGTavScript.h"
#include "strategy/steps/Bookings.h"

#include <map>
#include <vector>

namespace GTav::Steps
{
namespace
{

constexpr int kLifeDead = 2;
constexpr int kStatusOutOfPlay = 2;

// Removes the knight from the retainers of its master's area; it is free.
void Dismiss(StepContext& ctx, IGTavData::IUnit& knight, int knightId)
{
    // The master's location finds the retainer list, so this lookup must come before SetMaster(0).
    ctx.Area(ctx.Unit(knight.GetMaster()).GetLocation()).RemoveRetainer(knightId);
    knight.SetMaster(0);
    knight.SetContractTerm(0);
}

} // namespace

int UpdateUnit(StepContext& ctx, int unitId)
{
    IGTavData::IUnit& unit = ctx.Unit(unitId);
    // Dead units are skipped but still count as handled.
    if (!unit.IsAlive())
        return 1;
    unit.SetActed(0);

    // Any nonzero condition kills the unit. The script reports first, and the death is carried
    // through only if life still reads dead afterwards.
    if (const int condition = unit.GetCondition())
    {
        unit.SetLife(kLifeDead);
        if (ctx.script)
            ctx.script->ReportUnitLoss(unitId);
        if (unit.GetLife() == kLifeDead)
        {
            if (unit.IsKnight())
            {
                if (unit.GetMaster() != 0)
                    Dismiss(ctx, unit, unitId);
            }
            else
            {
                // The fallen lord's area leaves play at the area closing.
                ctx.Area(unit.GetLocation()).SetCondition(condition);
            }
            // A dead unit's command, partner and acted flag after this point are left untouched.
            return 1;
        }
    }

    // Regained stamina ends exhaustion. Stamina at 0 or below cancels the booking and forces
    // exhaustion once, because an already exhausted unit is not reported again.
    if (unit.GetStamina() > 0 && unit.GetCommand() == CmdExhausted)
        unit.SetCommand(CmdStandby);
    if (unit.GetStamina() <= 0 && unit.GetCommand() != CmdExhausted)
    {
        if (ctx.script)
            ctx.script->ReportOverwork(unitId);
        CancelCommand(ctx, unitId);
        unit.SetCommand(CmdExhausted);
    }

    if (unit.IsKnight() && unit.GetMaster() != 0)
    {
        const int term = unit.GetContractTerm();
        // A term of 1 or less ends the contract this turn; for example, term 3 becomes 2, while
        // term 1 dismisses the knight.
        if (term > 1)
            unit.SetContractTerm(term - 1);
        else
            Dismiss(ctx, unit, unitId);
    }

    switch (unit.GetCommand())
    {
    case CmdExhausted:
    case CmdStandby:
        unit.SetPartner(0);
        break;
    // Training lasts one turn: the unit, and a partner still training, both return to standby.
    case CmdTraining:
    {
        IGTavData::IUnit& partner = ctx.Unit(unit.GetPartner());
        if (partner.GetCommand() == CmdTraining)
        {
            partner.SetCommand(CmdStandby);
            partner.SetPartner(0);
        }
        unit.SetCommand(CmdStandby);
        unit.SetPartner(0);
        break;
    }
    case CmdDuel:
    {
        // The booked duel stands while both sides are still in play.
        const int partnerId = unit.GetPartner();
        const IGTavData::IUnit& partner = ctx.Unit(partnerId);
        const IGTavData::IArea& here = ctx.Area(unit.GetLocation());
        // A missing partner, a dead or masterless partner, or an inactive or troubled area cancels
        // the duel.
        const bool stands = partnerId != 0 && partner.IsAlive() && partner.GetCondition() == 0
            && partner.GetMaster() != 0 && here.IsActive() && here.GetCondition() == 0 && unit.GetMaster() != 0;
        if (!stands)
        {
            unit.SetCommand(CmdStandby);
            unit.SetPartner(0);
        }
        break;
    }
    default:
        // Commands from challenge to labyrinth end with the turn through CancelCommand, which also
        // frees their slots.
        if (unit.GetCommand() >= CmdChallenge && unit.GetCommand() <= CmdLabyrinth)
            CancelCommand(ctx, unitId);
        break;
    }

    unit.SetActed(0);
    return 1;
}

int CloseArea(StepContext& ctx, int areaId)
{
    IGTavData::IArea& area = ctx.Area(areaId);
    // Inactive areas are skipped.
    if (!area.IsActive())
        return 1;
    const int lordId = area.GetLord();
    IGTavData::IUnit& lord = ctx.Unit(lordId);

    // A condition takes the area out of play, and the script then reports the annexation. The rest
    // runs only if the area still reads inactive.
    if (const int condition = area.GetCondition())
    {
        area.SetStatus(kStatusOutOfPlay);
        if (ctx.script)
            ctx.script->ReportAnnexed(areaId);
        if (!area.IsActive())
        {
            if (lordId == 0)
                return 1;
            // Walks backwards over the retainers. Each loses its master and term and drops any
            // duel or challenge, then the list is cleared, and the lord takes the condition and
            // dies, leaving no lord and no faction.
            for (int i = area.GetRetainerCount() - 1; i >= 0; --i)
            {
                IGTavData::IUnit& knight = ctx.Unit(area.GetRetainer(i));
                knight.SetMaster(0);
                knight.SetContractTerm(0);
                if (knight.GetCommand() == CmdDuel || knight.GetCommand() == CmdChallenge)
                {
                    knight.SetCommand(CmdStandby);
                    knight.SetPartner(0);
                }
            }
            area.ClearRetainers();
            lord.SetCondition(condition);
            lord.SetLife(kLifeDead);
            area.SetLord(0);
            area.SetFaction(0);
            return 1;
        }
    }

    // A challenge accepted this turn becomes the lord's duel of the next.
    if (const int challengerId = area.GetChallenger())
    {
        const IGTavData::IUnit& challenger = ctx.Unit(challengerId);
        // The challenge holds while the challenger lives and serves a master and the lord is not
        // exhausted. Otherwise the challenger mark is cleared.
        if (challenger.IsAlive() && challenger.GetMaster() != 0 && lord.GetCommand() != CmdExhausted)
        {
            CancelCommand(ctx, lordId);
            lord.SetCommand(CmdDuel);
            lord.SetPartner(challengerId);
        }
        else
            area.SetChallenger(0);
    }

    if (area.IsSeat())
    {
        // A seat drops only retainers that are dead or now serve someone else. Removal waits until
        // the scan ends so the indices stay valid.
        std::vector<int> leaving;
        const int count = area.GetRetainerCount();
        for (int i = 0; i < count; ++i)
        {
            const int knightId = area.GetRetainer(i);
            const IGTavData::IUnit& knight = ctx.Unit(knightId);
            if (!knight.IsAlive() || knight.GetMaster() != lordId)
                leaving.push_back(knightId);
        }
        for (int knightId : leaving)
            area.RemoveRetainer(knightId);
        return 1;
    }

    // A territory's lord chooses the seat it supports.
    const int faction = area.GetFaction();
    const int own = lord.ScoreSelf();
    // Ascending score; among equal scores the higher area id counts higher.
    std::multimap<int, int> seats;
    for (int seatId = kFirstArea; seatId <= kLastArea; ++seatId)
    {
        const IGTavData::IArea& seat = ctx.Area(seatId);
        if (seatId != faction && seat.IsActive() && seat.IsSeat())
            seats.emplace(lord.ScoreForArea(seatId), seatId);
    }
    int chosen = 0;
    // Takes the top seat only if it reaches the threshold and leads the next seat by at least 10;
    // within 10 the result is neutral. For example, 60 over 50 wins, while 58 over 50 gives 0.
    auto pick = [&](std::int64_t threshold, int otherwise)
    {
        if (seats.empty())
            return otherwise;
        const auto top = std::prev(seats.end());
        if (top->first < threshold)
            return otherwise;
        if (top != seats.begin() && top->first < static_cast<std::int64_t>(std::prev(top)->first) + 10)
            return 0; // two seats too close to call: neutral
        return top->second;
    };
    const bool supportsSeat
        = StepContext::IsAreaId(faction) && faction != 0 && ctx.Area(faction).IsActive() && ctx.Area(faction).IsSeat();
    // A lord backing an active seat that outscores itself keeps it unless another seat reaches
    // that seat's score plus 10. For example, own 40 and current seat 45 give a threshold of 55,
    // so a seat at 60 leading the next by 10 takes over. Otherwise the lord needs a seat at its
    // own score plus 10, or becomes neutral.
    const std::int64_t current = supportsSeat ? static_cast<std::int64_t>(lord.ScoreForArea(faction)) + 10 : INT64_MIN;
    if (supportsSeat && current > own)
        chosen = pick(current, faction);
    else
        chosen = pick(static_cast<std::int64_t>(own) + 10, 0);

    // Only a change is written and reported, with both the old and the new faction.
    if (chosen != faction)
    {
        area.SetFaction(chosen);
        if (ctx.script)
            ctx.script->ReportSupport(areaId, faction, chosen);
    }
    return 1;
}

} // namespace GTav::Steps
