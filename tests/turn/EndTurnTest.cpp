// The end of turn: the turn-end rules, fallen units and areas, broken
// dealings, the early endings, the income, the rival seat's floor, the
// war latch and the close of the trial at turn 48.
#include "script/GameStore.h"
#include "script/ScriptIds.h"
#include "script/turn/TurnHead.h"
#include "tests/turn/TurnFixture.h"

#include <cmath>
#include <limits>

namespace GTavTest
{
namespace
{

using namespace GTav;

// The fixture's tests call EndTurn on one shared world, change a few records or variables, and
// read back what the end of turn wrote; several tests reuse the world over the rows of a table.
class EndTurnTest : public TurnFixture
{
protected:
    // Area 1 is put in play with status 1, money value 1.0 and every stat at 100, so a test
    // changes only the fields it is about; turn 10 keeps the run well short of the turn-48 close.
    void SetUp() override
    {
        TurnFixture::SetUp();
        Block().turn = 10;
        AreaRec(1).status = 1;
        AreaRec(1).kind = 1;
        AreaRec(1).moneyValue = 1.0f;
        for (int i = 0; i < kStatCount; ++i)
            AreaRec(1).stats[i] = 100;
    }

    // The answer is 0 while the game goes on and 1 once an ending, a game-over or the trial's
    // close has run.
    int EndTurn() { return RunEndOfTurn(*script, services); }
};

// Area 1's stat 2, its money value, the money before -> after.
struct IncomeRow
{
    int stat2;
    // A multiplier on the level's rate with the product truncated: level 6 pays 110, and 110 x
    // 1.25 = 137.5 gives 137.
    float moneyValue;
    int before;
    int after;
};

// Stat 2 picks a level and the level picks a rate: 400 is level 2, so 50 + 10 = 60; 2500 is level
// 5, so 70 x 1.5 = 105; 9999 is level 9, so 300 x 0.5 = 150. A NaN multiplier leaves the money as
// it was, and 1e30 clamps the sum at the largest int rather than wrapping.
TEST_F(EndTurnTest, IncomeByTheLevelOfTheSeat)
{
    const IncomeRow rows[] = {
        { 0, 1.0f, 50, 50 }, // level 0: the first rate, nothing
        { 100, 1.0f, 50, 50 }, // level 1: rate 0
        { 400, 1.0f, 50, 60 }, // level 2: rate 10
        { 2500, 1.5f, 0, 105 }, // level 5: rate 70
        { 9999, 1.0f, 1000, 1300 }, // level 9: rate 300
        { 9999, 0.5f, 0, 150 },
        { 3600, 1.25f, 0, 137 }, // level 6: 110 x 1.25 truncated
        { 9999, std::numeric_limits<float>::quiet_NaN(), 7, 7 },
        { 9999, 1e30f, 5, std::numeric_limits<int>::max() },
    };
    // Only money, stat 2 and the money value change between rows, so each row is one more turn on
    // the same world.
    for (const IncomeRow& row : rows)
    {
        SCOPED_TRACE(row.stat2);
        AreaRec(1).stats[2] = row.stat2;
        AreaRec(1).moneyValue = row.moneyValue;
        fun.money = row.before;
        EXPECT_EQ(EndTurn(), 0);
        EXPECT_EQ(fun.money, row.after);
    }
    // Status 2 takes the seat out of play; even at level 9 it then pays nothing.
    AreaRec(1).status = 2;
    AreaRec(1).stats[2] = 9999;
    AreaRec(1).moneyValue = 1.0f;
    fun.money = 10;
    EndTurn();
    EXPECT_EQ(fun.money, 10) << "a seat out of play earns nothing";
}

// Hard game, the ending turn, area 3's funds before -> after.
struct RivalRow
{
    bool hard;
    int turn;
    int before;
    int after;
};

// On turns 2 and 4 (and 6 in the hard game), area 3's funds below a floor are set to a higher
// figure. Normal game: turn 4 raises funds under 1000 to 2000, and turn 2 raises funds under 2000
// to 3000. The hard game lifts each floor and target by 1000, so 2999 on turn 6 becomes 4000. Odd
// turns leave funds alone, but unrest drops from 1000 to 200 in every row.
TEST_F(EndTurnTest, RivalSeatFundsFloorByWeek)
{
    const RivalRow rows[] = {
        { false, 4, 900, 2000 },
        { false, 4, 1000, 1000 },
        { false, 2, 1900, 3000 },
        { false, 2, 2000, 2000 },
        { false, 1, 100, 100 },
        { false, 3, 100, 100 },
        { true, 4, 1900, 3000 },
        { true, 4, 2000, 2000 },
        { true, 2, 2900, 4000 },
        { true, 6, 2999, 4000 },
        { true, 1, 100, 100 },
    };
    // Area 3 must be in play; the closing block sets status 0 to show the step is skipped then.
    AreaRec(3).status = 1;
    for (const RivalRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.turn) + (row.hard ? " hard" : " normal"));
        data.fake.state = row.hard ? kStateHard : kStateNormal;
        Block().turn = row.turn;
        AreaRec(3).funds = row.before;
        AreaRec(3).unrest = 1000;
        EndTurn();
        EXPECT_EQ(AreaRec(3).funds, row.after);
        EXPECT_EQ(AreaRec(3).unrest, 200);
    }
    // Status 0 leaves both funds and unrest untouched, unrest included.
    AreaRec(3).status = 0;
    AreaRec(3).funds = 100;
    AreaRec(3).unrest = 500;
    Block().turn = 4;
    EndTurn();
    EXPECT_EQ(AreaRec(3).funds, 100) << "a seat not in play is left alone";
    EXPECT_EQ(AreaRec(3).unrest, 500);
}

