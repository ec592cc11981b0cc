// The strategy map's input side: the loop, the tabs, area and page choice,
// and in the player's own turn the orders: a command from a unit's menu, a
// partner or target lord where the command needs one, and a destination.
// Orders go into the unit records and the turn's bookings at once.
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavScript.h"
#include "strategy/screens/MapScreen.h"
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

// ApplyCommand hides this many consecutive ids from the first id of the menu it closes, so one
// hide loop covers every button that menu could have shown.
constexpr int kMenuSpan = 20; // ids reserved for one command menu
constexpr int kKnightCommands = 8;
constexpr int kLordCommands = 9;

// Inclusive at both ends, so callers pass first + count - 1 as last; InRange(5, 5, 5) is true.
bool InRange(int v, int first, int last)
{
    return v >= first && v <= last;
}

} // namespace

// One tick: it draws and presents only when a frame is due, yet always waits, hit-tests the
// buttons and advances the sprites. Answers false with no timer, which ends every loop that calls
// it; otherwise it answers whether the wait reported the program still running.
bool CGTavStrategy::CMapScreen::Frame()
{
    IGSystem::ITimer* timer = _host->GetTimer();
    if (!timer)
        return false;
    if (timer->IsFrameDue())
    {
        Draw();
        if (IGSystem::IScreen* screen = _host->GetScreen())
            screen->Present();
    }
    const int running = timer->Wait();
    _buttons.HitTest();
    // Null sprites are skipped, so a sprite that is missing does not stop the tick.
    for (IGSystem::ISprite* sprite : { _background, _picture, _ring, _riot, _battle, _chief })
    {
        if (sprite)
            sprite->Advance(1);
    }
    // While a destination is chosen, the arrows around the moving unit's area animate; a location
    // that is not an area id has no arrow row and is skipped.
    if (_mode == kModeMove && _menuOpen)
    {
        const int from = Unit(_menuUnit).GetLocation();
        if (Steps::StepContext::IsAreaId(from))
        {
            for (IGSystem::ISprite* arrow : _arrows[from])
            {
                if (arrow)
                    arrow->Advance(1);
            }
        }
    }
    return running != 0;
}

// With no mouse, all three bit sets keep MouseBits' defaults.
CGTavStrategy::CMapScreen::MouseBits CGTavStrategy::CMapScreen::ReadMouse()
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

// Fades into the screen, then on each tick reads the button under the cursor and the mouse and
// acts on releases. It stops when the drama or the timer stops or the player leaves, and always
// answers 1.
int CGTavStrategy::CMapScreen::Loop()
{
    // The fade source is captured before Draw and the target after it, so the cross-fade runs from
    // the previous picture to this screen.
    if (_drama->IsRunning() && _drama->IsEffectOn())
    {
        _drama->CaptureFadeFrom();
        Draw();
        _drama->CaptureFadeTo();
    }
    if (!_music.empty())
        _drama->FadeMusic(_music.c_str());
    _drama->RunCrossFade();
    // The timer is reset after the fade, so the fade's time is not counted as frames owed to the
    // loop.
    if (IGSystem::ITimer* timer = _host->GetTimer())
        timer->Reset();

    while (_drama->IsRunning())
    {
        if (!Frame())
            break;
        const int v = _buttons.GetCurrent();
        const MouseBits mouse = ReadMouse();
        // A release counts only when its press was seen in this loop, so a button already held
        // when the loop began does nothing when it is let go.
        if (mouse.pressed & IGSystem::kMouseLeft)
            _leftLatch = true;
        if (mouse.pressed & IGSystem::kMouseRight)
            _rightLatch = true;

        // A right release with a menu open cancels the menu or the move by passing 0. Otherwise it
        // switches tabs, unless left is held, since that pair is the leave gesture handled below.
        if ((mouse.released & IGSystem::kMouseRight) && _rightLatch)
        {
            _rightLatch = false;
            if (_menuOpen)
            {
                if (_mode == kModeMove)
                    EndMove(0);
                else
                    ApplyCommand(0);
                PlaySound(kSoundCancel);
            }
            else if (!(mouse.held & IGSystem::kMouseLeft))
                SwitchTab(_tab == 0 ? 1 : 0);
        }
        if ((mouse.released & IGSystem::kMouseLeft) && _leftLatch)
        {
            _leftLatch = false;
            // A left release with right held, or a left release on the leave button, leaves: at
            // once in view mode, otherwise only after the player confirms.
            if ((mouse.held & IGSystem::kMouseRight) || v == kLeave)
            {
                PlaySound(kSoundDecide);
                if (_mode == kModeView || _drama->Confirm(nullptr, 1))
                    break;
            }
            else if (v != -1)
                Act(v);
        }
        if (v != _hovered)
            Hover(v);
    }
    return 1;
}

