// Knight 30's versatile-knight events: each answer's affinity and
// constitution, the recipes granted outside a replay, the bad answers.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight30Versatile : public CourtFixture
{
};

TEST_F(Knight30Versatile, AnswersAffinityConstitutionAndRecipes)
{
    struct Row
    {
        const char16_t* scene;
        int answer;
        bool replay;
        int knightToPrincess, princessToKnight;
        int princessConstitution, knightConstitution;
        int recipe; // goods granted, or 0
        const char* report;
    };
    // Replay rows keep the princess's affinity toward the knight at 1000 and grant no recipe, yet
    // still change the knight's affinity and constitution. Report rows show that a bad answer
    // still keeps some effects: Knight2 answer 3 leaves the knight at 1000 yet grants recipe 1213.
    const Row rows[] = {
        { u"Scr6240VersatileKnight1", 0, false, 1500, 1500, 1000, 1000, 0, nullptr },
        { u"Scr6240VersatileKnight1", 1, true, 1500, 1000, 1000, 1000, 0, nullptr },
        { u"Scr6240VersatileKnight1", 4, false, 1500, 1500, 1000, 1000, 0, "scr/6240.txt(3534)" },
        { u"Scr6240VersatileKnight2", 0, false, 1500, 1500, 1100, 1000, 1213, nullptr },
        { u"Scr6240VersatileKnight2", 1, false, 1500, 1500, 1100, 1000, 1213, nullptr },
        { u"Scr6240VersatileKnight2", 2, false, 1300, 1500, 1000, 1100, 1213, nullptr },
        { u"Scr6240VersatileKnight2", 2, true, 1300, 1000, 1000, 1100, 0, nullptr },
        { u"Scr6240VersatileKnight2", 3, false, 1000, 1500, 1000, 1000, 1213, "scr/6240.txt(3063)" },
        { u"Scr6240VersatileKnight3", 0, false, 1500, 1500, 1100, 1000, 1207, nullptr },
        { u"Scr6240VersatileKnight3", 2, false, 1300, 1500, 1000, 1100, 1207, nullptr },
        { u"Scr6240VersatileKnight3", 5, false, 1000, 1500, 1000, 1000, 1207, "scr/6240.txt(2657)" },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(
            RecordingDrama::Text(row.scene) + " " + std::to_string(row.answer) + (row.replay ? " replay" : ""));
        Reset();
        // Every value starts at 1000, so each row reads as a gain: a constitution of 1100 is +100
        // and an affinity of 1300 is +300.
        data.block.units[1].affinity[30] = 1000;
        data.block.units[30].affinity[1] = 1000;
        data.block.units[1].status[0] = 1000;
        data.block.units[30].status[0] = 1000;
        // Both recipe counters start at 0, so the one granted shows as exactly 1 and the other
        // must stay 0.
        fun.items[1213] = 0;
        fun.items[1207] = 0;
        // Replay is signalled both through ReplayMode and through state 4, and the two are set
        // together for each row.
        script->ReplayMode() = row.replay ? 1 : 0;
        data.state = row.replay ? 4 : GTav::kStateNormal;
        Play(row.scene, { row.answer });
        EXPECT_EQ(data.block.units[30].affinity[1], row.knightToPrincess);
        EXPECT_EQ(data.block.units[1].affinity[30], row.princessToKnight);
        EXPECT_EQ(data.block.units[1].status[0], row.princessConstitution);
        EXPECT_EQ(data.block.units[30].status[0], row.knightConstitution);
        EXPECT_EQ(fun.items[1213], row.recipe == 1213 ? 1 : 0);
        EXPECT_EQ(fun.items[1207], row.recipe == 1207 ? 1 : 0);
        // The sound is expected exactly when a recipe is granted, so replay rows must play none.
        EXPECT_EQ(Has("SetSound(tav/snd/snd068.wav)"), row.recipe != 0);
        // Only the number of reports is checked here, so a bad-answer row expects exactly one
        // report from any location.
        EXPECT_EQ(Only("ReportScriptError(").size(), row.report ? 1u : 0u);
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
    }
}

} // namespace
} // namespace GTavTest
