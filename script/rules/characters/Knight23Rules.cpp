// Call-end rules of knight 23 (RunEventRules23): the story of his past and
// of the woman from it, told mostly through summons, with the enchantress
// found by exploring the capital; the training pairs (the pair events with
// knights 21 and 39 count their parts), the eastern power's side events
// when lobbying in area 2, and the first hire.
#include "script/rules/RuleKit.h"

namespace GTav::Knights21To33
{

namespace
{

// clang-format off

// Person start.
// V95 counts the person starts that reach it; the sixth one may play.
constexpr Cond kP1If[] = { VarIs(VarEventPastWoman3, 1), VarIs(VarOldFlame4, 0), CountsTo(VarSettlingThePastCountdown, 5), StoryGate(VarStoryActive23, 27) };
// VarOldFlame4 is the record of kS1. kS1If in turn needs VarEventSettlingThePast, this block's
// record, to be 0, so at most one of the two branches can ever play.
constexpr SceneRef kP1Plays[] = { Root(u"Scr42xxSettlingThePast") };
// This branch only closes the route. It sets no progress step.
constexpr Effect kP1Sets[] = { CloseRoute(VarRoute23) };

// VarOldFlame7 is recorded by kP3, so this follows the settling of the past at the capital.
constexpr Cond kP2If[] = { VarIs(VarOldFlame7, 1) };
constexpr SceneRef kP2Plays[] = { Root(u"Scr4201TimeHeals") };
constexpr Effect kP2Sets[] = { LeadIn(VarRoute23), EndingSelectable() };

// VarEventEnchantress3 is written by kX1Second in exploration.
constexpr Cond kP3If[] = { VarIs(VarEventEnchantress3, 1), AreaIs(1), ValueFrom(3600) };
constexpr SceneRef kP3Plays[] = { Root(u"Scr4201SettlingThePast") };
// Moves the step from 10, written by exploration, to 11.
constexpr Effect kP3Sets[] = { SetVar(VarProgress23, 11) };

// Two scenes, each recorded as it ends; the choice of the second decides.
constexpr Cond kP4If[] = { VarIs(VarEventOpenhearted1, 1), StandsIn(23, 1) };
// Two scenes in order. kP4Stages records each one as it ends.
constexpr SceneRef kP4Plays[] = { Root(u"Scr4200Openhearted3"), Root(u"Scr4200AdultsHaveAPast") };
constexpr Effect kP4First[] = { SetVar(VarEventOpenhearted3, 1) };
constexpr Effect kP4Second[] = { SetVar(VarEventAdultsHaveAPast, 1) };
// Show(0) first and then Play(1). Each stage applies its own effects, so the first record is kept
// even when the second scene does not finish.
constexpr Stage kP4Stages[] = { Show(0).Then(kP4First), Play(1).Then(kP4Second) };
// Worked cases: choice 0 with choice2 at 1 matches both the step-1 write and the later step-2
// write, and also records Date4. Choice 0 with any other choice2 leaves step 1, which kS7If waits
// for. Choice 2 closes the route.
constexpr Effect kP4Sets[] = {
    SetVar(VarProgress23, 1).When(ChoiceIs(0)),
    SetVar(VarEvent4200Date4, 1).When(BothSlotsAre(kChoice, 0, kChoice2, 1)),
    SetVar(VarProgress23, 2).When(BothSlotsAre(kChoice, 0, kChoice2, 1)),
    CloseRoute(VarRoute23).When(ChoiceIs(2)),
};
// Passes the block and the services to RunStaged together with kP4Stages.
int AdultsHaveAPast(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kP4Stages);
}

// VarEventOpenhearted1, which kP4If requires, is the record of kS8, the summon that has no
// conditions.
constexpr RuleBlock kPersonStart[] = {
    { .title = u"騎士23：過去の清算（別離）", .progressVar = VarEventSettlingThePast, .conditions = kP1If, .scenes = kP1Plays,
      .after = kP1Sets },
    { .title = u"騎士23：時が癒す", .progressVar = VarEventTimeHeals, .conditions = kP2If, .scenes = kP2Plays, .after = kP2Sets },
    { .title = u"騎士23：過去の清算", .progressVar = VarOldFlame7, .conditions = kP3If, .scenes = kP3Plays, .after = kP3Sets },
    { .title = u"騎士23：大人には過去がある", .progressVar = VarEventOpenhearted3, .setsProgress = false, .conditions = kP4If,
      .scenes = kP4Plays, .after = kP4Sets, .body = &AdultsHaveAPast },
};

// Training.
// The pair event with knight 21, shared with his rules through V54.
constexpr Cond kT1If[] = { TargetIs(21), VarIs(VarDuelFought21, 0), VarWithin(VarPair23And21, 0, 2) };
// Three parts, chosen by the current V54 value 0, 1 or 2.
constexpr SceneRef kT1Plays[] = {
    Root(u"Scr4241PairWith21Part1"), Root(u"Scr4241PairWith21Part2"), Root(u"Scr4241PairWith21Part3"),
};
// The block has no progress variable, so this counter is its only record. Once V54 reaches 3,
// kT1If's range 0..2 fails.
constexpr Effect kT1Sets[] = { AddVar(VarPair23And21, 1) };
// Worked run: V54 at 0 plays Part1 and becomes 1; at 1 plays Part2 and becomes 2; at 2 plays Part3
// and becomes 3.
constexpr Stage kT1Stages[] = { Show(0).Picking(Var(VarPair23And21)) };
int PairWith21(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kT1Stages);
}

