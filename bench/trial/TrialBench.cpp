// The whole trial, painting on, on the shipped libraries, with the input of
// tools/tavrun/wholegame.input (the main replay's course, kept so by the
// whole-trial test and played by CTest).
// BM_TrialFrames plays it in process and times every frame, from the
// engine's loading (frame 0) to the title's leave button, as wall time
// beside the thread's CPU time: a frame that waits (the save's fsync) shows
// as wall time above its CPU time. It runs first, so its first run is the
// process's first load of the engine: that cold run is reported on its own
// (cold_*), the runs after it as medians with min-max. It prints the worst
// frames of the cold run and of the last run with what they loaded.
// BM_WholeTrialThroughTavrun first plays tests/data/wholegame.replay in
// process with the whole-trial player, as the test does, and fails unless
// the events it gives are the input file's. Then tavrun runs the input, and,
// as the baseline, --frames 1 (loading the libraries and the title's first
// frame): seconds of each as medians with min-max, and the first run of
// each on its own; it fails unless tavrun ran the frames the input states
// (the course's last frame) and its slot saves are byte for byte the
// player's (a run that left the course times something else).
// Every run works in a fresh folder of its own under the temporary folder.
#include "bench/BenchKit.h"
#include "host/headless/HeadlessSystem.h"
#include "platform/Module.h"
#include "platform/Utf16.h"
#include "tests/wholegame/DrivenHost.h"
#include "tests/wholegame/Driver.h"
#include "tests/wholegame/GameObjects.h"
#include "tests/wholegame/Replay.h"
#include "tests/wholegame/TavrunInput.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

constexpr int kFrameCap = 60000;

std::string ReadText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const fs::path& Folder()
{
    return tavbench::RunFolder();
}

fs::path InputFile()
{
    return fs::path(TAV_SOURCE_DIR) / "tools/tavrun/wholegame.input";
}

// The frame the input's header says the run ends after; -1 when it says
// none.
int StatedFrames(const std::string& input)
{
    std::smatch found;
    return std::regex_search(input, found, std::regex("\n# frames: ([0-9]+)\n")) ? std::stoi(found[1]) : -1;
}

// The shipped data under the run's folder, with two configurations: the
// shipped one, and one whose scenario library is the pass-through that
// shows the player the game objects. Made once a run.
void MakeFolder()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    fs::copy(fs::path(TAV_SOURCE_DIR) / "data", Folder() / "data", fs::copy_options::recursive);
    std::string config = ReadText(Folder() / "data" / "tav.ini");
    std::ofstream(Folder() / "shipped.ini", std::ios::binary) << config;
    const std::string from = "TavScript=libtavscr.so";
    const std::size_t at = config.find(from);
    if (at != std::string::npos)
        config.replace(at, from.size(), std::string("TavScript=") + TAV_WHOLE_SCRIPT);
    std::ofstream(Folder() / "driven.ini", std::ios::binary) << config;
}

// A fresh save folder and a copy of the shipped configuration for one run
// called name; answers the save folder.
fs::path FreshRun(const std::string& name)
{
    const fs::path saves = Folder() / (name + "-saves");
    fs::remove_all(saves);
    fs::create_directories(saves);
    fs::copy_file(Folder() / "shipped.ini", Folder() / (name + ".ini"), fs::copy_options::overwrite_existing);
    return saves;
}

using MainFunction = int (*)(IGSystem*);

// Runs Main of the built engine on a host in the data folder; the engine is
// loaded first (its loading is part of the run) and let go after.
int RunEngine(IGSystem& host, std::string& failure)
{
    std::u16string error;
    tav::ModuleHandle engine = tav::LoadModule(tav::FromUtf8(std::string(TAV_BIN_DIR) + "/libtav.so"), &error);
    auto verify = engine ? reinterpret_cast<int (*)(int)>(tav::FindSymbol(engine, "Verify")) : nullptr;
    auto main = engine ? reinterpret_cast<MainFunction>(tav::FindSymbol(engine, "Main")) : nullptr;
    if (!verify || !main || !verify(0))
    {
        failure = "no engine: " + tav::ToUtf8(error);
        if (engine)
            tav::FreeModule(engine);
        return -1;
    }
    const fs::path working = fs::current_path();
    fs::current_path(Folder() / "data");
    const int answer = main(&host);
    fs::current_path(working);
    tav::FreeModule(engine);
    return answer;
}

