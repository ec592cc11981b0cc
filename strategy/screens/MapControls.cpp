/*
 * Sets and reads the flag bits of buttons found by id in the shared button table, one at a time or
 * over the id ranges of rows, pages, tabs and areas. Every setter looks the button up first and
 * does nothing for an id the table lacks, so callers may pass ids of buttons that are absent. The
 * area helpers add the area id to the first area button id. IsActiveSeat reads the area from the
 * step context to decide which area buttons the members tab keeps.
 */
#include "strategy/screens/MapControls.h"

namespace GTav
{

void MapControls::Check(int id, bool on)
{
    if (CGButton::CButton* button = Button(id))
    {
        if (on)
            button->state |= CGButton::kChecked;
        else
            button->state &= ~CGButton::kChecked;
    }
}

void MapControls::Enable(int id, bool on)
{
    if (CGButton::CButton* button = Button(id))
    {
        if (on)
            button->state |= CGButton::kEnabled;
        else
            button->state &= ~(CGButton::kEnabled | CGButton::kCurrent);
    }
}

void MapControls::Hide(int id)
{
    if (CGButton::CButton* button = Button(id))
        button->state &= ~(CGButton::kVisible | CGButton::kCurrent);
}

void MapControls::Show(int id)
{
    if (CGButton::CButton* button = Button(id))
        button->state |= CGButton::kVisible;
}

bool MapControls::CentreOf(int id, int& x, int& y)
{
    CGButton::CButton* button = Button(id);
    if (!button)
        return false;
    // Integer halves: left 10 and right 21 give x 15.
    x = (button->rect.left + button->rect.right) / 2;
    y = (button->rect.top + button->rect.bottom) / 2;
    return true;
}

bool MapControls::IsAreaShown(int areaId)
{
    CGButton::CButton* button = Button(MapIds::kFirstArea + areaId);
    return button && (button->state & CGButton::kVisible);
}

void MapControls::EnableAreaButtons(bool on)
{
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
        Enable(MapIds::kFirstArea + k, on);
}

void MapControls::DisableNonSeatAreas()
{
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
    {
        // Only disables; active seats keep whatever state they already had.
        if (!IsActiveSeat(k))
            Enable(MapIds::kFirstArea + k, false);
    }
}

void MapControls::EnableRows(bool on)
{
    for (int i = 0; i < MapIds::kRows; ++i)
        Enable(MapIds::kFirstRow + i, on);
}

void MapControls::EnableOnlyRow(int row)
{
    for (int i = 0; i < MapIds::kRows; ++i)
        Enable(MapIds::kFirstRow + i, i == row);
}

void MapControls::EnablePages(bool on)
{
    for (int i = 0; i < MapIds::kRows; ++i)
        Enable(MapIds::kFirstPage + i, on);
}

void MapControls::EnableTabs(bool on)
{
    Enable(MapIds::kMembersTab, on);
    Enable(MapIds::kVisitorsTab, on);
}

bool MapControls::IsActiveSeat(int areaId) const
{
    const IGTavData::IArea& area = _ctx.Area(areaId);
    return area.IsActive() && area.IsSeat();
}

} // namespace GTav
