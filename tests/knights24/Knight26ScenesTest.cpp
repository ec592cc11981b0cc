// Knight 26's story: what each answer shows and writes, in play and in a
// replay, the affinities that follow his story state, the uniform and the
// bishop's epilogue marks that a replay sets too, his leaving for good, and
// the ending's reward that survives a stop in its end step.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight26Scenes : public CourtFixture
{
protected:
    // A fresh game: both affinities at 1000, the story state given, play or
    // the gallery's replay.
    void Start(int storyActive, bool replay)
    {
        Reset();
        data.block.units[1].affinity[26] = 1000;
        data.block.units[26].affinity[1] = 1000;
        data.block.units[26].condition = 0;
        drama.variables[GTav::VarStoryActive26] = storyActive;
        for (int i = 0; i < 4; ++i)
            script->TraceAt(GTav::CGTavScr::kSceneChoice + i) = -1;
        data.state = replay ? 4 : GTav::kStateNormal;
    }
    void TearDown() override
    {
        data.state = GTav::kStateNormal;
        CourtFixture::TearDown();
    }

    int Affinity(int unit, int toward) const { return data.block.units[unit].affinity[toward]; }
    bool HasVoice(const std::string& file) const
    {
        for (const PageRecord& page : Pages())
            if (page.voice.find(file) != std::string::npos)
                return true;
        return false;
    }
};

// The hire: each answer its own short exchange, the same uniform talk after
// it, and nothing written but the seen mark, in play as in a replay.
TEST_F(Knight26Scenes, FirstHireAnswers)
{
    struct Case
    {
        int answer;
        int noel, maid, princess, reports;
    };
    const Case cases[] = {
        { 0, 8, 10, 1, 0 },
        { 1, 7, 9, 1, 0 },
        { 2, 6, 10, 1, 0 },
        { 5, 6, 9, 0, 1 },
    };
    for (const Case& c : cases)
    {
        for (bool replay : { false, true })
        {
            SCOPED_TRACE(testing::Message() << c.answer << (replay ? " replay" : ""));
            Start(1, replay);
            Play(u"Scr4500Contract", { c.answer });
            EXPECT_EQ(PagesOf("ノエル"), c.noel);
            EXPECT_EQ(PagesOf("侍女"), c.maid);
            EXPECT_EQ(PagesOf("摂政"), 4);
            EXPECT_EQ(PagesOf("リュシエンヌ"), c.princess);
            EXPECT_EQ(Count("ReportScriptError(scr/4500.txt(214))"), c.reports);
            EXPECT_EQ(Count("MarkSeen(90)"), 1);
            EXPECT_TRUE(Only("SetVariable(").empty());
            EXPECT_TRUE(Only("SetFlag(").empty());
            EXPECT_EQ(Affinity(1, 26), 1000);
        }
    }
}

// The chapters' affinities: the mutual step follows his story state, the
// association chapter raises both ways whatever it holds, a replay none;
// the uniform is put on in a replay as well.
TEST_F(Knight26Scenes, ChapterEffects)
{
    struct Case
    {
        const char16_t* scene;
        int storyActive;
        bool replay;
        int toKnight, toPrincess, uniform;
    };
    constexpr int kUnset = RecordingDrama::kUnsetValue;
    const Case cases[] = {
        { u"Scr4500GlassSoul1", 1, false, 1000, 1000, kUnset },
        { u"Scr4552GlassSoul2", 1, false, 2000, 2000, kUnset },
        { u"Scr4552GlassSoul2", 2, false, 2000, 1000, kUnset },
        { u"Scr4552GlassSoul2", 1, true, 1000, 1000, kUnset },
        { u"Scr4552GlassSoul3", 1, false, 2000, 2000, kUnset },
        { u"Scr4552GlassSoul3", 0, false, 2000, 1000, kUnset },
        { u"Scr4500AssociationTies", 2, false, 2000, 2000, kUnset },
        { u"Scr4500AssociationTies", 1, true, 1000, 1000, kUnset },
        { u"Scr4510HomeBonds1", 1, false, 1000, 1000, kUnset },
        { u"Scr4510HomeBonds2", 1, false, 1000, 1000, kUnset },
        { u"Scr4552HomeBonds3", 1, false, 1000, 1000, kUnset },
        { u"Scr4552ForTheHomeland", 1, false, 1000, 1000, 1 },
        { u"Scr4552ForLoveOfHomeland", 1, true, 1000, 1000, 1 },
        { u"Scr4552LostRoyal2", 1, false, 2000, 2000, kUnset },
        { u"Scr4552LostRoyal2", 2, true, 1000, 1000, kUnset },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(
            testing::Message() << RecordingDrama::Text(c.scene) << " " << c.storyActive << (c.replay ? " replay" : ""));
        Start(c.storyActive, c.replay);
        Play(c.scene, { 0, 0, 0 });
        EXPECT_EQ(Affinity(1, 26), c.toKnight);
        EXPECT_EQ(Affinity(26, 1), c.toPrincess);
        EXPECT_EQ(drama.variables[GTav::VarUniform26], c.uniform);
    }
}

