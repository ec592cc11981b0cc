/*
 * Opens and closes a unit's command menu on the strategy map, books the chosen command through the
 * step rules, and runs a move to a neighbouring area. Open and BeginMove narrow the usable buttons
 * to the unit's row and its menu or targets and fill the shared MapState. Apply and EndMove undo
 * this through RestoreControls and ShowListAgain. Commands needing a partner or a target lord ask
 * _chooser for a row or an area id and book the result before the controls come back.
 */
#include "strategy/screens/MapOrderMenu.h"

#include "interfaces/IGTavScript.h"
#include "strategy/CGTavStrategy.h"
#include "strategy/screens/MapArt.h"
#include "strategy/screens/MapControls.h"
#include "strategy/screens/MapUnitList.h"
#include "strategy/screens/MapView.h"
#include "strategy/steps/Bookings.h"

namespace GTav
{
namespace
{

// Apply hides this many ids from a menu's first id: 201 to 219 for a lord, and 220 to 239 or 320
// to 339 for a knight.
constexpr int kMenuSpan = 20; // ids reserved for one command menu
constexpr int kKnightCommands = 8;
constexpr int kLordCommands = 9;
constexpr int kMoveHint = 43;

bool IsUnit(int id)
{
    return id > 0 && id < kUnitCount;
}

} // namespace

MapOrderMenu::MapOrderMenu(
    Steps::StepContext& ctx, MapState& state, MapArt& art, MapControls& controls, MapView& view, MapUnitList& list)
    : _ctx(ctx)
    , _state(state)
    , _art(art)
    , _controls(controls)
    , _view(view)
    , _list(list)
{
}

// ---------------------------------------------------------------------------
// The command menu

// Only the row's own button stays usable while its menu or choice is open.
void MapOrderMenu::DisableAllBut(int row)
{
    // The row is checked first, so ChooseRow ignores clicks on it while its menu is open.
    _controls.Check(MapIds::kFirstRow + row, true);
    _controls.Enable(MapIds::kLeave, false);
    _controls.EnableOnlyRow(row);
    _controls.EnableTabs(false);
    _controls.EnableAreaButtons(false);
}

void MapOrderMenu::Open(int row)
{
    const int id = _state.UnitOfRow(row);
    if (id == 0)
        return;
    const IGTavData::IUnit& unit = _ctx.Unit(id);
    // Only units whose master equals homeId and that have some command left get a menu.
    if (unit.GetMaster() != _state.homeId || !Steps::HasAvailableCommand(_ctx, id))
        return;
    DisableAllBut(row);
    if (IGSystem::IText* menu = _view.Text(MapIds::kMenu))
        menu->Clear();
    if (unit.IsKnight())
        OfferKnightCommands(id, row);
    else
        OfferLordCommands(id);
    _state.menuUnit = id;
    _state.menuRow = row;
    _state.row = row;
    _state.menuOpen = true;
    _view.ClearHint();
}

void MapOrderMenu::AddMenuLines(std::initializer_list<int> labels)
{
    IGSystem::IText* menu = _view.Text(MapIds::kMenu);
    if (!menu)
        return;
    for (int label : labels)
    {
        menu->Append(_view.Label(label).c_str());
        menu->NewLine();
    }
}

// The knight's menu beside its row: the move, then commands 1 to 8.
void MapOrderMenu::OfferKnightCommands(int id, int row)
{
    // Rows 0 to 4 use the top menu at 220, and rows 5 to 9 the bottom one at 320.
    const int first = row < 5 ? MapIds::kKnightMenuTop : MapIds::kKnightMenuBottom;
    _controls.Show(first);
    // The move entry is usable only when CanPassOnward allows the unit to go on.
    _controls.Enable(first, Steps::CanPassOnward(_ctx, id) != 0);
    for (int c = 1; c <= kKnightCommands; ++c)
    {
        _controls.Show(first + c);
        _controls.Enable(first + c, Steps::IsCommandAvailable(_ctx, id, c) != 0);
    }
    IGSystem::IText* menu = _view.Text(MapIds::kMenu);
    if (first == MapIds::kKnightMenuBottom && menu)
    {
        menu->NewLine();
        menu->NewLine();
    }
    AddMenuLines({ 30, 1, 2, 24, 25, 26, 27, 28 });
}

void MapOrderMenu::OfferLordCommands(int id)
{
    for (int c = 1; c <= kLordCommands; ++c)
    {
        _controls.Show(MapIds::kLordMenu + c);
        _controls.Enable(MapIds::kLordMenu + c, Steps::IsCommandAvailable(_ctx, id, c) != 0);
    }
    AddMenuLines({ 21, 22, 4, 5, 6, 7, 8, 9 });
    // The labyrinth button is settled after the loop, so this setting wins for that id; its label
    // line is added only when it is offered.
    const int labyrinth = MapIds::kLordMenu + Steps::CmdLabyrinth;
    if (MayEnterLabyrinth(id))
    {
        _controls.Show(labyrinth);
        _controls.Enable(labyrinth, true);
        AddMenuLines({ 10 });
    }
    else
    {
        _controls.Hide(labyrinth);
        _controls.Enable(labyrinth, false);
    }
}

// The labyrinth: only for the player's own seat in play, with the
// labyrinth open, and never while the unit's master holds it for a
// contract or a summon.
bool MapOrderMenu::MayEnterLabyrinth(int id) const
{
    const IGTavData::IUnit& unit = _ctx.Unit(id);
    const int command = unit.GetCommand();
    const int masterId = unit.GetMaster();
    const IGTavData::IUnit& master = _ctx.Unit(masterId);
    // The master is engaged only when it is a valid unit holding a contract or a summon with this
    // unit as its partner.
    const bool engaged = masterId > 0 && masterId < kUnitCount
        && (master.GetCommand() == Steps::CmdContract || master.GetCommand() == Steps::CmdSummon)
        && master.GetPartner() == id;
    // Every condition must hold, and a missing script gives false before IsLabyrinthOpen is
    // called.
    return command != Steps::CmdExhausted && command != Steps::CmdDuel && !engaged && !unit.IsKnight()
        && _ctx.data->IsInGame() && _ctx.Area(unit.GetDestination()).IsPlayerSeat() && _ctx.script
        && _ctx.script->IsLabyrinthOpen();
}

void MapOrderMenu::Apply(int command)
{
    const int id = _state.menuUnit;
    const bool knight = _ctx.Unit(id).IsKnight() != 0;
    // Command 0 closes the menu without touching the unit's orders; any other command first
    // cancels the current one so the new one replaces it.
    if (command != 0)
    {
        Steps::CancelCommand(_ctx, id);
        Steps::AssignCommand(_ctx, id, command);
    }
    if (IGSystem::IText* menu = _view.Text(MapIds::kMenu))
        menu->Clear();
    const int knightFirst = _state.menuRow >= 5 ? MapIds::kKnightMenuBottom : MapIds::kKnightMenuTop;
    const int first = knight ? knightFirst : MapIds::kLordMenu + 1;
    const int last = knight ? knightFirst + kMenuSpan - 1 : MapIds::kLordMenu + kMenuSpan - 1;
    for (int menuId = first; menuId <= last; ++menuId)
        _controls.Hide(menuId);
    if (_state.menuRow >= 0)
        _controls.Check(MapIds::kFirstRow + _state.menuRow, false);
    _controls.EnableRows(true);
    // GiveCommand may run a nested choice; it comes before RestoreControls so that the buttons it
    // narrows are brought back afterwards.
    if (command != 0)
        GiveCommand(id, command);
    RestoreControls();
    _state.CloseMenu();
    ShowListAgain();
}

// A command that needs a partner or a target lord asks for it; any other
// is booked again as given.
void MapOrderMenu::GiveCommand(int id, int command)
{
    const bool knight = _ctx.Unit(id).IsKnight() != 0;
    // Training needs a partner for any unit, conversation only for knights, and contract and
    // summon only for lords; funding and aid requests from lords need a target area's lord.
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

// The leave button, the tabs and the area buttons back as the tab wants
// them, the selected area marked, no hint.
void MapOrderMenu::RestoreControls()
{
    _controls.Enable(MapIds::kLeave, true);
    _controls.EnableTabs(true);
    // Every area button is enabled, then the members tab (tab 0) takes the non-seats back.
    _controls.EnableAreaButtons(true);
    if (_state.tab == 0)
        _controls.DisableNonSeatAreas();
    _controls.Check(MapIds::kFirstArea + _state.area, true);
    _view.ClearHint();
}

void MapOrderMenu::ShowListAgain()
{
    // Read before SelectArea, so the page shown afterwards is the one from before the call.
    const int page = _state.page;
    _list.SelectArea(_state.area);
    _list.ShowPage(page);
    _list.UpdateCursor();
}

// ---------------------------------------------------------------------------
// Partners and target lords

void MapOrderMenu::ChoosePartner(int unitId, int command)
{
    const IGTavData::IUnit& unit = _ctx.Unit(unitId);
    _state.choosing = command;
    // Partners are chosen on the visitors tab; when the members tab was shown, it is switched and
    // restored afterwards with the old area and page.
    const bool switched = _state.tab != 1;
    const int oldArea = _state.area;
    const int oldPage = _state.page;
    if (switched)
    {
        _state.tab = 1;
        _controls.Check(MapIds::kMembersTab, false);
        _controls.Check(MapIds::kVisitorsTab, true);
    }
    // Training and a knight's conversation list the unit's destination area; other partner
    // commands list the selected area.
    const bool nearby = command == Steps::CmdTraining || (unit.IsKnight() && command == Steps::CmdConversation);
    _list.SelectArea(nearby ? unit.GetDestination() : _state.area);
    _list.ShowPage(0);

    // Without a chooser, or after a cancelled choice, row -1 books partner 0 and so cancels the
    // command.
    const int row = _chooser ? _chooser->PickPartner() : -1;
    BookPartner(unitId, command, row >= 0 ? _state.UnitOfRow(row) : 0);

    if (switched)
    {
        _state.tab = 0;
        _controls.Check(MapIds::kVisitorsTab, false);
        _controls.Check(MapIds::kMembersTab, true);
        _list.SelectArea(oldArea);
        _list.ShowPage(oldPage);
    }
    if (_state.menuRow >= 0 && _state.UnitOfRow(_state.menuRow) == unitId)
        _controls.Check(MapIds::kFirstRow + _state.menuRow, false);
}

// No partner cancels the command; a training partner pairs with the
// trainee waiting in its area, or waits there itself.
void MapOrderMenu::BookPartner(int unitId, int command, int partnerId)
{
    if (partnerId == 0)
    {
        Steps::CancelCommand(_ctx, unitId);
        return;
    }
    if (command != Steps::CmdTraining)
    {
        _ctx.Unit(unitId).SetPartner(partnerId);
        return;
    }
    IGTavData::IUnit& partner = _ctx.Unit(partnerId);
    AreaTurnRecord* record = _ctx.Record(partner.GetDestination());
    // A missing record counts as no waiting trainee; then the partner neither pairs nor waits, but
    // it still gets the training command.
    const int waiting = record ? record->WaitingTrainee : 0;
    // A waiting trainee that is a valid unit other than the partner is paired with it both ways;
    // otherwise the partner becomes the area's waiting trainee.
    if (waiting > 0 && waiting < kUnitCount && waiting != partnerId)
    {
        _ctx.Unit(waiting).SetPartner(partnerId);
        partner.SetPartner(waiting);
    }
    else if (record)
        record->WaitingTrainee = partnerId;
    partner.SetCommand(Steps::CmdTraining);
}

void MapOrderMenu::ChooseTargetLord(int unitId)
{
    IGTavData::IUnit& unit = _ctx.Unit(unitId);
    if (_state.menuRow >= 0)
        _controls.Check(MapIds::kFirstRow + _state.menuRow, true);
    _controls.Enable(MapIds::kLeave, false);
    _controls.EnableOnlyRow(_state.menuRow);
    _controls.EnablePages(false);
    _controls.EnableTabs(false);
    const int here = unit.GetLocation();
    // Every active area except the one the unit stands in can be targeted.
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
        _controls.Enable(MapIds::kFirstArea + k, _ctx.Area(k).IsActive() && k != here);
    // The selected area is unchecked so that PickArea, which refuses checked buttons, can take it.
    _controls.Check(MapIds::kFirstArea + _state.area, false);

    const int target = _chooser ? _chooser->PickArea() : 0;
    if (target != 0)
        unit.SetPartner(_ctx.Area(target).GetLord());
    else
        Steps::CancelCommand(_ctx, unitId);
    _controls.EnableRows(true);
    if (_state.menuRow >= 0 && _state.UnitOfRow(_state.menuRow) == unitId)
        _controls.Check(MapIds::kFirstRow + _state.menuRow, false);
}

// ---------------------------------------------------------------------------
// Moves

void MapOrderMenu::BeginMove(int row)
{
    _state.row = row;
    _state.mode = MapIds::kModeMove;
    _list.UpdateCursor();
    const int id = _state.UnitOfRow(row);
    // A unit the player may not move, or one with nowhere to go, leaves
    // the screen in its orders mode rather than in a choice with no menu.
    if (id == 0 || _ctx.Unit(id).GetMaster() != _state.homeId)
    {
        _state.mode = MapIds::kModeOrders;
        return;
    }
    const int from = _ctx.Unit(id).GetLocation();
    const IGTavData::IArea& here = _ctx.Area(from);
    const int count = Steps::NeighborCount(here);
    // One flag per neighbour index, so the second loop need not ask CanPass again.
    bool passable[kNeighborMax] = {};
    bool any = false;
    for (int j = 0; j < count; ++j)
    {
        passable[j] = Steps::CanPass(_ctx, id, here.GetNeighbor(j), from) != 0;
        any = any || passable[j];
    }
    if (!any)
    {
        _state.mode = MapIds::kModeOrders;
        return;
    }
    DisableAllBut(row);
    _controls.EnablePages(false);
    // The unit's own area stays usable, so choosing it sends the unit to the area it already
    // stands in.
    _controls.Enable(MapIds::kFirstArea + from, true);
    for (int j = 0; j < count; ++j)
    {
        const int n = here.GetNeighbor(j);
        const IGTavData::IArea& next = _ctx.Area(n);
        // A neighbour gets its arrow and its button only if it is passable and either active or
        // out of play.
        if (!passable[j] || !(next.IsActive() || next.IsOutOfPlay()))
            continue;
        if (IGSystem::ISprite* arrow = _art.Arrow(from, j))
            arrow->SetFrame(0);
        _controls.Enable(MapIds::kFirstArea + n, true);
    }
    _controls.Check(MapIds::kFirstArea + _state.area, false);
    // With menuOpen set in move mode, area clicks and right clicks end the move through EndMove.
    _state.menuOpen = true;
    _state.menuUnit = id;
    _state.menuRow = row;
    _view.ShowHint(kMoveHint);
}

void MapOrderMenu::Release(int unitId)
{
    if (!IsUnit(unitId))
        return;
    Steps::CancelCommand(_ctx, unitId);
    _ctx.Unit(unitId).SetCommand(Steps::CmdStandby);
    _ctx.Unit(unitId).SetPartner(0);
}

// The unit heads for the area; its training partner, a master waiting on
// it and any retainer paired with it are released, and so is the unit.
void MapOrderMenu::SendToArea(int id, int areaId)
{
    IGTavData::IUnit& unit = _ctx.Unit(id);
    const int masterId = unit.GetMaster();
    if (unit.GetCommand() == Steps::CmdTraining)
        Release(unit.GetPartner());
    if (IsUnit(masterId) && _ctx.Unit(masterId).GetPartner() == id)
        Release(masterId);
    // The retainers of the master's location are scanned; any one partnered with this unit is
    // released, and the unit itself is skipped.
    const IGTavData::IArea& there = _ctx.Area(_ctx.Unit(masterId).GetLocation());
    const int count = there.GetRetainerCount();
    for (int i = 0; i < count; ++i)
    {
        const int retainer = there.GetRetainer(i);
        if (retainer != id && IsUnit(retainer) && _ctx.Unit(retainer).GetPartner() == id)
            Release(retainer);
    }
    Release(id);
    unit.SetDestination(areaId);
}

void MapOrderMenu::EndMove(int areaId)
{
    // Orders mode is set first; areaId 0, from a right click, ends the move without sending the
    // unit anywhere.
    _state.mode = MapIds::kModeOrders;
    const int id = _state.menuUnit;
    if (areaId != 0 && id != 0)
        SendToArea(id, areaId);
    if (_state.menuRow >= 0)
        _controls.Check(MapIds::kFirstRow + _state.menuRow, false);
    _controls.EnableRows(true);
    // Pages come back here because BeginMove disabled them; Apply never touches them.
    _controls.EnablePages(true);
    RestoreControls();
    _state.CloseMenu();
    ShowListAgain();
}

} // namespace GTav
