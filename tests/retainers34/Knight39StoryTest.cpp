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

} // namespace
} // namespace GTavTest