// The association chapter's last words follow its first answer only: the
// shame after "why are you angry", the bitterness after anything else,
// also after an answer out of range.
TEST_F(Knight26Scenes, AssociationEndsByTheFirstAnswer)
{
    const std::vector<int> answers[] = { { 0, 1, 2 }, { 1, 2, 0 }, { 2, 0, 1 }, { 9, 0, 0 }, { 2, 9, 9 } };
    for (const std::vector<int>& path : answers)
    {
        SCOPED_TRACE(path[0]);
        Start(1, false);
        Play(u"Scr4500AssociationTies", path);
        const bool ashamed = path[0] == 2;
        EXPECT_EQ(HasVoice("noe_45102226"), ashamed);
        EXPECT_EQ(HasVoice("noe_45102228"), ashamed);
        EXPECT_EQ(HasVoice("noe_45102229"), !ashamed);
        EXPECT_EQ(HasVoice("noe_45102230"), !ashamed);
        EXPECT_EQ(Count("ReportScriptError(scr/4500.txt(1285))"), path[0] == 9 ? 1 : 0);
        EXPECT_EQ(Affinity(1, 26), 2000);
    }
}

// The questioning: the answer is kept for the caller (also out of range);
// the believing answers thank and draw him closer, the doubting one sends
// him away for good, in a replay as well.
TEST_F(Knight26Scenes, BondWithThisLandAnswers)
{
    struct Case
    {
        int answer;
        bool replay;
        int toKnight, toPrincess, condition, exitMark;
        int reports;
    };
    constexpr int kUnset = RecordingDrama::kUnsetValue;
    const Case cases[] = {
        { 0, false, 2000, 2000, 0, kUnset, 0 },
        { 2, false, 2000, 2000, 0, kUnset, 0 },
        { 0, true, 1000, 1000, 0, kUnset, 0 },
        { 1, false, 1000, 1000, 2, 1, 0 },
        { 1, true, 1000, 1000, 2, 1, 0 },
        { 7, false, 1000, 1000, 0, kUnset, 1 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.answer << (c.replay ? " replay" : ""));
        Start(1, c.replay);
        Play(u"Scr4500BondWithThisLand", { c.answer });
        EXPECT_EQ(script->TraceAt(GTav::CGTavScr::kSceneChoice), c.answer);
        EXPECT_EQ(Affinity(1, 26), c.toKnight);
        EXPECT_EQ(Affinity(26, 1), c.toPrincess);
        EXPECT_EQ(data.block.units[26].condition, c.condition);
        EXPECT_EQ(drama.variables[GTav::VarExit26], c.exitMark);
        EXPECT_EQ(Count("ReportScriptError(scr/4500.txt(3176))"), c.reports);
        EXPECT_EQ(PagesOf("ノエル") > 38, c.answer != 7);
    }
}

