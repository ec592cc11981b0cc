/*
 * Checks the headless screen's software drawing by reading the back buffer directly after each
 * call. Covered: solid fills blended by the colour's alpha, clipping of fills and surfaces at
 * every edge, surfaces drawn with their own alpha scaled and tinted by the colour, stretching,
 * captures that keep their own frame, and the fixed boxes that stand in for glyphs. Every test
 * builds a fresh 8 by 6 host, and nearly every one first clears it to opaque black with a
 * full-screen fill, so expected pixels follow from the blend arithmetic alone.
 */
#include "host/common/Raster.h"
#include "host/headless/HeadlessSystem.h"

#include <gtest/gtest.h>

namespace
{

using GHost::HeadlessOptions;
using GHost::HeadlessSystem;

// An 8 by 6 screen keeps whole-screen checks cheap, and every coordinate used below falls inside
// or just past it.
HeadlessOptions SmallScreen()
{
    HeadlessOptions options;
    options.width = 8;
    options.height = 6;
    options.services = false;
    return options;
}

// Reads the back buffer image itself rather than going through a lock, so what is checked is
// exactly what the draw calls left behind.
std::uint32_t Pixel(HeadlessSystem& host, int x, int y)
{
    return host.BackBufferImage().At(x, y);
}

// One row of the blend table: the screen is filled with under, then with colour, and the centre
// pixel must equal expected.
struct FillCase
{
    const char* name;
    std::uint32_t under;
    std::uint32_t colour;
    std::uint32_t expected;
};

TEST(HeadlessDraw, FillBlendsWithTheColoursAlpha)
{
    // clang-format off
    // name              under        colour       expected
    const FillCase cases[] = {
        { "opaque",      0xFF0000FF, 0xFF00FF00, 0xFF00FF00 },
        { "transparent", 0xFF0000FF, 0x00FF0000, 0xFF0000FF },
        { "half",        0xFF0000FF, 0x80FF0000, 0xFF80007F }, // (255*128 + 127) / 255 = 128, (255*127 + 127) / 255 = 127
        { "quarter",     0xFF204060, 0x40FFFFFF, 0xFF587088 }, // (255*64 + d*191 + 127) / 255 per channel
    };
    // clang-format on
    for (const FillCase& row : cases)
    {
        SCOPED_TRACE(row.name);
        HeadlessSystem host(SmallScreen());
        IGSystem::IScreen* screen = host.GetScreen();
        // With no destination and no surface, Draw fills the whole screen; in the quarter row red
        // works out as (255*64 + 0x20*191 + 127) / 255 = 88 = 0x58, and the result keeps alpha
        // 0xFF.
        screen->Draw(nullptr, nullptr, nullptr, 0, row.under);
        screen->Draw(nullptr, nullptr, nullptr, 0, row.colour);
        EXPECT_EQ(Pixel(host, 3, 3), row.expected);
    }
}

TEST(HeadlessDraw, FillIsClippedToTheScreenAndRecorded)
{
    HeadlessSystem host(SmallScreen());
    IGSystem::IScreen* screen = host.GetScreen();
    screen->Draw(nullptr, nullptr, nullptr, 0, 0xFF000000);
    // The rectangle reads as left, top, right, bottom: it spans x -3 to 2 and y 4 to 100, so only
    // columns 0 and 1 of rows 4 and 5 turn white.
    GRect partly { -3, 4, 2, 100 };
    screen->Draw(&partly, nullptr, nullptr, 0, 0xFFFFFFFF);
    for (int y = 0; y < 6; ++y)
    {
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(Pixel(host, x, y), (x < 2 && y >= 4) ? 0xFFFFFFFFu : 0xFF000000u) << x << "," << y;
    }
    // Both fills are recorded, and the record keeps the rectangle as it was passed rather than the
    // clipped one.
    ASSERT_EQ(host.Recorded().draws.size(), 2u);
    const GHost::DrawRecord& fill = host.Recorded().draws[1];
    EXPECT_EQ(fill.kind, GHost::DrawKind::Fill);
    EXPECT_EQ(fill.dest.left, -3);
    EXPECT_EQ(fill.dest.bottom, 100);
    EXPECT_EQ(fill.argb, 0xFFFFFFFFu);
}

TEST(HeadlessDraw, SurfacesDrawWithTheirAlphaScaledByTheColour)
{
    HeadlessSystem host(SmallScreen());
    IGSystem::IScreen* screen = host.GetScreen();
    screen->Draw(nullptr, nullptr, nullptr, 0, 0xFF000000);

    // The last argument asks for an alpha channel, which HasAlpha reports back.
    IGSystem::ISurface* surface = screen->CreateSurface(2, 1, 1);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->HasAlpha(), 1);
    int pitch = 0;
    std::uint32_t* pixels = surface->Lock(&pitch, IGSystem::ISurface::kLockWrite);
    ASSERT_NE(pixels, nullptr);
    // The pitch is in bytes: 2 pixels of 4 bytes each.
    EXPECT_EQ(pitch, 8);
    pixels[0] = 0xFFC80000; // opaque red 200
    pixels[1] = 0x80C80000; // half red 200
    surface->Unlock();