// Plays only while knight 36's prowess is at least knight 23's. A tie passes.
constexpr Cond kT2If[] = { TargetIs(36), Is(UnitValue(36, kUnitProwess), Test::Ge, UnitValue(23, kUnitProwess)) };
constexpr SceneRef kT2Plays[] = { Root(u"Scr68xxTrainingWith23") };

// Needs kT4's record and also unit 27's prowess of at least 1600.
constexpr Cond kT3If[] = { TargetIs(27), VarIs(VarEventTrainingWith23Part1, 1), Is(UnitValue(27, kUnitProwess), Test::Ge, 1600) };
constexpr SceneRef kT3Plays[] = { Root(u"Scr4641TrainingWith23Part2") };

// Part 1 with knight 27 waits for the prince's disappearance to be recorded.
constexpr Cond kT4If[] = { TargetIs(27), VarIs(VarEventPrinceDisappearance, 1) };
constexpr SceneRef kT4Plays[] = { Root(u"Scr4641TrainingWith23Part1") };

// Three entries target 27. This is the one with no extra condition; the two training parts above
// it carry conditions.
constexpr Cond kT5If[] = { TargetIs(27) };
constexpr SceneRef kT5Plays[] = { Root(u"Scr4241PairWith27") };

constexpr Cond kT6If[] = { TargetIs(26) };
constexpr SceneRef kT6Plays[] = { Root(u"Scr4241PairWith26") };

// Needs kT8's record, so part 1 comes first.
constexpr Cond kT7If[] = { TargetIs(31), VarIs(VarEventFormerLionAndCharmer1, 1) };
constexpr SceneRef kT7Plays[] = { Root(u"Scr63xxFormerLionAndCharmer2") };

constexpr Cond kT8If[] = { TargetIs(31) };
constexpr SceneRef kT8Plays[] = { Root(u"Scr63xxFormerLionAndCharmer1") };

// The pair event with knight 39, shared with his rules through V55.
constexpr Cond kT9If[] = { TargetIs(39), VarWithin(VarPair23And39, 0, 2) };
// Works the same way as the pair with knight 21, using counter V55 and range 0..2.
constexpr SceneRef kT9Plays[] = {
    Root(u"Scr71xxPairWith39Part1"), Root(u"Scr71xxPairWith39Part2"), Root(u"Scr71xxPairWith39Part3"),
};
// Like kT1Sets, this counter is the block's only record.
constexpr Effect kT9Sets[] = { AddVar(VarPair23And39, 1) };
constexpr Stage kT9Stages[] = { Show(0).Picking(Var(VarPair23And39)) };
int PairWith39(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kT9Stages);
}

