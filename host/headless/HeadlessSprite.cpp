/*
 * Loads a sprite description through the shared world and keeps its frames and optional picture in
 * shared data that clones reuse. Each draw records the current frame's screen and source
 * rectangles, then paints pixels only when the world allows pixels and the picture decodes.
 */
#include "host/headless/HeadlessSprite.h"

#include "host/common/DataPath.h"
#include "host/common/Raster.h"
#include "platform/Utf16.h"

#include <algorithm>
#include <cmath>

namespace GHost
{

int HeadlessSprite::Load(const char16_t* path)
{
    // Every load restarts the animation clock, even one that fails or clears the sprite.
    _clock = SpriteClock {};
    if (!path || !*path)
    {
        _data.reset();
        return 0;
    }

    std::shared_ptr<const World::SpriteSource> source = _world->LoadSpriteSource(path);
    auto data = std::make_shared<SpriteData>();
    data->path = path;
    data->picture = source->picture;
    // Without a picture the description must give the frame size.
    bool ok = source->parsed
        && data->frames.Setup(
            source->desc, data->picture ? data->picture->width : 0, data->picture ? data->picture->height : 0);
    _world->RecordLoad(LoadKind::Sprite, path, source->found);
    // A source that did not parse, or frames that would not set up, leaves the sprite empty, so
    // Draw does nothing.
    if (!ok)
    {
        _data.reset();
        return 0;
    }
    _data = std::move(data);
    return 1;
}

void HeadlessSprite::Draw()
{
    if (!_data || !_shown)
        return;
    const GRect dest = ScreenRect();
    GRect source = _data->frames.FrameRect(_clock.frame);
    _world->RecordDraw(DrawKind::Sprite, _data->path, dest, source, 0xFFFFFFFFu, _clock.frame);
    const Image* image = _world->options.pixels && _data->picture ? _data->picture->Decoded() : nullptr;
    // A negative scale on either axis flips the painted frame on that axis.
    if (image)
        DrawPixels(PixelTarget::Of(_world->Screen()), dest, PixelSource::Of(*image), source, 0xFFFFFFFFu, _scaleX < 0,
            _scaleY < 0);
}

IGSystem::ISprite* HeadlessSprite::Clone()
{
    auto* copy = new HeadlessSprite(_world);
    copy->_data = _data;
    copy->CopyPose(*this);
    return copy;
}

} // namespace GHost
