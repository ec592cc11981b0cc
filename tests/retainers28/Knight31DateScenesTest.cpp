// Knight 31's dates: whatever the answers, the princess's echo page shows
// the chosen option and the affinity rises by 1200 (capped at 9999), never
// in a replay; a bad index is reported with no echo, and a stop leaves
// the affinity alone.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight31Dates : public CourtFixture
{
protected:
    // Unit 1's affinity toward knight 31, returned by reference so a test can both seed it and
    // read it.
    int& Affinity() { return data.block.units[1].affinity[31]; }
};

TEST_F(Knight31Dates, EchoAndReward)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        std::vector<const char*> echoes; // the princess's pages
        int before, after;
        bool replay;
        const char* report;
    };
    // The cap shows in the third row: 9000 plus 1200 is 10200, which is kept at 9999. A bad first
    // index, as in {4, 0}, loses its echo and adds a report yet still gains 1200; Date2's {3, 5}
    // shows no echo at all.
    const Row rows[] = {
        { u"Scr6351Date1", { 0, 0 }, { "割ってみる", "すごい手品ね" }, 1000, 2200, false, nullptr },
        { u"Scr6351Date1", { 1, 1 }, { "温めてみる", "どこで覚えたの？" }, 1000, 2200, false, nullptr },
        { u"Scr6351Date1", { 2, 2 }, { "レオンに返す", "もう一回見せて" }, 9000, 9999, false, nullptr },
        { u"Scr6351Date1", { 4, 0 }, { "すごい手品ね" }, 1000, 2200, false, "scr/6351.txt(1201)" },
        { u"Scr6351Date1", { 0, 3 }, { "割ってみる" }, 1000, 2200, false, "scr/6351.txt(1269)" },
        { u"Scr6351Date1", { 0, 0 }, { "割ってみる", "すごい手品ね" }, 1000, 1000, true, nullptr },
        { u"Scr6351Date2", { 0, 0 }, { "レオンはそんな人じゃないわ", "二人とも仲直りして" }, 1000, 2200, false,
            nullptr },
        { u"Scr6351Date2", { 1, 1 }, { "気をつけるわ", "侍女を褒めてあげて" }, 1000, 2200, false, nullptr },
        { u"Scr6351Date2", { 2, 2 }, { "考えておくわ", "もういいわ" }, 1000, 2200, false, nullptr },
        { u"Scr6351Date2", { 3, 5 }, {}, 1000, 2200, false, "scr/6351.txt(1419)" },
        { u"Scr6351Date3", { 0 }, { "もちろんレオンよ" }, 1000, 2200, false, nullptr },
        { u"Scr6351Date3", { 1 }, { "決闘なんてやめて" }, 1000, 2200, false, nullptr },
        { u"Scr6351Date3", { 2 }, { "摂政を応援するわ" }, 1000, 1000, true, nullptr },
        { u"Scr6351Date3", { 3 }, {}, 1000, 2200, false, "scr/6351.txt(2303)" },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(RecordingDrama::Text(row.scene) + " " + std::to_string(row.choices[0]));
        Reset();
        Affinity() = row.before;
        script->ReplayMode() = row.replay ? 1 : 0;
        Play(row.scene, row.choices);
        // The page count for the princess's speaker must equal the number of listed echoes, so a
        // reported index adds no page of its own.
        EXPECT_EQ(PagesOf("リュシエンヌ"), static_cast<int>(row.echoes.size()));
        for (const char* echo : row.echoes)
            EXPECT_TRUE(Has(std::string("SetText(1,") + echo + ")")) << echo;
        EXPECT_EQ(Affinity(), row.after);
        // The expected call text includes the row's script location, so the report must come from
        // that exact line.
        EXPECT_EQ(Count(std::string("ReportScriptError(") + (row.report ? row.report : "") + ")"), row.report ? 1 : 0);
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
    }
}

TEST_F(Knight31Dates, StopBeforeTheEndGivesNothing)
{
    for (const char16_t* scene : { u"Scr6351Date1", u"Scr6351Date2", u"Scr6351Date3" })
    {
        SCOPED_TRACE(RecordingDrama::Text(scene));
        Reset();
        Affinity() = 1000;
        Play(scene);
        // A full play first counts the scene's waits; with 20 waits, for example, the second play
        // stops at the 19th.
        const int waits = drama.waits;
        Reset();
        Affinity() = 1000;
        drama.stopAtWait = waits - 1; // the last page
        Play(scene);
        // The affinity staying unchanged after a stop at the final page shows that the gain is
        // applied only once that page is passed.
        EXPECT_EQ(Affinity(), 1000);
    }
}

} // namespace
} // namespace GTavTest
