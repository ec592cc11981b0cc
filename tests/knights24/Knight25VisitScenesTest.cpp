// Knight 25's summons and second date: the pages of every answer, the
// maid's scene of the third answer, and the princess's +500 toward him,
// paid in play (also after a bad answer) and not in a replay.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight25Visit : public CourtFixture
{
protected:
    int Affinity(int unit, int toward) const { return data.block.units[unit].affinity[toward]; }
};

struct VisitCase
{
    const char16_t* scene;
    const char* report;
    int pages[4]; // knight pages (with the farewell) for answers 0, 1, 2 and a bad one
};

TEST_F(Knight25Visit, PagesAndReward)
{
    const VisitCase cases[] = {
        { u"Scr4451Summon1", "ReportScriptError(scr/4451.txt(651))", { 5, 6, 5, 4 } },
        { u"Scr4451Summon2", "ReportScriptError(scr/4451.txt(844))", { 8, 9, 9, 7 } },
        { u"Scr4451Summon3", "ReportScriptError(scr/4451.txt(1022))", { 10, 9, 9, 7 } },
        { u"Scr4451Date2", "ReportScriptError(scr/4451.txt(522))", { 6, 7, 8, 5 } },
    };
    for (const VisitCase& c : cases)
    {
        for (int answer = 0; answer < 4; ++answer)
        {
            for (bool replay : { false, true })
            {
                SCOPED_TRACE(
                    testing::Message() << RecordingDrama::Text(c.scene) << " " << answer << (replay ? " replay" : ""));
                Reset();
                data.block.units[1].affinity[25] = 1000;
                script->ReplayMode() = replay ? 1 : 0;
                Play(c.scene, { answer == 3 ? 7 : answer });
                EXPECT_EQ(PagesOf("リシャール"), c.pages[answer]);
                EXPECT_EQ(PagesOf("リュシエンヌ"), answer == 3 ? 0 : 1);
                EXPECT_EQ(Count(c.report), answer == 3 ? 1 : 0);
                EXPECT_EQ(Affinity(1, 25), replay ? 1000 : 1500);
                const bool maid = answer == 2 && std::u16string_view(c.scene) == u"Scr4451Summon2";
                EXPECT_EQ(PagesOf("侍女"), maid ? 3 : 0);
                EXPECT_EQ(PagesOf("摂政"), maid ? 2 : 0);
                EXPECT_EQ(Only("MarkSeen(").size(), 0u);
            }
        }
    }
}

// The first date changes nothing; every answer leads to the night talk
// with the regent and the townsfolk's gossip.
TEST_F(Knight25Visit, FirstDateAnswers)
{
    const int pages[] = { 18, 17, 17, 16 };
    for (int answer = 0; answer < 4; ++answer)
    {
        SCOPED_TRACE(answer);
        Reset();
        data.block.units[1].affinity[25] = 1000;
        data.block.units[25].affinity[1] = 1000;
        Play(u"Scr4451Date1", { answer == 3 ? 9 : answer });
        EXPECT_EQ(PagesOf("リシャール"), pages[answer]);
        EXPECT_EQ(PagesOf("摂政"), 8);
        EXPECT_EQ(PagesOf("城下の男") + PagesOf("町人"), 6);
        EXPECT_EQ(Count("ReportScriptError(scr/4451.txt(98))"), answer == 3 ? 1 : 0);
        EXPECT_EQ(Count("SetMusic(0,tav/mus/mus07.mlf)"), 1);
        EXPECT_EQ(Affinity(1, 25), 1000);
        EXPECT_EQ(Affinity(25, 1), 1000);
        for (int v : drama.variables)
            EXPECT_EQ(v, RecordingDrama::kUnsetValue);
    }
}

struct WishCase
{
    int progress; // VarProgress25
    int active; // VarStoryActive25
    bool replay;
    std::vector<int> choices;
    int options; // of the first menu
    int trace[4]; // the scene choice words after the scene (-1: kept)
    int delta; // both ways
    bool aftermath;
};

TEST_F(Knight25Visit, InnocentWishPaths)
{
    const WishCase cases[] = {
        { 0, 0, false, { 0 }, 2, { -1, -1, -1, -1 }, 0, false },
        { 3, 0, false, { 0 }, 3, { 0, -1, -1, -1 }, 0, false },
        { 0, 1, false, { 1 }, 3, { 1, -1, -1, -1 }, 0, false },
        { 0, 0, true, { 2, 2 }, 3, { 2, 2, -1, -1 }, 0, false },
        { 3, 1, false, { 2, 0, 0 }, 3, { 2, 0, 0, -1 }, 1200, true },
        { 3, 1, false, { 2, 1, 1, 0 }, 3, { 2, 1, 1, 0 }, 1200, true },
        { 3, 1, false, { 2, 1, 1, 1 }, 3, { 2, 1, 1, 1 }, 0, true },
        { 3, 1, false, { 2, 0, 2 }, 3, { 2, 0, 2, -1 }, 0, false },
        { 3, 1, true, { 2, 0, 0 }, 3, { 2, 0, 0, -1 }, 0, true },
        { 3, 1, false, { 2, 0, 5 }, 3, { 2, 0, 5, -1 }, 0, true },
    };
    for (const WishCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.progress << c.active << c.replay << " " << c.choices.size());
        Reset();
        drama.variables[GTav::VarProgress25] = c.progress;
        drama.variables[GTav::VarStoryActive25] = c.active;
        data.block.units[1].affinity[25] = 1000;
        data.block.units[25].affinity[1] = 1000;
        for (int i = 0; i < 4; ++i)
            script->TraceAt(GTav::CGTavScr::kSceneChoice + i) = -1;
        data.state = c.replay ? 4 : GTav::kStateNormal;
        Play(u"Scr4451InnocentWish", c.choices);
        data.state = GTav::kStateNormal;
        const Calls menus = Only("SelectChoice(");
        ASSERT_FALSE(menus.empty());
        EXPECT_EQ(std::count(menus.front().begin(), menus.front().end(), '|'), c.options - 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(script->TraceAt(GTav::CGTavScr::kSceneChoice + i), c.trace[i]) << i;
        EXPECT_EQ(Affinity(1, 25), 1000 + c.delta);
        EXPECT_EQ(Affinity(25, 1), 1000 + c.delta);
        EXPECT_EQ(PagesOf("摂政") > 0, c.aftermath);
        EXPECT_TRUE(Only("ReportScriptError(").size() == (c.choices.back() == 5 ? 1u : 0u));
    }
}

// The second date pays its reward after its end step, even when the game
// ends during the end step's wait.
TEST_F(Knight25Visit, SecondDateRewardAfterTheEnd)
{
    Play(u"Scr4451Date2", { 0 });
    const int waits = drama.waits;
    Reset();
    data.block.units[1].affinity[25] = 1000;
    script->ReplayMode() = 0;
    drama.stopAtWait = waits;
    Play(u"Scr4451Date2", { 0 });
    EXPECT_EQ(Affinity(1, 25), 1500);
}

} // namespace
} // namespace GTavTest
