// Knight 25's first hire and the castle spirit's scenes: the pages of every
// answer, the answer kept for the caller, and the affinity of the fleeting
// dream given only in play and not after snapping at the spirit.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

// Fixture for knight 25 that reads and seeds the affinities between unit 1 and unit 25 and the
// script's scene-choice trace word.
class Knight25Spirit : public CourtFixture
{
protected:
    int Affinity(int unit, int toward) const { return data.block.units[unit].affinity[toward]; }
    void SetAffinities(int value)
    {
        data.block.units[1].affinity[25] = value;
        // The value is converted to the element type of that affinity array, whatever it is, so
        // both directions can be seeded from one int.
        data.block.units[25].affinity[1] = static_cast<decltype(data.block.units[25].affinity[1])>(value);
    }
    // Returns a reference, so a test can seed the answer word before a scene and read what the
    // scene left in it afterwards.
    int& Answer() { return script->TraceAt(GTav::CGTavScr::kSceneChoice); }
};

TEST_F(Knight25Spirit, FirstHireAnswers)
{
    const struct
    {
        int answer;
        int richardPages;
        const char* lastMaidVoice; // null: no closing page
    } cases[] = {
        { 0, 12, "SetVoice(tav/vce/mai/mai_44100103.wav)" },
        { 1, 12, "SetVoice(tav/vce/mai/mai_44100101.wav)" },
        { 2, 12, "SetVoice(tav/vce/mai/mai_44100103.wav)" },
        { 4, 10, nullptr },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.answer);
        Reset();
        Play(u"Scr4410Contract", { c.answer });
        EXPECT_EQ(Count("MarkSeen(118)"), 1);
        EXPECT_EQ(PagesOf("リシャール"), c.richardPages);
        EXPECT_EQ(PagesOf("若い門番") + PagesOf("古参の門番"), 11);
        EXPECT_EQ(PagesOf("リュシエンヌ"), c.lastMaidVoice ? 1 : 0);
        EXPECT_EQ(Count("ReportScriptError(scr/4410.txt(351))"), c.lastMaidVoice ? 0 : 1);
        const Calls voices = Only("SetVoice(tav/vce/mai/");
        if (c.lastMaidVoice)
        {
            ASSERT_FALSE(voices.empty());
            // The closing voice tells the answers apart: answer 1 ends on mai_44100101, answers 0
            // and 2 on mai_44100103.
            EXPECT_EQ(voices.back(), c.lastMaidVoice);
        }
        else
        {
            EXPECT_TRUE(voices.empty());
        }
        EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/hb000100.spr)"));
    }
}

// One play of the fleeting dream: the answer given, whether it runs as a replay, the answer word
// expected afterwards, the spirit's pages, whether the letter (one messenger page, three of
// Richard's) follows, and the affinity change both ways.
struct DreamCase
{
    int answer;
    bool replay;
    int stored;
    int spiritPages;
    bool letter;
    int delta;
};

TEST_F(Knight25Spirit, FleetingDreamAnswers)
{
    const DreamCase cases[] = {
        { 0, false, 0, 13, true, 1200 },
        { 1, false, 1, 13, true, 1200 },
        { 2, false, 2, 8, false, 0 },
        { 5, false, 5, 13, true, 1200 },
        { 0, true, 0, 13, true, 0 },
        { 2, true, 2, 8, false, 0 },
    };
    for (const DreamCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.answer << (c.replay ? " replay" : " play"));
        Reset();
        SetAffinities(1000);
        // Seeding -1 means a stored 0 can only have been written by the scene.
        Answer() = -1;
        // State 4 runs the scene as a replay; the state is set back to normal straight after, so
        // the next case starts from play.
        data.state = c.replay ? 4 : GTav::kStateNormal;
        Play(u"Scr4420FleetingDream", { c.answer });
        data.state = GTav::kStateNormal;
        EXPECT_EQ(Answer(), c.stored);
        EXPECT_EQ(PagesOf("亡霊"), c.spiritPages);
        EXPECT_EQ(PagesOf("使いの者"), c.letter ? 1 : 0);
        EXPECT_EQ(PagesOf("リシャール"), c.letter ? 3 : 0);
        EXPECT_EQ(Count("ReportScriptError(scr/4420.txt(246))"), c.answer > 2 ? 1 : 0);
        EXPECT_EQ(Affinity(1, 25), 1000 + c.delta);
        EXPECT_EQ(Affinity(25, 1), 1000 + c.delta);
        EXPECT_EQ(Count("MarkSeen(118)"), 0);
    }
}

// A stop at the choice leaves the answer word as it was and gives nothing.
TEST_F(Knight25Spirit, FleetingDreamStoppedAtTheChoice)
{
    // Counts the calls starting with "Wait" that come before the menu in a full play.
    const int clicksBefore = [this]
    {
        Reset();
        Play(u"Scr4420FleetingDream", { 0 });
        const int choice
            = Find("SelectChoice([どうなさいましたか？|手短にお願いできるかしら|こんな夜中に起こさないで！])");
        int waits = 0;
        for (int i = 0; i < choice; ++i)
            if (drama.calls[static_cast<std::size_t>(i)].rfind("Wait", 0) == 0)
                ++waits;
        return waits;
    }();
    Reset();
    SetAffinities(1000);
    // The value 7 matches none of the answers played, so an unchanged word shows the scene never
    // stored one.
    Answer() = 7;
    drama.stopAtWait = clicksBefore + 1;
    Play(u"Scr4420FleetingDream", { 0 });
    EXPECT_EQ(Answer(), 7);
    EXPECT_EQ(Affinity(1, 25), 1000);
}

TEST_F(Knight25Spirit, TraitorKnightChangesNothing)
{
    SetAffinities(1000);
    Play(u"Scr44xxTraitorKnight");
    EXPECT_EQ(PagesOf("亡霊"), 11);
    EXPECT_EQ(Only("MarkSeen(").size(), 0u);
    EXPECT_EQ(Count("SetMusic(30,null)"), 1);
    EXPECT_EQ(Affinity(1, 25), 1000);
    // Every drama variable must still hold the unset value after the scene.
    for (int v : drama.variables)
        EXPECT_EQ(v, RecordingDrama::kUnsetValue);
}

} // namespace
} // namespace GTavTest
