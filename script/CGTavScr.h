// The script object: the scenario behind IGTavScript. Its record holds the
// call fields and the work registers that every scene, rule and handler of
// the library reads and writes; scenes and helpers are free functions that
// take the object (see script/scene, script/query, script/event and the scene
// kit in script/kit).
#pragma once

#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavFun.h"
#include "interfaces/IGTavScript.h"
#include "interfaces/RefCounted.h"
#include "script/GameStore.h"
#include "script/ScriptIds.h"
#include "script/TWndProc.h"

#include <atomic>
#include <cstdint>

namespace GTav
{

class CGTavScr : public RefCounted<IGTavScript>
{
public:
    // Work registers with a conventional meaning; the others are free for the
    // scenes.
    static constexpr int kWorkCount = 256;
    static constexpr WorkId kResult { 0 };
    static constexpr WorkId kBand { 1 };
    static constexpr WorkId kLabyrinthOutcome { 2 };
    static constexpr int kFestivalLordSlots = 9; // 12 registers, 9 to 20: lords 2 to 13 on the festival day
    static constexpr int kFestivalKnightSlots = 21; // 20 registers, 21 to 40: knights 21 to 40 on the festival day
    static constexpr WorkId kFestivalRegentFlag { 41 };
    static constexpr int kCeremonyFlags = 22; // 7 registers, 22 to 28
    static constexpr int kCeremonyFlagCount = 7;
    static constexpr WorkId kDifficulty { 50 }; // during the new-game opening
    static constexpr WorkId kUniform26Copy { 61 };
    static constexpr WorkId kReplayMode { 87 };
    static constexpr WorkId kShadowsBeaten { 98 };

    // EventTrace: entries 0 to 9 the conditions a rule tested, 10 to 14 what
    // a story scene reports back; -1 when unset.
    static constexpr int kTraceCount = 15;
    static constexpr TraceId kBishopOath { 3 };
    static constexpr TraceId kSceneChoice { 10 }; // 10 to 13: SceneChoice to SceneChoice4
    // Round: the duel exchange of the side being shown.
    static constexpr int kRoundCount = 4;
    static constexpr int kRoundOutcome = 0; // 0 lost, 1 tie, 2 won the exchange
    static constexpr int kRoundDamage = 1; // the damage this side took
    static constexpr int kRoundDown = 2; // nonzero when this side was knocked down
    static constexpr int kRoundOtherDamage = 3; // the damage the other side took
    static constexpr int kFactionCount = 4;

    // TavCreateScript: a new object with one reference, or null when its
    // initialisation was refused (the object is then released).
    static CGTavScr* Create(IGTavData* data, IGTavDrama* drama, IGTavFun* fun);

    // The record. Public: scenes, rules and helpers read and write it.
    IGTavData* Data = nullptr;
    IGTavDrama* Drama = nullptr;
    IGTavFun* Fun = nullptr;
    std::int32_t Round[kRoundCount] = {}; // outcome, damage taken, knocked down, other side's damage
    std::int32_t Work[kWorkCount] = {};
    std::int32_t CallKind = 0;
    std::int32_t Subject = 0;
    std::int32_t SubjectArea = 0; // 255: none
    std::int32_t Target = 0;
    std::int32_t SubjectMaster = 0;
    std::int32_t SubjectValue = 0;
    std::int32_t GiftId = 0;
    std::int32_t Phase = 0;
    std::int32_t BattleKind = 0;
    std::int32_t RoundCount = 0;
    std::int32_t Action = 0; // 0 charge, 1 feint, 2 counter
    std::int32_t Turn = 0;
    std::int32_t FactionAreas[kFactionCount] = {};
    std::int32_t FinanceDelegatedMonths = 0;
    std::int32_t ManagementDelegatedTurns = 0;
    std::int32_t EventProgress = 0;
    std::int32_t EventTrace[kTraceCount] = {};
    std::int32_t EventResult = 0; // 0 nothing yet, 1 an event fired, 2 handled, 9 no scene for the call
    const char16_t* EventName = nullptr; // not owned
    const char16_t* CallLabel = nullptr; // not owned
    std::int32_t AudienceAnswer = 0;
    std::int32_t Quality = 0;

    // The conventional registers by name.
    std::int32_t& WorkAt(WorkId reg) { return Work[reg.Index()]; }
    std::int32_t& TraceAt(TraceId entry) { return EventTrace[entry.Index()]; }
    std::int32_t WorkAt(WorkId reg) const { return Work[reg.Index()]; }
    std::int32_t TraceAt(TraceId entry) const { return EventTrace[entry.Index()]; }
    std::int32_t& Result() { return WorkAt(kResult); }
    std::int32_t& Band() { return WorkAt(kBand); }
    std::int32_t& LabyrinthOutcome() { return WorkAt(kLabyrinthOutcome); }
    std::int32_t& CeremonyFlag(int index) { return Work[kCeremonyFlags + index]; }
    std::int32_t& FestivalLordSlot(int unit) { return Work[kFestivalLordSlots + unit - 2]; } // 2 to 13
    std::int32_t& FestivalKnightSlot(int unit) { return Work[kFestivalKnightSlots + unit - 21]; } // 21 to 40
    std::int32_t& FestivalRegentFlag() { return WorkAt(kFestivalRegentFlag); }
    std::int32_t& Uniform26Copy() { return WorkAt(kUniform26Copy); }
    std::int32_t& ReplayMode() { return WorkAt(kReplayMode); }
    std::int32_t& ShadowsBeaten() { return WorkAt(kShadowsBeaten); }
    std::int32_t& SceneChoice() { return TraceAt(kSceneChoice); }
    std::int32_t& SceneChoice2() { return TraceAt(kSceneChoice + 1); }
    std::int32_t& SceneChoice3() { return TraceAt(kSceneChoice + 2); }
    std::int32_t& SceneChoice4() { return TraceAt(kSceneChoice + 3); }
    std::int32_t& BishopOath() { return TraceAt(kBishopOath); }

