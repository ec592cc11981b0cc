#include "host/common/Raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif
#endif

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

// A row of a picture without alpha, drawn as it is: copied, made opaque
// (four pixels at a time where SSE2 is there: a cross-fade draws two whole
// screens a frame).
void CopyOpaqueRow(std::uint32_t* to, const std::uint32_t* from, int count)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; x + 4 <= count; x += 4)
    {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_or_si128(pixels, opaque));
    }
#endif
    for (; x < count; ++x)
        to[x] = from[x] | 0xFF000000u;
}

// A row painted pixel by pixel.
void PaintRowByPixel(std::uint32_t* to, const std::uint32_t* from, int count, const Paint& paint)
{
    for (int x = 0; x < count; ++x)
        to[x] = PaintPixel(to[x], from[x], paint);
}

#if defined(__SSE2__)

// (x + 127) / 255 in each 16-bit lane, for x up to 255 * 255.
inline __m128i Div255Lanes(__m128i x)
{
    __m128i y = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(y, _mm_srli_epi16(y, 8)), 8);
}

// Two pixels' channels in 16-bit lanes blended with their coverage. The
// formula needs no special case: coverage 0 gives the target and 255 the
// source, exactly as BlendPixel answers.
inline __m128i BlendLanes(__m128i source, __m128i target, __m128i alpha)
{
    __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return Div255Lanes(_mm_add_epi16(_mm_mullo_epi16(source, alpha), _mm_mullo_epi16(target, inverse)));
}

// A row painted four pixels at a time: four transparent pixels are passed
// over, four opaque ones of a plain picture copied, the rest blended.
void PaintRow(std::uint32_t* to, const std::uint32_t* from, int count, const Paint& paint)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(255);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i colourAlpha = _mm_set1_epi32(static_cast<int>(paint.colourAlpha));
    // Channel order in memory: blue, green, red, alpha (kept as it is).
    const auto tintB = static_cast<short>(paint.tintB);
    const auto tintG = static_cast<short>(paint.tintG);
    const auto tintR = static_cast<short>(paint.tintR);
    const __m128i tint = _mm_setr_epi16(tintB, tintG, tintR, 255, tintB, tintG, tintR, 255);
    const bool plain = paint.IsPlain();
    int x = 0;
    for (; x + 4 <= count; x += 4)
    {
        __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        __m128i alpha = paint.sourceAlpha ? _mm_srli_epi32(source, 24) : full;
        if (paint.colourAlpha != 255)
            alpha = Div255Lanes(_mm_mullo_epi16(alpha, colourAlpha));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF)
            continue;
        source = _mm_or_si128(source, opaque);
        auto* out = reinterpret_cast<__m128i*>(to + x);
        if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, full)) == 0xFFFF)
        {
            _mm_storeu_si128(out, source);
            continue;
        }
        __m128i target = _mm_loadu_si128(out);
        __m128i sourceLow = _mm_unpacklo_epi8(source, zero);
        __m128i sourceHigh = _mm_unpackhi_epi8(source, zero);
        if (paint.tinted)
        {
            sourceLow = Div255Lanes(_mm_mullo_epi16(sourceLow, tint));
            sourceHigh = Div255Lanes(_mm_mullo_epi16(sourceHigh, tint));
        }
        __m128i pairs = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
        __m128i low = BlendLanes(sourceLow, _mm_unpacklo_epi8(target, zero), _mm_unpacklo_epi32(pairs, pairs));
        __m128i high = BlendLanes(sourceHigh, _mm_unpackhi_epi8(target, zero), _mm_unpackhi_epi32(pairs, pairs));
        _mm_storeu_si128(out, _mm_packus_epi16(low, high));
    }
    PaintRowByPixel(to + x, from + x, count - x, paint);
}

#if defined(__GNUC__) && defined(__x86_64__)

// Div255Lanes and BlendLanes on sixteen 16-bit lanes.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Div255Lanes8(__m256i x)
{
    __m256i y = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(y, _mm256_srli_epi16(y, 8)), 8);
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i BlendLanes8(__m256i source, __m256i target, __m256i alpha)
{
    __m256i inverse = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    return Div255Lanes8(_mm256_add_epi16(_mm256_mullo_epi16(source, alpha), _mm256_mullo_epi16(target, inverse)));
}

