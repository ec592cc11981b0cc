// Lord 4's events: pages and voices along each path, the answer word of the
// third gift chapter that opens his ending, the lead-in's area change kept
// out of replays, and the aid requests' marker.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Lord4ScenesTest = CourtFixture;

// Counts the pages whose recorded voice is not the text "null", which is what an unvoiced page
// records.
int Voiced(const std::vector<PageRecord>& pages)
{
    return static_cast<int>(
        std::count_if(pages.begin(), pages.end(), [](const PageRecord& p) { return p.voice != "null"; }));
}

TEST_F(Lord4ScenesTest, PagesVoicesAndSeenFlagsAlongEachPath)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        int pages;
        int voiced;
        // When this is 0, the row expects no MarkSeen call at all.
        int seen; // 0: none
    };
    const Row rows[] = {
        { u"Scr2010GeneralAndRegent1", {}, 19, 17, 322 },
        { u"Scr2010GeneralAndRegent2", {}, 27, 25, 323 },
        { u"Scr2010GeneralAndRegent3", {}, 23, 23, 324 },
        { u"Scr2074EndingEpilogue", { 0 }, 11, 10, 325 },
        { u"Scr2074EndingEpilogue", { 1 }, 10, 9, 325 },
        { u"Scr2074EndingEpilogue", { 2 }, 12, 11, 325 },
        { u"Scr20xxPrincessAndGeneral1", {}, 18, 0, 355 },
        { u"Scr2053PrincessAndGeneral2", { 0 }, 24, 0, 356 },
        { u"Scr2053PrincessAndGeneral2", { 1 }, 25, 0, 356 },
        { u"Scr2053PrincessAndGeneral2", { 2 }, 26, 0, 356 },
        { u"Scr2053PrincessAndGeneral3", { 1 }, 14, 0, 357 },
        { u"Scr2053PrincessAndGeneral3", { 0, 1 }, 36, 0, 357 },
        { u"Scr2053PrincessAndGeneral3", { 0, 0, 0 }, 44, 0, 357 },
        { u"Scr2053PrincessAndGeneral3", { 0, 2, 1 }, 44, 0, 357 },
        { u"Scr20xxAidRequest2", {}, 10, 0, 0 },
        { u"Scr20xxAidRequest2V2", {}, 11, 0, 0 },
        { u"Scr2070EndingLeadIn", { 0 }, 8, 0, 157 },
        { u"Scr2070EndingLeadIn", { 1 }, 10, 0, 157 },
        { u"Scr2070Ending", {}, 11, 0, 158 },
    };
    // Each row checks the page count, the voiced pages, a single MarkSeen of the row's flag, that
    // there are no script errors, and that ChoiceSizes has one entry per answer in the path.
    for (const Row& row : rows)
    {
        Reset();
        Play(row.scene, row.choices);
        std::string label = RecordingDrama::Text(row.scene) + PathText(row.choices);
        std::vector<PageRecord> pages = Pages();
        EXPECT_EQ(static_cast<int>(pages.size()), row.pages) << label;
        EXPECT_EQ(Voiced(pages), row.voiced) << label;
        Calls seen = Only("MarkSeen(");
        if (row.seen)
            EXPECT_EQ(seen, Calls { "MarkSeen(" + std::to_string(row.seen) + ")" }) << label;
        else
            EXPECT_TRUE(seen.empty()) << label;
        EXPECT_TRUE(Only("ReportScriptError(").empty()) << label;
        // A path that is asked more or fewer questions than it supplies answers fails here.
        EXPECT_EQ(ChoiceSizes().size(), row.choices.size()) << label;
    }
}

// Voice files are numbered per character: the general's first line on page 2 and the regent's
// first line on page 3 both end in 1001, while each character's later lines count up on their own.
TEST_F(Lord4ScenesTest, VoicedChaptersNumberEachCharactersLinesInItsBank)
{
    Play(u"Scr2010GeneralAndRegent1");
    std::vector<PageRecord> pages = Pages();
    ASSERT_EQ(pages.size(), 19u);
    EXPECT_EQ(pages[2].voice, "tav/vce/bal/bal_20101001.wav");
    EXPECT_EQ(pages[3].voice, "tav/vce/reg/reg_20101001.wav");
    EXPECT_EQ(pages[16].voice, "tav/vce/reg/reg_20101005.wav");
    EXPECT_EQ(pages[18].voice, "tav/vce/bal/bal_20101012.wav");
    EXPECT_TRUE(Has("SetSound(tav/snd/snd008.wav)"));

    // Reset so the epilogue's pages are not added to those of the first chapter.
    Reset();
    Play(u"Scr2074EndingEpilogue", { 2 });
    pages = Pages();
    EXPECT_EQ(pages.back().voice, "tav/vce/mai/mai_20740006.wav");
}

