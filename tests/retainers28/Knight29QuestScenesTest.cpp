// Knight 29's key quests: the fort with or without the chancellor, the
// affinity of each quest outside a replay, the fourth quest's outcomes by
// his wisdom and prowess, its prize and the lady's price, and the closing
// scene's answer.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight29Quests : public CourtFixture
{
protected:
    // Prowess (status[3]) of 2000 and wisdom (status[4]) of 1600 sit exactly on the fourth quest's
    // thresholds. Setting units[2].life to 1 puts the chancellor in the fort, VarExit29 and item
    // 1282 are cleared so a loss or a prize shows, and ReplayMode is cleared so only data.state
    // marks a replay.
    void Start(bool replay)
    {
        Reset();
        GTav::UnitRecord& knight = data.block.units[29];
        knight.affinity[1] = 1000;
        knight.condition = 0;
        knight.status[3] = 2000;
        knight.status[4] = 1600;
        data.block.units[1].affinity[29] = 1000;
        data.block.units[2].life = 1;
        drama.variables[GTav::VarExit29] = 0;
        fun.items[1282] = 0;
        script->SceneChoice() = -1;
        script->ReplayMode() = 0;
        data.state = replay ? 4 : GTav::kStateNormal;
    }
    bool Shows(const char* line) const { return Has(std::string("SetText(1,") + line + ")"); }
};

TEST_F(Knight29Quests, FirstAndThirdQuests)
{
    for (bool replay : { false, true })
    {
        for (int answer : { 0, 1, 2 })
        {
            SCOPED_TRACE(std::to_string(answer) + (replay ? " replay" : ""));
            Start(replay);
            Play(u"Scr6142FirstKeyQuest", { answer });
            // Outside a replay both directions rise by 1500, from 1000 to 2500, for every answer.
            EXPECT_EQ(data.block.units[1].affinity[29], replay ? 1000 : 2500);
            EXPECT_EQ(data.block.units[29].affinity[1], replay ? 1000 : 2500);
            EXPECT_TRUE(Shows("止まれ！　ここは宰相閣下の砦だ。何者だ！"));
            Start(replay);
            // answer % 2 keeps both of the third quest's answers at 0 or 1.
            Play(u"Scr6142ThirdKeyQuest", { answer % 2, answer % 2 });
            EXPECT_EQ(data.block.units[1].affinity[29], replay ? 1000 : 2500);
            EXPECT_TRUE(Only("ReportScriptError(").empty());
        }
    }
    // Without the chancellor the fort stands empty; in a replay it never does.
    Start(false);
    // With life at 2 no choice is offered and the empty-fort line shows instead.
    data.block.units[2].life = 2;
    Play(u"Scr6142FirstKeyQuest");
    EXPECT_TRUE(ChoiceSizes().empty());
    EXPECT_TRUE(Shows("砦には誰もいなかった。第一の鍵は、静かに私を待っていた。"));
    Start(true);
    // In a replay even a life of 0 still offers the three-option choice.
    data.block.units[2].life = 0;
    Play(u"Scr6142FirstKeyQuest", { 0 });
    EXPECT_EQ(ChoiceSizes(), std::vector<int> { 3 });
    // The woman's decision outside the options: both reports, no branch.
    Start(false);
    // A bad second answer is reported at both positions, and the scene still ends.
    Play(u"Scr6142ThirdKeyQuest", { 0, 5 });
    EXPECT_EQ(Count("ReportScriptError(scr/6142.txt(1533))"), 1);
    EXPECT_EQ(Count("ReportScriptError(scr/6142.txt(1551))"), 1);
}

TEST_F(Knight29Quests, FourthQuestOutcomes)
{
    struct Row
    {
        int answer;
        int prowess, wisdom;
        bool replay;
        bool lost;
        int prowessAfter;
    };
    // Answer 0 needs wisdom of 1600 (1599 loses), and answer 1 needs prowess of 2000 (1999 loses
    // even with wisdom of 9000). Answer 2 never loses but lowers prowess: 2000 becomes 800 and
    // 1000 becomes 100. Replay rows neither lose nor change anything, even with stats at 0.
    const Row rows[] = {
        { 0, 2000, 1600, false, false, 2000 },
        { 0, 2000, 1599, false, true, 2000 },
        { 0, 0, 0, true, false, 0 },
        { 1, 2000, 0, false, false, 2000 },
        { 1, 1999, 9000, false, true, 1999 },
        { 1, 0, 0, true, false, 0 },
        { 2, 2000, 0, false, false, 800 },
        { 2, 1000, 0, false, false, 100 },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.answer) + " " + std::to_string(row.prowess) + "+" + std::to_string(row.wisdom)
            + (row.replay ? " replay" : ""));
        Start(row.replay);
        data.block.units[29].status[3] = row.prowess;
        data.block.units[29].status[4] = row.wisdom;
        Play(u"Scr6142FourthKeyQuest", { row.answer });
        // The prize, its sound and the +1500 affinity all need a win outside a replay.
        const bool gained = !row.lost && !row.replay;
        // A loss sets SceneChoice to 1, condition to 2 and VarExit29 to 1, all together.
        EXPECT_EQ(script->SceneChoice(), row.lost ? 1 : -1);
        EXPECT_EQ(data.block.units[29].condition, row.lost ? 2 : 0);
        EXPECT_EQ(drama.variables[GTav::VarExit29], row.lost ? 1 : 0);
        EXPECT_EQ(fun.items[1282], gained ? 1 : 0);
        EXPECT_EQ(Has("SetSound(tav/snd/snd068.wav)"), gained);
        EXPECT_EQ(data.block.units[1].affinity[29], gained ? 2500 : 1000);
        EXPECT_EQ(data.block.units[29].status[3], row.replay ? row.prowess : row.prowessAfter);
        EXPECT_TRUE(Only("ReportScriptError(").empty());
    }
    // Answer 3 is reported and grants no prize.
    Start(false);
    Play(u"Scr6142FourthKeyQuest", { 3 });
    EXPECT_EQ(Count("ReportScriptError(scr/6142.txt(1987))"), 1);
    EXPECT_EQ(fun.items[1282], 0);
}

TEST_F(Knight29Quests, CentreOfFourKeys)
{
    // The answer is stored as SceneChoice even when it is out of range; any answer above 1 is
    // reported, and no variable is set.
    for (int answer : { 0, 1, 4 })
    {
        Start(false);
        Play(u"Scr6151CentreOfFourKeys", { answer });
        EXPECT_EQ(script->SceneChoice(), answer);
        EXPECT_EQ(Count("ReportScriptError(scr/6151.txt(422))"), answer > 1 ? 1 : 0);
        EXPECT_TRUE(Only("SetVariable(").empty());
    }
}

} // namespace
} // namespace GTavTest
