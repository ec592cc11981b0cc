/*
 * Carries out each unit's command for the turn through RunCommand, which skips units that have
 * already acted and dispatches on the command number. Several numbers mean one action for a knight
 * and another for a lord. The actions change honor, affinity, area stats and funds through the Add
 * helpers, which sum in 64 bits and pass the result to Saturate. Most actions end with Spend,
 * which costs a stamina point and marks the unit as acted. Paired actions use the partner stored
 * on the unit, and the script, when present, answers the player's decisions and hears the
 * outcomes.
 */
#include "strategy/steps/Commands.h"

#include "interfaces/IGTavScript.h"
#include "strategy/steps/Bookings.h"

#include <algorithm>

namespace GTav::Steps
{
namespace
{

using Unit = IGTavData::IUnit;
using Area = IGTavData::IArea;

// Both sides need at least this affinity toward each other before training raises a status; below
// it the turn only builds affinity.
constexpr int kTrainingBond = 2500;

// The sum is taken in 64 bits, so a change near the int limit does not overflow before Saturate.
void AddHonorMax(Unit& unit, std::int64_t change)
{
    unit.SetHonorMax(Saturate(unit.GetHonorMax() + change));
}

void AddHonor(Unit& unit, std::int64_t change)
{
    unit.SetHonor(Saturate(unit.GetHonor() + change));
}

void AddAffinity(Unit& unit, int towardId, std::int64_t change)
{
    unit.SetAffinity(towardId, Saturate(unit.GetAffinity(towardId) + change));
}

void AddStat(Area& area, int index, std::int64_t change)
{
    area.SetStat(index, Saturate(area.GetStat(index) + change));
}

void AddFunds(Area& area, std::int64_t change)
{
    area.SetFunds(Saturate(area.GetFunds() + change));
}

// The acting unit's stamina and its turn are used up.
void Spend(Unit& unit)
{
    unit.SpendStamina(1);
    // The acted mark stops RunCommand from running the unit again. Training spends both partners,
    // so the second is skipped when its turn comes.
    unit.SetActed(1);
}

int HonorRoot(const Unit& unit)
{
    // The square root of the honor maximum, which scales most gains here; for example, 2500 gives
    // 50.
    return RootOf(unit.GetHonorMax());
}

void Rest(Unit& unit)
{
    // An exhausted unit regains 1 stamina only from 0 or below, and returns to standby once above
    // 0.
    if (unit.GetStamina() <= 0)
        unit.RestoreStamina(1);
    if (unit.GetStamina() > 0)
        unit.SetCommand(CmdStandby);
    unit.SetActed(1);
}

void Standby(StepContext& ctx, int unitId)
{
    Unit& unit = ctx.Unit(unitId);
    // Recovers only while below the maximum, by RecoveryAmount.
    if (unit.GetStamina() < unit.GetStaminaMax())
        unit.RestoreStamina(RecoveryAmount(ctx, unitId));
    unit.SetActed(1);
}

void Training(StepContext& ctx, int unitId)
{
    Unit& unit = ctx.Unit(unitId);
    const int partnerId = unit.GetPartner();
    Unit& partner = ctx.Unit(partnerId);
    // Partners in different places only spend the turn.
    if (unit.GetLocation() == partner.GetLocation())
    {
        const int bond = unit.GetAffinity(partnerId);
        const int partnerBond = partner.GetAffinity(unitId);
        if (bond >= kTrainingBond && partnerBond >= kTrainingBond)
        {
            unit.SetAffinity(partnerId, Saturate(static_cast<std::int64_t>(bond) + 200));
            partner.SetAffinity(unitId, Saturate(static_cast<std::int64_t>(partnerBond) + 200));
            // In the normal state at the player's seat, fixed amounts of 9 and 6 apply. Elsewhere
            // each side gets 3 or 2 times the grade factor of its contract in its own location.
            if (ctx.data->GetState() == kStateNormal && ctx.Area(unit.GetLocation()).IsPlayerSeat())
            {
                TrainPair(ctx, unitId, partnerId, 9);
                TrainPair(ctx, partnerId, unitId, 6);
            }
            else
            {
                TrainPair(ctx, unitId, partnerId, 3 * GradeFactor(unit.GetContract(unit.GetLocation())));
                TrainPair(ctx, partnerId, unitId, 2 * GradeFactor(partner.GetContract(partner.GetLocation())));
            }
        }
        else
        {
            // Strangers get to know each other first.
            unit.SetAffinity(partnerId, Saturate(static_cast<std::int64_t>(bond) + 600));
            partner.SetAffinity(unitId, Saturate(static_cast<std::int64_t>(partnerBond) + 600));
        }
    }
    Spend(unit);
    Spend(partner);
}

void Conversation(StepContext& ctx, int unitId)
{
    Unit& knight = ctx.Unit(unitId);
    const int partnerId = knight.GetPartner();
    Unit& partner = ctx.Unit(partnerId);
    const int masterId = knight.GetMaster();
    Unit& master = ctx.Unit(masterId);
    const int masterArea = master.GetLocation();
    // The partner must be alive and in the knight's location, or the knight only spends its turn.
    if (partner.GetLocation() == knight.GetLocation() && partner.IsAlive())
    {
        const std::int64_t grade = GradeFactor(knight.GetContract(masterArea));
        // The partner may come to think well of serving the knight's master.
        const std::int64_t view
            = (static_cast<std::int64_t>(partner.ScoreForArea(masterArea)) + partner.ScoreUnit(unitId)) / 2;
        if (view >= static_cast<std::int64_t>(partner.GetAssessment()) + 10
            && view + 10 > (static_cast<std::int64_t>(partner.ScoreSelf()) + partner.ScoreBasic()) / 2)
        {
            partner.SetAssessment(Saturate(view));
            partner.SetGoal(masterArea);
        }
        AddHonorMax(knight, HonorRoot(knight));
        AddAffinity(partner, unitId, 50 * grade);
        AddAffinity(knight, partnerId, 50 * grade);
        AddAffinity(master, unitId, 100);
        AddAffinity(knight, masterId, 100);
    }
    Spend(knight);
}

void Lobbying(StepContext& ctx, int unitId)
{
    Unit& knight = ctx.Unit(unitId);
    const int here = knight.GetLocation();
    const int lordId = ctx.Area(here).GetLord();
    Unit& lord = ctx.Unit(lordId);
    const int masterId = knight.GetMaster();
    Unit& master = ctx.Unit(masterId);
    Area& masterArea = ctx.Area(master.GetLocation());

    // Wisdom is taken through ToRoot; the master's area stat rises by that root plus 5.
    const std::int64_t knightWisdom = ctx.data->ToRoot(knight.GetWisdom());
    const std::int64_t lordWisdom = ctx.data->ToRoot(lord.GetWisdom());
    const std::int64_t knightGrade = GradeFactor(knight.GetContract(master.GetLocation()));
    const std::int64_t lordGrade = GradeFactor(lord.GetContract(here));
    // At home one speaks with more weight.
    const std::int64_t knightHome = knight.GetHomeArea() == here ? 5 : 4;
    const std::int64_t lordHome = lord.GetHomeArea() == here ? 5 : 4;

    AddStat(masterArea, 1, knightWisdom + 5);
    if (!lord.IsLeader())
    {
        AddHonorMax(knight, knightWisdom + 5);
        // For example, at home (5), wisdom root 30 and grade factor 2 give 5 × 20 × 2 = 200
        // affinity toward the master and 200 / 8 = 25 honor max for the master. A root below 10
        // makes both negative.
        const std::int64_t won = knightHome * (knightWisdom - 10) * knightGrade;
        AddAffinity(lord, masterId, won);
        AddHonorMax(master, won / 8);
        // A lord with a wisdom root above 30 teaches back: the knight gains half the excess over
        // 25 in wisdom, and affinity toward the lord.
        if (lordWisdom > 30)
        {
            knight.SetWisdom(Saturate(knight.GetWisdom() + (lordWisdom - 25) / 2));
            AddAffinity(knight, lordId, (2 * lordHome * (lordWisdom - 30) * lordGrade) / 4);
        }
        // The knight, won over to its host, cools toward the other seats.
        for (int seatId = kFirstArea; seatId <= kLastArea; ++seatId)
        {
            const Area& seat = ctx.Area(seatId);
            if (!seat.IsActive() || !seat.IsSeat())
                continue;
            const int seatLord = seat.GetLord();
            if (seatLord == masterId)
                continue;
            const std::int64_t affinity = knight.GetAffinity(seatLord);
            // For example, with won 400 the threshold is 1800: an affinity of 2000 becomes 1800,
            // and 1700 becomes 1600.
            if (affinity > won / 2 + 1600)
                knight.SetAffinity(seatLord, Saturate(affinity - won / 2));
            else if (affinity > 1600)
                knight.SetAffinity(seatLord, 1600);
        }
    }
    else
    {
        // Lobbying a faction head is a battle of wits.
        const std::int64_t margin = knightWisdom - lordWisdom + 20;
        if (margin > 0)
        {
            const std::int64_t loss = (2 * knightHome * margin * knightGrade) / 4;
            AddHonorMax(lord, -loss);
            AddHonor(lord, -loss);
        }
        const std::int64_t reverse = lordWisdom - knightWisdom + 20;
        if (reverse > 0)
        {
            const std::int64_t loss = (2 * lordHome * reverse * lordGrade) / 4;
            AddHonorMax(knight, -loss);
            AddHonor(knight, -loss);
        }
    }
    // The bond with the master grows both ways in either branch.
    AddAffinity(knight, masterId, 100);
    AddAffinity(master, unitId, 100);
    Spend(knight);
}

void Exploration(StepContext& ctx, int unitId)
{
    Unit& knight = ctx.Unit(unitId);
    const int masterId = knight.GetMaster();
    // Exploration gives flat gains with no check on the area.
    AddHonorMax(knight, HonorRoot(knight));
    AddAffinity(knight, masterId, 100);
    AddAffinity(ctx.Unit(masterId), unitId, 100);
    Spend(knight);
}

void Gift(StepContext& ctx, int unitId)
{
    Unit& giver = ctx.Unit(unitId);
    Area& area = ctx.Area(giver.GetLocation());
    const int recipientId = giver.GetPartner();
    Unit& recipient = ctx.Unit(recipientId);
    const std::int64_t giverRoot = HonorRoot(giver);
    const std::int64_t recipientRoot = HonorRoot(recipient);

    // The recipient, the giver's partner, always gains 10 times the giver's root in honor and 600
    // affinity toward the giver.
    AddHonor(recipient, 10 * giverRoot);
    AddAffinity(recipient, unitId, 600);
    if (!recipient.IsKnight())
    {
        const int affinity = giver.GetAffinity(recipientId);
        // Toward a lord, the giver grows fonder up to 4000 and then cools by 400 per gift. The
        // recipient's honor max grows only while its root is below the giver's plus 10.
        AddAffinity(giver, recipientId, affinity >= 4000 ? -400 : 400);
        AddStat(area, 1, 2 * giverRoot);
        if (recipientRoot < giverRoot + 10)
            AddHonorMax(recipient, giverRoot);
    }
    else
    {
        AddAffinity(giver, recipientId, 400);
        // A gift to one's own knight raises that knight's honor max; a gift to another's knight
        // raises the area stat instead.
        if (recipient.GetMaster() == unitId)
            AddHonorMax(recipient, 2 * giverRoot);
        else
            AddStat(area, 1, giverRoot);
    }
    Spend(giver);
}

void Assassination(StepContext& ctx, int unitId)
{
    // Honor lost for reach 0 to 11; a reach of 12 or more costs 9999.
    static constexpr int kHonorLoss[] = { 100, 200, 400, 600, 800, 1200, 1600, 2400, 3200, 4800, 6400, 9600 };
    Unit& orderer = ctx.Unit(unitId);
    const int here = orderer.GetLocation();
    Area& area = ctx.Area(here);
    const int targetId = orderer.GetPartner();
    Unit& target = ctx.Unit(targetId);
    const int targetMaster = target.GetMaster();

    const int attack = area.GetStat(6);
    int defence;
    // Defence: 100 for one's own knight; ability 6 for a masterless target; area stat 6 for a unit
    // that is its own master; otherwise the mean of its master's area stat and its ability.
    if (targetMaster == unitId)
        defence = 100;
    else if (targetMaster == 0)
        defence = target.GetAbility(6);
    else if (targetMaster == targetId)
        defence = ctx.Area(targetMaster).GetStat(6);
    else
        defence = Saturate((static_cast<std::int64_t>(ctx.Area(targetMaster).GetStat(6)) + target.GetAbility(6)) / 2);

    // Halves an affinity above 2000 and otherwise subtracts 1000; for example, 3000 becomes 1500
    // and 1500 becomes 500.
    auto sour = [](Unit& unit, int towardId)
    {
        const int affinity = unit.GetAffinity(towardId);
        unit.SetAffinity(towardId, affinity > 2000 ? affinity / 2 : affinity - 1000);
    };
    sour(orderer, targetId);
    // A well guarded target sees it coming.
    if (RootOf(defence) >= RootOf(attack) + 10)
        sour(target, unitId);

    // For example, attack 1600 and defence 400 give levels 4 and 2, so reach 3. A non-leader adds
    // 1, then 2 more in the orderer's area, making 6, which costs 1600 honor. A negative reach
    // costs nothing.
    int reach = LevelOf(attack) - LevelOf(defence) + 1;
    if (!target.IsLeader())
    {
        reach += 1;
        if (target.GetLocation() == here)
            reach += 2;
        else if (ctx.Area(target.GetLocation()).GetFaction() == here)
            reach += 1;
    }
    if (reach >= 0)
        target.LoseHonor(reach >= static_cast<int>(std::size(kHonorLoss)) ? 9999 : kHonorLoss[reach]);

    // The cost is charged whatever the outcome.
    AddFunds(area, -orderer.GetActionCost(orderer.GetCommand(), targetId));
    Spend(orderer);
}

void Funding(StepContext& ctx, int unitId)
{
    Unit& offerer = ctx.Unit(unitId);
    const int offererAreaId = offerer.GetLocation();
    Area& offererArea = ctx.Area(offererAreaId);
    const int recipientId = offerer.GetPartner();
    Unit& recipient = ctx.Unit(recipientId);
    const int recipientAreaId = recipient.GetLocation();
    Area& recipientArea = ctx.Area(recipientAreaId);
    const std::int64_t root = HonorRoot(offerer);

    const int amount = offerer.GetActionCost(CmdFunding, recipientId);
    // The player's seat decides through the script and refuses when there is none. Others accept
    // at the affinity threshold while their funds are below 3000.
    const int threshold = ctx.data->IsState24() ? 2500 : 1600;
    int accept;
    if (recipientArea.IsPlayerSeat())
        accept = ctx.script ? ctx.script->AskFundingOffer(recipientAreaId, offererAreaId, amount) : 0;
    else
        accept = recipient.GetAffinity(unitId) >= threshold && recipientArea.GetFunds() < 3000 ? 1 : 0;

    if (!accept)
    {
        // A refusal still warms a poor recipient by 200 and cools an offerer at 2400 or more by
        // 800.
        if (recipientArea.GetFunds() < 2000)
            AddAffinity(recipient, unitId, 200);
        if (offerer.GetAffinity(recipientId) >= 2400)
            AddAffinity(offerer, recipientId, -800);
        if (ctx.script)
            ctx.script->ReportFundingRefused(unitId);
    }
    else
    {
        // The offerer's fondness grows by 200, or falls by 200 once at 3800 or more; a poorer
        // recipient warms more.
        AddAffinity(offerer, recipientId, offerer.GetAffinity(recipientId) >= 3800 ? -200 : 200);
        AddAffinity(recipient, unitId, recipientArea.GetFunds() < 2000 ? 400 : 200);
        AddFunds(recipientArea, amount);
        AddFunds(offererArea, -static_cast<std::int64_t>(amount));
        AddHonorMax(offerer, 2 * root);
        if (ctx.script)
            ctx.script->ReportFundingAccepted(unitId);
    }
    // The stat gain comes whether or not the offer is taken.
    AddStat(offererArea, 1, 2 * root);
    Spend(offerer);
}

void AidRequest(StepContext& ctx, int unitId)
{
    Unit& asker = ctx.Unit(unitId);
    const int askerAreaId = asker.GetLocation();
    Area& askerArea = ctx.Area(askerAreaId);
    const int askedId = asker.GetPartner();
    Unit& asked = ctx.Unit(askedId);
    const int askedAreaId = asked.GetLocation();
    Area& askedArea = ctx.Area(askedAreaId);
    const std::int64_t root = HonorRoot(asker);

    // The sum is the asked lord's funding cost toward the asker.
    const int amount = asked.GetActionCost(CmdFunding, unitId);
    int accept;
    if (askedArea.IsPlayerSeat())
        accept = ctx.script ? ctx.script->AskAidRequest(askedAreaId, askerAreaId, amount) : 0;
    else
    {
        const int faction = askedArea.GetFaction();
        const bool hard = ctx.data->IsState24() != 0;
        int threshold;
        // Thresholds rise from the asked area's own faction, to neutral, to a rival, each one step
        // higher when IsState24 holds.
        if (faction == askerAreaId)
            threshold = hard ? 3600 : 2500;
        else if (faction == 0)
            threshold = hard ? 4900 : 3600;
        else
            threshold = hard ? 6400 : 4900;
        // The asked lord keeps enough for half a year of its usual budget.
        const int level = LevelOf(askedArea.GetStat(4));
        std::int64_t budget = 0;
        for (int sector = 0; sector < kSectorCount; ++sector)
            budget += askedArea.GetBudgetCost(sector, level);
        // For example, a budget of 1000 and an amount of 400 need funds of 3 × 1400 / 2 = 2100.
        const std::int64_t reserve = (3 * (budget + amount)) / 2;
        accept = asked.GetAffinity(unitId) >= threshold && askedArea.GetFunds() >= reserve ? 1 : 0;
    }

    if (!accept)
    {
        AddAffinity(asker, askedId, -400);
        if (ctx.script)
            ctx.script->ReportAidRefused(unitId);
    }
    else
    {
        // Giving costs the asked lord 800 affinity toward the asker.
        AddAffinity(asked, unitId, -800);
        AddAffinity(asker, askedId, 400);
        AddFunds(askedArea, -static_cast<std::int64_t>(amount));
        AddFunds(askerArea, amount);
        if (ctx.script)
            ctx.script->ReportAidAccepted(unitId);
    }
    // Asking costs 5% of the honor max either way; for example, 2000 becomes 1900.
    asker.SetHonorMax(Saturate(static_cast<std::int64_t>(asker.GetHonorMax()) * 95 / 100));
    AddStat(askerArea, 1, 2 * root);
    Spend(asker);
}

void Contract(StepContext& ctx, int unitId)
{
    Unit& lord = ctx.Unit(unitId);
    const int here = lord.GetLocation();
    Area& area = ctx.Area(here);
    const int knightId = lord.GetPartner();
    Unit& knight = ctx.Unit(knightId);
    IGTavScript* script = ctx.script;

    // Spent first, so the lord's turn is used even when the knight is gone or no offer is made.
    Spend(lord);
    if (!knight.IsAlive() || knight.GetLocation() != here)
    {
        if (script)
            script->ReportContractUnreachable(unitId, knightId);
        lord.SetPartner(0);
        return;
    }

    const bool normal = ctx.data->IsInGame() && !ctx.data->IsState24();
    const bool player = area.IsPlayerSeat() != 0;
    bool evaluate = true;
    bool cancelled = false;
    // AI lords choose their own offer. Outside the normal setting the player uses the employment
    // screen when one is set, or else the automatic choice. In the normal setting the player's own
    // knight becomes a cancellation question, and any other knight gets grade 1.
    if (!player)
    {
        if (!ChooseContractOffer(ctx, here))
        {
            lord.SetPartner(0);
            return;
        }
    }
    else if (!normal)
    {
        if (script)
            script->ReportContractTerms(unitId, knightId);
        const int offered = ctx.runEmploymentScreen ? ctx.runEmploymentScreen(here) : ChooseContractOffer(ctx, here);
        if (!offered)
        {
            lord.SetPartner(0);
            return;
        }
    }
    else if (knight.GetMaster() == area.GetLord())
    {
        // The player's own knight: the contract is broken, if the player says so.
        if (!script || !script->AskContractCancel(unitId, knightId))
        {
            lord.SetPartner(0);
            return;
        }
        script->ReportContractCancelled(unitId, knightId);
        area.RemoveRetainer(knightId);
        knight.SetContractTerm(0);
        knight.SetMaster(0);
        AddAffinity(knight, unitId, -1000);
        AddAffinity(knight, unitId, -1000);
        evaluate = false;
        cancelled = true;
    }
    else
    {
        // In the normal setting the player always offers grade 1 for the
        // rest of the trial.
        const int term
            = static_cast<int>(std::max<std::int64_t>(static_cast<std::int64_t>(kLastTurn) - ctx.data->GetTurn(), 1));
        // An unaffordable offer skips the evaluation and so counts as failed.
        if (area.GetHireCost(knightId, 1, term) > area.GetFunds())
            evaluate = false;
        else
        {
            area.SetOfferGrade(1);
            area.SetOfferTerm(term);
        }
    }

    int bond = knight.GetAffinity(unitId);
    bool made = false;
    if (evaluate)
    {
        const std::int64_t grade = area.GetOfferGrade();
        const std::int64_t term = area.GetOfferTerm();
        // For example, term 4 at grade 3 gives 80 × 4 × 2 = 640, while grade 1 gives 0.
        const std::int64_t bonus = 80 * term * (grade - 1);
        // The extra applies only when the knight's goal is this area.
        const std::int64_t extra = knight.GetGoal() == here ? static_cast<std::int64_t>(knight.GetAssessment())
                * LevelOf(knight.GetAbility(7)) * GradeFactor(static_cast<int>(grade))
                                                            : 0;
        const std::int64_t lordRoot = HonorRoot(lord);
        const std::int64_t knightRoot = HonorRoot(knight);

        // The offer weighs with the knight's bond only while it judges.
        knight.SetAffinity(unitId, Saturate(bond + bonus + extra));
        const int forArea = knight.ScoreForArea(here);
        const int forSelf = knight.ScoreSelf();
        bool fails;
        // A stranger refuses when its honor root is 20 or more above the lord's, or when it scores
        // the area below itself. The lord's own knight fails only when the area trails its self
        // score by 20 or more.
        if (knight.GetMaster() != unitId)
            fails = lordRoot + 20 <= knightRoot || forArea < forSelf;
        else
            fails = static_cast<std::int64_t>(forArea) + 20 <= forSelf;

        if (!fails)
        {
            made = true;
            // Success keeps the bonus but drops the extra from the lasting affinity.
            knight.SetAffinity(unitId, Saturate(bond + bonus));
            knight.SetContract(here, static_cast<int>(grade));
            AddAffinity(lord, knightId, bonus);
            if (area.HirePartner())
            {
                switch (grade)
                {
                // Grade 0 costs both sides. For example, lord root 30, knight root 20 and term 5:
                // the lord loses 4 × 20 × 5 / 10 = 40, the knight 60.
                case 0:
                    AddHonorMax(lord, -((4 * knightRoot * term) / 10));
                    AddHonorMax(knight, -((4 * lordRoot * term) / 10));
                    break;
                case 1:
                    AddHonorMax(lord, (knightRoot * term) / 10);
                    AddHonorMax(knight, (2 * lordRoot * term) / 10);
                    break;
                case 2:
                    AddHonorMax(lord, (2 * knightRoot * term) / 10);
                    AddHonorMax(knight, (4 * lordRoot * term) / 10);
                    break;
                default:
                    break;
                }
                if (script)
                    script->ReportContractMade(unitId, knightId);
                // A player's hire in the normal setting gets a term of 9999.
                if (player && normal)
                    knight.SetContractTerm(9999);
            }
        }
    }
    if (!made && !cancelled)
    {
        // A failed offer adds 200 to the knight's original bond and cools a lord at 1600 or more
        // by 400.
        knight.SetAffinity(unitId, Saturate(static_cast<std::int64_t>(bond) + 200));
        if (lord.GetAffinity(knightId) >= 1600)
            AddAffinity(lord, knightId, -400);
        if (script)
            script->ReportContractFailed(unitId, knightId);
    }

    // On every path past the early returns, the offer term and partner reset, and a goal on this
    // area is cleared with the assessment set back to the knight's self score.
    area.SetOfferTerm(0);
    lord.SetPartner(0);
    if (knight.GetGoal() == here)
    {
        knight.SetGoal(0);
        knight.SetAssessment(knight.ScoreSelf());
    }
}

void Summon(StepContext& ctx, int unitId)
{
    Unit& lord = ctx.Unit(unitId);
    const int knightId = lord.GetPartner();
    Unit& knight = ctx.Unit(knightId);
    // Summoning has fixed gains on both sides and spends both.
    AddAffinity(lord, knightId, 400);
    AddAffinity(knight, unitId, 400);
    AddHonor(lord, 200);
    AddHonor(knight, 200);
    Spend(lord);
    Spend(knight);
}

} // namespace

void PairTraining(StepContext& ctx, int unitId)
{
    Unit& unit = ctx.Unit(unitId);
    Unit& partner = ctx.Unit(unit.GetPartner());
    // Marks as acted whichever of the pair has the lower honor max, the partner on a tie, so only
    // the other runs Training for both.
    if (unit.GetHonorMax() >= partner.GetHonorMax())
        partner.SetActed(1);
    else
        unit.SetActed(1);
}

void TrainPair(StepContext& ctx, int trainerId, int partnerId, int amount)
{
    Unit& trainer = ctx.Unit(trainerId);
    Unit& partner = ctx.Unit(partnerId);
    // The trainer's best status; ties go to prowess, then wisdom.
    int status = kStatusProwess;
    if (trainer.GetWisdom() > trainer.GetStatus(status))
        status = kStatusWisdom;
    if (trainer.GetConstitution() > trainer.GetStatus(status))
        status = kStatusConstitution;

    const std::int64_t mine = trainer.GetStatus(status);
    const std::int64_t theirs = partner.GetStatus(status);
    const std::int64_t myRoot = RootOf(Saturate(mine));
    const std::int64_t theirRoot = RootOf(Saturate(theirs));
    // A side gains only when its root is no more than 20 above the other's. The gain is amount ×
    // (own root + the other's root, capped at own + 20) / 6. For example, amount 6 with roots 10
    // and 40: the trainer gains 6 × 40 / 6 = 40, and the partner gains nothing.
    if (myRoot <= theirRoot + 20)
        trainer.SetStatus(status, Saturate(mine + (amount * (myRoot + std::min(theirRoot, myRoot + 20))) / 6));
    if (theirRoot <= myRoot + 20)
        partner.SetStatus(status, Saturate(theirs + (amount * (theirRoot + std::min(myRoot, theirRoot + 20))) / 6));
}

int RunCommand(StepContext& ctx, int unitId)
{
    Unit& unit = ctx.Unit(unitId);
    // Answers 1; a unit that has already acted is skipped.
    if (unit.HasActed())
        return 1;
    const bool knight = unit.IsKnight() != 0;
    switch (unit.GetCommand())
    {
    case CmdExhausted:
        Rest(unit);
        break;
    case CmdStandby:
        Standby(ctx, unitId);
        break;
    case CmdTraining:
        Training(ctx, unitId);
        break;
    case CmdChallenge: // a lord's gift; a knight's challenge is fought in the challenge step
        if (knight)
            unit.SetActed(1);
        else
            Gift(ctx, unitId);
        break;
    case CmdConversation: // a lord's assassination
        if (knight)
            Conversation(ctx, unitId);
        else
            Assassination(ctx, unitId);
        break;
    case CmdLobbying: // a lord's funding offer
        if (knight)
            Lobbying(ctx, unitId);
        else
            Funding(ctx, unitId);
        break;
    case CmdExploration: // a lord's aid request
        if (knight)
            Exploration(ctx, unitId);
        else
            AidRequest(ctx, unitId);
        break;
    case CmdContract: // a knight's suppression is fought in the riot step
        if (!knight)
            Contract(ctx, unitId);
        break;
    case CmdSummon:
        if (!knight)
            Summon(ctx, unitId);
        break;
    case CmdLabyrinth:
        // The labyrinth itself was played by the script's person start.
        if (!knight)
            Spend(unit);
        break;
    default:
        break;
    }
    return 1;
}

} // namespace GTav::Steps
