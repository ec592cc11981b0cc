// Knight 40's ending: the lead-in's mark, the two cries and what they lead
// to, the confidence that colours body A (replay takes the first), the
// second path that ends on the epilogue's last page with the music on.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight40Ending = CourtFixture;

TEST_F(Knight40Ending, LeadInMarksTheFinalEvent)
{
    data.state = GTav::kStateFun;
    Play(u"Scr72xxEndingLeadIn");
    EXPECT_EQ(PagesOf("ミシェル"), 4);
    EXPECT_TRUE(Has("MarkSeen(99)"));
    EXPECT_TRUE(Has("SetVariable(774,1)")); // also when replayed
}

struct EndingCase
{
    int answer;
    int confidence; // variable 28
    bool replay;
    int michel, regent, maid, assassin;
    const char* confidentLine; // a line only the confident path shows, or null
};

const EndingCase kEndings[] = {
    { 0, 2, false, 26, 0, 0, 6, "SetText(1,僕、やっと本当の騎士になれた気がします。)" },
    { 0, 3, false, 25, 0, 0, 6, nullptr },
    { 0, 3, true, 26, 0, 0, 6, "SetText(1,僕、やっと本当の騎士になれた気がします。)" },
    { 1, 2, false, 47, 37, 5, 8, nullptr },
};

TEST_F(Knight40Ending, EachCry)
{
    const int coronation = 5; // the coronation epilogue's narration pages
    for (const EndingCase& c : kEndings)
    {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer << " confidence " << c.confidence);
        Reset();
        data.state = c.replay ? GTav::kStateFun : GTav::kStateNormal;
        drama.variables[GTav::VarConfidence40] = c.confidence;

        Play(u"Scr7271Ending", { c.answer });

        EXPECT_TRUE(Has("MarkSeen(110)"));
        EXPECT_EQ(PagesOf("ミシェル"), c.michel);
        EXPECT_EQ(PagesOf("摂政"), c.regent);
        EXPECT_EQ(PagesOf("侍女"), c.maid);
        EXPECT_EQ(PagesOf("刺客"), c.assassin);
        EXPECT_EQ(PagesOf("リュシエンヌ"), 1);
        EXPECT_EQ(PagesOf("\u3000\u3000"), coronation);
        if (c.confidentLine)
        {
            EXPECT_TRUE(Has(c.confidentLine));
        }
        if (c.answer == 0)
        {
            EXPECT_EQ(script->Result(), c.replay ? 2 : c.confidence);
        }
        if (c.answer == 1)
        {
            // No scene end: the epilogue's last page stays up with the music on.
            EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
            EXPECT_FALSE(Has("SetMusic(20,null)"));
            EXPECT_TRUE(Has("SetMusic(30,tav/mus/mus02.mlf)"));
        }
        else
        {
            EXPECT_TRUE(Has("SetMusic(20,null)"));
        }
        EXPECT_TRUE(Only("ReportScriptError").empty());
    }
}

TEST_F(Knight40Ending, AnAnswerOutsideTheCriesIsReported)
{
    Play(u"Scr7271Ending", { 4 });
    EXPECT_EQ(Only("ReportScriptError"), Calls { "ReportScriptError(scr/7271.txt(56))" });
    EXPECT_EQ(PagesOf("リュシエンヌ"), 0);
    EXPECT_EQ(PagesOf("ミシェル"), 10);
}

} // namespace
} // namespace GTavTest
