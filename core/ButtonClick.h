// The click of the button screens: a left release over the button on which
// the left button went down. The mouse reports a frame's presses and
// releases as bits, without their order; a frame holding both is read by
// the button's state at its end: up means down-then-up (a tap, one click),
// still down means the release of an earlier press and then a new press.
// So a press and release within one frame (a touchpad tap, a fast mouse, a
// tool that clicks) is a click like a slower one.
#pragma once

#include "interfaces/GSystem.h"

#include <cstdint>

class CButtonClick
{
public:
    // One frame's left press and release: the button under the pointer
    // (-1 none) and the mouse's pressed, released and held bits.
    struct Frame
    {
        int current = -1;
        std::uint32_t pressed = 0;
        std::uint32_t released = 0;
        std::uint32_t held = 0;
    };

    // Takes one frame. Answers the button of the press that this frame's
    // left release ended (-1 when there was no release or no press before
    // it); the caller compares it with the button under the pointer.
    int Feed(const Frame& frame)
    {
        const bool press = (frame.pressed & IGSystem::kMouseLeft) != 0;
        const bool release = (frame.released & IGSystem::kMouseLeft) != 0;
        const bool tap = press && release && !(frame.held & IGSystem::kMouseLeft);
        if (tap)
            _pressedOn = frame.current;
        int releasedFrom = -1;
        if (release)
        {
            releasedFrom = _pressedOn;
            _pressedOn = -1;
        }
        if (press && !tap)
            _pressedOn = frame.current;
        return releasedFrom;
    }

    // Takes one frame and answers the clicked button, -1 none.
    int Clicked(const Frame& frame)
    {
        const int from = Feed(frame);
        return from != -1 && from == frame.current ? from : -1;
    }

private:
    int _pressedOn = -1;
};
