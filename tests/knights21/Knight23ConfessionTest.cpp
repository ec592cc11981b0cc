// Knight 23's past catching up: his murder takes him out of play on every
// path that reaches its end (an answer outside the options included, in a
// replay too, as the scene has no gallery entry), the letter read or kept is
// the princess's and thrown away it comforts the capital, and a stop before
// the end leaves him in play; his confession draws them closer outside a
// replay only and plays under the rules' name too; the rules' name of his
// settling of the past plays the scene of his night with the regent; the
// maid's slap stays on the screen to the end.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

constexpr int kLetter = 1297;

struct LetterCase
{
    int answer;
    bool replay;
    bool gift;
    int comfort; // added to area 1's value 0
    const char* report;
};

// clang-format off
// columns: answer, replay, the letter given, comfort, report
const LetterCase kLetters[] = {
    { 0, false, true,  0,   nullptr },
    { 1, false, false, 100, nullptr },
    { 2, false, true,  0,   nullptr },
    { 6, false, false, 0,   "ReportScriptError(scr/4200.txt(8267))" },
    { 2, true,  true,  0,   nullptr },
};
// clang-format on

TEST_F(RouteFixture, Knight23MurderTakesHimOutOfPlayOnEveryPath)
{
    for (const LetterCase& c : kLetters)
    {
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        U(23).condition = 0;
        drama.variables[GTav::VarExit23] = 0;
        fun.items[kLetter] = 0;
        data->Block().areas[1].stats[0] = 1000;
        Play(u"Scr4200Assassination", { c.answer });
        EXPECT_EQ(Count("MarkSeen(222)"), 1);
        EXPECT_EQ(static_cast<int>(U(23).condition), 2) << c.answer;
        EXPECT_EQ(drama.variables[GTav::VarExit23], 1) << c.answer;
        EXPECT_EQ(fun.items[kLetter], c.gift ? 1 : 0) << c.answer;
        EXPECT_EQ(static_cast<int>(data->Block().areas[1].stats[0]), 1000 + c.comfort) << c.answer;
        EXPECT_EQ(Count("SetVoice(tav/vce/rol/rol_42525501.wav)"), c.answer == 0 ? 1 : 0) << c.answer;
        if (c.report)
        {
            EXPECT_EQ(Count(c.report), 1);
        }
    }
}

// A stop on the page before the choice or during the letter's notice
// leaves him in play.
TEST_F(RouteFixture, Knight23MurderStoppedBeforeItsEndLeavesHimInPlay)
{
    Play(u"Scr4200Assassination", { 2 });
    const int allWaits = drama.waits;
    const int choiceWait = drama.choiceWaits.at(0);
    for (int stopAt : { choiceWait - 1, allWaits - 1 })
    {
        U(23).condition = 0;
        drama.variables[GTav::VarExit23] = 0;
        drama.host.running = true;
        drama.stopAtWait = stopAt;
        Play(u"Scr4200Assassination", { 2 });
        EXPECT_EQ(static_cast<int>(U(23).condition), 0) << stopAt;
        EXPECT_EQ(drama.variables[GTav::VarExit23], 0) << stopAt;
    }
}

struct ConfessionCase
{
    const char16_t* scene;
    std::vector<int> answers;
    bool replay;
    int gain; // both ways
};

// clang-format off
// columns: scene, answers, replay, gain
const ConfessionCase kConfessions[] = {
    { u"Scr4200MenHaveHistories", { 0, 0, 0 }, false, 700 },
    { u"Scr4200MenHaveAPast",     { 1, 1, 1 }, false, 700 },
    { u"Scr4200MenHaveHistories", { 2, 2, 2 }, true,  0   },
    { u"Scr4200MenHaveHistories", { 5, 5, 5 }, false, 700 },
};
// clang-format on

TEST_F(RouteFixture, Knight23ConfessionDrawsThemCloserOutsideAReplay)
{
    for (const ConfessionCase& c : kConfessions)
    {
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        U(1).affinity[23] = 1000;
        U(23).affinity[1] = 1000;
        Play(c.scene, c.answers);
        EXPECT_EQ(Count("MarkSeen(414)"), 1);
        EXPECT_EQ(Count("SetVoice(tav/vce/rol/rol_42525057.wav)"), 1) << c.answers[0];
        EXPECT_EQ(static_cast<int>(U(1).affinity[23]), 1000 + c.gain) << c.answers[0];
        EXPECT_EQ(static_cast<int>(U(23).affinity[1]), 1000 + c.gain) << c.answers[0];
    }
}

TEST_F(RouteFixture, Knight23SettlingOfThePastUnderTheRulesNamePlaysHisNightWithTheRegent)
{
    Play(u"Scr42xxSettlingThePast");
    EXPECT_EQ(Count("MarkSeen(224)"), 1);
    EXPECT_EQ(PagesOf("ロラン"), 8);
    EXPECT_EQ(PagesOf("摂政"), 6);
}

TEST_F(RouteFixture, Knight23SlapStaysToTheEnd)
{
    Play(u"Scr42xxAutoStoryPiece1");
    const auto slap = std::find(drama.calls.begin(), drama.calls.end(), "SetSprite(9,tav/spr/bac/hb030001.spr)");
    ASSERT_NE(slap, drama.calls.end());
    EXPECT_EQ(std::count(slap, drama.calls.end(), "ClearScreen()"), 1);
    EXPECT_EQ(PagesOf("ロラン"), 2 + 9 + 2);
    EXPECT_EQ(PagesOf("侍女"), 2 + 5 + 1 + 1);
}

} // namespace
} // namespace GTavTest
