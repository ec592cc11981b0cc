// A game data object for the scenario library's tests: a state block the
// test fills directly (block.units[id], block.areas[id]), with unit and area
// views that read and write it. Setters clamp as the game's do where the
// scenario relies on it (affinities 0 to 9999, area stats 100 to 9999,
// the honour ceiling at least 100 and moving honour with it); the rules of
// duels, travel and scores are not modelled. An id out of range counts in
// badIds and answers the view of id 0; the game's data object reports it as
// an error, and here it fails the running test unless the test sets
// expectBadIds to count them itself.
#pragma once

#include "interfaces/IGTavData.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace GTavTest
{

// Only the views in _units and _areas reach the records, each through a pointer into this object's
// own block, so a copy of a FakeData would still have views pointing into the original's block.
class FakeData final : public GTav::IGTavData
{
public:
    // With no host, GetState answers the state field alone; with a host, it answers 0 whenever the
    // host has stopped.
    explicit FakeData(IGSystem* host = nullptr)
        : _host(host)
    {
        // Zeroing comes first, so every field the loops below leave unset reads 0. In particular
        // every name is empty, which makes IsEmpty answer 1 for every unit and area until a test
        // writes a name.
        std::memset(&block, 0, sizeof block);
        block.size = GTav::kStateBlockSize;
        // Each record's id is set to its index, and its view is attached to it. Unit(id) and
        // Area(id) then answer views whose GetId equals the requested id.
        for (int i = 0; i < GTav::kUnitCount; ++i)
        {
            block.units[i].id = static_cast<std::uint32_t>(i);
            _units[i].Attach(this, &block.units[i]);
        }
        for (int i = 0; i < GTav::kAreaCount; ++i)
        {
            block.areas[i].id = static_cast<std::uint32_t>(i);
            _areas[i].Attach(this, &block.areas[i]);
        }
    }

    // Public so tests can fill it directly. The views hold pointers into it, so a write to block
    // shows through the views at once, and a setter's write shows in block.
    GTav::StateBlock block;
    // Reported by GetState and the state predicates only while there is no host or the host is
    // still running.
    int state = GTav::kStateNormal;
    // Mutable because Check raises it from the const Unit and Area accessors too.
    mutable int badIds = 0;
    // When set, a bad id is only counted in badIds and no longer fails the running test.
    bool expectBadIds = false;
    // Duel answers this whatever its arguments are, so a test picks the outcome in advance.
    int duelAnswer = 0;

    // Clamps into [low, kValueMax]. For example, Clamp(50, 100) gives 100 and Clamp(-3) gives 0.
    // Setters that pass 100 keep a floor of 100; the rest keep a floor of 0.
    static int Clamp(int value, int low = 0) { return std::clamp(value, low, GTav::kValueMax); }

    class UnitView final : public IUnit
    {
    public:
        // The FakeData constructor calls this once per view. Every other member reads through r,
        // so no member may be used before Attach.
        void Attach(FakeData* data, GTav::UnitRecord* record)
        {
            _data = data;
            r = record;
        }
        // Public so a test can reach the record of a view through UnitAt(id).r.
        GTav::UnitRecord* r = nullptr;

        IGTavData* GetData() const override { return _data; }
        int IsEmpty() const override { return r->name[0] == 0; }
        int GetId() const override { return static_cast<int>(r->id); }
        const char16_t* GetName() const override { return r->name; }
        int GetClass() const override { return r->unitClass; }
        // Each of the three class predicates compares unitClass to one code: 0, 1 or 2. Any other
        // value answers 0 to all three.
        int IsLeader() const override { return r->unitClass == 0; }
        int IsLord() const override { return r->unitClass == 1; }
        int IsKnight() const override { return r->unitClass == 2; }
        void SetClass(int value) override { r->unitClass = value; }
        int GetLife() const override { return r->life; }
        // Life works the same way: 0 is absent, 1 is alive and 2 is dead. GetLife answers the raw
        // value.
        int IsAbsent() const override { return r->life == 0; }
        int IsAlive() const override { return r->life == 1; }
        int IsDead() const override { return r->life == 2; }
        void SetLife(int value) override { r->life = value; }
        int GetCondition() const override { return r->condition; }
        void SetCondition(int value) override { r->condition = value; }
        int IsWounded() const override { return r->wounded; }
        void SetWounded(int value) override { r->wounded = value; }
        // Status slots: 0 is constitution, 1 honour, 2 the honour ceiling, 3 prowess and 4 wisdom.
        // The named setters clamp constitution, prowess and wisdom with a floor of 100.
        int GetConstitution() const override { return r->status[0]; }
        void SetConstitution(int value) override { r->status[0] = Clamp(value, 100); }
        int GetHonor() const override { return r->status[1]; }
        // Clamps to [0, kValueMax] and then caps at the current ceiling. For example, with a
        // ceiling of 500, SetHonor(800) stores 500.
        void SetHonor(int value) override { r->status[1] = std::min(Clamp(value), r->status[2]); }
        int GetHonorMax() const override { return r->status[2]; }
        // The ceiling gets a floor of 100, and honour shifts by the change in the ceiling. For
        // example, with ceiling 500 and honour 300, SetHonorMax(50) stores a ceiling of 100 and an
        // honour of 300 + 100 - 500, which clamps to 0.
        void SetHonorMax(int value) override
        {
            int old = r->status[2];
            r->status[2] = Clamp(value, 100);
            r->status[1] = Clamp(r->status[1] + r->status[2] - old);
        }
        int GetProwess() const override { return r->status[3]; }
        void SetProwess(int value) override { r->status[3] = Clamp(value, 100); }
        int GetWisdom() const override { return r->status[4]; }
        void SetWisdom(int value) override { r->status[4] = Clamp(value, 100); }
        // Stamina is not clamped and may go negative. The answer is 1 once stamina falls below 1.
        int TakeHit(int damage) override
        {
            r->stamina -= damage;
            return r->stamina < 1;
        }
        void LoseHonor(int amount) override { r->status[1] = Clamp(r->status[1] - amount); }
        // Answers the new stamina, without a floor.
        int SpendStamina(int amount) override { return r->stamina -= amount; }
        // Refills up to GetStaminaMax and answers the stored value. For example, with stamina 1
        // and a maximum of 3, RestoreStamina(5) stores 3.
        int RestoreStamina(int amount) override { return r->stamina = std::min(r->stamina + amount, GetStaminaMax()); }
        int GetAbility(int index) const override { return index >= 0 && index < 8 ? r->ability[index] : 0; }
        void SetAbility(int index, int value) override
        {
            if (index >= 0 && index < 8)
                r->ability[index] = Clamp(value);
        }
        // Derived from constitution: 2500 / 1000 + 1 gives 3. Since constitution's floor through
        // its setter is 100, the maximum is at least 1 in that case.
        int GetStaminaMax() const override { return r->status[0] / 1000 + 1; }
        int GetStamina() const override { return r->stamina; }
        void SetStamina(int value) override { r->stamina = value; }
        // The generic setter clamps with a floor of 0, unlike the named setters' floor of 100.
        // Honour written here is not held under the ceiling in slot 2.
        int GetStatus(int index) const override { return index >= 0 && index < 5 ? r->status[index] : 0; }
        void SetStatus(int index, int value) override
        {
            if (index >= 0 && index < 5)
                r->status[index] = Clamp(value);
        }
        // An affinity toward an out-of-range unit id reads 0, and a write to one is dropped.
        int GetAffinity(int unitId) const override { return InUnits(unitId) ? r->affinity[unitId] : 0; }
        void SetAffinity(int unitId, int value) override
        {
            if (InUnits(unitId))
                r->affinity[unitId] = Clamp(value);
        }
        int GetMaster() const override { return r->master; }
        void SetMaster(int unitId) override { r->master = unitId; }
        int GetContractTerm() const override { return r->contractTerm; }
        void SetContractTerm(int turns) override { r->contractTerm = turns; }
        int GetContract(int areaId) const override { return InAreas(areaId) ? r->contract[areaId] : 0; }
        void SetContract(int areaId, int grade) override
        {
            if (InAreas(areaId))
                r->contract[areaId] = grade;
        }
        int GetGoal() const override { return r->goal; }
        void SetGoal(int areaId) override { r->goal = areaId; }
        int GetAssessment() const override { return r->assessment; }
        void SetAssessment(int value) override { r->assessment = value; }
        int GetCommand() const override { return r->command; }
        void SetCommand(int command) override { r->command = command; }
        int GetPartner() const override { return r->partner; }
        void SetPartner(int unitId) override { r->partner = unitId; }
        int HasActed() const override { return r->acted; }
        void SetActed(int value) override { r->acted = value; }
        // Action cost, SetHomeArea, PlanMove, Move and the scores are not modelled: they answer 0
        // or do nothing. The home area changes only through block.
        int GetActionCost(int, int) const override { return 0; }
        int GetTurnsHere() const override { return r->turnsHere; }
        void SetTurnsHere(int turns) override { r->turnsHere = turns; }
        int GetLocation() const override { return r->location; }
        void SetLocation(int areaId) override { r->location = areaId; }
        int GetDestination() const override { return r->destination; }
        void SetDestination(int areaId) override { r->destination = areaId; }
        int GetHomeArea() const override { return r->homeArea; }
        void SetHomeArea(int) override { }
        int GetTacticCount() const override { return r->tacticCount; }
        // Kept within 0 to 8, the same bound SetTactic enforces on tactic slots.
        void SetTacticCount(int count) override { r->tacticCount = std::clamp(count, 0, 8); }
        // Rounds cycle through the stored tactics, and a negative round reads slot 0. For example,
        // with 6 tactics, round 8 reads tactics[2]. With no tactics the answer is 0.
        int GetTactic(int round) const override
        {
            return r->tacticCount > 0 ? r->tactics[(round < 0 ? 0 : round) % r->tacticCount] : 0;
        }
        void SetTactic(int index, int tactic) override
        {
            if (index >= 0 && index < 8)
                r->tactics[index] = tactic;
        }
        void PlanMove() override { }
        int GetItineraryStay(int areaId) const override { return InAreas(areaId) ? r->itinerary[areaId].stay : 0; }
        int GetItineraryNext(int areaId) const override { return InAreas(areaId) ? r->itinerary[areaId].next : 0; }
        void SetItineraryStay(int areaId, int turns) override
        {
            if (InAreas(areaId))
                r->itinerary[areaId].stay = turns;
        }
        void SetItineraryNext(int areaId, int next) override
        {
            if (InAreas(areaId))
                r->itinerary[areaId].next = next;
        }
        int Move() override { return 0; }
        int ScoreForArea(int) const override { return 0; }
        int ScoreSelf() const override { return 0; }
        int ScoreUnit(int) const override { return 0; }
        int ScoreBasic() const override { return 0; }
        int ScoreTarget(int) const override { return 0; }

    private:
        // Bounds for the affinity, contract and itinerary arrays, whose indices are unit or area
        // ids.
        static bool InUnits(int id) { return id >= 0 && id < GTav::kUnitCount; }
        static bool InAreas(int id) { return id >= 0 && id < GTav::kAreaCount; }
        FakeData* _data = nullptr;
    };

    class AreaView final : public IArea
    {
    public:
        void Attach(FakeData* data, GTav::AreaRecord* record)
        {
            _data = data;
            r = record;
        }
        GTav::AreaRecord* r = nullptr;

        IGTavData* GetData() const override { return _data; }
        int IsEmpty() const override { return r->name[0] == 0; }
        int GetId() const override { return static_cast<int>(r->id); }
        const char16_t* GetName() const override { return r->name; }
        int GetKind() const override { return r->kind; }
        // Any nonzero kind counts as a seat. Kind 1 is the player's seat and kind 2 a rival's.
        int IsSeat() const override { return r->kind != 0; }
        int IsPlayerSeat() const override { return r->kind == 1; }
        int IsRivalSeat() const override { return r->kind == 2; }
        void SetKind(int kind) override { r->kind = kind; }
        int GetStatus() const override { return r->status; }
        // Status 0 is vacant, 1 active and 2 out of play. Other values answer 0 to all three
        // predicates.
        int IsVacant() const override { return r->status == 0; }
        int IsActive() const override { return r->status == 1; }
        int IsOutOfPlay() const override { return r->status == 2; }
        void SetStatus(int status) override { r->status = status; }
        int GetCondition() const override { return r->condition; }
        void SetCondition(int condition) override { r->condition = condition; }
        int GetLord() const override { return r->lord; }
        void SetLord(int unitId) override { r->lord = unitId; }
        int GetFaction() const override { return r->faction; }
        void SetFaction(int areaId) override { r->faction = areaId; }
        int GetNeighborCount() const override { return r->neighborCount; }
        // Counts 0 to 3 are stored as given. Any other value, negative ones included, becomes 4:
        // SetNeighborCount(7) and SetNeighborCount(-1) both store 4.
        void SetNeighborCount(int count) override { r->neighborCount = count >= 0 && count <= 3 ? count : 4; }
        // Reads any of the four slots, whatever neighborCount says.
        int GetNeighbor(int index) const override { return index >= 0 && index < 4 ? r->neighbors[index] : 0; }
        void SetNeighbor(int index, int areaId) override
        {
            if (index >= 0 && index < 4)
                r->neighbors[index] = areaId;
        }
        int GetStat(int index) const override { return index >= 0 && index < 7 ? r->stats[index] : 0; }
        // Answers the stored value, or 0 for a bad index. The floor is 100, so SetStat(0, 30)
        // stores 100.
        int SetStat(int index, int value) override
        {
            if (index < 0 || index >= 7)
                return 0;
            return r->stats[index] = Clamp(value, 100);
        }
        int GetUnrest() const override { return r->unrest; }
        // Unrest, funds and revenue are each clamped to [0, kValueMax].
        void SetUnrest(int value) override { r->unrest = Clamp(value); }
        int GetFunds() const override { return r->funds; }
        void SetFunds(int value) override { r->funds = Clamp(value); }
        int GetRevenue() const override { return r->revenue; }
        void SetRevenue(int value) override { r->revenue = Clamp(value); }
        int GetTaxPolicy() const override { return r->taxPolicy; }
        void SetTaxPolicy(int policy) override { r->taxPolicy = policy; }
        int GetIncome() const override { return 0; }
        int GetBudget(int sector) const override { return sector >= 0 && sector < 5 ? r->budget[sector] : 0; }
        void SetBudget(int sector, int level) override
        {
            if (sector >= 0 && sector < 5)
                r->budget[sector] = level;
        }
        int GetBudgetCost(int, int) const override { return 0; }
        int GetRiotLevel() const override { return r->riotLevel; }
        void SetRiotLevel(int level) override { r->riotLevel = level; }
        float GetMoneyValue() const override { return r->moneyValue; }
        void SetMoneyValue(float value) override { r->moneyValue = value; }
        int GetChallenger() const override { return r->challenger; }
        void SetChallenger(int unitId) override { r->challenger = unitId; }
        int GetLordLevel() const override { return 0; }
        int GetRetainerCount() const override { return r->retainerCount; }
        int GetRetainer(int index) const override { return index >= 0 && index < 20 ? r->retainers[index] : 0; }
        // Zeroes the slots as well as the count, so unused slots read 0, as RemoveRetainer also
        // leaves them.
        void ClearRetainers() override
        {
            r->retainerCount = 0;
            std::memset(r->retainers, 0, sizeof r->retainers);
        }
        // Fails at 20 retainers. There is no duplicate check. The used slots are re-sorted
        // ascending after each insert, so an index follows unit id, not insertion order: adding 5
        // to [3, 9] gives [3, 5, 9].
        int AddRetainer(int unitId) override
        {
            if (r->retainerCount >= 20)
                return 0;
            r->retainers[r->retainerCount++] = unitId;
            std::sort(r->retainers, r->retainers + r->retainerCount);
            return 1;
        }
        // Removes the first match only, shifts later entries down to keep the order, and zeroes
        // the freed last slot. Answers 0 when the unit is not a retainer.
        int RemoveRetainer(int unitId) override
        {
            int at = FindRetainer(unitId);
            if (at < 0)
                return 0;
            for (int i = at; i + 1 < r->retainerCount; ++i)
                r->retainers[i] = r->retainers[i + 1];
            r->retainers[--r->retainerCount] = 0;
            return 1;
        }
        int FindRetainer(int unitId) const override
        {
            for (int i = 0; i < r->retainerCount; ++i)
                if (r->retainers[i] == unitId)
                    return i;
            return -1;
        }
        int HirePartner() override { return 0; }
        int GetOfferGrade() const override { return r->offerGrade; }
        void SetOfferGrade(int grade) override { r->offerGrade = grade; }
        int GetOfferTerm() const override { return r->offerTerm; }
        void SetOfferTerm(int turns) override { r->offerTerm = turns; }
        int GetMaxTerm() const override { return 0; }
        int GetHireCost(int, int, int) const override { return 0; }
        int ScoreTarget(int) const override { return 0; }

    private:
        FakeData* _data = nullptr;
    };

    // Reference counts are not kept and nothing is freed. The test owns this object.
    int AddRef() override { return 1; }
    int Release() override { return 1; }
    IGSystem* GetHost() const override { return _host; }
    int GameBegin(GTav::IGTavScript*) override { return 1; }
    // Setting state to 0 makes IsEnded answer 1, as long as the host is running or absent.
    void GameEnd() override { state = 0; }
    int OpenSaveScreen() override { return 0; }
    int OpenLoadScreen() override { return 0; }
    int GlobalSave() override { return 1; }
    int GlobalLoad() override { return 1; }
    // A stopped host overrides state: once host.running is false, every state predicate sees state
    // 0.
    int GetState() const override { return _host && !_host->IsRunning() ? 0 : state; }
    int IsEnded() const override { return GetState() == 0; }
    int IsTitle() const override { return GetState() == 2; }
    int IsFunMode() const override { return GetState() == 4; }
    // States 8 to 24 inclusive count as in game.
    int IsInGame() const override { return GetState() >= 8 && GetState() <= 24; }
    int IsState24() const override { return GetState() == 24; }
    int IsState48() const override { return GetState() == 48; }
    void SetState(int value) override { state = value; }
    int ToRoot(int value) const override;
    // Both scale first and then take the whole square root. For example, ToLevel(2500) is
    // ToRoot(25), which is 5, and ToGrade(8100) is ToRoot(9), which is 3.
    int ToLevel(int value) const override { return ToRoot(value / 100); }
    int ToGrade(int value) const override { return ToRoot(value / 900); }
    int GetUnitCount() const override { return GTav::kUnitCount; }
    // A bad id goes through Check, which counts it and answers the view of id 0 instead.
    const IUnit* Unit(unsigned id) const override { return &_units[Check(id, GTav::kUnitCount)]; }
    IUnit* Unit(unsigned id) override { return &_units[Check(id, GTav::kUnitCount)]; }
    int GetAreaCount() const override { return GTav::kAreaCount; }
    const IArea* Area(unsigned id) const override { return &_areas[Check(id, GTav::kAreaCount)]; }
    IArea* Area(unsigned id) override { return &_areas[Check(id, GTav::kAreaCount)]; }
    int GetTurn() const override { return block.turn; }
    void SetTurn(int turn) override { block.turn = turn; }
    // Each tactic judgement answers 1 on both sides, and damage lookups answer 0 on both sides.
    void JudgeTactics(int& outcomeA, int, int& outcomeB, int) const override { outcomeA = outcomeB = 1; }
    void LookupDamage(int& damageA, int, int, int& damageB, int, int) const override { damageA = damageB = 0; }
    int Duel(int, int, int, GTav::IGTavScript*) override { return duelAnswer; }

    // For tests only. These skip Check, so the id must already be in range, and nothing is counted
    // in badIds.
    UnitView& UnitAt(int id) { return _units[id]; }
    AreaView& AreaAt(int id) { return _areas[id]; }

private:
    // The id is unsigned, so a negative id arrives as a huge value and fails the test. The message
    // casts it back, so -1 shows as -1.
    unsigned Check(unsigned id, int count) const
    {
        if (id < static_cast<unsigned>(count))
            return id;
        ++badIds;
        if (!expectBadIds)
            ADD_FAILURE() << "the game's data object refuses id " << static_cast<int>(id) << " (of " << count << ")";
        return 0;
    }

    // May be null; GetState then ignores it.
    IGSystem* _host;
    UnitView _units[GTav::kUnitCount];
    AreaView _areas[GTav::kAreaCount];
};

// Counts up to the largest root whose square does not exceed value. For example, 10 gives 3
// because 4 * 4 = 16 > 10. Zero and negative values give 0.
inline int FakeData::ToRoot(int value) const
{
    int root = 0;
    while ((root + 1) * (root + 1) <= value)
        ++root;
    return root;
}

} // namespace GTavTest
