// Knight 22's early chapters: the answer the story rules read back, the
// affinity each path raises (the knight's side only while his story runs),
// the birdcage given once outside a replay, the opening the talk of parents
// and child plays itself only in a replay, and the nightmares' report of a
// progress they do not know.
#include "script/ScriptIds.h"
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

constexpr int kUntouched = -1;
constexpr int kBirdcage = 1705;
const std::string kPiece1Voice = "SetVoice(tav/vce/sim/sim_41512101.wav)";

struct ChapterCase
{
    const char16_t* scene;
    int progress; // VarProgress22
    std::vector<int> answers;
    bool replay;
    int choice; // SceneChoice after the scene
    int princessGain; // toward knight 22
    int knightGain; // knight 22 toward her, his story running
    int piece1; // times the talk's opening played
    const char* report;
};

// clang-format off
// columns: scene, progress, answers, replay, choice, princess gain, knight gain, opening played, report
const ChapterCase kChapters[] = {
    { u"Scr4151CagedBird",               0,  { 1, 2 },    false, kUntouched, 700,  700, 0, nullptr },
    { u"Scr4151CagedBird",               0,  { 7, 0 },    false, kUntouched, 700,  700, 0, "ReportScriptError(scr/4151.txt(1083))" },
    { u"Scr4151CagedBird",               0,  { 1, 2 },    true,  kUntouched, 0,    0,   0, nullptr },
    { u"Scr4151ParentsLove",             0,  { 2 },       false, 2,          700,  700, 0, nullptr },
    { u"Scr4151ParentsLove",             0,  { 2 },       true,  2,          0,    0,   1, nullptr },
    { u"Scr4151ParentsLove",             0,  { 1, 0 },    false, 1,          0,    0,   0, nullptr },
    { u"Scr4151ParentsLove",             0,  { 1, 7 },    false, 1,          0,    0,   0, "ReportScriptError(scr/4151.txt(1731))" },
    { u"Scr4151ParentsLove",             0,  { 9 },       false, 9,          0,    0,   0, "ReportScriptError(scr/4151.txt(1571))" },
    { u"Scr4151ChildsHatred",            0,  { 2, 0, 1 }, false, 2,          700,  700, 0, nullptr },
    { u"Scr4151ChildsHatred",            0,  { 2, 7, 7 }, false, 2,          700,  700, 0, "ReportScriptError(scr/4151.txt(2259))" },
    { u"Scr4151ChildsHatred",            0,  { 0 },       true,  0,          0,    0,   1, nullptr },
    { u"Scr4151ParentsLoveChildsHatred", 2,  { 2 },       false, 2,          1200, 700, 1, nullptr },
    { u"Scr4151ParentsLoveChildsHatred", 3,  { 0 },       false, 0,          500,  0,   1, nullptr },
    { u"Scr4151ParentsLoveChildsHatred", 5,  {},          false, kUntouched, 500,  0,   1, nullptr },
    { u"Scr4151LikeAChild",              0,  { 2, 1 },    false, kUntouched, 700,  700, 0, nullptr },
    { u"Scr4151AutoStoryPiece2",         0,  { 0, 0 },    true,  kUntouched, 0,    0,   0, nullptr },
    { u"Scr4151TrailOfNightmares",       9,  { 1 },       false, kUntouched, 0,    0,   0, nullptr },
    { u"Scr4151TrailOfNightmares",       10, { 0 },       false, kUntouched, 0,    0,   0, nullptr },
    { u"Scr4151TrailOfNightmares",       11, { 2 },       false, 2,          0,    0,   0, nullptr },
    { u"Scr4151TrailOfNightmares",       11, { 8 },       false, 8,          0,    0,   0, "ReportScriptError(scr/4151.txt(2816))" },
    { u"Scr4151TrailOfNightmares",       12, {},          false, kUntouched, 0,    0,   0, "ReportScriptError(scr/4151.txt(2612))" },
};
// clang-format on

TEST_F(RouteFixture, Knight22ChapterAnswersAndRaises)
{
    for (const int storyActive : { 1, 2 })
        for (const ChapterCase& c : kChapters)
        {
            data->SetState(c.replay ? 4 : GTav::kStateNormal);
            script->ReplayMode() = c.replay ? 1 : 0;
            script->SceneChoice() = kUntouched;
            fun.items[kBirdcage] = 0;
            drama.variables[GTav::VarProgress22] = c.progress;
            drama.variables[GTav::VarStoryActive22] = storyActive;
            U(1).affinity[22] = 1000;
            U(22).affinity[1] = 1000;
            Play(c.scene, c.answers);
            const std::string name = RecordingDrama::Text(c.scene) + " progress " + std::to_string(c.progress)
                + (c.replay ? " replay" : "") + " story " + std::to_string(storyActive);
            EXPECT_EQ(script->SceneChoice(), c.choice) << name;
            EXPECT_EQ(static_cast<int>(U(1).affinity[22]), 1000 + c.princessGain) << name;
            EXPECT_EQ(static_cast<int>(U(22).affinity[1]), 1000 + (storyActive == 1 ? c.knightGain : 0)) << name;
            EXPECT_EQ(Count(kPiece1Voice), c.piece1) << name;
            if (c.report)
            {
                EXPECT_EQ(Count(c.report), 1) << name;
            }
        }
}

// The birdcage is given with its notice in the game only; in a replay the
// scene shows neither.
TEST_F(RouteFixture, Knight22CanaryGivesTheBirdcageOutsideReplay)
{
    for (const bool replay : { false, true })
    {
        data->SetState(replay ? 4 : GTav::kStateNormal);
        fun.items[kBirdcage] = 0;
        Play(u"Scr4151CagedBird", { 0, 0 });
        EXPECT_EQ(fun.items[kBirdcage], replay ? 0 : 1) << replay;
        EXPECT_EQ(Count("SetSprite(11,tav/spr/cha/ce710001.spr)"), replay ? 0 : 1) << replay;
        const auto notices = std::count_if(drama.calls.begin(), drama.calls.end(),
            [](const std::string& call) { return call.find("を手に入れた！") != std::string::npos; });
        EXPECT_EQ(notices, replay ? 0 : 1) << replay;
    }
}

} // namespace
} // namespace GTavTest
