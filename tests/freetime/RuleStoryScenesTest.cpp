// The rule-started story scenes: the raid fight's outcomes and rewards, the
// raid's damage to the seat and the lords' affinity, the meat grant outside
// collection mode, the medicine choice and its ingredients, and the potion's
// wisdom.
#include "tests/freetime/FreeTimeFixture.h"

namespace GTavTest
{
namespace
{

// Unit index of the raid's knight: the scene's Subject, the unit whose life and honor maximum the
// rows set, and in two rows the duel's winner.
constexpr int kKnight = 21;

// Puts an area in status 1 under the given lord unit and sets that lord's affinity slot 1. Area 7
// in the damage test shows that a status other than 1 leaves the lord untouched.
void SetLord(FreeTimeStage& stage, int area, int lord, int affinity)
{
    stage.data.block.areas[area].status = 1;
    stage.data.block.areas[area].lord = lord;
    stage.data.block.units[lord].affinity[1] = affinity;
}

// One duel outcome. The winner is written to duelAnswer, and the knight's life is set before the
// scene plays.
struct RaidFightRow
{
    const char* label;
    int winner; // the duel's answer
    int knightLife; // after the duel
    int chosenPath; // -1: not written
    // True when the scene raises the knight's honor maximum from 1000 to 1500 and lord 4's
    // affinity from 1200 to 1300.
    bool rewarded;
};

// Whatever the outcome, unit 19's life ends at 0 and CallKind ends at 11. Only a win by the knight
// or by answer 0 with the knight's life at 1 pays the reward. A win with the life at 2 writes path
// 1 but pays nothing.
TEST(RuleStoryScenes, RaidFightOutcomes)
{
    const RaidFightRow rows[] = {
        { "beast won", 19, 1, -1, false },
        { "knight died winning", kKnight, 2, 1, false },
        { "won wounded", 0, 1, 1, true },
        { "won", kKnight, 1, 1, true },
    };
    for (const RaidFightRow& row : rows)
    {
        FreeTimeStage stage;
        FillName(stage.data.block.units[kKnight].name, u"ユーグ");
        stage.data.block.units[kKnight].life = row.knightLife;
        stage.data.Unit(kKnight)->SetHonorMax(1000);
        SetLord(stage, 4, 4, 1200);
        stage.data.duelAnswer = row.winner;
        stage.script->Subject = kKnight;
        // Preset to -1 so that a row where the scene never writes the choice, the beast's win, can
        // be told apart from path 0 or 1.
        stage.script->SceneChoice() = -1;
        ASSERT_TRUE(stage.Play(u"Scr00xxMonsterRaid2"));
        EXPECT_EQ(stage.script->SceneChoice(), row.chosenPath) << row.label;
        EXPECT_EQ(stage.script->CallKind, 11) << row.label;
        EXPECT_EQ(stage.data.block.units[19].life, 0) << row.label;
        EXPECT_EQ(stage.data.Unit(kKnight)->GetHonorMax(), row.rewarded ? 1500 : 1000) << row.label;
        EXPECT_EQ(stage.data.block.units[4].affinity[1], row.rewarded ? 1300 : 1200) << row.label;
        EXPECT_FALSE(stage.Has("ReportScriptError")) << row.label;
    }
}

TEST(RuleStoryScenes, RaidDamageToSeatAndLords)
{
    // The fourth GameState argument seeds area 1's stats, and the test reads those stats back as
    // the seat. Stat 1 at 5000 comes out unchanged. Stat 2 goes from 1000 to 800. Stat 5 goes from
    // 5000 to 3000.
    FreeTimeStage stage(GameState(1, {}, {}, { { 0, 150 }, { 1, 5000 }, { 2, 1000 }, { 5, 5000 } }));
    SetLord(stage, 2, 4, 1500);
    SetLord(stage, 3, 5, 1501);
    SetLord(stage, 5, 6, 2000);
    // This lord's affinity of 900 is expected to stay 900. The lords at 1500, 1501 and 2000 each
    // lose 500.
    SetLord(stage, 6, 7, 900);
    SetLord(stage, 7, 8, 3000);
    stage.data.block.areas[7].status = 2; // out of play: untouched
    ASSERT_TRUE(stage.Play(u"Scr00xxMonsterRaidV2"));
    const auto& seat = stage.data.block.areas[1].stats;
    EXPECT_EQ(seat[0], 100); // 90 raised to the floor
    EXPECT_EQ(seat[1], 5000);
    EXPECT_EQ(seat[2], 800);
    EXPECT_EQ(seat[5], 3000);
    EXPECT_EQ(stage.data.block.units[4].affinity[1], 1000);
    EXPECT_EQ(stage.data.block.units[5].affinity[1], 1001);
    EXPECT_EQ(stage.data.block.units[6].affinity[1], 1500);
    EXPECT_EQ(stage.data.block.units[7].affinity[1], 900);
    EXPECT_EQ(stage.data.block.units[8].affinity[1], 3000);
    EXPECT_EQ(stage.Pages(), 5);
}

// State 4 is the collection mode. There, meat 1200 is not granted, the snd068 sound is not played,
// and one page fewer is shown.
TEST(RuleStoryScenes, MeatIsGrantedOnlyInGame)
{
    for (bool collection : { false, true })
    {
        FreeTimeStage stage;
        if (collection)
            stage.data.state = 4;
        ASSERT_TRUE(stage.Play(u"Scr00xxMonsterRaidV3"));
        EXPECT_EQ(stage.fun.items[1200], collection ? 0 : 1);
        EXPECT_EQ(stage.Has("SetSound(tav/snd/snd068.wav)"), !collection);
        EXPECT_EQ(stage.Pages(), collection ? 3 : 4);
    }
}

// Goods 1219, 1255, 1290 and 1295 are owned at the start. Answer 0 keeps all four and gives no
// 1298. Answer 1 uses all four up, grants 1298 and shows the ce460001 figure.
TEST(RuleStoryScenes, MedicineChoice)
{
    const std::vector<int> ingredients = { 1219, 1255, 1290, 1295 };
    for (int choice : { 0, 1 })
    {
        GameState setup(1, {}, ingredients);
        setup.choices = { choice };
        FreeTimeStage stage(setup);
        ASSERT_TRUE(stage.Play(u"Scr0010SuspiciousMedicine"));
        EXPECT_EQ(stage.script->SceneChoice(), choice);
        for (int id : ingredients)
            EXPECT_EQ(stage.fun.items[id], choice == 0 ? 1 : 0) << id;
        EXPECT_EQ(stage.fun.items[1298], choice);
        EXPECT_EQ(stage.Has("SetSprite(11,tav/spr/cha/ce460001.spr)"), choice == 1);
        EXPECT_FALSE(stage.Has("ReportScriptError(scr/0010.txt(842))"));
    }
}

// Unit 1's wisdom must end at exactly 9999. The note scene, played on a separate stage, grants
// goods 1277 and ends on a click wait.
TEST(RuleStoryScenes, PotionGivesWisdomAndLetterIsFound)
{
    FreeTimeStage stage;
    ASSERT_TRUE(stage.Play(u"Scr00xxAssociationKnight1"));
    EXPECT_EQ(stage.data.Unit(1)->GetWisdom(), 9999);
    EXPECT_EQ(stage.Pages(), 11);

    FreeTimeStage letter;
    ASSERT_TRUE(letter.Play(u"Scr00xxGeneralsNote"));
    EXPECT_EQ(letter.fun.items[1277], 1);
    EXPECT_EQ(letter.drama.calls.back(), "WaitClick(180)");
}

} // namespace
} // namespace GTavTest
