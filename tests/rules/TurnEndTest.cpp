// The turn-end rules: unit 40's return and joining, the raids by turn, the
// monster raid's count, the far-seer's half of the land, unit 3's presence,
// the routes' closing chapters and their stories, the game-over stop, and
// the absence of a closing step.
#include "script/GameStore.h"
#include "script/rules/tables/MomentRules.h"
#include "tests/rules/RulesFixture.h"

namespace GTavTest
{
namespace
{

// Runs the turn-end rules at a chosen turn over a game where every area from 1 to 13 is active.
class TurnEnd : public RulesFixture
{
protected:
    // Several cases count active areas: with all thirteen at status 1, half the land is seven, and
    // FarSeerAtHalfTheLand drops area 13 to get twelve.
    void SetUp() override
    {
        RulesFixture::SetUp();
        // Thirteen active areas, none supporting the princess yet.
        for (int area = 1; area <= 13; ++area)
            A(area).status = 1;
    }

    // The checks compare services.played with one run's scenes, so each run starts from Reset.
    void RunAt(int turn)
    {
        Reset();
        script->Turn = turn;
        // Starting from kEventNone lets a check for kEventFired show that this run fired an event.
        script->EventResult = GTav::kEventNone;
        script->SubjectArea = GTav::kNoArea;
        // A marker value: EveryEventPlaysEvenAfterAnother expects it still to be 7 afterwards,
        // since the turn-end rules have no closing step that clears the work registers.
        script->Work[100] = 7;
        GTav::RunTurnEndRules(*script, services);
    }
};

// Each raid chain plays by turn and by its variable. At turn 47 the wolf raid moves from 1 to 4,
// but at 4 nothing plays. The great raid at turn 46 plays its fourth scene yet leaves its variable
// at 1.
TEST_F(TurnEnd, RaidsByTurn)
{
    struct Case
    {
        int turn;
        int raider;
        std::pair<GTav::VarId, int> given;
        const char* scene; // null: none
        int area;
        std::pair<GTav::VarId, int> expected;
    };
    const GTav::VarId wolf = RT::VarFlameWolfRaid;
    const GTav::VarId bandit = RT::VarBanditRaid;
    const GTav::VarId great = RT::VarGreatBarbarianRaid;
    const GTav::VarId barbarian = RT::VarBarbarianRaid;
    const Case cases[] = {
        { 11, 12, { wolf, 0 }, "Scr28xxFlameWolfRaid1", 12, { wolf, 1 } },
        { 47, 12, { wolf, 1 }, "Scr28xxFlameWolfRaid4", 12, { wolf, 4 } },
        { 47, 12, { wolf, 4 }, nullptr, 0, { wolf, 4 } },
        { 15, 9, { bandit, 0 }, "Scr25xxBanditRaid1", 9, { bandit, 1 } },
        { 20, 9, { bandit, 1 }, "Scr25xxBanditRaid4", 9, { bandit, 4 } },
        { 20, 9, { bandit, 3 }, nullptr, 0, { bandit, 3 } },
        { 46, 7, { great, 1 }, "Scr23xxGreatBarbarianRaid4", 7, { great, 1 } },
        { 46, 7, { great, 2 }, nullptr, 0, { great, 2 } },
        { 40, 7, { great, 0 }, "Scr23xxGreatBarbarianRaid1", 7, { great, 1 } },
        { 5, 7, { barbarian, 0 }, "Scr23xxBarbarianRaid1", 7, { barbarian, 1 } },
        { 10, 7, { barbarian, 1 }, "Scr23xxBarbarianRaid4", 7, { barbarian, 3 } },
        { 11, 0, { wolf, 0 }, nullptr, 0, { wolf, 0 } }, // the raider is dead
    };
    // The turn-40 great-raid case needs these funds; the last check of this test shows that 2499
    // is not enough.
    A(7).funds = 2500;
    for (const Case& c : cases)
    {
        // The label packs the turn and the raider, for example turn 47 with raider 12 gives 4712.
        SCOPED_TRACE(c.turn * 100 + c.raider);
        // Only the raider of the case has life 1; with raider 0 all three have life 2 and no raid
        // plays.
        for (int unit : { 7, 9, 12 })
            U(unit).life = unit == c.raider ? 1 : 2;
        V(c.given.first) = c.given.second;
        RunAt(c.turn);
        if (c.scene)
            EXPECT_EQ(Events(), (Calls { "Caption(" + AreaName(c.area) + ")", std::string("Play(") + c.scene + ")" }));
        else
            EXPECT_TRUE(services.played.empty());
        EXPECT_EQ(V(c.expected.first), c.expected.second);
        EXPECT_EQ(script->EventResult, c.scene ? GTav::kEventFired : GTav::kEventNone);
    }

    // The great raid needs area 7's funds.
    U(7).life = 1;
    // The great raid starts again from 0 at turn 40 with funds one below the 2500 that let it play
    // above.
    V(great) = 0;
    A(7).funds = 2499;
    RunAt(40);
    EXPECT_TRUE(services.played.empty());
}

// Both events play in one run, in this order. The association knight comes from area 1's stats[5]
// at 8100, and the wolf raid from unit 12 alive at turn 11.
TEST_F(TurnEnd, EveryEventPlaysEvenAfterAnother)
{
    A(1).stats[5] = 8100; // the association knight
    V(RT::VarMonsterRaid) = 4;
    Living(12, 12);
    RunAt(11);
    EXPECT_EQ(services.played, (Scenes { "Scr0420AssociationKnight1", "Scr28xxFlameWolfRaid1" }));
    // No closing step: the work registers are kept.
    EXPECT_EQ(script->Work[100], 7);
}

// At 4900 the monster raid opens: the raid variable goes to 1 and the count to 0. At 2000, five
// quiet turn ends raise the count to 5. The sixth plays the second scene, ending with the count at
// 6 and the raid at 4, and nothing plays after that.
TEST_F(TurnEnd, MonsterRaidCountsToItsEnd)
{
    A(1).stats[5] = 4900;
    RunAt(30);
    EXPECT_EQ(services.played, Scenes { "Scr00xxMonsterRaid" });
    EXPECT_EQ(V(RT::VarMonsterRaid), 1);
    EXPECT_EQ(V(RT::VarMonsterRaidCount), 0);
    A(1).stats[5] = 2000;
    for (int count = 1; count <= 5; ++count)
    {
        RunAt(30);
        EXPECT_TRUE(services.played.empty());
        EXPECT_EQ(V(RT::VarMonsterRaidCount), count);
    }
    RunAt(30);
    EXPECT_EQ(services.played, Scenes { "Scr00xxMonsterRaidV2" });
    EXPECT_EQ(V(RT::VarMonsterRaidCount), 6);
    EXPECT_EQ(V(RT::VarMonsterRaid), 4);
    RunAt(31);
    EXPECT_TRUE(services.played.empty());
}

// Twelve active areas need six supporting. Five supporting at turn 20 is too few, six at turn 24
// is too late, and six at turn 23 plays the scene with area 3's caption.
TEST_F(TurnEnd, FarSeerAtHalfTheLand)
{
    A(13).status = 0; // twelve active areas: six are half
    struct Case
    {
        int turn;
        int supporting;
        bool plays;
    };
    for (const Case& c : { Case { 20, 5, false }, Case { 24, 6, false }, Case { 23, 6, true } })
    {
        SCOPED_TRACE(c.turn * 100 + c.supporting);
        // FactionAreas[1] is the count of areas supporting the princess's side that the rule
        // compares with half of the active areas.
        script->FactionAreas[1] = c.supporting;
        RunAt(c.turn);
        EXPECT_EQ(V(RT::VarFarSeer), c.plays ? 1 : 0);
        if (c.plays)
        {
            EXPECT_EQ(Events(), (Calls { "Caption(" + AreaName(3) + ")", "Play(Scr0510FarSeer)" }));
        }
    }
    // Thirteen active areas: seven are half.
    V(RT::VarFarSeer) = 0;
    // With area 13 active again, half is seven, so six supporting no longer plays.
    A(13).status = 1;
    RunAt(23);
    EXPECT_TRUE(services.played.empty());
}

// VarExit3 at 1 holds back both chapters that need unit 3. Once it is cleared, both play in one
// run: choice 1 sets route 29 to 2, and route 25 becomes 2 whatever is chosen.
TEST_F(TurnEnd, Unit3PresentOnlyBeforeHisExit)
{
    Living(29);
    Living(25);
    U(3).life = 1;
    V(RT::VarFourthKeyQuestReady) = 1;
    V(RT::VarPair25And3Part2Ready) = 1;
    V(RT::VarExit3) = 1;
    RunAt(30);
    EXPECT_TRUE(services.played.empty());

    V(RT::VarExit3) = 0;
    Choice("Scr6142FourthKeyQuest", 1);
    RunAt(30);
    EXPECT_EQ(services.played, (Scenes { "Scr6142FourthKeyQuest", "Scr4442PairWith3Part2" }));
    EXPECT_EQ(V(GTav::VarRoute29), 2);
    EXPECT_EQ(V(GTav::VarRoute25), 2); // in every case
    // Neither counts as fired.
    EXPECT_EQ(script->EventResult, GTav::kEventNone);
}

// Route 2 already at 2 skips the chancellor's chapter. When it is reopened at 1, choice 0 closes
// it to 2 with no final, and choice 1 takes it to 3 and sets the final.
TEST_F(TurnEnd, ClosedRouteSkipsItsChapters)
{
    Living(2, 2);
    V(RT::VarChancellorAgainReady) = 1;
    V(GTav::VarRoute2) = 2;
    RunAt(30);
    EXPECT_TRUE(services.played.empty());

    struct Case
    {
        int choice;
        int route;
        int final;
    };
    for (const Case& c : { Case { 0, 2, 0 }, Case { 1, 3, 1 } })
    {
        V(GTav::VarRoute2) = 1;
        V(RT::VarChancellorAgain) = 0;
        V(RT::VarChancellorFinal) = 0;
        Choice("Scr0300ChancellorAgain", c.choice);
        RunAt(30);
        EXPECT_EQ(Events(), (Calls { "Caption(" + AreaName(1) + ")", "Play(Scr0300ChancellorAgain)" }));
        EXPECT_EQ(V(GTav::VarRoute2), c.route);
        EXPECT_EQ(V(RT::VarChancellorFinal), c.final);
    }
}

// While his story runs, the scene waits for turn 42, and the answers 0 and 1 finish the route at 3
// with an ending selectable. Without the story it needs the consul's talk and unit 21 in area 1,
// and the answers 0 and 0 give route 2.
TEST_F(TurnEnd, Knight21ResolveWhileHisStoryRuns)
{
    Living(21);
    V(RT::VarStoryActive21) = 1;
    V(RT::VarResolve21) = 1;
    RunAt(41);
    EXPECT_TRUE(services.played.empty());
    Answers("Scr4000Resolve", { 0, 1, -1, -1 });
    RunAt(42);
    EXPECT_EQ(services.played, Scenes { "Scr4000Resolve" });
    EXPECT_EQ(V(RT::VarProgress21), 11);
    EXPECT_EQ(V(GTav::VarRoute21), 3);
    EXPECT_EQ(V(GTav::VarEndingSelectable), 1);

    // Without the story: once, after the consul's talk, in area 1.
    V(RT::VarStoryActive21) = 0;
    V(RT::VarResolve21) = 0;
    V(GTav::VarRoute21) = 1;
    V(RT::VarConsulAndPrincessKnight) = 1;
    U(21).location = 2;
    RunAt(30);
    EXPECT_TRUE(services.played.empty());
    U(21).location = 1;
    Answers("Scr4000Resolve", { 0, 0, -1, -1 });
    RunAt(30);
    EXPECT_EQ(services.played, Scenes { "Scr4000Resolve" });
    EXPECT_EQ(V(RT::VarResolve21), 1);
    EXPECT_EQ(V(GTav::VarRoute21), 2);
}

// At turn 43 the death match plays with no caption. At turn 19, choice 1 in the spy report sets
// the story to 2 and route 22 to 0.
TEST_F(TurnEnd, Knight22StoryChapters)
{
    Living(22);
    U(3).life = 1;
    V(RT::VarStoryActive22) = 1;
    RunAt(43);
    // The death match has no caption.
    EXPECT_EQ(Events(), Calls { "Play(Scr4153ObsidianCastleDeathmatch)" });

    Choice("Scr4120SpyReport", 1);
    RunAt(19);
    EXPECT_EQ(services.played, Scenes { "Scr4120SpyReport" });
    EXPECT_EQ(V(RT::VarStoryActive22), 2);
    EXPECT_EQ(V(GTav::VarRoute22), 0);
}

// With VarOldFlame4 at 1, five turn ends play nothing and the sixth plays the assassination.
TEST_F(TurnEnd, AssassinationAtTheSixthTurnEnd)
{
    Living(23);
    V(RT::VarOldFlame4) = 1;
    for (int run = 1; run <= 5; ++run)
    {
        RunAt(30);
        EXPECT_TRUE(services.played.empty());
    }
    RunAt(30);
    EXPECT_EQ(services.played, Scenes { "Scr4200Assassination" });
    EXPECT_EQ(V(GTav::VarRoute23), 2);
}

// The second answer is recorded in the valley variable: 2 gives the final and route 3, and 0 gives
// route 2 with the bride set.
TEST_F(TurnEnd, ValleyOfDeathRecordsTwo)
{
    Living(8, 8);
    V(RT::VarValleyOfDeathReady) = 1;
    Answers("Scr2453ValleyOfDeath", { 1, 2, -1, -1 });
    RunAt(30);
    EXPECT_EQ(Events(), (Calls { "Caption(" + AreaName(8) + ")", "Play(Scr2453ValleyOfDeath)" }));
    EXPECT_EQ(V(RT::VarValleyOfDeath), 2);
    EXPECT_EQ(V(RT::VarFinal8), 1);
    EXPECT_EQ(V(GTav::VarRoute8), 3);
    EXPECT_EQ(V(GTav::VarEndingSelectable), 1);

    V(RT::VarValleyOfDeath) = 0;
    Answers("Scr2453ValleyOfDeath", { 1, 0, -1, -1 });
    RunAt(30);
    EXPECT_EQ(V(GTav::VarRoute8), 2);
    EXPECT_EQ(V(RT::VarBride8), 1);
}

// Choice 1 plays the abduction and then the final it makes ready. With choice 0 and an action that
// sets VarGameOver, the run stops after the abduction: the final does not play, GameEnd is logged
// and the state goes to 0.
TEST_F(TurnEnd, AbductionThatEndsTheGameStopsTheRun)
{
    Living(9, 9);
    V(RT::VarPrincessAbductionReady) = 1;
    V(RT::VarFinal13Ready) = 1;
    Choice("Scr2553PrincessAbduction", 1);
    RunAt(30);
    EXPECT_EQ(services.played, (Scenes { "Scr2553PrincessAbduction", "Scr0401Final" }));
    EXPECT_EQ(V(RT::VarPrincessAbduction), 0);
    EXPECT_EQ(V(GTav::VarRoute9), 2);

    V(GTav::VarRoute9) = 1;
    V(RT::VarFinal13) = 0;
    Choice("Scr2553PrincessAbduction", 0);
    // The action runs when the scene plays, so the game-over flag is already set before the rules
    // pick their next step.
    services.actions["Scr2553PrincessAbduction"]
        = [](GTav::CGTavScr& s) { GTav::WriteVar(s.Drama, GTav::VarGameOver, 1); };
    RunAt(31);
    EXPECT_EQ(services.played, Scenes { "Scr2553PrincessAbduction" });
    EXPECT_EQ(V(RT::VarPrincessAbduction), 1);
    EXPECT_TRUE(Logged("GameEnd()"));
    EXPECT_EQ(data->GetState(), 0);
}

// The first turn end only marks him missing. The next one plays the story scene in area 1 and
// hires him as area 1's first retainer, taking contract[1] of 3 from the princess with term 9999
// and master 1.
TEST_F(TurnEnd, Unit40ReturnsAndJoins)
{
    V(RT::VarMainStory40Part2) = 1;
    V(RT::VarSearchParty40) = 2;
    U(1).contract[1] = 3;
    RunAt(30);
    // The first turn end after his disappearance only notes it.
    EXPECT_TRUE(services.played.empty());
    EXPECT_EQ(V(RT::VarMissing40), 1);

    RunAt(31);
    EXPECT_EQ(Events(), (Calls { "Caption(" + AreaName(1) + ")", "Play(Scr72xxMainStory4)" }));
    EXPECT_EQ(V(RT::VarSearchParty40), 4);
    EXPECT_EQ(V(RT::VarMainStory40Part4), 1);
    EXPECT_EQ(script->EventResult, GTav::kEventFired);
    EXPECT_EQ(data->Area(1)->FindRetainer(40), 0);
    const GTav::UnitRecord& knight = U(40);
    EXPECT_EQ(knight.life, 1);
    EXPECT_EQ(knight.location, 1);
    EXPECT_EQ(knight.contract[1], 3);
    EXPECT_EQ(knight.contractTerm, 9999);
    EXPECT_EQ(knight.master, 1);
}

// With lord level 5, five retainers leave no room and nothing plays; after one is removed, the
// hire scene plays.
TEST_F(TurnEnd, Unit40NeedsRoomInArea1)
{
    V(RT::VarArrival40) = 1;
    // Lord level 5, five retainers: no room.
    for (int unit : { 21, 22, 23, 24, 25 })
        data->Area(1)->AddRetainer(unit);
    RunAt(12);
    EXPECT_TRUE(services.played.empty());
    data->Area(1)->RemoveRetainer(25);
    RunAt(12);
    EXPECT_EQ(services.played, Scenes { "Scr7220Hire" });
    EXPECT_EQ(V(RT::VarHired40), 1);
}

// The counter rises once per turn end. By the third run the quickening's chapter has played and
// its counter reads 3; the mysterious one's chapter plays on the next turn end.
TEST_F(TurnEnd, Knight38CountsTowardHisChapters)
{
    Living(38);
    U(38).location = 1;
    U(3).life = 1;
    V(RT::VarMysteriousOne) = 1;
    V(RT::VarQuickening) = 1;
    for (int run = 1; run <= 3; ++run)
    {
        RunAt(30);
        EXPECT_EQ(V(RT::VarAfterMysteriousOne), run);
    }
    // The third turn end plays the quickening's chapter; the mysterious
    // one's waits for a turn end of its own.
    EXPECT_EQ(services.played, Scenes { "Scr70xxEternalReed" });
    EXPECT_EQ(V(RT::VarAfterQuickening), 3);
    RunAt(31);
    EXPECT_EQ(services.played, Scenes { "Scr70xxStrangersFall" });
}

// Choice 0 in the bishop's final takes route 13 to 3, makes an ending selectable and counts as
// fired.
TEST_F(TurnEnd, FinalOfTheBishop)
{
    V(RT::VarFinal13Ready) = 1;
    Choice("Scr0401Final", 0);
    RunAt(40);
    EXPECT_EQ(Events(), (Calls { "Caption(" + AreaName(1) + ")", "Play(Scr0401Final)" }));
    EXPECT_EQ(V(GTav::VarRoute13), 3);
    EXPECT_EQ(V(GTav::VarEndingSelectable), 1);
    EXPECT_EQ(script->EventResult, GTav::kEventFired);
}

} // namespace
} // namespace GTavTest
