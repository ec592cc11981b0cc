// The view of one UnitRecord: plain fields, the clamping setters and the
// rules of honour, constitution, duel hits, travel, action costs and the
// scores the computer's units decide by.
#pragma once

#include "engine/data/CGTavData.h"

namespace GTav
{

class CGTavData::CUnit final : public IGTavData::IUnit
{
public:
    // Neither pointer is checked, and every inline accessor except GetData dereferences _record.
    // The record must therefore be non-null and outlive the view. The defaulted destructor frees
    // neither pointer, so changes go straight into the shared UnitRecord.
    CUnit(CGTavData* data, UnitRecord* record)
        : _data(data)
        , _record(record)
    {
    }
    ~CUnit() = default;

    IGTavData* GetData() const override { return _data; }
    // A slot whose name begins with the terminator counts as empty; no other field is looked at.
    int IsEmpty() const override { return _record->name[0] == 0; }
    int GetId() const override { return static_cast<int>(_record->id); }
    const char16_t* GetName() const override { return _record->name; }
    int GetClass() const override { return _record->unitClass; }
    // Class codes are 0 for leader, 1 for lord and 2 for knight, and any other stored value makes
    // all three tests false. Duel marks a killed unit's area only when the unit is not a knight.
    int IsLeader() const override { return _record->unitClass == 0; }
    int IsLord() const override { return _record->unitClass == 1; }
    int IsKnight() const override { return _record->unitClass == 2; }
    void SetClass(int value) override { _record->unitClass = value; }
    int GetLife() const override { return _record->life; }
    // Life is a three-way code: 0 absent, 1 alive, 2 dead. SetLife stores any value, and one
    // outside 0 to 2 makes all three tests false.
    int IsAbsent() const override { return _record->life == 0; }
    int IsAlive() const override { return _record->life == 1; }
    int IsDead() const override { return _record->life == 2; }
    void SetLife(int value) override { _record->life = value; }
    int GetCondition() const override { return _record->condition; }
    void SetCondition(int value) override { _record->condition = value; }
    int IsWounded() const override { return _record->wounded; }
    void SetWounded(int value) override { _record->wounded = value; }
    // Constitution, honour, its maximum, prowess and wisdom are slots of the one status array,
    // read here directly by index. Their setters are defined out of line, unlike the plain field
    // setters around them, which store whatever they are given.
    int GetConstitution() const override { return _record->status[kStatusConstitution]; }
    void SetConstitution(int value) override;
    int GetHonor() const override { return _record->status[kStatusHonor]; }
    void SetHonor(int value) override;
    int GetHonorMax() const override { return _record->status[kStatusHonorMax]; }
    void SetHonorMax(int value) override;
    // Duel takes the duel level from prowess through LevelOf, the truncated root of prowess / 100.
    // For example, 2500 gives root(25) = 5, and 2499 gives root(24) = 4.
    int GetProwess() const override { return _record->status[kStatusProwess]; }
    void SetProwess(int value) override;
    int GetWisdom() const override { return _record->status[kStatusWisdom]; }
    void SetWisdom(int value) override;
    // Duel calls this once per round for each side and treats a nonzero result as the unit having
    // been killed in that round.
    int TakeHit(int damage) override;
    void LoseHonor(int amount) override;
    int SpendStamina(int amount) override;
    int RestoreStamina(int amount) override;
    int GetAbility(int index) const override;
    void SetAbility(int index, int value) override;
    int GetStaminaMax() const override;
    int GetStamina() const override { return _record->stamina; }
    // Stored as given, with no bound against GetStaminaMax. Duel compares this raw stamina with
    // the round's damage to decide whether a miracle is worth using.
    void SetStamina(int value) override { _record->stamina = value; }
    int GetStatus(int index) const override;
    void SetStatus(int index, int value) override;
    int GetAffinity(int unitId) const override;
    void SetAffinity(int unitId, int value) override;
    // Duel grants a miracle only when this unit's affinity to its master and the master's affinity
    // to this unit are both 9000 or more.
    int GetMaster() const override { return _record->master; }
    void SetMaster(int unitId) override { _record->master = unitId; }
    int GetContractTerm() const override { return _record->contractTerm; }
    void SetContractTerm(int turns) override { _record->contractTerm = turns; }
    int GetContract(int areaId) const override;
    void SetContract(int areaId, int grade) override;
    int GetGoal() const override { return _record->goal; }
    void SetGoal(int areaId) override { _record->goal = areaId; }
    int GetAssessment() const override { return _record->assessment; }
    void SetAssessment(int value) override;
    int GetCommand() const override { return _record->command; }
    void SetCommand(int command) override { _record->command = command; }
    int GetPartner() const override { return _record->partner; }
    void SetPartner(int unitId) override { _record->partner = unitId; }
    int HasActed() const override { return _record->acted; }
    void SetActed(int value) override { _record->acted = value; }
    int GetActionCost(int kind, int otherId) const override;
    int GetTurnsHere() const override { return _record->turnsHere; }
    void SetTurnsHere(int turns) override { _record->turnsHere = turns; }
    int GetLocation() const override { return _record->location; }
    void SetLocation(int areaId) override { _record->location = areaId; }
    int GetDestination() const override { return _record->destination; }
    void SetDestination(int areaId) override { _record->destination = areaId; }
    int GetHomeArea() const override { return _record->homeArea; }
    // Ignores its argument, so the home area cannot be changed through this view.
    void SetHomeArea(int) override { }
    int GetTacticCount() const override;
    void SetTacticCount(int count) override { _record->tacticCount = count; }
    // Duel asks for one tactic per round, counting from round 0 upward, for as long as the duel
    // lasts.
    int GetTactic(int round) const override;
    void SetTactic(int index, int tactic) override;
    void PlanMove() override;
    int GetItineraryStay(int areaId) const override;
    int GetItineraryNext(int areaId) const override;
    void SetItineraryStay(int areaId, int turns) override;
    void SetItineraryNext(int areaId, int next) override;
    int Move() override;
    int ScoreForArea(int areaId) const override;
    int ScoreSelf() const override;
    int ScoreUnit(int unitId) const override;
    int ScoreBasic() const override;
    int ScoreTarget(int areaId) const override;

private:
    int RootOfAbility(int index) const;
    int AreaEconomy(int areaId) const;

    CGTavData* _data;
    UnitRecord* _record;
};

} // namespace GTav
