// The ending-choice scenes: the gallery flags in both modes, the mad king's
// game over outside collection mode, the civil war's replay path, and the
// reward piece's table.
#include "script/ScriptIds.h"
#include "tests/freetime/FreeTimeFixture.h"

namespace GTavTest
{
namespace
{

// Pairs a scene with the index into drama.flags that playing it must leave at 1.
struct FlagRow
{
    const char16_t* scene;
    int flag;
};

TEST(EndingChoiceScenes, GalleryFlagsAreSetInBothModes)
{
    const FlagRow rows[] = {
        { u"Scr00xxMadKing", 54 },
        { u"Scr0000PrincessVictory", 59 },
        { u"Scr0000TotalConquest", 48 },
    };
    for (const FlagRow& row : rows)
        for (bool collection : { false, true })
        {
            FreeTimeStage stage;
            // Collection mode is set up by writing 4 to data.state. Otherwise the stage keeps its
            // default state, which counts as a running game.
            if (collection)
                stage.data.state = 4;
            ASSERT_TRUE(stage.Play(row.scene));
            // The scene name and the mode are both streamed, so a failure shows which of the six
            // scene and mode runs broke.
            EXPECT_EQ(stage.drama.flags[row.flag], 1) << Utf8(row.scene) << collection;
            EXPECT_FALSE(stage.Has("ReportScriptError")) << Utf8(row.scene);
        }
}

TEST(EndingChoiceScenes, MadKingEndsTheGameOnlyInGame)
{
    for (bool collection : { false, true })
    {
        FreeTimeStage stage;
        if (collection)
            stage.data.state = 4;
        ASSERT_TRUE(stage.Play(u"Scr00xxMadKing"));
        // Game over goes to 1 only in a running game. The death backdrop on layer 0 is expected in
        // exactly those runs, so both checks flip together with the mode.
        EXPECT_EQ(stage.drama.variables[GTav::VarGameOver], collection ? 0 : 1);
        EXPECT_EQ(stage.Has("SetSprite(0,tav/spr/bac/ib040000.spr)"), !collection);
    }
}

TEST(EndingChoiceScenes, CivilWarFlagOnlyInGameWithoutPartner)
{
    for (bool collection : { false, true })
    {
        FreeTimeStage stage;
        if (collection)
            stage.data.state = 4;
        ASSERT_TRUE(stage.Play(u"Scr0000CivilWar"));
        // The stage leaves every variable 0, so there is no partner. The flag is set only outside
        // collection mode.
        EXPECT_EQ(stage.drama.flags[GTav::FlagCivilWarAverted], collection ? 0 : 1);
    }
}

// The key is written into VarEndingItem. The goods id is the item the scene must grant, with 0
// meaning no grant. The face is the sprite expected on layer 11.
struct RewardRow
{
    int key;
    int goods; // 0: no grant
    const char* face;
};

TEST(EndingChoiceScenes, RewardItems)
{
    const RewardRow rows[] = {
        { 3, 1524, "ce710001" },
        { 11, 1674, "ce000001" },
        { 33, 1525, "ce710001" },
        { 5, 0, nullptr },
        { 0, 0, nullptr },
    };
    for (const RewardRow& row : rows)
    {
        // Turn 1 with only the ending-item variable set. Every other variable stays 0, as the
        // fixture's constructor clears them.
        FreeTimeStage stage(GameState(1, { { GTav::VarEndingItem, row.key } }));
        ASSERT_TRUE(stage.Play(u"Scr00xxRewardItems"));
        // A granting key shows exactly one page with the face sprite. For example, key 33 grants
        // 1525 but shares face ce710001 with key 3.
        if (row.goods)
        {
            EXPECT_EQ(stage.fun.items[row.goods], 1) << row.key;
            EXPECT_TRUE(stage.Has(std::string("SetSprite(11,tav/spr/cha/") + row.face + ".spr)")) << row.key;
            EXPECT_EQ(stage.Pages(), 1) << row.key;
        }
        else
        {
            EXPECT_EQ(stage.Pages(), 0) << row.key;
            EXPECT_EQ(stage.Has("SetSound(tav/snd/snd068.wav)"), false) << row.key;
        }
        // Key 0 goes further than key 5: the scene must not even clear the screen or start music.
        if (row.key == 0)
        {
            EXPECT_TRUE(stage.Only("ClearScreen").empty());
            EXPECT_TRUE(stage.Only("SetMusic").empty());
        }
    }
    // Key 3 granted 1524 in the loop above. Replayed in collection mode, the same key must leave
    // the item table untouched.
    FreeTimeStage replay(GameState(1, { { GTav::VarEndingItem, 3 } }));
    replay.data.state = 4;
    ASSERT_TRUE(replay.Play(u"Scr00xxRewardItems"));
    EXPECT_EQ(replay.fun.items[1524], 0);
}

} // namespace
} // namespace GTavTest
