// Engine CPU per frame of a full scene on the headless host, one StepFrame
// (apply, draw, present, the timer's wait, animation and the buttons' hit
// test) per iteration, with the game's own pictures: the options screen's
// full-screen panel (alpha 224 almost everywhere) and its button table with
// the buttons' real sizes and pictures, beside small animated discs with
// transparent and half-transparent pixels; texts paint their glyphs when
// pixels are on. Two scenes: the busy one (the panel, 13 small animated
// layers, 20 texts, the options screen's buttons) and 14 full-screen panels
// with the same texts and buttons. Beside them, a plain copy of one
// 800 x 600 x 4 frame, the scale the frame costs are read against. The
// ratios are taken in CPU time of the running thread, so a busy machine
// (other programs taking turns on the core) does not count against them.
#include "bench/BenchKit.h"
#include "engine/drama/EDrama.h"
#include "host/common/Image.h"
#include "host/headless/HeadlessSystem.h"
#include "host/headless/World.h"
#include "platform/Utf16.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kLayers = 14;
constexpr int kFields = 20;

// A picture of frames side by side: a disc on a transparent ground with a
// soft (half-transparent) rim and shading, a different hue per frame.
GHost::Image Discs(int frameWidth, int frameHeight, int frames)
{
    GHost::Image image;
    GHost::MakeImage(image, frameWidth * frames, frameHeight, true);
    const int radius = std::min(frameWidth, frameHeight) / 2;
    for (int y = 0; y < frameHeight; ++y)
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            for (int x = 0; x < frameWidth; ++x)
            {
                const int dx = x - frameWidth / 2;
                const int dy = y - frameHeight / 2;
                const int far = dx * dx + dy * dy;
                std::uint32_t alpha = 0;
                if (far < (radius - 3) * (radius - 3))
                    alpha = 0xFF;
                else if (far < radius * radius)
                    alpha = 0x80;
                const auto shade = static_cast<std::uint32_t>((x * 255 / frameWidth + frame * 31) & 0xFF);
                image.Row(y)[frame * frameWidth + x] = (alpha << 24) | (shade << 16) | ((255 - shade) << 8) | 0x40;
            }
        }
    }
    return image;
}

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The game's button pictures and tables (tav/btn of the shipped data), small
// animated pictures and text styles in a scratch folder that becomes the
// working folder (data names are relative to it): the run's own folder.
void MakeData()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    const std::filesystem::path& root = tavbench::RunFolder();
    std::filesystem::create_directories(root / "tav" / "spr");
    std::filesystem::create_directories(root / "tav" / "btn");
    std::filesystem::create_directories(root / "tav" / "tsf");
    std::filesystem::copy(std::filesystem::path(TAV_DATA_DIR) / "tav" / "btn", root / "tav" / "btn",
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::current_path(root);
    GHost::SavePngFile("tav/spr/small.png", Discs(64, 64, 8));
    // The small layers spread over the screen: a negative origin moves the
    // picture right and down from the layer's corner.
    for (int layer = 1; layer < kLayers; ++layer)
    {
        const int x = 40 + (layer % 5) * 150;
        const int y = 40 + (layer / 5) * 110;
        Write("tav/spr/small" + std::to_string(layer) + ".spr",
            "image = small.png\nframe = 64 64\nframes = 8\nrate = 2\nloop = 1\norigin = " + std::to_string(-x) + ' '
                + std::to_string(-y) + '\n');
    }
    for (int field = 0; field < kFields; ++field)
    {
        const int x = 20 + (field % 2) * 400;
        const int y = 20 + (field / 2) * 36;
        Write("tav/tsf/field" + std::to_string(field) + ".tsf",
            "position = " + std::to_string(x) + ' ' + std::to_string(y)
                + "\nsize = 380 60\nfont = 24\ncolor = FFFFFFFF\noutline = FF000000\n");
    }
}

