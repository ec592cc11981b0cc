// The automatic stories of the candidate knights 21 to 27: while a knight
// serves the princess and his story runs, each turn may bring the row of
// his table whose turn window holds the turn and whose requirement holds.
// Rows marked with an audience first ask the player through the consul;
// put off on the window's last turn, the row's `declined` effects apply
// (mostly the end of the story). The stories never count as fired events.
#include "script/event/EventFrame.h"
#include "script/registry/FrameScenes.h"
#include "script/rules/RuleKit.h"
#include "script/rules/tables/MomentRules.h"
#include "script/scene/SceneHelpers.h"

#include <vector>

namespace GTav::RuleTables
{

namespace
{

// One scene slot of a story row. A null name ends the row's list: PlayRow stops at the first one,
// and AddAutoStoryScenes skips it.
struct StoryScene
{
    const char16_t* name = nullptr;
    // When false, `when` is never read. When true, PlayRow tests it with Holds just before this
    // scene.
    bool conditional = false;
    Cond when; // untraced; tested just before the scene
};

// An unconditional scene. The empty Cond it carries is never looked at, because conditional is
// false.
constexpr StoryScene Plays(const char16_t* name)
{
    return StoryScene { name, false, Cond {} };
}
// A scene that PlayRow skips with continue when `when` fails at play time. Later scenes of the
// same row still play, and the row's after effects still apply.
constexpr StoryScene PlaysWhen(const char16_t* name, const Cond& when)
{
    return StoryScene { name, true, when };
}

// Each row holds at most three scenes, filled from the front; knight 22's rows use all three. An
// aggregate initializer listing a fourth would not compile.
constexpr int kRowScenes = 3;

// One entry of a knight's table. FindRow takes the first row, in table order, whose window holds
// the current turn and whose needs all hold.
struct StoryRow
{
    std::int32_t first = 0; // the turn window, both inclusive
    std::int32_t last = 0;
    std::span<const Cond> needs = {};
    // When set, PlayRow first asks the consul's audience question and plays the row only if the
    // player consents.
    bool audience = false;
    std::span<const Effect> before = {}; // applied before the scenes
    StoryScene scenes[kRowScenes] = {};
    // Applied only when the row actually played, after its scenes or its play function.
    std::span<const Effect> after = {};
    // On any earlier turn of the window a put-off does nothing, so the row is offered again next
    // turn. Example: knight 21's first row covers turns 1 to 5; putting off on turns 1 to 4 keeps
    // stage 0, and putting off on turn 5 applies k21Ends.
    std::span<const Effect> declined = {}; // audience put off on the window's last turn
    // When set, the scenes are ignored, but before and after are still applied around the call.
    RuleFireFn play = nullptr; // a row that plays in its own way, in place of `scenes`
};

// One knight's automatic story. RunAutoStory walks it only while the knight is alive and his
// master field is 1.
struct Story
{
    std::int32_t knight;
    const char16_t* title;
    // Ending effects write 2 here. RunAutoStory looks for a row only when this reads 1.
    VarId active; // 1 while the story runs
    std::span<const StoryRow> rows;
};

// 1 when trace entry args[0] holds args[1] and entry args[2] holds args[3].
int SlotsAre(CGTavScr& s, const std::int32_t* args)
{
    // Reads both trace entries through Evaluate and compares each to its expected value.
    return Evaluate(s, TraceEntry(args[0])) == args[1] && Evaluate(s, TraceEntry(args[2])) == args[3] ? 1 : 0;
}

// Packs four arguments into a Computed operand that SlotsAre evaluates. With hold false the Cond
// holds when either entry differs. Example: (kChoice, 0, kChoice2, 1, false) holds for choices 0
// and 2, but not for 0 and 1.
constexpr Cond BothSlotsAre(std::int32_t a, std::int32_t va, std::int32_t b, std::int32_t vb, bool hold = true)
{
    Operand o = Make(Src::Computed, a, va, b, vb);
    o.fn = &SlotsAre;
    return Is(o, Test::Eq, hold ? 1 : 0);
}

// clang-format off

// Knight 21.
constexpr Cond k21Stage0[] = { VarIs(VarStoryStage21, 0) };
constexpr Cond k21Stage1[] = { VarIs(VarStoryStage21, 1) };
constexpr Cond k21Stage2[] = { VarIs(VarStoryStage21, 2) };
constexpr Cond k21Retry[] = { VarIs(VarStoryRetry21, 1) };
constexpr Effect k21ToStage1[] = { SetVar(VarStoryStage21, 1) };
constexpr Effect k21ToStage2[] = { SetVar(VarStoryStage21, 2) };
// The stage always moves to 3. Choice 2 also sets the retry flag, which is the only way to reach
// the turn 18 row.
constexpr Effect k21Consoled[] = { SetVar(VarStoryStage21, 3), SetVar(VarStoryRetry21, 1).When(ChoiceIs(2)) };
constexpr Effect k21Ends[] = { SetVar(VarStoryActive21, 2) };
// At the turn 18 piece, choice 2 ends the story. Any other choice lets it go on.
constexpr Effect k21EndsOnChoice2[] = { SetVar(VarStoryActive21, 2).When(ChoiceIs(2)) };

// Rows without needs play on their turn whenever the story is still active, with no audience
// question.
constexpr StoryRow kStory21[] = {
    { .first = 1, .last = 5, .needs = k21Stage0, .audience = true, .scenes = { Plays(u"Scr4052Date1") },
      .after = k21ToStage1, .declined = k21Ends },
    { .first = 6, .last = 9, .needs = k21Stage1, .audience = true, .scenes = { Plays(u"Scr4000SwordMemory") },
      .after = k21ToStage2, .declined = k21Ends },
    { .first = 10, .last = 10, .scenes = { Plays(u"Scr4020NastyRumour") } },
    { .first = 12, .last = 12, .scenes = { Plays(u"Scr4000DrivingTheNail") } },
    { .first = 14, .last = 14, .scenes = { Plays(u"Scr4040WhatAreYouThinking") } },
    { .first = 15, .last = 17, .needs = k21Stage2, .audience = true, .scenes = { Plays(u"Scr4000Consolation") },
      .after = k21Consoled, .declined = k21Ends },
    { .first = 18, .last = 18, .needs = k21Retry, .scenes = { Plays(u"Scr4000AutoStoryPiece1") },
      .after = k21EndsOnChoice2 },
    { .first = 26, .last = 26, .scenes = { Plays(u"Scr4000ThatIsLove") } },
    { .first = 27, .last = 27, .scenes = { Plays(u"Scr4020MaidAndRegentOnLove") } },
    { .first = 28, .last = 28, .scenes = { Plays(u"Scr4000OnTopOfTheWorld") } },
    { .first = 34, .last = 34, .scenes = { Plays(u"Scr4040ChancellorsScheme") } },
    { .first = 38, .last = 38, .scenes = { Plays(u"Scr4051YoungWorries") } },
    { .first = 39, .last = 39, .scenes = { Plays(u"Scr4020RegentAndPrincessKnight") } },
};

// Knight 22.
constexpr Cond k22Stage0[] = { VarIs(VarStoryStage22, 0) };
constexpr Cond k22Stage1[] = { VarIs(VarStoryStage22, 1) };
constexpr Cond k22Stage2[] = { VarIs(VarStoryStage22, 2) };
constexpr Cond k22Stage3[] = { VarIs(VarStoryStage22, 3) };
// The retry needs both the flag and stage 1. A success on turn 4, which moves to stage 2, shuts
// out the turn 5 to 6 retry even if the flag is set.
constexpr Cond k22RetryAStage1[] = { VarIs(VarStoryRetry22A, 1), VarIs(VarStoryStage22, 1) };
constexpr Cond k22RetryBStage2[] = { VarIs(VarStoryRetry22B, 1), VarIs(VarStoryStage22, 2) };
constexpr Effect k22ToStage1[] = { SetVar(VarStoryStage22, 1) };
// Choice 2 advances to stage 2. Any other answer arms retry A for turns 5 to 6.
constexpr Effect k22ParentsLove[] = {
    SetVar(VarStoryStage22, 2).When(ChoiceIs(2)), SetVar(VarStoryRetry22A, 1).When(ChoiceIsNot(2)) };
constexpr Effect k22ParentsLoveAgain[] = { SetVar(VarStoryStage22, 2).When(ChoiceIs(2)) };
// Turn 4 is the whole window of the parents' love row, so a put-off there always applies this: the
// retry is armed instead of the story ending.
constexpr Effect k22RetryA[] = { SetVar(VarStoryRetry22A, 1) };
constexpr Effect k22ChildsHatred[] = {
    SetVar(VarStoryStage22, 3).When(ChoiceIs(2)), SetVar(VarStoryRetry22B, 1).When(ChoiceIsNot(2)) };
constexpr Effect k22ChildsHatredAgain[] = { SetVar(VarStoryStage22, 3).When(ChoiceIs(2)) };
constexpr Effect k22RetryB[] = { SetVar(VarStoryRetry22B, 1) };
// Turn 14 plays for anyone still in the story and sets route 22 open along with a set of event
// flags, whatever the stage.
constexpr Effect k22WeepingWoman[] = {
    SetVar(VarRoute22, kRouteOpen), SetVar(VarLikeAChild, 1), SetVar(VarSpyReport, 1), SetVar(VarEvent422, 1),
    SetVar(VarGracefulCruelty, 1), SetVar(VarWayOfSorrowsSword, 1), SetVar(VarCastleDeathStruggle, 1),
    SetVar(VarReportOnDestruction, 1), SetVar(VarLoveAndOtherDemons, 1),
};
constexpr Effect k22ToStage4[] = { SetVar(VarStoryStage22, 4) };
constexpr Effect k22Ends[] = { SetVar(VarStoryActive22, 2) };
// Ends the story when unit 3 is not alive. It pairs with the PlaysWhen(Alive(3)) scenes, so the
// row's scene is skipped and the story closes on the same turn.
constexpr Effect k22EndsWithout3[] = { SetVar(VarStoryActive22, 2).When(NotAlive(3)) };
constexpr Effect k22LeadIn[] = { LeadIn(VarRoute22), EndingSelectable() };

// Turns 4, then 5 to 6, and turns 7, then 8 to 13, are each a first try followed by a retry. A
// retry row declines into k22Ends, while a first try declines into its retry flag.
constexpr StoryRow kStory22[] = {
    { .first = 1, .last = 3, .needs = k22Stage0, .audience = true, .scenes = { Plays(u"Scr4151CagedBird") },
      .after = k22ToStage1, .declined = k22Ends },
    { .first = 4, .last = 4, .needs = k22Stage1, .audience = true,
      .scenes = { Plays(u"Scr4151AutoStoryPiece1"), Plays(u"Scr4151ParentsLove"), Plays(u"Scr4151AutoStoryPiece3") },
      .after = k22ParentsLove, .declined = k22RetryA },
    { .first = 5, .last = 6, .needs = k22RetryAStage1, .audience = true,
      .scenes = { Plays(u"Scr4151AutoStoryPiece1"), Plays(u"Scr4151ParentsLove"), Plays(u"Scr4151AutoStoryPiece3") },
      .after = k22ParentsLoveAgain, .declined = k22Ends },
    { .first = 7, .last = 7, .needs = k22Stage2, .audience = true,
      .scenes = { Plays(u"Scr4151AutoStoryPiece1"), Plays(u"Scr4151ChildsHatred"), Plays(u"Scr4151AutoStoryPiece3") },
      .after = k22ChildsHatred, .declined = k22RetryB },
    { .first = 8, .last = 13, .needs = k22RetryBStage2, .audience = true,
      .scenes = { Plays(u"Scr4151AutoStoryPiece1"), Plays(u"Scr4151ChildsHatred"), Plays(u"Scr4151AutoStoryPiece3") },
      .after = k22ChildsHatredAgain, .declined = k22Ends },
    { .first = 14, .last = 14, .scenes = { Plays(u"Scr4120WeepingWoman") }, .after = k22WeepingWoman },
    { .first = 16, .last = 18, .needs = k22Stage3, .audience = true, .scenes = { Plays(u"Scr4151AutoStoryPiece2") },
      .after = k22ToStage4, .declined = k22Ends },
    { .first = 27, .last = 27, .scenes = { Plays(u"Scr4120HomelandChild") } },
    { .first = 37, .last = 37, .scenes = { PlaysWhen(u"Scr4120GracefulCruelty", Alive(3)) }, .after = k22EndsWithout3 },
    { .first = 40, .last = 40, .scenes = { PlaysWhen(u"Scr4120WayOfSorrows", Alive(3)) }, .after = k22EndsWithout3 },
    { .first = 44, .last = 44, .scenes = { Plays(u"Scr4120HeroStatue") } },
    { .first = 46, .last = 46, .scenes = { Plays(u"Scr4120LoveAndOtherDemons") }, .after = k22LeadIn },
};

// Knight 23.
constexpr Cond k23Stage0[] = { VarIs(VarStoryStage23, 0) };
constexpr Cond k23Stage1[] = { VarIs(VarStoryStage23, 1) };
constexpr Cond k23Stage3[] = { VarIs(VarStoryStage23, 3) };
constexpr Cond k23RetryA[] = { VarIs(VarStoryRetry23A, 1) };
constexpr Cond k23RetryB[] = { VarIs(VarStoryRetry23B, 1) };
constexpr Effect k23ToStage1[] = { SetVar(VarStoryStage23, 1) };
constexpr Effect k23ToStage2[] = { SetVar(VarStoryStage23, 2) };
// Stage 3 only for choice 0 with choice2 1; any other pair arms retry A. The row's before effect
// has already set stage 2, so a miss leaves the stage at 2.
constexpr Effect k23AdultsHaveAPast[] = {
    SetVar(VarStoryStage23, 3).When(BothSlotsAre(kChoice, 0, kChoice2, 1)),
    SetVar(VarStoryRetry23A, 1).When(BothSlotsAre(kChoice, 0, kChoice2, 1, false)),
};
// The turn 10 retry: choice2 1 moves to stage 3, and any other value ends the story.
constexpr Effect k23Date4[] = {
    SetVar(VarStoryStage23, 3).When(SlotIs(kChoice2, 1)), SetVar(VarStoryActive23, 2).When(SlotIsNot(kChoice2, 1)) };
constexpr Effect k23ToStage4[] = { SetVar(VarStoryStage23, 4) };
// Choice 2 at the third past-woman scene arms retry B, which the turn 28 piece needs.
constexpr Effect k23PastWoman3[] = { SetVar(VarStoryRetry23B, 1).When(ChoiceIs(2)) };
constexpr Effect k23Ends[] = { SetVar(VarStoryActive23, 2) };
constexpr Effect k23LeadIn[] = { LeadIn(VarRoute23), EndingSelectable() };

// Turns 15 to 19 need stage 3, reached either on turns 6 to 9 or through the turn 10 retry. A
// story that went neither way is offered nothing there.
constexpr StoryRow kStory23[] = {
    { .first = 2, .last = 5, .needs = k23Stage0, .audience = true,
      .scenes = { Plays(u"Scr4200Openhearted1"), Plays(u"Scr4200Openhearted2") }, .after = k23ToStage1,
      .declined = k23Ends },
    { .first = 6, .last = 9, .needs = k23Stage1, .audience = true, .before = k23ToStage2,
      .scenes = { Plays(u"Scr4200Openhearted3"), Plays(u"Scr4200AdultsHaveAPast") }, .after = k23AdultsHaveAPast,
      .declined = k23Ends },
    { .first = 10, .last = 10, .needs = k23RetryA, .scenes = { Plays(u"Scr4200Date4") }, .after = k23Date4 },
    { .first = 15, .last = 19, .needs = k23Stage3, .audience = true, .scenes = { Plays(u"Scr4200InnComrades1") },
      .after = k23ToStage4, .declined = k23Ends },
    { .first = 20, .last = 20, .scenes = { Plays(u"Scr4200InnComrades3"), Plays(u"Scr4200PastWoman1") } },
    { .first = 26, .last = 26, .scenes = { Plays(u"Scr4200PastWoman2") } },
    { .first = 27, .last = 27, .scenes = { Plays(u"Scr4200PastWoman3") }, .after = k23PastWoman3 },
    { .first = 28, .last = 28, .needs = k23RetryB, .scenes = { Plays(u"Scr42xxAutoStoryPiece1") } },
    { .first = 34, .last = 34, .scenes = { Plays(u"Scr4200MenHaveAPast") } },
    { .first = 36, .last = 36, .scenes = { Plays(u"Scr4242Enchantress1"), Plays(u"Scr4201Enchantress3") } },
    { .first = 42, .last = 42, .scenes = { Plays(u"Scr4201SettlingThePast") } },
    { .first = 44, .last = 44, .scenes = { Plays(u"Scr4201TimeHeals") }, .after = k23LeadIn },
};

// Knight 24.
constexpr const char16_t* kScr4353AutoStoryPiece1 = FrameScene<u"Scr4353AutoStoryPiece1">;
constexpr const char16_t* kScr4353GiftArtSupplies = u"Scr4353GiftArtSupplies";

// Turn 26: the gift of art supplies follows only when the player took it
// up; any other answer ends the story.
void PlayArtSupplies(CGTavScr& s, const CallServices& services)
{
    // The art-supplies play runs its own caption and scene calls, because rows with a play
    // function skip PlayRow's scene loop.
    ShowAreaCaption(s);
    PlayScene(s, Root(kScr4353AutoStoryPiece1), services);
    // Reads the choice of the scene just played. Any value but 0 ends the story and skips the gift
    // scene.
    if (s.SceneChoice() != 0)
    {
        WriteVar(s.Drama, VarStoryActive24, 2);
        return;
    }
    ShowAreaCaption(s);
    PlayScene(s, Root(kScr4353GiftArtSupplies), services);
}

constexpr Cond k24Stage0[] = { VarIs(VarStoryStage24, 0) };
constexpr Cond k24Stage1[] = { VarIs(VarStoryStage24, 1) };
constexpr Effect k24ToStage1[] = { SetVar(VarStoryStage24, 1) };
// Stage 2 is always set. Choice 2 also ends the story.
constexpr Effect k24Fairest[] = { SetVar(VarStoryStage24, 2), SetVar(VarStoryActive24, 2).When(ChoiceIs(2)) };
constexpr Effect k24Ends[] = { SetVar(VarStoryActive24, 2) };
// Ends the story when unit 8 is not alive, the same case in which the turn 12 scene was skipped.
constexpr Effect k24EndsWithout8[] = { SetVar(VarStoryActive24, 2).When(NotAlive(8)) };
constexpr Effect k24LeadIn[] = { LeadIn(VarRoute24), EndingSelectable() };

// The turn 26 row has no scenes of its own; its play function supplies them, and kPlayedByRows
// registers them.
constexpr StoryRow kStory24[] = {
    { .first = 2, .last = 2, .scenes = { Plays(u"Scr4320AutoStoryPiece1") } },
    { .first = 4, .last = 7, .needs = k24Stage0, .audience = true,
      .scenes = { Plays(u"Scr4351StrayCatWalk"), Plays(u"Scr4351FeministsTreat") }, .after = k24ToStage1,
      .declined = k24Ends },
    { .first = 8, .last = 11, .needs = k24Stage1, .audience = true, .scenes = { Plays(u"Scr4351FairestInTheWorld") },
      .after = k24Fairest, .declined = k24Ends },
    { .first = 12, .last = 12, .scenes = { PlaysWhen(u"Scr4340Teacher", Alive(8)) }, .after = k24EndsWithout8 },
    { .first = 18, .last = 18, .scenes = { Plays(u"Scr4351SimulatedTrueFeelings") } },
    { .first = 26, .last = 26, .play = &PlayArtSupplies },
    { .first = 27, .last = 27, .scenes = { Plays(u"Scr4351PrincessPaintingLessons1") } },
    { .first = 31, .last = 31, .scenes = { Plays(u"Scr4351PrincessPaintingLessons2") } },
    { .first = 35, .last = 35, .scenes = { Plays(u"Scr4351PrincessPaintingLessons3") } },
    { .first = 39, .last = 39, .scenes = { Plays(u"Scr4351PaintingBreak") } },
    { .first = 43, .last = 43, .scenes = { Plays(u"Scr4351PrincessPaintingLessons4") } },
    { .first = 46, .last = 46, .scenes = { Plays(u"Scr4351StillPainting") }, .after = k24LeadIn },
};

// Knight 25. The innocent wish reports three answers besides the choice:
// a refusal in entry 12 or a flight in entry 13 ends the story.
void InnocentWishAnswered(CGTavScr& s)
{
    // The checks run in order. A refusal (entry 12 at 2) or a flight (entry 13 at 1) ends the
    // story first. Otherwise progress goes to 4 only for choice 2, choice2 not 2, and entry 12 or
    // 13 at 0. Everything else arms the retry. Example: choice 2, choice2 1, entry 12 at 0 gives
    // progress 4; choice 1 gives the retry.
    const std::int32_t* t = s.EventTrace;
    if (t[kChoice3] == 2 || t[kChoice4] == 1)
        WriteVar(s.Drama, VarStoryActive25, 2);
    else if (t[kChoice] == 2 && t[kChoice2] != 2 && (t[kChoice3] == 0 || t[kChoice4] == 0))
        WriteVar(s.Drama, VarProgress25, 4);
    else
        WriteVar(s.Drama, VarStoryRetry25, 1);
}

void InnocentWishAnsweredAgain(CGTavScr& s)
{
    // The second try is stricter. It ends the story unless entry 12 or entry 13 is 0, and it
    // ignores the first two choices.
    const std::int32_t* t = s.EventTrace;
    if (t[kChoice3] != 0 && t[kChoice4] != 0)
        WriteVar(s.Drama, VarStoryActive25, 2);
    else
        WriteVar(s.Drama, VarProgress25, 4);
}

constexpr Cond k25Stage0[] = { VarIs(VarStoryStage25, 0) };
constexpr Cond k25Stage1[] = { VarIs(VarStoryStage25, 1) };
constexpr Cond k25Retry[] = { VarIs(VarStoryRetry25, 1) };
constexpr Effect k25ToStage1[] = { SetVar(VarStoryStage25, 1) };
constexpr Effect k25ToStage2[] = { SetVar(VarStoryStage25, 2) };
constexpr Effect k25Wish[] = { RunEffect(&InnocentWishAnswered) };
constexpr Effect k25WishAgain[] = { RunEffect(&InnocentWishAnsweredAgain) };
// A put-off on turn 33 arms the turn 34 retry. The stage-2 before effect has not run, because
// before effects apply only after consent.
constexpr Effect k25Retry1[] = { SetVar(VarStoryRetry25, 1) };
// Choice 2 ends the story and makes the ending selectable at once. Other answers leave it running
// toward turn 44.
constexpr Effect k25FleetingDream[] = {
    SetVar(VarStoryActive25, 2).When(ChoiceIs(2)), SetVar(VarEndingSelectable, 1).When(ChoiceIs(2)) };
constexpr Effect k25Ends[] = { SetVar(VarStoryActive25, 2) };
constexpr Effect k25LeadIn[] = { LeadIn(VarRoute25), EndingSelectable() };

// The turn 34 retry has no declined effects, so a put-off there leaves the story active with no
// later row able to reach progress 4.
constexpr StoryRow kStory25[] = {
    { .first = 2, .last = 5, .needs = k25Stage0, .audience = true, .scenes = { Plays(u"Scr4451Date1") },
      .after = k25ToStage1, .declined = k25Ends },
    { .first = 6, .last = 6, .scenes = { Plays(u"Scr4442HolyKnightHistory1"), Plays(u"Scr4442HolyKnightHistory2") } },
    { .first = 8, .last = 8, .scenes = { Plays(u"Scr4442BoyAndSpiritMeet") } },
    { .first = 19, .last = 19, .scenes = { Plays(u"Scr4442BadFeelingPrologue") } },
    { .first = 30, .last = 30, .scenes = { Plays(u"Scr4442BadFeelingDoubt") } },
    { .first = 32, .last = 33, .needs = k25Stage1, .audience = true, .before = k25ToStage2,
      .scenes = { Plays(u"Scr4451InnocentWish") }, .after = k25Wish, .declined = k25Retry1 },
    { .first = 34, .last = 34, .needs = k25Retry, .audience = true, .scenes = { Plays(u"Scr4451InnocentWish") },
      .after = k25WishAgain },
    { .first = 36, .last = 36, .scenes = { Plays(u"Scr4420FleetingDream") }, .after = k25FleetingDream },
    { .first = 44, .last = 44, .scenes = { Plays(u"Scr4442BoyAndSpiritAgain") }, .after = k25LeadIn },
};

// Knight 26.
constexpr Cond k26Stage0[] = { VarIs(VarStoryStage26, 0) };
constexpr Cond k26Stage1[] = { VarIs(VarStoryStage26, 1) };
constexpr Effect k26ToStage1[] = { SetVar(VarStoryStage26, 1) };
constexpr Effect k26ToStage2[] = { SetVar(VarStoryStage26, 2) };
constexpr Effect k26Ends[] = { SetVar(VarStoryActive26, 2) };
constexpr Effect k26LeadIn[] = { LeadIn(VarRoute26), EndingSelectable() };

// Knight 26's audience rows get AskAudience's castle-town wording, because RunAutoStory sets
// Subject to 26 before asking.
constexpr StoryRow kStory26[] = {
    { .first = 1, .last = 6, .needs = k26Stage0, .audience = true,
      .scenes = { Plays(u"Scr4500GlassSoul1"), Plays(u"Scr4552GlassSoul2") }, .after = k26ToStage1,
      .declined = k26Ends },
    { .first = 7, .last = 12, .needs = k26Stage1, .audience = true, .scenes = { Plays(u"Scr4552GlassSoul3") },
      .after = k26ToStage2, .declined = k26Ends },
    { .first = 13, .last = 13, .scenes = { Plays(u"Scr4500AssociationTies") } },
    { .first = 16, .last = 16, .scenes = { Plays(u"Scr4510HomeBonds1") } },
    { .first = 23, .last = 23, .scenes = { Plays(u"Scr4510HomeBonds2") } },
    { .first = 27, .last = 27, .scenes = { Plays(u"Scr4552HomeBonds3") } },
    { .first = 31, .last = 31, .scenes = { Plays(u"Scr4552ForLoveOfHomeland") } },
    { .first = 36, .last = 36, .scenes = { Plays(u"Scr4500LostRoyal1") } },
    { .first = 40, .last = 40, .scenes = { Plays(u"Scr4552LostRoyal2") } },
    { .first = 44, .last = 44, .scenes = { Plays(u"Scr4542LostRoyal3") }, .after = k26LeadIn },
};

// Knight 27. Turn 36: the search goes on with the first of units 3, 7 and
// 11 still alive; with none of them the story ends there.
constexpr const char16_t* kScr4642PrinceSearchBlackNoble = u"Scr4642PrinceSearchBlackNoble";
constexpr const char16_t* kScr4642SearchWith7 = u"Scr4642SearchWith7";
constexpr const char16_t* kScr4642SearchWith11 = u"Scr4642SearchWith11";
constexpr const char16_t* kScr4642AfterSearch2 = u"Scr4642AfterSearch2";

struct SearchPartner
{
    std::int32_t unit;
    const char16_t* scene;
};

// Table order is priority: the first partner found alive plays, and the rest are skipped.
constexpr SearchPartner kSearchPartners[] = {
    { 3, kScr4642PrinceSearchBlackNoble },
    { 7, kScr4642SearchWith7 },
    { 11, kScr4642SearchWith11 },
};

void PlayPrinceSearch(CGTavScr& s, const CallServices& services)
{
    for (const SearchPartner& partner : kSearchPartners)
    {
        // Partners not alive are passed over. When none is alive, the retry flag stays as it was.
        if (GetUnitField(s, partner.unit, kUnitLife) != 1)
            continue;
        ShowAreaCaption(s);
        PlayScene(s, Root(partner.scene), services);
        // Marks that a partner scene played. The check below reads this flag to choose between
        // going on and ending the story.
        WriteVar(s.Drama, VarStoryRetry27, 1);
        // Only one partner scene plays per call.
        break;
    }
    // The follow-up scene plays when the flag is 1; otherwise the story ends on turn 36.
    if (ReadVar(s.Drama, VarStoryRetry27) == 1)
    {
        ShowAreaCaption(s);
        PlayScene(s, Root(kScr4642AfterSearch2), services);
    }
    else
        WriteVar(s.Drama, VarStoryActive27, 2);
}

constexpr Cond k27Stage0[] = { VarIs(VarStoryStage27, 0) };
constexpr Cond k27Stage1[] = { VarIs(VarStoryStage27, 1) };
constexpr Cond k27Stage2[] = { VarIs(VarStoryStage27, 2) };
constexpr Effect k27ToStage1[] = { SetVar(VarStoryStage27, 1) };
constexpr Effect k27ToStage2[] = { SetVar(VarStoryStage27, 2) };
constexpr Effect k27ToStage3[] = { SetVar(VarStoryStage27, 3) };
constexpr Effect k27Ends[] = { SetVar(VarStoryActive27, 2) };
constexpr Effect k27LeadIn[] = { LeadIn(VarRoute27), EndingSelectable() };

constexpr StoryRow kStory27[] = {
    { .first = 2, .last = 6, .needs = k27Stage0, .audience = true, .scenes = { Plays(u"Scr4651PrinceDisappearance") },
      .after = k27ToStage1, .declined = k27Ends },
    { .first = 7, .last = 10, .needs = k27Stage1, .audience = true, .scenes = { Plays(u"Scr4651MarathonMan") },
      .after = k27ToStage2, .declined = k27Ends },
    { .first = 11, .last = 14, .needs = k27Stage2, .audience = true, .scenes = { Plays(u"Scr4651TroubledOx") },
      .after = k27ToStage3, .declined = k27Ends },
    { .first = 15, .last = 15, .scenes = { PlaysWhen(u"Scr4642PrinceSearchGeneral", Alive(4)) } },
    { .first = 18, .last = 18, .scenes = { PlaysWhen(u"Scr4642PrinceSearchUnknown", Alive(12)) } },
    { .first = 20, .last = 20, .scenes = { Plays(u"Scr4642PrinceSearchSecretBook") } },
    { .first = 28, .last = 28, .scenes = { PlaysWhen(u"Scr4642PrinceSearchChancellor1", Alive(2)) } },
    { .first = 30, .last = 30,
      .scenes = { PlaysWhen(u"Scr4642PrinceSearchChancellor2", Alive(2)), Plays(u"Scr4642AfterSearch1") } },
    { .first = 36, .last = 36, .play = &PlayPrinceSearch },
    { .first = 39, .last = 39, .scenes = { Plays(u"Scr4651Date") } },
    { .first = 43, .last = 43, .scenes = { Plays(u"Scr4642PrinceSearchBishop"), Plays(u"Scr4642AfterSearch3") },
      .after = k27LeadIn },
};

// Every turn all seven stories run in this order and independently, so several knights can play
// rows in the same turn.
constexpr Story kStories[] = {
    { 21, u"自動進行：騎士21の物語", VarStoryActive21, kStory21 },
    { 22, u"自動進行：騎士22の物語", VarStoryActive22, kStory22 },
    { 23, u"自動進行：騎士23の物語", VarStoryActive23, kStory23 },
    { 24, u"自動進行：騎士24の物語", VarStoryActive24, kStory24 },
    { 25, u"自動進行：騎士25の物語", VarStoryActive25, kStory25 },
    { 26, u"自動進行：騎士26の物語", VarStoryActive26, kStory26 },
    { 27, u"自動進行：騎士27の物語", VarStoryActive27, kStory27 },
};

// The scenes the rows' own plays use.
constexpr const char16_t* kPlayedByRows[] = {
    kScr4353AutoStoryPiece1, kScr4353GiftArtSupplies, kScr4642PrinceSearchBlackNoble, kScr4642SearchWith7,
    kScr4642SearchWith11, kScr4642AfterSearch2,
};

// clang-format on

const StoryRow* FindRow(CGTavScr& s, const Story& story)
{
    // The first match wins, so the row order settles which row plays where windows overlap.
    for (const StoryRow& row : story.rows)
        if (s.Turn >= row.first && s.Turn <= row.last && AllHold(s, row.needs))
            return &row;
    // No row for this turn: the knight gets only the trace display.
    return nullptr;
}

void PlayRow(CGTavScr& s, const StoryRow& row, const CallServices& services)
{
    if (row.audience)
    {
        AskAudience(s);
        // A question cut short by the end of the game is neither granted
        // nor put off.
        if (!CanContinue(s))
            return;
        // AskAudience stores 1 only when the player picked the first answer. Anything else counts
        // as a put-off.
        if (s.AudienceAnswer != 1)
        {
            if (s.Turn == row.last)
                ApplyEffects(s, row.declined);
            return;
        }
    }
    // Before effects come after consent and before any scene, so a stage they set is already in
    // place while the scenes play.
    ApplyEffects(s, row.before);
    if (row.play)
        row.play(s, services);
    else
        for (const StoryScene& scene : row.scenes)
        {
            // Slots are filled from the front, so the first empty name ends the row.
            if (!scene.name)
                break;
            if (scene.conditional && !Holds(s, scene.when))
                continue;
            // SubjectArea is cleared at the turn head: no caption shows
            // unless a scene before has set an area.
            ShowAreaCaption(s);
            PlayScene(s, Root(scene.name), services);
        }
    // Applied even when every conditional scene was skipped. Example: knight 22 on turn 37 with
    // unit 3 dead plays nothing, yet k22EndsWithout3 ends the story.
    ApplyEffects(s, row.after);
}

} // namespace

void RunAutoStory(CGTavScr& s, const CallServices& services)
{
    for (const Story& story : kStories)
    {
        // A dead knight, or one whose master field is not 1, is skipped entirely, with no trace
        // and no Subject change.
        if (GetUnitField(s, story.knight, kUnitLife) != 1 || GetUnitField(s, story.knight, kUnitMaster) != 1)
            continue;
        // Subject, EventName and EventProgress are set for each knight in service, so AskAudience
        // and the trace display read this knight's values.
        s.Subject = story.knight;
        s.EventName = story.title;
        // Reads the story's active var into EventProgress. Only 1 lets a row play; 0 and 2 only
        // show the trace.
        s.EventProgress = ReadVar(s, story.active);
        if (s.EventProgress == 1)
            if (const StoryRow* row = FindRow(s, story))
                PlayRow(s, *row, services);
        // Runs for every knight in service, whether or not a row played.
        ShowEventTrace(s);
    }
}

// Collects every scene name in the tables, conditional ones included. A name used by several rows,
// such as Scr4451InnocentWish, is pushed once per row.
void AddAutoStoryScenes(std::vector<SceneRef>& scenes)
{
    for (const Story& story : kStories)
        for (const StoryRow& row : story.rows)
            for (const StoryScene& scene : row.scenes)
                if (scene.name)
                    scenes.push_back(Root(scene.name));
    // Rows with a play function have empty scene slots, so their scenes are added from this list.
    for (const char16_t* name : kPlayedByRows)
        scenes.push_back(Root(name));
}

} // namespace GTav::RuleTables