// With a menu open, only the hint follows the cursor, and only in orders mode. With no menu open,
// the row cursor moves too.
void CGTavStrategy::CMapScreen::Hover(int v)
{
    if (_menuOpen)
    {
        if (_mode == kModeOrders)
        {
            if (InRange(v, kLordMenu + 1, kLordMenu + 39))
                ShowHint(v - kLordMenu);
            else if (InRange(v, kKnightMenuBottom, kKnightMenuBottom + 19))
                ShowHint(v - 300);
            else
                ShowHint(44);
        }
    }
    else
    {
        // The cursor rests only on a row that holds a unit. For example, hovering kFirstRow + 2
        // when UnitOfRow(2) is 0 sets _row to -1.
        _row = InRange(v, kFirstRow, kFirstRow + kRows - 1) && UnitOfRow(v - kFirstRow) != 0 ? v - kFirstRow : -1;
        UpdateCursor();
        ClearHint();
        if (v == kLeave)
            ShowHint(_mode == kModeView ? 30 : _mode == kModeOrders ? 31 : 33);
        else if (v == kMembersTab)
            ShowHint(38);
        else if (v == kVisitorsTab)
            ShowHint(39);
        else if (InRange(v, kFirstRow, kFirstRow + kRows - 1))
        {
            if (_mode != kModeView)
                ShowHint(40);
        }
        else if (InRange(v, kFirstPage, kFirstPage + kRows - 1))
            ShowHint(41);
        else if (InRange(v, kFirstArea + Steps::kFirstArea, kFirstArea + Steps::kLastArea))
            ShowHint(42);
    }
    if (v != -1 && !IsChecked(v))
        PlaySound(kSoundCursor);
    _hovered = v;
}

void CGTavStrategy::CMapScreen::SwitchTab(int tab)
{
    Act(tab == 0 ? kMembersTab : kVisitorsTab);
}

