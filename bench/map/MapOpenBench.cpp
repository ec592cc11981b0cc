// Opening the strategy map on the headless host with the shipped data and
// configuration: the screen made and its resources loaded (button table,
// marks, emblems, arrows, texts and sprites), its first frame drawn with
// pixels on (the pictures decoded), then let go, one opening per
// iteration, in a small world of two seats. The first opening of a game
// loads everything, cold: every iteration makes a new host, whose caches of
// pictures, sprites and tables start empty. A repeated one reuses the
// buttons and marks the strategy object keeps for the game, on a warm host.
// Counters are medians with min-max of the CPU time of each opening and,
// beside it (_wall), of its wall time, which a busy machine stretches
// beyond the CPU time; the repeated opening is also given as a ratio
// against a cold first one, round by round in the same run, by both.
#include "bench/BenchKit.h"
#include "core/Services.h"
#include "engine/data/CGTavData.h"
#include "engine/facade/CGTavDrama.h"
#include "host/headless/HeadlessSystem.h"
#include "platform/FileIo.h"
#include "platform/Utf16.h"
#include "strategy/screens/MapScreen.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using GTav::IGTavData;

// The host, the drama facade and the data object with area 1 (the player's
// seat, three knights) next to area 2 (a rival seat).
class MapWorld
{
public:
    MapWorld()
    {
        GHost::HeadlessOptions options;
        options.dataRoot = std::string(TAV_SOURCE_DIR) + "/data";
        // A copy of the shipped configuration: the host writes its switches
        // back when it closes.
        options.configPath = (tavbench::RunFolder() / "tav.ini").string();
        std::filesystem::copy_file(std::string(TAV_SOURCE_DIR) + "/data/tav.ini", options.configPath,
            std::filesystem::copy_options::overwrite_existing);
        options.pixels = true;
        tav::SetDataRoot(tav::FromUtf8(options.dataRoot));
        host = std::make_unique<GHost::HeadlessSystem>(options);
        host->SetRecording(false);
        GCore::BindServices(host->GetRegistry());
        host->Config().SetString(u"Drama", u"CfgIfx", u"0");
        drama = GTav::CGTavDrama::Create(host.get());
        data = GTav::CGTavData::Create(drama);
        drama->SetData(data);
        data->SetState(GTav::kStateNormal);
        data->SetTurn(7);
        for (int id = 0; id < GTav::kUnitCount; ++id)
            data->Block().units[id].id = static_cast<std::uint32_t>(id);
        for (int id = 0; id < GTav::kAreaCount; ++id)
            data->Block().areas[id].id = static_cast<std::uint32_t>(id);
        AddSeat(1, { 2 });
        AddSeat(2, { 1 });
        for (int id : { 21, 22, 23 })
            AddKnight(id, 1);
        ctx.data = data;
        ctx.drama = drama;
        ctx.records = records;
    }
    ~MapWorld()
    {
        data->Release();
        drama->Release();
        GCore::ReleaseServices();
        tav::SetDataRoot(u"");
    }
    MapWorld(const MapWorld&) = delete;
    MapWorld& operator=(const MapWorld&) = delete;

    std::unique_ptr<GHost::HeadlessSystem> host;
    GTav::CGTavDrama* drama = nullptr;
    GTav::CGTavData* data = nullptr;
    GTav::AreaTurnRecord records[GTav::kAreaCount] {};
    GTav::Steps::StepContext ctx;

private:
    void AddSeat(int id, std::initializer_list<int> neighbours)
    {
        IGTavData::IArea& area = *data->Area(static_cast<unsigned>(id));
        area.SetKind(1);
        area.SetStatus(1);
        area.SetLord(id);
        area.SetFaction(id);
        area.SetNeighborCount(static_cast<int>(neighbours.size()));
        int slot = 0;
        for (int n : neighbours)
            area.SetNeighbor(slot++, n);
        for (int s = 0; s < GTav::kStatCount; ++s)
            area.SetStat(s, 2500);
        area.SetFunds(5000);
        IGTavData::IUnit& lord = Unit(id);
        lord.SetClass(0);
        lord.SetLife(1);
        lord.SetLocation(id);
        lord.SetDestination(id);
        lord.SetMaster(id);
    }
    void AddKnight(int id, int master)
    {
        IGTavData::IUnit& knight = Unit(id);
        data->Block().units[id].name[0] = static_cast<char16_t>(u'ア' + id);
        knight.SetClass(2);
        knight.SetLife(1);
        knight.SetLocation(master);
        knight.SetDestination(master);
        knight.SetMaster(master);
        knight.SetConstitution(2500);
        knight.SetStamina(knight.GetStaminaMax());
    }
    IGTavData::IUnit& Unit(int id) { return *data->Unit(static_cast<unsigned>(id)); }
};

