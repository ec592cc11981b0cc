// The strategy object: its window procedure and the order of a turn, on a
// real data object with a recording script.
#include "engine/data/CGTavData.h"
#include "strategy/CGTavStrategy.h"
#include "tests/main/Fakes.h"

#include <gtest/gtest.h>

namespace
{

using namespace MainTest;
using GTav::CGTavData;
using GTav::CGTavStrategy;

// Messages that reach the end of the window chain.
struct ChainEnd
{
    // Each message that reaches the end of the chain, in arrival order; the test compares it with
    // the two messages it expects to pass.
    std::vector<std::pair<std::uint32_t, WParam>> seen;
    int Proc(HWnd, std::uint32_t message, WParam wParam, LParam)
    {
        seen.emplace_back(message, wParam);
        return 0;
    }
};

// The strategy is created with neither data nor script and still answers 1 to GameBegin, GameSave
// and GlobalLoad. Its window procedure sits ahead of ChainEnd, so a message it swallows never
// reaches seen.
TEST(StrategyObjectTest, SwallowsOnlyTheF1ReleaseAndLeavesTheChainAtRelease)
{
    HostScope scope("");
    auto& host = *scope.host;
    ChainEnd end;
    // Wraps end's Proc as a procedure in the window chain. It stays added until after the strategy
    // is released, so the test can see what passes once the strategy's procedure is gone.
    auto* last = new CWindow::TProc<ChainEnd>(&end, &ChainEnd::Proc);
    GCore::WindowService()->AddProc(last);

    FakeDrama drama;
    drama.host = &host;
    CGTavStrategy* strategy = CGTavStrategy::Create(nullptr, &drama, nullptr, nullptr);
    ASSERT_NE(strategy, nullptr);
    EXPECT_EQ(strategy->GetHost(), &host);
    EXPECT_EQ(strategy->GetDrama(), &drama);
    EXPECT_EQ(strategy->GameBegin(), 1);
    EXPECT_EQ(strategy->GameSave(nullptr), 1);
    EXPECT_EQ(strategy->GlobalLoad(nullptr), 1);

    // Both F1 releases are swallowed, the third message too despite its extra bits. The F1 press
    // and the Esc release pass, so both the message kind and the key code decide.
    host.SendMessage(WM_KEYUP, VK_F1);
    host.SendMessage(WM_KEYDOWN, VK_F1);
    host.SendMessage(WM_KEYUP, 0x10000 | VK_F1); // repeat bits above the key code
    host.SendMessage(WM_KEYUP, VK_ESCAPE);
    EXPECT_EQ(
        end.seen, (std::vector<std::pair<std::uint32_t, WParam>> { { WM_KEYDOWN, VK_F1 }, { WM_KEYUP, VK_ESCAPE } }));

    // Release answers 0 and takes the strategy's procedure out of the chain, so the same F1
    // release now reaches the end.
    EXPECT_EQ(strategy->Release(), 0);
    host.SendMessage(WM_KEYUP, VK_F1);
    EXPECT_EQ(end.seen.back(), (std::pair<std::uint32_t, WParam> { WM_KEYUP, VK_F1 }));
    // The procedure is taken out of the chain before the test drops its own reference to it.
    GCore::WindowService()->RemoveProc(last);
    last->Release();
}

// Records the strategy's calls during a turn as short notes. Only the turn methods are overridden;
// every other call keeps the stub's 0 answer.
struct RecordingScript : StubScript
{
    std::vector<std::string> log;
    // Called after each note is stored, so a test can change the data at an exact point of the
    // turn, as the lord's-turn test does on "person 2".
    std::function<void(const std::string&)> onNote;
    // Answer to IsFinanceManual; every test here leaves it at 0.
    int financeManual = 0;

    void Log(const std::string& note)
    {
        log.push_back(note);
        if (onNote)
            onNote(note);
    }
    int IsFinanceManual() override
    {
        Log("finance?");
        return financeManual;
    }
    int IsManagementManual() override { return 0; }
    void InitTurnHead() override { Log("turnhead"); }
    int RunPersonEvents(int unit) override
    {
        Log("events " + std::to_string(unit));
        return 0;
    }
    int StartPersonTurn(int unit) override
    {
        Log("person " + std::to_string(unit));
        return 0;
    }
    int StartAreaTurn(int area) override
    {
        // Only areas 1 to 5 are logged, so kAreaStarts stays fixed whatever other area ids the
        // strategy walks.
        if (area <= 5)
            Log("area " + std::to_string(area));
        return 0;
    }
    int EndTurn() override
    {
        Log("endturn");
        return 0;
    }
};

class TurnTest : public ::testing::Test
{
protected:
    // Members are built in declaration order (scope, drama, script), so drama has its host and
    // script exists before data and strategy are created from them here.
    TurnTest()
        : scope("")
    {
        drama.host = scope.host.get();
        data = CGTavData::Create(&drama);
        strategy = CGTavStrategy::Create(data, &drama, nullptr, &script);
        // A normal state lets the turn run; the lord's-turn test shows kStateNone stopping it.
        data->SetState(GTav::kStateNormal);
        GTav::StateBlock& block = data->Block();
        // Turn 2 is not a month start (2 % 4 is 2), so the order tests see no finance question.
        block.turn = 2;
        // Areas 1 to 5 are active, area 1 the player's seat; area i's lord is
        // unit i. Stat 6 orders them.
        const int stat6[] = { 0, 500, 1700, 500, 2000, 1600 };
        for (int id = 1; id <= 5; ++id)
        {
            GTav::AreaRecord& area = block.areas[id];
            area.status = 1;
            area.kind = id == 1 ? 1 : 0;
            area.lord = id;
            area.stats[6] = stat6[id];
            Person(id, 1, id, id);
        }
        // Retainers 21 and 22 serve area 2 and 23 serves area 4. Each is class 2 with master and
        // location set to its area and is appended to that area's retainer list.
        Retainer(2, 21);
        Retainer(2, 22);
        Retainer(4, 23);
        Person(30, 2, 0, 3); // a free knight
    }
    // Strategy is released before data, and both happen in the body, before the members script,
    // drama and scope are destroyed.
    ~TurnTest() override
    {
        strategy->Release();
        data->Release();
    }

