// Knight 23's first chapters: the balcony scene draws the princess closer to
// Roland and him back only while his story runs, never in a replay; the
// third date leaves its second answer in the first choice word and, only
// through the gossip hunt, the fourth date's answer in the second; the
// secret (and its two-way gain) follows only the question why he avoids
// women; both names of the third date play the same scene.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

constexpr int kUnset = -1;

struct BalconyCase
{
    int story; // VarStoryActive23
    bool replay;
    int toRoland;
    int toPrincess;
};

// clang-format off
// columns: story state, replay, the princess's gain, Roland's gain
const BalconyCase kBalconies[] = {
    { 1, false, 700, 700 },
    { 2, false, 700, 0   },
    { 1, true,  0,   0   },
};
// clang-format on

TEST_F(RouteFixture, Knight23BalconyDrawsThemCloserWhileHisStoryRuns)
{
    for (const BalconyCase& c : kBalconies)
    {
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        drama.variables[GTav::VarStoryActive23] = c.story;
        U(1).affinity[23] = 1000;
        U(23).affinity[1] = 1000;
        Play(u"Scr4200Openhearted2", { 2 });
        EXPECT_EQ(Count("MarkSeen(211)"), 1);
        EXPECT_EQ(PagesOf("侍女"), 3 + 4 + 1 + 4) << c.story;
        EXPECT_EQ(static_cast<int>(U(1).affinity[23]), 1000 + c.toRoland) << c.story << c.replay;
        EXPECT_EQ(static_cast<int>(U(23).affinity[1]), 1000 + c.toPrincess) << c.story << c.replay;
    }
}

struct DateCase
{
    const char16_t* scene;
    std::vector<int> answers;
    bool replay;
    int choice; // SceneChoice after the scene
    int choice2; // SceneChoice2
    bool secret; // the secret in the garden is told
    int gain; // both ways
    const char* report;
};

// clang-format off
// columns: scene, answers, replay, choice word, second choice word, secret told, gain, report
const DateCase kDates[] = {
    { u"Scr4200AdultsHaveHistories", { 0, 0, 1, 0, 2 }, false, 0,      1,      true,  700, nullptr },
    { u"Scr4200AdultsHaveHistories", { 1, 0, 0 },       false, 0,      0,      false, 0,   nullptr },
    { u"Scr4200AdultsHaveHistories", { 2, 1 },          false, 1,      kUnset, false, 0,   nullptr },
    { u"Scr4200AdultsHaveAPast",     { 0, 2 },          false, 2,      kUnset, false, 0,   nullptr },
    { u"Scr4200AdultsHaveHistories", { 7, 0, 1, 2, 0 }, true,  0,      1,      true,  0,   "ReportScriptError(scr/4200.txt(1415))" },
    { u"Scr4200AdultsHaveHistories", { 0, 9 },          false, 9,      kUnset, false, 0,   "ReportScriptError(scr/4200.txt(1609))" },
    { u"Scr4200Date4",               { 1, 2, 1 },       false, kUnset, 1,      true,  700, nullptr },
    { u"Scr4200Date4",               { 0 },             false, kUnset, 0,      false, 0,   nullptr },
    { u"Scr4200Date4",               { 1, 5, 5 },       true,  kUnset, 1,      true,  0,   "ReportScriptError(scr/4200.txt(2184))" },
};
// clang-format on

TEST_F(RouteFixture, Knight23DatesLeaveTheirAnswersAndTheSecretDrawsThemCloser)
{
    for (const DateCase& c : kDates)
    {
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        script->SceneChoice() = kUnset;
        script->SceneChoice2() = kUnset;
        U(1).affinity[23] = 1000;
        U(23).affinity[1] = 1000;
        Play(c.scene, c.answers);
        const std::string which = RecordingDrama::Text(c.scene) + " " + std::to_string(c.answers[0]);
        EXPECT_EQ(script->SceneChoice(), c.choice) << which;
        EXPECT_EQ(script->SceneChoice2(), c.choice2) << which;
        EXPECT_EQ(Count("MarkSeen(220)"), c.secret ? 1 : 0) << which;
        EXPECT_EQ(static_cast<int>(U(1).affinity[23]), 1000 + c.gain) << which;
        EXPECT_EQ(static_cast<int>(U(23).affinity[1]), 1000 + c.gain) << which;
        if (c.report)
        {
            EXPECT_EQ(Count(c.report), 1) << which;
        }
    }
}

// Joining the gossip hunt and asking his reason runs the secret, the walk,
// the hunt and the date to their ends one after another.
TEST_F(RouteFixture, Knight23GossipHuntEndsFourScenesInARow)
{
    Play(u"Scr4200AdultsHaveHistories", { 0, 0, 1, 0, 0 });
    EXPECT_EQ(Count("MarkSeen(213)"), 1);
    EXPECT_EQ(Count("MarkSeen(215)"), 1);
    EXPECT_EQ(Count("MarkSeen(220)"), 1);
    // The plain backdrop of every end: the date's end in its middle, its
    // fade-out before the hunt and the hunt's before the walk, then the
    // ends of the secret, the walk, the hunt and the date.
    EXPECT_EQ(Count("SetSprite(0,tav/spr/bac/hb000100.spr)"), 1 + 2 + 4);
}

} // namespace
} // namespace GTavTest