struct DrivenRun
{
    bool played = false;
    std::string failure;
    std::string input; // the tavrun input file's text
};

// The in-process trial, as the whole-trial test plays it, with pixels on.
DrivenRun PlayDriven()
{
    DrivenRun run;
    WholeGame::Replay replay;
    if (!replay.Parse(ReadText(fs::path(TAV_SOURCE_DIR) / "tests/data/wholegame.replay"), &run.failure))
        return run;
    std::u16string error;
    tav::ModuleHandle passThrough = tav::LoadModule(tav::FromUtf8(TAV_WHOLE_SCRIPT), &error);
    auto objects = passThrough
        ? reinterpret_cast<WholeGame::ObjectsFunction>(tav::FindSymbol(passThrough, WholeGame::kObjectsExport))
        : nullptr;
    if (!objects)
    {
        run.failure = "no pass-through library";
        return run;
    }
    fs::create_directories(Folder() / "driven-saves");
    GHost::HeadlessOptions options;
    options.dataRoot = (Folder() / "data").string();
    options.saveRoot = (Folder() / "driven-saves").string();
    options.configPath = (Folder() / "driven.ini").string();
    options.pixels = true;
    GHost::HeadlessSystem host(options);
    host.StopAtFrame(kFrameCap);

    WholeGame::Driver::Options drive;
    drive.replay = &replay;
    drive.variableCount = host.Config().GetInt(u"Drama", u"VarMax", 0);
    for (int i = 0; i < 10; ++i)
    {
        const std::u16string key = u"Sel0x0" + std::u16string(1, static_cast<char16_t>(u'0' + i));
        std::vector<int> cells;
        const char16_t* text = host.Config().GetString(u"Drama", key.c_str());
        std::istringstream numbers(text ? tav::ToUtf8(text) : std::string());
        for (std::string cell; std::getline(numbers, cell, ',');)
            cells.push_back(std::atoi(cell.c_str()));
        if (cells.size() < 4)
            break;
        drive.choiceRects.push_back(GRect { cells[0], cells[1], cells[2], cells[3] });
    }
    WholeGame::Driver driver(host, objects, drive);
    WholeGame::InputNotes notes(host);
    WholeGame::DrivenHost driven(host,
        [&]
        {
            driver.BeforeWait();
            notes.BeforeWait();
        });
    const int answer = RunEngine(driven, run.failure);
    tav::FreeModule(passThrough);
    if (!run.failure.empty())
        return run;
    run.failure = driver.Failure();
    run.played = answer == 0 && run.failure.empty() && host.Frame() < kFrameCap;
    const char16_t* global = host.Config().GetString(u"Tav", u"SavGbl");
    run.input = WholeGame::TavrunInput(notes.Lines(), host.Frame(),
        WholeGame::SlotSavesIn(Folder() / "driven-saves", global ? tav::ToUtf8(global) : std::string()));
    return run;
}

struct TavrunRun
{
    double seconds = 0;
    bool ended = false; // with 0, and Main answered 0
    int frames = -1; // the frames tavrun reports it ran; -1 when it reports none
};

// One tavrun on a fresh save folder and configuration: its time, and what
// its last report says ("Main answered 0 after N frames").
TavrunRun RunTavrun(const std::string& name, const std::string& arguments)
{
    const fs::path saves = FreshRun(name);
    const fs::path log = Folder() / (name + ".log");
    const std::string command = std::string("'") + TAVRUN_PATH + "' --quiet --data '" + (Folder() / "data").string()
        + "' --config '" + (Folder() / (name + ".ini")).string() + "' --saves '" + saves.string() + "' " + arguments
        + " > '" + log.string() + "' 2>&1";
    TavrunRun run;
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string printed = ReadText(log);
    std::smatch report;
    if (std::regex_search(printed, report, std::regex("tavrun: Main answered (-?[0-9]+) after ([0-9]+) frames")))
    {
        run.ended = status == 0 && report[1] == "0";
        run.frames = std::stoi(report[2]);
    }
    return run;
}

