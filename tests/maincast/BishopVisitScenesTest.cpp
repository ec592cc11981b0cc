// The bishop's visits: the choice handed back to the rule, the replay that
// shows two scenes, and the inspection tour that ends a scene in its middle.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class BishopVisitScenesTest : public CourtFixture
{
protected:
    static constexpr int kChoice = GTav::CGTavScr::kSceneChoice.Index();
};

TEST_F(BishopVisitScenesTest, TheInspectionChoiceGoesBackEvenOutOfRange)
{
    for (int answer : { 0, 1, 2, 7 })
    {
        Reset();
        script->EventTrace[kChoice] = -1;
        Play(u"Scr0400BishopAndPrincess3", { answer });
        EXPECT_EQ(script->EventTrace[kChoice], answer);
        EXPECT_EQ(Has("MarkSeen(271)"), answer == 2) << answer; // the inspection tour
        EXPECT_EQ(drama.calls.back(), "WaitFrames(20)") << answer;
    }

    // Stopped at the choice itself: nothing is written.
    Reset();
    script->EventTrace[kChoice] = -1;
    drama.stopAtWait = 5; // the opening's two waits, two pages, then the choice
    Play(u"Scr0400BishopAndPrincess3", { 2 });
    EXPECT_EQ(drama.calls.back().rfind("SelectChoice(", 0), 0u);
    EXPECT_EQ(script->EventTrace[kChoice], -1);
}

TEST_F(BishopVisitScenesTest, AGalleryReplayOfTheSecondVisitShowsTheTalkThatFollows)
{
    Play(u"Scr0400BishopAndPrincess1", { 1 });
    EXPECT_EQ(script->ReplayMode(), 0);
    EXPECT_FALSE(Has("MarkSeen(286)"));

    Reset();
    data.state = GTav::kStateFun;
    Play(u"Scr0400BishopAndPrincess1", { 1 });
    EXPECT_NE(script->ReplayMode(), 0);
    int talk = Find("MarkSeen(286)");
    EXPECT_GT(talk, Find("MarkSeen(285)"));
    EXPECT_EQ(PagesOf("侍女") + PagesOf("摂政"), 14 + 1);
}

TEST_F(BishopVisitScenesTest, AskingFirstEndsTheSceneTwice)
{
    Play(u"Scr0400BishopAndPrincess1", { 0, 2 });
    EXPECT_EQ(Count("SetSprite(0,tav/spr/bac/hb000100.spr)"), 1 + 2); // the opening, then two ends

    // A bad question ends the sub-scene at once, without its closing page.
    Reset();
    Play(u"Scr0400BishopAndPrincess1", { 0, 7 });
    EXPECT_EQ(Pages().size(), 3u + 3u); // the visit's, then the question's own three
}

TEST_F(BishopVisitScenesTest, TheInspectionTourEndsInItsMiddleAndGoesOn)
{
    Play(u"Scr0400BishopAndPrincess3", { 2, 0 });
    int cook = Find("SetSound(tav/snd/snd020.wav)");
    ASSERT_GE(cook, 0);
    int end = Find("SetSprite(0,tav/spr/bac/hb000100.spr)", cook);
    int office = Find("SetSprite(0,tav/spr/bac/ha080000.spr)", cook);
    EXPECT_GT(end, cook);
    EXPECT_GT(office, end);
    EXPECT_EQ(Find("SetMusic(30,tav/mus/mus06.mlf)", cook) > end, true);
}

} // namespace
} // namespace GTavTest