// Dispatches a released button by its id range. A click on an already checked tab, row, page or
// area button does nothing and plays no sound.
void CGTavStrategy::CMapScreen::Act(int v)
{
    if (v == kMembersTab)
    {
        if (IsChecked(v))
            return;
        Check(kVisitorsTab, false);
        Check(kMembersTab, true);
        _tab = 0;
        // The members tab shows only active seats, so a selection outside them falls back to the
        // home area before the list is redrawn.
        if (!IsActiveSeat(_area))
        {
            Check(kFirstArea + _area, false);
            _area = _homeId;
            Check(kFirstArea + _area, true);
        }
        SelectArea(_area);
        ShowUnitPage(0);
        DisableNonSeatAreas();
        PlaySound(kSoundChoice);
    }
    else if (v == kVisitorsTab)
    {
        if (IsChecked(v))
            return;
        Check(kMembersTab, false);
        Check(kVisitorsTab, true);
        _tab = 1;
        SelectArea(_area);
        ShowUnitPage(0);
        // Re-enables the areas that the members tab disabled.
        for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
        {
            if (!IsActiveSeat(k))
                Enable(kFirstArea + k, true);
        }
        PlaySound(kSoundChoice);
    }
    else if (InRange(v, kFirstArea + Steps::kFirstArea, kFirstArea + Steps::kLastArea))
    {
        // With no menu open, an area button selects the area. During a move choice, it ends the
        // move with that area as the destination, even when it is checked. With a command menu
        // open, it does nothing.
        if (!_menuOpen && !IsChecked(v))
        {
            Check(kFirstArea + _area, false);
            Check(v, true);
            SelectArea(v - kFirstArea);
            ShowUnitPage(0);
            PlaySound(kSoundChoice);
        }
        else if (_menuOpen && _mode == kModeMove)
        {
            EndMove(v - kFirstArea);
            PlaySound(kSoundChoice);
        }
    }
    else if (InRange(v, kLordMenu + 1, kLordMenu + 10))
    {
        ApplyCommand(v - kLordMenu);
        PlaySound(kSoundChoice);
    }
    else if (InRange(v, kKnightMenuTop, kKnightMenuTop + kKnightCommands)
        || InRange(v, kKnightMenuBottom, kKnightMenuBottom + kKnightCommands))
    {
        // The two knight menus have different bases. Subtracting the base found from the id gives
        // the command number, and the base itself is command 0.
        const int base = v >= kKnightMenuBottom ? kKnightMenuBottom : kKnightMenuTop;
        // Read before ApplyCommand resets _menuRow to -1, so BeginMove still gets the unit's row.
        const int row = _menuRow;
        ApplyCommand(v - base);
        PlaySound(kSoundChoice);
        // The base button closes the menu with no command and then starts the move choice for the
        // same row.
        if (v == base)
            BeginMove(row);
    }
    else if (InRange(v, kFirstRow, kFirstRow + kRows - 1))
    {
        if (IsChecked(v))
            return;
        // In view mode a row click only plays the sound.
        if (_mode == kModeOrders)
            OpenCommandMenu(v - kFirstRow);
        else if (_mode == kModeMove)
            BeginMove(v - kFirstRow);
        PlaySound(kSoundChoice);
    }
    else if (InRange(v, kFirstPage, kFirstPage + kRows - 1))
    {
        if (IsChecked(v))
            return;
        ShowUnitPage(v - kFirstPage);
        PlaySound(kSoundChoice);
    }
}

// Opens only for a unit whose master is the home area and which has some available command. It
// locks the screen to that row, shows one button per command enabled by IsCommandAvailable, and
// writes the labels into the menu text.
void CGTavStrategy::CMapScreen::OpenCommandMenu(int row)
{
    const int id = UnitOfRow(row);
    if (id == 0)
        return;
    IGTavData::IUnit& unit = Unit(id);
    if (unit.GetMaster() != _homeId || !Steps::HasAvailableCommand(_ctx, id))
        return;
    Check(kFirstRow + row, true);
    Enable(kLeave, false);
    for (int i = 0; i < kRows; ++i)
        Enable(kFirstRow + i, i == row);
    Enable(kMembersTab, false);
    Enable(kVisitorsTab, false);
    EnableAreaButtons(false);
    IGSystem::IText* menu = _texts[kMenu];
    if (menu)
        menu->Clear();
    // Labels go in button order, one per line, so each line sits beside its button.
    auto addLines = [this, menu](std::initializer_list<int> labels)
    {
        if (!menu)
            return;
        for (int label : labels)
        {
            menu->Append(Label(label).c_str());
            menu->NewLine();
        }
    };

    if (unit.IsKnight())
    {
        // Rows 0 to 4 use the top knight menu and later rows use the bottom one; for example, row
        // 6 uses kKnightMenuBottom, with two blank lines first that push its labels down.
        const int first = row < 5 ? kKnightMenuTop : kKnightMenuBottom;
        Show(first);
        // The base button, which Act turns into a move choice, is enabled only when CanPassOnward
        // answers non-zero.
        Enable(first, Steps::CanPassOnward(_ctx, id) != 0);
        for (int c = 1; c <= kKnightCommands; ++c)
        {
            Show(first + c);
            Enable(first + c, Steps::IsCommandAvailable(_ctx, id, c) != 0);
        }
        if (first == kKnightMenuBottom && menu)
        {
            menu->NewLine();
            menu->NewLine();
        }
        addLines({ 30, 1, 2, 24, 25, 26, 27, 28 });
    }
    else
    {
        for (int c = 1; c <= kLordCommands; ++c)
        {
            Show(kLordMenu + c);
            Enable(kLordMenu + c, Steps::IsCommandAvailable(_ctx, id, c) != 0);
        }
        addLines({ 21, 22, 4, 5, 6, 7, 8, 9 });
        // The labyrinth: only for the player's own seat in play, with the
        // labyrinth open, and never while the unit's master holds it for a
        // contract or a summon.
        const int command = unit.GetCommand();
        const int masterId = unit.GetMaster();
        const IGTavData::IUnit& master = Unit(masterId);
        const bool engaged = masterId > 0 && masterId < kUnitCount
            && (master.GetCommand() == Steps::CmdContract || master.GetCommand() == Steps::CmdSummon)
            && master.GetPartner() == id;
        const bool labyrinth = command != Steps::CmdExhausted && command != Steps::CmdDuel && !engaged
            && !unit.IsKnight() && _data->IsInGame() && Area(unit.GetDestination()).IsPlayerSeat() && _ctx.script
            && _ctx.script->IsLabyrinthOpen();
        if (labyrinth)
        {
            Show(kLordMenu + Steps::CmdLabyrinth);
            Enable(kLordMenu + Steps::CmdLabyrinth, true);
            addLines({ 10 });
        }
        else
        {
            Hide(kLordMenu + Steps::CmdLabyrinth);
            Enable(kLordMenu + Steps::CmdLabyrinth, false);
        }
    }
    // The menu state is set last; ApplyCommand, Hover and Act read it to know which menu is
    // showing.
    _menuUnit = id;
    _menuRow = row;
    _row = row;
    _menuOpen = true;
    ClearHint();
}

