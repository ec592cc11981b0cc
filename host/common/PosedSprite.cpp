/*
 * Carries out the frame, bounds and copy calls on a sprite's pose: each asks Frames() first and
 * leaves the clock alone while none is loaded, Advance also stands still while held, and
 * ScreenRect shifts the GetBounds corners by the position.
 */
#include "host/common/PosedSprite.h"

namespace GHost
{

void PosedSprite::SetFrame(int frame)
{
    if (const SpriteFrames* frames = Frames())
        _clock.Set(*frames, frame);
}

void PosedSprite::Advance(int count)
{
    const SpriteFrames* frames = Frames();
    if (frames && !_hold)
        _clock.Advance(*frames, count);
}

void PosedSprite::GetBounds(GPoint* topLeft, GPoint* bottomRight)
{
    GPoint a {};
    GPoint b {};
    if (const SpriteFrames* frames = Frames())
        frames->Bounds(_scaleX, _scaleY, a, b);
    // Either pointer may be null; without frames both corners stay at zero.
    if (topLeft)
        *topLeft = a;
    if (bottomRight)
        *bottomRight = b;
}

GRect PosedSprite::ScreenRect()
{
    GPoint a;
    GPoint b;
    GetBounds(&a, &b);
    return GRect { _x + a.x, _y + a.y, _x + b.x, _y + b.y };
}

void PosedSprite::CopyPose(const PosedSprite& from)
{
    _clock = from._clock;
    _shown = from._shown;
    _hold = from._hold;
    _x = from._x;
    _y = from._y;
    _scaleX = from._scaleX;
    _scaleY = from._scaleY;
}

} // namespace GHost