// True when both folders hold the same slot saves (.sav), byte for byte.
bool SameSlotSaves(const fs::path& a, const fs::path& b)
{
    int compared = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(a))
    {
        if (entry.path().extension() != ".sav" || entry.path().filename() == "global.sav")
            continue;
        const fs::path other = b / fs::relative(entry.path(), a);
        if (!fs::exists(other) || ReadText(entry.path()) != ReadText(other))
            return false;
        ++compared;
    }
    return compared > 0;
}

double ThreadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct FrameCost
{
    int frame = 0;
    double wallMs = 0;
    double cpuMs = 0;
    std::vector<std::u16string> loads;
};

struct FramesRun
{
    std::vector<FrameCost> frames; // from frame 0: the engine's loading and the title's first frame
    double seconds = 0; // wall time of the whole run
    int lastFrame = 0;
    std::string failure;
};

// Plays the input in process on the shipped libraries and times each frame;
// the loads recorded in a frame are kept with it (recording is cleared
// every frame, so memory stays flat).
FramesRun PlayFrames(const std::string& input)
{
    FramesRun run;
    GHost::HeadlessOptions options;
    options.dataRoot = (Folder() / "data").string();
    options.saveRoot = FreshRun("frames").string();
    options.configPath = (Folder() / "frames.ini").string();
    options.pixels = true;
    GHost::HeadlessSystem host(options);
    if (!host.Input().Parse(input, &run.failure))
        return run;
    host.StopWhenInputEnds(120);
    host.StopAtFrame(kFrameCap);
    double lastCpu = 0;
    double lastWall = 0;
    WholeGame::DrivenHost timed(host,
        [&]
        {
            FrameCost cost { host.Frame(), (WallSeconds() - lastWall) * 1e3, (ThreadSeconds() - lastCpu) * 1e3, {} };
            for (const GHost::LoadRecord& load : host.Recorded().loads)
                cost.loads.push_back(load.path);
            host.Recorded().Clear();
            run.frames.push_back(std::move(cost));
            lastCpu = ThreadSeconds();
            lastWall = WallSeconds();
        });
    lastCpu = ThreadSeconds();
    lastWall = WallSeconds();
    const double start = lastWall;
    const int answer = RunEngine(timed, run.failure);
    run.seconds = WallSeconds() - start;
    run.lastFrame = host.Frame();
    if (run.failure.empty() && answer != 0)
        run.failure = "Main answered " + std::to_string(answer);
    return run;
}

// The worst frames by wall time, with their CPU time and loads, on the
// error stream: the report on the output (JSON or CSV when asked) stays
// whole.
void PrintWorst(const char* title, std::vector<FrameCost> frames)
{
    std::sort(frames.begin(), frames.end(), [](const FrameCost& a, const FrameCost& b) { return a.wallMs > b.wallMs; });
    std::fprintf(stderr, "%s (wall ms, CPU ms, frame, loads):\n", title);
    for (std::size_t i = 0; i < std::min<std::size_t>(10, frames.size()); ++i)
    {
        std::string loads;
        for (std::size_t k = 0; k < std::min<std::size_t>(4, frames[i].loads.size()); ++k)
            loads += ' ' + tav::ToUtf8(frames[i].loads[k]);
        std::fprintf(stderr, "%8.2f %8.2f  frame %5d  %zu loads%s%s\n", frames[i].wallMs, frames[i].cpuMs,
            frames[i].frame, frames[i].loads.size(), loads.c_str(), frames[i].loads.size() > 4 ? " ..." : "");
    }
}

// One run's figures: whole seconds, median and worst frame by wall and by
// CPU, frames over 16.7 ms of wall time.
struct FrameFigures
{
    double seconds, wallMedian, wallWorst, cpuMedian, cpuWorst, over;
};

