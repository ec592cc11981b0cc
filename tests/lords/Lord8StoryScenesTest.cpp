// Lord 8's story chain: pages and answer words along the chapters' paths,
// the masked visitor and the fall that depend on unit 3's life, and the
// effects kept out of replays.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Lord8StoryScenesTest : public CourtFixture
{
protected:
    // Replays run with state 4 and other plays with the normal state. Unit 3's life picks the
    // branch. Answer words 10 to 12 are set to -1 before the scene starts, so a word the scene
    // never writes reads -1 in the rows.
    void PlayIn(bool replay, int unit3Life, std::u16string_view scene, std::vector<int> choices = {})
    {
        Reset();
        data.state = replay ? 4 : GTav::kStateNormal;
        data.block.units[3].life = unit3Life;
        for (int w = 10; w <= 12; ++w)
            script->EventTrace[w] = -1;
        Play(scene, choices);
    }
};

TEST_F(Lord8StoryScenesTest, PagesAnswerWordsAndEffects)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        bool replay;
        int unit3Life;
        int pages;
        int words[3]; // answer words 10 to 12
        // The var lambda below reads an unset variable as 0, so a 0 here accepts either "never
        // written" or "written as 0".
        int forcedVote, exit8; // variables 749 and 119 (0: untouched)
        int book; // goods 1266 owned afterwards
    };
    // Unit 3's life changes the path: ChildsPlay {1,1} gives 68 pages with life 1 and 38 with life
    // 2. A replay drops the book: ChildsPlay {0,0} gives 16 pages and book 1 in normal play, but
    // 15 pages and no book in replay.
    const Row rows[] = {
        { u"Scr2453NoblesseObligeV2", { 0, 1, 0, 1 }, false, 1, 33, { 0, 1, 1 }, 0, 0, 0 },
        { u"Scr2453NoblesseObligeV2", { 1 }, false, 1, 15, { 1, -1, -1 }, 0, 0, 0 },
        { u"Scr2453NoblesseObligeV2", { 0, 2, 2 }, false, 1, 26, { 0, 2, -1 }, 0, 0, 0 },
        { u"Scr2453ChildsPlayV2", { 0, 0 }, false, 1, 16, { 0, -1, -1 }, 0, 0, 1 },
        { u"Scr2453ChildsPlayV2", { 0, 0 }, true, 1, 15, { 0, -1, -1 }, 0, 0, 0 },
        { u"Scr2453ChildsPlayV2", { 1, 1 }, false, 1, 68, { 1, -1, -1 }, 0, 0, 0 },
        { u"Scr2453ChildsPlayV2", { 1, 1 }, false, 2, 38, { 1, -1, -1 }, 0, 0, 0 },
        { u"Scr2453ValleyOfDeath", { 0 }, false, 1, 19, { 0, -1, -1 }, 1, 1, 0 },
        { u"Scr2453ValleyOfDeath", { 0 }, false, 2, 10, { 0, -1, -1 }, 1, 0, 0 },
        { u"Scr2453ValleyOfDeath", { 0 }, true, 2, 17, { 0, -1, -1 }, 0, 0, 0 },
        { u"Scr2453ValleyOfDeath", { 1, 0 }, false, 1, 22, { 1, 0, -1 }, 0, 1, 0 },
        { u"Scr2453ValleyOfDeath", { 1, 1 }, false, 1, 15, { 1, 1, -1 }, 0, 0, 0 },
        { u"Scr2453ValleyOfDeath", { 1, 2 }, false, 1, 16, { 1, 2, -1 }, 0, 0, 0 },
        { u"Scr24xxGiftUprightFish", {}, false, 1, 46, { -1, -1, -1 }, 0, 0, 0 },
        { u"Scr24xxGiftUprightFish", {}, false, 2, 16, { -1, -1, -1 }, 0, 0, 0 },
    };
    for (const Row& row : rows)
    {
        fun.items[1266] = 0;
        data.block.areas[8].condition = 0;
        PlayIn(row.replay, row.unit3Life, row.scene, row.choices);
        std::string label = RecordingDrama::Text(row.scene) + PathText(row.choices) + (row.replay ? " replay" : "")
            + " unit3=" + std::to_string(row.unit3Life);
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        for (int w = 0; w < 3; ++w)
            EXPECT_EQ(script->EventTrace[10 + w], row.words[w]) << label << " word " << 10 + w;
        // Maps RecordingDrama::kUnsetValue to 0, so the rows can use 0 for untouched variables.
        auto var
            = [&](GTav::VarId v) { return drama.variables[v] == RecordingDrama::kUnsetValue ? 0 : drama.variables[v]; };
        EXPECT_EQ(var(GTav::VarForcedVote8), row.forcedVote) << label;
        EXPECT_EQ(var(GTav::VarExit8), row.exit8) << label;
        // The area's condition must be 3 exactly when the exit variable is set. For example,
        // ValleyOfDeath {0} with life 1 expects exit8 1 and condition 3, while the same choice
        // with life 2 expects exit8 0 and condition 0.
        EXPECT_EQ(data.block.areas[8].condition, row.exit8 ? 3 : 0) << label;
        EXPECT_EQ(fun.items[1266], row.book) << label;
        // None of these paths may report a script error.
        EXPECT_TRUE(Only("ReportScriptError(").empty()) << label;
    }
}

} // namespace
} // namespace GTavTest
