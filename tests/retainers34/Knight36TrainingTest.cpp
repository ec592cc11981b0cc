// Knight 36's training talks: each scene's pages by speaker, nothing
// written, and never the princess's face.
#include "tests/retainers34/Knight34Speakers.h"

namespace GTavTest
{
namespace
{

using Knight36Training = SpeakerFixture;

// Speaker name of knight 36, shared by every scene's expected order below.
constexpr const char* k36 = "ギヨーム";

TEST_F(Knight36Training, PagesBySpeaker)
{
    // These three names recur in several scenes, so they are named once here.
    const char* const hugues = "ユーグ";
    const char* const richard = "リシャール";
    const char* const maid = "侍女";
    const struct
    {
        const char16_t* scene;
        // Each pair names a speaker and a count of pages; the list is compared in order against
        // SpokenOrder().
        std::vector<SpeakerRun> pages;
    } cases[] = {
        { u"Scr68xxTrainingWith21",
            { { hugues, 1 }, { k36, 1 }, { hugues, 1 }, { k36, 1 }, { hugues, 1 }, { k36, 1 }, { hugues, 1 },
                { k36, 1 }, { hugues, 1 }, { k36, 1 }, { hugues, 1 } } },
        { u"Scr68xxTrainingWith22",
            { { "シモン", 1 }, { k36, 1 }, { "シモン", 1 }, { k36, 2 }, { "シモン", 2 }, { k36, 2 }, { "シモン", 1 },
                { k36, 1 }, { "シモン", 1 } } },
        { u"Scr68xxTrainingWith23",
            { { "ロラン", 2 }, { k36, 1 }, { "ロラン", 1 }, { k36, 1 }, { "ロラン", 1 }, { k36, 1 } } },
        { u"Scr68xxTrainingWith26",
            { { "ノエル", 1 }, { k36, 1 }, { "ノエル", 1 }, { k36, 1 }, { "ノエル", 1 }, { k36, 2 }, { "ノエル", 1 },
                { k36, 1 }, { "ノエル", 1 }, { k36, 3 }, { "ノエル", 1 } } },
        { u"Scr68xxTrainingWith30",
            { { "ジュリアン", 1 }, { k36, 1 }, { "ジュリアン", 1 }, { k36, 1 }, { "ジュリアン", 2 }, { k36, 1 } } },
        { u"Scr68xxTrainingWith31",
            { { "レオン", 1 }, { k36, 1 }, { "レオン", 3 }, { k36, 1 }, { "レオン", 2 }, { k36, 1 }, { "レオン", 2 },
                { k36, 1 }, { "レオン", 2 }, { k36, 1 } } },
        { u"Scr68xxTrainingWith33",
            { { "コラン", 1 }, { k36, 1 }, { "コラン", 1 }, { k36, 1 }, { "コラン", 1 }, { k36, 1 }, { "コラン", 1 },
                { k36, 1 }, { "コラン", 1 } } },
        { u"Scr68xxTrainingWith38",
            { { "セドリック", 4 }, { k36, 1 }, { "セドリック", 2 }, { k36, 2 }, { "セドリック", 4 }, { k36, 1 },
                { "セドリック", 2 }, { k36, 1 }, { "セドリック", 2 }, { k36, 1 }, { "セドリック", 1 } } },
        { u"Scr68xxTrainingWith25Part1",
            { { richard, 1 }, { k36, 1 }, { richard, 1 }, { k36, 1 }, { richard, 1 }, { k36, 1 }, { richard, 1 },
                { maid, 1 }, { richard, 1 }, { maid, 1 }, { richard, 1 }, { maid, 1 }, { richard, 2 } } },
        { u"Scr68xxTrainingWith25Part2",
            { { k36, 1 }, { richard, 1 }, { k36, 2 }, { richard, 3 }, { k36, 1 }, { richard, 1 }, { k36, 1 },
                { richard, 1 }, { k36, 1 }, { richard, 1 }, { maid, 2 }, { richard, 1 }, { maid, 1 }, { richard, 1 },
                { maid, 2 } } },
        { u"Scr68xxTrainingWith25Part3",
            { { k36, 1 }, { richard, 1 }, { k36, 2 }, { richard, 1 }, { k36, 1 }, { maid, 1 }, { richard, 1 },
                { maid, 1 }, { richard, 1 }, { maid, 1 }, { richard, 1 }, { maid, 1 }, { richard, 1 }, { maid, 1 } } },
    };
    for (const auto& c : cases)
    {
        // Names the scene in any failure message from this row.
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        // Runs before each scene so that each row starts from the fixture's initial state.
        Reset();
        Play(c.scene);
        // The whole sequence is compared, so a missing, extra or swapped page in any scene fails
        // the row.
        EXPECT_EQ(SpokenOrder(), Order(c.pages));
        // No training talk may call SetVariable.
        EXPECT_TRUE(Only("SetVariable").empty());
        // The layer-11 sprite that the header calls the princess's face must never be set in any
        // of these scenes.
        EXPECT_FALSE(Has("SetSprite(11,tav/spr/cha/ca000001.spr)"));
    }
}

} // namespace
} // namespace GTavTest
