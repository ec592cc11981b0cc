// The ending sequence's own scenes: who speaks how often on each path, the
// two shared epilogues' contracts with their callers, the confinement's
// choice and the flags each scene marks.
#include "script/ScriptIds.h"
#include "tests/endings/EndingsFixture.h"

namespace GTavTest
{
namespace
{

// Plays the ending scenes on the recording drama and checks them against expected tables: pages
// per speaker for each choice path, the opening and closing calls, the voices in order, and the
// flags and variables each scene writes. The disappearance test stops the scene at several waits
// to show that the game-over variable is written only after its last page. The coronation test
// checks that the shared epilogue leaves music, variables, flags and seen marks to its caller.
class EndingSequenceTest : public EndingsFixture
{
};

const std::string kNarrator = "\u3000\u3000";

// One scene run: the answers fed to its choices, the expected pages per speaker and the flags that
// must read 1 afterwards.
struct SpeakerRow
{
    const char16_t* scene;
    std::vector<int> answers;
    std::map<std::string, int> speakers;
    std::vector<int> seen; // flags marked seen or set
};

TEST_F(EndingSequenceTest, EachPathHasItsPagesAndFlags)
{
    const SpeakerRow rows[] = {
        { u"Scr0000TrialPeriodEnds", {}, { { "摂政", 7 }, { "侍女", 3 } }, { 344 } },
        { u"Scr00xxDisappearanceEpilogue", {}, { { kNarrator, 6 } }, {} },
        { u"Scr00xxCoronationEpilogue", {}, { { kNarrator, 5 } }, {} },
        { u"Scr00xxCoronationAlone", {}, { { kNarrator, 5 } }, { 337 } },
        { u"Scr0071Confinement", { 0 }, { { kNarrator, 8 }, { "侍女", 4 }, { "リュシエンヌ", 1 } }, { 330, 50 } },
        { u"Scr0071Confinement", { 1 }, { { kNarrator, 8 }, { "侍女", 4 }, { "リュシエンヌ", 1 } }, { 330, 50 } },
        { u"Scr0071Confinement", { 2 }, { { kNarrator, 8 }, { "侍女", 6 }, { "リュシエンヌ", 1 } }, { 330, 50 } },
        { u"Scr0071Confinement", { 3 }, { { kNarrator, 8 }, { "侍女", 2 } }, { 330, 50 } },
        { u"Scr02xxAssociationLeaves", {},
            { { "行商人", 2 }, { "人狼", 1 }, { "協会員", 7 }, { "セレスタン", 5 }, { kNarrator, 5 } }, { 429 } },
    };
    for (const SpeakerRow& row : rows)
    {
        Reset(row.answers);
        // Zeroed first, so reading 1 afterwards proves the scene itself set each flag.
        for (int flag : row.seen)
            drama.flags[flag] = 0;
        Play(row.scene);
        std::string name = RecordingDrama::Text(row.scene) + " " + Describe(row.answers);
        EXPECT_EQ(SpeakerCounts(), row.speakers) << name;
        for (int flag : row.seen)
            EXPECT_EQ(Flag(flag), 1) << name << " flag " << flag;
        Calls reports = Only("ReportScriptError");
        // Only the confinement answered with option 3 must report one script error at
        // scr/0071.txt(271); every other row reports none.
        if (row.answers == std::vector<int> { 3 })
            EXPECT_EQ(reports, Calls { "ReportScriptError(scr/0071.txt(271))" }) << name;
        else
            EXPECT_TRUE(reports.empty()) << name;
    }
}

TEST_F(EndingSequenceTest, TheTrialEndsOnItsLastPageWithItsVoices)
{
    Play(u"Scr0000TrialPeriodEnds");
    EXPECT_EQ(Calls(drama.calls.begin(), drama.calls.begin() + 3),
        (Calls { "ClearScreen()", "SetTransition(0,null,0)", "MarkSeen(344)" }));
    EXPECT_EQ(Voices(),
        (Calls { "reg_00007001", "reg_00007002", "mai_00007001", "mai_00007002", "reg_00007003", "reg_00007004",
            "reg_00007005", "reg_00007006", "reg_00007007", "mai_00007004" }));
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

TEST_F(EndingSequenceTest, TheDisappearanceEndsTheGameOnlyAfterItsLastPage)
{
    // The variable is cleared and the log emptied so the check below sees only this scene's writes
    // and calls.
    drama.variables[GTav::VarGameOver] = 0;
    drama.calls.clear();
    Play(u"Scr00xxDisappearanceEpilogue");
    EXPECT_EQ(Variable(GTav::VarGameOver), 1);
    EXPECT_EQ(Calls(drama.calls.begin(), drama.calls.begin() + 9),
        (Calls { "SetMusic(30,tav/mus/mus02.mlf)", "SetSprite(0,tav/spr/bac/ha351000.spr)", "SetSprite(1,null)",
            "SetSprite(2,null)", "SetSprite(11,null)", "SetTransition(20,null,0)", "WaitFrames(20)",
            "SetSprite(10,tav/spr/txt.spr)", "SetSprite(11,tav/spr/cha/ce000001.spr)" }));
    EXPECT_EQ(drama.calls.back(), "SetVariable(105,1)"); // no closing: the last page stays
    EXPECT_FALSE(Has("ClearScreen()"));

    // Stopped at wait 1, 4 or 7, the scene never reaches its game-over write, so the variable
    // stays 0.
    for (int stop : { 1, 4, 7 })
    {
        drama.variables[GTav::VarGameOver] = 0;
        Reset({}, stop);
        Play(u"Scr00xxDisappearanceEpilogue");
        EXPECT_EQ(Variable(GTav::VarGameOver), 0) << stop;
    }
}

TEST_F(EndingSequenceTest, TheCoronationKeepsTheCallersMusicAndWritesNothing)
{
    Play(u"Scr00xxCoronationEpilogue");
    EXPECT_TRUE(Only("SetMusic").empty());
    EXPECT_TRUE(Only("SetVariable").empty());
    EXPECT_TRUE(Only("SetFlag").empty());
    EXPECT_TRUE(Only("MarkSeen").empty());
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

TEST_F(EndingSequenceTest, EveryConfinementOptionEndsInTheSameClosingNarration)
{
    // Options 0 to 2 only: each run's last four texts are compared, and each run must end on a
    // 20-frame wait.
    Calls closings[3];
    for (int option = 0; option < 3; ++option)
    {
        Reset({ option });
        Play(u"Scr0071Confinement");
        Calls texts = Texts();
        closings[option] = Calls(texts.end() - 4, texts.end());
        EXPECT_EQ(drama.calls.back(), "WaitFrames(20)") << option;
    }
    EXPECT_EQ(closings[0], closings[1]);
    EXPECT_EQ(closings[0], closings[2]);
}

} // namespace
} // namespace GTavTest
