// The crises of the princess's seat: the bankruptcy's two variants by the
// seat's treasury, the riot's warning, and the revolution's outcomes by
// choice, by the princess's status and by replay.
#include "script/ScriptIds.h"
#include "tests/endings/EndingsFixture.h"

namespace GTavTest
{
namespace
{

// Runs the fixture's own setup first and then zeroes the game-over variable, so that any later
// check that finds it at 1 shows the scene itself set it.
class SeatCrisisTest : public EndingsFixture
{
protected:
    void SetUp() override
    {
        EndingsFixture::SetUp();
        drama.variables[GTav::VarGameOver] = 0;
    }

    // The princess's statuses 1 (honour), 2 (honour ceiling), 3 (prowess).
    void Statuses(int honour, int ceiling, int prowess)
    {
        data.block.units[1].status[1] = honour;
        data.block.units[1].status[2] = ceiling;
        data.block.units[1].status[3] = prowess;
    }

    // Both read the recorded call log: the execution branch is recognised by the maid's voice file
    // being played, and the aversion by its narration line being shown.
    bool Executed() const { return Has("SetVoice(tav/vce/mai/mai_02903001.wav)"); }
    bool Averted() const { return Has("SetText(1,流血の惨事は、こうして避けられた。)"); }
};

// Two full-width spaces, the name plate that SpeakerCounts reports for narration pages.
const std::string kNarrator = "\u3000\u3000";

TEST_F(SeatCrisisTest, TheTreasuryChoosesTheBankruptcyAndTheGameEnds)
{
    // Area 1's stats[2] picks the variant: 3600 and above gives seen flag 381 and gallery flag 55,
    // 3599 gives 382 and 56 with fewer maid and regent pages, so 3599 and 3600 mark the boundary.
    const struct
    {
        int stat;
        int seen;
        int gallery;
        std::map<std::string, int> speakers;
    } rows[] = {
        { 3600, 381, 55, { { "侍女", 10 }, { "摂政", 10 }, { kNarrator, 4 } } },
        { 9999, 381, 55, { { "侍女", 10 }, { "摂政", 10 }, { kNarrator, 4 } } },
        { 3599, 382, 56, { { "侍女", 7 }, { "摂政", 5 }, { kNarrator, 4 } } },
    };
    for (const auto& row : rows)
    {
        data.block.areas[1].stats[2] = row.stat;
        drama.variables[GTav::VarGameOver] = 0;
        drama.flags[GTav::SeenScr00xxBankruptcyA] = drama.flags[GTav::SeenScr00xxBankruptcyB]
            = drama.flags[GTav::FlagBankruptcyEndingA] = drama.flags[GTav::FlagBankruptcyEndingB] = 0;
        Reset();
        Play(u"Scr00xxBankruptcyEnding");
        EXPECT_EQ(SpeakerCounts(), row.speakers) << row.stat;
        EXPECT_EQ(Flag(row.seen), 1) << row.stat;
        EXPECT_EQ(Flag(row.gallery), 1) << row.stat;
        // Checks the other variant's seen flag: for seen 381 it reads 382, and for 382 it reads
        // 381.
        EXPECT_EQ(Flag(row.seen == 381 ? 382 : 381), 0) << row.stat;
        EXPECT_EQ(Variable(GTav::VarGameOver), 1) << row.stat;
        EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/ib040000.spr)")) << row.stat;
    }