// Variables 99, 671, 93 and area 1's stats 0, 1, 5 -> the ending played.
struct EndingRow
{
    int assassinated;
    int annihilated;
    int exits;
    int stat0;
    int stat1;
    int stat5;
    const char* ending; // null: none
};

// With one annihilation, seven or more assassinations and one of the three stats at 4900 or more,
// the poisoner ending plays; one annihilation without both of those gives the trap ending. No
// annihilation, 25 exits and a stat at 4900 give the blood-river ending. Row two meets both the
// poisoner and the blood-river terms, and the poisoner ending wins. A count of 2 annihilations, 24
// exits or stats of 4899 play nothing.
TEST_F(EndTurnTest, EarlyEndings)
{
    const EndingRow rows[] = {
        { 7, 1, 0, 4900, 100, 100, "Scr00xxPoisonerKing" },
        { 9, 1, 30, 100, 100, 5000, "Scr00xxPoisonerKing" },
        { 7, 1, 0, 4899, 4899, 4899, "Scr00xxAssociationTrap" },
        { 6, 1, 0, 9999, 9999, 9999, "Scr00xxAssociationTrap" },
        { 0, 0, 25, 100, 100, 4900, "Scr00xxBloodRiverKing" },
        { 7, 0, 25, 100, 4900, 100, "Scr00xxBloodRiverKing" },
        { 0, 0, 24, 9999, 9999, 9999, nullptr },
        { 0, 0, 25, 4899, 4899, 4899, nullptr },
        { 7, 2, 0, 9999, 9999, 9999, nullptr },
    };
    for (const EndingRow& row : rows)
    {
        SCOPED_TRACE(
            std::to_string(row.assassinated) + "/" + std::to_string(row.annihilated) + "/" + std::to_string(row.exits));
        drama.calls.clear();
        data.fake.state = kStateNormal;
        Var(VarLordsAssassinated) = row.assassinated;
        Var(VarLordsAnnihilated) = row.annihilated;
        Var(VarExitCount) = row.exits;
        AreaRec(1).stats[0] = row.stat0;
        AreaRec(1).stats[1] = row.stat1;
        AreaRec(1).stats[5] = row.stat5;
        // Stat 2 at 9999 makes a running game pay income, so the rows without an ending can expect
        // money above 0.
        AreaRec(1).stats[2] = 9999;
        fun.money = 0;

        const int answer = EndTurn();

        if (row.ending)
        {
            EXPECT_EQ(Lines("Play("), (std::vector<std::string> { std::string("Play(") + row.ending + ")" }));
            EXPECT_EQ(answer, 1);
            EXPECT_TRUE(data.IsEnded());
            // GameEnd must come after the ending's Play, so the ending scene runs before the game
            // closes.
            EXPECT_GT(IndexOf("GameEnd()"), IndexOf(std::string("Play(") + row.ending + ")"));
            EXPECT_EQ(fun.money, 0) << "an ended game pays no income";
        }
        else
        {
            EXPECT_TRUE(Lines("Play(").empty());
            EXPECT_EQ(answer, 0);
            EXPECT_FALSE(data.IsEnded());
            EXPECT_GT(fun.money, 0);
        }
    }
}

