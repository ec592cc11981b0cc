// Knight 29's lead-in and ending: the seen marks, the seed's answers and
// the farewell after each, and the ending item outside a replay only.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

#include <algorithm>

namespace GTavTest
{
namespace
{

using GTav::VarEndingItem;

class Knight29Ending : public CourtFixture
{
protected:
    // The pages from the seed's choice to the spear's farewell, the
    // princess's echo of her answer not counted.
    int PagesAfterEcho(int answer) const
    {
        auto choice = std::find_if(drama.calls.begin(), drama.calls.end(),
            [](const std::string& call) { return call.rfind("SelectChoice(", 0) == 0; });
        auto farewell = std::find(choice, drama.calls.end(), "SetText(1,あれ？　槍さんが、光っています。)");
        int echo = answer >= 0 && answer <= 2 ? 1 : 0;
        return static_cast<int>(PageRecordsOf(Calls(choice, farewell)).size()) - echo;
    }
};

TEST_F(Knight29Ending, LeadInAndEnding)
{
    Play(u"Scr61xxEndingLeadIn");
    EXPECT_TRUE(Has("MarkSeen(155)"));
    EXPECT_EQ(PagesOf("ダミアン"), 4);
    struct Row
    {
        int answer;
        bool replay;
        int pagesAfterEcho;
    };
    const Row rows[] = { { 0, false, 12 }, { 1, false, 9 }, { 2, false, 6 }, { 5, false, 0 }, { 0, true, 12 } };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.answer) + (row.replay ? " replay" : ""));
        Reset();
        drama.variables[VarEndingItem] = 0;
        data.state = row.replay ? 4 : GTav::kStateNormal;
        Play(u"Scr6171Ending", { row.answer });
        EXPECT_TRUE(Has("MarkSeen(156)"));
        EXPECT_EQ(drama.variables[VarEndingItem], row.replay ? 0 : 29);
        EXPECT_EQ(Count("ReportScriptError(scr/6171.txt(596))"), row.answer > 2 ? 1 : 0);
        EXPECT_EQ(PagesAfterEcho(row.answer), row.pagesAfterEcho);
        EXPECT_EQ(PagesOf("魔槍") > 0, true);
        EXPECT_TRUE(Has("SetText(1,槍は光となって、大樹の中へ消えていった。)"));
    }
    // Stopped before its end, the ending leaves no item.
    Reset();
    drama.variables[VarEndingItem] = 0;
    data.state = GTav::kStateNormal;
    drama.stopAtWait = 20;
    Play(u"Scr6171Ending", { 0 });
    EXPECT_EQ(drama.variables[VarEndingItem], 0);
}

} // namespace
} // namespace GTavTest
