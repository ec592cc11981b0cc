// Do-nothing implementations of the game object interfaces: every operation
// answers 0 or null. Fakes derive from them and override what a test
// watches; the test libraries build their shop and script objects on them.
// The count is kept but never deletes: a fake lives in its test fixture
// (the test libraries' objects override Release).
#pragma once

#include "interfaces/IEDrama.h"
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavFun.h"
#include "interfaces/IGTavScript.h"
#include "interfaces/IGTavStrategy.h"

#include <cstdint>

namespace MainTest
{

using namespace GTav;

// Shared members of every stub: a default constructor, a defaulted overriding destructor, and
// AddRef and Release that step refs and answer the new count. refs starts at 1 for the creator's
// own reference, so a fake's first Release answers 0.
#define MAIN_TEST_COUNTED(Name)                                                                                        \
    Name() = default;                                                                                                  \
    ~Name() override = default;                                                                                        \
    int AddRef() override                                                                                              \
    {                                                                                                                  \
        return ++refs;                                                                                                 \
    }                                                                                                                  \
    int Release() override                                                                                             \
    {                                                                                                                  \
        return --refs;                                                                                                 \
    }                                                                                                                  \
    int refs = 1;

// Stub of IEDrama. Flag and variable reads answer 0, writes are dropped, and the save and load
// calls touch no writer or reader.
struct StubEngine : IEDrama
{
    MAIN_TEST_COUNTED(StubEngine)
    int IsRunning() override { return {}; }
    int ReportError(const char16_t*) override { return {}; }
    void Idle() override { }
    void ClearVariables() override { }
    int InitVariables(const char16_t*, const char16_t* const*, int, const char16_t* const*, int) override { return {}; }
    int GetFlag(int) override { return {}; }
    void SetFlag(int, int) override { }
    int GetVariable(int) override { return {}; }
    void SetVariable(int, int) override { }
    int FlagSave(IGSystem::IWriter*) override { return {}; }
    int FlagLoad(IGSystem::IReader*) override { return {}; }
    int VariableSave(IGSystem::IWriter*) override { return {}; }
    int VariableLoad(IGSystem::IReader*) override { return {}; }
    int MarkSeen(int) override { return {}; }
    int LoadTextStyle(int, const char16_t*) override { return {}; }
    void SetTextColor(int, std::uint32_t) override { }
    void SetText(int, const char16_t*) override { }
    void SetTextLines(int, const char16_t* const*, int) override { }
    int SelectChoice(const char16_t* const*, int) override { return {}; }
    void SetSprite(int, const char16_t*) override { }
    void ClearScreen() override { }
    void SetTransition(int, const char16_t*, float) override { }
    void SetMusic(int, const char16_t*) override { }
    void SetSound(const char16_t*) override { }
    void SetVoice(const char16_t*) override { }
    void PlayMovie(const char16_t*) override { }
    // Both waits return at once, so a caller never blocks on this stub.
    int WaitFrames(int) override { return {}; }
    int WaitClick(int) override { return {}; }
    int IsEffectOn() override { return {}; }
    int IsMovieDone() override { return {}; }
    int IsSkip() override { return {}; }
    void SetSkip(int) override { }
    int GetOption(int) override { return {}; }
    void SetOption(int, int) override { }
    int Update() override { return {}; }
    void Draw() override { }
    void CaptureFadeFrom() override { }
    void CaptureFadeTo() override { }
    void FadeMusic(const char16_t*) override { }
    void RunCrossFade() override { }
    void PlayCommonSound(int) override { }
    int LoadButtons(const char16_t*) override { return {}; }
    std::uint32_t GetButtonFlags(int) override { return {}; }
    void SetButtonFlags(int, std::uint32_t) override { }
    int IsButtonChecked(int) override { return {}; }
    int IsButtonEnabled(int) override { return {}; }
    int IsButtonVisible(int) override { return {}; }
    void CheckButton(int, int) override { }
    void EnableButton(int, int) override { }
    void ShowButton(int, int) override { }
    int LoadButtonImage(int, int, const char16_t*) override { return {}; }
    int GetButtonFrame(int) override { return {}; }
    void SetButtonFrame(int, int) override { }
    void SelectButton(int) override { }
    int GetCurrentButton() override { return {}; }
    // Every mouse getter answers no bits, so no button ever reads as pressed or released.
    std::uint32_t GetMousePressed() override { return {}; }
    std::uint32_t GetMouseReleased() override { return {}; }
    std::uint32_t GetMouseExtra() override { return {}; }
    std::uint32_t GetMouseState() override { return {}; }
    int StepFrame() override { return {}; }
    void UnloadButtons() override { }
    int ShowOptions() override { return {}; }
    // SetHook drops the hook and TakeHook answers null, so a hook set here cannot be taken back.
    void SetHook(IHook*) override { }
    IHook* TakeHook() override { return {}; }
    IGSystem* GetHost() override { return {}; }
};

// Stub of IGTavDrama, which adds confirmation and catalog selection to the engine's calls. The
// tests' FakeDrama builds on it with fields such as host, frames, effectOn, confirmOn and onWait.
struct StubDrama : IGTavDrama
{
    MAIN_TEST_COUNTED(StubDrama)
    IGSystem* GetHost() override { return {}; }
    int GameBegin() override { return {}; }
    void GameEnd() override { }
    int GameSave(IGSystem::IWriter*) override { return {}; }
    int GameLoad(IGSystem::IReader*) override { return {}; }
    int GlobalSave(IGSystem::IWriter*) override { return {}; }
    int GlobalLoad(IGSystem::IReader*) override { return {}; }
    int ReportScriptError(const char16_t*) override { return {}; }
    void Idle() override { }
    void ReleaseVariables() override { }
    int InitVariables(const char16_t*, const char16_t* const*, int, const char16_t* const*, int) override { return {}; }
    int GetFlag(int) override { return {}; }
    void SetFlag(int, int) override { }
    int GetVariable(int) override { return {}; }
    void SetVariable(int, int) override { }
    int MarkSeen(int) override { return {}; }
    int LoadTextStyle(int, const char16_t*) override { return {}; }
    void SetTextColor(int, std::uint32_t) override { }
    void SetText(int, const char16_t*) override { }
    void SetTextLines(int, const char16_t* const*, int) override { }
    int SelectChoice(const char16_t* const*, int) override { return {}; }
    void SetSprite(int, const char16_t*) override { }
    void ClearScreen() override { }
    void SetTransition(int, const char16_t*, float) override { }
    void SetMusic(int, const char16_t*) override { }
    void SetSound(const char16_t*) override { }
    void SetVoice(const char16_t*) override { }
    void PlayMovie(const char16_t*) override { }
    int WaitFrames(int) override { return {}; }
    int WaitClick(int) override { return {}; }
    int IsEffectOn() override { return {}; }
    int ShowOptions() override { return {}; }
    int Update() override { return {}; }
    void Draw() override { }
    void CaptureFadeFrom() override { }
    void CaptureFadeTo() override { }
    void FadeMusic(const char16_t*) override { }
    void RunCrossFade() override { }
    // Confirm answers 0 whatever text and mode it gets.
    int Confirm(const char16_t*, int) override { return {}; }
    int IsConfirmOn() override { return {}; }
    void PlayCommonSound(int) override { }
    int LoadButtons(const char16_t*) override { return {}; }
    std::uint32_t GetButtonFlags(int) override { return {}; }
    void SetButtonFlags(int, std::uint32_t) override { }
    int IsButtonChecked(int) override { return {}; }
    int IsButtonEnabled(int) override { return {}; }
    int IsButtonVisible(int) override { return {}; }
    void CheckButton(int, int) override { }
    void EnableButton(int, int) override { }
    void ShowButton(int, int) override { }
    int LoadButtonImage(int, int, const char16_t*) override { return {}; }
    int GetButtonFrame(int) override { return {}; }
    void SetButtonFrame(int, int) override { }
    void SelectButton(int) override { }
    int GetCurrentButton() override { return {}; }
    std::uint32_t GetMousePressed() override { return {}; }
    std::uint32_t GetMouseReleased() override { return {}; }
    std::uint32_t GetMouseExtra() override { return {}; }
    std::uint32_t GetMouseState() override { return {}; }
    int StepFrame() override { return {}; }
    void UnloadButtons() override { }
    // Both catalog selections answer 0 without reading their arrays or counts.
    int SelectCatalog(const int*, const char16_t* const*, const char16_t* const*, const char16_t* const*,
        const char16_t* const*, int, const char16_t*, const char16_t*, int, int) override
    {
        return {};
    }
    int SelectCatalogFile(
        const char16_t*, const int*, const char16_t* const*, const char16_t* const*, int, int, int) override
    {
        return {};
    }
    int IsRunning() override { return {}; }
};

// Stub of IGTavData. Every state query answers 0, so it never reports a game as running, ended or
// at the title; the strategy test uses the real CGTavData because a turn needs unit and area
// records.
struct StubData : IGTavData
{
    MAIN_TEST_COUNTED(StubData)
    IGSystem* GetHost() const override { return {}; }
    int GameBegin(IGTavScript*) override { return {}; }
    void GameEnd() override { }
    int OpenSaveScreen() override { return {}; }
    int OpenLoadScreen() override { return {}; }
    int GlobalSave() override { return {}; }
    int GlobalLoad() override { return {}; }
    int GetState() const override { return {}; }
    int IsEnded() const override { return {}; }
    int IsTitle() const override { return {}; }
    int IsFunMode() const override { return {}; }
    int IsInGame() const override { return {}; }
    int IsState24() const override { return {}; }
    int IsState48() const override { return {}; }
    void SetState(int) override { }
    int ToRoot(int) const override { return {}; }
    int ToLevel(int) const override { return {}; }
    int ToGrade(int) const override { return {}; }
    int GetUnitCount() const override { return {}; }
    // Both Unit overloads, like both Area overloads below, answer null for any index, so a caller
    // that dereferences them needs other data.
    const IUnit* Unit(unsigned) const override { return {}; }
    IUnit* Unit(unsigned) override { return {}; }
    int GetAreaCount() const override { return {}; }
    const IArea* Area(unsigned) const override { return {}; }
    IArea* Area(unsigned) override { return {}; }
    int GetTurn() const override { return {}; }
    void SetTurn(int) override { }
    // JudgeTactics and LookupDamage leave their int& outputs exactly as the caller passed them.
    void JudgeTactics(int&, int, int&, int) const override { }
    void LookupDamage(int&, int, int, int&, int, int) const override { }
    // Duel answers 0 and never calls the script it is given.
    int Duel(int, int, int, IGTavScript*) override { return {}; }
};

// Stub of IGTavFun. Money, item, dress and acquisition reads answer 0, writes are dropped, and the
// three menus return 0 without calling the script.
struct StubFun : IGTavFun
{
    MAIN_TEST_COUNTED(StubFun)
    IGSystem* GetHost() override { return {}; }
    int GameBegin() override { return {}; }
    void GameEnd() override { }
    int GameSave(IGSystem::IWriter*) override { return {}; }
    int GameLoad(IGSystem::IReader*) override { return {}; }
    int GlobalSave(IGSystem::IWriter*) override { return {}; }
    int GlobalLoad(IGSystem::IReader*) override { return {}; }
    // The linked objects answer null, as in StubScript and StubStrategy.
    IGTavData* GetData() override { return {}; }
    IGTavDrama* GetDrama() override { return {}; }
    int GetAcquired(int) override { return {}; }
    void SetAcquired(int, int) override { }
    int GetItemFlag(int) override { return {}; }
    void SetItemFlag(int, int) override { }
    int GetMoney() override { return {}; }
    void SetMoney(int) override { }
    int GetDress(int) override { return {}; }
    void SetDress(int, int) override { }
    int IsPlaced(int) override { return {}; }
    int BuyMenu(IGTavScript*) override { return {}; }
    int CollectionMenu(IGTavScript*) override { return {}; }
    int MemoryMenu(IGTavScript*) override { return {}; }
};

// Stub of IGTavScript. RecordingScript in the strategy test derives from it and overrides only the
// turn calls; each Ask call here answers 0 and each Report call does nothing or answers 0.
struct StubScript : IGTavScript
{
    MAIN_TEST_COUNTED(StubScript)
    IGSystem* GetHost() override { return {}; }
    int GameBegin() override { return {}; }
    void GameEnd() override { }
    int GameSave(IGSystem::IWriter*) override { return {}; }
    int GameLoad(IGSystem::IReader*) override { return {}; }
    int GlobalSave(IGSystem::IWriter*) override { return {}; }
    int GlobalLoad(IGSystem::IReader*) override { return {}; }
    IGTavData* GetData() override { return {}; }
    IGTavDrama* GetDrama() override { return {}; }
    IGTavFun* GetFun() override { return {}; }
    int MainMenu(IGTavStrategy*) override { return {}; }
    int IsFinanceManual() override { return {}; }
    int IsManagementManual() override { return {}; }
    int IsLabyrinthOpen() override { return {}; }
    void InitTurnHead() override { }
    int StartAreaTurn(int) override { return {}; }
    int RunPersonEvents(int) override { return {}; }
    int StartPersonTurn(int) override { return {}; }
    int ReportSuppressionPreempted(int) override { return {}; }
    int ReportSuppressionFailed(int) override { return {}; }
    int ReportSuppressionSucceeded(int) override { return {}; }
    int AskFundingOffer(int, int, int) override { return {}; }
    int ReportFundingRefused(int) override { return {}; }
    int ReportFundingAccepted(int) override { return {}; }
    int AskAidRequest(int, int, int) override { return {}; }
    int ReportAidRefused(int) override { return {}; }
    int ReportAidAccepted(int) override { return {}; }
    void ReportContractUnreachable(int, int) override { }
    void ReportContractTerms(int, int) override { }
    void ReportContractFailed(int, int) override { }
    void ReportContractMade(int, int) override { }
    int AskContractCancel(int, int) override { return {}; }
    void ReportContractCancelled(int, int) override { }
    int AskChallengeAccept(int, int) override { return {}; }
    int ReportChallengeBooked(int) override { return {}; }
    int ReportChallengeNoFunds(int) override { return {}; }
    int ReportChallengeNoHonour(int) override { return {}; }
    void ReportChallengeNotice(int) override { }
    int ReportChallengeAccepted(int) override { return {}; }
    int ReportChallengeAvoided(int) override { return {}; }
    int ReportChallengeRefused(int) override { return {}; }
    int ChooseDuelDefender(int, const int*, int) override { return {}; }
    int PlayDuelMiracle(int) override { return {}; }
    void ReportDuelDefault(int, int, int) override { }
    void AnnounceDuel(int, int, int) override { }
    void PlayDuelRound(int, int, int, int, int, int, int, int, int) override { }
    void ReportDuelResult(int, int, int, int) override { }
    void ReportPriceChange(int, float, int) override { }
    int ReportBankruptcy(int) override { return {}; }
    int ReportRiot(int, int) override { return {}; }
    int ReportRevolution(int, int) override { return {}; }
    void ReportOverwork(int) override { }
    int ReportUnitLoss(int) override { return {}; }
    int ReportAnnexed(int) override { return {}; }
    void ReportSupport(int, int, int) override { }
    int EndTurn() override { return {}; }
    // The scene and goods builders and GetInitialState answer null, and CountInfoEntries answers
    // 0.
    ISceneSet* BuildSceneSet(int) override { return {}; }
    IGoodsSet* BuildGoodsSet(int, int) override { return {}; }
    int CountInfoEntries(int) override { return {}; }
    const std::uint8_t* GetInitialState() override { return {}; }
    // GetStatusText leaves the buffer as it was and answers 0.
    int GetStatusText(char16_t*, int, int) override { return {}; }
};

// In the title tests a turn that answers 0 ends the game loop; this stub's RunPhase always answers
// 0.
struct StubStrategy : IGTavStrategy
{
    MAIN_TEST_COUNTED(StubStrategy)
    IGSystem* GetHost() override { return {}; }
    int GameBegin() override { return {}; }
    void GameEnd() override { }
    int GameSave(IGSystem::IWriter*) override { return {}; }
    int GameLoad(IGSystem::IReader*) override { return {}; }
    int GlobalSave(IGSystem::IWriter*) override { return {}; }
    int GlobalLoad(IGSystem::IReader*) override { return {}; }
    IGTavData* GetData() override { return {}; }
    IGTavDrama* GetDrama() override { return {}; }
    IGTavFun* GetFun() override { return {}; }
    IGTavScript* GetScript() override { return {}; }
    int RunPhase() override { return {}; }
    // ViewArea answers 0 for any area.
    int ViewArea(int) override { return {}; }
};

} // namespace MainTest
