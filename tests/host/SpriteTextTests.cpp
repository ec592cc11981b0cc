/*
 * Exercises the headless host's sprites and texts over a temporary data folder. SetUp writes a 4 x
 * 6 PNG strip of four 2 x 3 frames, sprite descriptions (a good one, a looping one with no
 * picture, one with zero frames) and a text style, then builds a 16 x 16 host over the folder. The
 * tests load these through the host's interfaces, step and draw them, and then check the
 * back-buffer image and what the host records: draws, loads and logs. Further tests cover data
 * read from packages, box glyphs and glyph painters, and the frame-end hook.
 */
#include "TempFolder.h"
#include "core/package/Packer.h"
#include "host/common/Image.h"
#include "host/headless/HeadlessSystem.h"
#include "platform/Utf16.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using GHost::HeadlessOptions;
using GHost::HeadlessSystem;

// A data folder with a 4-frame strip: frames of 2 x 3 pixels in 2 columns,
// each frame filled with its own colour.
class SpriteFixture : public ::testing::Test
{
protected:
    // One opaque colour per frame, so any drawn pixel shows which frame it came from.
    static constexpr std::uint32_t kFrameColour[4] = { 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF };

    void SetUp() override
    {
        GHost::Image strip;
        ASSERT_TRUE(GHost::MakeImage(strip, 4, 6, false));
        for (int frame = 0; frame < 4; ++frame)
        {
            for (int y = 0; y < 3; ++y)
            {
                // frame / 2 picks the band of three rows and frame % 2 the pair of columns; for
                // example, frame 3 fills rows 3 to 5 and columns 2 to 3.
                for (int x = 0; x < 2; ++x)
                    strip.Row((frame / 2) * 3 + y)[(frame % 2) * 2 + x] = kFrameColour[frame];
            }
        }
        std::filesystem::create_directories(_data / "tav/spr");
        ASSERT_TRUE(GHost::SavePngFile(_data / "tav/spr/strip.png", strip));
        // With two columns of 2 x 3 frames and origin 1 2, the sprite's bounds below run from (-1,
        // -2) to (1, 1).
        _data.Write("tav/spr/anim.spr",
            "; four frames\nimage = strip.png\nframe = 2 3\nframes = 4\ncolumns = 2\nrate = 2\norigin = 1 2\n");
        // loop.spr names no picture, so it can be loaded and advanced but not drawn.
        _data.Write("tav/spr/loop.spr", "frame = 10 10\nframes = 3\nloop = 1\n");
        _data.Write("tav/spr/bad.spr", "frame = 10 10\nframes = 0\n");
        // The size line carries a trailing comment, so the style reader must stop at the
        // semicolon; 720 later appears as the text's width.
        _data.Write("tav/tsf/box.tsf", "position = 40 460\nsize = 720 120 ; the window\nfont = 20\ncolor = FF102030\n");

        HeadlessOptions options;
        options.dataRoot = _data.Path();
        options.width = 16;
        options.height = 16;
        // With services off, no debug service is bound and reports are not sent to it.
        options.services = false;
        _host = std::make_unique<HeadlessSystem>(options);
    }

    TempFolder _data;
    std::unique_ptr<HeadlessSystem> _host;
};

TEST_F(SpriteFixture, FramesAdvanceAtTheRateAndStopOnTheLast)
{
    IGSystem::ISprite* sprite = _host->CreateSprite();
    EXPECT_EQ(sprite->IsEmpty(), 1);
    EXPECT_LT(sprite->GetFinalFrame(), 0);
    ASSERT_EQ(sprite->Load(u"tav/spr/anim.spr"), 1);
    EXPECT_EQ(sprite->IsEmpty(), 0);
    EXPECT_EQ(sprite->GetFinalFrame(), 3);

    // rate 2: each frame stays two screen frames; no loop: stays on the last.
    const int expected[] = { 0, 1, 1, 2, 2, 3, 3, 3 };
    for (int step = 0; step < 8; ++step)
    {
        sprite->Advance(1);
        EXPECT_EQ(sprite->GetFrame(), expected[step]) << "after " << step + 1;
    }
    sprite->SetFrame(1);
    sprite->SetHold(1);
    sprite->Advance(5);
    EXPECT_EQ(sprite->GetFrame(), 1) << "held";
    sprite->SetHold(0);
    // An out-of-range frame is clamped to the final frame rather than refused.
    sprite->SetFrame(99);
    EXPECT_EQ(sprite->GetFrame(), 3) << "clamped";

    IGSystem::ISprite* looping = _host->CreateSprite();
    ASSERT_EQ(looping->Load(u"TAV\\SPR\\Loop.spr"), 1) << "either separator, any case";
    // Four steps over three looping frames wrap back to frame 1.
    looping->Advance(4);
    EXPECT_EQ(looping->GetFrame(), 1);
    looping->Release();
    sprite->Release();
}