// The same row painted eight pixels at a time on processors with AVX2
// (chosen when the program starts): the game's panels are alpha 224 almost
// everywhere, so nearly every pixel takes the blend, and twice the width
// halves it. The arithmetic is the one above, lane for lane, so the pixels
// are exactly the same. 256-bit unpacks and packs work within each 128-bit
// half, and so keep every pixel's channels together.
[[gnu::target("avx2")]] void PaintRowAvx2(std::uint32_t* to, const std::uint32_t* from, int count, const Paint& paint)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi32(255);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i colourAlpha = _mm256_set1_epi32(static_cast<int>(paint.colourAlpha));
    const auto tintB = static_cast<short>(paint.tintB);
    const auto tintG = static_cast<short>(paint.tintG);
    const auto tintR = static_cast<short>(paint.tintR);
    const __m256i tint = _mm256_setr_epi16(
        tintB, tintG, tintR, 255, tintB, tintG, tintR, 255, tintB, tintG, tintR, 255, tintB, tintG, tintR, 255);
    const bool plain = paint.IsPlain();
    int x = 0;
    for (; x + 8 <= count; x += 8)
    {
        __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        __m256i alpha = paint.sourceAlpha ? _mm256_srli_epi32(source, 24) : full;
        if (paint.colourAlpha != 255)
            alpha = Div255Lanes8(_mm256_mullo_epi16(alpha, colourAlpha));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1)
            continue;
        source = _mm256_or_si256(source, opaque);
        auto* out = reinterpret_cast<__m256i*>(to + x);
        if (plain && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, full)) == -1)
        {
            _mm256_storeu_si256(out, source);
            continue;
        }
        __m256i target = _mm256_loadu_si256(out);
        __m256i sourceLow = _mm256_unpacklo_epi8(source, zero);
        __m256i sourceHigh = _mm256_unpackhi_epi8(source, zero);
        if (paint.tinted)
        {
            sourceLow = Div255Lanes8(_mm256_mullo_epi16(sourceLow, tint));
            sourceHigh = Div255Lanes8(_mm256_mullo_epi16(sourceHigh, tint));
        }
        __m256i pairs = _mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16));
        __m256i low = BlendLanes8(sourceLow, _mm256_unpacklo_epi8(target, zero), _mm256_unpacklo_epi32(pairs, pairs));
        __m256i high = BlendLanes8(sourceHigh, _mm256_unpackhi_epi8(target, zero), _mm256_unpackhi_epi32(pairs, pairs));
        _mm256_storeu_si256(out, _mm256_packus_epi16(low, high));
    }
    PaintRow(to + x, from + x, count - x, paint);
}
#endif

#else

void PaintRow(std::uint32_t* to, const std::uint32_t* from, int count, const Paint& paint)
{
    PaintRowByPixel(to, from, count, paint);
}

#endif

using RowPainter = void (*)(std::uint32_t*, const std::uint32_t*, int, const Paint&);

// The widest row painter the processor runs, looked up once.
RowPainter RowPainterOfProcessor()
{
#if defined(__SSE2__) && defined(__GNUC__) && defined(__x86_64__)
    static const RowPainter painter = __builtin_cpu_supports("avx2") ? PaintRowAvx2 : PaintRow;
    return painter;
#else
    return PaintRow;
#endif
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
    const RowPainter paintRow = RowPainterOfProcessor();
    for (int y = area.top; y < area.bottom; ++y)
    {
        std::uint32_t* to = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + area.left;
        const std::uint32_t* from = source.pixels + static_cast<std::ptrdiff_t>(y + shiftY) * source.pitch
            + static_cast<std::ptrdiff_t>(area.left + shiftX);
        if (paint.IsPlain() && !paint.sourceAlpha)
            CopyOpaqueRow(to, from, count);
        else
            paintRow(to, from, count, paint);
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