// In the rows, answers 5, 7 and 4 each give one script error at the listed line and still leave a
// word: the paths 0,5 and 7,1 leave 0, and 0,0,4 leaves 1 with the coda.
TEST_F(Lord4ScenesTest, ThirdGiftChapterLeavesTheAnswerThatOpensHisEnding)
{
    struct Row
    {
        std::vector<int> choices;
        int word; // answer word 10 after the scene
        bool coda; // the maid's closing talk
        const char* report; // null: none
    };
    const Row rows[] = {
        { { 1 }, -1, false, nullptr }, // she does not go: the word is left alone
        { { 0, 0, 0 }, 1, true, nullptr },
        { { 0, 1 }, 0, false, nullptr },
        { { 0, 2, 1 }, 1, true, nullptr },
        { { 0, 5 }, 0, false, "ReportScriptError(scr/2053.txt(978))" },
        { { 7, 1 }, 0, false, "ReportScriptError(scr/2053.txt(683))" },
        { { 0, 0, 4 }, 1, true, "ReportScriptError(scr/2053.txt(1065))" },
    };
    for (const Row& row : rows)
    {
        Reset();
        // Preset to -1 so that the declining path, which leaves the word alone, can be told apart
        // from one that writes 0.
        script->SceneChoice() = -1;
        Play(u"Scr2053PrincessAndGeneral3", row.choices);
        std::string label = PathText(row.choices);
        EXPECT_EQ(script->SceneChoice(), row.word) << label;
        // The maid's sprite is taken as the sign that the coda played.
        EXPECT_EQ(Has("SetSprite(11,tav/spr/cha/ca010001.spr)"), row.coda) << label;
        Calls reports = Only("ReportScriptError(");
        EXPECT_EQ(reports, row.report ? Calls { row.report } : Calls {}) << label;
        // Every path, including those with errors, must end on the same final call.
        EXPECT_EQ(drama.calls.back(), "WaitFrames(20)") << label; // every path closes with EndScene
    }
}

// Stopping at wait 1 shows that both writes happen before the first wait; the faction moves from 4
// to 1 only in play, and the variable is set in both modes.
TEST_F(Lord4ScenesTest, LeadInMovesHisAreaOutsideReplayAndMarksItsVariableAlways)
{
    for (int replay : { 0, 1 })
    {
        Reset();
        data.state = replay ? 4 : GTav::kStateNormal;
        data.block.areas[4].faction = 4;
        drama.stopAtWait = 1;
        Play(u"Scr2070EndingLeadIn");
        EXPECT_EQ(data.block.areas[4].faction, replay ? 4 : 1) << replay;
        EXPECT_EQ(drama.variables[GTav::VarEndingLeadIn4], 1) << replay;
        // ReplayMode must follow the state written before the play: 1 for state 4 and 0 for
        // normal.
        EXPECT_EQ(script->ReplayMode(), replay) << replay;
    }
}

// Stopped at wait 1, each chapter must already hold its own mark (1 or 2) and must not have
// cleared the screen yet.
TEST_F(Lord4ScenesTest, AidRequestsMarkWhichChapterPlayedBeforeTheirFirstWait)
{
    const std::pair<const char16_t*, int> rows[] = { { u"Scr20xxAidRequest2", 1 }, { u"Scr20xxAidRequest2V2", 2 } };
    for (const auto& [scene, mark] : rows)
    {
        Reset();
        drama.stopAtWait = 1;
        Play(scene);
        EXPECT_EQ(drama.variables[GTav::VarAidRequest4], mark);
        EXPECT_FALSE(Has("ClearScreen()"));
    }
}

} // namespace
} // namespace GTavTest
