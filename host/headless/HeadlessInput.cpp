/*
 * Folds scripted input events into held, pressed and released bits for keys and mouse buttons;
 * BeginFrame clears the per-frame ones.
 */
#include "host/headless/HeadlessInput.h"

namespace GHost
{

void InputState::BeginFrame()
{
    keyPressed = 0;
    keyReleased = 0;
    mousePressed = 0;
    mouseReleased = 0;
    wheel = 0;
}

void InputState::Apply(const InputEvent& event)
{
    switch (event.kind)
    {
    case InputEvent::Kind::KeyDown:
        // Only bits not already held count as pressed, so a repeated down event does not press
        // again.
        keyPressed |= event.bits & ~keyHeld;
        keyHeld |= event.bits;
        break;
    case InputEvent::Kind::KeyUp:
        // A bit pressed and released within the same frame is reported as both.
        keyReleased |= event.bits & (keyHeld | keyPressed);
        keyHeld &= ~event.bits;
        break;
    case InputEvent::Kind::MouseMove:
        x = event.x;
        y = event.y;
        break;
    case InputEvent::Kind::MouseDown:
        mousePressed |= event.bits & ~mouseHeld;
        mouseHeld |= event.bits;
        break;
    case InputEvent::Kind::MouseUp:
        mouseReleased |= event.bits & (mouseHeld | mousePressed);
        mouseHeld &= ~event.bits;
        break;
    case InputEvent::Kind::Wheel:
        // Wheel steps add up until the next BeginFrame.
        wheel += event.x;
        break;
    case InputEvent::Kind::Extra:
        extra = event.bits;
        break;
    case InputEvent::Kind::Message:
    case InputEvent::Kind::Quit:
        break;
    }
}

} // namespace GHost