    // Zeroes every call field and register (creation and every new game).
    void ClearRecord();

    // The window procedure's callback: the script handles no message.
    int OnWindowMessage(HWnd window, std::uint32_t message, WParam wParam, LParam lParam);
    // IGTavScript
    IGSystem* GetHost() override;
    int GameBegin() override;
    void GameEnd() override;
    int GameSave(IGSystem::IWriter* writer) override;
    int GameLoad(IGSystem::IReader* reader) override;
    int GlobalSave(IGSystem::IWriter* writer) override;
    int GlobalLoad(IGSystem::IReader* reader) override;
    IGTavData* GetData() override;
    IGTavDrama* GetDrama() override;
    IGTavFun* GetFun() override;
    int MainMenu(IGTavStrategy* strategy) override;
    int IsFinanceManual() override;
    int IsManagementManual() override;
    int IsLabyrinthOpen() override;
    void InitTurnHead() override;
    int StartAreaTurn(int area) override;
    int RunPersonEvents(int unit) override;
    int StartPersonTurn(int unit) override;
    int ReportSuppressionPreempted(int unit) override;
    int ReportSuppressionFailed(int unit) override;
    int ReportSuppressionSucceeded(int unit) override;
    int AskFundingOffer(int receivingArea, int offeringArea, int amount) override;
    int ReportFundingRefused(int unit) override;
    int ReportFundingAccepted(int unit) override;
    int AskAidRequest(int askedArea, int requestingArea, int cost) override;
    int ReportAidRefused(int unit) override;
    int ReportAidAccepted(int unit) override;
    void ReportContractUnreachable(int area, int unit) override;
    void ReportContractTerms(int area, int unit) override;
    void ReportContractFailed(int area, int unit) override;
    void ReportContractMade(int area, int unit) override;
    int AskContractCancel(int area, int unit) override;
    void ReportContractCancelled(int unused, int unit) override;
    int AskChallengeAccept(int area, int challenger) override;
    int ReportChallengeBooked(int unit) override;
    int ReportChallengeNoFunds(int unit) override;
    int ReportChallengeNoHonour(int unit) override;
    void ReportChallengeNotice(int unit) override;
    int ReportChallengeAccepted(int unit) override;
    int ReportChallengeAvoided(int unit) override;
    int ReportChallengeRefused(int unit) override;
    int ChooseDuelDefender(int area, const int* candidates, int count) override;
    int PlayDuelMiracle(int unit) override;
    void ReportDuelDefault(int area, int unitA, int unitB) override;
    void AnnounceDuel(int area, int unitA, int unitB) override;
    void PlayDuelRound(int area, int unitA, int outcomeA, int damageA, int downA, int unitB, int outcomeB, int damageB,
        int downB) override;
    void ReportDuelResult(int area, int unitA, int unitB, int winner) override;
    void ReportPriceChange(int area, float factor, int sharp) override;
    int ReportBankruptcy(int area) override;
    int ReportRiot(int area, int unused) override;
    int ReportRevolution(int area, int unused) override;
    void ReportOverwork(int unit) override;
    int ReportUnitLoss(int unit) override;
    int ReportAnnexed(int area) override;
    void ReportSupport(int area, int unused, int seat) override;
    int EndTurn() override;
    ISceneSet* BuildSceneSet(int category) override;
    IGoodsSet* BuildGoodsSet(int group, int flag) override;
    int CountInfoEntries(int group) override;
    const std::uint8_t* GetInitialState() override;
    int GetStatusText(char16_t* buffer, int capacity, int area) override;

protected:
    // Create makes the object as the scene functions hold it (SceneScript,
    // script/kit/SceneScript.h).
    CGTavScr(IGTavData* data, IGTavDrama* drama, IGTavFun* fun);
    ~CGTavScr() override;

private:
    int Initialize();
    TWndProc<CGTavScr>* _wndProc = nullptr; // owned; null until registered
};

// The game variables and flags through the script object's drama.
inline int ReadVar(CGTavScr& s, VarId variable)
{
    return ReadVar(s.Drama, variable);
}
inline void WriteVar(CGTavScr& s, VarId variable, int value)
{
    WriteVar(s.Drama, variable, value);
}
inline int ReadFlag(CGTavScr& s, FlagId flag)
{
    return ReadFlag(s.Drama, flag);
}
inline void WriteFlag(CGTavScr& s, FlagId flag, int value)
{
    WriteFlag(s.Drama, flag, value);
}

} // namespace GTav
