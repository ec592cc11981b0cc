// Knight 22's summons: the princess's affinity toward him rises by 500 once
// on the warm paths (summons 2 and 3, and every path to his blood), never on
// summon 1 or when she lets him go; the raise follows the replay field as
// the scene finds it; bad answers are reported.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

struct SummonCase
{
    const char16_t* scene;
    std::vector<int> answers;
    int gain;
    bool leaves;
    const char* report;
};

// clang-format off
// columns: scene, answers, gain, someone leaves the room (he, or the maid before his confession), report
const SummonCase kSummons[] = {
    { u"Scr4151Summon1", { 2 },    0,   false, nullptr },
    { u"Scr4151Summon1", { 7 },    0,   false, "ReportScriptError(scr/4151.txt(176))" },
    { u"Scr4151Summon2", { 0 },    500, false, nullptr },
    { u"Scr4151Summon2", { 7 },    500, false, "ReportScriptError(scr/4151.txt(346))" },
    { u"Scr4151Summon3", { 2 },    500, false, nullptr },
    { u"Scr4151Summon3", { 7 },    500, false, "ReportScriptError(scr/4151.txt(528))" },
    { u"Scr4151Summon4", { 0 },    0,   true,  nullptr },
    { u"Scr4151Summon4", { 1, 0 }, 0,   true,  nullptr },
    { u"Scr4151Summon4", { 1, 1 }, 500, false, nullptr },
    { u"Scr4151Summon4", { 2 },    500, false, nullptr },
    { u"Scr4151Summon4", { 7 },    0,   false, "ReportScriptError(scr/4151.txt(858))" },
    { u"Scr4151Summon4", { 1, 7 }, 0,   false, "ReportScriptError(scr/4151.txt(925))" },
    { u"Scr4151Summon5", { 1, 0 }, 0,   true,  nullptr },
    { u"Scr4151Summon5", { 7, 1 }, 500, true,  "ReportScriptError(scr/4151.txt(646))" },
    { u"Scr4151Summon5", { 0, 7 }, 0,   false, "ReportScriptError(scr/4151.txt(709))" },
};
// clang-format on

TEST_F(RouteFixture, Knight22SummonAnswersAndTheirRaise)
{
    for (bool replay : { false, true })
        for (const SummonCase& c : kSummons)
        {
            script->ReplayMode() = replay ? 1 : 0;
            U(1).affinity[22] = 1000;
            U(22).affinity[1] = 1000;
            Play(c.scene, c.answers);
            const std::string name = RecordingDrama::Text(c.scene) + " " + std::to_string(c.answers[0]);
            EXPECT_EQ(static_cast<int>(U(1).affinity[22]), 1000 + (replay ? 0 : c.gain)) << name << replay;
            EXPECT_EQ(static_cast<int>(U(22).affinity[1]), 1000) << name;
            EXPECT_EQ(Count("SetSound(tav/snd/snd012.wav)") > 0, c.leaves) << name;
            if (c.report)
            {
                EXPECT_EQ(Count(c.report), 1) << name;
            }
        }
}

TEST_F(RouteFixture, Knight22SettledInTheCapitalLeavesTheStageForAChoice)
{
    U(1).affinity[22] = 1000;
    Play(u"Scr4151AutoStoryPiece1");
    EXPECT_EQ(PagesOf("シモン"), 3);
    EXPECT_EQ(static_cast<int>(U(1).affinity[22]), 1000);
    ASSERT_GE(drama.calls.size(), 2u);
    EXPECT_EQ(drama.calls.back(), "SetTransition(0,null,0)");
    EXPECT_EQ(Count("ClearScreen()"), 1); // its opening only: no scene end
}

TEST_F(RouteFixture, Knight22SummonStoppedOnItsLastPageRaisesNothing)
{
    Play(u"Scr4151Summon2", { 1 });
    const int waits = drama.waits;
    drama.host.running = true;
    drama.stopAtWait = waits;
    U(1).affinity[22] = 1000;
    Play(u"Scr4151Summon2", { 1 });
    EXPECT_EQ(static_cast<int>(U(1).affinity[22]), 1000);
}

} // namespace
} // namespace GTavTest
