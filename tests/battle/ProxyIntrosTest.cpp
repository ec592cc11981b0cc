// Proxy introductions: the chosen unit's page over the area's backdrop, the
// figure in the form of its service, the faces of the dark knights, the
// ids without an introduction, and a stop in the fade.
#include "script/ScriptIds.h"
#include "tests/battle/BattleFixture.h"

namespace GTavTest
{
namespace
{

// Proxy unit, its picture with master 1 and with master 4, whether the picture follows the
// 30-frame fade, and the line count of its page.
struct ProxyRow
{
    int unit;
    const char* serving; // layer 1 (or layer 11 for 41 to 45) serving the princess
    const char* plain; // otherwise
    bool withPage; // the picture comes with the page, not with the fade
    int lines;
};

// clang-format off
const ProxyRow kRows[] = {
    { 1, "ca010031", "ca010031", true, 3 }, { 2, "ca030031", "ca030031", true, 3 }, { 3, "ca050031", "ca050031", true, 3 },
    { 4, "cb000031", "cb000031", true, 3 }, { 5, "cb010031", "cb010031", true, 3 }, { 6, "cb020031", "cb020031", true, 3 },
    { 7, "cb030031", "cb030031", true, 3 }, { 8, "cb040031", "cb040031", true, 3 }, { 9, "cb050031", "cb050031", true, 3 },
    { 10, "cb060031", "cb060031", true, 2 }, { 11, "cb070031", "cb070031", true, 3 }, { 12, "cb080031", "cb080031", true, 3 },
    { 21, "cc001131", "cc000131", false, 2 }, { 22, "cc011131", "cc010131", false, 2 },
    { 23, "cc021131", "cc020131", false, 3 }, { 24, "cc031131", "cc030131", false, 3 },
    { 25, "cc041131", "cc040131", false, 3 }, { 27, "cc061131", "cc060131", false, 2 },
    { 28, "cd002031", "cd002031", true, 3 }, { 29, "cd011131", "cd010131", false, 3 },
    { 30, "cd021131", "cd020131", false, 2 }, { 31, "cd031131", "cd030131", false, 3 },
    { 32, "cd041131", "cd040131", false, 2 }, { 33, "cd051131", "cd050131", false, 3 },
    { 34, "cd061131", "cd060131", false, 3 }, { 35, "cd072131", "cd070131", false, 2 },
    { 36, "cd080031", "cd080031", true, 2 }, { 37, "cd091131", "cd090131", false, 3 },
    { 38, "cd101131", "cd100131", false, 2 }, { 39, "cd111131", "cd110131", false, 2 },
    { 40, "cd121131", "cd120131", false, 3 },
    { 41, "cd130001", "cd130001", true, 1 }, { 42, "cd140001", "cd140001", true, 1 }, { 43, "cd150001", "cd150001", true, 1 },
    { 44, "cd160001", "cd160001", true, 1 }, { 45, "cd170001", "cd170001", true, 3 },
};
// clang-format on

class ProxyIntrosTest : public BattleFixture
{
protected:
    // Resets, sets the area and passes the unit through Result() before running the proxy
    // dispatcher.
    void Choose(int unit, int area)
    {
        Reset();
        script->SubjectArea = area;
        script->Result() = unit;
        Play(u"DispatchProxyIntro");
    }
};

TEST_F(ProxyIntrosTest, TheChosenUnitStepsForward)
{
    for (const ProxyRow& row : kRows)
    {
        for (int master : { 1, 4 })
        {
            SetMaster(row.unit, master);
            Choose(row.unit, 3);
            std::string where = std::to_string(row.unit) + " master " + std::to_string(master);
            // Units 41 to 45 are drawn on layer 11; every other unit uses layer 1.
            int layer = row.unit >= 41 ? 11 : 1;
            std::string picture = Cha(layer, master == 1 ? row.serving : row.plain);
            Calls shown = drama.Presentation();
            ASSERT_GE(shown.size(), 4u) << where;
            // Area 3 always opens on ha100000, whichever unit steps forward.
            EXPECT_EQ(shown[0], Bac(0, "ha100000")) << where;
            int fade = Index("WaitFrames(30)");
            int at = Index(picture);
            ASSERT_GE(at, 0) << where;
            // True when the picture comes after the fade wait. Unit 21, for example, has withPage
            // false, so its figure must precede WaitFrames(30).
            EXPECT_EQ(at > fade, row.withPage) << where;
            EXPECT_EQ(PageLines(), std::vector<int> { row.lines }) << where;
            EXPECT_EQ(Speakers().size(), 1u) << where;
            // Unit 1 alone speaks as the maid; every other unit must not.
            EXPECT_EQ(row.unit == 1, Speakers().front() == "侍女") << where;
            // Unit 21 is the only proxy with a recorded voice.
            EXPECT_EQ(VoiceFiles(), row.unit == 21 ? Calls { "SetVoice(tav/vce/hug/hug_46900003.wav)" } : Calls {})
                << where;
            // The page is left up: the run ends on the click wait with no clearing.
            EXPECT_EQ(shown.back(), "WaitClick(180)") << where;
        }
    }
}

TEST_F(ProxyIntrosTest, AtThePrincessesSeatHerPortraitStands)
{
    // At area 1 the backdrop is ha070000 and the princess's portrait goes on layer 11 first. For
    // unit 42 it precedes the knight's face on that same layer.
    Choose(23, 1);
    EXPECT_EQ(Calls(drama.calls.begin(), drama.calls.begin() + 2), (Calls { Bac(0, "ha070000"), Cha(11, "ca000001") }));
    Choose(42, 1);
    EXPECT_LT(Index(Cha(11, "ca000001")), Index(Cha(11, "cd140001")));
}

TEST_F(ProxyIntrosTest, UnitTwentySixWearsTheUniformWhereAllowed)
{
    // The uniform figure cc051131 shows only with master 1 and the variable at 1. Master 4 gets
    // the plain figure even with the variable set.
    const std::tuple<int, int, const char*> cases[] = {
        { 1, 1, "cc051131" },
        { 1, 0, "cc050131" },
        { 4, 1, "cc050131" },
    };
    for (const auto& [master, uniform, figure] : cases)
    {
        SetMaster(26, master);
        drama.variables[GTav::VarUniform26] = uniform;
        // Set to -1 so the test can see whether the script copies the variable: it does only for
        // master 1.
        script->Uniform26Copy() = -1;
        Choose(26, 3);
        EXPECT_TRUE(Has(Cha(1, figure))) << master << " " << uniform;
        EXPECT_LT(Index(Cha(1, figure)), Index("WaitFrames(30)"));
        EXPECT_EQ(script->Uniform26Copy(), master == 1 ? uniform : -1);
    }
}

TEST_F(ProxyIntrosTest, NoIntroductionWithoutAMember)
{
    // These ids have no proxy row, so nothing at all may be recorded.
    for (int unit : { 0, 13, 14, 20, 46, -3 })
    {
        Choose(unit, 3);
        EXPECT_EQ(drama.calls, Calls {}) << unit;
    }
}

TEST_F(ProxyIntrosTest, AStopInTheFadeEndsBeforeThePage)
{
    // No area is set after Reset; the first wait is the fade, so the run ends before any page.
    for (int unit : { 4, 23, 36 })
    {
        Reset();
        drama.stopAtWait = 1;
        script->Result() = unit;
        Play(u"DispatchProxyIntro");
        EXPECT_EQ(drama.calls.back(), "WaitFrames(30)") << unit;
    }
}

TEST_F(ProxyIntrosTest, ChoosingADefenderIntroducesIt)
{
    // Unit 30, the second candidate, is chosen and introduced. Its page is the last one: spoken
    // under the name written here, with 2 lines as in its kRows entry.
    data.block.areas[4].kind = 1;
    Name(data.block.units[30].name, u"ジュリアン");
    const int candidates[] = { 4, 30 };
    drama.catalogs = { 1 };
    drama.confirmOn = false;
    EXPECT_EQ(script->ChooseDuelDefender(4, candidates, 2), 30);
    ASSERT_FALSE(Speakers().empty());
    EXPECT_EQ(Speakers().back(), "ジュリアン");
    EXPECT_EQ(PageLines().back(), 2);
}

} // namespace
} // namespace GTavTest
