// Lord 8's endings: pages, the lead-in's area change kept out of replays,
// ending B's seen flag in replay too, and the song of the epilogue that
// advances with fades.
#include "script/ScriptIds.h"
#include "script/kit/SceneRegistry.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Lord8EndingScenesTest = CourtFixture;

TEST_F(Lord8EndingScenesTest, PagesAndEffects)
{
    const int epilogue = 5; // the coronation epilogue's narration pages
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        bool replay;
        int pages;
        int faction; // area 8 afterwards, from 8
        bool seen195;
        bool report;
    };
    const Row rows[] = {
        { u"Scr24xxEndingLeadIn", {}, false, 8, 1, false, false },
        { u"Scr24xxEndingLeadIn", {}, true, 8, 8, false, false },
        { u"Scr24xxEndingA", {}, false, 8 + epilogue, 8, false, false },
        { u"Scr2472EndingB", { 0 }, true, 11, 8, true, false },
        { u"Scr2472EndingB", { 1 }, false, 11, 8, true, false },
        { u"Scr2472EndingB", { 4 }, false, 9, 8, true, true },
        { u"Scr24xxEndingEpilogue", {}, false, 19, 8, false, false },
    };
    for (const Row& row : rows)
    {
        Reset();
        data.state = row.replay ? 4 : GTav::kStateNormal;
        data.block.areas[8].faction = 8;
        Play(row.scene, row.choices);
        std::string label = RecordingDrama::Text(row.scene) + PathText(row.choices);
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        EXPECT_EQ(data.block.areas[8].faction, row.faction) << label;
        EXPECT_EQ(Has("MarkSeen(195)"), row.seen195) << label;
        EXPECT_EQ(Only("ReportScriptError("), row.report ? Calls { "ReportScriptError(scr/2472.txt(123))" } : Calls {})
            << label;
    }
}

TEST_F(Lord8EndingScenesTest, TheEpilogueSongAdvancesWithFades)
{
    Play(u"Scr24xxEndingEpilogue");
    int first = Find("SetTransition(10,null,0)");
    ASSERT_GE(first, 0);
    EXPECT_EQ(Count("WaitFrames(20)") >= 2, true);
    EXPECT_TRUE(Has("WaitFrames(30)"));
}

} // namespace
} // namespace GTavTest
