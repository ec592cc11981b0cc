// Exploration lines: the opener, each knight's fixed figure and page, the
// placeholders of the lords.
#include "script/ScriptIds.h"
#include "script/kit/AreaScene.h"
#include "tests/calls/CallsFixture.h"

namespace GTavTest
{
namespace
{

// One row per knight unit 21 to 45: the one figure it shows in an exploration line and the line
// count of its single page.
struct SearchRow
{
    int id;
    const char* figure; // layer 1, or the face on layer 11 for units 41 to 45
    int lines;
};

// clang-format off
const SearchRow kSearches[] = {
    {21, "cc001031", 3}, {22, "cc011031", 3}, {23, "cc021031", 3}, {24, "cc031031", 3}, {25, "cc041031", 3},
    {26, "cc050031", 2}, {27, "cc061031", 1}, {28, "cd002031", 2}, {29, "cd011031", 2}, {30, "cd021031", 3},
    {31, "cd031031", 2}, {32, "cd041031", 1}, {33, "cd051031", 3}, {34, "cd061031", 3}, {35, "cd072031", 3},
    {36, "cd080031", 1}, {37, "cd091031", 3}, {38, "cd101031", 3}, {39, "cd111031", 2}, {40, "cd121031", 2},
    {41, "cd130001", 1}, {42, "cd140001", 1}, {43, "cd150001", 1}, {44, "cd160001", 1}, {45, "cd170001", 2},
};
// clang-format on

class ExplorationScenesTest : public CallsFixture
{
};

TEST_F(ExplorationScenesTest, KnightsSpeakOverTheExploredArea)
{
    // This figure set does not follow Form(): unit 26's figure cc050031 keeps form 0 even with the
    // variable at 1 and master 1.
    drama.variables[GTav::VarUniform26] = 1;
    script->SubjectArea = 7;
    for (const SearchRow& row : kSearches)
    {
        for (int master : { 0, 1 }) // fixed figures whatever the master
        {
            Reset();
            SetMaster(row.id, master);
            PlayMember(u"ExplorationLine", row.id);
            // The first three calls are the opener: music, sound and the backdrop of area 7.
            Calls opening(drama.calls.begin(), drama.calls.begin() + 3);
            EXPECT_EQ(opening,
                (Calls { "SetMusic(0,tav/mus/mus03.mlf)", "SetSound(tav/snd/snd008.wav)",
                    "SetSprite(0," + RecordingDrama::Text(GTav::AreaBackdropTable(7)) + ")" }))
                << row.id;
            // Units 41 to 45 show a face on layer 11, and the others show a figure on layer 1.
            int layer = row.id >= 41 ? 11 : 1;
            EXPECT_EQ(Only("SetSprite(" + std::to_string(layer) + ","), Calls { SpriteCall(layer, row.figure) })
                << row.id;
            EXPECT_TRUE(Has("SetSprite(10,tav/spr/txt.spr)")) << row.id;
            EXPECT_EQ(PageLines(), std::vector<int> { row.lines }) << row.id;
            // Exploration lines play no voice.
            EXPECT_EQ(Voices(), Calls {}) << row.id;
            // Every unit ends the scene except unit 45.
            EXPECT_EQ(Ended(), row.id != 45) << row.id;
        }
    }
}

// Units 1 to 13 show one placeholder line under a fixed speaker, with the opener's sound but
// without the text frame sprite, and do not end the scene.
TEST_F(ExplorationScenesTest, LordsArePlaceholders)
{
    for (int id = 1; id <= 13; ++id)
    {
        Reset();
        PlayMember(u"ExplorationLine", id);
        EXPECT_EQ(Speakers(), Calls { "ゴドフロワ" }) << id;
        EXPECT_TRUE(Has("SetText(1,ダミー)")) << id;
        EXPECT_FALSE(Has("SetSprite(10,tav/spr/txt.spr)")) << id;
        EXPECT_TRUE(Has("SetSound(tav/snd/snd008.wav)")) << id;
        EXPECT_FALSE(Ended()) << id;
    }
}

TEST_F(ExplorationScenesTest, AStopAtThePageSkipsTheEnd)
{
    drama.stopAtWait = 1;
    PlayMember(u"ExplorationLine", 33);
    // A stop at the first wait leaves the page's WaitClick(180) as the last call, so no closing
    // step runs.
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

} // namespace
} // namespace GTavTest
