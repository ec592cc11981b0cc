// The call-end rules of knight 35 (テオ): his main story (person start and
// summons, with two audiences before it begins), training pairs with knights
// 37 and 40, lobbying side events, the hire.
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

// clang-format off

// Person start.
constexpr Cond kP1If[] = { VarIs(VarEvent67xxMainStory3, 1) };
// Chapter 4 needs chapter 3 recorded, and chapter 3 is recorded only by its own effect on choice
// 1.
constexpr SceneRef kP1Plays[] = { Root(u"Scr67xxMainStory4") };
constexpr RuleBlock kPersonStart[] = {
    { .title = u"テオ本編４", .progressVar = VarEvent67xxMainStory4, .conditions = kP1If, .scenes = kP1Plays },
};

// Training (Target = the partner).
constexpr Cond kT1If[] = { TargetIs(37), VarIs(VarEventTrainingWith35Part1, 1) };
// Partner 37 plays part 1, and part 2 follows once part 1 is recorded. Partner 40 has the same
// two-part pattern.
constexpr Cond kT2If[] = { TargetIs(37) };
constexpr Cond kT3If[] = { TargetIs(40), VarIs(VarEventTrainingWith40Part1, 1) };
constexpr Cond kT4If[] = { TargetIs(40) };
constexpr SceneRef kT1Plays[] = { Root(u"Scr69xxTrainingWith35Part2") };
constexpr SceneRef kT2Plays[] = { Root(u"Scr69xxTrainingWith35Part1") };
constexpr SceneRef kT3Plays[] = { Root(u"Scr67xxTrainingWith40Part2") };
constexpr SceneRef kT4Plays[] = { Root(u"Scr67xxTrainingWith40Part1") };
constexpr RuleBlock kTraining[] = {
    { .title = u"バスチアンとの特訓２", .progressVar = VarEventTrainingWith35Part2, .conditions = kT1If, .scenes = kT1Plays },
    { .title = u"バスチアンとの特訓１", .progressVar = VarEventTrainingWith35Part1, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"ミシェルとの特訓２", .progressVar = VarEventTrainingWith40Part2, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"ミシェルとの特訓１", .progressVar = VarEventTrainingWith40Part1, .conditions = kT4If, .scenes = kT4Plays },
};

// Lobbying (only for the princess's knight).
constexpr Cond kL1If[] = { AreaIs(11) };
// Both lobbying events are single-stage and gated only by area: 11 and 6.
constexpr Cond kL2If[] = { AreaIs(6) };
constexpr SceneRef kL1Plays[] = { Root(u"SideEventOwnHorse") };
constexpr SceneRef kL2Plays[] = { Root(u"SideEventWorldExposition") };
constexpr RuleBlock kLobbying[] = {
    { .title = u"自分の馬", .progressVar = VarEventOwnHorse, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"万国博覧会", .progressVar = VarEventWorldExposition, .conditions = kL2If, .scenes = kL2Plays },
};