// The two counted pair events have no progressVar. RunStaged and the after-effects drive them
// through their counters.
constexpr RuleBlock kTraining[] = {
    { .title = u"騎士23：騎士21との組", .conditions = kT1If, .scenes = kT1Plays, .after = kT1Sets,
      .body = &PairWith21 },
    { .title = u"騎士23：騎士36との訓練", .progressVar = VarEventTrainingWith23, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"騎士23：騎士27との訓練２", .progressVar = VarEventTrainingWith23Part2, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"騎士23：騎士27との訓練１", .progressVar = VarEventTrainingWith23Part1, .conditions = kT4If, .scenes = kT4Plays },
    { .title = u"騎士23：騎士27との組", .progressVar = VarEventPairWith27, .conditions = kT5If, .scenes = kT5Plays },
    { .title = u"騎士23：騎士26との組", .progressVar = VarEventPairWith26, .conditions = kT6If, .scenes = kT6Plays },
    { .title = u"騎士23：元獅子と色男２", .progressVar = VarEventFormerLionAndCharmer2, .conditions = kT7If, .scenes = kT7Plays },
    { .title = u"騎士23：元獅子と色男１", .progressVar = VarEventFormerLionAndCharmer1, .conditions = kT8If, .scenes = kT8Plays },
    { .title = u"騎士23：騎士39との組", .conditions = kT9If, .scenes = kT9Plays, .after = kT9Sets,
      .body = &PairWith39 },
};

// Lobbying (only for a knight of the princess).
constexpr Cond kL1If[] = { AreaIs(4) };
// Area 4 is the only condition.
constexpr SceneRef kL1Plays[] = { Root(u"SideEventHorseOrigin4") };

// The three eastern-power events chain by their records, and each has its own turn window: up to
// 15, then 16..31, then from 32.
constexpr Cond kL2If[] = { AreaIs(2), VarIs(VarEventEasternPowerRising, 1), TurnFrom(32) };
constexpr SceneRef kL2Plays[] = { Root(u"SideEventEasternPowerStorm") };

// Needs the great-eastern-power record left by kL4.
constexpr Cond kL3If[] = { AreaIs(2), VarIs(VarEventGreatEasternPower, 1), TurnWithin(16, 31) };
constexpr SceneRef kL3Plays[] = { Root(u"SideEventEasternPowerRising") };

constexpr Cond kL4If[] = { AreaIs(2), TurnTo(15) };
constexpr SceneRef kL4Plays[] = { Root(u"SideEventGreatEasternPower") };

constexpr RuleBlock kLobbying[] = {
    { .title = u"騎士23：名馬の故郷（４）", .progressVar = VarEventHorseOrigin4, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"騎士23：東方の嵐", .progressVar = VarEventEasternPowerStorm, .conditions = kL2If, .scenes = kL2Plays },
    { .title = u"騎士23：東方の台頭", .progressVar = VarEventEasternPowerRising, .conditions = kL3If, .scenes = kL3Plays },
    { .title = u"騎士23：東方の大国", .progressVar = VarEventGreatEasternPower, .conditions = kL4If, .scenes = kL4Plays },
};

// Exploration (in area 1 only).
constexpr Cond kX1If[] = { VarIs(VarOldFlame4, 1) };
// Two scenes, the second closing the enchantress story.
constexpr SceneRef kX1Plays[] = { Root(u"Scr4242Enchantress1"), Root(u"Scr4201Enchantress3") };
// Step 9 after the first scene.
constexpr Effect kX1First[] = { SetVar(VarOldFlame5, 1), SetVar(VarProgress23, 9) };
// Step 10, and VarEventEnchantress3, which opens kP3 at the capital.
constexpr Effect kX1Second[] = { SetVar(VarEventEnchantress3, 1), SetVar(VarProgress23, 10) };
constexpr Stage kX1Stages[] = { Show(0).Then(kX1First), Play(1).Then(kX1Second) };
int Enchantress(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kX1Stages);
}

