// Do-nothing implementations of the interfaces the data object talks to.
// Each test fake derives from one and overrides what it records; every
// other operation answers 0 or null.
#pragma once

#include "interfaces/GCore.h"
#include "interfaces/GSystem.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavFun.h"
#include "interfaces/IGTavScript.h"
#include "interfaces/IGTavStrategy.h"

#include <cstddef>
#include <cstdint>

namespace DataTest
{

using GTav::IGTavData;
using GTav::IGTavDrama;
using GTav::IGTavFun;
using GTav::IGTavScript;
using GTav::IGTavStrategy;

// Counted objects of the tests live on the stack or in a fixture: the
// count is kept but never deletes.
#define DATA_TEST_COUNTED                                                                                              \
    int AddRef() override                                                                                              \
    {                                                                                                                  \
        return ++refs;                                                                                                 \
    }                                                                                                                  \
    int Release() override                                                                                             \
    {                                                                                                                  \
        return --refs;                                                                                                 \
    }                                                                                                                  \
    int refs = 1;

// Every service getter and factory answers null, and IsRunning answers 0, so a test that needs a
// running host overrides it as FakeHost does.
struct StubSystem : ::IGSystem
{
    // The GameState test shows that a host answering 0 makes the data object read the game as
    // ended, so the bare stub stands for a stopped host.
    int IsRunning() override { return 0; }
    GCore::IGDebug* GetDebug() override { return nullptr; }
    IFileSystem* GetFileSystem() override { return nullptr; }
    IConfig* GetConfig() override { return nullptr; }
    GCore::IGWindow* GetWindow() override { return nullptr; }
    ITimer* GetTimer() override { return nullptr; }
    IKeyboard* GetKeyboard() override { return nullptr; }
    IMouse* GetMouse() override { return nullptr; }
    IRegistry* GetRegistry() override { return nullptr; }
    IScreen* GetScreen() override { return nullptr; }
    IAudio* GetAudio() override { return nullptr; }
    IMovie* GetMovie() override { return nullptr; }
    IWriter* GetWriter() override { return nullptr; }
    IReader* GetReader() override { return nullptr; }
    IText* CreateText() override { return nullptr; }
    ISprite* CreateSprite() override { return nullptr; }
    IStage* CreateStage() override { return nullptr; }
};

// Every report, trace, output and box call is discarded, so code that reaches this debug service
// sees no effect.
struct StubDebug : GCore::IGDebug
{
    // The counted macro starts refs at 1. AddRef and Release only step it and never delete, so a
    // Release by the data object cannot free an object living on the stack or in a fixture, even
    // if refs falls to zero or below.
    DATA_TEST_COUNTED
    int GetValue() override { return 0; }
    void ErrorTag(const char16_t*) override { }
    void ErrorV(const char16_t*, const GCore::FormatArgs&) override { }
    void WarningTag(const char16_t*) override { }
    void WarningV(const char16_t*, const GCore::FormatArgs&) override { }
    void TraceTag(const char16_t*) override { }
    void TraceV(const char16_t*, const GCore::FormatArgs&) override { }
    void OutputV(const GCore::FormatArgs&) override { }
    void LogV(const GCore::FormatArgs&) override { }
    void ShowBoxV(std::uint32_t, const char16_t*, const GCore::FormatArgs&) override { }
};

// Every drama operation answers 0, null or does nothing. Because GameBegin answers 0, a bare drama
// refuses to start, and RecordingDrama must override it to let begin go on.
struct StubDrama : GTav::IGTavDrama
{
    DATA_TEST_COUNTED
    IGSystem* GetHost() override { return nullptr; }
    int GameBegin() override { return 0; }
    void GameEnd() override { }
    int GameSave(IGSystem::IWriter*) override { return 0; }
    int GameLoad(IGSystem::IReader*) override { return 0; }
    int GlobalSave(IGSystem::IWriter*) override { return 0; }
    int GlobalLoad(IGSystem::IReader*) override { return 0; }
    // Reports of script errors are dropped and answer 0.
    int ReportScriptError(const char16_t*) override { return 0; }
    void Idle() override { }
    void ReleaseVariables() override { }
    // Answers 0 for variable setup whatever names and counts are passed; the pointers are never
    // read.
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
    // Choice and wait calls answer 0 at once, so a caller that waits for input never blocks.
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
    int IsEffectOn() override { return 0; }
    int ShowOptions() override { return 0; }
    int Update() override { return 0; }
    void Draw() override { }
    void CaptureFadeFrom() override { }
    void CaptureFadeTo() override { }
    void FadeMusic(const char16_t*) override { }
    void RunCrossFade() override { }
    int Confirm(const char16_t*, int) override { return 0; }
    int IsConfirmOn() override { return 0; }
    void PlayCommonSound(int) override { }
    int LoadButtons(const char16_t*) override { return 0; }
    // Button and mouse queries answer 0, so no flags are ever set and no button is checked,
    // enabled or visible.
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
    int GetCurrentButton() override { return 0; }
    std::uint32_t GetMousePressed() override { return 0; }
    std::uint32_t GetMouseReleased() override { return 0; }
    std::uint32_t GetMouseExtra() override { return 0; }
    std::uint32_t GetMouseState() override { return 0; }
    int StepFrame() override { return 0; }
    void UnloadButtons() override { }
    // Catalog selection answers 0 without touching any of its arrays.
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
    // The drama's own IsRunning answers 0, apart from the host's IsRunning that FakeHost
    // overrides.
    int IsRunning() override { return 0; }
};

// Every shop operation answers 0, null or does nothing, so a bare shop refuses GameBegin and
// reports no money, items or placements.
struct StubFun : GTav::IGTavFun
{
    DATA_TEST_COUNTED
    IGSystem* GetHost() override { return nullptr; }
    int GameBegin() override { return 0; }
    void GameEnd() override { }
    int GameSave(IGSystem::IWriter*) override { return 0; }
    int GameLoad(IGSystem::IReader*) override { return 0; }
    int GlobalSave(IGSystem::IWriter*) override { return 0; }
    int GlobalLoad(IGSystem::IReader*) override { return 0; }
    // Null back-pointers: the stub holds no link to the data object or the drama.
    IGTavData* GetData() override { return nullptr; }
    IGTavDrama* GetDrama() override { return nullptr; }
    int GetAcquired(int) override { return 0; }
    void SetAcquired(int, int) override { }
    int GetItemFlag(int) override { return 0; }
    void SetItemFlag(int, int) override { }
    int GetMoney() override { return 0; }
    void SetMoney(int) override { }
    int GetDress(int) override { return 0; }
    void SetDress(int, int) override { }
    int IsPlaced(int) override { return 0; }
    // Menus answer 0 at once, whatever script is passed; the script pointer is never used.
    int BuyMenu(IGTavScript*) override { return 0; }
    int CollectionMenu(IGTavScript*) override { return 0; }
    int MemoryMenu(IGTavScript*) override { return 0; }
};

// Every script operation answers 0, null or does nothing, so every question the data object asks
// is answered 0 and every report is dropped.
struct StubScript : GTav::IGTavScript
{
    DATA_TEST_COUNTED
    IGSystem* GetHost() override { return nullptr; }
    int GameBegin() override { return 0; }
    void GameEnd() override { }
    int GameSave(IGSystem::IWriter*) override { return 0; }
    int GameLoad(IGSystem::IReader*) override { return 0; }
    int GlobalSave(IGSystem::IWriter*) override { return 0; }
    int GlobalLoad(IGSystem::IReader*) override { return 0; }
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
    // Offers and requests answer 0 for any amounts given.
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
    // Answers 0 whatever defender list is passed; the list is never read.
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
    // Null scene and goods sets; a caller must handle a null set when only the stub answers.
    ISceneSet* BuildSceneSet(int) override { return nullptr; }
    IGoodsSet* BuildGoodsSet(int, int) override { return nullptr; }
    int CountInfoEntries(int) override { return 0; }
    // Null means no initial block, which GameBegin treats as a silent failure with no report and
    // no partner started.
    const std::uint8_t* GetInitialState() override { return nullptr; }
    int GetStatusText(char16_t*, int, int) override { return 0; }
};

// Every strategy operation answers 0 or null, except the save and load calls and ViewArea, which
// answer 1.
struct StubStrategy : GTav::IGTavStrategy
{
    DATA_TEST_COUNTED
    IGSystem* GetHost() override { return nullptr; }
    int GameBegin() override { return 0; }
    void GameEnd() override { }
    // Saves and loads answer 1 here, while every other stub answers 0 for the same four calls.
    int GameSave(IGSystem::IWriter*) override { return 1; }
    int GameLoad(IGSystem::IReader*) override { return 1; }
    int GlobalSave(IGSystem::IWriter*) override { return 1; }
    int GlobalLoad(IGSystem::IReader*) override { return 1; }
    IGTavData* GetData() override { return nullptr; }
    IGTavDrama* GetDrama() override { return nullptr; }
    IGTavFun* GetFun() override { return nullptr; }
    IGTavScript* GetScript() override { return nullptr; }
    // RunPhase answers 0 at once without running anything.
    int RunPhase() override { return 0; }
    // ViewArea answers 1 for any area; RecordingStrategy repeats the same answer.
    int ViewArea(int) override { return 1; }
};

} // namespace DataTest
