// The narration of exploration and labyrinth fights: which enemy reaction a
// round's damage selects and what each area's enemy shows; both sides of a
// labyrinth round with the princess's death and the floor-8 drain; the
// action scenes; the miracles and the way the princess chooses.
#include "interfaces/GTavState.h"
#include "script/ScriptIds.h"
#include "tests/freetime/FreeTimeFixture.h"

namespace GTavTest
{
namespace
{

using GTav::kPrincessUnit;
// The unit index used for the non-princess side of every round below.
constexpr int kGuardian = 19;

// A round as seen from the narrated side.
void SetRound(
    FreeTimeStage& stage, int subject, int stamina, int damage, int killed, int outcome = 1, int otherDamage = 0)
{
    // Writes the subject's stamina into the data block and fills the four round registers. The
    // stage must already exist and Play must not yet have run. Outcome defaults to 1 and the other
    // side's damage to 0.
    stage.data.block.units[subject].stamina = stamina;
    stage.script->Subject = subject;
    stage.script->Round[GTav::CGTavScr::kRoundOutcome] = outcome;
    stage.script->Round[GTav::CGTavScr::kRoundDamage] = damage;
    stage.script->Round[GTav::CGTavScr::kRoundDown] = killed;
    stage.script->Round[GTav::CGTavScr::kRoundOtherDamage] = otherDamage;
}

// The reaction chosen, told by the literal it reports in an area without
// an enemy.
TEST(BattleNarration, EnemyReactionSelection)
{
    // Each row gives the round from the enemy's side and the source position of the literal that
    // its reaction reports.
    struct Row
    {
        int stamina, damage, killed;
        const char* literal;
    };
    const Row rows[] = {
        { 0, 0, 0, "scr/0050.txt(4653)" }, // down after the round: defeated
        { 3, 0, 1, "scr/0050.txt(4653)" },
        { 1, 0, 0, "scr/0050.txt(4703)" }, // unharmed comes before the stamina rules
        { 1, 1, 0, "scr/0050.txt(4754)" },
        { 3, 4, 0, "scr/0050.txt(4754)" },
        { 2, 1, 0, "scr/0050.txt(4804)" },
        { 5, 2, 0, "scr/0050.txt(4804)" },
        { 3, 1, 0, "scr/0050.txt(4856)" },
    };
    for (const Row& row : rows)
    {
        FreeTimeStage stage;
        // Area 5 has no enemy, so the reaction shows up only as one reported literal: no page is
        // shown, and the scene ends by clearing slot 11.
        stage.script->SubjectArea = 5;
        SetRound(stage, kGuardian, row.stamina, row.damage, row.killed);
        stage.Play(u"DispatchEnemyDamageReaction");
        EXPECT_EQ(stage.Only("ReportScriptError("), Calls { std::string("ReportScriptError(") + row.literal + ")" })
            << row.stamina << " " << row.damage << " " << row.killed;
        EXPECT_EQ(stage.drama.calls.back(), "SetSprite(11,null)");
        EXPECT_EQ(stage.Pages(), 0);
    }
}

TEST(BattleNarration, EnemiesByArea)
{
    // For an area with an enemy, the reaction is one page with the enemy's picture and no error
    // reported. A row's sound is either the only sound played or there is no sound at all.
    struct Row
    {
        int area;
        int stamina, damage, killed;
        int lines;
        const char* sound; // null: none
        const char* picture; // what the enemy shows
        Calls cleared;
    };
    const Row rows[] = {
        { 1, 3, 1, 0, 1, "tav/snd/snd025.wav", "SetSprite(1,tav/spr/cha/cf023021.spr)",
            { "SetSprite(2,null)", "SetSprite(11,null)" } },
        { 1, 0, 2, 1, 1, "tav/snd/snd045.wav", "SetSprite(0,tav/spr/bac/ha350000.spr)",
            { "SetSprite(2,null)", "SetSprite(11,null)" } },
        { 7, 3, 1, 0, 2, "tav/snd/snd069.wav", "SetSprite(11,tav/spr/cha/ce630001.spr)", { "SetSprite(11,null)" } },
        { 7, 3, 0, 0, 3, "tav/snd/snd069.wav", "SetSprite(11,tav/spr/cha/ce630001.spr)", { "SetSprite(11,null)" } },
        { 7, 0, 1, 1, 2, nullptr, "SetSprite(11,tav/spr/cha/ce630001.spr)", { "SetSprite(11,null)" } },
        { 9, 1, 4, 0, 2, "tav/snd/snd069.wav", "SetSprite(11,tav/spr/cha/ce630001.spr)", { "SetSprite(11,null)" } },
        { 9, 0, 1, 1, 2, nullptr, "SetSprite(1,tav/spr/cha/cf003021.spr)", { "SetSprite(11,null)" } },
        { 12, 2, 1, 0, 1, nullptr, "SetSprite(1,tav/spr/cha/cf033021.spr)",
            { "SetSprite(2,null)", "SetSprite(11,null)" } },
    };
    for (const Row& row : rows)
    {
        FreeTimeStage stage;
        stage.script->SubjectArea = row.area;
        SetRound(stage, kGuardian, row.stamina, row.damage, row.killed);
        stage.Play(u"DispatchEnemyDamageReaction");
        std::string label = std::to_string(row.area) + " " + std::to_string(row.damage);
        EXPECT_EQ(stage.Pages(), 1) << label;
        EXPECT_TRUE(stage.Only("ReportScriptError").empty()) << label;
        EXPECT_TRUE(stage.Has(row.picture)) << label;
        Calls sounds = stage.Only("SetSound(");
        EXPECT_EQ(sounds, row.sound ? Calls { std::string("SetSound(") + row.sound + ")" } : Calls {}) << label;
        Calls lines = stage.Only("SetTextLines(1,");
        // The shown line count is the number of '|' separators in the first SetTextLines(1, call
        // plus one, so "a|b" counts as 2. A scene with no such call counts as one line.
        int shown = lines.empty() ? 1 : static_cast<int>(std::count(lines[0].begin(), lines[0].end(), '|')) + 1;
        EXPECT_EQ(shown, row.lines) << label;
        // The scene's final calls must be exactly the listed clears, in that order, so slot 11 is
        // always cleared last.
        Calls tail(stage.drama.calls.end() - static_cast<std::ptrdiff_t>(row.cleared.size()), stage.drama.calls.end());
        EXPECT_EQ(tail, row.cleared) << label;
    }
}

// The princess's side: the rules in order, the game over only once the
// fatal page has been seen.
TEST(BattleNarration, PrincessDamage)
{
    // Rows from the princess's side: pages, the one sound and the one slot-9 effect (or none of
    // either), and whether the game-over variable ends up set.
    struct Row
    {
        int stamina, damage, killed;
        int pages;
        const char* sound;
        const char* effect;
        bool gameOver;
    };
    const Row rows[] = {
        { 5, 1, 1, 1, "tav/snd/snd030.wav", "tav/spr/bac/hb000202.spr", true },
        { 0, 3, 0, 1, "tav/snd/snd039.wav", "tav/spr/bac/hb000202.spr", false },
        { 3, 0, 0, 2, nullptr, nullptr, false },
        { 1, 1, 0, 2, "tav/snd/snd015.wav", "tav/spr/bac/hb000203.spr", false },
        { 3, 4, 0, 2, "tav/snd/snd015.wav", "tav/spr/bac/hb000203.spr", false },
        { 2, 1, 0, 2, "tav/snd/snd049.wav", "tav/spr/bac/hb000203.spr", false },
        { 4, 2, 0, 2, "tav/snd/snd049.wav", "tav/spr/bac/hb000203.spr", false },
        { 3, 1, 0, 2, "tav/snd/snd049.wav", "tav/spr/bac/hb000201.spr", false },
    };
    for (const Row& row : rows)
    {
        FreeTimeStage stage;
        SetRound(stage, kPrincessUnit, row.stamina, row.damage, row.killed);
        stage.Play(u"LabyrinthDamage");
        std::string label = std::to_string(row.stamina) + " " + std::to_string(row.damage);
        // Every round from her side opens by putting the text sprite into slot 10.
        EXPECT_EQ(stage.drama.calls.front(), "SetSprite(10,tav/spr/txt.spr)");
        EXPECT_EQ(stage.Pages(), row.pages) << label;
        EXPECT_EQ(stage.Only("SetSound("), row.sound ? Calls { std::string("SetSound(") + row.sound + ")" } : Calls {})
            << label;
        EXPECT_EQ(stage.Only("SetSprite(9,"),
            row.effect ? Calls { std::string("SetSprite(9,") + row.effect + ")" } : Calls {})
            << label;
        EXPECT_EQ(stage.drama.variables[GTav::VarGameOver], row.gameOver ? 1 : 0) << label;
    }
    // This is the fatal round again (stamina 0, killed), but the run stops at the first wait. The
    // fatal page is never passed, so the game-over variable stays 0.
    FreeTimeStage stopped;
    SetRound(stopped, kPrincessUnit, 0, 3, 1);
    stopped.drama.stopAtWait = 1;
    stopped.Play(u"LabyrinthDamage");
    EXPECT_EQ(stopped.drama.variables[GTav::VarGameOver], 0);
}

// The guardian's side and the black noble's drain on floor 8.
TEST(BattleNarration, GuardianDamageAndDrain)
{
    // Rows from the guardian's side: the floor progress, the round, and the slot-9 effect of the
    // hit. They also give whether the drain narration follows and the guardian's stamina once the
    // scene ends.
    struct Row
    {
        int progress;
        int stamina, damage, killed, outcome, shed;
        const char* effect; // of the hit
        bool drain;
        int staminaAfter;
    };
    // Traced through the rows, the drain adds half the damage shed, rounded down, capped at the
    // maximum of 5. Stamina 3 with 5 shed ends at 5, 1 with 2 shed at 2, 2 with 5 shed at 4, and 5
    // stays 5. Progress 13 or 16, a lost exchange, a killed guardian, stamina 0 and 1 damage shed
    // all end with no drain.
    const Row rows[] = {
        { 14, 3, 0, 1, 2, 5, "tav/spr/bac/hb080003.spr", false, 3 },
        { 14, 0, 2, 0, 2, 5, "tav/spr/bac/hb080003.spr", false, 0 },
        { 14, 3, 0, 0, 2, 5, nullptr, true, 5 }, // half of 5 restored
        { 15, 1, 4, 0, 2, 2, "tav/spr/bac/hb090003.spr", true, 2 },
        { 14, 2, 1, 0, 2, 5, "tav/spr/bac/hb060003.spr", true, 4 },
        { 14, 5, 1, 0, 2, 5, "tav/spr/bac/hb070003.spr", true, 5 }, // full: the narration plays all the same
        { 14, 3, 1, 0, 1, 5, "tav/spr/bac/hb070003.spr", false, 3 }, // lost the exchange
        { 14, 3, 1, 0, 2, 1, "tav/spr/bac/hb070003.spr", false, 3 }, // only 1 damage to her
        { 13, 3, 1, 0, 2, 5, "tav/spr/bac/hb070003.spr", false, 3 }, // another floor
        { 16, 3, 1, 0, 2, 5, "tav/spr/bac/hb070003.spr", false, 3 },
    };
    for (const Row& row : rows)
    {
        GameState state;
        // The progress variable stands for the floor; progress 14 and 15 drain in these rows,
        // while 13 and 16 do not.
        state.variables = { { GTav::VarLabyrinthProgress, row.progress } };
        FreeTimeStage stage(state);
        stage.data.block.units[kGuardian].status[0] = 4000; // stamina maximum 5 in the fake
        SetRound(stage, kGuardian, row.stamina, row.damage, row.killed, row.outcome, row.shed);
        stage.Play(u"LabyrinthDamage");
        std::string label = std::to_string(row.progress) + " " + std::to_string(row.stamina) + " "
            + std::to_string(row.damage) + " " + std::to_string(row.outcome) + " " + std::to_string(row.shed);
        // The hit's effect, when there is one, must come before the drain's own effect; the
        // comparison is ordered.
        Calls effects = stage.Only("SetSprite(9,");
        Calls expected;
        if (row.effect)
            expected.push_back(std::string("SetSprite(9,") + row.effect + ")");
        if (row.drain)
            expected.push_back("SetSprite(9,tav/spr/bac/hb000102.spr)");
        EXPECT_EQ(effects, expected) << label;
        // The drain adds exactly one page and its sound to the single page of the hit.
        EXPECT_EQ(stage.Pages(), 1 + (row.drain ? 1 : 0)) << label;
        EXPECT_EQ(stage.Has("SetSound(tav/snd/snd021.wav)"), row.drain) << label;
        EXPECT_EQ(stage.data.block.units[kGuardian].stamina, row.staminaAfter) << label;
        // No round from the guardian's side sets game over, whatever its stamina or damage.
        EXPECT_EQ(stage.drama.variables[GTav::VarGameOver], 0) << label;
    }
}

TEST(BattleNarration, Actions)
{
    // Each action scene, played for either side, has its own sound and slot-9 effect. Every row
    // shows one page with one text-lines call, and the enemy sprite goes into slot 11.
    struct Row
    {
        const char16_t* scene;
        int subject;
        const char* sound;
        const char* effect;
    };
    const Row rows[] = {
        { u"LabyrinthCharge", kPrincessUnit, "tav/snd/snd015.wav", "tav/spr/bac/hb020003.spr" },
        { u"LabyrinthCharge", kGuardian, "tav/snd/snd011.wav", "tav/spr/bac/hb000003.spr" },
        { u"LabyrinthFeint", kPrincessUnit, "tav/snd/snd007.wav", "tav/spr/bac/hb020003.spr" },
        { u"LabyrinthFeint", kGuardian, "tav/snd/snd007.wav", "tav/spr/bac/hb000403.spr" },
        { u"LabyrinthCounter", kPrincessUnit, "tav/snd/snd027.wav", "tav/spr/bac/hb000303.spr" },
        { u"LabyrinthCounter", kGuardian, "tav/snd/snd024.wav", "tav/spr/bac/hb000103.spr" },
    };
    for (const Row& row : rows)
    {
        FreeTimeStage stage;
        stage.script->Subject = row.subject;
        stage.Play(row.scene);
        std::string label = Utf8(row.scene) + " " + std::to_string(row.subject);
        EXPECT_EQ(stage.Pages(), 1) << label;
        EXPECT_EQ(stage.Only("SetSound("), Calls { std::string("SetSound(") + row.sound + ")" }) << label;
        EXPECT_EQ(stage.Only("SetSprite(9,"), Calls { std::string("SetSprite(9,") + row.effect + ")" }) << label;
        EXPECT_TRUE(stage.Has("SetSprite(11,tav/spr/cha/ce000001.spr)")) << label;
        EXPECT_EQ(stage.Only("SetTextLines(1,").size(), 1u) << label;
    }
}

TEST(BattleNarration, Miracles)
{
    // Answers 0 and 2 are each given as the one queued choice. Both the labyrinth scene and the
    // duel scene must store the answer in SceneChoice.
    for (int way : { 0, 2 })
    {
        GameState state;
        state.choices = { way };
        FreeTimeStage stage(state);
        stage.script->Subject = kPrincessUnit;
        stage.Play(u"LabyrinthMiracle");
        EXPECT_EQ(stage.script->SceneChoice(), way);
        EXPECT_EQ(stage.Pages(), 3);
        EXPECT_TRUE(stage.Has("SetSound(tav/snd/snd059.wav)"));
        EXPECT_EQ(stage.Count("SetText(0,？？)"), 2);
        // The labyrinth miracle has three pages and never sets the ib000000 background. The duel
        // version adds a fourth page and does set it.
        EXPECT_FALSE(stage.Has("SetSprite(0,tav/spr/bac/ib000000.spr)"));

        FreeTimeStage duel(state);
        duel.script->Subject = kPrincessUnit;
        duel.Play(u"Scr0050DuelMiracle");
        EXPECT_EQ(duel.script->SceneChoice(), way);
        EXPECT_EQ(duel.Pages(), 4);
        EXPECT_TRUE(duel.Has("SetSprite(0,tav/spr/bac/ib000000.spr)"));
    }
    // A stop at the choice leaves the way unset.
    FreeTimeStage stopped;
    stopped.script->Subject = kPrincessUnit;
    // Stopping at the fourth wait ends the run before the queued choice of 2 is taken.
    stopped.drama.stopAtWait = 4;
    stopped.drama.choices = { 2 };
    stopped.Play(u"LabyrinthMiracle");
    EXPECT_EQ(stopped.script->SceneChoice(), 0);

    // The guardian's miracle stores nothing.
    FreeTimeStage king;
    king.script->Subject = kGuardian;
    // SceneChoice is preset to 0 so that any stored answer would show. The guardian's miracle
    // plays one page with its own sound and makes no SelectChoice call.
    king.script->SceneChoice() = 0;
    king.drama.choices = { 2 };
    king.Play(u"LabyrinthMiracle");
    EXPECT_EQ(king.script->SceneChoice(), 0);
    EXPECT_EQ(king.Pages(), 1);
    EXPECT_TRUE(king.Has("SetSound(tav/snd/snd028.wav)"));
    EXPECT_TRUE(king.Only("SelectChoice").empty());
}

} // namespace
} // namespace GTavTest
