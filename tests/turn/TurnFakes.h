// The game data and shop for the turn, menu and opening tests: the data
// forwards to a FakeData (its state block and views) and logs the screens
// and the game end into the drama's log; the shop keeps money, the item
// table and the dresses and logs its menus.
#pragma once

#include "tests/common/Stubs.h"
#include "tests/script/FakeData.h"

#include <string>
#include <vector>

namespace GTavTest
{

// Forwards state, turn, units, areas and combat to the embedded FakeData, and appends GameEnd,
// OpenSaveScreen and OpenLoadScreen to the shared log, which the fixture passes in as the drama's
// call list, so these lines interleave with the drama's own calls in one ordered record.
class TurnData final : public GTav::IGTavData
{
public:
    // The log is held by reference, so the vector passed in must outlive this object; the fixture
    // declares the drama before the data so its call list already exists here.
    TurnData(IGSystem* host, std::vector<std::string>& log)
        : fake(host)
        , _log(log)
    {
    }

    FakeData fake;
    // Returned as is by OpenLoadScreen; tests set it to pick the load screen's outcome.
    int loadAnswer = 0; // what the load screen answers

    // Both return a fixed 1 and count nothing; the fixture owns the object and it is never freed
    // through Release.
    int AddRef() override { return 1; }
    int Release() override { return 1; }
    IGSystem* GetHost() const override { return fake.GetHost(); }
    int GameBegin(GTav::IGTavScript* script) override { return fake.GameBegin(script); }
    // Logs first, then hands the end to FakeData, so the log shows the end even if the fake's own
    // ending changes nothing.
    void GameEnd() override
    {
        _log.push_back("GameEnd()");
        fake.GameEnd();
    }
    // The comma operator runs push_back and then yields the answer: the save screen always answers
    // 0, the load screen answers loadAnswer.
    int OpenSaveScreen() override { return _log.push_back("OpenSaveScreen()"), 0; }
    int OpenLoadScreen() override { return _log.push_back("OpenLoadScreen()"), loadAnswer; }
    // Both report success without touching any state.
    int GlobalSave() override { return 1; }
    int GlobalLoad() override { return 1; }
    int GetState() const override { return fake.GetState(); }
    int IsEnded() const override { return fake.IsEnded(); }
    int IsTitle() const override { return fake.IsTitle(); }
    int IsFunMode() const override { return fake.IsFunMode(); }
    int IsInGame() const override { return fake.IsInGame(); }
    int IsState24() const override { return fake.IsState24(); }
    int IsState48() const override { return fake.IsState48(); }
    void SetState(int state) override { fake.SetState(state); }
    int ToRoot(int value) const override { return fake.ToRoot(value); }
    int ToLevel(int value) const override { return fake.ToLevel(value); }
    int ToGrade(int value) const override { return fake.ToGrade(value); }
    int GetUnitCount() const override { return fake.GetUnitCount(); }
    // The cast picks FakeData's const overload, so the const view hands back a const unit.
    const IUnit* Unit(unsigned id) const override { return static_cast<const FakeData&>(fake).Unit(id); }
    IUnit* Unit(unsigned id) override { return fake.Unit(id); }
    int GetAreaCount() const override { return fake.GetAreaCount(); }
    const IArea* Area(unsigned id) const override { return static_cast<const FakeData&>(fake).Area(id); }
    IArea* Area(unsigned id) override { return fake.Area(id); }
    int GetTurn() const override { return fake.GetTurn(); }
    void SetTurn(int turn) override { fake.SetTurn(turn); }
    // Results come back through the reference arguments, passed straight through to the fake.
    void JudgeTactics(int& a, int ta, int& b, int tb) const override { fake.JudgeTactics(a, ta, b, tb); }
    void LookupDamage(int& da, int la, int oa, int& db, int lb, int ob) const override
    {
        fake.LookupDamage(da, la, oa, db, lb, ob);
    }
    int Duel(int area, int a, int b, GTav::IGTavScript* script) override { return fake.Duel(area, a, b, script); }

private:
    std::vector<std::string>& _log;
};

// Holds money, the item flags and the dress slots as plain members that tests set and read
// directly; the three menus only log their name and answer 0.
class TurnFun final : public TavTest::Saving<TavTest::StubFun>
{
public:
    explicit TurnFun(std::vector<std::string>& log)
        : _log(log)
    {
    }

    // Indexed by item id; 0 means the flag is clear.
    int items[kItemCount] = {};
    int dresses[kDressSlotCount] = {};
    int money = 0;
    // Appended on every change of a flag from 0 to non-zero, so clearing an id and setting it
    // again lists it twice: Set(5,1), Set(5,2), Set(5,0), Set(5,1) leaves {5, 5}.
    std::vector<int> marked; // ids in the order they were first set

    // Ids outside 0..kItemCount-1 read as 0.
    int GetItemFlag(int id) override { return id >= 0 && id < kItemCount ? items[id] : 0; }
    void SetItemFlag(int id, int value) override
    {
        // An out-of-range id is ignored and leaves marked untouched.
        if (id < 0 || id >= kItemCount)
            return;
        if (items[id] == 0 && value != 0)
            marked.push_back(id);
        items[id] = value;
    }
    int GetMoney() override { return money; }
    void SetMoney(int value) override { money = value; }
    // Slots outside the table read as 0 and writes to them are dropped.
    int GetDress(int slot) override { return slot >= 0 && slot < kDressSlotCount ? dresses[slot] : 0; }
    void SetDress(int slot, int id) override
    {
        if (slot >= 0 && slot < kDressSlotCount)
            dresses[slot] = id;
    }
    // Each menu logs only its name, so tests check which menu opened and in what order against the
    // drama's calls.
    int BuyMenu(GTav::IGTavScript*) override { return _log.push_back("BuyMenu()"), 0; }
    int CollectionMenu(GTav::IGTavScript*) override { return _log.push_back("CollectionMenu()"), 0; }
    int MemoryMenu(GTav::IGTavScript*) override { return _log.push_back("MemoryMenu()"), 0; }

private:
    std::vector<std::string>& _log;
};

} // namespace GTavTest
