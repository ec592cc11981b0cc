// The unit list of the strategy map's selected area: the members (the
// lord and its knights) or the visitors (the knights heading there), as far
// as the home area's information reaches; ten rows a page with the names,
// partners, contract terms, commands and travel notes, the row images, and
// the cursor on the unit under the pointer.
#pragma once

#include "strategy/screens/MapState.h"
#include "strategy/steps/StepContext.h"

#include <cstdint>

namespace GTav
{

class MapArt;
class MapControls;
class MapView;

class MapUnitList
{
public:
    MapUnitList(Steps::StepContext& ctx, MapState& state, MapArt& art, MapControls& controls, MapView& view);

    void SelectArea(int areaId);
    void ShowPage(int page);
    // The cursor ring on the destination of the unit in the current row,
    // the unit legend and the unit's grade.
    void UpdateCursor();

private:
    void ShowRow(int row);
    void ShowArea(int lord, bool active);
    void AddUnitLine(int row, int id);
    int GradeOf(int score) const;
    std::uint32_t ColourOf(int unitId) const;
    bool IsKnown(int unitId) const;

    Steps::StepContext& _ctx;
    MapState& _state;
    MapArt& _art;
    MapControls& _controls;
    MapView& _view;
};

} // namespace GTav
