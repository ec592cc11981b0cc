// The monkey test: random input from a fixed seed (clicks anywhere on the
// 800 x 600 screen, keys, the wheel, Esc, close requests) drives the whole
// game headless through Main with the real engine, shop and scenario
// libraries for a bounded number of frames. The game must not crash, trip a
// sanitizer or report an error, and it must either end or keep going: a
// run whose timer waits stop (a loop that never waits) or whose frames stop
// being presented is stuck.
//
// Each run's input is written, in the headless host's input form, into the
// test's temporary folder before the run; a failing seed prints the paths
// and contents of its inputs (also when a sanitizer ends the process), and
// tavrun plays them again.
#include "host/headless/HeadlessSystem.h"
#include "platform/Module.h"
#include "platform/Utf16.h"
#include "tests/wholegame/DrivenHost.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <sstream>
#include <stop_token>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

// Set by the sanitizer runtime when there is one: it is called before a
// sanitizer report ends the process.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace
{

namespace fs = std::filesystem;

// Picked among the first thirty for how far their input gets: past the
// opening to the turns' top menu, two of them to the strategy map.
constexpr std::uint64_t kSeeds[] = { 4, 10, 23 };
constexpr int kFrames = 40000; // frames per seed, over all its lives
constexpr int kMostLives = 6; // runs of Main per seed
constexpr int kFirstInputFrame = 10;
constexpr int kLongestGap = 14; // frames between two inputs: 1 to this
constexpr int kLongestSkipPause = 300; // frames the skip key is let go: 1 to this
constexpr int kStillFrames = 1200; // waits without a presented frame that make a hang
constexpr auto kStillTime = std::chrono::seconds(30); // wall time without a wait that makes a hang

// Plain and portable: the same seed gives the same input with every
// standard library.
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : _state(seed)
    {
    }
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }

private:
    std::uint64_t Next()
    {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t _state;
};

enum class Action
{
    LeftClick,
    RightClick,
    Move,
    Key,
    SkipPause,
    Wheel,
    Esc,
    Close,
};

struct Weighted
{
    Action action;
    int weight;
};

// clang-format off
// Action, weight (out of the sum): clicks most, close requests (which ask
// before the window closes) rarely.
constexpr Weighted kActions[] = {
    { Action::LeftClick,  60 },
    { Action::RightClick,  4 },
    { Action::Move,        6 },
    { Action::Key,        18 },
    { Action::SkipPause,   3 },
    { Action::Wheel,       4 },
    { Action::Esc,         2 },
    { Action::Close,       1 },
};
// clang-format on

constexpr const char* kKeys[] = { "prev", "prev2", "next", "next2", "confirm", "cancel", "backlog", "skiptoggle" };
constexpr int kWheelSteps[] = { -120, -1, 1, 120 };

Action Pick(Random& random)
{
    int total = 0;
    for (const Weighted& row : kActions)
        total += row.weight;
    int roll = random.Below(total);
    for (const Weighted& row : kActions)
    {
        if (roll < row.weight)
            return row.action;
        roll -= row.weight;
    }
    return Action::Move;
}

// Writes one action at the frame; answers the last frame it used.
int WriteAction(std::ostream& out, Random& random, int frame)
{
    switch (Pick(random))
    {
    case Action::LeftClick:
    case Action::RightClick:
    {
        const bool left = random.Below(8) != 0;
        out << frame << " mouse move " << random.Below(800) << ' ' << random.Below(600) << '\n';
        frame += 1 + random.Below(8); // after any hover reaction, or at once
        out << frame << " mouse click " << (left ? "left" : "right") << '\n';
        return frame + 1;
    }
    case Action::Move:
        out << frame << " mouse move " << random.Below(800) << ' ' << random.Below(600) << '\n';
        return frame;
    case Action::Key:
        out << frame << " key tap " << kKeys[random.Below(static_cast<int>(std::size(kKeys)))] << '\n';
        return frame;
    case Action::SkipPause:
        out << frame << " key up skip\n";
        frame += 1 + random.Below(kLongestSkipPause);
        out << frame << " key down skip\n";
        return frame;
    case Action::Wheel:
        out << frame << " wheel " << kWheelSteps[random.Below(static_cast<int>(std::size(kWheelSteps)))] << '\n';
        return frame;
    case Action::Esc:
        out << frame << " esc\n";
        return frame;
    case Action::Close:
        out << frame << " close\n";
        return frame;
    }
    return frame;
}

