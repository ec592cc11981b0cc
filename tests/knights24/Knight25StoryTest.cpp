// Knight 25's story beyond his hire and summons: the speakers of his bouts
// and trainings, the rematches opening their gallery entries (in play, in a
// replay and after a stop at the first wait) while nothing else is written.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight25Story : public CourtFixture
{
protected:
    void Start(bool replay)
    {
        Reset();
        data.block.units[1].affinity[25] = 1000;
        data.block.units[25].affinity[1] = 1000;
        data.state = replay ? 4 : GTav::kStateNormal;
    }
    void TearDown() override
    {
        data.state = GTav::kStateNormal;
        CourtFixture::TearDown();
    }
};

TEST_F(Knight25Story, SparringAndTraining)
{
    struct Case
    {
        const char16_t* scene;
        const char* other;
        int otherPages, richardPages;
        bool opensGallery;
    };
    const Case cases[] = {
        { u"Scr4441TasteOfDefeat", "ノエル", 4, 5, false },
        { u"Scr4441EyesWithoutDefeat", "摂政", 10, 11, false },
        { u"Scr4441ShatteredWall", "ノエル", 17, 14, true },
        { u"Scr4441ShatteredShell", "ノエル", 14, 11, true },
        { u"Scr4441TrainingWith22", "シモン", 6, 6, false },
        { u"Scr4441TrainingWith21", "ユーグ", 10, 13, false },
        { u"Scr4441EndingEpilogue", "ノエル", 12, 9, false },
    };
    for (const Case& c : cases)
    {
        for (bool replay : { false, true })
        {
            SCOPED_TRACE(testing::Message() << RecordingDrama::Text(c.scene) << (replay ? " replay" : ""));
            Start(replay);
            Play(c.scene);
            EXPECT_EQ(PagesOf(c.other), c.otherPages);
            EXPECT_EQ(PagesOf("リシャール"), c.richardPages);
            EXPECT_EQ(drama.flags[GTav::FlagSwordPractice], c.opensGallery ? 1 : RecordingDrama::kUnsetValue);
            EXPECT_TRUE(Only("SetVariable(").empty());
            EXPECT_TRUE(Only("MarkSeen(").empty());
            EXPECT_EQ(data.block.units[1].affinity[25], 1000);
        }
    }
    // The rematches open the gallery before their first wait.
    for (const char16_t* scene : { u"Scr4441ShatteredWall", u"Scr4441ShatteredShell" })
    {
        Start(false);
        drama.stopAtWait = 1;
        Play(scene);
        EXPECT_EQ(drama.flags[GTav::FlagSwordPractice], 1) << RecordingDrama::Text(scene);
    }
    // The training with knight 22 is not voiced.
    Start(false);
    Play(u"Scr4441TrainingWith22");
    EXPECT_TRUE(Only("SetVoice(tav").empty());
}