// Summons: the main story by the affinity toward the princess. The third
// chapter is recorded only when the princess answers as the story needs; the
// fifth closes the route on the other answer.
constexpr Cond kS1If[] = { VarIs(VarSearched35, 1) };
// Chapter 5 needs person-start chapter 4 and a ValueFrom of 8000. Its answer either marks
// VarSearched35, which opens chapter 6, or closes route 35.
constexpr Cond kS2If[] = { VarIs(VarEvent67xxMainStory4, 1), ValueFrom(8000) };
// Chapter 3 needs chapter 2 and a ValueFrom of 7000. The threshold rises from 6000 at chapter 1,
// through 7000, to 8000 at chapter 5.
constexpr Cond kS3If[] = { VarIs(VarEvent67xxMainStory2, 1), ValueFrom(7000) };
constexpr Cond kS4If[] = { VarIs(VarEvent67xxMainStory1, 1) };
constexpr Cond kS5If[] = { ValueFrom(6000) };
// Both audiences require chapter 3 to be unrecorded. After a choice of 1 in chapter 3, neither
// audience matches.
constexpr Cond kS6If[] = { VarIs(VarEvent67xxMainStory3, 0) };
// Audience 2 needs audience 1 recorded, so the two audiences come in order.
constexpr Cond kS7If[] = { VarIs(VarEvent67xxAudience1, 1), VarIs(VarEvent67xxMainStory3, 0) };
constexpr SceneRef kS1Plays[] = { Root(u"Scr67xxMainStory6") };
constexpr SceneRef kS2Plays[] = { Root(u"Scr67xxMainStory5") };
constexpr SceneRef kS3Plays[] = { Root(u"Scr67xxMainStory3") };
constexpr SceneRef kS4Plays[] = { Root(u"Scr67xxMainStory2") };
constexpr SceneRef kS5Plays[] = { Root(u"Scr67xxMainStory1") };
constexpr SceneRef kS6Plays[] = { Root(u"Scr67xxAudience1") };
constexpr SceneRef kS7Plays[] = { Root(u"Scr67xxAudience2") };
constexpr Effect kS1Then[] = { SetVar(VarRoute35, kRouteLeadIn), SetVar(VarEndingSelectable, 1) };
constexpr Effect kS2Then[] = {
    SetVar(VarSearched35, 1).When(ChoiceIs(1)),
    SetVar(VarRoute35, kRouteClosed).When(ChoiceIsNot(1)),
};
// With setsProgress false, any answer other than 1 leaves VarEvent67xxMainStory3 at 0.
// Person-start chapter 4 then cannot match, and the audience rows still can.
constexpr Effect kS3Then[] = { SetVar(VarEvent67xxMainStory3, 1).When(ChoiceIs(1)) };
constexpr RuleBlock kSummon[] = {
    { .title = u"テオ本編６", .progressVar = VarEvent67xxMainStory6, .conditions = kS1If, .scenes = kS1Plays, .after = kS1Then },
    { .title = u"テオ本編５", .progressVar = VarEvent67xxMainStory5, .conditions = kS2If, .scenes = kS2Plays, .after = kS2Then },
    { .title = u"テオ本編３", .progressVar = VarEvent67xxMainStory3, .setsProgress = false, .conditions = kS3If, .scenes = kS3Plays,
      .after = kS3Then },
    { .title = u"テオ本編２", .progressVar = VarEvent67xxMainStory2, .conditions = kS4If, .scenes = kS4Plays },
    { .title = u"テオ本編１", .progressVar = VarEvent67xxMainStory1, .conditions = kS5If, .scenes = kS5Plays },
    { .title = u"テオ謁見１", .progressVar = VarEvent67xxAudience1, .conditions = kS6If, .scenes = kS6Plays },
    { .title = u"テオ謁見２", .progressVar = VarEvent67xxAudience2, .conditions = kS7If, .scenes = kS7Plays },
};

// Contract accepted: the hire, shown in the princess's seat.
constexpr Effect kInSeat[] = { SetArea(1) };
constexpr SceneRef kH1Plays[] = { Root(u"Scr67xxHire") };
// kInSeat applies SetArea(1) before the hire scene, while the other knights' hires use
// kFirstHireBefore or nothing.
constexpr RuleBlock kContract[] = {
    { .title = u"テオ雇用", .progressVar = VarEvent67xxHire, .before = kInSeat, .scenes = kH1Plays },
};

// This knight has rows for all five call kinds.
constexpr CallEndSections kSections = SectionsByCallKind({
    .personStart = kPersonStart,
    .training = kTraining,
    .lobbying = kLobbying,
    .summon = kSummon,
    .contract = kContract,
});

// clang-format on

constexpr RuleSet kRules {
    .name = u"RunEventRules35",
    .owner = 35,
    .sections = kSections.Sections(),
    .closingTitle = u"テオ個別イベント終了",
};

} // namespace

const RuleSet& Knight35Rules()
{
    // kRules has static storage, so the reference returned here stays valid.
    return kRules;
}

} // namespace GTav::CourtRules
