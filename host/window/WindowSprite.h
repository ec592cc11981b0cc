// Sprites of the window host: frames, bounds and animation of a .spr
// description, or a placeholder card (SpriteLibrary), drawn into the
// screen's memory picture.
#pragma once

#include "host/window/SpriteLibrary.h"

namespace GHost
{

class WindowSprite final : public Counted<IGSystem::ISprite>
{
public:
    explicit WindowSprite(std::shared_ptr<SpriteLibrary> library)
        : _library(std::move(library))
    {
    }

    void Show(int on) override { _shown = on != 0; }
    int GetFinalFrame() override { return _art ? _art->frames.FinalFrame() : -1; }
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
    int IsEmpty() override { return _art ? 0 : 1; }
    int Load(const char16_t* path) override;
    IGSystem::ISprite* Clone() override;
    void SetHold(int on) override { _hold = on != 0; }

    const SpriteArt* Art() const { return _art.get(); }

private:
    std::shared_ptr<SpriteLibrary> _library;
    std::shared_ptr<const SpriteArt> _art;
    SpriteClock _clock;
    bool _shown = true;
    bool _hold = false;
    int _x = 0;
    int _y = 0;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
};

} // namespace GHost
