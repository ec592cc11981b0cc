// Call-end rules of knight 21 (RunEventRules21): his story from the first
// date to the chancellor's scheme, the training pairs, lobbying side events
// and the summons, among them the three summons of the early weeks that may
// play two in one call.
#include "script/rules/RuleKit.h"

namespace GTav::Knights21To33
{

namespace
{

// clang-format off

// Person start.
constexpr Cond kP1If[] = { AreaIs(2), MasterIs(21, 2) };
// Its conditions read no other row's flag, so this row stands outside the story chain below.
constexpr SceneRef kP1Plays[] = { Root(u"Scr0490BishopWith21") };

// Needs the young-worries row's flag at 1. That row sits below this one, so it must fire in an
// earlier call before this row can match.
constexpr Cond kP2If[] = { VarIs(VarEventYoungWorries, 1), StandsIn(21, 1) };
constexpr SceneRef kP2Plays[] = { Root(u"Scr4020RegentAndPrincessKnight") };

// V66 counts the person starts that reach it; the third one plays.
constexpr Cond kP3If[] = { VarIs(VarEventChancellorsScheme, 1), CountsTo(VarYoungWorriesCountdown, 2) };
constexpr SceneRef kP3Plays[] = { Root(u"Scr4051YoungWorries") };

constexpr Cond kP4If[] = { VarIs(VarEventMaidAndRegentOnLove, 1), StandsIn(21, 1) };
constexpr SceneRef kP4Plays[] = { Root(u"Scr4000OnTopOfTheWorld") };
// VarProgress21 takes chapters 1 to 9 along the chain: S5 sets 1, P9 sets 2, P8 sets 3, P7 sets 4,
// S4 sets 5, P6 sets 6, S6 sets 7, P4 sets 8 and L6 sets 9.
constexpr Effect kP4Sets[] = { SetVar(VarProgress21, 8) };

constexpr Cond kP5If[] = { VarIs(VarEventThatIsLove, 1) };
constexpr SceneRef kP5Plays[] = { Root(u"Scr4020MaidAndRegentOnLove") };

constexpr Cond kP6If[] = { VarIs(VarEventWhatAreYouThinking, 1), StandsIn(21, 1) };
constexpr SceneRef kP6Plays[] = { Root(u"Scr4000Consolation") };
// With choice 2, the consolation still counts as played but VarProgress21 stays at 5. The summons
// row S3 waits for exactly that state (progress not 6, consolation flag at 1) and offers the step
// again.
constexpr Effect kP6Sets[] = { SetVar(VarProgress21, 6).When(ChoiceIsNot(2)) };

constexpr Cond kP7If[] = { VarIs(VarEventNastyRumour, 1), StandsIn(21, 1) };
constexpr SceneRef kP7Plays[] = { Root(u"Scr4000DrivingTheNail") };
constexpr Effect kP7Sets[] = { SetVar(VarProgress21, 4) };

// The nasty-rumour scene waits until the subject's affinity reaches 3600.
constexpr Cond kP8If[] = { VarIs(VarEventSwordMemory, 1), ValueFrom(3600), StandsIn(21, 1) };
constexpr SceneRef kP8Plays[] = { Root(u"Scr4020NastyRumour") };
constexpr Effect kP8Sets[] = { SetVar(VarProgress21, 3) };

// This is the first person-start step of the chain, and it opens only after the first date, a
// summons row, has fired.
constexpr Cond kP9If[] = { VarIs(VarEvent4052Date1, 1), StandsIn(21, 1) };
constexpr SceneRef kP9Plays[] = { Root(u"Scr4000SwordMemory") };
constexpr Effect kP9Sets[] = { SetVar(VarProgress21, 2) };

// The rows stand in reverse story order: each row that reads another row's flag in this table sits
// above that row. For example, P8 needs VarEventSwordMemory, which is P9's flag. Running top to
// bottom, a row that fires cannot unlock a row that has already been tested in the same call.
constexpr RuleBlock kPersonStart[] = {
    { .title = u"騎士21：司教との対面", .progressVar = VarEventBishopWith21, .conditions = kP1If, .scenes = kP1Plays },
    { .title = u"騎士21：摂政と姫騎士", .progressVar = VarConsulAndPrincessKnight, .conditions = kP2If, .scenes = kP2Plays },
    { .title = u"騎士21：若さゆえの悩み", .progressVar = VarEventYoungWorries, .conditions = kP3If, .scenes = kP3Plays },
    { .title = u"騎士21：有頂天", .progressVar = VarEventOnTopOfTheWorld, .conditions = kP4If, .scenes = kP4Plays, .after = kP4Sets },
    { .title = u"騎士21：侍女と摂政の恋愛談義", .progressVar = VarEventMaidAndRegentOnLove, .conditions = kP5If, .scenes = kP5Plays },
    { .title = u"騎士21：慰め", .progressVar = VarEventConsolation, .conditions = kP6If, .scenes = kP6Plays, .after = kP6Sets },
    { .title = u"騎士21：釘を刺す", .progressVar = VarEventDrivingTheNail, .conditions = kP7If, .scenes = kP7Plays, .after = kP7Sets },
    { .title = u"騎士21：嫌な噂", .progressVar = VarEventNastyRumour, .conditions = kP8If, .scenes = kP8Plays, .after = kP8Sets },
    { .title = u"騎士21：剣の思い出", .progressVar = VarEventSwordMemory, .conditions = kP9If, .scenes = kP9Plays, .after = kP9Sets },
};

// Training.
constexpr Cond kT1If[] = { TargetIs(38) };
// The three training rows differ only in partner and scene, and each is gated by its own progress
// variable.
constexpr SceneRef kT1Plays[] = { Root(u"Scr70xxTrainingWith21") };

constexpr Cond kT2If[] = { TargetIs(36) };
constexpr SceneRef kT2Plays[] = { Root(u"Scr68xxTrainingWith21") };

constexpr Cond kT3If[] = { TargetIs(25) };
constexpr SceneRef kT3Plays[] = { Root(u"Scr4441TrainingWith21") };

// The pair event with knight 23, shared with his rules: V54 counts the
// parts played, until knight 21 has fought a duel (V408).
constexpr Cond kT4If[] = { TargetIs(23), VarIs(VarDuelFought21, 0), VarWithin(VarPair23And21, 0, 2) };
// The parts are listed in play order, and the staged body picks among them by the pair counter.
constexpr SceneRef kT4Plays[] = {
    Root(u"Scr4241PairWith21Part1"), Root(u"Scr4241PairWith21Part2"), Root(u"Scr4241PairWith21Part3"),
};
// Each firing adds one. VarWithin allows the counter at 0, 1 and 2, so it reads 3 after the third
// part and the row stops matching; a duel fought by knight 21 stops it sooner.
constexpr Effect kT4Sets[] = { AddVar(VarPair23And21, 1) };
constexpr Stage kT4Stages[] = { Show(0).Picking(Var(VarPair23And21)) };
// Fires through RunStaged with kT4Stages instead of the block's default body, so the scene shown
// follows the counter.
int PairWith23(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kT4Stages);
}

// The pair row sets no progress variable; the counter in its conditions is what limits it.
constexpr RuleBlock kTraining[] = {
    { .title = u"騎士21：騎士38との訓練", .progressVar = VarEvent70xxTrainingWith21, .conditions = kT1If, .scenes = kT1Plays },
    { .title = u"騎士21：騎士36との訓練", .progressVar = VarEvent68xxTrainingWith21, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"騎士21：騎士25との訓練", .progressVar = VarEvent4441TrainingWith21, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"騎士21：騎士23との組", .conditions = kT4If, .scenes = kT4Plays, .after = kT4Sets,
      .body = &PairWith23 },
};

// Lobbying (only for a knight of the princess).
constexpr Cond kL1If[] = { AreaIs(8) };
constexpr SceneRef kL1Plays[] = { Root(u"SideEventHorseOrigin8") };

// Shares area 8 with the row above and also needs the impossible-request flag at 1.
constexpr Cond kL2If[] = { AreaIs(8), VarIs(VarEventImpossibleRequest, 1) };
constexpr SceneRef kL2Plays[] = { Root(u"Scr24xxLobbyingFor21") };

constexpr Cond kL3If[] = { AreaIs(6) };
constexpr SceneRef kL3Plays[] = { Root(u"SideEventHorseOrigin6") };

// Area 2 qualifies only while that area's faction value is 1.
constexpr Cond kL4If[] = { AreaIs(2), Is(AreaValue(2, kAreaFaction), Test::Eq, 1) };
constexpr SceneRef kL4Plays[] = { Root(u"SideEventOops") };

// Plays in area 10 after the nativity preparation has been set, but while the nativity flag is
// still 0.
constexpr Cond kL5If[] = { AreaIs(10), VarIs(VarNativityPrep, 1), VarIs(VarNativity, 0) };
constexpr SceneRef kL5Plays[] = { Root(u"SideEventHereAgainThisYear") };

// This is the step after P4. It needs P4's flag, unit 2 alive, knight 21's route not closed, and
// any area but 4. It moves VarProgress21 to 9, and its flag opens P3, S1 and L7.
constexpr Cond kL6If[] = { AreaIsNot(4), VarIs(VarEventOnTopOfTheWorld, 1), Alive(2), VarIsNot(VarRoute21, kRouteClosed) };
constexpr SceneRef kL6Plays[] = { Root(u"Scr4040ChancellorsScheme") };
constexpr Effect kL6Sets[] = { SetVar(VarProgress21, 9) };

// Besides the scheme flag and the story gate at 34, knight 23 must stand in the call's area, hold
// a command, and have a master value other than 1.
constexpr Cond kL7If[] = {
    VarIs(VarEventChancellorsScheme, 1), UnitIsNot(23, kUnitMaster, 1), StandsInCallArea(23), UnitIsNot(23, kUnitCommand, 0),
    StoryGate(VarStoryActive21, 34),
};
constexpr SceneRef kL7Plays[] = { Root(u"SideEventComplicatedGrowth") };

constexpr RuleBlock kLobbying[] = {
    { .title = u"騎士21：名馬の故郷（８）", .progressVar = VarEventHorseOrigin8, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"騎士21：騎士21のための根回し", .progressVar = VarEventLobbyingFor21, .conditions = kL2If, .scenes = kL2Plays },
    { .title = u"騎士21：名馬の故郷（６）", .progressVar = VarEventHorseOrigin6, .conditions = kL3If, .scenes = kL3Plays },
    { .title = u"騎士21：しまった", .progressVar = VarEventOops, .conditions = kL4If, .scenes = kL4Plays },
    { .title = u"騎士21：今年もここに", .progressVar = VarEventHereAgainThisYear, .conditions = kL5If, .scenes = kL5Plays },
    { .title = u"騎士21：宰相の企み", .progressVar = VarEventChancellorsScheme, .conditions = kL6If, .scenes = kL6Plays, .after = kL6Sets },
    { .title = u"騎士21：複雑な成長", .progressVar = VarEventComplicatedGrowth, .conditions = kL7If, .scenes = kL7Plays },
};

// Summons.
constexpr Cond kS1If[] = { VarIs(VarEventChancellorsScheme, 1), ValueFrom(8100), TurnFrom(35) };
// The latest summons in the chain: after the scheme, from turn 35 on, at affinity 8100 or more.
constexpr SceneRef kS1Plays[] = { Root(u"Scr4052GiftFromKnight") };

constexpr Cond kS2If[] = { VarIs(VarResolve21, 1), StoryGate(VarStoryActive21, 42) };
constexpr SceneRef kS2Plays[] = { Root(u"Scr4000Heartsick") };

// Plays again after the consolation, which has already set V149.
constexpr Cond kS3If[] = { VarIsNot(VarProgress21, 6), VarIs(VarEventWhatAreYouThinking, 1), VarIsNot(VarStoryActive21, 1) };
constexpr SceneRef kS3Plays[] = { Root(u"Scr4000AutoStoryPiece1") };
// Choice 2 closes knight 21's route instead. Any other choice sets chapter 6, and then the row's
// first condition (progress other than 6) stops it from matching again.
constexpr Effect kS3Sets[] = {
    SetVar(VarProgress21, 6).When(ChoiceIsNot(2)), SetVar(VarEventConsolation, 1).When(ChoiceIsNot(2)), CloseRoute(VarRoute21).When(ChoiceIs(2)),
};

// The version of the scene follows whether unit 2 lives (noted in entry 2).
constexpr Cond kS4If[] = { VarIs(VarEvent4052WhatAreYouThinking, 0), VarIs(VarEventDrivingTheNail, 1), Note(UnitValue(2, kUnitLife)) };
// Two versions are listed so that the staged body can show either; which one is chosen comes from
// entry 2, which Note fills with unit 2's life.
constexpr SceneRef kS4Plays[] = { Root(u"Scr4040WhatAreYouThinking"), Root(u"Scr4052WhatAreYouThinking") };
constexpr Stage kS4Stages[] = { Show(0).Picking(ComputedOf(&FirstWhenSlot, 2, 1)) };
// When unit 2 is alive (entry 2 is 1), the story moves to chapter 5 and the row sets its own flag.
// Otherwise the 4052 flag is set, which the row's first condition needs at 0, so the row never
// matches again, and the route closes. setsProgress is false because these effects set the flag
// themselves, and only in the first case.
constexpr Effect kS4Sets[] = {
    SetVar(VarEventWhatAreYouThinking, 1).When(SlotIs(2, 1)), SetVar(VarProgress21, 5).When(SlotIs(2, 1)),
    SetVar(VarEvent4052WhatAreYouThinking, 1).When(SlotIsNot(2, 1)), CloseRoute(VarRoute21).When(SlotIsNot(2, 1)),
};
int WhatAreYouThinking(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kS4Stages);
}

