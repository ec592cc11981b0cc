// Game begin and end, the state word and its host, and the unit and area
// lookups with their out-of-range report.
#include "Fakes.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

using namespace GTav;
using DataTest::DataFixture;
using DataTest::Log;

// Inherits DataFixture, so the data object is already created and linked when SetUp runs.
class GameBegin : public ::testing::Test, public DataFixture
{
protected:
    // An initial block: unit 2 a faction head in area 2, unit 6 a lord in
    // area 6, unit 30 a knight of unit 6 on a contract.
    void SetUp() override
    {
        // make_unique value-initializes the block, so every field not set below starts at zero.
        auto block = std::make_unique<StateBlock>();
        // The size field must equal kStateBlockSize; RefusesABlockOfTheWrongSize shows that any
        // other value makes GameBegin fail.
        block->size = kStateBlockSize;
        block->turn = 1;
        for (int i = 0; i < kUnitCount; ++i)
            block->units[i].id = static_cast<std::uint32_t>(i);
        for (int i = 0; i < kAreaCount; ++i)
        {
            block->areas[i].id = static_cast<std::uint32_t>(i);
            // Tax policy 2, revenue 300 and money value 3.5 differ from what GameBegin resets them
            // to (1, 0 and 1.0), so the reset is visible.
            block->areas[i].taxPolicy = 2;
            block->areas[i].revenue = 300;
            block->areas[i].moneyValue = 3.5f;
        }
        block->units[2].unitClass = 0;
        block->units[2].location = 2;
        // Command 7 differs from the 1 that every unit is given at begin.
        block->units[2].command = 7;
        block->units[6].unitClass = 1;
        block->units[6].location = 6;
        block->units[30].unitClass = 2;
        // Location 9 and destination 4 differ, so the test can see the destination being pulled
        // back to the location.
        block->units[30].location = 9;
        block->units[30].destination = 4;
        block->units[30].master = 6;
        block->units[30].contractTerm = 12;
        // A grade-2 contract with master 6; the test expects the knight to keep it after begin.
        block->units[30].contract[6] = 2;
        script.initial.resize(kStateBlockSize);
        // The encoded image becomes what the script's GetInitialState hands to GameBegin.
        EncodeStateBlock(*block, script.initial.data());
    }
};

TEST_F(GameBegin, StartsFromTheInitialBlockAndAdjustsIt)
{
    // A successful begin starts the partners in order drama, fun, script, strategy and leaves the
    // state normal with no report.
    EXPECT_EQ(data->GameBegin(&script), 1);
    EXPECT_EQ(log, (Log { "drama.begin", "fun.begin", "script.begin", "strategy.begin" }));
    EXPECT_EQ(data->GetState(), kStateNormal);
    EXPECT_EQ(data->GetTurn(), 1);
    EXPECT_TRUE(debug.reports.empty());

    for (int i = 0; i < kAreaCount; ++i)
    {
        EXPECT_EQ(data->Area(i)->GetMoneyValue(), 1.0f);
        EXPECT_EQ(data->Area(i)->GetRevenue(), 0);
        EXPECT_EQ(data->Area(i)->GetTaxPolicy(), 1);
    }
    for (int i = 0; i < kUnitCount; ++i)
    {
        EXPECT_EQ(data->Unit(i)->GetCommand(), 1) << i;
        // After begin, every unit's destination equals its location. For unit 30 that is 9, not
        // the 4 the block gave.
        EXPECT_EQ(data->Unit(i)->GetDestination(), data->Unit(i)->GetLocation()) << i;
    }
    // Heads and lords serve themselves with the open term and grade 1 where
    // they stand; knights keep what the block gave them.
    for (int id : { 2, 6 })
    {
        const IGTavData::IUnit* u = data->Unit(id);
        EXPECT_EQ(u->GetMaster(), id);
        EXPECT_EQ(u->GetContractTerm(), -1);
        EXPECT_EQ(u->GetContract(id), 1);
    }
    const IGTavData::IUnit* knight = data->Unit(30);
    EXPECT_EQ(knight->GetMaster(), 6);
    EXPECT_EQ(knight->GetContractTerm(), 12);
    EXPECT_EQ(knight->GetContract(6), 2);
    // The knight gets no grade at its location 9; only the block's grade toward its master 6 is
    // there.
    EXPECT_EQ(knight->GetContract(9), 0);
}

