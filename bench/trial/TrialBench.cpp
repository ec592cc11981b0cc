// The whole trial through tavrun, painting on. First the whole-trial
// player of tests/wholegame plays tests/data/wholegame.replay in process (48
// turns, the ending, the reload and the turns again), with pixels on; every
// input event it gives is noted with the frame it took effect at and written
// as a tavrun input file. Then tavrun runs the game on the shipped data with
// that input, and, as the baseline, with --frames 1 (loading the libraries
// and the title's first frame). Counters: the seconds of each and the
// trial's ratio against the baseline; same_course is 1 when tavrun's slot
// saves are byte for byte those of the in-process run.
// BM_TrialFrames plays the same input in process on the shipped libraries,
// painting on, and times every frame (CPU time of the thread from one wait
// to the next); it prints the worst frames with what they loaded.
#include "host/headless/HeadlessSystem.h"
#include "platform/Module.h"
#include "platform/Utf16.h"
#include "tests/wholegame/DrivenHost.h"
#include "tests/wholegame/Driver.h"
#include "tests/wholegame/GameObjects.h"
#include "tests/wholegame/Replay.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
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

fs::path Folder()
{
    return fs::temp_directory_path() / "tav_bench_trial";
}

// The shipped data under the folder, with two configurations: the shipped
// one for tavrun, and one whose scenario library is the pass-through that
// shows the player the game objects.
void MakeFolder()
{
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    fs::copy(fs::path(TAV_SOURCE_DIR) / "data", Folder() / "data", fs::copy_options::recursive);
    std::string config = ReadText(Folder() / "data" / "tav.ini");
    std::ofstream(Folder() / "shipped.ini", std::ios::binary) << config;
    const std::string from = "TavScript=libtavscr.so";
    const std::size_t at = config.find(from);
    if (at != std::string::npos)
        config.replace(at, from.size(), std::string("TavScript=") + TAV_WHOLE_SCRIPT);
    std::ofstream(Folder() / "driven.ini", std::ios::binary) << config;
}

// One event in the text form of the input file.
std::string EventLine(int frame, const GHost::InputEvent& event)
{
    using Kind = GHost::InputEvent::Kind;
    char line[128];
    const unsigned bits = event.bits;
    switch (event.kind)
    {
    case Kind::KeyDown:
        std::snprintf(line, sizeof line, "%d key down 0x%x", frame, bits);
        break;
    case Kind::KeyUp:
        std::snprintf(line, sizeof line, "%d key up 0x%x", frame, bits);
        break;
    case Kind::MouseMove:
        std::snprintf(line, sizeof line, "%d mouse move %d %d", frame, event.x, event.y);
        break;
    case Kind::MouseDown:
        std::snprintf(line, sizeof line, "%d mouse down 0x%x", frame, bits);
        break;
    case Kind::MouseUp:
        std::snprintf(line, sizeof line, "%d mouse up 0x%x", frame, bits);
        break;
    case Kind::Wheel:
        std::snprintf(line, sizeof line, "%d wheel %d", frame, event.x);
        break;
    case Kind::Extra:
        std::snprintf(line, sizeof line, "%d extra 0x%x", frame, bits);
        break;
    case Kind::Message:
        std::snprintf(line, sizeof line, "%d message %u %lld %lld", frame, bits, static_cast<long long>(event.wParam),
            static_cast<long long>(event.lParam));
        break;
    case Kind::Quit:
        std::snprintf(line, sizeof line, "%d quit", frame);
        break;
    }
    return line;
}

struct DrivenRun
{
    bool played = false;
    std::string failure;
    double seconds = 0;
    int frames = 0;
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
    std::string input = "# The whole trial as the in-process player gave it, frame by frame.\n";
    WholeGame::DrivenHost driven(host,
        [&]
        {
            driver.BeforeWait();
            // The events the next wait takes, noted and put back unchanged.
            const int frame = host.Frame() + 1;
            for (const GHost::InputEvent& event : host.Input().TakeDue(frame))
            {
                input += EventLine(frame, event) + "\n";
                host.Input().Add(frame, event);
            }
        });

