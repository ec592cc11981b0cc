#include "host/window/WindowSprite.h"

#include "host/common/Raster.h"

namespace GHost
{

int WindowSprite::Load(const char16_t* path)
{
    _clock = SpriteClock();
    _art = path && *path ? _library->Load(path) : nullptr;
    return _art ? 1 : 0;
}

void WindowSprite::SetFrame(int frame)
{
    if (_art)
        _clock.Set(_art->frames, frame);
}

void WindowSprite::Advance(int frames)
{
    if (_art && !_hold)
        _clock.Advance(_art->frames, frames);
}

void WindowSprite::GetBounds(GPoint* topLeft, GPoint* bottomRight)
{
    GPoint a {};
    GPoint b {};
    if (_art)
        _art->frames.Bounds(_scaleX, _scaleY, a, b);
    if (topLeft)
        *topLeft = a;
    if (bottomRight)
        *bottomRight = b;
}

void WindowSprite::Draw()
{
    if (!_art || !_shown || !_art->image)
        return;
    GPoint a;
    GPoint b;
    GetBounds(&a, &b);
    GRect source = _art->placeholder ? _art->frames.FrameRect(0) : _art->frames.FrameRect(_clock.frame);
    DrawPixels(PixelTarget::Of(_library->Memory().Screen()), GRect { _x + a.x, _y + a.y, _x + b.x, _y + b.y },
        PixelSource::Of(*_art->image), source, 0xFFFFFFFFu, _scaleX < 0, _scaleY < 0);
}

IGSystem::ISprite* WindowSprite::Clone()
{
    auto* copy = new WindowSprite(_library);
    copy->_art = _art;
    copy->_clock = _clock;
    copy->_shown = _shown;
    copy->_hold = _hold;
    copy->_x = _x;
    copy->_y = _y;
    copy->_scaleX = _scaleX;
    copy->_scaleY = _scaleY;
    return copy;
}

} // namespace GHost
