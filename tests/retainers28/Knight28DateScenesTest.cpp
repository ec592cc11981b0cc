// Knight 28's summon scenes: the dates' affinity and how each one ends,
// the wolf's gift's answer, its goods and its replay, and the scenes that
// change nothing.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

// The recorded call that sets layer 0 to this sprite. DatesAffinityAndEnds counts a scene as
// closed by a scene end only when this call appears and the last recorded call is a WaitFrames;
// the gift test expects it on every path.
constexpr const char* kBlack = "SetSprite(0,tav/spr/bac/hb000100.spr)";

class Knight28Dates : public CourtFixture
{
protected:
    // Reads units[unit].affinity[toward], so Affinity(1, 28) is the princess's affinity toward him
    // and Affinity(28, 1) is his toward her.
    int Affinity(int unit, int toward) const { return data.block.units[unit].affinity[toward]; }
    // Both affinities are seeded at 1000 so each case's delta is measured from a known base. Item
    // 1271 is cleared so a grant shows as 1, and SceneChoice is set to -1 so any path a scene
    // writes is visible. State 4 stands for a replay; any other run uses the normal state.
    void Start(bool replay)
    {
        Reset();
        fun.items[1271] = 0;
        data.block.units[1].affinity[28] = 1000;
        data.block.units[28].affinity[1] = 1000;
        script->ReplayMode() = 0;
        script->SceneChoice() = -1;
        data.state = replay ? 4 : GTav::kStateNormal;
    }
};

struct DateCase
{
    const char16_t* scene;
    std::vector<int> choices;
    int delta; // the princess's affinity toward him
    bool endScene; // the scene closes with a scene end
    // The position text expected inside ReportScriptError(...) exactly once; when null, no report
    // of any kind may appear.
    const char* report; // a reported position, or null
};

TEST_F(Knight28Dates, DatesAffinityAndEnds)
{
    // An answer outside the offered options is reported, yet the scene's delta still applies, as
    // in Date1 with 4. Date1 with 2 is the one case that gains nothing and has no scene end. Date2
    // and Date4 never close with a scene end, and no flute row changes affinity.
    const DateCase cases[] = {
        { u"Scr6051Date1", { 0 }, 500, true, nullptr },
        { u"Scr6051Date1", { 1 }, 500, true, nullptr },
        { u"Scr6051Date1", { 2 }, 0, false, nullptr }, // leaves at once
        { u"Scr6051Date1", { 4 }, 500, true, "scr/6051.txt(4231)" },
        { u"Scr6051Date2", { 0 }, 500, false, nullptr },
        { u"Scr6051Date2", { 3 }, 500, false, "scr/6051.txt(4098)" },
        { u"Scr6051Date3", { 0, 0 }, 500, true, nullptr },
        { u"Scr6051Date3", { 0, 1 }, 500, true, nullptr },
        { u"Scr6051Date3", { 0, 2 }, 500, true, "scr/6051.txt(3725)" },
        { u"Scr6051Date3", { 1 }, 500, true, nullptr },
        { u"Scr6051Date3", { 2 }, 500, true, "scr/6051.txt(3578)" },
        { u"Scr6051Date4", { 1 }, 500, false, nullptr },
        { u"Scr6051Date4", { 3 }, 500, false, "scr/6051.txt(3953)" },
        { u"Scr6051FathersFlute", { 0, 0, 0 }, 0, true, nullptr },
        { u"Scr6051FathersFlute", { 1, 1, 1 }, 0, true, nullptr },
        { u"Scr6051FathersFlute", { 2, 2, 2 }, 0, true, "scr/6051.txt(917)" },
        { u"Scr6051CheerUp", {}, 0, true, nullptr },
    };
    for (const DateCase& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene) + " " + PathText(c.choices));
        Start(false);
        Play(c.scene, c.choices);
        // Only the princess's side moves. For example, Date1 with answer 0 gives 1000 + 500 = 1500
        // toward him, while his side stays at 1000.
        EXPECT_EQ(Affinity(1, 28), 1000 + c.delta);
        EXPECT_EQ(Affinity(28, 1), 1000);
        // The last recorded call is streamed on failure, so a wrong ending shows what the scene
        // stopped on.
        EXPECT_EQ(Has(kBlack) && drama.calls.back().rfind("WaitFrames", 0) == 0, c.endScene) << drama.calls.back();
        // For a null report this builds "ReportScriptError()", which must count 0; the check below
        // then rules out every report.
        EXPECT_EQ(Count("ReportScriptError(" + std::string(c.report ? c.report : "") + ")"), c.report ? 1 : 0);
        if (!c.report)
        {
            EXPECT_TRUE(Only("ReportScriptError(").empty());
        }
    }
}