    tav::ModuleHandle engine = tav::LoadModule(tav::FromUtf8(std::string(TAV_BIN_DIR) + "/libtav.so"), &error);
    auto verify = engine ? reinterpret_cast<int (*)(int)>(tav::FindSymbol(engine, "Verify")) : nullptr;
    auto main = engine ? reinterpret_cast<int (*)(IGSystem*)>(tav::FindSymbol(engine, "Main")) : nullptr;
    if (!verify || !main || !verify(0))
    {
        run.failure = "no engine";
        return run;
    }
    const fs::path working = fs::current_path();
    fs::current_path(options.dataRoot);
    const auto start = std::chrono::steady_clock::now();
    const int answer = main(&driven);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fs::current_path(working);
    tav::FreeModule(engine);
    tav::FreeModule(passThrough);
    run.frames = host.Frame();
    run.failure = driver.Failure();
    run.played = answer == 0 && run.failure.empty() && run.frames < kFrameCap;
    run.input = input;
    return run;
}

// Seconds of one tavrun on a fresh save folder and configuration; negative
// when it does not end with 0.
double RunTavrun(const std::string& name, const std::string& arguments)
{
    const fs::path saves = Folder() / (name + "-saves");
    fs::remove_all(saves);
    fs::create_directories(saves);
    fs::copy_file(Folder() / "shipped.ini", Folder() / (name + ".ini"), fs::copy_options::overwrite_existing);
    const std::string command = std::string("'") + TAVRUN_PATH + "' --quiet --data '" + (Folder() / "data").string()
        + "' --config '" + (Folder() / (name + ".ini")).string() + "' --saves '" + saves.string() + "' " + arguments
        + " > '" + (Folder() / (name + ".log")).string() + "' 2>&1";
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return status == 0 ? seconds : -seconds;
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

void BM_WholeTrialThroughTavrun(benchmark::State& state)
{
    MakeFolder();
    const DrivenRun driven = PlayDriven();
    if (!driven.played)
    {
        state.SkipWithError(("the in-process trial failed: " + driven.failure).c_str());
        return;
    }
    std::ofstream(Folder() / "trial.input", std::ios::binary) << driven.input;
    double trial = 1e9;
    double baseline = 1e9;
    for (auto _ : state)
    {
        const double one = RunTavrun("trial", "--input '" + (Folder() / "trial.input").string() + "'");
        const double first = RunTavrun("frames1", "--frames 1");
        if (one < 0 || first < 0)
        {
            state.SkipWithError("tavrun did not end with 0 (see its log in the bench folder)");
            return;
        }
        trial = std::min(trial, one);
        baseline = std::min(baseline, first);
    }
    state.counters["inprocess_s"] = driven.seconds;
    state.counters["frames"] = driven.frames;
    state.counters["tavrun_trial_s"] = trial;
    state.counters["tavrun_frames1_s"] = baseline;
    state.counters["trial_x_frames1"] = trial / baseline;
    state.counters["same_course"] = SameSlotSaves(Folder() / "driven-saves", Folder() / "trial-saves") ? 1 : 0;
}
BENCHMARK(BM_WholeTrialThroughTavrun)->Iterations(3)->Unit(benchmark::kSecond);

double ThreadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct FrameCost
{
    int frame = 0;
    double ms = 0;
    std::vector<std::u16string> loads;
};

// Plays the tavrun input in process on the shipped libraries and times each
// frame; the loads recorded in a frame are kept with it (recording is
// cleared every frame, so memory stays flat).
std::vector<FrameCost> PlayFrames(const std::string& input, std::string& failure)
{
    GHost::HeadlessOptions options;
    options.dataRoot = (Folder() / "data").string();
    const fs::path saves = Folder() / "frames-saves";
    fs::remove_all(saves);
    fs::create_directories(saves);
    options.saveRoot = saves.string();
    fs::copy_file(Folder() / "shipped.ini", Folder() / "frames.ini", fs::copy_options::overwrite_existing);
    options.configPath = (Folder() / "frames.ini").string();
    options.pixels = true;
    GHost::HeadlessSystem host(options);
    if (!host.Input().Parse(input, &failure))
        return {};
    host.StopWhenInputEnds(120);
    host.StopAtFrame(kFrameCap);
    std::vector<FrameCost> frames;
    double last = ThreadSeconds();
    WholeGame::DrivenHost timed(host,
        [&]
        {
            const double now = ThreadSeconds();
            FrameCost cost { host.Frame(), (now - last) * 1e3, {} };
            for (const GHost::LoadRecord& load : host.Recorded().loads)
                cost.loads.push_back(load.path);
            host.Recorded().Clear();
            frames.push_back(std::move(cost));
            last = ThreadSeconds();
        });
    std::u16string error;
    tav::ModuleHandle engine = tav::LoadModule(tav::FromUtf8(std::string(TAV_BIN_DIR) + "/libtav.so"), &error);
    auto verify = engine ? reinterpret_cast<int (*)(int)>(tav::FindSymbol(engine, "Verify")) : nullptr;
    auto main = engine ? reinterpret_cast<int (*)(IGSystem*)>(tav::FindSymbol(engine, "Main")) : nullptr;
    if (!verify || !main || !verify(0))
    {
        failure = "no engine";
        return {};
    }
    const fs::path working = fs::current_path();
    fs::current_path(options.dataRoot);
    if (main(&timed) != 0)
        failure = "Main did not answer 0";
    fs::current_path(working);
    tav::FreeModule(engine);
    return frames;
}

// Counters: frames, frames over 16.7 ms of CPU, the worst frame and the
// median frame (after the first: loading the libraries and the title).
// Printed: the ten worst frames of the last run with their loads.
void BM_TrialFrames(benchmark::State& state)
{
    MakeFolder();
    const DrivenRun driven = PlayDriven();
    if (!driven.played)
    {
        state.SkipWithError(("the in-process trial failed: " + driven.failure).c_str());
        return;
    }
    std::vector<double> worst, median, over;
    std::vector<FrameCost> frames;
    for (auto _ : state)
    {
        std::string failure;
        frames = PlayFrames(driven.input, failure);
        if (!failure.empty() || frames.size() < 2)
        {
            state.SkipWithError(("the trial through the shipped libraries failed: " + failure).c_str());
            return;
        }
        frames.erase(frames.begin());
        std::vector<double> costs;
        for (const FrameCost& frame : frames)
            costs.push_back(frame.ms);
        std::sort(costs.begin(), costs.end());
        worst.push_back(costs.back());
        median.push_back(costs[costs.size() / 2]);
        over.push_back(static_cast<double>(costs.end() - std::upper_bound(costs.begin(), costs.end(), 1000.0 / 60)));
    }
    auto report = [&](const std::string& name, std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        state.counters[name] = values[values.size() / 2];
        state.counters[name + "_min"] = values.front();
        state.counters[name + "_max"] = values.back();
    };
    state.counters["frames"] = static_cast<double>(frames.size());
    report("worst_ms", worst);
    report("median_ms", median);
    report("over_16_7ms", over);
    std::sort(frames.begin(), frames.end(), [](const FrameCost& a, const FrameCost& b) { return a.ms > b.ms; });
    std::printf("The worst frames of the last run (CPU ms, frame, loads):\n");
    for (std::size_t i = 0; i < std::min<std::size_t>(10, frames.size()); ++i)
    {
        std::string loads;
        for (std::size_t k = 0; k < std::min<std::size_t>(4, frames[i].loads.size()); ++k)
        {
            loads += ' ';
            loads += tav::ToUtf8(frames[i].loads[k]);
        }
        std::printf("%7.2f ms  frame %5d  %zu loads%s%s\n", frames[i].ms, frames[i].frame, frames[i].loads.size(),
            loads.c_str(), frames[i].loads.size() > 4 ? " ..." : "");
    }
}
BENCHMARK(BM_TrialFrames)->Iterations(3)->Unit(benchmark::kSecond);

} // namespace