// Opens knight 21's story at a summons with affinity 5000 or more; no earlier flag is required.
constexpr Cond kS5If[] = { ValueFrom(5000) };
constexpr SceneRef kS5Plays[] = { Root(u"Scr4052Date1") };
constexpr Effect kS5Sets[] = { SetVar(VarProgress21, 1) };

// Reached once VarProgress21 is 6, which either P6 or S3 sets.
constexpr Cond kS6If[] = { VarIs(VarProgress21, 6) };
constexpr SceneRef kS6Plays[] = { Root(u"Scr4000ThatIsLove") };
constexpr Effect kS6Sets[] = { SetVar(VarProgress21, 7) };

// As in the person-start table, a row that reads another row's flag sits above that row: for
// example, S3 reads the flag that S4 sets.
constexpr RuleBlock kSummon[] = {
    { .title = u"騎士21：騎士からの贈り物", .progressVar = VarEventGiftFromKnight, .conditions = kS1If, .scenes = kS1Plays },
    { .title = u"騎士21：恋煩い", .progressVar = VarEventHeartsick, .conditions = kS2If, .scenes = kS2Plays },
    { .title = u"騎士21：自動物語の続き", .progressVar = VarEventConsolation, .progressAt = 1, .setsProgress = false,
      .conditions = kS3If, .scenes = kS3Plays, .after = kS3Sets },
    { .title = u"騎士21：何を考えている", .progressVar = VarEventWhatAreYouThinking, .setsProgress = false, .conditions = kS4If,
      .scenes = kS4Plays, .after = kS4Sets, .body = &WhatAreYouThinking },
    { .title = u"騎士21：初めての逢瀬", .progressVar = VarEvent4052Date1, .conditions = kS5If, .scenes = kS5Plays, .after = kS5Sets },
    { .title = u"騎士21：それが恋", .progressVar = VarEventThatIsLove, .conditions = kS6If, .scenes = kS6Plays, .after = kS6Sets },
};