    // Stopped on its second page, the ending still ends the game.
    data.block.areas[1].stats[2] = 100;
    drama.variables[GTav::VarGameOver] = 0;
    Reset({}, 2);
    Play(u"Scr00xxBankruptcyEnding");
    EXPECT_FALSE(Has("SetSprite(0,tav/spr/bac/ib040000.spr)"));
    EXPECT_EQ(Variable(GTav::VarGameOver), 1);
}

TEST_F(SeatCrisisTest, OutsideAGameTheRegentOnlyAnnouncesIt)
{
    // In the title state only the regent's two pages are played, no variable or flag is written,
    // and the scene ends on a 180-frame click wait.
    data.state = GTav::kStateTitle;
    Play(u"Scr00xxBankruptcyEnding");
    EXPECT_EQ(SpeakerCounts(), (std::map<std::string, int> { { "摂政", 2 } }));
    EXPECT_TRUE(Only("SetVariable").empty());
    EXPECT_TRUE(Only("SetFlag").empty());
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

TEST_F(SeatCrisisTest, TheRiotWarnsWithoutEndingTheGame)
{
    // The riot sets flag 64 and marks 371 seen, but writes no variable, so the game-over value is
    // left alone.
    drama.flags[GTav::FlagRiotEnding] = 0;
    Play(u"Scr00xxRiot");
    EXPECT_EQ(
        SpeakerCounts(), (std::map<std::string, int> { { "扇動者", 4 }, { "群衆", 1 }, { "摂政", 8 }, { "侍女", 3 } }));
    EXPECT_EQ(Flag(64), 1);
    EXPECT_TRUE(Has("MarkSeen(371)"));
    EXPECT_TRUE(Only("SetVariable").empty());
    EXPECT_EQ(drama.calls.back(), "WaitFrames(20)");
}

struct RevolutionRow
{
    std::vector<int> answers;
    int honour, ceiling, prowess;
    bool executed;
    bool averted;
    std::map<std::string, int> speakers;
};

TEST_F(SeatCrisisTest, TheRevolutionsOutcomeFollowsTheChoiceAndTheTestedStatus)
{
    // Pages every path shows before the first choice; `with` adds each row's extra pages to them,
    // so the regent's 5 becomes 7 when a row adds 2.
    const std::map<std::string, int> opening = { { "扇動者", 4 }, { "群衆", 1 }, { "摂政", 5 }, { "侍女", 3 } };
    auto with = [&](std::map<std::string, int> extra)
    {
        std::map<std::string, int> all = opening;
        for (const auto& [speaker, pages] : extra)
            all[speaker] += pages;
        return all;
    };
    // Only the status the speech tests is set near 4900/4901; the other two get 100 or 9999,
    // values that would flip the outcome if they were tested, so only the tested status can decide
    // it; 4901 averts the bloodshed and 4900 leads to the execution.
    const RevolutionRow rows[] = {
        { { 0 }, 100, 100, 100, false, false,
            with({ { "リュシエンヌ", 1 }, { "摂政", 2 }, { "侍女", 1 }, { kNarrator, 8 } }) },
        { { 2 }, 9999, 9999, 9999, false, false,
            with({ { "リュシエンヌ", 1 }, { "摂政", 1 }, { "侍女", 1 }, { kNarrator, 4 } }) },
        // The speech: option 0 tests the honour ceiling, 1 the honour, 2 the prowess.
        { { 1, 0 }, 100, 4901, 100, false, true,
            with({ { "リュシエンヌ", 2 }, { "摂政", 4 }, { "侍女", 3 }, { "群衆", 1 }, { kNarrator, 1 + 2 + 11 } }) },
        { { 1, 0 }, 9999, 4900, 9999, true, false,
            with({ { "リュシエンヌ", 2 }, { "摂政", 4 }, { "侍女", 5 }, { "群衆", 1 }, { kNarrator, 1 + 9 } }) },
        { { 1, 1 }, 4901, 100, 100, false, true,
            with({ { "リュシエンヌ", 2 }, { "摂政", 4 }, { "侍女", 3 }, { "群衆", 1 }, { kNarrator, 1 + 4 + 11 } }) },
        { { 1, 1 }, 4900, 9999, 9999, true, false,
            with({ { "リュシエンヌ", 2 }, { "摂政", 4 }, { "侍女", 5 }, { "群衆", 1 }, { kNarrator, 1 + 9 } }) },
        { { 1, 2 }, 100, 100, 4901, false, true,
            with({ { "リュシエンヌ", 2 }, { "摂政", 4 }, { "侍女", 3 }, { "群衆", 1 }, { kNarrator, 1 + 4 + 11 } }) },
        { { 1, 2 }, 9999, 9999, 4900, true, false,
            with({ { "リュシエンヌ", 2 }, { "摂政", 4 }, { "侍女", 5 }, { "群衆", 1 }, { kNarrator, 1 + 9 } }) },
    };
    for (const RevolutionRow& row : rows)
    {
        std::string name = Describe(row.answers) + " status " + std::to_string(row.honour) + "/"
            + std::to_string(row.ceiling) + "/" + std::to_string(row.prowess);
        Statuses(row.honour, row.ceiling, row.prowess);
        // Resets the game-over variable and the revolution flag on each row so that every row
        // proves the scene sets them itself.
        drama.variables[GTav::VarGameOver] = 0;
        drama.flags[GTav::FlagRevolutionEnding] = 0;
        Reset(row.answers);
        Play(u"Scr0071Revolution");
        EXPECT_EQ(SpeakerCounts(), row.speakers) << name;
        EXPECT_EQ(Executed(), row.executed) << name;
        EXPECT_EQ(Averted(), row.averted) << name;
        // Whatever the choice or status, every path sets flag 63, marks 372 seen, ends the game
        // and shows the game-over background.
        EXPECT_EQ(Flag(63), 1) << name;
        EXPECT_TRUE(Has("MarkSeen(372)")) << name;
        EXPECT_EQ(Variable(GTav::VarGameOver), 1) << name;
        EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/ib040000.spr)")) << name;
        EXPECT_TRUE(Only("ReportScriptError").empty()) << name;
    }
}

TEST_F(SeatCrisisTest, ReplayedTheSpeechAlwaysEndsInTheExecutionAndNoPathEndsTheGame)
{
    // In replay, all statuses are at 9999, which passes every test in a game; still, the speech
    // path (answer 1) executes, no path shows the game-over sprite or sets the variable, and
    // replay mode reads 1.
    data.state = GTav::kStateFun;
    Statuses(9999, 9999, 9999);
    for (std::vector<int> answers : { std::vector<int> { 0 }, { 1, 0 }, { 1, 1 }, { 1, 2 }, { 2 } })
    {
        Reset(answers);
        Play(u"Scr0071Revolution");
        EXPECT_EQ(Executed(), answers[0] == 1) << Describe(answers);
        EXPECT_FALSE(Averted()) << Describe(answers);
        EXPECT_FALSE(Has("SetSprite(0,tav/spr/bac/ib040000.spr)")) << Describe(answers);
        EXPECT_EQ(Variable(GTav::VarGameOver), 0) << Describe(answers);
        EXPECT_EQ(script->ReplayMode(), 1) << Describe(answers);
    }
}

TEST_F(SeatCrisisTest, AChoiceOutsideTheOptionsIsReportedAndEndsTheScene)
{
    // Answer 3 at the first choice and answer 5 at the speech each report their own script
    // position, then end the scene on a 20-frame wait without ending the game.
    const struct
    {
        std::vector<int> answers;
        const char* report;
    } rows[] = {
        { { 3 }, "ReportScriptError(scr/0071.txt(1823))" },
        { { 1, 5 }, "ReportScriptError(scr/0071.txt(1737))" },
    };
    for (const auto& row : rows)
    {
        Reset(row.answers);
        Play(u"Scr0071Revolution");
        EXPECT_EQ(Only("ReportScriptError"), Calls { row.report });
        EXPECT_EQ(drama.calls.back(), "WaitFrames(20)");
        EXPECT_EQ(Variable(GTav::VarGameOver), 0);
    }
}

TEST_F(SeatCrisisTest, AStopBeforeTheCloseLeavesTheGameGoing)
{
    // Answer 0 and stop after 12 waits: flag 63 is already set while the game-over variable is
    // still 0, so the flag comes before the close.
    Reset({ 0 }, 12);
    Play(u"Scr0071Revolution");
    EXPECT_EQ(Variable(GTav::VarGameOver), 0);
    EXPECT_EQ(Flag(63), 1);
}

} // namespace
} // namespace GTavTest
