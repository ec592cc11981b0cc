// Scenario resets, the area caption, the trigger test, the debug trace and
// the civil-war gate.
#include "script/event/EventFrame.h"

#include "script/ScriptIds.h"
#include "tests/script/ScriptFixture.h"

namespace GTavTest
{
namespace
{

// Adds nothing of its own; the tests reach `drama`, `data`, `fun` and `script` through
// ScriptFixture.
class EventFrameTest : public ScriptFixture
{
};

TEST_F(EventFrameTest, NewGameZeroesTheGameVariablesAndKeepsTheCarriedOnes)
{
    // Every variable starts at 5, so afterwards a kept one reads 5 and a reset one 0; a start of 0
    // could not tell them apart.
    for (int& v : drama.variables)
        v = 5;
    GTav::ResetScenarioVariables(*script);
    const int kept[] = { 60, 513, 592, 653, 656, 691, 771, 800, 817, 835, 836, 837, 838, 839, 841 };
    for (int v = 0; v < 842; ++v)
    {
        // A variable is kept if it is in the list or in 771 to 817. Some numbers (771, 800, 817)
        // are in both, which does no harm. Every variable from 0 to 841 is checked.
        bool keeps = std::find(std::begin(kept), std::end(kept), v) != std::end(kept) || (v >= 771 && v <= 817);
        EXPECT_EQ(drama.variables[GTav::VarId(v)], keeps ? 5 : 0) << "variable " << v;
    }
}

TEST_F(EventFrameTest, PersistentFlagReset)
{
    // Every flag starts at 3 for the same reason. Only 0–65, 249–255, 257–265 and 425–428 must
    // read 0, so flags 66 and 256, between the ranges, must still read 3.
    for (int& f : drama.flags)
        f = 3;
    GTav::ResetPersistentFlags(*script);
    for (int f = 0; f < 441; ++f)
    {
        bool cleared = f <= 65 || (f >= 249 && f <= 255) || (f >= 257 && f <= 265) || (f >= 425 && f <= 428);
        EXPECT_EQ(drama.flags[f], cleared ? 0 : 3) << "flag " << f;
    }
}

class TriggerTest : public EventFrameTest
{
protected:
    void SetUp() override
    {
        // The trace switch is turned off, so no trigger call writes the trace unless a test turns
        // it on again.
        EventFrameTest::SetUp();
        drama.variables[GTav::VarDebugTrace] = 0;
        data.block.units[20].status[3] = 3000; // prowess: selector 9
        data.block.areas[3].stats[0] = 500; // selector 7
    }
};

TEST_F(TriggerTest, UnitOrAreaThreshold)
{
    // The threshold 3000 equals unit 20's seeded value and passes, while 3001 fails. So a value
    // that only reaches the threshold is enough.
    EXPECT_EQ(GTav::TestEventTrigger(*script, 300, 20, 0, 9, 3000, 0), 1);
    EXPECT_EQ(GTav::TestEventTrigger(*script, 300, 20, 0, 9, 3001, 0), 0);
    // With an area the area's value counts and the unit only for its bound.
    EXPECT_EQ(GTav::TestEventTrigger(*script, 300, 20, 0, 7, 500, 3), 1);
    EXPECT_EQ(GTav::TestEventTrigger(*script, 300, 20, 0, 7, 501, 3), 0);
    // Unit 46, with the same area and a zero threshold, fails. So the area's value alone does not
    // make the event trigger.
    EXPECT_EQ(GTav::TestEventTrigger(*script, 300, 46, 0, 7, 0, 3), 0);
    EXPECT_EQ(fun.writes, 0); // the test never marks the event
}

TEST_F(TriggerTest, ModeOneAcceptsOnlyTheFourKnights)
{
    // All units from 0 to 45 are tried with the same selector and threshold, so only the unit
    // number separates the four accepted units from the rest.
    for (int unit = 0; unit <= 45; ++unit)
    {
        bool accepted = unit == 33 || unit == 35 || unit == 37 || unit == 39;
        EXPECT_EQ(GTav::TestEventTrigger(*script, 301, unit, 1, 9, 9999, 0), accepted ? 1 : 0) << unit;
    }
}

TEST_F(TriggerTest, FiredOrOutsideEventsNeverTrigger)
{
    // Item 302 set to 1 stands for event 302 having already fired. Events 2000 and -1 lie outside
    // the events the test accepts.
    fun.items[302] = 1;
    EXPECT_EQ(GTav::TestEventTrigger(*script, 302, 35, 1, 0, 0, 0), 0);
    EXPECT_EQ(GTav::TestEventTrigger(*script, 2000, 35, 1, 0, 0, 0), 0);
    EXPECT_EQ(GTav::TestEventTrigger(*script, -1, 35, 1, 0, 0, 0), 0);
}

TEST_F(TriggerTest, DebugTraceKeepsTheArguments)
{
    // The reset puts -1 in every trace slot, so only what the second call writes stands apart from
    // it.
    GTav::ResetEventTrace(*script);
    GTav::TestEventTrigger(*script, 303, 20, 2, 9, 100, 0);
    EXPECT_EQ(script->Result(), 0);
    EXPECT_EQ(script->EventTrace[1], -1); // not traced while the switch is off
    drama.variables[GTav::VarDebugTrace] = 1;
    GTav::TestEventTrigger(*script, 303, 20, 2, 9, 100, 4);
    // Slot 0 and slot 7 stay -1. Slot 2 holds 1, not the mode 2 passed in. The other slots keep
    // event 303, unit 20, selector 9, threshold 100 and area 4 in the order they were passed.
    const int expected[] = { -1, 303, 1, 20, 9, 100, 4, -1 };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(script->EventTrace[i], expected[i]) << i;
}

TEST_F(EventFrameTest, TraceScreenOnlyWithTheSwitchButAlwaysResets)
{
    drama.variables[GTav::VarDebugTrace] = 0;
    script->EventName = u"某イベント";
    script->EventProgress = 4;
    for (int& t : script->EventTrace)
        t = 7;
    // With the switch off, the screen still returns 1. It only clears the voice and both text
    // lines, but it still resets the name, progress and trace.
    EXPECT_EQ(GTav::ShowEventTrace(*script), 1);
    Calls quiet = { "SetVoice(null)", "SetText(0,null)", "SetText(1,null)" };
    EXPECT_EQ(drama.Presentation(), quiet);
    EXPECT_EQ(std::u16string(script->EventName), u"NonEvent");
    EXPECT_EQ(script->EventProgress, 0);
    for (int t : script->EventTrace)
        EXPECT_EQ(t, -1);

    drama.calls.clear();
    drama.variables[GTav::VarDebugTrace] = 1;
    script->EventName = u"出会い";
    script->EventProgress = 1;
    script->Turn = 12;
    // Each of the first fifteen slots holds its own index, so the expected pages show where each
    // slot lands. Slots 0–9 show as conditions, with 0–4 on the first line and 5–9 on the second,
    // and slots 10–14 show as choices.
    for (int i = 0; i < 15; ++i)
        script->EventTrace[i] = i;
    GTav::ShowEventTrace(*script);
    Calls shown = {
        "ClearScreen()",
        "SetSprite(0,tav/spr/bac/hb010000.spr)",
        "SetSprite(10,tav/spr/txt.spr)",
        "SetTransition(0,null,0)",
        "SetSprite(10,tav/spr/txt.spr)",
        "ClearScreen()",
        "SetSprite(0,tav/spr/bac/hb010000.spr)",
        "SetSprite(10,tav/spr/txt.spr)",
        "SetTransition(0,null,0)",
        "SetText(1,イベント：出会い\r\nイベント既起動確認：1／現在ターン：12\r\n)",
        "SetTransition(0,null,0)",
        "WaitClick(90)",
        "ClearScreen()",
        "SetSprite(0,tav/spr/bac/hb010000.spr)",
        "SetSprite(10,tav/spr/txt.spr)",
        "SetTransition(0,null,0)",
        "SetText(1,判定条件：0／1／2／3／4\r\n　　　　5／6／7／8／9\r\n選択肢選択：10／11／12／13／14\t)",
        "SetTransition(0,null,0)",
        "WaitClick(90)",
        "SetVoice(null)",
        "SetText(0,null)",
        "SetText(1,null)",
    };
    EXPECT_EQ(drama.Presentation(), shown);
}

TEST_F(EventFrameTest, AreaCaption)
{
    Name(data.block.areas[4].name, u"グランディエ");
    script->SubjectArea = 4;
    EXPECT_EQ(GTav::ShowAreaCaption(*script), 1);
    Calls expected = {
        "ClearScreen()",
        "SetSound(null)",
        "SetSprite(0,tav/spr/bac/hb010000.spr)",
        "SetSprite(10,tav/spr/txt.spr)",
        "SetVoice(null)",
        "SetText(0,\u3000)",
        "SetText(1,\u3000\u3000\r\n\uFF5E\uFF5Eグランディエ\uFF5E\uFF5E)",
        "SetTransition(10,null,0)",
        "WaitClick(180)",
    };
    EXPECT_EQ(drama.calls, expected);

    // Areas 0, 255, 300 and -3 show nothing, yet the caption still returns 1.
    for (int area : { 0, 255, 300, -3 })
    {
        drama.calls.clear();
        script->SubjectArea = area;
        EXPECT_EQ(GTav::ShowAreaCaption(*script), 1);
        EXPECT_TRUE(drama.calls.empty()) << area;
    }

    // Stopping the host at the next wait makes the caption's WaitClick fail, and the caption then
    // returns 0.
    drama.stopAtWait = drama.waits + 1;
    script->SubjectArea = 4;
    EXPECT_EQ(GTav::ShowAreaCaption(*script), 0);
}

// The columns are: the kind written to trace slot 7, the scene's choice, area 7's faction, and the
// result expected from the gate and in slot 8.
struct GateCase
{
    int kind;
    int choice;
    int faction7;
    int allowed;
};

TEST_F(EventFrameTest, GateByCharacterAndChoice)
{
    const GateCase cases[] = {
        { 1, 0, 1, 0 },
        { 41, 0, 1, 0 },
        { 15, 0, 1, 0 },
        { 20, 2, 1, 0 },
        { 5, 0, 0, 1 },
        { 5, 1, 0, 0 },
        { 22, 2, 0, 1 },
        { 22, 1, 0, 0 },
        { 7, 0, 1, 1 },
        { 7, 0, 2, 0 },
        { 7, 1, 1, 0 },
        { 7, 2, 1, 1 },
        { 24, 1, 0, 1 },
        { 24, 0, 0, 0 },
        { 34, 1, 0, 1 },
        { 34, 2, 0, 0 },
        { 30, 0, 0, 1 },
        { 30, 2, 0, 1 },
        { 30, 1, 0, 0 },
        { 33, 0, 0, 1 },
        { 33, 2, 0, 0 },
        { 36, 2, 0, 1 },
        { 36, 0, 0, 0 },
        { 2, -1, 0, 1 },
        { 21, 1, 0, 1 },
        { 40, 2, 0, 1 },
    };
    for (const GateCase& c : cases)
    {
        script->EventTrace[7] = c.kind;
        // Slot 8 is set back to -1 before every case, so the check below sees this call's own
        // write and not the previous case's.
        script->EventTrace[8] = -1;
        script->SceneChoice() = c.choice;
        data.block.areas[7].faction = c.faction7;
        EXPECT_EQ(GTav::GateEventKind(*script), c.allowed) << c.kind << "/" << c.choice;
        EXPECT_EQ(script->EventTrace[8], c.allowed) << c.kind << "/" << c.choice;
        // For kind 7 with choice 0 or 2, the result holds area 7's faction. The faction-2 case
        // shows this even where the gate refuses.
        if (c.kind == 7 && c.choice != 1)
        {
            EXPECT_EQ(script->Result(), c.faction7);
        }
    }
}

} // namespace
} // namespace GTavTest
