// Knight 35's search for the cat: the affinities each scene writes in play
// and in a replay, the guess left for the caller, and the river guess that
// marks itself in a replay too.
#include "tests/retainers34/Knight34Speakers.h"

namespace GTavTest
{
namespace
{

using Knight35Search = SpeakerFixture;

// Every affinity starts here, so 9200 means 1200 gained.
constexpr int kStart = 8000;

// MainStory4 raises both directions and MainStory6 raises only her affinity toward him, in play
// only. In MainStory5 the path equals the answer in every row; only answer 1 raises her affinity
// and sets the search mark, and the mark is set in a replay too.
TEST_F(Knight35Search, AffinitiesGuessAndMark)
{
    const struct
    {
        const char16_t* scene;
        std::vector<int> answers;
        bool replay;
        int affinity1To35, affinity35To1;
        // The scene starts from -1, so -1 afterwards means it never wrote the path.
        int path; // -1: left as it was
        bool searched; // variable 345 set
        int pages;
    } cases[] = {
        { u"Scr67xxMainStory4", {}, false, 9200, 9200, -1, false, 13 },
        { u"Scr67xxMainStory4", {}, true, 8000, 8000, -1, false, 13 },
        { u"Scr67xxMainStory5", { 0 }, false, 8000, 8000, 0, false, 13 },
        { u"Scr67xxMainStory5", { 1 }, false, 9200, 8000, 1, true, 20 },
        { u"Scr67xxMainStory5", { 1 }, true, 8000, 8000, 1, true, 20 },
        { u"Scr67xxMainStory5", { 2 }, false, 8000, 8000, 2, false, 12 },
        { u"Scr67xxMainStory5", { 3 }, false, 8000, 8000, 3, false, 7 },
        { u"Scr67xxMainStory6", {}, false, 9200, 8000, -1, false, 31 },
        { u"Scr67xxMainStory6", {}, true, 8000, 8000, -1, false, 31 },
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
        EXPECT_EQ(data.UnitAt(1).r->affinity[35], c.affinity1To35);
        EXPECT_EQ(data.UnitAt(35).r->affinity[1], c.affinity35To1);
        EXPECT_EQ(script->TraceAt(GTav::CGTavScr::kSceneChoice), c.path);
        // An unsearched row expects the recorder's unset value rather than 0, so the variable must
        // never be written on those paths.
        EXPECT_EQ(drama.variables[GTav::VarSearched35], c.searched ? 1 : RecordingDrama::kUnsetValue);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        EXPECT_TRUE(Only("ReportScriptError").empty());
    }
}

// One play in the default state, checked page by page, with the seen mark 177.
TEST_F(Knight35Search, RescuePages)
{
    Reset();
    Play(u"Scr67xxMainStory6");
    EXPECT_EQ(SpokenOrder(),
        Order({ { "テオ", 10 }, { "野犬の群れ", 1 }, { "ミーちゃん", 1 }, { "テオ", 6 }, { "ミーちゃん", 1 },
            { "テオ", 6 }, { "ミーちゃん", 1 }, { "テオ", 5 } }));
    EXPECT_TRUE(Has("MarkSeen(177)"));
}

} // namespace
} // namespace GTavTest