// The ending turn, whether the game runs -> what closes it.
TEST_F(EndTurnTest, TheTrialClosesAtTurn48)
{
    struct Row
    {
        int turn;
        int state;
        std::vector<std::string> closing; // the lines of the close, in order
    };
    // Turn 48 or later closes the game with EndingPartner and GameEnd. In state kStateFun the
    // close is a text, a wait, ThroneVote and GameEnd instead. Turn 47 closes nothing.
    const Row rows[] = {
        { 47, kStateNormal, {} },
        { 48, kStateNormal, { "EndingPartner()", "GameEnd()" } },
        { 49, kStateHard, { "EndingPartner()", "GameEnd()" } },
        { 47, kStateFun, {} },
        { 48, kStateFun,
            { "SetText(1,王位継承の期日に到達しました。)", "WaitClick(90)", "ThroneVote()", "GameEnd()" } },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.turn) + " in state " + std::to_string(row.state));
        drama.calls.clear();
        data.fake.state = row.state;
        Block().turn = row.turn;
        AreaRec(1).stats[2] = 9999;
        fun.money = 0;

        const int answer = EndTurn();

        std::vector<std::string> closing;
        // Only lines that belong to a close are kept, so other calls made during the turn cannot
        // break the comparison.
        for (const std::string& line : drama.calls)
            if (line == "EndingPartner()" || line == "ThroneVote()" || line == "GameEnd()" || line == "WaitClick(90)"
                || line.rfind("SetText(1,", 0) == 0)
                closing.push_back(line);
        EXPECT_EQ(closing, row.closing);
        EXPECT_EQ(answer, row.closing.empty() ? 0 : 1);
        const bool inGame = row.state != kStateFun;
        // 300 is level 9's rate at money value 1.0; state kStateFun pays nothing and runs no
        // TurnEnd rules.
        EXPECT_EQ(fun.money, inGame ? 300 : 0) << "income is paid in a running game only";
        EXPECT_EQ(Logged("Rules(TurnEnd)"), inGame);
    }
}

// The game-over variable is read both before and after the TurnEnd rules. Set beforehand, it ends
// the game with no rules run. Set by the rules themselves, it still ends the game before any later
// step.
TEST_F(EndTurnTest, TheGameOverVariableEndsTheGameBeforeAndAfterTheRules)
{
    UnitRec(30).life = 1;
    // Condition 2 is what makes a unit fall in the next test; life staying 1 shows the fallen-unit
    // step never ran.
    UnitRec(30).condition = 2;
    Var(VarGameOver) = 1;
    EXPECT_EQ(EndTurn(), 1);
    EXPECT_EQ(drama.calls.back(), "GameEnd()");
    EXPECT_FALSE(Logged("Rules(TurnEnd)"));
    EXPECT_EQ(UnitRec(30).life, 1);

    data.fake.state = kStateNormal;
    Var(VarGameOver) = 0;
    drama.calls.clear();
    // The rules run with no subject area and set the variable from inside the story.
    services.actions["TurnEnd"] = [&](CGTavScr& s)
    {
        EXPECT_EQ(s.SubjectArea, kNoArea);
        WriteVar(s.Drama, VarGameOver, 1);
    };
    EXPECT_EQ(EndTurn(), 1);
    EXPECT_EQ(drama.calls.back(), "GameEnd()");
    EXPECT_EQ(UnitRec(30).life, 1) << "nothing after the rules runs once the story closed the game";
}

