// The new-game opening: the fixed starting state, the skip of the opening,
// the difficulty, the princess's values, the questions of the regent, the
// hiring of the first knights with its confirmation, and their contract
// scenes.
#include "script/ScriptIds.h"
#include "script/opening/NewGame.h"
#include "script/opening/RivalHiring.h"
#include "script/scene/ScriptText.h"
#include "tests/turn/OpeningFixture.h"

namespace GTavTest
{
namespace
{

using namespace GTav;
using Calls = std::vector<std::string>;

std::string FullWidth(int value)
{
    char16_t text[5];
    FormatFullWidth4(value, text, 5);
    return RecordingDrama::Text(text);
}

// Difficulty, answers A, B, C -> the princess's values.
struct StartRow
{
    bool hard;
    int a;
    int b;
    int c;
    PrincessStart values;
};

TEST(PrincessStartTest, ValuesFromTheDifficultyAndTheThreeAnswers)
{
    const StartRow rows[] = {
        { false, 0, 0, 0, { 4000, 2000, 3000, 1000, 2000 } }, { true, 0, 0, 0, { 2400, 1200, 2000, 400, 1200 } },
        { false, 1, 0, 2, { 2000, 1000, 4000, 2000, 2000 } }, { false, 1, 1, 1, { 2000, 2000, 2000, 3000, 2000 } },
        { false, 2, 2, 1, { 2000, 2000, 2000, 1000, 4000 } }, { true, 1, 1, 2, { 800, 400, 2000, 2000, 1200 } },
        { true, 2, 2, 1, { 800, 1200, 1200, 400, 2800 } },
        { false, 5, -1, 3, { 2000, 1000, 2000, 1000, 2000 } }, // answers outside 0 to 2 change nothing
    };
    for (const StartRow& row : rows)
    {
        SCOPED_TRACE(
            std::to_string(row.a) + std::to_string(row.b) + std::to_string(row.c) + (row.hard ? " hard" : " normal"));
        const PrincessStart v = ComputePrincessStart(row.hard, row.a, row.b, row.c);
        EXPECT_EQ(v.funds, row.values.funds);
        EXPECT_EQ(v.constitution, row.values.constitution);
        EXPECT_EQ(v.honourCeiling, row.values.honourCeiling);
        EXPECT_EQ(v.prowess, row.values.prowess);
        EXPECT_EQ(v.wisdom, row.values.wisdom);
    }
}

TEST(OpeningTest, ANewGameStartsFromItsFixedState)
{
    OpeningWorld w;
    w.OpeningAnswers(1, 0, 1);
    w.drama.inner.choices = { 0, 1, 1 }; // normal game, no rules, government in hand
    w.fun.money = 5;

    EXPECT_EQ(StartNewGame(*w.script, w.services), 1);

    EXPECT_EQ(w.fun.money, 200);
    EXPECT_EQ(w.fun.marked, std::vector<int>(StartingGoods().begin(), StartingGoods().end()));
    EXPECT_EQ(w.fun.marked.size(), 24u + 21u + 5u);
    EXPECT_EQ(w.fun.dresses[0], 1401);
    EXPECT_EQ(w.fun.dresses[1], 1421);
    EXPECT_EQ(w.Flag(FlagSkipOpening), 1);
    EXPECT_EQ(w.Flag(FlagOpeningChoiceA), 1);
    EXPECT_EQ(w.Flag(FlagOpeningChoiceB), 0);
    EXPECT_EQ(w.Flag(FlagOpeningChoiceC), 1);
    EXPECT_EQ(w.Var(GAMEMODE), 8);
    EXPECT_EQ(w.script->WorkAt(CGTavScr::kDifficulty), 8);
    EXPECT_EQ(w.data->GetState(), kStateNormal);
    EXPECT_EQ(w.Var(VarFinanceDelegated), 0);
    EXPECT_EQ(w.Var(VarManagementDelegated), 0);

    // A = 1, B = 0, C = 1 in the normal game.
    EXPECT_EQ(w.U(1)->GetConstitution(), 2000);
    EXPECT_EQ(w.U(1)->GetHonorMax(), 3000);
    EXPECT_EQ(w.U(1)->GetProwess(), 2000);
    EXPECT_EQ(w.U(1)->GetWisdom(), 2000);
    EXPECT_EQ(w.U(1)->GetStamina(), w.U(1)->GetStaminaMax());
    // The world of the normal game.
    const int seatStats[] = { 2000, 2000, 2500, 3000, 2500, 3000, 3000 };
    for (int i = 0; i < kStatCount; ++i)
        EXPECT_EQ(w.A(1)->GetStat(i), seatStats[i]);
    for (int i = 2; i < kStatCount; ++i)
        EXPECT_EQ(w.A(1)->GetBudget(i - 2), w.data->ToLevel(seatStats[i]));
    EXPECT_EQ(w.A(2)->GetStat(1), 4000);
    EXPECT_EQ(w.U(w.A(2)->GetLord())->GetWisdom(), 5000);
    EXPECT_EQ(w.U(w.A(3)->GetLord())->GetProwess(), 5000);
    EXPECT_EQ(w.U(42)->GetProwess(), 5000);
    EXPECT_EQ(w.U(43)->GetConstitution(), 7000);
    for (int i = 0; i < kStatusCount; ++i)
        EXPECT_EQ(w.U(41)->GetStatus(i), 6400);
    EXPECT_EQ(w.U(w.A(11)->GetLord())->GetWisdom(), 4000);
    // No knight was chosen: the funds are what the answers gave and the
    // purse for the four knights the princess's name draws.
    EXPECT_EQ(w.A(1)->GetFunds(), 2000 + 4 * w.A(1)->GetHireCost(1, 1, 24));

    // In order: the opening, the regent's three questions, the list, the
    // confirmation, the movie.
    const Calls flow
        = { "Play(Scr0000Opening)", "SelectChoice([皆の力を借りて、着実に進みたいわ|わたし一人の力でも十分よ])",
              "SelectChoice([お願いするわ|今は必要ないわ|あとで聞かせてもらえるかしら])",
              "SelectChoice([任せるわ|自分でやるわ|詳しく聞かせて])", "SelectCatalog", "SetText(1,騎士は不要。)",
              "SetText(1,これでよろしいですか？)", "SelectChoice([はい|いいえ])", "PlayMovie(Quendelmoor.mpg)" };
    int at = -1;
    for (const std::string& step : flow)
    {
        int found = -1;
        for (int i = at + 1; i < static_cast<int>(w.drama.calls.size()); ++i)
            if (w.drama.calls[static_cast<std::size_t>(i)].rfind(step, 0) == 0)
            {
                found = i;
                break;
            }
        EXPECT_GT(found, at) << step;
        at = found;
    }
    EXPECT_EQ(w.drama.inner.calls.back(), "PlayMovie(Quendelmoor.mpg)");
    EXPECT_LE(w.drama.inner.longestText, 511u);
}

TEST(OpeningTest, ASkippedOpeningTakesTheStoredAnswers)
{
    // Watching the opening with answers 2, 2, 1 ...
    OpeningWorld watched;
    watched.OpeningAnswers(2, 2, 1);
    watched.drama.inner.choices = { 1, 1, 1, 1 }; // hard game
    StartNewGame(*watched.script, watched.services);

    // ... and skipping it with the same answers stored give the same values.
    OpeningWorld skipped;
    skipped.Flag(FlagSkipOpening) = 1;
    skipped.Flag(FlagOpeningChoiceA) = 2;
    skipped.Flag(FlagOpeningChoiceB) = 2;
    skipped.Flag(FlagOpeningChoiceC) = 1;
    skipped.drama.inner.choices = { 0, 1, 1, 1, 1 };
    StartNewGame(*skipped.script, skipped.services);

    EXPECT_TRUE(skipped.Lines("Play(Scr0000Opening)").empty());
    EXPECT_EQ(skipped.Lines("SetText(1,『開幕』を省略しますか？)").size(), 1u);
    EXPECT_EQ(skipped.data->GetState(), kStateHard);
    EXPECT_EQ(skipped.Var(GAMEMODE), 24);
    for (OpeningWorld* w : { &watched, &skipped })
    {
        // The hard game's purse for two knights stays when nobody is hired.
        const int share = std::min(800 / 2, w->A(1)->GetHireCost(1, 1, w->A(1)->GetMaxTerm()));
        EXPECT_EQ(w->A(1)->GetFunds(), 800 + 2 * share);
        EXPECT_EQ(w->U(1)->GetConstitution(), 1200);
        EXPECT_EQ(w->U(1)->GetHonorMax(), 1200);
        EXPECT_EQ(w->U(1)->GetProwess(), 400);
        EXPECT_EQ(w->U(1)->GetWisdom(), 2800);
    }
    // The hard game leaves the world as it was.
    EXPECT_EQ(skipped.A(1)->GetStat(0), 1000);

    // Declining the skip shows the opening.
    OpeningWorld declined;
    declined.Flag(FlagSkipOpening) = 1;
    declined.drama.inner.choices = { 1 };
    declined.OpeningAnswers(0, 1, 2);
    StartNewGame(*declined.script, declined.services);
    EXPECT_EQ(declined.Lines("Play(Scr0000Opening)").size(), 1u);
    EXPECT_EQ(declined.Flag(FlagOpeningChoiceC), 2);
}

TEST(OpeningTest, AnAbsentOpeningIsNotMarkedSeen)
{
    OpeningWorld w;
    w.services.absent = { "Scr0000Opening" };
    StartNewGame(*w.script, w.services);
    EXPECT_EQ(w.Flag(FlagSkipOpening), 0);
}

// The answers to the regent's questions -> what follows.
struct QuestionRow
{
    const char* name;
    std::vector<int> choices; // difficulty, then rules, then delegation
    int mode;
    Calls played; // scenes after the opening
    Calls reports;
    int delegated; // variables 839 and 841 (5: untouched)
};

class OpeningQuestionTest : public ::testing::TestWithParam<QuestionRow>
{
};

TEST_P(OpeningQuestionTest, AnswersLeadWhereTheyShould)
{
    const QuestionRow& row = GetParam();
    OpeningWorld w;
    w.Var(VarFinanceDelegated) = 5;
    w.Var(VarManagementDelegated) = 5;
    w.drama.inner.choices.assign(row.choices.begin(), row.choices.end());

    StartNewGame(*w.script, w.services);

    EXPECT_EQ(w.Var(GAMEMODE), row.mode);
    EXPECT_EQ(w.data->GetState(), row.mode);
    Calls played = w.Lines("Play(");
    played.erase(played.begin());
    EXPECT_EQ(played, row.played);
    EXPECT_EQ(w.Lines("ReportScriptError"), row.reports);
    EXPECT_EQ(w.Var(VarFinanceDelegated), row.delegated);
    EXPECT_EQ(w.Var(VarManagementDelegated), row.delegated);
}

const Calls kRules = { "Play(Scr8051RulesTopicMenu)", "Play(NewGameRegentTalk)", "Play(Scr8051RulesExplanation)" };

INSTANTIATE_TEST_SUITE_P(Answers, OpeningQuestionTest,
    ::testing::Values(QuestionRow { "Normal", { 0, 1, 0 }, 8, {}, {}, 1 },
        QuestionRow { "ConfidentThenNormal", { 1, 0, 1, 1 }, 8, {}, {}, 0 },
        QuestionRow { "Hard", { 1, 1, 1, 0 }, 24, {}, {}, 1 },
        QuestionRow { "StrangeDifficultyAnswer", { 4, 1, 0 }, 8, {}, {}, 1 },
        QuestionRow { "RulesNow", { 0, 0, 1 }, 8, kRules, {}, 0 },
        QuestionRow { "RulesLaterThenNow", { 0, 2, 1, 1 }, 8, kRules, {}, 0 },
        QuestionRow { "RulesLaterThenNot", { 0, 2, 0, 1 }, 8, {}, {}, 0 },
        QuestionRow { "RulesOuterStrange", { 0, 3, 1 }, 8, {}, { "ReportScriptError(scr/story.txt(567))" }, 0 },
        QuestionRow { "RulesInnerStrange", { 0, 2, 5, 1 }, 8, {}, { "ReportScriptError(scr/story.txt(564))" }, 0 },
        QuestionRow { "DelegationDetailsThenYes", { 0, 1, 2, 0 }, 8, {}, {}, 1 },
        QuestionRow { "DelegationDetailsThenNo", { 0, 1, 2, 1 }, 8, {}, {}, 0 },
        QuestionRow { "DelegationOuterStrange", { 0, 1, 3 }, 8, {}, { "ReportScriptError(scr/story.txt(748))" }, 5 },
        QuestionRow {
            "DelegationInnerStrange", { 0, 1, 2, 4 }, 8, {}, { "ReportScriptError(scr/story.txt(745))" }, 5 }),
    [](const ::testing::TestParamInfo<QuestionRow>& info) { return std::string(info.param.name); });

TEST(OpeningTest, HiringInTheNormalGameWithADeclinedList)
{
    OpeningWorld w;
    w.OpeningAnswers(1, 0, 1); // honour ceiling 3000: four knights
    w.drama.inner.choices = { 0, 1, 1, 1, 0 }; // ..., the first list declined, the second taken
    // First list: 21, then 22 (first row again), then leave; second list:
    // 25, then 23 (row 2 once 25 is gone), then leave.
    w.drama.inner.catalogs = { 0, 0, -1, 4, 2, -1 };
    const int grade23 = w.U(23)->GetContract(1);
    const int affinity23 = w.U(23)->GetAffinity(1);
    const int princessTo23 = w.U(1)->GetAffinity(23);

    StartNewGame(*w.script, w.services);

    IGTavData::IArea* seat = w.A(1);
    const int share = seat->GetHireCost(1, 1, 24);
    const int cost21 = seat->GetHireCost(21, 1, 48);
    // The first list: every living knight without a master, with the funds
    // after the purse for four knights and each one's cost.
    ASSERT_GE(w.drama.catalogs.size(), 4u);
    const TurnDrama::Catalog& first = w.drama.catalogs[0];
    EXPECT_EQ(first.labels.size(), 18u);
    EXPECT_EQ(first.labels[0], "ユーグ");
    EXPECT_EQ(first.seconds[0], "資金" + FullWidth(2000 + 4 * share) + "　　　　費用" + FullWidth(cost21));
    EXPECT_EQ(first.images[0], "tav/spr/sel/uni21.spr");
    EXPECT_EQ(first.hints[0], "tav/txt/sel/uni21.txt");
    EXPECT_EQ(first.textStyle, "tav/tsf/pri.tsf");
    EXPECT_EQ(first.hintStyle, "tav/tsf/cat.tsf");
    EXPECT_EQ(first.mode, 3);
    EXPECT_EQ(w.drama.catalogs[1].labels[0], "シモン");

    // The declined list named both knights.
    const Calls shown = w.Lines("SetText(1,");
    const Calls expectedFirst = { "SetText(1,ユーグ。)", "SetText(1,シモン。)", "SetText(1,以上の２名。)",
        "SetText(1,これでよろしいですか？)" };
    EXPECT_TRUE(std::search(shown.begin(), shown.end(), expectedFirst.begin(), expectedFirst.end()) != shown.end());

    // Only the second choice stands, and the first was taken back whole.
    EXPECT_EQ(seat->GetRetainerCount(), 2);
    EXPECT_EQ(seat->GetRetainer(0), 23);
    EXPECT_EQ(seat->GetRetainer(1), 25);
    EXPECT_EQ(w.U(22)->GetMaster(), 0);
    EXPECT_EQ(w.U(22)->GetContractTerm(), 0);
    for (int id : { 21, 22 })
        EXPECT_EQ(w.U(id)->GetContract(1), grade23) << id;
    // Knight 21, free again, is the first the chancellor's seat hires.
    EXPECT_EQ(w.U(21)->GetMaster(), w.A(2)->GetLord());
    EXPECT_EQ(seat->GetFunds(),
        std::min(9999, 2000 + 4 * share) - seat->GetHireCost(25, 1, 48) - seat->GetHireCost(23, 1, 48));
    for (int id : { 23, 25 })
    {
        EXPECT_EQ(w.U(id)->GetMaster(), 1);
        EXPECT_EQ(w.U(id)->GetContract(1), 1);
        EXPECT_EQ(w.U(id)->GetContractTerm(), 9999);
        EXPECT_EQ(w.U(id)->GetLocation(), 1);
    }
    EXPECT_EQ(w.U(23)->GetAffinity(1), std::min(9999, affinity23 + 2500));
    EXPECT_EQ(w.U(1)->GetAffinity(23), std::min(9999, princessTo23 + 2500));

    // Their contract scenes in list order, then their variables, the
    // normal game's story variables included.
    Calls played = w.Lines("Play(");
    EXPECT_EQ(Calls(played.end() - 2, played.end()), (Calls { "Play(Scr4210Contract)", "Play(Scr4410FirstHire)" }));
    EXPECT_LT(w.IndexOf("PlayMovie(Quendelmoor.mpg)"), w.IndexOf("Play(Scr4210Contract)"));
    for (GTav::VarId v :
        { VarEvent4210FirstHire, VarStoryActive23, VarRoute23, VarEventOpenhearted1, VarFirstContract23UnlockA,
            VarEvent4410FirstHire, VarStoryActive25, VarRoute25, VarEventBoyAndSpiritAgain })
        EXPECT_EQ(w.Var(v), 1) << v.Index();
    EXPECT_EQ(w.Var(VarExplorationStage25), 3);
    EXPECT_EQ(w.Var(VarHired21), 0);
}

TEST(OpeningTest, HiringInTheHardGame)
{
    OpeningWorld w;
    w.OpeningAnswers(0, 0, 0); // honour ceiling 2000: three knights
    w.drama.inner.choices = { 1, 1, 1, 1, 0 };
    w.drama.inner.catalogs = { 0, -1 };

    StartNewGame(*w.script, w.services);

    ASSERT_EQ(w.data->GetState(), kStateHard);
    IGTavData::IArea* seat = w.A(1);
    const int longest = seat->GetMaxTerm();
    const int share = std::min(2400 / 3, seat->GetHireCost(1, 1, longest));
    const int term = std::min(share / seat->GetHireCost(21, 1, 1), longest);
    EXPECT_EQ(w.U(21)->GetMaster(), 1);
    EXPECT_EQ(w.U(21)->GetContractTerm(), term) << "no contract for life in the hard game";
    EXPECT_EQ(seat->GetFunds(), 2400 + 3 * share - seat->GetHireCost(21, 1, term));
    // Names only on the hard list.
    EXPECT_EQ(w.drama.catalogs[0].textStyle, "null");
    EXPECT_EQ(w.drama.catalogs[0].seconds[0], "");
    // The hard game unlocks no story.
    EXPECT_EQ(w.Var(VarHired21), 1);
    EXPECT_EQ(w.Var(VarStoryActive21), 0);
    EXPECT_EQ(w.Var(VarRoute21), 0);
}

TEST(OpeningTest, TheLordLevelBoundsTheHires)
{
    OpeningWorld w;
    IGTavData::IUnit* princess = w.U(1);
    princess->SetHonorMax(300); // lord level 1: nobody
    EXPECT_TRUE(HireInitialKnights(*w.script).empty());
    EXPECT_TRUE(w.drama.catalogs.empty());

    princess->SetHonorMax(1200); // lord level 3: two at most
    w.drama.inner.catalogs = { 0, 0, 0, 0 };
    EXPECT_EQ(HireInitialKnights(*w.script), (std::vector<int> { 21, 22 }));
    EXPECT_EQ(w.drama.catalogs.size(), 2u);
}

TEST(OpeningTest, KnightsWithoutAContractScene)
{
    OpeningWorld w;
    w.U(36)->SetLife(1);
    w.OpeningAnswers(0, 0, 0);
    w.drama.inner.choices = { 0, 1, 1, 0 };
    // Knight 36 stands at row 15 of the list (21 to 35, then 36).
    w.drama.inner.catalogs = { 15, -1 };

    StartNewGame(*w.script, w.services);

    EXPECT_EQ(w.U(36)->GetMaster(), 1);
    EXPECT_EQ(w.Lines("Play(").size(), 1u) << "only the opening played";
    for (int knight = 21; knight <= 39; ++knight)
    {
        if (const FirstContract* row = FindFirstContract(knight))
        {
            EXPECT_EQ(w.Var(row->hiredVariable), 0) << knight;
        }
    }
    EXPECT_EQ(FindFirstContract(36), nullptr);
}

// A first knight -> the scenes its contract plays (with the scenes that
// are not built) and the variable it sets.
TEST(OpeningTest, FirstContractScenes)
{
    struct Row
    {
        int knight;
        int row; // in the list of living knights without a master: 21 to 35, 37, 38, 39
        std::vector<std::string> absent;
        Calls played;
        GTav::VarId variable;
    };
    const Row rows[] = {
        { 22, 1, {}, { "Play(Scr4110Hire)" }, VarEvent4110Hire },
        { 30, 9, {}, { "Play(Scr62xxFirstHire)" }, VarEvent62xxFirstHire },
        { 35, 14, {}, { "Play(Scr67xxContractBody)" }, VarEvent67xxHire },
        { 35, 14, { "Scr67xxContractBody" }, { "Play(Scr67xxContractBody)", "Play(Scr67xxContract)" },
            VarEvent67xxHire },
        { 39, 17, { "Scr7110ContractBody" }, { "Play(Scr7110ContractBody)", "Play(Scr7110Contract)" },
            VarEvent71xxFirstHire },
        { 26, 5, { "Scr4500FirstHire" }, { "Play(Scr4500FirstHire)" }, VarEvent4500FirstHire },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.knight);
        OpeningWorld w;
        w.OpeningAnswers(0, 0, 0);
        w.services.absent = row.absent;
        w.drama.inner.choices = { 0, 1, 1, 0 };
        w.drama.inner.catalogs = { row.row, -1 };

        StartNewGame(*w.script, w.services);

        ASSERT_EQ(w.U(row.knight)->GetMaster(), 1);
        Calls played = w.Lines("Play(");
        played.erase(played.begin()); // the opening
        EXPECT_EQ(played, row.played);
        EXPECT_EQ(w.Var(row.variable), 1);
    }
}

TEST(OpeningTest, TheChancellorsSeatHiresFromItsList)
{
    OpeningWorld w;
    // Single-turn costs: 2 for honour ceiling 100, 4 for 400, 6 for 900.
    IGTavData::IArea* seat = w.A(2);
    seat->SetFunds(20); // a budget of 4 a knight, a purse of 40
    for (int id : { 21, 29, 30, 35, 31, 33, 34 })
        w.U(id)->SetHonorMax(100);
    w.U(25)->SetHonorMax(400);
    w.U(38)->SetHonorMax(900);
    w.U(26)->SetMaster(5);

    HireRivalKnights(*w.script);

    std::vector<int> hired;
    for (int i = 0; i < seat->GetRetainerCount(); ++i)
        hired.push_back(seat->GetRetainer(i));
    EXPECT_EQ(hired, (std::vector<int> { 21, 25, 29, 30, 35 }));
    EXPECT_EQ(seat->GetFunds(), 20);
    EXPECT_EQ(w.U(21)->GetContractTerm(), 2);
    EXPECT_EQ(w.U(25)->GetContractTerm(), 1);
    for (int id : hired)
    {
        EXPECT_EQ(w.U(id)->GetMaster(), seat->GetLord());
        EXPECT_EQ(w.U(id)->GetContract(2), 1);
    }
    EXPECT_EQ(w.U(31)->GetMaster(), 0) << "five at most";
    EXPECT_EQ(w.U(38)->GetMaster(), 0) << "beyond the budget";

    // When nobody is affordable the seat keeps its purse: more than it had.
    OpeningWorld poor;
    poor.A(2)->SetFunds(20);
    for (int id = 21; id <= 39; ++id)
        poor.U(id)->SetHonorMax(900);
    HireRivalKnights(*poor.script);
    EXPECT_EQ(poor.A(2)->GetRetainerCount(), 0);
    EXPECT_EQ(poor.A(2)->GetFunds(), 40);
}

TEST(OpeningTest, TheHardListOpensWithAFreeKnight)
{
    struct Row
    {
        std::vector<int> serving;
        int first;
    };
    const Row rows[] = { { {}, 23 }, { { 23 }, 32 }, { { 23, 32 }, 30 }, { { 23, 32, 30 }, 23 }, { { 32 }, 23 } };
    for (const Row& row : rows)
    {
        OpeningWorld w;
        w.data->SetState(kStateHard);
        for (int id : row.serving)
            w.U(id)->SetMaster(4);
        const std::vector<int> list = RivalPreferences(*w.script);
        EXPECT_EQ(list, (std::vector<int> { row.first, 21, 24, 31, 34, 25, 38, 26, 29, 30, 35 }));
    }
    OpeningWorld normal;
    EXPECT_EQ(RivalPreferences(*normal.script), (std::vector<int> { 21, 38, 26, 25, 29, 30, 35, 31, 33, 34 }));
}

bool IsWait(const std::string& call)
{
    for (const char* wait : { "WaitFrames(", "WaitClick(", "SelectChoice(", "StepFrame(", "SelectCatalog" })
        if (call.rfind(wait, 0) == 0)
            return true;
    return false;
}

// A whole opening with a skip question, a declined list and two knights.
void ScriptWholeOpening(OpeningWorld& w)
{
    w.Flag(FlagSkipOpening) = 1;
    w.drama.inner.choices = { 1, 0, 2, 1, 2, 0, 1, 0 };
    w.drama.inner.catalogs = { 0, -1, 3, 0, -1 };
    w.OpeningAnswers(0, 0, 0);
}

TEST(OpeningTest, StopsAtOnceWhenTheHostStopsAtAnyWait)
{
    int total = 0;
    {
        OpeningWorld w;
        ScriptWholeOpening(w);
        EXPECT_EQ(StartNewGame(*w.script, w.services), 1);
        total = w.drama.inner.waits;
    }
    ASSERT_GT(total, 20);
    for (int stop = 1; stop <= total; ++stop)
    {
        SCOPED_TRACE(stop);
        OpeningWorld w;
        ScriptWholeOpening(w);
        w.drama.inner.stopAtWait = stop;
        EXPECT_EQ(StartNewGame(*w.script, w.services), 0);
        ASSERT_FALSE(w.drama.calls.empty());
        EXPECT_TRUE(IsWait(w.drama.calls.back())) << w.drama.calls.back();
        EXPECT_EQ(w.drama.inner.waits, stop) << "the stopping wait is the last call";
    }
}

} // namespace
} // namespace GTavTest