TEST_F(SpriteFixture, BoundsFollowOriginAndScaleAndDrawsPaintTheFrame)
{
    IGSystem::ISprite* sprite = _host->CreateSprite();
    ASSERT_EQ(sprite->Load(u"tav/spr/anim.spr"), 1);
    GPoint a;
    GPoint b;
    sprite->GetBounds(&a, &b);
    EXPECT_EQ(a.x, -1);
    EXPECT_EQ(a.y, -2);
    EXPECT_EQ(b.x, 1);
    EXPECT_EQ(b.y, 1);
    // A scale of -1 mirrors about the origin; here the origin sits in the frame's middle column,
    // so the horizontal bounds are unchanged.
    sprite->SetScale(-1.0f, 1.0f);
    sprite->GetBounds(&a, &b);
    EXPECT_EQ(a.x, -1) << "mirrored about the origin";
    EXPECT_EQ(b.x, 1);
    sprite->SetScale(2.0f, 2.0f);
    sprite->GetBounds(&a, &b);
    EXPECT_EQ(a.x, -2);
    EXPECT_EQ(b.y, 2);
    sprite->SetScale(1.0f, 1.0f);

    // A draw with no source fills the back buffer with the colour, giving a black background and
    // one recorded draw.
    _host->GetScreen()->Draw(nullptr, nullptr, nullptr, 0, 0xFF000000);
    sprite->SetFrame(3);
    sprite->SetPosition(5, 5);
    // Frame 3 at (5, 5) with origin (1, 2) covers x 4 to 5 and y 3 to 5, so (6, 5) and (4, 6) stay
    // black.
    sprite->Draw();
    GHost::Image& screen = _host->BackBufferImage();
    EXPECT_EQ(screen.At(4, 3), kFrameColour[3]);
    EXPECT_EQ(screen.At(5, 5), kFrameColour[3]);
    EXPECT_EQ(screen.At(6, 5), 0xFF000000u);
    EXPECT_EQ(screen.At(4, 6), 0xFF000000u);

    sprite->Show(0);
    sprite->Draw();
    const auto& draws = _host->Recorded().draws;
    // The two draws are the screen fill and the visible sprite; the hidden one records nothing.
    ASSERT_EQ(draws.size(), 2u) << "a hidden sprite draws nothing";
    EXPECT_EQ(draws[1].kind, GHost::DrawKind::Sprite);
    EXPECT_EQ(draws[1].what, u"tav/spr/anim.spr");
    EXPECT_EQ(draws[1].frame, 3);
    EXPECT_EQ(draws[1].dest.left, 4);
    EXPECT_EQ(draws[1].dest.top, 3);
    // The recorded source (2, 3) is frame 3's corner in the strip.
    EXPECT_EQ(draws[1].source.left, 2);
    EXPECT_EQ(draws[1].source.top, 3);

    IGSystem::ISprite* copy = sprite->Clone();
    EXPECT_EQ(copy->GetFrame(), 3);
    EXPECT_EQ(copy->GetFinalFrame(), 3);
    copy->Release();
    sprite->Release();
}

TEST_F(SpriteFixture, MissingOrBadDescriptionsLeaveTheSpriteEmpty)
{
    IGSystem::ISprite* sprite = _host->CreateSprite();
    ASSERT_EQ(sprite->Load(u"tav/spr/anim.spr"), 1);
    // Covers a missing file, a zero frame count, and two paths leading out of the data root; each
    // failed load empties a sprite that was loaded before.
    for (const char16_t* path : { u"tav/spr/missing.spr", u"tav/spr/bad.spr", u"../escape.spr", u"/etc/passwd" })
    {
        EXPECT_EQ(sprite->Load(path), 0);
        EXPECT_EQ(sprite->IsEmpty(), 1);
        EXPECT_LT(sprite->GetFinalFrame(), 0);
        sprite->Draw();
    }
    EXPECT_EQ(sprite->Load(nullptr), 0);
    const auto& loads = _host->Recorded().loads;
    // Five loads are recorded: anim.spr and the four bad paths; the null path is refused without
    // one.
    ASSERT_EQ(loads.size(), 5u);
    EXPECT_TRUE(loads[0].found);
    EXPECT_FALSE(loads[1].found);
    EXPECT_TRUE(loads[2].found) << "found, but its frame count is refused";
    // No screen fill was done here, so any draw, even by an empty sprite, would appear.
    EXPECT_TRUE(_host->Recorded().draws.empty());
    sprite->Release();
}

