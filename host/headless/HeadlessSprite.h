// Sprites of the headless host: a .spr description (see
// host/common/Descriptions.h) with frames, bounds and animation; drawn into
// the back buffer when its picture exists, recorded always.
#pragma once

#include "host/common/SpriteFrames.h"
#include "host/headless/World.h"

namespace GHost
{

struct SpriteData
{
    std::u16string path;
    SpriteFrames frames;
    std::shared_ptr<const Image> image; // null: frames without pixels
};

class HeadlessSprite final : public Counted<IGSystem::ISprite>
{
public:
    explicit HeadlessSprite(std::shared_ptr<World> world)
        : _world(std::move(world))
    {
    }

    void Show(int on) override { _shown = on != 0; }
    int GetFinalFrame() override { return _data ? _data->frames.FinalFrame() : -1; }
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
    void Draw() override;
    int IsEmpty() override { return _data ? 0 : 1; }
    int Load(const char16_t* path) override;
    IGSystem::ISprite* Clone() override;
    void SetHold(int on) override { _hold = on != 0; }

    // For tests: the sprite's state.
    int X() const { return _x; }
    int Y() const { return _y; }
    bool IsShown() const { return _shown; }

private:
    std::shared_ptr<World> _world;
    std::shared_ptr<const SpriteData> _data;
    bool _shown = true;
    bool _hold = false;
    SpriteClock _clock;
    int _x = 0;
    int _y = 0;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
};

} // namespace GHost
