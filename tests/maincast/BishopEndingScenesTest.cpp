// The bishop's ending: the answer that ends the story in the lead-in, the
// two that force the association's vote, the imagined face, and the ending
// item that a replay leaves alone.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using BishopEndingScenesTest = CourtFixture;

TEST_F(BishopEndingScenesTest, TheLastAnswerDecidesBetweenTheGameOverAndTheForcedVote)
{
    struct Row
    {
        int answer;
        bool gameOver;
        bool vote;
    };
    const Row rows[] = { { 0, true, false }, { 1, false, true }, { 2, false, true }, { 7, false, false } };
    for (const Row& row : rows)
    {
        Reset();
        Play(u"Scr0401EndingLeadIn", { 0, 0, row.answer, 0 });
        EXPECT_EQ(Has("SetVariable(105,1)"), row.gameOver) << row.answer;
        EXPECT_EQ(Has("SetVariable(756,1)"), row.vote) << row.answer;
        if (row.vote)
        {
            EXPECT_EQ(drama.calls.back(), "WaitFrames(20)") << row.answer; // their EndScene
        }
    }
    // Out of range: the report and nothing after it.
    EXPECT_EQ(drama.calls.back(), "ReportScriptError(scr/0401.txt(1196))");
}

TEST_F(BishopEndingScenesTest, TheSilentPageShowsTheFaceSheImagined)
{
    const char* faces[] = { "ce600001", "ce600002", "ce600003" };
    for (int option = 0; option < 3; ++option)
    {
        Reset();
        Play(u"Scr0401EndingLeadIn", { 0, 0, 0, option });
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(Has(std::string("SetSprite(11,tav/spr/cha/") + faces[other] + ".spr)"), other == option)
                << option;
    }
    // Out of range: no face and no silent page.
    Reset();
    Play(u"Scr0401EndingLeadIn", { 0, 0, 0, 7 });
    for (const char* face : faces)
        EXPECT_FALSE(Has(std::string("SetSprite(11,tav/spr/cha/") + face + ".spr)"));
    EXPECT_TRUE(Has("SetVariable(105,1)"));

    // Stopped at the last picture: no game over.
    Reset();
    Play(u"Scr0401EndingLeadIn", { 0, 0, 0, 0 });
    int waits = drama.waits;
    Reset();
    drama.stopAtWait = waits;
    Play(u"Scr0401EndingLeadIn", { 0, 0, 0, 0 });
    EXPECT_FALSE(Has("SetVariable(105,1)"));
}

TEST_F(BishopEndingScenesTest, TheEndingNamesTheEndingItemOutsideAReplay)
{
    Play(u"Scr0470Ending");
    EXPECT_EQ(drama.variables[GTav::VarEndingItem], 13);
    EXPECT_EQ(drama.calls.back(), "SetVariable(768,13)");

    Reset();
    data.state = GTav::kStateFun;
    Play(u"Scr0470Ending");
    EXPECT_FALSE(Has("SetVariable(768,13)"));
    EXPECT_EQ(drama.calls.back(), "WaitFrames(20)");
}

} // namespace
} // namespace GTavTest
