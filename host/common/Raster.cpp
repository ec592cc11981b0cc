#include "host/common/Raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace GHost
{

namespace
{

GRect ClipOf(const PixelTarget& target)
{
    GRect clip { 0, 0, target.width, target.height };
    if (target.clip.right > target.clip.left && target.clip.bottom > target.clip.top)
    {
        clip.left = std::max(clip.left, target.clip.left);
        clip.top = std::max(clip.top, target.clip.top);
        clip.right = std::min(clip.right, target.clip.right);
        clip.bottom = std::min(clip.bottom, target.clip.bottom);
    }
    return clip;
}

std::uint32_t Channel(std::uint32_t pixel, int shift)
{
    return (pixel >> shift) & 0xFF;
}

// How a picture's pixels are painted: the colour's alpha scales the
// pixel's alpha and the colour's channels tint the pixel's.
struct Paint
{
    std::uint32_t colourAlpha = 255;
    std::uint32_t tintR = 255;
    std::uint32_t tintG = 255;
    std::uint32_t tintB = 255;
    bool tinted = false;
    bool sourceAlpha = false;

    // The picture is drawn as it is: only its own alpha counts.
    bool IsPlain() const { return colourAlpha == 255 && !tinted; }
};

Paint PaintOf(std::uint32_t argb, bool sourceAlpha)
{
    Paint paint;
    paint.colourAlpha = argb >> 24;
    paint.tintR = Channel(argb, 16);
    paint.tintG = Channel(argb, 8);
    paint.tintB = Channel(argb, 0);
    paint.tinted = (argb & 0xFFFFFF) != 0xFFFFFF;
    paint.sourceAlpha = sourceAlpha;
    return paint;
}

// One source pixel painted over one target pixel with the colour.
inline std::uint32_t PaintPixel(std::uint32_t target, std::uint32_t pixel, const Paint& paint)
{
    std::uint32_t alpha = paint.sourceAlpha ? pixel >> 24 : 255;
    if (paint.colourAlpha != 255)
        alpha = Div255(alpha * paint.colourAlpha);
    if (alpha == 0)
        return target;
    if (paint.tinted)
    {
        pixel = Div255(Channel(pixel, 16) * paint.tintR) << 16 | Div255(Channel(pixel, 8) * paint.tintG) << 8
            | Div255(Channel(pixel, 0) * paint.tintB);
    }
    return BlendPixel(target, pixel, alpha);
}

// A row of a picture without alpha, drawn as it is: copied, made opaque.
void CopyOpaqueRow(std::uint32_t* to, const std::uint32_t* from, int count)
{
    for (int x = 0; x < count; ++x)
        to[x] = from[x] | 0xFF000000u;
}

// A row of a picture with alpha, drawn as it is: transparent pixels are
// passed over, runs of opaque pixels copied, the rest blended.
void BlendAlphaRow(std::uint32_t* to, const std::uint32_t* from, int count)
{
    int x = 0;
    while (x < count)
    {
        std::uint32_t alpha = from[x] >> 24;
        if (alpha == 0)
            ++x;
        else if (alpha == 255)
        {
            int end = x + 1;
            while (end < count && (from[end] >> 24) == 255)
                ++end;
            std::copy(from + x, from + end, to + x);
            x = end;
        }
        else
        {
            to[x] = BlendPixel(to[x], from[x], alpha);
            ++x;
        }
    }
}

void PaintRow(std::uint32_t* to, const std::uint32_t* from, int count, const Paint& paint)
{
    for (int x = 0; x < count; ++x)
        to[x] = PaintPixel(to[x], from[x], paint);
}

// A picture drawn at its own size: target pixel (x, y) shows source pixel
// (x + shiftX, y + shiftY). The area is cut once to the pixels that lie
// inside the picture, then each row is copied or blended in one go.
void DrawUnscaled(const PixelTarget& target, GRect area, const GRect& dest, const PixelSource& source, const GRect& src,
    const Paint& paint)
{
    const long long shiftX = static_cast<long long>(src.left) - dest.left;
    const long long shiftY = static_cast<long long>(src.top) - dest.top;
    area.left = static_cast<int>(std::max<long long>(area.left, -shiftX));
    area.right = static_cast<int>(std::min<long long>(area.right, source.width - shiftX));
    area.top = static_cast<int>(std::max<long long>(area.top, -shiftY));
    area.bottom = static_cast<int>(std::min<long long>(area.bottom, source.height - shiftY));
    if (area.left >= area.right || area.top >= area.bottom)
        return;
    const int count = area.right - area.left;
    for (int y = area.top; y < area.bottom; ++y)
    {
        std::uint32_t* to = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + area.left;
        const std::uint32_t* from = source.pixels + static_cast<std::ptrdiff_t>(y + shiftY) * source.pitch
            + static_cast<std::ptrdiff_t>(area.left + shiftX);
        if (!paint.IsPlain())
            PaintRow(to, from, count, paint);
        else if (paint.sourceAlpha)
            BlendAlphaRow(to, from, count);
        else
            CopyOpaqueRow(to, from, count);
    }
}

// The source position of a target position along one side, nearest pixel,
// or -1 outside the picture.
long long SourceOf(int offset, int destLength, int srcLength, int srcStart, bool mirror, int pictureLength)
{
    long long at = static_cast<long long>(offset) * srcLength / destLength;
    if (mirror)
        at = srcLength - 1 - at;
    at += srcStart;
    return at < 0 || at >= pictureLength ? -1 : at;
}

// A picture scaled to the destination or mirrored: the source column of
// every target column is worked out once for all rows.
void DrawScaled(const PixelTarget& target, const GRect& area, const GRect& dest, const PixelSource& source,
    const GRect& src, const Paint& paint, bool mirrorX, bool mirrorY)
{
    const int destWidth = dest.right - dest.left;
    const int destHeight = dest.bottom - dest.top;
    std::vector<long long> columns(static_cast<std::size_t>(area.right - area.left));
    for (int x = area.left; x < area.right; ++x)
    {
        columns[static_cast<std::size_t>(x - area.left)]
            = SourceOf(x - dest.left, destWidth, src.right - src.left, src.left, mirrorX, source.width);
    }
    for (int y = area.top; y < area.bottom; ++y)
    {
        long long sy = SourceOf(y - dest.top, destHeight, src.bottom - src.top, src.top, mirrorY, source.height);
        if (sy < 0)
            continue;
        const std::uint32_t* from = source.pixels + sy * source.pitch;
        std::uint32_t* to = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + area.left;
        for (std::size_t i = 0; i < columns.size(); ++i)
        {
            if (columns[i] >= 0)
                to[i] = PaintPixel(to[i], from[columns[i]], paint);
        }
    }
}

} // namespace

PixelTarget PixelTarget::Of(Image& image)
{
    PixelTarget target;
    target.pixels = image.pixels.data();
    target.width = image.width;
    target.height = image.height;
    target.pitch = image.width;
    return target;
}

PixelSource PixelSource::Of(const Image& image)
{
    PixelSource source;
    source.pixels = image.pixels.data();
    source.width = image.width;
    source.height = image.height;
    source.pitch = image.width;
    source.alpha = image.alpha;
    return source;
}

void FillRect(const PixelTarget& target, const GRect& rect, std::uint32_t argb)
{
    GRect clip = ClipOf(target);
    int left = std::max(rect.left, clip.left);
    int top = std::max(rect.top, clip.top);
    int right = std::min(rect.right, clip.right);
    int bottom = std::min(rect.bottom, clip.bottom);
    std::uint32_t alpha = argb >> 24;
    if (left >= right || top >= bottom || alpha == 0)
        return;
    for (int y = top; y < bottom; ++y)
    {
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        if (alpha == 255)
            std::fill(row + left, row + right, argb);
        else
        {
            for (int x = left; x < right; ++x)
                row[x] = BlendPixel(row[x], argb, alpha);
        }
    }
}

void DrawPixels(const PixelTarget& target, const GRect& dest, const PixelSource& source, const GRect& sourceRect,
    std::uint32_t argb, bool mirrorX, bool mirrorY)
{
    const GRect& src = sourceRect;
    int destWidth = dest.right - dest.left;
    int destHeight = dest.bottom - dest.top;
    int srcWidth = src.right - src.left;
    int srcHeight = src.bottom - src.top;
    if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0 || !source.pixels)
        return;
    if ((argb >> 24) == 0)
        return;

    GRect clip = ClipOf(target);
    GRect area { std::max(dest.left, clip.left), std::max(dest.top, clip.top), std::min(dest.right, clip.right),
        std::min(dest.bottom, clip.bottom) };
    if (area.left >= area.right || area.top >= area.bottom)
        return;

    Paint paint = PaintOf(argb, source.alpha);
    if (destWidth != srcWidth || destHeight != srcHeight || mirrorX || mirrorY)
        DrawScaled(target, area, dest, source, src, paint, mirrorX, mirrorY);
    else
        DrawUnscaled(target, area, dest, source, src, paint);
}

std::uint32_t LerpColour(std::uint32_t from, std::uint32_t to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        float a = static_cast<float>(Channel(from, shift));
        float b = static_cast<float>(Channel(to, shift));
        auto value = static_cast<std::uint32_t>(std::lround(a + (b - a) * t));
        out |= std::min<std::uint32_t>(value, 255) << shift;
    }
    return out;
}

} // namespace GHost
