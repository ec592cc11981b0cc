// The turn-start rules: the bishop's visits, the turn-bound events, the
// plague's count, the demon warrior's form, the early end of the run on an
// event, the item events and the chain of eyewitness reports, and the
// closing step.
#include "script/rules/tables/MomentRules.h"
#include "tests/rules/RulesFixture.h"

namespace GTavTest
{
namespace
{

class TurnStart : public RulesFixture
{
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        // Middling values: no blessing, tome or item event of their own.
        for (int stat = 0; stat < 7; ++stat)
            A(1).stats[stat] = 2000;
        U(1).status[0] = 2000;
        U(1).status[3] = 2000;
        U(1).status[4] = 2000;
        V(RT::VarArrival40) = 1; // unit 40 has arrived
    }

    void RunAt(int turn)
    {
        Reset();
        script->Turn = turn;
        script->Work[100] = 7; // cleared only by the closing step
        GTav::RunTurnStartRules(*script, services);
    }

    bool Closed() const { return script->Work[100] == 0 && script->SubjectArea == GTav::kNoArea; }
};

TEST_F(TurnStart, FirstBishopVisitEndsTheRun)
{
    V(RT::VarBishopVisit) = 1;
    U(1).status[2] = 8100; // a blessing that would otherwise come
    RunAt(5);
    EXPECT_EQ(services.played, Scenes { "Scr0400BishopFirstVisit" });
    EXPECT_EQ(V(RT::VarBishopAndPrincess1), 1);
    EXPECT_EQ(V(RT::VarBlessingB), 0);
    // No closing step: the event stays recorded for the turn head.
    EXPECT_EQ(script->EventResult, GTav::kEventFired);
    EXPECT_FALSE(Closed());

    // Not a visit month: no bishop; the blessing comes.
    V(RT::VarBishopVisit) = 0;
    RunAt(6);
    EXPECT_EQ(services.played, Scenes { "Scr00xxBlessingB" });
}

TEST_F(TurnStart, LaterVisits)
{
    V(RT::VarBishopVisit) = 1;
    V(RT::VarBishopAndPrincess1) = 1;
    RunAt(9);
    // The generic visit is no event of its own: the run goes on to its end.
    EXPECT_EQ(services.played, Scenes { "Scr04xxBishopVisitGeneric" });
    EXPECT_EQ(script->EventResult, GTav::kEventNone);
    EXPECT_TRUE(Closed());

    // Knight 26 in the castle after his third chapter.
    V(RT::VarGlassSoul3) = 1;
    Living(26);
    U(26).location = 1;
    RunAt(13);
    EXPECT_EQ(services.played, (Scenes { "Scr04xxBishopVisitGeneric", "Scr4500AssociationTies" }));
    EXPECT_EQ(V(RT::VarKnight26AndBishop), 1);
    EXPECT_EQ(V(RT::VarProgress26), 4);
    EXPECT_EQ(script->EventResult, GTav::kEventFired);

    // The bishop's affinity toward the princess from 1600 to 3599.
    for (auto [affinity, plays] : { std::pair { 1599, false }, { 1600, true }, { 3599, true }, { 3600, false } })
    {
        SCOPED_TRACE(affinity);
        V(RT::VarBishopAndPrincess3) = 0;
        U(13).affinity[1] = affinity;
        RunAt(17);
        EXPECT_EQ(services.played.size(), plays ? 2u : 1u);
        EXPECT_EQ(V(RT::VarBishopAndPrincess3), plays ? 1 : 0);
    }
}

TEST_F(TurnStart, BishopChapters)
{
    V(RT::VarBishopVisit) = 1;
    V(RT::VarBishopAndPrincess1) = 1;
    V(RT::VarBishopAndPrincess3) = 1;
    // The third chapter repeats until the princess answers with choice 2.
    Choice("Scr0400BishopAndPrincess3", 0);
    RunAt(5);
    EXPECT_EQ(services.played, Scenes { "Scr0400BishopAndPrincess3" });
    EXPECT_EQ(V(RT::VarBishopAndPrincess4), 0);
    Choice("Scr0400BishopAndPrincess3", 2);
    RunAt(9);
    EXPECT_EQ(services.played, Scenes { "Scr0400BishopAndPrincess3" });
    EXPECT_EQ(V(RT::VarBishopAndPrincess4), 1);

    // The fourth: the mystery, whose choice is kept.
    Choice("Scr0403AssociationMystery", 1);
    RunAt(13);
    EXPECT_EQ(services.played, Scenes { "Scr0403AssociationMystery" });
    EXPECT_EQ(V(RT::VarAssociationMystery3), 1);
    EXPECT_EQ(V(RT::VarAssociationMystery3Choice), 1);

    // The second chapter only while area 1's stat 5 is below 900.
    A(1).stats[5] = 899;
    RunAt(17);
    EXPECT_EQ(services.played, Scenes { "Scr0400BishopAndPrincess1" });
}

TEST_F(TurnStart, UncleAndNephewsBeforeTurn25)
{
    for (int unit : { 2, 12, 21 })
        Living(unit, 0);
    RunAt(25);
    EXPECT_TRUE(services.played.empty());
    RunAt(23);
    EXPECT_EQ(Events(), (Calls { "Caption(" + AreaName(2) + ")", "Play(Scr0300UncleAndNephews1)" }));
    EXPECT_EQ(V(RT::VarUncleAndNephews1), 1);
}

TEST_F(TurnStart, ArrivalOfUnit40)
{
    struct Case
    {
        int turn;
        int status2;
        bool arrives;
    };
    const Case cases[] = {
        { 8, 900, false },
        { 9, 900, true },
        { 12, 900, true },
        { 9, 899, false },
        { 32, 3599, false },
        { 32, 3600, true },
        { 10, 9000, false },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.turn);
        V(RT::VarArrival40) = 0;
        U(1).status[2] = c.status2;
        RunAt(c.turn);
        EXPECT_EQ(V(RT::VarArrival40), c.arrives ? 1 : 0);
        EXPECT_EQ(services.played == Scenes { "Scr72xxArrival" }, c.arrives);
    }
}

