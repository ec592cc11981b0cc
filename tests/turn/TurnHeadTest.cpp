// The turn head: the call state reset, the month-start and delegation
// counters, the faction count and the turn-start rules.
#include "script/turn/TurnHead.h"

#include "script/ScriptIds.h"
#include "tests/turn/TurnFixture.h"

namespace GTavTest
{
namespace
{

using namespace GTav;

// Uses the turn fixture as it stands; each test gets a fresh script with all variables at 0.
class TurnHeadTest : public TurnFixture
{
};

// Every call-state field starts non-zero, and the TurnStart action records CallKind and Work as
// they are when the rules run, proving the reset happens before the rules and not after.
TEST_F(TurnHeadTest, ResetsTheCallStateAndRunsTheTurnStartRules)
{
    Block().turn = 7;
    script->CallKind = CallGift;
    script->Subject = 22;
    script->SubjectArea = 5;
    script->Target = 3;
    script->Phase = 4;
    script->RoundCount = 2;
    script->Action = 1;
    script->Quality = 3;
    script->EventResult = kEventHandled;
    script->AudienceAnswer = 1;
    script->EventProgress = 9;
    script->Work[0] = 5;
    script->Work[200] = 6;
    script->EventTrace[12] = 2;
    // The -1 starting values show whether the action ran at all.
    int workAtRules = -1;
    int callKindAtRules = -1;
    // The recording services run the action registered under a rule name when that rule is called,
    // and log the call as "Rules(name)".
    services.actions["TurnStart"] = [&](CGTavScr& s)
    {
        workAtRules = s.Work[200];
        callKindAtRules = s.CallKind;
        s.EventResult = kEventFired;
    };

    // The head returns the EventResult left by the rules, here the kEventFired the action set.
    EXPECT_EQ(RunTurnHead(*script, services), kEventFired);

    EXPECT_EQ(script->Turn, 7);
    EXPECT_EQ(callKindAtRules, CallTurnHead);
    EXPECT_EQ(workAtRules, 0);
    EXPECT_EQ(script->Subject, 0);
    EXPECT_EQ(script->SubjectArea, 0);
    EXPECT_EQ(script->Target, 0);
    EXPECT_EQ(script->Phase, 0);
    EXPECT_EQ(script->RoundCount, 0);
    EXPECT_EQ(script->Action, 0);
    EXPECT_EQ(script->Quality, 0);
    EXPECT_EQ(script->AudienceAnswer, 0);
    EXPECT_EQ(script->EventProgress, 0);
    // The trace is cleared to -1, not 0, unlike the other fields.
    for (int entry : script->EventTrace)
        EXPECT_EQ(entry, -1);
    EXPECT_EQ(std::u16string(script->EventName), kTurnHeadLabel);
    EXPECT_EQ(std::u16string(script->CallLabel), kTurnHeadLabel);
    // Only one rule set runs, TurnStart.
    EXPECT_EQ(Lines("Rules("), (std::vector<std::string> { "Rules(TurnStart)" }));
}

// With the game-over variable set, the head returns 1 at once: the call state, Work and Turn
// (still 0, not the block's 5) are left as they were, and no variable or rule is touched.
TEST_F(TurnHeadTest, AnEndedGameChangesNothing)
{
    Var(VarGameOver) = 1;
    Block().turn = 5;
    script->CallKind = CallGift;
    script->Work[3] = 4;

    EXPECT_EQ(RunTurnHead(*script, services), 1);

    EXPECT_EQ(script->CallKind, CallGift);
    EXPECT_EQ(script->Work[3], 4);
    EXPECT_EQ(script->Turn, 0);
    EXPECT_EQ(script->Result(), 1);
    EXPECT_TRUE(Lines("SetVariable").empty());
    EXPECT_TRUE(Lines("Rules(").empty());
}

// In fun mode the call state is still reset (CallKind becomes CallTurnHead), but the head returns
// 0 without running any rules.
TEST_F(TurnHeadTest, OutsideTheGameTheRulesDoNotRun)
{
    data.fake.state = kStateFun;
    Block().turn = 2;
    EXPECT_EQ(RunTurnHead(*script, services), 0);
    EXPECT_EQ(script->CallKind, CallTurnHead);
    EXPECT_TRUE(Lines("Rules(").empty());
}

// Turn, finance delegated, management delegated -> the bishop's visit
// variable (-1: left as it was), months and turns counted.
struct MonthRow
{
    // The block's turn number the head reads.
    int turn;
    bool financeDelegated;
    bool managementDelegated;
    // Expected bishop-visit variable after the head; -1 means it must still hold the 77 written
    // before the run.
    int bishopVisit;
    // 1 when the finance-delegation month counter must go up by one.
    int months;
    // 1 when the management-delegation turn counter must go up by one.
    int turns;
};

// Each row rewrites every input variable before running, so rows do not depend on each other. For
// turn 5 with finance delegated the visit becomes 1, the month counter goes 3 to 4 and the script
// mirror reads 4; at turn 4 nothing counts and the mirror reads 0.
TEST_F(TurnHeadTest, MonthStartAndDelegationCounters)
{
    const MonthRow rows[] = {
        { 1, true, false, -1, 1, 0 }, // the first week of the game leaves the visit alone
        { 1, false, true, -1, 0, 1 },
        { 2, true, true, 0, 0, 1 },
        { 4, true, false, 0, 0, 0 },
        { 5, true, false, 1, 1, 0 },
        { 5, false, false, 1, 0, 0 },
        { 6, false, false, 0, 0, 0 },
        { 45, true, true, 1, 1, 1 },
        { 48, false, true, 0, 0, 1 },
    };
    for (const MonthRow& row : rows)
    {
        SCOPED_TRACE(row.turn);
        Block().turn = row.turn;
        Var(VarFinanceDelegated) = row.financeDelegated ? 1 : 0;
        Var(VarManagementDelegated) = row.managementDelegated ? 1 : 0;
        // 77 is a value the head never writes, so a row expecting -1 can tell the visit was left
        // alone.
        Var(VarBishopVisit) = 77;
        Var(VarFinanceDelegatedMonths) = 3;
        Var(VarManagementDelegatedTurns) = 10;

        RunTurnHead(*script, services);

        EXPECT_EQ(Var(VarBishopVisit), row.bishopVisit < 0 ? 77 : row.bishopVisit);
        EXPECT_EQ(Var(VarFinanceDelegatedMonths), 3 + row.months);
        // The script field holds the new count only on a turn that counted, and 0 on every other
        // turn.
        EXPECT_EQ(script->FinanceDelegatedMonths, row.months ? 4 : 0);
        EXPECT_EQ(Var(VarManagementDelegatedTurns), 10 + row.turns);
        EXPECT_EQ(script->ManagementDelegatedTurns, row.turns ? 11 : 0);
    }
}

// Areas 1 to 12 take part; an area counts only when the unit of the same index has life 1, and its
// faction selects the counter.
TEST_F(TurnHeadTest, FactionAreasCountTheAreasOfLivingFirstLords)
{
    // Area i counts when unit i is alive; its faction picks the counter.
    const int factions[13] = { 0, 1, 2, 3, 1, 2, 0, 2, 7, 3, 1, 2, 2 };
    // Unit 3 has life 0 and unit 5 has life 2; neither area counts.
    const int life[13] = { 1, 1, 1, 0, 1, 2, 1, 1, 1, 1, 1, 1, 1 };
    for (int i = 0; i <= 12; ++i)
    {
        UnitRec(i).life = life[i];
        AreaRec(i).faction = factions[i];
    }
    // Area 13 has a living lord and faction 1 but must not raise FactionAreas[1], showing the
    // range ends at 12; area 0 likewise stays out of FactionAreas[0].
    AreaRec(13).faction = 1;
    UnitRec(13).life = 1;

    CountFactionAreas(*script);

    // Areas 1, 2, 4, 6, 7, 8, 9, 10, 11, 12 (3 has no living lord, 5 a dead
    // one; 0 and 13 never count).
    EXPECT_EQ(script->FactionAreas[0], 2); // 6 and 8 (faction 7 counts as none)
    EXPECT_EQ(script->FactionAreas[1], 3); // 1, 4, 10
    EXPECT_EQ(script->FactionAreas[2], 4); // 2, 7, 11, 12
    EXPECT_EQ(script->FactionAreas[3], 1); // 9
}

} // namespace
} // namespace GTavTest