// Each row sets the four partners' answers; the first 0 in begin order ends GameBegin. A missing
// strategy also fails after the script has begun.
TEST_F(GameBegin, StopsAtTheFirstRefusal)
{
    struct Row
    {
        const char* name;
        int drama, fun, script, strategy;
        bool strategyLinked;
        Log expected;
    };
    // clang-format off
    const Row rows[] = {
        { "drama refuses",    0, 1, 1, 1, true,  { "drama.begin" } },
        { "shop refuses",     1, 0, 1, 1, true,  { "drama.begin", "fun.begin" } },
        { "script refuses",   1, 1, 0, 1, true,  { "drama.begin", "fun.begin", "script.begin" } },
        { "strategy refuses", 1, 1, 1, 0, true,  { "drama.begin", "fun.begin", "script.begin", "strategy.begin" } },
        { "no strategy",      1, 1, 1, 1, false, { "drama.begin", "fun.begin", "script.begin" } },
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The fixture is shared across rows, so the log and reports are cleared before each row.
        log.clear();
        debug.reports.clear();
        drama.answer = row.drama;
        fun.answer = row.fun;
        script.answer = row.script;
        strategy.answer = row.strategy;
        // Relinking on every row puts the strategy back after the "no strategy" row or removes it
        // for that row.
        data->Link(row.strategyLinked ? &strategy : nullptr, &script, &fun);

        EXPECT_EQ(data->GameBegin(&script), 0);
        EXPECT_EQ(log, row.expected);
        // Each failure resets the state to none and files exactly one warning tagged
        // CGTavData::GameBegin with the text "Error".
        EXPECT_EQ(data->GetState(), kStateNone);
        ASSERT_EQ(debug.reports.size(), 1u);
        EXPECT_EQ(debug.reports[0].kind, "warning");
        EXPECT_EQ(debug.reports[0].tag, "CGTavData::GameBegin");
        EXPECT_EQ(debug.reports[0].text, "Error");
    }
}

TEST_F(GameBegin, RefusesABlockOfTheWrongSize)
{
    // State and turn are set first, so the test can show that the failure clears the state but
    // leaves the turn alone.
    data->SetState(kStateNormal);
    data->SetTurn(17);
    // Overwrites the lowest byte of the little-endian size word at offset 0, so the size no longer
    // matches kStateBlockSize. This check runs before any partner begins, which is why the log
    // stays empty.
    script.initial[0] = 0x3B; // 46651
    EXPECT_EQ(data->GameBegin(&script), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(data->GetState(), kStateNone);
    EXPECT_EQ(data->GetTurn(), 17); // the block is untouched
    ASSERT_EQ(debug.reports.size(), 1u);
    EXPECT_EQ(debug.reports[0].kind, "warning");
    EXPECT_EQ(debug.reports[0].tag, "CGTavData::GameBegin");
    EXPECT_EQ(debug.reports[0].text, "Error");
}

// Neither a script with no image nor a null script starts any partner or files a report; both
// return 0 and leave the state at none.
TEST_F(GameBegin, NoInitialBlockEndsSilently)
{
    data->SetState(kStateTitle);
    script.initial.clear();
    EXPECT_EQ(data->GameBegin(&script), 0);
    EXPECT_EQ(data->GameBegin(nullptr), 0);
    EXPECT_EQ(data->GetState(), kStateNone);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(debug.reports.empty());
}

TEST_F(GameBegin, GameEndStopsEveryPartnerInOrder)
{
    data->SetState(kStateHard);
    // GameEnd ends the partners in order drama, fun, script, strategy and resets the state word to
    // none.
    data->GameEnd();
    EXPECT_EQ(data->GetState(), kStateNone);
    EXPECT_EQ(log, (Log { "drama.end", "fun.end", "script.end", "strategy.end" }));

    // Partners not linked yet are skipped.
    log.clear();
    // With all three links null, only the drama, given at creation, is ended.
    data->Link(nullptr, nullptr, nullptr);
    data->GameEnd();
    EXPECT_EQ(log, (Log { "drama.end" }));
}

// Maps each state word to its predicates. For example, 8 and 16 read only as in game, 24 reads as
// both in game and IsState24, and 48 reads only as IsState48.
TEST(GameState, PredicatesFollowTheStoredWordWhileTheHostRuns)
{
    DataFixture f;
    struct Row
    {
        int state, ended, title, fun, inGame, hard, state48;
    };
    // clang-format off
    const Row rows[] = {
        { 0,  1, 0, 0, 0, 0, 0 },
        { 2,  0, 1, 0, 0, 0, 0 },
        { 4,  0, 0, 1, 0, 0, 0 },
        { 8,  0, 0, 0, 1, 0, 0 },
        { 16, 0, 0, 0, 1, 0, 0 },
        { 24, 0, 0, 0, 1, 1, 0 },
        { 48, 0, 0, 0, 0, 0, 1 },
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.state);
        f.data->SetState(row.state);
        EXPECT_EQ(f.data->GetState(), row.state);
        EXPECT_EQ(f.data->IsEnded(), row.ended);
        EXPECT_EQ(f.data->IsTitle(), row.title);
        EXPECT_EQ(f.data->IsFunMode(), row.fun);
        EXPECT_EQ(f.data->IsInGame(), row.inGame);
        EXPECT_EQ(f.data->IsState24(), row.hard);
        EXPECT_EQ(f.data->IsState48(), row.state48);
    }

    // Once the host stops, the game reads as ended whatever the word holds.
    f.data->SetState(kStateHard);
    f.host.running = 0;
    // With the host stopped, GetState reads none even though the stored word is still kStateHard.
    EXPECT_EQ(f.data->GetState(), kStateNone);
    EXPECT_EQ(f.data->IsEnded(), 1);
    EXPECT_EQ(f.data->IsInGame(), 0);
    EXPECT_EQ(f.data->StoredState(), kStateHard);
    EXPECT_EQ(f.data->GetHost(), &f.host);
}

