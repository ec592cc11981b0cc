// Knight 38's contract and first hire: page counts, the contract's mark,
// the report of an answer outside the options, no variable written.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight38Frame = CourtFixture;

TEST_F(Knight38Frame, ContractAndFirstHire)
{
    const struct
    {
        const char16_t* scene;
        int answer;
        int pages;
        bool marked;
        const char* report;
    } cases[] = {
        { u"Scr7010ContractBody", 0, 57, false, nullptr },
        { u"Scr7010FirstHire", 2, 7, false, nullptr },
        { u"Scr7010FirstHire", 3, 6, false, "ReportScriptError(scr/7010.txt(543))" },
        { u"Scr7010Contract", 1, 64, true, nullptr },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        data.state = GTav::kStateFun;
        Play(c.scene, { c.answer });
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        EXPECT_EQ(Has("MarkSeen(113)"), c.marked);
        EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
        EXPECT_TRUE(Only("SetVariable").empty());
    }
}

} // namespace
} // namespace GTavTest
