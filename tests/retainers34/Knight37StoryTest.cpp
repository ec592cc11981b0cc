// Knight 37's main story: the pages each answer shows, the answer left in
// SceneChoice for the rule, the marks, the affinity that only a game raises
// (also on a refusal and on an answer outside the options), and the fourth
// chapter's extra pages after he struck the maid, never in a replay.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight37Story = CourtFixture;

// Sentinel stored in SceneChoice before each play; rows that still expect it show that the scene
// never writes the choice.
constexpr int kUnset = -99;

TEST_F(Knight37Story, ChaptersByAnswer)
{
    const struct
    {
        const char16_t* scene;
        // With -1 the scene is played with an empty answer list.
        int answer; // -1: no choice
        int pages;
        const char* seen;
        const char* variable;
        // For MainStory1 and MainStory3 the answer is kept as given, 5 included, which lies
        // outside the options.
        int choice; // SceneChoice afterwards
        const char* report;
    } cases[] = {
        { u"Scr69xxMainStory1", 0, 18, "MarkSeen(145)", "SetVariable(792,1)", 0, nullptr },
        { u"Scr69xxMainStory1", 1, 20, "MarkSeen(145)", "SetVariable(792,1)", 1, nullptr },
        { u"Scr69xxMainStory1", 2, 16, "MarkSeen(145)", "SetVariable(792,1)", 2, nullptr },
        { u"Scr69xxMainStory1", 5, 10, "MarkSeen(145)", "SetVariable(792,1)", 5, nullptr },
        { u"Scr69xxMainStory2", -1, 20, "MarkSeen(146)", "SetVariable(793,1)", kUnset, nullptr },
        { u"Scr69xxMainStory3", 0, 17, "MarkSeen(147)", "SetVariable(794,1)", 0, nullptr },
        { u"Scr69xxMainStory3", 1, 35, "MarkSeen(147)", "SetVariable(794,1)", 1, nullptr },
        { u"Scr69xxMainStory3", 2, 14, "MarkSeen(147)", "SetVariable(794,1)", 2, nullptr },
        { u"Scr6951MainStory5", 0, 18, "MarkSeen(149)", "SetVariable(796,1)", kUnset, nullptr },
        { u"Scr6951MainStory5", 1, 14, "MarkSeen(149)", "SetVariable(796,1)", kUnset, nullptr },
        { u"Scr6951MainStory5", 3, 12, "MarkSeen(149)", "SetVariable(796,1)", kUnset,
            "ReportScriptError(scr/6951.txt(1457))" },
    };
    for (const auto& c : cases)
        for (int replay : { 0, 1 })
        {
            SCOPED_TRACE(
                testing::Message() << RecordingDrama::Text(c.scene) << " " << c.answer << " replay " << replay);
            Reset();
            // Replay here is set through ReplayMode, not through data.state.
            script->ReplayMode() = replay;
            script->SceneChoice() = kUnset;
            data.UnitAt(1).r->affinity[37] = 1000;
            Play(c.scene, c.answer >= 0 ? std::vector<int> { c.answer } : std::vector<int> {});
            EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
            EXPECT_TRUE(Has(c.seen));
            // Exactly one SetVariable call is expected even in a replay, so the variable is
            // written in both modes.
            EXPECT_EQ(Only("SetVariable"), Calls { c.variable });
            EXPECT_EQ(script->SceneChoice(), c.choice);
            EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
            // In play every row gains 1500 (1000 to 2500), the reported answer 3 included; a
            // replay leaves 1000.
            EXPECT_EQ(data.UnitAt(1).r->affinity[37], replay ? 1000 : 2500);
            EXPECT_TRUE(Has("SetMusic(20,null)"));
        }
}

TEST_F(Knight37Story, StruckMaidInTheFourthChapter)
{
    const struct
    {
        // Only kStateNormal and kStateFun are tried; the kStateFun row gets neither the extra page
        // nor the gain.
        int state;
        // Value stored in drama.variables under VarMainStory3SaidHates37 before the play.
        int struck; // variable 193
        // In the normal state, struck 1 gives 15 pages, 0 gives 14 and 4 gives 13.
        int pages;
        // Expected Result: in the normal state it equals the struck value (1, 0, 4); in kStateFun
        // it is 0.
        int result;
        // 2500 = 1000 + 1500 in the normal state; kStateFun leaves the starting 1000.
        int affinity;
    } cases[] = {
        { GTav::kStateNormal, 1, 15, 1, 2500 },
        { GTav::kStateNormal, 0, 14, 0, 2500 },
        { GTav::kStateNormal, 4, 13, 4, 2500 },
        { GTav::kStateFun, 1, 14, 0, 1000 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.struck);
        Reset();
        data.state = c.state;
        drama.variables[GTav::VarMainStory3SaidHates37] = c.struck;
        data.UnitAt(1).r->affinity[37] = 1000;
        Play(u"Scr69xxMainStory4");
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        // ロザリー speaks 7 pages in every row, so the page differences come from other speakers.
        EXPECT_EQ(PagesOf("ロザリー"), 7);
        EXPECT_EQ(script->Result(), c.result);
        EXPECT_TRUE(Has("MarkSeen(148)"));
        EXPECT_EQ(Only("SetVariable"), Calls { "SetVariable(795,1)" });
        EXPECT_EQ(data.UnitAt(1).r->affinity[37], c.affinity);
    }
}

} // namespace
} // namespace GTavTest
