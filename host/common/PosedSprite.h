// What every host's sprite keeps besides its pictures: the shown and hold
// switches, the animation clock, the position and the scale, and the
// ISprite calls that only read or change them over the frames of the
// loaded .spr description (host/common/SpriteFrames.h). The hosts derive
// from it and load and draw in their own way.
#pragma once

#include "host/common/SpriteFrames.h"
#include "interfaces/GSystem.h"

namespace GHost
{

class PosedSprite : public IGSystem::ISprite
{
public:
    void Show(int on) override { _shown = on != 0; }
    int GetFinalFrame() override
    {
        const SpriteFrames* frames = Frames();
        return frames ? frames->FinalFrame() : -1;
    }
    int GetFrame() override { return _clock.frame; }
    void SetFrame(int frame) override;
    void Advance(int frames) override;
    void SetPosition(int x, int y) override
    {
        _x = x;
        _y = y;
    }
    void SetScale(float x, float y) override
    {
        _scaleX = x;
        _scaleY = y;
    }
    void GetBounds(GPoint* topLeft, GPoint* bottomRight) override;
    int IsEmpty() override { return Frames() ? 0 : 1; }
    void SetHold(int on) override { _hold = on != 0; }

protected:
    ~PosedSprite() override = default;

    // The loaded sprite's frames; null while none is loaded.
    virtual const SpriteFrames* Frames() const = 0;
    // Where the current frame lands on the screen: the bounds at the position.
    GRect ScreenRect();
    // A clone takes the original's switches, clock, position and scale.
    void CopyPose(const PosedSprite& from);

    SpriteClock _clock;
    bool _shown = true;
    bool _hold = false;
    int _x = 0;
    int _y = 0;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
};

} // namespace GHost
