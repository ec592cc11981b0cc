// Text surfaces: one-line texts from host glyphs, straight, alpha-weighted
// and faded copies with their clipping.
#include "ShopFakes.h"
#include "shop/CGSurface.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace ShopTest
{
namespace
{

using GTav::CGSurface;

// All four sides zero stands for the whole source: WholeSource copies all 10 columns and 4 rows
// with it, while {0, 0, 10, 0} copies nothing.
constexpr GRect kWhole { 0, 0, 0, 0 };

class Surfaces : public ::testing::Test
{
protected:
    // Makes a surface through the fake host with the given alpha flag and every pixel set to fill.
    // The caller owns the surface, so it lives until the test ends.
    std::unique_ptr<CGSurface> Holder(int width, int height, int alpha, std::uint32_t fill)
    {
        auto holder = std::make_unique<CGSurface>(&host);
        holder->Create(width, height, alpha);
        Pixels(*holder).Fill(fill);
        return holder;
    }
    // Reaches the fake's pixels behind a surface. This works only because every surface here is
    // made by FakeHost.
    static FakeSurface& Pixels(const CGSurface& holder) { return *static_cast<FakeSurface*>(holder.GetSurface()); }

    // Each test gets a fresh host, so the recorded glyph requests, error boxes and draws start
    // empty.
    FakeHost host;
};

struct TextCase
{
    const char* name;
    const char16_t* text;
    int size;
    int outline;
    // Expected width and height of the text surface.
    int width;
    int height;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextSizes : public Surfaces, public ::testing::WithParamInterface<TextCase>
{
};

// A cell is size + outline tall. A character that is double-byte in code page 932 takes a full
// cell that wide, and a single-byte one takes half. Mixed at 24 + 2 gives 13 + 26 = 39; half-width
// katakana, single-byte there, gives 3 × 10 = 30.
TEST_P(TextSizes, CellsFollowCodePage932Widths)
{
    const TextCase& c = GetParam();
    CGSurface text(&host);
    // Text surfaces always have alpha and answer 1. An empty string still gets the full cell
    // height, with width 0.
    EXPECT_EQ(text.CreateText(c.text, c.size, c.outline, 0xFFFFFFFFu, 0xFF000000u), 1);
    EXPECT_EQ(text.GetWidth(), c.width);
    EXPECT_EQ(text.GetHeight(), c.height);
    EXPECT_EQ(text.GetAlpha(), 1);
    // One glyph request is made per character, and none for an empty string.
    ASSERT_EQ(host.screen.glyphs.size(), std::u16string_view(c.text).size());
    if (!host.screen.glyphs.empty())
    {
        const GlyphCall& g = host.screen.glyphs[0];
        EXPECT_EQ(g.character, c.text[0]);
        EXPECT_EQ(g.face, 0);
        // Glyphs are requested at half the size and half the outline: 18 → 9, 2 → 1.
        EXPECT_EQ(g.size, c.size / 2);
        EXPECT_EQ(g.outline, c.outline / 2);
        EXPECT_EQ(g.fill, 0xFFFFFFFFu);
        EXPECT_EQ(g.outlineColour, 0xFF000000u);
    }
}

INSTANTIATE_TEST_SUITE_P(Shop, TextSizes,
    ::testing::Values(TextCase { "Ascii", u"ab", 18, 2, 20, 20 }, TextCase { "Kanji", u"漢", 18, 2, 20, 20 },
        TextCase { "Empty", u"", 18, 2, 0, 20 }, TextCase { "HalfWidthKatakana", u"ｱｲｳ", 18, 2, 30, 20 },
        TextCase { "CircledDigit", u"①", 18, 2, 20, 20 }, TextCase { "Mixed", u"a漢", 24, 2, 39, 26 },
        TextCase { "NoOutline", u"ab", 18, 0, 18, 18 }),
    [](const auto& info) { return std::string(info.param.name); });

// Each fake glyph pixel is its character code under an opaque alpha, so every pixel shows which
// glyph drew it.
TEST_F(Surfaces, GlyphsAreLaidSideBySideAndCutToTheCell)
{
    CGSurface text(&host);
    text.CreateText(u"漢ab", 18, 2, 0xFFFFFFFFu, 0xFF000000u);
    FakeSurface& p = Pixels(text);
    // The kanji takes 20, and a and b take 10 each.
    ASSERT_EQ(p.width, 40);
    // (19, 19) is the last pixel of the kanji's 20 × 20 cell.
    EXPECT_EQ(p.At(19, 19), 0xFF000000u | u'漢');
    EXPECT_EQ(p.At(25, 0), 0xFF000000u | u'a');
    // b's glyph is drawn after a's, so it covers column 30 whatever a's overhang reached.
    EXPECT_EQ(p.At(30, 0), 0xFF000000u | u'b');
    EXPECT_EQ(p.At(39, 19), 0xFF000000u | u'b');

    // A glyph smaller than the cell is copied at its own size.
    host.screen.glyphSide = 8;
    CGSurface small(&host);
    small.CreateText(u"漢", 18, 2, 0xFFFFFFFFu, 0xFF000000u);
    EXPECT_EQ(Pixels(small).At(7, 7), 0xFF000000u | u'漢');
    EXPECT_EQ(Pixels(small).At(8, 8), 0u);
}

TEST_F(Surfaces, MissingGlyphShowsTheErrorAndLeavesItsCellEmpty)
{
    host.screen.noGlyph.insert(u'b');
    CGSurface text(&host);
    text.CreateText(u"abc", 18, 2, 0xFFFFFFFFu, 0xFF000000u);
    // One error box is shown, yet the text is still made, with b's half cell kept in the width.
    ASSERT_EQ(host.debug.boxes.size(), 1u);
    EXPECT_EQ(host.debug.boxes[0], u"CreateSurface Error");
    EXPECT_EQ(text.GetWidth(), 30);
    // c still lands in the third half cell, columns 20 to 29.
    EXPECT_EQ(Pixels(text).At(22, 0), 0xFF000000u | u'c');
    EXPECT_EQ(Pixels(text).At(15, 0), 0xFF000000u | u'a'); // a's glyph overhangs its half cell
}

// One source pixel blended over one destination pixel.
struct BlendCase
{
    const char* name;
    int alpha;
    int sourceRed;
    int destRed;
    // A nonzero value copies the source pixel whole, alpha included.
    int copy;
    std::uint32_t expect;
};

void PrintTo(const BlendCase& c, std::ostream* os)
{
    *os << c.name;
}

class Blending : public Surfaces, public ::testing::WithParamInterface<BlendCase>
{
};

TEST_P(Blending, ByTheSourceAlpha)
{
    const BlendCase& c = GetParam();
    // Source alpha goes in the top byte and red just below it; the destination is opaque.
    auto source
        = Holder(1, 1, 1, static_cast<std::uint32_t>(c.alpha) << 24 | static_cast<std::uint32_t>(c.sourceRed) << 16);
    auto dest = Holder(1, 1, 1, 0xFF000000u | static_cast<std::uint32_t>(c.destRed) << 16);
    dest->BlendBlit(*source, 0, 0, kWhole, c.copy);
    EXPECT_EQ(Pixels(*dest).At(0, 0), c.expect);
}

// The red results fit d + (s − d) × a / 256 rounded down. Half gives 0 + 200 × 128 / 256 = 100 =
// 0x64, and 1 − 128 / 256 floors to 0. Alphas 0 and 1 leave the pixel as it was, 254 and 255 copy
// it alpha and all, and the other blends keep the destination's alpha.
INSTANTIATE_TEST_SUITE_P(Shop, Blending,
    ::testing::Values(BlendCase { "Half", 128, 200, 0, 0, 0xFF640000u },
        BlendCase { "HalfDownward", 128, 0, 200, 0, 0xFF640000u },
        BlendCase { "RoundsTowardMinusInfinity", 128, 0, 1, 0, 0xFF000000u },
        BlendCase { "AlphaOneChangesNothing", 1, 200, 0, 0, 0xFF000000u },
        BlendCase { "AlphaZeroChangesNothing", 0, 200, 7, 0, 0xFF070000u },
        BlendCase { "Alpha254CopiesThePixel", 254, 200, 0, 0, 0xFEC80000u },
        BlendCase { "Alpha255CopiesThePixel", 255, 200, 0, 0, 0xFFC80000u },
        BlendCase { "CopyFlagCopiesThePixel", 128, 200, 0, 1, 0x80C80000u }),
    [](const auto& info) { return std::string(info.param.name); });

// A source without alpha is copied colour for colour, and the destination's 0x40 alpha is kept.
TEST_F(Surfaces, OpaqueSourceKeepsTheDestinationAlphaWhenBlended)
{
    auto source = Holder(2, 2, 0, 0x00ABCDEFu);
    auto dest = Holder(2, 2, 1, 0x40000000u);
    dest->BlendBlit(*source, 0, 0, kWhole, 0);
    EXPECT_EQ(Pixels(*dest).At(1, 1), 0x40ABCDEFu);
}

TEST_F(Surfaces, StraightCopiesFollowTheAlphaChannels)
{
    // An opaque picture becomes fully opaque in a surface with alpha.
    auto opaque = Holder(4, 4, 0, 0x12345678u);
    auto withAlpha = Holder(4, 4, 1, 0u);
    withAlpha->Blit(*opaque, 0, 0, kWhole);
    // The opaque source's top byte 0x12 becomes 0xFF.
    EXPECT_EQ(Pixels(*withAlpha).At(3, 3), 0xFF345678u);

    // A picture with alpha is not copied into one without.
    auto plain = Holder(4, 4, 0, 0x11111111u);
    plain->Blit(*withAlpha, 0, 0, kWhole);
    // Copying from a surface with alpha into one without leaves the destination untouched.
    EXPECT_EQ(Pixels(*plain).At(0, 0), 0x11111111u);
}

// Source rectangles and destination clipping, on a source whose pixels
// carry their column and row.
struct ClipCase
{
    const char* name;
    // The source rectangle is left, top, right, bottom, with right and bottom excluded: {4, 0, 7,
    // 2} copies columns 4 to 6 of rows 0 and 1.
    GRect rect;
    int x;
    int y;
    // Expected: destination column d shows source column sourceColumn(d), or
    // is untouched (-1).
    std::vector<int> columns; // for row 0 of the destination, columns 0 to 19
    // Number of destination rows with any changed pixel.
    int rowsCopied;
};

void PrintTo(const ClipCase& c, std::ostream* os)
{
    *os << c.name;
}

class Clipping : public Surfaces, public ::testing::WithParamInterface<ClipCase>
{
};

TEST_P(Clipping, CopiesTheExpectedColumns)
{
    const ClipCase& c = GetParam();
    auto source = Holder(10, 4, 0, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x)
            Pixels(*source).At(x, y) = 0xFF000000u | static_cast<std::uint32_t>(y << 8 | x);
    // The white destination makes every written pixel visible.
    auto dest = Holder(20, 4, 0, 0xFFFFFFFFu);
    dest->Blit(*source, c.x, c.y, c.rect);

    FakeSurface& d = Pixels(*dest);
    int rows = 0;
    for (int y = 0; y < 4; ++y)
    {
        bool touched = false;
        for (int x = 0; x < 20; ++x)
            touched = touched || d.At(x, y) != 0xFFFFFFFFu;
        rows += touched;
    }
    EXPECT_EQ(rows, c.rowsCopied);
    // A negative y checks destination row 0, the only row written when y is −3 and the source is 4
    // tall.
    const int row = std::max(c.y, 0);
    for (int x = 0; x < 20; ++x)
    {
        // The rectangle's top is clamped to 0, so RectangleClampedToSource's −3 expects source row
        // 0. A column of −1 expects the white fill.
        const std::uint32_t want = c.columns[x] < 0
            ? 0xFFFFFFFFu
            : (0xFF000000u | static_cast<std::uint32_t>((std::max(c.rect.top, 0) << 8) | c.columns[x]));
        EXPECT_EQ(d.At(x, row), want) << "column " << x;
    }
}

// Columns(1, 4, 3) expects destination columns 1 to 3 to show source columns 4 to 6, with
// everything else untouched.
std::vector<int> Columns(int destFrom, int sourceFrom, int count)
{
    std::vector<int> columns(20, -1);
    for (int i = 0; i < count; ++i)
        columns[destFrom + i] = sourceFrom + i;
    return columns;
}

// RightEdge at x = 15 keeps 5 of the 10 columns inside the 20-wide destination, and OutsideRight
// at 20 writes nothing. The rectangle {−3, −3, 40, 1} is clamped to the source's 10 columns and
// its single row 0.
INSTANTIATE_TEST_SUITE_P(Shop, Clipping,
    ::testing::Values(ClipCase { "WholeSource", kWhole, 2, 0, Columns(2, 0, 10), 4 },
        ClipCase { "ZeroHeightCopiesNothing", { 0, 0, 10, 0 }, 0, 0, Columns(0, 0, 0), 0 },
        ClipCase { "RectangleClampedToSource", { -3, -3, 40, 1 }, 0, 0, Columns(0, 0, 10), 1 },
        ClipCase { "PartOfSource", { 4, 0, 7, 2 }, 1, 0, Columns(1, 4, 3), 2 },
        // The source's left edge stays: the leftmost w - 5 columns land at 0.
        ClipCase { "NegativeX", kWhole, -5, 0, Columns(0, 0, 5), 4 },
        ClipCase { "RightEdge", kWhole, 15, 0, Columns(15, 0, 5), 4 },
        ClipCase { "NegativeY", kWhole, 0, -3, Columns(0, 0, 10), 1 },
        ClipCase { "OutsideRight", kWhole, 20, 0, Columns(0, 0, 0), 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// A source without alpha fades by the constant alone. With alpha, the constant scales the source
// alpha first.
TEST_F(Surfaces, FadeBlitByAConstant)
{
    struct Row
    {
        int constant;
        int sourceAlpha; // -1: a source without alpha
        std::uint32_t expect;
    };
    const Row rows[] = {
        { 0, 200, 0xFF000000u }, // nothing
        { 0, -1, 0xFF000000u }, { 128, 200, 0xFF4E0000u }, // a = 200 * 128 / 255 = 100, k = 50: 200 * 50 >> 7 = 78
        { 128, -1, 0xFF640000u }, // k = 64
        { 254, -1, 0xFFC80000u }, // taken whole, the destination's alpha kept
        { 255, 128, 0xFF640000u }, // as the alpha-weighted copy
    };
    for (const Row& r : rows)
    {
        // Sources without alpha carry 0x33 in the top byte, and the expected results show it plays
        // no part.
        const int alpha = r.sourceAlpha < 0 ? 0 : 1;
        const std::uint32_t a = r.sourceAlpha < 0 ? 0x33u : static_cast<std::uint32_t>(r.sourceAlpha);
        auto source = Holder(1, 1, alpha, a << 24 | 0x00C80000u);
        auto dest = Holder(1, 1, 1, 0xFF000000u);
        dest->FadeBlit(*source, 0, 0, r.constant, kWhole);
        EXPECT_EQ(Pixels(*dest).At(0, 0), r.expect) << r.constant << " " << r.sourceAlpha;
    }
}

// One 256-pixel row covers every source alpha from 0 to 255, with different values in all three
// colour channels.
TEST_F(Surfaces, FadeBlitAt255EqualsBlendBlit)
{
    auto source = Holder(256, 1, 1, 0);
    for (int x = 0; x < 256; ++x)
        Pixels(*source).At(x, 0) = static_cast<std::uint32_t>(x) << 24 | 0x00C87F10u;
    auto faded = Holder(256, 1, 1, 0xFF204060u);
    auto blended = Holder(256, 1, 1, 0xFF204060u);
    faded->FadeBlit(*source, 0, 0, 255, kWhole);
    blended->BlendBlit(*source, 0, 0, kWhole, 0);
    // Whole pixel vectors are compared, so a difference at any single alpha fails the test.
    EXPECT_EQ(Pixels(*faded).pixels, Pixels(*blended).pixels);
}

TEST_F(Surfaces, CopyFromTakesPixelsSizeAndAlphaAcrossPitches)
{
    // A 5 by 3 file with alpha, every pixel 0x80102030.
    host.screen.files[u"pic.dds"] = { 5, 3, 1, 0x80102030u };
    CGSurface loaded(&host);
    ASSERT_EQ(loaded.Load(u"pic.dds"), 1);
    // This pixel is changed after loading, so the copy must come from the surface's current
    // pixels, not from the file.
    Pixels(loaded).At(4, 2) = 0x01020304u;
    for (int padding : { 0, 3 })
    {
        // With padding 3 the copy's surface gets wider rows than the loaded one, so the check at
        // (4, 2) reads across differing row pitches.
        host.screen.padding = padding;
        CGSurface copy(&host);
        copy.CopyFrom(&loaded);
        EXPECT_EQ(copy.GetWidth(), 5);
        EXPECT_EQ(copy.GetHeight(), 3);
        EXPECT_EQ(Pixels(copy).alpha, 1);
        EXPECT_EQ(Pixels(copy).At(4, 2), 0x01020304u);
        EXPECT_EQ(Pixels(copy).At(0, 0), 0x80102030u);
    }
    CGSurface missing(&host);
    // A missing file answers 0 and leaves no surface, and Draw on it then sends nothing to the
    // screen.
    EXPECT_EQ(missing.Load(u"none.dds"), 0);
    EXPECT_EQ(missing.GetSurface(), nullptr);
    missing.Draw(0, 0);
    EXPECT_TRUE(host.screen.draws.empty());
}

TEST_F(Surfaces, FailedLockCopiesNothing)
{
    auto source = Holder(2, 2, 0, 0xFF00FF00u);
    auto dest = Holder(2, 2, 0, 0xFF0000FFu);
    // Only the source's lock fails.
    Pixels(*source).failLock = true;
    dest->Blit(*source, 0, 0, kWhole);
    dest->BlendBlit(*source, 0, 0, kWhole, 0);
    // Neither Blit nor BlendBlit wrote anything.
    EXPECT_EQ(Pixels(*dest).At(0, 0), 0xFF0000FFu);
    EXPECT_EQ(Pixels(*dest).locks, 0); // every lock that succeeded was undone
}

} // namespace
} // namespace ShopTest
