// Knight 24 over tea and the visit that follows the early gift: the pages of
// every answer, the reports of a bad answer, the painting mark set first in
// every case, and the affinities: none in a replay, his own toward the
// princess only inside his automatic story, none after a stop.
#include "tests/knights24/Knight24Fixture.h"

namespace GTavTest
{
namespace
{

class Knight24Feelings : public Knight24Fixture
{
};

TEST_F(Knight24Feelings, PagesOfEachAnswer)
{
    const struct
    {
        const char16_t* scene;
        std::vector<int> answers;
        int marcelPages;
        int maidPages;
        int princessPages;
        int reports;
    } cases[] = {
        { u"Scr4351SimulatedTrueFeelings", { 0, 0, 0, 0 }, 2 + 1 + 3 + 2 + 4 + 2 + 5 + 3, 0, 4, 0 },
        { u"Scr4351SimulatedTrueFeelings", { 1, 1, 1, 1 }, 2 + 2 + 3 + 2 + 4 + 2 + 5 + 4, 0, 4, 0 },
        { u"Scr4351SimulatedTrueFeelings", { 2, 2, 2, 2 }, 2 + 3 + 3 + 2 + 4 + 2 + 5 + 2, 0, 4, 0 },
        // A bad answer goes on with the common lines; after the last one,
        // straight to the affinities.
        { u"Scr4351SimulatedTrueFeelings", { 3, 3, 3, 3 }, 2 + 3 + 4 + 5, 0, 0, 4 },
        { u"Scr4351SimulatedFeelingsPlus2", { 0 }, 8 + 5, 4 + 1 + 2, 1, 0 },
        { u"Scr4351SimulatedFeelingsPlus2", { 1 }, 8 + 6, 4 + 1 + 2, 1, 0 },
        { u"Scr4351SimulatedFeelingsPlus2", { 2 }, 8 + 5, 4 + 1 + 2, 1, 0 },
        { u"Scr4351SimulatedFeelingsPlus2", { 3 }, 8, 4 + 2, 0, 1 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene) + PathText(c.answers));
        Reset();
        Play(c.scene, c.answers);
        EXPECT_EQ(PagesOf("マルセル"), c.marcelPages);
        EXPECT_EQ(VoicedPages("mar/mar_4351"), c.marcelPages);
        EXPECT_EQ(PagesOf("侍女"), c.maidPages);
        EXPECT_EQ(PagesOf("リュシエンヌ"), c.princessPages);
        EXPECT_EQ(static_cast<int>(Only("ReportScriptError(scr/4351.txt(").size()), c.reports);
        EXPECT_EQ(Count("SetMusic(20,null)"), 1);
    }
    Reset();
    Play(u"Scr4351SimulatedFeelingsPlus2", { 0 });
    EXPECT_EQ(PagesOf("\u3000\u3000"), 2);
    EXPECT_LT(Find("SetText(0,\u3000\u3000)"), Find("ClearScreen()"));
}

TEST_F(Knight24Feelings, AffinitiesAndThePaintingMark)
{
    const struct
    {
        bool replay;
        int storyActive;
        int toKnight;
        int toPrincess;
    } cases[] = {
        { false, 1, 700, 700 },
        { false, 0, 700, 0 },
        { false, 2, 700, 0 },
        { true, 1, 0, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.replay << " " << c.storyActive);
        Reset();
        SetAffinities(3000);
        drama.variables[GTav::VarStoryActive24] = c.storyActive;
        PlayAs(c.replay, u"Scr4351SimulatedTrueFeelings", { 3, 3, 3, 3 });
        EXPECT_EQ(Affinity(1, kMarcel), 3000 + c.toKnight);
        EXPECT_EQ(Affinity(kMarcel, 1), 3000 + c.toPrincess);
        EXPECT_EQ(drama.variables[GTav::VarPaintingResumed24], 1);
    }

    // Stopped at the first wait: the mark is set, nothing else.
    Reset();
    SetAffinities(3000);
    drama.variables[GTav::VarStoryActive24] = 1;
    drama.stopAtWait = 1;
    Play(u"Scr4351SimulatedTrueFeelings", { 0, 0, 0, 0 });
    EXPECT_EQ(drama.variables[GTav::VarPaintingResumed24], 1);
    EXPECT_EQ(Affinity(1, kMarcel), 3000);

    // The follow-up changes nothing.
    Reset();
    SetAffinities(3000);
    Play(u"Scr4351SimulatedFeelingsPlus2", { 0 });
    EXPECT_EQ(Affinity(1, kMarcel), 3000);
    EXPECT_EQ(Affinity(kMarcel, 1), 3000);
    for (int v : drama.variables)
        EXPECT_EQ(v, RecordingDrama::kUnsetValue);
}

} // namespace
} // namespace GTavTest
