// Lord 10's invitation, dates and gifts: pages and answer word 10 per
// answer, the fencing bout decided by prowess and wisdom (ties lose), and the
// beef gift's affinities kept in a replay while its stew is not.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Lord10DateScenesTest = CourtFixture;

TEST_F(Lord10DateScenesTest, PagesAndAnswerWordPerAnswer)
{
    // One play of a scene with a fixed answer path, the page count it must show, and the script
    // error it may report.
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        int pages;
        int word; // answer word 10, -1 untouched
        const char* report;
    };
    const Row rows[] = {
        { u"Scr2620Invitation", { 0, 0, 0 }, 49, 0, nullptr },
        { u"Scr2620Invitation", { 1, 1, 1 }, 49, 1, nullptr },
        { u"Scr2620Invitation", { 2 }, 8, 2, nullptr },
        { u"Scr2620Invitation", { 3 }, 6, 3, "ReportScriptError(scr/2620.txt(150))" },
        { u"Scr2620Invitation", { 0, 5, 2 }, 47, 0, "ReportScriptError(scr/2620.txt(368))" },
        { u"Scr2620Date", { 0 }, 3, 0, nullptr },
        { u"Scr2620Date", { 1 }, 3, 1, nullptr },
        { u"Scr2620Date1", { 2 }, 13, -1, nullptr },
        { u"Scr2620Date1", { 4 }, 9, -1, "ReportScriptError(scr/2620.txt(1729))" },
        { u"Scr2620Date2", { 2 }, 12, -1, nullptr },
        { u"Scr2620Date3", { 1 }, 9, -1, nullptr },
        { u"Scr26xxDate2", {}, 3, -1, nullptr },
        { u"Scr2620StabToTheHeart", { 1 }, 4, -1, nullptr },
        { u"Scr2620StabToTheHeart", { 0, 2 }, 13, -1, nullptr },
        { u"Scr26xxRing", {}, 17, -1, nullptr },
    };
    for (const Row& row : rows)
    {
        Reset();
        // Starting at -1 lets a row with word -1 prove the scene left answer word 10 untouched.
        script->SceneChoice() = -1;
        Play(row.scene, row.choices);
        std::string label = RecordingDrama::Text(row.scene) + PathText(row.choices);
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        EXPECT_EQ(script->SceneChoice(), row.word) << label;
        // Only keeps calls beginning with the prefix. A row without a report must produce no error
        // call at all.
        EXPECT_EQ(Only("ReportScriptError("), row.report ? Calls { row.report } : Calls {}) << label;
    }
}

TEST_F(Lord10DateScenesTest, TheBoutIsWonOnlyByAStrictlyGreaterValue)
{
    struct Row
    {
        int answer; // 0 straight, 1 feint, 2 forms only
        int prowess1, wisdom1, prowess10;
        int pages; // 6 of the match, then the bout's
        bool won;
    };
    // Answer 0 compares prowess: 501 against 500 wins, while 500 against 500 loses, so ties lose.
    // Answer 1 compares wisdom in the same way. Answer 2 loses even at 900/900 against 100. A win
    // shows 8 bout pages after the 6 of the match, a loss shows 4, and answer 2 shows 3.
    const Row rows[] = {
        { 0, 501, 100, 500, 6 + 1 + 8, true },
        { 0, 500, 900, 500, 6 + 1 + 4, false },
        { 1, 100, 501, 500, 6 + 2 + 8, true },
        { 1, 900, 500, 500, 6 + 1 + 4, false },
        { 2, 900, 900, 100, 6 + 3, false },
    };
    for (const Row& row : rows)
    {
        Reset();
        data.block.units[1].status[3] = row.prowess1;
        data.block.units[1].status[4] = row.wisdom1;
        data.block.units[10].status[3] = row.prowess10;
        Play(u"Scr2620FencingMatch", { row.answer });
        std::string label = "answer " + std::to_string(row.answer) + " prowess " + std::to_string(row.prowess1)
            + " wisdom " + std::to_string(row.wisdom1);
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        // The win is recognised by this sprite being set.
        EXPECT_EQ(Has("SetSprite(0,tav/spr/bac/ha111000.spr)"), row.won) << label;
        // Each path, won or lost, must end the scene exactly once.
        EXPECT_EQ(Count("SetMusic(20,null)") + Count("SetMusic(0,null)"), 1) << label << ": one closing EndScene";
    }
}

TEST_F(Lord10DateScenesTest, TheBeefGiftRaisesAffinitiesEvenInReplayButGrantsTheStewOnlyInPlay)
{
    for (bool replay : { false, true })
    {
        Reset();
        // State 4 is treated as a replay and kStateNormal as play.
        data.state = replay ? 4 : GTav::kStateNormal;
        // Starting values trace the gift: unit 10's affinity goes from 5000 to 5300 and unit 1's
        // from 9800 to 9999, in play and replay alike.
        data.block.units[10].affinity[1] = 5000;
        data.block.units[1].affinity[10] = 9800;
        // The stew item starts at 0 and becomes 1 only in play. A replay also shows one page
        // fewer, 9 instead of 10.
        fun.items[1216] = 0;
        Play(u"Scr2620GiftBeef");
        std::string label = replay ? "replay" : "play";
        EXPECT_EQ(data.block.units[10].affinity[1], 5300) << label;
        EXPECT_EQ(data.block.units[1].affinity[10], 9999) << label;
        EXPECT_EQ(fun.items[1216], replay ? 0 : 1) << label;
        EXPECT_EQ(static_cast<int>(Pages().size()), replay ? 9 : 10) << label;
    }
}

} // namespace
} // namespace GTavTest
