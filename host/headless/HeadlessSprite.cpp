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

int Scaled(int value, float scale)
{
    return static_cast<int>(std::lround(static_cast<double>(value) * scale));
}

} // namespace

int HeadlessSprite::Load(const char16_t* path)
{
    _frame = 0;
    _ticks = 0;
    if (!path || !*path)
    {
        _data.reset();
        return 0;
    }

    std::string text;
    auto data = std::make_shared<SpriteData>();
    data->path = path;
    bool found = _world->ReadResource(path, text);
    bool ok = found && ParseSpriteDesc(text, data->desc);
    if (ok && !data->desc.image.empty())
        data->image = _world->LoadPicture(FolderOfData(path) + data->desc.image);
    if (ok)
    {
        const SpriteDesc& desc = data->desc;
        data->columns = desc.columns > 0 ? desc.columns : desc.frames;
        int rows = (desc.frames + data->columns - 1) / data->columns;
        data->frameWidth = desc.frameWidth;
        data->frameHeight = desc.frameHeight;
        if (data->frameWidth == 0 && data->image)
        {
            data->frameWidth = data->image->width / data->columns;
            data->frameHeight = data->image->height / rows;
        }
        // Without a picture the description must give the frame size.
        ok = data->frameWidth > 0 && data->frameHeight > 0;
    }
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
    if (!_data)
        return;
    _frame = std::clamp(frame, 0, _data->desc.frames - 1);
    _ticks = static_cast<long long>(_frame) * _data->desc.rate;
}

void HeadlessSprite::Advance(int frames)
{
    if (!_data || _hold || frames <= 0)
        return;
    const SpriteDesc& desc = _data->desc;
    long long total = static_cast<long long>(desc.frames) * desc.rate;
    _ticks += frames;
    if (desc.loop)
        _ticks %= total;
    else
        _ticks = std::min(_ticks, total - 1);
    _frame = static_cast<int>(_ticks / desc.rate);
}

GRect HeadlessSprite::FrameRect() const
{
    int column = _frame % _data->columns;
    int row = _frame / _data->columns;
    return GRect { column * _data->frameWidth, row * _data->frameHeight, (column + 1) * _data->frameWidth,
        (row + 1) * _data->frameHeight };
}

void HeadlessSprite::GetBounds(GPoint* topLeft, GPoint* bottomRight)
{
    GPoint a {};
    GPoint b {};
    if (_data)
    {
        int left = Scaled(-_data->desc.originX, _scaleX);
        int right = Scaled(_data->frameWidth - _data->desc.originX, _scaleX);
        int top = Scaled(-_data->desc.originY, _scaleY);
        int bottom = Scaled(_data->frameHeight - _data->desc.originY, _scaleY);
        a = GPoint { std::min(left, right), std::min(top, bottom) };
        b = GPoint { std::max(left, right), std::max(top, bottom) };
    }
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
    GRect source = FrameRect();
    _world->RecordDraw(DrawKind::Sprite, _data->path, dest, source, 0xFFFFFFFFu, _frame);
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
    copy->_frame = _frame;
    copy->_ticks = _ticks;
    copy->_x = _x;
    copy->_y = _y;
    copy->_scaleX = _scaleX;
    copy->_scaleY = _scaleY;
    return copy;
}

} // namespace GHost
