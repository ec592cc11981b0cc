// The close of the trial: who can be named, the confirmation, each
// partner's lead-in and ending with its route-cleared flag, the throne judged
// by the swords, the pair epilogues and the closing.
#include "script/ending/EndingPartner.h"

#include "script/ScriptIds.h"
#include "script/event/EventFrame.h"
#include "tests/gallery/StubServices.h"
#include "tests/script/ScriptFixture.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace
{

using GTavTest::Calls;
using Scenes = std::vector<std::string>;

// FlagsSet scans flags 0 to 65 only.
constexpr int kPersistentFlags = 66;

class EndingTest : public GTavTest::ScriptFixture
{
public:
    using ScriptFixture::data;
    using ScriptFixture::drama;

    // Reset runs after the base setup so every test starts from the same end-of-turn world. Looped
    // cases call Reset again for each case.
    void SetUp() override
    {
        ScriptFixture::SetUp();
        Reset();
    }

    // The world at the end of the last turn: lords 1 to 13 in play, their
    // areas active and backing no one, knights absent, every variable and
    // flag 0, the trace as its last reset left it.
    void Reset()
    {
        for (int i = 0; i < GTav::kUnitCount; ++i)
        {
            // Zeroing each record also clears the name buffers that
            // TheNamedPartnerIsConfirmedWithItsName copies into without a terminator. The id is
            // then restored so that unit i has id i.
            std::memset(&data.block.units[i], 0, sizeof data.block.units[i]);
            data.block.units[i].id = static_cast<std::uint32_t>(i);
        }
        for (int i = 0; i < GTav::kAreaCount; ++i)
        {
            std::memset(&data.block.areas[i], 0, sizeof data.block.areas[i]);
            data.block.areas[i].id = static_cast<std::uint32_t>(i);
        }
        // In the cases below, life 1 means in play, 2 means dead and 0 means out of play.
        for (int unit = 1; unit <= 13; ++unit)
            data.block.units[unit].life = 1;
        for (int area = 1; area <= 13; ++area)
            data.block.areas[area].status = 1;
        for (int& v : drama.variables)
            v = 0;
        for (int& f : drama.flags)
            f = 0;
        drama.catalogs.clear();
        drama.choices.clear();
        drama.confirmOn = true;
        drama.stopAtWait = 0;
        drama.waits = 0;
        drama.host.running = true;
        // The work area, event trace, stub services and call log are all cleared, so Logged,
        // CountLogged and Run see only the next run.
        std::fill(std::begin(script->Work), std::end(script->Work), 0);
        GTav::ResetEventTrace(*script);
        services.Clear();
        drama.calls.clear();
    }

    // The swords of units 1 to 13 in play: the first f1 areas back faction
    // 1, the next f2 faction 2, the next f3 faction 3, the rest none.
    void Swords(int f1, int f2, int f3)
    {
        // k counts only lords in play, so a dead lord's area neither takes a share nor changes its
        // faction. For example, with unit 12 dead, Swords(7, 5, 0) gives areas 1 to 7 to faction 1
        // and areas 8 to 11 and 13 to faction 2.
        int k = 0;
        for (int area = 1; area <= 13; ++area)
        {
            if (data.block.units[area].life != 1)
                continue;
            data.block.areas[area].faction = k < f1 ? 1 : k < f1 + f2 ? 2 : k < f1 + f2 + f3 ? 3 : 0;
            ++k;
        }
    }

    // Makes the partner nameable and names it on the catalog, confirmed.
    void Name(int partner)
    {
        // Knights start with life 0 after Reset, so units 21 and up are put in play here. Lords 2
        // to 13 already are.
        if (partner >= 21)
            data.block.units[partner].life = 1;
        // Unit 14 uses the consul's route. Units 1 and 15 have no route variable here, and the
        // marks cases show them always nameable.
        std::optional<GTav::VarId> variable = partner == 14 ? GTav::VarRouteConsul : RouteOf(partner);
        if (variable)
            drama.variables[*variable] = GTav::kRouteLeadIn;
        // 6400 is the affinity at which the marks cases show unit 36 nameable. At 6399 he is not.
        if (partner == 36)
            data.block.units[36].affinity[1] = 6400;
        // Catalog entries are zero-based, so unit 24 is entry 23. Choice 0 says the name and
        // choice 1 thinks again, as ReconsideringShowsTheListAgain shows.
        drama.catalogs.push_back(partner - 1);
        drama.choices.push_back(0);
    }

    static std::optional<GTav::VarId> RouteOf(int unit);

    // Makes the named lead-in scene write its outcome into two trace slots when it plays. An
    // outcome2 of -1 is the default for lead-ins that read only one slot.
    void LeadInLeaves(const std::string& scene, int outcome, int outcome2 = -1)
    {
        services.effects[scene] = [=](GTav::CGTavScr& s)
        {
            s.EventTrace[GTav::kTraceLeadInOutcome] = outcome;
            s.EventTrace[GTav::kTraceLeadInOutcome2] = outcome2;
        };
    }

    // The value the oath scene leaves in the trace. The throne cases show that 1 adds a sword for
    // the princess.
    void OathGoesTo(int value)
    {
        services.effects["Scr0000SwordOathBody"]
            = [=](GTav::CGTavScr& s) { s.EventTrace[GTav::kTraceSwordOath] = value; };
    }

    // Returns the scenes the stub played, in order. The flags and call log are read afterwards.
    Scenes Run()
    {
        GTav::ChooseEndingPartner(*script, services);
        return services.played;
    }

    // Indices of flags set to exactly 1, in ascending order, so cases can compare whole lists.
    std::vector<int> FlagsSet() const
    {
        std::vector<int> set;
        for (int f = 0; f < kPersistentFlags; ++f)
            if (drama.flags[f] == 1)
                set.push_back(f);
        return set;
    }

    bool Logged(const std::string& prefix) const
    {
        // Matches the text anywhere in a logged call.
        return std::any_of(drama.calls.begin(), drama.calls.end(),
            [&](const std::string& call) { return call.find(prefix) != std::string::npos; });
    }

    int CountLogged(const std::string& prefix) const
    {
        // Unlike Logged, this counts only calls that begin with the prefix, because rfind at
        // position 0 checks the start.
        return static_cast<int>(std::count_if(drama.calls.begin(), drama.calls.end(),
            [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
    }

    // Shares drama with the fixture so that scene effects and logged calls land in the same state
    // the checks read.
    GTavTest::StubServices services { drama };
};

// A linear search over lords 2 to 13 and knights 21 to 40. Any other unit gives nullopt, so
// MarksTest::Route must only be given those units.
std::optional<GTav::VarId> EndingTest::RouteOf(int unit)
{
    struct Route
    {
        int unit;
        GTav::VarId variable;
    };
    static const Route routes[]
        = { { 2, GTav::VarRoute2 }, { 3, GTav::VarRoute3 }, { 4, GTav::VarRoute4 }, { 5, GTav::VarRoute5 },
              { 6, GTav::VarRoute6 }, { 7, GTav::VarRoute7 }, { 8, GTav::VarRoute8 }, { 9, GTav::VarRoute9 },
              { 10, GTav::VarRoute10 }, { 11, GTav::VarRoute11 }, { 12, GTav::VarRoute12 }, { 13, GTav::VarRoute13 },
              { 21, GTav::VarRoute21 }, { 22, GTav::VarRoute22 }, { 23, GTav::VarRoute23 }, { 24, GTav::VarRoute24 },
              { 25, GTav::VarRoute25 }, { 26, GTav::VarRoute26 }, { 27, GTav::VarRoute27 }, { 28, GTav::VarRoute28 },
              { 29, GTav::VarRoute29 }, { 30, GTav::VarRoute30 }, { 31, GTav::VarRoute31 }, { 32, GTav::VarRoute32 },
              { 33, GTav::VarRoute33 }, { 34, GTav::VarRoute34 }, { 35, GTav::VarRoute35 }, { 36, GTav::VarRoute36 },
              { 37, GTav::VarRoute37 }, { 38, GTav::VarRoute38 }, { 39, GTav::VarRoute39 }, { 40, GTav::VarRoute40 } };
    for (const Route& r : routes)
        if (r.unit == unit)
            return r.variable;
    return std::nullopt;
}

struct MarkCase
{
    const char* what;
    int unit;
    std::function<void(EndingTest&)> setup;
    int mark;
};

// Each case's setup takes an EndingTest& and casts it down. This holds because every setup is
// called on this MarksTest object.
class MarksTest : public EndingTest
{
public:
    void Route(int unit, int value) { drama.variables[*RouteOf(unit)] = value; }
    void Life(int unit, int value) { data.block.units[unit].life = value; }
    void Variable(GTav::VarId variable, int value) { drama.variables[variable] = value; }
    void Faction(int area, int faction) { data.block.areas[area].faction = faction; }
    void Affinity(int unit, int value) { data.block.units[unit].affinity[1] = value; }
};

TEST_F(MarksTest, WhoCanBeNamed)
{
    using T = MarksTest;
    // A route value of 3 is what these cases treat as "at the lead-in", and 1 as "only open".
    const MarkCase cases[] = {
        { "the princess always", 1, [](EndingTest&) {}, 1 },
        { "the maid always", 15, [](EndingTest&) {}, 1 },
        { "a lord at his lead-in", 2, [](EndingTest& t) { static_cast<T&>(t).Route(2, 3); }, 1 },
        { "a lord whose route is only open", 2, [](EndingTest& t) { static_cast<T&>(t).Route(2, 1); }, 0 },
        { "a dead lord", 9,
            [](EndingTest& t)
            {
                static_cast<T&>(t).Route(9, 3);
                static_cast<T&>(t).Life(9, 2);
            },
            0 },
        { "the general while his area backs the princess", 4,
            [](EndingTest& t)
            {
                static_cast<T&>(t).Route(4, 3);
                static_cast<T&>(t).Faction(4, 1);
            },
            1 },
        { "the general while his area backs the chancellor", 4,
            [](EndingTest& t)
            {
                static_cast<T&>(t).Route(4, 3);
                static_cast<T&>(t).Faction(4, 2);
            },
            0 },
        { "unit 12 out of play", 12,
            [](EndingTest& t)
            {
                static_cast<T&>(t).Route(12, 3);
                static_cast<T&>(t).Life(12, 0);
            },
            1 },
        { "unit 13 dead", 13,
            [](EndingTest& t)
            {
                static_cast<T&>(t).Route(13, 3);
                static_cast<T&>(t).Life(13, 2);
            },
            1 },
        { "the regent by the consul's route", 14,
            [](EndingTest& t) { static_cast<T&>(t).Variable(GTav::VarRouteConsul, 3); }, 1 },
        { "the regent without it", 14, [](EndingTest&) {}, 0 },
        { "a knight at his lead-in", 21,
            [](EndingTest& t)
            {
                static_cast<T&>(t).Route(21, 3);
                static_cast<T&>(t).Life(21, 1);
            },
            1 },
        { "a knight not in play", 27, [](EndingTest& t) { static_cast<T&>(t).Route(27, 3); }, 0 },
        { "knight 30 gone after his midway ending", 30,
            [](EndingTest& t)
            {
                static_cast<T&>(t).Route(30, 3);
                static_cast<T&>(t).Variable(GTav::VarMidwayEnding30, 1);
            },
            1 },
        { "knight 30 gone without it", 30, [](EndingTest& t) { static_cast<T&>(t).Route(30, 3); }, 0 },
        { "knight 36 at 6400", 36,
            [](EndingTest& t)
            {
                static_cast<T&>(t).Life(36, 1);
                static_cast<T&>(t).Affinity(36, 6400);
            },
            1 },
        { "knight 36 at 6399 whatever his route", 36,
            [](EndingTest& t)
            {
                static_cast<T&>(t).Life(36, 1);
                static_cast<T&>(t).Affinity(36, 6399);
                static_cast<T&>(t).Route(36, 3);
            },
            0 },
        { "unit 45 never", 45, [](EndingTest& t) { static_cast<T&>(t).Life(45, 1); }, 0 },
    };
    for (const MarkCase& c : cases)
    {
        // Resetting before each case keeps one case's setup from leaking into the next.
        Reset();
        c.setup(*this);
        int marks[GTav::kPartnerEntryCount];
        GTav::ComputePartnerMarks(*script, marks);
        // Marks are indexed by unit minus 1, the same way as catalog entries.
        EXPECT_EQ(marks[c.unit - 1], c.mark) << c.what;
    }

    // Units 16 to 20 and 41 to 60 never, even with every variable at 3.
    for (int& v : drama.variables)
        v = 3;
    for (int unit = 1; unit < 60; ++unit)
        data.block.units[unit].life = 1;
    int marks[GTav::kPartnerEntryCount];
    // Marks are computed once with every variable at 3 and the units put in play, so a zero below
    // cannot come from a closed route.
    GTav::ComputePartnerMarks(*script, marks);
    for (int unit = 16; unit <= 20; ++unit)
        EXPECT_EQ(marks[unit - 1], 0) << unit;
    for (int unit = 41; unit <= 60; ++unit)
        EXPECT_EQ(marks[unit - 1], 0) << unit;
}

TEST_F(EndingTest, TheMadKingAloneWhenThePotionWasDrunk)
{
    // A value of 2 alone skips the list and every click wait, leaving only the mad king scene.
    drama.variables[GTav::VarSuspiciousMedicine2] = 2;
    EXPECT_EQ(Run(), Scenes { "Scr00xxMadKing" });
    EXPECT_FALSE(Logged("SelectCatalogFile"));
    EXPECT_FALSE(Logged("WaitClick"));
}

TEST_F(EndingTest, NoOneNamedAndEverySwordForThePrincessIsTheTotalConquest)
{
    Swords(13, 0, 0);
    // Entry 0 is the princess herself, which the run treats as naming no one.
    drama.catalogs.push_back(0); // the princess herself
    EXPECT_EQ(Run(),
        (Scenes {
            "Scr0000TrialPeriodEnds", "Scr0270NoPartnerChosen", "Scr0000SwordOathBody", "Scr0000TotalConquest" }));
    EXPECT_TRUE(Logged("SelectCatalogFile(tav/ctl/uni.ctl,60,3,0)"));
    // The list names entry 0 as no one and leaves the table's other labels.
    std::string labels = "[なし";
    for (int entry = 1; entry < 60; ++entry)
        labels += "|null";
    EXPECT_EQ(drama.fileCatalogLabels, std::vector<std::string> { labels + "]" });
    EXPECT_TRUE(Logged("SelectChoice([（特に呼ぶ人は居ないわね）|（やっぱり考え直す）])"));
    // ib040000 is the closing picture that ALeadInThatEndsTheStoryGoesStraightToTheClosing checks,
    // and total conquest has none.
    EXPECT_FALSE(Logged("ib040000")) << "no closing";
}

TEST_F(EndingTest, Unit45StepsInWhenNoOneIsNamed)
{
    // Unit 45 is put in play and the back button (-1) is pressed on the list. With 8 of 13 swords
    // the princess wins, unit 45's scenes replace a partner's, and only flag 61 is set.
    data.block.units[45].life = 1;
    Swords(8, 5, 0);
    drama.catalogs.push_back(-1); // the back button
    EXPECT_EQ(Run(),
        (Scenes { "Scr0000TrialPeriodEnds", "Unit45EndingLeadIn", "Scr0000SwordOathBody", "Scr0000PrincessVictory",
            "Unit45Ending", "Scr00xxRewardItems" }));
    EXPECT_EQ(FlagsSet(), std::vector<int> { 61 });
}

struct PartnerCase
{
    int partner;
    int outcome; // what the lead-in leaves in slot 10
    int outcome2; // and in slot 11
    const char* leadIn;
    Scenes ending;
    std::vector<int> flags;
};

TEST_F(EndingTest, EachPartnersLeadInEndingAndFlagAfterThePrincessWins)
{
    // An outcome of -1 means the lead-in leaves the default. The cases with empty flags end in the
    // coronation epilogue instead of an ending, and partner 30 with outcome 1 plays no ending
    // scene but still sets flag 28.
    const PartnerCase cases[] = {
        { 1, -1, -1, "Scr0270NoPartnerChosen", { "Scr00xxCoronationAlone" }, {} },
        { 2, -1, -1, "Scr03xxEndingLeadIn", { "Scr0310EndingA" }, { 21 } },
        { 4, -1, -1, "Scr2070EndingLeadIn", { "Scr2070Ending" }, { 18 } },
        { 5, 2, -1, "Scr2170EndingLeadIn", { "Scr2170Ending" }, { 14 } },
        { 5, 0, -1, "Scr2170EndingLeadIn", { "Scr00xxCoronationEpilogue" }, {} },
        { 6, -1, -1, "Scr22xxEndingLeadIn", { "Scr22xxEndingA" }, { 35 } },
        { 7, 0, -1, "Scr2370EndingLeadIn", { "Scr2370Ending" }, { 40 } },
        { 7, 1, -1, "Scr2370EndingLeadIn", { "Scr00xxCoronationEpilogue" }, {} },
        { 8, -1, -1, "Scr24xxEndingLeadIn", { "Scr24xxEndingA" }, { 32 } },
        { 9, 0, -1, "Scr2570EndingLeadIn", { "Scr2570EndingA" }, { 10 } },
        { 9, 1, -1, "Scr2570EndingLeadIn", { "Scr2570EndingB" }, { 10 } },
        { 10, 2, -1, "Scr2670EndingLeadIn", { "Scr2671EndingB" }, { 2 } },
        { 10, 0, -1, "Scr2670EndingLeadIn", { "Scr26xxEndingA" }, { 2 } },
        { 11, -1, -1, "Scr2770EndingLeadIn", { "Scr2770Ending" }, { 7 } },
        { 12, -1, -1, "Scr28xxEndingLeadIn", { "Scr28xxEnding" }, { 24 } },
        { 13, -1, -1, "Scr0401EndingLeadIn", { "Scr0470Ending" }, { 5 } },
        { 14, -1, -1, "Scr0170EndingLeadIn", { "Scr01xxEnding" }, { 39 } },
        { 15, -1, -1, "Scr0200EndingLeadIn", { "Scr0200Ending" }, { 6 } },
        { 21, -1, -1, "Scr4000EndingLeadIn", { "Scr4000Ending" }, { 1 } },
        { 22, 1, -1, "Scr4170EndingLeadIn", { "Scr00xxCoronationEpilogue" }, {} },
        { 22, 0, -1, "Scr4170EndingLeadIn", { "Scr4171Ending" }, { 22 } },
        { 23, -1, -1, "Scr4201EndingLeadIn", { "Scr4271EndingBody" }, { 36 } },
        { 24, 1, -1, "Scr4370EndingLeadIn", { "Scr4371EndingBody" }, { 9 } },
        { 24, 0, -1, "Scr4370EndingLeadIn", { "Scr00xxCoronationEpilogue" }, {} },
        { 25, -1, -1, "Scr4470Final", { "Scr4471Ending" }, { 8 } },
        { 26, -1, -1, "Scr4500EndingLeadIn", { "Scr4571Ending" }, { 3 } },
        { 27, -1, -1, "Scr4670EndingLeadIn", { "Scr46xxEnding" }, { 38 } },
        { 28, 1, 1, "Scr6070EndingLeadIn", { "Scr6070EndingConnector28", "Scr6071EndingA" }, { 11 } },
        { 28, 0, 0, "Scr6070EndingLeadIn", { "Scr6071EndingBBody" }, { 11 } },
        { 29, -1, -1, "Scr61xxEndingLeadIn", { "Scr6171Ending" }, { 17 } },
        { 30, 0, -1, "Scr6270EndingLeadIn", { "Scr62xxEndingA" }, { 28 } },
        { 30, 2, -1, "Scr6270EndingLeadIn", { "Scr62xxEndingB" }, { 28 } },
        { 30, 1, -1, "Scr6270EndingLeadIn", {}, { 28 } },
        { 31, 2, -1, "Scr6370EndingLeadInBody", { "Scr63xxEndingC" }, { 15 } },
        { 31, 1, -1, "Scr6370EndingLeadInBody", { "Scr6371EndingB" }, { 15 } },
        { 31, 0, -1, "Scr6370EndingLeadInBody", { "Scr63xxEndingA" }, { 15 } },
        { 32, -1, -1, "Scr6470EndingLeadInBody", { "Scr64xxEndingBody" }, { 23 } },
        { 33, 2, -1, "Scr6570EndingLeadIn", { "Scr00xxCoronationEpilogue" }, {} },
        { 33, 0, -1, "Scr6570EndingLeadIn", { "Scr6571EndingA" }, { 26 } },
        { 34, 1, -1, "Scr6610EndingLeadIn", { "Scr6610Ending" }, { 34 } },
        { 34, 0, -1, "Scr6610EndingLeadIn", { "Scr00xxCoronationEpilogue" }, {} },
        { 35, -1, -1, "Scr67xxEndingLeadInBody", { "Scr67xxEndingBody" }, { 25 } },
        { 36, 2, -1, "Scr6870EndingLeadIn", { "Scr6871Ending" }, { 12 } },
        { 36, 0, -1, "Scr6870EndingLeadIn", { "Scr00xxCoronationEpilogue" }, {} },
        { 37, -1, -1, "Scr69xxEndingLeadIn", { "Scr69xxEnding" }, { 16 } },
        { 38, -1, -1, "Scr7070EndingLeadIn", { "Scr70xxEnding" }, { 19 } },
        { 39, -1, -1, "Scr71xxEndingLeadIn", { "Scr7171EndingA" }, { 31 } },
        { 40, -1, -1, "Scr72xxEndingLeadIn", { "Scr7271Ending" }, { 4 } },
    };
    for (const PartnerCase& c : cases)
    {
        SCOPED_TRACE("partner " + std::to_string(c.partner) + " outcome " + std::to_string(c.outcome));
        Reset();
        // 8 swords of 13 for the princess gives her victory in each case, so only the lead-in and
        // ending vary.
        Swords(8, 5, 0);
        Name(c.partner);
        LeadInLeaves(c.leadIn, c.outcome, c.outcome2);
        // Trial end, lead-in, oath and victory come first, then the case's ending scenes, then the
        // rewards.
        Scenes expected = { "Scr0000TrialPeriodEnds", c.leadIn, "Scr0000SwordOathBody", "Scr0000PrincessVictory" };
        expected.insert(expected.end(), c.ending.begin(), c.ending.end());
        expected.push_back("Scr00xxRewardItems");
        EXPECT_EQ(Run(), expected);
        EXPECT_EQ(FlagsSet(), c.flags);
    }
}

TEST_F(EndingTest, TheBlackNobleSkipsTheThroneAndGoesToHisEnding)
{
    // With all 13 swords for faction 3 and unit 3 named, neither the oath nor a throne scene
    // plays, and only flag 27 is set.
    Swords(0, 0, 13);
    Name(3);
    EXPECT_EQ(
        Run(), (Scenes { "Scr0000TrialPeriodEnds", "Scr0570EndingLeadIn", "Scr0571Ending", "Scr00xxRewardItems" }));
    EXPECT_EQ(FlagsSet(), std::vector<int> { 27 });
}

TEST_F(EndingTest, TwoWayLeadIns)
{
    struct Case
    {
        int partner;
        std::function<void()> setup;
        const char* leadIn;
    };
    // Unit 22's lead-in turns on whether unit 2 is dead. Unit 28's turns on the castle battle
    // variable, unit 3 being out of play, or VarExit3 at 2, any one of which is enough.
    const Case cases[] = {
        { 22, [] {}, "Scr4170EndingLeadIn" },
        { 22, [this] { data.block.units[2].life = 2; }, "Scr4170EndingLeadInVariant" },
        { 28, [] {}, "Scr6070EndingLeadIn" },
        { 28, [this] { drama.variables[GTav::VarCastleDecisiveBattle] = 1; }, "Scr6070EndingLeadInVariant" },
        { 28, [this] { data.block.units[3].life = 0; }, "Scr6070EndingLeadInVariant" },
        { 28, [this] { drama.variables[GTav::VarExit3] = 2; }, "Scr6070EndingLeadInVariant" },
    };
    for (const Case& c : cases)
    {
        Reset();
        Swords(8, 4, 0);
        Name(c.partner);
        c.setup();
        Scenes played = Run();
        // The lead-in is the second scene played, so at least two scenes are needed before
        // indexing.
        ASSERT_GE(played.size(), 2u);
        EXPECT_EQ(played[1], c.leadIn);
    }
}

TEST_F(EndingTest, ALeadInThatEndsTheStoryGoesStraightToTheClosing)
{
    // Debug trace is on, so that the check below shows the trace screen is skipped when the story
    // is over.
    drama.variables[GTav::VarDebugTrace] = 1;
    Swords(8, 5, 0);
    Name(9);
    services.effects["Scr2570EndingLeadIn"] = [this](GTav::CGTavScr&) { drama.variables[GTav::VarGameOver] = 1; };
    EXPECT_EQ(Run(), (Scenes { "Scr0000TrialPeriodEnds", "Scr2570EndingLeadIn", "Scr00xxRewardItems" }));
    EXPECT_FALSE(Logged("判定条件")) << "no trace screen";
    // The closing is checked from its first SetMusic call to the end of the log. Two transitions
    // and a click wait come before the rewards play.
    auto closing = std::find(drama.calls.begin(), drama.calls.end(), "SetMusic(30,null)");
    EXPECT_EQ(Calls(closing, drama.calls.end()),
        (Calls { "SetMusic(30,null)", "SetSound(null)", "ClearScreen()", "SetSprite(0,tav/spr/bac/ib040000.spr)",
            "SetTransition(30,null,0)", "SetTransition(30,null,0)", "WaitClick(180)", "Play(Scr00xxRewardItems)" }));
}

struct ThroneCase
{
    const char* what;
    std::function<void(EndingTest&)> setup;
    Scenes outcome;
};

TEST_F(EndingTest, TheThroneByTheSwords)
{
    // Marks units as dead, with life 2, for the cases that need lords gone.
    auto dead = [](EndingTest& t, std::initializer_list<int> units)
    {
        for (int unit : units)
            t.data.block.units[unit].life = 2;
    };
    // With 13 or 12 lords in play, seven swords win and six do not. Seven of another faction
    // crowns that faction's lord. The last case's six for faction 3 do not crown the black noble,
    // because his sword is not counted once he is gone.
    const ThroneCase cases[] = {
        { "T 13: seven swords win", [](EndingTest& t) { t.Swords(7, 6, 0); },
            { "Scr0000PrincessVictory", "Scr0310EndingA" } },
        { "T 13: six are not enough", [](EndingTest& t) { t.Swords(6, 6, 1); }, { "Scr0000CivilWar" } },
        { "T 12: seven swords win",
            [&](EndingTest& t)
            {
                dead(t, { 12 });
                t.Swords(7, 5, 0);
            },
            { "Scr0000PrincessVictory", "Scr0310EndingA" } },
        { "T 12: six are not enough",
            [&](EndingTest& t)
            {
                dead(t, { 12 });
                t.Swords(6, 6, 0);
            },
            { "Scr0000CivilWar" } },
        { "the oath adds the seventh sword",
            [](EndingTest& t)
            {
                t.Swords(6, 6, 1);
                t.OathGoesTo(1);
            },
            { "Scr0000PrincessVictory", "Scr0310EndingA" } },
        { "the chancellor crowned", [](EndingTest& t) { t.Swords(3, 7, 3); },
            { "Scr0000ChancellorCrowned", "Scr03xxEndingB" } },
        { "the black noble crowned", [](EndingTest& t) { t.Swords(3, 3, 7); },
            { "Scr0000BlackNobleCrowned", "Scr02xxAssociationLeaves" } },
        { "seven lords gone: the association rules",
            [&](EndingTest& t)
            {
                dead(t, { 6, 7, 8, 9, 10, 11, 12 });
                t.Swords(6, 0, 0);
            },
            { "Scr0000AssociationRule" } },
        { "the bishop's oath to the princess keeps the association out",
            [&](EndingTest& t)
            {
                dead(t, { 6, 7, 8, 9, 10, 11, 12 });
                t.Swords(6, 0, 0);
                t.OathGoesTo(1);
            },
            { "Scr0000PrincessVictory", "Scr0310EndingA" } },
        { "a vacant black noble's seat counts one lord less gone",
            [&](EndingTest& t)
            {
                dead(t, { 6, 7, 8, 9, 10, 11, 12 });
                // Area 3 vacant as well as seven lords dead. The expected result is the chancellor
                // crowned with 5 of the 6 counted swords, not the association.
                t.data.block.areas[3].status = 0;
                t.Swords(1, 5, 0);
            },
            { "Scr0000ChancellorCrowned", "Scr03xxEndingB" } },
        { "the black noble gone: neither his lord nor his sword counts",
            [](EndingTest& t)
            {
                t.drama.variables[GTav::VarExit3] = 1;
                // VarExit3 at 1 takes area 3's sword away from the princess, leaving her six, so
                // the result is civil war.
                t.Swords(7, 0, 6); // areas 1 to 7 for the princess, area 3 among them
            },
            { "Scr0000CivilWar" } },
    };
    for (const ThroneCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        Reset();
        // Unit 2 is named so that, after a victory, the ending is always Scr0310EndingA.
        Name(2);
        c.setup(*this);
        Scenes played = Run();
        ASSERT_GE(played.size(), 4u);
        EXPECT_EQ(played[2], "Scr0000SwordOathBody");
        // Only the scenes between the oath and the rewards are compared with the case's outcome.
        EXPECT_EQ(Scenes(played.begin() + 3, played.end() - 1), c.outcome);
        EXPECT_EQ(played.back(), "Scr00xxRewardItems");
    }
}

TEST_F(EndingTest, TheSageAndTheBlackNobleGoneAreNoted)
{
    // A VarExit3 of 1 is expected to become 2 after the run, while a VarExit5 already at 2 stays
    // 2.
    drama.variables[GTav::VarExit3] = 1;
    drama.variables[GTav::VarExit5] = 2;
    drama.variables[GTav::VarDebugTrace] = 1;
    Swords(8, 5, 0);
    Name(2);
    Run();
    EXPECT_EQ(drama.variables[GTav::VarExit3], 2);
    EXPECT_EQ(drama.variables[GTav::VarExit5], 2);
    // Slots 0 to 9: a lead-in played, no candidate knights, T = 11 (units 3
    // and 5 out), no oath value, the swords 6 (areas 1 to 8 less 3 and 5), 5
    // and 0, partner 2, an ending played, the epilogue stage.
    EXPECT_TRUE(Logged("判定条件：1／0／11／-1／6\r\n\u3000\u3000\u3000\u30005／0／2／1／1\r\n選択肢選択："));
    EXPECT_TRUE(Logged("イベント：エンディング判定"));
}

TEST_F(EndingTest, AllSevenCandidateKnightsServingThePrincess)
{
    // Knights 21 to 27 all serving faction 1 adds their scene between the lead-in and the oath.
    for (int unit = 21; unit <= 27; ++unit)
        data.block.units[unit].master = 1;
    Swords(8, 5, 0);
    Name(2);
    Scenes played = Run();
    EXPECT_EQ(Scenes(played.begin() + 2, played.begin() + 4),
        (Scenes { "Scr01xxAllCandidateKnights", "Scr0000SwordOathBody" }));
}

struct EpilogueCase
{
    const char* what;
    std::vector<std::pair<GTav::VarId, int>> variables;
    std::vector<int> inPlay;
    int partner;
    Scenes epilogues;
};

TEST_F(EndingTest, PairEpiloguesInTheirOrderWithMarksAndSkips)
{
    const EpilogueCase cases[] = {
        { "general and regent", { { GTav::VarPair4And14, 3 } }, {}, 2, { "Scr2074EndingEpilogue" } },
        { "not with the general as partner", { { GTav::VarPair4And14, 3 } }, {}, 4, {} },
        { "the first of two skips the second", { { GTav::VarPair25And3Part2, 1 }, { GTav::VarBride8, 1 } }, {}, 2,
            { "Scr4442EndingEpilogue" } },
        { "the bride alone", { { GTav::VarBride8, 1 } }, {}, 2, { "Scr24xxEndingEpilogue" } },
        { "marks A and B open row 10",
            { { GTav::VarPair23And21, 3 }, { GTav::VarPair34And39Part3, 1 }, { GTav::VarPair23And39, 3 } },
            { 21, 23, 34, 39 }, 2, { "Scr4274EndingEpilogue", "Scr66xxEndingEpilogue", "Scr71xxEndingEpilogue" } },
        { "mark A alone does not", { { GTav::VarPair23And21, 3 }, { GTav::VarPair23And39, 3 } }, { 21, 23, 39 }, 2,
            { "Scr4274EndingEpilogue" } },
        { "a unit out of play keeps its pair out", { { GTav::VarPair23And21, 3 } }, { 21 }, 2, {} },
        { "row 6 skips rows 7 and 8, and with them mark C",
            { { GTav::VarPair25And26, 1 }, { GTav::VarPair36And25Part3, 1 }, { GTav::VarPairEnding26And13, 1 },
                { GTav::VarPair24And13Part3, 1 } },
            { 24, 25, 26, 36 }, 2, { "Scr4441EndingEpilogue" } },
        { "mark C opens row 9", { { GTav::VarPairEnding26And13, 1 }, { GTav::VarPair24And13Part3, 1 } }, { 24, 26 }, 2,
            { "Scr4574EndingEpilogue", "Scr4340EndingEpilogue" } },
        { "row 11 skips row 12", { { GTav::VarPair22And28, 1 }, { GTav::VarPair28And33, 1 } }, { 22, 28, 33 }, 2,
            { "Scr60xxEndingEpilogue" } },
        { "row 12 alone", { { GTav::VarPair28And33, 1 } }, { 28, 33 }, 2, { "Scr60xxEndingEpilogueV2" } },
    };
    for (const EpilogueCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        Reset();
        Swords(8, 5, 0);
        // The pair variables are set and the listed units put in play before the partner is named,
        // so Name's route value is added on top.
        for (auto [variable, value] : c.variables)
            drama.variables[variable] = value;
        for (int unit : c.inPlay)
            data.block.units[unit].life = 1;
        Name(c.partner);
        Scenes played = Run();
        // Trial, lead-in, oath, victory, the epilogues, the ending, the rewards.
        ASSERT_GE(played.size(), 6u);
        // The epilogues are the scenes after victory (index 4) and before the last two, which are
        // the ending and the rewards.
        EXPECT_EQ(Scenes(played.begin() + 4, played.end() - 2), c.epilogues);
    }
}

TEST_F(EndingTest, TheNamedPartnerIsConfirmedWithItsName)
{
    Name(24);
    std::u16string name = u"マルセル";
    // Copies without a terminator. The rest of the buffer is zero from Reset's memset.
    std::copy(name.begin(), name.end(), data.block.units[24].name);
    Swords(8, 5, 0);
    Run();
    EXPECT_TRUE(Logged("SetTextLines(1,[そのとき王女の胸に浮かんだのは――|マルセルの名だった……])"));
    EXPECT_TRUE(Logged("SetText(0,\u3000\u3000)"));
    EXPECT_TRUE(Logged("SelectChoice([（その名を告げる）|（やっぱり考え直す）])"));
    // Confirming with choice 0 leaves a single list shown.
    EXPECT_EQ(CountLogged("SelectCatalogFile"), 1);
}

TEST_F(EndingTest, ReconsideringShowsTheListAgain)
{
    Swords(8, 5, 0);
    Name(24);
    // Both calls set routes, but their queued entries are replaced below so the order can be
    // chosen.
    Name(2);
    drama.catalogs = { 23, 1 }; // unit 24, then unit 2
    drama.choices = { 1, 0 }; // think again, then say the name
    Scenes played = Run();
    EXPECT_EQ(CountLogged("SelectCatalogFile"), 2);
    EXPECT_EQ(played[1], "Scr03xxEndingLeadIn");
}

TEST_F(EndingTest, WithoutConfirmationsTheFirstNameIsTaken)
{
    // With confirmations off, no question is asked, and the choice Name queued is never used.
    drama.confirmOn = false;
    Swords(8, 5, 0);
    Name(21);
    Scenes played = Run();
    EXPECT_FALSE(Logged("SelectChoice"));
    EXPECT_EQ(played[1], "Scr4000EndingLeadIn");
}

TEST_F(EndingTest, AnEntryTheListDidNotOfferCountsAsNoOne)
{
    Swords(8, 5, 0);
    // Unit 21 has life 0 and no route set, so his entry was not offered and the no-one question is
    // asked instead.
    drama.catalogs.push_back(20); // unit 21, not at his lead-in
    drama.choices.push_back(0);
    Scenes played = Run();
    EXPECT_TRUE(Logged("SelectChoice([（特に呼ぶ人は居ないわね）|（やっぱり考え直す）])"));
    EXPECT_EQ(played[1], "Scr0270NoPartnerChosen");
}

TEST_F(EndingTest, StoppingOnTheListOrTheConfirmationEndsTheChoiceAtOnce)
{
    for (int stop : { 1, 2, 3 })
    {
        SCOPED_TRACE(stop);
        Reset();
        Name(24);
        // Stops at the first, second or third wait in turn. Each stop leaves only the trial-end
        // scene and no closing.
        drama.stopAtWait = stop; // the list, the name page, the question
        EXPECT_EQ(Run(), Scenes { "Scr0000TrialPeriodEnds" });
        EXPECT_FALSE(Logged("ib040000"));
    }
}

} // namespace
