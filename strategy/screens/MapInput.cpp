/*
 * Runs the strategy map's frame loop and turns the button under the pointer and the mouse bits
 * into hints, sounds and actions. Loop fades in, then on each frame Frame draws and hit-tests,
 * Handle acts on clicks, and Hover updates hints when the hovered button changes. Tabs and lists
 * are driven directly, while orders go through the shared MapOrderMenu, and every part works on
 * the same MapState. When the order menu needs a partner or an area, it calls back PickPartner or
 * PickArea, which run their own frame loop through RunPicker until a choice or a right click.
 */
#include "strategy/screens/MapInput.h"

#include "interfaces/IGTavDrama.h"
#include "strategy/screens/MapControls.h"
#include "strategy/screens/MapUnitList.h"
#include "strategy/screens/MapView.h"
#include "strategy/screens/ScreenCommon.h"
#include "strategy/steps/Bookings.h"

namespace GTav
{

using Screens::kSoundCancel;
using Screens::kSoundChoice;
using Screens::kSoundCursor;
using Screens::kSoundDecide;

namespace
{

// A knight's menu spans its first id, the move, plus eight commands, so IsKnightCommand accepts
// nine ids per menu.
constexpr int kKnightCommands = 8;
constexpr int kChooseHint = 45;

// clang-format off
// The hints of the buttons while no menu is open. Columns: first button
// id, last button id, hint.
constexpr struct
{
    int first;
    int last;
    int hint;
} kButtonHints[] = {
    { MapIds::kMembersTab,  MapIds::kMembersTab,                    38 },
    { MapIds::kVisitorsTab, MapIds::kVisitorsTab,                   39 },
    { MapIds::kFirstPage,   MapIds::kFirstPage + MapIds::kRows - 1, 41 },
    { MapIds::kFirstArea + Steps::kFirstArea, MapIds::kFirstArea + Steps::kLastArea, 42 },
};
// clang-format on

bool InRange(int v, int first, int last)
{
    return v >= first && v <= last;
}

bool IsRow(int v)
{
    return InRange(v, MapIds::kFirstRow, MapIds::kFirstRow + MapIds::kRows - 1);
}

bool IsPage(int v)
{
    return InRange(v, MapIds::kFirstPage, MapIds::kFirstPage + MapIds::kRows - 1);
}

bool IsArea(int v)
{
    return InRange(v, MapIds::kFirstArea + Steps::kFirstArea, MapIds::kFirstArea + Steps::kLastArea);
}

bool IsKnightCommand(int v)
{
    return InRange(v, MapIds::kKnightMenuTop, MapIds::kKnightMenuTop + kKnightCommands)
        || InRange(v, MapIds::kKnightMenuBottom, MapIds::kKnightMenuBottom + kKnightCommands);
}

// The hint of the leave button by mode.
int LeaveHint(int mode)
{
    // View mode gives hint 30, orders mode 31, and any other mode, the move, 33.
    return mode == MapIds::kModeView ? 30 : mode == MapIds::kModeOrders ? 31 : 33;
}

} // namespace

MapInput::MapInput(Steps::StepContext& ctx, MapState& state, MapControls& controls, MapView& view, MapUnitList& list,
    MapOrderMenu& menu)
    : _ctx(ctx)
    , _drama(ctx.drama)
    , _host(ctx.drama ? ctx.drama->GetHost() : nullptr)
    , _state(state)
    , _controls(controls)
    , _view(view)
    , _list(list)
    , _menu(menu)
{
}

void MapInput::PlaySound(int index)
{
    _drama->PlayCommonSound(index);
}

bool MapInput::Frame()
{
    IGSystem::ITimer* timer = _host->GetTimer();
    if (!timer)
        return false;
    // Drawing and presenting run only on a due frame, but the wait, the hit test and the animation
    // step run on every call.
    if (timer->IsFrameDue())
    {
        _view.Draw();
        if (IGSystem::IScreen* screen = _host->GetScreen())
            screen->Present();
    }
    // A zero return from Wait ends the loop, and the hit test after it refreshes Current for the
    // caller.
    const int running = timer->Wait();
    _controls.HitTest();
    _view.Advance();
    return running != 0;
}

MapInput::MouseBits MapInput::ReadMouse()
{
    MouseBits bits;
    if (IGSystem::IMouse* mouse = _host->GetMouse())
    {
        bits.held = mouse->GetHeld();
        bits.pressed = mouse->GetPressed();
        bits.released = mouse->GetReleased();
    }
    return bits;
}

void MapInput::FadeIn()
{
    // The from-capture, one draw of the map and the to-capture give the cross-fade its two images;
    // without the effect, only the music and RunCrossFade run.
    if (_drama->IsRunning() && _drama->IsEffectOn())
    {
        _drama->CaptureFadeFrom();
        _view.Draw();
        _drama->CaptureFadeTo();
    }
    if (!_view.Music().empty())
        _drama->FadeMusic(_view.Music().c_str());
    _drama->RunCrossFade();
    if (IGSystem::ITimer* timer = _host->GetTimer())
        timer->Reset();
}

void MapInput::Loop()
{
    FadeIn();
    while (_drama->IsRunning())
    {
        if (!Frame())
            break;
        const int v = _controls.Current();
        if (Handle(v, ReadMouse()))
            break;
        // Hover runs only when the hovered button changes, so hints and the cursor sound fire once
        // per new button.
        if (v != _hovered)
            Hover(v);
    }
}

bool MapInput::Handle(int v, const MouseBits& mouse)
{
    // A release counts only after this loop has seen its press; the latches drop releases whose
    // press the loop never saw.
    if (mouse.pressed & IGSystem::kMouseLeft)
        _leftLatch = true;
    if (mouse.pressed & IGSystem::kMouseRight)
        _rightLatch = true;
    // The right button is handled first, so one frame with both releases can close a menu and then
    // act on the left click.
    if ((mouse.released & IGSystem::kMouseRight) && _rightLatch)
    {
        _rightLatch = false;
        RightClick(mouse);
    }
    if (!(mouse.released & IGSystem::kMouseLeft) || !_leftLatch)
        return false;
    _leftLatch = false;
    // A left release with the right button held leaves from anywhere.
    if ((mouse.held & IGSystem::kMouseRight) || v == MapIds::kLeave)
    {
        PlaySound(kSoundDecide);
        // In view mode, leaving needs no question; otherwise the drama's confirmation decides, and
        // a refusal keeps the loop going.
        return _state.mode == MapIds::kModeView || _drama->Confirm(nullptr, 1);
    }
    if (v != -1)
        Act(v);
    return false;
}

// A right click closes the open menu or choice, else switches the tab
// (unless the left button is held).
void MapInput::RightClick(const MouseBits& mouse)
{
    if (_state.menuOpen)
    {
        // In move mode, EndMove(0) ends the choice with no destination; otherwise Apply(0) closes
        // the menu without giving a command.
        if (_state.mode == MapIds::kModeMove)
            _menu.EndMove(0);
        else
            _menu.Apply(0);
        PlaySound(kSoundCancel);
    }
    else if (!(mouse.held & IGSystem::kMouseLeft))
        Act(_state.tab == 0 ? MapIds::kVisitorsTab : MapIds::kMembersTab);
}

void MapInput::Hover(int v)
{
    if (!_state.menuOpen)
        HoverWithoutMenu(v);
    else if (_state.mode == MapIds::kModeOrders)
    {
        // Offsets from 200 become hints, so 205 gives 5. The top knight menu, 220 to 228, falls in
        // this range too, so both knight menus show hints 20 to 28 (320 minus 300 gives 20).
        if (InRange(v, MapIds::kLordMenu + 1, MapIds::kLordMenu + 39))
            _view.ShowHint(v - MapIds::kLordMenu);
        else if (InRange(v, MapIds::kKnightMenuBottom, MapIds::kKnightMenuBottom + 19))
            _view.ShowHint(v - 300);
        else
            _view.ShowHint(44);
    }
    if (v != -1 && !_controls.IsChecked(v))
        PlaySound(kSoundCursor);
    _hovered = v;
}

void MapInput::HoverWithoutMenu(int v)
{
    // The cursor row follows the pointer only over rows that hold a unit; anywhere else it becomes
    // -1.
    _state.row = IsRow(v) && _state.UnitOfRow(v - MapIds::kFirstRow) != 0 ? v - MapIds::kFirstRow : -1;
    _list.UpdateCursor();
    _view.ClearHint();
    if (v == MapIds::kLeave)
    {
        _view.ShowHint(LeaveHint(_state.mode));
        return;
    }
    if (IsRow(v))
    {
        if (_state.mode != MapIds::kModeView)
            _view.ShowHint(40);
        return;
    }
    for (const auto& row : kButtonHints)
    {
        if (InRange(v, row.first, row.last))
        {
            _view.ShowHint(row.hint);
            return;
        }
    }
}

void MapInput::Act(int v)
{
    if (v == MapIds::kMembersTab)
        ShowMembers();
    else if (v == MapIds::kVisitorsTab)
        ShowVisitors();
    else if (IsArea(v))
        ChooseArea(v);
    else if (InRange(v, MapIds::kLordMenu + 1, MapIds::kLordMenu + 10))
    {
        _menu.Apply(v - MapIds::kLordMenu);
        PlaySound(kSoundChoice);
    }
    else if (IsKnightCommand(v))
        ChooseCommand(v);
    else if (IsRow(v))
        ChooseRow(v - MapIds::kFirstRow);
    else if (IsPage(v))
        ChoosePage(v - MapIds::kFirstPage);
}

// The members tab: a selected area that is no active seat gives way to
// the home area.
void MapInput::ShowMembers()
{
    if (_controls.IsChecked(MapIds::kMembersTab))
        return;
    _controls.Check(MapIds::kVisitorsTab, false);
    _controls.Check(MapIds::kMembersTab, true);
    _state.tab = 0;
    // The members tab lists only active seats, so a selected area of any other kind is replaced by
    // the home area, and the area checks move with it.
    if (!_controls.IsActiveSeat(_state.area))
    {
        _controls.Check(MapIds::kFirstArea + _state.area, false);
        _state.area = _state.homeId;
        _controls.Check(MapIds::kFirstArea + _state.area, true);
    }
    _list.SelectArea(_state.area);
    _list.ShowPage(0);
    _controls.DisableNonSeatAreas();
    PlaySound(kSoundChoice);
}

void MapInput::ShowVisitors()
{
    if (_controls.IsChecked(MapIds::kVisitorsTab))
        return;
    _controls.Check(MapIds::kMembersTab, false);
    _controls.Check(MapIds::kVisitorsTab, true);
    _state.tab = 1;
    _list.SelectArea(_state.area);
    _list.ShowPage(0);
    // The visitors tab makes every non-seat area button usable again; seat buttons are left as
    // they were.
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
    {
        if (!_controls.IsActiveSeat(k))
            _controls.Enable(MapIds::kFirstArea + k, true);
    }
    PlaySound(kSoundChoice);
}

void MapInput::ChooseArea(int v)
{
    // Without a menu, a click on an unchecked area selects it; a click on a checked area button is
    // ignored.
    if (!_state.menuOpen && !_controls.IsChecked(v))
    {
        _controls.Check(MapIds::kFirstArea + _state.area, false);
        _controls.Check(v, true);
        _list.SelectArea(v - MapIds::kFirstArea);
        _list.ShowPage(0);
        PlaySound(kSoundChoice);
    }
    else if (_state.menuOpen && _state.mode == MapIds::kModeMove)
    {
        _menu.EndMove(v - MapIds::kFirstArea);
        PlaySound(kSoundChoice);
    }
}

// A knight's command; the first entry of its menu is the move.
void MapInput::ChooseCommand(int v)
{
    // The entry number is the offset from the menu's first id: 323 gives command 3, and 320 gives
    // 0, the move.
    const int base = v >= MapIds::kKnightMenuBottom ? MapIds::kKnightMenuBottom : MapIds::kKnightMenuTop;
    // Read before Apply closes the menu state, so BeginMove still gets the knight's row.
    const int row = _state.menuRow;
    _menu.Apply(v - base);
    PlaySound(kSoundChoice);
    if (v == base)
        _menu.BeginMove(row);
}

void MapInput::ChooseRow(int row)
{
    // The row whose menu is open was checked by DisableAllBut, so clicking it again changes
    // nothing.
    if (_controls.IsChecked(MapIds::kFirstRow + row))
        return;
    if (_state.mode == MapIds::kModeOrders)
        _menu.Open(row);
    else if (_state.mode == MapIds::kModeMove)
        _menu.BeginMove(row);
    PlaySound(kSoundChoice);
}

void MapInput::ChoosePage(int page)
{
    if (_controls.IsChecked(MapIds::kFirstPage + page))
        return;
    _list.ShowPage(page);
    PlaySound(kSoundChoice);
}

// ---------------------------------------------------------------------------
// Choices for the order menu

template <typename ChooseFn, typename HoverFn> void MapInput::RunPicker(ChooseFn choose, HoverFn hovered)
{
    PlaySound(kSoundChoice);
    int under = _controls.Current();
    while (_drama->IsRunning() && Frame())
    {
        const int v = _controls.Current();
        const MouseBits mouse = ReadMouse();
        // Unlike Handle, the picker uses no latches: any right release cancels, and any left
        // release is offered to choose.
        if (mouse.released & IGSystem::kMouseRight)
        {
            PlaySound(kSoundCancel);
            return;
        }
        if ((mouse.released & IGSystem::kMouseLeft) && choose(v))
        {
            PlaySound(kSoundChoice);
            return;
        }
        if (v != under)
        {
            hovered(v);
            under = v;
        }
    }
}

int MapInput::PickPartner()
{
    // Read before the picker starts; the field is reset to 0 when the choice ends.
    const int command = _state.choosing;
    _view.ShowHint(kChooseHint);
    int chosen = -1;
    RunPicker(
        [&](int v)
        {
            if (IsRow(v) && !_controls.IsChecked(v))
            {
                const int id = _state.UnitOfRow(v - MapIds::kFirstRow);
                // Only a row holding a unit that the step rules accept as a partner for this
                // command ends the choice, with that row's index.
                if (id != 0 && Steps::IsPartnerCandidate(_ctx, _state.menuUnit, command, id))
                {
                    chosen = v - MapIds::kFirstRow;
                    return true;
                }
            }
            else if (IsPage(v) && !_controls.IsChecked(v))
            {
                _list.ShowPage(v - MapIds::kFirstPage);
                PlaySound(kSoundChoice);
            }
            return false;
        },
        [&](int v)
        {
            if (IsRow(v) && _state.UnitOfRow(v - MapIds::kFirstRow) != 0)
            {
                _state.row = v - MapIds::kFirstRow;
                _list.UpdateCursor();
                PlaySound(kSoundCursor);
            }
        });
    _state.choosing = 0;
    _view.ClearHint();
    return chosen;
}

int MapInput::PickArea()
{
    _view.ShowHint(kChooseHint);
    int chosen = 0;
    RunPicker(
        [&](int v)
        {
            if (!IsArea(v) || _controls.IsChecked(v))
                return false;
            chosen = v - MapIds::kFirstArea;
            return true;
        },
        [&](int v)
        {
            if (v != -1 && !_controls.IsChecked(v))
                PlaySound(kSoundCursor);
        });
    return chosen;
}

} // namespace GTav