FrameFigures FiguresOf(const FramesRun& run)
{
    std::vector<double> wall, cpu;
    for (const FrameCost& frame : run.frames)
    {
        wall.push_back(frame.wallMs);
        cpu.push_back(frame.cpuMs);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    const double over = static_cast<double>(wall.end() - std::upper_bound(wall.begin(), wall.end(), 1000.0 / 60));
    return { run.seconds, wall[wall.size() / 2], wall.back(), cpu[cpu.size() / 2], cpu.back(), over };
}

void BM_TrialFrames(benchmark::State& state)
{
    MakeFolder();
    const std::string input = ReadText(InputFile());
    const int stated = StatedFrames(input);
    std::vector<FrameFigures> runs;
    FramesRun cold, last;
    for (auto _ : state)
    {
        FramesRun run = PlayFrames(input);
        if (!run.failure.empty() || run.frames.empty() || run.lastFrame != stated)
        {
            state.SkipWithError(("the trial did not run its course (" + std::to_string(run.lastFrame) + " frames of "
                + std::to_string(stated) + "): " + run.failure)
                                    .c_str());
            return;
        }
        runs.push_back(FiguresOf(run));
        (runs.size() == 1 ? cold : last) = std::move(run);
    }
    const FrameFigures first = runs.front();
    state.counters["frames"] = static_cast<double>(cold.frames.size());
    state.counters["cold_s"] = first.seconds;
    state.counters["cold_frame0_ms"] = cold.frames.front().wallMs;
    state.counters["cold_frame0_cpu_ms"] = cold.frames.front().cpuMs;
    state.counters["cold_worst_ms"] = first.wallWorst;
    runs.erase(runs.begin());
    auto each = [&](double FrameFigures::*figure)
    {
        std::vector<double> values;
        for (const FrameFigures& run : runs)
            values.push_back(run.*figure);
        return values;
    };
    tavbench::ReportSpread(state, "s", each(&FrameFigures::seconds));
    tavbench::ReportSpread(state, "median_ms", each(&FrameFigures::wallMedian));
    tavbench::ReportSpread(state, "median_cpu_ms", each(&FrameFigures::cpuMedian));
    tavbench::ReportSpread(state, "worst_ms", each(&FrameFigures::wallWorst));
    tavbench::ReportSpread(state, "worst_cpu_ms", each(&FrameFigures::cpuWorst));
    tavbench::ReportSpread(state, "over_16_7ms", each(&FrameFigures::over));
    PrintWorst("The worst frames of the cold run", cold.frames);
    if (!last.frames.empty())
        PrintWorst("The worst frames of the last run", last.frames);
}
// One cold run and four after it; first, so the cold run is the process's
// first load of the engine.
BENCHMARK(BM_TrialFrames)->Iterations(5)->Unit(benchmark::kSecond);

void BM_WholeTrialThroughTavrun(benchmark::State& state)
{
    MakeFolder();
    const DrivenRun driven = PlayDriven();
    if (!driven.played)
    {
        state.SkipWithError(("the in-process trial failed: " + driven.failure).c_str());
        return;
    }
    const fs::path input = InputFile();
    if (driven.input != ReadText(input))
    {
        state.SkipWithError(("the input file is not the main replay's course: " + input.string()
            + " differs from what the whole-trial player gives")
                                .c_str());
        return;
    }
    const int stated = StatedFrames(ReadText(input));
    std::vector<double> trial, baseline, ratio;
    for (auto _ : state)
    {
        const TavrunRun one = RunTavrun("trial", "--input '" + input.string() + "'");
        const TavrunRun first = RunTavrun("frames1", "--frames 1");
        if (!one.ended || !first.ended)
        {
            state.SkipWithError("tavrun did not end with 0 (see its log in the bench folder)");
            return;
        }
        // A run that stops short of the course's end (or runs past it) has
        // left the course, even when the slot saves it made before match.
        if (one.frames != stated)
        {
            state.SkipWithError(("tavrun left the course: it ran " + std::to_string(one.frames)
                + " frames, the course's last frame is " + std::to_string(stated) + " (" + input.string() + ")")
                                    .c_str());
            return;
        }
        trial.push_back(one.seconds);
        baseline.push_back(first.seconds);
        ratio.push_back(one.seconds / first.seconds);
    }
    if (!SameSlotSaves(Folder() / "driven-saves", Folder() / "trial-saves"))
    {
        state.SkipWithError("tavrun left the course: its slot saves differ from the whole-trial player's");
        return;
    }
    state.counters["first_trial_s"] = trial.front();
    state.counters["first_frames1_s"] = baseline.front();
    tavbench::ReportSpread(state, "trial_s", trial);
    tavbench::ReportSpread(state, "frames1_s", baseline);
    tavbench::ReportSpread(state, "trial_x_frames1", ratio);
}
BENCHMARK(BM_WholeTrialThroughTavrun)->Iterations(5)->Unit(benchmark::kSecond);

} // namespace
