/*
 * Loads a sprite's art through the shared library, then draws the current animation frame by
 * handing a picture draw to the library's composer, or painting into its memory screen when there
 * is none. Clones share the same art.
 */
#include "host/window/WindowSprite.h"

namespace GHost
{

int WindowSprite::Load(const char16_t* path)
{
    // The clock restarts even when the load fails.
    _clock = SpriteClock();
    _art = path && *path ? _library->Load(path) : nullptr;
    return _art ? 1 : 0;
}

void WindowSprite::Draw()
{
    if (!_art || !_shown)
        return;
    std::shared_ptr<const Image> pixels = _art->Pixels();
    if (!pixels)
        return;
    // Placeholder art always draws frame 0's rectangle, whatever frame the clock is on.
    GRect source = _art->placeholder ? _art->frames.FrameRect(0) : _art->frames.FrameRect(_clock.frame);
    // A negative scale on an axis mirrors the picture along it.
    PictureDraw draw { std::move(pixels), ScreenRect(), source, _scaleX < 0, _scaleY < 0, _art->figureCard,
        _art->stageCard, _art->overlay };
    if (FrameComposer* composer = _library->Composer())
        composer->Add(std::move(draw));
    else
        PaintDraw(draw, _library->Memory().Screen());
}

IGSystem::ISprite* WindowSprite::Clone()
{
    auto* copy = new WindowSprite(_library);
    copy->_art = _art;
    copy->CopyPose(*this);
    return copy;
}

} // namespace GHost
