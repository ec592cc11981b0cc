// Do-nothing implementations of the game's interfaces for tests: every
// operation answers 0 or null. A fake derives from one and overrides only
// what its test watches or scripts. Counted objects keep their count but
// never delete themselves: a fake lives on the stack or in a fixture (one
// that must be deleted overrides Release).
#pragma once

#include "interfaces/GCore.h"
#include "interfaces/GSystem.h"
#include "interfaces/IEDrama.h"
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavFun.h"
#include "interfaces/IGTavScript.h"
#include "interfaces/IGTavStrategy.h"

#include <cstdint>

namespace TavTest
{

using GTav::IGTavData;
using GTav::IGTavDrama;
using GTav::IGTavFun;
using GTav::IGTavScript;
using GTav::IGTavStrategy;

// The reference count of a counted interface, starting at one.
template <class Interface> struct Counted : Interface
{
    // AddRef answers the count after the increment, so the first AddRef on a fresh fake answers 2
    // and a test can compare refs with the number of references it expects the code under test to
    // hold.
    int AddRef() override { return ++refs; }
    // Release only lowers the count and answers the new value; it never frees the object, so a
    // fake on the stack or in a fixture can be handed to code that releases it. The count can
    // reach zero or go below while the object stays alive.
    int Release() override { return --refs; }
    // Starting at one stands for the reference its creator holds. Worked case: one AddRef and two
    // Releases by the code under test leave refs at 0, which shows the calls were balanced against
    // the creator's own reference.
    int refs = 1;
};

// The reference count of a counted object made with new: it deletes itself
// when the last reference is given back.
template <class Interface> struct HeapCounted : Interface
{
    // AddRef works as in Counted: it answers the incremented count, so a fresh object's first
    // AddRef answers 2.
    int AddRef() override { return ++refs; }
    int Release() override
    {
        // The new count is kept in a local before the object may be deleted, because once `delete
        // this` runs the member refs can no longer be read; the return uses the local instead.
        const int left = --refs;
        // Deletion happens only on the step that lands exactly on zero. For example, an object
        // made with new, given one AddRef and then two Releases, answers 1 and then 0, and is
        // freed at that second Release.
        if (left == 0)
            delete this;
        return left;
    }
    // Starting at one means an object fresh from new already carries its creator's reference, so a
    // single Release with no AddRef frees it.
    int refs = 1;
};

// A host whose every service getter and Create call answers null and whose IsRunning answers 0. It
// has no count of its own, since it overrides no AddRef or Release. Code that asks this host for a
// timer, screen, audio or file system gets null, so a test reaching such a call overrides that
// getter.
struct StubSystem : ::IGSystem
{
    // Each `return {}` in these stubs value-initialises the return type: 0 for int and unsigned
    // values, 0.0f for float, null for pointers.
    int IsRunning() override { return {}; }
    GCore::IGDebug* GetDebug() override { return {}; }
    IFileSystem* GetFileSystem() override { return {}; }
    IConfig* GetConfig() override { return {}; }
    GCore::IGWindow* GetWindow() override { return {}; }
    ITimer* GetTimer() override { return {}; }
    IKeyboard* GetKeyboard() override { return {}; }
    IMouse* GetMouse() override { return {}; }
    IRegistry* GetRegistry() override { return {}; }
    IScreen* GetScreen() override { return {}; }
    IAudio* GetAudio() override { return {}; }
    IMovie* GetMovie() override { return {}; }
    IWriter* GetWriter() override { return {}; }
    IReader* GetReader() override { return {}; }
    // The three Create calls answer null, so any object the code under test makes through this
    // host comes back null unless a fake overrides the call.
    IText* CreateText() override { return {}; }
    ISprite* CreateSprite() override { return {}; }
    IStage* CreateStage() override { return {}; }
};

// A counted debug channel that drops every error, warning, trace, output and log call. A test that
// must see a report overrides the Tag or V form the code under test uses. Otherwise nothing is
// recorded.
struct StubDebug : Counted<GCore::IGDebug>
{
    int GetValue() override { return {}; }
    void ErrorTag(const char16_t*) override { }
    void ErrorV(const char16_t*, const GCore::FormatArgs&) override { }
    void WarningTag(const char16_t*) override { }
    void WarningV(const char16_t*, const GCore::FormatArgs&) override { }
    void TraceTag(const char16_t*) override { }
    void TraceV(const char16_t*, const GCore::FormatArgs&) override { }
    void OutputV(const GCore::FormatArgs&) override { }
    void LogV(const GCore::FormatArgs&) override { }
    // The box call ignores its flags and text and shows nothing; it answers nothing either, so
    // code waiting on a box result cannot be scripted here.
    void ShowBoxV(std::uint32_t, const char16_t*, const GCore::FormatArgs&) override { }
};

// The engine-level drama interface with every query answering 0 or null and every command dropped.
// GetHost also answers null, so code that reaches the host through the engine finds none.
struct StubEngine : Counted<IEDrama>
{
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
    // SelectChoice answers 0 for any list, whatever its size, so code under test always takes the
    // result 0; a fake that scripts answers overrides it.
    int SelectChoice(const char16_t* const*, int) override { return {}; }
    void SetSprite(int, const char16_t*) override { }
    void ClearScreen() override { }
    void SetTransition(int, const char16_t*, float) override { }
    void SetMusic(int, const char16_t*) override { }
    void SetSound(const char16_t*) override { }
    void SetVoice(const char16_t*) override { }
    void PlayMovie(const char16_t*) override { }
    // Both waits return at once with 0, so a scene over this stub runs through its waits without
    // stopping on a frame count or a click.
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
    std::uint32_t GetMousePressed() override { return {}; }
    std::uint32_t GetMouseReleased() override { return {}; }
    std::uint32_t GetMouseExtra() override { return {}; }
    std::uint32_t GetMouseState() override { return {}; }
    int StepFrame() override { return {}; }
    void UnloadButtons() override { }
    int ShowOptions() override { return {}; }
    // SetHook keeps nothing, so TakeHook below answers null even right after a hook was set.
    void SetHook(IHook*) override { }
    IHook* TakeHook() override { return {}; }
    IGSystem* GetHost() override { return {}; }
};

// The game-level drama with the same shape as the engine stub: queries answer 0 or null, commands
// are dropped. GameBegin and the save and load calls answer 0 here; the Saving wrapper at the end
// of the file turns those five into 1.
struct StubDrama : Counted<IGTavDrama>
{
    IGSystem* GetHost() override { return {}; }
    int GameBegin() override { return {}; }
    void GameEnd() override { }
    int GameSave(IGSystem::IWriter*) override { return {}; }
    int GameLoad(IGSystem::IReader*) override { return {}; }
    int GlobalSave(IGSystem::IWriter*) override { return {}; }
    int GlobalLoad(IGSystem::IReader*) override { return {}; }
    // Script errors are dropped and the call answers 0, so a test that counts reports needs a
    // recording drama or an override.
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
    // Confirm answers 0 for any prompt and default, and IsConfirmOn answers 0, so no confirmation
    // is ever shown as open.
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
    // Both catalog selections ignore their lists and counts and answer 0.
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
    // IsRunning answers 0, so a loop that runs while the drama reports running does not run at
    // all.
    int IsRunning() override { return {}; }
};

// A counted data object with no units or areas: both counts answer 0 and every Unit or Area lookup
// answers null for any index. A loop bounded by GetUnitCount or GetAreaCount therefore runs no
// step.
struct StubData : Counted<IGTavData>
{
    IGSystem* GetHost() const override { return {}; }
    int GameBegin(IGTavScript*) override { return {}; }
    void GameEnd() override { }
    int OpenSaveScreen() override { return {}; }
    int OpenLoadScreen() override { return {}; }
    int GlobalSave() override { return {}; }
    int GlobalLoad() override { return {}; }
    // GetState answers 0 and SetState below is dropped, so the state reads 0 whatever a test or
    // the code under test sets.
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
    const IUnit* Unit(unsigned) const override { return {}; }
    IUnit* Unit(unsigned) override { return {}; }
    int GetAreaCount() const override { return {}; }
    const IArea* Area(unsigned) const override { return {}; }
    IArea* Area(unsigned) override { return {}; }
    int GetTurn() const override { return {}; }
    void SetTurn(int) override { }
    // JudgeTactics and LookupDamage leave their reference outputs as they were, so the caller
    // reads back whatever values it passed in.
    void JudgeTactics(int&, int, int&, int) const override { }
    void LookupDamage(int&, int, int, int&, int, int) const override { }
    // Duel answers 0 without calling back into the script it is given.
    int Duel(int, int, int, IGTavScript*) override { return {}; }
};

// An area with no count of its own: it derives straight from IGTavData::IArea and overrides no
// AddRef or Release. Every getter answers 0, or null for GetName, and every setter is dropped, so
// a set followed by a get still reads 0.
struct StubArea : IGTavData::IArea
{
    IGTavData* GetData() const override { return {}; }
    int IsEmpty() const override { return {}; }
    int GetId() const override { return {}; }
    // The name is null, not an empty string, so code that prints or compares an area's name needs
    // a fake that overrides this.
    const char16_t* GetName() const override { return {}; }
    int GetKind() const override { return {}; }
    int IsSeat() const override { return {}; }
    int IsPlayerSeat() const override { return {}; }
    int IsRivalSeat() const override { return {}; }
    void SetKind(int) override { }
    int GetStatus() const override { return {}; }
    int IsVacant() const override { return {}; }
    int IsActive() const override { return {}; }
    int IsOutOfPlay() const override { return {}; }
    void SetStatus(int) override { }
    int GetCondition() const override { return {}; }
    void SetCondition(int) override { }
    int GetLord() const override { return {}; }
    void SetLord(int) override { }
    int GetFaction() const override { return {}; }
    void SetFaction(int) override { }
    int GetNeighborCount() const override { return {}; }
    void SetNeighborCount(int) override { }
    int GetNeighbor(int) const override { return {}; }
    void SetNeighbor(int, int) override { }
    int GetStat(int) const override { return {}; }
    int SetStat(int, int) override { return {}; }
    int GetUnrest() const override { return {}; }
    void SetUnrest(int) override { }
    int GetFunds() const override { return {}; }
    void SetFunds(int) override { }
    int GetRevenue() const override { return {}; }
    void SetRevenue(int) override { }
    int GetTaxPolicy() const override { return {}; }
    void SetTaxPolicy(int) override { }
    int GetIncome() const override { return {}; }
    int GetBudget(int) const override { return {}; }
    void SetBudget(int, int) override { }
    int GetBudgetCost(int, int) const override { return {}; }
    int GetRiotLevel() const override { return {}; }
    void SetRiotLevel(int) override { }
    float GetMoneyValue() const override { return {}; }
    void SetMoneyValue(float) override { }
    int GetChallenger() const override { return {}; }
    void SetChallenger(int) override { }
    int GetLordLevel() const override { return {}; }
    int GetRetainerCount() const override { return {}; }
    int GetRetainer(int) const override { return {}; }
    void ClearRetainers() override { }
    // AddRetainer and RemoveRetainer answer 0 and change nothing, so GetRetainerCount stays 0
    // after any number of additions.
    int AddRetainer(int) override { return {}; }
    int RemoveRetainer(int) override { return {}; }
    int FindRetainer(int) const override { return {}; }
    int HirePartner() override { return {}; }
    int GetOfferGrade() const override { return {}; }
    void SetOfferGrade(int) override { }
    int GetOfferTerm() const override { return {}; }
    void SetOfferTerm(int) override { }
    int GetMaxTerm() const override { return {}; }
    int GetHireCost(int, int, int) const override { return {}; }
    int ScoreTarget(int) const override { return {}; }
};

// A counted shop in which money, items, dresses and acquisitions all read 0 and every setter is
// dropped. All three menus answer 0 without using the script they are given.
struct StubFun : Counted<IGTavFun>
{
    IGSystem* GetHost() override { return {}; }
    int GameBegin() override { return {}; }
    void GameEnd() override { }
    int GameSave(IGSystem::IWriter*) override { return {}; }
    int GameLoad(IGSystem::IReader*) override { return {}; }
    int GlobalSave(IGSystem::IWriter*) override { return {}; }
    int GlobalLoad(IGSystem::IReader*) override { return {}; }
    // GetData and GetDrama answer null rather than the objects the shop was made with, so code
    // that reaches its partners through the shop needs an override.
    IGTavData* GetData() override { return {}; }
    IGTavDrama* GetDrama() override { return {}; }
    int GetAcquired(int) override { return {}; }
    void SetAcquired(int, int) override { }
    int GetItemFlag(int) override { return {}; }
    void SetItemFlag(int, int) override { }
    // SetMoney is dropped, so GetMoney reads 0 after any purchase or payment.
    int GetMoney() override { return {}; }
    void SetMoney(int) override { }
    int GetDress(int) override { return {}; }
    void SetDress(int, int) override { }
    int IsPlaced(int) override { return {}; }
    int BuyMenu(IGTavScript*) override { return {}; }
    int CollectionMenu(IGTavScript*) override { return {}; }
    int MemoryMenu(IGTavScript*) override { return {}; }
};

// A counted script in which every ask, report and turn step answers 0 or does nothing. Each
// question, such as a funding offer, an aid request or a challenge, gets 0 as its answer.
struct StubScript : Counted<IGTavScript>
{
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
    // ChooseDuelDefender ignores its list and count and answers 0.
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
    // Both set builders answer null, and GetInitialState below answers null as well, so code
    // consuming these results must meet a null or use an override.
    ISceneSet* BuildSceneSet(int) override { return {}; }
    IGoodsSet* BuildGoodsSet(int, int) override { return {}; }
    int CountInfoEntries(int) override { return {}; }
    const std::uint8_t* GetInitialState() override { return {}; }
    // GetStatusText writes nothing into the buffer and answers 0, so the buffer keeps whatever the
    // caller put there.
    int GetStatusText(char16_t*, int, int) override { return {}; }
};

// A counted strategy whose phase run and area view answer 0. Its partner getters, including
// GetScript, answer null.
struct StubStrategy : Counted<IGTavStrategy>
{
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
    int ViewArea(int) override { return {}; }
};

// A partner of the data object whose game begins and whose chunks save and
// load: GameBegin and the four save calls answer 1 (the drama, shop, script
// or strategy stub above as the base).
template <class Stub> struct Saving : Stub
{
    // GameBegin answers 1 while every other call stays as the stub base leaves it, so a data
    // object's begin sees this partner start.
    int GameBegin() override { return 1; }
    // The four save and load calls answer 1 without touching the writer or reader, so the data
    // object sees its partners' chunks succeed while nothing is written or read for them.
    int GameSave(IGSystem::IWriter*) override { return 1; }
    int GameLoad(IGSystem::IReader*) override { return 1; }
    int GlobalSave(IGSystem::IWriter*) override { return 1; }
    int GlobalLoad(IGSystem::IReader*) override { return 1; }
};

} // namespace TavTest
