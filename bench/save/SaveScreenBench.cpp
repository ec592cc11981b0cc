// The save/load screen as the game shows it: a copy of the shipped data
// (tav.ini, button table, text styles and button pictures; the screen's
// background, shipped without a picture, gets a full-screen one) on the
// headless host with pixels and text glyphs on, and 100 slots each holding
// a save and its index file. Timed: opening
// the screen in load mode (texts, pictures, the 100 index files, the button
// table), cold as the player first sees it (a new host, whose caches are
// empty, up to its first frame on the screen: the first draw decodes the
// pictures, and the player waits for it too) and warm (opened again on the
// same host), and one frame of its
// loop (drawn, presented, input read). Beside them, in the same run, their
// baselines: the bare reads of the same 100 index files (open, read, close)
// and one copy of an 800x600 frame. Counters are medians with min-max.
#include "bench/BenchKit.h"
#include "engine/data/CGTavData.h"
#include "engine/save/CSave.h"
#include "host/common/Image.h"
#include "host/headless/HeadlessSystem.h"
#include "tests/save/SaveFakes.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

constexpr int kSlots = 100;
constexpr int kFrameBytes = 800 * 600 * 4;

std::filesystem::path Root()
{
    return tavbench::RunFolder() / "screen";
}

// The shipped data copied under the root, with a picture behind the
// screen: a gradient, opaque as the game's backgrounds are.
void MakeData()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    const std::filesystem::path data = Root() / "data";
    std::filesystem::create_directories(Root() / "save");
    std::filesystem::copy(TAV_DATA_DIR, data, std::filesystem::copy_options::recursive);
    GHost::Image picture;
    GHost::MakeImage(picture, 800, 600, false);
    for (int y = 0; y < 600; ++y)
    {
        for (int x = 0; x < 800; ++x)
            picture.Row(y)[x] = 0xFF000000u | static_cast<std::uint32_t>((x / 4) << 16 | (y / 3) << 8 | ((x + y) / 8));
    }
    for (int mode = 0; mode < 2; ++mode)
    {
        const std::string name = "sav" + std::to_string(mode);
        GHost::SavePngFile((data / "tav/spr/bac" / (name + ".png")).string(), picture);
        std::ofstream((data / "tav/spr/bac" / (name + ".spr")).string()) << "image = " << name << ".png\n";
    }
}

// The engine's objects around one headless host on that data, saving under
// the root.
struct Game
{
    Game()
    {
        MakeData();
        GHost::HeadlessOptions options;
        options.dataRoot = (Root() / "data").string();
        options.saveRoot = Root().string();
        options.configPath = (Root() / "data" / "tav.ini").string();
        options.services = false;
        options.textPixels = true;
        host = std::make_unique<GHost::HeadlessSystem>(options);
        host->SetRecording(false);
        drama.host = host.get();
        data = GTav::CGTavData::Create(&drama);
        data->Link(&strategy, &script, &fun);
        data->SetState(GTav::kStateNormal);
        data->Block().size = GTav::kStateBlockSize;
        data->SetTurn(12);
    }
    ~Game() { data->Release(); }

    // Fills every slot through the screen itself, once per run.
    void FillSlots()
    {
        GTav::CGTavData::CSave screen(*data);
        screen.Open(GTav::CGTavData::CSave::kModeSave);
        for (int page = 0; page < kSlots / 10; ++page)
        {
            screen.SetPage(page);
            for (int row = 0; row < 10; ++row)
                screen.Save(row);
        }
    }

    std::unique_ptr<GHost::HeadlessSystem> host;
    SaveTest::FakeDrama drama;
    SaveTest::FakeFun fun;
    SaveTest::FakeScript script;
    SaveTest::FakeStrategy strategy;
    GTav::CGTavData* data = nullptr;
};

template <typename Call> double Seconds(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What opening must do at the least: read the 100 index files.
bool ReadIndexesBare(const std::vector<std::string>& paths, std::vector<char>& buffer)
{
    bool all = true;
    for (const std::string& path : paths)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
        {
            all = false;
            continue;
        }
        all = ::read(fd, buffer.data(), buffer.size()) > 0 && all;
        ::close(fd);
    }
    return all;
}

