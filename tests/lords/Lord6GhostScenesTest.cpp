// Lord 6's ghost-lord chain: pages and answer words along each path, the
// two endings without an end step, and the version of the truth played.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Lord6GhostScenesTest = CourtFixture;

// Answer words 10 and 11 are read from EventTrace and preset to -1 so that untouched slots can be
// seen; answer 3 in the first memory reports one script error and still leaves word 3.
TEST_F(Lord6GhostScenesTest, PagesAndAnswerWordsAlongEachPath)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        int pages;
        int word10, word11; // -1: untouched
        bool endScene; // the scene closes with EndScene
    };
    const Row rows[] = {
        { u"Scr2220GhostLordMemory1", { 0 }, 12, 0, -1, true },
        { u"Scr2220GhostLordMemory1", { 1 }, 12, 1, -1, true },
        { u"Scr2220GhostLordMemory1", { 3 }, 10, 3, -1, true },
        { u"Scr22xxGhostLordMemory2", { 0, 0 }, 43, 0, -1, true },
        { u"Scr22xxGhostLordMemory2", { 1, 1 }, 42, 1, -1, true },
        { u"Scr22xxGhostLordMemory2", { 2, 2 }, 46, 2, -1, true },
        { u"Scr22xxGhostLordMemory3V2", { 1 }, 6, 1, -1, false },
        { u"Scr22xxGhostLordMemory3V2", { 0, 0 }, 25, 0, 0, false },
        { u"Scr22xxGhostLordMemory3V2", { 0, 1 }, 22, 0, 1, true },
        { u"Scr22xxGhostLordMemory3", {}, 13, -1, -1, true },
        { u"Scr22xxGhostLordTruthBody", {}, 41, -1, -1, true },
        { u"Scr22xxGhostLordTruthWith35", {}, 133, -1, -1, true },
    };
    for (const Row& row : rows)
    {
        Reset();
        script->EventTrace[10] = -1;
        script->EventTrace[11] = -1;
        Play(row.scene, row.choices);
        std::string label = RecordingDrama::Text(row.scene) + PathText(row.choices);
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        EXPECT_EQ(script->EventTrace[10], row.word10) << label;
        EXPECT_EQ(script->EventTrace[11], row.word11) << label;
        // A scene that does not close with EndScene ends on its last click wait instead.
        EXPECT_EQ(drama.calls.back() == "WaitClick(180)", !row.endScene) << label;
        Calls reports = Only("ReportScriptError(");
        bool reported = row.choices == std::vector<int> { 3 };
        EXPECT_EQ(reports, reported ? Calls { "ReportScriptError(scr/2220.txt(2151))" } : Calls {}) << label;
    }
}

// In replay the version with knight 35 always plays; in normal play it needs unit 35's life 1 and
// master 1, and any other pair plays the version that marks 239.
TEST_F(Lord6GhostScenesTest, TheTruthIsReenactedInTheGalleryOrWithKnight35Serving)
{
    struct Row
    {
        bool replay;
        int life, master;
        bool with35;
    };
    const Row rows[] = {
        { true, 2, 0, true },
        { false, 1, 1, true },
        { false, 2, 1, false },
        { false, 1, 4, false },
    };
    for (const Row& row : rows)
    {
        Reset();
        data.state = row.replay ? 4 : GTav::kStateNormal;
        data.block.units[35].life = row.life;
        data.block.units[35].master = row.master;
        Play(u"Scr22xxGhostLordTruth");
        EXPECT_EQ(Has("MarkSeen(239)"), !row.with35);
        // The page counts, 133 and 41, are the same as those of TruthWith35 and TruthBody played
        // on their own in the test above.
        EXPECT_EQ(static_cast<int>(Pages().size()), row.with35 ? 133 : 41);
        EXPECT_EQ(script->ReplayMode(), row.replay ? 1 : 0);
    }
}

} // namespace
} // namespace GTavTest