// The summons of the early weeks, inside their window only. The second may
// follow the first in the same call; the third opens the series.
int InSummonWindow(CGTavScr& s, const std::int32_t*)
{
    // While the story flag is nonzero, the window is turns up to 11 and turns 26 to 33; at turn
    // 20, for example, it answers 0.
    if (ReadVar(s.Drama, VarStoryActive21) != 0)
        return s.Turn <= 11 || (s.Turn >= 26 && s.Turn <= 33) ? 1 : 0;
    // With the story flag at 0, the window is open until the nail-driving row fires, and open
    // again after the that-is-love row fires until the scheme row fires.
    return ReadVar(s.Drama, VarEventDrivingTheNail) == 0 || (ReadVar(s.Drama, VarEventThatIsLove) == 1 && ReadVar(s.Drama, VarEventChancellorsScheme) == 0) ? 1 : 0;
}

// Both conditions gate the whole early-summons section, on top of its CallSummon kind.
constexpr Cond kWindow[] = { NothingFired(), Is(Computed(&InSummonWindow), Test::Eq, 1) };

// Summons 2 needs summons 1's flag and affinity 5500. It sits above summons 1, so summons 1 firing
// cannot bring it in during the same call.
constexpr Cond kS7If[] = { ValueFrom(5500), VarIs(VarEvent4052Summon1, 1) };
constexpr SceneRef kS7Plays[] = { Root(u"Scr4052Summon2") };

