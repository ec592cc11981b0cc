// The festival scenes of the lords, the knights and the regent: their pages
// over all branches, their choices' reports, the sub-scenes as the last act
// of their roots, that none touches the game, and the order in which the
// festival day plays them.
#include "scenario/endings/EndingsScenes.h"
#include "script/CGTavScr.h"
#include "tests/endings/EndingsFixture.h"

#include <cstring>

namespace GTavTest
{
namespace
{

class FestivalCastTest : public EndingsFixture
{
protected:
    // Builds a root scene's name from a unit number, so Name(10) gives u"Scr0080FestivalWith10";
    // the digits go through Digits because std::to_string yields narrow chars.
    static std::u16string Name(int unit) { return u"Scr0080FestivalWith" + Digits(unit); }

    // Widens the decimal form char by char, which keeps the value because digits and the minus
    // sign are ASCII, so 21 becomes "21" and then u"21".
    static std::u16string Digits(int value)
    {
        std::u16string out;
        for (char c : std::to_string(value))
            out += static_cast<char16_t>(c);
        return out;
    }

    // Counts every Page step in the step list, not only those one path plays, so a scene's
    // branches all add to the total; a name FindScene cannot find gives 0, so the table comparison
    // fails instead of dereferencing null.
    static int PagesOf(std::u16string_view name)
    {
        const GTav::SceneDef* scene = GTav::FindScene(name);
        int pages = 0;
        for (std::size_t i = 0; scene && i < scene->steps.size(); ++i)
            pages += scene->steps[i].op == GTav::Op::Page ? 1 : 0;
        return pages;
    }

