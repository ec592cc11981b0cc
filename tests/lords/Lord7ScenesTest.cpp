// Lord 7's events: pages along each path, the raid reports' effects after
// their last page, the hero chain's guarded and unguarded changes, and the
// lead-in's answer word and area faction.
#include "script/ScriptIds.h"
#include "script/kit/SceneRegistry.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

// Adds PlayIn, which each test here uses to start a play in normal or replay state.
class Lord7ScenesTest : public CourtFixture
{
protected:
    // Resets the fixture, writes the state (4 for replay), and presets the answer word to -1, so
    // rows without an answer expect -1.
    void PlayIn(bool replay, std::u16string_view scene, std::vector<int> choices = {})
    {
        Reset();
        data.state = replay ? 4 : GTav::kStateNormal;
        script->SceneChoice() = -1;
        Play(scene, choices);
    }
};

// All rows play in normal state and expect no script errors; the ending's path 2 also plays the
// coronation epilogue, which adds its five pages.
TEST_F(Lord7ScenesTest, PagesAlongEachPath)
{
    const int epilogue = 5; // the coronation epilogue's narration pages
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        int pages;
        int word; // answer word 10 afterwards
    };
    const Row rows[] = {
        { u"Scr23xxBarbarianRaid1", {}, 22, -1 },
        { u"Scr23xxGreatBarbarianRaid1", {}, 19, -1 },
        { u"Scr23xxBarbarianRaid3", {}, 7, -1 },
        { u"Scr23xxGreatBarbarianRaid3", {}, 7, -1 },
        { u"Scr23xxBarbarianRaid4", {}, 6, -1 },
        { u"Scr23xxGreatBarbarianRaid4", {}, 6, -1 },
        { u"Scr23xxPrincessAndHero1", {}, 60, -1 },
        { u"Scr2353PrincessAndHero2", { 1 }, 6, 0 },
        { u"Scr2353PrincessAndHero2", { 0, 1 }, 35, 1 },
        { u"Scr2353PrincessAndHero3", { 2 }, 11, 0 },
        { u"Scr2353PrincessAndHero3", { 0, 0 }, 61, 1 },
        { u"Scr2353PrincessAndHero3", { 1, 2 }, 59, 1 },
        { u"Scr23xxMyMachoMan", {}, 19, -1 }, // one page is shown in two texts
        { u"Scr2370EndingLeadIn", { 0 }, 6, 1 },
        { u"Scr2370EndingLeadIn", { 1, 1 }, 30, 0 },
        { u"Scr2370EndingLeadIn", { 2, 0 }, 25, 0 },
        { u"Scr2370Ending", { 2 }, 14 + epilogue, -1 },
    };
    for (const Row& row : rows)
    {
        PlayIn(false, row.scene, row.choices);
        std::string label = RecordingDrama::Text(row.scene) + PathText(row.choices);
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        EXPECT_EQ(script->SceneChoice(), row.word) << label;
        EXPECT_TRUE(Only("ReportScriptError(").empty()) << label;
    }
}

// Both raids turn area 7's values 2 to 6 from 1000 into 800, 600, 600, 800 and 800; the ordinary
// raid lowers unit 7's affinity 7 from 5000 to 3000, and the great raid lowers affinity 1 instead.
TEST_F(Lord7ScenesTest, RaidDamageScalesTheAreaAndLowersOneAffinity)
{
    for (bool great : { false, true })
    {
        for (int i = 2; i <= 6; ++i)
            data.block.areas[7].stats[i] = 1000;
        data.block.units[7].affinity[7] = 5000;
        data.block.units[7].affinity[1] = 5000;
        PlayIn(false, great ? u"Scr23xxGreatBarbarianRaid4" : u"Scr23xxBarbarianRaid4");
        const int expected[] = { 800, 600, 600, 800, 800 };
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(data.block.areas[7].stats[2 + i], expected[i]) << great;
        EXPECT_EQ(data.block.units[7].affinity[7], great ? 5000 : 3000);
        EXPECT_EQ(data.block.units[7].affinity[1], great ? 3000 : 5000);
    }
    // Stopped on the last page: no effect.
    Reset();
    Play(u"Scr23xxBarbarianRaid4");
    const int waits = drama.waits;
    for (int i = 2; i <= 6; ++i)
        data.block.areas[7].stats[i] = 1000;
    Reset();
    drama.stopAtWait = waits - 1;
    Play(u"Scr23xxBarbarianRaid4");
    EXPECT_EQ(data.block.areas[7].stats[2], 1000);
}

