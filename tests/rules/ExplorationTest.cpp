// The exploration rules through the registry: only the princess's knights
// in areas 1 to 13; story events before treasures; a treasure's finder and
// grade, the order of an area's treasures and the goods already found; the
// blocks that let the next block run; the chains of the sword sites, the
// dispatch to area 6 and the smuggling ring.
#include "script/rules/RuleRegistry.h"
#include "tests/rules/RulesFixture.h"

#include <tuple>

namespace GTavTest
{
namespace
{

class Exploration : public RulesFixture
{
protected:
    void Explore(int knight, int area, int turn = 30)
    {
        Reset();
        script->CallKind = GTav::CallExploration;
        script->Phase = 2;
        script->Subject = knight;
        script->SubjectArea = area;
        script->SubjectMaster = U(knight).master;
        script->Turn = turn;
        script->Quality = 0;
        script->EventResult = GTav::kEventNone;
        GTav::RunExplorationRules(*script, services);
    }

    // The treasure report of the goods, with the grade it was found at.
    std::string Found() const
    {
        if (services.played.size() != 1 || services.played[0].rfind("ReportTreasure#", 0) != 0)
            return "none";
        return services.played[0].substr(15) + "/" + std::to_string(services.qualities[0]);
    }
};

TEST_F(Exploration, OnlyThePrincessKnightsInTheAreas)
{
    Living(35, 4);
    Explore(35, 1);
    EXPECT_TRUE(services.played.empty());
    EXPECT_EQ(script->EventResult, GTav::kEventNone);
    Living(35);
    Explore(35, 14);
    EXPECT_TRUE(services.played.empty());
    Explore(35, 1);
    EXPECT_EQ(Found(), "1716/2");
    EXPECT_EQ(script->EventResult, GTav::kEventFired);
    EXPECT_EQ(Events().front(), "Caption(" + AreaName(1) + ")");
}

TEST_F(Exploration, TreasuresInOrderEachFoundOnce)
{
    struct Case
    {
        const char* name;
        int knight;
        int area;
        std::vector<std::pair<int, int>> status; // index, value
        std::vector<int> marked;
        const char* found;
    };
    // clang-format off
    const Case cases[] = {
        { "SpecialFinder", 35, 1, {}, {}, "1716/2" },
        { "OrdinaryFinder", 21, 1, { { 2, 1600 } }, {}, "1293/2" },
        { "BelowTheThreshold", 21, 1, { { 2, 1599 } }, {}, "none" },
        { "FirstAlreadyFound", 35, 1, { { 2, 1600 } }, { 1716 }, "1293/2" },
        { "UnmarkedGoodsForAnyone", 21, 4, {}, {}, "1248/0" },
        { "AnyoneThroughTheTrigger", 21, 7, {}, {}, "1418/3" },
        { "AnyoneOnceOnly", 21, 7, {}, { 1418 }, "none" },
        { "AssessmentItem", 21, 11, { { 0, 4900 } }, { 1206 }, "1219/1" },
        { "LastOfTheArea", 21, 13, { { 4, 4900 } }, { 1260 }, "1729/4" },
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Living(c.knight);
        for (int& value : U(c.knight).status)
            value = 0;
        for (const auto& [index, value] : c.status)
            U(c.knight).status[index] = value;
        for (int& item : fun.items)
            item = 0;
        for (int goods : c.marked)
            fun.items[goods] = 1;
        V(RT::VarAssessmentDownItem) = 0;
        Explore(c.knight, c.area);
        EXPECT_EQ(Found(), c.found);
    }
    EXPECT_EQ(V(RT::VarAssessmentDownItem), 0);
}

TEST_F(Exploration, AssessmentItemsOnlyWhileNoneWasFound)
{
    Living(21);
    U(21).status[0] = 4900;
    U(21).status[3] = 1600;
    fun.items[1206] = 1;
    Explore(21, 11);
    EXPECT_EQ(Found(), "1219/1");
    EXPECT_EQ(V(RT::VarAssessmentDownItem), 1);
    // With the assessment item taken, 1219 is passed over.
    fun.items[1219] = 0;
    Explore(21, 11);
    EXPECT_EQ(Found(), "1661/3");
}

TEST_F(Exploration, AreaFromTheFinderOrArea1)
{
    Living(21);
    A(1).stats[1] = 2500;
    Explore(21, 1);
    EXPECT_EQ(Found(), "1613/0");
}

TEST_F(Exploration, SageSearchLetsTheFirstTreasureStillBeTried)
{
    Living(5, 5);
    Living(33);
    V(RT::VarSageSearch) = 2;
    Explore(33, 9, 10);
    // The sage's scene takes place in area 1, and so does the find after it.
    EXPECT_EQ(Events(),
        (Calls { "Caption(" + AreaName(1) + ")", "Play(Scr21xxSagesSearch3)", "Caption(" + AreaName(1) + ")",
            "Play(ReportTreasure#1727)" }));
    EXPECT_EQ(V(RT::VarSageSearch), 3);

    // Only the first block after it: a finder of the second treasure finds
    // nothing more.
    V(RT::VarSageSearch) = 2;
    Living(21);
    U(21).status[0] = 1600;
    Explore(21, 9, 10);
    EXPECT_EQ(services.played, Scenes { "Scr21xxSagesSearch3" });

    // Outside its window the search does not go on.
    V(RT::VarSageSearch) = 2;
    Explore(21, 9, 23);
    EXPECT_EQ(services.played, Scenes { "ReportTreasure#1221" });
}

TEST_F(Exploration, GreatRaidLetsOnlyTheNextBlockRun)
{
    Living(7, 7);
    Living(33);
    V(RT::VarGreatBarbarianRaid) = 1;
    Choice("Scr23xxGreatBarbarianRaid2", 1);
    Explore(33, 7, 41);
    EXPECT_EQ(services.played, Scenes { "Scr23xxGreatBarbarianRaid2" });
    EXPECT_EQ(V(RT::VarGreatBarbarianRaid), 2);
}

TEST_F(Exploration, HolySwordSites)
{
    Living(21);
    V(RT::VarProgress3) = 6;
    U(12).life = 1;
    Choice("Scr0542TwinDaggersQuest", 0);
    // Site C counts twice: the follow-up comes at once, without a caption
    // while unit 12 lives.
    Explore(21, 2);
    EXPECT_EQ(Events(),
        (Calls {
            "Caption(" + AreaName(2) + ")", "Play(Scr0542HolySwordSearchSiteC)", "Play(Scr0542TwinDaggersQuest)" }));
    EXPECT_EQ(V(RT::VarHolySwordSiteC), 1);
    EXPECT_EQ(V(RT::VarWeaponSearch3), 2);
    EXPECT_EQ(V(RT::VarProgress3), 7);

    // Sites A and B need each other.
    V(RT::VarProgress3) = 6;
    V(RT::VarWeaponSearch3) = 0;
    U(12).life = 2;
    Choice("Scr0542HolySwordSearchSiteAV2", 1);
    Explore(21, 11);
    EXPECT_EQ(services.played, Scenes { "Scr0542HolySwordSearchSiteA" });
    Explore(21, 12);
    EXPECT_EQ(Events(),
        (Calls { "Caption(" + AreaName(12) + ")", "Play(Scr0542HolySwordSearchSiteB)", "Caption(" + AreaName(12) + ")",
            "Play(Scr0542HolySwordSearchSiteAV2)" }));
    EXPECT_EQ(V(RT::VarProgress3), 6);
}

TEST_F(Exploration, DispatchToArea6)
{
    Living(6, 6);
    Living(40);
    V(RT::VarTerritoryEvent6) = 3;
    const char* chapters[] = { "Scr2220SpiralWith40Part1", "Scr2220SpiralWith40Part2", "Scr2220SpiralWith40Part3" };
    for (int chapter = 0; chapter < 3; ++chapter)
    {
        Explore(40, 6);
        EXPECT_EQ(services.played, Scenes { chapters[chapter] });
        EXPECT_EQ(V(RT::VarDispatch40), chapter + 1);
    }
    EXPECT_EQ(V(RT::VarDispatch6), 2);
    EXPECT_EQ(V(RT::VarDispatchToArea6), 1);
    // Settled: he finds only what the area holds.
    Explore(40, 6);
    EXPECT_TRUE(services.played.empty());

    // Another knight decides by his prowess.
    for (auto [prowess, scene, dispatch] :
        { std::tuple { 1599, "Scr2220DispatchRefused", 2 }, std::tuple { 1600, "Scr2220DispatchAccepted", 1 } })
    {
        SCOPED_TRACE(prowess);
        V(RT::VarDispatchToArea6) = 0;
        V(RT::VarDispatch40) = 0;
        V(RT::VarDispatch6) = 0;
        Living(28);
        U(28).status[3] = prowess;
        Explore(28, 6);
        EXPECT_EQ(services.played, Scenes { scene });
        EXPECT_EQ(V(RT::VarDispatch6), dispatch);
        EXPECT_EQ(V(RT::VarDispatchToArea6), 1);
    }
}

TEST_F(Exploration, NoblesseObligeAtAffinity3600)
{
    Living(21);
    U(8).affinity[1] = 3599;
    Explore(21, 8);
    EXPECT_TRUE(services.played.empty());
    U(8).affinity[1] = 3600;
    Choice("Scr2453NoblesseObligeV2", 0);
    Explore(21, 8);
    EXPECT_EQ(services.played, Scenes { "Scr2453NoblesseObligeV2" });
    EXPECT_EQ(V(RT::VarNoblesseOblige), 1);
    Explore(21, 8);
    EXPECT_EQ(services.played, Scenes { "Scr2453ChildsPlayV2" });

    // A refusal closes unit 8's route instead.
    V(RT::VarNoblesseOblige) = 0;
    V(RT::VarChildsPlay) = 0;
    Answers("Scr2453NoblesseObligeV2", { 0, 0, 1, -1 });
    Explore(21, 8);
    EXPECT_EQ(V(RT::VarNoblesseOblige), 0);
    EXPECT_EQ(V(GTav::VarRoute8), 2);
}

TEST_F(Exploration, SmugglingRingFollowsItsInfiltrator)
{
    V(RT::VarRingGift) = 1;
    Living(22);
    Living(26);
    Explore(22, 10);
    EXPECT_EQ(services.played, Scenes { "Scr26xxSmugglersInfiltration" });
    EXPECT_EQ(V(RT::VarSmugglingRing), 1);
    EXPECT_EQ(V(RT::VarSmugglingRingInfiltrator), 22);
    EXPECT_EQ(V(RT::VarProgress10), 3);
    Explore(26, 10);
    EXPECT_TRUE(services.played.empty());
    Explore(22, 10);
    EXPECT_EQ(services.played, Scenes { "Scr26xxSmugglersTest" });
    Explore(22, 10);
    EXPECT_EQ(services.played, Scenes { "Scr26xxSmugglersInvestigation" });
    Explore(22, 10);
    EXPECT_TRUE(services.played.empty()); // the ring's knight is not there yet
    V(RT::VarSmugglingRingKnight) = 1;
    Explore(22, 10);
    EXPECT_EQ(services.played, Scenes { "Scr2642SmugglersSolved" });
    EXPECT_EQ(V(RT::VarSmugglingRing), 4);
    EXPECT_EQ(V(RT::VarProgress10), 6);
    EXPECT_EQ(V(GTav::VarRoute10), 3);
    EXPECT_EQ(V(GTav::VarEndingSelectable), 1);
}

TEST_F(Exploration, BanditRaidPursued)
{
    Living(9, 9);
    Living(21);
    V(RT::VarBanditRaid) = 1;
    Choice("Scr25xxBanditRaidTwoAndThree", 1);
    Explore(21, 9, 16);
    EXPECT_EQ(services.played, (Scenes { "Scr25xxBanditRaidTwoAndThree", "Scr2510BanditRaidTwoAndThree" }));
    EXPECT_EQ(V(RT::VarBanditRaid), 3);
}

TEST_F(Exploration, GeneralsNoteInAFallenArea12)
{
    Living(21);
    A(12).condition = 5;
    Explore(21, 12);
    EXPECT_EQ(services.played, Scenes { "Scr00xxGeneralsNote" });
    EXPECT_EQ(services.qualities[0], 0);
    EXPECT_EQ(V(RT::VarAssessmentDownItem), 1);
}

} // namespace
} // namespace GTavTest
