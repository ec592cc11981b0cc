// The game data object: the game state word, the state block with one view
// per unit and per area, game begin and end, the save and load screens and
// saves, and the duel computation. Operation order is fixed.
#pragma once

#include "interfaces/GCore.h"
#include "interfaces/GSystem.h"
#include "interfaces/GTavState.h"

namespace GTav
{

struct IGTavScript;

// Game state words (IGTavData::GetState). Every value from 8 to 24 counts as
// in game.
inline constexpr int kStateNone = 0;
inline constexpr int kStateTitle = 2;
inline constexpr int kStateFun = 4;
inline constexpr int kStateNormal = 8;
inline constexpr int kStateHard = 24;
inline constexpr int kState48 = 48;

struct IGTavData : GCore::IGBase
{
    // A person of the game: one UnitRecord of the state block. Views are not
    // counted; the data object owns them. Clamped setters keep 0 to 9999;
    // an index outside its array reads 0 and writes nothing.
    struct IUnit
    {
        virtual IGTavData* GetData() const = 0; // 0
        virtual int IsEmpty() const = 0; // 1
        virtual int GetId() const = 0; // 2
        virtual const char16_t* GetName() const = 0; // 3: 16 units, NUL-padded
        virtual int GetClass() const = 0; // 4
        virtual int IsLeader() const = 0; // 5: class 0
        virtual int IsLord() const = 0; // 6: class 1
        virtual int IsKnight() const = 0; // 7: class 2
        virtual void SetClass(int value) = 0; // 8
        virtual int GetLife() const = 0; // 9
        virtual int IsAbsent() const = 0; // 10
        virtual int IsAlive() const = 0; // 11
        virtual int IsDead() const = 0; // 12
        virtual void SetLife(int value) = 0; // 13
        virtual int GetCondition() const = 0; // 14
        virtual void SetCondition(int value) = 0; // 15
        virtual int IsWounded() const = 0; // 16
        virtual void SetWounded(int value) = 0; // 17
        virtual int GetConstitution() const = 0; // 18
        virtual void SetConstitution(int value) = 0; // 19: at least 100; a fall scales the stamina
        virtual int GetHonor() const = 0; // 20
        virtual void SetHonor(int value) = 0; // 21: a raise stops at HonorMax
        virtual int GetHonorMax() const = 0; // 22
        virtual void SetHonorMax(int value) = 0; // 23: at least 100; moves Honor by the change
        virtual int GetProwess() const = 0; // 24
        virtual void SetProwess(int value) = 0; // 25: at least 100
        virtual int GetWisdom() const = 0; // 26
        virtual void SetWisdom(int value) = 0; // 27: at least 100
        virtual int TakeHit(int damage) = 0; // 28: 1 when the hit killed the unit
        virtual void LoseHonor(int amount) = 0; // 29
        virtual int SpendStamina(int amount) = 0; // 30
        virtual int RestoreStamina(int amount) = 0; // 31
        virtual int GetAbility(int index) const = 0; // 32
        virtual void SetAbility(int index, int value) = 0; // 33
        virtual int GetStaminaMax() const = 0; // 34
        virtual int GetStamina() const = 0; // 35
        virtual void SetStamina(int value) = 0; // 36
        virtual int GetStatus(int index) const = 0; // 37
        virtual void SetStatus(int index, int value) = 0; // 38: clamped, none of the named setters' rules
        virtual int GetAffinity(int unitId) const = 0; // 39
        virtual void SetAffinity(int unitId, int value) = 0; // 40
        virtual int GetMaster() const = 0; // 41
        virtual void SetMaster(int unitId) = 0; // 42
        virtual int GetContractTerm() const = 0; // 43
        virtual void SetContractTerm(int turns) = 0; // 44
        virtual int GetContract(int areaId) const = 0; // 45
        virtual void SetContract(int areaId, int grade) = 0; // 46
        virtual int GetGoal() const = 0; // 47
        virtual void SetGoal(int areaId) = 0; // 48
        virtual int GetAssessment() const = 0; // 49
        virtual void SetAssessment(int value) = 0; // 50
        virtual int GetCommand() const = 0; // 51
        virtual void SetCommand(int command) = 0; // 52
        virtual int GetPartner() const = 0; // 53
        virtual void SetPartner(int unitId) = 0; // 54
        virtual int HasActed() const = 0; // 55
        virtual void SetActed(int value) = 0; // 56
        virtual int GetActionCost(int kind, int otherId) const = 0; // 57
        virtual int GetTurnsHere() const = 0; // 58
        virtual void SetTurnsHere(int turns) = 0; // 59
        virtual int GetLocation() const = 0; // 60
        virtual void SetLocation(int areaId) = 0; // 61
        virtual int GetDestination() const = 0; // 62
        virtual void SetDestination(int areaId) = 0; // 63
        virtual int GetHomeArea() const = 0; // 64
        virtual void SetHomeArea(int areaId) = 0; // 65: does nothing
        virtual int GetTacticCount() const = 0; // 66
        virtual void SetTacticCount(int count) = 0; // 67
        virtual int GetTactic(int round) const = 0; // 68: the list read cyclically
        virtual void SetTactic(int index, int tactic) = 0; // 69
        virtual void PlanMove() = 0; // 70
        virtual int GetItineraryStay(int areaId) const = 0; // 71
        virtual int GetItineraryNext(int areaId) const = 0; // 72
        virtual void SetItineraryStay(int areaId, int turns) = 0; // 73
        virtual void SetItineraryNext(int areaId, int next) = 0; // 74
        virtual int Move() = 0; // 75: 1 when the unit changed area
        virtual int ScoreForArea(int areaId) const = 0; // 76
        virtual int ScoreSelf() const = 0; // 77
        virtual int ScoreUnit(int unitId) const = 0; // 78
        virtual int ScoreBasic() const = 0; // 79
        virtual int ScoreTarget(int areaId) const = 0; // 80