// The father's flute's three bad answers are each reported; the scene
// still ends.
TEST_F(Knight28Dates, FatherFluteBadAnswers)
{
    // With 5 at all three questions, each question reports at its own position, so play goes on to
    // the next question after each bad answer.
    Start(false);
    Play(u"Scr6051FathersFlute", { 5, 5, 5 });
    EXPECT_EQ(Count("ReportScriptError(scr/6051.txt(917))"), 1);
    EXPECT_EQ(Count("ReportScriptError(scr/6051.txt(1009))"), 1);
    EXPECT_EQ(Count("ReportScriptError(scr/6051.txt(1138))"), 1);
    EXPECT_EQ(PagesOf("リュシエンヌ"), 0);
    // Each of the three choices was offered with two options.
    EXPECT_EQ(ChoiceSizes(), (std::vector<int> { 2, 2, 2 }));
}

struct GiftCase
{
    std::vector<int> choices;
    bool replay;
    // SceneChoice after the scene. In every row it equals the second answer, even the out-of-range
    // 5.
    int path; // PathChoice afterwards
    bool notice; // the goods notice and the grant
};

TEST_F(Knight28Dates, WolfGiftAnswerGoodsAndReplay)
{
    // The first answer never changes the outcome ({2, 0} ends like {0, 0}). Only a second answer
    // of 0 outside a replay gives the notice and the item.
    const GiftCase cases[] = {
        { { 0, 0 }, false, 0, true },
        { { 2, 0 }, false, 0, true },
        { { 0, 0 }, true, 0, false },
        { { 1, 1 }, false, 1, false },
        { { 0, 2 }, false, 2, false },
        { { 9, 5 }, false, 5, false },
    };
    // Both scenes run the same table, so the gift part must behave the same whether it plays alone
    // or after the flute.
    for (const char16_t* scene : { u"Scr6051FathersFluteAndWolfGift", u"Scr6051WolfGift" })
        for (const GiftCase& c : cases)
        {
            SCOPED_TRACE(RecordingDrama::Text(scene) + " " + PathText(c.choices) + (c.replay ? " replay" : ""));
            Start(c.replay);
            Play(scene, c.choices);
            EXPECT_EQ(script->SceneChoice(), c.path);
            EXPECT_EQ(fun.items[1271], c.notice ? 1 : 0);
            EXPECT_EQ(Has("SetSound(tav/snd/snd068.wav)"), c.notice);
            // The notice adds exactly one page to the blank-named speaker: 3 pages with it, 2
            // without.
            EXPECT_EQ(PagesOf("\u3000\u3000"), c.notice ? 3 : 2);
            EXPECT_TRUE(Has(kBlack));
            // The gift never changes the princess's affinity.
            EXPECT_EQ(Affinity(1, 28), 1000);
        }
    // Taken again when already owned: the notice shows again, the mark stays.
    Start(false);
    fun.items[1271] = 1;
    Play(u"Scr6051WolfGift", { 0, 0 });
    // Taking the gift again leaves the count at 1 rather than 2, but the notice page is still
    // shown (3 pages).
    EXPECT_EQ(fun.items[1271], 1);
    EXPECT_EQ(PagesOf("\u3000\u3000"), 3);
}

} // namespace
} // namespace GTavTest
