// The events of the furniture in the princess's room, tried each time the
// collection menu of the top menu closes: a grandfather clock brings the
// unexpected inscription, and the mirror brings unit 45, the princess's
// double, into her service.
#include "interfaces/GTavState.h"
#include "script/dispatch/CallServices.h"
#include "script/registry/FrameScenes.h"
#include "script/rules/RuleKit.h"
#include "script/rules/tables/MomentRules.h"

namespace GTav::RuleTables
{

namespace
{

// Any of these clocks standing in the room starts the clock event.
constexpr int kClocks[] = { 1746, 1626, 1663 };
constexpr int kMirror = 1692;
constexpr int kDouble = 45;
constexpr int kAbilities = 8;
constexpr int kChoicePutOff = 2; // the inscription left for another time

constexpr const char16_t* kInscription = FrameScene<u"Scr2753UnexpectedInscription">;
constexpr const char16_t* kDoubleJoins = FrameScene<u"Unit45Joins">;

bool AnyClockPlaced(CGTavScr& s)
{
    for (int clock : kClocks)
        if (s.Fun->IsPlaced(clock))
            return true;
    return false;
}

void RunClockEvent(CGTavScr& s, const CallServices& services)
{
    s.EventProgress = ReadVar(s.Drama, VarGrandfatherClock);
    if (s.EventProgress != 0 || !AnyClockPlaced(s))
        return;
    services.PlayRoot(s, kInscription);
    if (s.SceneChoice() != kChoicePutOff)
        WriteVar(s.Drama, VarGrandfatherClock, 1);
}

// Unit 45 takes over the lord's values: place, contract, constitution,
// half the honour (the lord keeps the other half), abilities, affinities
// and tactics.
void TakeOverFromLord(IGTavData::IUnit& knight, IGTavData::IUnit& lord, int areaId)
{
    knight.SetLocation(areaId);
    knight.SetContract(areaId, lord.GetContract(areaId));
    knight.SetContractTerm(kContractForLife);
    knight.SetMaster(lord.GetId());
    knight.SetConstitution(lord.GetConstitution());
    knight.RestoreStamina(knight.GetStaminaMax());
    int half = lord.GetHonor() / 2;
    // The ceiling first: setting it moves the honour by the change, so the
    // honour is set after it and ends at exactly half the lord's.
    knight.SetHonorMax(lord.GetHonorMax());
    knight.SetHonor(half);
    lord.SetHonor(half);
    knight.SetProwess(lord.GetProwess());
    knight.SetWisdom(lord.GetWisdom());
    for (int i = 0; i < kAbilities; ++i)
        knight.SetAbility(i, lord.GetAbility(i));
    for (int unit = 1; unit <= kLastUnit; ++unit)
        knight.SetAffinity(unit, lord.GetAffinity(unit));
    knight.SetAffinity(kDouble, lord.GetAffinity(lord.GetId()));
    int tactics = lord.GetTacticCount();
    knight.SetTacticCount(tactics);
    for (int i = 0; i < tactics; ++i)
        knight.SetTactic(i, lord.GetTactic(i));
}

void RunDoubleJoins(CGTavScr& s, const CallServices& services)
{
    if (!s.Fun->IsPlaced(kMirror))
        return;
    IGTavData::IUnit* knight = s.Data->Unit(kDouble);
    s.Result() = knight->GetLife();
    if (s.Result() != 0)
        return;
    IGTavData::IArea* area = s.Data->Area(1);
    IGTavData::IUnit* lord = s.Data->Unit(static_cast<unsigned>(area->GetLord()));
    if (area->GetRetainerCount() >= area->GetLordLevel())
        return;
    knight->SetLife(kLifeAlive);
    if (!area->AddRetainer(kDouble))
        return;
    services.PlayRoot(s, kDoubleJoins);
    TakeOverFromLord(*knight, *lord, area->GetId());
}

void RunGoods(CGTavScr& s, const CallServices& services)
{
    s.Drama->ClearScreen();
    s.Drama->SetTransition(0, nullptr, 0.0f);
    RunClockEvent(s, services);
    RunDoubleJoins(s, services);
}

constexpr RuleSet kGoodsSet {
    .name = u"RunGoodsTriggeredEvents",
    .kind = RuleKind::Goods,
    .clearsWork = false,
    .fn = &RunGoods,
};

} // namespace

const RuleSet& GoodsRuleSet()
{
    return kGoodsSet;
}

void AddGoodsScenes(std::vector<SceneRef>& scenes)
{
    scenes.push_back(Root(kInscription));
    scenes.push_back(Root(kDoubleJoins));
}

} // namespace GTav::RuleTables

namespace GTav
{

void RunGoodsTriggeredEvents(CGTavScr& s)
{
    RunGoodsTriggeredEvents(s, GameCallServices());
}

void RunGoodsTriggeredEvents(CGTavScr& s, const CallServices& services)
{
    RunRuleSet(s, RuleTables::GoodsRuleSet(), services);
}

} // namespace GTav
