// Knight 21's ending lead-in and ending: the last answer leading to his oath
// or to the flight that ends the game, the music after the second and last
// answers, the first answer's pages, the ending changing nothing.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

struct LeadInCase
{
    std::vector<int> answers;
    bool replay;
    bool oath;
    bool flight;
    int maidPagesAfterFirst; // the maid's pages of the first answer
};

const LeadInCase kLeadIns[] = {
    { { 0, 0, 0 }, false, true, false, 1 }, { { 1, 1, 1 }, false, true, false, 2 },
    { { 2, 0, 2, 0 }, false, false, true, 2 },
    { { 2, 0, 2, 1 }, true, false, true, 2 }, // the gallery plays the flight too
};

class Knight21LeadIn : public RouteFixture, public ::testing::WithParamInterface<LeadInCase>
{
};

TEST_P(Knight21LeadIn, LastAnswerLeadsToOathOrFlight)
{
    const LeadInCase& c = GetParam();
    if (c.replay)
        data->SetState(4);
    Play(u"Scr4000EndingLeadIn", c.answers);
    EXPECT_EQ(Count("MarkSeen(75)"), 1);
    EXPECT_EQ(Count("SetMusic(0,tav/mus/mus12.mlf)"), 1);
    EXPECT_EQ(Count("SetMusic(0,tav/mus/mus01.mlf)"), c.oath ? 1 : 0);
    EXPECT_EQ(Count("SetSprite(0,tav/spr/bac/ia580000.spr)"), c.oath ? 1 : 0);
    EXPECT_EQ(Count("SetVoice(tav/vce/hug/hug_40700201.wav)"), c.flight ? 1 : 0);
    EXPECT_EQ(drama.variables[GTav::VarGameOver] == 1, c.flight);
    int maidFirst = 0;
    for (int line : { 6, 7, 8, 9, 10 })
        maidFirst += Count(
            "SetVoice(tav/vce/mai/mai_407000" + std::to_string(line / 10) + std::to_string(line % 10) + ".wav)");
    EXPECT_EQ(maidFirst, c.maidPagesAfterFirst);
}

INSTANTIATE_TEST_SUITE_P(Answers, Knight21LeadIn, ::testing::ValuesIn(kLeadIns));

TEST_F(RouteFixture, Knight21LeadInBadLastAnswerReturnsWithoutAnEnd)
{
    Play(u"Scr4000EndingLeadIn", { 0, 0, 5 });
    EXPECT_EQ(Count("ReportScriptError(scr/4000.txt(6058))"), 1);
    EXPECT_EQ(drama.calls.back(), "ReportScriptError(scr/4000.txt(6058))");
}

TEST_F(RouteFixture, Knight21EndingChangesNothing)
{
    for (int answer : { 0, 1 })
    {
        Play(u"Scr4000Ending", { answer });
        EXPECT_EQ(Count("SetSprite(0,tav/spr/bac/ia000000.spr)"), 1);
        for (const std::string& call : drama.calls)
            EXPECT_TRUE(
                call.rfind("SetVariable(", 0) != 0 && call.rfind("SetFlag(", 0) != 0 && call.rfind("MarkSeen(", 0) != 0)
                << call;
    }
}

} // namespace
} // namespace GTavTest