// .setsProgress is false. VarOldFlame5 is written by kX1First instead, so the record exists once
// the first scene ends.
constexpr RuleBlock kExploration[] = {
    { .title = u"騎士23：魔性の女", .progressVar = VarOldFlame5, .setsProgress = false, .conditions = kX1If,
      .scenes = kX1Plays, .body = &Enchantress },
};

// Summons.
constexpr Cond kS1If[] = { VarIs(VarEvent42xxAutoStoryPiece1, 1), VarIs(VarEventSettlingThePast, 0) };
// This is open only while kP1 has not played; VarEventSettlingThePast must still be 0.
constexpr SceneRef kS1Plays[] = { Root(u"Scr4200MenHaveAPast") };
// Step 8. Its record VarOldFlame4 is what kX1If waits for.
constexpr Effect kS1Sets[] = { SetVar(VarProgress23, 8) };

// kS3Sets already writes both VarFormerLoverReceived23 and this block's record when the choice is
// not 2. So this summon is left for the choice-2 path.
constexpr Cond kS2If[] = { VarIs(VarEventPastWoman3, 1), VarIs(VarFormerLoverReceived23, 0) };
constexpr SceneRef kS2Plays[] = { Root(u"Scr42xxAutoStoryPiece1") };
constexpr Effect kS2Sets[] = { SetVar(VarProgress23, 7) };

constexpr Cond kS3If[] = { VarIs(VarEventPastWoman2, 1) };
constexpr SceneRef kS3Plays[] = { Root(u"Scr4200PastWoman3") };
// Worked cases: choice 0 or 1 writes step 6, then step 7, the former-lover flag and the auto-story
// record. Choice 2 writes only step 6.
constexpr Effect kS3Sets[] = {
    SetVar(VarProgress23, 6), SetVar(VarFormerLoverReceived23, 1).When(ChoiceIsNot(2)), SetVar(VarEvent42xxAutoStoryPiece1, 1).When(ChoiceIsNot(2)),
    SetVar(VarProgress23, 7).When(ChoiceIsNot(2)),
};

// Needs the first past-woman record and also the chancellor-and-enchantress event.
constexpr Cond kS4If[] = { VarIs(VarEventPastWoman1, 1), VarIs(VarEventChancellorAndEnchantress, 1) };
constexpr SceneRef kS4Plays[] = { Root(u"Scr4200PastWoman2") };
// Step 5.
constexpr Effect kS4Sets[] = { SetVar(VarProgress23, 5) };

// The inn comrades always play; the woman of the past follows only for a
// knight well enough disposed, and only then is the event recorded.
constexpr Cond kS5If[] = { VarIs(VarEventInnComrades1, 1) };
constexpr SceneRef kS5Plays[] = { Root(u"Scr4200InnComrades3"), Root(u"Scr4200PastWoman1") };
// This holds the block's own record (InnComrades3, since .setsProgress is false), the
// VarEventPastWoman1 that kS4If needs, and step 4.
constexpr Effect kS5Second[] = { SetVar(VarEventInnComrades3, 1), SetVar(VarEventPastWoman1, 1), SetVar(VarProgress23, 4) };
// For example, with the value at 3599 only InnComrades3 plays and none of kS5Second is written.
constexpr Stage kS5Stages[] = { Show(0).Fires(), Play(1).If(ValueFrom(3600)).Then(kS5Second) };
// Runs kS5Stages for this block.
int InnComrades(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kS5Stages);
}

