// The knight-dispatch raids: every raid against every duel outcome (the
// enemy won, the knight died, the knight won, neither stood), with the
// message shown, the answer word 10, the honour reward, lord 12's thanks,
// and the enemy unit dressed for the raid and taken out of play again.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using DispatchRaidScenesTest = CourtFixture;

// Each raid's scene, plus the values the enemy unit 19 must carry afterwards. Prowess goes in
// status[3] and constitution in status[0]. The row also lists the expected tactic list and whether
// lord 12's affinity rises.
struct RaidRow
{
    const char16_t* scene;
    const char* enemy; // as the messages name it
    int prowess, constitution;
    std::vector<int> tactics;
    bool lord12Thanks;
};

// The cast to int in the label numbers these 0 to 3, so "outcome 2" in a failure message means
// KnightWon.
enum class Outcome
{
    EnemyWon,
    KnightDied,
    KnightWon,
    NeitherStood,
};

TEST_F(DispatchRaidScenesTest, EveryRaidAgainstEveryOutcome)
{
    const RaidRow raids[] = {
        { u"Scr28xxFlameWolfRaid2", "炎狼", 3600, 1600, { 1, 1, 2 }, true },
        { u"Scr25xxBanditRaidTwoAndThree", "山賊", 1600, 1600, { 1, 0 }, false },
        { u"Scr23xxGreatBarbarianRaid2", "蛮族", 900, 2500, { 0 }, false },
        { u"Scr23xxBarbarianRaid2", "蛮族", 400, 1600, { 0 }, false },
    };
    constexpr int kKnight = 22;
    for (const RaidRow& raid : raids)
    {
        for (Outcome outcome : { Outcome::EnemyWon, Outcome::KnightDied, Outcome::KnightWon, Outcome::NeitherStood })
        {
            // Each raid and outcome pair starts from a reset fixture, so nothing written by the
            // previous play leaks in.
            Reset();
            script->Subject = kKnight;
            script->SceneChoice() = -1;
            // Life 2 is what separates KnightDied from KnightWon, since both give the same duel
            // answer.
            data.block.units[kKnight].life = outcome == Outcome::KnightDied ? 2 : 1;
            data.block.units[kKnight].status[2] = 1000;
            data.block.units[12].affinity[1] = 9500;
            // The answer names the duel's survivor. It is 19 (the enemy unit's index) when the
            // enemy won, 0 when neither stood, and the knight 22 otherwise.
            data.duelAnswer = outcome == Outcome::EnemyWon ? 19 : outcome == Outcome::NeitherStood ? 0 : kKnight;
            Play(raid.scene);
            std::string label
                = RecordingDrama::Text(raid.scene) + " outcome " + std::to_string(static_cast<int>(outcome));

            const bool repelled = outcome != Outcome::EnemyWon;
            const bool alive = outcome == Outcome::KnightWon || outcome == Outcome::NeitherStood;
            const char* phrase = outcome == Outcome::EnemyWon ? "に敗北した"
                : outcome == Outcome::KnightDied              ? "自らも命を落としてしまった"
                : outcome == Outcome::NeitherStood            ? "自らも大怪我を負ったものの"
                                                              : "見事に";
            // Counts messages on text channel 1 that name the enemy. Exactly one is allowed, and
            // it must carry the outcome's phrase.
            int messages = 0;
            for (const std::string& call : drama.calls)
                if (call.rfind("SetText(1,", 0) == 0 && call.find(std::string(raid.enemy)) != std::string::npos)
                {
                    ++messages;
                    EXPECT_NE(call.find(phrase), std::string::npos) << label << ": " << call;
                }
            EXPECT_EQ(messages, 1) << label;
            // Answer word 10 becomes 1 only when the raid is repelled. Otherwise it stays at the
            // -1 set before the play.
            EXPECT_EQ(script->SceneChoice(), repelled ? 1 : -1) << label;
            // The honour status rises from 1000 to 1500 only when the knight survives.
            EXPECT_EQ(data.block.units[kKnight].status[2], alive ? 1500 : 1000) << label;
            // Lord 12's affinity goes from 9500 to 9999 only for a raid flagged lord12Thanks that
            // was repelled.
            EXPECT_EQ(data.block.units[12].affinity[1], raid.lord12Thanks && repelled ? 9999 : 9500) << label;
            EXPECT_EQ(script->Subject, kKnight) << label;

            // The enemy keeps the raid's stats, master 19 and affinity 2500, but life must be 0,
            // so it is out of play.
            const auto& enemy = data.block.units[19];
            EXPECT_EQ(enemy.life, 0) << label;
            EXPECT_EQ(enemy.status[3], raid.prowess) << label;
            EXPECT_EQ(enemy.status[0], raid.constitution) << label;
            EXPECT_EQ(enemy.master, 19) << label;
            EXPECT_EQ(enemy.affinity[19], 2500) << label;
            // ASSERT stops before the index loop could read past a shorter tactic list.
            ASSERT_EQ(enemy.tacticCount, static_cast<int>(raid.tactics.size())) << label;
            for (std::size_t i = 0; i < raid.tactics.size(); ++i)
                EXPECT_EQ(enemy.tactics[i], raid.tactics[i]) << label << " tactic " << i;
        }
    }
}

} // namespace
} // namespace GTavTest
