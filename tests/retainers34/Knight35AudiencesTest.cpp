// Knight 35's audiences and his training with knight 40: every answer
// gives the same affinity (none in a replay), the mark variable is set in
// a replay too, and the training pair's pages by speaker.
#include "tests/retainers34/Knight34Speakers.h"

namespace GTavTest
{
namespace
{

using Knight35Audiences = SpeakerFixture;

// The start value, so 3500 means 500 gained and 3000 means nothing gained.
constexpr int kStart = 3000;

// Every answer, including 5 in the first audience, which gives only 10 pages, adds 500 in play and
// nothing in a replay. The number of pages depends on the answer, while the mark variable must be
// 1 in every row.
TEST_F(Knight35Audiences, EveryAnswerGivesTheSameAffinity)
{
    const struct
    {
        const char16_t* scene;
        int answer;
        bool replay;
        // Expected to read 1 after the scene in every row, replay rows included, so setting it is
        // not guarded by the replay state.
        GTav::VarId marked; // the variable set at the start
        int affinity;
        int pages;
    } cases[] = {
        { u"Scr67xxAudience1", 0, false, GTav::VarAudience35First, 3500, 17 },
        { u"Scr67xxAudience1", 1, false, GTav::VarAudience35First, 3500, 26 },
        { u"Scr67xxAudience1", 2, false, GTav::VarAudience35First, 3500, 20 },
        { u"Scr67xxAudience1", 5, false, GTav::VarAudience35First, 3500, 10 },
        { u"Scr67xxAudience1", 1, true, GTav::VarAudience35First, 3000, 26 },
        { u"Scr67xxAudience2", 0, false, GTav::VarAudience35Second, 3500, 20 },
        { u"Scr67xxAudience2", 1, false, GTav::VarAudience35Second, 3500, 25 },
        { u"Scr67xxAudience2", 2, false, GTav::VarAudience35Second, 3500, 23 },
        { u"Scr67xxAudience2", 2, true, GTav::VarAudience35Second, 3000, 23 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(
            testing::Message() << RecordingDrama::Text(c.scene) << " " << c.answer << (c.replay ? " replay" : " play"));
        Reset();
        // State 4 is what these tests use for a replay; any other row plays in the normal state.
        data.state = c.replay ? 4 : GTav::kStateNormal;
        data.UnitAt(1).r->affinity[35] = kStart;
        Play(c.scene, { c.answer });
        EXPECT_EQ(data.UnitAt(1).r->affinity[35], c.affinity);
        EXPECT_EQ(drama.variables[c.marked], 1);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        // No report even for answer 5, so an answer outside the listed ones is taken quietly, with
        // fewer pages.
        EXPECT_TRUE(Only("ReportScriptError").empty());
    }
}

// The two training parts run once each in the state Reset leaves. Besides the page order, each
// must write exactly one variable, leave the affinity at its start and make no SetSprite call on
// layer 11.
TEST_F(Knight35Audiences, TrainingWith40)
{
    const char* k35 = "テオ";
    const char* k40 = "ミシェル";
    const struct
    {
        const char16_t* scene;
        const char* seen;
        GTav::VarId marked;
        std::vector<SpeakerRun> pages;
    } cases[] = {
        { u"Scr67xxTrainingWith40Part1", "MarkSeen(168)", GTav::VarTraining35With40Part1,
            { { k40, 1 }, { k35, 1 }, { k40, 2 }, { k35, 1 }, { k40, 1 }, { k35, 1 }, { k40, 3 }, { k35, 1 },
                { k40, 2 }, { k35, 1 }, { k40, 2 }, { k35, 1 }, { k40, 1 }, { k35, 1 }, { k40, 2 }, { k35, 1 },
                { k40, 2 }, { k35, 2 }, { k40, 1 }, { k35, 2 }, { k40, 1 } } },
        { u"Scr67xxTrainingWith40Part2", "MarkSeen(169)", GTav::VarTraining35With40Part2,
            { { k40, 1 }, { k35, 1 }, { k40, 1 }, { k35, 1 }, { k40, 1 }, { k35, 1 }, { k40, 2 }, { k35, 1 },
                { k40, 1 }, { k35, 1 }, { k40, 3 }, { k35, 1 }, { k40, 1 }, { k35, 1 }, { k40, 1 }, { k35, 2 },
                { k40, 2 }, { k35, 1 }, { k40, 1 } } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        data.UnitAt(1).r->affinity[35] = kStart;
        Play(c.scene);
        EXPECT_EQ(SpokenOrder(), Order(c.pages));
        EXPECT_TRUE(Has(c.seen));
        // Exactly one SetVariable call is allowed: for Part1 it is VarTraining35With40Part1 set to
        // 1, with its index formatted through VarId::Index().
        EXPECT_EQ(Only("SetVariable"), Calls { "SetVariable(" + std::to_string(c.marked.Index()) + ",1)" });
        EXPECT_EQ(data.UnitAt(1).r->affinity[35], kStart);
        EXPECT_TRUE(Only("SetSprite(11,").empty());
    }
}

} // namespace
} // namespace GTavTest