TEST_F(TurnStart, FestivalPreparationShowsNoTrace)
{
    drama.variables[GTav::VarDebugTrace] = 1;
    RunAt(21);
    EXPECT_EQ(services.played, Scenes { "Scr0080UncleAndNephews1" });
    EXPECT_EQ(V(RT::VarNativityPrep), 1);
    EXPECT_EQ(script->EventResult, GTav::kEventFired);
    // Traced: the uncle (turn below 25), the plague and the demon warrior;
    // then the run ends on the preparation.
    EXPECT_EQ(TracesShown(), 3);
}

TEST_F(TurnStart, NativityVariants)
{
    struct Case
    {
        const char* name;
        GTav::VarId variable;
        int value;
        Scenes played;
        std::vector<std::pair<GTav::VarId, int>> expected;
    };
    const Case cases[] = {
        { "LikeAChild", RT::VarLikeAChild, 1, { "Scr0080Nativity", "Scr0080NativityV3", "Scr0080NativityV2" },
            { { GTav::VarRoute22, 1 }, { GTav::VarRoute28, 2 } } },
        { "FarSeer", RT::VarFarSeer, 1, { "Scr0080Nativity", "Scr0580DarkDance", "Scr0080NativityV2" },
            { { GTav::VarRoute3, 1 }, { RT::VarDarkDance, 1 }, { RT::VarProgress3, 1 } } },
        { "Knight28", RT::VarProgress28, 6, { "Scr0080Nativity", "Scr0080NativityV2" }, { { GTav::VarRoute28, 1 } } },
        { "Plain", RT::VarProgress28, 5, { "Scr0080Nativity", "Scr0080NativityV3", "Scr0080NativityV2" },
            { { GTav::VarRoute28, 0 } } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (GTav::VarId variable : { RT::VarLikeAChild, RT::VarFarSeer, RT::VarProgress28, GTav::VarRoute22,
                 GTav::VarRoute28, GTav::VarRoute3, RT::VarNativity })
            V(variable) = 0;
        fun.items[1269] = 0;
        V(c.variable) = c.value;
        RunAt(24);
        EXPECT_EQ(services.played, c.played);
        for (const auto& [variable, value] : c.expected)
            EXPECT_EQ(V(variable), value) << variable.Index();
        EXPECT_EQ(V(RT::VarNativity), 1);
        EXPECT_EQ(fun.items[1269], 1);
    }

    // The festival comes even after another event of the run.
    V(RT::VarBishopVisit) = 1;
    RunAt(24);
    EXPECT_EQ(services.played,
        (Scenes { "Scr0400BishopFirstVisit", "Scr0080Nativity", "Scr0080NativityV3", "Scr0080NativityV2" }));
}

TEST_F(TurnStart, Turn26)
{
    // The black noble joins: war is then not declared; his revival follows
    // when knight 38 serves the princess.
    V(RT::VarDarkDance) = 1;
    V(RT::VarUnderTheSun) = 1;
    Living(38);
    V(RT::VarDemonWarrior) = 1;
    Choice("Scr7020BlackNobleRevival", 0);
    RunAt(26);
    EXPECT_EQ(services.played, (Scenes { "Scr0520BlackNobleJoins", "Scr7020BlackNobleRevival" }));
    EXPECT_EQ(V(RT::VarBlackNobleJoins), 1);
    EXPECT_EQ(V(RT::VarWarDeclared), 0);
    EXPECT_EQ(V(RT::VarBlackNobleRevival), 1);
    EXPECT_EQ(V(GTav::VarRoute38), 1);

    // War: in the hard game only with the child or knight 28 on her side.
    struct Case
    {
        int mode;
        int likeAChild;
        int route28;
        bool war;
    };
    for (const Case& c :
        { Case { 8, 0, 0, true }, Case { 24, 0, 0, false }, Case { 24, 1, 0, true }, Case { 24, 0, 1, true } })
    {
        SCOPED_TRACE(c.mode * 100 + c.likeAChild * 10 + c.route28);
        V(RT::VarBlackNobleJoins) = 0;
        V(RT::VarDarkDance) = 0;
        V(RT::VarWarDeclared) = 0;
        V(GTav::VarRoute3) = 1;
        V(GTav::GAMEMODE) = c.mode;
        V(RT::VarLikeAChild) = c.likeAChild;
        V(GTav::VarRoute28) = c.route28;
        RunAt(26);
        EXPECT_EQ(V(RT::VarWarDeclared), c.war ? 1 : 0);
        EXPECT_EQ(V(GTav::VarRoute3), c.war ? 2 : 1);
    }
}

TEST_F(TurnStart, PlagueComesAtTheFifthTurnStartAtTheEarliest)
{
    V(RT::VarAssociationMystery4) = 1;
    Living(2, 2);
    U(2).unitClass = 0;
    U(13).affinity[1] = 4900;
    for (int run = 1; run <= 4; ++run)
    {
        RunAt(30);
        EXPECT_TRUE(services.played.empty()) << run;
        EXPECT_EQ(V(RT::VarAssociationMystery4Count), run);
    }
    RunAt(30);
    EXPECT_EQ(services.played, Scenes { "Scr0400PlagueOutbreak" });
    EXPECT_EQ(V(RT::VarPlagueOutbreak), 1);
    EXPECT_EQ(V(RT::VarAssociationMystery4Count), 4);
}

TEST_F(TurnStart, DemonWarriorsForm)
{
    struct Case
    {
        int prowess;
        int stat0;
        const char* scene;
    };
    for (const Case& c : { Case { 2499, 2499, "Scr6820DemonWarriorDescendsV2" },
             Case { 2500, 2499, "Scr6820DemonWarriorDescends" }, Case { 2499, 2500, "Scr6820DemonWarriorDescends" } })
    {
        SCOPED_TRACE(c.prowess * 10000 + c.stat0);
        V(RT::VarDemonWarrior) = 0;
        V(RT::VarWarDeclared) = 1;
        U(1).status[3] = c.prowess;
        A(1).stats[0] = c.stat0;
        RunAt(30);
        EXPECT_EQ(services.played, Scenes { c.scene });
        EXPECT_EQ(V(RT::VarDemonWarrior), 1);
    }
}

TEST_F(TurnStart, GracefulCrueltyFromTurn37)
{
    V(RT::VarEvent422) = 1;
    Living(3, 3);
    RunAt(36);
    EXPECT_TRUE(services.played.empty());
    RunAt(37);
    EXPECT_EQ(services.played, Scenes { "Scr4120GracefulCruelty" });
}

TEST_F(TurnStart, BlessingsAndTomesOneAtATime)
{
    U(1).status[2] = 8100;
    U(1).status[3] = 8100;
    RunAt(30);
    EXPECT_EQ(services.played, Scenes { "Scr00xxBlessingB" });
    EXPECT_EQ(script->EventResult, GTav::kEventFired);
    EXPECT_FALSE(Closed());
    RunAt(31);
    EXPECT_EQ(services.played, Scenes { "Scr00xxTomeA" });

    // The last tome does not end the run: the couturier may follow.
    U(1).status[4] = 4900;
    A(1).stats[3] = 399;
    RunAt(33);
    EXPECT_EQ(services.played, (Scenes { "Scr00xxTomeB", "Scr00xxCouturier" }));
    EXPECT_EQ(V(RT::VarAssessmentDownItem), 1);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(script->EventResult, GTav::kEventNone);
}

TEST_F(TurnStart, ItemEventsOneAtATime)
{
    A(1).stats[1] = 8100;
    A(1).stats[2] = 8100;
    RunAt(30);
    EXPECT_EQ(services.played, Scenes { "Scr00xxWordsOfVow" });
    EXPECT_EQ(V(RT::VarAssessmentUpItem), 1);
    // Once an item raised the assessment, no other does.
    RunAt(31);
    EXPECT_TRUE(services.played.empty());
    EXPECT_EQ(V(RT::VarMeadowDew), 0);
}

TEST_F(TurnStart, EyewitnessChain)
{
    for (int unit : { 4, 12, 7 })
        Living(unit, unit);
    Living(30);
    U(30).location = 6;
    RunAt(5);
    EXPECT_EQ(Events(), (Calls { "Caption(" + AreaName(4) + ")", "Play(Scr68xxEyewitness1)" }));
    // The reports are no events of the run: it closes as usual.
    EXPECT_EQ(script->EventResult, GTav::kEventNone);
    EXPECT_TRUE(Closed());
    RunAt(10);
    EXPECT_EQ(Events(), (Calls { "Caption(" + AreaName(12) + ")", "Play(Scr68xxEyewitness2)" }));
    RunAt(15);
    RunAt(20);
    RunAt(22);
    EXPECT_EQ(Events(), (Calls { "Caption(" + AreaName(6) + ")", "Play(Scr68xxEyewitness5)" }));
    EXPECT_EQ(V(RT::VarEyewitness5), 1);

    // A report missed in its window closes the chain.
    for (int v = RT::VarEyewitness1.Index(); v <= RT::VarEyewitness5.Index(); ++v)
        V(GTav::VarId(v)) = 0;
    RunAt(6);
    EXPECT_TRUE(services.played.empty());
    for (int turn = 7; turn <= 25; ++turn)
        RunAt(turn);
    EXPECT_EQ(V(RT::VarEyewitness2), 0);
    EXPECT_EQ(V(RT::VarEyewitness5), 0);

    // Not after an event of the run.
    A(1).stats[3] = 300;
    RunAt(1);
    EXPECT_EQ(services.played, Scenes { "Scr00xxCouturier" });
}

TEST_F(TurnStart, StoriesComeFirstAndFireNothing)
{
    Living(21);
    V(RT::VarStoryActive21) = 1;
    V(RT::VarBishopVisit) = 1;
    RunAt(10);
    EXPECT_EQ(services.played, (Scenes { "Scr4020NastyRumour", "Scr0400BishopFirstVisit" }));
}

} // namespace
} // namespace GTavTest
