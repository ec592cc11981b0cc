// Lord 12's events: the values each answer writes in play and replay (and
// where in the scene), the painting kept out of replays and stops, the
// wolf's damage floored at 100 and written only after the last page, and
// lord 12's exit after the last chapter.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Lord12ScenesTest = CourtFixture;

// Reads a drama variable and turns the recording drama's unset marker into 0, so a variable the
// scene never wrote compares equal to an expected 0.
int Var(const RecordingDrama& drama, GTav::VarId v)
{
    return drama.variables[v] == RecordingDrama::kUnsetValue ? 0 : drama.variables[v];
}

TEST_F(Lord12ScenesTest, AnswersWriteTheirValuesOnlyInPlay)
{
    // One run of a scene along a path of answers, with the values expected afterwards; the seeds
    // noted on the fields are written before each play.
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        bool replay;
        // A -1 is turned into a real wait index inside the loop, because the number of waits
        // depends on the path taken.
        int stopAtWait; // 0: no stop, -1: at the last page (the wait before the closing EndScene)
        int pages;
        int constitution; // unit 1, from 1000
        int affinity; // unit 12 toward unit 1, from 5000
        int home0, home1; // area 1's values 0 and 1, from 1000
        int condition, exit; // area 12's condition (from 0) and variable 116
        const char* report;
    };
    const Row rows[] = {
        { u"Scr2853PrincessAndMe1", { 0 }, false, 0, 34, 1100, 5000, 1000, 1000, 0, 0, nullptr },
        { u"Scr2853PrincessAndMe1", { 0 }, true, 0, 34, 1000, 5000, 1000, 1000, 0, 0, nullptr },
        { u"Scr2853PrincessAndMe1", { 0 }, false, -1, 34, 1000, 5000, 1000, 1000, 0, 0, nullptr },
        { u"Scr2853PrincessAndMe1", { 1 }, false, 0, 31, 1000, 5500, 1000, 1000, 0, 0, nullptr },
        { u"Scr2853PrincessAndMe1", { 1 }, false, -1, 31, 1000, 5500, 1000, 1000, 0, 0, nullptr },
        { u"Scr2853PrincessAndMe1", { 2 }, false, 0, 34, 1000, 5000, 1100, 1000, 0, 0, nullptr },
        { u"Scr2853PrincessAndMe1", { 2 }, true, 0, 34, 1000, 5000, 1000, 1000, 0, 0, nullptr },
        { u"Scr2853PrincessAndMe1", { 3 }, false, 0, 30, 1000, 5000, 1000, 1000, 0, 0,
            "ReportScriptError(scr/2853.txt(499))" },
        { u"Scr2810PrincessAndMe3", { 0 }, false, 0, 106, 1000, 5000, 700, 1300, 3, 1, nullptr },
        { u"Scr2810PrincessAndMe3", { 1 }, false, 0, 107, 1000, 5000, 1000, 1000, 3, 1, nullptr },
        { u"Scr2810PrincessAndMe3", { 2 }, false, 0, 107, 1000, 5000, 1300, 700, 3, 1, nullptr },
        { u"Scr2810PrincessAndMe3", { 2 }, true, 0, 107, 1000, 5000, 1000, 1000, 0, 0, nullptr },
        { u"Scr2810PrincessAndMe3", { 5 }, false, 0, 104, 1000, 5000, 1000, 1000, 3, 1,
            "ReportScriptError(scr/2810.txt(1917))" },
    };
    // Example: the first row plays the first answer in normal state without a stop and expects
    // constitution 1000 to rise to 1100; the same path in replay, or stopped at its last page,
    // leaves it at 1000.
    for (const Row& row : rows)
    {
        int stopAtWait = row.stopAtWait;
        // For -1, an unstopped play of the same path counts the waits first, and the last wait is
        // waits - 1; if that play records 40 waits, the measured play stops at wait 39.
        if (stopAtWait < 0)
        {
            Reset();
            Play(row.scene, row.choices);
            stopAtWait = drama.waits - 1;
        }
        // Reset again so the measured play starts without anything left from the counting play,
        // and then seed the starting values that the expected numbers are measured from.
        Reset();
        // Rows marked as replay set state 4 in place of kStateNormal.
        data.state = row.replay ? 4 : GTav::kStateNormal;
        drama.stopAtWait = stopAtWait;
        data.block.units[1].status[0] = 1000;
        data.block.units[12].affinity[1] = 5000;
        data.block.areas[1].stats[0] = 1000;
        data.block.areas[1].stats[1] = 1000;
        data.block.areas[12].condition = 0;
        Play(row.scene, row.choices);
        // The stop part is added only when a stop is set, so a resolved -1 row names its actual
        // wait number.
        std::string label = RecordingDrama::Text(row.scene) + PathText(row.choices) + (row.replay ? " replay" : "")
            + (stopAtWait ? " stopped at wait " + std::to_string(stopAtWait) : "");
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        EXPECT_EQ(data.block.units[1].status[0], row.constitution) << label;
        EXPECT_EQ(data.block.units[12].affinity[1], row.affinity) << label;
        EXPECT_EQ(data.block.areas[1].stats[0], row.home0) << label;
        EXPECT_EQ(data.block.areas[1].stats[1], row.home1) << label;
        EXPECT_EQ(data.block.areas[12].condition, row.condition) << label;
        EXPECT_EQ(Var(drama, GTav::VarExit12), row.exit) << label;
        // Only collects the calls that start with the prefix; each row expects either exactly its
        // one report or none.
        EXPECT_EQ(Only("ReportScriptError("), row.report ? Calls { row.report } : Calls {}) << label;
    }
}

