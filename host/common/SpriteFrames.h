// Frame geometry and animation of a sprite description (.spr, see
// Descriptions.h), the same for every host.
#pragma once

#include "host/common/Descriptions.h"
#include "interfaces/GSystem.h"

namespace GHost
{

struct SpriteFrames
{
    SpriteDesc desc;
    int frameWidth = 0;
    int frameHeight = 0;
    int columns = 1;

    // Takes the description with its picture's size (0 x 0 when it has
    // none); false when the frame size is then still unknown.
    bool Setup(const SpriteDesc& description, int imageWidth, int imageHeight);
    int FinalFrame() const { return desc.frames - 1; }
    // The frame's rectangle in the picture.
    GRect FrameRect(int frame) const;
    // The frame's rectangle relative to the origin, scaled (a negative scale
    // mirrors about the origin).
    void Bounds(float scaleX, float scaleY, GPoint& topLeft, GPoint& bottomRight) const;
};

// Where an animation stands: screen frames counted, and the sprite frame.
struct SpriteClock
{
    long long ticks = 0;
    int frame = 0;

    void Set(const SpriteFrames& frames, int index); // clamped to the frames
    // Moves on by screen frames at the description's rate; without "loop"
    // it stays on the last frame.
    void Advance(const SpriteFrames& frames, int count);
};

} // namespace GHost
