// Keyboard and mouse of the headless host: the state the scripted events
// made, with this frame's presses, releases and wheel movement.
#pragma once

#include "host/headless/InputScript.h"
#include "interfaces/GSystem.h"

namespace GHost
{

struct InputState
{
    std::uint32_t keyHeld = 0;
    std::uint32_t keyPressed = 0;
    std::uint32_t keyReleased = 0;
    std::uint32_t mouseHeld = 0;
    std::uint32_t mousePressed = 0;
    std::uint32_t mouseReleased = 0;
    std::uint32_t extra = 0;
    int x = 0;
    int y = 0;
    int wheel = 0;

    // A new frame forgets the last frame's presses, releases and wheel.
    void BeginFrame();
    // Applies a key, mouse, wheel or extra event; others are not input.
    void Apply(const InputEvent& event);
};

class HeadlessKeyboard final : public IGSystem::IKeyboard
{
public:
    explicit HeadlessKeyboard(const InputState& state)
        : _state(state)
    {
    }
    // Only keyboard 0 exists.
    std::uint32_t GetHeld(int which) override { return which == 0 ? _state.keyHeld : 0; }
    std::uint32_t GetPressed(int which) override { return which == 0 ? _state.keyPressed : 0; }
    std::uint32_t GetReleased(int which) override { return which == 0 ? _state.keyReleased : 0; }

private:
    const InputState& _state;
};

// The window host's mouse derives from it to move the system pointer too.
class HeadlessMouse : public IGSystem::IMouse
{
public:
    explicit HeadlessMouse(InputState& state)
        : _state(state)
    {
    }
    int GetX() override { return _state.x; }
    int GetY() override { return _state.y; }
    int GetWheel() override { return _state.wheel; }
    void SetPosition(int x, int y) override
    {
        _state.x = x;
        _state.y = y;
    }
    std::uint32_t GetHeld() override { return _state.mouseHeld; }
    std::uint32_t GetPressed() override { return _state.mousePressed; }
    std::uint32_t GetReleased() override { return _state.mouseReleased; }
    std::uint32_t GetExtra() override { return _state.extra; }

private:
    InputState& _state;
};

} // namespace GHost
