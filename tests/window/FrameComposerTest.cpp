// Frames that change nothing are neither drawn nor shown again in real
// time (a surface not written since it was last drawn included), and every
// frame's picture is the one drawing at once gives.
#include "host/common/Image.h"
#include "tests/window/WindowTestKit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace
{

// What one frame draws, in this order.
struct FrameDraws
{
    bool backdrop;
    int figureX; // < 0: no figure
    bool text;
    bool halfFill; // a half-transparent white over the whole screen
    int surface; // a picture drawn from a surface: 0 none, else its pixels' seed (a new seed writes them anew)
};

// clang-format off
// backdrop figureX text   halfFill surface
constexpr FrameDraws kFrames[] = {
    { true,  280, true,  false, 0 }, // 0: new
    { true,  280, true,  false, 0 }, // 1: the same: drawn once more to see it settle
    { true,  280, true,  false, 0 }, // 2: settled: neither drawn nor shown
    { true,  280, true,  false, 0 },
    { true,  300, true,  false, 0 }, // 4: the figure moved
    { true,  300, true,  false, 0 },
    { true,  300, true,  false, 0 },
    { false, -1,  false, true,  0 }, // 7: each frame brightens the last one's picture
    { false, -1,  false, true,  0 },
    { false, -1,  false, true,  0 },
    { false, -1,  false, true,  0 },
    { false, -1,  false, true,  0 },
    { false, -1,  false, true,  0 },
    { false, -1,  false, true,  0 },
    { false, -1,  false, true,  0 },
    { false, -1,  false, true,  0 },
    { false, -1,  false, true,  0 },
    { false, -1,  false, true,  0 },
    { false, -1,  false, true,  0 },
    { true,  280, false, false, 1 }, // 19: a surface: new
    { true,  280, false, false, 1 }, // 20: the same surface, not written since: settles as a sprite does
    { true,  280, false, false, 1 },
    { true,  280, false, false, 2 }, // 22: the surface written anew: shown
    { true,  280, false, false, 2 },
    { true,  280, true,  false, 0 },
    { true,  280, true,  false, 0 },
    { true,  280, true,  false, 0 },
};
// clang-format on
constexpr int kFrameCount = static_cast<int>(std::size(kFrames));

struct Played
{
    std::vector<std::vector<std::uint32_t>> pictures; // after each frame
    std::vector<bool> shown;
};

std::vector<std::uint32_t> Captured(IGSystem::IScreen* screen)
{
    IGSystem::ISurface* capture = screen->Capture();
    std::vector<std::uint32_t> pixels;
    int pitch = 0;
    if (const std::uint32_t* locked = capture ? capture->Lock(&pitch, IGSystem::ISurface::kLockRead) : nullptr)
    {
        const int width = capture->GetWidth();
        const int height = capture->GetHeight();
        pixels.resize(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            std::copy(locked + y * (pitch / 4), locked + y * (pitch / 4) + width, pixels.begin() + y * width);
        capture->Unlock();
    }
    if (capture)
        capture->Release();
    return pixels;
}

// Plays the frames on a host made in or out of real time.
Played Play(bool realTime)
{
    TempFolder folder;
    folder.Write("data/tav/tsf/msg.tsf",
        "position = 40 460\nsize = 720 120\nfont = 24\nline = 30\ncolor = FFFFFFFF\noutline = FF000000\n");
    std::string error;
    std::unique_ptr<GHost::WindowHost> host = WindowTest::MakeHost(WindowTest::FoldersIn(folder), &error, realTime);
    Played run;
    EXPECT_NE(host, nullptr) << error;
    if (!host)
        return run;
    IGSystem::IScreen* screen = host->GetScreen();
    IGSystem::ISprite* backdrop = host->CreateSprite();
    IGSystem::ISprite* figure = host->CreateSprite();
    IGSystem::IText* text = host->CreateText();
    IGSystem::ISurface* surface = screen->CreateSurface(64, 48, 1);
    backdrop->Load(u"tav/spr/bac/ha041000.spr");
    figure->Load(u"tav/spr/cha/ca020030.spr");
    text->LoadStyle(u"tav/tsf/msg.tsf");
    text->Append(u"姫さま、お目覚めですか。");
    int written = 0; // the seed of the surface's pixels

    for (const FrameDraws& frame : kFrames)
    {
        if (frame.backdrop)
            backdrop->Draw();
        if (frame.figureX >= 0)
        {
            figure->SetPosition(frame.figureX - 280, 0);
            figure->Draw();
        }
        if (frame.text)
            text->Draw();
        if (frame.halfFill)
            screen->Draw(nullptr, nullptr, nullptr, 0, 0x80FFFFFFu);
        if (frame.surface != 0 && frame.surface != written)
        {
            int pitch = 0;
            std::uint32_t* pixels = surface->Lock(&pitch, 0);
            for (int i = 0; i < 64 * 48; ++i)
                pixels[i] = 0x80000000u
                    | ((0x402010u * static_cast<std::uint32_t>(frame.surface) + static_cast<std::uint32_t>(i))
                        & 0xFFFFFFu);
            surface->Unlock();
            written = frame.surface;
        }
        if (frame.surface != 0)
        {
            GRect dest { 100, 100, 164, 148 };
            screen->Draw(&dest, surface, nullptr, 0, 0xFFFFFFFFu);
        }
        const int before = host->ShownCount();
        screen->Present();
        run.shown.push_back(host->ShownCount() > before);
        run.pictures.push_back(Captured(screen));
    }
    surface->Release();
    text->Release();
    figure->Release();
    backdrop->Release();
    return run;
}

TEST(FrameComposer, FramesThatChangeNothingAreNotShownAndEveryPictureIsTheSame)
{
    WindowTest::UseDummyDrivers();
    const Played atOnce = Play(false);
    const Played composed = Play(true);
    ASSERT_EQ(atOnce.pictures.size(), static_cast<std::size_t>(kFrameCount));
    ASSERT_EQ(composed.pictures.size(), static_cast<std::size_t>(kFrameCount));
    int changes = 0;
    for (int frame = 0; frame < kFrameCount; ++frame)
    {
        SCOPED_TRACE(frame);
        ASSERT_EQ(composed.pictures[frame], atOnce.pictures[frame]);
        EXPECT_TRUE(atOnce.shown[frame]);
        // A picture unlike the last one is always shown.
        if (frame == 0 || atOnce.pictures[frame] != atOnce.pictures[frame - 1])
        {
            EXPECT_TRUE(composed.shown[frame]);
            ++changes;
        }
    }
    // The half-transparent white takes a few frames to settle.
    EXPECT_GT(changes, 6);
    // clang-format off
    // frame: the settled pages, a surface left as it was, and one written anew
    const std::pair<int, bool> expected[] = {
        { 1, false }, { 2, false }, { 3, false }, { 5, false }, { 6, false },
        { 18, false }, { 19, true }, { 20, false }, { 21, false }, { 22, true }, { 23, false },
        { 24, true }, { 25, false }, { 26, false },
    };
    // clang-format on
    for (const auto& [frame, shown] : expected)
        EXPECT_EQ(composed.shown[frame], shown) << frame;
}

} // namespace
