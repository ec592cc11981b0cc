// Knight 40's absence: he leaves his master's list, the court's decision
// with its money, area and relation changes (none of them when replayed,
// where the report that follows plays instead), the two reports.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

class Knight40Absence : public RouteFixture
{
protected:
    void SetUp() override
    {
        RouteFixture::SetUp();
        U(1).status[2] = 3000;
        U(1).status[1] = 3000;
        U(40).affinity[1] = 1000;
        U(1).affinity[40] = 1000;
        data->Block().areas[1].stats[0] = 1000;
    }
};

TEST_F(Knight40Absence, LeavingTakesHimOffHisMastersList)
{
    for (int state : { GTav::kStateNormal, GTav::kStateFun })
    {
        SCOPED_TRACE(state);
        data->SetState(state);
        U(40).life = 1;
        U(40).master = kLord;
        U(kLord).location = 1;
        data->Area(1)->AddRetainer(40);
        ASSERT_GE(data->Area(1)->FindRetainer(40), 0);

        Play(u"Scr7220MainStory1");

        EXPECT_EQ(PagesOf("ミシェル"), 6);
        EXPECT_EQ(U(40).life, 2);
        EXPECT_EQ(data->Area(1)->FindRetainer(40), -1);
        EXPECT_EQ(Count("MarkSeen(100)"), 1);
        EXPECT_EQ(Count("SetVariable(776,1)"), 1);
    }
}

struct DecisionCase
{
    int answer;
    int funds;
    bool replay;
    int fundsAfter;
    int areaValueAfter;
    int michelTowardPrincess;
    int princessTowardMichel;
    int regentPages; // the decision's own and a report's when replayed
    int maidPages;
    bool reported;
};

const DecisionCase kDecisions[] = {
    { 0, 400, false, 0, 900, 1500, 2600, 13, 9, false },
    { 0, 399, false, 399, 1000, 500, 2600, 12, 10, false },
    { 1, 400, false, 400, 1100, 500, 2600, 12, 9, false },
    { 0, 100, true, 100, 1000, 1000, 1000, 13 + 14, 9 + 6, false }, // search pages and the finding
    { 1, 400, true, 400, 1000, 1000, 1000, 12 + 5, 9 + 3, false }, // the return by himself
    { 3, 400, false, 400, 1000, 1000, 2600, 11, 8, true },
};

class Knight40Decision : public Knight40Absence, public ::testing::WithParamInterface<DecisionCase>
{
};

TEST_P(Knight40Decision, EachAnswer)
{
    const DecisionCase& c = GetParam();
    data->Block().areas[1].funds = c.funds;
    data->SetState(c.replay ? GTav::kStateFun : GTav::kStateNormal);

    Play(u"Scr7220MainStory2", { c.answer });

    EXPECT_EQ(U(1).status[2], 2700); // lowered before anything is shown, also in replay
    EXPECT_EQ(script->SceneChoice(), c.answer);
    EXPECT_EQ(data->Block().areas[1].funds, c.fundsAfter);
    EXPECT_EQ(data->Block().areas[1].stats[0], c.areaValueAfter);
    EXPECT_EQ(U(40).affinity[1], c.michelTowardPrincess);
    EXPECT_EQ(U(1).affinity[40], c.princessTowardMichel);
    EXPECT_EQ(PagesOf("摂政"), c.regentPages);
    EXPECT_EQ(PagesOf("侍女"), c.maidPages);
    EXPECT_EQ(PagesOf("リュシエンヌ"), c.answer <= 1 ? 1 : 0);
    EXPECT_EQ(Count("ReportScriptError(scr/7220.txt(841))"), c.reported ? 1 : 0);
    EXPECT_EQ(Count("SetVariable(776,2)"), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, Knight40Decision, ::testing::ValuesIn(kDecisions));

TEST_F(Knight40Absence, ReportsRaiseThePrincessAffinityInAGame)
{
    for (const char16_t* scene : { u"Scr72xxMainStory3", u"Scr72xxMainStory4" })
    {
        U(1).affinity[40] = 1000;
        Play(scene);
        EXPECT_EQ(U(1).affinity[40], 2600);
    }
    EXPECT_EQ(PagesOf("摂政"), 5);
    EXPECT_EQ(PagesOf("侍女"), 3);
}

} // namespace
} // namespace GTavTest
