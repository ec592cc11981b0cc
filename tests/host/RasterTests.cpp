// The picture drawing's fast paths against a plain per-pixel blend, the
// way pictures were drawn before the rows were copied and blended in one go.
#include "host/common/Raster.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using GHost::Div255;
using GHost::Image;
using GHost::PixelSource;
using GHost::PixelTarget;

// Extracts one 8-bit channel, with shift 24, 16, 8 or 0 selecting alpha, red, green or blue of an
// ARGB pixel.
std::uint32_t Channel(std::uint32_t pixel, int shift)
{
    return (pixel >> shift) & 0xFF;
}

// The blend the fast path must match bit for bit: full coverage copies the source with its alpha
// byte forced to 0xFF, zero coverage leaves the target untouched, and anything between mixes each
// colour channel by coverage. For example, alpha 128 with source red 200 and target red 100 gives
// Div255(200*128 + 100*127) = Div255(38300), about 150.
std::uint32_t ReferenceBlend(std::uint32_t target, std::uint32_t source, std::uint32_t alpha)
{
    if (alpha >= 255)
        return source | 0xFF000000u;
    if (alpha == 0)
        return target;
    std::uint32_t inverse = 255 - alpha;
    std::uint32_t r = Div255(Channel(source, 16) * alpha + Channel(target, 16) * inverse);
    std::uint32_t g = Div255(Channel(source, 8) * alpha + Channel(target, 8) * inverse);
    std::uint32_t b = Div255(Channel(source, 0) * alpha + Channel(target, 0) * inverse);
    // The result's alpha is the coverage plus what shows of the target's own alpha, so a
    // transparent target (alpha 0) ends with exactly the coverage.
    std::uint32_t a = alpha + Div255(Channel(target, 24) * inverse);
    // The source's own alpha byte is never read here; callers pass the coverage separately.
    return a << 24 | r << 16 | g << 8 | b;
}

// Every target pixel looks up its source pixel on its own: nearest pixel,
// mirrored, skipped outside the target's clip and outside the picture.
void ReferenceDraw(const PixelTarget& target, const GRect& dest, const PixelSource& source, const GRect& src,
    std::uint32_t argb, bool mirrorX, bool mirrorY)
{
    // Rectangles are left, top, right, bottom with right and bottom exclusive, so these are plain
    // sizes.
    const int destWidth = dest.right - dest.left;
    const int destHeight = dest.bottom - dest.top;
    const int srcWidth = src.right - src.left;
    const int srcHeight = src.bottom - src.top;
    // An empty or inverted rectangle on either side draws nothing, and it also keeps the divisions
    // below from dividing by zero.
    if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return;
    // An empty target clip means the whole target; a non-empty one is cut to the target's bounds
    // so no index falls outside the buffer.
    GRect clip { 0, 0, target.width, target.height };
    if (target.clip.right > target.clip.left && target.clip.bottom > target.clip.top)
        clip = GRect { std::max(0, target.clip.left), std::max(0, target.clip.top),
            std::min(target.width, target.clip.right), std::min(target.height, target.clip.bottom) };
    // The colour's alpha scales every picture pixel's coverage, and its red, green and blue tint
    // the picture's channels.
    const std::uint32_t colourAlpha = argb >> 24;
    for (int y = std::max(dest.top, clip.top); y < std::min(dest.bottom, clip.bottom); ++y)
    {
        for (int x = std::max(dest.left, clip.left); x < std::min(dest.right, clip.right); ++x)
        {
            // Nearest-pixel mapping is done in 64 bits so the product cannot overflow. For
            // example, dest -10..38 (48 wide) over a 24-wide source maps x = 0 to (10 * 24) / 48 =
            // 5.
            long long sx = static_cast<long long>(x - dest.left) * srcWidth / destWidth;
            long long sy = static_cast<long long>(y - dest.top) * srcHeight / destHeight;
            // Mirroring flips the index within the source rectangle before the rectangle's offset
            // is added, so a mirrored part of the picture still reads only from that part.
            sx = (mirrorX ? srcWidth - 1 - sx : sx) + src.left;
            sy = (mirrorY ? srcHeight - 1 - sy : sy) + src.top;
            // Source rectangles may reach past the picture; those target pixels are left as they
            // were rather than clamped.
            if (sx < 0 || sx >= source.width || sy < 0 || sy >= source.height)
                continue;
            // Pitch is the row stride in pixels, which can exceed width, so rows are stepped by
            // pitch.
            std::uint32_t pixel = source.pixels[sy * source.pitch + sx];
            // A picture without alpha counts as fully opaque, whatever its top byte holds.
            std::uint32_t alpha = source.alpha ? Channel(pixel, 24) : 255;
            alpha = Div255(alpha * colourAlpha);
            // Fully transparent pixels are skipped, so the target's alpha is not rewritten for
            // them.
            if (alpha == 0)
                continue;
            // The tinted pixel is rebuilt without an alpha byte; ReferenceBlend gets the coverage
            // separately.
            pixel = Div255(Channel(pixel, 16) * Channel(argb, 16)) << 16
                | Div255(Channel(pixel, 8) * Channel(argb, 8)) << 8 | Div255(Channel(pixel, 0) * Channel(argb, 0));
            // The index is widened to size_t before the multiply, so large targets do not overflow
            // int.
            std::uint32_t& out = target.pixels[static_cast<std::size_t>(y) * target.pitch + x];
            out = ReferenceBlend(out, pixel, alpha);
        }
    }
}

