// The view of one AreaRecord: plain fields, the clamping setters, the
// economy formulas (income, budget, hire cost, longest term), the sorted
// retainer list and the hiring of the lord's partner knight.
#pragma once

#include "engine/data/CGTavData.h"

namespace GTav
{

// View over an AreaRecord that it does not own. Every getter and setter reads or writes the record
// directly, so the views stay valid while the record's contents are replaced whole, as
// CGTavData::GameBegin does when it decodes into the block.
class CGTavData::CArea final : public IGTavData::IArea
{
public:
    // The record must outlive the view; CGTavData builds one view per area record of its state
    // block.
    CArea(CGTavData* data, AreaRecord* record)
        : _data(data)
        , _record(record)
    {
    }
    ~CArea() = default;

    IGTavData* GetData() const override { return _data; }
    // An area whose name starts with a zero character counts as empty.
    int IsEmpty() const override { return _record->name[0] == 0; }
    int GetId() const override { return static_cast<int>(_record->id); }
    const char16_t* GetName() const override { return _record->name; }
    int GetKind() const override { return _record->kind; }
    // Kind 0 is not a seat; kinds 1 and 2 are the player's seat and a rival's seat. IsSeat is true
    // for any nonzero kind, values above 2 included.
    int IsSeat() const override { return _record->kind != 0; }
    int IsPlayerSeat() const override { return _record->kind == 1; }
    int IsRivalSeat() const override { return _record->kind == 2; }
    // Kind, status, condition, lord, faction and the other inline setters store their argument
    // without checks.
    void SetKind(int kind) override { _record->kind = kind; }
    int GetStatus() const override { return _record->status; }
    // Status 0 is vacant, 1 active and 2 out of play; ScoreTarget treats every status but 1 alike.
    int IsVacant() const override { return _record->status == 0; }
    int IsActive() const override { return _record->status == 1; }
    int IsOutOfPlay() const override { return _record->status == 2; }
    void SetStatus(int status) override { _record->status = status; }
    int GetCondition() const override { return _record->condition; }
    void SetCondition(int condition) override { _record->condition = condition; }
    int GetLord() const override { return _record->lord; }
    void SetLord(int unitId) override { _record->lord = unitId; }
    int GetFaction() const override { return _record->faction; }
    void SetFaction(int areaId) override { _record->faction = areaId; }
    // Answers the stored count as it is; only SetNeighborCount limits it.
    int GetNeighborCount() const override { return _record->neighborCount; }
    void SetNeighborCount(int count) override;
    int GetNeighbor(int index) const override;
    void SetNeighbor(int index, int areaId) override;
    int GetStat(int index) const override;
    int SetStat(int index, int value) override;
    int GetUnrest() const override { return _record->unrest; }
    void SetUnrest(int value) override;
    int GetFunds() const override { return _record->funds; }
    void SetFunds(int value) override;
    int GetRevenue() const override { return _record->revenue; }
    void SetRevenue(int value) override;
    int GetTaxPolicy() const override { return _record->taxPolicy; }
    // Any policy is stored; GetIncome reads one outside 0 to 2 as no income.
    void SetTaxPolicy(int policy) override { _record->taxPolicy = policy; }
    int GetIncome() const override;
    int GetBudget(int sector) const override;
    void SetBudget(int sector, int level) override;
    int GetBudgetCost(int sector, int level) const override;
    int GetRiotLevel() const override { return _record->riotLevel; }
    void SetRiotLevel(int level) override { _record->riotLevel = level; }
    float GetMoneyValue() const override { return _record->moneyValue; }
    // GameBegin resets this to 1.0 for every area.
    void SetMoneyValue(float value) override { _record->moneyValue = value; }
    int GetChallenger() const override { return _record->challenger; }
    void SetChallenger(int unitId) override { _record->challenger = unitId; }
    int GetLordLevel() const override;
    int GetRetainerCount() const override;
    int GetRetainer(int index) const override;
    void ClearRetainers() override;
    int AddRetainer(int unitId) override;
    int RemoveRetainer(int unitId) override;
    int FindRetainer(int unitId) const override;
    int HirePartner() override;
    int GetOfferGrade() const override { return _record->offerGrade; }
    // The grade and term set here are what HirePartner charges and contracts at.
    void SetOfferGrade(int grade) override { _record->offerGrade = grade; }
    int GetOfferTerm() const override { return _record->offerTerm; }
    void SetOfferTerm(int turns) override { _record->offerTerm = turns; }
    int GetMaxTerm() const override;
    int GetHireCost(int knightId, int grade, int term) const override;
    int ScoreTarget(int areaId) const override;

private:
    // Not owned; used to reach unit views by id and to read the game state.
    CGTavData* _data;
    // Points into the data object's state block; not owned.
    AreaRecord* _record;
};

} // namespace GTav
