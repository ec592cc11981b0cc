// Opening the strategy map on the headless host with the shipped data and
// configuration: the screen made and its resources loaded (button table,
// marks, emblems, arrows, texts and sprites), its first frame drawn with
// pixels on (the pictures decoded), then let go, one opening per
// iteration, in a small world of two seats. The first opening of a game
// loads everything, cold: every iteration makes a new host, whose caches of
// pictures, sprites and tables start empty. A repeated one reuses the
// buttons and marks the strategy object keeps for the game, on a warm host.
// Counters are medians with min-max of the CPU time of each opening; the
// repeated opening is also given as a ratio against a cold first one,
// round by round in the same run.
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

// CPU seconds of one opening.
double OpeningSeconds(MapWorld& world, GTav::MapArt* art)
{
    const std::clock_t start = std::clock();
    OpenMap(world, art);
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// A first opening on a new host each time: nothing cached.
void BM_MapOpenFirst(benchmark::State& state)
{
    std::vector<double> openings;
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            MapWorld world;
            state.ResumeTiming();
            openings.push_back(OpeningSeconds(world, nullptr) * 1e3);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    tavbench::ReportSpread(state, "cold_ms", openings);
}
BENCHMARK(BM_MapOpenFirst)->Iterations(15)->Unit(benchmark::kMillisecond);

// The art kept over the iterations, loaded once before them. The ratio
// comes from rounds on new hosts: a cold first opening, then a repeated
// one on the same host.
void BM_MapOpenRepeated(benchmark::State& state)
{
    std::vector<double> openings;
    {
        MapWorld world;
        GTav::MapArt art(world.host.get());
        OpenMap(world, &art);
        for (auto _ : state)
            openings.push_back(OpeningSeconds(world, &art) * 1e3);
    }
    std::vector<double> ratios;
    for (int round = 0; round < 7; ++round)
    {
        MapWorld world;
        const double cold = OpeningSeconds(world, nullptr);
        GTav::MapArt art(world.host.get());
        OpenMap(world, &art);
        ratios.push_back(OpeningSeconds(world, &art) / cold);
    }
    tavbench::ReportSpread(state, "repeated_ms", openings);
    tavbench::ReportSpread(state, "ofFirstOpening", ratios);
}
BENCHMARK(BM_MapOpenRepeated)->Unit(benchmark::kMillisecond);

} // namespace
