// The rules tutorial: the road each answer takes through its scenes (heard
// as the scenes the chain plays one after another), a hand-over that does not
// deepen the call stack however often the player goes round, the review
// menu's offers, the closing by game mode, and the pictures' waits.
#include "tests/freetime/FreeTimeFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace GTavTest
{
namespace
{

// The scenes a play runs one inside another (every scene the chain hands
// over to), in order.
class SceneLog
{
public:
    SceneLog() { GTav::SetNestedSceneListener(&Hear, this); }
    ~SceneLog() { GTav::SetNestedSceneListener(nullptr, nullptr); }
    SceneLog(const SceneLog&) = delete;
    SceneLog& operator=(const SceneLog&) = delete;

    std::vector<std::string> names;

private:
    static void Hear(const GTav::SceneDef& scene, void* self)
    {
        static_cast<SceneLog*>(self)->names.push_back(Utf8(scene.name).substr(std::string("Scr8051Rules").size()));
    }
};

struct Road
{
    const char16_t* entry;
    std::vector<int> answers;
    std::vector<std::string> scenes; // the scenes the chain runs, "Scr8051Rules" left out
    const char* report; // a script error reported, or null
};

TEST(RulesTutorial, EachAnswerLeadsWhereTheGraphSays)
{
    const Road roads[] = {
        // The shortest first entry: understood, no detail, government understood at once.
        { u"Scr8051RulesTopicMenu", { 0, 0, 2 },
            { "TopicMenu", "Basics", "FundsIntro", "GovernmentIntro", "GovernmentMenu", "Summary" }, nullptr },
        // Winning support repeated, the funds in detail.
        { u"Scr8051RulesBasics", { 1, 1, 0, 1, 0, 2 },
            { "Basics", "WinningSupport", "WinningSupport", "FundsIntro", "Funds", "GovernmentIntro", "GovernmentMenu",
                "Summary" },
            nullptr },
        // The operation scenes go back to their subject's overview.
        { u"Scr8051RulesTaxRateOperation", { 0, 1, 2 }, { "TaxRateOperation", "TaxRate", "GovernmentMenu", "Summary" },
            nullptr },
        { u"Scr8051RulesInvestmentOperation", { 0, 1, 2 },
            { "InvestmentOperation", "Investment", "GovernmentMenu", "Summary" }, nullptr },
        { u"Scr8051RulesInformation", { 0, 2, 1, 0, 2 },
            { "Information", "Investment", "InvestmentSectors", "InvestmentSectors", "GovernmentMenu", "Summary" },
            nullptr },
        { u"Scr8051RulesTaxRateEffects", { 0, 0, 2, 0, 2 },
            { "TaxRateEffects", "Investment", "InvestmentOperation", "InvestmentSectors", "GovernmentMenu", "Summary" },
            nullptr },
        // The knights' operation: the intro has no choice; details lead back to the overview.
        { u"Scr8051RulesGovernmentMenu", { 1, 0, 1, 1, 1, 0, 1, 2, 2 },
            { "GovernmentMenu", "KnightsIntro", "KnightsOverview", "CommandOperation", "LordActions", "KnightActions",
                "Move", "MoveOperation", "MoveDetail", "GovernmentMenu", "Summary" },
            nullptr },
        { u"Scr8051RulesMoveDetail", { 0, 2, 0, 2, 2 },
            { "MoveDetail", "KnightsOverview", "KnightActions", "KnightActions", "GovernmentMenu", "Summary" },
            nullptr },
        // An index outside the options is reported and ends the chain.
        { u"Scr8051RulesGovernmentMenu", { 5 }, { "GovernmentMenu" }, "ReportScriptError(scr/8051.txt(835))" },
        { u"Scr8051RulesLordActions", { 3 }, { "LordActions" }, "ReportScriptError(scr/8051.txt(3237))" },
        // The review: enough at once is the closing.
        { u"Scr8051RulesExplanation", { 0 }, { "Explanation", "ReviewMenu", "Closing" }, nullptr },
        // Offer 2 heard again runs the funds chain to the summary, then offer 3 is asked at once.
        { u"Scr8051RulesExplanation", { 2, 1, 0, 2, 0 },
            { "Explanation", "ReviewMenu", "FundsIntro", "GovernmentIntro", "GovernmentMenu", "Summary", "Closing" },
            nullptr },
        // Offer 4 heard again ends the review with the knights' chain, without the closing.
        { u"Scr8051RulesExplanation", { 2, 2, 2, 1, 2, 2, 2 },
            { "Explanation", "ReviewMenu", "KnightsIntro", "KnightsOverview", "KnightActions", "GovernmentMenu",
                "Summary" },
            nullptr },
        // Another explanation at offer 4 comes round to offer 1; a bad index at offer 1 goes on with offer 2.
        { u"Scr8051RulesExplanation", { 2, 2, 2, 2, 7, 0 }, { "Explanation", "ReviewMenu", "Closing" },
            "ReportScriptError(scr/8051.txt(6155))" },
    };
    for (const Road& road : roads)
    {
        GameState setup(1, { { GTav::GAMEMODE, 8 } });
        setup.choices.assign(road.answers.begin(), road.answers.end());
        FreeTimeStage stage(setup);
        SceneLog log;
        ASSERT_TRUE(stage.Play(road.entry));
        const std::string title = Utf8(road.entry) + " answers " + std::to_string(road.answers.size());
        EXPECT_EQ(log.names, road.scenes) << title;
        const std::vector<std::string> reports = stage.Only("ReportScriptError");
        EXPECT_EQ(reports, road.report ? std::vector<std::string> { road.report } : std::vector<std::string> {})
            << title;
        EXPECT_TRUE(stage.drama.choices.empty()) << title << ": answers left over";
    }
}

// The princess's page after a choice repeats the chosen option's own text.
TEST(RulesTutorial, EchoRepeatsTheChosenOption)
{
    GameState setup(1, { { GTav::GAMEMODE, 8 } });
    setup.choices = { 2, 2, 0 };
    FreeTimeStage stage(setup);
    ASSERT_TRUE(stage.Play(u"Scr8051RulesExplanation"));
    for (const char* echo : { "SetTextLines(1,[ほかの説明がいいわ||])", "SetTextLines(1,[もう十分よ||])" })
        EXPECT_TRUE(stage.Has(echo)) << echo;
    // Offer 3 was asked (finance), and the echo of "enough" came there.
    EXPECT_EQ(stage.Count("SelectChoice([もう十分よ|ええ、財政の話をもう一度|ほかの説明がいいわ])"), 1);
}

// Going round any number of times keeps the call depth: a chain nested
// once per hand-over would hit the kit's depth limit long before this.
TEST(RulesTutorial, RepeatingWithoutLimitKeepsTheDepth)
{
    GameState setup(1, { { GTav::GAMEMODE, 8 } });
    setup.choices = { 1 };
    for (int i = 0; i < 150; ++i)
        setup.choices.push_back(1); // winning support once more
    for (int answer : { 0, 0, 2 })
        setup.choices.push_back(answer);
    FreeTimeStage stage(setup);
    SceneLog log;
    ASSERT_TRUE(stage.Play(u"Scr8051RulesBasics"));
    EXPECT_EQ(std::count(log.names.begin(), log.names.end(), "WinningSupport"), 151);
    EXPECT_EQ(log.names.back(), "Summary");
    EXPECT_TRUE(stage.Only("ReportScriptError").empty());
}

struct ClosingCase
{
    int mode; // GAMEMODE
    int pages; // pages of the closing
    bool reported; // the game-mode error
    const char* firstContractLine;
};

TEST(RulesTutorial, ClosingFollowsTheGameMode)
{
    const ClosingCase cases[] = {
        { 24, 6 + 4 + 12, false, "試練の間、騎士の忠誠は契約で得ます。" },
        { 8, 6 + 4 + 12, false, "試練の間、契約を交わした騎士は、" },
        { 0, 6 + 1 + 12, true, "エラー：ゲームモードが" },
        { 12, 6 + 1 + 12, true, "エラー：ゲームモードが" },
    };
    for (const ClosingCase& c : cases)
    {
        FreeTimeStage stage(GameState(1, { { GTav::GAMEMODE, c.mode } }));
        stage.script->Result() = -5;
        ASSERT_TRUE(stage.Play(u"Scr8051RulesClosing"));
        EXPECT_EQ(stage.script->Result(), c.mode);
        EXPECT_EQ(stage.Pages(), c.pages) << c.mode;
        EXPECT_EQ(stage.Has("ReportScriptError(scr/8051.txt(6500))"), c.reported) << c.mode;
        bool shown = false;
        for (const std::string& call : stage.drama.calls)
            shown = shown || call.find(c.firstContractLine) != std::string::npos;
        EXPECT_TRUE(shown) << c.mode;
        // The office stage is left for the caller's next page, the music untouched.
        const Calls tail(stage.drama.calls.end() - 7, stage.drama.calls.end());
        const Calls office = { "ClearScreen()", "SetTransition(0,null,0)", "SetSprite(0,tav/spr/bac/ha080000.spr)",
            "SetSprite(1,tav/spr/cha/ca020031.spr)", "SetSprite(11,tav/spr/cha/ca000001.spr)",
            "SetSprite(10,tav/spr/txt.spr)", "SetTransition(0,null,0)" };
        EXPECT_EQ(tail, office) << c.mode;
        EXPECT_TRUE(stage.Only("SetMusic").empty()) << c.mode;
    }
}

// The waits of each picture: two of 30 frames, five for a decide button;
// the three tax rates shown in turn with no page between them; the
// knights' introduction waits 20 frames before the overview.
TEST(RulesTutorial, PicturesWaitAsTheirKindAsks)
{
    GameState setup(1, { { GTav::GAMEMODE, 8 } });
    setup.choices = { 5 };
    FreeTimeStage stage(setup);
    ASSERT_TRUE(stage.Play(u"Scr8051RulesTaxRateOperation"));
    std::string shown;
    for (const std::string& call : stage.drama.calls)
    {
        if (call.rfind("SetSprite(0,tav/spr/bac/mt_", 0) == 0)
            shown += " " + call.substr(27, call.size() - 27 - 5);
        else if (call == "WaitFrames(30)")
            shown += "w";
        else if (call == "WaitClick(180)")
            shown += "p";
    }
    EXPECT_EQ(shown, " zeiritu_0wwpp zeiritu_keibiww zeiritu_tujyoww zeiritu_jyukawwp zeiritu_ketteiwwwwwpp");

    GameState knights(1, { { GTav::GAMEMODE, 8 } });
    knights.choices = { 5 };
    FreeTimeStage intro(knights);
    ASSERT_TRUE(intro.Play(u"Scr8051RulesKnightsIntro"));
    const Calls& calls = intro.drama.calls;
    const auto pause = std::find(calls.begin(), calls.end(), "WaitFrames(20)");
    ASSERT_NE(pause, calls.end());
    EXPECT_EQ(std::count(calls.begin(), pause, "WaitClick(180)"), 6);
    EXPECT_EQ(*std::find_if(pause, calls.end(), [](const std::string& c) { return c.rfind("SetSprite(0,", 0) == 0; }),
        "SetSprite(0,tav/spr/bac/mt_koudou_0.spr)");
}

} // namespace
} // namespace GTavTest
