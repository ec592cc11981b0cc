/*
 * Builds and runs the strategy map screen. The screen either owns art loaded for one opening or
 * borrows art the caller keeps. Its parts are built in order over one shared state, and the order
 * menu gets the input loop as its chooser. LoadResources must succeed before Run, which then hands
 * control to the input loop until the player leaves.
 */
#include "strategy/screens/MapScreen.h"

#include "interfaces/IGTavDrama.h"
#include "strategy/steps/Bookings.h"

namespace GTav
{

namespace
{

std::unique_ptr<MapArt> NewArt(const Steps::StepContext& ctx)
{
    return std::make_unique<MapArt>(ctx.drama ? ctx.drama->GetHost() : nullptr);
}

// Runs the screen of an area in a mode, on the kept art when there is one.
void RunScreen(Steps::StepContext& ctx, int areaId, MapArt* art, int mode)
{
    // own is made only when no art is given. It is declared before screen, so it outlives the
    // screen that refers to it.
    std::unique_ptr<MapArt> own = art ? nullptr : NewArt(ctx);
    CGTavStrategy::CMapScreen screen(ctx, areaId, art ? *art : *own);
    if (screen.LoadResources())
        screen.Run(mode);
}

} // namespace

CGTavStrategy::CMapScreen::CMapScreen(Steps::StepContext& ctx, int areaId)
    : CMapScreen(ctx, areaId, NewArt(ctx), nullptr)
{
}

CGTavStrategy::CMapScreen::CMapScreen(Steps::StepContext& ctx, int areaId, MapArt& art)
    : CMapScreen(ctx, areaId, nullptr, &art)
{
}

// Members are built in declaration order. _art is bound only after _ownArt is filled, and each
// part is built after the parts it takes; reordering the members would hand over unbuilt ones.
CGTavStrategy::CMapScreen::CMapScreen(
    Steps::StepContext& ctx, int areaId, std::unique_ptr<MapArt> ownArt, MapArt* keptArt)
    : _ctx(ctx)
    , _ownArt(std::move(ownArt))
    , _art(keptArt ? *keptArt : *_ownArt)
    , _controls(_art.Buttons(), ctx)
    , _view(ctx, _state, _art, _controls)
    , _list(ctx, _state, _art, _controls, _view)
    , _menu(ctx, _state, _art, _controls, _view, _list)
    , _input(ctx, _state, _controls, _view, _list, _menu)
{
    // A home id that is not an area id becomes 0.
    _state.homeId = Steps::StepContext::IsAreaId(areaId) ? areaId : 0;
    _menu.SetChooser(&_input);
}

CGTavStrategy::CMapScreen::~CMapScreen() = default;

int CGTavStrategy::CMapScreen::LoadResources()
{
    IGTavDrama* drama = _ctx.drama;
    if (!drama || !drama->GetHost() || !_ctx.data)
        return 0;
    drama->ClearScreen();
    drama->SetMusic(0, nullptr);
    drama->SetTransition(0, nullptr, 0.0f);
    _state.units.reserve(kUnitCount);
    if (!_art.Load())
        return 0;
    _art.PlaceArrows(_ctx, _controls);
    _art.ShowAreaButtons(_ctx, _state.homeId, _controls);
    _view.Load();
    SetUpControls();
    return 1;
}

// The tab's check and areas, the command menus hidden.
void CGTavStrategy::CMapScreen::SetUpControls()
{
    if (_state.tab == 0)
    {
        _controls.Check(kMembersTab, true);
        _controls.DisableNonSeatAreas();
    }
    else
        _controls.Check(kVisitorsTab, true);
    for (int id = kLordMenu; id < kLordMenu + 40; ++id)
        _controls.Hide(id);
    for (int id = kKnightMenuBottom; id < kKnightMenuBottom + 20; ++id)
        _controls.Hide(id);
}

int CGTavStrategy::CMapScreen::Run(int mode)
{
    _state.mode = mode;
    if (_state.root < 100)
        _state.root = Steps::RootOf(_ctx.Area(_state.homeId).GetStat(6));
    // An area of 0 means nothing is selected yet, so the home area is checked, selected and shown
    // from page 0; otherwise the kept page is shown again.
    if (_state.area == 0)
    {
        _controls.Check(kFirstArea + _state.homeId, true);
        _list.SelectArea(_state.homeId);
        _list.ShowPage(0);
    }
    else
        _list.ShowPage(_state.page);
    _view.ShowTitle(mode);
    _art.LabelLeave(mode == kModeOrders);
    _view.ShowTurn(_ctx.data->GetTurn());
    // The host was checked by LoadResources, which has to succeed before Run.
    IGSystem::ITimer* timer = _ctx.drama->GetHost()->GetTimer();
    if (timer)
        timer->Reset();
    _input.Loop();
    if (timer)
        timer->Wait();
    return 1;
}

namespace Screens
{

int RunPlayerArea(Steps::StepContext& ctx, int areaId, MapArt* art)
{
    // The lord's gift or assassination target is cleared for the run. It is put back only if the
    // lord still holds the same command afterwards, so a changed command does not inherit the old
    // target.
    IGTavData::IUnit& lord = ctx.Unit(ctx.Area(areaId).GetLord());
    const int command = lord.GetCommand();
    const bool keepsTarget = command == Steps::CmdGift || command == Steps::CmdAssassination;
    const int target = lord.GetPartner();
    if (keepsTarget)
        lord.SetPartner(0);
    RunScreen(ctx, areaId, art, CGTavStrategy::CMapScreen::kModeOrders);
    if (keepsTarget && lord.GetCommand() == command)
        lord.SetPartner(target);
    return 1;
}

int ViewArea(Steps::StepContext& ctx, int areaId, MapArt* art)
{
    RunScreen(ctx, areaId, art, CGTavStrategy::CMapScreen::kModeView);
    return 1;
}

} // namespace Screens
} // namespace GTav