TEST(GameData, OutOfRangeIdsAreReportedAndAnswerRecordZero)
{
    DataFixture f;
    // Record 0 is what an out-of-range lookup answers, so its id is set to 0 to make the fallback
    // visible.
    f.UnitAt(0).id = 0;
    f.AreaAt(0).id = 0;
    EXPECT_EQ(f.data->GetUnitCount(), 60);
    EXPECT_EQ(f.data->GetAreaCount(), 20);

    struct Row
    {
        const char* name;
        std::function<int()> lookup;
        const char* tag;
        const char* text;
    };
    // Calls through a const pointer reach the const overloads of Unit and Area, which must report
    // the same way.
    const IGTavData* constData = f.data;
    // clang-format off
    const Row rows[] = {
        { "unit 60",        [&] { return f.data->Unit(60)->GetId(); },             "CGTavData::Unit", "Error: >= 60" },
        { "unit -1",        [&] { return f.data->Unit(-1u)->GetId(); },            "CGTavData::Unit", "Error: >= 60" },
        { "const unit 99",  [&] { return constData->Unit(99)->GetId(); },          "CGTavData::Unit", "Error: >= 60" },
        { "area 20",        [&] { return f.data->Area(20)->GetId(); },             "CGTavData::Area", "Error: >= 20" },
        { "area 255",       [&] { return constData->Area(255)->GetId(); },         "CGTavData::Area", "Error: >= 20" },
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        f.debug.reports.clear();
        // Each bad id answers record 0's id, 0, and files exactly one "error" report naming the
        // bound.
        EXPECT_EQ(row.lookup(), 0);
        ASSERT_EQ(f.debug.reports.size(), 1u);
        EXPECT_EQ(f.debug.reports[0].kind, "error");
        EXPECT_EQ(f.debug.reports[0].tag, row.tag);
        EXPECT_EQ(f.debug.reports[0].text, row.text);
    }

    f.debug.reports.clear();
    // The last valid ids, 59 and 19, resolve with no report, and each record points back to the
    // data object.
    f.UnitAt(59).id = 59;
    EXPECT_EQ(f.data->Unit(59)->GetId(), 59);
    EXPECT_EQ(f.data->Unit(59)->GetData(), f.data);
    EXPECT_EQ(f.data->Area(19)->GetData(), f.data);
    EXPECT_TRUE(f.debug.reports.empty());
}

} // namespace