// Stopped at any wait of the believing answer's own scene, the thanks
// still start but stop at their first page, before their affinity; a stop
// before the choice's check leaves the answer word as it was.
TEST_F(Knight26Scenes, BondStopsKeepEffectsOut)
{
    Start(1, false);
    Play(u"Scr4500BondWithThisLand", { 0 });
    ASSERT_FALSE(drama.choiceWaits.empty());
    const int choiceWait = drama.choiceWaits.front();
    ASSERT_GT(choiceWait, 0);
    for (int stop = choiceWait + 1; stop <= choiceWait + 9; ++stop)
    {
        SCOPED_TRACE(stop);
        Start(1, false);
        drama.stopAtWait = stop;
        Play(u"Scr4500BondWithThisLand", { 0 });
        EXPECT_EQ(script->TraceAt(GTav::CGTavScr::kSceneChoice), 0);
        EXPECT_EQ(Affinity(1, 26), 1000);
        EXPECT_EQ(Affinity(26, 1), 1000);
    }
    Start(1, false);
    drama.stopAtWait = 1;
    Play(u"Scr4500BondWithThisLand", { 1 });
    EXPECT_EQ(script->TraceAt(GTav::CGTavScr::kSceneChoice), -1);
    EXPECT_EQ(data.block.units[26].condition, 0);
}

// The bishop's epilogue mark is set at the start of the last chapter, in a
// replay and when the game ends at its first wait.
TEST_F(Knight26Scenes, LostRoyal3MarksTheBishopsEpilogue)
{
    for (int stop : { 0, 1 })
    {
        for (bool replay : { false, true })
        {
            SCOPED_TRACE(testing::Message() << stop << (replay ? " replay" : ""));
            Start(1, replay);
            drama.stopAtWait = stop;
            Play(u"Scr4542LostRoyal3");
            EXPECT_EQ(drama.variables[GTav::VarPairEnding26And13], 1);
            EXPECT_EQ(Count("MarkSeen(89)"), 1);
        }
    }
    Start(1, false);
    Play(u"Scr4542LostRoyal3");
    EXPECT_FALSE(HasVoice("noe_45420104"));
    EXPECT_EQ(Affinity(1, 26), 1000);
}

// The ending's item mark: in play, also when the game ends in the end
// step's wait; not in a replay, nor after a stop at an earlier page.
TEST_F(Knight26Scenes, EndingItem)
{
    Start(1, false);
    Play(u"Scr4571Ending");
    ASSERT_EQ(drama.variables[GTav::VarEndingItem], 26);
    const int lastWait = drama.waits;
    struct Case
    {
        bool replay;
        int stop;
        int item;
    };
    const Case cases[] = {
        { true, 0, RecordingDrama::kUnsetValue },
        { false, lastWait, 26 },
        { false, lastWait - 1, RecordingDrama::kUnsetValue },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.stop << (c.replay ? " replay" : ""));
        Start(1, c.replay);
        drama.stopAtWait = c.stop;
        Play(u"Scr4571Ending");
        EXPECT_EQ(drama.variables[GTav::VarEndingItem], c.item);
    }
}

// Both answers of the lead-in lead to the same pages; the epilogue writes
// nothing.
TEST_F(Knight26Scenes, LeadInAndEpilogue)
{
    for (int answer : { 0, 1, 4 })
    {
        SCOPED_TRACE(answer);
        Start(1, false);
        Play(u"Scr4500EndingLeadIn", { answer });
        EXPECT_EQ(PagesOf("ノエル"), 15);
        EXPECT_EQ(PagesOf("リュシエンヌ"), answer == 4 ? 0 : 1);
        EXPECT_EQ(Count("ReportScriptError(scr/4500.txt(5324))"), answer == 4 ? 1 : 0);
        EXPECT_EQ(Count("MarkSeen(91)"), 1);
    }
    Start(1, false);
    Play(u"Scr4574EndingEpilogue");
    EXPECT_EQ(PagesOf("ノエル"), 7);
    EXPECT_EQ(PagesOf("セレスタン"), 5);
    EXPECT_TRUE(Only("SetVariable(").empty());
    EXPECT_TRUE(Only("MarkSeen(").empty());
}

} // namespace
} // namespace GTavTest
