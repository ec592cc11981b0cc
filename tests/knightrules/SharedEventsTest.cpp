// What the knights' rule sets share and what a single call cannot show:
// the pair events two knights' sets advance together over several calls,
// the caption of the first hire and of the events told in two halves, the
// rows that end a call without a scene, the registration of every set, and
// the debug trace.
#include "script/ScriptIds.h"
#include "script/registry/SceneCatalog.h"
#include "script/rules/RuleRegistry.h"
#include "tests/knightrules/KnightRulesFixture.h"

#include <string>
#include <vector>

namespace GTavTest
{
namespace
{

using namespace GTav;

// One training call of a sequence and the scene it plays ("" for none).
struct Step
{
    int subject;
    int target;
    const char* plays;
};

class SharedEvents : public KnightRulesFixture
{
protected:
    void RunSteps(const std::vector<Step>& steps)
    {
        for (std::size_t i = 0; i < steps.size(); ++i)
        {
            const Step& step = steps[i];
            Call({ .subject = step.subject, .kind = CallTraining, .target = step.target });
            std::vector<std::string> expected;
            if (*step.plays)
                expected.push_back(step.plays);
            EXPECT_EQ(services.played, expected) << "step " << i << ": " << step.subject << " with " << step.target;
        }
    }
};

// Whichever of the two is the subject, the same variables step the event on.
TEST_F(SharedEvents, PairEventsAdvanceFromEitherSide)
{
    RunSteps({
        { 21, 23, "Scr4241PairWith21Part1" },
        { 23, 21, "Scr4241PairWith21Part2" },
        { 21, 23, "Scr4241PairWith21Part3" },
        { 23, 21, "" },
        { 21, 23, "" },
    });
    EXPECT_EQ(drama.variables[GTav::VarPair23And21], 3);

    RunSteps({
        { 27, 24, "Scr4341FlirtAndBull2" },
        { 24, 27, "Scr43xxBottomless" },
        { 27, 24, "" },
    });
    EXPECT_EQ(drama.variables[GTav::VarEventBottomless], 2);

    // Knights 28 and 33: household, murderer's eyes, then the wolf's
    // warmth once knight 28's killer has been unmasked (V575).
    RunSteps({
        { 33, 28, "Scr60xxHouseholdVacuum" },
        { 28, 33, "Scr60xxMurderersEyes" },
        { 33, 28, "" },
    });
    drama.variables[GTav::VarEventJetBlackKiller] = 1;
    RunSteps({
        { 33, 28, "Scr60xxWolfWarmth" },
        { 28, 33, "" },
    });

    // Knights 25 and 26: the defeat, the eyes, then shell or wall.
    data.block.units[25].status[3] = 100;
    data.block.units[26].status[3] = 300;
    RunSteps({
        { 26, 25, "Scr4441TasteOfDefeat" },
        { 25, 26, "Scr4441EyesWithoutDefeat" },
        { 26, 25, "Scr4441ShatteredShell" },
        { 25, 26, "" },
    });
}

// Knights 23 and 27 share the training events of V450 and V451, which
// open only once the prince has disappeared (V593).
TEST_F(SharedEvents, TrainingOf23And27WaitsForTheDisappearance)
{
    drama.variables[GTav::VarEventPairWith27] = 1; // their pair event is behind them
    RunSteps({ { 23, 27, "" } });
    drama.variables[GTav::VarEventPrinceDisappearance] = 1;
    data.block.units[27].status[3] = 1599;
    RunSteps({
        { 23, 27, "Scr4641TrainingWith23Part1" },
        { 27, 23, "" },
    });
    data.block.units[27].status[3] = 1600;
    RunSteps({
        { 27, 23, "Scr4641TrainingWith23Part2" },
        { 23, 27, "" },
    });
}

// The first hire shows the caption of area 1 wherever the contract was
// made, except knight 30's, which keeps the call's area.
TEST_F(SharedEvents, FirstHireCaption)
{
    for (int knight : { 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33 })
    {
        SCOPED_TRACE(knight);
        Call({ .subject = knight, .kind = CallContract, .area = 5, .phase = 4 });
        EXPECT_EQ(services.played.size(), 1u);
        EXPECT_EQ(Captions("王都"), 1);
        EXPECT_EQ(Captions("港町"), 0);
        EXPECT_EQ(script->SubjectArea, 1);
    }
    Call({ .subject = 30, .kind = CallContract, .area = 5, .phase = 4 });
    EXPECT_EQ(services.played, std::vector<std::string> { "Scr62xxFirstHire" });
    EXPECT_EQ(Captions("港町"), 1);
    EXPECT_EQ(script->SubjectArea, 5);
}

// Events told in two halves with the caption again before the second.
TEST_F(SharedEvents, CaptionAgainBeforeTheSecondHalf)
{
    drama.variables[GTav::VarEventRabbitDance] = 1;
    Call({ .subject = 28, .kind = CallSummon });
    EXPECT_EQ(services.played.size(), 2u);
    EXPECT_EQ(Captions("王都"), 2);

    Call({ .subject = 29, .kind = CallSummon });
    EXPECT_EQ(services.played, (std::vector<std::string> { "Scr6151FirstDate", "Scr6151WhisperingVoice" }));
    EXPECT_EQ(Captions("王都"), 2);

    // One caption for the other events of two scenes.
    Call({ .subject = 23, .kind = CallSummon });
    EXPECT_EQ(services.played.size(), 2u);
    EXPECT_EQ(Captions("王都"), 1);
}

// Rows without a scene end the call: no caption, no scene, no dispatcher.
TEST_F(SharedEvents, RowsWithoutSceneEndTheCallQuietly)
{
    struct Quiet
    {
        int knight;
        int kind;
        int area;
        Vars vars;
        VarId recorded;
    };
    const Quiet rows[] = {
        { 28, CallExploration, 3, { { VarEventCheerUp, 1 } }, VarCastleDecisiveBattleReady },
        { 29, CallExploration, 3, { { VarEventThirdKeyQuest, 1 } }, VarFourthKeyQuestReady },
        { 30, CallSummon, 1, { { VarEventBeautyDiesYoung2, 1 }, { VarLifeSearch30, 4 } }, VarBeautyKnight3Ready },
        { 26, CallSummon, 1, { { VarEventForLoveOfHomeland, 1 } }, VarConspiracy26Part5Ready },
        { 25, CallExploration, 3, { { VarEvent4451Date1, 1 }, { VarEventPairWith3Part1, 1 } },
            VarPair25And3Part2Ready },
    };
    for (const Quiet& row : rows)
    {
        SCOPED_TRACE(row.knight);
        for (auto [variable, value] : row.vars)
            drama.variables[variable] = value;
        Call({ .subject = row.knight, .kind = row.kind, .area = row.area });
        EXPECT_TRUE(services.played.empty());
        EXPECT_EQ(services.dispatched, 0);
        EXPECT_EQ(drama.variables[row.recorded], 1);
        for (const std::string& call : drama.calls)
            EXPECT_EQ(call.rfind("WaitClick", 0), std::string::npos) << call;
    }
}

// A fresh summon of any knight plays an event; with his route closed (2)
// his rules stop and the dispatcher plays the summon, while at the ending
// lead-in (3) they still run.
TEST_F(SharedEvents, ClosedRouteStopsEveryKnightsSummons)
{
    for (int knight = 21; knight <= 33; ++knight)
    {
        SCOPED_TRACE(knight);
        GTav::VarId route = *RouteVariable(knight);
        drama.variables[route] = kRouteClosed;
        Call({ .subject = knight, .kind = CallSummon, .value = 9999 });
        EXPECT_TRUE(services.played.empty());
        EXPECT_EQ(services.dispatched, 1);

        drama.variables[route] = kRouteLeadIn;
        Call({ .subject = knight, .kind = CallSummon, .value = 9999 });
        EXPECT_FALSE(services.played.empty());
        EXPECT_EQ(services.dispatched, 0);
    }
}

// Every knight's set is registered under its unit, and everything it can
// play is in the scene catalogue.
TEST(KnightRuleSets, RegisteredAndCatalogued)
{
    for (int knight = 21; knight <= 33; ++knight)
    {
        SCOPED_TRACE(knight);
        const RuleSet* set = FindRuleSet(RuleKind::CallEnd, knight);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(RecordingDrama::Text(set->name), "RunEventRules" + std::to_string(knight));
        EXPECT_NE(set->closingTitle, nullptr);
        std::size_t blocks = 0;
        for (const RuleSection& section : set->sections)
            for (const RuleBlock& block : section.blocks)
            {
                ++blocks;
                EXPECT_NE(block.title, nullptr);
                for (const SceneRef& scene : block.scenes)
                    EXPECT_TRUE(IsKnownScene(scene.name, scene.unit)) << RecordingDrama::Text(scene.name);
            }
        EXPECT_GT(blocks, 0u);
    }
}

// With the debug switch on each tried row shows its title, then the set's
// closing title; the trace and the work registers are empty afterwards.
TEST_F(SharedEvents, DebugTraceShowsEachRowAndTheClosingTitle)
{
    drama.variables[VarDebugTrace] = 1;
    Call({ .subject = 21, .kind = CallPersonStart, .area = 2 });
    EXPECT_TRUE(services.played.empty()); // unit 21 does not serve unit 2
    std::vector<std::string> titles = TraceTitles();
    ASSERT_GE(titles.size(), 3u);
    EXPECT_EQ(titles.front(), "騎士21：司教との対面");
    EXPECT_EQ(titles[titles.size() - 2], "騎士21イベント処理終了");
    EXPECT_EQ(titles.back(), "キャラ呼び出し終了時処理");
    EXPECT_EQ(titles.size(), 9u + 2u); // the nine person-start rows, the set, the call

    data.block.units[21].master = 2;
    Call({ .subject = 21, .kind = CallPersonStart, .area = 2 });
    titles = TraceTitles();
    EXPECT_EQ(titles,
        (std::vector<std::string> { "騎士21：司教との対面", "騎士21イベント処理終了", "キャラ呼び出し終了時処理" }));
    for (int entry : script->EventTrace)
        EXPECT_EQ(entry, -1);
    for (int reg = 0; reg < CGTavScr::kWorkCount; ++reg)
        ASSERT_EQ(script->Work[reg], 0) << reg;
}

} // namespace
} // namespace GTavTest