    // The first line of the scene's first page, as the drama log shows it.
    static std::string FirstText(std::u16string_view name)
    {
        // The scan goes in step order and stops at the first Page step, which need not be the
        // first page a given path shows.
        const GTav::SceneDef* scene = GTav::FindScene(name);
        for (std::size_t i = 0; scene && i < scene->steps.size(); ++i)
        {
            const GTav::Step& step = scene->steps[i];
            if (step.op == GTav::Op::Page)
                return RecordingDrama::Text(step.text[2]);
        }
        return {};
    }
};

// Pairs a scene name with its expected count of Page steps summed over all branches.
struct PagesRow
{
    const char16_t* scene;
    int pages;
};

// Root scenes for units 2 to 40 without 3 and 36 (30 rows), then the regent's search, then 12
// sub-scenes: 43 rows in all, a total the first test checks against the two scene registries.
const PagesRow kPages[] = {
    { u"Scr0080FestivalWith2", 18 },
    { u"Scr0080FestivalWith4", 25 },
    { u"Scr0080FestivalWith5", 32 },
    { u"Scr0080FestivalWith6", 24 },
    { u"Scr0080FestivalWith7", 16 },
    { u"Scr0080FestivalWith8", 17 },
    { u"Scr0080FestivalWith9", 27 },
    { u"Scr0080FestivalWith10", 20 },
    { u"Scr0080FestivalWith11", 14 },
    { u"Scr0080FestivalWith12", 9 },
    { u"Scr0080FestivalWith13", 18 },
    { u"Scr0080FestivalWith21", 13 },
    { u"Scr0080FestivalWith22", 25 },
    { u"Scr0080FestivalWith23", 19 },
    { u"Scr0080FestivalWith24", 23 },
    { u"Scr0080FestivalWith25", 13 },
    { u"Scr0080FestivalWith26", 26 },
    { u"Scr0080FestivalWith27", 22 },
    { u"Scr0080FestivalWith28", 11 },
    { u"Scr0080FestivalWith29", 13 },
    { u"Scr0080FestivalWith30", 15 },
    { u"Scr0080FestivalWith31", 12 },
    { u"Scr0080FestivalWith32", 13 },
    { u"Scr0080FestivalWith33", 18 },
    { u"Scr0080FestivalWith34", 18 },
    { u"Scr0080FestivalWith35", 16 },
    { u"Scr0080FestivalWith37", 8 },
    { u"Scr0080FestivalWith38", 11 },
    { u"Scr0080FestivalWith39", 12 },
    { u"Scr0080FestivalWith40", 6 },
    { u"Scr0080FestivalRegentSearch", 19 },
    { u"Scr0080FestivalWith2Invite", 27 },
    { u"Scr0080FestivalWith2Tease", 22 },
    { u"Scr0080FestivalWith10Stroll", 16 },
    { u"Scr0080FestivalWith10StrollEnd", 2 },
    { u"Scr0080FestivalWith10WrongPerson", 6 },
    { u"Scr0080FestivalWith10Defend", 16 },
    { u"Scr0080FestivalWith10CallHelp", 5 },
    { u"Scr0080FestivalWith10Parting", 3 },
    { u"Scr0080FestivalWith11Purchase", 10 },
    { u"Scr0080FestivalWith21Admire", 8 },
    { u"Scr0080FestivalWith25Talk", 17 },
    { u"Scr0080FestivalRegentGuide", 15 },
};

TEST_F(FestivalCastTest, EveryScenesPagesOverAllItsBranches)
{
    // The failure message narrows the scene name so the failing row can be read in the log.
    for (const PagesRow& row : kPages)
        EXPECT_EQ(PagesOf(row.scene), row.pages) << RecordingDrama::Text(row.scene);
    // Units 2 and 21 play on in the music of the scene before them.
    for (const char16_t* root : { u"Scr0080FestivalWith2", u"Scr0080FestivalWith21" })
    {
        const GTav::SceneDef* scene = GTav::FindScene(root);
        // ASSERT_NE ends the test on a missing root before its steps are read.
        ASSERT_NE(scene, nullptr);
        // No Music step may appear on any branch of these two roots, so whatever music was already
        // playing carries on.
        for (std::size_t i = 0; i < scene->steps.size(); ++i)
            EXPECT_NE(scene->steps[i].op, GTav::Op::Music) << RecordingDrama::Text(root);
    }
    // Every scene the lord and knight registries hold must have a row here: 43 for the table as it
    // stands.
    EXPECT_EQ(GTav::FestivalLordScenes().size() + GTav::FestivalKnightScenes().size(), std::size(kPages));
}

// Presentation only, on every path: no flag, variable or seen mark, no work
// register, no report; the retainer knights meet no princess.
TEST_F(FestivalCastTest, NoPathChangesTheGame)
{
    for (const PagesRow& row : kPages)
    {
        std::u16string name = row.scene;
        int unit = 0;
        // Only a root name gets a unit: the prefix has 19 chars, so size 21 or less leaves at most
        // two digits, as "Scr0080FestivalWith28" gives 28; sub-scene and regent names keep unit 0.
        if (name.rfind(u"Scr0080FestivalWith", 0) == 0 && name.size() <= 21)
            unit = std::stoi(RecordingDrama::Text(name.substr(19).c_str()));
        // The checks run inside the callback, once for each answer list handed to it, against the
        // calls recorded for that run.
        ForEachPath(name,
            [&](const std::vector<int>& answers)
            {
                std::string where = RecordingDrama::Text(row.scene) + " " + Describe(answers);
                for (const std::string& call : drama.calls)
                {
                    // rfind(touch, 0) == 0 means the call starts with that name, so any call to
                    // these five fails the test.
                    for (const char* touch : { "GetFlag", "SetFlag", "GetVariable", "SetVariable", "MarkSeen" })
                        EXPECT_NE(call.rfind(touch, 0), 0u) << where << ": " << call;
                }
                EXPECT_TRUE(Only("ReportScriptError").empty()) << where;
                // ASSERT stops this callback at the first work register that is not zero, naming
                // the register.
                for (int reg = 0; reg < GTav::CGTavScr::kWorkCount; ++reg)
                    ASSERT_EQ(script->Work[reg], 0) << where << " register " << reg;
                // Units 28 and above meet no choice and no line of that speaker on any path.
                if (unit >= 28)
                {
                    EXPECT_EQ(Choices(), 0) << where;
                    EXPECT_EQ(SpeakerCounts().count("リュカ"), 0u) << where;
                }
            });
    }
}

struct ReportRow
{
    const char16_t* scene;
    // 0 for each row in the table, so the bad answer always goes to the first choice.
    int choice; // the choice's place among the scene's choices
    const char* literal;
    bool goesOn; // pages follow the report
};

TEST_F(FestivalCastTest, AnAnswerOutsideTheOptionsIsReportedWithItsLiteral)
{
    const ReportRow rows[] = {
        { u"Scr0080FestivalWith2", 0, "scr/0080.txt(1292)", false },
        { u"Scr0080FestivalWith4", 0, "scr/0080.txt(2280)", false },
        { u"Scr0080FestivalWith5", 0, "scr/0080.txt(2620)", false },
        { u"Scr0080FestivalWith6", 0, "scr/0080.txt(2892)", false },
        { u"Scr0080FestivalWith7", 0, "scr/0080.txt(3097)", false },
        { u"Scr0080FestivalWith8", 0, "scr/0080.txt(3300)", false },
        { u"Scr0080FestivalWith9", 0, "scr/0080.txt(3590)", false },
        { u"Scr0080FestivalWith10", 0, "scr/0080.txt(3815)", false },
        { u"Scr0080FestivalWith11", 0, "scr/0080.txt(4581)", false },
        { u"Scr0080FestivalWith12", 0, "scr/0080.txt(4824)", false },
        { u"Scr0080FestivalWith13", 0, "scr/0080.txt(2003)", false },
        { u"Scr0080FestivalWith21", 0, "scr/0080.txt(5064)", false },
        { u"Scr0080FestivalWith22", 0, "scr/0080.txt(5455)", false },
        { u"Scr0080FestivalWith23", 0, "scr/0080.txt(5658)", false },
        { u"Scr0080FestivalWith24", 0, "scr/0080.txt(5910)", false },
        { u"Scr0080FestivalWith25", 0, "scr/0080.txt(6068)", false },
        { u"Scr0080FestivalWith26", 0, "scr/0080.txt(6499)", false },
        { u"Scr0080FestivalWith27", 0, "scr/0080.txt(6746)", false },
        { u"Scr0080FestivalRegentSearch", 0, "scr/0080.txt(6975)", false },
        { u"Scr0080FestivalWith2Invite", 0, "scr/0080.txt(1497)", true },
        { u"Scr0080FestivalWith2Tease", 0, "scr/0080.txt(1801)", false },
        { u"Scr0080FestivalWith10Stroll", 0, "scr/0080.txt(3996)", false },
        { u"Scr0080FestivalWith10WrongPerson", 0, "scr/0080.txt(4126)", true },
        { u"Scr0080FestivalWith11Purchase", 0, "scr/0080.txt(4702)", false },
        { u"Scr0080FestivalWith21Admire", 0, "scr/0080.txt(5166)", false },
        { u"Scr0080FestivalWith25Talk", 0, "scr/0080.txt(6229)", false },
        { u"Scr0080FestivalRegentGuide", 0, "scr/0080.txt(7129)", false },
    };
    for (const ReportRow& row : rows)
    {
        // Valid answers (0) up to the tested choice, then 7, which lies outside the options:
        // choice 0 gives {7}, choice 2 would give {0,0,7}.
        std::vector<int> answers(static_cast<std::size_t>(row.choice), 0);
        answers.push_back(7);
        Reset(answers);
        Play(row.scene);
        std::string where = RecordingDrama::Text(row.scene);
        // Exactly one report, and it carries this row's literal.
        EXPECT_EQ(Only("ReportScriptError"), Calls { "ReportScriptError(" + std::string(row.literal) + ")" }) << where;
        int report = Find("ReportScriptError(" + std::string(row.literal) + ")");
        // A WaitClick(180) found after the report's index means another page follows it; only the
        // invite and the wrong-person scenes go on this way.
        bool pagesAfter = Find("WaitClick(180)", report) >= 0;
        EXPECT_EQ(pagesAfter, row.goesOn) << where;
    }
    // The teasing walk goes on after its report with its closing change.
    Reset({ 7 });
    Play(u"Scr0080FestivalWith2Tease");
    // The tease does not stop at the report: its last call is WaitFrames(30), after the closing
    // transition below.
    EXPECT_EQ(drama.calls.back(), "WaitFrames(30)");
    EXPECT_TRUE(Has("SetTransition(10,tav/trs/trs4.dds,1)"));
}

TEST_F(FestivalCastTest, ASubSceneIsTheLastActOfItsRoot)
{
    // The first answer picks the branch in the root; the rest are the answers the sub-scene itself
    // consumes.
    const struct
    {
        const char16_t* root;
        std::vector<int> answers;
        const char16_t* sub;
    } rows[] = {
        { u"Scr0080FestivalWith2", { 1, 0 }, u"Scr0080FestivalWith2Invite" },
        { u"Scr0080FestivalWith2", { 2, 0 }, u"Scr0080FestivalWith2Tease" },
        { u"Scr0080FestivalWith10", { 0, 0 }, u"Scr0080FestivalWith10StrollEnd" },
        { u"Scr0080FestivalWith10", { 1, 0 }, u"Scr0080FestivalWith10Parting" },
        { u"Scr0080FestivalWith10", { 1, 1 }, u"Scr0080FestivalWith10Parting" },
        { u"Scr0080FestivalWith11", { 0, 0 }, u"Scr0080FestivalWith11Purchase" },
        { u"Scr0080FestivalWith21", { 0, 0 }, u"Scr0080FestivalWith21Admire" },
        { u"Scr0080FestivalWith25", { 1, 0 }, u"Scr0080FestivalWith25Talk" },
        { u"Scr0080FestivalRegentSearch", { 1, 0 }, u"Scr0080FestivalRegentGuide" },
    };
    for (const auto& row : rows)
    {
        std::string where = RecordingDrama::Text(row.root) + " " + Describe(row.answers);
        // The sub-scene alone gets the answers without the first, so {1, 1} plays it with {1}.
        Reset(std::vector<int>(row.answers.begin() + 1, row.answers.end()));
        Play(row.sub);
        Calls alone = Texts();
        Reset(row.answers);
        Play(row.root);
        Calls texts = Texts();
        // Guards the subtraction below, which would run past the start of texts if the root showed
        // fewer text calls than the sub-scene.
        ASSERT_GE(texts.size(), alone.size()) << where;
        // The sub-scene's text calls must be exactly the tail of the root's, so nothing plays
        // after the sub-scene and nothing in it differs.
        EXPECT_EQ(Calls(texts.end() - static_cast<long>(alone.size()), texts.end()), alone) << where;
    }
    // Standing up to the thugs: the lady lord's fight, then her parting.
    Reset({ 1, 0 });
    Play(u"Scr0080FestivalWith10");
    EXPECT_TRUE(Has("SetSprite(9,tav/spr/bac/hb070003.spr)"));
    EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/ha300200.spr)"));
}

// The festival day with every lord and knight fond of the princess: each
// scene in the fixed order, units 3 and 36 without one, the regent's search
// after the knights.
TEST_F(FestivalCastTest, TheDayPlaysEveryQualifyingCharacterInItsOrder)
{
    // Lords 2 to 13: alive, affinity 9999 toward unit 1, and their own area on faction 1, well
    // over the 4900 the pass tests; unit 3 is set up too but has no scene in the order.
    for (int unit = 2; unit <= 13; ++unit)
    {
        data.block.units[unit].life = 1;
        data.block.units[unit].affinity[1] = 9999;
        data.block.areas[unit].faction = 1;
    }
    // Knights 21 to 40 alive, serving master 1 at location 1; unit 36 is set up but has no scene
    // in the order.
    for (int unit = 21; unit <= 40; ++unit)
    {
        data.block.units[unit].life = 1;
        data.block.units[unit].master = 1;
        data.block.units[unit].location = 1;
    }
    std::vector<std::u16string> order = { u"Scr0080FestivalEve", u"Scr0080IntoTheTown" };
    for (int unit : { 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 })
        order.push_back(Name(unit));
    order.push_back(u"Scr0080CrowdInterlude");
    for (int unit = 21; unit <= 40; ++unit)
        if (unit != 36)
            order.push_back(Name(unit));
    order.push_back(u"Scr0080FestivalRegentSearch");
    order.push_back(u"Scr0080PlayBarker");
    order.push_back(u"Scr0080NightBall");

    Reset({ 2 }); // the eve's first choice: the regent worries
    // Pads the answers to 200 entries of 1, so every choice after the eve's first gets answer 1.
    drama.choices.resize(200, 1);
    Play(u"Scr0080Nativity");
    Calls texts = Texts();
    std::size_t at = 0;
    // Each scene's first text must come after the match of the scene before it, and at moves one
    // past that match, so two scenes cannot share one call and any swap of order fails.
    for (const std::u16string& scene : order)
    {
        std::string first = FirstText(scene);
        auto it = std::find_if(texts.begin() + static_cast<long>(at), texts.end(),
            [&](const std::string& call) { return call.find(first) != std::string::npos; });
        ASSERT_NE(it, texts.end()) << RecordingDrama::Text(scene.c_str()) << " missing or out of order";
        at = static_cast<std::size_t>(it - texts.begin()) + 1;
    }
}

TEST_F(FestivalCastTest, AQuietDayHasOnlyTheChain)
{
    // Searches all recorded calls in any order, so this only tells whether a scene's first line
    // appeared at all.
    auto shown = [&](std::u16string_view scene)
    {
        std::string first = FirstText(scene);
        return std::any_of(drama.calls.begin(), drama.calls.end(),
            [&](const std::string& call) { return call.find(first) != std::string::npos; });
    };
    // No unit is set up here, so no lord, knight or regent scene passes; answer 0 at the eve's
    // first choice leaves the regent out.
    Reset({ 0 });
    Play(u"Scr0080Nativity");
    for (int unit : { 2, 4, 13, 21, 28, 40 })
        EXPECT_FALSE(shown(Name(unit))) << unit;
    EXPECT_FALSE(shown(u"Scr0080FestivalRegentSearch"));
    for (const char16_t* scene : { u"Scr0080FestivalEve", u"Scr0080IntoTheTown", u"Scr0080CrowdInterlude",
             u"Scr0080PlayBarker", u"Scr0080OpenAirPlay", u"Scr0080NightBall" })
        EXPECT_TRUE(shown(scene)) << RecordingDrama::Text(scene);
}

} // namespace
} // namespace GTavTest
