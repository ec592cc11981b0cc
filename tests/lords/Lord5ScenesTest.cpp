// Lord 5's events: the second gift chapter's values and heirloom, the
// search chapters' goods kept out of replays, the lead-in's outcomes by the
// princess's wisdom and prowess, and the ending's reward code.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

// Adds PlayIn, which each test here uses to start a play in normal or replay state.
class Lord5ScenesTest : public CourtFixture
{
protected:
    // Resets the fixture, writes state 4 for replay or kStateNormal otherwise, and presets the
    // answer word to -1 before playing the path.
    void PlayIn(bool replay, std::u16string_view scene, std::vector<int> choices = {})
    {
        Reset();
        data.state = replay ? 4 : GTav::kStateNormal;
        script->SceneChoice() = -1;
        Play(scene, choices);
    }
};

// Traced: the path 0,0,0,0 raises area 1's value 0 from 1000 to 1100, the path 0,1,1,1 raises
// value 1 instead, and the path 0,0,2,2 gives goods 1712 with 68 pages, which drops to 64 when it
// is already owned and to 67 in replay.
TEST_F(Lord5ScenesTest, SecondGiftChapterValuesHeirloomAndAnswerWord)
{
    struct Row
    {
        std::vector<int> choices;
        bool owned; // goods 1712 owned before
        bool replay;
        int value0, value1; // area 1 values 0 and 1 after (both start at 1000)
        bool heirloom; // goods 1712 given
        int pages;
        int word;
    };
    const Row rows[] = {
        { { 1 }, false, false, 1000, 1000, false, 15, 0 }, // declined: the scene ends there
        { { 0, 0, 0, 0 }, false, false, 1100, 1000, false, 62, 1 },
        { { 0, 1, 1, 1 }, false, false, 1000, 1100, false, 66, 1 },
        { { 0, 0, 2, 2 }, false, false, 1000, 1000, true, 68, 1 },
        { { 0, 0, 2, 2 }, true, false, 1000, 1000, false, 64, 1 }, // already owned: no heirloom pages
        { { 0, 0, 2, 2 }, false, true, 1000, 1000, false, 67, 1 }, // replay: pages, no goods
    };
    for (const Row& row : rows)
    {
        data.block.areas[1].stats[0] = 1000;
        data.block.areas[1].stats[1] = 1000;
        fun.items[1712] = row.owned ? 1 : 0;
        PlayIn(row.replay, u"Scr2153PrincessAndSage2", row.choices);
        std::string label = PathText(row.choices);
        EXPECT_EQ(data.block.areas[1].stats[0], row.value0) << label;
        EXPECT_EQ(data.block.areas[1].stats[1], row.value1) << label;
        // Goods 1712 must be held afterwards if it was either given or already owned.
        EXPECT_EQ(fun.items[1712], row.heirloom || row.owned ? 1 : 0) << label;
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        EXPECT_EQ(script->SceneChoice(), row.word) << label;
        EXPECT_TRUE(Only("ReportScriptError(").empty()) << label;
    }
}

TEST_F(Lord5ScenesTest, SearchChaptersGiveTheirGoodsOnlyInTheGame)
{
    const std::pair<const char16_t*, int> rows[] = {
        { u"Scr21xxSagesSearch2", 1733 },
        { u"Scr21xxSagesSearch3", 1283 },
        { u"Scr21xxSagesSearch4", 1265 },
        { u"Scr21xxSagesSearch5", 1264 },
    };
    // Each goods id is cleared, then its chapter plays first in replay and then in normal play;
    // only normal play gives the goods and plays snd068.
    for (const auto& [scene, goods] : rows)
    {
        for (bool replay : { true, false })
        {
            fun.items[goods] = 0;
            PlayIn(replay, scene);
            EXPECT_EQ(fun.items[goods], replay ? 0 : 1) << goods;
            EXPECT_EQ(Has("SetSound(tav/snd/snd068.wav)"), !replay) << goods;
        }
    }
    // Without a Reset, this only clears the flag; the stop at wait 1 then shows that the search
    // chapter sets it before its first wait.
    drama.flags[GTav::FlagSagesSearch1] = 0;
    drama.stopAtWait = 1;
    Play(u"Scr21xxSagesSearch");
    EXPECT_EQ(drama.flags[GTav::FlagSagesSearch1], 1); // set before the first wait
}

