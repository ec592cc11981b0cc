// Lord 6's pair event and endings: pages, the pair event's seen flag, and
// the coronation epilogue that only ending A plays, followed by its end
// even when the host stops during the epilogue. The epilogue is a scene of
// its own; a missing one fails here rather than shortening ending A.
#include "script/ScriptIds.h"
#include "script/kit/SceneRegistry.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Lord6EndingScenesTest = CourtFixture;

TEST_F(Lord6EndingScenesTest, PagesSeenFlagAndEpilogue)
{
    ASSERT_NE(GTav::FindScene(u"Scr00xxCoronationEpilogue"), nullptr);
    const int epiloguePages = 5;
    struct Row
    {
        const char16_t* scene;
        int pages;
        bool seen199;
    };
    const Row rows[] = {
        { u"Scr22xxPairWith37", 33, true },
        { u"Scr22xxEndingLeadIn", 12, false },
        { u"Scr22xxEndingA", 24 + epiloguePages, false },
        { u"Scr22xxEndingB", 29, false },
    };
    for (const Row& row : rows)
    {
        Reset();
        Play(row.scene);
        std::string label = RecordingDrama::Text(row.scene);
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        EXPECT_EQ(Only("MarkSeen("), row.seen199 ? Calls { "MarkSeen(199)" } : Calls {}) << label;
        EXPECT_TRUE(Only("SetVariable(").empty()) << label;
        EXPECT_TRUE(Only("SetFlag(").empty()) << label;
    }
}

TEST_F(Lord6EndingScenesTest, EndingAEndsAfterTheEpilogueEvenWhenStoppedThere)
{
    ASSERT_NE(GTav::FindScene(u"Scr00xxCoronationEpilogue"), nullptr);
    Play(u"Scr22xxEndingA");
    const int waits = drama.waits;
    Reset();
    drama.stopAtWait = waits - 2; // inside the epilogue, before the end's own wait
    Play(u"Scr22xxEndingA");
    EXPECT_EQ(drama.calls.back(), "WaitFrames(20)");
}

} // namespace
} // namespace GTavTest
