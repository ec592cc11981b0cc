// Lord 10's ending: the lead-in's answer word 10 and its effects in play
// and replay (flag 80 and the word in both), the declaration's second answer
// that changes nothing, and ending B's rest day and elopement.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Lord10EndingScenesTest = CourtFixture;

TEST_F(Lord10EndingScenesTest, TheLeadInAnswerAndItsEffects)
{
    struct Row
    {
        std::vector<int> choices;
        bool replay;
        int pages;
        int word;
    };
    const Row rows[] = {
        { { 0 }, false, 13, 0 },
        { { 1 }, false, 12, 1 },
        { { 2, 0 }, false, 13, 2 },
        { { 2, 1 }, false, 41, 2 },
        { { 2, 1 }, true, 41, 2 },
        { { 4 }, false, 7, 4 },
    };
    for (const Row& row : rows)
    {
        Reset();
        data.state = row.replay ? 4 : GTav::kStateNormal;
        data.block.areas[10].faction = 2;
        drama.variables[GTav::VarForcedVote10] = 1;
        script->SceneChoice() = -1;
        Play(u"Scr2670EndingLeadIn", row.choices);
        std::string label = PathText(row.choices) + (row.replay ? " replay" : "");
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        EXPECT_EQ(script->SceneChoice(), row.word) << label;
        EXPECT_TRUE(Has("MarkSeen(80)")) << label;
        EXPECT_EQ(data.block.areas[10].faction, row.replay ? 2 : 1) << label;
        EXPECT_EQ(drama.variables[GTav::VarForcedVote10], row.replay ? 1 : 0) << label;
        const int musicStops = row.choices == std::vector<int> { 2, 1 } ? 2 : 1; // the declaration stops it too
        EXPECT_EQ(Count("SetMusic(20,null)") + Count("SetMusic(0,null)"), musicStops) << label;
    }
}

TEST_F(Lord10EndingScenesTest, EndingBRestsOrElopes)
{
    struct Row
    {
        int answer;
        int pages;
        int ends; // EndScene calls: none after the rest day, one after the elopement
        const char* report;
    };
    const Row rows[] = {
        { 0, 11, 0, nullptr },
        { 1, 11, 0, nullptr },
        { 2, 41, 1, nullptr },
        { 3, 8, 0, "ReportScriptError(scr/2671.txt(208))" },
    };
    for (const Row& row : rows)
    {
        Reset();
        Play(u"Scr2671EndingB", { row.answer });
        std::string label = "answer " + std::to_string(row.answer);
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        EXPECT_EQ(Count("SetMusic(20,null)") + Count("SetMusic(0,null)"), row.ends) << label;
        EXPECT_EQ(Only("ReportScriptError("), row.report ? Calls { row.report } : Calls {}) << label;
    }
}

TEST_F(Lord10EndingScenesTest, EndingAPlaysTheCoronationFirstThenTea)
{
    Reset();
    Play(u"Scr26xxEndingA");
    EXPECT_EQ(PagesOf("マルグリット"), 5);
    ASSERT_FALSE(drama.calls.empty());
    EXPECT_EQ(drama.calls.front(), "SetMusic(0,tav/mus/mus02.mlf)");
    EXPECT_GT(static_cast<int>(Pages().size()), 5) << "the coronation epilogue's pages come first";
}

} // namespace
} // namespace GTavTest
