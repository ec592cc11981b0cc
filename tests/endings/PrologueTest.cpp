// The opening and its four chapters: the three answers kept for the new
// game, the seen and gallery flags, the replay's close, and the voiced lines
// of every chapter over every path through its choices.
#include "script/ScriptIds.h"
#include "tests/endings/EndingsFixture.h"

namespace GTavTest
{
namespace
{

class PrologueTest : public EndingsFixture
{
};

struct ChapterVoices
{
    const char16_t* scene;
    std::set<std::string> voices;
};

std::set<std::string> Join(std::initializer_list<std::set<std::string>> parts)
{
    std::set<std::string> out;
    for (const auto& part : parts)
        out.insert(part.begin(), part.end());
    return out;
}

TEST_F(PrologueTest, EveryChapterSpeaksItsVoicedLinesInOrder)
{
    const ChapterVoices chapters[] = {
        { u"Scr0000Prologue1",
            Join({ VoiceRange("rol", 0, 2, 1, 47, { 45 }), VoiceRange("mai", 0, 2, 1, 50, { 24, 29, 35 }),
                VoiceRange("god", 0, 2, 1, 24), VoiceRange("bal", 0, 2, 1, 39) }) },
        { u"Scr0000Prologue2",
            Join({ VoiceRange("mai", 0, 3, 1, 52), VoiceRange("god", 0, 3, 1, 21), VoiceRange("rol", 0, 3, 2, 17),
                { VoiceName("rol", 0, 2, 45) }, VoiceRange("hug", 0, 3, 1, 16), VoiceRange("sim", 0, 3, 1, 16),
                VoiceRange("bal", 0, 3, 1, 7) }) },
        { u"Scr0000Prologue3",
            Join({ VoiceRange("god", 0, 4, 1, 45, { 13 }), VoiceRange("bal", 0, 4, 1, 23),
                VoiceRange("mai", 0, 4, 1, 17), VoiceRange("rol", 0, 4, 1, 17), VoiceRange("hug", 0, 4, 1, 7),
                VoiceRange("sim", 0, 4, 1, 4), VoiceRange("cel", 0, 4, 1, 5) }) },
        { u"Scr0000Prologue4",
            Join({ VoiceRange("hug", 0, 5, 1, 11, { 9 }), VoiceRange("god", 0, 5, 1, 14),
                VoiceRange("mai", 0, 5, 1, 51), VoiceRange("rol", 0, 5, 1, 21),
                VoiceRange("reg", 0, 5, 1, 35, { 25, 34 }), VoiceRange("cel", 0, 5, 1, 9) }) },
    };
    for (const ChapterVoices& chapter : chapters)
    {
        std::set<std::string> heard;
        int paths = ForEachPath(chapter.scene,
            [&](const std::vector<int>& answers)
            {
                Calls voices = Voices();
                heard.insert(voices.begin(), voices.end());
                EXPECT_TRUE(InOrder(voices, { VoiceName("rol", 0, 2, 46), VoiceName("rol", 0, 2, 47) }))
                    << Describe(answers);
                EXPECT_EQ(Only("ReportScriptError").size(), 0u);
            });
        EXPECT_GT(paths, 1);
        EXPECT_EQ(heard, chapter.voices) << RecordingDrama::Text(chapter.scene);
    }
}

// The opening's choices by chapter: chapter 1 asks five (A first, C third),
// chapter 2 five, chapter 3 four (B second), chapter 4 two.
constexpr int kChoiceA = 0;
constexpr int kChoiceC = 2;
constexpr int kChoiceB = 11;
constexpr int kOpeningChoices = 16;

std::vector<int> Answers(int a, int c, int b)
{
    std::vector<int> answers(kOpeningChoices, 0);
    answers[kChoiceA] = a;
    answers[kChoiceC] = c;
    answers[kChoiceB] = b;
    return answers;
}

struct AnswerRow
{
    int option;
    int a; // Result
    int c; // LabyrinthOutcome
    int b; // Band
};

TEST_F(PrologueTest, TheOpeningKeepsItsThreeAnswersAndMarksItsFlags)
{
    const AnswerRow rows[] = { { 0, 2, 1, 1 }, { 1, 1, 2, 2 }, { 2, 0, 0, 0 } };
    for (const AnswerRow& row : rows)
    {
        Reset(Answers(row.option, row.option, row.option));
        script->Result() = 7;
        script->LabyrinthOutcome() = 7;
        script->Band() = 7;
        Play(u"Scr0000Opening");
        EXPECT_EQ(Choices(), kOpeningChoices);
        EXPECT_EQ(script->Result(), row.a) << row.option;
        EXPECT_EQ(script->LabyrinthOutcome(), row.c) << row.option;
        EXPECT_EQ(script->Band(), row.b) << row.option;
        EXPECT_EQ(drama.calls.front(), "MarkSeen(128)");
        EXPECT_EQ(Flag(GTav::FlagOpeningSeen), 1);
        EXPECT_TRUE(Only("ReportScriptError").empty());
        for (int flag = GTav::FlagSkipOpening.Index(); flag <= GTav::FlagOpeningChoiceC.Index(); ++flag)
            EXPECT_EQ(
                Count("SetFlag(" + std::to_string(flag) + ",0)") + Count("SetFlag(" + std::to_string(flag) + ",1)"), 0);
        // In a game the root leaves chapter 4's faded screen and its music.
        EXPECT_EQ(drama.calls.back(), "SetFlag(62,1)");
        EXPECT_EQ(drama.calls[drama.calls.size() - 2], "WaitFrames(20)");
    }
}

TEST_F(PrologueTest, AReplayEndsWithTheStandardEnd)
{
    data.state = GTav::kStateFun;
    Reset();
    Play(u"Scr0000Opening");
    EXPECT_EQ(Flag(GTav::FlagOpeningSeen), 1);
    EXPECT_EQ(script->ReplayMode(), 1);
    Calls tail(drama.calls.end() - 8, drama.calls.end());
    EXPECT_EQ(tail,
        (Calls { "SetFlag(62,1)", "ClearScreen()", "SetSprite(0,tav/spr/bac/hb000100.spr)", "IsEffectOn()",
            "SetMusic(20,null)", "SetSound(null)", "SetTransition(20,null,0)", "WaitFrames(20)" }));
}

// A choice outside its options is reported with its script position and
// leaves its answer as it was.
TEST_F(PrologueTest, AnAnswerOutsideTheOptionsIsReportedAndKeepsTheField)
{
    Reset(Answers(5, 5, 5));
    script->Result() = 7;
    script->LabyrinthOutcome() = 8;
    script->Band() = 9;
    Play(u"Scr0000Opening");
    EXPECT_EQ(script->Result(), 7);
    EXPECT_EQ(script->LabyrinthOutcome(), 8);
    EXPECT_EQ(script->Band(), 9);
    Calls reports = Only("ReportScriptError");
    EXPECT_EQ(reports,
        (Calls { "ReportScriptError(scr/0000.txt(314))", "ReportScriptError(scr/0000.txt(825))",
            "ReportScriptError(scr/0000.txt(3386))" }));
}

// Stopped inside chapter 1 before choice A: nothing is kept but the flags;
// every later chapter returns at its first wait.
TEST_F(PrologueTest, AStopInChapterOneKeepsTheFieldsAndStillMarksTheOpening)
{
    Reset({}, 5);
    script->Result() = 7;
    Play(u"Scr0000Opening");
    EXPECT_EQ(script->Result(), 7);
    EXPECT_EQ(Flag(GTav::FlagOpeningSeen), 1);
    // Chapter 1 stops on its second page; chapter 2 at its opening wait,
    // chapter 3 at its first choice, chapter 4 at its opening wait.
    EXPECT_EQ(Pages(), 2);
    EXPECT_EQ(Choices(), 1);
    EXPECT_EQ(Count("WaitFrames(30)"), 3);
}

// Stopped in chapter 2: A and C are delivered, B is not.
TEST_F(PrologueTest, AStopBetweenTheChoicesDeliversTheAnswersAlreadyGiven)
{
    Reset(Answers(1, 1, 1));
    drama.choices.resize(6);
    script->Band() = 9;
    // Count the waits up to the sixth choice, then stop there.
    Play(u"Scr0000Opening");
    int waitsToSixth = 0;
    int choices = 0;
    for (const std::string& call : drama.calls)
    {
        if (call.rfind("WaitClick", 0) == 0 || call.rfind("WaitFrames", 0) == 0 || call.rfind("SelectChoice", 0) == 0)
            ++waitsToSixth;
        if (call.rfind("SelectChoice", 0) == 0 && ++choices == 6)
            break;
    }
    Reset(Answers(1, 1, 1), waitsToSixth);
    script->Band() = 9;
    script->Result() = 7;
    script->LabyrinthOutcome() = 7;
    Play(u"Scr0000Opening");
    EXPECT_EQ(script->Result(), 1);
    EXPECT_EQ(script->LabyrinthOutcome(), 2);
    EXPECT_EQ(script->Band(), 9);
}

} // namespace
} // namespace GTavTest
