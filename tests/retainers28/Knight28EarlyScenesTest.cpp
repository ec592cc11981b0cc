// Knight 28's first castle scenes: the affinities they give in play and
// not in a replay, the rabbit dance's answers and its closing page, and
// the stranger's scene that changes nothing.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight28Early : public CourtFixture
{
protected:
    int Affinity(int unit, int toward) const { return data.block.units[unit].affinity[toward]; }
    void SetAffinities(int value)
    {
        data.block.units[1].affinity[28] = value;
        data.block.units[28].affinity[1] = static_cast<decltype(data.block.units[28].affinity[1])>(value);
    }
};

struct EffectCase
{
    const char16_t* scene;
    std::vector<int> choices;
    int delta; // added both ways in play
    int maidPages;
};

TEST_F(Knight28Early, AffinitiesInPlayAndNotInReplay)
{
    const EffectCase cases[] = {
        { u"Scr60xxCourtLadiesGossip", {}, 1500, 11 },
        { u"Scr6020RabbitDance", { 0 }, 1500, 18 },
        { u"Scr6020RabbitDance", { 1 }, 1500, 19 },
        { u"Scr6020RabbitDance", { 2 }, 1500, 19 },
        { u"Scr6020RabbitDance", { 5 }, 1500, 17 },
        { u"Scr6020StrangerAppears", {}, 0, 0 },
    };
    for (const EffectCase& c : cases)
    {
        for (bool replay : { false, true })
        {
            SCOPED_TRACE(RecordingDrama::Text(c.scene) + (replay ? " replay" : " play"));
            Reset();
            data.state = replay ? 4 : GTav::kStateNormal;
            SetAffinities(1000);
            Play(c.scene, c.choices);
            data.state = GTav::kStateNormal;
            const int expected = replay ? 1000 : 1000 + c.delta;
            EXPECT_EQ(Affinity(1, 28), expected);
            EXPECT_EQ(Affinity(28, 1), expected);
            EXPECT_EQ(PagesOf("侍女"), c.maidPages);
            EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/hb000100.spr)"));
        }
    }
}

// Every valid answer ends on the closing page (the last page's click
// wait); a bad one is reported and goes straight to the end.
TEST_F(Knight28Early, RabbitDanceBadAnswer)
{
    Play(u"Scr6020RabbitDance", { 3 });
    EXPECT_EQ(Count("ReportScriptError(scr/6020.txt(399))"), 1);
    EXPECT_EQ(PagesOf("リュシエンヌ"), 0);
    const int choice
        = Find("SelectChoice([意外と可愛いところがあるのね|わたしも見てみたかったわ|内緒にしてあげましょう])");
    ASSERT_GE(choice, 0);
    EXPECT_EQ(Find("WaitClick(180)", choice), -1);
    for (int answer = 0; answer < 3; ++answer)
    {
        Reset();
        Play(u"Scr6020RabbitDance", { answer });
        const Calls clicks = Only("WaitClick(");
        // 34 pages before the choice, then 2, 4 or 3 pages with the echo
        const std::size_t branch[] = { 2, 4, 3 };
        EXPECT_EQ(clicks.size(), 34u + branch[answer]) << answer;
        EXPECT_EQ(Count("ReportScriptError(scr/6020.txt(399))"), 0);
    }
}

// The game ending during the gossip's last page adds nothing.
TEST_F(Knight28Early, StopOnLastPageAddsNothing)
{
    Play(u"Scr60xxCourtLadiesGossip");
    const int waits = drama.waits;
    Reset();
    SetAffinities(1000);
    drama.stopAtWait = waits - 1; // the last page; the scene end's wait follows it
    Play(u"Scr60xxCourtLadiesGossip");
    EXPECT_EQ(Affinity(1, 28), 1000);
    EXPECT_EQ(Affinity(28, 1), 1000);
}

} // namespace
} // namespace GTavTest