// A knight with a master that falls is cleared of its master and term and leaves its lord's
// retainer list. A lord that falls hands its condition to its area. An area with condition 4 goes
// out of play with its lord and retainers, and any area supporting it loses its faction.
TEST_F(EndTurnTest, FallenUnitsAndAreasLeavePlay)
{
    // Knight 25 serves lord 4 of area 4 and fell; knight 26 fell without a
    // master; lord 5 fell in area 5; area 6 fell with knights 27 and 28.
    UnitRec(4) = {};
    // The record is reset whole and its id restored, so lord 4 starts with condition 0 and does
    // not fall.
    UnitRec(4).id = 4;
    UnitRec(4).life = 1;
    UnitRec(4).unitClass = 1;
    UnitRec(4).location = 4;
    AreaRec(4).status = 1;
    AreaRec(4).lord = 4;
    AreaRec(4).retainerCount = 2;
    AreaRec(4).retainers[0] = 25;
    AreaRec(4).retainers[1] = 29;
    UnitRec(25).life = 1;
    UnitRec(25).unitClass = 2;
    UnitRec(25).condition = 3;
    UnitRec(25).master = 4;
    UnitRec(25).contractTerm = 12;
    UnitRec(26).life = 1;
    UnitRec(26).unitClass = 2;
    UnitRec(26).condition = 1;
    UnitRec(26).location = 7;
    AreaRec(7).status = 1;
    UnitRec(5).life = 1;
    UnitRec(5).unitClass = 1;
    UnitRec(5).condition = 2;
    UnitRec(5).location = 5;
    AreaRec(5).status = 1;
    AreaRec(5).lord = 5;
    AreaRec(5).faction = 2;
    AreaRec(6).status = 1;
    AreaRec(6).condition = 4;
    AreaRec(6).lord = 6;
    AreaRec(6).faction = 2;
    AreaRec(6).retainerCount = 2;
    AreaRec(6).retainers[0] = 27;
    AreaRec(6).retainers[1] = 28;
    UnitRec(6).life = 1;
    UnitRec(6).unitClass = 1;
    UnitRec(27).life = 1;
    UnitRec(27).unitClass = 2;
    UnitRec(27).master = 6;
    UnitRec(27).contractTerm = 5;
    UnitRec(27).command = 4;
    UnitRec(27).partner = 9;
    UnitRec(28).life = 1;
    UnitRec(28).unitClass = 2;
    UnitRec(28).master = 6;
    UnitRec(28).command = 6;
    UnitRec(28).partner = 9;
    // Area 8 supports area 6, which goes out of play; area 9 supports 1.
    AreaRec(8).status = 1;
    AreaRec(8).faction = 6;
    AreaRec(9).status = 1;
    AreaRec(9).faction = 1;

    EndTurn();

    EXPECT_EQ(UnitRec(25).life, 2);
    EXPECT_EQ(UnitRec(25).master, 0);
    EXPECT_EQ(UnitRec(25).contractTerm, 0);
    // Removing 25 from index 0 shifts 29 down, so the list stays packed.
    EXPECT_EQ(AreaRec(4).retainerCount, 1);
    EXPECT_EQ(AreaRec(4).retainers[0], 29);
    EXPECT_EQ(AreaRec(4).condition, 0);
    EXPECT_EQ(UnitRec(26).life, 2);
    EXPECT_EQ(AreaRec(7).condition, 0) << "a masterless knight hands no condition to where it wanders";
    EXPECT_EQ(UnitRec(5).life, 2);
    // Area 5 had no condition before; it takes lord 5's condition 2 and falls in the same turn.
    EXPECT_EQ(AreaRec(5).condition, 2);
    // Area 5 took the condition this turn and falls at once.
    EXPECT_EQ(AreaRec(5).status, 2);
    EXPECT_EQ(AreaRec(5).lord, 0);
    EXPECT_EQ(AreaRec(6).status, 2);
    EXPECT_EQ(AreaRec(6).retainerCount, 0);
    EXPECT_EQ(AreaRec(6).lord, 0);
    EXPECT_EQ(AreaRec(6).faction, 0);
    EXPECT_EQ(UnitRec(6).life, 2);
    EXPECT_EQ(UnitRec(6).condition, 4);
    EXPECT_EQ(UnitRec(27).master, 0);
    EXPECT_EQ(UnitRec(27).contractTerm, 0);
    // Knight 27's command 4 goes back to 1 and its partner is cleared; knight 28's command 6 keeps
    // partner 9.
    EXPECT_EQ(UnitRec(27).command, 1);
    EXPECT_EQ(UnitRec(27).partner, 0);
    EXPECT_EQ(UnitRec(28).command, 6) << "other commands keep their partner";
    EXPECT_EQ(UnitRec(28).partner, 9);
    EXPECT_EQ(AreaRec(8).faction, 0);
    EXPECT_EQ(AreaRec(9).faction, 1);
}

