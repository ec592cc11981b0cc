// Knight 39's first story events: pages by speaker, the marks, and the
// princess's affinity that only a game raises.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight39Story = CourtFixture;

// Each scene is played both in a game and in a replay. Only a game adds the listed gain, for
// example 1000 + 1500 = 2500, and the monologue adds nothing either way. The mark and the closing
// music come in both.
TEST_F(Knight39Story, PagesMarksAndAffinity)
{
    const struct
    {
        const char16_t* scene;
        int pages;
        int oscar;
        const char* seen;
        int affinity; // the princess's gain toward him in a game
    } cases[] = {
        { u"Scr71xxMonologue", 4, 3, "MarkSeen(187)", 0 }, { u"Scr71xxMaskedLady1", 33, 15, "MarkSeen(240)", 1500 },
        { u"Scr71xxAncientFeud1", 26, 13, "MarkSeen(278)", 1500 },
        { u"Scr71xxMaskedLady3", 45, 19, "MarkSeen(241)", 1500 },
        { u"Scr71xxMaskedLady2", 45, 19, "MarkSeen(241)", 1500 }, // its own name; the rule plays the one above
    };
    for (const auto& c : cases)
        for (int replay : { 0, 1 })
        {
            SCOPED_TRACE(testing::Message() << RecordingDrama::Text(c.scene) << " replay " << replay);
            Reset();
            script->ReplayMode() = replay;
            data.UnitAt(1).r->affinity[39] = 1000;
            Play(c.scene);
            EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
            EXPECT_EQ(PagesOf("オスカー"), c.oscar);
            EXPECT_TRUE(Has(c.seen));
            EXPECT_EQ(data.UnitAt(1).r->affinity[39], 1000 + (replay ? 0 : c.affinity));
            EXPECT_TRUE(Has("SetMusic(20,null)"));
        }
}

// Both names play the same 60 pages. In a game, status 3 rises from 2000 to 2800 and the affinity
// from 1000 to 2500. With the replay state both stay where they were, yet variable 811 is still
// set to 7.
TEST_F(Knight39Story, TheGrandfathersSword)
{
    // Its own name and the name its rule and the gallery play it by.
    for (const char16_t* name : { u"Scr7130AncientFeud2", u"Scr7130AncientFeud3" })
        for (int state : { GTav::kStateNormal, GTav::kStateFun })
        {
            SCOPED_TRACE(testing::Message() << RecordingDrama::Text(name) << " " << state);
            Reset();
            data.state = state;
            data.UnitAt(39).r->status[3] = 2000;
            data.UnitAt(1).r->affinity[39] = 1000;
            Play(name);
            EXPECT_EQ(Pages().size(), 60u);
            EXPECT_EQ(PagesOf("摂政"), 12);
            EXPECT_EQ(PagesOf("老人"), 2 + 19);
            EXPECT_TRUE(Has("MarkSeen(279)"));
            EXPECT_TRUE(Has("SetVariable(811,7)")); // also when replayed
            const bool game = state == GTav::kStateNormal;
            EXPECT_EQ(data.UnitAt(39).r->status[3], game ? 2800 : 2000);
            EXPECT_EQ(data.UnitAt(1).r->affinity[39], game ? 2500 : 1000);
        }
}

// The answers are fed in order. The replay flag sets both the state and the replay mode. The path
// and subPath fields are the values expected in the two scene choices afterward. Leaving means
// condition 2 together with variable 118 set to 1.
struct DeterminationCase
{
    std::vector<int> answers;
    bool replay;
    int pages;
    int path, subPath; // -1: unwritten
    bool leaves;
    int affinity;
    const char* report;
};

