// The rule engine: one event per run, conditions traced in order with the
// first failure ending the block, the progress gate, the firing order, the
// trace reset after every block, sections by call kind and the closing step.
#include "script/rules/RuleProtocol.h"

#include "script/query/Queries.h"
#include "tests/common/RuleStage.h"

#include <string>
#include <vector>

namespace GTavTest
{
namespace
{

using namespace GTav::Rules;
using GTav::CGTavScr;
using GTav::RuleBlock;

// SetUp zeroes this count, so a test can tell whether a block got as far as its Computed(&Probe,
// 1) condition: a block that stops earlier leaves it at 0.
int g_probes = 0; // evaluations of the probe operand

// Probe is the operand function behind Computed(&Probe, 1): it returns its first argument, so that
// operand evaluates to 1, and it counts each evaluation.
int Probe(CGTavScr&, const std::int32_t* args)
{
    ++g_probes;
    return args[0];
}

// Each test runs rule blocks or whole sets against the stage's script, drama log, variables and
// RecordingServices, then checks the played scenes, the variables and the shown text.
class RuleFixture : public FakeRuleStage
{
protected:
    void SetUp() override
    {
        FakeRuleStage::SetUp();
        // Area 5 is the area that kBefore moves the subject to in the firing test.
        Name(data.block.areas[5].name, u"港町");
        g_probes = 0;
    }

    // The drama log is cleared first so that IndexOfPrefix positions count only this block's
    // calls; services.played is not cleared here, so a test running two blocks clears it itself.
    int RunBlock(const RuleBlock& block)
    {
        drama.calls.clear();
        // The result is 1 when the block fired and 0 when a gate or condition stopped it.
        return GTav::RunRuleBlock(*script, block, services);
    }

    void RunSet(const GTav::RuleSet& set)
    {
        // Reset runs before every set, and the second-run checks expect played to hold only that
        // run's scenes; EventResult is still reset by hand between runs.
        Reset();
        GTav::RunRuleSet(*script, set, services);
    }