TEST_F(SpriteFixture, APictureIsDecodedWhenFirstDrawnAndDamagedPixelsDrawNothing)
{
    // The header of strip.png with its pixel data cut off: the sprite takes
    // its size from the header at once; the pixels fail only when drawn.
    std::ifstream whole(_data / "tav/spr/strip.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    // A truncated copy of the strip, kept only up to the size the sprite reads.
    _data.Write("tav/spr/torn.png", bytes.substr(0, 41));
    _data.Write("tav/spr/torn.spr", "image = torn.png\n");
    GHost::Image& screen = _host->BackBufferImage();
    _host->GetScreen()->Draw(nullptr, nullptr, nullptr, 0, 0xFF000000);
    for (const char16_t* path : { u"tav/spr/torn.spr", u"tav/spr/anim.spr" })
    {
        IGSystem::ISprite* sprite = _host->CreateSprite();
        ASSERT_EQ(sprite->Load(path), 1);
        GPoint a;
        GPoint b;
        sprite->GetBounds(&a, &b);
        // path[8] is the first letter of the file name, telling torn.spr (a single frame, as wide
        // as the 4-pixel strip) from anim.spr (2-pixel frames).
        EXPECT_EQ(b.x - a.x, path[8] == u't' ? 4 : 2) << "the width from the header";
        sprite->SetPosition(8, 8);
        sprite->Draw();
        sprite->Release();
    }
    // The strip at (8, 8) with origin (1, 2) starts at (7, 6) with frame 0.
    EXPECT_EQ(screen.At(7, 6), kFrameColour[0]) << "the strip drawn";
    // The torn picture has no origin and would start at (8, 8); its pixels failing to decode
    // leaves that spot black.
    EXPECT_EQ(screen.At(10, 8), 0xFF000000u) << "the torn picture left the screen as it was";
}

TEST_F(SpriteFixture, TextTakesItsStyleAndRecordsItsLines)
{
    IGSystem::IText* text = _host->CreateText();
    ASSERT_EQ(text->LoadStyle(u"tav/tsf/box.tsf"), 1);
    EXPECT_EQ(text->LoadStyle(u"tav/tsf/none.tsf"), 0);
    int x = 0;
    int y = 0;
    text->GetPosition(&x, &y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 460);
    // With no text yet, this draw records nothing, so only one draw is expected.
    text->Draw(); // nothing to draw yet
    text->Append(u"姫さま、");
    text->NewLine();
    text->SetRunColor(0xFFFF0000);
    text->Append(u"お待ちを。");
    text->SetPosition(10, 20);
    text->Draw();
    text->Show(0);
    text->Draw();

    const auto& draws = _host->Recorded().draws;
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].kind, GHost::DrawKind::Text);
    // NewLine shows up as '\n' in the recorded text.
    EXPECT_EQ(draws[0].what, u"姫さま、\nお待ちを。");
    EXPECT_EQ(draws[0].dest.left, 10);
    // The right edge is the new x, 10, plus the style's width of 720.
    EXPECT_EQ(draws[0].dest.right, 730);
    // The recorded colour is the style's; the run colour set above does not change it.
    EXPECT_EQ(draws[0].argb, 0xFF102030u);
    text->Clear();
    text->Show(1);
    text->Draw();
    EXPECT_EQ(draws.size(), 1u) << "a cleared text draws nothing";
    text->Release();
}

} // namespace

namespace
{

TEST(HeadlessPackages, DataMissingFromTheFolderIsReadFromThePackages)
{
    TempFolder sources;
    sources.Write("pk.spr", "frame = 4 4\nframes = 2\n");
    sources.Write("pk.tsf", "position = 1 2\n");
    std::u16string pak = tav::FromUtf8(sources / "data.pak");
    std::vector<CArchiver::PackageInput> inputs {
        { u"tav/spr/pk.spr", tav::FromUtf8(sources / "pk.spr") },
        { u"tav/tsf/pk.tsf", tav::FromUtf8(sources / "pk.tsf") },
    };
    // The package holds both files under their data paths, while the data folder stays empty, so
    // every load must come from the package.
    ASSERT_EQ(CArchiver::WritePackage(pak.c_str(), inputs), 1);

    TempFolder data;
    GHost::HeadlessOptions options;
    options.dataRoot = data.Path();
    // The second package does not exist, and the host still starts with the first.
    options.packages = { tav::ToUtf8(pak), data / "missing.pak" };
    GHost::HeadlessSystem host(options);
    IGSystem::ISprite* sprite = host.CreateSprite();
    EXPECT_EQ(sprite->Load(u"tav\\spr\\pk.spr"), 1);
    // Two frames give a final frame of 1.
    EXPECT_EQ(sprite->GetFinalFrame(), 1);
    IGSystem::IText* text = host.CreateText();
    EXPECT_EQ(text->LoadStyle(u"tav/tsf/pk.tsf"), 1);
    text->Release();
    sprite->Release();

    const auto& logs = host.Recorded().logs;
    ASSERT_FALSE(logs.empty());
    // The last logged report is tagged as coming from AddPackage.
    EXPECT_EQ(logs.back().tag, u"HeadlessSystem::AddPackage");
}

} // namespace

