// Fakes around the data object: a debug service that records reports, a
// host whose running state a test switches, and drama, shop, script and
// strategy objects that write every call the data object makes into one
// shared log, answering as the test scripts them.
#pragma once

#include "core/Services.h"
#include "engine/data/CGTavData.h"
#include "engine/data/StateCodec.h"
#include "tests/common/RecordingDebug.h"

#include <functional>
#include <string>
#include <vector>

namespace DataTest
{

using namespace TavTest;

// Host fake whose IsRunning answer the test sets. It starts at 1 because the base StubSystem
// answers 0. The GameState test sets running to 0 and expects GetState to read kStateNone while
// StoredState keeps the word.
struct FakeHost : StubSystem
{
    int running = 1;
    int IsRunning() override { return running; }
};

using Log = std::vector<std::string>;

struct RecordingDrama : StubDrama
{
    RecordingDrama(Log& l, IGSystem* h)
        : log(l)
        , host(h)
    {
    }
    // Hands back the host given at construction. The GameState test expects the data object's
    // GetHost to return this same pointer.
    IGSystem* GetHost() override { return host; }
    // Logs "drama.begin" first, then returns answer. The GameBegin tests treat 0 as a refusal that
    // stops every later partner from starting.
    int GameBegin() override
    {
        log.push_back("drama.begin");
        return answer;
    }
    void GameEnd() override { log.push_back("drama.end"); }

    // Held by reference, so the log must outlive this fake. In DataFixture, log is declared before
    // drama and is therefore constructed first.
    Log& log;
    IGSystem* host;
    int answer = 1;
};

struct RecordingFun : StubFun
{
    explicit RecordingFun(Log& l)
        : log(l)
    {
    }
    int GameBegin() override
    {
        log.push_back("fun.begin");
        return answer;
    }
    void GameEnd() override { log.push_back("fun.end"); }

    Log& log;
    int answer = 1;
};

// Like the other recorders, it logs only begin and end; every other strategy call falls through to
// the base it derives from.
struct RecordingStrategy : Saving<StubStrategy>
{
    explicit RecordingStrategy(Log& l)
        : log(l)
    {
    }
    int GameBegin() override
    {
        log.push_back("strategy.begin");
        return answer;
    }
    void GameEnd() override { log.push_back("strategy.end"); }
    int ViewArea(int) override { return 1; }

    Log& log;
    int answer = 1;
};

// Builds "name v1 v2 ..." for the log. For example, Line("result", 3, 2, 30, 2) gives "result 3 2
// 30 2". Each value goes through std::to_string, so every value must be arithmetic.
template <class... A> std::string Line(const char* name, const A&... values)
{
    std::string text = name;
    ((text += ' ', text += std::to_string(values)), ...);
    return text;
}

struct RecordingScript : StubScript
{
    explicit RecordingScript(Log& l)
        : log(l)
    {
    }

    // An empty image answers null, which lets a test stand for a script with no initial block.
    // Otherwise it hands out the vector's own bytes, so the vector must not be resized while the
    // data object reads it.
    const std::uint8_t* GetInitialState() override { return initial.empty() ? nullptr : initial.data(); }
    int GameBegin() override
    {
        log.push_back("script.begin");
        return answer;
    }
    void GameEnd() override { log.push_back("script.end"); }
    void AnnounceDuel(int area, int a, int b) override { log.push_back(Line("announce", area, a, b)); }
    // Logs the unit and answers miracleTactic, which a test sets before the duel.
    int PlayDuelMiracle(int unit) override
    {
        log.push_back(Line("miracle", unit));
        return miracleTactic;
    }
    // Logs all nine values in parameter order, then runs afterRound if a test set one. This lets a
    // test change state between rounds.
    void PlayDuelRound(
        int area, int a, int outcomeA, int damageA, int killedA, int b, int outcomeB, int damageB, int killedB) override
    {
        log.push_back(Line("round", area, a, outcomeA, damageA, killedA, b, outcomeB, damageB, killedB));
        if (afterRound)
            afterRound();
    }
    void ReportDuelResult(int area, int a, int b, int winner) override
    {
        log.push_back(Line("result", area, a, b, winner));
    }

    Log& log;
    std::vector<std::uint8_t> initial; // the image GetInitialState answers; empty: null
    int answer = 1;
    int miracleTactic = 0;
    // Optional hook run after each logged round; empty means nothing runs.
    std::function<void()> afterRound;
};

// A data object linked to recording partners, with the debug service bound.
class DataFixture
{
public:
    // Members are initialized in declaration order, so log and host exist before the partners that
    // hold them, and debug exists before _binding binds it. The body runs after all of them, so
    // the data object is created and linked with the debug service already bound.
    DataFixture()
        : drama(log, &host)
        , fun(log)
        , strategy(log)
        , script(log)
        , _binding(debug)
    {
        // The drama goes in at creation; the other three partners are attached by Link, in the
        // order strategy, script, fun.
        data = GTav::CGTavData::Create(&drama);
        data->Link(&strategy, &script, &fun);
    }
    // The body runs before any member is destroyed, so the data object is released while the
    // partners it may call and the binding are still alive.
    ~DataFixture() { data->Release(); }

    GTav::StateBlock& Block() { return data->Block(); }
    // Indexes the block directly with no range check, unlike Unit(); tests use it to write raw
    // record fields.
    GTav::UnitRecord& UnitAt(int id) { return data->Block().units[id]; }
    GTav::AreaRecord& AreaAt(int id) { return data->Block().areas[id]; }

    Log log;
    FakeHost host;
    RecordingDrama drama;
    RecordingFun fun;
    RecordingStrategy strategy;
    RecordingScript script;
    RecordingDebug debug;
    GTav::CGTavData* data = nullptr;

private:
    // Declared last, so it is constructed after debug and destroyed before it.
    DebugBinding _binding;
};

} // namespace DataTest
