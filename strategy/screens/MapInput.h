// The strategy map's input loop: one frame at a time (drawn and presented
// when due), the buttons under the pointer with their hints and sounds,
// the tabs, the choice of area and page, the orders through the order menu,
// and leaving (in the orders mode only after the question). It also makes
// the choices the order menu asks for: a partner among the listed units,
// or an area.
#pragma once

#include "strategy/screens/MapOrderMenu.h"
#include "strategy/screens/MapState.h"
#include "strategy/steps/StepContext.h"

#include <cstdint>

namespace GTav
{

class MapControls;
class MapUnitList;
class MapView;
struct IGTavDrama;

class MapInput final : public MapChooser
{
public:
    MapInput(Steps::StepContext& ctx, MapState& state, MapControls& controls, MapView& view, MapUnitList& list,
        MapOrderMenu& menu);

    // Fades the screen and its music in, then runs until the player
    // leaves or the host stops.
    void Loop();

    int PickPartner() override;
    int PickArea() override;

private:
    struct MouseBits
    {
        std::uint32_t held = 0;
        std::uint32_t pressed = 0;
        std::uint32_t released = 0;
    };
    // One frame: drawn and presented when due, the timer waited, the
    // hovered button found, the animations advanced. False when the host
    // stopped.
    bool Frame();
    MouseBits ReadMouse();
    void FadeIn();
    // One frame's clicks; true when the player leaves.
    bool Handle(int v, const MouseBits& mouse);
    void RightClick(const MouseBits& mouse);
    void Hover(int v);
    void HoverWithoutMenu(int v);
    void Act(int v);
    void ShowMembers();
    void ShowVisitors();
    void ChooseArea(int v);
    void ChooseRow(int row);
    void ChooseCommand(int v);
    void ChoosePage(int page);
    void PlaySound(int index);
    // The frames of a choice the order menu asks for: a right click
    // cancels; a left click ends it when choose(button) takes it;
    // hovered(button) is called for each new button under the pointer.
    template <typename ChooseFn, typename HoverFn> void RunPicker(ChooseFn choose, HoverFn hovered);

    Steps::StepContext& _ctx;
    IGTavDrama* _drama;
    IGSystem* _host;
    MapState& _state;
    MapControls& _controls;
    MapView& _view;
    MapUnitList& _list;
    MapOrderMenu& _menu;
    int _hovered = -1;
    bool _leftLatch = false;
    bool _rightLatch = false;
};

} // namespace GTav
