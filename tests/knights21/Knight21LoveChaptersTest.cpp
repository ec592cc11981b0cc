// Knight 21's chapters from the window visit to the regent's talk: each
// chapter's raise by the story state (mutual, both ways or none), its seen
// flag (none for the worries), the window visit's two-way choice going on
// after a bad answer, and the scheme's picture held until a click.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

// One case: the scene, the seen mark it must make, the story state set before it, and both
// affinities expected after a run outside replay.
struct LoveChapterCase
{
    const char16_t* scene;
    const char* seen; // null: no MarkSeen at all
    int storyActive;
    int princess;
    int knight;
};

// From 1000 on both sides, story state 1 in the window visit gives +600 both ways, 1600 and 1600,
// while state 2 raises only the princess; the worries row expects no MarkSeen at all.
const LoveChapterCase kLoveChapters[] = {
    { u"Scr4000ThatIsLove", "MarkSeen(71)", 1, 1600, 1600 },
    { u"Scr4000ThatIsLove", "MarkSeen(71)", 2, 1600, 1000 },
    { u"Scr4020MaidAndRegentOnLove", "MarkSeen(243)", 1, 1000, 1000 },
    { u"Scr4000OnTopOfTheWorld", "MarkSeen(74)", 2, 1600, 1600 },
    { u"Scr4040ChancellorsScheme", "MarkSeen(314)", 1, 1000, 1000 },
    { u"Scr4051YoungWorries", nullptr, 0, 1600, 1600 },
    { u"Scr4020RegentAndPrincessKnight", "MarkSeen(296)", 1, 1600, 1600 },
    { u"Scr4020RegentAndPrincessKnight", "MarkSeen(296)", 0, 1600, 1000 },
};

class Knight21LoveChapter : public RouteFixture, public ::testing::WithParamInterface<LoveChapterCase>
{
};

TEST_P(Knight21LoveChapter, RaiseAndSeenFlag)
{
    const LoveChapterCase& c = GetParam();
    // Each row runs twice, in play and in collection mode (state 4), where both affinities must
    // stay at 1000.
    for (bool replay : { false, true })
    {
        // A fresh game for each run, so affinities, calls and variables from the first run cannot
        // leak into the replay check; affinities are set only after SetUp builds the new data.
        RouteFixture::TearDown();
        script = nullptr;
        data = nullptr;
        SetUp();
        U(1).affinity[21] = 1000;
        U(21).affinity[1] = 1000;
        drama.variables[GTav::VarStoryActive21] = c.storyActive;
        if (replay)
            data->SetState(4);
        Play(c.scene, { 0, 0, 0 });
        // Counts every MarkSeen, so a mark with another id fails the case even when the expected
        // one is present.
        const int marks = static_cast<int>(std::count_if(drama.calls.begin(), drama.calls.end(),
            [](const std::string& call) { return call.rfind("MarkSeen(", 0) == 0; }));
        EXPECT_EQ(marks, c.seen ? 1 : 0);
        if (c.seen)
        {
            EXPECT_EQ(Count(c.seen), 1);
        }
        EXPECT_EQ(static_cast<int>(U(1).affinity[21]), replay ? 1000 : c.princess);
        EXPECT_EQ(static_cast<int>(U(21).affinity[1]), replay ? 1000 : c.knight);
        // The scene must read the story state without writing it.
        EXPECT_EQ(drama.variables[GTav::VarStoryActive21], c.storyActive);
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, Knight21LoveChapter, ::testing::ValuesIn(kLoveChapters));

TEST_F(RouteFixture, Knight21WindowVisitGoesOnAfterABadTwoWayAnswer)
{
    // The third answer, 5, is outside the two-way choice: it is reported, and the scene goes on
    // with neither answer's lines but with the pages that follow.
    Play(u"Scr4000ThatIsLove", { 0, 0, 5 });
    EXPECT_EQ(Count("ReportScriptError(scr/4000.txt(2640))"), 1);
    EXPECT_EQ(Count("SetVoice(tav/vce/hug/hug_40519318.wav)"), 1);
    EXPECT_EQ(Count("SetVoice(tav/vce/hug/hug_40519313.wav)") + Count("SetVoice(tav/vce/hug/hug_40519315.wav)"), 0);
    EXPECT_EQ(Count("SetVoice(tav/vce/reg/reg_40529313.wav)"), 1);
}

TEST_F(RouteFixture, Knight21SchemePictureWaitsForAClick)
{
    Play(u"Scr4040ChancellorsScheme");
    auto picture = std::find(drama.calls.begin(), drama.calls.end(), "SetSprite(0,tav/spr/bac/ia530000.spr)");
    ASSERT_NE(picture, drama.calls.end());
    // The first wait after the picture must be a click wait, not a timed one.
    auto wait
        = std::find_if(picture, drama.calls.end(), [](const std::string& call) { return call.rfind("Wait", 0) == 0; });
    ASSERT_NE(wait, drama.calls.end());
    EXPECT_EQ(*wait, "WaitClick(180)");
}

} // namespace
} // namespace GTavTest
