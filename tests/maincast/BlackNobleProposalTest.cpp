// The proposal: its answer handed back as 10 + option, the ending on
// acceptance, and the council with its effects only in the game.
#include "tests/common/SceneStage.h"

namespace GTavTest
{
namespace
{

struct ProposalRow
{
    const char* name;
    bool replay;
    int answer;
    int trace11;
    int gameOver;
    bool council;
    int topicsAfter; // variable 102, starting at 0x0FFF
    int rose;
};

TEST(BlackNobleProposal, AnswersAndTheirAftermath)
{
    const int unset = Stage::kUnset;
    const ProposalRow rows[] = {
        { "refuse", false, 1, 11, unset, true, 0x0FFE, 1 },
        { "think it over", false, 2, 12, unset, true, 0x0FFE, 1 },
        { "accept", false, 0, 10, 1, false, 0x0FFF, 0 },
        { "refuse in replay", true, 1, 11, unset, true, 0x0FFF, 0 },
        { "accept in replay", true, 0, 10, 1, false, 0x0FFF, 0 },
        { "bad answer", false, 5, 15, unset, true, 0x0FFE, 1 },
    };
    const std::u16string councilVoice = Stage::Voice(u"reg", 553, 54, 1);
    for (const ProposalRow& row : rows)
    {
        Stage stage;
        if (row.replay)
            stage.Replay();
        stage.Variable(GTav::VarDateTopics3) = 0x0FFF;
        stage.script->SceneChoice2() = -1;
        // Castle, tea, invitation, confession, the question, then the proposal.
        stage.Choose({ 0, 0, 0, 0, 0, row.answer, 0 });
        stage.Play(u"Scr0553WantToBeFiancee");
        EXPECT_EQ(stage.script->SceneChoice2(), row.trace11) << row.name;
        EXPECT_EQ(stage.Variable(GTav::VarGameOver), row.gameOver) << row.name;
        EXPECT_EQ(stage.Shown(councilVoice), row.council) << row.name;
        EXPECT_EQ(stage.Variable(GTav::VarDateTopics3), row.topicsAfter) << row.name;
        EXPECT_EQ(stage.fun.items[1292], row.rose) << row.name;
        EXPECT_EQ(stage.script->Result(), row.council ? 1 : 0) << row.name;
        EXPECT_TRUE(stage.Has("MarkSeen(167)")) << row.name;
        EXPECT_EQ(stage.Shown(u"tav/spr/bac/ib040000.spr"), row.answer == 0) << row.name;
        EXPECT_EQ(stage.Reports().size(), row.answer == 5 ? 1u : 0u) << row.name;
        // The replay rebuilds the date and its greeting first.
        EXPECT_EQ(stage.Has("SetText(1,今宵は、ただ話をしよう。)"), row.replay) << row.name;
    }
}

TEST(BlackNobleProposal, StopBeforeTheAnswerLeavesTheTraceAlone)
{
    Stage stage;
    stage.script->SceneChoice2() = -1;
    stage.drama.stopAtWait = 12;
    stage.Play(u"Scr0553WantToBeFiancee");
    EXPECT_EQ(stage.script->SceneChoice2(), -1);
    EXPECT_EQ(stage.fun.items[1292], 0);
}

} // namespace
} // namespace GTavTest
