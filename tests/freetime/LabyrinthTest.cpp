// The labyrinth: the run's loop over the progress value, the first-entry,
// retry and victory scenes of every floor with their duel tiers, and the
// scenes that close a visit.
#include "script/ScriptIds.h"
#include "tests/freetime/FreeTimeFixture.h"

namespace GTavTest
{
namespace
{

constexpr int kGuardian = 19;

struct VisitSetup
{
    int progress;
    int winner; // the duel's answer
    int stamina; // the princess's after the duel
    std::vector<int> choices;
};

// Plays one visit; the stage is left for inspection.
void Visit(FreeTimeStage& stage, const VisitSetup& visit)
{
    stage.drama.variables[GTav::VarLabyrinthProgress] = visit.progress;
    stage.data.duelAnswer = visit.winner;
    stage.data.block.units[1].stamina = visit.stamina;
    for (int choice : visit.choices)
        stage.drama.choices.push_back(choice);
    stage.Play(u"RunLabyrinth");
}

bool Shows(const FreeTimeStage& stage, const std::string& text)
{
    for (const std::string& call : stage.drama.calls)
        if (call.find(text) != std::string::npos)
            return true;
    return false;
}

const std::string kFlight = "王女は必死に逃げた。";
const std::string kDefeat = "tav/spr/bac/ha071000.spr";
const std::string kDeath = "tav/spr/bac/ib040000.spr";
const std::string kReturn = "王女は、無事に迷宮から";

TEST(Labyrinth, Visits)
{
    struct Case
    {
        const char* what;
        VisitSetup visit;
        int progressAfter;
        std::string closing;
        int outcome;
    };
    // clang-format off
    const Case cases[] = {
        {"new game, flee", {0, 19, 3, {1}}, 1, kFlight, 1},
        {"retry, lose", {1, 19, 3, {}}, 1, kDefeat, 1},
        {"retry, win and turn back", {1, 1, 3, {0}}, 2, kReturn, 1},
        {"retry, win, go on and flee the next floor", {1, 1, 3, {1, 1}}, 3, kFlight, 1},
        {"both fall: a victory", {1, 0, 3, {0}}, 2, kReturn, 1},
        {"victory without stamina: no choice", {3, 1, 0, {1, 1}}, 4, kReturn, 1},
        {"victory with the stamina below 0", {5, 1, -2, {1}}, 6, kReturn, 1},
        {"first entry of floor 5, fight and lose", {8, 19, 3, {0}}, 9, kDefeat, 1},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        FreeTimeStage stage;
        Visit(stage, c.visit);
        EXPECT_EQ(stage.drama.variables[GTav::VarLabyrinthProgress], c.progressAfter) << c.what;
        EXPECT_TRUE(Shows(stage, c.closing)) << c.what;
        EXPECT_EQ(stage.script->LabyrinthOutcome(), c.outcome) << c.what;
        EXPECT_TRUE(stage.Only("ReportScriptError").empty()) << c.what;
        EXPECT_EQ(stage.drama.variables[GTav::VarGameOver], 0) << c.what;
    }
    FreeTimeStage stamina0;
    Visit(stamina0, { 3, 1, 0, { 1, 1 } });
    EXPECT_TRUE(stamina0.Only("SelectChoice").empty());
    EXPECT_TRUE(Shows(stamina0, "傷が深く"));
}

TEST(Labyrinth, DeathEndsTheVisit)
{
    FreeTimeStage stage;
    stage.drama.variables[GTav::VarGameOver] = 1; // as the fatal round's narration leaves it
    Visit(stage, { 5, 0, 0, {} });
    EXPECT_TRUE(Shows(stage, kDeath));
    EXPECT_FALSE(Shows(stage, kReturn));
    EXPECT_EQ(stage.drama.variables[GTav::VarLabyrinthProgress], 5);
    EXPECT_EQ(stage.drama.Presentation().back(), "WaitClick(180)");
}

// Beating the Knight King plays the ending and leaves the progress at 17.
TEST(Labyrinth, LastFloor)
{
    for (int progress : { 16, 17 })
    {
        FreeTimeStage stage;
        Visit(stage, { progress, 1, 3, { 0 } });
        EXPECT_EQ(stage.drama.variables[GTav::VarLabyrinthProgress], 17);
        EXPECT_FALSE(Shows(stage, kReturn));
        EXPECT_TRUE(stage.Only("SelectChoice([いったん引き返す").empty());
    }
}

TEST(Labyrinth, ProgressOutOfRange)
{
    for (int progress : { 19, 40, -1 })
    {
        FreeTimeStage stage;
        Visit(stage, { progress, 1, 3, {} });
        EXPECT_EQ(stage.drama.Presentation(), Calls { "ReportScriptError(scr/0050.txt(48))" }) << progress;
        EXPECT_EQ(stage.drama.variables[GTav::VarLabyrinthProgress], progress);
    }
}

// Room 18 is the secret room; the run then reads what its driver left in
// work word 2 (whether the dress was owned when it began).
TEST(Labyrinth, SecretRoom)
{
    FreeTimeStage stage;
    stage.fun.items[1423] = 1;
    Visit(stage, { 18, 0, 3, {} });
    EXPECT_TRUE(stage.Has("SetSprite(0,tav/spr/bac/ha270000.spr)"));
    EXPECT_EQ(stage.script->LabyrinthOutcome(), 1);
    EXPECT_EQ(stage.drama.variables[GTav::VarLabyrinthProgress], 18);
}

// Each floor: its first entry and retry fight the guardian of the tier
// 10 - floor; the defeat sound; the choice's reports.
TEST(Labyrinth, Floors)
{
    struct Floor
    {
        int prowess; // the guardian's, set by the floor's duel tier
        const char* firstDefeat;
        const char* retryDefeat;
        const char* entryLiteral;
        const char* victoryLiteral;
    };
    // clang-format off
    const Floor floors[] = {
        {400, "snd056", "snd056", "scr/0050.txt(709)", "scr/0050.txt(910)"},
        {400, "snd015", "snd056", "scr/0050.txt(1080)", "scr/0050.txt(1280)"},
        {900, "snd056", "snd056", "scr/0050.txt(1454)", "scr/0050.txt(1647)"},
        {1600, "snd015", "snd056", "scr/0050.txt(1744)", "scr/0050.txt(1943)"},
        {1600, "snd015", "snd056", "scr/0050.txt(2094)", "scr/0050.txt(2297)"},
        {3600, "snd015", "snd056", "scr/0050.txt(2484)", "scr/0050.txt(2708)"},
        {2222, "snd015", "snd056", "scr/0050.txt(2873)", "scr/0050.txt(3048)"}, // the bishop's copy
        {3333, "snd015", "snd056", "scr/0050.txt(3217)", "scr/0050.txt(3418)"}, // the black noble's copy
        {6400, "snd015", "snd015", "scr/0050.txt(3603)", nullptr},
    };
    // clang-format on
    for (int f = 1; f <= 9; ++f)
    {
        const Floor& floor = floors[f - 1];
        std::string label = "floor " + std::to_string(f);
        for (bool first : { true, false })
        {
            FreeTimeStage stage;
            stage.data.block.units[13].status[3] = 2222;
            stage.data.block.units[3].status[3] = 3333;
            Visit(stage, { 2 * (f - 1) + (first ? 0 : 1), kGuardian, 3, { first ? 7 : 0 } });
            EXPECT_EQ(stage.data.block.units[kGuardian].status[3], floor.prowess) << label;
            const char* sound = first ? floor.firstDefeat : floor.retryDefeat;
            EXPECT_TRUE(stage.Has(std::string("SetSound(tav/snd/") + sound + ".wav)")) << label << first;
            EXPECT_TRUE(Shows(stage, kDefeat)) << label;
            EXPECT_EQ(stage.drama.variables[GTav::VarLabyrinthProgress], 2 * (f - 1) + 1) << label;
            // The first entry's choice answered outside its options: the
            // floor's literal, and the duel all the same.
            Calls reports = stage.Only("ReportScriptError(");
            Calls expected;
            if (first)
                expected.push_back(std::string("ReportScriptError(") + floor.entryLiteral + ")");
            EXPECT_EQ(reports, expected) << label;
        }
        if (!floor.victoryLiteral)
            continue;
        // A victory answered outside its options goes on to the next floor.
        FreeTimeStage stage;
        Visit(stage, { 2 * f - 1, 1, 3, { 7, 1 } });
        EXPECT_EQ(
            stage.Only("ReportScriptError("), Calls { std::string("ReportScriptError(") + floor.victoryLiteral + ")" })
            << label;
        EXPECT_EQ(stage.drama.variables[GTav::VarLabyrinthProgress], 2 * f + 1) << label; // the next floor was entered
        EXPECT_TRUE(Shows(stage, kFlight)) << label;
    }
}

// The progress moves before anything is shown: a first entry stopped at
// its first wait keeps its floor entered; a victory stopped before the
// choice keeps the next floor's first entry.
TEST(Labyrinth, ProgressMovesFirst)
{
    FreeTimeStage entry;
    entry.drama.stopAtWait = 1;
    Visit(entry, { 4, 19, 3, {} });
    EXPECT_EQ(entry.drama.variables[GTav::VarLabyrinthProgress], 5);
    EXPECT_EQ(entry.drama.Presentation().back(), "WaitFrames(20)");

    FreeTimeStage victory;
    Visit(victory, { 1, 1, 3, { 0 } });
    int choiceWait = 0;
    for (const std::string& call : victory.drama.calls)
    {
        if (call.rfind("WaitFrames(", 0) == 0 || call.rfind("WaitClick(", 0) == 0
            || call.rfind("SelectChoice(", 0) == 0)
            ++choiceWait;
        if (call.rfind("SelectChoice(", 0) == 0)
            break;
    }
    FreeTimeStage stopped;
    stopped.drama.stopAtWait = choiceWait - 1;
    Visit(stopped, { 1, 1, 3, { 0 } });
    EXPECT_EQ(stopped.drama.variables[GTav::VarLabyrinthProgress], 2);
    EXPECT_EQ(stopped.script->LabyrinthOutcome(), 0);
}

// The closing scenes set the outcome after their last page only.
TEST(Labyrinth, ClosingScenes)
{
    struct Row
    {
        const char16_t* scene;
        int pages;
    };
    const Row rows[] = {
        { u"LabyrinthReturn", 4 },
        { u"LabyrinthFlight", 5 },
        { u"LabyrinthDefeat", 5 },
    };
    for (const Row& row : rows)
    {
        FreeTimeStage stage;
        stage.Play(row.scene);
        EXPECT_EQ(stage.Pages(), row.pages) << Utf8(row.scene);
        EXPECT_EQ(stage.script->LabyrinthOutcome(), 1) << Utf8(row.scene);
        FreeTimeStage stopped;
        stopped.drama.stopAtWait = stage.drama.waits - (row.pages == 4 ? 1 : 0);
        stopped.Play(row.scene);
        EXPECT_EQ(stopped.script->LabyrinthOutcome(), 0) << Utf8(row.scene);
    }
    FreeTimeStage death;
    death.Play(u"LabyrinthDeath");
    EXPECT_EQ(death.Pages(), 2);
    EXPECT_EQ(death.script->LabyrinthOutcome(), 0);
    EXPECT_EQ(death.Only("SetVariable").size(), 0u);
}

} // namespace
} // namespace GTavTest