// Closes the open menu. A non-zero command replaces the unit's command, and a command that needs a
// partner or target lord runs that choice at once. The controls then come back and the list is
// redrawn.
void CGTavStrategy::CMapScreen::ApplyCommand(int command)
{
    const int id = _menuUnit;
    IGTavData::IUnit& unit = Unit(id);
    const bool knight = unit.IsKnight() != 0;
    if (command != 0)
    {
        Steps::CancelCommand(_ctx, id);
        Steps::AssignCommand(_ctx, id, command);
    }

    if (_texts[kMenu])
        _texts[kMenu]->Clear();
    // Hides the same range OpenCommandMenu chose: a knight in row 6 gives first =
    // kKnightMenuBottom and last = kKnightMenuBottom + 19.
    const int first = !knight ? kLordMenu + 1 : _menuRow >= 5 ? kKnightMenuBottom : kKnightMenuTop;
    const int last = !knight ? kLordMenu + kMenuSpan - 1 : first + kMenuSpan - 1;
    for (int menuId = first; menuId <= last; ++menuId)
        Hide(menuId);
    if (_menuRow >= 0)
        Check(kFirstRow + _menuRow, false);
    for (int i = 0; i < kRows; ++i)
        Enable(kFirstRow + i, true);

    if (command != 0)
    {
        // Training for any unit, conversation for knights, and contract or summon for lords need a
        // partner; funding and aid requests need a target lord. Cancelling either choice cancels
        // the command set above.
        if (command == Steps::CmdTraining || (knight && command == Steps::CmdConversation)
            || (!knight && (command == Steps::CmdContract || command == Steps::CmdSummon)))
            ChoosePartner(id, command);
        else if (!knight && (command == Steps::CmdFunding || command == Steps::CmdAidRequest))
            ChooseTargetLord(id);
        else
        {
            Steps::CancelCommand(_ctx, id);
            Steps::AssignCommand(_ctx, id, command);
        }
    }

    RestoreControls();
    _row = -1;
    _menuOpen = false;
    _menuUnit = 0;
    _menuRow = -1;
    _choosing = 0;
    // The page is read before SelectArea, so the list can be shown again on that page.
    const int page = _page;
    SelectArea(_area);
    ShowUnitPage(page);
    UpdateCursor();
}