    void Person(int id, int unitClass, int master, int location)
    {
        GTav::UnitRecord& unit = data->Block().units[id];
        unit.id = static_cast<std::uint32_t>(id);
        unit.unitClass = unitClass;
        unit.life = 1;
        unit.master = master;
        unit.location = location;
        unit.destination = location;
        unit.command = 1;
    }
    void Retainer(int area, int id)
    {
        Person(id, 2, area, area);
        GTav::AreaRecord& record = data->Block().areas[area];
        // retainerCount is incremented after its use as the index, so the first retainer lands in
        // slot 0.
        record.retainers[record.retainerCount++] = id;
    }

    HostScope scope;
    FakeDrama drama;
    RecordingScript script;
    CGTavData* data = nullptr;
    CGTavStrategy* strategy = nullptr;
};

// The tail of every complete turn: each active area's turn in id order, then EndTurn.
const std::vector<std::string> kAreaStarts = { "area 1", "area 2", "area 3", "area 4", "area 5", "endturn" };

std::vector<std::string> Joined(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(TurnTest, OrderWithAnAreaAtOrAbove1600)
{
    // Stat 6 for areas 1 to 5 is 500, 1700, 500, 2000, 1600. Lords run 4, 2, 5, then 3 and 1 (both
    // 500, higher id first). With an area at 1600 or more, the free knight follows the lords,
    // ahead of retainer 23 (area 4) and 21, 22 (area 2). Events come first, for the class-2 units
    // only, in ascending id.
    EXPECT_EQ(strategy->RunPhase(), 1);
    // Lords and retainers in descending stat 6, equal values from the
    // higher area id; the free knight before any retainer.
    EXPECT_EQ(script.log,
        Joined({ "turnhead", "events 21", "events 22", "events 23", "events 30", "person 4", "person 2", "person 5",
                   "person 3", "person 1", "person 30", "person 23", "person 21", "person 22" },
            kAreaStarts));
    // The completed turn moves the counter from 2 to 3.
    EXPECT_EQ(data->GetTurn(), 3);
}

TEST_F(TurnTest, AllBelow1600TheFreeKnightGoesLast)
{
    // Stat 6 becomes 100 to 500 by area id. Lords run 5 down to 1, then retainer 23 (area 4, 400),
    // then 21 and 22 (area 2, 200). With no area at 1600 the free knight comes last.
    for (int id = 1; id <= 5; ++id)
        data->Block().areas[id].stats[6] = 100 * id;
    EXPECT_EQ(strategy->RunPhase(), 1);
    EXPECT_EQ(script.log,
        Joined({ "turnhead", "events 21", "events 22", "events 23", "events 30", "person 5", "person 4", "person 3",
                   "person 2", "person 1", "person 23", "person 21", "person 22", "person 30" },
            kAreaStarts));
}

TEST_F(TurnTest, MonthStartOnlyInTheFirstWeek)
{
    for (int turn : { 1, 2, 3, 4, 5 })
    {
        data->Block().turn = turn;
        script.log.clear();
        strategy->RunPhase();
        // Turns 1 and 5 (turn % 4 == 1) ask the finance question once; turns 2, 3 and 4 never ask.
        EXPECT_EQ(std::count(script.log.begin(), script.log.end(), "finance?"), turn % 4 == 1 ? 1 : 0) << turn;
        EXPECT_EQ(data->GetTurn(), turn + 1);
    }
}

TEST_F(TurnTest, AGameEndedInALordsTurnStopsTheTurn)
{
    // The lord order is 4 then 2, so lord 4's turn is the only one that has run before the game
    // ends here.
    script.onNote = [&](const std::string& note)
    {
        if (note == "person 2")
            data->SetState(GTav::kStateNone);
    };
    // The turn answers 0, starts no later unit or area and leaves the turn counter at 2.
    EXPECT_EQ(strategy->RunPhase(), 0);
    EXPECT_EQ(script.log.back(), "person 2");
    EXPECT_EQ(data->GetTurn(), 2);
}

TEST_F(TurnTest, WithoutThePlayersSeatTheTurnAnswersZero)
{
    // The turn still runs through to EndTurn and advances the counter to 3, but answers 0.
    data->Block().areas[1].status = 2; // out of play
    EXPECT_EQ(strategy->RunPhase(), 0);
    EXPECT_EQ(script.log.back(), "endturn");
    EXPECT_EQ(data->GetTurn(), 3);
}

} // namespace
