// Knight 38's personal events: the sunlit walk's answers (where it ends,
// which pages show, whether the affinity rises) and the place its lines
// name, the mystic apostle's three pieces and its affinity even after a
// stop, and the sword's gallery flag set in a replay too.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight38Personal = CourtFixture;

TEST_F(Knight38Personal, InTheSunlight)
{
    const struct
    {
        std::vector<int> answers;
        int pages;
        bool closed; // the long path's close with the affinity
        Calls reports;
    } cases[] = {
        { { 0, 0 }, 6 + 1 + 2 + 14 + 2, false, {} },
        { { 2, 0 }, 6 + 1 + 3 + 14 + 2, false, {} },
        { { 1, 1, 0 }, 6 + 1 + 2 + 14 + 1 + 3 + 3 + 4 + 3 + 2, true, {} },
        { { 0, 1, 1 }, 6 + 1 + 2 + 14 + 1 + 3 + 3 + 4 + 2 + 2, true, {} },
        { { 3, 2, 2 }, 6 + 1 + 14 + 3 + 3 + 4 + 2, true,
            { "ReportScriptError(scr/7051.txt(746))", "ReportScriptError(scr/7051.txt(895))",
                "ReportScriptError(scr/7051.txt(1037))" } },
    };
    for (const auto& c : cases)
        for (int replay : { 0, 1 })
        {
            SCOPED_TRACE(testing::Message() << PathText(c.answers) << " replay " << replay);
            Reset();
            script->ReplayMode() = replay;
            data.UnitAt(1).r->affinity[38] = 1000;
            Play(u"Scr7051InTheSunlight", c.answers);
            EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
            EXPECT_EQ(PagesOf("摂政"), c.closed ? 2 : 0);
            EXPECT_EQ(Has("SetMusic(20,null)"), c.closed);
            EXPECT_EQ(Only("ReportScriptError"), c.reports);
            EXPECT_EQ(data.UnitAt(1).r->affinity[38], 1000 + (c.closed && !replay ? 1500 : 0));
            EXPECT_TRUE(Only("SetVariable").empty());
        }
}

// The walk goes from the princess's room by the stables and the trees into
// the deep forest, where the herb is sought and found: on every path the
// old man names the forest he stands in, and no line puts them on a hill.
TEST_F(Knight38Personal, InTheSunlightNamesThePlaceItShows)
{
    const std::string deepForest = "tav/spr/bac/ha170000.spr";
    int paths = 0;
    ForEachPath(u"Scr7051InTheSunlight",
        [&](const std::vector<int>& path)
        {
            ++paths;
            bool forestNamed = false;
            for (const ShownPage& page : ShownPages())
            {
                EXPECT_EQ(page.text.find("丘"), std::string::npos) << PathText(path) << ": " << page.text;
                forestNamed = forestNamed
                    || (page.backdrop == deepForest && page.speaker == "セドリック"
                        && page.text.find("この森") != std::string::npos);
            }
            EXPECT_TRUE(forestNamed) << PathText(path);
        });
    EXPECT_EQ(paths, 3 * (1 + 2));
}

TEST_F(Knight38Personal, MysticApostle)
{
    const struct
    {
        int answer;
        int stopAt; // 0: no stop
        int pages;
        const char* report;
    } cases[] = {
        { 0, 0, 30 + 45 + 8 + 6 + 2 + 3 + 7, nullptr },
        { 1, 0, 30 + 45 + 8 + 6 + 1 + 3 + 7, nullptr },
        { 2, 0, 30 + 45 + 8 + 6 + 2 + 3 + 7, nullptr },
        { 5, 0, 30 + 45 + 8 + 6 + 3 + 7, "ReportScriptError(scr/7051.txt(2029))" },
        // A stop on the visit's first page: the memory still sets its first
        // page before its check ends it, the aftermath ends at its opening.
        { 0, 2, 2, nullptr },
    };
    for (const auto& c : cases)
        for (int replay : { 0, 1 })
        {
            SCOPED_TRACE(testing::Message() << c.answer << " stop " << c.stopAt << " replay " << replay);
            Reset();
            drama.stopAtWait = c.stopAt;
            script->ReplayMode() = replay;
            data.UnitAt(1).r->affinity[38] = 1000;
            Play(u"Scr7051MysticBeauty", { c.answer });
            EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
            EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
            EXPECT_EQ(data.UnitAt(1).r->affinity[38], replay ? 1000 : 2500);
        }
}

TEST_F(Knight38Personal, KnightKingsSwordFlagInEveryCase)
{
    for (int state : { GTav::kStateNormal, GTav::kStateFun })
    {
        SCOPED_TRACE(state);
        Reset();
        data.state = state;
        script->ReplayMode() = state == GTav::kStateFun;
        Play(u"Scr70xxKnightKingsSword");
        EXPECT_EQ(Pages().size(), 19u);
        EXPECT_EQ(Only("SetFlag"), Calls { "SetFlag(65,1)" });
        EXPECT_TRUE(Only("SetVariable").empty());
    }
}

} // namespace
} // namespace GTavTest