// Only the status and area changes are skipped in replay; the affinity change still happens, as
// the replay of path 0,2 still reaches 5300.
TEST_F(Lord7ScenesTest, HeroChainChangesAndReplay)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        bool replay;
        int affinity; // unit 7 toward unit 1, from 5000
        int wisdom, constitution; // unit 1, from 3000
        int honorMax; // unit 1, from 3000
        int home1; // area 1 value 1, from 1000
    };
    // Traced: hero 2's path 0,0 adds 800 to the affinity; in hero 3, path 2 takes away 1000 and
    // adds 100 to honor max, and path 1,1 takes away 1000 and adds 200 to area 1's value 1.
    const Row rows[] = {
        { u"Scr2353PrincessAndHero2", { 0, 0 }, false, 5800, 3000, 3000, 3000, 1000 },
        { u"Scr2353PrincessAndHero2", { 0, 1 }, false, 5300, 3100, 3000, 3000, 1000 },
        { u"Scr2353PrincessAndHero2", { 0, 2 }, false, 5300, 3000, 3100, 3000, 1000 },
        { u"Scr2353PrincessAndHero2", { 0, 2 }, true, 5300, 3000, 3000, 3000, 1000 },
        { u"Scr2353PrincessAndHero3", { 2 }, false, 4000, 3000, 3000, 3100, 1000 },
        { u"Scr2353PrincessAndHero3", { 0, 0 }, false, 5000, 3000, 3000, 3000, 1000 },
        { u"Scr2353PrincessAndHero3", { 1, 1 }, false, 4000, 3000, 3000, 3000, 1200 },
        { u"Scr2353PrincessAndHero3", { 0, 0 }, true, 5000, 3000, 3000, 3000, 1000 },
    };
    for (const Row& row : rows)
    {
        data.block.units[7].affinity[1] = 5000;
        data.block.units[1].status[4] = 3000;
        data.block.units[1].status[0] = 3000;
        data.block.units[1].status[2] = 3000;
        data.block.units[1].status[1] = 3000;
        data.block.areas[1].stats[1] = 1000;
        PlayIn(row.replay, row.scene, row.choices);
        std::string label = RecordingDrama::Text(row.scene) + PathText(row.choices) + (row.replay ? " replay" : "");
        EXPECT_EQ(data.block.units[7].affinity[1], row.affinity) << label;
        EXPECT_EQ(data.block.units[1].status[4], row.wisdom) << label;
        EXPECT_EQ(data.block.units[1].status[0], row.constitution) << label;
        EXPECT_EQ(data.block.units[1].status[2], row.honorMax) << label;
        EXPECT_EQ(data.block.areas[1].stats[1], row.home1) << label;
    }
}

// Area 7 moves from faction 7 to 1 only on the path 1,1 in normal play; replay of the same second
// answer keeps it at 7, and the lead-in variable is set in every row.
TEST_F(Lord7ScenesTest, LeadInMovesAreaSevenOnlyOnTheSecondAnswer)
{
    struct Row
    {
        std::vector<int> choices;
        bool replay;
        int faction;
    };
    const Row rows[] = {
        { { 0 }, false, 7 },
        { { 1, 0 }, false, 7 },
        { { 1, 1 }, false, 1 },
        { { 2, 1 }, true, 7 },
    };
    for (const Row& row : rows)
    {
        data.block.areas[7].faction = 7;
        PlayIn(row.replay, u"Scr2370EndingLeadIn", row.choices);
        EXPECT_EQ(data.block.areas[7].faction, row.faction) << PathText(row.choices);
        EXPECT_EQ(drama.variables[GTav::VarEndingLeadIn7], 1);
    }
}

} // namespace
} // namespace GTavTest
