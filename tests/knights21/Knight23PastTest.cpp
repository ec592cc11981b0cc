// Knight 23's settled past: each answer (a bad one
// included) takes its pages and reaches the mutual +700 outside a replay
// only. His healed past: every answer, a bad one included, reaches the
// mutual +700 outside a replay and none inside it; only the first answer
// tells the poison talk; a stop inside the poison talk ends the scene
// before the gain.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

struct TimeHealsCase
{
    int answer;
    bool replay;
    int gain; // both ways
    bool poisonTalk;
    const char* report;
};

// clang-format off
// columns: answer, replay, gain, poison talk told, report
const TimeHealsCase kTimeHeals[] = {
    { 0, false, 700, true,  nullptr },
    { 1, false, 700, false, nullptr },
    { 2, false, 700, false, nullptr },
    { 7, false, 700, false, "ReportScriptError(scr/4201.txt(3237))" },
    { 0, true,  0,   true,  nullptr },
    { 2, true,  0,   false, nullptr },
};
// clang-format on

struct SettlingCase
{
    const char16_t* scene;
    int answer;
    bool replay;
    int gain; // both ways
    int rolandPages;
    int regentPages;
    const char* report;
};

// clang-format off
// columns: scene, answer, replay, gain, Roland's pages, the regent's, report
const SettlingCase kSettlings[] = {
    { u"Scr4201SettlingThePast", 0, false, 700, 34, 12, nullptr },
    { u"Scr4201SettlingThePast", 1, false, 700, 34, 12, nullptr },
    { u"Scr4201SettlingThePast", 2, false, 700, 35, 13, nullptr },
    { u"Scr4201SettlingThePast", 7, false, 700, 33, 12, "ReportScriptError(scr/4201.txt(2920))" },
    { u"Scr4201SettlingThePast", 1, true,  0,   34, 12, nullptr },
};
// clang-format on

TEST_F(RouteFixture, Knight23SettlingThePastAnswersAndTheirGain)
{
    for (const SettlingCase& c : kSettlings)
    {
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        U(1).affinity[23] = 1000;
        U(23).affinity[1] = 1000;
        Play(c.scene, { c.answer });
        EXPECT_EQ(Count("MarkSeen(417)"), 1);
        EXPECT_EQ(PagesOf("ロラン"), c.rolandPages) << c.answer;
        EXPECT_EQ(PagesOf("摂政"), c.regentPages) << c.answer;
        EXPECT_EQ(PagesOf("侍女"), 6) << c.answer;
        EXPECT_EQ(static_cast<int>(U(1).affinity[23]), 1000 + c.gain) << c.answer << c.replay;
        EXPECT_EQ(static_cast<int>(U(23).affinity[1]), 1000 + c.gain) << c.answer << c.replay;
        if (c.report)
        {
            EXPECT_EQ(Count(c.report), 1);
        }
    }
}

TEST_F(RouteFixture, Knight23TimeHealsAnswersAndTheirGain)
{
    for (const TimeHealsCase& c : kTimeHeals)
    {
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        U(1).affinity[23] = 1000;
        U(23).affinity[1] = 1000;
        Play(u"Scr4201TimeHeals", { c.answer });
        EXPECT_EQ(Count("MarkSeen(418)"), 1);
        EXPECT_EQ(static_cast<int>(U(1).affinity[23]), 1000 + c.gain) << c.answer << c.replay;
        EXPECT_EQ(static_cast<int>(U(23).affinity[1]), 1000 + c.gain) << c.answer << c.replay;
        EXPECT_EQ(Count("SetVoice(tav/vce/rol/rol_42205301.wav)"), c.poisonTalk ? 1 : 0) << c.answer;
        if (c.report)
        {
            EXPECT_EQ(Count(c.report), 1);
        }
    }
}

TEST_F(RouteFixture, Knight23TimeHealsStoppedInThePoisonTalkGainsNothing)
{
    Play(u"Scr4201TimeHeals", { 0 });
    const int waits = drama.waits;
    drama.host.running = true;
    drama.stopAtWait = waits - 2; // inside the poison talk's last pages
    U(1).affinity[23] = 1000;
    U(23).affinity[1] = 1000;
    Play(u"Scr4201TimeHeals", { 0 });
    EXPECT_EQ(static_cast<int>(U(1).affinity[23]), 1000);
    EXPECT_EQ(static_cast<int>(U(23).affinity[1]), 1000);
    EXPECT_EQ(Count("SetVoice(tav/vce/mai/mai_42205309.wav)"), 0);
}

} // namespace
} // namespace GTavTest
