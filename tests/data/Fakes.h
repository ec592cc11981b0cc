// Fakes around the data object: a debug service that records reports, a
// host whose running state a test switches, and drama, shop, script and
// strategy objects that write every call the data object makes into one
// shared log, answering as the test scripts them.
#pragma once

#include "Stubs.h"
#include "core/Services.h"
#include "engine/data/CGTavData.h"
#include "engine/data/StateCodec.h"
#include "platform/Format.h"
#include "platform/Utf16.h"

#include <functional>
#include <string>
#include <vector>

namespace DataTest
{

struct Report
{
    std::string kind; // "error" or "warning"
    std::string tag;
    std::string text;
};

// The bound debug service of a test: every report with its formatted text.
class RecordingDebug : public StubDebug
{
public:
    std::vector<Report> reports;

    void ErrorV(const char16_t* tag, const GCore::FormatArgs& args) override { Add("error", tag, args); }
    void WarningV(const char16_t* tag, const GCore::FormatArgs& args) override { Add("warning", tag, args); }

private:
    void Add(const char* kind, const char16_t* tag, const GCore::FormatArgs& args)
    {
        reports.push_back({ kind, tav::ToUtf8(tag ? tag : u""), tav::ToUtf8(tav::FormatString(args)) });
    }
};

// Binds the recording debug service into the core's slot for one test.
class DebugBinding
{
public:
    explicit DebugBinding(RecordingDebug& debug)
        : _registry(debug)
    {
        // Only the probe and the debug service are known; binding stops at
        // the file service, with the debug slot filled.
        GCore::BindServices(&_registry);
    }
    ~DebugBinding() { GCore::ReleaseServices(); }

private:
    struct Registry : IGSystem::IRegistry
    {
        explicit Registry(RecordingDebug& d)
            : debug(d)
        {
        }
        int Query(const GCore::Guid& guid, void** object) override
        {
            *object = nullptr;
            if (guid == GCore::GUID_Check)
                return 1;
            if (guid == GCore::GUID_Debug)
            {
                *object = static_cast<GCore::IGDebug*>(&debug);
                return 1;
            }
            return 0;
        }
        RecordingDebug& debug;
    };
    Registry _registry;
};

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
    IGSystem* GetHost() override { return host; }
    int GameBegin() override
    {
        log.push_back("drama.begin");
        return answer;
    }
    void GameEnd() override { log.push_back("drama.end"); }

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

struct RecordingStrategy : StubStrategy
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

    Log& log;
    int answer = 1;
};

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

    const std::uint8_t* GetInitialState() override { return initial.empty() ? nullptr : initial.data(); }
    int GameBegin() override
    {
        log.push_back("script.begin");
        return answer;
    }
    void GameEnd() override { log.push_back("script.end"); }
    void AnnounceDuel(int area, int a, int b) override { log.push_back(Line("announce", area, a, b)); }
    int PlayDuelMiracle(int unit) override
    {
        log.push_back(Line("miracle", unit));
        return miracleTactic;
    }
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
    std::function<void()> afterRound;
};

// A data object linked to recording partners, with the debug service bound.
class DataFixture
{
public:
    DataFixture()
        : drama(log, &host)
        , fun(log)
        , strategy(log)
        , script(log)
        , _binding(debug)
    {
        data = GTav::CGTavData::Create(&drama);
        data->Link(&strategy, &script, &fun);
    }
    ~DataFixture() { data->Release(); }

    GTav::StateBlock& Block() { return data->Block(); }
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
    DebugBinding _binding;
};

} // namespace DataTest
