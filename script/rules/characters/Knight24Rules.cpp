// Call-end rules of knight 24 (RunEventRules24): the painter's story, with
// the princess's painting lessons at the capital and the portrait that ends
// it, the visits with the bishop at area 13, the training pairs (the one
// with knight 27 shared through V655), lobbying side events, the art
// supplies given as a gift, and the first hire, which a gift to the
// princess also leads to.
#include "script/rules/RuleKit.h"

namespace GTav::Knights21To33
{

namespace
{

// clang-format off

// Person start: with the bishop at area 13.
constexpr Cond kP1If[] = { VarIs(VarEventPairWithBishop2, 1), AreaIs(13) };
// Needs kP2's record. This block records VarPair24And13Part3.
constexpr SceneRef kP1Plays[] = { Root(u"Scr4340PairWithBishop3") };

constexpr Cond kP2If[] = { VarIs(VarEventPairWithBishop1, 1), AreaIs(13) };
// Needs kP3's record.
constexpr SceneRef kP2Plays[] = { Root(u"Scr4340PairWithBishop2") };

constexpr Cond kP3If[] = { AreaIs(13) };
// Area 13 is the only condition, so this is where the bishop visits begin.
constexpr SceneRef kP3Plays[] = { Root(u"Scr4340PairWithBishop1") };

constexpr RuleBlock kPersonStart[] = {
    { .title = u"騎士24：司教と画家３", .progressVar = VarPair24And13Part3, .conditions = kP1If, .scenes = kP1Plays },
    { .title = u"騎士24：司教と画家２", .progressVar = VarEventPairWithBishop2, .conditions = kP2If, .scenes = kP2Plays },
    { .title = u"騎士24：司教と画家１", .progressVar = VarEventPairWithBishop1, .conditions = kP3If, .scenes = kP3Plays },
};

// Person start at the capital: the painting lessons.
constexpr Cond kP4If[] = { VarIs(VarEventPaintingBreak, 1) };
// VarEventPaintingBreak is kP5's record. This block writes step 10.
constexpr SceneRef kP4Plays[] = { Root(u"Scr4351PrincessPaintingLessons4") };
constexpr Effect kP4Sets[] = { SetVar(VarProgress24, 10) };

// Writes no step, only its own record.
constexpr Cond kP5If[] = { VarIs(VarEventPrincessPaintingLessons3, 1) };
constexpr SceneRef kP5Plays[] = { Root(u"Scr4351PaintingBreak") };

// The lessons chain: kP8 records Lessons1, kP7 records Lessons2, kP6 records Lessons3, then kP5
// and kP4 follow.
constexpr Cond kP6If[] = { VarIs(VarEventPrincessPaintingLessons2, 1) };
constexpr SceneRef kP6Plays[] = { Root(u"Scr4351PrincessPaintingLessons3") };
constexpr Effect kP6Sets[] = { SetVar(VarProgress24, 9) };

constexpr Cond kP7If[] = { VarIs(VarEventPrincessPaintingLessons1, 1) };
constexpr SceneRef kP7Plays[] = { Root(u"Scr4351PrincessPaintingLessons2") };
constexpr Effect kP7Sets[] = { SetVar(VarProgress24, 8) };

// Needs step exactly 6, which comes from kS1Second or from kG1Sets when slot 3 is 1.
constexpr Cond kP8If[] = { VarIs(VarProgress24, 6) };
constexpr SceneRef kP8Plays[] = { Root(u"Scr4351PrincessPaintingLessons1") };
constexpr Effect kP8Sets[] = { SetVar(VarProgress24, 7) };

// The story's first step. Its record opens kS3 in the summons.
constexpr Cond kP9If[] = { ServesPrincess(), ValueFrom(4000), Alive(24) };
constexpr SceneRef kP9Plays[] = { Root(u"Scr4320AutoStoryPiece1") };
constexpr Effect kP9Sets[] = { SetVar(VarProgress24, 1) };

// This section is checked only when kAtCapital holds, as the rows in kSections set up.
constexpr RuleBlock kPersonStartAtCapital[] = {
    { .title = u"騎士24：姫の絵画教室４", .progressVar = VarEventPrincessPaintingLessons4, .conditions = kP4If, .scenes = kP4Plays,
      .after = kP4Sets },
    { .title = u"騎士24：絵の合間", .progressVar = VarEventPaintingBreak, .conditions = kP5If, .scenes = kP5Plays },
    { .title = u"騎士24：姫の絵画教室３", .progressVar = VarEventPrincessPaintingLessons3, .conditions = kP6If, .scenes = kP6Plays,
      .after = kP6Sets },
    { .title = u"騎士24：姫の絵画教室２", .progressVar = VarEventPrincessPaintingLessons2, .conditions = kP7If, .scenes = kP7Plays,
      .after = kP7Sets },
    { .title = u"騎士24：姫の絵画教室１", .progressVar = VarEventPrincessPaintingLessons1, .conditions = kP8If, .scenes = kP8Plays,
      .after = kP8Sets },
    { .title = u"騎士24：自動物語の始まり", .progressVar = VarEvent4320AutoStoryPiece1, .conditions = kP9If, .scenes = kP9Plays,
      .after = kP9Sets },
};

// Training. V655 is the pair event with knight 27: 1 after the first
// scene, 2 after the second.
constexpr Cond kT1If[] = { TargetIs(27) };
// Both target-27 entries have the same conditions and share VarEventBottomless. Only this one
// carries progressAt 1 and progressSet 2, so the progress value alone tells them apart.
constexpr SceneRef kT1Plays[] = { Root(u"Scr43xxBottomless") };

constexpr Cond kT2If[] = { TargetIs(27) };
constexpr SceneRef kT2Plays[] = { Root(u"Scr4341FlirtAndBull2") };

// Target 32 is the only condition.
constexpr Cond kT3If[] = { TargetIs(32) };
constexpr SceneRef kT3Plays[] = { Root(u"Scr64xxTrainingWith24") };

constexpr Cond kT4If[] = { TargetIs(37) };
constexpr SceneRef kT4Plays[] = { Root(u"Scr4341TrainingWith37") };

// Uses the same scene and the same progress variables as knight 22's target-24 entries, so a part
// recorded under either knight counts for both.
constexpr Cond kT5If[] = { TargetIs(22), VarIs(VarEventTrainingWith22Part1, 1) };
constexpr SceneRef kT5Plays[] = { Root(u"Scr4341TrainingWith22Part2") };

constexpr Cond kT6If[] = { TargetIs(22) };
constexpr SceneRef kT6Plays[] = { Root(u"Scr4341TrainingWith22Part1") };

// Needs kT8's record.
constexpr Cond kT7If[] = { TargetIs(29), VarIs(VarEventTrainingWith29Part1, 1) };
constexpr SceneRef kT7Plays[] = { Root(u"Scr4341TrainingWith29Part2") };

constexpr Cond kT8If[] = { TargetIs(29) };
constexpr SceneRef kT8Plays[] = { Root(u"Scr4341TrainingWith29Part1") };

// Where entries share a target, the later part is listed first.
constexpr RuleBlock kTraining[] = {
    { .title = u"騎士24：底なし", .progressVar = VarEventBottomless, .progressAt = 1, .progressSet = 2, .conditions = kT1If,
      .scenes = kT1Plays },
    { .title = u"騎士24：色男と牡牛２", .progressVar = VarEventBottomless, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"騎士24：騎士32との訓練", .progressVar = VarEventTrainingWith24, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"騎士24：騎士37との訓練", .progressVar = VarEvent4341TrainingWith37, .conditions = kT4If, .scenes = kT4Plays },
    { .title = u"騎士24：騎士22との訓練２", .progressVar = VarEventTrainingWith22Part2, .conditions = kT5If, .scenes = kT5Plays },
    { .title = u"騎士24：騎士22との訓練１", .progressVar = VarEventTrainingWith22Part1, .conditions = kT6If, .scenes = kT6Plays },
    { .title = u"騎士24：騎士29との訓練２", .progressVar = VarEventTrainingWith29Part2, .conditions = kT7If, .scenes = kT7Plays },
    { .title = u"騎士24：騎士29との訓練１", .progressVar = VarEventTrainingWith29Part1, .conditions = kT8If, .scenes = kT8Plays },
};

// Lobbying (only for a knight of the princess).
constexpr Cond kL1If[] = { AreaIs(7) };
constexpr SceneRef kL1Plays[] = { Root(u"SideEventHeroArrives") };

// Blocked once kS2Sets has closed VarRoute24. This block's record VarEventTeacher is one of
// kS1If's two conditions.
constexpr Cond kL2If[] = { AreaIs(8), VarIsNot(VarRoute24, kRouteClosed), Alive(8) };
constexpr SceneRef kL2Plays[] = { Root(u"Scr4340Teacher") };

// Plays only while VarPaintingResumed24 is 0.
constexpr Cond kL3If[] = { AreaIs(9), VarIs(VarPaintingResumed24, 0) };
constexpr SceneRef kL3Plays[] = { Root(u"Scr4340WomanInThePortrait") };

constexpr Cond kL4If[] = { AreaIs(10) };
constexpr SceneRef kL4Plays[] = { Root(u"SideEventSpecialLobbyingFor10") };

// The three industrial-society events chain by their records, all in area 12.
constexpr Cond kL5If[] = { AreaIs(12), VarIs(VarEventIndustrialSociety2, 1) };
constexpr SceneRef kL5Plays[] = { Root(u"SideEventIndustrialSociety3") };

constexpr Cond kL6If[] = { AreaIs(12), VarIs(VarEventIndustrialSociety1, 1) };
constexpr SceneRef kL6Plays[] = { Root(u"SideEventIndustrialSociety2") };

constexpr Cond kL7If[] = { AreaIs(12) };
constexpr SceneRef kL7Plays[] = { Root(u"SideEventIndustrialSociety1") };

// Needs unit 30 standing in the call's area with master 1 and alive, plus the first painting
// lesson and story gate 27 on VarStoryActive24.
constexpr Cond kL8If[] = { VarIs(VarEventPrincessPaintingLessons1, 1), StandsInCallArea(30), MasterIs(30, 1), Alive(30), StoryGate(VarStoryActive24, 27) };
constexpr SceneRef kL8Plays[] = { Root(u"SideEventPassionAndBeauty") };

// Reads knight 23's state: VarEventPastWoman3 (his kS3 record) and the same
// StoryGate(VarStoryActive23, 27) that his kP1 uses.
constexpr Cond kL9If[] = { VarIs(VarEventPastWoman3, 1), StandsInCallArea(23), Alive(23), StoryGate(VarStoryActive23, 27) };
constexpr SceneRef kL9Plays[] = { Root(u"SideEventLadyHaterAndLadyLover") };

constexpr RuleBlock kLobbying[] = {
    { .title = u"騎士24：英雄来たる", .progressVar = VarEventHeroArrives, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"騎士24：師", .progressVar = VarEventTeacher, .conditions = kL2If, .scenes = kL2Plays },
    { .title = u"騎士24：肖像画の女", .progressVar = VarEventWomanInThePortrait, .conditions = kL3If, .scenes = kL3Plays },
    { .title = u"騎士24：領地10への特別な根回し", .progressVar = VarEventSpecialLobbyingFor10, .conditions = kL4If, .scenes = kL4Plays },
    { .title = u"騎士24：産業社会３", .progressVar = VarEventIndustrialSociety3, .conditions = kL5If, .scenes = kL5Plays },
    { .title = u"騎士24：産業社会２", .progressVar = VarEventIndustrialSociety2, .conditions = kL6If, .scenes = kL6Plays },
    { .title = u"騎士24：産業社会１", .progressVar = VarEventIndustrialSociety1, .conditions = kL7If, .scenes = kL7Plays },
    { .title = u"騎士24：情熱と美", .progressVar = VarEventPassionAndBeauty, .conditions = kL8If, .scenes = kL8Plays },
    { .title = u"騎士24：女嫌いと女好き", .progressVar = VarEventLadyHaterAndLadyLover, .conditions = kL9If, .scenes = kL9Plays },
};

// Summons.
// The true feelings, and the second half only after the art-supplies gift.
constexpr Cond kS1If[] = { VarIs(VarEventFairestInTheWorld, 1), VarIs(VarEventTeacher, 1) };
// The second scene is open only after the art-supplies gift.
constexpr SceneRef kS1Plays[] = { Root(u"Scr4351SimulatedTrueFeelings"), Root(u"Scr4351SimulatedFeelingsPlus2") };
// Writes the block's own record, since .setsProgress is false.
constexpr Effect kS1First[] = { SetVar(VarEventSimulatedTrueFeelings, 1) };
constexpr Effect kS1Second[] = { SetVar(VarProgress24, 6) };
// kG1Sets writes 1 or 2 to VarEventGiftArtSupplies, so any gift at all opens the second stage.
constexpr Stage kS1Stages[] = { Show(0).Then(kS1First), Play(1).If(VarIsNot(VarEventGiftArtSupplies, 0)).Then(kS1Second) };
// Worked cases: with no gift only the first scene plays and the step ends at 5. With a gift the
// second scene sets step 6, which opens kP8.
constexpr Effect kS1Sets[] = { SetVar(VarProgress24, 5).When(VarIs(VarEventGiftArtSupplies, 0)) };
// Runs kS1Stages.
int SimulatedFeelings(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kS1Stages);
}

constexpr Cond kS2If[] = { VarIs(VarEventFeministsTreat, 1), ValueFrom(4900) };
constexpr SceneRef kS2Plays[] = { Root(u"Scr4351FairestInTheWorld") };
// Choice 2 closes the route, which also shuts kL2 (the teacher). Any other choice sets step 4.
constexpr Effect kS2Sets[] = { CloseRoute(VarRoute24).When(ChoiceIs(2)), SetVar(VarProgress24, 4).When(ChoiceIsNot(2)) };

constexpr Cond kS3If[] = { VarIs(VarEvent4320AutoStoryPiece1, 1) };
// Both scenes play, each recorded as it ends.
constexpr SceneRef kS3Plays[] = { Root(u"Scr4351StrayCatWalk"), Root(u"Scr4351FeministsTreat") };
// Step 2, and the block's own record.
constexpr Effect kS3First[] = { SetVar(VarEventStrayCatWalk, 1), SetVar(VarProgress24, 2) };
// Step 3. VarEventFeministsTreat opens kS2.
constexpr Effect kS3Second[] = { SetVar(VarEventFeministsTreat, 1), SetVar(VarProgress24, 3) };
constexpr Stage kS3Stages[] = { Show(0).Then(kS3First), Play(1).Then(kS3Second) };
// Runs kS3Stages.
int StrayCatWalk(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kS3Stages);
}