TEST(HeadlessText, BoxGlyphsPaintWhenAsked)
{
    TempFolder data;
    data.Write("t.tsf", "position = 0 0\nsize = 64 32\nfont = 16\nline = 16\ncolor = FFFFFFFF\n");
    GHost::HeadlessOptions options;
    options.dataRoot = data.Path();
    options.services = false;
    options.width = 64;
    options.height = 32;
    // textPixels makes texts paint box glyphs into the back buffer instead of only recording the
    // draw.
    options.textPixels = true;
    GHost::HeadlessSystem host(options);
    host.GetScreen()->Draw(nullptr, nullptr, nullptr, 0, 0xFF000000);
    IGSystem::IText* text = host.CreateText();
    ASSERT_EQ(text->LoadStyle(u"t.tsf"), 1);
    text->Append(u"a 姫");
    text->NewLine();
    text->SetRunColor(0xFFFF0000);
    text->Append(u"b");
    text->Draw();
    text->Release();

    // Cells: 'a' half (0-7), ' ' half (8-15), '姫' full (16-31); 'b' on the next line.
    GHost::Image& screen = host.BackBufferImage();
    // Row 8 lies in the first line's 16-pixel cells and row 24 in the second's, which start at y
    // 16 because line is 16.
    EXPECT_EQ(screen.At(4, 8), 0xFFFFFFFFu);
    // The space's cell stays black; only visible characters are painted.
    EXPECT_EQ(screen.At(12, 8), 0xFF000000u);
    EXPECT_EQ(screen.At(24, 8), 0xFFFFFFFFu);
    EXPECT_EQ(screen.At(40, 8), 0xFF000000u);
    EXPECT_EQ(screen.At(4, 24), 0xFFFF0000u) << "the run's own colour";
}

// A glyph painter takes the place of the box glyphs, for texts and for the
// screen's glyphs alike, with each character's cell, outline and colours.
TEST(HeadlessText, AGlyphPainterPaintsInPlaceOfBoxes)
{
    TempFolder data;
    data.Write("t.tsf", "position = 0 0\nsize = 64 32\nfont = 16\nline = 16\ncolor = FFFFFFFF\n");
    std::vector<std::string> painted;
    GHost::HeadlessOptions options;
    options.dataRoot = data.Path();
    options.services = false;
    options.width = 64;
    options.height = 32;
    options.textPixels = true;
    // The painter records each call's character code in hex, position, cell, outline and colours,
    // in the order they are made.
    options.glyphs = [&painted](const GHost::PixelTarget&, int x, int y, int cell, char16_t character, int outline,
                         std::uint32_t fill, std::uint32_t outlineColour)
    {
        std::ostringstream out;
        out << std::hex << static_cast<int>(character) << std::dec << " at " << x << "," << y << " cell " << cell
            << " outline " << outline << " " << std::hex << fill << "/" << outlineColour;
        painted.push_back(out.str());
    };
    GHost::HeadlessSystem host(options);
    IGSystem::IText* text = host.CreateText();
    ASSERT_EQ(text->LoadStyle(u"t.tsf"), 1);
    // 'a' takes a half cell of 8 pixels, so '姫' is painted at x 8.
    text->Append(u"a姫");
    text->Draw();
    text->Release();
    IGSystem::ISurface* glyph = host.GetScreen()->CreateGlyph(u'王', 0, 8, 1, 0xFF00FF00, 0xFF000000);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->GetWidth(), 18);
    glyph->Release();

    EXPECT_EQ(painted,
        (std::vector<std::string> { "61 at 0,0 cell 16 outline 0 ffffffff/0",
            "59eb at 8,0 cell 16 outline 0 ffffffff/0", "738b at 0,0 cell 18 outline 2 ff00ff00/ff000000" }));
}

// The frame-end hook hears every frame as it ends, before the next begins.
TEST(HeadlessSystem, TheFrameEndHookHearsEveryFrame)
{
    GHost::HeadlessOptions options;
    options.services = false;
    GHost::HeadlessSystem host(options);
    std::vector<int> ended;
    host.SetFrameEnd([&](int frame) { ended.push_back(frame * 10 + host.Frame()); });
    host.Advance(3);
    // Each entry is frame * 10 + host.Frame() at the moment of the call, so 0, 11 and 22 show each
    // frame reported while the host's count still equals it.
    EXPECT_EQ(ended, (std::vector<int> { 0, 11, 22 }));
}
