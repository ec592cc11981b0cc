// Knight 21's everyday scenes: the outing's mutual affinity by his story
// state, the gift with its notice and affinity (kept after the end step,
// absent in replay), the message's affinity, and the summons ending at once
// on a bad answer while the drink summons goes on.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

class Knight21Everyday : public RouteFixture
{
protected:
    void SetUp() override
    {
        RouteFixture::SetUp();
        U(1).affinity[21] = 1000;
        U(21).affinity[1] = 1000;
    }
    // A fresh game over the same recording drama, the host running again.
    void Restart()
    {
        RouteFixture::TearDown();
        script = nullptr;
        data = nullptr;
        drama.host.running = true;
        drama.stopAtWait = 0;
        SetUp();
    }
    int Princess() { return static_cast<int>(U(1).affinity[21]); }
    int Knight() { return static_cast<int>(U(21).affinity[1]); }
};

struct OutingCase
{
    int storyActive;
    bool replay;
    int stopAtWait; // 0: plays to the end
    int princess;
    int knight;
};

const OutingCase kOutings[] = {
    { 1, false, 0, 1600, 1600 },
    { 0, false, 0, 1600, 1000 },
    { 2, false, 0, 1600, 1000 },
    { 1, true, 0, 1000, 1000 },
};

class Knight21Outing : public Knight21Everyday, public ::testing::WithParamInterface<OutingCase>
{
};

TEST_P(Knight21Outing, MutualAffinityByStoryState)
{
    const OutingCase& c = GetParam();
    drama.variables[GTav::VarStoryActive21] = c.storyActive;
    if (c.replay)
        data->SetState(4);
    Play(u"Scr4052Date1", { 2, 2 });
    EXPECT_EQ(Count("MarkSeen(73)"), 1);
    EXPECT_EQ(Princess(), c.princess);
    EXPECT_EQ(Knight(), c.knight);
}

INSTANTIATE_TEST_SUITE_P(States, Knight21Outing, ::testing::ValuesIn(kOutings));

TEST_F(Knight21Everyday, OutingStoppedOnItsLastPageChangesNothing)
{
    drama.variables[GTav::VarStoryActive21] = 1;
    Play(u"Scr4052Date1", { 0, 0 });
    const int waits = drama.waits; // the full run, its end step's wait included
    Restart();
    drama.variables[GTav::VarStoryActive21] = 1;
    drama.stopAtWait = waits - 1; // the maid's last page
    Play(u"Scr4052Date1", { 0, 0 });
    EXPECT_EQ(Princess(), 1000);
    EXPECT_EQ(Knight(), 1000);
}

struct GiftCase
{
    bool replay;
    bool owned;
    bool stopInEnd;
    bool notice;
    int princess;
};

const GiftCase kGifts[] = {
    { false, false, false, true, 1500 },
    { false, true, false, true, 1500 }, // owned before: the notice still shows
    { false, false, true, true, 1500 }, // the end step's wait fails: the affinity stands after it
    { true, false, false, false, 1000 },
};

class Knight21Gift : public Knight21Everyday, public ::testing::WithParamInterface<GiftCase>
{
};

TEST_P(Knight21Gift, NoticeItemAndAffinity)
{
    const GiftCase& c = GetParam();
    if (c.replay)
        data->SetState(4);
    fun.items[1528] = c.owned ? 1 : 0;
    if (c.stopInEnd)
        drama.stopAtWait = 1 + 8 + 1 + 1; // opening, the knight's pages, the notice, the end step
    Play(u"Scr4052GiftFromKnight");
    EXPECT_EQ(Count("SetSound(tav/snd/snd068.wav)"), c.notice ? 1 : 0);
    EXPECT_EQ(fun.items[1528], c.replay ? 0 : 1);
    EXPECT_EQ(Princess(), c.princess);
    EXPECT_EQ(Knight(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Cases, Knight21Gift, ::testing::ValuesIn(kGifts));

TEST_F(Knight21Everyday, MessageRaisesThePrincessAfterItsEnd)
{
    Play(u"Scr4052WhatAreYouThinking");
    EXPECT_EQ(Princess(), 1600);
    EXPECT_EQ(Knight(), 1000);
    Restart();
    data->SetState(4);
    Play(u"Scr4052WhatAreYouThinking");
    EXPECT_EQ(Princess(), 1000);
}

struct SummonsCase
{
    const char16_t* scene;
    const char* report;
    bool goesOn; // pages follow the bad answer
};

const SummonsCase kSummons[] = {
    { u"Scr4052Summon1", "ReportScriptError(scr/4052.txt(142))", false },
    { u"Scr4052Summon2", "ReportScriptError(scr/4052.txt(439))", true },
    { u"Scr4052Summon3", "ReportScriptError(scr/4052.txt(741))", false },
};

TEST_F(Knight21Everyday, BadAnswerInTheSummons)
{
    for (const SummonsCase& c : kSummons)
    {
        Play(c.scene, { 9 });
        EXPECT_EQ(Count(c.report), 1) << c.report;
        auto it = std::find(drama.calls.begin(), drama.calls.end(), std::string(c.report));
        ASSERT_NE(it, drama.calls.end());
        const bool pagesAfter = std::any_of(
            it, drama.calls.end(), [](const std::string& call) { return call.rfind("WaitClick(180)", 0) == 0; });
        EXPECT_EQ(pagesAfter, c.goesOn) << c.report;
        EXPECT_EQ(Princess(), 1000);
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames(20)", 0), 0u) << c.report; // the scene end
    }
}

} // namespace
} // namespace GTavTest