// VarEvent4200Date4 can come from kP4Sets or from kS7Sets.
constexpr Cond kS6If[] = { VarIs(VarEvent4200Date4, 1) };
constexpr SceneRef kS6Plays[] = { Root(u"Scr4200InnComrades1") };
// Step 3.
constexpr Effect kS6Sets[] = { SetVar(VarProgress23, 3) };

// Recorded only when the princess makes the second choice of the date.
constexpr Cond kS7If[] = { VarIs(VarProgress23, 1) };
// Needs step exactly 1, the value kP4Sets leaves when choice2 is not 1.
constexpr SceneRef kS7Plays[] = { Root(u"Scr4200Date4") };
// Both writes depend on the same kChoice2 slot. Any other value leaves step 1 and the date
// unrecorded.
constexpr Effect kS7Sets[] = { SetVar(VarEvent4200Date4, 1).When(SlotIs(kChoice2, 1)), SetVar(VarProgress23, 2).When(SlotIs(kChoice2,
  1)) };

// This entry has no conditions and no staged body. Its record VarEventOpenhearted1 opens kP4.
constexpr SceneRef kS8Plays[] = { Root(u"Scr4200Openhearted1"), Root(u"Scr4200Openhearted2") };
// Also sets the second openhearted flag.
constexpr Effect kS8Sets[] = { SetVar(VarEventOpenhearted2, 1) };

constexpr RuleBlock kSummon[] = {
    { .title = u"騎士23：男にも過去がある", .progressVar = VarOldFlame4, .conditions = kS1If, .scenes = kS1Plays,
      .after = kS1Sets },
    { .title = u"騎士23：自動物語の続き", .progressVar = VarEvent42xxAutoStoryPiece1, .conditions = kS2If, .scenes = kS2Plays,
      .after = kS2Sets },
    { .title = u"騎士23：過去の女３", .progressVar = VarEventPastWoman3, .conditions = kS3If, .scenes = kS3Plays, .after = kS3Sets },
    { .title = u"騎士23：過去の女２", .progressVar = VarEventPastWoman2, .conditions = kS4If, .scenes = kS4Plays, .after = kS4Sets },
    { .title = u"騎士23：宿の仲間３", .progressVar = VarEventInnComrades3, .setsProgress = false, .conditions = kS5If,
      .scenes = kS5Plays, .body = &InnComrades },
    { .title = u"騎士23：宿の仲間１", .progressVar = VarEventInnComrades1, .conditions = kS6If, .scenes = kS6Plays, .after = kS6Sets },
    { .title = u"騎士23：逢瀬４", .progressVar = VarEvent4200Date4, .setsProgress = false, .conditions = kS7If, .scenes = kS7Plays,
      .after = kS7Sets },
    { .title = u"騎士23：打ち解けて", .progressVar = VarEventOpenhearted1, .scenes = kS8Plays, .after = kS8Sets },
};

// Contract accepted.
constexpr SceneRef kH1Plays[] = { Root(u"Scr4210FirstHire") };

// The first hire sets no story step in this file.
constexpr RuleBlock kContract[] = {
    { .title = u"騎士23：初めての雇用", .progressVar = VarEvent4210FirstHire, .before = kFirstHireBefore, .scenes = kH1Plays },
};

// Used as exploringWhen, so kExploration is checked only in area 1.
constexpr Cond kInArea1[] = { AreaIs(1) };

constexpr CallEndSections kSections = SectionsByCallKind({
    .personStart = kPersonStart,
    .training = kTraining,
    .lobbying = kLobbying,
    .exploringWhen = kInArea1,
    .exploration = kExploration,
    .summon = kSummon,
    .contract = kContract,
});

// clang-format on

constexpr RuleSet kRules23 = {
    .name = u"RunEventRules23",
    .kind = RuleKind::CallEnd,
    .owner = 23,
    .sections = kSections.Sections(),
    .closingTitle = u"騎士23イベント処理終了",
};

} // namespace

// Returns the static rule set by reference.
const RuleSet& Knight23Rules()
{
    return kRules23;
}

} // namespace GTav::Knights21To33