// Scans forward from the three-way choice, counting WaitClick(180), until the first text on slot 1
// that is not the clear SetText(1,null); exactly one click must come before that text.
TEST_F(Lord12ScenesTest, OwnDoingWaitsForOneMoreClickBeforeItsPages)
{
    Reset();
    Play(u"Scr2810PrincessAndMe3", { 2 });
    const int choice = Find("SelectChoice([……悲しいわね|彼のしたことを讃えたいわ|自業自得よ])");
    ASSERT_GE(choice, 0);
    int clicks = 0;
    for (std::size_t i = static_cast<std::size_t>(choice); i < drama.calls.size(); ++i)
    {
        // rfind with position 0 is a prefix test for the two text calls.
        if (drama.calls[i].rfind("SetTextLines(1,", 0) == 0 || drama.calls[i].rfind("SetText(1,", 0) == 0)
            if (drama.calls[i] != "SetText(1,null)")
                break;
        if (drama.calls[i] == "WaitClick(180)")
            ++clicks;
    }
    EXPECT_EQ(clicks, 1);
}

// The scene runs twice, unstopped and stopped at wait 5; only the unstopped run may change area
// 12's values 2 to 6.
TEST_F(Lord12ScenesTest, TheWolfsDamageIsFlooredAndComesAfterTheLastPage)
{
    for (int stop : { 0, 5 })
    {
        Reset();
        drama.stopAtWait = stop;
        // Traced: 450 and 399 both end at 100, 1000 ends at 600, 9999 ends at 9599, and 100 stays
        // at 100, which matches subtracting 400 with a floor of 100.
        const int before[] = { 450, 399, 1000, 9999, 100 };
        for (int i = 0; i < 5; ++i)
            data.block.areas[12].stats[2 + i] = before[i];
        Play(u"Scr28xxFlameWolfRaid4");
        const int after[] = { 100, 100, 600, 9599, 100 };
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(data.block.areas[12].stats[2 + i], stop ? before[i] : after[i])
                << "value " << 2 + i << (stop ? " stopped" : "");
    }
}

// Goods 1694 is given only in an unstopped normal play; replay, or a stop at wait 4, leaves it at
// 0.
TEST_F(Lord12ScenesTest, ThePaintingIsGivenOnlyInPlayAndTheClearMarkAlways)
{
    struct Row
    {
        bool replay;
        int stopAtWait;
        int owned;
    };
    const Row rows[] = { { false, 0, 1 }, { true, 0, 0 }, { false, 4, 0 } };
    for (const Row& row : rows)
    {
        Reset();
        data.state = row.replay ? 4 : GTav::kStateNormal;
        drama.stopAtWait = row.stopAtWait;
        // Cleared before each play so that any ownership afterwards can only come from this play.
        fun.items[1694] = 0;
        Play(u"Scr28xxFlameWolfRaid3");
        EXPECT_EQ(fun.items[1694], row.owned) << (row.replay ? "replay" : "play") << " stop " << row.stopAtWait;
    }
    // The lead-in sets VarLord12Cleared to 1 and shows 4 pages in both play and replay.
    for (bool replay : { false, true })
    {
        Reset();
        data.state = replay ? 4 : GTav::kStateNormal;
        Play(u"Scr28xxEndingLeadIn");
        EXPECT_EQ(Var(drama, GTav::VarLord12Cleared), 1) << (replay ? "replay" : "play");
        EXPECT_EQ(static_cast<int>(Pages().size()), 4);
    }
}

} // namespace
} // namespace GTavTest
