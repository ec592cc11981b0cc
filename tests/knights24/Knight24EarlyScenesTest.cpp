// Knight 24's early story: the pages of every answer and the reports of a
// bad one, the maid's errand kept for the caller (also when the game stops
// after it), the early end when the princess sends her away, and the
// affinities: none in a replay or on the early end, his own toward the
// princess only inside his automatic story.
#include "tests/knights24/Knight24Fixture.h"

namespace GTavTest
{
namespace
{

class Knight24Early : public Knight24Fixture
{
};

TEST_F(Knight24Early, PagesOfEachAnswer)
{
    const struct
    {
        const char16_t* scene;
        std::vector<int> answers;
        int marcelPages;
        int otherPages; // the regent's, or the maid's
        const char* other;
        int princessPages;
        const char* report;
    } cases[] = {
        { u"Scr4351StrayCatWalk", { 0 }, 4 + 1 + 2, 4 + 1 + 1, "摂政", 1, nullptr },
        { u"Scr4351StrayCatWalk", { 1 }, 4 + 1 + 2, 4 + 1 + 1, "摂政", 1, nullptr },
        { u"Scr4351StrayCatWalk", { 2 }, 4 + 1 + 2, 4 + 3 + 1, "摂政", 1, nullptr },
        { u"Scr4351StrayCatWalk", { 3 }, 4 + 2, 4 + 1, "摂政", 0, "ReportScriptError(scr/4351.txt(206))" },
        { u"Scr4351FeministsTreat", {}, 7, 1, "侍女", 0, nullptr },
        { u"Scr4351FairestInTheWorld", { 0, 0 }, 4 + 1 + 6 + 3 + 1 + 3 + 10 + 2, 32 - 3, "侍女", 2, nullptr },
        { u"Scr4351FairestInTheWorld", { 2, 1 }, 4 + 2 + 6 + 3 + 1 + 3 + 10 + 2, 32 - 3, "侍女", 2, nullptr },
        { u"Scr4351FairestInTheWorld", { 1, 2 }, 4 + 1 + 6 + 3, 2 + 4 + 4 + 2, "侍女", 2, nullptr },
        { u"Scr4351FairestInTheWorld", { 0, 5 }, 4 + 1 + 6 + 3 + 1 + 3 + 10 + 2, 32 - 3, "侍女", 1,
            "ReportScriptError(scr/4351.txt(788))" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene) + PathText(c.answers));
        Reset();
        Play(c.scene, c.answers);
        EXPECT_EQ(PagesOf("マルセル"), c.marcelPages);
        EXPECT_EQ(PagesOf(c.other), c.otherPages);
        EXPECT_EQ(PagesOf("リュシエンヌ"), c.princessPages);
        EXPECT_EQ(Only("ReportScriptError(").size(), c.report ? 1u : 0u);
        if (c.report)
        {
            EXPECT_EQ(Count(c.report), 1);
        }
        EXPECT_EQ(Count("SetMusic(20,null)"), 1);
    }

    Reset();
    Play(u"Scr4351FeministsTreat");
    EXPECT_EQ(PagesOf("女官マリー"), 5 + 2);
    EXPECT_EQ(PagesOf("女官クロエ"), 2);
    EXPECT_FALSE(Has("SetSprite(11,tav/spr/cha/ca000001.spr)"));

    Reset();
    Play(u"Scr4351FairestInTheWorld", { 0, 0 });
    EXPECT_EQ(PagesOf("ならず者Ａ"), 5);
    EXPECT_EQ(PagesOf("ならず者Ｂ"), 4);
    EXPECT_EQ(PagesOf("\u3000\u3000"), 1);
}

TEST_F(Knight24Early, ErrandKeptAndAffinities)
{
    const struct
    {
        const char16_t* scene;
        std::vector<int> answers;
        bool replay;
        int storyActive;
        int toKnight;
        int toPrincess;
    } cases[] = {
        { u"Scr4351FeministsTreat", {}, false, 1, 700, 700 },
        { u"Scr4351FeministsTreat", {}, false, 0, 700, 0 },
        { u"Scr4351FeministsTreat", {}, true, 1, 0, 0 },
        { u"Scr4351FairestInTheWorld", { 0, 0 }, false, 1, 700, 700 },
        { u"Scr4351FairestInTheWorld", { 0, 1 }, false, 2, 700, 0 },
        { u"Scr4351FairestInTheWorld", { 0, 4 }, false, 1, 700, 700 },
        { u"Scr4351FairestInTheWorld", { 0, 2 }, false, 1, 0, 0 },
        { u"Scr4351FairestInTheWorld", { 0, 2 }, true, 1, 0, 0 },
        { u"Scr4351FairestInTheWorld", { 0, 1 }, true, 1, 0, 0 },
        { u"Scr4351StrayCatWalk", { 0 }, false, 1, 0, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene) + PathText(c.answers) + (c.replay ? " replay" : " play"));
        Reset();
        SetAffinities(4000);
        Answer() = -1;
        drama.variables[GTav::VarStoryActive24] = c.storyActive;
        PlayAs(c.replay, c.scene, c.answers);
        EXPECT_EQ(Affinity(1, kMarcel), 4000 + c.toKnight);
        EXPECT_EQ(Affinity(kMarcel, 1), 4000 + c.toPrincess);
        EXPECT_EQ(Answer(), c.answers.size() == 2 ? c.answers[1] : -1);
    }
}

// A stop right after the errand's answer keeps it; a stop at the last page
// gives nothing.
TEST_F(Knight24Early, StopsAfterTheErrand)
{
    Reset();
    Play(u"Scr4351FairestInTheWorld", { 0, 1 });
    const int waits = drama.waits;

    Reset();
    SetAffinities(4000);
    Answer() = -1;
    drama.stopAtWait = waits - 1;
    Play(u"Scr4351FairestInTheWorld", { 0, 1 });
    EXPECT_EQ(Answer(), 1);
    EXPECT_EQ(Affinity(1, kMarcel), 4000);
    EXPECT_EQ(Affinity(kMarcel, 1), 4000);
}

} // namespace
} // namespace GTavTest
