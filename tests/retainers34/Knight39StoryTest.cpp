// Knight 39's first story events: pages by speaker, the marks, and the
// princess's affinity that only a game raises.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight39Story = CourtFixture;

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
        { u"Scr71xxMonologue", 4, 3, "MarkSeen(187)", 0 },
        { u"Scr71xxMaskedLady1", 33, 15, "MarkSeen(240)", 1500 },
        { u"Scr71xxAncientFeud1", 26, 13, "MarkSeen(278)", 1500 },
        { u"Scr71xxMaskedLady3", 45, 19, "MarkSeen(241)", 1500 },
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

TEST_F(Knight39Story, TheGrandfathersSword)
{
    for (int state : { GTav::kStateNormal, GTav::kStateFun })
    {
        SCOPED_TRACE(state);
        Reset();
        data.state = state;
        data.UnitAt(39).r->status[3] = 2000;
        data.UnitAt(1).r->affinity[39] = 1000;
        Play(u"Scr7130AncientFeud3");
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

} // namespace
} // namespace GTavTest