// The chronicle and spirit chapters: the secret room marked by both spirit
// scenes first of all (in a replay and after a stop at once too), his
// resolve marked only once its last page has passed, the regent's report
// drawing the princess and the boy together outside a replay.
TEST_F(Knight25Story, ChronicleEffects)
{
    constexpr int kUnset = RecordingDrama::kUnsetValue;
    struct Case
    {
        const char16_t* scene;
        bool replay;
        int stop;
        int secretRoom, finalEvent, delta;
    };
    const Case cases[] = {
        { u"Scr4442HolyKnightHistory1", false, 0, kUnset, kUnset, 0 },
        { u"Scr4442HolyKnightHistory2", false, 0, kUnset, kUnset, 0 },
        { u"Scr4442BoyAndSpiritMeet", true, 0, 1, kUnset, 0 },
        { u"Scr4442BoyAndSpiritMeet", false, 1, 1, kUnset, 0 },
        { u"Scr4442BoyAndSpiritAgain", true, 0, 1, kUnset, 0 },
        { u"Scr4442BoyAndSpiritAgain", false, 1, 1, kUnset, 0 },
        { u"Scr4442BadFeelingPrologue", false, 0, kUnset, kUnset, 0 },
        { u"Scr4442BadFeelingDoubt", false, 0, kUnset, kUnset, 1200 },
        { u"Scr4442BadFeelingDoubt", true, 0, kUnset, kUnset, 0 },
        { u"Scr4442BetterNotKnown", false, 0, kUnset, kUnset, 0 },
        { u"Scr4442HolyKnightLegendRevived", false, 0, kUnset, 1, 0 },
        { u"Scr4442HolyKnightLegendRevived", true, 0, kUnset, 1, 0 },
        { u"Scr4442HolyKnightLegendRevived", false, 4, kUnset, kUnset, 0 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(
            testing::Message() << RecordingDrama::Text(c.scene) << (c.replay ? " replay" : "") << " stop " << c.stop);
        Start(c.replay);
        drama.stopAtWait = c.stop;
        Play(c.scene);
        EXPECT_EQ(drama.variables[GTav::VarSecretRoomFound], c.secretRoom);
        EXPECT_EQ(drama.variables[GTav::VarHolyKnightLegendRevived25], c.finalEvent);
        EXPECT_EQ(data.block.units[1].affinity[25], 1000 + c.delta);
        EXPECT_EQ(data.block.units[25].affinity[1], 1000 + c.delta);
    }
    // The chronicle's seen marks, the first part's skipped voice line and
    // the regent's line played out of order.
    Start(false);
    Play(u"Scr4442HolyKnightHistory1");
    EXPECT_EQ(Count("MarkSeen(116)"), 1);
    EXPECT_EQ(Count("SetVoice(tav/vce/ric/ric_44428108.wav)"), 0);
    const int line19 = Find("SetVoice(tav/vce/reg/reg_44428119.wav)");
    EXPECT_GT(line19, Find("SetVoice(tav/vce/reg/reg_44428106.wav)"));
    EXPECT_LT(line19, Find("SetVoice(tav/vce/reg/reg_44428107.wav)"));
    Start(false);
    Play(u"Scr4442HolyKnightHistory2");
    EXPECT_EQ(Count("MarkSeen(117)"), 1);
    EXPECT_EQ(PagesOf("リシャール"), 9);
}

// The black noble takes him in only once the last page is passed, in a
// replay as well; the other visits and the epilogue write nothing; the
// castle's song goes on without a click.
TEST_F(Knight25Story, VisitsAndLeavingForGood)
{
    struct Case
    {
        const char16_t* scene;
        bool replay;
        int stop;
        bool leaves;
    };
    const Case cases[] = {
        { u"Scr4442PairWith6", false, 0, false },
        { u"Scr4442PairWith3Part1", false, 0, false },
        { u"Scr4442EndingEpilogue", false, 0, false },
        { u"Scr4442PairWith3Part2", false, 0, true },
        { u"Scr4442PairWith3Part2", true, 0, true },
        { u"Scr4442PairWith3Part2", false, 9, false },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(
            testing::Message() << RecordingDrama::Text(c.scene) << (c.replay ? " replay" : "") << " stop " << c.stop);
        Start(c.replay);
        data.block.units[25].condition = 0;
        drama.stopAtWait = c.stop;
        Play(c.scene);
        EXPECT_EQ(data.block.units[25].condition, c.leaves ? 2 : 0);
        EXPECT_EQ(drama.variables[GTav::VarExit25], c.leaves ? 1 : RecordingDrama::kUnsetValue);
        EXPECT_EQ(data.block.units[1].affinity[25], 1000);
    }
    Start(false);
    Play(u"Scr4442PairWith3Part1");
    EXPECT_EQ(Count("WaitClick(180)"), 3 + 4 + 15 + 3 + 18 + 2);
    EXPECT_EQ(PagesOf("ラウル"), 24);
    EXPECT_EQ(PagesOf("リシャール"), 18);
}

// The final event: every answer ends the same way and writes nothing; the
// event closes the scene twice after its body. The ending marks its item
// outside a replay once its last page is passed, whatever the epilogue and
// the end step answer.
TEST_F(Knight25Story, FinalEventAndEnding)
{
    for (int answer : { 0, 1, 2, 5 })
    {
        SCOPED_TRACE(answer);
        Start(false);
        Play(u"Scr4470Final", { answer });
        EXPECT_EQ(Count("MarkSeen(119)"), 1);
        EXPECT_EQ(Count("ReportScriptError(scr/4470.txt(196))"), answer == 5 ? 1 : 0);
        EXPECT_EQ(PagesOf("リシャール"), 13 + (answer == 0 ? 2 : answer == 1 ? 2 : answer == 2 ? 1 : 0));
        EXPECT_EQ(Count("SetSprite(0,tav/spr/bac/hb000100.spr)"), 1 + 2);
        EXPECT_TRUE(Only("SetVariable(").empty());
    }
    Start(false);
    Play(u"Scr4471Ending");
    ASSERT_EQ(drama.variables[GTav::VarEndingItem], 25);
    EXPECT_EQ(Count("MarkSeen(120)"), 1);
    EXPECT_EQ(PagesOf("摂政"), 10);
    // The regent's last page is the 18th page; the opening and the two
    // changes of place wait four times besides.
    const int lastPageWait = 18 + 1 + 4;
    struct Stop
    {
        bool replay;
        int stop;
        int item;
    };
    const Stop stops[] = {
        { true, 0, RecordingDrama::kUnsetValue },
        { false, lastPageWait, RecordingDrama::kUnsetValue },
        { false, lastPageWait + 1, 25 },
    };
    for (const Stop& c : stops)
    {
        SCOPED_TRACE(testing::Message() << c.stop << (c.replay ? " replay" : ""));
        Start(c.replay);
        drama.stopAtWait = c.stop;
        Play(u"Scr4471Ending");
        EXPECT_EQ(drama.variables[GTav::VarEndingItem], c.item);
    }
}

} // namespace
} // namespace GTavTest
