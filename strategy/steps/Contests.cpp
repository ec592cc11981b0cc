/*
 * Carries out three contest steps for one area: challenges that knights lay against the area's
 * lord, the duel that an accepted challenge books, and the suppression of a riot. RunChallengeStep
 * ranks the challenging knights by honour root and lets only the top one reach the lord. An
 * accepted challenge records that knight as the area's challenger, which blocks further challenges
 * and is what RunDuelStep reads and clears after choosing a defender and resolving the fight
 * through ctx.data->Duel. RunRiotStep likewise lets only the highest-honour suppression knight
 * act, and every script call is skipped when ctx.script is null.
 */
#include "strategy/steps/Contests.h"

#include "interfaces/IGTavScript.h"
#include "strategy/steps/Bookings.h"

#include <algorithm>

namespace GTav::Steps
{
namespace
{

// Each Add helper sums in 64 bits and passes the result through Saturate, so a large change cannot
// overflow int before it is stored.
void AddHonorMax(IGTavData::IUnit& unit, std::int64_t change)
{
    unit.SetHonorMax(Saturate(unit.GetHonorMax() + change));
}

void AddAffinity(IGTavData::IUnit& unit, int towardId, std::int64_t change)
{
    unit.SetAffinity(towardId, Saturate(unit.GetAffinity(towardId) + change));
}

void AddStat(IGTavData::IArea& area, int index, std::int64_t change)
{
    area.SetStat(index, Saturate(area.GetStat(index) + change));
}

void AddUnrest(IGTavData::IArea& area, std::int64_t change)
{
    area.SetUnrest(Saturate(area.GetUnrest() + change));
}

void AddFunds(IGTavData::IArea& area, std::int64_t change)
{
    area.SetFunds(Saturate(area.GetFunds() + change));
}

// A unit paired with its sort key. Lists are filled in ascending id order, so after the stable
// sort the lowest id wins among equal keys.
struct Ranked
{
    std::int64_t key;
    int id;
};

// Highest key first; equal keys keep their (ascending id) order.
void SortDescending(std::vector<Ranked>& list)
{
    std::stable_sort(list.begin(), list.end(), [](const Ranked& a, const Ranked& b) { return a.key > b.key; });
}

} // namespace

// The AI lord's answer to a challenge: 1 accepts, 0 declines. Abilities 0 and 1 decide first, and
// on a tie prowess against wisdom decides, with equality favouring the duel, so prowess 300
// against wisdom 300 gives 1.
int PrefersDuel(StepContext& ctx, int areaId)
{
    const IGTavData::IUnit& lord = ctx.Unit(ctx.Area(areaId).GetLord());
    const int daring = lord.GetAbility(0);
    const int caution = lord.GetAbility(1);
    if (daring != caution)
        return daring > caution ? 1 : 0;
    return lord.GetProwess() >= lord.GetWisdom() ? 1 : 0;
}

// Returns 0 without any change when the area is inactive, its lord is dead, a challenger is
// already booked or any riot is under way; otherwise it handles every challenger present and
// returns 1.
int RunChallengeStep(StepContext& ctx, int areaId)
{
    IGTavData::IArea& area = ctx.Area(areaId);
    const int lordId = area.GetLord();
    IGTavData::IUnit& lord = ctx.Unit(lordId);
    IGTavScript* script = ctx.script;
    if (!area.IsActive() || !lord.IsAlive() || area.GetChallenger() != 0 || area.GetRiotLevel() != 0)
        return 0;
    const int lordRoot = ctx.data->ToRoot(lord.GetHonorMax());

    std::vector<Ranked> candidates;
    for (int id = kFirstUnit; id <= kLastUnit; ++id)
    {
        IGTavData::IUnit& knight = ctx.Unit(id);
        if (!knight.IsKnight() || knight.GetLocation() != areaId || !knight.IsAlive()
            || knight.GetCommand() != CmdChallenge)
            continue;
        const int masterId = knight.GetMaster();
        IGTavData::IUnit& master = ctx.Unit(masterId);
        IGTavData::IArea& masterArea = ctx.Area(master.GetLocation());
        const int root = RootOf(knight.GetHonorMax());

        // Every challenging knight cuts its master area's stat 1 to 75% minus 5 × its root, and
        // this happens before the funds check, so a knight that cannot pay still costs it. For
        // example, stat 200 with root 10 becomes 150 − 50 = 100.
        masterArea.SetStat(1, Saturate(static_cast<std::int64_t>(masterArea.GetStat(1)) * 75 / 100 - 5 * root));
        const int fee = knight.GetActionCost(CmdChallenge, lordId);
        // The fee is only checked here; it is paid at the accept branch. A knight short of funds
        // costs its master honour and loses affinity and stamina, but it is neither ranked nor
        // marked as having acted.
        if (masterArea.GetFunds() < fee)
        {
            if (script)
                script->ReportChallengeNoFunds(id);
            AddHonorMax(master, -5 * root);
            AddAffinity(knight, masterId, -400);
            knight.SpendStamina(1);
            continue;
        }
        AddStat(masterArea, 0, std::max(lord.GetHonorMax(), lord.GetProwess()) / 50);
        // A knight qualifies when its root is more than 20 below the lord's. With lordRoot 50,
        // root 31 qualifies and root 30 does not; root 30 gives a penalty of 10 × (50 − 30 + 20) =
        // 400, so the master loses 400 honour and the knight loses 400 affinity toward the lord
        // and 800 toward its master.
        if (root + 20 > lordRoot)
            candidates.push_back({ root, id });
        else
        {
            if (script)
                script->ReportChallengeNoHonour(id);
            const std::int64_t penalty = 10 * (static_cast<std::int64_t>(lordRoot) - root + 20);
            AddHonorMax(master, -penalty);
            AddAffinity(knight, lordId, -penalty);
            AddAffinity(knight, masterId, -2 * penalty);
            knight.SpendStamina(1);
        }
    }

    // After the sort, only rank 0 faces the lord this turn.
    SortDescending(candidates);
    for (std::size_t rank = 0; rank < candidates.size(); ++rank)
    {
        const int id = candidates[rank].id;
        IGTavData::IUnit& knight = ctx.Unit(id);
        IGTavData::IUnit& master = ctx.Unit(knight.GetMaster());
        // Losers of the ranking keep 95% of their honour ceilings and are put on standby, marked
        // as having acted.
        if (rank > 0)
        {
            // The lord meets one challenger a turn; the others go home.
            master.SetHonorMax(Saturate(static_cast<std::int64_t>(master.GetHonorMax()) * 95 / 100));
            knight.SetHonorMax(Saturate(static_cast<std::int64_t>(knight.GetHonorMax()) * 95 / 100));
            if (script)
                script->ReportChallengeBooked(id);
            knight.SetCommand(CmdStandby);
            knight.SetActed(1);
            continue;
        }

        const std::int64_t root = candidates[rank].key;
        if (script)
            script->ReportChallengeNotice(id);
        const int lordWisdom = ctx.data->ToRoot(lord.GetWisdom());
        // The lord can avoid the challenge only with a wisdom root of at least 70 that is also 30
        // or more above the knight's. Lord 80 against knight 50 can avoid; lord 80 against knight
        // 51 cannot.
        const bool canAvoid = lordWisdom >= 70 && lordWisdom >= ctx.data->ToRoot(knight.GetWisdom()) + 30;
        int accept;
        // A knight 20 or more roots above a lord that cannot avoid forces acceptance, and not even
        // a player seat is asked; otherwise the player is asked (0 with no script) or PrefersDuel
        // decides.
        if (!canAvoid && root >= lordRoot + 20)
            accept = 1;
        else if (area.IsPlayerSeat())
            accept = script ? script->AskChallengeAccept(areaId, id) : 0;
        else
            accept = PrefersDuel(ctx, areaId);

        // Acceptance charges the challenge cost to the master's area and replaces the knight's
        // command with CmdDuel against the lord. Setting the area's challenger makes later calls
        // return 0 at the guard above until RunDuelStep clears it.
        if (accept)
        {
            AddFunds(ctx.Area(master.GetLocation()), -knight.GetActionCost(CmdChallenge, knight.GetPartner()));
            CancelCommand(ctx, id);
            knight.SetCommand(CmdDuel);
            knight.SetPartner(lordId);
            area.SetChallenger(id);
            if (script)
                script->ReportChallengeAccepted(id);
        }
        else if (canAvoid)
        {
            AddHonorMax(master, -(master.GetWisdom() / 50));
            AddStat(area, 1, lord.GetWisdom() / 50);
            AddHonorMax(lord, knight.GetHonorMax() / 100);
            if (script)
                script->ReportChallengeAvoided(id);
            CancelCommand(ctx, id);
        }
        else
        {
            // A plain refusal costs the lord honour. Honour 1000 with prowess 500 becomes 800 − 10
            // × RootOf(1000) − 20.
            AddStat(area, 1, lord.GetWisdom() / 100);
            AddStat(area, 0, lord.GetProwess() / 25);
            const std::int64_t honor = lord.GetHonorMax();
            lord.SetHonorMax(Saturate(80 * honor / 100 - 10 * RootOf(Saturate(honor)) - lord.GetProwess() / 25));
            if (script)
                script->ReportChallengeRefused(id);
            CancelCommand(ctx, id);
        }
        // The top-ranked knight has acted whichever way the lord answered.
        knight.SetActed(1);
    }
    return 1;
}

// Finds standby knights at the area that may fight in the lord's place. A knight qualifies when it
// is free, or when it serves the lord of the area named by the area's faction; with faction 0 only
// free knights qualify. Its root must also be more than 20 below the lord's. The result is in
// ascending id order, which ChoosePlayerDefender relies on.
std::vector<int> CollectProxies(StepContext& ctx, int areaId)
{
    const IGTavData::IArea& area = ctx.Area(areaId);
    const int lordId = area.GetLord();
    const IGTavData::IUnit& lord = ctx.Unit(lordId);
    const int faction = area.GetFaction();
    const int factionLord = faction != 0 ? ctx.Area(faction).GetLord() : 0;
    const int lordRoot = RootOf(lord.GetHonorMax());

    std::vector<int> proxies;
    for (int id = kFirstUnit; id <= kLastUnit; ++id)
    {
        const IGTavData::IUnit& knight = ctx.Unit(id);
        if (!knight.IsKnight() || knight.GetLocation() != areaId || !knight.IsAlive()
            || knight.GetCommand() != CmdStandby)
            continue;
        const int master = knight.GetMaster();
        if (master != 0 && master != factionLord)
            continue;
        const int root = RootOf(knight.GetHonorMax());
        if (root + 20 <= lordRoot)
            continue;
        // A free knight fights for a lord it is close to and not far above.
        if (master == 0 && (lordRoot + 20 <= root || lord.GetAffinity(id) < 2500 || knight.GetAffinity(lordId) < 1600))
            continue;
        proxies.push_back(id);
    }
    return proxies;
}

// Starts with the lord; a proxy replaces the current choice only when strictly stronger, so on
// ties the lord or the earlier proxy stays.
int ChooseDefender(StepContext& ctx, int areaId)
{
    int choice = ctx.Area(areaId).GetLord();
    int strength = DuelStrength(ctx, choice);
    for (int proxy : CollectProxies(ctx, areaId))
    {
        const int proxyStrength = DuelStrength(ctx, proxy);
        if (proxyStrength > strength)
        {
            choice = proxy;
            strength = proxyStrength;
        }
    }
    return choice;
}

int ChoosePlayerDefender(StepContext& ctx, int areaId)
{
    const int lordId = ctx.Area(areaId).GetLord();
    std::vector<int> list = CollectProxies(ctx, areaId);
    // upper_bound keeps the list sorted by id when the lord is inserted.
    list.insert(std::upper_bound(list.begin(), list.end(), lordId), lordId);
    if (!ctx.script)
        return lordId;
    const int chosen = ctx.script->ChooseDuelDefender(areaId, list.data(), static_cast<int>(list.size()));
    // Nothing picked (the game ended during the choice) leaves the lord.
    return std::find(list.begin(), list.end(), chosen) != list.end() ? chosen : lordId;
}

// Returns 0 when the area is inactive, the lord is dead or the lord's command is not CmdDuel.
// During a riot it also returns 0, after the lord rests, and the challenger stays booked for a
// later turn.
int RunDuelStep(StepContext& ctx, int areaId)
{
    IGTavData::IArea& area = ctx.Area(areaId);
    const int lordId = area.GetLord();
    IGTavData::IUnit& lord = ctx.Unit(lordId);
    IGTavScript* script = ctx.script;
    if (!area.IsActive() || !lord.IsAlive() || lord.GetCommand() != CmdDuel)
        return 0;
    if (area.GetRiotLevel() > 0)
    {
        // The duel waits for the riot to end; the lord rests meanwhile.
        lord.RestoreStamina(RecoveryAmount(ctx, lordId));
        return 0;
    }

    const int challengerId = area.GetChallenger();
    IGTavData::IUnit& challenger = ctx.Unit(challengerId);
    const int defenderId = area.IsPlayerSeat() ? ChoosePlayerDefender(ctx, areaId) : ChooseDefender(ctx, areaId);
    IGTavData::IUnit& defender = ctx.Unit(defenderId);

    // The lord and the defender both lose their commands and count as having acted, whoever was
    // chosen to fight.
    lord.SetActed(1);
    defender.SetActed(1);
    CancelCommand(ctx, lordId);
    CancelCommand(ctx, defenderId);
    lord.RestoreStamina(RecoveryAmount(ctx, lordId));
    const int masterId = challenger.GetMaster();
    IGTavData::IUnit& master = ctx.Unit(masterId);

    // The challenger loses by default if it is dead, is away from this area or has no master. The
    // penalty is the lord's honour / 10 + 10 × RootOf(honour); for honour 1000 that is 100 + 10 ×
    // RootOf(1000).
    if (!challenger.IsAlive() || challenger.GetLocation() != areaId || masterId == 0)
    {
        // The challenger is gone: it loses by default.
        if (script)
            script->ReportDuelDefault(areaId, challengerId, defenderId);
        const std::int64_t honor = lord.GetHonorMax();
        const std::int64_t penalty = honor / 10 + 10 * RootOf(Saturate(honor));
        AddHonorMax(challenger, -penalty);
        if (!challenger.IsKnight())
            AddHonorMax(master, -penalty);
        else
        {
            AddAffinity(challenger, masterId, -400);
            AddAffinity(master, challengerId, -400);
        }
        if (defender.IsKnight())
        {
            AddAffinity(defender, lordId, 200);
            AddAffinity(lord, defenderId, 200);
        }
    }
    else
    {
        challenger.SetActed(1);
        CancelCommand(ctx, challengerId);
        // Any value other than the two ids is handled as a draw in the last branch.
        const int winner = ctx.data->Duel(areaId, challengerId, defenderId, script);

        // Close fights teach both sides.
        const int challengerProwess = RootOf(challenger.GetProwess());
        const int defenderProwess = RootOf(defender.GetProwess());
        if (defenderProwess - 10 <= challengerProwess && challengerProwess <= defenderProwess + 20)
        {
            challenger.SetProwess(
                Saturate(challenger.GetProwess() + 2 * static_cast<std::int64_t>(defenderProwess) + 10));
            AddAffinity(challenger, defenderId, 400);
        }
        if (challengerProwess - 10 <= defenderProwess && defenderProwess <= challengerProwess + 20)
        {
            defender.SetProwess(
                Saturate(defender.GetProwess() + 2 * static_cast<std::int64_t>(challengerProwess) + 10));
            AddAffinity(defender, challengerId, 400);
        }
        // Stat 2 lowers the area's unrest whatever the outcome.
        AddUnrest(area, -(area.GetStat(2) / 5));

        // The roots are widened to 64 bits so that products like 8 × root + 40 are computed
        // without overflow.
        const std::int64_t defenderRoot = RootOf(defender.GetHonorMax());
        const std::int64_t lordRoot = RootOf(lord.GetHonorMax());
        const int masterAreaId = master.GetLocation();
        IGTavData::IArea& masterArea = ctx.Area(masterAreaId);

        // With defenderRoot 30 and lordRoot 40, the challenger gains 280 and the defender loses
        // 280. The master gains 180 and the lord loses 180, each only when distinct from the
        // fighter, and the master's area gains 4 × 70 = 280 in stat 0.
        if (winner == challengerId)
        {
            AddHonorMax(challenger, 8 * defenderRoot + 40);
            if (challengerId != masterId)
                AddHonorMax(master, 4 * lordRoot + 20);
            AddHonorMax(defender, -(8 * defenderRoot + 40));
            if (defenderId != lordId)
                AddHonorMax(lord, -(4 * lordRoot + 20));
            AddStat(masterArea, 0, 4 * (defenderRoot + lordRoot));
            // The beaten lord turns from the other seats to the winner's.
            for (int seatId = kFirstArea; seatId <= kLastArea; ++seatId)
            {
                const IGTavData::IArea& seat = ctx.Area(seatId);
                if (!seat.IsActive() || !seat.IsSeat())
                    continue;
                const int seatLord = seat.GetLord();
                if (seatLord == masterId)
                    continue;
                // Affinity above 900 falls to a quarter, but never below 900, so 2000 becomes 900
                // and 8000 becomes 2000.
                const int affinity = lord.GetAffinity(seatLord);
                if (affinity > 900)
                    lord.SetAffinity(seatLord, std::max(affinity / 4, 900));
            }
            // Affinity below 3600 is quadrupled and capped at 3600: 500 becomes 2000, 1000 becomes
            // 3600, and a negative value such as −100 becomes −400.
            const int toMaster = lord.GetAffinity(masterId);
            if (toMaster < 3600)
                lord.SetAffinity(
                    masterId, Saturate(std::min<std::int64_t>(4 * static_cast<std::int64_t>(toMaster), 3600)));
            if (lord.IsLeader())
            {
                // A faction head beaten at its seat loses its faction.
                area.SetKind(0);
                lord.SetClass(1);
                // The count is read before ClearRetainers, so each listed retainer is freed and
                // its contract term zeroed first.
                const int count = area.GetRetainerCount();
                for (int i = 0; i < count; ++i)
                {
                    IGTavData::IUnit& retainer = ctx.Unit(area.GetRetainer(i));
                    retainer.SetMaster(0);
                    retainer.SetContractTerm(0);
                }
                area.ClearRetainers();
            }
            // The beaten area now belongs to the faction of the winner's master area.
            area.SetFaction(masterAreaId);
            AddUnrest(masterArea, -(master.GetHonorMax() / 10));
            if (challenger.IsKnight())
            {
                AddAffinity(challenger, masterId, 300);
                AddAffinity(master, challengerId, 300);
            }
            if (defender.IsKnight())
            {
                AddAffinity(defender, lordId, -300);
                AddAffinity(lord, defenderId, -300);
            }
        }
        else if (winner == defenderId)
        {
            // A defender win uses smaller multipliers than a challenger win (6 and 3 instead of 8
            // and 4), and the master's area gains unrest instead of losing it.
            AddHonorMax(challenger, -(6 * defenderRoot + 30));
            if (challengerId != masterId)
                AddHonorMax(master, -(3 * lordRoot + 15));
            AddHonorMax(defender, 6 * defenderRoot + 30);
            if (defenderId != lordId)
                AddHonorMax(lord, 3 * lordRoot + 15);
            AddUnrest(masterArea, master.GetHonorMax() / 10);
            if (challenger.IsKnight())
            {
                AddAffinity(challenger, masterId, -300);
                AddAffinity(master, challengerId, -300);
            }
            if (defender.IsKnight())
            {
                AddAffinity(defender, lordId, 300);
                AddAffinity(lord, defenderId, 300);
            }
        }
        else
        {
            // A draw builds mutual respect between the fighters but raises the master area's
            // unrest by honour / 5.
            AddAffinity(challenger, defenderId, 800);
            AddAffinity(defender, challengerId, 800);
            AddUnrest(masterArea, master.GetHonorMax() / 5);
        }
    }

    // Clearing the challenger reopens the area to challenges.
    area.SetChallenger(0);
    lord.SetActed(1);
    return 1;
}

// Unlike the other steps, this one returns 1 even when the area is inactive or calm. Candidates
// are suppression knights at the area that have not acted, ranked by their raw honour ceiling.
int RunRiotStep(StepContext& ctx, int areaId)
{
    IGTavData::IArea& area = ctx.Area(areaId);
    const int riot = area.GetRiotLevel();
    IGTavScript* script = ctx.script;
    if (!area.IsActive() || riot <= 0)
        return 1;

    std::vector<Ranked> candidates;
    for (int id = kFirstUnit; id <= kLastUnit; ++id)
    {
        const IGTavData::IUnit& knight = ctx.Unit(id);
        if (knight.IsKnight() && knight.IsAlive() && knight.GetCommand() == CmdSuppression && !knight.HasActed()
            && knight.GetLocation() == areaId)
            candidates.push_back({ knight.GetHonorMax(), id });
    }
    SortDescending(candidates);

    for (std::size_t rank = 0; rank < candidates.size(); ++rank)
    {
        const int id = candidates[rank].id;
        IGTavData::IUnit& knight = ctx.Unit(id);
        const int masterId = knight.GetMaster();
        IGTavData::IUnit& master = ctx.Unit(masterId);
        if (rank > 0)
        {
            // Another knight already went in: this one pays for the wasted
            // turn.
            const int masterShare = master.GetLocation() == areaId ? 5 : 2;
            AddHonorMax(knight, -2 * static_cast<std::int64_t>(RootOf(knight.GetHonorMax())));
            AddHonorMax(master, -masterShare * static_cast<std::int64_t>(RootOf(master.GetHonorMax())));
            AddAffinity(knight, masterId, -100);
            AddAffinity(master, id, -100);
            knight.SpendStamina(1);
            knight.SetActed(1);
            if (script)
                script->ReportSuppressionPreempted(id);
            continue;
        }

        const int power = LevelOf(knight.GetHonorMax());
        // Success needs power strictly above the riot level. With power 5, riot 3 and a grade
        // factor of 2, calmed is ((5 − 3) × 2 + 1) / 2 = 2, so the riot falls to 1, unrest drops
        // by 40, the knight gains 60 and the master gains 15.
        if (power > riot)
        {
            const std::int64_t grade = GradeFactor(knight.GetContract(master.GetLocation()));
            const std::int64_t calmed = ((static_cast<std::int64_t>(power) - riot) * grade + 1) / 2;
            area.SetRiotLevel(Saturate(std::max<std::int64_t>(riot - calmed, 0)));
            AddUnrest(area, -20 * calmed);
            AddHonorMax(knight, 20 * static_cast<std::int64_t>(riot));
            AddHonorMax(master, 5 * static_cast<std::int64_t>(riot));
            AddAffinity(knight, masterId, 100);
            AddAffinity(master, id, 100);
            knight.SpendStamina(1);
            knight.SetActed(1);
            // At a non-seat area, the local lord warms 600 toward the knight's master.
            if (!area.IsSeat())
                AddAffinity(ctx.Unit(area.GetLord()), masterId, 600);
            if (script)
                script->ReportSuppressionSucceeded(id);
        }
        else
        {
            // Failure at equal levels still gives an excess of 1: riot 4 against power 4 lowers
            // unrest by 50 and raises both honours by 100. The knight takes a hit of that size and
            // gets condition 4 when TakeHit returns true.
            const std::int64_t excess = static_cast<std::int64_t>(riot) - power + 1;
            AddUnrest(area, -50 * excess);
            AddHonorMax(knight, 100 * excess);
            AddHonorMax(master, 100 * excess);
            if (knight.TakeHit(Saturate(excess)))
                knight.SetCondition(4);
            AddAffinity(knight, masterId, -200);
            AddAffinity(master, id, -200);
            knight.SpendStamina(1);
            knight.SetActed(1);
            if (script)
                script->ReportSuppressionFailed(id);
        }
    }
    return 1;
}

} // namespace GTav::Steps
