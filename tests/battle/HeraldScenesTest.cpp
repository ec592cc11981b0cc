// The herald's pieces of a joust and the arena reset: pages and their lines,
// who clears the figure layer, sounds and the closing step; a stop request
// ends a piece at its wait.
#include "tests/battle/BattleFixture.h"

namespace GTavTest
{
namespace
{

// One herald piece: lines holds the line count of each page in order; sounds is the exact ordered
// list of SetSound calls.
struct PieceRow
{
    const char16_t* name;
    std::vector<int> lines;
    bool clearsFigure; // layer 1 emptied before the herald speaks
    Calls sounds;
    bool closes; // ends on the empty arena after a 10-frame wait
};

// clang-format off
const PieceRow kPieces[] = {
    { u"HeraldBeginDuel", {2, 3, 1}, true, {"SetSound(tav/snd/snd023.wav)", "SetSound(tav/snd/snd051.wav)"}, true },
    { u"HeraldPresentDefender", {3}, true, {}, false },
    { u"HeraldNextRound", {1, 2}, false, {"SetSound(tav/snd/snd051.wav)"}, true },
    { u"HeraldProclaimWinner", {3}, false, {"SetSound(tav/snd/snd055.wav)"}, false },
    { u"HeraldDoubleKnockout", {3, 3}, false, {"SetSound(tav/snd/snd055.wav)"}, false },
};
// clang-format on

class HeraldScenesTest : public BattleFixture
{
};

TEST_F(HeraldScenesTest, PiecesSpeakThroughTheHerald)
{
    for (const PieceRow& row : kPieces)
    {
        Reset();
        Play(row.name);
        // Converts the UTF-16 function name for the failure messages.
        std::string name = RecordingDrama::Text(row.name);
        EXPECT_EQ(PageLines(), row.lines) << name;
        for (const std::string& speaker : Speakers())
        {
            EXPECT_EQ(speaker, "紋章官") << name;
        }
        EXPECT_EQ(Only("SetSound("), row.sounds) << name;
        EXPECT_EQ(Only("SetVoice(tav"), Calls {}) << name;
        // Presence anywhere in the run decides the flag, so a piece that must not clear layer 1
        // fails on any such call.
        EXPECT_EQ(Has("SetSprite(1,null)"), row.clearsFigure) << name;
        // The herald's face on layer 11 must come before the first click wait. Index is negative
        // when a call is absent, hence the assert before the comparison.
        int face = Index(Cha(11, "ce140001"));
        ASSERT_GE(face, 0) << name;
        EXPECT_LT(face, Index("WaitClick(180)")) << name;
        if (row.closes)
        {
            // Guards end() - 10 so it never steps before the start of the recording.
            ASSERT_GE(drama.calls.size(), 10u) << name;
            // The closing step clears the text sprite, voice, both text lines and layers 11 to 13,
            // sets the empty arena, transitions, then waits 10 frames.
            Calls tail(drama.calls.end() - 10, drama.calls.end());
            EXPECT_EQ(tail,
                (Calls { "SetSprite(10,null)", "SetVoice(null)", "SetText(0,null)", "SetText(1,null)",
                    "SetSprite(11,null)", "SetSprite(12,null)", "SetSprite(13,null)", Bac(0, "hb000000"),
                    "SetTransition(0,null,0)", "WaitFrames(10)" }))
                << name;
        }
        else
        {
            EXPECT_EQ(drama.calls.back(), "WaitClick(180)") << name;
        }
    }
}

TEST_F(HeraldScenesTest, TheWinnerIsProclaimedToTheVictoryMusic)
{
    // No Reset, so the piece runs on the fixture's starting state; the victory music must be its
    // very first call.
    Play(u"HeraldProclaimWinner");
    EXPECT_EQ(drama.calls.front(), "SetMusic(0,tav/mus/mus27.mlf)");
}

TEST_F(HeraldScenesTest, TheDoubleKnockoutEndsOnATwoLinePageWithAnEmptyThird)
{
    Play(u"HeraldDoubleKnockout");
    // Two pages, each with one SetTextLines(1, …) call. The second ends in "|])", meaning its
    // third line is empty, and layer 11 is never cleared.
    Calls lines = Only("SetTextLines(1,");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].ends_with("|])")) << lines[1];
    EXPECT_FALSE(Has("SetSprite(11,null)"));
}

TEST_F(HeraldScenesTest, TheArenaIsResetOntoTheDuelsGround)
{
    // Area to ground backdrop, shown after the arena has been emptied.
    const std::pair<int, const char*> grounds[] = { { 3, "ha051000" }, { 4, "ha060000" }, { 7, "ha050000" } };
    for (const auto& [area, ground] : grounds)
    {
        Reset();
        script->CallKind = GTav::CallDuel;
        script->SubjectArea = area;
        Play(u"ResetDuelArena");
        // Exact order: empty arena and cleared layers, transition, sound, 30-frame wait, then the
        // area's ground with a second sound and transition.
        EXPECT_EQ(drama.calls,
            (Calls { Bac(0, "hb000000"), "SetSprite(1,null)", "SetSprite(10,null)", "SetVoice(null)", "SetText(0,null)",
                "SetText(1,null)", "SetSprite(11,null)", "SetSprite(12,null)", "SetSprite(13,null)",
                "SetTransition(0,null,0)", "SetSound(tav/snd/snd049.wav)", "WaitFrames(30)", Bac(0, ground),
                "SetSound(tav/snd/snd034.wav)", "SetTransition(0,null,0)" }))
            << area;
    }
}

TEST_F(HeraldScenesTest, AStopEndsThePieceAtItsWait)
{
    // ResetDuelArena's first wait is the 30-frame one; each piece's first wait is a click with one
    // page up, checked in the loop below.
    drama.stopAtWait = 1;
    script->CallKind = GTav::CallDuel;
    Play(u"ResetDuelArena");
    EXPECT_EQ(drama.calls.back(), "WaitFrames(30)");

    for (const PieceRow& row : kPieces)
    {
        Reset();
        drama.stopAtWait = 1;
        Play(row.name);
        EXPECT_EQ(drama.calls.back(), "WaitClick(180)") << RecordingDrama::Text(row.name);
        EXPECT_EQ(Pages(), 1);
    }
}

} // namespace
} // namespace GTavTest
