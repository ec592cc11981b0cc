// Knight 23's hunt for the enchantress: every answer of the chase (a bad
// one included) goes into the house, every way out of the fire and every
// answer outside reaches the aftermath past the scene end in its middle and
// the mutual +700 outside a replay only; a stop at the picture of the fire
// gains nothing, and the chase still ends once more after its stopped
// second half.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

constexpr const char* kFirePicture = "SetSprite(0,tav/spr/bac/ia050000.spr)";
constexpr const char* kAftermath = "SetVoice(tav/vce/reg/reg_42425621.wav)";
constexpr const char* kPlainEnd = "SetSprite(0,tav/spr/bac/hb000100.spr)";

struct HuntCase
{
    std::vector<int> answers; // chase, house, fire, outside
    bool replay;
    const char* wayOut; // a voice only that way out plays
    int gain; // both ways
    const char* report;
};

// clang-format off
// columns: answers, replay, voice of the way out, gain, report
const HuntCase kHunts[] = {
    { { 0, 0, 0, 0 }, false, "SetVoice(tav/vce/rol/rol_42425626.wav)", 700, nullptr },
    { { 1, 1, 1, 1 }, false, "SetVoice(tav/vce/rol/rol_42425634.wav)", 700, nullptr },
    { { 2, 2, 2, 2 }, false, "SetVoice(tav/vce/rol/rol_42425641.wav)", 700, nullptr },
    { { 7, 0, 1, 2 }, false, "SetVoice(tav/vce/rol/rol_42425634.wav)", 700, "ReportScriptError(scr/4201.txt(396))" },
    { { 0, 7, 2, 0 }, false, "SetVoice(tav/vce/rol/rol_42425641.wav)", 700, "ReportScriptError(scr/4201.txt(702))" },
    { { 1, 2, 7, 1 }, false, nullptr,                                  700, "ReportScriptError(scr/4201.txt(1800))" },
    { { 2, 1, 0, 7 }, false, "SetVoice(tav/vce/rol/rol_42425626.wav)", 700, "ReportScriptError(scr/4201.txt(2024))" },
    { { 0, 1, 2, 0 }, true,  "SetVoice(tav/vce/rol/rol_42425641.wav)", 0,   nullptr },
};
// clang-format on

TEST_F(RouteFixture, Knight23HuntEveryAnswerReachesTheAftermathAndTheGain)
{
    for (const HuntCase& c : kHunts)
    {
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        U(1).affinity[23] = 1000;
        U(23).affinity[1] = 1000;
        Play(u"Scr4201Enchantress3", c.answers);
        const std::string which = std::to_string(c.answers[0]) + std::to_string(c.answers[1])
            + std::to_string(c.answers[2]) + std::to_string(c.answers[3]);
        EXPECT_EQ(Count("MarkSeen(416)"), 2) << which;
        EXPECT_EQ(Count(kAftermath), 1) << which;
        for (const char* wayOut : { "SetVoice(tav/vce/rol/rol_42425626.wav)", "SetVoice(tav/vce/rol/rol_42425634.wav)",
                 "SetVoice(tav/vce/rol/rol_42425641.wav)" })
            EXPECT_EQ(Count(wayOut), c.wayOut && std::string(c.wayOut) == wayOut ? 1 : 0) << which << wayOut;
        EXPECT_EQ(static_cast<int>(U(1).affinity[23]), 1000 + c.gain) << which;
        EXPECT_EQ(static_cast<int>(U(23).affinity[1]), 1000 + c.gain) << which;
        if (c.report)
        {
            EXPECT_EQ(Count(c.report), 1) << which;
        }
    }
}

// Stopped at the picture of the fire: no gain, no page after it, and the
// chase's own last end still runs.
TEST_F(RouteFixture, Knight23HuntStoppedAtTheFireGainsNothing)
{
    Play(u"Scr4201Enchantress3", { 0, 0, 0, 0 });
    const auto fire = std::find(drama.calls.begin(), drama.calls.end(), kFirePicture);
    ASSERT_NE(fire, drama.calls.end());
    const int waitsBefore = static_cast<int>(std::count_if(drama.calls.begin(), fire,
        [](const std::string& call) {
            return call.rfind("WaitFrames", 0) == 0 || call.rfind("WaitClick", 0) == 0
                || call.rfind("SelectChoice", 0) == 0;
        }));
    U(1).affinity[23] = 1000;
    U(23).affinity[1] = 1000;
    drama.host.running = true;
    drama.stopAtWait = waitsBefore + 1;
    Play(u"Scr4201Enchantress3", { 0, 0, 0, 0 });
    const auto fireAt = std::find(drama.calls.begin(), drama.calls.end(), kFirePicture);
    ASSERT_NE(fireAt, drama.calls.end());
    ASSERT_GT(drama.stopCall, static_cast<std::size_t>(fireAt - drama.calls.begin()));
    EXPECT_EQ(drama.calls[drama.stopCall - 1], "WaitClick(180)");
    EXPECT_EQ(Count("SetVoice(tav/vce/mai/mai_42425608.wav)"), 0);
    EXPECT_EQ(static_cast<int>(U(1).affinity[23]), 1000);
    EXPECT_EQ(static_cast<int>(U(23).affinity[1]), 1000);
    EXPECT_EQ(std::count(fireAt, drama.calls.end(), kPlainEnd), 1);
}

} // namespace
} // namespace GTavTest
