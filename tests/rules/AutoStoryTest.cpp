// The knights' automatic stories: rows by turn window and requirement, the
// audience question and what a grant, a refusal or a refusal on the
// window's last turn changes, the choices the scenes leave behind, and the
// order of the knights.
#include "script/rules/RuleKit.h"
#include "script/rules/tables/MomentRules.h"
#include "tests/rules/RulesFixture.h"

#include <deque>
#include <utility>

namespace GTavTest
{
namespace
{

using VarValues = std::vector<std::pair<GTav::VarId, int>>;

// One row of the automatic stories: a knight with his story running at a turn, the variables given
// beforehand, the answers queued for the audience questions in the order they are asked, and the
// report each named scene hands back. Then what must follow: the scenes played in order, the
// variables, the number of questions and the units left dead.
struct StoryCase
{
    const char* name;
    int knight;
    int turn;
    VarValues given; // besides the knight's story running
    std::deque<int> answers; // to the audience questions: 0 grant, 1 put off
    // The rules branch on a report's slots, as the rows show: Scr4000Consolation reporting 2 in
    // its first slot moves stage 21 from 2 to 3 and sets retry 21 to 1, while
    // Scr4151AutoStoryPiece3 reporting 0 instead of 2 keeps stage 22 at 1 and sets retry 22A.
    std::vector<std::pair<std::string, Report>> reports;
    Scenes played;
    VarValues expected;
    int audiences;
    // Units listed here get life 2, the value these tests use for a dead unit.
    std::vector<int> dead = {};
};

// Knights 21 to 26 map to their own active variable; any other number, 27 in the rows, gets
// VarStoryActive27. The rows read the variable as 1 while the story runs and 2 once it has ended.
GTav::VarId ActiveVariable(int knight)
{
    switch (knight)
    {
    case 21:
        return RT::VarStoryActive21;
    case 22:
        return RT::VarStoryActive22;
    case 23:
        return RT::VarStoryActive23;
    case 24:
        return RT::VarStoryActive24;
    case 25:
        return RT::VarStoryActive25;
    case 26:
        return RT::VarStoryActive26;
    default:
        return RT::VarStoryActive27;
    }
}

class AutoStory : public RulesFixture
{
protected:
    // RunAt resets before it sets the turn; the rows set units, variables and queued answers
    // beforehand and expect the run to act on them.
    void RunAt(int turn)
    {
        Reset();
        script->Turn = turn;
        RT::RunAutoStory(*script, services);
    }

