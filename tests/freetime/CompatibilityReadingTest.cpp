// The maid's compatibility reading: the pairs she will not read, the tiers
// of the measure and their edges, the seat's intelligence gate, the result
// register, and the two ways out of the menu.
#include "tests/freetime/FreeTimeFixture.h"

#include <string>

namespace GTavTest
{
namespace
{

bool Said(const FreeTimeStage& stage, const char* fragment)
{
    for (const std::string& call : stage.drama.calls)
        if (call.rfind("SetTextLines(1,[", 0) == 0 && call.find(fragment) != std::string::npos)
            return true;
    return false;
}

struct ReadingCase
{
    int a; // whose feelings (unit id)
    int b; // toward whom
    int intelligence; // stat 6 of area 1
    int affinity; // of a toward b
    const char* answer; // a fragment of the maid's answer
    int result; // Result after (-7: untouched)
};

TEST(CompatibilityReading, AnswersByPairTierAndGate)
{
    const ReadingCase cases[] = {
        // The regent and the maid, either way round: the recited answer, nothing measured.
        { 14, 15, 9999, 9999, "心の友と、思って、", -7 },
        { 15, 14, 9999, 9999, "心の友と、思って、", -7 },
        // The maid's own feelings, or feelings toward her.
        { 15, 15, 9999, 9999, "そんなことを姫様に吹き込んだら", -7 },
        { 15, 21, 9999, 9999, "そんなことを姫様に吹き込んだら", -7 },
        { 21, 15, 9999, 9999, "そんなことを姫様に吹き込んだら", -7 },
        // The regent on either side.
        { 14, 14, 9999, 9999, "摂政様のお気持ちなんて", -7 },
        { 21, 14, 9999, 9999, "摂政様のお気持ちなんて", -7 },
        { 14, 21, 9999, 9999, "摂政様のお気持ちなんて", -7 },
        // The tiers, each edge.
        { 21, 22, 1600, 9999, "心の底から", 9999 },
        { 21, 22, 1600, 8100, "心の底から", 8100 },
        { 21, 22, 1600, 8099, "とても好ましく", 8099 },
        { 21, 22, 1600, 5900, "とても好ましく", 5900 },
        { 21, 22, 1600, 5899, "よい感じを抱いて", 5899 },
        { 21, 22, 1600, 3600, "よい感じを抱いて", 3600 },
        { 21, 22, 1600, 3599, "友でも敵でもない", 3599 },
        { 21, 22, 1600, 1600, "友でも敵でもない", 1600 },
        { 21, 22, 1600, 1599, "あまりよく思っていません", 1599 },
        { 21, 22, 1600, 900, "あまりよく思っていません", 900 },
        { 21, 22, 1600, 899, "最悪ですわ", 899 },
        { 21, 22, 1600, 0, "最悪ですわ", 0 },
        // The seat knows too little: no tier, the measure kept.
        { 21, 22, 1599, 9999, "手がかりが少なすぎて", 9999 },
        // The same person twice: the self-view question.
        { 21, 21, 2000, 4000, "ユーグが、ご自分のことを", 4000 },
        { 13, 22, 2000, 4000, "セレスタンが、シモンのことを", 4000 },
    };
    for (const ReadingCase& c : cases)
    {
        GameState setup(1, {}, {}, { { 6, c.intelligence } });
        setup.choices = { 0, 1 };
        FreeTimeStage stage(setup);
        FillName(stage.data.block.units[21].name, u"ユーグ");
        FillName(stage.data.block.units[22].name, u"シモン");
        FillName(stage.data.block.units[13].name, u"セレスタン");
        stage.data.block.units[c.a].affinity[c.b] = c.affinity;
        stage.drama.catalogs = { c.a - 1, c.b - 1 };
        stage.script->Result() = -7;
        ASSERT_TRUE(stage.Play(u"Scr9115StrollCompatibilityReading"));
        const std::string title = std::to_string(c.a) + "->" + std::to_string(c.b) + " at " + std::to_string(c.affinity)
            + ", seat " + std::to_string(c.intelligence);
        EXPECT_TRUE(Said(stage, c.answer)) << title;
        EXPECT_EQ(stage.script->Result(), c.result) << title;
        EXPECT_EQ(stage.Count("SelectCatalogFile(tav/ctl/uni.ctl,60,2,0)"), 2) << title;
        EXPECT_EQ(stage.Has("SetSound(tav/snd/snd064.wav)"), c.result != -7) << title;
    }
}

// Going back: the princess's silent page, the maid's last page, the fade;
// an index outside the options is reported and ends the scene at once.
TEST(CompatibilityReading, LeavingTheMenu)
{
    GameState back;
    back.choices = { 1 };
    FreeTimeStage leave(back);
    ASSERT_TRUE(leave.Play(u"Scr9115StrollCompatibilityReading"));
    EXPECT_EQ(leave.Pages(), 3 + 2);
    EXPECT_TRUE(Said(leave, "姫様ったら冷たい"));
    EXPECT_TRUE(leave.Only("ReportScriptError").empty());

    GameState bad;
    bad.choices = { 4 };
    FreeTimeStage outside(bad);
    ASSERT_TRUE(outside.Play(u"Scr9115StrollCompatibilityReading"));
    EXPECT_EQ(outside.Pages(), 3);
    EXPECT_EQ(outside.Only("ReportScriptError"), Calls { "ReportScriptError(scr/9115.txt(101))" });
    EXPECT_FALSE(Said(outside, "姫様ったら冷たい"));
}

} // namespace
} // namespace GTavTest
