// Lord 9's bandit raid and gentleman chain: pages, and the thank-you
// scene's +500 on every path, reports included.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Lord9RaidScenesTest = CourtFixture;

TEST_F(Lord9RaidScenesTest, PagesAndTheThankYouOnEveryPath)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        int pages;
        // A null report means no ReportScriptError call may be recorded. Otherwise the call's full
        // text is expected exactly once.
        const char* report;
        int affinity; // unit 9 toward unit 1, from 5000
    };
    const Row rows[] = {
        { u"Scr25xxBanditRaid1", {}, 23, nullptr, 5000 },
        { u"Scr25xxBanditRaid4", {}, 10, nullptr, 5000 },
        { u"Scr25xxPrincessAndGentleman1", {}, 5, nullptr, 5000 },
        { u"Scr25xxPrincessAndGentleman2", {}, 11, nullptr, 5000 },
        { u"Scr25xxPrincessAndGentleman3", {}, 5, nullptr, 5000 },
        { u"Scr2510BanditRaidTwoAndThree", { 0 }, 4, nullptr, 5500 },
        { u"Scr2510BanditRaidTwoAndThree", { 1 }, 4, nullptr, 5500 },
        { u"Scr2510BanditRaidTwoAndThree", { 2, 0 }, 6, nullptr, 5500 },
        { u"Scr2510BanditRaidTwoAndThree", { 2, 1, 0 }, 16, nullptr, 5500 },
        { u"Scr2510BanditRaidTwoAndThree", { 2, 1, 5 }, 14, "ReportScriptError(scr/2510.txt(642))", 5500 },
        { u"Scr2510BanditRaidTwoAndThree", { 2, 3 }, 5, "ReportScriptError(scr/2510.txt(673))", 5500 },
        { u"Scr2510BanditRaidTwoAndThree", { 4 }, 3, "ReportScriptError(scr/2510.txt(678))", 5500 },
    };
    for (const Row& row : rows)
    {
        Reset();
        data.block.units[9].affinity[1] = 5000;
        Play(row.scene, row.choices);
        std::string label = RecordingDrama::Text(row.scene) + PathText(row.choices);
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        // Only collects the recorded calls that begin with the prefix. The result is compared with
        // a one-element list or an empty list, so a second report fails the row.
        EXPECT_EQ(Only("ReportScriptError("), row.report ? Calls { row.report } : Calls {}) << label;
        EXPECT_EQ(data.block.units[9].affinity[1], row.affinity) << label;
    }
}

} // namespace
} // namespace GTavTest
