// Knight 22's ending lead-in and ending: the lead-in's version marks its own
// seen flag; the princess's last answer is left in SceneChoice (0 before
// it, the index after, even out of range) and her refusal takes him out of
// play outside a replay; the ending plays the short scenes of knights 25,
// 28 and 34 while they live (never in a replay), leaves dead lords out of
// the ceremony and records the ending item outside a replay.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

constexpr int kReset = -1;

struct LeadInCase
{
    const char16_t* scene;
    std::vector<int> answers;
    bool replay;
    int choice;
    bool bites; // the vision of his father plays
    bool leaves; // out of play, his exit marked
    const char* seen;
};

// clang-format off
// columns: scene, answers, replay, choice, bites, leaves, seen flag
const LeadInCase kLeadIns[] = {
    { u"Scr4170EndingLeadIn",        { 0, 1, 0, 2, 1, 0 }, false, 0, true,  false, "MarkSeen(162)" },
    { u"Scr4170EndingLeadIn",        { 2, 0, 1 },          false, 1, false, true,  "MarkSeen(162)" },
    { u"Scr4170EndingLeadIn",        { 2, 0, 1 },          true,  1, false, false, "MarkSeen(162)" },
    { u"Scr4170EndingLeadInVariant", { 1, 1, 7 },          false, 7, false, false, "MarkSeen(163)" },
    { u"Scr4170EndingLeadInVariant", { 0, 0, 0, 1, 2, 1 }, false, 0, true,  false, "MarkSeen(163)" },
};
// clang-format on

TEST_F(RouteFixture, Knight22LeadInLastAnswerAndRefusal)
{
    for (const LeadInCase& c : kLeadIns)
    {
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        script->SceneChoice() = kReset;
        U(22).condition = 0;
        drama.variables[GTav::VarExit22] = 0;
        Play(c.scene, c.answers);
        const std::string name
            = RecordingDrama::Text(c.scene) + " last " + std::to_string(c.answers[2]) + (c.replay ? " replay" : "");
        EXPECT_EQ(script->SceneChoice(), c.choice) << name;
        EXPECT_EQ(Count(c.seen), 1) << name;
        EXPECT_EQ(Count("SetVoice(tav/vce/rao/rao_41701601.wav)"), c.bites ? 1 : 0) << name;
        EXPECT_EQ(static_cast<int>(U(22).condition), c.leaves ? 2 : 0) << name;
        EXPECT_EQ(drama.variables[GTav::VarExit22], c.leaves ? 1 : 0) << name;
        EXPECT_EQ(Count("SetVoice(tav/vce/god/god_41701101.wav)"), c.scene == std::u16string(u"Scr4170EndingLeadIn"))
            << name;
        EXPECT_EQ(drama.calls.back(), "WaitFrames(20)") << name;
    }
}

struct EndingCase
{
    bool replay;
    bool alive; // knights 25, 28, 34 and the lords
    int codas;
    int item;
};

// clang-format off
// columns: replay, everyone alive, codas played, ending item
const EndingCase kEndings[] = {
    { false, true,  3, 22 },
    { false, false, 0, 22 },
    { true,  true,  0, 0  },
};
// clang-format on

TEST_F(RouteFixture, Knight22EndingCodasGuestsAndItem)
{
    for (const EndingCase& c : kEndings)
    {
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        for (int unit : { 2, 4, 8, 9, 10, 11, 25, 28, 34 })
            U(unit).life = c.alive ? 1 : 2;
        drama.variables[GTav::VarEndingItem] = 0;
        Play(u"Scr4171Ending", { 1 });
        const std::string name = std::string(c.replay ? "replay" : "play") + (c.alive ? " alive" : " dead");
        const bool codas = c.codas > 0;
        EXPECT_EQ(Count("SetText(0,女官)"), codas ? 3 : 1) << name; // the opening's one page, the coda's two
        EXPECT_EQ(Count("SetText(0,ヴァンサン)") > 0, codas) << name;
        EXPECT_EQ(Count("SetText(0,マティアス)") > 0, codas) << name;
        EXPECT_EQ(Count("SetText(0,マルグリット)"), c.alive ? 1 : 0) << name;
        EXPECT_EQ(Count("SetText(0,フェルナン)"), c.alive ? 2 : 0) << name;
        EXPECT_EQ(Count("SetText(0,セレスタン)"), 1) << name;
        EXPECT_EQ(Count("MarkSeen(164)"), 1) << name;
        EXPECT_EQ(drama.variables[GTav::VarEndingItem], c.item) << name;
    }
}

} // namespace
} // namespace GTavTest