// A picture whose alpha bytes come in runs of transparent, opaque and
// partly transparent pixels, with colours all over the range.
Image Pattern(int width, int height, std::uint32_t seed, bool alpha)
{
    // MakeImage's last argument decides whether the picture carries alpha; the same bytes are
    // written either way.
    Image image;
    GHost::MakeImage(image, width, height, alpha);
    std::uint32_t state = seed;
    // Both ends of the range, plus values next to them and two in the middle, so the blend's 0,
    // 255 and partial branches are all hit.
    constexpr std::uint32_t kAlphas[] = { 0x00, 0xFF, 0x01, 0x80, 0xFE, 0x37 };
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
    {
        // A linear congruential step, so the colours differ from pixel to pixel but repeat for the
        // same seed.
        state = state * 1664525u + 1013904223u;
        const std::size_t run = i / 6; // runs long enough to cover whole groups of four
        // Multiplying the run index and taking high bits picks one of the six alphas in an order
        // that is not a plain cycle.
        std::uint32_t a = kAlphas[(run * 2654435761u >> 16) % 6];
        image.pixels[i] = a << 24 | (state >> 8 & 0xFFFFFF);
    }
    return image;
}

// Tries all 256 cubed combinations, about 16.7 million, so no single coverage or channel value can
// differ unnoticed.
TEST(Raster, BlendPixelMatchesTheChannelByChannelBlendForEveryValue)
{
    // Every coverage against every pair of channel values, in all four
    // channels at once (each channel gets a different pair).
    int mismatches = 0;
    // Holds the alpha, s and t of the first mismatch; the post-increment in the condition fills it
    // only when the count was still zero.
    std::uint32_t first[3] = {};
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha)
    {
        for (std::uint32_t s = 0; s < 256; ++s)
        {
            for (std::uint32_t t = 0; t < 256; ++t)
            {
                // Red, green and blue get s, 255 - s and s XOR 0x5A, so one pass tests three
                // different source values.
                const std::uint32_t source = s << 16 | (255 - s) << 8 | (s ^ 0x5A);
                // The target puts t in its alpha byte too, which covers the alpha term of the
                // blend.
                const std::uint32_t target = t << 24 | (255 - t) << 16 | (t ^ 0xA5) << 8 | t;
                if (GHost::BlendPixel(target, source, alpha) != ReferenceBlend(target, source, alpha) && !mismatches++)
                {
                    first[0] = alpha;
                    first[1] = s;
                    first[2] = t;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << "first at alpha " << first[0] << ", source " << first[1] << ", target " << first[2];
}

// One drawing to compare; an empty clip ({}) means the whole target.
struct DrawCase
{
    const char* name;
    GRect dest;
    GRect source;
    std::uint32_t argb;
    bool mirrorX;
    bool mirrorY;
    GRect clip;
};

// Each case runs with an alpha picture and an opaque one, against a patterned target so pixels
// left untouched can be told apart from pixels written.
TEST(Raster, DrawPixelsMatchesThePlainPerPixelBlend)
{
    // The target is 40 x 30, the picture 24 x 20.
    // clang-format off
    // name                        dest                  source             colour        mirrorX mirrorY clip
    const DrawCase cases[] = {
        { "inside",                { 5, 4, 29, 24 },     { 0, 0, 24, 20 },  0xFFFFFFFFu, false, false, {} },
        { "part of the picture",   { 3, 2, 13, 9 },      { 6, 5, 16, 12 },  0xFFFFFFFFu, false, false, {} },
        { "cut at the left",       { -7, 4, 17, 24 },    { 0, 0, 24, 20 },  0xFFFFFFFFu, false, false, {} },
        { "cut at the top",        { 5, -9, 29, 11 },    { 0, 0, 24, 20 },  0xFFFFFFFFu, false, false, {} },
        { "cut at the right",      { 30, 4, 54, 24 },    { 0, 0, 24, 20 },  0xFFFFFFFFu, false, false, {} },
        { "cut at the bottom",     { 5, 22, 29, 42 },    { 0, 0, 24, 20 },  0xFFFFFFFFu, false, false, {} },
        { "all edges",             { -3, -4, 45, 36 },   { -12, -8, 36, 32 }, 0xFFFFFFFFu, false, false, {} },
        { "far off the target",    { -100, -90, -76, -70 }, { 0, 0, 24, 20 }, 0xFFFFFFFFu, false, false, {} },
        { "source past its edges", { 2, 3, 32, 28 },     { -4, -3, 26, 22 }, 0xFFFFFFFFu, false, false, {} },
        { "source wholly outside", { 2, 3, 12, 8 },      { 30, 0, 40, 5 },  0xFFFFFFFFu, false, false, {} },
        { "target clip",           { 0, 0, 24, 20 },     { 0, 0, 24, 20 },  0xFFFFFFFFu, false, false, { 3, 2, 17, 11 } },
        { "layer alpha half",      { -5, 6, 19, 26 },    { 0, 0, 24, 20 },  0x80FFFFFFu, false, false, {} },
        { "layer alpha low",       { 9, -2, 33, 18 },    { 0, 0, 24, 20 },  0x03FFFFFFu, false, false, {} },
        { "layer alpha none",      { 5, 4, 29, 24 },     { 0, 0, 24, 20 },  0x00FFFFFFu, false, false, {} },
        { "tinted",                { 5, 4, 29, 24 },     { 0, 0, 24, 20 },  0xFF8040C0u, false, false, {} },
        { "tinted and faded",      { 20, 15, 44, 35 },   { 0, 0, 24, 20 },  0x9A10F0E0u, false, false, {} },
        { "mirrored across",       { -6, 4, 18, 24 },    { 0, 0, 24, 20 },  0xFFFFFFFFu, true,  false, {} },
        { "mirrored upside down",  { 5, 14, 29, 34 },    { 0, 0, 24, 20 },  0xFFFFFFFFu, false, true,  {} },
        { "mirrored both, faded",  { 5, 4, 29, 24 },     { 2, 1, 26, 21 },  0x70FFFFFFu, true,  true,  {} },
        { "scaled up",             { -10, -5, 38, 35 },  { 0, 0, 24, 20 },  0xFFFFFFFFu, false, false, {} },
        { "scaled down, tinted",   { 3, 3, 14, 9 },      { 0, 0, 24, 20 },  0xC0FFA0FFu, false, false, {} },
        { "scaled and mirrored",   { 0, 0, 40, 30 },     { 4, 4, 20, 14 },  0xFFFFFFFFu, true,  true,  { 1, 1, 39, 29 } },
        { "one pixel",             { 39, 29, 40, 30 },   { 23, 19, 24, 20 }, 0xFFFFFFFFu, false, false, {} },
    };
    // clang-format on
    for (bool pictureAlpha : { true, false })
    {
        const Image picture = Pattern(24, 20, 7, pictureAlpha);
        for (const DrawCase& row : cases)
        {
            SCOPED_TRACE(std::string(row.name) + (pictureAlpha ? " (alpha)" : " (opaque)"));
            // The target is filled with a pattern too, and the copy below starts identical, so any
            // pixel written by only one side shows up.
            Image fast = Pattern(40, 30, 11, true);
            Image reference = fast;
            PixelTarget fastTarget = PixelTarget::Of(fast);
            PixelTarget referenceTarget = PixelTarget::Of(reference);
            // Both targets get the same clip, since DrawPixels and ReferenceDraw each apply the
            // target's clip themselves.
            fastTarget.clip = referenceTarget.clip = row.clip;
            GHost::DrawPixels(
                fastTarget, row.dest, PixelSource::Of(picture), row.source, row.argb, row.mirrorX, row.mirrorY);
            ReferenceDraw(
                referenceTarget, row.dest, PixelSource::Of(picture), row.source, row.argb, row.mirrorX, row.mirrorY);
            for (int y = 0; y < fast.height; ++y)
            {
                for (int x = 0; x < fast.width; ++x)
                    ASSERT_EQ(fast.At(x, y), reference.At(x, y)) << x << "," << y;
            }
        }
    }
}

// The picture is 30 wide, but the source's width is narrowed to 24, so the last six pixels of each
// row play the part of padding.
TEST(Raster, DrawPixelsReadsAPitchWiderThanThePicture)
{
    // A locked surface's rows may be longer than its width; the padding
    // must never show.
    Image padded = Pattern(30, 20, 3, true);
    PixelSource source = PixelSource::Of(padded);
    source.width = 24;
    Image fast = Pattern(40, 30, 5, true);
    Image reference = fast;
    const GRect dest { -2, 1, 38, 31 };
    // The source rectangle is 40 wide over a 24-wide picture at 1:1 scale, so target columns
    // mapping to picture columns 24 to 39 must be skipped. Those columns are exactly the padding a
    // pitch-based read would otherwise reach.
    GHost::DrawPixels(PixelTarget::Of(fast), dest, source, GRect { 0, 0, 40, 30 }, 0xFFFFFFFFu);
    ReferenceDraw(PixelTarget::Of(reference), dest, source, GRect { 0, 0, 40, 30 }, 0xFFFFFFFFu, false, false);
    EXPECT_EQ(fast.pixels, reference.pixels);
}

} // namespace
