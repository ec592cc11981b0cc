// Knight 40's hire: each answer's hire, affinity and ring, the full seat,
// the replay that stops after his thanks and the answer outside the options.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

struct HireCase
{
    int answer;
    bool fullSeat;
    bool replay;
    bool hired;
    int affinity; // unit 40 toward the princess afterwards (from 1000)
    bool ring;
    int michelPages;
    bool closing; // the regent's and the maid's closing pages
    bool reported;
};

const HireCase kHires[] = {
    { 0, false, false, true, 1500, false, 8, true, false },
    { 0, true, false, false, 1500, false, 8, true, false }, // the affinity rises without the hire
    { 1, false, false, true, 1000, true, 8, true, false },
    { 1, true, false, false, 1000, true, 8, true, false }, // the ring comes without the hire
    { 2, false, false, false, 1000, false, 10, false, false },
    { 0, false, true, false, 1000, false, 8, false, false }, // replay stops after the thanks
    { 1, false, true, false, 1000, false, 8, false, false },
    { 2, false, true, false, 1000, false, 10, false, false },
    { 5, false, false, false, 1000, false, 7, true, true },
};

class Knight40Hire : public RouteFixture, public ::testing::WithParamInterface<HireCase>
{
};

TEST_P(Knight40Hire, EachAnswer)
{
    const HireCase& c = GetParam();
    {
        for (int i = 0; c.fullSeat && i < kLordLevel; ++i)
            data->Area(1)->AddRetainer(21 + i);
        U(40).affinity[1] = 1000;
        data->SetState(c.replay ? 4 : GTav::kStateNormal);

        Play(u"Scr7220Hire", { c.answer });

        EXPECT_EQ(Count("MarkSeen(109)"), 1);
        const GTav::UnitRecord& michel = U(40);
        EXPECT_EQ(michel.life, c.hired ? 1 : 0);
        EXPECT_EQ(data->Area(1)->FindRetainer(40) >= 0, c.hired);
        if (c.hired)
        {
            EXPECT_EQ(michel.location, 1);
            EXPECT_EQ(michel.contract[1], 3);
            EXPECT_EQ(michel.contractTerm, 9999);
            EXPECT_EQ(michel.master, kLord);
        }
        EXPECT_EQ(michel.affinity[1], c.affinity);
        EXPECT_EQ(fun.items[1491], c.ring ? 1 : 0);
        EXPECT_EQ(PagesOf("\u3000\u3000"), c.ring ? 1 : 0);
        EXPECT_EQ(PagesOf("ミシェル"), c.michelPages);
        EXPECT_EQ(PagesOf("リュシエンヌ"), c.answer <= 2 ? 1 : 0);
        EXPECT_EQ(Count("SetTransition(20,tav/trs/trs9.dds,1)"), c.closing ? 1 : 0);
        EXPECT_EQ(Count("ReportScriptError(scr/7220.txt(395))"), c.reported ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, Knight40Hire, ::testing::ValuesIn(kHires));

using Knight40Arrival = RouteFixture;

TEST_F(Knight40Arrival, Pages)
{
    Play(u"Scr72xxArrival");
    EXPECT_EQ(PagesOf("料理長"), 6);
    EXPECT_EQ(PagesOf("ミシェル"), 5);
    EXPECT_EQ(Count("MarkSeen(106)"), 1);
    EXPECT_EQ(Count("SetSprite(11,tav/spr/cha/ca000001.spr)"), 0);
}

} // namespace
} // namespace GTavTest