// The rows put the thresholds between 4899 and 4900: wisdom decides the first answer path and
// prowess the second, and a failed force kills lord 5 and sets variable 112, while leaving the
// world sets 105.
TEST_F(Lord5ScenesTest, LeadInOutcomesFollowHerAnswersAndValues)
{
    struct Row
    {
        const char* what;
        std::vector<int> choices;
        int wisdom, prowess;
        bool replay;
        int word;
        int gameOver, exit5; // variables 105 and 112 (-1: untouched)
        bool dead; // lord 5 killed
        int faction; // area 5 afterwards (starts at 5)
        const char* last; // the last drama call
    };
    // In replay none of these effects happen; the words and force paths still leave word 2, and
    // the leave path leaves -1.
    const Row rows[] = {
        { "leaves the world", { 1 }, 0, 0, false, -1, 1, -1, false, 5, "SetVariable(105,1)" },
        { "leaves the world in replay", { 1 }, 0, 0, true, -1, -1, -1, false, 5, "WaitFrames(20)" },
        { "words fail", { 0, 0 }, 4899, 0, false, 1, -1, -1, false, 5, "WaitClick(180)" },
        { "words hold", { 0, 0 }, 4900, 0, false, 2, -1, -1, false, 1, "WaitFrames(20)" },
        { "words in replay", { 0, 0 }, 0, 0, true, 2, -1, -1, false, 5, "WaitFrames(20)" },
        { "force fails", { 0, 1 }, 0, 4899, false, 0, -1, 1, true, 5, "SetVariable(112,1)" },
        { "force fails in replay", { 0, 1 }, 0, 0, true, 2, -1, -1, false, 5, "WaitFrames(20)" },
        { "force holds", { 0, 1 }, 0, 4900, false, 2, -1, -1, false, 1, "WaitFrames(20)" },
        { "love", { 0, 2 }, 0, 0, false, 2, -1, -1, false, 1, "WaitFrames(20)" },
        { "no valid answer", { 0, 3 }, 0, 0, false, 0, -1, -1, false, 1, "WaitFrames(20)" },
    };
    for (const Row& row : rows)
    {
        data.block.units[1].status[3] = row.prowess;
        data.block.units[1].status[4] = row.wisdom;
        data.block.units[5].life = 1;
        data.block.units[5].condition = 0;
        data.block.areas[5].lord = 5;
        data.block.areas[5].status = 1;
        data.block.areas[5].faction = 5;
        PlayIn(row.replay, u"Scr2170EndingLeadIn", row.choices);
        EXPECT_EQ(script->SceneChoice(), row.word) << row.what;
        // A -1 in the row means the variable must still hold the unset marker, that is, it was
        // never written.
        EXPECT_EQ(drama.variables[GTav::VarGameOver], row.gameOver == -1 ? RecordingDrama::kUnsetValue : row.gameOver)
            << row.what;
        EXPECT_EQ(drama.variables[GTav::VarExit5], row.exit5 == -1 ? RecordingDrama::kUnsetValue : row.exit5)
            << row.what;
        // The lead-in variable is expected to be 1 on every row, replay included.
        EXPECT_EQ(drama.variables[GTav::VarEndingLeadIn5], 1) << row.what;
        // A death shows as life 2, condition 3 and area status 2; every other row keeps the seeds
        // 1, 0 and 1.
        EXPECT_EQ(data.block.units[5].life, row.dead ? 2 : 1) << row.what;
        EXPECT_EQ(data.block.units[5].condition, row.dead ? 3 : 0) << row.what;
        EXPECT_EQ(data.block.areas[5].status, row.dead ? 2 : 1) << row.what;
        EXPECT_EQ(data.block.areas[5].faction, row.faction) << row.what;
        ASSERT_FALSE(drama.calls.empty());
        EXPECT_EQ(drama.calls.back(), row.last) << row.what;
        Calls reports = Only("ReportScriptError(");
        // Only the path that ends in answer 3, which has no valid branch, reports exactly one
        // script error.
        EXPECT_EQ(reports.size(), row.choices.back() == 3 ? 1u : 0u) << row.what;
    }
}

// The reward code 21 is written only in normal play, while MarkSeen(141) happens exactly once in
// both modes.
TEST_F(Lord5ScenesTest, EndingStoresItsRewardCodeOutsideReplay)
{
    for (bool replay : { false, true })
    {
        PlayIn(replay, u"Scr2170Ending", { 1 });
        EXPECT_EQ(drama.variables[GTav::VarEndingItem], replay ? RecordingDrama::kUnsetValue : 21);
        EXPECT_EQ(Count("MarkSeen(141)"), 1);
    }
}

} // namespace
} // namespace GTavTest
