// The end of a character call: which character's rules run under the route
// gates, when the dispatcher follows, the titles the trace shows, and the
// work registers cleared at the end.
#include "script/rules/CallEndRules.h"

#include "tests/common/RuleStage.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace GTavTest
{
namespace
{

using GTav::CGTavScr;

class CallEndFixture : public FakeRuleStage
{
protected:
    void Run(int subject, int kind)
    {
        script->Subject = subject;
        script->CallKind = kind;
        script->EventResult = GTav::kEventHandled; // whatever the last call left
        Reset();
        GTav::RunCallEndRules(*script, services);
    }
};

struct Gate
{
    int subject;
    int kind;
    std::vector<std::pair<GTav::VarId, int>> routes; // variable, value
    const char* rules; // the rule run with Result and Band, or null for none
    bool exception; // the exception title is shown
};

std::ostream& operator<<(std::ostream& out, const Gate& g)
{
    return out << "subject " << g.subject << " kind " << g.kind;
}

using namespace GTav;

const Gate kGates[] = {
    // The princess's calls run the regent's rules whatever the routes say.
    { 1, CallTraining, {}, "1 Result=0 Band=0", false },
    { 1, CallConversation, { { VarRouteConsul, 2 } }, "1 Result=0 Band=0", false },
    // Unit 2 and the lords 4 to 12: closed routes stop them.
    { 2, CallSummon, { { VarRoute2, 2 } }, nullptr, false },
    { 2, CallSummon, { { VarRoute2, 1 } }, "2 Result=1 Band=0", false },
    { 4, CallGift, { { VarRoute4, 0 } }, "4 Result=0 Band=0", false },
    { 8, CallTraining, { { VarRoute8, 2 } }, nullptr, false },
    { 12, CallLobbying, { { VarRoute12, 3 } }, "12 Result=3 Band=0", false },
    // Unit 3: its route open or at its lead-in, or a gift while knight 22's
    // route is open.
    { 3, CallGift, { { VarRoute3, 0 }, { VarRoute22, 1 } }, "3 Result=0 Band=1", false },
    { 3, CallConversation, { { VarRoute3, 0 }, { VarRoute22, 1 } }, nullptr, false },
    { 3, CallConversation, { { VarRoute3, 1 } }, "3 Result=1 Band=0", false },
    { 3, CallConversation, { { VarRoute3, 3 } }, "3 Result=3 Band=0", false },
    { 3, CallGift, { { VarRoute3, 2 }, { VarRoute22, 2 } }, nullptr, false },
    // Unit 13 never runs rules, but has them looked at.
    { 13, CallSummon, { { VarRoute13, 1 } }, nullptr, false },
    // Knights: a closed route stops all but training and lobbying.
    { 25, CallTraining, { { VarRoute25, 2 } }, "25 Result=2 Band=0", false },
    { 25, CallLobbying, { { VarRoute25, 2 } }, "25 Result=2 Band=0", false },
    { 25, CallConversation, { { VarRoute25, 2 } }, nullptr, false },
    { 21, CallSummon, { { VarRoute21, 0 } }, "21 Result=0 Band=0", false },
    { 39, CallSummon, { { VarRoute39, 2 } }, nullptr, false },
    { 40, CallTraining, { { VarRoute40, 2 } }, "40 Result=2 Band=0", false },
    // Knight 38: only with its route open or at its lead-in, or for
    // training, lobbying and summons, and then only while knight 22's route
    // has not begun.
    { 38, CallConversation, { { VarRoute38, 1 }, { VarRoute22, 1 } }, nullptr, false },
    { 38, CallConversation, { { VarRoute38, 1 }, { VarRoute22, 0 } }, "38 Result=1 Band=0", false },
    { 38, CallSummon, { { VarRoute38, 0 }, { VarRoute22, 0 } }, "38 Result=0 Band=0", false },
    { 38, CallTraining, { { VarRoute38, 2 }, { VarRoute22, 0 } }, "38 Result=2 Band=0", false },
    { 38, CallConversation, { { VarRoute38, 0 } }, nullptr, false },
    // Subjects without rules take the exception path.
    { 0, CallDeath, {}, nullptr, true },
    { 14, CallDeath, {}, nullptr, true },
    { 20, CallDeath, {}, nullptr, true },
    { 41, CallDeath, {}, nullptr, true },
    { 45, CallConversation, {}, nullptr, true },
};

class CallEndGates : public CallEndFixture, public ::testing::WithParamInterface<Gate>
{
};

TEST_P(CallEndGates, RunTheSubjectsRulesThenTheDispatcher)
{
    const Gate& gate = GetParam();
    drama.variables[VarDebugTrace] = 1;
    for (auto [variable, value] : gate.routes)
        drama.variables[variable] = value;
    script->Work[200] = 7;
    Run(gate.subject, gate.kind);

    std::vector<std::string> expectedRules;
    if (gate.rules)
        expectedRules.push_back(gate.rules);
    EXPECT_EQ(services.rules, expectedRules);
    // No rule fired, so the dispatcher always plays the call's scene, and
    // the closing title is the last trace shown.
    EXPECT_GE(IndexOfPrefix(drama.calls, "Dispatch()"), 0);
    std::vector<std::string> titles;
    if (gate.exception)
        titles.push_back("例外処理：表示された報告");
    titles.push_back("キャラ呼び出し終了時処理");
    EXPECT_EQ(TraceTitles(), titles);
    if (gate.exception)
    {
        EXPECT_LT(IndexOfPrefix(drama.calls, "SetText(1,イベント：例外処理"), IndexOfPrefix(drama.calls, "Dispatch()"));
    }
    EXPECT_EQ(script->EventResult, kEventNone);
    for (int reg = 0; reg < CGTavScr::kWorkCount; ++reg)
        ASSERT_EQ(script->Work[reg], 0) << reg;
    EXPECT_EQ(RecordingDrama::Text(script->EventName), "NonEvent");
}

INSTANTIATE_TEST_SUITE_P(Table, CallEndGates, ::testing::ValuesIn(kGates));

TEST_F(CallEndFixture, FiredEventKeepsTheDispatcherAway)
{
    services.rulesFire = true;
    drama.variables[VarRoute25] = 1;
    Run(25, CallSummon);
    EXPECT_EQ(services.rules.size(), 1u);
    EXPECT_EQ(IndexOfPrefix(drama.calls, "Dispatch()"), -1);
    EXPECT_EQ(script->EventResult, kEventFired);
}

TEST_F(CallEndFixture, TraceHiddenWhenSwitchedOffButStillReset)
{
    Run(45, CallConversation);
    EXPECT_TRUE(TraceTitles().empty());
    EXPECT_EQ(IndexOfPrefix(drama.calls, "WaitClick("), -1);
    EXPECT_EQ(RecordingDrama::Text(script->EventName), "NonEvent");
    for (int entry : script->EventTrace)
        EXPECT_EQ(entry, -1);
}

TEST(RouteVariables, OnePerCharacterWithRules)
{
    std::vector<GTav::VarId> seen;
    for (int unit = 0; unit <= 46; ++unit)
    {
        std::optional<GTav::VarId> variable = RouteVariable(unit);
        bool hasRoute = (unit >= 2 && unit <= 13) || (unit >= 21 && unit <= 40);
        EXPECT_EQ(variable.has_value(), hasRoute) << unit;
        if (variable)
        {
            EXPECT_GE(*variable, VarRoute21) << unit;
            EXPECT_LE(*variable, VarRoute7) << unit;
            seen.push_back(*variable);
        }
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(RouteVariable(22), VarRoute22);
    EXPECT_EQ(RouteVariable(3), VarRoute3);
    EXPECT_EQ(RouteVariable(38), VarRoute38);
}

} // namespace
} // namespace GTavTest
