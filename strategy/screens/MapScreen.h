// The strategy map: the 19 areas, the units of a chosen area and, in the
// player's own turn, the orders to the units of the player's seat. The
// screen joins its parts over one shared state: the art (button set and
// marks), the view (drawing and its texts and sprites), the unit list, the
// order menu and the input loop. The drama facade gives it the running
// state, fades, sounds and the confirmation question.
#pragma once

#include "strategy/CGTavStrategy.h"
#include "strategy/screens/MapArt.h"
#include "strategy/screens/MapControls.h"
#include "strategy/screens/MapIds.h"
#include "strategy/screens/MapInput.h"
#include "strategy/screens/MapOrderMenu.h"
#include "strategy/screens/MapState.h"
#include "strategy/screens/MapUnitList.h"
#include "strategy/screens/MapView.h"
#include "strategy/steps/StepContext.h"

#include <memory>
#include <vector>

namespace GTav
{

class CGTavStrategy::CMapScreen : public MapIds
{
public:
    // The screen of an area with art loaded for this opening only, or
    // with the art the strategy object keeps for the game.
    CMapScreen(Steps::StepContext& ctx, int areaId);
    CMapScreen(Steps::StepContext& ctx, int areaId, MapArt& art);
    ~CMapScreen();
    CMapScreen(const CMapScreen&) = delete;
    CMapScreen& operator=(const CMapScreen&) = delete;

    static int ArrowIndex(int dx, int dy) { return MapArt::ArrowIndex(dx, dy); }

    // Loads the buttons, marks, texts and sprites; 0 when the screen
    // cannot run (no host, or a button table that cannot be read).
    int LoadResources();
    // Runs the screen in a mode until the player leaves; answers 1.
    int Run(int mode);

    // What the screen shows, for its callers and tests.
    int GetMode() const { return _state.mode; }
    int GetTab() const { return _state.tab; }
    int GetSelectedArea() const { return _state.area; }
    int GetPage() const { return _state.page; }
    int GetSelectedRow() const { return _state.row; }
    const std::vector<int>& GetUnits() const { return _state.units; }
    int GetAreaGrade() const { return _state.areaGrade; }
    int GetUnitGrade() const { return _state.unitGrade; }
    bool IsMenuOpen() const { return _state.menuOpen; }
    IGSystem::IText* GetText(int index) const { return _view.Text(index); }
    CGButton& Buttons() { return _art.Buttons(); }

private:
    CMapScreen(Steps::StepContext& ctx, int areaId, std::unique_ptr<MapArt> ownArt, MapArt* keptArt);
    void SetUpControls();

    Steps::StepContext& _ctx;
    std::unique_ptr<MapArt> _ownArt;
    MapArt& _art;
    MapState _state;
    MapControls _controls;
    MapView _view;
    MapUnitList _list;
    MapOrderMenu _menu;
    MapInput _input;
};

namespace Screens
{

// The player's area turn on the strategy map (orders). A lord that gives a
// gift or orders an assassination keeps its target when the player keeps
// the command. The art kept for the game, when given, is used and kept up
// to date; without it the screen loads its own. Answers 1.
int RunPlayerArea(Steps::StepContext& ctx, int areaId, MapArt* art = nullptr);
// The strategy map of an area for viewing only; the caller runs the turn
// set-up first. Answers 1.
int ViewArea(Steps::StepContext& ctx, int areaId, MapArt* art = nullptr);

} // namespace Screens
} // namespace GTav