    GRect at { 1, 1, 3, 2 };
    screen->Draw(&at, surface, nullptr, 0, 0xFFFFFFFF);
    EXPECT_EQ(Pixel(host, 1, 1), 0xFFC80000u);
    EXPECT_EQ(Pixel(host, 2, 1), 0xFF640000u); // (200 * 128 + 127) / 255 = 100

    // The colour's alpha scales the picture's; its RGB tints it.
    screen->Draw(nullptr, nullptr, nullptr, 0, 0xFF000000);
    // Halving the colour's alpha halves the opaque pixel's alpha, so red 200 over black gives 100;
    // the grey tint at 0x80 yields the same 100 through the RGB product instead.
    screen->Draw(&at, surface, nullptr, 0, 0x80FFFFFF);
    EXPECT_EQ(Pixel(host, 1, 1), 0xFF640000u);
    screen->Draw(nullptr, nullptr, nullptr, 0, 0xFF000000);
    screen->Draw(&at, surface, nullptr, 0, 0xFF808080);
    EXPECT_EQ(Pixel(host, 1, 1), 0xFF640000u); // (200 * 128 + 127) / 255

    // Scaled into a larger rectangle, and clipped at the right edge.
    screen->Draw(nullptr, nullptr, nullptr, 0, 0xFF000000);
    GRect wide { 4, 0, 12, 1 };
    // The 8 wide destination stretches the 2 source pixels to 4 screen pixels each; the right-hand
    // pixel would land on x 8 to 11, which lies past the screen.
    screen->Draw(&wide, surface, nullptr, 0, 0xFFFFFFFF);
    for (int x = 4; x < 8; ++x)
        EXPECT_EQ(Pixel(host, x, 0), 0xFFC80000u) << x; // the left source pixel covers 4 screen pixels
    surface->Release();
}

TEST(HeadlessDraw, PartsOfOpaqueSurfacesAreClippedAtEveryEdge)
{
    HeadlessSystem host(SmallScreen());
    IGSystem::IScreen* screen = host.GetScreen();
    IGSystem::ISurface* surface = screen->CreateSurface(4, 2, 0);
    int pitch = 0;
    std::uint32_t* pixels = surface->Lock(&pitch, IGSystem::ISurface::kLockWrite);
    // Row 0 holds 0x10 to 0x40 and row 1 holds 0x50 to 0x80, which lets each expected colour name
    // the source pixel it came from.
    for (std::uint32_t i = 0; i < 8; ++i)
        pixels[i] = 0x00000010u * (i + 1); // no alpha: the alpha byte is ignored
    surface->Unlock();

    struct Case
    {
        GRect dest;
        GRect source;
        std::vector<std::pair<GPoint, std::uint32_t>> expected; // screen point, colour
    };
    // clang-format off
    const Case cases[] = {
        // the right and bottom edges cut a part of (1,0)-(4,2)
        { { 6, 5, 9, 7 }, { 1, 0, 4, 2 }, { { { 6, 5 }, 0xFF000020 }, { { 7, 5 }, 0xFF000030 } } },
        // the left edge: screen column 0 shows source column 2
        { { -2, 0, 1, 2 }, { 0, 0, 3, 2 }, { { { 0, 0 }, 0xFF000030 }, { { 0, 1 }, 0xFF000070 }, { { 1, 0 }, 0xFF000000 } } },
        // a source rectangle reaching past the surface draws only what exists
        { { 0, 0, 3, 1 }, { 2, 1, 5, 2 }, { { { 0, 0 }, 0xFF000070 }, { { 1, 0 }, 0xFF000080 }, { { 2, 0 }, 0xFF000000 } } },
    };
    // clang-format on
    for (const Case& row : cases)
    {
        // In the second case source columns 0 to 2 map one to one onto screen x -2 to 0, so x 0
        // shows column 2 (0x30, and 0x70 one row down) while x 1 is never drawn and stays black;
        // each case repaints black first so nothing from an earlier case can pass.
        screen->Draw(nullptr, nullptr, nullptr, 0, 0xFF000000);
        screen->Draw(&row.dest, surface, &row.source, 0, 0xFFFFFFFF);
        for (const auto& [point, colour] : row.expected)
            EXPECT_EQ(Pixel(host, point.x, point.y), colour) << point.x << "," << point.y;
    }
    surface->Release();
}