// VarEventPrincessPaintingLessons4 is kP4's record.
constexpr Cond kS4If[] = { VarIs(VarEventPrincessPaintingLessons4, 1) };
constexpr SceneRef kS4Plays[] = { Root(u"Scr4351StillPainting") };
// The block records itself here because .setsProgress is false.
constexpr Effect kS4Sets[] = { LeadIn(VarRoute24), EndingSelectable(), SetVar(VarEventStillPainting, 1) };

// The summon's own conditions come before its progress.
constexpr Cond kS5If[] = { VarIs(VarEvent4351Summon1, 1), ValueFrom(4900), VarIs(VarEventSummon2Of24, 0) };
constexpr SceneRef kS5Plays[] = { Root(u"Scr4351Summon2") };
// With no progressVar, this flag is both the block's record and the guard in kS5If, so the summon
// plays at most once.
constexpr Effect kS5Sets[] = { SetVar(VarEventSummon2Of24, 1) };

// No conditions. Its record VarEvent4351Summon1 opens kS5.
constexpr SceneRef kS6Plays[] = { Root(u"Scr4351Summon1") };

// kS5 comes before kS6 because kS5 needs kS6's record.
constexpr RuleBlock kSummon[] = {
    { .title = u"騎士24：偽りの本心", .progressVar = VarEventSimulatedTrueFeelings, .setsProgress = false, .conditions = kS1If,
      .scenes = kS1Plays, .after = kS1Sets, .body = &SimulatedFeelings },
    { .title = u"騎士24：世界で一番美しい", .progressVar = VarEventFairestInTheWorld, .conditions = kS2If, .scenes = kS2Plays,
      .after = kS2Sets },
    { .title = u"騎士24：野良猫の散歩", .progressVar = VarEventStrayCatWalk, .setsProgress = false, .conditions = kS3If,
      .scenes = kS3Plays, .body = &StrayCatWalk },
    { .title = u"騎士24：静物画", .progressVar = VarEventStillPainting, .setsProgress = false, .conditions = kS4If, .scenes = kS4Plays,
      .after = kS4Sets },
    { .title = u"騎士24：呼び出し２", .conditions = kS5If, .scenes = kS5Plays, .after = kS5Sets },
    { .title = u"騎士24：呼び出し１", .progressVar = VarEvent4351Summon1, .scenes = kS6Plays },
};