// Life 2 marks the dead here. A meeting whose challenger is dead, or a knight's challenge aimed at
// a dead lord, falls back to command 1 with no partner. A challenge aimed at a living lord stays
// as it was.
TEST_F(EndTurnTest, DealingsWithAGonePartnerFallBackToStandby)
{
    // Lord 7 meets challenger 30 (dead); knight 31 challenges lord 8
    // (alive); knight 32 challenges lord 9 (dead); lord 10 sends a gift to
    // the dead 9 (a lord's command 4 is a gift and is kept).
    auto unit = [&](int id, int cls, int command, int partner, int location)
    {
        UnitRec(id).life = 1;
        UnitRec(id).unitClass = cls;
        UnitRec(id).command = command;
        UnitRec(id).partner = partner;
        UnitRec(id).location = location;
    };
    // The lambda's arguments are the id, class (1 lord, 2 knight), command, partner and location.
    unit(7, 1, 3, 30, 7);
    unit(8, 1, 1, 0, 8);
    unit(31, 2, 4, 8, 8);
    unit(32, 2, 4, 9, 8);
    unit(10, 1, 4, 9, 10);
    UnitRec(30).life = 2;
    UnitRec(9).life = 2;
    AreaRec(7).challenger = 30;

    EndTurn();

    EXPECT_EQ(UnitRec(7).command, 1);
    EXPECT_EQ(UnitRec(7).partner, 0);
    EXPECT_EQ(AreaRec(7).challenger, 0);
    EXPECT_EQ(UnitRec(31).command, 4);
    EXPECT_EQ(UnitRec(31).partner, 8);
    EXPECT_EQ(UnitRec(32).command, 1);
    EXPECT_EQ(UnitRec(32).partner, 0);
    EXPECT_EQ(UnitRec(10).command, 4);
    EXPECT_EQ(UnitRec(10).partner, 9);
}

