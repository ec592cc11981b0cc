/*
 * Builds and shows the unit list of the selected area, which is kept in the shared MapState.
 * SelectArea fills state.units (the lord first, then the knights that pass the tab's test and the
 * information filter) and grades the area. ShowPage then writes one line per row into the view's
 * name, partner, term, command and travel texts and loads the row portraits. UpdateCursor follows
 * whatever row the state names. Colours, grades and what a row reveals depend on how close each
 * unit's ScoreTarget for the home area is to state.root.
 */
#include "strategy/screens/MapUnitList.h"

#include "platform/Format.h"
#include "strategy/CGTavStrategy.h"
#include "strategy/screens/MapArt.h"
#include "strategy/screens/MapControls.h"
#include "strategy/screens/MapView.h"
#include "strategy/screens/ScreenCommon.h"
#include "strategy/steps/Bookings.h"

#include <algorithm>
#include <string>

namespace GTav
{
namespace
{

constexpr std::uint32_t kOwnColour = 0xFF7F7FFFu;
constexpr std::uint32_t kOtherColour = 0xFFFF7F7Fu;
constexpr std::uint32_t kFreeColour = 0xFF7FFF7Fu;
// The home area's stat 6 must reach this value before a masterless knight close enough to the home
// area counts as known.
constexpr int kKnownStat6 = 1600;
constexpr int kTravelLabel = 30;
constexpr int kFirstKnightLabel = 20;

// A name of up to 16 units, which need not be terminated.
std::u16string NameOf(const IGTavData::IUnit& unit)
{
    // The name is read as at most kNameLength units. A full name has no terminator, so the loop
    // also stops at the length.
    const char16_t* name = unit.GetName();
    if (!name)
        return {};
    std::u16string text;
    for (int i = 0; i < kNameLength && name[i]; ++i)
        text.push_back(name[i]);
    return text;
}

// The label of a unit's command: knights' commands 0 to 8 from label 20,
// lords' 0 to 10 from label 0; -1 for none.
int CommandLabel(const IGTavData::IUnit& unit, int command)
{
    // For example, knight command 3 gives label 23 and lord command 3 gives label 3. Lord command
    // 11 gives -1, which MapView::Label turns into an empty string.
    if (unit.IsKnight())
        return command >= 0 && command <= 8 ? kFirstKnightLabel + command : -1;
    return command >= 0 && command <= 10 ? command : -1;
}

} // namespace

MapUnitList::MapUnitList(Steps::StepContext& ctx, MapState& state, MapArt& art, MapControls& controls, MapView& view)
    : _ctx(ctx)
    , _state(state)
    , _art(art)
    , _controls(controls)
    , _view(view)
{
}

// Higher grades mean a score nearer the root. With root 50: score 50 gives 2, 55 gives 1 and 80
// gives 0.
int MapUnitList::GradeOf(int score) const
{
    if (score <= _state.root)
        return 2;
    if (score <= _state.root + 20)
        return 1;
    return 0;
}

std::uint32_t MapUnitList::ColourOf(int unitId) const
{
    const IGTavData::IUnit& unit = _ctx.Unit(unitId);
    const int home = _state.homeId;
    // A knight is coloured by its master: the home area's lord, another lord, or none. A lord is
    // coloured by the faction of the area it stands in compared with the home id.
    if (unit.IsKnight())
    {
        const int master = unit.GetMaster();
        if (master == _ctx.Area(home).GetLord())
            return kOwnColour;
        return master != 0 ? kOtherColour : kFreeColour;
    }
    const int faction = _ctx.Area(unit.GetLocation()).GetFaction();
    if (faction == home)
        return kOwnColour;
    return faction != 0 ? kOtherColour : kFreeColour;
}

// A unit counts as known in three cases. A knight of the home lord is always known. A knight of
// another lord is known only if the home area's stat 6 is at least that of the master's location
// and the knight scores within root+20. A masterless unit needs the home stat 6 to reach
// kKnownStat6 and also to be within root+20.
bool MapUnitList::IsKnown(int unitId) const
{
    const IGTavData::IUnit& unit = _ctx.Unit(unitId);
    const int master = unit.GetMaster();
    const int home = _ctx.Area(_state.homeId).GetStat(6);
    const bool close = unit.ScoreTarget(_state.homeId) <= _state.root + 20;
    if (master == _ctx.Area(_state.homeId).GetLord())
        return true;
    if (master != 0)
        return home >= _ctx.Area(_ctx.Unit(master).GetLocation()).GetStat(6) && close;
    return home >= kKnownStat6 && close;
}

void MapUnitList::SelectArea(int areaId)
{
    // An id outside the area range selects area 0.
    _state.area = Steps::StepContext::IsAreaId(areaId) ? areaId : 0;
    _state.page = 0;
    _state.row = -1;
    if (IGSystem::IText* names = _view.Text(MapIds::kNames))
        names->Clear();
    // The list is cleared before ShowArea runs, because ShowArea pushes the lord as the list's
    // first entry.
    _state.units.clear();

    const IGTavData::IArea& area = _ctx.Area(_state.area);
    const int lord = area.GetLord();
    const bool active = area.IsActive() != 0;
    ShowArea(lord, active);
    // An inactive area gets grade 0, and its lord is not scored.
    _state.areaGrade = active ? GradeOf(_ctx.Unit(lord).ScoreTarget(_state.homeId)) : 0;

    const int homeLord = _ctx.Area(_state.homeId).GetLord();
    // Tab 0 lists the lord's knights and tab 1 lists the knights whose destination is this area.
    // Either way, a knight is kept only if it serves the home lord or scores within root+40. That
    // is a wider margin than the +20 that IsKnown needs, so listed units may still show no term or
    // command.
    for (int id = Steps::kFirstUnit; id <= Steps::kLastUnit; ++id)
    {
        const IGTavData::IUnit& unit = _ctx.Unit(id);
        if (!unit.IsKnight() || !unit.IsAlive())
            continue;
        // A lordless area has no members: its lord id 0 would otherwise
        // take in every masterless knight.
        const bool member
            = _state.tab == 0 ? lord != 0 && unit.GetMaster() == lord : unit.GetDestination() == _state.area;
        if (!member)
            continue;
        if (unit.GetMaster() == homeLord || unit.ScoreTarget(_state.homeId) <= _state.root + 40)
            _state.units.push_back(id);
    }

    const int pages = _state.PageCount();
    // The page buttons are enabled only when there are at least two pages. Each button is then
    // enabled for a page that exists.
    if (pages >= 2)
    {
        for (int p = 0; p < MapIds::kRows; ++p)
            _controls.Enable(MapIds::kFirstPage + p, p < pages);
    }
}

// The lord heads the list of an active area with a lord, whose picture and
// area legend show.
void MapUnitList::ShowArea(int lord, bool active)
{
    IGSystem::ISprite* picture = _view.Picture();
    IGSystem::IText* legend = _view.Text(MapIds::kAreaLegend);
    // An area that is active and has a lord lists its lord, loads the area's picture and shows the
    // area legend. Any other area unloads the picture and hides the legend.
    if (active && lord != 0)
    {
        _state.units.push_back(lord);
        const int area = _state.area;
        const std::u16string name
            = _art.Names().Name(MapNames::kAreaPicture, 0, MapNames::Digit(area / 10), MapNames::Digit(area));
        // An empty picture name loads null, which leaves the picture empty.
        if (picture)
            picture->Load(name.empty() ? nullptr : name.c_str());
        if (legend)
            legend->Show(1);
        return;
    }
    if (picture)
        picture->Load(nullptr);
    if (legend)
        legend->Show(0);
}

void MapUnitList::ShowPage(int page)
{
    // All rows are hidden and unchecked, and the texts are cleared, before the page is rebuilt.
    // Because of this, no line from an earlier page or area is left behind.
    _state.row = -1;
    for (int i = 0; i < MapIds::kRows; ++i)
    {
        _controls.Hide(MapIds::kFirstRow + i);
        _controls.Check(MapIds::kFirstPage + i, false);
    }
    const int pages = _state.PageCount();
    // The page is clamped into range. With 3 pages, a request for page 5 shows page 2. With no
    // units, page 0 is shown.
    _state.page = pages == 0 ? 0 : std::clamp(page, 0, pages - 1);
    _controls.Check(MapIds::kFirstPage + _state.page, true);
    if (IGSystem::ISprite* chief = _view.Chief())
        chief->Show(0);
    for (int t : { MapIds::kNames, MapIds::kPartners, MapIds::kTerms, MapIds::kCommands, MapIds::kTravel })
    {
        if (IGSystem::IText* text = _view.Text(t))
            text->Clear();
    }
    for (int i = 0; i < MapIds::kRows; ++i)
    {
        const int id = _state.UnitOfRow(i);
        // Units fill rows in order, so the first empty row ends the page.
        if (id == 0)
            break;
        AddUnitLine(i, id);
        _controls.Show(MapIds::kFirstRow + i);
        ShowRow(i);
        // ShowRow may append nothing to these texts, but each row still ends each of them with a
        // new line. This keeps each column's lines level with the name lines.
        for (int t : { MapIds::kCommands, MapIds::kTravel, MapIds::kTerms })
        {
            if (IGSystem::IText* text = _view.Text(t))
                text->NewLine();
        }
    }
}

// The unit's name and, in the orders mode, its partner; its portrait.
void MapUnitList::AddUnitLine(int row, int id)
{
    const IGTavData::IUnit& unit = _ctx.Unit(id);
    // The chief sprite is shown only while a lord (a non-knight) is on the page. ShowPage hides it
    // first.
    if (!unit.IsKnight())
    {
        if (IGSystem::ISprite* chief = _view.Chief())
            chief->Show(1);
    }
    if (IGSystem::IText* names = _view.Text(MapIds::kNames))
    {
        names->SetRunColor(ColourOf(id));
        names->Append(NameOf(unit).c_str());
        names->NewLine();
    }
    IGSystem::IText* partners = _view.Text(MapIds::kPartners);
    // The partner text gets a line only in the orders mode. In that mode it gets one line per row
    // even when there is no partner, so it stays aligned with the names.
    if (_state.mode == MapIds::kModeOrders && partners)
    {
        const int partner = unit.GetPartner();
        if (partner > 0 && partner < kUnitCount)
        {
            partners->SetRunColor(ColourOf(partner));
            partners->Append(u"⇒");
            partners->Append(NameOf(_ctx.Unit(partner)).c_str());
        }
        partners->NewLine();
    }
    const std::u16string portrait
        = _art.Names().Name(MapNames::kPortrait, 0, MapNames::Digit(id / 10), MapNames::Digit(id));
    if (IGSystem::ISprite* sprite = _view.Portrait(row))
        sprite->Load(portrait.empty() ? nullptr : portrait.c_str());
}

// The row's contract term, travel note and command as far as the player
// knows them, and its images by whether it may be chosen.
void MapUnitList::ShowRow(int row)
{
    // Without the row's button, or with fewer than five row-button names, the row gets no text and
    // no images.
    if (!_controls.Button(MapIds::kFirstRow + row) || _art.Names().Raw(MapNames::kRowButtons).size() < 5)
        return;
    const int id = _state.UnitOfRow(row);
    if (id == 0)
        return;
    const IGTavData::IUnit& unit = _ctx.Unit(id);
    const bool known = IsKnown(id);
    const int term = unit.GetContractTerm();
    IGSystem::IText* terms = _view.Text(MapIds::kTerms);
    // A known term from 1 to 99 is shown as the last two characters of its four-character wide
    // form. For example, 7 shows as a blank and a 7.
    if (known && term >= 1 && term <= 99 && terms)
        terms->Append(Screens::LastTwo(CGTavStrategy::FormatWideNumber(term)).c_str());
    IGSystem::IText* travel = _view.Text(MapIds::kTravel);
    if (unit.GetDestination() != unit.GetLocation() && travel)
        travel->Append(_view.Label(kTravelLabel).c_str());
    const int command = unit.GetCommand();
    IGSystem::IText* commands = _view.Text(MapIds::kCommands);
    // Exhausted and duelling units show their command even when they are not known.
    if ((known || command == Steps::CmdExhausted || command == Steps::CmdDuel) && commands)
        commands->Append(_view.Label(CommandLabel(unit, command)).c_str());

    bool choosable = false;
    // While a menu or choice is open, the menu's own unit stays checked. A row is choosable if it
    // is a partner candidate for the chosen command. Otherwise, a row is choosable in the orders
    // mode if its unit's master equals the home id and it has a command available.
    if (_state.menuOpen)
    {
        if (id == _state.menuUnit)
            _controls.Check(MapIds::kFirstRow + row, true);
        choosable = Steps::IsPartnerCandidate(_ctx, _state.menuUnit, _state.choosing, id) != 0;
    }
    else
        choosable = unit.GetMaster() == _state.homeId && _state.mode == MapIds::kModeOrders
            && Steps::HasAvailableCommand(_ctx, id);
    _art.ShowRow(row, choosable);
}

void MapUnitList::UpdateCursor()
{
    IGSystem::ISprite* ring = _view.Ring();
    IGSystem::IText* legend = _view.Text(MapIds::kUnitLegend);
    // The ring and the unit legend are hidden first, so they stay hidden when the row holds no
    // unit.
    if (ring)
        ring->Show(0);
    if (legend)
        legend->Show(0);
    const int id = _state.UnitOfRow(_state.row);
    if (id == 0)
        return;
    const IGTavData::IUnit& unit = _ctx.Unit(id);
    if (!unit.IsAlive())
    {
        // A dead unit gets grade 0 and neither the ring nor the legend.
        _state.unitGrade = 0;
        return;
    }
    _state.unitGrade = GradeOf(unit.ScoreTarget(_state.homeId));
    int x = 0;
    int y = 0;
    const int destination = unit.GetDestination();
    // The ring marks the centre of the destination's area button. This happens only when the
    // destination is an area id that has a button centre.
    if (ring && destination >= Steps::kFirstArea && destination <= Steps::kLastArea
        && _controls.CentreOf(MapIds::kFirstArea + destination, x, y))
    {
        ring->SetPosition(x, y);
        ring->SetFrame(0);
        ring->Show(1);
    }
    if (legend)
        legend->Show(1);
}

} // namespace GTav