// Gift of the painting tools (goods 1240) to the knight. Which scene plays
// follows the true feelings (V308, noted in entry 3).
constexpr Cond kG1If[] = { PhaseIs(3), GiftIs(1240), MasterIs(24, 1), Note(Var(VarEventSimulatedTrueFeelings)) };
constexpr SceneRef kG1Plays[] = { Root(u"Scr4353GiftArtSupplies"), Root(u"Scr4353GiftPaintingTools1") };
// The scene index comes from FirstWhenSlot applied to 3 and 1. kG1Sets tests the same SlotIs(3,
// 1), so the scene choice and the recorded outcome follow one slot.
constexpr Stage kG1Stages[] = { Show(0).Picking(ComputedOf(&FirstWhenSlot, 3, 1)) };
// Slot 3 at 1 gives gift value 2 and step 6. Any other value gives gift value 1.
constexpr Effect kG1Sets[] = {
    SetVar(VarEventGiftArtSupplies, 2).When(SlotIs(3, 1)), SetVar(VarProgress24, 6).When(SlotIs(3, 1)), SetVar(VarEventGiftArtSupplies, 1).When(SlotIsNot(3, 1)),
};
// Runs kG1Stages.
int PaintingTools(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kG1Stages);
}

constexpr RuleBlock kGift[] = {
    { .title = u"騎士24：画材の贈り物", .progressVar = VarEventGiftArtSupplies, .setsProgress = false, .conditions = kG1If,
      .scenes = kG1Plays, .after = kG1Sets, .body = &PaintingTools },
};

