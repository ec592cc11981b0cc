// Lord 10's smuggling-ring chain: the reports' pages, and the raid's
// challenge, boss's answer and effects (forced vote, area 10's faction) in
// play and their absence in a replay.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Lord10SmugglerScenesTest = CourtFixture;

TEST_F(Lord10SmugglerScenesTest, ReportsShowTheirPages)
{
    const std::pair<const char16_t*, int> rows[] = {
        { u"Scr26xxSmugglersInfiltration", 16 },
        { u"Scr26xxSmugglersTest", 23 },
        { u"Scr26xxSmugglersInvestigation", 10 },
    };
    for (const auto& [scene, pages] : rows)
    {
        Reset();
        Play(scene);
        EXPECT_EQ(static_cast<int>(Pages().size()), pages) << RecordingDrama::Text(scene);
    }
}

TEST_F(Lord10SmugglerScenesTest, TheRaidChallengesAndSwearsFealtyOnlyOutsideReplay)
{
    struct Row
    {
        int explorer;
        bool replay;
        std::vector<int> choices;
        int pages;
        int answerLines; // the boss's answer to the challenge, 0 when not shown
        int forcedVote; // variable 739, 0 untouched
        Calls reports;
    };
    const Row rows[] = {
        { 22, false, { 0, 0 }, 25, 3, 1, {} },
        { 36, false, { 1, 1 }, 25, 2, 1, {} },
        { 22, false, { 2, 2 }, 22, 3, 1,
            { "ReportScriptError(scr/2642.txt(786))", "ReportScriptError(scr/2642.txt(864))" } },
        { 22, true, { 0, 0 }, 23, 0, 0, {} },
    };
    for (const Row& row : rows)
    {
        Reset();
        data.state = row.replay ? 4 : GTav::kStateNormal;
        data.block.areas[10].faction = 2;
        script->Subject = row.explorer;
        Play(u"Scr2642SmugglersSolved", row.choices);
        std::string label
            = "knight " + std::to_string(row.explorer) + PathText(row.choices) + (row.replay ? " replay" : "");
        std::vector<PageRecord> pages = Pages();
        EXPECT_EQ(static_cast<int>(pages.size()), row.pages) << label;
        // The knight's challenge is page 5 and the boss's answer page 6.
        const std::string boss = "密輸団の女頭目";
        const bool challenged = pages.size() > 6 && pages[5].speaker != boss && pages[6].speaker == boss;
        EXPECT_EQ(challenged ? pages[6].lines : 0, row.answerLines) << label;
        auto var
            = [&](GTav::VarId v) { return drama.variables[v] == RecordingDrama::kUnsetValue ? 0 : drama.variables[v]; };
        EXPECT_EQ(var(GTav::VarForcedVote10), row.forcedVote) << label;
        EXPECT_EQ(data.block.areas[10].faction, row.forcedVote ? 1 : 2) << label;
        EXPECT_EQ(Only("ReportScriptError("), row.reports) << label;
    }
}

} // namespace
} // namespace GTavTest
