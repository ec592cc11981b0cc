// Knight 33's lead-in and endings: the first answer kept in PathChoice
// (calling the guards ends the lead-in with his arrest; the others lead
// through the same confession and finale), the ending item of ending A
// outside a replay only and never after a stop, and the seen marks.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight33Ending : public CourtFixture
{
};

TEST_F(Knight33Ending, LeadInPaths)
{
    struct Row
    {
        std::vector<int> choices;
        int pathChoice;
        bool finale; // the knight turned on the squire
        const char* report;
    };
    const Row rows[] = {
        { { 0, 0, 0 }, 0, true, nullptr },
        { { 1, 1, 1 }, 1, true, nullptr },
        { { 2 }, 2, false, nullptr },
        { { 4, 2, 2 }, 4, true, "scr/6570.txt(180)" },
        { { 0, 3, 3 }, 0, true, "scr/6570.txt(350)" },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(CourtFixture::PathText(row.choices));
        Reset();
        script->SceneChoice() = -1;
        Play(u"Scr6570EndingLeadIn", row.choices);
        EXPECT_TRUE(Has("MarkSeen(134)"));
        EXPECT_EQ(script->SceneChoice(), row.pathChoice);
        EXPECT_EQ(Has("SetSprite(9,tav/spr/bac/hb000202.spr)"), row.finale);
        EXPECT_EQ(PagesOf("摂政") > 0, !row.finale);
        if (row.report)
        {
            EXPECT_EQ(Count(std::string("ReportScriptError(") + row.report + ")"), 1);
        }
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
    }
}

TEST_F(Knight33Ending, EndingItemAndSeenMarks)
{
    struct Row
    {
        const char16_t* scene;
        int seen;
        bool replay;
        int stopAt;
        int item; // variable 768 afterwards, starting at 0
    };
    const Row rows[] = {
        { u"Scr6571EndingA", 419, false, 0, 33 },
        { u"Scr6571EndingA", 419, true, 0, 0 },
        { u"Scr6571EndingA", 419, false, 30, 0 },
        { u"Scr65xxEndingB", 334, false, 0, 0 },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(
            RecordingDrama::Text(row.scene) + (row.replay ? " replay" : "") + " stop " + std::to_string(row.stopAt));
        Reset();
        drama.variables[GTav::VarEndingItem] = 0;
        data.state = row.replay ? 4 : GTav::kStateNormal;
        drama.stopAtWait = row.stopAt;
        Play(row.scene, { 1 });
        EXPECT_TRUE(Has("MarkSeen(" + std::to_string(row.seen) + ")"));
        EXPECT_EQ(drama.variables[GTav::VarEndingItem], row.item);
    }
}

} // namespace
} // namespace GTavTest