// Contract accepted (and a gift to the princess).
constexpr SceneRef kH1Plays[] = { Root(u"Scr4310FirstHire") };

constexpr RuleBlock kContract[] = {
    { .title = u"騎士24：初めての雇用", .progressVar = VarEvent4310FirstHire, .before = kFirstHireBefore, .scenes = kH1Plays },
};

// Area 1 guard for the capital person-start row.
constexpr Cond kAtCapital[] = { AreaIs(1) };

// This is an explicit row list because person start and gift each need two rows. kContract appears
// under both the gift and the contract call kinds, guarded by kWhenAccepted.
constexpr RuleSection kSections[] = {
    { .callKind = CallPersonStart, .blocks = kPersonStart },
    { .callKind = CallPersonStart, .when = kAtCapital, .blocks = kPersonStartAtCapital },
    { .callKind = CallTraining, .blocks = kTraining },
    { .callKind = CallLobbying, .when = kWhenServesPrincess, .blocks = kLobbying },
    { .callKind = CallSummon, .blocks = kSummon },
    { .callKind = CallGift, .blocks = kGift },
    // A gift whose phase is not 3 goes on to the contract row.
    { .callKind = CallGift, .when = kWhenAccepted, .blocks = kContract },
    { .callKind = CallContract, .when = kWhenAccepted, .blocks = kContract },
};

// clang-format on

constexpr RuleSet kRules24 = {
    .name = u"RunEventRules24",
    .kind = RuleKind::CallEnd,
    .owner = 24,
    .sections = kSections,
    .closingTitle = u"騎士24イベント処理終了",
};

} // namespace

// Returns the static rule set by reference.
const RuleSet& Knight24Rules()
{
    return kRules24;
}

} // namespace GTav::Knights21To33
