// The strategy object: plays one turn of the strategy phase per call of
// RunPhase (monthly finance, area turns, the script's turn head and person
// turns, duels, riots, the area economy, unit updates and area closing), and
// swallows the F1 key release in its window procedure.
#pragma once

#include "interfaces/IEDrama.h"
#include "interfaces/IGTavStrategy.h"
#include "interfaces/RefCounted.h"
#include "strategy/steps/StepContext.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace CWindow
{
template <class T> class TProc;
}

namespace GTav
{

class MapArt;

// Working data of one area for one turn; rebuilt by every turn set-up and
// never saved.
struct AreaTurnRecord
{
    static constexpr int kMasterCount = 20;
    static constexpr int kBookedCommandCount = 5; // knight commands 4 to 8

    std::int32_t AreaId = 0;
    std::int32_t WaitingTrainee = 0; // the unit that booked training here and waits for a partner
    std::int32_t Bookings[kMasterCount][kBookedCommandCount] = {}; // per master and command: the booked knight
    std::int32_t NextHop[kMasterCount] = {}; // toward area s: the next area on a shortest route, -1 none
};

class CGTavStrategy final : public RefCounted<IGTavStrategy>
{
public:
    // From this area stat 6 on, the free knights wander and take their
    // person turns before the area.
    static constexpr std::uint32_t kFreeKnightThreshold = 1600;

    // The strategy map screen of one area (strategy/screens).
    class CMapScreen;
    // A number as exactly four full-width characters, as the player's
    // screens show their numbers.
    static std::u16string FormatWideNumber(int value);

    // The object with one reference, its window procedure at the front of
    // the window service's chain; null when it cannot be made. The engine
    // behind the drama facade, when given, has its skip mode turned off
    // after each phase.
    static CGTavStrategy* Create(
        IGTavData* data, IGTavDrama* drama, IGTavFun* fun, IGTavScript* script, IEDrama* engine = nullptr);
    IGSystem* GetHost() override;
    int GameBegin() override;
    void GameEnd() override;
    int GameSave(IGSystem::IWriter* writer) override;
    int GameLoad(IGSystem::IReader* reader) override;
    int GlobalSave(IGSystem::IWriter* writer) override;
    int GlobalLoad(IGSystem::IReader* reader) override;
    IGTavData* GetData() override;
    IGTavDrama* GetDrama() override;
    IGTavFun* GetFun() override;
    IGTavScript* GetScript() override;
    int RunPhase() override;
    int ViewArea(int areaId) override;

    int WindowProc(HWnd window, std::uint32_t message, WParam wParam, LParam lParam);

    // The turn set-up: clears the area records, sends every unit's
    // destination back to its location, re-validates the bookings and
    // rebuilds the next-hop tables.
    int PrepareTurn();

    const AreaTurnRecord& Record(int areaId) const { return _records[areaId]; }
    // What the turn's steps work on: the game objects, the turn records and
    // the player's screens the steps open.
    Steps::StepContext& TurnContext() { return _steps; }

private:
    // Area stat 6 (unsigned) -> area id; equal keys keep insertion order.
    using AreaOrder = std::multimap<std::uint32_t, int>;

    CGTavStrategy(IGTavData* data, IGTavDrama* drama, IGTavFun* fun, IGTavScript* script);
    ~CGTavStrategy() override;

    int Initialize();
    bool IsEnded() const;
    int Turn();
    int MonthStart();
    int AreaTurns(const AreaOrder& order);
    int PersonEvents();
    int LordTurns(const AreaOrder& order);
    int RetainerTurns(const AreaOrder& order);
    void WanderFreeKnights();
    int RunFreeKnightTurns();
    int PlayerHoldsSeat() const;
    void SkipOff();

    // The turn's own steps: finance, planning, bookings, command handlers,
    // duels, riots, economy and closing (strategy/steps/, joined in
    // TurnSteps.cpp).
    void RevalidateBookings(int areaId);
    void BuildRoutes();
    int PlanComputerFinance(int areaId);
    int RunPlayerFinance(int areaId);
    int PayBudget(int areaId);
    int PlanComputerArea(int areaId);
    int RunPlayerArea(int areaId);
    void PairTraining(int unitId);
    int RunCommand(int unitId);
    int RunDuelStep(int areaId);
    int RunChallengeStep(int areaId);
    int RunRiotStep(int areaId);
    int RunAreaEconomy(int areaId);
    int UpdateUnit(int unitId);
    int CloseArea(int areaId);
    // The employment screen of the player's seat, opened by the contract
    // handler outside the normal setting: nonzero when the player made an
    // offer (stored in the area's offer fields).
    int RunEmploymentScreen(int areaId);
    // The strategy map's buttons and marks, loaded at the map's first
    // opening and kept until the game ends. The game can end while the map
    // is open (the player leaves for the title from it), so the end only
    // marks the art as the old game's; the next opening replaces it.
    MapArt* KeptMapArt();

    IGTavData* _data;
    IGTavDrama* _drama;
    IGTavFun* _fun;
    IGTavScript* _script;
    IEDrama* _engine = nullptr;
    CWindow::TProc<CGTavStrategy>* _proc = nullptr;
    AreaTurnRecord _records[kAreaCount] {};
    std::unique_ptr<MapArt> _mapArt;
    bool _mapArtOfEndedGame = false;
    Steps::StepContext _steps { _data, _drama, _fun, _script, _records,
        [this](int areaId) { return RunEmploymentScreen(areaId); } };
};

} // namespace GTav
