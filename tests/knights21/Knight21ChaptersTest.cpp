// Knight 21's chapters from the sword memory to the consolation: the
// consolation's answer handed back (the last choice made) with its
// affinity, the second chance that never changes one, the letter chapter's
// two raises and the one after its errand's end step, and replay.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

class Knight21Chapters : public RouteFixture
{
protected:
    void SetUp() override
    {
        RouteFixture::SetUp();
        U(1).affinity[21] = 1000;
        U(21).affinity[1] = 1000;
        script->SceneChoice() = -1;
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

struct ConsolationCase
{
    const char16_t* scene;
    std::vector<int> answers;
    bool replay;
    int path; // the answer handed back
    int gain; // both ways
    const char* report;
};

const ConsolationCase kConsolations[] = {
    { u"Scr4000Consolation", { 2 }, false, 2, 0, nullptr }, // he walks away at once
    { u"Scr4000Consolation", { 0, 2 }, false, 2, 0, nullptr },
    { u"Scr4000Consolation", { 0, 0 }, false, 0, 600, nullptr },
    { u"Scr4000Consolation", { 1, 1 }, false, 1, 600, nullptr },
    { u"Scr4000Consolation", { 0, 7 }, false, 7, 600, "ReportScriptError(scr/4000.txt(1822))" },
    { u"Scr4000Consolation", { 7, 0 }, false, 0, 600, "ReportScriptError(scr/4000.txt(1556))" },
    { u"Scr4000Consolation", { 0, 0 }, true, 0, 0, nullptr }, // replay hands the answer back too
    { u"Scr4000AutoStoryPiece1", { 0 }, false, 0, 0, nullptr },
    { u"Scr4000AutoStoryPiece1", { 2 }, false, 2, 0, nullptr },
    { u"Scr4000AutoStoryPiece1", { 7 }, false, 7, 0, "ReportScriptError(scr/4000.txt(2129))" },
};

class Knight21Consolation : public Knight21Chapters, public ::testing::WithParamInterface<ConsolationCase>
{
};

TEST_P(Knight21Consolation, AnswerAndAffinity)
{
    const ConsolationCase& c = GetParam();
    if (c.replay)
        data->SetState(4);
    Play(c.scene, c.answers);
    EXPECT_EQ(script->SceneChoice(), c.path);
    EXPECT_EQ(Princess(), 1000 + c.gain);
    EXPECT_EQ(Knight(), 1000 + c.gain);
    if (c.report)
    {
        EXPECT_EQ(Count(c.report), 1);
    }
    // Every path ends on the scene end, once.
    EXPECT_EQ(
        Count("SetSprite(0,tav/spr/bac/hb000100.spr)"), std::u16string_view(c.scene) == u"Scr4000Consolation" ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, Knight21Consolation, ::testing::ValuesIn(kConsolations));

struct ChapterCase
{
    const char16_t* scene;
    const char* seen;
    int princess;
    int knight;
};

const ChapterCase kChapters[] = {
    { u"Scr4000SwordMemory", "MarkSeen(267)", 1600, 1600 }, { u"Scr4020NastyRumour", "MarkSeen(68)", 1600, 1600 },
    { u"Scr4000DrivingTheNail", "MarkSeen(421)", 1600, 1600 },
    { u"Scr4040WhatAreYouThinking", "MarkSeen(72)", 2100, 1600 }, // the errand's +500 for the princess alone
};

TEST_F(Knight21Chapters, RaisesOfEachChapterAndNoneInReplay)
{
    for (const ChapterCase& c : kChapters)
    {
        for (bool replay : { false, true })
        {
            Restart();
            if (replay)
                data->SetState(4);
            Play(c.scene, { 0 });
            EXPECT_EQ(Count(c.seen), 1);
            EXPECT_EQ(Princess(), replay ? 1000 : c.princess) << RecordingDrama::Text(c.scene);
            EXPECT_EQ(Knight(), replay ? 1000 : c.knight) << RecordingDrama::Text(c.scene);
            for (int v : drama.variables)
                EXPECT_EQ(v, RecordingDrama::kUnsetValue);
        }
    }
}

TEST_F(Knight21Chapters, ErrandRaiseStandsAfterItsEndStepButNotAfterAnEarlierStop)
{
    Play(u"Scr4052EnvoyErrand");
    const int waits = drama.waits; // the last one is the second scene end's
    Restart();
    drama.stopAtWait = waits;
    Play(u"Scr4040WhatAreYouThinking");
    EXPECT_EQ(Princess(), 1500);
    EXPECT_EQ(Knight(), 1000);
    EXPECT_EQ(Count("SetMusic(0,tav/mus/mus03.mlf)"), 1); // the chapter goes on to its first wait
    Restart();
    drama.stopAtWait = waits - 1; // the narration page
    Play(u"Scr4040WhatAreYouThinking");
    EXPECT_EQ(Princess(), 1000);
}

} // namespace
} // namespace GTavTest