    protected:
        ~IUnit() = default;
    };

    // A territory: one AreaRecord of the state block. Not counted; the data
    // object owns the views.
    struct IArea
    {
        virtual IGTavData* GetData() const = 0; // 0
        virtual int IsEmpty() const = 0; // 1
        virtual int GetId() const = 0; // 2
        virtual const char16_t* GetName() const = 0; // 3
        virtual int GetKind() const = 0; // 4
        virtual int IsSeat() const = 0; // 5
        virtual int IsPlayerSeat() const = 0; // 6
        virtual int IsRivalSeat() const = 0; // 7
        virtual void SetKind(int kind) = 0; // 8
        virtual int GetStatus() const = 0; // 9
        virtual int IsVacant() const = 0; // 10
        virtual int IsActive() const = 0; // 11
        virtual int IsOutOfPlay() const = 0; // 12
        virtual void SetStatus(int status) = 0; // 13
        virtual int GetCondition() const = 0; // 14
        virtual void SetCondition(int condition) = 0; // 15
        virtual int GetLord() const = 0; // 16
        virtual void SetLord(int unitId) = 0; // 17
        virtual int GetFaction() const = 0; // 18
        virtual void SetFaction(int areaId) = 0; // 19
        virtual int GetNeighborCount() const = 0; // 20
        virtual void SetNeighborCount(int count) = 0; // 21: 0 to 3, anything else 4
        virtual int GetNeighbor(int index) const = 0; // 22
        virtual void SetNeighbor(int index, int areaId) = 0; // 23
        virtual int GetStat(int index) const = 0; // 24
        virtual int SetStat(int index, int value) = 0; // 25: stores at least 100, answers the clamped value
        virtual int GetUnrest() const = 0; // 26
        virtual void SetUnrest(int value) = 0; // 27
        virtual int GetFunds() const = 0; // 28
        virtual void SetFunds(int value) = 0; // 29
        virtual int GetRevenue() const = 0; // 30
        virtual void SetRevenue(int value) = 0; // 31
        virtual int GetTaxPolicy() const = 0; // 32
        virtual void SetTaxPolicy(int policy) = 0; // 33
        virtual int GetIncome() const = 0; // 34
        virtual int GetBudget(int sector) const = 0; // 35
        virtual void SetBudget(int sector, int level) = 0; // 36
        virtual int GetBudgetCost(int sector, int level) const = 0; // 37
        virtual int GetRiotLevel() const = 0; // 38
        virtual void SetRiotLevel(int level) = 0; // 39
        virtual float GetMoneyValue() const = 0; // 40
        virtual void SetMoneyValue(float value) = 0; // 41
        virtual int GetChallenger() const = 0; // 42
        virtual void SetChallenger(int unitId) = 0; // 43
        virtual int GetLordLevel() const = 0; // 44
        virtual int GetRetainerCount() const = 0; // 45
        virtual int GetRetainer(int index) const = 0; // 46
        virtual void ClearRetainers() = 0; // 47
        virtual int AddRetainer(int unitId) = 0; // 48: 0 when the list is full
        virtual int RemoveRetainer(int unitId) = 0; // 49: 1 when it was there
        virtual int FindRetainer(int unitId) const = 0; // 50: the index or -1
        virtual int HirePartner() = 0; // 51
        virtual int GetOfferGrade() const = 0; // 52
        virtual void SetOfferGrade(int grade) = 0; // 53
        virtual int GetOfferTerm() const = 0; // 54
        virtual void SetOfferTerm(int turns) = 0; // 55
        virtual int GetMaxTerm() const = 0; // 56
        virtual int GetHireCost(int knightId, int grade, int term) const = 0; // 57
        virtual int ScoreTarget(int areaId) const = 0; // 58

