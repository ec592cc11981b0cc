// The territory-report rules: by call kind and area the report of the area
// or, for the princess's area in a running game, the story scene; the
// captions of bankruptcies and revolutions; the first riot's variable; the
// traces and the closing step.
#include "script/rules/tables/MomentRules.h"
#include "tests/rules/RulesFixture.h"

namespace GTavTest
{
namespace
{

struct TerritoryCase
{
    const char* name;
    int kind;
    int area;
    bool inGame;
    int uprising; // variable 82 before
    Calls events;
    int uprisingAfter;
    int traces; // with the debug trace on
};

class Territory : public RulesFixture, public ::testing::WithParamInterface<TerritoryCase>
{
};

std::string Caption(int area)
{
    return "Caption(領地" + std::string(1, static_cast<char>('A' + area)) + ")";
}

TEST_P(Territory, PlaysTheReport)
{
    const TerritoryCase& c = GetParam();
    if (!c.inGame)
        data->SetState(GTav::kStateFun);
    V(RT::VarPrincessLandUprising) = c.uprising;
    V(GTav::VarDebugTrace) = 1;
    script->CallKind = c.kind;
    script->SubjectArea = c.area;
    script->EventResult = GTav::kEventHandled;
    script->Work[100] = 7;
    GTav::RunTerritoryReportRules(*script, services);

    EXPECT_EQ(Events(), c.events);
    EXPECT_EQ(V(RT::VarPrincessLandUprising), c.uprisingAfter);
    EXPECT_EQ(TracesShown(), c.traces);
    EXPECT_EQ(script->Subject, c.area);
    // The report operation keeps its own result; the work area is cleared.
    EXPECT_EQ(script->EventResult, GTav::kEventHandled);
    EXPECT_EQ(script->Work[100], 0);
    EXPECT_TRUE(Logged("SetText(1,イベント：領地報告後処理\r\nイベント既起動確認：0／現在ターン：0\r\n)"));
}

// clang-format off
const TerritoryCase kTerritoryCases[] = {
    { "Support", 100, 5, true, 0, { "Play(TerritorySupport#5)" }, 0, 1 },
    { "SupportOutsideTheAreas", 100, 14, true, 0, {}, 0, 1 },
    { "FirstRiotAtHome", 102, 1, true, 0, { "Play(Scr00xxRiot)" }, 1, 2 },
    { "LaterRiotAtHome", 102, 1, true, 1, { "Play(TerritoryRiot#1)" }, 1, 2 },
    { "RiotAtHomeOutsideAGame", 102, 1, false, 0, { "Play(TerritoryRiot#1)" }, 0, 1 },
    { "RiotElsewhere", 102, 7, true, 0, { "Play(TerritoryRiot#7)" }, 0, 1 },
    { "BankruptcyAtHome", 103, 1, false, 0, { Caption(1), "Play(Scr00xxBankruptcyEnding)" }, 0, 1 },
    { "BankruptcyElsewhere", 103, 6, true, 0, { Caption(6), "Play(TerritoryBankruptcy#6)" }, 0, 1 },
    { "BankruptcyOutsideTheAreas", 103, 14, true, 0, { Caption(14) }, 0, 1 },
    { "RevolutionAtHome", 104, 1, true, 0, { Caption(1), "Play(Scr0071Revolution)" }, 0, 2 },
    { "RevolutionAtHomeOutsideAGame", 104, 1, false, 0, { Caption(1), "Play(TerritoryRevolution#1)" }, 0, 1 },
    { "RevolutionElsewhere", 104, 9, true, 0, { Caption(9), "Play(TerritoryRevolution#9)" }, 0, 1 },
    { "Annexed", 105, 3, true, 0, {}, 0, 1 },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(
    Reports, Territory, ::testing::ValuesIn(kTerritoryCases), [](const auto& info) { return info.param.name; });

// The riot's trace holds the variable it tested and the area.
TEST_F(RulesFixture, TerritoryTraceHoldsTheVariableAndTheArea)
{
    V(GTav::VarDebugTrace) = 1;
    V(RT::VarPrincessLandUprising) = 1;
    script->CallKind = GTav::CallTerritoryRiot;
    script->SubjectArea = 1;
    GTav::RunTerritoryReportRules(*script, services);
    EXPECT_TRUE(Logged("SetText(1,判定条件：1／-1／-1／-1／-1\r\n　　　　-1／-1／-1／-1／1\r\n"
                       "選択肢選択：-1／-1／-1／-1／-1\t)"));
}

} // namespace
} // namespace GTavTest
