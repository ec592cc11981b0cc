// The flag bits of the strategy map's buttons: checked, enabled, shown, and
// the area buttons enabled by what the areas are.
#pragma once

#include "engine/button/GButton.h"
#include "strategy/screens/MapIds.h"
#include "strategy/steps/StepContext.h"

namespace GTav
{

class MapControls
{
public:
    MapControls(CGButton& buttons, const Steps::StepContext& ctx)
        : _buttons(buttons)
        , _ctx(ctx)
    {
    }

    CGButton::CButton* Button(int id) { return _buttons.Find(id); }
    // The button under the pointer (-1 for none), found again by HitTest.
    int Current() const { return _buttons.GetCurrent(); }
    void HitTest() { _buttons.HitTest(); }
    bool IsChecked(int id) { return _buttons.IsChecked(id) != 0; }
    void Check(int id, bool on);
    void Enable(int id, bool on);
    void Hide(int id);
    void Show(int id);
    // The centre of a button; false when the table has no such button.
    bool CentreOf(int id, int& x, int& y);
    bool IsAreaShown(int areaId);
    void EnableAreaButtons(bool on);
    void DisableNonSeatAreas();
    void EnableRows(bool on);
    // The given row enabled and every other one disabled (-1: all disabled).
    void EnableOnlyRow(int row);
    void EnablePages(bool on);
    void EnableTabs(bool on);
    bool IsActiveSeat(int areaId) const;

private:
    CGButton& _buttons;
    const Steps::StepContext& _ctx;
};

} // namespace GTav
