// The game-over endings of the end of turn and the hero king: their pages,
// their flags marked before anything is shown, and the closing card that
// ends the game, skipped in a gallery replay.
#include "script/ScriptIds.h"
#include "tests/endings/EndingsFixture.h"

namespace GTavTest
{
namespace
{

class GameOverTest : public EndingsFixture
{
};

const std::string kNarrator = "\u3000\u3000";

// A game-over scene with its seen-flag id, its gallery-flag id and the expected number of lines
// for each speaker.
struct EndingRow
{
    const char16_t* scene;
    int seen;
    int gallery;
    std::map<std::string, int> speakers;
};

const EndingRow kEndings[] = {
    { u"Scr00xxPoisonerKing", 336, 52, { { "摂政", 6 }, { "侍女", 3 }, { "セレスタン", 5 }, { kNarrator, 7 } } },
    { u"Scr00xxBloodRiverKing", 399, 58, { { "摂政", 5 }, { "侍女", 5 }, { "セレスタン", 5 }, { kNarrator, 7 } } },
    { u"Scr00xxAssociationTrap", 277, 47, { { "摂政", 5 }, { "侍女", 1 }, { "セレスタン", 8 }, { kNarrator, 12 } } },
    { u"Scr00xxHeroKing", 388, 57, { { "騎士王の霊", 4 }, { "摂政", 5 }, { "侍女", 2 }, { kNarrator, 9 } } },
};

// The last six calls of an ending in a game: the card's background, two transitions, a click wait,
// then the variable write that ends the game.
const Calls kCard = { "ClearScreen()", "SetSprite(0,tav/spr/bac/ib040000.spr)", "SetTransition(30,null,0)",
    "SetTransition(30,null,0)", "WaitClick(180)", "SetVariable(105,1)" };

TEST_F(GameOverTest, InAGameEachEndingMarksItsFlagsAndEndsWithTheCard)
{
    for (const EndingRow& row : kEndings)
    {
        // Both flags and the game-over variable are cleared before each row, so a value left by
        // the previous ending cannot make this one pass.
        drama.flags[row.seen] = 0;
        drama.flags[row.gallery] = 0;
        drama.variables[GTav::VarGameOver] = 0;
        Reset();
        Play(row.scene);
        std::string name = RecordingDrama::Text(row.scene);
        EXPECT_EQ(SpeakerCounts(), row.speakers) << name;
        EXPECT_EQ(Flag(row.seen), 1) << name;
        EXPECT_EQ(Flag(row.gallery), 1) << name;
        int flag = Find("SetFlag(" + std::to_string(row.gallery) + ",1)");
        // Finds the first wait of the scene: when no WaitFrames(30) exists, 1 << 30 lies beyond
        // any index, so the minimum is the first WaitClick(180).
        int firstWait = std::min(Find("WaitFrames(30)") < 0 ? 1 << 30 : Find("WaitFrames(30)"), Find("WaitClick(180)"));
        EXPECT_LT(flag, firstWait) << name;
        // Order enforced: MarkSeen, then the gallery flag, then the first wait, so both marks are
        // in place before any page waits for the player.
        EXPECT_LT(Find("MarkSeen(" + std::to_string(row.seen) + ")"), flag) << name;
        EXPECT_EQ(Calls(drama.calls.end() - 6, drama.calls.end()), kCard) << name;
        EXPECT_EQ(Variable(GTav::VarGameOver), 1) << name;
        EXPECT_EQ(script->ReplayMode(), 0) << name;
    }
}

TEST_F(GameOverTest, AReplayEndsWithTheStandardEndAndLeavesTheGameGoing)
{
    // In kStateFun with both flags already set, the marks are still written, but the card never
    // shows and the game-over variable stays 0.
    data.state = GTav::kStateFun;
    for (const EndingRow& row : kEndings)
    {
        drama.flags[row.seen] = 1;
        drama.flags[row.gallery] = 1;
        drama.variables[GTav::VarGameOver] = 0;
        Reset();
        Play(row.scene);
        std::string name = RecordingDrama::Text(row.scene);
        EXPECT_TRUE(Has("MarkSeen(" + std::to_string(row.seen) + ")")) << name;
        EXPECT_TRUE(Has("SetFlag(" + std::to_string(row.gallery) + ",1)")) << name;
        EXPECT_FALSE(Has("SetSprite(0,tav/spr/bac/ib040000.spr)")) << name;
        EXPECT_EQ(Variable(GTav::VarGameOver), 0) << name;
        EXPECT_EQ(drama.calls.back(), "WaitFrames(20)") << name;
        EXPECT_EQ(script->ReplayMode(), 1) << name;
    }
}

TEST_F(GameOverTest, AStopOnTheCardLeavesTheGameOverVariable)
{
    Play(u"Scr00xxPoisonerKing");
    // Counts the waits of a full run; the second run, reset with that count, ends on the card's
    // WaitClick(180), before the variable write that follows it.
    int waits = drama.waits;
    drama.variables[GTav::VarGameOver] = 0;
    Reset({}, waits);
    Play(u"Scr00xxPoisonerKing");
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
    EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/ib040000.spr)"));
    EXPECT_EQ(Variable(GTav::VarGameOver), 0);
}

TEST_F(GameOverTest, TheTrapCutsTheMusicUnderTheBlackOverlay)
{
    Play(u"Scr00xxAssociationTrap");
    int overlay = Find("SetSprite(9,tav/spr/bac/hb000000.spr)");
    ASSERT_GE(overlay, 0);
    // The overlay must come right after the sound and the cut of the music, in that order, two
    // calls and one call before it.
    EXPECT_EQ(drama.calls[static_cast<std::size_t>(overlay) - 2], "SetSound(tav/snd/snd059.wav)");
    EXPECT_EQ(drama.calls[static_cast<std::size_t>(overlay) - 1], "SetMusic(0,null)");
    EXPECT_FALSE(Has("SetMusic(30,null)")); // the bishop comes without a fade of the music
    EXPECT_TRUE(Has("SetMusic(30,tav/mus/mus11.mlf)"));
}

} // namespace
} // namespace GTavTest