// With war declared and the latch at 0, area 3 comes into play and lord 3 revives. Every dead
// knight holding contract 2 with area 3 joins it on a contract of 9999 turns: 42 and 43 in the
// normal game, and 44 as well in the hard game. The normal game resets that contract grade to 0.
TEST_F(EndTurnTest, WarLatchBringsTheBlackNobleOnce)
{
    struct Row
    {
        bool hard;
        std::vector<int> knights;
    };
    for (const Row& row : { Row { false, { 42, 43 } }, Row { true, { 42, 43, 44 } } })
    {
        SCOPED_TRACE(row.hard ? "hard" : "normal");
        data.fake.state = row.hard ? kStateHard : kStateNormal;
        // Resetting area 3 and restoring its id lets each pass start from an empty seat.
        AreaRec(3) = {};
        AreaRec(3).id = 3;
        AreaRec(3).lord = 3;
        UnitRec(3).life = 0;
        for (int id : { 42, 43, 44 })
        {
            UnitRec(id).life = 0;
            UnitRec(id).master = 0;
            UnitRec(id).contract[3] = 2;
        }
        Var(VarBlackNobleAppears) = 0;
        Var(VarWarDeclared) = 1;

        EndTurn();

        EXPECT_EQ(Var(VarBlackNobleAppears), 1);
        EXPECT_EQ(AreaRec(3).status, 1);
        EXPECT_EQ(UnitRec(3).life, 1);
        EXPECT_EQ(AreaRec(3).retainerCount, static_cast<int>(row.knights.size()));
        for (int id : row.knights)
        {
            EXPECT_EQ(UnitRec(id).life, 1);
            EXPECT_EQ(UnitRec(id).location, 3);
            EXPECT_EQ(UnitRec(id).master, 3);
            EXPECT_EQ(UnitRec(id).contractTerm, 9999);
            EXPECT_EQ(UnitRec(id).contract[3], row.hard ? 2 : 0);
        }
        if (!row.hard)
        {
            EXPECT_EQ(UnitRec(44).life, 0);
        }

        // Once latched, nothing happens again.
        AreaRec(3).status = 2;
        // The latch variable is now 1, so a fallen area 3 is not brought back.
        EndTurn();
        EXPECT_EQ(AreaRec(3).status, 2);
    }
}

// With these variables set, the end of turn clears the duel flag, raises area 1's stat 6 to 9999
// and brings the dead unit 36 to area 1. It also refills idle unit 6's stamina and gives it
// command 1. Knights serving master 1 gain 50 affinity toward it, capped at 9999; a knight serving
// master 2 gets nothing.
TEST_F(EndTurnTest, SmallerStepsOfTheEndOfTurn)
{
    Var(VarLord4DuelAccepted) = 1;
    Var(VarSuspiciousMedicine2) = 2;
    Var(VarDemonWarrior) = 1;
    UnitRec(36).life = 0;
    UnitRec(6).life = 1;
    UnitRec(6).command = 0;
    UnitRec(6).status[0] = 4000; // stamina maximum 5 in the fake
    UnitRec(6).stamina = 1;
    UnitRec(21).master = 1;
    UnitRec(21).affinity[1] = 9990;
    UnitRec(22).master = 1;
    UnitRec(22).affinity[1] = 100;
    UnitRec(23).master = 2;
    UnitRec(23).affinity[1] = 100;

    EndTurn();

    EXPECT_EQ(Var(VarLord4DuelAccepted), 0);
    EXPECT_EQ(AreaRec(1).stats[6], 9999);
    EXPECT_EQ(UnitRec(36).life, 1);
    EXPECT_EQ(UnitRec(36).location, 1);
    EXPECT_EQ(UnitRec(6).stamina, 5);
    EXPECT_EQ(UnitRec(6).command, 1);
    EXPECT_EQ(UnitRec(21).affinity[1], 9999);
    EXPECT_EQ(UnitRec(22).affinity[1], 150);
    EXPECT_EQ(UnitRec(23).affinity[1], 100);

    // The hard game gives the princess's knights nothing; unit 36 already in
    // play stays where it is.
    data.fake.state = kStateHard;
    // Unit 36 is already alive now, so its new location 5 must survive the turn.
    UnitRec(36).location = 5;
    EndTurn();
    EXPECT_EQ(UnitRec(22).affinity[1], 150);
    EXPECT_EQ(UnitRec(36).location, 5);
}

} // namespace
} // namespace GTavTest
