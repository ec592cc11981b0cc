// Knight 40's last two stories: the princess's answer to "am I a burden"
// (the affinity only outside a replay that left its mark), and the bear in
// the forest: which sub-scene the prowess test picks, the path and variable
// 28 they leave, nothing of either when the scene stops before the end.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight40Forest = CourtFixture;

TEST_F(Knight40Forest, AnswersToTheBurden)
{
    const struct
    {
        int answer;
        int replayMark; // ReplayMode as an earlier scene left it
        int michelPages;
        int princessPages;
    } cases[] = { { 0, 0, 11, 1 }, { 1, 0, 10, 1 }, { 2, 0, 13, 1 }, { 7, 0, 7, 0 }, { 1, 1, 10, 1 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.answer);
        Reset();
        data.state = GTav::kStateFun; // the scene does not store IsFunMode itself
        script->ReplayMode() = c.replayMark;
        data.UnitAt(1).r->affinity[40] = 1000;
        Play(u"Scr72xxMainStory5", { c.answer });
        EXPECT_EQ(PagesOf("ミシェル"), c.michelPages);
        EXPECT_EQ(PagesOf("リュシエンヌ"), c.princessPages);
        EXPECT_EQ(data.UnitAt(1).r->affinity[40], c.replayMark ? 1000 : 2600);
        EXPECT_TRUE(Has("MarkSeen(104)"));
        EXPECT_TRUE(Only("ReportScriptError").empty());
    }
}

struct BearCase
{
    bool replay;
    int princessProwess;
    int michelProwess;
    int answer; // in the fight
    int path; // SceneChoice afterwards (-1 untouched)
    int confidence; // variable 28
    int bearPages; // 1 before the test, 4 more in the fight
};

const BearCase kBears[] = {
    { false, 2500, 2499, 1, 2, 2, 5 }, { false, 2500, 2499, 0, 2, 3, 1 },
    { false, 2499, 100, 1, 3, 3, 1 }, // the retreat whatever his prowess
    { false, 3000, 3000, 1, 3, 3, 1 }, // equal prowess
    { true, 100, 9000, 1, -1, 2, 5 }, // replay always fights, keeps no path
};

TEST_F(Knight40Forest, TheBear)
{
    for (const BearCase& c : kBears)
    {
        SCOPED_TRACE(testing::Message() << c.princessProwess << " " << c.michelProwess << " replay " << c.replay);
        Reset();
        data.state = c.replay ? GTav::kStateFun : GTav::kStateNormal;
        data.UnitAt(1).r->status[3] = c.princessProwess;
        data.UnitAt(40).r->status[3] = c.michelProwess;
        data.UnitAt(1).r->affinity[40] = 1000;
        script->SceneChoice() = -1;

        Play(u"Scr72xxMainStory6", { c.answer });

        EXPECT_EQ(script->SceneChoice(), c.path);
        EXPECT_EQ(drama.variables[GTav::VarConfidence40], c.confidence);
        EXPECT_EQ(drama.variables[GTav::VarForestVisited40], 1);
        EXPECT_EQ(drama.variables[GTav::VarStoryStep40], 6);
        EXPECT_EQ(PagesOf("熊"), c.bearPages);
        EXPECT_EQ(data.UnitAt(1).r->affinity[40], c.replay ? 1000 : 2600);
        EXPECT_EQ(Count("SetSprite(9,tav/spr/bac/hb040003.spr)"), c.bearPages == 5 ? 2 : 0);
        EXPECT_TRUE(Has("SetMusic(20,null)"));
    }
}

TEST_F(Knight40Forest, StoppingBeforeTheLastPageKeepsNothing)
{
    Play(u"Scr72xxMainStory6", { 1 });
    const int waits = drama.waits;
    for (int stop : { waits - 1, waits - 3 })
    {
        Reset();
        data.UnitAt(1).r->affinity[40] = 1000;
        drama.stopAtWait = stop;
        Play(u"Scr72xxMainStory6", { 1 });
        EXPECT_EQ(drama.variables[GTav::VarConfidence40], RecordingDrama::kUnsetValue);
        EXPECT_EQ(data.UnitAt(1).r->affinity[40], 1000);
    }
}

} // namespace
} // namespace GTavTest
