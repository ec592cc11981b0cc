// Knight 24's painting lessons and break: the pages each answer shows, the
// reports of a bad answer, the affinities a lesson gives only in play, the
// wounded mark and the portrait given also in a replay, and no affinity
// when the game stops before the end.
#include "tests/knights24/Knight24Fixture.h"

namespace GTavTest
{
namespace
{

constexpr int kPortrait = 1693;

class Knight24Painting : public Knight24Fixture
{
};

struct LessonPath
{
    const char16_t* scene;
    std::vector<int> answers; // the question of lessons 1 and 2 answered with its first option
    int marcelPages;
    int princessPages;
    std::vector<const char*> reports;
};

TEST_F(Knight24Painting, PagesOfEachAnswer)
{
    const LessonPath cases[] = {
        { u"Scr4351PrincessPaintingLessons1", { 0, 0, 0 }, 21, 3, {} },
        { u"Scr4351PrincessPaintingLessons1", { 1, 1, 0 }, 22, 3, {} },
        { u"Scr4351PrincessPaintingLessons1", { 2, 2, 0 }, 24, 3, {} },
        { u"Scr4351PrincessPaintingLessons1", { 5, 5, 0 }, 18, 1,
            { "ReportScriptError(scr/4351.txt(2270))", "ReportScriptError(scr/4351.txt(2391))" } },
        { u"Scr4351PrincessPaintingLessons2", { 0 }, 21, 1, {} },
        { u"Scr4351PrincessPaintingLessons3", {}, 13, 0, {} },
        { u"Scr4351PaintingBreak", {}, 18, 0, {} },
        { u"Scr4351PrincessPaintingLessons4", { 0, 0 }, 22, 2, {} },
        { u"Scr4351PrincessPaintingLessons4", { 1, 1 }, 23, 2, {} },
        { u"Scr4351PrincessPaintingLessons4", { 2, 2 }, 24, 2, {} },
        { u"Scr4351PrincessPaintingLessons4", { 7, 7 }, 20, 0,
            { "ReportScriptError(scr/4351.txt(3370))", "ReportScriptError(scr/4351.txt(3463))" } },
    };
    for (const LessonPath& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene) + PathText(c.answers));
        Reset();
        Play(c.scene, c.answers);
        EXPECT_EQ(PagesOf("マルセル"), c.marcelPages);
        EXPECT_EQ(PagesOf("リュシエンヌ"), c.princessPages);
        EXPECT_EQ(Only("ReportScriptError(").size(), c.reports.size());
        for (const char* report : c.reports)
            EXPECT_EQ(Count(report), 1) << report;
    }
}

TEST_F(Knight24Painting, BreakAndLastLessonCastAndVoices)
{
    Reset();
    Play(u"Scr4351PaintingBreak");
    EXPECT_EQ(VoicedPages("mai/mai_435154"), 20);
    EXPECT_EQ(VoicedPages("mar/mar_435154"), 18);
    EXPECT_EQ(PagesOf("訓練中の騎士") + PagesOf("もう一人の騎士"), 2);
    EXPECT_FALSE(Has("SetSprite(11,tav/spr/cha/ca000001.spr)"));

    Reset();
    Play(u"Scr4351PrincessPaintingLessons4", { 0, 0 });
    EXPECT_EQ(VoicedPages("mai/mai_435155"), 2);
    EXPECT_EQ(PagesOf("寮母"), 7);
    EXPECT_EQ(PagesOf("\u3000\u3000"), 1);
    EXPECT_EQ(Count("SetSound(tav/snd/snd068.wav)"), 1);
}

struct RewardCase
{
    const char16_t* scene;
    std::vector<int> answers;
    bool replay;
    int delta; // both ways
    bool wounded;
    bool portrait;
};

// Lessons raise the affinities both ways in play only; the break marks him
// wounded and the last lesson gives the portrait in a replay too.
TEST_F(Knight24Painting, EffectsInPlayAndReplay)
{
    const RewardCase cases[] = {
        { u"Scr4351PrincessPaintingLessons1", { 0, 0, 0 }, false, 700, false, false },
        { u"Scr4351PrincessPaintingLessons1", { 0, 0, 0 }, true, 0, false, false },
        { u"Scr4351PrincessPaintingLessons2", { 1 }, false, 700, false, false },
        { u"Scr4351PrincessPaintingLessons2", { 1 }, true, 0, false, false },
        { u"Scr4351PrincessPaintingLessons3", {}, false, 700, false, false },
        { u"Scr4351PrincessPaintingLessons3", {}, true, 0, false, false },
        { u"Scr4351PaintingBreak", {}, false, 0, true, false },
        { u"Scr4351PaintingBreak", {}, true, 0, true, false },
        { u"Scr4351PrincessPaintingLessons4", { 0, 0 }, false, 700, false, true },
        { u"Scr4351PrincessPaintingLessons4", { 0, 0 }, true, 0, false, true },
    };
    for (const RewardCase& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene) + (c.replay ? " replay" : " play"));
        Reset();
        SetAffinities(1000);
        data.block.units[kMarcel].wounded = 0;
        fun.items[kPortrait] = 0;
        PlayAs(c.replay, c.scene, c.answers);
        EXPECT_EQ(Affinity(1, kMarcel), 1000 + c.delta);
        EXPECT_EQ(Affinity(kMarcel, 1), 1000 + c.delta);
        EXPECT_EQ(data.block.units[kMarcel].wounded, c.wounded ? 1 : 0);
        EXPECT_EQ(fun.items[kPortrait], c.portrait ? 1 : 0);
    }
}

// A stop at the last page leaves the affinities as they were; the third
// lesson gives them after its first fade whatever that fade answered. The
// portrait notice shows again when it was already owned, and the third
// lesson fades out before and after its affinities.
TEST_F(Knight24Painting, StopsAndRepeats)
{
    const struct
    {
        const char16_t* scene;
        int stopBeforeEnd; // the wait stopped at, counted back from the last
        int delta;
    } cases[] = {
        { u"Scr4351PrincessPaintingLessons3", 1, 700 },
        { u"Scr4351PrincessPaintingLessons3", 2, 0 },
        { u"Scr4351PrincessPaintingLessons4", 1, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene) + std::to_string(c.stopBeforeEnd));
        Reset();
        Play(c.scene, { 0, 0 });
        const int waits = drama.waits;
        Reset();
        SetAffinities(1000);
        drama.stopAtWait = waits - c.stopBeforeEnd;
        Play(c.scene, { 0, 0 });
        EXPECT_EQ(Affinity(1, kMarcel), 1000 + c.delta);
        EXPECT_EQ(Affinity(kMarcel, 1), 1000 + c.delta);
    }

    Reset();
    fun.items[kPortrait] = 1;
    Play(u"Scr4351PrincessPaintingLessons4", { 0, 0 });
    EXPECT_EQ(PagesOf("\u3000\u3000"), 1);

    Reset();
    Play(u"Scr4351PrincessPaintingLessons3");
    EXPECT_EQ(Count("SetSprite(0,tav/spr/bac/hb000100.spr)"), 3);
}

} // namespace
} // namespace GTavTest
