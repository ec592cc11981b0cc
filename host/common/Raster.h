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

// One pixel blended over another with the given coverage (0 to 255).
std::uint32_t BlendPixel(std::uint32_t target, std::uint32_t source, std::uint32_t alpha);

// Blends the colour over the rectangle.
void FillRect(const PixelTarget& target, const GRect& rect, std::uint32_t argb);

// Draws the source rectangle into the destination rectangle, scaled to it
// pixel by pixel (nearest pixel). mirrorX / mirrorY flip the picture.
void DrawPixels(const PixelTarget& target, const GRect& dest, const PixelSource& source, const GRect& sourceRect,
    std::uint32_t argb, bool mirrorX = false, bool mirrorY = false);

// Interpolates two colours channel by channel (t from 0 to 1).
std::uint32_t LerpColour(std::uint32_t from, std::uint32_t to, float t);

} // namespace GHost