// CPU seconds the running thread has used.
double ThreadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// CPU seconds of one plain copy of an 800 x 600 x 4 frame, the best of a
// few hundred, taken in the same run as the frame it is set against.
double FrameCopySeconds()
{
    std::vector<std::uint32_t> from(kScreenWidth * kScreenHeight, 0xFF203040u);
    std::vector<std::uint32_t> to(kScreenWidth * kScreenHeight);
    double best = 1e9;
    for (int round = 0; round < 300; ++round)
    {
        const double start = ThreadSeconds();
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
        best = std::min(best, ThreadSeconds() - start);
    }
    return best;
}

// Argument 0: pixels painted (1) or only recorded (0). Argument 1: the
// busy scene (0) or 14 full-screen layers (1).
void BM_DramaStepFrame(benchmark::State& state)
{
    MakeData();
    GHost::HeadlessOptions options;
    options.pixels = state.range(0) != 0;
    options.textPixels = options.pixels;
    const bool fullLayers = state.range(1) != 0;
    GHost::HeadlessSystem host(options);
    host.Config().SetText("[Drama]\nImgMax=14\nImgTxt=10\nTxtMax=20\nVarMax=842\n");
    host.SetRecording(false);
    CEDrama* drama = CEDrama::Create(&host);
    if (!drama || !drama->LoadButtons(u"tav/btn/opt.btn"))
    {
        state.SkipWithError("engine or button table");
        return;
    }
    for (int layer = 0; layer < kLayers; ++layer)
    {
        std::string name
            = layer == 0 || fullLayers ? "tav/btn/opt_panel_12.spr" : "tav/spr/small" + std::to_string(layer) + ".spr";
        drama->SetSprite(layer, tav::FromUtf8(name).c_str());
    }
    for (int field = 0; field < kFields; ++field)
    {
        if (!drama->LoadTextStyle(field, tav::FromUtf8("tav/tsf/field" + std::to_string(field) + ".tsf").c_str()))
        {
            state.SkipWithError("text style");
            return;
        }
        drama->SetText(field, u"姫さま、今日のご予定はこちらです。");
    }
    drama->SetTransition(0, nullptr, 0.0f);
    drama->Update();
    std::vector<double> frames;
    for (auto _ : state)
    {
        const double start = ThreadSeconds();
        benchmark::DoNotOptimize(drama->StepFrame());
        frames.push_back(ThreadSeconds() - start);
    }
    drama->Release();
    // Each frame (CPU time) as a multiple of one frame copy, and as a share
    // of a 60 fps frame's 16.7 ms: the median with the smallest and largest.
    std::sort(frames.begin(), frames.end());
    const double copy = FrameCopySeconds();
    const double median = frames[frames.size() / 2];
    state.counters["frameCopies"] = median / copy;
    state.counters["of60fps"] = median * 60.0;
    state.counters["of60fps_min"] = frames.front() * 60.0;
    state.counters["of60fps_max"] = frames.back() * 60.0;
}
BENCHMARK(BM_DramaStepFrame)
    ->ArgNames({ "pixels", "fullLayers" })
    ->ArgsProduct({ { 0, 1 }, { 0, 1 } })
    ->Unit(benchmark::kMicrosecond);

// Capturing the 800 x 600 back buffer and letting the capture go, as the
// cross-fade does: argument 0 copies into a fresh surface every time (how
// Capture worked before), 1 calls Capture, which reuses a released capture.
void BM_Capture(benchmark::State& state)
{
    GHost::HeadlessSystem host;
    IGSystem::IScreen* screen = host.GetScreen();
    screen->Draw(nullptr, nullptr, nullptr, 0, 0xFF203040u);
    auto* picture = dynamic_cast<GHost::MemorySurface*>(screen->GetBackBuffer()); // not a new reference
    for (auto _ : state)
    {
        IGSystem::ISurface* capture
            = state.range(0) ? screen->Capture() : new GHost::MemorySurface(picture->Picture(), u"capture");
        benchmark::DoNotOptimize(capture);
        capture->Release();
    }
}
BENCHMARK(BM_Capture)->ArgName("reused")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FrameCopy(benchmark::State& state)
{
    std::vector<std::uint32_t> from(kScreenWidth * kScreenHeight, 0xFF203040u);
    std::vector<std::uint32_t> to(kScreenWidth * kScreenHeight);
    for (auto _ : state)
    {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMicrosecond);

} // namespace