// The leave button, the tabs and the area buttons back as the tab wants
// them, the selected area marked, no hint.
void CGTavStrategy::CMapScreen::RestoreControls()
{
    Enable(kLeave, true);
    Enable(kMembersTab, true);
    Enable(kVisitorsTab, true);
    EnableAreaButtons(true);
    if (_tab == 0)
        DisableNonSeatAreas();
    Check(kFirstArea + _area, true);
    ClearHint();
}

// Runs a partner choice on the visitors tab, switching to it and back when needed. Training and a
// knight's conversation look in the area the unit is heading for, while other commands use the
// selected area. Choosing no partner cancels the command.
void CGTavStrategy::CMapScreen::ChoosePartner(int unitId, int command)
{
    IGTavData::IUnit& unit = Unit(unitId);
    _choosing = command;
    const bool switched = _tab != 1;
    const int oldArea = _area;
    const int oldPage = _page;
    if (switched)
    {
        _tab = 1;
        Check(kMembersTab, false);
        Check(kVisitorsTab, true);
    }
    const bool nearby = command == Steps::CmdTraining || (unit.IsKnight() && command == Steps::CmdConversation);
    SelectArea(nearby ? unit.GetDestination() : _area);
    ShowUnitPage(0);

    // PickPartner blocks in its own frame loop until a row is chosen or the choice is cancelled.
    const int row = PickPartner();
    const int partnerId = row >= 0 ? UnitOfRow(row) : 0;
    if (partnerId == 0)
        Steps::CancelCommand(_ctx, unitId);
    else if (command == Steps::CmdTraining)
    {
        // Pairs through the area's turn record. With no valid waiter, the partner is stored in
        // WaitingTrainee; a later, different partner in that area is paired both ways with the
        // waiter. Example: partner 7 waits, then partner 9 sets 7's partner to 9 and 9's to 7.
        IGTavData::IUnit& partner = Unit(partnerId);
        AreaTurnRecord* record = _ctx.Record(partner.GetDestination());
        const int waiting = record ? record->WaitingTrainee : 0;
        if (waiting > 0 && waiting < kUnitCount && waiting != partnerId)
        {
            Unit(waiting).SetPartner(partnerId);
            partner.SetPartner(waiting);
        }
        else if (record)
            record->WaitingTrainee = partnerId;
        // The partner gets the training command in either branch.
        partner.SetCommand(Steps::CmdTraining);
    }
    else
        unit.SetPartner(partnerId);

    // Tab, area and page are put back only when this call switched them.
    if (switched)
    {
        _tab = 0;
        Check(kVisitorsTab, false);
        Check(kMembersTab, true);
        SelectArea(oldArea);
        ShowUnitPage(oldPage);
    }
    if (_menuRow >= 0 && UnitOfRow(_menuRow) == unitId)
        Check(kFirstRow + _menuRow, false);
}

// The chosen area's lord becomes the unit's partner. Only active areas other than the unit's
// location can be chosen, and rows, pages, tabs and leave are locked meanwhile. A cancelled pick
// cancels the command.
void CGTavStrategy::CMapScreen::ChooseTargetLord(int unitId)
{
    IGTavData::IUnit& unit = Unit(unitId);
    if (_menuRow >= 0)
        Check(kFirstRow + _menuRow, true);
    Enable(kLeave, false);
    for (int i = 0; i < kRows; ++i)
    {
        if (i != _menuRow)
            Enable(kFirstRow + i, false);
        Enable(kFirstPage + i, false);
    }
    Enable(kMembersTab, false);
    Enable(kVisitorsTab, false);
    const int here = unit.GetLocation();
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
        Enable(kFirstArea + k, Area(k).IsActive() && k != here);
    // Unchecks the selected area, since PickArea refuses checked buttons; this lets that area be
    // chosen too.
    Check(kFirstArea + _area, false);

    const int target = PickArea();
    if (target != 0)
        unit.SetPartner(Area(target).GetLord());
    else
        Steps::CancelCommand(_ctx, unitId);
    for (int i = 0; i < kRows; ++i)
        Enable(kFirstRow + i, true);
    if (_menuRow >= 0 && UnitOfRow(_menuRow) == unitId)
        Check(kFirstRow + _menuRow, false);
}

