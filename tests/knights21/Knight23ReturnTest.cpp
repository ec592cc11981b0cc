// Knight 23's return: the princess's reception is left in the choice word
// in play and in replay and takes its scene (let in, met first or the
// regent's talk); let in or met first, her answer takes its reply (the
// forgiving one or the slap, his reasons, frank words), the slap's blow
// stays on the screen, and the maid speaks after every reply; the replies
// play under both their names. None of these scenes changes the game.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

constexpr int kUnset = -1;

// The first voice of each reply and of the regent's talk.
constexpr const char* kForgives = "SetVoice(tav/vce/rol/rol_42524601.wav)";
constexpr const char* kSlaps = "SetVoice(tav/vce/rol/rol_42524701.wav)";
constexpr const char* kReasons = "SetVoice(tav/vce/rol/rol_42524401.wav)";
constexpr const char* kFrankly = "SetVoice(tav/vce/rol/rol_42524501.wav)";
constexpr const char* kRegentTalk = "SetVoice(tav/vce/rol/rol_42524301.wav)";
constexpr const char* kMaidAfter = "SetVoice(tav/vce/mai/mai_42524101.wav)";
constexpr const char* kBlow = "SetSprite(9,tav/spr/bac/hb030001.spr)";

struct ReturnCase
{
    const char16_t* scene;
    std::vector<int> answers;
    bool replay;
    int choice; // SceneChoice after the scene
    const char* plays; // the voice that shows which scene followed, or null
    bool blow;
    bool maidAfter; // the maid speaks after his visit
    const char* report;
};

// clang-format off
// columns: scene, answers, replay, choice word, the scene that followed, the blow, the maid after, report
const ReturnCase kReturns[] = {
    { u"Scr4200FormerLover3",    { 0, 0 },    false, 0,      kForgives,   false, true,  nullptr },
    { u"Scr4200FormerLover3",    { 1, 0 },    false, 1,      kSlaps,      true,  true,  nullptr },
    { u"Scr4200PastWoman3",      { 2 },       false, 2,      kRegentTalk, false, false, nullptr },
    { u"Scr4200FormerLover3",    { 1, 1 },    true,  1,      kReasons,    false, true,  nullptr },
    { u"Scr4200FormerLover3",    { 8 },       false, 8,      nullptr,     false, false, "ReportScriptError(scr/4200.txt(5371))" },
    { u"Scr4200ReturnLetIn",     { 2, 1, 2 }, false, kUnset, kFrankly,    false, true,  nullptr },
    { u"Scr4200ReturnLetIn",     { 5 },       false, kUnset, nullptr,     false, true,  "ReportScriptError(scr/4200.txt(5478))" },
    { u"Scr4200ReturnMeetFirst", { 0 },       false, kUnset, kSlaps,      true,  true,  nullptr },
    { u"Scr4200ReturnMeetFirst", { 1 },       false, kUnset, kReasons,    false, true,  nullptr },
    { u"Scr4200ReturnMeetFirst", { 4 },       false, kUnset, nullptr,     false, true,  "ReportScriptError(scr/4200.txt(5598))" },
};
// clang-format on

TEST_F(RouteFixture, Knight23ReturnReceptionsTakeTheirScenes)
{
    for (const ReturnCase& c : kReturns)
    {
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        script->SceneChoice() = kUnset;
        U(1).affinity[23] = 1000;
        U(23).affinity[1] = 1000;
        Play(c.scene, c.answers);
        const std::string which = RecordingDrama::Text(c.scene) + " " + std::to_string(c.answers[0]);
        EXPECT_EQ(script->SceneChoice(), c.choice) << which;
        for (const char* voice : { kForgives, kSlaps, kReasons, kFrankly, kRegentTalk })
            EXPECT_EQ(Count(voice), voice == c.plays ? 1 : 0) << which << " " << voice;
        EXPECT_EQ(Count(kMaidAfter), c.maidAfter ? 1 : 0) << which;
        EXPECT_EQ(Count(kBlow), c.blow ? 1 : 0) << which;
        EXPECT_EQ(Count("SetSprite(9,null)"), 0) << which;
        EXPECT_EQ(static_cast<int>(U(1).affinity[23]), 1000);
        EXPECT_EQ(static_cast<int>(U(23).affinity[1]), 1000);
        if (c.report)
        {
            EXPECT_EQ(Count(c.report), 1) << which;
        }
    }
}

// The reception is kept even when the scene it leads to is stopped.
TEST_F(RouteFixture, Knight23ReturnKeepsTheReceptionWhenItsSceneStops)
{
    Play(u"Scr4200FormerLover3", { 1, 0 });
    const int choiceWait = drama.choiceWaits.at(0);
    script->SceneChoice() = kUnset;
    drama.host.running = true;
    drama.stopAtWait = choiceWait + 3;
    Play(u"Scr4200FormerLover3", { 1, 0 });
    EXPECT_EQ(script->SceneChoice(), 1);
    EXPECT_EQ(Count(kSlaps), 0);
}

// The replies play the same under the names they are also known by.
TEST_F(RouteFixture, Knight23RepliesPlayUnderBothNames)
{
    const std::pair<const char16_t*, const char16_t*> kNames[] = {
        { u"Scr4200ReturnPunch", u"Scr4200PunchReply" },
        { u"Scr4200ReturnForgive", u"Scr4200NoScoldingReply" },
        { u"Scr4200ReturnExplain", u"Scr4200WholeReasonReply" },
        { u"Scr4200ReturnSpeakFrankly", u"Scr4200FrankTalk" },
    };
    for (const auto& [name, other] : kNames)
    {
        Play(name, { 1, 2 });
        const std::vector<std::string> expected = drama.calls;
        Play(other, { 1, 2 });
        EXPECT_EQ(drama.calls, expected) << RecordingDrama::Text(other);
    }
}

} // namespace
} // namespace GTavTest
