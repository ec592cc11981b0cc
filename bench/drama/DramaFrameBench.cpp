// Engine CPU per frame of a full scene on the headless host: 14 layers,
// 20 text fields and 30 buttons, one StepFrame (apply, draw, present, the
// timer's wait, animation and the buttons' hit test) per iteration. Beside
// it, a plain copy of one 800 x 600 x 4 frame for scale.
#include "engine/drama/EDrama.h"
#include "host/headless/HeadlessSystem.h"
#include "platform/Utf16.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

// Sprite descriptions and a button table of 30 buttons in a scratch folder
// that becomes the working folder (data names are relative to it).
void MakeData()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    auto root = std::filesystem::temp_directory_path() / "tav_bench_drama";
    std::filesystem::create_directories(root / "tav" / "spr");
    std::filesystem::create_directories(root / "tav" / "btn");
    std::filesystem::current_path(root);
    std::ofstream("tav/spr/layer.spr") << "frame = 64 64\nframes = 8\nrate = 2\nloop = 1\n";
    std::ofstream("tav/spr/button.spr") << "frame = 60 24\nframes = 4\nloop = 1\n";
    std::ofstream table("tav/btn/bench.btn", std::ios::binary);
    table << "#BTNDEF\r\n#DATA\r\n";
    for (int id = 0; id < 30; ++id)
    {
        int x = 20 + (id % 10) * 76;
        int y = 400 + (id / 10) * 40;
        table << id << ',' << x << ',' << y << ',' << x + 60 << ',' << y + 24 << "\r\n";
        table << "-,1100,../spr/button.spr\r\n-,1101,../spr/button.spr\r\n";
    }
}

void BM_DramaStepFrame(benchmark::State& state)
{
    MakeData();
    GHost::HeadlessOptions options;
    options.pixels = state.range(0) != 0;
    GHost::HeadlessSystem host(options);
    host.Config().SetText("[Drama]\nImgMax=14\nImgTxt=10\nTxtMax=20\nVarMax=842\n");
    host.SetRecording(false);
    CEDrama* drama = CEDrama::Create(&host);
    if (!drama || !drama->LoadButtons(u"tav/btn/bench.btn"))
    {
        state.SkipWithError("engine or button table");
        return;
    }
    for (int layer = 0; layer < 14; ++layer)
        drama->SetSprite(layer, u"tav/spr/layer.spr");
    for (int field = 0; field < 20; ++field)
        drama->SetText(field, u"姫さま、今日のご予定はこちらです。");
    drama->SetTransition(0, nullptr, 0.0f);
    drama->Update();
    for (auto _ : state)
        benchmark::DoNotOptimize(drama->StepFrame());
    drama->Release();
}
BENCHMARK(BM_DramaStepFrame)->Arg(0)->Arg(1)->ArgName("pixels")->Unit(benchmark::kMicrosecond);

void BM_FrameCopy(benchmark::State& state)
{
    std::vector<std::uint32_t> from(800 * 600, 0xFF203040u);
    std::vector<std::uint32_t> to(800 * 600);
    for (auto _ : state)
    {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMicrosecond);

} // namespace