// Counters: milliseconds of the cold openings (through the first frame
// presented) and the warm ones and of a frame, and
// the warm opening and the frame each as a multiple of its baseline taken in
// the same iteration.
void BM_SaveScreenOpenAndFrame(benchmark::State& state)
{
    Game game;
    game.FillSlots();
    std::vector<std::string> indexPaths;
    for (const auto& entry : std::filesystem::directory_iterator(Root() / "save"))
    {
        if (entry.path().extension() == ".idx")
            indexPaths.push_back(entry.path().string());
    }
    if (indexPaths.size() != kSlots)
        state.SkipWithError("the slots were not all filled");
    std::vector<char> buffer(1 << 16);
    std::vector<std::uint8_t> frameFrom(kFrameBytes, 7);
    std::vector<std::uint8_t> frameTo(kFrameBytes);

    // Cold openings, each on a new host over the filled slots, up to the
    // first frame presented: the host stops after it, so the loop draws it
    // and leaves.
    std::vector<double> cold;
    for (int round = 0; round < 9; ++round)
    {
        Game fresh;
        GTav::CGTavData::CSave screen(*fresh.data);
        const int first = fresh.host->Frame();
        cold.push_back(Seconds(
                           [&]
                           {
                               screen.Open(GTav::CGTavData::CSave::kModeLoad);
                               fresh.host->StopAtFrame(first + 1);
                               screen.Run();
                           })
            * 1e3);
        if (fresh.host->Frame() == first)
            state.SkipWithError("the cold opening drew no frame");
    }

    // One recorded pass first: the benchmark must draw what the game draws.
    {
        game.host->SetRecording(true);
        GTav::CGTavData::CSave screen(*game.data);
        screen.Open(GTav::CGTavData::CSave::kModeLoad);
        game.host->Input().At(game.host->Frame() + 1).Click(IGSystem::kMouseRight);
        screen.Run();
        const auto& recorded = game.host->Recorded();
        const double presents = static_cast<double>(std::max<std::size_t>(recorded.presents.size(), 1));
        state.counters["draws_per_frame"] = static_cast<double>(recorded.draws.size()) / presents;
        state.counters["loads"] = static_cast<double>(recorded.loads.size());
        if (recorded.presents.empty() || recorded.draws.empty())
            state.SkipWithError("the screen drew nothing");
        game.host->Recorded().Clear();
        game.host->SetRecording(false);
    }

    std::vector<double> open, frame, openRatio, frameRatio;
    for (auto _ : state)
    {
        GTav::CGTavData::CSave screen(*game.data);
        const double opening = Seconds([&] { screen.Open(GTav::CGTavData::CSave::kModeLoad); });
        // A right click leaves: pressed at the next frame, released at the
        // one after, so the loop runs a known number of frames.
        const int first = game.host->Frame();
        game.host->Input().At(first + 1).Click(IGSystem::kMouseRight);
        const double run = Seconds([&] { screen.Run(); });
        const int frames = game.host->Frame() - first;
        const double oneFrame = run / std::max(frames, 1);
        const double bare = Seconds([&] { ReadIndexesBare(indexPaths, buffer); });
        const double copy = Seconds([&] { std::memcpy(frameTo.data(), frameFrom.data(), frameTo.size()); });
        open.push_back(opening * 1e3);
        frame.push_back(oneFrame * 1e3);
        openRatio.push_back(opening / bare);
        frameRatio.push_back(oneFrame / copy);
    }
    tavbench::ReportSpread(state, "cold_open_ms", cold);
    tavbench::ReportSpread(state, "open_ms", open);
    tavbench::ReportSpread(state, "frame_ms", frame);
    tavbench::ReportSpread(state, "open_x_bare_index_reads", openRatio);
    tavbench::ReportSpread(state, "frame_x_frame_copy", frameRatio);
}
BENCHMARK(BM_SaveScreenOpenAndFrame)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace
