// Knight 36's arrival at the castle gate: the pages of each answer in the
// version with the princess, the report of a bad one (which goes straight
// to the second act), the version without her, and nothing written but
// the marks.
#include "tests/retainers34/Knight34Speakers.h"

namespace GTavTest
{
namespace
{

using Knight36Arrival = SpeakerFixture;

TEST_F(Knight36Arrival, BothVersions)
{
    const struct
    {
        const char16_t* scene;
        std::vector<int> answers;
        const char* seen;
        int pages;
        const char* report;
    } cases[] = {
        { u"Scr6820DemonWarriorDescends", { 0 }, "MarkSeen(430)", 4 + 8 + 8 + 2, nullptr },
        { u"Scr6820DemonWarriorDescends", { 1 }, "MarkSeen(430)", 4 + 8 + 7 + 2, nullptr },
        { u"Scr6820DemonWarriorDescends", { 2 }, "MarkSeen(430)", 4 + 8 + 10 + 2, nullptr },
        { u"Scr6820DemonWarriorDescends", { 4 }, "MarkSeen(430)", 4 + 8 + 2, "ReportScriptError(scr/6820.txt(377))" },
        { u"Scr6820DemonWarriorDescendsV2", {}, "MarkSeen(431)", 4 + 11, nullptr },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << RecordingDrama::Text(c.scene) << " " << Answers(c.answers));
        Reset();
        Play(c.scene, c.answers);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
        EXPECT_TRUE(Has(c.seen));
        EXPECT_TRUE(Only("SetVariable").empty());
        // Whatever the answer, the knight shows himself in the second act.
        EXPECT_EQ(Pages().back().speaker, "謎の男");
        EXPECT_TRUE(Has("SetMusic(0,tav/mus/mus03.mlf)"));
    }
}

TEST_F(Knight36Arrival, PagesWithoutThePrincess)
{
    Reset();
    Play(u"Scr6820DemonWarriorDescendsV2");
    EXPECT_EQ(SpokenOrder(),
        Order({ { "侍女", 2 }, { "門番", 1 }, { "侍女", 1 }, { "物乞い", 1 }, { "門番", 1 }, { "物乞い", 1 },
            { "門番", 1 }, { "物乞い", 1 }, { "門番", 2 }, { "侍女", 1 }, { "門番", 1 }, { "物乞い", 1 },
            { "謎の男", 1 } }));
    EXPECT_TRUE(Has("SetTransition(20,tav/trs/trs4.dds,1)"));
}

} // namespace
} // namespace GTavTest