// Right release cancels with -1. Left release on an unchecked row accepts it only when the row's
// unit passes IsPartnerCandidate for the command in _choosing; on a page button it turns the page.
// When the drama or the frame stops, it answers -1.
int CGTavStrategy::CMapScreen::PickPartner()
{
    const int command = _choosing;
    ShowHint(45);
    PlaySound(kSoundChoice);
    int chosen = -1;
    int hovered = _buttons.GetCurrent();
    while (_drama->IsRunning() && Frame())
    {
        const int v = _buttons.GetCurrent();
        const MouseBits mouse = ReadMouse();
        if (mouse.released & IGSystem::kMouseRight)
        {
            PlaySound(kSoundCancel);
            break;
        }
        if (mouse.released & IGSystem::kMouseLeft)
        {
            if (InRange(v, kFirstRow, kFirstRow + kRows - 1) && !IsChecked(v))
            {
                const int id = UnitOfRow(v - kFirstRow);
                if (id != 0 && Steps::IsPartnerCandidate(_ctx, _menuUnit, command, id))
                {
                    chosen = v - kFirstRow;
                    PlaySound(kSoundChoice);
                    break;
                }
            }
            else if (InRange(v, kFirstPage, kFirstPage + kRows - 1) && !IsChecked(v))
            {
                ShowUnitPage(v - kFirstPage);
                PlaySound(kSoundChoice);
            }
        }
        // Only rows holding a unit move the cursor and play the sound. hovered follows every id,
        // so leaving a row and coming back sounds again.
        if (v != hovered)
        {
            if (InRange(v, kFirstRow, kFirstRow + kRows - 1) && UnitOfRow(v - kFirstRow) != 0)
            {
                _row = v - kFirstRow;
                UpdateCursor();
                PlaySound(kSoundCursor);
            }
            hovered = v;
        }
    }
    _choosing = 0;
    ClearHint();
    return chosen;
}

// Like PickPartner, but answers the chosen area id, or 0 on a right release or when the loop
// stops. A left release counts only on an unchecked area button.
int CGTavStrategy::CMapScreen::PickArea()
{
    ShowHint(45);
    PlaySound(kSoundChoice);
    int chosen = 0;
    int hovered = _buttons.GetCurrent();
    while (_drama->IsRunning() && Frame())
    {
        const int v = _buttons.GetCurrent();
        const MouseBits mouse = ReadMouse();
        if (mouse.released & IGSystem::kMouseRight)
        {
            PlaySound(kSoundCancel);
            break;
        }
        if ((mouse.released & IGSystem::kMouseLeft)
            && InRange(v, kFirstArea + Steps::kFirstArea, kFirstArea + Steps::kLastArea) && !IsChecked(v))
        {
            chosen = v - kFirstArea;
            PlaySound(kSoundChoice);
            break;
        }
        if (v != hovered)
        {
            if (v != -1 && !IsChecked(v))
                PlaySound(kSoundCursor);
            hovered = v;
        }
    }
    return chosen;
}

