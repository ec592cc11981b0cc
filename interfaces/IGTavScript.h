// The script object of the scenario library: the whole scenario (story
// scenes, character reactions, event rules, turn logic) behind one
// interface. The engine creates it through the library's export
// TavCreateScript and talks to the scenario only through these operations.
// Operation order is fixed.
#pragma once

#include "interfaces/GCore.h"
#include "interfaces/GSystem.h"

#include <cstdint>

namespace GTav
{

struct IGTavData;
struct IGTavDrama;
struct IGTavFun;
struct IGTavStrategy;

struct IGTavScript : GCore::IGBase
{
    // One page of the scene gallery: 20 entries, each empty or holding a
    // title and the scene that replays it.
    struct ISceneSet : GCore::IGBase
    {
        struct IItem
        {
            virtual int IsEmpty() = 0; // nonzero when no scene is set
            virtual int GetIndex() = 0;
            virtual const char16_t* GetTitle() = 0; // at most 16 units, empty for an empty entry
            virtual int Run() = 0; // 1 when a scene ran, 0 when the entry has none

        protected:
            ~IItem() = default;
        };

        virtual int GetCount() = 0; // always 20
        virtual IItem* GetItem(int index) = 0; // no range check
        virtual IItem* Item(int index) = 0; // the same as GetItem

    protected:
        ~ISceneSet() override = default;
    };

    // A copy of one goods group (information topics, gifts, dresses or
    // furniture), names blanked where the view hides an entry.
    struct IGoodsSet : GCore::IGBase
    {
        struct IItem
        {
            virtual int IsEmpty() = 0; // nonzero when the name is empty
            virtual int GetId() = 0;
            virtual const char16_t* GetName() = 0; // at most 16 units
            virtual int GetValue() = 0; // the price before the money factor

        protected:
            ~IItem() = default;
        };

        virtual int GetCount() = 0;
        virtual IItem* GetItem(int index) = 0; // no range check
        virtual IItem* Item(unsigned index) = 0; // reports an index at or beyond the count

    protected:
        ~IGoodsSet() override = default;
    };

    virtual IGSystem* GetHost() = 0;
    virtual int GameBegin() = 0;
    virtual void GameEnd() = 0;
    virtual int GameSave(IGSystem::IWriter* writer) = 0;
    virtual int GameLoad(IGSystem::IReader* reader) = 0;
    virtual int GlobalSave(IGSystem::IWriter* writer) = 0;
    virtual int GlobalLoad(IGSystem::IReader* reader) = 0;
    virtual IGTavData* GetData() = 0;
    virtual IGTavDrama* GetDrama() = 0;
    virtual IGTavFun* GetFun() = 0;
    virtual int MainMenu(IGTavStrategy* strategy) = 0;
    virtual int IsFinanceManual() = 0;
    virtual int IsManagementManual() = 0;
    virtual int IsLabyrinthOpen() = 0;
    virtual void InitTurnHead() = 0;
    virtual int StartAreaTurn(int area) = 0;
    virtual int RunPersonEvents(int unit) = 0;
    virtual int StartPersonTurn(int unit) = 0;
    // The reports below answer 1 when the game is over, else 0 or the result
    // of the scene end; the strategy phase uses only the two questions' answers.
    virtual int ReportSuppressionPreempted(int unit) = 0;
    virtual int ReportSuppressionFailed(int unit) = 0;
    virtual int ReportSuppressionSucceeded(int unit) = 0;
    virtual int AskFundingOffer(int receivingArea, int offeringArea, int amount) = 0;
    virtual int ReportFundingRefused(int unit) = 0;
    virtual int ReportFundingAccepted(int unit) = 0;
    virtual int AskAidRequest(int askedArea, int requestingArea, int cost) = 0;
    virtual int ReportAidRefused(int unit) = 0;
    virtual int ReportAidAccepted(int unit) = 0;
    virtual void ReportContractUnreachable(int area, int unit) = 0;
    virtual void ReportContractTerms(int area, int unit) = 0;
    virtual void ReportContractFailed(int area, int unit) = 0;
    virtual void ReportContractMade(int area, int unit) = 0;
    virtual int AskContractCancel(int area, int unit) = 0;
    virtual void ReportContractCancelled(int unused, int unit) = 0;
    virtual int AskChallengeAccept(int area, int challenger) = 0;
    virtual int ReportChallengeBooked(int unit) = 0;
    virtual int ReportChallengeNoFunds(int unit) = 0;
    virtual int ReportChallengeNoHonour(int unit) = 0;
    virtual void ReportChallengeNotice(int unit) = 0;
    virtual int ReportChallengeAccepted(int unit) = 0;
    virtual int ReportChallengeAvoided(int unit) = 0;
    virtual int ReportChallengeRefused(int unit) = 0;
    virtual int ChooseDuelDefender(int area, const int* candidates, int count) = 0;
    virtual int PlayDuelMiracle(int unit) = 0; // the tactic 0 to 2
    virtual void ReportDuelDefault(int area, int unitA, int unitB) = 0;
    virtual void AnnounceDuel(int area, int unitA, int unitB) = 0;
    virtual void PlayDuelRound(
        int area, int unitA, int outcomeA, int damageA, int downA, int unitB, int outcomeB, int damageB, int downB)
        = 0;
    virtual void ReportDuelResult(int area, int unitA, int unitB, int winner) = 0;
    virtual void ReportPriceChange(int area, float factor, int sharp) = 0;
    virtual int ReportBankruptcy(int area) = 0;
    virtual int ReportRiot(int area, int unused) = 0;
    virtual int ReportRevolution(int area, int unused) = 0;
    virtual void ReportOverwork(int unit) = 0;
    virtual int ReportUnitLoss(int unit) = 0;
    virtual int ReportAnnexed(int area) = 0;
    virtual void ReportSupport(int area, int unused, int seat) = 0; // seat: the supported seat area or 0
    virtual int EndTurn() = 0;
    virtual ISceneSet* BuildSceneSet(int category) = 0; // owned by the caller
    virtual IGoodsSet* BuildGoodsSet(int group, int flag) = 0; // owned by the caller, null for other groups
    virtual int CountInfoEntries(int group) = 0;
    // The state block a new game starts from: 46,652 bytes whose first
    // little-endian word is that size. Read-only.
    virtual const std::uint8_t* GetInitialState() = 0;
    virtual int GetStatusText(char16_t* buffer, int capacity, int area) = 0;

protected:
    ~IGTavScript() override = default;
};

} // namespace GTav
