// Knight 35's tale and walk: the princess's affinity toward him after each
// scene in play and in a replay, the walk's answer left for the caller
// (a bad one too, closing at once without a report), and the walk's pages
// by speaker.
#include "tests/retainers34/Knight34Speakers.h"

namespace GTavTest
{
namespace
{

using Knight35Tale = SpeakerFixture;

constexpr int kStart = 6000;

TEST_F(Knight35Tale, AffinityAndAnswer)
{
    const struct
    {
        const char16_t* scene;
        std::vector<int> answers;
        bool replay;
        int affinity; // unit 1 toward unit 35 afterwards
        int path; // -1: left as it was
        int pages;
    } cases[] = {
        { u"Scr67xxMainStory1", {}, false, 7200, -1, 24 },
        { u"Scr67xxMainStory1", {}, true, 6000, -1, 24 },
        { u"Scr67xxMainStory2", {}, false, 7200, -1, 34 },
        { u"Scr67xxMainStory2", {}, true, 6000, -1, 34 },
        { u"Scr67xxMainStory3", { 0 }, false, 6000, 0, 15 },
        { u"Scr67xxMainStory3", { 1 }, false, 7200, 1, 35 },
        { u"Scr67xxMainStory3", { 1 }, true, 6000, 1, 35 },
        { u"Scr67xxMainStory3", { 2 }, false, 6000, 2, 7 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << RecordingDrama::Text(c.scene) << " " << Answers(c.answers)
                                        << (c.replay ? "replay" : "play"));
        Reset();
        data.state = c.replay ? 4 : GTav::kStateNormal;
        data.UnitAt(1).r->affinity[35] = kStart;
        data.UnitAt(35).r->affinity[1] = kStart;
        script->TraceAt(GTav::CGTavScr::kSceneChoice) = -1;
        Play(c.scene, c.answers);
        EXPECT_EQ(data.UnitAt(1).r->affinity[35], c.affinity);
        EXPECT_EQ(data.UnitAt(35).r->affinity[1], kStart);
        EXPECT_EQ(script->TraceAt(GTav::CGTavScr::kSceneChoice), c.path);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        EXPECT_TRUE(Only("ReportScriptError").empty());
        EXPECT_TRUE(Only("SetVariable").empty());
    }
}

TEST_F(Knight35Tale, WalkPages)
{
    Reset();
    Play(u"Scr67xxMainStory3", { 1 });
    EXPECT_EQ(SpokenOrder(),
        Order({ { "テオ", 1 }, { "ミーちゃん", 1 }, { "テオ", 2 }, { "ミーちゃん", 1 }, { "テオ", 2 },
            { "リュシエンヌ", 1 }, { "テオ", 2 }, { "ミーちゃん", 1 }, { "テオ", 6 }, { "騎士Ａ", 2 }, { "騎士Ｂ", 3 },
            { "騎士Ａ", 2 }, { "騎士Ｂ", 1 }, { "騎士Ａ", 2 }, { "テオ", 8 } }));
    // The flash of the fight stays until the close.
    EXPECT_GT(Find("SetSprite(9,tav/spr/bac/hb020004.spr)"), 0);
    EXPECT_TRUE(Has("MarkSeen(174)"));
}

} // namespace
} // namespace GTavTest
