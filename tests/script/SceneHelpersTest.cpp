// The scene helpers against a recording drama: the exact drama calls of
// each helper sequence, with effects on and off, and a host that stops at
// each of the sequence's waits.
#include "script/scene/SceneHelpers.h"

#include "tests/script/ScriptFixture.h"

#include <functional>

namespace GTavTest
{
namespace
{

using GTav::CGTavScr;

// A scene fragment as a scene writes it: helpers, each wait followed by the
// continue check, returning at once when it fails.
using Sequence = std::function<void(CGTavScr&)>;

// A case of the parameterized test: `name` becomes the test's suffix, and `effects` is copied into
// the fixture's drama and into each stopped drama before `run` is played.
struct SequenceCase
{
    const char* name;
    bool effects;
    Sequence run;
    Calls expected; // with the host running throughout
};

// Googletest finds this overload by argument lookup and prints only the case name, rather than the
// raw bytes of a struct that holds a std::function.
void PrintTo(const SequenceCase& c, std::ostream* os)
{
    *os << c.name;
}

// Say2 + page wait, SayVoice3 + page wait, a yes/no choice, a system message
// and the scene end.
void PageChoiceMessageEnd(CGTavScr& s)
{
    // As kPagesAndChoice shows, Say2 first clears the voice, then sets the speaker on text 0 and
    // both lines on text 1.
    GTav::KitRaw::Say2(s, u"リュシエンヌ", u"一行目", u"二行目");
    s.Drama->SetTransition(0, nullptr, 0.0f);
    s.Drama->WaitClick(GTav::kPageWait);
    if (!GTav::CanContinue(s))
        return;
    // The empty middle line stays as an empty entry in the recorded call, "[壱||参]", so a dropped
    // line would change the call.
    GTav::KitRaw::SayVoice3(s, u"ユーグ", u"tav/vce/hug/hug_40520101.wav", u"壱", u"", u"参");
    s.Drama->SetTransition(0, nullptr, 0.0f);
    s.Drama->WaitClick(GTav::kPageWait);
    if (!GTav::CanContinue(s))
        return;
    // The index is stored in Result() only after the continue check passes, so a host stopped at
    // the choice skips the assignment.
    int index = GTav::Choose2(s, u"はい", u"いいえ");
    if (!GTav::CanContinue(s))
        return;
    s.Result() = index;
    // The message's click wait is recorded as WaitClick(90), against the 180 of the two page waits
    // above.
    GTav::ShowMessage(s, u"お知らせ");
    if (!GTav::CanContinue(s))
        return;
    // What EndScene records after IsEffectOn() depends on the effects switch, which is why the two
    // cases below add different tails.
    GTav::EndScene(s);
}

// The calls shared by both effect settings of PageChoiceMessageEnd, ending at IsEffectOn(); each
// case appends its own tail with With().
const Calls kPagesAndChoice = {
    "SetVoice(null)",
    "SetText(0,リュシエンヌ)",
    "SetTextLines(1,[一行目|二行目])",
    "SetTransition(0,null,0)",
    "WaitClick(180)",
    "SetVoice(tav/vce/hug/hug_40520101.wav)",
    "SetText(0,ユーグ)",
    "SetTextLines(1,[壱||参])",
    "SetTransition(0,null,0)",
    "WaitClick(180)",
    "SetVoice(null)",
    "SelectChoice([はい|いいえ])",
    "SetText(1,お知らせ)",
    "SetTransition(0,null,0)",
    "WaitClick(90)",
    "ClearScreen()",
    "SetSprite(0,tav/spr/bac/hb000100.spr)",
    "IsEffectOn()",
};

// Takes the list by value, so each case gets its own copy and kPagesAndChoice itself stays
// unchanged.
Calls With(Calls calls, std::initializer_list<const char*> more)
{
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

// A case without effects records no WaitFrames, so it gets fewer stop runs;
// FadeOutSceneAltWithoutEffects has no wait at all and is checked only by the full run.
const SequenceCase kCases[] = {
    { "PagesChoiceMessageEndWithEffects", true, PageChoiceMessageEnd,
        With(
            kPagesAndChoice, { "SetMusic(20,null)", "SetSound(null)", "SetTransition(20,null,0)", "WaitFrames(20)" }) },
    { "PagesChoiceMessageEndWithoutEffects", false, PageChoiceMessageEnd,
        With(kPagesAndChoice, { "SetMusic(0,null)" }) },
    { "FadeOutSceneWithEffects", true, [](CGTavScr& s) { GTav::FadeOutScene(s); },
        { "ClearScreen()", "SetSprite(0,tav/spr/bac/hb000100.spr)", "IsEffectOn()", "SetTransition(20,null,0)",
            "WaitFrames(20)" } },
    { "FadeOutSceneAltWithoutEffects", false, [](CGTavScr& s) { GTav::FadeOutSceneAlt(s); },
        { "ClearScreen()", "SetSprite(0,tav/spr/bac/hb000000.spr)", "IsEffectOn()" } },
    { "FadeToPlainTrs9", true, [](CGTavScr& s) { GTav::FadeToPlainTrs9(s); },
        { "ClearScreen()", "SetSprite(0,tav/spr/bac/hb000100.spr)", "IsEffectOn()",
            "SetTransition(20,tav/trs/trs9.dds,1)", "WaitFrames(20)" } },
    { "FadeToPlainTrs6", true, [](CGTavScr& s) { GTav::FadeToPlainTrs6(s); },
        { "ClearScreen()", "SetSprite(0,tav/spr/bac/hb000100.spr)", "IsEffectOn()",
            "SetTransition(20,tav/trs/trs6.dds,1)", "WaitFrames(20)" } },
    { "ClearSceneFigures", true, [](CGTavScr& s) { GTav::ClearSceneFigures(s); },
        { "SetSprite(1,null)", "SetSprite(2,null)", "SetSprite(10,null)", "SetVoice(null)", "SetText(0,null)",
            "SetText(1,null)", "SetSprite(11,null)", "SetSprite(12,null)", "SetSprite(13,null)", "IsEffectOn()",
            "SetTransition(10,null,0)", "WaitFrames(10)" } },
    { "MessageScreenAndMessage", true,
        [](CGTavScr& s)
        {
            GTav::OpenMessageScreen(s);
            GTav::ShowMessage(s, u"Ａ\r\nＢ");
        },
        { "ClearScreen()", "SetSprite(0,tav/spr/bac/hb010000.spr)", "SetSprite(10,tav/spr/txt.spr)",
            "SetTransition(0,null,0)", "SetText(1,Ａ\r\nＢ)", "SetTransition(0,null,0)", "WaitClick(90)" } },
    { "ThreeWayChoiceClearsTheVoice", true,
        [](CGTavScr& s)
        {
            GTav::KitRaw::SayVoice1(s, u"名", u"tav/vce/a.wav", u"行");
            GTav::Choose3(s, u"甲", u"乙", u"丙");
        },
        { "SetVoice(tav/vce/a.wav)", "SetText(0,名)", "SetText(1,行)", "SetVoice(null)", "SelectChoice([甲|乙|丙])" } },
    { "DeathSceneFrame", true,
        [](CGTavScr& s)
        {
            GTav::OpenDeathScene(s);
            GTav::CloseDeathScene(s);
        },
        { "SetSound(tav/snd/snd034.wav)", "SetTransition(0,null,0)", "SetSprite(9,tav/spr/bac/hb000201.spr)",
            "SetSprite(10,tav/spr/txt.spr)", "SetSound(tav/snd/snd020.wav)", "SetSprite(10,null)", "SetVoice(null)",
            "SetText(0,null)", "SetText(1,null)", "SetSprite(11,null)", "SetSprite(12,null)", "SetSprite(13,null)",
            "SetTransition(30,tav/trs/trs8.dds,1)", "WaitFrames(30)", "SetSprite(10,tav/spr/txt.spr)",
            "SetSprite(11,tav/spr/cha/ce000001.spr)" } },
};

// ScriptFixture supplies script, drama, data and fun; the parameter supplies the case.
class SceneSequenceTest : public ScriptFixture, public ::testing::WithParamInterface<SequenceCase>
{
};

// rfind(prefix, 0) == 0 is a starts-with test; a choice counts as a wait because the host can stop
// there as well.
bool IsWait(const std::string& call)
{
    return call.rfind("WaitClick", 0) == 0 || call.rfind("WaitFrames", 0) == 0 || call.rfind("SelectChoice", 0) == 0;
}

TEST_P(SceneSequenceTest, ExactCallsAndNothingAfterAStoppingWait)
{
    const SequenceCase& c = GetParam();
    drama.effects = c.effects;
    c.run(*script);
    EXPECT_EQ(drama.calls, c.expected);

    // Stopping the host at the n-th wait leaves exactly the calls up to that
    // wait, except what a closing helper and the death scene's close do
    // before they check.
    int waits = 0;
    // PagesChoiceMessageEndWithEffects has two page clicks, the choice, the message click and the
    // fade frames, so this counts 5 and there are 5 stop runs; without effects it counts 4.
    for (const std::string& call : c.expected)
        waits += IsWait(call) ? 1 : 0;
    for (int n = 1; n <= waits; ++n)
    {
        // A fresh drama for each n starts with no calls and no waits counted, so stopAtWait = n
        // stops at exactly the n-th wait of this run.
        RecordingDrama stopped;
        stopped.effects = c.effects;
        stopped.stopAtWait = n;
        FakeData stoppedData(&stopped.host);
        CGTavScr* s = CGTavScr::Create(&stoppedData, &stopped, &fun);
        ASSERT_NE(s, nullptr);
        // Drops whatever Create recorded, so only the sequence's own calls are compared with the
        // prefix.
        stopped.calls.clear();
        c.run(*s);
        // The prefix is the expected list up to and including its n-th wait; nothing may follow a
        // stopping wait.
        Calls prefix;
        int seen = 0;
        for (const std::string& call : c.expected)
        {
            prefix.push_back(call);
            if (IsWait(call) && ++seen == n)
                break;
        }
        EXPECT_EQ(stopped.calls, prefix) << "stopped at wait " << n;
        s->Release();
    }
}

// Each case name contains only letters, which is what Googletest accepts in a parameter name.
INSTANTIATE_TEST_SUITE_P(Helpers, SceneSequenceTest, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

class CanContinueTest : public ScriptFixture
{
};

TEST_F(CanContinueTest, FollowsTheGameStateAndTheHost)
{
    // With the game state normal and the host running, the check answers 1.
    EXPECT_EQ(GTav::CanContinue(*script), 1);
    data.state = 0; // Esc back to the title: the host still runs
    EXPECT_EQ(GTav::CanContinue(*script), 0);
    // The state is restored so that the next check fails only because the host stopped.
    data.state = GTav::kStateNormal;
    drama.host.running = false;
    EXPECT_EQ(GTav::CanContinue(*script), 0);
}

TEST_F(CanContinueTest, ChoiceAnswersMinusOneWhenTheHostStops)
{
    // The choice is the first wait, so the host stops there: Choose2 answers -1 and the check then
    // answers 0.
    drama.stopAtWait = 1;
    EXPECT_EQ(GTav::Choose2(*script, u"はい", u"いいえ"), -1);
    EXPECT_EQ(GTav::CanContinue(*script), 0);
}

TEST_F(CanContinueTest, EndSceneAnswersTheContinueCheckOnlyAfterItsFade)
{
    drama.effects = false;
    // Without effects EndScene answers 0 even while the host runs and the state is normal.
    EXPECT_EQ(GTav::EndScene(*script), 0);
    drama.effects = true;
    EXPECT_EQ(GTav::EndScene(*script), 1);
    // drama.waits counts the waits so far, so waits + 1 stops the host at this third call's fade
    // wait, and EndScene then answers 0.
    drama.stopAtWait = drama.waits + 1;
    EXPECT_EQ(GTav::EndScene(*script), 0);
}

} // namespace
} // namespace GTavTest
