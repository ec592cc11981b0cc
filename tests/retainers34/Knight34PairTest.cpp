// Knight 34 with knights 39 and 31: the pages by speaker, the affinities
// both ways raised as each training scene starts (kept when the scene is
// stopped at its first wait), and the epilogue that changes nothing and
// leaves its music playing.
#include "tests/retainers34/Knight34Speakers.h"

namespace GTavTest
{
namespace
{

using Knight34Pair = SpeakerFixture;

// The speaker plates as they appear in each page's speaker field; k34, k39 and k31 name the
// knights whose numbers are also the unit indices used as partners below.
constexpr const char* k34 = "マティアス";
constexpr const char* k39 = "オスカー";
constexpr const char* k31 = "レオン";
constexpr const char* kRaven = "？？？";

// Each scene is played twice: once through to its end (stopAt 0) and once stopped at its first
// wait (stopAt 1). The affinities are checked in both runs, so the scene must raise them before
// its first wait.
TEST_F(Knight34Pair, PagesAndAffinities)
{
    const struct
    {
        const char16_t* scene;
        int seen;
        // With 0, the affinity checks below fall back to knight 39 and expect 0, so the epilogue
        // must leave 34 and 39 untouched even though 39 speaks in it.
        int partner; // 0: the epilogue, which changes no affinity
        std::vector<SpeakerRun> pages;
    } cases[] = {
        { u"Scr66xxImpostorAndCoward1", 245, 39,
            { { k39, 2 }, { k34, 1 }, { k39, 1 }, { k34, 3 }, { k39, 1 }, { k34, 2 }, { k39, 2 }, { k34, 2 },
                { k39, 3 }, { k34, 1 }, { k39, 1 }, { k34, 2 }, { k39, 1 } } },
        { u"Scr66xxImpostorAndCoward2", 246, 39,
            { { k39, 1 }, { k34, 1 }, { k39, 2 }, { k34, 1 }, { k39, 1 }, { k34, 1 }, { k39, 1 }, { k34, 2 },
                { k39, 2 }, { k34, 2 }, { k39, 1 }, { k34, 1 } } },
        { u"Scr66xxImpostorAndCoward3", 247, 39,
            { { k39, 1 }, { k34, 1 }, { k39, 1 }, { k34, 2 }, { k39, 1 }, { k34, 2 }, { k39, 1 }, { k34, 2 },
                { k34, 1 }, { k39, 1 }, { k34, 2 }, { k39, 2 }, { k34, 2 }, { k39, 1 }, { k34, 2 }, { k39, 2 },
                { k34, 2 }, { k39, 2 }, { k34, 3 }, { k39, 1 }, { k34, 1 }, { k39, 1 } } },
        { u"Scr66xxMagicianAndBewitched", 432, 31,
            { { k34, 2 }, { k31, 2 }, { kRaven, 1 }, { k34, 2 }, { k31, 1 }, { k34, 1 }, { k31, 1 }, { k34, 2 },
                { k31, 2 }, { k34, 1 }, { k31, 1 }, { k34, 1 } } },
        { u"Scr66xxEndingEpilogue", 244, 0,
            { { kRaven, 1 }, { k34, 3 }, { kRaven, 1 }, { k34, 1 }, { k39, 1 }, { k34, 1 }, { k39, 2 }, { k34, 3 },
                { k39, 3 }, { k34, 2 }, { k39, 1 }, { kRaven, 1 }, { k34, 2 }, { k39, 3 }, { k34, 4 }, { k39, 2 } } },
    };
    for (const auto& c : cases)
    {
        for (int stopAt : { 0, 1 })
        {
            SCOPED_TRACE(testing::Message() << RecordingDrama::Text(c.scene) << " stop at " << stopAt);
            Reset();
            drama.stopAtWait = stopAt;
            // All nine pairs among 31, 34 and 39 start at 0, self-pairs included, so the expected
            // 1000 is the whole raise and a stray write to the wrong pair would show.
            for (int unit : { 31, 34, 39 })
                for (int other : { 31, 34, 39 })
                    data.UnitAt(unit).r->affinity[other] = 0;
            Play(c.scene);
            // For example, ImpostorAndCoward1 (partner 39) expects 1000 both ways between 34 and
            // 39, and the epilogue (partner 0) expects 0 both ways between 34 and 39.
            const int raised = c.partner ? 1000 : 0;
            const int partner = c.partner ? c.partner : 39;
            EXPECT_EQ(data.UnitAt(partner).r->affinity[34], raised);
            EXPECT_EQ(data.UnitAt(34).r->affinity[partner], raised);
            EXPECT_TRUE(Has("MarkSeen(" + std::to_string(c.seen) + ")"));
            EXPECT_TRUE(Only("SetVariable").empty());
            if (stopAt == 1)
            {
                // Stopped at the first wait, no page has played yet, so the page order and music
                // checks are skipped.
                EXPECT_TRUE(Pages().empty());
                continue;
            }
            EXPECT_EQ(SpokenOrder(), Order(c.pages));
            if (!c.partner)
            {
                // The epilogue's last music call must be track mus03 on channel 0, so the scene
                // ends with this track set and no later music call.
                EXPECT_EQ(Only("SetMusic").back(), "SetMusic(0,tav/mus/mus03.mlf)");
            }
        }
    }
}

} // namespace
} // namespace GTavTest