// Summons 3 needs summons 2's flag and affinity 6400 and sits below it, so at 6400 or more both
// can play in one call.
constexpr Cond kS8If[] = { ValueFrom(6400), VarIs(VarEvent4052Summon2, 1) };
constexpr SceneRef kS8Plays[] = { Root(u"Scr4052Summon3") };

// The first summons has no conditions of its own; only its progress variable and the section's
// window gate it.
constexpr SceneRef kS9Plays[] = { Root(u"Scr4052Summon1") };

constexpr RuleBlock kEarlySummon[] = {
    { .title = u"騎士21：呼び出し２", .progressVar = VarEvent4052Summon2, .conditions = kS7If, .scenes = kS7Plays },
    { .title = u"騎士21：呼び出し３", .guard = false, .progressVar = VarEvent4052Summon3, .conditions = kS8If, .scenes = kS8Plays },
    { .title = u"騎士21：呼び出し１", .guard = false, .progressVar = VarEvent4052Summon1, .scenes = kS9Plays },
};

// Contract accepted.
constexpr SceneRef kH1Plays[] = { Root(u"Scr4010FirstHire") };

// Gated by VarHired21, and only in calls that the section's kWhenAccepted admits.
constexpr RuleBlock kContract[] = {
    { .title = u"騎士21：初めての雇用", .progressVar = VarHired21, .before = kFirstHireBefore, .scenes = kH1Plays },
};

// Both summon sections match CallSummon and run in this order, so the story summons are tried
// before the early-week ones.
constexpr RuleSection kSections[] = {
    { .callKind = CallPersonStart, .blocks = kPersonStart },
    { .callKind = CallTraining, .blocks = kTraining },
    { .callKind = CallLobbying, .when = kWhenServesPrincess, .blocks = kLobbying },
    { .callKind = CallSummon, .blocks = kSummon },
    { .callKind = CallSummon, .when = kWindow, .blocks = kEarlySummon },
    { .callKind = CallContract, .when = kWhenAccepted, .blocks = kContract },
};

// clang-format on

constexpr RuleSet kRules21 = {
    .name = u"RunEventRules21",
    .kind = RuleKind::CallEnd,
    .owner = 21,
    .sections = kSections,
    .closingTitle = u"騎士21イベント処理終了",
};

} // namespace

const RuleSet& Knight21Rules()
{
    // kRules21 has static storage, so the returned reference stays valid for the whole run.
    return kRules21;
}

} // namespace GTav::Knights21To33