// The input of one life of a seed: a run of Main from the start up to the
// given number of frames.
std::string MonkeyInput(std::uint64_t seed, int life, int frames)
{
    Random random(seed * 1000 + static_cast<std::uint64_t>(life));
    std::ostringstream out;
    out << "# monkey input, seed " << seed << ", life " << life << ", played to frame " << frames << '\n';
    // Like a player holding the skip key, pages pass at once; now and then
    // the key is let go for a while.
    out << "1 key down skip\n";
    for (int frame = kFirstInputFrame; frame < frames;)
        frame = WriteAction(out, random, frame) + 1 + random.Below(kLongestGap);
    return out.str();
}

// The input of the running seed, for a sanitizer report that ends the
// process before the test can print it.
std::string gReportOnDeath;

void PrintReportOnDeath()
{
    std::fputs(gReportOnDeath.c_str(), stderr);
}

// Ends the process when the host's timer stops being waited on for a while:
// the game loops somewhere without a frame, and the test would never end.
class Watchdog
{
public:
    explicit Watchdog(const std::atomic<int>& frame)
        : _thread([this, &frame](std::stop_token stop) { Watch(stop, frame); })
    {
    }

private:
    void Watch(std::stop_token stop, const std::atomic<int>& frame)
    {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        int seen = frame.load();
        while (!wake.wait_for(lock, stop, kStillTime, [] { return false; }) && !stop.stop_requested())
        {
            const int now = frame.load();
            if (now != seen)
            {
                seen = now;
                continue;
            }
            std::fprintf(
                stderr, "hang: no frame for %lld s after frame %d\n", static_cast<long long>(kStillTime.count()), now);
            PrintReportOnDeath();
            std::_Exit(1);
        }
    }

    std::jthread _thread;
};

// What one run of Main did.
struct Life
{
    int frames = 0; // timer waits until Main returned
    int answer = -1; // Main's answer
    std::string stuck; // empty unless frames stopped being presented
    std::vector<std::string> errors; // error reports and message boxes
};

// Runs Main once on a fresh headless host over the folder's data and saves
// with the input, stopping at the given frame.
Life PlayLife(const fs::path& folder, const std::string& input, int frames, std::set<std::u16string>& pictures)
{
    GHost::HeadlessOptions options;
    options.dataRoot = (folder / "data").string();
    options.saveRoot = (folder / "saves").string();
    options.configPath = (folder / "data" / "tav.ini").string();
    options.pixels = false;
    GHost::HeadlessSystem host(options);
    std::string reason;
    EXPECT_TRUE(host.Input().Parse(input, &reason)) << reason;
    host.StopAtFrame(frames);

    Life life;
    int lastPresent = 0;
    std::atomic<int> frame = 0;
    WholeGame::DrivenHost driven(host,
        [&]
        {
            const int now = host.Frame();
            frame.store(now);
            GHost::Records& records = host.Recorded();
            if (!records.presents.empty())
                lastPresent = now;
            for (const GHost::DrawRecord& draw : records.draws)
                if (draw.kind == GHost::DrawKind::Sprite)
                    pictures.insert(draw.what);
            for (const GHost::LogRecord& log : records.logs)
                if (log.level == GHost::LogLevel::Error || log.level == GHost::LogLevel::Box)
                    life.errors.push_back(
                        "[" + tav::ToUtf8(log.tag) + "] " + tav::ToUtf8(log.text) + " @" + std::to_string(log.at));
            records.Clear();
            if (life.stuck.empty() && now - lastPresent > kStillFrames)
            {
                life.stuck
                    = "no frame presented from frame " + std::to_string(lastPresent) + " to " + std::to_string(now);
                host.StopAtFrame(now + 1);
            }
        });

    std::u16string error;
    tav::ModuleHandle engine = tav::LoadModule(tav::FromUtf8(std::string(TAV_BIN_DIR) + "/libtav.so"), &error);
    EXPECT_NE(engine, nullptr) << tav::ToUtf8(error);
    auto verify = engine ? reinterpret_cast<int (*)(int)>(tav::FindSymbol(engine, "Verify")) : nullptr;
    auto run = engine ? reinterpret_cast<int (*)(IGSystem*)>(tav::FindSymbol(engine, "Main")) : nullptr;
    EXPECT_TRUE(verify && run && verify(0));
    if (!verify || !run)
        return life;
    // The engine reads its data names from the working folder.
    const fs::path working = fs::current_path();
    fs::current_path(options.dataRoot);
    {
        Watchdog watchdog(frame);
        life.answer = run(&driven);
    }
    fs::current_path(working);
    tav::FreeModule(engine);
    life.frames = host.Frame();
    return life;
}