    bool TraceIsEmpty() const
    {
        // After every block the trace must be back to its idle state: each entry -1, EventName
        // "NonEvent" and EventProgress 0.
        for (int entry : script->EventTrace)
            if (entry != -1)
                return false;
        return RecordingDrama::Text(script->EventName) == "NonEvent" && script->EventProgress == 0;
    }
};

// One event per run: guarded blocks are skipped once an event fired; an
// unguarded block may still fire; a stopping block ends the function.
constexpr SceneRef kPlayA[] = { Root(u"SceneA") };
constexpr SceneRef kPlayB[] = { Root(u"SceneB") };
constexpr SceneRef kPlayC[] = { Root(u"SceneC") };
// The first two blocks are guarded and the third has guard = false; each block's progress variable
// starts at 0, and firing sets it to 1.
constexpr RuleBlock kThree[] = {
    { .title = u"一", .progressVar = GTav::VarId(300), .scenes = kPlayA },
    { .title = u"二", .progressVar = GTav::VarId(301), .scenes = kPlayB },
    { .title = u"三", .guard = false, .progressVar = GTav::VarId(302), .scenes = kPlayC },
};
constexpr GTav::RuleSection kThreeSection[] = { { .blocks = kThree } };
constexpr GTav::RuleSet kThreeSet { .name = u"RunTest", .sections = kThreeSection };

TEST_F(RuleFixture, OneEventPerRunExceptUnguardedBlocks)
{
    // First run: 一 fires (300 = 1, SceneA); 二 is guarded and is skipped because an event already
    // fired; 三 is unguarded and fires as well (302 = 1, SceneC).
    RunSet(kThreeSet);
    EXPECT_EQ(services.played, (std::vector<std::string> { "SceneA", "SceneC" }));
    EXPECT_EQ(drama.variables[GTav::VarId(300)], 1);
    EXPECT_EQ(drama.variables[GTav::VarId(301)], 0);
    EXPECT_EQ(drama.variables[GTav::VarId(302)], 1);
    EXPECT_EQ(script->EventResult, GTav::kEventFired);

    // The next run: the first event has happened, the second's turn.
    script->EventResult = GTav::kEventNone;
    // Second run: 300 and 302 are now 1, so 一 and 三 fail their progress gate and 二 is the only
    // block that fires.
    RunSet(kThreeSet);
    EXPECT_EQ(services.played, (std::vector<std::string> { "SceneB" }));
    // The skipped and the tried blocks: a guarded block after the event
    // shows no trace at all; tried ones show theirs.
    drama.variables[GTav::VarDebugTrace] = 1;
    script->EventResult = GTav::kEventNone;
    // Setting 300 back to 0 lets 一 fire again, so 二 is skipped without any caption, while 三 is
    // still tried and shows its title before its gate stops it.
    drama.variables[GTav::VarId(300)] = 0;
    RunSet(kThreeSet);
    EXPECT_FALSE(Shown("イベント：一").empty());
    EXPECT_TRUE(Shown("イベント：二").empty());
    EXPECT_FALSE(Shown("イベント：三").empty());
}

// A stops block ends the set once it has fired, so even the unguarded block after it never runs.
constexpr RuleBlock kStopping[] = {
    { .title = u"止まる", .stops = true, .progressVar = GTav::VarId(310), .scenes = kPlayA },
    { .title = u"続き", .guard = false, .progressVar = GTav::VarId(311), .scenes = kPlayB },
};
constexpr GTav::RuleSection kStoppingSection[] = { { .blocks = kStopping } };
constexpr GTav::RuleSet kStoppingSet { .sections = kStoppingSection };

TEST_F(RuleFixture, StoppingBlockEndsTheRunOnlyWhenSomethingFired)
{
    RunSet(kStoppingSet);
    EXPECT_EQ(services.played, std::vector<std::string> { "SceneA" });
    script->EventResult = GTav::kEventNone;
    // Variable 310 is now 1, so 止まる does not fire and does not stop the set, and 続き fires.
    RunSet(kStoppingSet); // the first has happened: no stop, the second fires
    EXPECT_EQ(services.played, std::vector<std::string> { "SceneB" });
}

// Conditions: each value traced before its test; the first failure ends the
// block and later conditions are not even read.
constexpr Cond kTraced[] = {
    VarIs(GTav::VarId(30), 5),
    Is(UnitValue(21, GTav::kUnitLocation), Test::Eq, 4),
    Is(Computed(&Probe, 1), Test::Eq, 1),
};
// This block has no progress variable, so only its three conditions decide: variable 30 == 5, unit
// 21's location == 4, and the probe == 1.
constexpr RuleBlock kTracedBlock { .title = u"条件", .conditions = kTraced, .scenes = kPlayA };

TEST_F(RuleFixture, ConditionsTraceInOrderAndTheFirstFailureEnds)
{
    drama.variables[GTav::VarDebugTrace] = 1;
    drama.variables[GTav::VarId(30)] = 5;
    data.block.units[21].location = 7;
    // Location 7 fails the second condition, so the probe is never evaluated, no scene plays, and
    // the shown line lists 5 and 7 followed by -1 for the entries nothing wrote.
    EXPECT_EQ(RunBlock(kTracedBlock), 0);
    EXPECT_EQ(g_probes, 0);
    EXPECT_TRUE(services.played.empty());
    EXPECT_EQ(script->EventResult, GTav::kEventNone);
    EXPECT_EQ(Shown("判定条件：").rfind("判定条件：5／7／-1／-1／-1\r\n", 0), 0u) << Shown("判定条件：");
    // The trace is reset even though the block failed.
    EXPECT_TRUE(TraceIsEmpty());

    // All hold: three values traced, the scene plays.
    data.block.units[21].location = 4;
    // With location 4 all three conditions hold: the probe runs once, its 1 fills the third entry,
    // and the block fires.
    EXPECT_EQ(RunBlock(kTracedBlock), 1);
    EXPECT_EQ(g_probes, 1);
    EXPECT_EQ(Shown("判定条件：").rfind("判定条件：5／4／1／-1／-1\r\n", 0), 0u) << Shown("判定条件：");
    EXPECT_TRUE(TraceIsEmpty());
}

TEST_F(RuleFixture, TraceResetAfterEveryBlockAlsoWhenHidden)
{
    drama.variables[GTav::VarId(30)] = 5;
    data.block.units[21].location = 7;
    // Entry 12 lies past the condition entries and stands for a scene's report; the block's
    // closing reset must clear it too.
    script->EventTrace[12] = 3; // a scene's report from before
    RunBlock(kTracedBlock);
    // VarDebugTrace is unset here, so no caption is shown and there is no click wait, yet the
    // trace is still cleared.
    EXPECT_EQ(IndexOfPrefix(drama.calls, "SetText(1,イベント"), -1);
    EXPECT_EQ(IndexOfPrefix(drama.calls, "WaitClick("), -1);
    EXPECT_TRUE(TraceIsEmpty());
}

struct Comparison
{
    Cond cond;
    int value; // variable 40
    bool passes;
};

// Each row sets variable 40 to its value and expects the verdict; variable 41 is set to 6 and
// SubjectArea to 8, so the last row compares 6 with 8 and fails.
const Comparison kComparisons[] = {
    { Is(Var(GTav::VarId(40)), Test::Eq, 3), 3, true },
    { Is(Var(GTav::VarId(40)), Test::Eq, 3), 4, false },
    { Is(Var(GTav::VarId(40)), Test::Ne, 3), 4, true },
    { Is(Var(GTav::VarId(40)), Test::Lt, 3), 3, false },
    { Is(Var(GTav::VarId(40)), Test::Le, 3), 3, true },
    { Is(Var(GTav::VarId(40)), Test::Gt, 3), 3, false },
    { Is(Var(GTav::VarId(40)), Test::Ge, 3600), 3600, true },
    { Is(Var(GTav::VarId(40)), Test::Ge, 3600), 3599, false },
    { Within(Var(GTav::VarId(40)), 10, 12), 9, false },
    { Within(Var(GTav::VarId(40)), 10, 12), 10, true },
    { Within(Var(GTav::VarId(40)), 10, 12), 12, true },
    { Within(Var(GTav::VarId(40)), 10, 12), 13, false },
    { Is(Var(GTav::VarId(40)), Test::Outside, Const(10)), 9, true }, // high 0: below 10 or above 0
    { Is(Var(GTav::VarId(40)), Test::Eq, Var(GTav::VarId(41))), 6, true }, // variable 41 holds 6
    { Is(Var(GTav::VarId(40)), Test::Eq, Field(CallField::SubjectArea)), 6, false },
};

TEST_F(RuleFixture, ComparisonsAndBounds)
{
    drama.variables[GTav::VarId(41)] = 6;
    script->SubjectArea = 8;
    for (const Comparison& c : kComparisons)
    {
        drama.variables[GTav::VarId(40)] = c.value;
        int slot = 0;
        // TestCondition writes the tested value into EventTrace[slot] and advances slot, so with
        // slot restarting at 0 each row leaves its value in entry 0 and slot at 1.
        EXPECT_EQ(GTav::TestCondition(*script, c.cond, slot), c.passes) << c.value;
        EXPECT_EQ(script->EventTrace[0], c.value);
        EXPECT_EQ(slot, 1);
    }
    // Past the ten condition entries nothing is written into the scenes' ones.
    int slot = 10;
    drama.variables[GTav::VarId(40)] = 77;
    GTav::TestCondition(*script, VarIs(GTav::VarId(40), 77), slot);
    EXPECT_EQ(script->EventTrace[10], -1);
}

// The progress gate: a block reads its variable first and goes on only at
// its chapter.
constexpr Cond kProbeOnly[] = { Is(Computed(&Probe, 1), Test::Eq, 1) };
// The block goes on only while variable 400 equals 2, and on firing it sets the variable to 3
// instead of the default 1.
constexpr RuleBlock kChapter { .title = u"第二章",
    .progressVar = GTav::VarId(400),
    .progressAt = 2,
    .progressSet = 3,
    .conditions = kProbeOnly,
    .scenes = kPlayA };

TEST_F(RuleFixture, ProgressGatesTheBlock)
{
    drama.variables[GTav::VarDebugTrace] = 1;
    drama.variables[GTav::VarId(400)] = 1;
    // At 1 the gate fails before any condition is read: the probe stays at 0, and the shown text
    // is the caption followed by the progress check line with the 1 it read.
    EXPECT_EQ(RunBlock(kChapter), 0);
    EXPECT_EQ(g_probes, 0);
    EXPECT_EQ(Shown("イベント：第二章").rfind("イベント：第二章\r\nイベント既起動確認：1／", 0), 0u)
        << Shown("イベント：");

    drama.variables[GTav::VarId(400)] = 2;
    EXPECT_EQ(RunBlock(kChapter), 1);
    EXPECT_EQ(drama.variables[GTav::VarId(400)], 3);
    EXPECT_TRUE(TraceIsEmpty());
}

// Firing: effects before the caption, caption, scenes, EventResult, the
// progress, effects after (some by the scene's choice).
constexpr Effect kBefore[] = { SetField(CallField::SubjectArea, 5) };
// kRuleSubject takes the member id from Subject, so with Subject 25 the second scene is
// DeathLine#25.
constexpr SceneRef kTwoScenes[] = { Root(u"SceneA"), MemberOf(u"DeathLine", GTav::kRuleSubject) };
// The first two effects read trace entry 10, and the test's scene choice of 1 lands there, so 500
// is set and 501 is not; 502 goes from 10 to 13, 503 takes Subject 25, and event 1234 is marked.
constexpr Effect kAfter[] = {
    SetVar(GTav::VarId(500), 1).When(Is(TraceEntry(10), Test::Eq, 1)),
    SetVar(GTav::VarId(501), 1).When(Is(TraceEntry(10), Test::Eq, 0)),
    AddVar(GTav::VarId(502), 3),
    SetVarTo(GTav::VarId(503), Field(CallField::Subject)),
    MarkEvent(1234),
};
constexpr RuleBlock kFiring {
    .title = u"発火", .progressVar = GTav::VarId(410), .before = kBefore, .scenes = kTwoScenes, .after = kAfter
};

TEST_F(RuleFixture, FiringOrderAndEffects)
{
    script->Subject = 25;
    drama.variables[GTav::VarId(502)] = 10;
    services.sceneChoice = 1;
    EXPECT_EQ(RunBlock(kFiring), 1);
    EXPECT_EQ(script->SubjectArea, 5);
    EXPECT_EQ(services.played, (std::vector<std::string> { "SceneA", "DeathLine#25" }));
    // The caption sprite, the scenes, the progress write and the after effects must appear in this
    // order in the log.
    int caption = IndexOfPrefix(drama.calls, "SetSprite(0,tav/spr/bac/hb010000.spr)");
    int first = IndexOfPrefix(drama.calls, "Play(SceneA)");
    int second = IndexOfPrefix(drama.calls, "Play(DeathLine#25)");
    int progress = IndexOfPrefix(drama.calls, "SetVariable(410,1)");
    int effect = IndexOfPrefix(drama.calls, "SetVariable(500,1)");
    ASSERT_GE(caption, 0);
    EXPECT_LT(caption, first);
    EXPECT_LT(first, second);
    EXPECT_LT(second, progress);
    EXPECT_LT(progress, effect);
    EXPECT_EQ(drama.variables[GTav::VarId(501)], 0);
    EXPECT_EQ(drama.variables[GTav::VarId(502)], 13);
    EXPECT_EQ(drama.variables[GTav::VarId(503)], 25);
    EXPECT_EQ(fun.items[1234], 1);
    EXPECT_EQ(script->EventResult, GTav::kEventFired);
    EXPECT_TRUE(TraceIsEmpty());
}

TEST_F(RuleFixture, SceneCutShortByTheEndOfTheGameStillCounts)
{
    // With the host stopped, the scenes are cut short, but the block still counts as fired: its
    // progress is written and EventResult is set.
    drama.host.running = false;
    EXPECT_EQ(RunBlock(kFiring), 1);
    EXPECT_EQ(drama.variables[GTav::VarId(410)], 1);
    EXPECT_EQ(script->EventResult, GTav::kEventFired);
}

// Sections by call kind with untraced preconditions; the closing step.
constexpr Cond kServesPrincess[] = { CallIs(CallField::SubjectMaster, 1) };
// caption = false lets these blocks fire without the caption sprite.
constexpr RuleBlock kTrainingBlocks[] = { { .title = u"特訓", .caption = false, .scenes = kPlayA } };
constexpr RuleBlock kLobbyingBlocks[] = { { .title = u"工作", .caption = false, .scenes = kPlayB } };
// CallKind picks the section; the lobbying section also requires SubjectMaster == 1, and that
// precondition is not traced.
constexpr GTav::RuleSection kSections[] = {
    { .callKind = GTav::CallTraining, .blocks = kTrainingBlocks },
    { .callKind = GTav::CallLobbying, .when = kServesPrincess, .blocks = kLobbyingBlocks },
};
constexpr Effect kClosing[] = { SetField(CallField::SubjectArea, GTav::kNoArea) };
constexpr GTav::RuleSet kSectioned { .sections = kSections, .closingTitle = u"終了", .closing = kClosing };
// A set with no closing step that keeps Work as it is.
constexpr GTav::RuleSet kKeepsWork { .sections = kSections, .clearsWork = false };

TEST_F(RuleFixture, SectionsSwitchOnTheCallKind)
{
    struct Case
    {
        int kind;
        int master;
        std::vector<std::string> played;
    };
    // Training plays regardless of master; lobbying plays only for master 1; no section matches
    // conversation, so nothing plays.
    const Case cases[] = {
        { GTav::CallTraining, 2, { "SceneA" } },
        { GTav::CallLobbying, 1, { "SceneB" } },
        { GTav::CallLobbying, 2, {} },
        { GTav::CallConversation, 1, {} },
    };
    for (const Case& c : cases)
    {
        script->CallKind = c.kind;
        script->SubjectMaster = c.master;
        script->EventResult = GTav::kEventNone;
        RunSet(kSectioned);
        EXPECT_EQ(services.played, c.played) << c.kind << " " << c.master;
    }
}

TEST_F(RuleFixture, ClosingStepShowsItsTitleAndClearsTheWork)
{
    drama.variables[GTav::VarDebugTrace] = 1;
    // No section matches a conversation call, yet the closing step still runs: it shows 終了, sets
    // SubjectArea to kNoArea and zeroes Work.
    script->CallKind = GTav::CallConversation;
    script->SubjectArea = 5;
    script->Work[17] = 4;
    RunSet(kSectioned);
    EXPECT_FALSE(Shown("イベント：終了").empty());
    EXPECT_EQ(script->SubjectArea, GTav::kNoArea);
    EXPECT_EQ(script->Work[17], 0);

    script->Work[17] = 4;
    // Without a closing title nothing is shown, and because clearsWork is false, Work[17] keeps
    // its 4.
    RunSet(kKeepsWork);
    EXPECT_TRUE(Shown("イベント：").empty());
    EXPECT_EQ(script->Work[17], 4);
}

// The trigger test and the event table as operands.
TEST_F(RuleFixture, TriggerAndEventTableOperands)
{
    int slot = 0;
    // The trigger test holds for these arguments and fails when only 35 is changed to 34.
    EXPECT_TRUE(GTav::TestCondition(*script, TriggerHolds(1300, 35, 1, 0, 0, 0), slot));
    EXPECT_FALSE(GTav::TestCondition(*script, TriggerHolds(1300, 34, 1, 0, 0, 0), slot));
    EXPECT_EQ(GTav::Evaluate(*script, Fired(1300)), 0);
    // This applies only kAfter's fifth effect, MarkEvent(1234), so Fired(1234) reads 1 afterwards.
    GTav::ApplyEffects(*script, std::span<const Effect>(kAfter + 4, 1)); // marks 1234
    EXPECT_EQ(GTav::Evaluate(*script, Fired(1234)), 1);
    fun.items[1300] = 1;
    // Once event 1300 is marked in fun.items, the same trigger that held before now fails.
    EXPECT_FALSE(GTav::TestCondition(*script, TriggerHolds(1300, 35, 1, 0, 0, 0), slot));
    EXPECT_EQ(script->EventTrace[0], 1);
    EXPECT_EQ(script->EventTrace[1], 0);
}

// A block's own fire function and body.
void FireOwnWay(CGTavScr& s, const GTav::CallServices& services)
{
    // A fire function replaces the default firing, so the block plays only this member and shows
    // no caption sprite.
    services.PlayMember(s, u"VictoryLine", 4);
}

int OwnBody(CGTavScr& s, const RuleBlock&, const GTav::CallServices& services)
{
    // Writing trace entry 0 checks that the reset after the block still clears what a custom body
    // leaves behind.
    s.EventTrace[0] = 42;
    services.PlayRoot(s, u"SceneC");
    s.EventResult = GTav::kEventFired;
    return 1;
}

constexpr RuleBlock kOwnFire { .title = u"独自", .progressVar = GTav::VarId(420), .fire = &FireOwnWay };
constexpr RuleBlock kOwnBody { .title = u"本体", .body = &OwnBody };

TEST_F(RuleFixture, OwnFireAndBodyFunctions)
{
    EXPECT_EQ(RunBlock(kOwnFire), 1);
    EXPECT_EQ(services.played, std::vector<std::string> { "VictoryLine#4" });
    EXPECT_EQ(IndexOfPrefix(drama.calls, "SetSprite(0,tav/spr/bac/hb010000.spr)"), -1);
    // The progress variable is still set to 1 after a custom fire function.
    EXPECT_EQ(drama.variables[GTav::VarId(420)], 1);

    // RunBlock leaves played as it is, so it is cleared here before the second block.
    services.played.clear();
    script->EventResult = GTav::kEventNone;
    EXPECT_EQ(RunBlock(kOwnBody), 1);
    EXPECT_EQ(services.played, std::vector<std::string> { "SceneC" });
    EXPECT_TRUE(TraceIsEmpty());
}

} // namespace
} // namespace GTavTest