TEST(HeadlessDraw, CaptureCopiesTheBackBuffer)
{
    HeadlessSystem host(SmallScreen());
    IGSystem::IScreen* screen = host.GetScreen();
    screen->Draw(nullptr, nullptr, nullptr, 0, 0xFF102030);
    // The capture must hold the blue-grey frame even after the screen is cleared, which the
    // full-screen redraw of the copy then proves at the far corner.
    IGSystem::ISurface* copy = screen->Capture();
    screen->Draw(nullptr, nullptr, nullptr, 0, 0xFF000000);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetWidth(), 8);
    EXPECT_EQ(copy->GetHeight(), 6);
    screen->Draw(nullptr, copy, nullptr, 0, 0xFFFFFFFF);
    EXPECT_EQ(Pixel(host, 7, 5), 0xFF102030u);
    copy->Release();

    EXPECT_EQ(screen->GetBackBuffer()->GetWidth(), 8);
    // Presents are recorded by frame number, and one Wait moves the frame from 0 to 1, which gives
    // the expected list.
    screen->Present();
    host.GetTimer()->Wait();
    screen->Present();
    EXPECT_EQ(host.Recorded().presents, (std::vector<int> { 0, 1 }));
}

TEST(HeadlessDraw, EachCaptureShowsItsOwnFrameWhetherHeldOrReleased)
{
    // Captures share storage once released; one still held must keep its
    // frame while later captures are taken, and a released one may come
    // back showing the newer frame.
    HeadlessSystem host(SmallScreen());
    IGSystem::IScreen* screen = host.GetScreen();
    auto captureOf = [&](std::uint32_t colour)
    {
        screen->Draw(nullptr, nullptr, nullptr, 0, colour);
        return screen->Capture();
    };
    auto shown = [&](IGSystem::ISurface* capture)
    {
        screen->Draw(nullptr, capture, nullptr, 0, 0xFFFFFFFF);
        return Pixel(host, 4, 3);
    };
    IGSystem::ISurface* first = captureOf(0xFF000001);
    IGSystem::ISurface* held = captureOf(0xFF000002);
    first->Release();
    // Taken after first is released, this capture is where reused storage would show up; held must
    // still come back with frame 2.
    IGSystem::ISurface* third = captureOf(0xFF000003);
    IGSystem::ISurface* fourth = captureOf(0xFF000004);
    EXPECT_EQ(shown(held), 0xFF000002u);
    EXPECT_EQ(shown(third), 0xFF000003u);
    EXPECT_EQ(shown(fourth), 0xFF000004u);
    held->Release();
    third->Release();
    // Both held and third have been released by now, and fourth, still held, must keep showing 4.
    IGSystem::ISurface* again = captureOf(0xFF000005);
    EXPECT_EQ(shown(again), 0xFF000005u);
    EXPECT_EQ(shown(fourth), 0xFF000004u);
    again->Release();
    fourth->Release();
}

TEST(HeadlessDraw, GlyphsAreDeterministicBoxesOfTheWholeCell)
{
    HeadlessSystem host(SmallScreen());
    IGSystem::IScreen* screen = host.GetScreen();
    // The game passes half the size and half the outline: 18 and 2 make a 20 pixel cell.
    IGSystem::ISurface* full = screen->CreateGlyph(u'姫', 0, 9, 1, 0xFFFFFFFF, 0xFF000000);
    IGSystem::ISurface* half = screen->CreateGlyph(u'a', 0, 9, 1, 0xFFFFFFFF, 0xFF000000);
    IGSystem::ISurface* blank = screen->CreateGlyph(u' ', 0, 9, 1, 0xFFFFFFFF, 0xFF000000);
    // The half-size 9 and half-outline 1 become an 18 pixel glyph plus a 2 pixel outline, which
    // gives the 20 by 20 cell that the reads below index as row * 20 + column.
    ASSERT_TRUE(full && half && blank);
    EXPECT_EQ(full->GetWidth(), 20);
    EXPECT_EQ(full->GetHeight(), 20);
    EXPECT_EQ(full->HasAlpha(), 1);
    int pitch = 0;
    const std::uint32_t* f = full->Lock(&pitch, IGSystem::ISurface::kLockRead);
    const std::uint32_t* h = half->Lock(&pitch, IGSystem::ISurface::kLockRead);
    const std::uint32_t* b = blank->Lock(&pitch, IGSystem::ISurface::kLockRead);
    EXPECT_EQ(f[10 * 20 + 10], 0xFFFFFFFFu); // the middle is filled
    EXPECT_EQ(f[0], 0u); // the corner is clear
    EXPECT_EQ(h[10 * 20 + 5], 0xFFFFFFFFu);
    // Column 5 is inside the half-width box and column 15 is outside it.
    EXPECT_EQ(h[10 * 20 + 15], 0u); // a half-width box stays in the left half
    // The blank glyph's 400 pixels, the whole 20 by 20 cell, must all be transparent.
    for (int i = 0; i < 400; ++i)
        ASSERT_EQ(b[i], 0u);
    // A size of zero yields no glyph at all.
    EXPECT_EQ(screen->CreateGlyph(u'a', 0, 0, 0, 0xFFFFFFFF, 0), nullptr);
    full->Release();
    half->Release();
    blank->Release();
}

} // namespace
