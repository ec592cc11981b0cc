// The festival: the announcement, the eve's choices, the pass's tests of
// the lords and knights and the order of the day, the play and the ball.
#include "script/CGTavScr.h"
#include "script/kit/SceneRegistry.h"
#include "tests/endings/EndingsFixture.h"

namespace GTavTest
{
namespace
{

class FestivalTest : public EndingsFixture
{
protected:
    // A lord or knight in play with an affinity toward the princess.
    void InPlay(int unit, int affinity, int master = 0, int location = 0)
    {
        // master and location default to 0, so a lord set up with InPlay serves no one and sits
        // nowhere.
        data.block.units[unit].life = 1;
        data.block.units[unit].affinity[1] = affinity;
        data.block.units[unit].master = master;
        data.block.units[unit].location = location;
    }

    static int PagesOf(const char16_t* name)
    {
        const GTav::SceneDef* scene = GTav::FindScene(name);
        int pages = 0;
        for (std::size_t i = 0; scene && i < scene->steps.size(); ++i)
            pages += scene->steps[i].op == GTav::Op::Page ? 1 : 0;
        return pages;
    }
};

// Speaker name made of two ideographic spaces (U+3000), the key the narrator's lines count under
// in SpeakerCounts.
const std::string kNarrator = "\u3000\u3000";

TEST_F(FestivalTest, TheAnnouncementIsSeenAndSpokenInTurns)
{
    // The seen flag is cleared first, so the scene's first call must be MarkSeen(387).
    drama.flags[GTav::SeenScr0080UncleAndNephews1] = 0;
    Play(u"Scr0080UncleAndNephews1");
    EXPECT_EQ(drama.calls.front(), "MarkSeen(387)");
    EXPECT_EQ(SpeakerCounts(),
        (std::map<std::string, int> { { "酒場の主人", 7 }, { "客", 4 }, { "摂政", 11 }, { "侍女", 11 } }));
    Calls voices = Voices();
    ASSERT_EQ(voices.size(), 22u);
    // The maid's voice numbers skip 1 and 4, while the regent's run 1 to 11 in order.
    const int maidLines[] = { 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13 };
    for (int i = 0; i < 11; ++i)
    {
        EXPECT_EQ(voices[2 * static_cast<std::size_t>(i)], VoiceName("reg", 80, 91, i + 1));
        EXPECT_EQ(voices[2 * static_cast<std::size_t>(i) + 1], VoiceName("mai", 80, 91, maidLines[i]));
    }
    EXPECT_EQ(drama.calls.back(), "WaitFrames(20)");
}

TEST_F(FestivalTest, TheEvesChoicesAndTheRegentsWorry)
{
    EXPECT_EQ(PagesOf(u"Scr0080FestivalEve"), 71);
    EXPECT_EQ(PagesOf(u"Scr0080OpenAirPlay"), 41);
    EXPECT_EQ(PagesOf(u"Scr0080NightBall") + 1, 12); // the fifth page waits for no click
    // Each valid answer to the eve's first choice, with the flag cleared first; only option 2 sets
    // FestivalRegentFlag to 1, and none reports an error.
    for (int option = 0; option < 3; ++option)
    {
        Reset({ option, 0, 0 });
        script->FestivalRegentFlag() = 0;
        Play(u"Scr0080FestivalEve");
        EXPECT_EQ(script->FestivalRegentFlag(), option == 2 ? 1 : 0) << option;
        EXPECT_TRUE(Only("ReportScriptError").empty());
    }
    const struct
    {
        std::vector<int> answers;
        const char* report;
        bool closing;
    } rows[] = {
        { { 3, 0, 0 }, "ReportScriptError(scr/0080.txt(525))", true },
        { { 0, 3, 0 }, "ReportScriptError(scr/0080.txt(626))", true },
        { { 0, 0, 3 }, "ReportScriptError(scr/0080.txt(991))", false },
    };
    for (const auto& row : rows)
    {
        Reset(row.answers);
        Play(u"Scr0080FestivalEve");
        EXPECT_EQ(Only("ReportScriptError"), Calls { row.report });
        EXPECT_EQ(Has("SetText(1,はあい。)"), row.closing) << row.report;
        EXPECT_EQ(drama.calls.back(), "WaitFrames(20)") << row.report;
    }
    // The maid steps in under the princess's true name, voiced from her own scene.
    Reset({ 0, 0, 1 });
    Play(u"Scr0080FestivalEve");
    Calls voices = Voices();
    EXPECT_EQ(Calls(voices.end() - 4, voices.end()),
        (Calls { "mai_00801101", "mai_00801102", "mai_00801103", "mai_00801104" }));
}

TEST_F(FestivalTest, ThePassTestsEveryLordAndKnightBeforeTheirScenes)
{
    // Lords: affinity 4900 comes, 4899 does not, and only while his own
    // area supports the princess.
    InPlay(4, 4900);
    data.block.areas[4].faction = 1;
    InPlay(5, 4899);
    data.block.areas[5].faction = 1;
    InPlay(6, 9999);
    data.block.areas[6].faction = 2;
    InPlay(3, 9999);
    data.block.areas[3].faction = 1;
    data.block.units[7].life = 2;
    // Knights: serving the princess in the capital, or fond of her elsewhere.
    InPlay(21, 0, 1, 1);
    InPlay(22, 6400, 1, 5);
    InPlay(23, 6399, 1, 5);
    InPlay(24, 9999, 2, 1);
    InPlay(36, 0, 1, 1);
    Play(u"Scr0080Nativity");
    EXPECT_EQ(script->FestivalLordSlot(4), 99);
    EXPECT_EQ(script->FestivalLordSlot(5), 1);
    EXPECT_EQ(script->FestivalLordSlot(6), 2);
    EXPECT_EQ(script->FestivalLordSlot(3), 99);
    EXPECT_EQ(script->FestivalLordSlot(7), 2);
    EXPECT_EQ(script->FestivalLordSlot(8), 0);
    EXPECT_EQ(script->FestivalKnightSlot(21), 99);
    EXPECT_EQ(script->FestivalKnightSlot(22), 99);
    EXPECT_EQ(script->FestivalKnightSlot(23), 1);
    EXPECT_EQ(script->FestivalKnightSlot(24), 2);
    EXPECT_EQ(script->FestivalKnightSlot(36), 99);
    EXPECT_EQ(script->FestivalKnightSlot(40), 0);
}

TEST_F(FestivalTest, DecliningThePlayGoesStraightToTheBall)
{
    Reset({ 1 });
    Play(u"Scr0080PlayBarker");
    // Answer 1 leaves the choice as the last call, and the play's background never appears.
    EXPECT_EQ(drama.calls.back().rfind("SelectChoice(", 0), 0u) << "no closing after the choice";
    EXPECT_FALSE(Has("SetSprite(0,tav/spr/bac/ha040000.spr)"));

    Reset({ 0 });
    Play(u"Scr0080PlayBarker");
    EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/ha040000.spr)"));
    EXPECT_EQ(SpeakerCounts()["見物客"], 3);

    // Answer 5 is outside the options: the report is made and the play is skipped, as on
    // declining.
    Reset({ 5 });
    Play(u"Scr0080PlayBarker");
    EXPECT_EQ(Only("ReportScriptError"), Calls { "ReportScriptError(scr/0080.txt(8882))" });
    EXPECT_FALSE(Has("SetSprite(0,tav/spr/bac/ha040000.spr)"));

    Reset();
    Play(u"Scr0080NightBall");
    // The ball opens with the music and sprite layer 10 cleared, and no ClearScreen comes before
    // its background.
    EXPECT_EQ(
        Calls(drama.calls.begin(), drama.calls.begin() + 2), (Calls { "SetMusic(0,null)", "SetSprite(10,null)" }));
    EXPECT_FALSE(Has("ClearScreen()") && Find("ClearScreen()") < Find("SetSprite(0,tav/spr/bac/ha121000.spr)"));
    EXPECT_EQ(SpeakerCounts(), (std::map<std::string, int> { { kNarrator, 7 }, { "侍女", 5 } }));
}

} // namespace
} // namespace GTavTest