    // Each audience question shows one SelectChoice call, so counting the calls that start with
    // that name counts the questions; rfind from position 0 matches only at the start.
    int Audiences() const
    {
        int count = 0;
        for (const std::string& call : drama.calls)
            if (call.rfind("SelectChoice(", 0) == 0)
                ++count;
        return count;
    }
};

class StoryRows : public AutoStory, public ::testing::WithParamInterface<StoryCase>
{
};

TEST_P(StoryRows, PlayAndRecord)
{
    const StoryCase& c = GetParam();
    Living(c.knight);
    V(ActiveVariable(c.knight)) = 1;
    // These units are alive in every row unless listed in dead, which is applied after and so
    // wins: killing 3 makes knight 27 search with 7, killing 3, 7 and 11 ends his story, and
    // killing 8 ends knight 24's.
    for (int unit : { 2, 3, 4, 7, 8, 11, 12 })
        U(unit).life = 1;
    for (int unit : c.dead)
        U(unit).life = 2;
    for (const auto& [variable, value] : c.given)
        V(variable) = value;
    // Knight 21's rows trace his window: a grant on turn 1 plays his date and sets stage 1, a
    // put-off on turn 4 keeps the story running, the same put-off on turn 5 sets active to 2, and
    // turn 6 asks nothing.
    drama.choices = c.answers;
    for (const auto& [scene, report] : c.reports)
        Answers(scene, report);

    RunAt(c.turn);

    // Scenes must match in order, not just as a set.
    EXPECT_EQ(services.played, c.played);
    EXPECT_EQ(Audiences(), c.audiences);
    for (const auto& [variable, value] : c.expected)
        EXPECT_EQ(V(variable), value) << "variable " << variable.Index();
    // The stories never count as events of the run, and show no caption.
    EXPECT_EQ(script->EventResult, GTav::kEventNone);
    for (const std::string& event : Events())
        EXPECT_EQ(event.rfind("Caption(", 0), std::string::npos) << event;
}

// clang-format off
const StoryCase kStoryCases[] = {
    { "Knight21DateGranted", 21, 1, {}, { 0 }, {}, { "Scr4052Date1" },
      { { RT::VarStoryStage21, 1 }, { RT::VarStoryActive21, 1 } }, 1 },
    { "Knight21PutOffBeforeTheLastTurn", 21, 4, {}, { 1 }, {}, {},
      { { RT::VarStoryStage21, 0 }, { RT::VarStoryActive21, 1 } }, 1 },
    { "Knight21PutOffOnTheLastTurnEnds", 21, 5, {}, { 1 }, {}, {},
      { { RT::VarStoryStage21, 0 }, { RT::VarStoryActive21, 2 } }, 1 },
    { "Knight21StageNotReachedNoQuestion", 21, 6, {}, {}, {}, {}, { { RT::VarStoryActive21, 1 } }, 0 },
    { "Knight21TurnRowWithoutAudience", 21, 10, {}, {}, {}, { "Scr4020NastyRumour" }, {}, 0 },
    { "Knight21ConsolationAsksForMore", 21, 15, { { RT::VarStoryStage21, 2 } }, { 0 },
      { { "Scr4000Consolation", { 2, -1, -1, -1 } } }, { "Scr4000Consolation" },
      { { RT::VarStoryStage21, 3 }, { RT::VarStoryRetry21, 1 } }, 1 },
    { "Knight21RetryRefusedEnds", 21, 18, { { RT::VarStoryRetry21, 1 } }, {},
      { { "Scr4000AutoStoryPiece1", { 2, -1, -1, -1 } } }, { "Scr4000AutoStoryPiece1" },
      { { RT::VarStoryActive21, 2 } }, 0 },
    { "Knight21RetryNeedsItsVariable", 21, 18, {}, {}, {}, {}, { { RT::VarStoryActive21, 1 } }, 0 },
    { "Knight22PutOffAtTurn4Retries", 22, 4, { { RT::VarStoryStage22, 1 } }, { 1 }, {}, {},
      { { RT::VarStoryRetry22A, 1 }, { RT::VarStoryActive22, 1 }, { RT::VarStoryStage22, 1 } }, 1 },
    { "Knight22AskedAgainAtTurn5", 22, 5, { { RT::VarStoryStage22, 1 }, { RT::VarStoryRetry22A, 1 } }, { 0 },
      { { "Scr4151AutoStoryPiece3", { 2, -1, -1, -1 } } },
      { "Scr4151AutoStoryPiece1", "Scr4151ParentsLove", "Scr4151AutoStoryPiece3" },
      { { RT::VarStoryStage22, 2 } }, 1 },
    { "Knight22ParentsLoveWithoutTheAnswer", 22, 4, { { RT::VarStoryStage22, 1 } }, { 0 },
      { { "Scr4151AutoStoryPiece3", { 0, -1, -1, -1 } } },
      { "Scr4151AutoStoryPiece1", "Scr4151ParentsLove", "Scr4151AutoStoryPiece3" },
      { { RT::VarStoryStage22, 1 }, { RT::VarStoryRetry22A, 1 } }, 1 },
    { "Knight22WeepingWomanOpensTheRoute", 22, 14, {}, {}, {}, { "Scr4120WeepingWoman" },
      { { GTav::VarRoute22, 1 }, { RT::VarLikeAChild, 1 }, { RT::VarSpyReport, 1 }, { RT::VarEvent422, 1 },
        { RT::VarGracefulCruelty, 1 }, { RT::VarWayOfSorrowsSword, 1 }, { RT::VarCastleDeathStruggle, 1 },
        { RT::VarReportOnDestruction, 1 }, { RT::VarLoveAndOtherDemons, 1 } }, 0 },
    { "Knight22WithoutUnit3Ends", 22, 37, {}, {}, {}, {}, { { RT::VarStoryActive22, 2 } }, 0, { 3 } },
    { "Knight22WithUnit3", 22, 40, {}, {}, {}, { "Scr4120WayOfSorrows" }, { { RT::VarStoryActive22, 1 } }, 0 },
    { "Knight22LeadIn", 22, 46, {}, {}, {}, { "Scr4120LoveAndOtherDemons" },
      { { GTav::VarRoute22, 3 }, { GTav::VarEndingSelectable, 1 } }, 0 },
    { "Knight23StageTwoFirstThenThree", 23, 6, { { RT::VarStoryStage23, 1 } }, { 0 },
      { { "Scr4200AdultsHaveAPast", { 0, 1, -1, -1 } } }, { "Scr4200Openhearted3", "Scr4200AdultsHaveAPast" },
      { { RT::VarStoryStage23, 3 }, { RT::VarStoryRetry23A, 0 } }, 1 },
    { "Knight23SecondAnswerMissing", 23, 9, { { RT::VarStoryStage23, 1 } }, { 0 },
      { { "Scr4200AdultsHaveAPast", { 0, 0, -1, -1 } } }, { "Scr4200Openhearted3", "Scr4200AdultsHaveAPast" },
      { { RT::VarStoryStage23, 2 }, { RT::VarStoryRetry23A, 1 } }, 1 },
    { "Knight23Date4WithoutTheAnswerEnds", 23, 10, { { RT::VarStoryRetry23A, 1 } }, {},
      { { "Scr4200Date4", { -1, 0, -1, -1 } } }, { "Scr4200Date4" }, { { RT::VarStoryActive23, 2 } }, 0 },
    { "Knight24ArtSuppliesTakenUp", 24, 26, {}, {}, { { "Scr4353AutoStoryPiece1", { 0, -1, -1, -1 } } },
      { "Scr4353AutoStoryPiece1", "Scr4353GiftArtSupplies" }, { { RT::VarStoryActive24, 1 } }, 0 },
    { "Knight24ArtSuppliesRefusedEnds", 24, 26, {}, {}, { { "Scr4353AutoStoryPiece1", { 1, -1, -1, -1 } } },
      { "Scr4353AutoStoryPiece1" }, { { RT::VarStoryActive24, 2 } }, 0 },
    { "Knight24TeacherGone", 24, 12, {}, {}, {}, {}, { { RT::VarStoryActive24, 2 } }, 0, { 8 } },
    { "Knight25WishRefusedInEntry12", 25, 32, { { RT::VarStoryStage25, 1 } }, { 0 },
      { { "Scr4451InnocentWish", { 2, 0, 2, 0 } } }, { "Scr4451InnocentWish" },
      { { RT::VarStoryStage25, 2 }, { RT::VarStoryActive25, 2 } }, 1 },
    { "Knight25WishFledInEntry13", 25, 33, { { RT::VarStoryStage25, 1 } }, { 0 },
      { { "Scr4451InnocentWish", { 0, 0, 0, 1 } } }, { "Scr4451InnocentWish" }, { { RT::VarStoryActive25, 2 } }, 1 },
    { "Knight25WishGranted", 25, 32, { { RT::VarStoryStage25, 1 } }, { 0 },
      { { "Scr4451InnocentWish", { 2, 1, 0, 0 } } }, { "Scr4451InnocentWish" },
      { { RT::VarProgress25, 4 }, { RT::VarStoryActive25, 1 }, { RT::VarStoryRetry25, 0 } }, 1 },
    { "Knight25WishUndecided", 25, 32, { { RT::VarStoryStage25, 1 } }, { 0 },
      { { "Scr4451InnocentWish", { 2, 2, 0, 0 } } }, { "Scr4451InnocentWish" },
      { { RT::VarProgress25, 0 }, { RT::VarStoryRetry25, 1 } }, 1 },
    { "Knight25WishPutOffAtTheEnd", 25, 33, { { RT::VarStoryStage25, 1 } }, { 1 }, {}, {},
      { { RT::VarStoryStage25, 1 }, { RT::VarStoryRetry25, 1 }, { RT::VarStoryActive25, 1 } }, 1 },
    { "Knight25SecondWishBothAnswers", 25, 34, { { RT::VarStoryRetry25, 1 } }, { 0 },
      { { "Scr4451InnocentWish", { 0, 0, 1, 2 } } }, { "Scr4451InnocentWish" }, { { RT::VarStoryActive25, 2 } }, 1 },
    { "Knight25SecondWishOneAnswer", 25, 34, { { RT::VarStoryRetry25, 1 } }, { 0 },
      { { "Scr4451InnocentWish", { 0, 0, 0, 2 } } }, { "Scr4451InnocentWish" },
      { { RT::VarProgress25, 4 }, { RT::VarStoryActive25, 1 } }, 1 },
    { "Knight25SecondWishPutOffNothing", 25, 34, { { RT::VarStoryRetry25, 1 } }, { 1 }, {}, {},
      { { RT::VarStoryActive25, 1 }, { RT::VarProgress25, 0 } }, 1 },
    { "Knight25FleetingDreamChoice2", 25, 36, {}, {}, { { "Scr4420FleetingDream", { 2, -1, -1, -1 } } },
      { "Scr4420FleetingDream" }, { { RT::VarStoryActive25, 2 }, { GTav::VarEndingSelectable, 1 } }, 0 },
    { "Knight27SearchWithTheFirstLiving", 27, 36, {}, {}, {}, { "Scr4642SearchWith7", "Scr4642AfterSearch2" },
      { { RT::VarStoryRetry27, 1 }, { RT::VarStoryActive27, 1 } }, 0, { 3 } },
    { "Knight27NobodyToSearchWithEnds", 27, 36, {}, {}, {}, {}, { { RT::VarStoryActive27, 2 } }, 0, { 3, 7, 11 } },
    { "Knight27ChancellorGone", 27, 30, {}, {}, {}, { "Scr4642AfterSearch1" }, {}, 0, { 2 } },
    { "Knight27LeadIn", 27, 43, {}, {}, {}, { "Scr4642PrinceSearchBishop", "Scr4642AfterSearch3" },
      { { GTav::VarRoute27, 3 }, { GTav::VarEndingSelectable, 1 } }, 0 },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(
    Knights, StoryRows, ::testing::ValuesIn(kStoryCases), [](const auto& info) { return info.param.name; });

// All seven knights run in one turn, from 21 to 27. Knight 23, serving master 3, is passed over,
// which leaves five questions and seven scenes, with knight 26 playing two; Subject is 27
// afterwards.
TEST_F(AutoStory, KnightsInOrderEachUnderHisOwnSubject)
{
    for (int knight = 21; knight <= 27; ++knight)
    {
        Living(knight);
        V(ActiveVariable(knight)) = 1;
    }
    U(23).master = 3; // serves another lord: his story waits
    RunAt(2);
    EXPECT_EQ(services.played,
        (Scenes { "Scr4052Date1", "Scr4151CagedBird", "Scr4320AutoStoryPiece1", "Scr4451Date1", "Scr4500GlassSoul1",
            "Scr4552GlassSoul2", "Scr4651PrinceDisappearance" }));
    EXPECT_EQ(Audiences(), 5);
    EXPECT_EQ(script->Subject, 27);
    EXPECT_EQ(V(RT::VarStoryStage23), 0);

    // Back in the princess's service, his story goes on where its windows
    // still hold.
    U(23).master = 1;
    // With master 1 again on turn 3, only knight 23's two scenes play and his stage becomes 1.
    RunAt(3);
    EXPECT_EQ(services.played, (Scenes { "Scr4200Openhearted1", "Scr4200Openhearted2" }));
    EXPECT_EQ(V(RT::VarStoryStage23), 1);
}

// Active 2 marks an ended story and life 2 a dead knight; with the debug trace on, the trace count
// tells which knights were looked at.
TEST_F(AutoStory, EndedOrDeadKnightsHaveNoStory)
{
    Living(21);
    V(RT::VarStoryActive21) = 2;
    Living(22);
    U(22).life = 2;
    V(RT::VarStoryActive22) = 1;
    drama.variables[GTav::VarDebugTrace] = 1;
    RunAt(1);
    EXPECT_TRUE(services.played.empty());
    EXPECT_EQ(Audiences(), 0);
    // Knight 21 was looked at (his trace shows), the dead knight 22 not.
    EXPECT_EQ(TracesShown(), 1);
}

// AudienceAnswer comes out the other way round from the choice index: putting off with 1 leaves it
// 0, and granting with 0 leaves it 1.
TEST_F(AutoStory, AudienceQuestion)
{
    Living(21);
    V(RT::VarStoryActive21) = 1;
    drama.choices = { 1 };
    RunAt(3);
    const Calls expected = {
        "SetMusic(0,null)",
        "SetSprite(0,tav/spr/bac/ha080000.spr)",
        "SetSprite(11,tav/spr/cha/ca000001.spr)",
        "SetSprite(10,tav/spr/txt.spr)",
        "SetSprite(1,tav/spr/cha/ca020631.spr)",
        "SetTransition(20,null,0)",
        "WaitFrames(20)",
        "SetVoice(null)",
        "SetText(0,摂政)",
        "SetTextLines(1,[姫様、少々よろしいでしょうか。|ユーグ殿が、姫様へのお目通りを願い出ております。|"
        "お会いになりますか？])",
        "SetTransition(0,null,0)",
        "WaitClick(180)",
        "SetVoice(null)",
        "SetText(0,null)",
        "SetText(1,null)",
        "SetSprite(1,tav/spr/cha/ca020030.spr)",
        "SetTransition(0,null,0)",
        "SetVoice(null)",
        "SelectChoice([ええ、通してちょうだい|今は見合わせておきます])",
    };
    Calls shown = drama.Presentation();
    // Asserted first so the slice below never runs past the end of shown; only the opening calls
    // up to the choice are compared.
    ASSERT_GE(shown.size(), expected.size());
    EXPECT_EQ(Calls(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
    EXPECT_EQ(script->AudienceAnswer, 0);

    // Knight 26 waits in the castle town.
    Living(26);
    V(RT::VarStoryActive26) = 1;
    // Knight 21's story is set as ended so only knight 26 asks, with his own question text.
    V(RT::VarStoryActive21) = 2;
    drama.choices = { 0 };
    RunAt(3);
    EXPECT_TRUE(
        Logged("SetTextLines(1,[姫様、少々よろしいでしょうか。|ノエル殿が、いま城下に参っておられるとのことです。|"
               "こちらへお呼びいたしましょうか？])"));
    EXPECT_EQ(script->AudienceAnswer, 1);
    EXPECT_EQ(services.played, (Scenes { "Scr4500GlassSoul1", "Scr4552GlassSoul2" }));
}

// A question cut short by the end of the game is neither a grant nor a
// refusal: nothing of the row applies, even on the window's last turn.
TEST_F(AutoStory, AudienceCutShortChangesNothing)
{
    // Turn 5 is the last of knight 21's window, where a put-off would end his story, as in the row
    // Knight21PutOffOnTheLastTurnEnds; a stop at wait 1, 2 or 3 must leave it running at stage 0.
    for (int wait = 1; wait <= 3; ++wait)
    {
        SCOPED_TRACE(wait);
        Living(21);
        V(RT::VarStoryActive21) = 1;
        V(RT::VarStoryStage21) = 0;
        // Preset to 1 so the 0 read afterwards shows the cut-short question still wrote it.
        script->AudienceAnswer = 1;
        drama.host.running = true;
        drama.waits = 0;
        drama.stopAtWait = wait;
        drama.choices = { 1 };
        RunAt(5);
        EXPECT_TRUE(services.played.empty());
        EXPECT_EQ(V(RT::VarStoryActive21), 1);
        EXPECT_EQ(V(RT::VarStoryStage21), 0);
        EXPECT_EQ(script->AudienceAnswer, 0);
    }
}

} // namespace
} // namespace GTavTest