// Enters move mode for a row's unit. The unit must belong to the home area and be able to pass to
// some neighbour, or the mode falls back to orders with nothing locked. On success, the row, the
// unit's area and the passable active or out-of-play neighbours stay enabled, and their arrows
// reset to frame 0.
void CGTavStrategy::CMapScreen::BeginMove(int row)
{
    _row = row;
    _mode = kModeMove;
    UpdateCursor();
    const int id = UnitOfRow(row);
    // A unit the player may not move, or one with nowhere to go, leaves
    // the screen in its orders mode rather than in a choice with no menu.
    if (id == 0 || Unit(id).GetMaster() != _homeId)
    {
        _mode = kModeOrders;
        return;
    }
    const int from = Unit(id).GetLocation();
    const IGTavData::IArea& here = Area(from);
    const int count = Steps::NeighborCount(here);
    // Kept per neighbour index, so the second pass enables the same neighbours without asking
    // CanPass again.
    bool passable[kNeighborMax] = {};
    bool any = false;
    for (int j = 0; j < count; ++j)
    {
        passable[j] = Steps::CanPass(_ctx, id, here.GetNeighbor(j), from) != 0;
        any = any || passable[j];
    }
    if (!any)
    {
        _mode = kModeOrders;
        return;
    }
    Check(kFirstRow + row, true);
    Enable(kLeave, false);
    for (int i = 0; i < kRows; ++i)
    {
        Enable(kFirstRow + i, i == row);
        Enable(kFirstPage + i, false);
    }
    Enable(kMembersTab, false);
    Enable(kVisitorsTab, false);
    EnableAreaButtons(false);
    // The unit's own area stays enabled, and choosing it goes through EndMove like any neighbour.
    Enable(kFirstArea + from, true);
    for (int j = 0; j < count; ++j)
    {
        const int n = here.GetNeighbor(j);
        const IGTavData::IArea& next = Area(n);
        if (!passable[j] || !(next.IsActive() || next.IsOutOfPlay()))
            continue;
        if (Steps::StepContext::IsAreaId(from) && _arrows[from][j])
            _arrows[from][j]->SetFrame(0);
        Enable(kFirstArea + n, true);
    }
    Check(kFirstArea + _area, false);
    _menuOpen = true;
    _menuUnit = id;
    _menuRow = row;
    ShowHint(43);
}

// Cancels the unit's command, sets it to standby and clears its partner. Ids outside 1 to
// kUnitCount - 1 are ignored, so releasing a partner of 0 does nothing.
void CGTavStrategy::CMapScreen::Release(int unitId)
{
    if (unitId <= 0 || unitId >= kUnitCount)
        return;
    Steps::CancelCommand(_ctx, unitId);
    Unit(unitId).SetCommand(Steps::CmdStandby);
    Unit(unitId).SetPartner(0);
}

// Returns to orders mode. Given an area and a unit, it first releases the unit's training partner,
// a master partnered with it, and retainers of the master's area partnered with it. Only then does
// it release the unit and set its destination; with 0, only the controls and the list are
// restored.
void CGTavStrategy::CMapScreen::EndMove(int areaId)
{
    _mode = kModeOrders;
    const int id = _menuUnit;
    if (areaId != 0 && id != 0)
    {
        IGTavData::IUnit& unit = Unit(id);
        const int masterId = unit.GetMaster();
        if (unit.GetCommand() == Steps::CmdTraining)
            Release(unit.GetPartner());
        if (masterId > 0 && masterId < kUnitCount && Unit(masterId).GetPartner() == id)
            Release(masterId);
        const IGTavData::IArea& there = Area(Unit(masterId).GetLocation());
        const int count = there.GetRetainerCount();
        for (int i = 0; i < count; ++i)
        {
            const int retainer = there.GetRetainer(i);
            if (retainer != id && retainer > 0 && retainer < kUnitCount && Unit(retainer).GetPartner() == id)
                Release(retainer);
        }
        // The unit is released only after the others, because Release clears the partner the
        // training case reads.
        Release(id);
        unit.SetDestination(areaId);
    }
    if (_menuRow >= 0)
        Check(kFirstRow + _menuRow, false);
    for (int i = 0; i < kRows; ++i)
    {
        Enable(kFirstRow + i, true);
        // Page buttons were locked by BeginMove and are enabled again here.
        Enable(kFirstPage + i, true);
    }
    RestoreControls();
    _row = -1;
    _menuOpen = false;
    _menuUnit = 0;
    _menuRow = -1;
    _choosing = 0;
    const int page = _page;
    SelectArea(_area);
    ShowUnitPage(page);
    UpdateCursor();
}

} // namespace GTav