    protected:
        ~IArea() = default;
    };

    virtual IGSystem* GetHost() const = 0; // 2
    virtual int GameBegin(IGTavScript* script) = 0; // 3: nonzero when the new game started
    virtual void GameEnd() = 0; // 4
    virtual int OpenSaveScreen() = 0; // 5
    virtual int OpenLoadScreen() = 0; // 6: nonzero after a successful load
    virtual int GlobalSave() = 0; // 7
    virtual int GlobalLoad() = 0; // 8
    virtual int GetState() const = 0; // 9: 0 once the host has stopped running
    virtual int IsEnded() const = 0; // 10
    virtual int IsTitle() const = 0; // 11
    virtual int IsFunMode() const = 0; // 12
    virtual int IsInGame() const = 0; // 13
    virtual int IsState24() const = 0; // 14
    virtual int IsState48() const = 0; // 15
    virtual void SetState(int state) = 0; // 16
    // Square root taken in double precision, rounded to single precision and
    // truncated toward zero; 0 for a negative value.
    virtual int ToRoot(int value) const = 0; // 17
    virtual int ToLevel(int value) const = 0; // 18: ToRoot(value / 100), 0 to 9 for 0 to 9999
    virtual int ToGrade(int value) const = 0; // 19: ToRoot(value / 900), 0 to 3 for 0 to 9999
    virtual int GetUnitCount() const = 0; // 20
    // An id of the count or more is reported and answers the view of id 0.
    virtual const IUnit* Unit(unsigned id) const = 0; // 21
    virtual IUnit* Unit(unsigned id) = 0; // 22
    virtual int GetAreaCount() const = 0; // 23
    virtual const IArea* Area(unsigned id) const = 0; // 24
    virtual IArea* Area(unsigned id) = 0; // 25
    virtual int GetTurn() const = 0; // 26
    virtual void SetTurn(int turn) = 0; // 27
    // Outcomes: 2 won the exchange, 1 even, 0 lost. 0 beats 1, 1 beats 2,
    // 2 beats 0.
    virtual void JudgeTactics(int& outcomeA, int tacticA, int& outcomeB, int tacticB) const = 0; // 28
    virtual void LookupDamage(
        int& damageA, int levelA, int outcomeA, int& damageB, int levelB, int outcomeB) const = 0; // 29
    // Fights a duel at the area, presenting it through the script; answers
    // the winner's unit id, or 0 when both fell or the game ended.
    virtual int Duel(int areaId, int unitA, int unitB, IGTavScript* script) = 0; // 30

protected:
    ~IGTavData() override = default; // 31
};

} // namespace GTav
