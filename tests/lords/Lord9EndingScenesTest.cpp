// Lord 9's ending: the lead-in's answer word and its changes kept out of
// replays, and the pages of each path.
#include "script/ScriptIds.h"
#include "script/kit/SceneRegistry.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Lord9EndingScenesTest = CourtFixture;

TEST_F(Lord9EndingScenesTest, PathsPagesAndLeadInEffects)
{
    // Ending A and ending B each add the coronation epilogue's pages to their own count, so
    // EndingA expects 17 + 5 = 22.
    const int epilogue = 5; // the coronation epilogue's narration pages
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        bool replay;
        int pages;
        int word;
        int faction; // area 9 afterwards, from 9
    };
    // The lead-in stores the chosen answer as the word in both normal play and replay. Only normal
    // plays move area 9 from faction 9 to 1: the replay row with choice 2 keeps faction 9.
    const Row rows[] = {
        { u"Scr2570EndingLeadIn", { 1 }, false, 18, 1, 1 },
        { u"Scr2570EndingLeadIn", { 0 }, false, 39, 0, 1 },
        { u"Scr2570EndingLeadIn", { 2 }, true, 39, 2, 9 },
        { u"Scr2570EndingA", {}, false, 17 + epilogue, -1, 9 },
        { u"Scr2570EndingB", { 0 }, false, 9 + epilogue, -1, 9 },
        { u"Scr2570EndingB", { 2 }, false, 10 + epilogue, -1, 9 },
    };
    for (const Row& row : rows)
    {
        Reset();
        data.state = row.replay ? 4 : GTav::kStateNormal;
        data.block.areas[9].faction = 9;
        // The choice is preset to -1, so the ending rows that expect -1 show those scenes never
        // write the answer word.
        script->SceneChoice() = -1;
        Play(row.scene, row.choices);
        std::string label = RecordingDrama::Text(row.scene) + PathText(row.choices);
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        EXPECT_EQ(script->SceneChoice(), row.word) << label;
        EXPECT_EQ(data.block.areas[9].faction, row.faction) << label;
        // Only the lead-in is checked against VarEndingLeadIn9. It must read 1 after a normal play
        // and stay unset in replay.
        if (std::u16string_view(row.scene) == u"Scr2570EndingLeadIn")
        {
            EXPECT_EQ(drama.variables[GTav::VarEndingLeadIn9], row.replay ? RecordingDrama::kUnsetValue : 1) << label;
        }
        EXPECT_TRUE(Only("ReportScriptError(").empty()) << label;
    }
}

} // namespace
} // namespace GTavTest