// One opening on the given art (null: art loaded for this opening only, as
// the first opening of a game loads it) up to its first frame on the
// screen: the host stops running after one frame, so the screen draws it
// (decoding every picture it shows for the first time) and leaves.
void OpenMap(MapWorld& world, GTav::MapArt* art)
{
    auto screen = art ? std::make_unique<GTav::CGTavStrategy::CMapScreen>(world.ctx, 1, *art)
                      : std::make_unique<GTav::CGTavStrategy::CMapScreen>(world.ctx, 1);
    benchmark::DoNotOptimize(screen->LoadResources());
    world.host->StopAtFrame(world.host->Frame() + 1);
    benchmark::DoNotOptimize(screen->Run(GTav::CGTavStrategy::CMapScreen::kModeView));
}

// The process's CPU seconds and the wall seconds of one opening.
struct OpeningTime
{
    double cpu = 0;
    double wall = 0;
};

OpeningTime TimeOpening(MapWorld& world, GTav::MapArt* art)
{
    const std::clock_t cpuStart = std::clock();
    const auto wallStart = std::chrono::steady_clock::now();
    OpenMap(world, art);
    return { static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC,
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() };
}

// Openings in milliseconds, CPU and wall, reported as name and name_wall.
struct Openings
{
    std::vector<double> cpu;
    std::vector<double> wall;

    void Add(const OpeningTime& time, double scale = 1e3)
    {
        cpu.push_back(time.cpu * scale);
        wall.push_back(time.wall * scale);
    }
    void Report(benchmark::State& state, const std::string& name) const
    {
        tavbench::ReportSpread(state, name, cpu);
        tavbench::ReportSpread(state, name + "_wall", wall);
    }
};

// A first opening on a new host each time: nothing cached.
void BM_MapOpenFirst(benchmark::State& state)
{
    Openings openings;
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            MapWorld world;
            state.ResumeTiming();
            openings.Add(TimeOpening(world, nullptr));
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    openings.Report(state, "cold_ms");
}
BENCHMARK(BM_MapOpenFirst)->Iterations(15)->Unit(benchmark::kMillisecond);

// The art kept over the iterations, loaded once before them. The ratio
// comes from rounds on new hosts: a cold first opening, then a repeated
// one on the same host.
void BM_MapOpenRepeated(benchmark::State& state)
{
    Openings openings;
    {
        MapWorld world;
        GTav::MapArt art(world.host.get());
        OpenMap(world, &art);
        for (auto _ : state)
            openings.Add(TimeOpening(world, &art));
    }
    Openings ratios;
    for (int round = 0; round < 7; ++round)
    {
        MapWorld world;
        const OpeningTime cold = TimeOpening(world, nullptr);
        GTav::MapArt art(world.host.get());
        OpenMap(world, &art);
        const OpeningTime repeated = TimeOpening(world, &art);
        ratios.Add({ repeated.cpu / cold.cpu, repeated.wall / cold.wall }, 1);
    }
    openings.Report(state, "repeated_ms");
    ratios.Report(state, "ofFirstOpening");
}
BENCHMARK(BM_MapOpenRepeated)->Unit(benchmark::kMillisecond);

} // namespace
