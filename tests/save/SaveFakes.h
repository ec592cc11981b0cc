// Small fakes of the data object's partners for the save tests: each writes
// a chunk of its own state and reads it back, taking all of it or nothing.
// Everything else answers 0 or null.
#pragma once

#include "core/Services.h"
#include "interfaces/GSystem.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavFun.h"
#include "interfaces/IGTavScript.h"
#include "interfaces/IGTavStrategy.h"
#include "platform/Format.h"
#include "platform/Utf16.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace SaveTest
{

using GTav::IGTavData;
using GTav::IGTavDrama;
using GTav::IGTavFun;
using GTav::IGTavScript;
using GTav::IGTavStrategy;

// Counted objects of the tests live in a fixture: the count is kept but
// never deletes.
#define SAVE_TEST_COUNTED                                                                                              \
    int AddRef() override                                                                                              \
    {                                                                                                                  \
        return ++refs;                                                                                                 \
    }                                                                                                                  \
    int Release() override                                                                                             \
    {                                                                                                                  \
        return --refs;                                                                                                 \
    }                                                                                                                  \
    int refs = 1;

// A table of 32-bit values as a chunk: u32 count, then the values. Like
// every owner of a chunk, the load refuses another count or a short chunk
// and then changes nothing.
inline void WriteTable(IGSystem::IWriter* writer, const std::vector<std::int32_t>& table)
{
    const auto count = static_cast<std::uint32_t>(table.size());
    writer->Write(&count, 4);
    for (std::int32_t value : table)
        writer->Write(&value, 4);
}

inline int ReadTable(IGSystem::IReader* reader, std::vector<std::int32_t>& table)
{
    const void* count = reader->Get(4);
    std::uint32_t n = 0;
    if (!count)
        return 0;
    std::memcpy(&n, count, 4);
    if (n != table.size())
        return 0;
    std::vector<std::int32_t> staged(table.size());
    for (std::int32_t& value : staged)
    {
        if (!reader->Read(&value, 4))
            return 0;
    }
    table = std::move(staged);
    return 1;
}

struct Report
{
    std::string kind; // "error" or "warning"
    std::string tag;
    std::string text;
};

// The bound debug service of a test: every report with its formatted text.
class RecordingDebug : public GCore::IGDebug
{
public:
    SAVE_TEST_COUNTED
    std::vector<Report> reports;

    int GetValue() override { return 0; }
    void ErrorTag(const char16_t*) override { }
    void ErrorV(const char16_t* tag, const GCore::FormatArgs& args) override { Add("error", tag, args); }
    void WarningTag(const char16_t*) override { }
    void WarningV(const char16_t* tag, const GCore::FormatArgs& args) override { Add("warning", tag, args); }
    void TraceTag(const char16_t*) override { }
    void TraceV(const char16_t*, const GCore::FormatArgs&) override { }
    void OutputV(const GCore::FormatArgs&) override { }
    void LogV(const GCore::FormatArgs&) override { }
    void ShowBoxV(std::uint32_t, const char16_t*, const GCore::FormatArgs&) override { }

private:
    void Add(const char* kind, const char16_t* tag, const GCore::FormatArgs& args)
    {
        reports.push_back({ kind, tav::ToUtf8(tag ? tag : u""), tav::ToUtf8(tav::FormatString(args)) });
    }
};

// Binds the recording debug service into the core's slot while it lives.
class DebugBinding
{
public:
    explicit DebugBinding(RecordingDebug& debug)
        : _registry(debug)
    {
        GCore::BindServices(&_registry);
    }
    ~DebugBinding() { GCore::ReleaseServices(); }
    DebugBinding(const DebugBinding&) = delete;
    DebugBinding& operator=(const DebugBinding&) = delete;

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

// The drama facade: scenario variables in the slot save, flags in the
// global save; common sounds and questions recorded.
struct FakeDrama : IGTavDrama
{
    SAVE_TEST_COUNTED
    IGSystem* host = nullptr;
    std::vector<std::int32_t> variables = std::vector<std::int32_t>(8, 0);
    std::vector<std::int32_t> flags = std::vector<std::int32_t>(4, 0);
    bool running = true;
    bool effects = false;
    std::deque<int> answers; // what Confirm answers, in turn
    int answer = 1; // once the list is used up
    std::vector<int> sounds;
    std::vector<std::u16string> questions;
    int fades = 0;
    int gameLoads = 0;

    IGSystem* GetHost() override { return host; }
    int GameBegin() override { return 1; }
    void GameEnd() override { }
    int GameSave(IGSystem::IWriter* writer) override { return WriteTable(writer, variables), 1; }
    int GameLoad(IGSystem::IReader* reader) override { return ++gameLoads, ReadTable(reader, variables); }
    int GlobalSave(IGSystem::IWriter* writer) override { return WriteTable(writer, flags), 1; }
    int GlobalLoad(IGSystem::IReader* reader) override { return ReadTable(reader, flags); }
    int ReportScriptError(const char16_t*) override { return 0; }
    void Idle() override { }
    void ReleaseVariables() override { }
    int InitVariables(const char16_t*, const char16_t* const*, int, const char16_t* const*, int) override { return 0; }
    int GetFlag(int) override { return 0; }
    void SetFlag(int, int) override { }
    int GetVariable(int) override { return 0; }
    void SetVariable(int, int) override { }
    int MarkSeen(int) override { return 0; }
    int LoadTextStyle(int, const char16_t*) override { return 0; }
    void SetTextColor(int, std::uint32_t) override { }
    void SetText(int, const char16_t*) override { }
    void SetTextLines(int, const char16_t* const*, int) override { }
    int SelectChoice(const char16_t* const*, int) override { return 0; }
    void SetSprite(int, const char16_t*) override { }
    void ClearScreen() override { }
    void SetTransition(int, const char16_t*, float) override { }
    void SetMusic(int, const char16_t*) override { }
    void SetSound(const char16_t*) override { }
    void SetVoice(const char16_t*) override { }
    void PlayMovie(const char16_t*) override { }
    int WaitFrames(int) override { return 0; }
    int WaitClick(int) override { return 0; }
    int IsEffectOn() override { return effects ? 1 : 0; }
    int ShowOptions() override { return 0; }
    int Update() override { return 0; }
    void Draw() override { }
    void CaptureFadeFrom() override { ++fades; }
    void CaptureFadeTo() override { ++fades; }
    void FadeMusic(const char16_t*) override { }
    void RunCrossFade() override { ++fades; }
    int Confirm(const char16_t* text, int) override
    {
        questions.emplace_back(text ? text : u"");
        if (answers.empty())
            return answer;
        const int next = answers.front();
        answers.pop_front();
        return next;
    }
    int IsConfirmOn() override { return 1; }
    void PlayCommonSound(int index) override { sounds.push_back(index); }
    int LoadButtons(const char16_t*) override { return 0; }
    std::uint32_t GetButtonFlags(int) override { return 0; }
    void SetButtonFlags(int, std::uint32_t) override { }
    int IsButtonChecked(int) override { return 0; }
    int IsButtonEnabled(int) override { return 0; }
    int IsButtonVisible(int) override { return 0; }
    void CheckButton(int, int) override { }
    void EnableButton(int, int) override { }
    void ShowButton(int, int) override { }
    int LoadButtonImage(int, int, const char16_t*) override { return 0; }
    int GetButtonFrame(int) override { return 0; }
    void SetButtonFrame(int, int) override { }
    void SelectButton(int) override { }
    int GetCurrentButton() override { return -1; }
    std::uint32_t GetMousePressed() override { return 0; }
    std::uint32_t GetMouseReleased() override { return 0; }
    std::uint32_t GetMouseExtra() override { return 0; }
    std::uint32_t GetMouseState() override { return 0; }
    int StepFrame() override { return 0; }
    void UnloadButtons() override { }
    int SelectCatalog(const int*, const char16_t* const*, const char16_t* const*, const char16_t* const*,
        const char16_t* const*, int, const char16_t*, const char16_t*, int, int) override
    {
        return 0;
    }
    int SelectCatalogFile(
        const char16_t*, const int*, const char16_t* const*, const char16_t* const*, int, int, int) override
    {
        return 0;
    }
    int IsRunning() override { return running ? 1 : 0; }
};

// The shop: money and goods in the slot save, acquired goods in the global
// save (large enough that the global save spans several read pieces).
struct FakeFun : IGTavFun
{
    SAVE_TEST_COUNTED
    std::vector<std::int32_t> goods = std::vector<std::int32_t>(16, 0);
    std::vector<std::int32_t> acquired = std::vector<std::int32_t>(1500, 0);
    int gameLoads = 0;

    IGSystem* GetHost() override { return nullptr; }
    int GameBegin() override { return 1; }
    void GameEnd() override { }
    int GameSave(IGSystem::IWriter* writer) override { return WriteTable(writer, goods), 1; }
    int GameLoad(IGSystem::IReader* reader) override { return ++gameLoads, ReadTable(reader, goods); }
    int GlobalSave(IGSystem::IWriter* writer) override { return WriteTable(writer, acquired), 1; }
    int GlobalLoad(IGSystem::IReader* reader) override { return ReadTable(reader, acquired); }
    IGTavData* GetData() override { return nullptr; }
    IGTavDrama* GetDrama() override { return nullptr; }
    int GetAcquired(int) override { return 0; }
    void SetAcquired(int, int) override { }
    int GetItemFlag(int) override { return 0; }
    void SetItemFlag(int, int) override { }
    int GetMoney() override { return goods[0]; }
    void SetMoney(int value) override { goods[0] = value; }
    int GetDress(int) override { return 0; }
    void SetDress(int, int) override { }
    int IsPlaced(int) override { return 0; }
    int BuyMenu(IGTavScript*) override { return 0; }
    int CollectionMenu(IGTavScript*) override { return 0; }
    int MemoryMenu(IGTavScript*) override { return 0; }
};

// The script: empty chunks, and the status text the save index carries.
struct FakeScript : IGTavScript
{
    SAVE_TEST_COUNTED
    std::u16string status = u"水仙の月　地の週";
    std::vector<int> statusAreas;

    IGSystem* GetHost() override { return nullptr; }
    int GameBegin() override { return 1; }
    void GameEnd() override { }
    int GameSave(IGSystem::IWriter*) override { return 1; }
    int GameLoad(IGSystem::IReader*) override { return 1; }
    int GlobalSave(IGSystem::IWriter*) override { return 1; }
    int GlobalLoad(IGSystem::IReader*) override { return 1; }
    IGTavData* GetData() override { return nullptr; }
    IGTavDrama* GetDrama() override { return nullptr; }
    IGTavFun* GetFun() override { return nullptr; }
    int MainMenu(IGTavStrategy*) override { return 0; }
    int IsFinanceManual() override { return 0; }
    int IsManagementManual() override { return 0; }
    int IsLabyrinthOpen() override { return 0; }
    void InitTurnHead() override { }
    int StartAreaTurn(int) override { return 0; }
    int RunPersonEvents(int) override { return 0; }
    int StartPersonTurn(int) override { return 0; }
    int ReportSuppressionPreempted(int) override { return 0; }
    int ReportSuppressionFailed(int) override { return 0; }
    int ReportSuppressionSucceeded(int) override { return 0; }
    int AskFundingOffer(int, int, int) override { return 0; }
    int ReportFundingRefused(int) override { return 0; }
    int ReportFundingAccepted(int) override { return 0; }
    int AskAidRequest(int, int, int) override { return 0; }
    int ReportAidRefused(int) override { return 0; }
    int ReportAidAccepted(int) override { return 0; }
    void ReportContractUnreachable(int, int) override { }
    void ReportContractTerms(int, int) override { }
    void ReportContractFailed(int, int) override { }
    void ReportContractMade(int, int) override { }
    int AskContractCancel(int, int) override { return 0; }
    void ReportContractCancelled(int, int) override { }
    int AskChallengeAccept(int, int) override { return 0; }
    int ReportChallengeBooked(int) override { return 0; }
    int ReportChallengeNoFunds(int) override { return 0; }
    int ReportChallengeNoHonour(int) override { return 0; }
    void ReportChallengeNotice(int) override { }
    int ReportChallengeAccepted(int) override { return 0; }
    int ReportChallengeAvoided(int) override { return 0; }
    int ReportChallengeRefused(int) override { return 0; }
    int ChooseDuelDefender(int, const int*, int) override { return 0; }
    int PlayDuelMiracle(int) override { return 0; }
    void ReportDuelDefault(int, int, int) override { }
    void AnnounceDuel(int, int, int) override { }
    void PlayDuelRound(int, int, int, int, int, int, int, int, int) override { }
    void ReportDuelResult(int, int, int, int) override { }
    void ReportPriceChange(int, float, int) override { }
    int ReportBankruptcy(int) override { return 0; }
    int ReportRiot(int, int) override { return 0; }
    int ReportRevolution(int, int) override { return 0; }
    void ReportOverwork(int) override { }
    int ReportUnitLoss(int) override { return 0; }
    int ReportAnnexed(int) override { return 0; }
    void ReportSupport(int, int, int) override { }
    int EndTurn() override { return 0; }
    ISceneSet* BuildSceneSet(int) override { return nullptr; }
    IGoodsSet* BuildGoodsSet(int, int) override { return nullptr; }
    int CountInfoEntries(int) override { return 0; }
    const std::uint8_t* GetInitialState() override { return nullptr; }
    int GetStatusText(char16_t* buffer, int capacity, int area) override
    {
        statusAreas.push_back(area);
        const int length = static_cast<int>(status.size());
        if (length >= capacity)
            return length + 1;
        std::memcpy(buffer, status.c_str(), (status.size() + 1) * sizeof(char16_t));
        return length;
    }
};

// The strategy: bare tags in both saves.
struct FakeStrategy : IGTavStrategy
{
    SAVE_TEST_COUNTED
    IGSystem* GetHost() override { return nullptr; }
    int GameBegin() override { return 1; }
    void GameEnd() override { }
    int GameSave(IGSystem::IWriter*) override { return 1; }
    int GameLoad(IGSystem::IReader*) override { return 1; }
    int GlobalSave(IGSystem::IWriter*) override { return 1; }
    int GlobalLoad(IGSystem::IReader*) override { return 1; }
    IGTavData* GetData() override { return nullptr; }
    IGTavDrama* GetDrama() override { return nullptr; }
    IGTavFun* GetFun() override { return nullptr; }
    IGTavScript* GetScript() override { return nullptr; }
    int RunPhase() override { return 0; }
    int ViewArea(int) override { return 1; }
};

} // namespace SaveTest
