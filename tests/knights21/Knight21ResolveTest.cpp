// Knight 21's resolve: each path through the princess's answers with the two
// answers handed back, the branch scene it plays (he stays as a nobody and
// leaves play with the book of poems given, they part with affinity, or he
// is released), replay, bad answers; and the heartsick knight's summon
// switch written before any wait and its affinity after the scene end.
#include "script/ScriptIds.h"
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

struct ResolveCase
{
    std::vector<int> answers;
    bool replay;
    int path;
    int path2;
    int condition; // knight 21's afterwards (from 1)
    bool book;
    int gain; // both ways
    bool released;
    const char* report;
};

const ResolveCase kResolves[] = {
    { { 0, 0 }, false, 0, 0, 2, true, 0, false, nullptr },
    { { 0, 1 }, false, 0, 1, 1, false, 600, false, nullptr },
    { { 0, 2 }, false, 0, 2, 1, false, 0, true, nullptr },
    { { 1 }, false, 1, -1, 1, false, 600, false, nullptr },
    { { 2 }, false, 2, -1, 1, false, 0, true, nullptr },
    { { 0, 0 }, true, 0, 0, 1, false, 0, false, nullptr },
    { { 2 }, true, 2, -1, 1, false, 0, false, nullptr },
    { { 7 }, false, 7, -1, 1, false, 0, false, "ReportScriptError(scr/4000.txt(4713))" },
    { { 0, 7 }, false, 0, 7, 1, false, 0, false, "ReportScriptError(scr/4000.txt(4684))" },
};

class Knight21Resolve : public RouteFixture, public ::testing::WithParamInterface<ResolveCase>
{
};

TEST_P(Knight21Resolve, AnswersAndTheirBranch)
{
    const ResolveCase& c = GetParam();
    data->Area(1)->AddRetainer(21);
    U(21).master = kLord;
    U(21).contractTerm = 9999;
    U(21).condition = 1;
    U(1).affinity[21] = 1000;
    U(21).affinity[1] = 1000;
    script->SceneChoice() = -1;
    script->SceneChoice2() = -1;
    if (c.replay)
        data->SetState(4);
    Play(u"Scr4000Resolve", c.answers);
    EXPECT_EQ(Count("MarkSeen(76)"), 1);
    EXPECT_EQ(script->SceneChoice(), c.path);
    EXPECT_EQ(script->SceneChoice2(), c.path2);
    EXPECT_EQ(static_cast<int>(U(21).condition), c.condition);
    EXPECT_EQ(fun.items[1279], c.book ? 1 : 0);
    EXPECT_EQ(Count("SetSound(tav/snd/snd068.wav)"), c.book ? 1 : 0);
    EXPECT_EQ(static_cast<int>(U(1).affinity[21]), 1000 + c.gain);
    EXPECT_EQ(static_cast<int>(U(21).affinity[1]), 1000 + c.gain);
    EXPECT_EQ(data->Area(1)->FindRetainer(21) < 0, c.released);
    EXPECT_EQ(static_cast<int>(U(21).master), c.released ? 0 : kLord);
    EXPECT_EQ(static_cast<int>(U(21).contractTerm), c.released ? 0 : 9999);
    if (c.report)
    {
        EXPECT_EQ(Count(c.report), 1);
        EXPECT_EQ(Count("SetMusic(0,tav/mus/mus03.mlf)") + Count("SetMusic(0,tav/mus/mus04.mlf)"), 0);
    }
    ASSERT_GE(drama.calls.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Answers, Knight21Resolve, ::testing::ValuesIn(kResolves));

TEST_F(RouteFixture, Knight21HeartsickSwitchAndLateAffinity)
{
    drama.stopAtWait = 1; // the opening's wait
    Play(u"Scr4000Heartsick");
    EXPECT_EQ(drama.variables[GTav::VarSummonBlocked21], 1);
    EXPECT_EQ(Count("MarkSeen(248)"), 1);

    RouteFixture::TearDown();
    script = nullptr;
    data = nullptr;
    drama.host.running = true;
    drama.stopAtWait = 0;
    SetUp();
    U(1).affinity[21] = 1000;
    U(21).affinity[1] = 1000;
    Play(u"Scr4000Heartsick", { 2, 9 });
    EXPECT_EQ(Count("ReportScriptError(scr/4000.txt(5360))"), 1);
    const int waits = drama.waits;

    RouteFixture::TearDown();
    script = nullptr;
    data = nullptr;
    drama.host.running = true;
    drama.stopAtWait = waits; // the scene end's wait
    SetUp();
    U(1).affinity[21] = 1000;
    U(21).affinity[1] = 1000;
    Play(u"Scr4000Heartsick", { 2, 9 });
    EXPECT_EQ(static_cast<int>(U(1).affinity[21]), 1600);
    EXPECT_EQ(static_cast<int>(U(21).affinity[1]), 1600);
}

} // namespace
} // namespace GTavTest
