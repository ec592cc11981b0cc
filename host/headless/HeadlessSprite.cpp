#include "host/headless/HeadlessSprite.h"

#include "host/common/Raster.h"
#include "platform/Utf16.h"

#include <algorithm>
#include <cmath>

namespace GHost
{

namespace
{

// The folder part of a data path, with its separator ("tav/spr/").
std::u16string FolderOfData(std::u16string_view path)
{
    std::size_t slash = path.find_last_of(u"/\\");
    return slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, slash + 1));
}

} // namespace

int HeadlessSprite::Load(const char16_t* path)
{
    _clock = SpriteClock {};
    if (!path || !*path)
    {
        _data.reset();
        return 0;
    }

    std::string text;
    SpriteDesc desc;
    auto data = std::make_shared<SpriteData>();
    data->path = path;
    bool found = _world->ReadResource(path, text);
    bool ok = found && ParseSpriteDesc(text, desc);
    if (ok && !desc.image.empty())
        data->image = _world->LoadPicture(FolderOfData(path) + desc.image);
    // Without a picture the description must give the frame size.
    if (ok)
        ok = data->frames.Setup(desc, data->image ? data->image->width : 0, data->image ? data->image->height : 0);
    _world->RecordLoad(LoadKind::Sprite, path, found);
    if (!ok)
    {
        _data.reset();
        return 0;
    }
    _data = std::move(data);
    return 1;
}

void HeadlessSprite::SetFrame(int frame)
{
    if (_data)
        _clock.Set(_data->frames, frame);
}

void HeadlessSprite::Advance(int frames)
{
    if (_data && !_hold)
        _clock.Advance(_data->frames, frames);
}

void HeadlessSprite::GetBounds(GPoint* topLeft, GPoint* bottomRight)
{
    GPoint a {};
    GPoint b {};
    if (_data)
        _data->frames.Bounds(_scaleX, _scaleY, a, b);
    if (topLeft)
        *topLeft = a;
    if (bottomRight)
        *bottomRight = b;
}

void HeadlessSprite::Draw()
{
    if (!_data || !_shown)
        return;
    GPoint a;
    GPoint b;
    GetBounds(&a, &b);
    GRect dest { _x + a.x, _y + a.y, _x + b.x, _y + b.y };
    GRect source = _data->frames.FrameRect(_clock.frame);
    _world->RecordDraw(DrawKind::Sprite, _data->path, dest, source, 0xFFFFFFFFu, _clock.frame);
    if (_world->options.pixels && _data->image)
    {
        DrawPixels(PixelTarget::Of(_world->Screen()), dest, PixelSource::Of(*_data->image), source, 0xFFFFFFFFu,
            _scaleX < 0, _scaleY < 0);
    }
}

IGSystem::ISprite* HeadlessSprite::Clone()
{
    auto* copy = new HeadlessSprite(_world);
    copy->_data = _data;
    copy->_shown = _shown;
    copy->_hold = _hold;
    copy->_clock = _clock;
    copy->_x = _x;
    copy->_y = _y;
    copy->_scaleX = _scaleX;
    copy->_scaleY = _scaleY;
    return copy;
}

} // namespace GHost
