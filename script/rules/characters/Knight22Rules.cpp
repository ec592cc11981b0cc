// Call-end rules of knight 22 (RunEventRules22): the caged bird's story with
// its two choices that can be played again until the princess gives the
// right answer, the training pairs (one of them plays at every such
// training), lobbying side events with the preparations against the dark
// raid, and the hire.
#include "script/rules/RuleKit.h"

namespace GTav::Knights21To33
{

namespace
{

// P2: at unit 13's seat, or with unit 13 or area 1 well disposed.
int SorrowsWelcome(CGTavScr& s, const std::int32_t*)
{
    // Returns 1 when any one of three tests holds, else 0: the call's subject area is 13, unit
    // 13's stat 1 is at least 3600, or GetAreaField with kAreaStat0 + 5 and 1 gives at least 3600.
    // The argument pointer is never read. For example, unit 13 at 3599 with the area value at 3600
    // still gives 1, through the third test. kP2If compares the result with 1.
    return s.SubjectArea == 13 || GetUnitStat(s, 13, 1) >= 3600 || GetAreaField(s, kAreaStat0 + 5, 1) >= 3600 ? 1 : 0;
}

// L5: the knight who prepares the part of the raid V98 stands at: unit 28
// for the first, unit 38 for the second. Answers that unit's value of
// selector [0].
int RaidPartnerValue(CGTavScr& s, const std::int32_t* args)
{
    // V98 at 0 picks unit 28 and any other value picks 38. kL5If keeps V98 within 0..1, so inside
    // that rule 1 is the only value that reaches unit 38.
    int unit = ReadVar(s.Drama, VarPrepareForDarkRaidPart) == 0 ? 28 : 38;
    // args[0] is the selector that kL5If passes through Computed: kUnitLocation, kUnitMaster or
    // kUnitCommand. All three tests read the same unit for one call.
    return GetUnitField(s, unit, args[0]);
}

// clang-format off

// Person start.
constexpr Cond kP1If[] = { VarIs(VarCastleDeathStruggle, 1) };
// Needs only the death-struggle flag, yet it records VarReportOnDestruction, and that record is
// what kP3If waits for.
constexpr SceneRef kP1Plays[] = { Root(u"Scr4120HeroStatue") };
// Writes 15 over whatever step the story had reached.
constexpr Effect kP1Sets[] = { SetVar(VarProgress22, 15) };

// Has no after-effects, so only the block's progress variable, VarWayOfSorrowsSword, marks that it
// played.
constexpr Cond kP2If[] = { VarIs(VarGracefulCruelty, 1), ServesPrincess(), Alive(3), Is(Computed(&SorrowsWelcome), Test::Eq, 1) };
constexpr SceneRef kP2Plays[] = { Root(u"Scr4120WayOfSorrows") };

constexpr Cond kP3If[] = { ServesPrincess(), AreaIs(1), VarIs(VarReportOnDestruction, 1) };
constexpr SceneRef kP3Plays[] = { Root(u"Scr4120LoveAndOtherDemons") };
// The highest progress value in this file (16) is written here, together with the route lead-in
// and the ending flag.
constexpr Effect kP3Sets[] = { SetVar(VarProgress22, 16), LeadIn(VarRoute22), EndingSelectable() };

// Needs VarProgress22 at exactly 10. kS9Sets writes that value only when the choice is not 2, so
// this scene follows the other answer to the trail of nightmares.
constexpr Cond kP4If[] = { ServesPrincess(), AreaIs(1), ValueFrom(6400), VarIs(VarProgress22, 10) };
constexpr SceneRef kP4Plays[] = { Root(u"Scr4120PrincessCooking") };
// Moves the step from 10 to 11.
constexpr Effect kP4Sets[] = { SetVar(VarProgress22, 11) };

// VarEvent422 is the record of kP6. This block's own record, VarEventNightmare, is what kS9If
// needs, so the order is kP6, then kP5, then kS9.
constexpr Cond kP5If[] = { ServesPrincess(), AreaIs(1), ValueFrom(4900), VarIs(VarEvent422, 1), TurnFrom(28) };
constexpr SceneRef kP5Plays[] = { Root(u"Scr4120Nightmare") };
constexpr Effect kP5Sets[] = { SetVar(VarProgress22, 9) };

// The lower bound 6 is the value that kS1Sets writes. kP6 itself then jumps the step to 8.
constexpr Cond kP6If[] = { TurnWithin(25, 28), ServesPrincess(), AreaIs(1), VarFrom(VarProgress22, 6), Alive(3) };
constexpr SceneRef kP6Plays[] = { Root(u"Scr4120HomelandChild") };
constexpr Effect kP6Sets[] = { SetVar(VarProgress22, 8) };

// Step 4 comes only from the ChoiceIs(2) branch of kS2Sets. The other answer leaves the step at 3,
// and this block then stays closed.
constexpr Cond kP7If[] = { AreaIs(1), ServesPrincess(), ValueFrom(400), VarFrom(VarProgress22, 4) };
constexpr SceneRef kP7Plays[] = { Root(u"Scr4120WeepingWoman") };
constexpr Effect kP7Sets[] = { SetVar(VarProgress22, 5) };

// The entries run from the latest story step to the earliest. Each later entry's condition names a
// record that an earlier-listed step writes.
constexpr RuleBlock kPersonStart[] = {
    { .title = u"騎士22：英雄の像", .progressVar = VarReportOnDestruction, .conditions = kP1If, .scenes = kP1Plays, .after = kP1Sets },
    { .title = u"騎士22：悲しみの道", .progressVar = VarWayOfSorrowsSword, .conditions = kP2If, .scenes = kP2Plays },
    { .title = u"騎士22：愛とその他の悪魔", .progressVar = VarLoveAndOtherDemons, .conditions = kP3If, .scenes = kP3Plays,
      .after = kP3Sets },
    { .title = u"騎士22：姫の手料理", .progressVar = VarEventPrincessCooking, .conditions = kP4If, .scenes = kP4Plays, .after = kP4Sets },
    { .title = u"騎士22：悪夢", .progressVar = VarEventNightmare, .conditions = kP5If, .scenes = kP5Plays, .after = kP5Sets },
    { .title = u"騎士22：故郷の子", .progressVar = VarEvent422, .conditions = kP6If, .scenes = kP6Plays, .after = kP6Sets },
    { .title = u"騎士22：泣く女", .progressVar = VarEventWeepingWoman, .conditions = kP7If, .scenes = kP7Plays, .after = kP7Sets },
};

// Training.
constexpr Cond kT1If[] = { TargetIs(36) };
constexpr SceneRef kT1Plays[] = { Root(u"Scr68xxTrainingWith22") };

// VarEventSauceOfBlood is kT3's record, so of the three target-28 entries this one comes last. It
// records the pair itself, VarPair22And28.
constexpr Cond kT2If[] = { TargetIs(28), VarIs(VarEventSauceOfBlood, 1) };
constexpr SceneRef kT2Plays[] = { Root(u"Scr60xxStreetFightingStyle") };

// This needs kT4's record and also VarEventWeepingWoman, the record of kP7 in the person-start
// story.
constexpr Cond kT3If[] = { TargetIs(28), VarIs(VarEventTwoInDarkness, 1), VarIs(VarEventWeepingWoman, 1) };
constexpr SceneRef kT3Plays[] = { Root(u"Scr60xxSauceOfBlood") };

// The only condition is target 28. Its record VarEventTwoInDarkness opens kT3.
constexpr Cond kT4If[] = { TargetIs(28) };
constexpr SceneRef kT4Plays[] = { Root(u"Scr60xxTwoInDarkness") };

// Plays only while both prince-search flags are still 0.
constexpr Cond kT5If[] = { TargetIs(27), VarIs(VarEventPrinceSearchBlackNoble, 0), VarIs(VarEventPrinceSearchBlackNoble2, 0) };
constexpr SceneRef kT5Plays[] = { Root(u"Scr4641TrainingWith22") };

constexpr Cond kT6If[] = { TargetIs(25) };
constexpr SceneRef kT6Plays[] = { Root(u"Scr4441TrainingWith22") };

// Knight 24's rules use this same scene and the same two progress variables for target 22. A part
// recorded under either knight therefore counts for both.
constexpr Cond kT7If[] = { TargetIs(24), VarIs(VarEventTrainingWith22Part1, 1) };
constexpr SceneRef kT7Plays[] = { Root(u"Scr4341TrainingWith22Part2") };

constexpr Cond kT8If[] = { TargetIs(24) };
constexpr SceneRef kT8Plays[] = { Root(u"Scr4341TrainingWith22Part1") };

// The entries that share a target are listed with the later part first, and each later part
// requires the earlier part's record.
constexpr RuleBlock kTraining[] = {
    // Records nothing: plays at every training with knight 36.
    { .title = u"騎士22：騎士36との訓練", .progressVar = VarEvent68xxTrainingWith22, .setsProgress = false, .conditions = kT1If,
      .scenes = kT1Plays },
    { .title = u"騎士22：喧嘩殺法", .progressVar = VarPair22And28, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"騎士22：血のソース", .progressVar = VarEventSauceOfBlood, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"騎士22：闇の中の二人", .progressVar = VarEventTwoInDarkness, .conditions = kT4If, .scenes = kT4Plays },
    { .title = u"騎士22：騎士27との訓練", .progressVar = VarEvent4641TrainingWith22, .conditions = kT5If, .scenes = kT5Plays },
    { .title = u"騎士22：騎士25との訓練", .progressVar = VarEvent4441TrainingWith22, .conditions = kT6If, .scenes = kT6Plays },
    { .title = u"騎士22：騎士24との訓練２", .progressVar = VarEventTrainingWith22Part2, .conditions = kT7If, .scenes = kT7Plays },
    { .title = u"騎士22：騎士24との訓練１", .progressVar = VarEventTrainingWith22Part1, .conditions = kT8If, .scenes = kT8Plays },
};

// Lobbying (only for a knight of the princess).
constexpr Cond kL1If[] = { AreaIs(7) };
constexpr SceneRef kL1Plays[] = { Root(u"SideEventHorseOrigin7") };

constexpr Cond kL2If[] = { AreaIs(3) };
constexpr SceneRef kL2Plays[] = { Root(u"SideEventChaoticCity") };

constexpr Cond kL3If[] = { AreaIs(2) };
constexpr SceneRef kL3Plays[] = { Root(u"SideEventShieldOfTheRealm") };

// Area 8 alone is not enough; the impossible-request event must also be recorded.
constexpr Cond kL4If[] = { AreaIs(8), VarIs(VarEventImpossibleRequest, 1) };
constexpr SceneRef kL4Plays[] = { Root(u"Scr24xxLobbyingFor22") };

// The two preparations for the dark raid, picked by V98.
constexpr Cond kL5If[] = {
    VarWithin(VarPrepareForDarkRaidPart, 0, 1), TurnWithin(27, 36), VarIs(VarEvent422, 1),
    Is(Computed(&RaidPartnerValue, kUnitLocation), Test::Eq, Field(CallField::SubjectArea)),
    Is(Computed(&RaidPartnerValue, kUnitMaster), Test::Eq, 1),
    Is(Computed(&RaidPartnerValue, kUnitCommand), Test::Ne, 0),
};
// Two scenes, one for each preparation. kL5Stages chooses between them by index.
constexpr SceneRef kL5Plays[] = { Root(u"SideEventPrepareForDarkRaid1"), Root(u"SideEventPrepareForDarkRaid2") };
// The current V98 value is the scene index: 0 plays PrepareForDarkRaid1 and 1 plays
// PrepareForDarkRaid2.
constexpr Stage kL5Stages[] = { Show(0).Picking(Var(VarPrepareForDarkRaidPart)) };
// The block has no progress variable, so this counter is its only record. After two runs V98 is 2,
// kL5If's range 0..1 fails, and the rule cannot play a third time.
constexpr Effect kL5Sets[] = { AddVar(VarPrepareForDarkRaidPart, 1) };
// A worked run: with V98 at 0, unit 28 must be located in the call's subject area, have master 1
// and a non-zero command. Scene 0 plays and V98 becomes 1. The next call checks unit 38 instead.
int PrepareForDarkRaid(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kL5Stages);
}

constexpr RuleBlock kLobbying[] = {
    { .title = u"騎士22：名馬の故郷（７）", .progressVar = VarEventHorseOrigin7, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"騎士22：混沌の都", .progressVar = VarEventChaoticCity, .conditions = kL2If, .scenes = kL2Plays },
    { .title = u"騎士22：王国の盾", .progressVar = VarEventShieldOfTheRealm, .conditions = kL3If, .scenes = kL3Plays },
    { .title = u"騎士22：騎士22のための根回し", .progressVar = VarEventLobbyingFor22, .conditions = kL4If, .scenes = kL4Plays },
    { .title = u"騎士22：闇の襲撃への備え", .conditions = kL5If, .scenes = kL5Plays, .after = kL5Sets,
      .body = &PrepareForDarkRaid },
};

// Summons.
constexpr Cond kS1If[] = { TurnTo(23), VarIsNot(VarStoryActive22, 1), VarIs(VarEventWeepingWoman, 1), ValueFrom(3600) };
// Besides the turn limit and VarEventWeepingWoman, VarStoryActive22 must be something other than
// 1.
constexpr SceneRef kS1Plays[] = { Root(u"Scr4151AutoStoryPiece2") };
// Writes the step 6 that kP6If's lower bound waits for.
constexpr Effect kS1Sets[] = { SetVar(VarProgress22, 6) };

// Recorded only when the princess chooses the third answer.
constexpr Cond kS2If[] = { VarIs(VarEventCagedBird, 1) };
constexpr SceneRef kS2Plays[] = { Root(u"Scr4151ParentsLoveChildsHatred") };
// On any answer other than choice 2 the step is set back to 3 and VarEventParentsLoveChildsHatred
// stays unset. Because .setsProgress is false, this ChoiceIs(2) effect is the only thing that
// records the block.
constexpr Effect kS2Sets[] = {
    SetVar(VarEventParentsLoveChildsHatred, 1).When(ChoiceIs(2)), SetVar(VarProgress22, 4).When(ChoiceIs(2)), SetVar(VarProgress22, 3).When(ChoiceIsNot(2)),
};

// Gated on VarStoryActive22 through StoryGate with 44. Compare 7, 6 and 1 for the other numbered
// summons.
constexpr Cond kS3If[] = { VarIs(VarCastleDeathStruggle, 1), StoryGate(VarStoryActive22, 44) };
constexpr SceneRef kS3Plays[] = { Root(u"Scr4151Summon5") };

// VarEventTrailOfNightmares is written only by the ChoiceIs(2) branch of kS9Sets.
constexpr Cond kS4If[] = { VarIs(VarEventTrailOfNightmares, 1) };
constexpr SceneRef kS4Plays[] = { Root(u"Scr4151Summon4") };

// This entry needs the same record as kS6 but a higher value (4900 against 3600) and story gate 7
// instead of 6.
constexpr Cond kS5If[] = { VarIs(VarEventParentsLoveChildsHatred, 1), ValueFrom(4900), StoryGate(VarStoryActive22, 7) };
constexpr SceneRef kS5Plays[] = { Root(u"Scr4151Summon3") };

constexpr Cond kS6If[] = { VarIs(VarEventParentsLoveChildsHatred, 1), ValueFrom(3600), StoryGate(VarStoryActive22, 6) };
constexpr SceneRef kS6Plays[] = { Root(u"Scr4151Summon2") };

constexpr Cond kS7If[] = { VarIs(VarEventCagedBird, 1), StoryGate(VarStoryActive22, 1) };
constexpr SceneRef kS7Plays[] = { Root(u"Scr4151Summon1") };

// The only condition is a value of at least 3000. Its record VarEventCagedBird opens both kS2 and
// kS7.
constexpr Cond kS8If[] = { ValueFrom(3000) };
constexpr SceneRef kS8Plays[] = { Root(u"Scr4151CagedBird") };
// Moves the step from 1 (set at hire) to 2.
constexpr Effect kS8Sets[] = { SetVar(VarProgress22, 2) };

constexpr Cond kS9If[] = { VarIs(VarEventNightmare, 1) };
constexpr SceneRef kS9Plays[] = { Root(u"Scr4151TrailOfNightmares") };
// Mirrors kS2Sets. Choice 2 records the block and sets step 12. Any other answer sets step 10,
// which kP4If waits for, and leaves the block unrecorded.
constexpr Effect kS9Sets[] = {
    SetVar(VarEventTrailOfNightmares, 1).When(ChoiceIs(2)), SetVar(VarProgress22, 12).When(ChoiceIs(2)), SetVar(VarProgress22, 10).When(ChoiceIsNot(2)),
};

// The caged-bird story sits near the end of the list with its follow-ups above it, and kS9 closes
// the list.
constexpr RuleBlock kSummon[] = {
    { .title = u"騎士22：自動物語の続き", .progressVar = VarLikeAChild, .conditions = kS1If, .scenes = kS1Plays,
      .after = kS1Sets },
    { .title = u"騎士22：親の愛と子の憎しみ", .progressVar = VarEventParentsLoveChildsHatred, .setsProgress = false, .conditions = kS2If,
      .scenes = kS2Plays, .after = kS2Sets },
    { .title = u"騎士22：呼び出し５", .progressVar = VarEventSummon5, .conditions = kS3If, .scenes = kS3Plays },
    { .title = u"騎士22：呼び出し４", .progressVar = VarEvent4151Summon4, .conditions = kS4If, .scenes = kS4Plays },
    { .title = u"騎士22：呼び出し３", .progressVar = VarEvent4151Summon3, .conditions = kS5If, .scenes = kS5Plays },
    { .title = u"騎士22：呼び出し２", .progressVar = VarEvent4151Summon2, .conditions = kS6If, .scenes = kS6Plays },
    { .title = u"騎士22：呼び出し１", .progressVar = VarEvent4151Summon1, .conditions = kS7If, .scenes = kS7Plays },
    { .title = u"騎士22：籠の鳥", .progressVar = VarEventCagedBird, .conditions = kS8If, .scenes = kS8Plays, .after = kS8Sets },
    { .title = u"騎士22：悪夢の跡", .progressVar = VarEventTrailOfNightmares, .setsProgress = false, .conditions = kS9If,
      .scenes = kS9Plays, .after = kS9Sets },
};

// Contract accepted.
constexpr SceneRef kH1Plays[] = { Root(u"Scr4110Hire") };
// Step 1 is the first story value. kS8 moves it on to 2.
constexpr Effect kH1Sets[] = { SetVar(VarProgress22, 1) };

constexpr RuleBlock kContract[] = {
    { .title = u"騎士22：雇用", .progressVar = VarEvent4110Hire, .before = kFirstHireBefore, .scenes = kH1Plays, .after = kH1Sets },
};

// Knight 22 has no exploration or gift rows, so only these five call kinds get sections.
constexpr CallEndSections kSections = SectionsByCallKind({
    .personStart = kPersonStart,
    .training = kTraining,
    .lobbying = kLobbying,
    .summon = kSummon,
    .contract = kContract,
});

// clang-format on

constexpr RuleSet kRules22 = {
    .name = u"RunEventRules22",
    .kind = RuleKind::CallEnd,
    .owner = 22,
    .sections = kSections.Sections(),
    .closingTitle = u"騎士22イベント処理終了",
};

} // namespace

// Returns a reference to a namespace-scope constexpr object. It lives for the whole program, so
// callers may keep the reference.
const RuleSet& Knight22Rules()
{
    return kRules22;
}

} // namespace GTav::Knights21To33
