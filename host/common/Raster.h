// Software drawing on ARGB pictures: fills and picture draws with a colour
// that scales the alpha and tints the colour, clipped to the target.
//
// Blending, per channel with integer rounding:
//   a   = source alpha (255 for a picture without alpha) * colour alpha / 255
//   s   = source channel * colour channel / 255
//   out = (s * a + target * (255 - a)) / 255
//   out alpha = a + target alpha * (255 - a) / 255
// where every division rounds to nearest ((x + 127) / 255).
#pragma once

#include "host/common/Image.h"
#include "interfaces/GSystem.h"

#include <cstdint>

namespace GHost
{

struct PixelTarget
{
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0; // pixels per row
    GRect clip { 0, 0, 0, 0 }; // drawing stays inside; empty means the whole target

    static PixelTarget Of(Image& image);
};

struct PixelSource
{
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0; // pixels per row
    bool alpha = false;

    static PixelSource Of(const Image& image);
};

inline std::uint32_t Div255(std::uint32_t x)
{
    return (x + 127) / 255;
}

// One pixel blended over another with the given coverage (0 to 255); the
// source's alpha byte is ignored. All four channels are blended at once in
// 16-bit lanes of one 64-bit word: the out alpha is the source channel 255
// blended over the target's alpha, which is a + target alpha * (255 - a) /
// 255 exactly. A lane's (x + 127) / 255 is (y + (y >> 8)) >> 8 with
// y = x + 128, exact for every x up to 255 * 255.
inline std::uint32_t BlendPixel(std::uint32_t target, std::uint32_t source, std::uint32_t alpha)
{
    if (alpha >= 255)
        return source | 0xFF000000u;
    if (alpha == 0)
        return target;
    constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;
    auto spread = [](std::uint32_t pixel)
    { return (pixel & 0x00FF00FFull) | (static_cast<std::uint64_t>(pixel & 0xFF00FF00u) << 24); };
    std::uint64_t sum = spread(source | 0xFF000000u) * alpha + spread(target) * (255 - alpha);
    sum += 0x0080008000800080ull;
    sum = ((sum + ((sum >> 8) & kLanes)) >> 8) & kLanes;
    return static_cast<std::uint32_t>((sum & 0x00FF00FFull) | ((sum >> 24) & 0xFF00FF00u));
}

// Blends the colour over the rectangle.
void FillRect(const PixelTarget& target, const GRect& rect, std::uint32_t argb);

// Draws the source rectangle into the destination rectangle, scaled to it
// pixel by pixel (nearest pixel). mirrorX / mirrorY flip the picture.
void DrawPixels(const PixelTarget& target, const GRect& dest, const PixelSource& source, const GRect& sourceRect,
    std::uint32_t argb, bool mirrorX = false, bool mirrorY = false);

// Interpolates two colours channel by channel (t from 0 to 1).
std::uint32_t LerpColour(std::uint32_t from, std::uint32_t to, float t);

} // namespace GHost
