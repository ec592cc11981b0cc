/*
 * Lays a sprite's frames out in a grid, gives their source rectangles and scaled bounds, and moves
 * a SpriteClock over them by screen-frame ticks.
 */
#include "host/common/SpriteFrames.h"

#include <algorithm>
#include <cmath>

namespace GHost
{

namespace
{

int Scaled(int value, float scale)
{
    return static_cast<int>(std::lround(static_cast<double>(value) * scale));
}

} // namespace

bool SpriteFrames::Setup(const SpriteDesc& description, int imageWidth, int imageHeight)
{
    desc = description;
    // Without a column count the frames form one row. Rows round up: 10 frames in 4 columns take 3
    // rows, and a 128 x 96 picture then gives 32 x 32 frames.
    columns = desc.columns > 0 ? desc.columns : desc.frames;
    int rows = (desc.frames + columns - 1) / columns;
    frameWidth = desc.frameWidth;
    frameHeight = desc.frameHeight;
    if (frameWidth == 0 && imageWidth > 0 && imageHeight > 0)
    {
        frameWidth = imageWidth / columns;
        frameHeight = imageHeight / rows;
    }
    return frameWidth > 0 && frameHeight > 0;
}

GRect SpriteFrames::FrameRect(int frame) const
{
    int column = frame % columns;
    int row = frame / columns;
    return GRect { column * frameWidth, row * frameHeight, (column + 1) * frameWidth, (row + 1) * frameHeight };
}

void SpriteFrames::Bounds(float scaleX, float scaleY, GPoint& topLeft, GPoint& bottomRight) const
{
    // The edges are scaled before min and max are taken: originX 8, width 32 and scaleX -1 give 8
    // and -24, so x spans -24 to 8.
    int left = Scaled(-desc.originX, scaleX);
    int right = Scaled(frameWidth - desc.originX, scaleX);
    int top = Scaled(-desc.originY, scaleY);
    int bottom = Scaled(frameHeight - desc.originY, scaleY);
    topLeft = GPoint { std::min(left, right), std::min(top, bottom) };
    bottomRight = GPoint { std::max(left, right), std::max(top, bottom) };
}

void SpriteClock::Set(const SpriteFrames& frames, int index)
{
    frame = std::clamp(index, 0, frames.FinalFrame());
    ticks = static_cast<long long>(frame) * frames.desc.rate;
}

void SpriteClock::Advance(const SpriteFrames& frames, int count)
{
    if (count <= 0)
        return;
    // With 4 frames at rate 3 there are 12 ticks: 10 plus 5 ticks wraps to 3 (frame 1) with loop,
    // or stops at 11 (frame 3) without it.
    long long total = static_cast<long long>(frames.desc.frames) * frames.desc.rate;
    ticks += count;
    if (frames.desc.loop)
        ticks %= total;
    else
        ticks = std::min(ticks, total - 1);
    frame = static_cast<int>(ticks / frames.desc.rate);
}

} // namespace GHost
