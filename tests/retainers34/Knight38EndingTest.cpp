// Knight 38's lead-in and ending: page counts by answer, the marks, the
// report of an answer outside the options, nothing else written.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight38Ending = CourtFixture;

TEST_F(Knight38Ending, LeadInAndEnding)
{
    const struct
    {
        const char16_t* scene;
        int answer;
        int pages;
        const char* seen;
        const char* report;
    } cases[] = {
        { u"Scr7070EndingLeadIn", 0, 9, "MarkSeen(160)", nullptr },
        { u"Scr7070EndingLeadIn", 1, 10, "MarkSeen(160)", nullptr },
        { u"Scr7070EndingLeadIn", 2, 7, "MarkSeen(160)", "ReportScriptError(scr/7070.txt(80))" },
        { u"Scr70xxEnding", 0, 46, "MarkSeen(161)", nullptr },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << RecordingDrama::Text(c.scene) << " " << c.answer);
        Reset();
        data.state = GTav::kStateFun;
        Play(c.scene, { c.answer });
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        EXPECT_TRUE(Has(c.seen));
        EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
        EXPECT_TRUE(Only("SetVariable").empty());
        EXPECT_TRUE(Has("SetMusic(20,null)"));
    }
    EXPECT_EQ(PagesOf("セドリック"), 11 + 1 + 4 + 1);
    EXPECT_EQ(PagesOf("摂政"), 9 + 7);
}

} // namespace
} // namespace GTavTest
