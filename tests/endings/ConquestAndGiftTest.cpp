// The civil-war and total-conquest pieces, and the maid's gift arrival
// line.
#include "script/CGTavScr.h"
#include "tests/endings/EndingsFixture.h"

namespace GTavTest
{
namespace
{

// Plays the civil-war, total-conquest and gift-arrival scenes on the recording drama and checks
// the logged calls: who speaks on each page, the music, sprites and movie around them, and that no
// variables or flags are written. Several tests play a scene twice, the second time with a wait
// count passed to Reset as stopAtWait, and check that the calls after that wait never appear.
class ConquestAndGiftTest : public EndingsFixture
{
};

// The speaker name logged for narration pages: two ideographic spaces.
const std::string kNarrator = "\u3000\u3000";

TEST_F(ConquestAndGiftTest, TheRescuerSpeaksBetweenTheSoldiersAndTheNight)
{
    // Speaker 8 must show unit 23's name, so this proves the scene takes its rescuer from
    // EventTrace[7].
    script->EventTrace[7] = 23;
    Name(data.block.units[23].name, u"ロラン");
    Play(u"Scr02xxCivilWarPart1");
    Calls speakers = Speakers();
    ASSERT_EQ(speakers.size(), 12u);
    EXPECT_EQ(speakers[0], "兵士");
    EXPECT_EQ(speakers[4], "兵士");
    EXPECT_EQ(speakers[6], "リュシエンヌ");
    EXPECT_EQ(speakers[7], kNarrator);
    EXPECT_EQ(speakers[8], "ロラン"); // the rescuer's own line
    EXPECT_EQ(Calls(speakers.begin() + 9, speakers.end()), (Calls { kNarrator, kNarrator, kNarrator }));
    EXPECT_TRUE(Has("SetMusic(0,tav/mus/mus01.mlf)"));
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)"); // the root ends the scene

    // Stopped on the rescuer's page, the night never comes.
    int rescuerWait = 0;
    {
        // First pass: counts every Wait call up to the tenth WaitClick(180) page, the rescuer's
        // page, so the second run can stop exactly there.
        Reset();
        Play(u"Scr02xxCivilWarPart1");
        int waits = 0;
        int page = 0;
        for (const std::string& call : drama.calls)
        {
            if (call.rfind("Wait", 0) == 0)
                ++waits;
            if (call == "WaitClick(180)" && ++page == 10)
            {
                rescuerWait = waits;
                break;
            }
        }
    }
    // Replays with that wait count; the scene must still end on a click wait and never set the
    // night background sprite.
    Reset({}, rescuerWait);
    Play(u"Scr02xxCivilWarPart1");
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
    EXPECT_FALSE(Has("SetSprite(0,tav/spr/bac/hb010000.spr)"));
}

TEST_F(ConquestAndGiftTest, TheWarNarrationStopsWhereTheGameStops)
{
    Play(u"Scr0275CivilWarPart2");
    Calls speakers = Speakers();
    ASSERT_GE(speakers.size(), 6u);
    EXPECT_EQ(Calls(speakers.begin(), speakers.begin() + 6), Calls(6, kNarrator));

    Reset({}, 7); // the opening wait and six pages
    Play(u"Scr0275CivilWarPart2");
    EXPECT_EQ(Speakers().size(), 6u);
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

TEST_F(ConquestAndGiftTest, TheConquestEndsWithTheFinaleAndTheCard)
{
    Play(u"Scr02xxTotalConquestBody");
    EXPECT_EQ(SpeakerCounts(), (std::map<std::string, int> { { "摂政", 7 }, { "侍女", 3 }, { kNarrator, 8 } }));
    // The movie must have at least six calls before it, or the slice below would start before the
    // log.
    int movie = Find("PlayMovie(grandfinale.mpg)");
    ASSERT_GE(movie, 6);
    EXPECT_EQ(Calls(drama.calls.begin() + movie - 6, drama.calls.begin() + movie),
        (Calls { "ClearScreen()", "SetMusic(0,null)", "SetSound(null)", "SetSprite(0,tav/spr/bac/hb000100.spr)",
            "SetTransition(30,null,0)", "WaitFrames(30)" }));
    EXPECT_EQ(Calls(drama.calls.begin() + movie + 1, drama.calls.end()),
        (Calls { "SetMusic(0,null)", "ClearScreen()", "SetSprite(0,tav/spr/bac/ib040000.spr)",
            "SetTransition(30,null,0)", "SetTransition(30,null,0)", "WaitClick(180)" }));
    EXPECT_TRUE(Only("SetVariable").empty());
}

TEST_F(ConquestAndGiftTest, TheMaidNamesTheSenderByItsCurrentName)
{
    Name(data.block.units[9].name, u"ルネ殿下");
    script->Subject = 9;
    Play(u"GiftArrivalLine");
    EXPECT_EQ(Speakers(), Calls { "侍女" });
    EXPECT_EQ(Texts(),
        Calls { "SetTextLines(1,[姫様、ご覧くださいませ！|ルネ殿下様から、贈り物が届きましたよ！|"
                "よかったですわね、姫様。])" });
    EXPECT_TRUE(Has("SetSprite(1,tav/spr/cha/ca010131.spr)"));
    EXPECT_EQ(drama.calls.back(), "WaitFrames(20)"); // faded out after the page
    EXPECT_TRUE(Only("SetVariable").empty());
    EXPECT_TRUE(Only("SetFlag").empty());

    // Stops 2 and 3 both cut the scene before its closing fade, so only one ClearScreen is logged.
    for (int stop : { 2, 3 })
    {
        Reset({}, stop);
        Play(u"GiftArrivalLine");
        EXPECT_EQ(Count("ClearScreen()"), 1) << stop; // only the opening fade
    }
}

} // namespace
} // namespace GTavTest
