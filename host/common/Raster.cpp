#include "host/common/Raster.h"

#include <algorithm>
#include <cmath>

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

std::uint32_t BlendPixel(std::uint32_t target, std::uint32_t source, std::uint32_t alpha)
{
    if (alpha >= 255)
        return source | 0xFF000000u;
    if (alpha == 0)
        return target;
    std::uint32_t inverse = 255 - alpha;
    std::uint32_t r = Div255(Channel(source, 16) * alpha + Channel(target, 16) * inverse);
    std::uint32_t g = Div255(Channel(source, 8) * alpha + Channel(target, 8) * inverse);
    std::uint32_t b = Div255(Channel(source, 0) * alpha + Channel(target, 0) * inverse);
    std::uint32_t a = alpha + Div255(Channel(target, 24) * inverse);
    return a << 24 | r << 16 | g << 8 | b;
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
    // The source rectangle is cut to the picture first.
    GRect src = sourceRect;
    int destWidth = dest.right - dest.left;
    int destHeight = dest.bottom - dest.top;
    int srcWidth = src.right - src.left;
    int srcHeight = src.bottom - src.top;
    if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0 || !source.pixels)
        return;
    std::uint32_t colourAlpha = argb >> 24;
    if (colourAlpha == 0)
        return;

    GRect clip = ClipOf(target);
    int left = std::max(dest.left, clip.left);
    int top = std::max(dest.top, clip.top);
    int right = std::min(dest.right, clip.right);
    int bottom = std::min(dest.bottom, clip.bottom);
    if (left >= right || top >= bottom)
        return;

    std::uint32_t tintR = Channel(argb, 16);
    std::uint32_t tintG = Channel(argb, 8);
    std::uint32_t tintB = Channel(argb, 0);
    bool tinted = (argb & 0xFFFFFF) != 0xFFFFFF;
    bool scaled = destWidth != srcWidth || destHeight != srcHeight || mirrorX || mirrorY;

    // Fast path: an opaque picture copied pixel for pixel.
    if (!scaled && !tinted && colourAlpha == 255 && !source.alpha)
    {
        for (int y = top; y < bottom; ++y)
        {
            int sy = y - dest.top + src.top;
            if (sy < 0 || sy >= source.height)
                continue;
            int from = std::max(left, dest.left - src.left);
            int to = std::min(right, dest.left - src.left + source.width);
            const std::uint32_t* srcRow = source.pixels + static_cast<std::ptrdiff_t>(sy) * source.pitch;
            std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
            int shift = src.left - dest.left;
            for (int x = from; x < to; ++x)
                row[x] = srcRow[x + shift] | 0xFF000000u;
        }
        return;
    }

    for (int y = top; y < bottom; ++y)
    {
        long long dy = y - dest.top;
        long long sy = scaled ? dy * srcHeight / destHeight : dy;
        if (mirrorY)
            sy = srcHeight - 1 - sy;
        sy += src.top;
        if (sy < 0 || sy >= source.height)
            continue;
        const std::uint32_t* srcRow = source.pixels + sy * source.pitch;
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        for (int x = left; x < right; ++x)
        {
            long long dx = x - dest.left;
            long long sx = scaled ? dx * srcWidth / destWidth : dx;
            if (mirrorX)
                sx = srcWidth - 1 - sx;
            sx += src.left;
            if (sx < 0 || sx >= source.width)
                continue;
            std::uint32_t pixel = srcRow[sx];
            std::uint32_t alpha = source.alpha ? Channel(pixel, 24) : 255;
            if (colourAlpha != 255)
                alpha = Div255(alpha * colourAlpha);
            if (alpha == 0)
                continue;
            if (tinted)
            {
                pixel = Div255(Channel(pixel, 16) * tintR) << 16 | Div255(Channel(pixel, 8) * tintG) << 8
                    | Div255(Channel(pixel, 0) * tintB);
            }
            row[x] = BlendPixel(row[x], pixel & 0xFFFFFF, alpha);
        }
    }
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