std::string CaseName(const ::testing::TestParamInfo<std::uint64_t>& info)
{
    return "Seed" + std::to_string(info.param);
}

class MonkeyTest : public ::testing::TestWithParam<std::uint64_t>
{
protected:
    void SetUp() override
    {
        folder = fs::path(::testing::TempDir())
            / ("tav_monkey_" + std::to_string(GetParam()) + "_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "saves");
        fs::copy(fs::path(TAV_SOURCE_DIR) / "data", folder / "data", fs::copy_options::recursive);
        gReportOnDeath = "monkey seed " + std::to_string(GetParam())
            + ": to replay, copy data/ to DATA, make an empty folder SAVES and play each input in order with\n"
            + "  tavrun --data DATA --saves SAVES --frames N --input FILE   (N: the frame in its first line)\n";
        if (__sanitizer_set_death_callback)
            __sanitizer_set_death_callback(PrintReportOnDeath);
    }
    void TearDown() override
    {
        if (HasFailure())
            std::printf("%s", gReportOnDeath.c_str());
        else
            fs::remove_all(folder);
    }

    // Writes a life's input into the folder and adds it to the report.
    std::string WriteInput(int life, int frames)
    {
        const std::string input = MonkeyInput(GetParam(), life, frames);
        const fs::path path
            = folder / ("monkey-seed" + std::to_string(GetParam()) + "-life" + std::to_string(life) + ".input");
        std::ofstream(path, std::ios::binary) << input;
        gReportOnDeath += "input " + path.string() + ":\n" + input;
        return input;
    }

    fs::path folder;
};

// A seed plays lives until its frames are spent: when the game ends early
// (the title's leave button, a close request answered yes) the player
// starts it again, on the saves and settings the earlier lives left.
TEST_P(MonkeyTest, NeitherCrashesNorHangsNorReportsAnError)
{
    std::set<std::u16string> pictures;
    int spent = 0;
    int lives = 0;
    while (spent < kFrames && lives < kMostLives && !HasFailure())
    {
        ++lives;
        const std::string input = WriteInput(lives, kFrames - spent);
        const Life life = PlayLife(folder, input, kFrames - spent, pictures);
        spent += std::max(life.frames, 1);
        EXPECT_TRUE(life.stuck.empty()) << "life " << lives << ": " << life.stuck;
        EXPECT_EQ(life.answer, 0) << "life " << lives;
        EXPECT_TRUE(life.errors.empty()) << "life " << lives << ": " << ::testing::PrintToString(life.errors);
    }
    std::printf("seed %llu: %d frames in %d lives, %zu different pictures drawn\n",
        static_cast<unsigned long long>(GetParam()), spent, lives, pictures.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(kSeeds), CaseName);

} // namespace
