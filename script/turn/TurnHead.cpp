#include "script/turn/TurnHead.h"

#include "interfaces/GTavState.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/registry/FrameScenes.h"
#include "script/scene/SceneHelpers.h"
#include "script/turn/TurnServices.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace GTav
{

namespace
{

constexpr int kPlayerSeat = 1;
constexpr int kRivalSeat = 3;
constexpr int kLastFactionLord = 12;
constexpr int CmdStandby = 1;
constexpr int kCommandDuel = 3;
constexpr int kCommandChallenge = 4; // a knight's challenge
constexpr int kStatusActive = 1;
constexpr int kStatusOutOfPlay = 2;
constexpr int kMonthWeek = 4;

// Income per unit of the seat's money value, by the level of area 1's
// stat 2 minus 1.
constexpr float kIncomeRate[] = { 0.0f, 10.0f, 20.0f, 40.0f, 70.0f, 110.0f, 160.0f, 220.0f, 300.0f };
constexpr int kIncomeRateCount = static_cast<int>(sizeof kIncomeRate / sizeof kIncomeRate[0]);

// Early endings: a stat of area 1 at this value or more counts as a strong
// realm.
constexpr int kStrongRealm = 4900;
constexpr int kAssassinationsForEnding = 7;
constexpr int kExitsForEnding = 25;

constexpr int kSupporterAffinityGain = 50;
constexpr int kRivalUnrestFall = 800;

// The knights the black noble brings when the war breaks out; the third
// only in the hard game.
constexpr int kWarKnights[] = { 42, 43, 44 };

constexpr const char16_t* kTrialDayReached = u"王位継承の期日に到達しました。";

IGTavData::IUnit* UnitOf(CGTavScr& s, int id)
{
    return s.Data->Unit(static_cast<unsigned>(id));
}

IGTavData::IArea* AreaOf(CGTavScr& s, int id)
{
    return s.Data->Area(static_cast<unsigned>(id));
}

bool IsAreaId(int id)
{
    return id >= 0 && id < kAreaCount;
}

void ClearWork(CGTavScr& s)
{
    std::memset(s.Work, 0, sizeof s.Work);
}

// Reads VarGameOver into Result; 1 when the game is over.
bool GameIsOver(CGTavScr& s)
{
    s.Result() = ReadVar(s, VarGameOver);
    return s.Result() == 1;
}

int EndGame(CGTavScr& s)
{
    s.Data->GameEnd();
    return 1;
}

void ClearCallState(CGTavScr& s)
{
    s.Turn = 0;
    s.CallKind = 0;
    s.Subject = 0;
    s.SubjectArea = 0;
    s.Target = 0;
    s.SubjectMaster = 0;
    s.SubjectValue = 0;
    s.GiftId = 0;
    s.Phase = 0;
    s.BattleKind = 0;
    s.RoundCount = 0;
    s.Action = 0;
    std::memset(s.FactionAreas, 0, sizeof s.FactionAreas);
    s.FinanceDelegatedMonths = 0;
    s.ManagementDelegatedTurns = 0;
    s.EventResult = kEventNone;
    s.AudienceAnswer = 0;
    s.Quality = 0;
    s.EventProgress = 0;
    std::fill(std::begin(s.EventTrace), std::end(s.EventTrace), -1);
    ClearWork(s);
}

// Adds 1 to a counting variable and answers the new value.
int CountUp(CGTavScr& s, VarId variable)
{
    int value = ReadVar(s, variable) + 1;
    WriteVar(s, variable, value);
    return value;
}

// Units that fell during the turn die; a knight leaves its master's list,
// a head or lord hands its condition to the area where it stands.
void RemoveFallenUnits(CGTavScr& s)
{
    for (int id = 1; id <= kLastUnit; ++id)
    {
        IGTavData::IUnit* unit = UnitOf(s, id);
        const int condition = unit->GetCondition();
        if (!unit->IsAlive() || condition == 0)
            continue;
        unit->SetLife(kLifeDead);
        if (unit->IsKnight())
        {
            // A masterless knight only dies: it stands for no area, and
            // handing its condition on would take the area where it happens
            // to wander out of play.
            const int master = unit->GetMaster();
            if (master == 0)
                continue;
            const int where = UnitOf(s, master)->GetLocation();
            if (IsAreaId(where))
                AreaOf(s, where)->RemoveRetainer(id);
            unit->SetMaster(0);
            unit->SetContractTerm(0);
        }
        else
        {
            const int where = unit->GetLocation();
            if (IsAreaId(where))
                AreaOf(s, where)->SetCondition(condition);
        }
    }
}

// Areas that fell go out of play with their retainers freed and their lord
// dead.
void RemoveFallenAreas(CGTavScr& s)
{
    for (int id = 1; id <= kLastArea; ++id)
    {
        IGTavData::IArea* area = AreaOf(s, id);
        const int condition = area->GetCondition();
        if (!area->IsActive() || condition == 0)
            continue;
        area->SetStatus(kStatusOutOfPlay);
        const int count = area->GetRetainerCount();
        for (int i = 0; i < count; ++i)
        {
            IGTavData::IUnit* knight = UnitOf(s, area->GetRetainer(i));
            knight->SetMaster(0);
            knight->SetContractTerm(0);
            const int command = knight->GetCommand();
            if (command == kCommandDuel || command == kCommandChallenge)
            {
                knight->SetCommand(CmdStandby);
                knight->SetPartner(0);
            }
        }
        area->ClearRetainers();
        IGTavData::IUnit* lord = UnitOf(s, area->GetLord());
        lord->SetCondition(condition);
        lord->SetLife(kLifeDead);
        area->SetLord(0);
        area->SetFaction(0);
    }
}

// Duels and knights' challenges whose partner is gone fall back to standby;
// a lord's booked challenger goes with its duel.
void DropBrokenDealings(CGTavScr& s)
{
    for (int id = 1; id <= kLastUnit; ++id)
    {
        IGTavData::IUnit* unit = UnitOf(s, id);
        if (!unit->IsAlive())
            continue;
        const int command = unit->GetCommand();
        if (command != kCommandDuel && !(command == kCommandChallenge && unit->IsKnight()))
            continue;
        const int partner = unit->GetPartner();
        if (partner >= 0 && partner < kUnitCount && UnitOf(s, partner)->IsAlive())
            continue;
        unit->SetPartner(0);
        unit->SetCommand(CmdStandby);
        if (!unit->IsKnight())
        {
            const int where = unit->GetLocation();
            if (IsAreaId(where))
                AreaOf(s, where)->SetChallenger(0);
        }
    }
}

// An area whose faction's seat is out of play supports nobody.
void DropOrphanedFactions(CGTavScr& s)
{
    for (int id = 1; id <= kLastArea; ++id)
    {
        IGTavData::IArea* area = AreaOf(s, id);
        const int faction = area->GetFaction();
        if (!area->IsActive() || faction == 0)
            continue;
        if (!IsAreaId(faction) || !AreaOf(s, faction)->IsActive())
            area->SetFaction(0);
    }
}

bool IsStrongRealm(CGTavScr& s)
{
    const IGTavData::IArea* seat = AreaOf(s, kPlayerSeat);
    return seat->GetStat(0) >= kStrongRealm || seat->GetStat(1) >= kStrongRealm || seat->GetStat(5) >= kStrongRealm;
}

// The name of the early ending whose conditions hold, or null.
const char16_t* EarlyEnding(CGTavScr& s)
{
    const bool annihilated = ReadVar(s, VarLordsAnnihilated) == 1;
    if (ReadVar(s, VarLordsAssassinated) >= kAssassinationsForEnding && annihilated && IsStrongRealm(s))
        return FrameScene<u"Scr00xxPoisonerKing">;
    if (ReadVar(s, VarExitCount) >= kExitsForEnding && IsStrongRealm(s))
        return FrameScene<u"Scr00xxBloodRiverKing">;
    if (annihilated)
        return FrameScene<u"Scr00xxAssociationTrap">;
    return nullptr;
}

void RaiseSupporterAffinity(CGTavScr& s)
{
    for (int id = 20; id <= 45; ++id)
    {
        IGTavData::IUnit* unit = UnitOf(s, id);
        if (unit->GetMaster() == 1)
            unit->SetAffinity(1, unit->GetAffinity(1) + kSupporterAffinityGain);
    }
}

// The seat's money value times the rate of its level. A money value that
// is not a number, or a product beyond the range of the money, pays
// nothing or the most the money can hold instead of an undefined
// conversion.
int Income(CGTavScr& s)
{
    const IGTavData::IArea* seat = AreaOf(s, kPlayerSeat);
    const int level = s.Data->ToLevel(seat->GetStat(2));
    const int index = std::clamp(level - 1, 0, kIncomeRateCount - 1);
    const float income = seat->GetMoneyValue() * kIncomeRate[index];
    if (!(income > static_cast<float>(INT_MIN) && income < static_cast<float>(INT_MAX)))
        return std::isnan(income) ? 0 : income > 0 ? INT_MAX : INT_MIN;
    return static_cast<int>(income);
}

void PayIncome(CGTavScr& s)
{
    if (!AreaOf(s, kPlayerSeat)->IsActive())
        return;
    const std::int64_t money = static_cast<std::int64_t>(s.Fun->GetMoney()) + Income(s);
    s.Fun->SetMoney(static_cast<int>(std::clamp<std::int64_t>(money, INT_MIN, INT_MAX)));
}

// The rival seat calms down and never runs dry: in the first and third
// week of a month its funds are raised to a floor.
void KeepRivalAfloat(CGTavScr& s, int turn)
{
    IGTavData::IArea* rival = AreaOf(s, kRivalSeat);
    if (!rival->IsActive())
        return;
    rival->SetUnrest(rival->GetUnrest() - kRivalUnrestFall);
    const bool hard = s.Data->IsState24() != 0;
    const int week = turn % kMonthWeek;
    int below = 0;
    int raised = 0;
    if (week == 0)
    {
        below = hard ? 2000 : 1000;
        raised = hard ? 3000 : 2000;
    }
    else if (week == 2)
    {
        below = hard ? 3000 : 2000;
        raised = hard ? 4000 : 3000;
    }
    if (raised != 0 && rival->GetFunds() < below)
        rival->SetFunds(raised);
}

void RefreshUnit6(CGTavScr& s)
{
    IGTavData::IUnit* unit = UnitOf(s, 6);
    if (!unit->IsAlive())
        return;
    unit->RestoreStamina(unit->GetStaminaMax());
    if (unit->GetCommand() == 0)
        unit->SetCommand(CmdStandby);
}

void BringDemonWarrior(CGTavScr& s)
{
    IGTavData::IUnit* unit = UnitOf(s, 36);
    if (ReadVar(s, VarDemonWarrior) != 1 || !unit->IsAbsent())
        return;
    unit->SetLife(kLifeAlive);
    unit->SetLocation(kPlayerSeat);
}

// Once the black noble joins or war is declared, his seat comes into play
// with its knights. Runs at most once a game.
void ApplyWarLatch(CGTavScr& s)
{
    if (ReadVar(s, VarBlackNobleAppears) != 0)
        return;
    if (ReadVar(s, VarBlackNobleJoins) != 1 && ReadVar(s, VarWarDeclared) != 1)
        return;
    WriteVar(s.Drama, VarBlackNobleAppears, 1);
    IGTavData::IArea* seat = AreaOf(s, kRivalSeat);
    seat->SetStatus(kStatusActive);
    UnitOf(s, seat->GetLord())->SetLife(kLifeAlive);
    const bool hard = s.Data->IsState24() != 0;
    const int count = hard ? 3 : 2;
    for (int i = 0; i < count; ++i)
    {
        const int id = kWarKnights[i];
        IGTavData::IUnit* knight = UnitOf(s, id);
        knight->SetLife(kLifeAlive);
        if (!seat->AddRetainer(id))
            continue;
        knight->SetLocation(kRivalSeat);
        knight->SetContractTerm(kContractForLife);
        knight->SetMaster(seat->GetLord());
        if (!hard)
            knight->SetContract(kRivalSeat, 0);
    }
}

} // namespace

void CountFactionAreas(CGTavScr& s)
{
    std::memset(s.FactionAreas, 0, sizeof s.FactionAreas);
    // Unit and area 0 are the empty records; they never count.
    for (int id = 1; id <= kLastFactionLord; ++id)
    {
        if (GetUnitField(s, id, kUnitLife) != kLifeAlive)
            continue;
        const int faction = AreaOf(s, id)->GetFaction();
        ++s.FactionAreas[faction >= 1 && faction <= 3 ? faction : 0];
    }
}

int RunTurnHead(CGTavScr& s, const TurnServices& services)
{
    if (GameIsOver(s))
        return 1;
    s.EventName = kTurnHeadLabel;
    s.CallLabel = kTurnHeadLabel;
    ClearCallState(s);
    s.Turn = s.Data->GetTurn();
    s.CallKind = CallTurnHead;

    if (s.Turn % kMonthWeek == 1)
    {
        if (!s.IsFinanceManual())
            s.FinanceDelegatedMonths = CountUp(s, VarFinanceDelegatedMonths);
        // The bishop visits at the start of every month but the first.
        if (s.Turn > 1)
            WriteVar(s.Drama, VarBishopVisit, 1);
    }
    else
        WriteVar(s.Drama, VarBishopVisit, 0);
    if (!s.IsManagementManual())
        s.ManagementDelegatedTurns = CountUp(s, VarManagementDelegatedTurns);

    CountFactionAreas(s);
    ClearWork(s);

    if (!s.Data->IsInGame())
        return 0;
    s.AudienceAnswer = 0;
    services.RunRules(s, RuleKind::TurnStart);
    return s.EventResult;
}

int RunEndOfTurn(CGTavScr& s, const TurnServices& services)
{
    const int turn = s.Data->GetTurn();
    if (GameIsOver(s))
        return EndGame(s);
    CountFactionAreas(s);
    ClearWork(s);

    if (s.Data->IsInGame())
    {
        s.EventResult = kEventNone;
        s.AudienceAnswer = 0;
        s.SubjectArea = kNoArea;
        services.RunRules(s, RuleKind::TurnEnd);
        if (GameIsOver(s))
            return EndGame(s);
    }
    ClearWork(s);

    RemoveFallenUnits(s);
    RemoveFallenAreas(s);
    DropBrokenDealings(s);
    DropOrphanedFactions(s);
    WriteVar(s.Drama, VarLord4DuelAccepted, 0);

    if (!s.Data->IsInGame())
    {
        if (turn < kLastTurn)
            return 0;
        OpenMessageScreen(s);
        ShowMessage(s, kTrialDayReached);
        services.TallyThroneVote(s);
        return EndGame(s);
    }

    if (const char16_t* ending = EarlyEnding(s))
    {
        services.PlayScene(s, ending);
        return EndGame(s);
    }

    if (ReadVar(s, VarSuspiciousMedicine2) == 2)
        AreaOf(s, kPlayerSeat)->SetStat(6, kValueMax);
    if (!s.Data->IsState24())
        RaiseSupporterAffinity(s);
    PayIncome(s);
    KeepRivalAfloat(s, turn);
    RefreshUnit6(s);
    BringDemonWarrior(s);
    ApplyWarLatch(s);

    if (turn < kLastTurn)
        return 0;
    services.ChooseEndingPartner(s);
    return EndGame(s);
}

} // namespace GTav
