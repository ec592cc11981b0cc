// A small world for the turn steps: the real data object (no drama, so the
// host never stops it) with units and areas written through their views, a
// script that writes every report into one log and answers the questions as
// a test scripts them, and the strategy's twenty turn records.
#pragma once

#include "engine/data/CGTavData.h"
#include "strategy/CGTavStrategy.h"
#include "strategy/steps/StepContext.h"
#include "tests/common/AreaSetup.h"
#include "tests/common/Stubs.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace StrategyTest
{

using GTav::IGTavData;
using Log = std::vector<std::string>;

// Builds one log line from a name and its values, each appended after a single space through
// std::to_string, so only arithmetic values fit; for example, Line("Riot", 5, 2) gives "Riot 5 2".
template <class... A> std::string Line(const char* name, const A&... values)
{
    std::string text = name;
    ((text += ' ', text += std::to_string(values)), ...);
    return text;
}

// Turns every script call into one log line, in call order, so a test can compare the whole
// sequence of reports with one expected Log; each question logs its arguments and returns the
// answer field a test set beforehand.
struct RecordingScript : TavTest::Saving<TavTest::StubScript>
{
    // Lines are appended and never cleared here, so a test that runs several steps clears the log
    // itself before each one.
    Log log;
    // Answers of the questions.
    int challengeAnswer = 0;
    int fundingAnswer = 0;
    int aidAnswer = 0;
    int cancelAnswer = 0;
    int labyrinthOpen = 0;
    // The defender the player picks; -1: the first entry offered.
    int defenderChoice = -1;
    std::vector<int> defendersOffered;
    // Called after a loss or annexation is reported (a scene that brings the
    // unit or area back).
    std::function<void(int)> afterUnitLoss;
    std::function<void(int)> afterAnnexed;

    // Returns the preset value and adds nothing to the log, unlike the other overrides.
    int IsLabyrinthOpen() override { return labyrinthOpen; }
    void InitTurnHead() override { log.push_back("InitTurnHead"); }
    int StartAreaTurn(int area) override { return Note(Line("StartAreaTurn", area)); }
    int RunPersonEvents(int unit) override { return Note(Line("RunPersonEvents", unit)); }
    int StartPersonTurn(int unit) override { return Note(Line("StartPersonTurn", unit)); }
    int ReportSuppressionPreempted(int unit) override { return Note(Line("SuppressionPreempted", unit)); }
    int ReportSuppressionFailed(int unit) override { return Note(Line("SuppressionFailed", unit)); }
    int ReportSuppressionSucceeded(int unit) override { return Note(Line("SuppressionSucceeded", unit)); }
    int AskFundingOffer(int to, int from, int amount) override
    {
        Note(Line("AskFundingOffer", to, from, amount));
        return fundingAnswer;
    }
    int ReportFundingRefused(int unit) override { return Note(Line("FundingRefused", unit)); }
    int ReportFundingAccepted(int unit) override { return Note(Line("FundingAccepted", unit)); }
    int AskAidRequest(int asked, int asking, int amount) override
    {
        Note(Line("AskAidRequest", asked, asking, amount));
        return aidAnswer;
    }
    int ReportAidRefused(int unit) override { return Note(Line("AidRefused", unit)); }
    int ReportAidAccepted(int unit) override { return Note(Line("AidAccepted", unit)); }
    void ReportContractUnreachable(int lord, int knight) override { Note(Line("ContractUnreachable", lord, knight)); }
    void ReportContractTerms(int lord, int knight) override { Note(Line("ContractTerms", lord, knight)); }
    void ReportContractFailed(int lord, int knight) override { Note(Line("ContractFailed", lord, knight)); }
    void ReportContractMade(int lord, int knight) override { Note(Line("ContractMade", lord, knight)); }
    int AskContractCancel(int lord, int knight) override
    {
        Note(Line("AskContractCancel", lord, knight));
        return cancelAnswer;
    }
    void ReportContractCancelled(int lord, int knight) override { Note(Line("ContractCancelled", lord, knight)); }
    int AskChallengeAccept(int area, int knight) override
    {
        Note(Line("AskChallengeAccept", area, knight));
        return challengeAnswer;
    }
    int ReportChallengeBooked(int unit) override { return Note(Line("ChallengeBooked", unit)); }
    int ReportChallengeNoFunds(int unit) override { return Note(Line("ChallengeNoFunds", unit)); }
    int ReportChallengeNoHonour(int unit) override { return Note(Line("ChallengeNoHonour", unit)); }
    void ReportChallengeNotice(int unit) override { Note(Line("ChallengeNotice", unit)); }
    int ReportChallengeAccepted(int unit) override { return Note(Line("ChallengeAccepted", unit)); }
    int ReportChallengeAvoided(int unit) override { return Note(Line("ChallengeAvoided", unit)); }
    int ReportChallengeRefused(int unit) override { return Note(Line("ChallengeRefused", unit)); }
    // Keeps the offered list for the test to inspect. With defenderChoice at -1 it returns the
    // first candidate, or 0 when none is offered; any other value is returned as set, whether or
    // not it was offered.
    int ChooseDuelDefender(int area, const int* candidates, int count) override
    {
        defendersOffered.assign(candidates, candidates + count);
        Note(Line("ChooseDuelDefender", area, count));
        return defenderChoice < 0 ? (count > 0 ? candidates[0] : 0) : defenderChoice;
    }
    void ReportDuelDefault(int area, int a, int b) override { Note(Line("DuelDefault", area, a, b)); }
    void AnnounceDuel(int area, int a, int b) override { Note(Line("AnnounceDuel", area, a, b)); }
    void ReportDuelResult(int area, int a, int b, int winner) override { Note(Line("DuelResult", area, a, b, winner)); }
    void ReportPriceChange(int area, float factor, int sharp) override
    {
        // The factor is logged as a rounded percent: a factor of 0.9 gives 90.5, which truncates
        // to 90, and 1.1 gives 110.
        Note(Line("PriceChange", area, static_cast<int>(factor * 100.0f + 0.5f), sharp));
    }
    int ReportBankruptcy(int area) override { return Note(Line("Bankruptcy", area)); }
    int ReportRiot(int area, int level) override { return Note(Line("Riot", area, level)); }
    int ReportRevolution(int area, int level) override { return Note(Line("Revolution", area, level)); }
    void ReportOverwork(int unit) override { Note(Line("Overwork", unit)); }
    // The hook runs after the loss line is logged, so it can change the unit before the calling
    // step reads it again.
    int ReportUnitLoss(int unit) override
    {
        Note(Line("UnitLoss", unit));
        if (afterUnitLoss)
            afterUnitLoss(unit);
        return 0;
    }
    int ReportAnnexed(int area) override
    {
        Note(Line("Annexed", area));
        if (afterAnnexed)
            afterAnnexed(area);
        return 0;
    }
    void ReportSupport(int area, int from, int to) override { Note(Line("Support", area, from, to)); }

    // The log without the duel's own presentation.
    Log Reports() const
    {
        Log out;
        for (const std::string& line : log)
        {
            // An rfind from position 0 matches only a line that starts with the prefix, so this
            // drops each AnnounceDuel line and keeps DuelResult and the rest.
            if (line.rfind("AnnounceDuel", 0) != 0)
                out.push_back(line);
        }
        return out;
    }

private:
    // Always returns 0, so every report that returns an answer gives the step a 0.
    int Note(std::string line)
    {
        log.push_back(std::move(line));
        return 0;
    }
};

// Values of one unit; ids are set by the fixture.
struct UnitSetup
{
    // The defaults describe a knight with no location and no master; the fixture fills in the
    // rest.
    int unitClass = 2; // 0 faction head, 1 lord, 2 knight
    int location = 0;
    int master = 0;
    int honorMax = 1600;
    int prowess = 1600;
    int wisdom = 1600;
    int constitution = 2500; // stamina maximum 5
    // Any negative value means the maximum that the constitution gives.
    int stamina = -1; // -1: the maximum
    int command = 1;
    int term = 0;
};

class StrategyFixture : public ::testing::Test
{
protected:
    // Every unit and area gets its own index as its id. Each area starts with money value 1.0 and
    // tax policy 1, the baselines the economy tests start from. The context is pointed at this
    // fixture's data, script and records, so the fixture owns all three for as long as the steps
    // run.
    StrategyFixture()
    {
        data = GTav::CGTavData::Create(nullptr);
        data->SetState(GTav::kStateNormal);
        data->SetTurn(2);
        for (int id = 0; id < GTav::kUnitCount; ++id)
            data->Block().units[id].id = static_cast<std::uint32_t>(id);
        for (int id = 0; id < GTav::kAreaCount; ++id)
        {
            data->Block().areas[id].id = static_cast<std::uint32_t>(id);
            data->Area(id)->SetMoneyValue(1.0f);
            data->Area(id)->SetTaxPolicy(1);
        }
        ctx.data = data;
        ctx.script = &script;
        ctx.records = records;
        for (int id = 0; id < GTav::kAreaCount; ++id)
            records[id].AreaId = id;
    }
    // The data object comes from Create, so it is handed back through Release rather than deleted.
    ~StrategyFixture() override { data->Release(); }

    // Dereferences the view with no check, so the id must be inside the unit range.
    IGTavData::IUnit& U(int id) { return *data->Unit(static_cast<unsigned>(id)); }
    IGTavData::IArea& A(int id) { return *data->Area(static_cast<unsigned>(id)); }

    // An active area with its lord (a faction head for a seat of kind 1 or
    // 2, else a lord) standing in it.
    IGTavData::IArea& AddArea(int id, int kind = 0, int faction = 0, std::initializer_list<int> neighbors = {})
    {
        IGTavData::IArea& area = A(id);
        TavTest::SetUpActiveArea(area, id, kind, faction, neighbors);
        // The lord has the area's own id, stands in the area and is its own master. Its setup is
        // prowess, wisdom and constitution 2500, full stamina, command 1 and a contract term of
        // -1.
        AddUnit(id, { kind != 0 ? 0 : 1, id, id, 2500, 2500, 2500, 2500, -1, 1, -1 });
        return area;
    }

    IGTavData::IUnit& AddUnit(int id, const UnitSetup& setup)
    {
        IGTavData::IUnit& unit = U(id);
        // Only the first name character is written.
        data->Block().units[id].name[0] = u'A';
        unit.SetClass(setup.unitClass);
        unit.SetLife(1);
        unit.SetCondition(0);
        unit.SetActed(0);
        unit.SetPartner(0);
        unit.SetLocation(setup.location);
        unit.SetDestination(setup.location);
        unit.SetMaster(setup.master);
        unit.SetConstitution(setup.constitution);
        // Constitution is set first because the stamina maximum read here comes from it; with the
        // default of 2500 the maximum is 5.
        unit.SetStamina(setup.stamina < 0 ? unit.GetStaminaMax() : setup.stamina);
        unit.SetStatus(GTav::kStatusHonorMax, setup.honorMax);
        // Honour starts full, at its maximum.
        unit.SetStatus(GTav::kStatusHonor, setup.honorMax);
        unit.SetProwess(setup.prowess);
        unit.SetWisdom(setup.wisdom);
        unit.SetCommand(setup.command);
        unit.SetContractTerm(setup.term);
        // A knight with a master joins the retainers of the area where that master stands and gets
        // grade 1 there, so the master must be added first. For example, AddUnit(21, { 2, 6, 2 })
        // puts knight 21 in area 6 but makes it a retainer of area 2.
        if (setup.master != 0 && setup.unitClass == 2)
        {
            A(U(setup.master).GetLocation()).AddRetainer(id);
            unit.SetContract(U(setup.master).GetLocation(), 1);
        }
        return unit;
    }

    RecordingScript script;
    GTav::CGTavData* data = nullptr;
    // These records start zeroed; the constructor then sets each record's AreaId to its own index.
    GTav::AreaTurnRecord records[GTav::kAreaCount] {};
    GTav::Steps::StepContext ctx;
};

} // namespace StrategyTest
