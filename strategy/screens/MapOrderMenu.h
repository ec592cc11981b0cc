// The orders of the player's own turn on the strategy map: a unit's
// command menu, the command given with its partner or target lord where it
// needs one, and a knight's move to a neighbouring area. Orders go into the
// unit records and the turn's bookings at once.
#pragma once

#include "strategy/screens/MapState.h"
#include "strategy/steps/StepContext.h"

namespace GTav
{

class MapArt;
class MapControls;
class MapUnitList;
class MapView;

// What the order menu asks of the input loop: a choice on the map while
// the menu waits.
class MapChooser
{
public:
    // The row of the chosen partner for the command, or -1 when cancelled.
    virtual int PickPartner() = 0;
    // The chosen area, or 0 when cancelled.
    virtual int PickArea() = 0;

protected:
    ~MapChooser() = default;
};

class MapOrderMenu
{
public:
    MapOrderMenu(
        Steps::StepContext& ctx, MapState& state, MapArt& art, MapControls& controls, MapView& view, MapUnitList& list);

    void SetChooser(MapChooser* chooser) { _chooser = chooser; }

    // Opens the command menu of the unit in a row when the player may
    // give it a command.
    void Open(int row);
    // Gives the command of the open menu (0 closes it without one) and
    // closes the menu.
    void Apply(int command);
    // Begins the choice of a destination for the unit in a row; the
    // screen stays in its orders mode when the unit cannot move.
    void BeginMove(int row);
    // Ends the choice: the unit heads for the area (0 cancels).
    void EndMove(int areaId);

private:
    void DisableAllBut(int row);
    void OfferKnightCommands(int id, int row);
    void OfferLordCommands(int id);
    bool MayEnterLabyrinth(int id) const;
    void AddMenuLines(std::initializer_list<int> labels);
    void GiveCommand(int id, int command);
    void ChoosePartner(int unitId, int command);
    void BookPartner(int unitId, int command, int partnerId);
    void ChooseTargetLord(int unitId);
    void SendToArea(int id, int areaId);
    void Release(int unitId);
    void RestoreControls();
    void ShowListAgain();

    Steps::StepContext& _ctx;
    MapState& _state;
    MapArt& _art;
    MapControls& _controls;
    MapView& _view;
    MapUnitList& _list;
    MapChooser* _chooser = nullptr;
};

} // namespace GTav
