// The game data object: the game state word, the state block and one view
// per unit and per area. It starts and ends a game and computes duels; the
// drama facade, the shop, the script, the strategy and every scene reach it
// through plain pointers, the main object holds its one counted reference.
#pragma once

#include "interfaces/IGTavData.h"
#include "interfaces/RefCounted.h"

#include <memory>
#include <vector>

namespace GTav
{

struct IGTavDrama;
struct IGTavFun;
struct IGTavStrategy;

class CGTavData final : public RefCounted<IGTavData>
{
public:
    class CUnit;
    class CArea;
    // The save/load screen of one opening (engine/save).
    class CSave;

    // The object with its one reference, or null when it cannot be built.
    static CGTavData* Create(IGTavDrama* drama);

    // Plain links to the objects made after the data object; any may be null.
    void Link(IGTavStrategy* strategy, IGTavScript* script, IGTavFun* fun);

    IGTavDrama* Drama() const { return _drama; }
    IGTavStrategy* Strategy() const { return _strategy; }
    IGTavScript* Script() const { return _script; }
    IGTavFun* Fun() const { return _fun; }

    // The stored state word as it is, whether the host still runs or not
    // (what a slot save records).
    int StoredState() const { return _state; }
    // The state block that saves write and read whole.
    StateBlock& Block() { return _block; }
    const StateBlock& Block() const { return _block; }

    // A slot save of the current game written to the path through the
    // host's save writer (the writer's answer), and its load (nonzero when
    // the whole file was taken; a refused file changes nothing).
    int GameSave(const char16_t* path);
    int GameLoad(const char16_t* path);
    IGSystem* GetHost() const override;
    int GameBegin(IGTavScript* script) override;
    void GameEnd() override;
    int OpenSaveScreen() override;
    int OpenLoadScreen() override;
    int GlobalSave() override;
    int GlobalLoad() override;
    int GetState() const override;
    int IsEnded() const override;
    int IsTitle() const override;
    int IsFunMode() const override;
    int IsInGame() const override;
    int IsState24() const override;
    int IsState48() const override;
    void SetState(int state) override;
    int ToRoot(int value) const override;
    int ToLevel(int value) const override;
    int ToGrade(int value) const override;
    int GetUnitCount() const override;
    const IUnit* Unit(unsigned id) const override;
    IUnit* Unit(unsigned id) override;
    int GetAreaCount() const override;
    const IArea* Area(unsigned id) const override;
    IArea* Area(unsigned id) override;
    int GetTurn() const override;
    void SetTurn(int turn) override;
    void JudgeTactics(int& outcomeA, int tacticA, int& outcomeB, int tacticB) const override;
    void LookupDamage(int& damageA, int levelA, int outcomeA, int& damageB, int levelB, int outcomeB) const override;
    int Duel(int areaId, int unitA, int unitB, IGTavScript* script) override;

private:
    explicit CGTavData(IGTavDrama* drama);
    ~CGTavData() override;

    int Build();
    int RefuseBegin();
    unsigned CheckUnitId(unsigned id) const;
    unsigned CheckAreaId(unsigned id) const;
    int ChooseMiracleTactic(int unitId, int otherTactic, IGTavScript* script);

    IGTavDrama* _drama;
    IGTavStrategy* _strategy = nullptr;
    IGTavScript* _script = nullptr;
    IGTavFun* _fun = nullptr;
    int _state = kStateNone;
    // The global save could not be read: it is copied aside before the first
    // global save overwrites it.
    bool _globalBackupPending = false;
    StateBlock _block {};
    std::vector<std::unique_ptr<CUnit>> _units;
    std::vector<std::unique_ptr<CArea>> _areas;
};

} // namespace GTav