// The first answer picks the path, and path 0 asks a second answer. Only {0,0} gives 40 pages,
// sets variable 811 to 6, and in a game raises the affinity to 2500. Sub-answers 1 and 2, and
// first answer 1 in a game, make him leave; first answer 1 in a replay does not. Out-of-range
// answers are still stored in the choices (3, and 5 as the sub-path) and reported, with no
// leaving.
TEST_F(Knight39Story, TheDetermination)
{
    const DeterminationCase cases[] = {
        { { 0, 0 }, false, 40, 0, 0, false, 2500, nullptr },
        { { 0, 1 }, false, 33, 0, 1, true, 1000, nullptr },
        { { 0, 2 }, false, 34, 0, 2, true, 1000, nullptr },
        { { 1 }, false, 13, 1, -1, true, 1000, nullptr },
        { { 1 }, true, 13, 1, -1, false, 1000, nullptr },
        { { 0, 0 }, true, 40, 0, 0, false, 1000, nullptr },
        { { 3 }, false, 10, 3, -1, false, 1000, "ReportScriptError(scr/7130.txt(1327))" },
        { { 0, 5 }, false, 30, 0, 5, false, 1000, "ReportScriptError(scr/7130.txt(1600))" },
    };
    for (const DeterminationCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.answers[0] << " replay " << c.replay << " pages " << c.pages);
        Reset();
        data.state = c.replay ? GTav::kStateFun : GTav::kStateNormal;
        script->ReplayMode() = c.replay ? 1 : 0;
        // Both choices start at -1, so a choice the path never writes, such as the sub-path after
        // first answer 1, still reads -1.
        script->SceneChoice() = -1;
        script->SceneChoice2() = -1;
        data.UnitAt(39).r->condition = 0;
        data.UnitAt(1).r->affinity[39] = 1000;
        Play(u"Scr7130Determination", c.answers);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        EXPECT_EQ(script->SceneChoice(), c.path);
        EXPECT_EQ(script->SceneChoice2(), c.subPath);
        EXPECT_EQ(data.UnitAt(39).r->condition, c.leaves ? 2 : 0);
        EXPECT_EQ(Has("SetVariable(118,1)"), c.leaves);
        EXPECT_EQ(data.UnitAt(1).r->affinity[39], c.affinity);
        // Only the 40-page {0,0} path writes this, in a game and in a replay alike.
        EXPECT_EQ(Has("SetVariable(811,6)"), c.pages == 40);
        EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
        EXPECT_TRUE(Has("MarkSeen(188)"));
        EXPECT_TRUE(Has("SetMusic(20,null)"));
    }
}

struct ResolveCase
{
    int constitution, prowess;
    bool replay;
    std::vector<int> answers;
    int pages;
    int path;
    bool leaves;
    bool amulet;
    int affinity;
    int areaValue;
};

// Constitution and prowess of 1600 each, with opening answers {0,0,0,0}, take path 1: he stays,
// the amulet (item 1533) is given, and the affinity reaches 2500. With {0,0,1,1} he takes path 2:
// he leaves, there is no amulet, and the area value rises from 1000 to 1300. Prowess one lower, at
// 1599, turns path 0, which takes seven answers, leaves him gone but still gives the amulet. In a
// replay path 1 neither gives the amulet nor raises the affinity.
TEST_F(Knight39Story, TheResolve)
{
    const ResolveCase cases[] = {
        { 1600, 1600, false, { 0, 0, 0, 0 }, 62 + 23 + 14, 1, false, true, 2500, 1000 },
        { 1600, 1600, false, { 0, 0, 1, 1 }, 61 + 23 + 3, 2, true, false, 1000, 1300 },
        { 1600, 1599, false, { 0, 0, 1, 0, 0, 0, 0 }, 61 + 22, 0, true, true, 1000, 1000 },
        { 100, 100, true, { 0, 0, 0, 0 }, 62 + 23 + 13, 1, false, false, 1000, 1000 },
    };
    for (const ResolveCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.constitution + c.prowess << " replay " << c.replay);
        Reset();
        data.state = c.replay ? GTav::kStateFun : GTav::kStateNormal;
        data.UnitAt(39).r->status[0] = c.constitution;
        data.UnitAt(39).r->status[3] = c.prowess;
        data.UnitAt(39).r->condition = 0;
        data.UnitAt(1).r->affinity[39] = 1000;
        // Set to 1000 so that path 2's +300 shows up and every other case can be checked as
        // unchanged.
        data.block.areas[1].stats[0] = 1000;
        fun.items[1533] = 0;
        script->SceneChoice() = -1;
        Play(u"Scr7130Resolve", c.answers);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        EXPECT_EQ(script->SceneChoice(), c.path);
        EXPECT_EQ(data.UnitAt(39).r->condition, c.leaves ? 2 : 0);
        EXPECT_EQ(fun.items[1533], c.amulet ? 1 : 0);
        EXPECT_EQ(data.UnitAt(1).r->affinity[39], c.affinity);
        EXPECT_EQ(data.block.areas[1].stats[0], c.areaValue);
        // Variable 811 is set to 8 in every case, and no answer here lies outside the options.
        EXPECT_TRUE(Has("SetVariable(811,8)"));
        EXPECT_TRUE(Only("ReportScriptError").empty());
        EXPECT_TRUE(Has("SetMusic(20,null)"));
    }
}

} // namespace
} // namespace GTavTest
