/*
 * Runs the strategy object's life cycle and its turn driver. Create builds the object, stores the
 * engine and registers the window procedure through Initialize, releasing the object again if that
 * fails. RunPhase calls Turn, which reads the turn number, rebuilds the per-area records through
 * PrepareTurn, and then runs the month start, area turns, the script's turn head, person events,
 * pair training, lord and retainer turns, and the per-area and per-unit steps in a fixed order.
 * Areas are visited through an AreaOrder keyed by area stat 6: ascending for area turns,
 * descending for lord and retainer turns.
 */
#include "strategy/CGTavStrategy.h"

#include "core/Services.h"
#include "core/Window.h"
#include "interfaces/IEDrama.h"
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavScript.h"
#include "strategy/screens/MapScreen.h"

#include <new>

namespace GTav
{

CGTavStrategy* CGTavStrategy::Create(
    IGTavData* data, IGTavDrama* drama, IGTavFun* fun, IGTavScript* script, IEDrama* engine)
{
    // Memory failure gives null here rather than an exception, so Create answers null in both
    // failure cases.
    auto* strategy = new (std::nothrow) CGTavStrategy(data, drama, fun, script);
    if (!strategy)
        return nullptr;
    // Set before Initialize. Only SkipOff reads it, after each phase.
    strategy->_engine = engine;
    if (!strategy->Initialize())
    {
        // Initialize fails only when _proc stayed null, so Release drops the one reference and the
        // destructor has no procedure to remove.
        strategy->Release();
        return nullptr;
    }
    return strategy;
}

CGTavStrategy::CGTavStrategy(IGTavData* data, IGTavDrama* drama, IGTavFun* fun, IGTavScript* script)
    : _data(data)
    , _drama(drama)
    , _fun(fun)
    , _script(script)
{
}

// The procedure is removed from the window chain before its last reference is dropped, so the
// chain never holds a released procedure.
CGTavStrategy::~CGTavStrategy()
{
    if (_proc)
    {
        if (GCore::IGWindow* window = GCore::WindowService())
            window->RemoveProc(_proc);
        _proc->Release();
        _proc = nullptr;
    }
}

int CGTavStrategy::Initialize()
{
    _proc = new (std::nothrow) CWindow::TProc<CGTavStrategy>(this, &CGTavStrategy::WindowProc);
    if (!_proc)
        return 0;
    // Without a window service the procedure is still made and kept, but it is never added to a
    // chain.
    if (GCore::IGWindow* window = GCore::WindowService())
        window->AddProc(_proc);
    return 1;
}

IGSystem* CGTavStrategy::GetHost()
{
    return _drama ? _drama->GetHost() : nullptr;
}

int CGTavStrategy::GameBegin()
{
    return 1;
}

void CGTavStrategy::GameEnd()
{
    _mapArtOfEndedGame = true;
}

MapArt* CGTavStrategy::KeptMapArt()
{
    // New art is made on the first call, or when the kept art belongs to an ended game. Clearing
    // the flag afterwards lets later calls in the same game reuse it.
    if (!_mapArt || _mapArtOfEndedGame)
        _mapArt = std::make_unique<MapArt>(GetHost());
    _mapArtOfEndedGame = false;
    return _mapArt.get();
}

// The strategy object keeps no saved state, so the four save and load calls only report success.
int CGTavStrategy::GameSave(IGSystem::IWriter*)
{
    return 1;
}

int CGTavStrategy::GameLoad(IGSystem::IReader*)
{
    return 1;
}

int CGTavStrategy::GlobalSave(IGSystem::IWriter*)
{
    return 1;
}

int CGTavStrategy::GlobalLoad(IGSystem::IReader*)
{
    return 1;
}

IGTavData* CGTavStrategy::GetData()
{
    return _data;
}

IGTavDrama* CGTavStrategy::GetDrama()
{
    return _drama;
}

IGTavFun* CGTavStrategy::GetFun()
{
    return _fun;
}

IGTavScript* CGTavStrategy::GetScript()
{
    return _script;
}

// Nonzero consumes the message. The low 16 bits of wParam hold the virtual key code that is
// compared.
int CGTavStrategy::WindowProc(HWnd, std::uint32_t message, WParam wParam, LParam)
{
    // The help key is not used by the game: its release stops here so the
    // host does not act on it. The press goes on down the chain.
    return message == WM_KEYUP && (wParam & 0xFFFF) == VK_F1 ? 1 : 0;
}

int CGTavStrategy::ViewArea(int areaId)
{
    // The records, bookings and routes are rebuilt first, so the map shows the current state even
    // outside a turn.
    PrepareTurn();
    return Screens::ViewArea(_steps, areaId, KeptMapArt());
}

int CGTavStrategy::PrepareTurn()
{
    // Every record is reset, including those of inactive areas, before anything else reads them.
    for (int id = kFirstArea; id <= kLastArea; ++id)
    {
        _records[id] = AreaTurnRecord {};
        _records[id].AreaId = id;
    }
    // Without a data object only the cleared records remain, and no routes are built.
    if (!_data)
        return 1;
    for (int id = kFirstUnit; id <= kLastUnit; ++id)
    {
        IGTavData::IUnit* unit = _data->Unit(id);
        const int location = unit->GetLocation();
        unit->SetDestination(location);
        // This runs once per unit, so an area where three units stand is revalidated three times.
        RevalidateBookings(location);
    }
    // Routes are built last, after every destination has been reset and every booking revalidated.
    BuildRoutes();
    return 1;
}

void CGTavStrategy::SkipOff()
{
    if (_engine)
        _engine->SetSkip(0);
}

bool CGTavStrategy::IsEnded() const
{
    return _data->IsEnded() != 0;
}

// Answers 0 without data or script, because IsEnded and Turn use both without checks.
int CGTavStrategy::RunPhase()
{
    if (!_data || !_script)
        return 0;
    const int answer = Turn();
    // Skip mode is turned off whether the turn finished or stopped early because the game ended.
    SkipOff();
    return answer;
}

// One turn in its fixed order. Answers 0 at once where the game has ended
// (the checks stand only where the order names them).
int CGTavStrategy::Turn()
{
    // The turn number is read before any step can advance it.
    const int turn = _data->GetTurn();
    PrepareTurn();

    // Turns 1, 5, 9 and so on start a month: their low two bits are 01.
    if ((turn & 3) == 1 && !MonthStart())
        return 0;

    AreaOrder order;
    for (int id = kFirstArea; id <= kLastArea; ++id)
    {
        const IGTavData::IArea* area = _data->Area(id);
        if (area->IsActive())
            order.emplace(static_cast<std::uint32_t>(area->GetStat(6)), id);
    }

    if (!AreaTurns(order))
        return 0;

    // The script's turn head comes after every area turn and before any person event.
    _script->InitTurnHead();

    if (!PersonEvents())
        return 0;

    for (int id = kFirstUnit; id <= kLastUnit; ++id)
    {
        const IGTavData::IUnit* unit = _data->Unit(id);
        if (unit->GetCommand() == 2 && !unit->HasActed())
            PairTraining(id);
    }

    if (!LordTurns(order) || !RetainerTurns(order))
        return 0;

    for (int id = kFirstArea; id <= kLastArea; ++id)
    {
        // The challenge step runs only when the duel step answers 0.
        if (!RunDuelStep(id))
            RunChallengeStep(id);
    }
    for (int id = kFirstArea; id <= kLastArea; ++id)
        RunRiotStep(id);
    for (int id = kFirstArea; id <= kLastArea; ++id)
    {
        // A nonzero answer from the script replaces the engine's economy step for that area.
        if (!_script->StartAreaTurn(id))
            RunAreaEconomy(id);
        if (IsEnded())
            return 0;
    }
    for (int id = kFirstUnit; id <= kLastUnit; ++id)
    {
        UpdateUnit(id);
        if (IsEnded())
            return 0;
    }
    for (int id = kFirstArea; id <= kLastArea; ++id)
    {
        CloseArea(id);
        if (IsEnded())
            return 0;
    }

    _script->EndTurn();
    _data->SetTurn(_data->GetTurn() + 1);
    // After the counter advances, the phase answers 0 once the player holds no active seat, even
    // though the turn itself completed.
    return PlayerHoldsSeat();
}

int CGTavStrategy::MonthStart()
{
    // Manual finance applies outside the game, or when the script asks for it.
    const bool manual = !_data->IsInGame() || _script->IsFinanceManual();
    for (int id = kFirstArea; id <= kLastArea; ++id)
    {
        const IGTavData::IArea* area = _data->Area(id);
        if (!area->IsActive())
            continue;
        const bool player = area->IsPlayerSeat() != 0;
        // The computer plans every active area except a player's seat in manual mode. In automatic
        // mode the player's seat is planned and then still gets the player's screen.
        if (!(player && manual))
            PlanComputerFinance(id);
        if (player)
        {
            RunPlayerFinance(id);
            if (IsEnded())
                return 0;
        }
        // Every active area pays its budget, the player's included, after its planning.
        PayBudget(id);
    }
    return 1;
}

int CGTavStrategy::AreaTurns(const AreaOrder& order)
{
    const bool manual = !_data->IsInGame() || _script->IsManagementManual();
    // Ensures WanderFreeKnights runs exactly once per call. With keys 1200, 1600 and 1800 it runs
    // just before the area keyed 1600; with all keys below 1600 it runs after the loop.
    bool wandered = false;
    for (const auto& [key, id] : order)
    {
        if (!wandered && key >= kFreeKnightThreshold)
        {
            WanderFreeKnights();
            wandered = true;
        }
        const IGTavData::IArea* area = _data->Area(id);
        // Activity is checked again because an earlier area's turn can change it.
        if (!area->IsActive())
            continue;
        const bool player = area->IsPlayerSeat() != 0;
        if (!(player && manual))
            PlanComputerArea(id);
        if (player)
        {
            RunPlayerArea(id);
            if (IsEnded())
                return 0;
        }
    }
    if (!wandered)
        WanderFreeKnights();
    return 1;
}

int CGTavStrategy::PersonEvents()
{
    for (int id = kFirstUnit; id <= kLastUnit; ++id)
    {
        IGTavData::IUnit* unit = _data->Unit(id);
        if (!unit->IsKnight() || !unit->IsAlive())
            continue;
        // Nonzero from the script replaces the knight's ordinary move.
        if (!_script->RunPersonEvents(id))
            unit->Move();
        if (IsEnded())
            return 0;
    }
    return 1;
}

int CGTavStrategy::LordTurns(const AreaOrder& order)
{
    for (auto entry = order.rbegin(); entry != order.rend(); ++entry)
    {
        const int lord = _data->Area(entry->second)->GetLord();
        // The area's lord id is cast to unsigned for the lookup; dead lords and lords who have
        // already acted are skipped.
        const IGTavData::IUnit* unit = _data->Unit(static_cast<unsigned>(lord));
        if (unit->IsAlive() && !unit->HasActed() && !_script->StartPersonTurn(lord))
            RunCommand(lord);
        // The end check runs for every area, including those whose lord was skipped.
        if (IsEnded())
            return 0;
    }
    return 1;
}

int CGTavStrategy::RetainerTurns(const AreaOrder& order)
{
    bool freeKnightsDone = false;
    for (auto entry = order.rbegin(); entry != order.rend(); ++entry)
    {
        // In descending order the first entry holds the highest key. The free knights therefore
        // take their turns either before every area, when that key reaches the threshold, or after
        // every area.
        if (!freeKnightsDone && entry->first >= kFreeKnightThreshold)
        {
            RunFreeKnightTurns();
            freeKnightsDone = true;
        }
        const IGTavData::IArea* area = _data->Area(entry->second);
        const int count = area->GetRetainerCount();
        for (int i = 0; i < count; ++i)
        {
            const int retainer = area->GetRetainer(i);
            const IGTavData::IUnit* unit = _data->Unit(static_cast<unsigned>(retainer));
            if (unit->IsAlive() && !unit->HasActed() && !_script->StartPersonTurn(retainer))
                RunCommand(retainer);
            if (IsEnded())
                return 0;
        }
    }
    if (!freeKnightsDone)
        RunFreeKnightTurns();
    return 1;
}

void CGTavStrategy::WanderFreeKnights()
{
    // A calm active area with a booked challenger draws the free knights
    // that stand in it or next to it.
    auto drawsKnights = [this](int areaId)
    {
        if (areaId < 0 || areaId >= kAreaCount)
            return false;
        const IGTavData::IArea* area = _data->Area(static_cast<unsigned>(areaId));
        return area->IsActive() && area->GetRiotLevel() == 0 && area->GetChallenger() != 0;
    };

    for (int id = kFirstUnit; id <= kLastUnit; ++id)
    {
        IGTavData::IUnit* unit = _data->Unit(id);
        // Only living free knights, those with master 0 and full stamina, wander.
        if (!unit->IsAlive() || !unit->IsKnight() || unit->GetMaster() != 0
            || unit->GetStamina() < unit->GetStaminaMax())
            continue;
        const int location = unit->GetLocation();
        // A knight standing in an area that draws knights keeps its destination and skips the goal
        // handling below.
        if (drawsKnights(location))
            continue;
        if (location >= 0 && location < kAreaCount)
        {
            const IGTavData::IArea* here = _data->Area(static_cast<unsigned>(location));
            const int count = here->GetNeighborCount();
            for (int i = 0; i < count; ++i)
            {
                const int neighbor = here->GetNeighbor(i);
                // When several neighbors draw knights, the last one in neighbor order wins. The
                // goal handling below can still change the destination.
                if (drawsKnights(neighbor))
                    unit->SetDestination(neighbor);
            }
        }
        const int goal = unit->GetGoal();
        if (goal == 0)
            unit->PlanMove();
        else if (goal == location)
        {
            unit->SetGoal(0);
            // On arrival the goal is cleared, and the knight's assessment becomes its own score.
            unit->SetAssessment(unit->ScoreSelf());
        }
        else if (location >= 0 && location < kAreaCount && goal > 0 && goal < kAreaCount)
        {
            // A goal that no route reaches (-1) leaves the knight's
            // destination as it is, rather than sending it to no area.
            const int next = _records[location].NextHop[goal];
            if (next >= 0)
                unit->SetDestination(next);
        }
    }
}

int CGTavStrategy::RunFreeKnightTurns()
{
    for (int id = kFirstUnit; id <= kLastUnit; ++id)
    {
        // Unlike wandering, taking a turn needs no full stamina.
        const IGTavData::IUnit* unit = _data->Unit(id);
        if (!unit->IsAlive() || !unit->IsKnight() || unit->GetMaster() != 0)
            continue;
        if (!unit->HasActed() && !_script->StartPersonTurn(id))
            RunCommand(id);
        if (IsEnded())
            return 0;
    }
    return 1;
}

int CGTavStrategy::PlayerHoldsSeat() const
{
    for (int id = kFirstArea; id <= kLastArea; ++id)
    {
        const IGTavData::IArea* area = _data->Area(id);
        // Nonzero as soon as any active area is both a seat and the player's seat.
        if (area->IsActive() && area->IsSeat() && area->IsPlayerSeat())
            return 1;
    }
    return 0;
}

} // namespace GTav
